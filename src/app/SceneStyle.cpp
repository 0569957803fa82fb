/*
 * Builds the objects that screens are put together from: placed children, panels, labels, buttons,
 * lists and pictures. Each builder creates an object under the given parent, passes its Place to
 * Apply and returns the part its caller goes on configuring. Labels share MakeLabel, which hands
 * them back inactive so that Text or Slot can attach the FontSwitcher before switching them on.
 * Panels are returned inactive too, and callers go on filling them in that state.
 */
#include "app/SceneStyle.h"

#include <memory>
#include <string>


#include "engine/anim/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/VerticalLayout.h"
#include "engine/ui/Sprite.h"
#include "locale/FontSwitcher.h"

namespace app::style {
namespace {

// Leaves the pivot alone, so a caller that needs another one sets it afterwards, as List does.
// Where the anchors lie apart, the size is added to their span: a width of -140 in a parent 1000
// wide gives 860.
void Apply(engine::GameObject* object, const Place& place) {
    engine::RectTransform* rect = engine::RectTransform::Of(object);
    rect->SetAnchors(place.anchorMin, place.anchorMax);
    rect->set_anchoredPosition(place.position);
    rect->set_sizeDelta(place.size);
}

// The label comes back inactive. The caller must attach what it needs and then activate it, or the
// text never shows.
engine::RichTextLabel* MakeLabel(engine::GameObject* parent, std::string_view name, const Place& place,
                                 float size, bool bold) {
    // Made inactive so that the field's scene data is in place before it wakes.
    engine::GameObject* object = engine::GameObject::Create(std::string(name), parent);
    object->SetActive(false);
    Apply(object, place);
    auto* label = object->AddComponent<engine::RichTextLabel>();
    label->set_font(engine::FontAsset::Load(bold ? "bold" : "base"));
    label->set_fontSize(size);
    label->set_wordWrap(true);
    // A default meant for dark backgrounds; a label on a light one is recoloured by its caller
    // after this returns.
    label->color = kText;
    label->SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    return label;
}

} // namespace

// Both anchors lie on the parent's top edge, and the offset goes to the band's middle, which
// assumes a centred pivot. Band(1080, 160, 60) gives a y of -1160 and a width 120 less than the
// parent's.
Place Band(float top, float height, float margin) {
    return Place{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -top - height / 2.0f}, {-2.0f * margin, height}};
}

// The anchors coincide, so their span is zero and the size is the object's own whatever the parent
// measures.
Place Box(float x, float y, float width, float height) { return Place{{x, y}, {x, y}, {0.0f, 0.0f}, {width, height}}; }

Place Fill() { return Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}}; }

engine::GameObject* Child(engine::GameObject* parent, std::string_view name, const Place& place) {
    engine::GameObject* object = engine::GameObject::Create(std::string(name), parent);
    Apply(object, place);
    return object;
}

engine::Animator* Panel(engine::GameObject* parent, std::string_view name, engine::Color background) {
    engine::GameObject* object = engine::GameObject::Create(std::string(name), parent);
    object->SetActive(false);
    Apply(object, Fill());
    // The background catches the pointer, so a closing panel underneath
    // never takes a click meant for the one opening.
    object->AddComponent<engine::Image>()->color = background;
    object->AddComponent<engine::CanvasGroup>();
    auto* animator = object->AddComponent<engine::Animator>();
    animator->set_controller(engine::AnimatorController::Load("Animators/Panel"));
    return animator;
}

engine::RichTextLabel* Text(engine::GameObject* parent, std::string_view name, std::string_view key,
                            Brakmo::BKMDataBase* db, const Place& place, float size, bool bold,
                            std::vector<std::string> params) {
    engine::RichTextLabel* label = MakeLabel(parent, name, place, size, bold);
    auto* field = label->gameObject()->AddComponent<Brakmo::FontSwitcher>();
    field->m_stringID = std::string(key);
    field->m_params = std::move(params);
    field->m_dataBase = db;
    field->m_updateMode = Brakmo::FontSwitcher::DataUpdateMode::COUNTRY;
    // Activation comes last, once key, parameters, database and mode are all set, so the field
    // wakes with complete data.
    label->gameObject()->SetActive(true);
    return label;
}

engine::RichTextLabel* Slot(engine::GameObject* parent, std::string_view name, const Place& place, float size,
                            bool bold) {
    engine::RichTextLabel* label = MakeLabel(parent, name, place, size, bold);
    // No database: the field leaves the text to the screen and follows the font pack.
    label->gameObject()->AddComponent<Brakmo::FontSwitcher>();
    label->gameObject()->SetActive(true);
    return label;
}

engine::Button* PlainButton(engine::GameObject* parent, std::string_view name, const Place& place,
                            engine::Color color) {
    engine::GameObject* object = Child(parent, name, place);
    object->AddComponent<engine::Image>()->color = color;
    return object->AddComponent<engine::Button>();
}

engine::Button* TextButton(engine::GameObject* parent, std::string_view name, std::string_view key,
                           Brakmo::BKMDataBase* db, const Place& place, engine::Color color) {
    engine::Button* button = PlainButton(parent, name, place, color);
    // The font follows place.size.y, not the height on screen: 160 gives 48, but a stretched place
    // such as Fill() has 0 there and gives 36. Callers look the label up by the name "Text".
    Text(button->gameObject(), "Text", key, db, Fill(), place.size.y >= 120.0f ? 48.0f : 36.0f, true);
    return button;
}

// The returned content is where lines are added; the place given applies to its parent, the
// viewport.
engine::GameObject* List(engine::GameObject* parent, std::string_view name, const Place& place, float spacing) {
    engine::GameObject* viewport = Child(parent, name, place);
    // A transparent backdrop, so that a drag anywhere in the list scrolls it.
    viewport->AddComponent<engine::Image>()->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    engine::GameObject* content = Child(viewport, "Content", Place{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}});
    // With the pivot on the top edge, added height extends downwards. A centred pivot would push
    // half of it above the viewport: 400 of 800 units.
    engine::RectTransform::Of(content)->set_pivot({0.5f, 1.0f});
    content->AddComponent<engine::VerticalLayout>()->spacing = spacing;
    content->AddComponent<engine::SoftMask>()->maskRect = engine::RectTransform::Of(viewport);
    viewport->AddComponent<engine::ScrollList>()->content = engine::RectTransform::Of(content);
    return content;
}

std::shared_ptr<const engine::Sprite> Sprite(std::string_view image) {
    return std::make_shared<engine::Sprite>("Images/" + std::string(image));
}

engine::Image* Picture(engine::GameObject* parent, std::string_view name, std::string_view image,
                       const Place& place) {
    auto* picture = Child(parent, name, place)->AddComponent<engine::Image>();
    picture->sprite = Sprite(image);
    picture->preserveAspect = true;
    // Keeps the picture out of pointer hits, so a press on an icon laid over a button lands on the
    // button's own image.
    picture->raycastTarget = false;
    return picture;
}

} // namespace app::style
