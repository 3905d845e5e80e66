/*
 * Provides the disk and frame side of the asset tests: files go under the fixture's folder, and a
 * bundle written there is then opened by pumping the runner. Paths are relative to that folder,
 * and missing parent directories are made on the way. A test writes a bundle's files before it
 * calls Open.
 */
#include "tests/engine/assets/AssetTestFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Settings.h"

namespace AssetTests {

// Members are destroyed only after this body, so the runner and the folder still exist while the
// bundles are unloaded.
AssetTestFixture::~AssetTestFixture() {
    Engine::AssetBundle::UnloadAll();
    Engine::Settings::Clear();
}

std::string AssetTestFixture::Folder(const std::string& bundlePath) const { return root.File(bundlePath); }

void AssetTestFixture::WriteFile(const std::string& relativePath, const std::string& text) const {
    std::filesystem::path path = root.Path() / relativePath;
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream is closed at the end of this statement, so the text can be read back as
    // soon as the method returns.
    std::ofstream(path, std::ios::binary) << text;
}

void AssetTestFixture::WritePng(const std::string& relativePath, int width, int height) const {
    std::filesystem::path path = root.Path() / relativePath;
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, which may be larger than width * 4.
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            // The cast wraps from x = 26 on: 260 is stored as 4.
            row[x * 4] = static_cast<uint8_t>(10 * x);
            row[x * 4 + 1] = static_cast<uint8_t>(10 * y);
            row[x * 4 + 2] = 7;
            row[x * 4 + 3] = 255;
        }
    }
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
}

void AssetTestFixture::WriteBundle(const std::string& bundlePath, const std::string& bundleJson) const {
    WriteFile(bundlePath + "/bundle.json", bundleJson);
}

std::shared_ptr<Engine::AssetBundle> AssetTestFixture::Open(const std::string& bundlePath) {
    auto request = Engine::AssetBundle::LoadFromFileAsync(Folder(bundlePath));
    // At most ten frames are run, so a request that never finishes fails the check below instead
    // of hanging.
    for (int frame = 0; frame < 10 && !request->IsDone(); ++frame) Frames(1);
    EXPECT_TRUE(request->IsDone());
    return request->bundle;
}

}  // namespace AssetTests
