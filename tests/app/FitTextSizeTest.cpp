// FitTextSize on the headless engine, whose fixed metric makes sizes easy to
// work out: a plain character is half an em wide, a line 1.25 em tall.
#include <gtest/gtest.h>

#include <string>

#include "app/FitTextSize.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

class FitTextSizeTest : public testing_support::EngineTest {
protected:
    // A label of that box and size under a canvas, fitted from then on.
    void Make(float width, float height, float size, float minSize) {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* object = engine::GameObject::Create("Title", canvas);
        box = engine::RectTransform::Of(object);
        box->set_sizeDelta({width, height});
        label = object->AddComponent<engine::Label>();
        label->set_fontSize(size);
        object->AddComponent<app::FitTextSize>()->minSize = minSize;
    }
    float Show(const std::string& text) {
        label->set_text(text);
        StepFrames(1);
        return label->fontSize();
    }

    engine::RectTransform* box = nullptr;
    engine::Label* label = nullptr;
};

struct FitCase {
    const char* what;
    const char* text;
    float width;
    float height;
    float size;
    float minSize;
    float fitted;
};

TEST_F(FitTextSizeTest, ShowsTheLargestSizeAtWhichTheTextFitsWhole) {
    const FitCase cases[] = {
        {"fits as it is", "Round 2", 200.0f, 50.0f, 20.0f, 10.0f, 20.0f},
        // 9 characters: 108 wide at 24 needs a second line; at 22 it is 99 on one.
        {"too tall on two lines", "aaaa bbbb", 100.0f, 30.0f, 24.0f, 10.0f, 22.0f},
        // Room for its three cut lines, but a name cut in pieces is no name.
        {"a word wider than the box", "abcdefghij", 100.0f, 200.0f, 24.0f, 10.0f, 20.0f},
        {"a word needs the whole width", "ab abcdefghij", 100.0f, 200.0f, 24.0f, 10.0f, 20.0f},
        {"never below the floor", "far too long for this", 40.0f, 20.0f, 24.0f, 16.0f, 16.0f},
        {"empty", "", 40.0f, 40.0f, 24.0f, 16.0f, 24.0f},
    };
    for (const FitCase& c : cases) {
        Make(c.width, c.height, c.size, c.minSize);
        EXPECT_FLOAT_EQ(Show(c.text), c.fitted) << c.what;
        if (c.fitted > c.minSize) {
            EXPECT_FALSE(label->IsOverflowing()) << c.what;
        }
    }
}

TEST_F(FitTextSizeTest, ALabelThatDoesNotWrapShrinksToOneLineThatFits) {
    // Wrapped, "Team 10" fits at 20 on two lines of 50; on one line its
    // 7 characters need 16 to stay within 60.
    Make(60.0f, 50.0f, 24.0f, 10.0f);
    EXPECT_FLOAT_EQ(Show("Team 10"), 20.0f);
    Make(60.0f, 50.0f, 24.0f, 10.0f);
    label->set_wordWrap(false);
    EXPECT_FLOAT_EQ(Show("Team 10"), 16.0f);
    EXPECT_EQ(label->layout().lines().size(), 1u);
    EXPECT_FALSE(label->IsOverflowing());
}

TEST_F(FitTextSizeTest, FitsAgainWhenTheTextOrTheBoxChanges) {
    Make(100.0f, 30.0f, 24.0f, 10.0f);
    EXPECT_FLOAT_EQ(Show("aaaa bbbb"), 22.0f);
    // A short name after a long one gets its full size back.
    EXPECT_FLOAT_EQ(Show("abc"), 24.0f);
    EXPECT_FLOAT_EQ(Show("aaaa bbbb"), 22.0f);
    box->set_sizeDelta({120.0f, 30.0f});
    StepFrames(1);
    EXPECT_FLOAT_EQ(label->fontSize(), 24.0f);
    box->set_sizeDelta({80.0f, 30.0f});
    StepFrames(1);
    EXPECT_FLOAT_EQ(label->fontSize(), 16.0f); // 9 characters of 8 make 72
}

} // namespace
