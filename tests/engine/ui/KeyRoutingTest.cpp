#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"

namespace ui_testing {
namespace {

using engine::Button;
using engine::Key;

// The headless backend, counting the requests for full screen.
class WindowedBackend : public engine::HeadlessBackend {
public:
    void ToggleFullScreen() override { ++toggles; }
    int toggles = 0;
};

// Two buttons one above the other, A selected; each click is recorded.
class KeyRouting : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        events = root->AddComponent<engine::EventSystem>();
        a = MakeButton("A", 300);
        b = MakeButton("B", 600);
        events->SetSelectedGameObject(a->gameObject());
    }
    Button* MakeButton(const char* name, float y) {
        auto* object = Place(name, root, 360, y, 300, 100);
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<Button>();
        button->onClick.Add([this, name] { pressed += name; });
        return button;
    }
    std::string Selected() const { return events->currentSelectedGameObject()->name(); }

    engine::EventSystem* events = nullptr;
    Button* a = nullptr;
    Button* b = nullptr;
    std::string pressed;
};

// Holding an arrow walks the selection; holding Enter presses once.
TEST_F(KeyRouting, AHeldKeyRepeatsOnlyTheMovesOfTheSelection) {
    struct Case {
        Key key;
        Button* from;
        const char* selected;
    } cases[] = {{Key::Down, a, "B"},   {Key::Up, b, "A"},    {Key::Tab, a, "B"},     {Key::ShiftTab, b, "A"},
                 {Key::Enter, a, "A"}, {Key::Space, a, "A"}, {Key::Escape, a, "A"}};
    int backs = 0;
    events->OnBackDelegate.Add([&backs] { ++backs; });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::KeyName(c.key)));
        events->SetSelectedGameObject(c.from->gameObject());
        Press(c.key, true);
        EXPECT_EQ(Selected(), c.selected);
    }
    EXPECT_EQ(pressed, "");
    EXPECT_EQ(backs, 0);
    StepFrames(30); // past the guard on a selection the game made
    Press(Key::Enter);
    EXPECT_EQ(pressed, "A");
}

// F11 belongs to the window: it never reaches a shortcut or the selection.
TEST_F(KeyRouting, F11AsksTheBackendForFullScreenOncePerPress) {
    auto backend = std::make_unique<WindowedBackend>();
    WindowedBackend* window = backend.get();
    engine::Engine::Start(std::move(backend));
    a->gameObject()->AddComponent<engine::KeyShortcut>()->key = Key::F11;
    Press(Key::F11);
    Press(Key::F11, true);
    EXPECT_EQ(window->toggles, 1);
    Press(Key::F11);
    EXPECT_EQ(window->toggles, 2);
    EXPECT_EQ(pressed, "");
}

} // namespace
} // namespace ui_testing
