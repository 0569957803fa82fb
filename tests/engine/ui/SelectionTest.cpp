#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace ui_testing {
namespace {

using engine::Button;
using engine::EventSystem;
using engine::Key;

// A B      buttons on a grid; D is not interactable and E is inactive,
// C D E    so keyboard navigation goes A, B, C.
class Selection : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        a = MakeButton("A", 200, 200);
        b = MakeButton("B", 500, 200);
        c = MakeButton("C", 200, 500);
        d = MakeButton("D", 500, 500);
        e = MakeButton("E", 650, 500);
        d->set_interactable(false);
        e->gameObject()->SetActive(false);
    }
    Button* MakeButton(const char* name, float x, float y) {
        auto* object = Place(name, root, x, y, 100, 100);
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<Button>();
        button->onClick.Add([this, name] { pressed += name; });
        return button;
    }
    std::string Selected() {
        auto* events = EventSystem::current();
        auto* object = events ? events->currentSelectedGameObject() : nullptr;
        return object ? object->name() : "";
    }
    Button *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *e = nullptr;
    std::string pressed;
};

TEST_F(Selection, WithoutAnEventSystemKeysDoNothingButClicksWork) {
    EXPECT_EQ(EventSystem::current(), nullptr);
    Press(Key::Tab);
    Press(Key::Enter);
    EXPECT_EQ(pressed, "");
    ClickAt({200, 200});
    EXPECT_EQ(pressed, "A");
}

TEST_F(Selection, TabAndArrowsMoveOverUsableControlsOnly) {
    root->AddComponent<EventSystem>();
    struct Move {
        Key key;
        const char* selected;
    } moves[] = {
        {Key::Tab, "A"},   {Key::Tab, "B"},  {Key::Tab, "C"},  {Key::Tab, "A"}, {Key::ShiftTab, "C"},
        {Key::Right, "B"}, // D is disabled and E inactive: B is the nearest to the right
        {Key::Left, "A"},  {Key::Down, "C"}, {Key::Up, "A"},   {Key::Right, "B"},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(std::string(engine::KeyName(move.key)) + " to " + move.selected);
        Press(move.key);
        EXPECT_EQ(Selected(), move.selected);
    }
}

TEST_F(Selection, EnterPressesTheSelectedControlAndEscapeGoesBack) {
    auto* events = root->AddComponent<EventSystem>();
    int backs = 0;
    events->OnBackDelegate.Add([&backs] { ++backs; });
    Press(Key::Enter); // nothing selected yet
    EXPECT_EQ(pressed, "");
    events->SetSelectedGameObject(b->gameObject());
    StepFrames(30); // past the guard on a selection the game made
    Press(Key::Enter);
    Press(Key::Space);
    EXPECT_EQ(pressed, "BB");
    events->SetSelectedGameObject(d->gameObject()); // selected but not interactable
    StepFrames(30);
    Press(Key::Enter);
    EXPECT_EQ(pressed, "BB");
    Press(Key::Escape);
    EXPECT_EQ(backs, 1);
}

TEST_F(Selection, EnterDoesNotPressAControlUnderAnOverlay) {
    auto* events = root->AddComponent<EventSystem>();
    events->SetSelectedGameObject(b->gameObject());
    StepFrames(30);
    // A dimming layer over the whole screen catches the pointer.
    auto* overlay = Place("Overlay", root, 360, 640, 720, 1280);
    overlay->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
    Press(Key::Enter);
    EXPECT_EQ(pressed, "");
    overlay->SetActive(false);
    Press(Key::Enter);
    EXPECT_EQ(pressed, "B");
}

// A screen that opens selects its first button: a key still hammered from
// the screen before must not press it at once.
TEST_F(Selection, AControlTheGameSelectsTakesKeysOnlyOnceTheGuardHasPassed) {
    auto* events = root->AddComponent<EventSystem>();
    events->SetSelectedGameObject(b->gameObject());
    Press(Key::Enter);
    StepFrames(static_cast<int>(EventSystem::kSubmitGuardSeconds * 60) - 3);
    Press(Key::Space);
    EXPECT_EQ(pressed, "");
    StepFrames(3);
    Press(Key::Enter);
    EXPECT_EQ(pressed, "B");
    // The player's own moves are pressed at once.
    events->SetSelectedGameObject(b->gameObject());
    Press(Key::Tab);
    Press(Key::Enter);
    EXPECT_EQ(pressed, "BC");
}

TEST_F(Selection, APointerPressSelectsAndTheSelectedLookShows) {
    root->AddComponent<EventSystem>();
    ClickAt({500, 200});
    EXPECT_EQ(Selected(), "B");
    EXPECT_EQ(b->gameObject()->GetComponent<engine::Image>()->stateTint(), b->colors.selected);
    EXPECT_EQ(b->currentState(), engine::Selectable::State::Selected);

    // On a touch-only interface a press leaves the selection alone.
    EventSystem::current()->currentInputModule = EventSystem::InputModule::Touch;
    ClickAt({200, 200});
    EXPECT_EQ(pressed, "BA");
    EXPECT_EQ(Selected(), "B");
}

TEST_F(Selection, TheFirstUsableControlOfAnObjectSkipsInactiveAndDisabledOnes) {
    EXPECT_EQ(engine::Selectable::FirstUsableIn(root), a);
    a->gameObject()->SetActive(false);
    b->set_interactable(false);
    EXPECT_EQ(engine::Selectable::FirstUsableIn(root), c);
    EXPECT_EQ(engine::Selectable::FirstUsableIn(d->gameObject()), nullptr);
    EXPECT_EQ(engine::Selectable::FirstUsableIn(nullptr), nullptr);
}

TEST_F(Selection, TheLastEnabledEventSystemIsCurrent) {
    auto* first = root->AddComponent<EventSystem>();
    auto* second = engine::GameObject::Create("Overlay")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), second);
    second->set_enabled(false);
    EXPECT_EQ(EventSystem::current(), first);
    engine::GameObject::Destroy(first->gameObject());
    EXPECT_EQ(EventSystem::current(), nullptr);
}

} // namespace
} // namespace ui_testing
