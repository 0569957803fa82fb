// UiFixture: a headless engine with one 720 x 1280 canvas on a screen of
// the same size (one canvas unit is one pixel), and helpers that build
// objects and press the pointer as a player would.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputEvent.h"
#include "engine/ui/Key.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace ui_testing {

class UiFixture : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A child with a RectTransform of the given size, centred on (x, y)
    // (canvas units from the top-left corner of its parent).
    engine::GameObject* Place(const std::string& name, engine::GameObject* parent, float x, float y, float width,
                              float height);
    // A press and a release at a screen point, handled in one frame.
    void ClickAt(engine::Vector2 point);
    void Push(engine::InputEvent::Kind kind, engine::Vector2 point, long long pointer = 0);
    // A key press (or a held key's repeat), handled in one frame.
    void Press(engine::Key key, bool repeat = false);

    engine::GameObject* root = nullptr;
    engine::Canvas* canvas = nullptr;
};

} // namespace ui_testing
