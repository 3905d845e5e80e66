#pragma once

namespace Engine {

// Built-in resources. Assets are freed by shared ownership as soon as nothing
// holds them, so a request to free unused assets has nothing left to do; it
// is counted so that callers can be checked for asking. Decoded textures are
// kept for the whole run (TextureCache), so a place visited again decodes none.
class Resources {
public:
    static void UnloadUnusedAssets();
    static int GetUnloadRequestCount();

private:
    static inline int unloadRequestCount = 0;
};

}  // namespace Engine
