// A frame drawn only where it changed must look exactly as if it had been
// drawn whole: every step below changes the scene a little, lets the
// backend draw its frame over the previous one, and compares the window's
// pixels with a whole rendering of the same frame.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "OffscreenFixture.h"
#include "engine/core/Paths.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftMask.h"

namespace backend_testing {
namespace {

// How many pixels differ, and where the first one is.
std::string Differences(const Pixels& a, const Pixels& b) {
    if (a.width != b.width || a.height != b.height) return "sizes differ";
    int count = 0;
    std::string first;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if ((a.At(x, y) & 0xFFFFFF) == (b.At(x, y) & 0xFFFFFF)) continue;
            if (count++ == 0) first = " first at " + std::to_string(x) + "," + std::to_string(y);
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first;
}

class PartialRedraw : public OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        if (!backend) return;
        assets = engine::Paths::AssetsPath();
        {
            std::ofstream svg(folder.path() / "disc.svg");
            svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48">)"
                << R"(<ellipse cx="32" cy="24" rx="30" ry="22" fill="#e0a020" stroke="#202020" stroke-width="3"/></svg>)";
        }
        engine::Paths::SetAssetsPath(folder.path());

        auto* background = Place("Background", root, {0, 0, 720, 1280})->AddComponent<engine::Image>();
        background->color = {0.1f, 0.1f, 0.2f, 1.0f};
        panel = Place("Panel", root, {40, 200, 640, 800});
        panel->AddComponent<engine::Image>()->color = {0.2f, 0.3f, 0.5f, 1.0f};
        fade = panel->AddComponent<engine::CanvasGroup>();
        bar = Place("Bar", panel, {20, 20, 600, 30})->AddComponent<engine::Image>();
        bar->color = {0.9f, 0.8f, 0.2f, 1.0f};
        seconds = Place("Seconds", panel, {220, 80, 200, 120})->AddComponent<engine::Label>();
        seconds->set_fontSize(90);
        seconds->set_text("30''");
        picture = Place("Picture", panel, {380, 90, 160, 120})->AddComponent<engine::Image>();
        picture->sprite = std::make_shared<engine::Sprite>("disc.svg");
        picture->preserveAspect = true;
        // Half see-through, over the label: what lies beneath shows through.
        box = Place("Box", panel, {100, 120, 90, 90})->AddComponent<engine::Image>();
        box->color = {1.0f, 0.2f, 0.2f, 0.5f};
        auto* list = Place("List", panel, {20, 300, 600, 300});
        auto* mask = list->AddComponent<engine::SoftMask>();
        mask->softness = 30;
        line = Place("Line", list, {0, -20, 600, 120})->AddComponent<engine::Label>();
        line->set_fontSize(60);
        line->set_text("A line that scrolls");
        mask->ApplyTo(line->gameObject());
        StepFrames(2);
    }
    void TearDown() override {
        if (backend) engine::Paths::SetAssetsPath(assets);
        OffscreenFixture::TearDown();
    }

    std::filesystem::path assets;
    engine::GameObject* panel = nullptr;
    engine::CanvasGroup* fade = nullptr;
    engine::Image* bar = nullptr;
    engine::Label* seconds = nullptr;
    engine::Image* picture = nullptr;
    engine::Image* box = nullptr;
    engine::Label* line = nullptr;
};

TEST_F(PartialRedraw, EveryChangedFrameLooksAsIfDrawnWhole) {
    const auto move = [](engine::Component* c, float x, float y) {
        engine::RectTransform::Of(c->gameObject())->set_anchoredPosition({x, -y});
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        bool small; // redrawn in a small part of the screen
    } steps[] = {
        {"the seconds tick", [&] { seconds->set_text("29''"); }, true},
        {"the bar empties", [&] { bar->gameObject()->GetComponent<engine::RectTransform>()->set_sizeDelta({480, 30}); }, true},
        {"the box moves over the label", [&] { move(box, 250, 110); }, true},
        {"the box moves onto the picture", [&] { move(box, 420, 130); }, true},
        {"the picture shrinks", [&] { picture->rectTransform()->set_sizeDelta({100, 80}); }, true},
        {"a wider text", [&] { seconds->set_text("10000''"); }, true},
        {"the list scrolls under its mask", [&] { move(line, 0, 240); }, true},
        {"the box goes", [&] { box->gameObject()->SetActive(false); }, true},
        {"the box comes back", [&] { box->gameObject()->SetActive(true); }, true},
        {"the panel fades", [&] { fade->alpha = 0.6f; }, false},
        {"the panel comes back", [&] { fade->alpha = 1.0f; }, false},
        {"the seconds tick again", [&] { seconds->set_text("9''"); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const auto drawn = backend->framesDrawn();
        step.change();
        StepFrames(1);
        ASSERT_EQ(backend->framesDrawn(), drawn + 1);
        const long long redrawn = backend->renderer().pixelsRedrawn();
        const Pixels presented = Presented();
        ASSERT_GT(presented.width, 0);
        if (step.small) {
            EXPECT_LT(redrawn, 720LL * 1280 / 10);
        }
        EXPECT_EQ(Differences(presented, Screenshot()), "");
        StepFrames(1); // the screenshot's whole frame, then back to drawing in part
    }
}

TEST_F(PartialRedraw, AFrameThatChangesNothingDrawsNothingAndAResizeDrawsAll) {
    StepFrames(1);
    const auto drawn = backend->framesDrawn();
    StepFrames(5);
    EXPECT_EQ(backend->framesDrawn(), drawn);
    seconds->set_text("5''");
    StepFrames(1);
    EXPECT_LT(backend->renderer().pixelsRedrawn(), 720LL * 1280 / 10);
    // Pixels the window lost must all be drawn again.
    backend->renderer().Invalidate();
    seconds->set_text("4''");
    StepFrames(1);
    EXPECT_EQ(backend->renderer().pixelsRedrawn(), 720LL * 1280);
}

} // namespace
} // namespace backend_testing
