/*
 * Looks a texture up by where it came from and what it contains, and calls TextureDecoder only
 * when there is no match. A hit returns the same shared texture to different callers and leaves
 * the error string alone.
 */
#include "engine/assets/TextureCache.h"

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/assets/TextureDecoder.h"

namespace Engine {

std::map<TextureCache::Key, std::shared_ptr<Texture>>& TextureCache::Kept() {
    static std::map<Key, std::shared_ptr<Texture>> kept;
    return kept;
}

std::shared_ptr<Texture> TextureCache::Decode(const std::string& file, const std::string& name,
                                              const std::vector<uint8_t>& bytes, std::string& error) {
    std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Normalizing is purely textual, so "a/../b" and "b" share an entry. The contents enter as
    // length and hash, which keeps the file bytes out of the map.
    Key key{std::filesystem::path(file).lexically_normal().string(), name, bytes.size(),
            std::hash<std::string_view>{}(content)};
    auto found = Kept().find(key);
    if (found != Kept().end()) return found->second;
    std::shared_ptr<Texture> texture = TextureDecoder::Decode(name, bytes, error);
    if (texture) Kept().emplace(std::move(key), texture);
    return texture;
}

void TextureCache::Clear() { Kept().clear(); }

}  // namespace Engine
