// OffscreenFixture: the SDL backend under SDL's off-screen video driver, in
// a 720 x 1280 software-rendered window without sound, with one canvas.
// Tests skip when SDL cannot start at all. Screenshots are read back as
// ARGB pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "support/TempDir.h"

namespace backend_testing {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y * width + x)]; }
};

class OffscreenFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::GameObject* Place(const char* name, engine::GameObject* parent, const engine::Rect& canvasRect);
    // Renders the current frame whole to a PNG and reads it back.
    Pixels Screenshot();
    // The window's pixels as the last frame left them.
    Pixels Presented();
    void StepFrames(int frames);

    engine::SdlBackend* backend = nullptr;
    engine::GameObject* root = nullptr;
    testing_support::TempDir folder;
};

} // namespace backend_testing
