// SceneStyle: the few building blocks every screen of the scene is made of,
// so that the screens share one look: panels that fade in and out through
// the Panel animator, full-width touch buttons, localised labels. Texts that
// come from the interface-text table carry a FontSwitcher in COUNTRY mode,
// so a change of version re-localises them; labels a screen fills itself
// carry one without a database, which only follows the font pack (Greek).
//
//   engine::Animator* menu = app::style::Panel(canvas, "MainMenu", app::style::kNight);
//   auto* play = app::style::TextButton(menu->gameObject(), "PlayButton", "TXT_PlayBTN", ctx, {...});
//   play->onClick.Add([&] { ... });
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Vector2.h"

namespace Brakmo {
class BKMDataBase;
}

namespace app::style {

// Colours: a dark stage, light text, and the two team colours
// (Okabe-Ito orange and blue, told apart by colour-blind players).
inline constexpr engine::Color kNight{0.11f, 0.12f, 0.20f, 1.0f};
inline constexpr engine::Color kDusk{0.18f, 0.20f, 0.32f, 1.0f};
inline constexpr engine::Color kText{0.97f, 0.96f, 0.92f, 1.0f};
inline constexpr engine::Color kAccent{0.94f, 0.89f, 0.26f, 1.0f}; // Okabe-Ito yellow
inline constexpr engine::Color kFound{0.0f, 0.62f, 0.45f, 1.0f};   // bluish green
inline constexpr engine::Color kPass{0.34f, 0.71f, 0.91f, 1.0f};   // sky blue
inline constexpr engine::Color kError{0.84f, 0.37f, 0.0f, 1.0f};   // vermilion
inline constexpr engine::Color kTeamOrange{0.902f, 0.624f, 0.0f, 1.0f}; // #E69F00
inline constexpr engine::Color kTeamBlue{0.0f, 0.447f, 0.698f, 1.0f};   // #0072B2

// Where an object sits in its parent: anchors (0..1, y up), the pivot's
// offset from them and the size beyond their span.
struct Place {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 position{0.0f, 0.0f};
    engine::Vector2 size{0.0f, 0.0f};
};

// A horizontal band of the parent, `height` high, whose top edge is `top`
// units below the parent's top, inset by `margin` on both sides.
Place Band(float top, float height, float margin = 40.0f);
// A box of that size centred on the parent's point (anchor x, y; 0..1).
Place Box(float x, float y, float width, float height);
// The whole parent.
Place Fill();

// An object placed under the parent (active).
engine::GameObject* Child(engine::GameObject* parent, std::string_view name, const Place& place);

// A full-screen panel of a screen manager: a background of that colour and
// the Panel animator. It starts inactive, as every closed panel does.
engine::Animator* Panel(engine::GameObject* parent, std::string_view name, engine::Color background);

// A label showing the interface text of `key` ("{0}"... filled from
// `params`), following the country.
engine::RichTextLabel* Text(engine::GameObject* parent, std::string_view name, std::string_view key,
                            Brakmo::BKMDataBase* db, const Place& place, float size, bool bold = false,
                            std::vector<std::string> params = {});
// A label the screen behind it fills; it only follows the font pack.
engine::RichTextLabel* Slot(engine::GameObject* parent, std::string_view name, const Place& place, float size,
                            bool bold = false);

// A button with a background of that colour and no text.
engine::Button* PlainButton(engine::GameObject* parent, std::string_view name, const Place& place,
                            engine::Color color);
// A button labelled with the interface text of `key` (its child "Text").
engine::Button* TextButton(engine::GameObject* parent, std::string_view name, std::string_view key,
                           Brakmo::BKMDataBase* db, const Place& place, engine::Color color);
// An image showing one of the pictures of the assets' "Images/" folder, in
// its own shape (never stretched), centred in its place.
engine::Image* Picture(engine::GameObject* parent, std::string_view name, std::string_view image,
                       const Place& place);
// A scrolling list "<name>" whose lines stack in its child "Content", which
// softly fades them out at the list's edges; returns the content.
engine::GameObject* List(engine::GameObject* parent, std::string_view name, const Place& place, float spacing);
// The picture of "Images/<image>" as a sprite.
std::shared_ptr<const engine::Sprite> Sprite(std::string_view image);

} // namespace app::style
