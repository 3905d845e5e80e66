#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

// The built-in audio clips: ROOT_PATH + path + ".wav". A clip lives as long
// as something holds it; loading it again meanwhile returns the same clip.
class AudioClips {
public:
    static constexpr const char* EXTENSION = ".wav";

    // Null when the file is missing (silently) or unreadable (with a warning).
    static std::shared_ptr<const AudioClip> Load(const std::string& path);

private:
    static bool IsSafePath(const std::string& path);
    static std::shared_ptr<const AudioClip> ReadFile(const std::string& path);

    static inline std::map<std::string, std::weak_ptr<const AudioClip>> loaded;
};

}  // namespace Engine
