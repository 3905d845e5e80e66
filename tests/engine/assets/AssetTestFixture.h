#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/runner/Runner.h"
#include "tests/support/TempFolder.h"

namespace AssetTests {

// A runner and a data folder to write bundles into; every bundle is closed
// and every setting dropped afterwards.
class AssetTestFixture : public ::testing::Test {
protected:
    ~AssetTestFixture() override;

    std::string Folder(const std::string& bundlePath) const;
    void WriteFile(const std::string& relativePath, const std::string& text) const;
    // Pixel (x, y) is (10x, 10y, 7, 255) with row 0 at the top.
    void WritePng(const std::string& relativePath, int width, int height) const;
    void WriteBundle(const std::string& bundlePath, const std::string& bundleJson) const;
    // Opens the bundle and runs frames until the request is done.
    std::shared_ptr<Engine::AssetBundle> Open(const std::string& bundlePath);
    void Frames(int count) { runner.RunFrames(count, 1.0f / 60); }

    TestSupport::TempFolder root;
    Engine::Runner runner;
};

}  // namespace AssetTests
