#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/net/HttpRequest.h"

namespace Engine {

// Downloads a PNG and decodes it on the main thread as the result is revealed.
// The pixel count in the header is checked before decoding.
class HttpTextureRequest : public HttpRequest {
public:
    HttpTextureRequest(std::string url, size_t maxBytes, uint64_t maxPixels)
        : HttpRequest(std::move(url), maxBytes), maxPixels(maxPixels) {}

    // Null until done, and when the download or the decode failed. Named after the URL.
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }

private:
    void OnRevealed() override;
    bool CheckPixelCount();

    const uint64_t maxPixels;
    std::shared_ptr<Texture> texture;
};

}  // namespace Engine
