#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Toggle.h"

namespace ui_testing {
namespace {

using engine::Button;
using engine::GameObject;
using engine::Key;
using engine::KeyShortcut;

// A screen with a button "Found" under the shortcut F; every click of a
// button is recorded by its name.
class KeyShortcuts : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        clicks.clear();
        screen = Place("Screen", root, 360, 640, 720, 1280);
        found = MakeButton("Found", screen, 360, 900, Key::F);
    }
    Button* MakeButton(const std::string& name, GameObject* parent, float x, float y, Key key) {
        GameObject* object = Place(name, parent, x, y, 400, 200);
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<Button>();
        button->onClick.Add([this, name] { clicks += name + ";"; });
        object->AddComponent<KeyShortcut>()->key = key;
        return button;
    }

    GameObject* screen = nullptr;
    Button* found = nullptr;
    std::string clicks;
};

TEST_F(KeyShortcuts, ClickOnlyALiveVisibleUncoveredButton) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* clicks;
    } cases[] = {
        {"a live button", [] {}, "Found;"},
        {"its own icon does not cover it", [this] {
             Place("Icon", found->gameObject(), 200, 100, 100, 100)->AddComponent<engine::Image>();
         }, "Found;"},
        {"a faint group still shows it", [this] { screen->AddComponent<engine::CanvasGroup>()->alpha = 0.1f; },
         "Found;"},
        {"its object inactive", [this] { found->gameObject()->SetActive(false); }, ""},
        {"its screen inactive", [this] { screen->SetActive(false); }, ""},
        {"the shortcut disabled", [this] { found->gameObject()->GetComponent<KeyShortcut>()->set_enabled(false); }, ""},
        {"the button disabled", [this] { found->set_enabled(false); }, ""},
        {"the button not interactable", [this] { found->set_interactable(false); }, ""},
        {"a group above forbids interaction", [this] {
             screen->AddComponent<engine::CanvasGroup>()->interactable = false;
         }, ""},
        {"a transparent group above", [this] { screen->AddComponent<engine::CanvasGroup>()->alpha = 0.0f; }, ""},
        {"a group that lets the pointer through it", [this] {
             screen->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
         }, ""},
        {"an overlay drawn over it", [this] {
             Place("Overlay", root, 360, 640, 720, 1280)->AddComponent<engine::Image>();
         }, ""},
        {"no control on its object", [this] {
             GameObject::Destroy(found);
         }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.arrange();
        StepFrames(1);
        Press(Key::F);
        EXPECT_EQ(clicks, c.clicks);
        TearDown();
    }
}

TEST_F(KeyShortcuts, EachPressClicksOnceAndNeitherARepeatNorAnotherKeyDoes) {
    int second = 0;
    found->onClick.Add([&second] { ++second; });
    Press(Key::F);
    Press(Key::F, true); // the key held down
    Press(Key::F, true);
    Press(Key::G);
    EXPECT_EQ(clicks, "Found;");
    EXPECT_EQ(second, 1); // every handler, once, after the first
    Press(Key::F);
    EXPECT_EQ(clicks, "Found;Found;");
}

TEST_F(KeyShortcuts, OnlyTheTopmostLiveShortcutOfAKeyFires) {
    Button* later = MakeButton("Later", screen, 360, 300, Key::F);
    Press(Key::F);
    EXPECT_EQ(clicks, "Later;");
    later->gameObject()->SetActive(false);
    Press(Key::F);
    EXPECT_EQ(clicks, "Later;Found;");

    // A canvas drawn beneath loses, however late it was made.
    later->gameObject()->SetActive(true);
    GameObject* under = GameObject::Create("Under");
    under->AddComponent<engine::Canvas>()->sortingOrder = -1;
    MakeButton("Under", under, 360, 1100, Key::F);
    Press(Key::F);
    EXPECT_EQ(clicks, "Later;Found;Later;");
}

TEST_F(KeyShortcuts, AToggleSwitchesAsUnderAClick) {
    GameObject* object = Place("Sound", screen, 360, 300, 200, 100);
    object->AddComponent<engine::Image>();
    auto* toggle = object->AddComponent<engine::Toggle>();
    object->AddComponent<KeyShortcut>()->key = Key::S;
    Press(Key::S);
    EXPECT_TRUE(toggle->isOn());
    Press(Key::S);
    EXPECT_FALSE(toggle->isOn());
}

// Shortcuts come before the selection: a key a live shortcut takes does not
// also press the selected control, and the selection stays where it was.
TEST_F(KeyShortcuts, ComeBeforeTheSelectionAndLeaveItAlone) {
    auto* events = root->AddComponent<engine::EventSystem>();
    Button* next = MakeButton("Next", screen, 360, 300, Key::Space);
    events->SetSelectedGameObject(found->gameObject());
    StepFrames(30); // past the guard on a selection the game made
    Press(Key::Space);
    EXPECT_EQ(clicks, "Next;");
    Press(Key::F);
    EXPECT_EQ(events->currentSelectedGameObject(), found->gameObject());
    Press(Key::Enter);
    EXPECT_EQ(clicks, "Next;Found;Found;");
    // Without a live shortcut the key goes on to the selection.
    next->set_interactable(false);
    Press(Key::Space);
    EXPECT_EQ(clicks, "Next;Found;Found;Found;");
}

} // namespace
} // namespace ui_testing
