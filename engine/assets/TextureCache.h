#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

// Decoded textures kept for the run, so a bundle closed and opened again (a place visited again) gets
// the pixels decoded the first time. A texture is known by its file, its asset name and its bytes:
// a file that changed is decoded anew.
class TextureCache {
public:
    // The texture of these bytes read from this file, decoded only the first time; null with the
    // reason when the bytes do not decode (a failure is not kept, so it is reported again next time).
    static std::shared_ptr<Texture> Decode(const std::string& file, const std::string& name,
                                           const std::vector<uint8_t>& bytes, std::string& error);
    // Forgets every kept texture, as a new run starts; textures held elsewhere stay usable.
    static void Clear();

private:
    using Key = std::tuple<std::string, std::string, size_t, size_t>;
    static std::map<Key, std::shared_ptr<Texture>>& Kept();
};

}  // namespace Engine
