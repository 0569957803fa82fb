// The rules screen: one tab per round over its page of rules.
#include <string>
#include <vector>

#include "app/SceneParts.h"
#include "app/FitTextHeight.h"
#include "app/SceneStyle.h"
#include "screens/Rules.h"
#include "screens/ToggleRules.h"

namespace app {
namespace {

using style::Band;
using style::Box;

// The paragraphs of each round's rules, in reading order.
constexpr int kParagraphs[] = {8, 4, 4};

// A rule page: a panel of the screen's page manager, holding the round's
// paragraphs in reading order.
engine::Animator* RulesPage(engine::GameObject* screen, const SceneContext& ctx, int round) {
    engine::Animator* page = style::Panel(screen, "Page" + std::to_string(round), style::kNight);
    engine::RectTransform* rect = engine::RectTransform::Of(page->gameObject());
    rect->set_anchoredPosition({0.0f, -120.0f});
    rect->set_sizeDelta({-60.0f, -300.0f});
    engine::GameObject* content = style::List(page->gameObject(), "Text", style::Fill(), 16.0f);
    for (int paragraph = 1; paragraph <= kParagraphs[round - 1]; ++paragraph) {
        const std::string key = "TXT_M" + std::to_string(round) + "_" + std::to_string(paragraph);
        engine::RichTextLabel* text =
            style::Text(content, key, key, ctx.core, Box(0.5f, 1.0f, 0.0f, 170.0f), 32.0f);
        text->SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Top);
        text->gameObject()->AddComponent<FitTextHeight>();
    }
    return page;
}

} // namespace

engine::Animator* BuildRules(const SceneContext& ctx) {
    engine::Animator* panel = style::Panel(ctx.canvas, "Rules", style::kNight);
    engine::GameObject* object = panel->gameObject();
    // The pages' manager wakes before the screen that opens the first page.
    auto* pages = object->AddComponent<Brakmo::ScreenManager>();
    auto* tabs = object->AddComponent<engine::ToggleGroup>();
    auto* rules = object->AddComponent<Rules>();
    rules->m_screenManager = pages;
    for (int round = 1; round <= 3; ++round) {
        engine::GameObject* tab = style::Child(object, "Tab" + std::to_string(round),
                                               Box((2.0f * static_cast<float>(round) - 1.0f) / 6.0f, 1.0f, 220.0f, 100.0f));
        engine::RectTransform::Of(tab)->set_anchoredPosition({0.0f, -180.0f});
        tab->SetActive(false);
        tab->AddComponent<engine::Image>()->color = style::kDusk;
        auto* toggle = tab->AddComponent<engine::Toggle>();
        tab->AddComponent<ToggleRules>()->m_rulesManche = round;
        style::Text(tab, "Text", "TXT_Round", ctx.core, style::Fill(), 36.0f, true, {std::to_string(round)});
        // The mark under the tab shown.
        auto* mark = style::Child(tab, "Mark", Band(88.0f, 12.0f, 0.0f))->AddComponent<engine::Image>();
        mark->color = style::kAccent;
        toggle->graphic = mark;
        toggle->set_group(tabs);
        toggle->onValueChanged.Add([rules = engine::Ref<Rules>(rules)](bool) {
            if (rules) rules->ToggleSwitch();
        });
        tab->SetActive(true);
        rules->m_Toggles.push_back(toggle);
        rules->m_PanelRulesAnimator.push_back(RulesPage(object, ctx, round));
    }
    BuildTopBar(object, "TXT_Rules", ctx, false, true);
    return panel;
}

} // namespace app
