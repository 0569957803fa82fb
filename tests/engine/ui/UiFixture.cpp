#include "UiFixture.h"

#include "engine/ui/InputQueue.h"
#include "engine/ui/Screen.h"

namespace ui_testing {

void UiFixture::SetUp() {
    EngineTest::SetUp();
    engine::Screen::Reset();
    engine::InputQueue::Clear();
    root = engine::GameObject::Create("Canvas");
    canvas = root->AddComponent<engine::Canvas>();
}

void UiFixture::TearDown() {
    engine::InputQueue::Clear();
    EngineTest::TearDown();
    engine::Screen::Reset();
}

engine::GameObject* UiFixture::Place(const std::string& name, engine::GameObject* parent, float x, float y,
                                     float width, float height) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* rect = engine::RectTransform::Of(object);
    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f}); // top-left of the parent
    rect->set_pivot({0.5f, 0.5f});
    rect->set_sizeDelta({width, height});
    rect->set_anchoredPosition({x, -y});
    return object;
}

void UiFixture::Push(engine::InputEvent::Kind kind, engine::Vector2 point, long long pointer) {
    engine::InputEvent event;
    event.kind = kind;
    event.position = point;
    event.pointer = pointer;
    engine::InputQueue::Push(event);
}

void UiFixture::ClickAt(engine::Vector2 point) {
    Push(engine::InputEvent::Kind::PointerDown, point);
    Push(engine::InputEvent::Kind::PointerUp, point);
    StepFrames(1);
}

void UiFixture::Press(engine::Key key, bool repeat) {
    engine::InputEvent event;
    event.kind = engine::InputEvent::Kind::KeyDown;
    event.key = key;
    event.repeat = repeat;
    engine::InputQueue::Push(event);
    StepFrames(1);
}

} // namespace ui_testing
