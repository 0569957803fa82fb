#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <SDL.h>
#include <SDL_image.h>

#include "OffscreenFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftMask.h"

namespace backend_testing {
namespace {

std::uint8_t Channel(std::uint32_t p, int shift) { return static_cast<std::uint8_t>(p >> shift); }

class SdlRendering : public OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        assets = engine::Paths::AssetsPath();
    }
    void TearDown() override {
        engine::Paths::SetAssetsPath(assets);
        OffscreenFixture::TearDown();
    }
    // A picture of our own in a scratch assets folder: a frame of `border`
    // red pixels around green.
    void WriteFramePng(const char* name, int size, int border) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_Rect inner{border, border, size - 2 * border, size - 2 * border};
        SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 0, 255, 0, 255));
        IMG_SavePNG(s, (folder.path() / name).c_str());
        SDL_FreeSurface(s);
        engine::Paths::SetAssetsPath(folder.path());
    }
    std::filesystem::path assets;
};

TEST_F(SdlRendering, EachLabelIsRenderedOnceUntilItsTextColourOrSizeChanges) {
    auto* label = Place("Score", root, {100, 100, 400, 80})->AddComponent<engine::Label>();
    label->set_text("12");
    auto* other = Place("Name", root, {100, 300, 400, 80})->AddComponent<engine::Label>();
    other->set_text("Team 1");
    StepFrames(1);
    auto& cache = backend->renderer().textCache();
    const auto afterFirst = cache.renders();
    EXPECT_EQ(afterFirst, 2u);
    const auto drawn = backend->framesDrawn();
    StepFrames(10);
    EXPECT_EQ(cache.renders(), afterFirst);
    EXPECT_EQ(backend->framesDrawn(), drawn); // nothing changed: nothing drawn

    struct Change {
        const char* name;
        std::function<void()> apply;
        std::uint64_t renders;
    } changes[] = {
        {"moved", [&] { engine::RectTransform::Of(label->gameObject())->set_anchoredPosition({120, -100}); }, 0},
        {"faded", [&] { label->color.a = 0.5f; }, 0},
        {"text", [&] { label->set_text("13"); }, 1},
        {"colour", [&] { label->color = {1, 0, 0, 0.5f}; }, 1},
        {"size", [&] { label->set_fontSize(40); }, 1},
        {"set and set back", [&] { label->set_text("x"); label->set_text("13"); }, 0},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const auto before = cache.renders();
        const auto framesBefore = backend->framesDrawn();
        change.apply();
        StepFrames(2);
        EXPECT_EQ(cache.renders() - before, change.renders);
        EXPECT_LE(backend->framesDrawn() - framesBefore, 1u);
    }
}

TEST_F(SdlRendering, PicturesLoadAsPngAndSvgAndNineSliceKeepsTheirBorders) {
    WriteFramePng("frame.png", 30, 10);
    {
        std::ofstream svg(folder.path() / "blue.svg");
        svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
            << R"(<rect width="10" height="10" fill="#0000ff"/></svg>)";
    }
    auto* sliced = Place("Button", root, {100, 100, 300, 90})->AddComponent<engine::Image>();
    sliced->sprite = std::make_shared<engine::Sprite>("frame.png", engine::Sprite::Border{10, 10, 10, 10});
    sliced->type = engine::Image::Type::Sliced;
    auto* stretched = Place("Plain", root, {100, 300, 300, 90})->AddComponent<engine::Image>();
    stretched->sprite = sliced->sprite;
    auto* vector = Place("Flag", root, {100, 500, 200, 100})->AddComponent<engine::Image>();
    vector->sprite = std::make_shared<engine::Sprite>("blue.svg");
    auto* missing = Place("Missing", root, {100, 700, 100, 100})->AddComponent<engine::Image>();
    missing->sprite = std::make_shared<engine::Sprite>("nowhere.png");
    engine::LogCapture capture;
    StepFrames(2);
    EXPECT_EQ(capture.entries().size(), 1u); // reported once, not every frame
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "Picture 'nowhere.png' cannot be loaded"));

    const Pixels pixels = Screenshot();
    ASSERT_GT(pixels.width, 0);
    EXPECT_EQ(pixels.At(105, 145) & 0xFFFFFF, 0xFF0000u); // left border, 10 pixels wide
    EXPECT_EQ(pixels.At(125, 145) & 0xFFFFFF, 0x00FF00u); // the middle starts right after it
    EXPECT_EQ(pixels.At(125, 345) & 0xFFFFFF, 0xFF0000u); // stretched, the border is 100 wide
    EXPECT_EQ(pixels.At(200, 550) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(pixels.At(150, 750) & 0xFFFFFF, 0x000000u); // a missing picture draws nothing
}

TEST_F(SdlRendering, APictureThatKeepsItsShapeIsCentredInItsBox) {
    {
        std::ofstream svg(folder.path() / "wide.svg");
        svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
            << R"(<rect width="40" height="20" fill="#0000ff"/></svg>)";
    }
    engine::Paths::SetAssetsPath(folder.path());
    auto* kept = Place("Kept", root, {100, 100, 200, 200})->AddComponent<engine::Image>();
    kept->sprite = std::make_shared<engine::Sprite>("wide.svg");
    kept->preserveAspect = true;
    auto* stretched = Place("Stretched", root, {400, 100, 200, 200})->AddComponent<engine::Image>();
    stretched->sprite = kept->sprite;
    StepFrames(1);
    const Pixels pixels = Screenshot();
    ASSERT_GT(pixels.width, 0);
    // 200 x 100 in the middle of the box, nothing above or below it.
    EXPECT_EQ(pixels.At(200, 145) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(pixels.At(105, 155) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(pixels.At(295, 245) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(pixels.At(200, 255) & 0xFFFFFF, 0x000000u);
    // Without it the picture fills its box.
    EXPECT_EQ(pixels.At(500, 105) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(pixels.At(500, 295) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(SdlRendering, AnSvgIsRasterisedAgainOnlyOnceItsNewSizeHoldsStill) {
    {
        std::ofstream svg(folder.path() / "blue.svg");
        svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
            << R"(<rect width="10" height="10" fill="#0000ff"/></svg>)";
    }
    engine::Paths::SetAssetsPath(folder.path());
    auto* picture = Place("Logo", root, {100, 100, 200, 200})->AddComponent<engine::Image>();
    picture->sprite = std::make_shared<engine::Sprite>("blue.svg");
    StepFrames(1);
    auto& textures = backend->renderer().textures();
    const auto first = textures.loads();
    EXPECT_EQ(first, 1u);
    // A bounce: a new size every frame, never far from the first.
    auto* rect = engine::RectTransform::Of(picture->gameObject());
    for (int i = 1; i <= 10; ++i) {
        rect->set_localScale({1.0f + 0.01f * static_cast<float>(i), 1.0f + 0.01f * static_cast<float>(i)});
        StepFrames(1);
    }
    EXPECT_EQ(textures.loads(), first);
    // Held still at the last size, it is made sharp at that size.
    StepFrames(10);
    EXPECT_EQ(textures.loads(), first + 1);
    EXPECT_EQ(textures.Get(*picture->sprite, 220, 220)->width, 220);
    // Far from the picture at hand, it is rasterised at once.
    rect->set_localScale({2.0f, 2.0f});
    StepFrames(1);
    EXPECT_EQ(textures.loads(), first + 2);
}

TEST_F(SdlRendering, SeeThroughFillsBlendWithWhatLiesBeneath) {
    backend->renderer().clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
    // The first fill of the screen lies over the clear colour only; the
    // second over the first.
    auto* wash = Place("Wash", root, {0, 0, 720, 1280})->AddComponent<engine::Image>();
    wash->color = {1.0f, 1.0f, 1.0f, 0.5f};
    auto* tint = Place("Tint", root, {100, 100, 200, 200})->AddComponent<engine::Image>();
    tint->color = {1.0f, 0.0f, 0.0f, 0.25f};
    StepFrames(1);
    const Pixels pixels = Presented();
    ASSERT_GT(pixels.width, 0);
    const int washed = Channel(pixels.At(500, 500), 16);
    EXPECT_NEAR(washed, 128, 1);
    EXPECT_EQ(Channel(pixels.At(500, 500), 8), washed);
    // Red over grey at a quarter: 0.25 * 255 + 0.75 * 128 for red, 0.75 * 128 for the rest.
    EXPECT_NEAR(Channel(pixels.At(200, 200), 16), 160, 1);
    EXPECT_NEAR(Channel(pixels.At(200, 200), 8), 96, 1);
    EXPECT_NEAR(Channel(pixels.At(200, 200), 0), 96, 1);
    // A partial frame blends the same.
    tint->color.a = 0.75f;
    StepFrames(1);
    const Pixels after = Presented();
    EXPECT_NEAR(Channel(after.At(200, 200), 16), 223, 1);
    EXPECT_NEAR(Channel(after.At(200, 200), 8), 32, 1);
    EXPECT_EQ(after.At(500, 500), pixels.At(500, 500));
}

TEST_F(SdlRendering, ASoftMaskFadesTowardsItsEdges) {
    auto* content = Place("Content", root, {0, 200, 720, 400});
    auto* mask = content->AddComponent<engine::SoftMask>();
    mask->softness = 40;
    mask->cascadeToAllChildren = false;
    auto* line = Place("Line", content, {100, -100, 520, 600})->AddComponent<engine::Image>();
    mask->ApplyTo(line->gameObject());
    StepFrames(1);
    const Pixels pixels = Screenshot();
    ASSERT_GT(pixels.width, 0);
    const auto grey = [&](int y) { return Channel(pixels.At(360, y), 16); };
    EXPECT_EQ(grey(150), 0);   // above the mask: cut
    EXPECT_LT(grey(201), 40);  // at the top edge: almost gone
    EXPECT_GT(grey(225), grey(205));
    EXPECT_EQ(grey(400), 255); // inside: whole
    EXPECT_LT(grey(598), 40);  // the bottom edge fades too
    EXPECT_EQ(grey(650), 0);
}

} // namespace
} // namespace backend_testing
