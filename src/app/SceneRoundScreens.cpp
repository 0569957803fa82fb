// The screens around a round: its end (with the score table and, after the
// last round, the result) and the biographies of the match's cards.
#include <string>

#include "app/FitTextSize.h"
#include "app/SceneParts.h"
#include "app/SceneStyle.h"
#include "app/TeamTint.h"
#include "engine/core/Template.h"
#include "engine/ui/FontAsset.h"
#include "screens/BioPanel.h"
#include "screens/Biographie.h"
#include "screens/RoundEndPanel.h"
#include "screens/ScoreModule.h"

namespace app {
namespace {

using style::Band;
using style::Box;

engine::RichTextLabel* Cell(engine::GameObject* row, std::string_view name, float x, float width) {
    return style::Slot(row, name, Box(x, 0.5f, width, 90.0f), 40.0f, true);
}

// One team's row: picture, name, a score per round and the total.
void ScoreRow(engine::GameObject* table, const SceneContext& ctx, int teamID, float top) {
    engine::GameObject* row = style::Child(table, "Team" + std::to_string(teamID), Band(top, 110.0f, 0.0f));
    row->SetActive(false);
    row->AddComponent<engine::Image>()->color = style::kDusk;
    // The animator before the row's own component, which sets its bools.
    auto* animator = row->AddComponent<engine::Animator>();
    auto* score = row->AddComponent<ScoreModule>();
    score->m_db = ctx.core;
    score->m_TeamID = teamID;
    score->m_WinBorderImage = style::Child(row, "WinBorder", style::Place{{0.0f, 0.0f}, {0.0f, 1.0f}, {6.0f, 0.0f}, {12.0f, 0.0f}})
                                  ->AddComponent<engine::Image>();
    score->m_TeamPicto = style::Picture(row, "TeamPicture", "Teams/Team" + std::to_string(teamID) + ".svg",
                                        Box(0.08f, 0.5f, 80.0f, 80.0f));
    score->m_TeamPicto->gameObject()->AddComponent<TeamTint>();
    // A team's name on one line, its number beside it: the name takes the
    // room between the picture and the scores, and the longest ("Drużyna 1")
    // lose a point or two where they still need more.
    score->m_TeamName = Cell(row, "TeamName", 0.33f, 220.0f);
    score->m_TeamName->set_wordWrap(false);
    score->m_TeamName->gameObject()->AddComponent<FitTextSize>()->minSize = 32.0f;
    // A round scores at most the deck's 40 cards: two digits; the total three.
    score->m_ScoreRound1 = Cell(row, "Round1", 0.585f, 66.0f);
    score->m_ScoreRound2 = Cell(row, "Round2", 0.69f, 66.0f);
    score->m_ScoreRound3 = Cell(row, "Round3", 0.795f, 66.0f);
    score->m_TotalBGImage = style::Child(row, "TotalBackground", Box(0.92f, 0.5f, 100.0f, 90.0f))->AddComponent<engine::Image>();
    score->m_TotalBGImage->color = style::kNight;
    score->m_ScoreTotal = Cell(score->m_TotalBGImage->gameObject(), "Total", 0.5f, 100.0f);
    // Given once the objects its clips name exist.
    // A score row lights its border while its team leads.
    animator->set_controller(engine::AnimatorController::Load("Animators/ScoreRow"));
    row->SetActive(true);
}

// One entry of the biography list: the card's title, the whole line a button.
engine::Template BiographyEntry() {
    return engine::Template("Biography", [](engine::GameObject& root) {
        engine::RectTransform::Of(&root)->set_sizeDelta({0.0f, 100.0f});
        root.AddComponent<engine::Image>()->color = style::kDusk;
        auto* button = root.AddComponent<engine::Button>();
        auto* entry = root.AddComponent<Biographie>();
        entry->m_title = style::Child(&root, "Title", style::Fill())->AddComponent<engine::Label>();
        entry->m_title->set_font(engine::FontAsset::Load("bold"));
        entry->m_title->set_fontSize(40.0f);
        entry->m_title->SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
        button->onClick.Add(entry, &Biographie::OnClickBiography);
    });
}

} // namespace

engine::Animator* BuildRoundEnd(const SceneContext& ctx, const GamePanelParts& game) {
    engine::Animator* panel = style::Panel(game.panel, "RoundEnd", style::kNight);
    engine::GameObject* object = panel->gameObject();
    auto* screen = object->AddComponent<RoundEndPanel>();
    screen->m_db = ctx.core;

    engine::GameObject* next = style::Child(object, "NextRound", style::Fill());
    engine::Button* nextRound = style::TextButton(next, "NextRoundButton", "TXT_NextRoundBTN", ctx.core,
                                                  Band(1080.0f, 160.0f, 60.0f), style::kAccent);
    nextRound->gameObject()->Find("Text")->GetComponent<engine::RichTextLabel>()->color = style::kNight;
    nextRound->onClick.Add([controller = engine::Ref<GameController>(ctx.controller), open = OpenInGame(game, &GamePanel::m_RoundStartPanel)] {
        if (controller) controller->NextRound();
        open();
    });
    screen->m_NextRoundPanel = next;

    engine::GameObject* end = style::Child(object, "EndGame", style::Fill());
    style::TextButton(end, "BiographiesButton", "TXT_Biography", ctx.core, Band(920.0f, 120.0f, 60.0f), style::kDusk)
        ->onClick.Add(OpenInGame(game, &GamePanel::m_BiographyPanel));
    engine::Button* home = style::PlainButton(end, "HomeButton", Box(0.3f, 0.0f, 280.0f, 140.0f), style::kAccent);
    engine::RectTransform::Of(home->gameObject())->set_anchoredPosition({0.0f, 120.0f});
    style::Picture(home->gameObject(), "Icon", "Icons/Back.svg", Box(0.5f, 0.5f, 90.0f, 90.0f));
    home->onClick.Add(ctx.controller, &GameController::OpenMainMenu);
    engine::Button* share = style::PlainButton(end, "ShareButton", Box(0.7f, 0.0f, 280.0f, 140.0f), style::kPass);
    engine::RectTransform::Of(share->gameObject())->set_anchoredPosition({0.0f, 120.0f});
    style::Picture(share->gameObject(), "Icon", "Icons/Share.svg", Box(0.5f, 0.5f, 90.0f, 90.0f));
    share->onClick.Add(screen, &RoundEndPanel::ShareWin);
    screen->m_EndGamePanel = end;

    screen->m_MancheTxt = style::Slot(object, "RoundTitle", Band(170.0f, 100.0f), 64.0f, true);
    // One line between the top bar and the result: a long title ("Einde van
    // het spel") shrinks into it rather than run over the result.
    screen->m_MancheTxt->gameObject()->AddComponent<FitTextSize>()->minSize = 48.0f;
    screen->m_FinDeManche = style::Slot(object, "Result", Band(280.0f, 140.0f), 56.0f, true);
    screen->m_FinDeManche->color = style::kAccent;
    engine::GameObject* table = style::Child(object, "Scores", Band(460.0f, 260.0f));
    ScoreRow(table, ctx, 1, 0.0f);
    ScoreRow(table, ctx, 2, 130.0f);
    screen->m_TopBarText = BuildTopBar(object, "", ctx, true, false)->TobBarTitle;
    return panel;
}

engine::Animator* BuildBiographies(const SceneContext& ctx, const GamePanelParts& game) {
    engine::Animator* panel = style::Panel(game.panel, "Biographies", style::kNight);
    engine::GameObject* object = panel->gameObject();
    auto* screen = object->AddComponent<BioPanel>();
    screen->m_ContentTransform = style::List(object, "Cards", Band(150.0f, 900.0f), 10.0f);
    screen->m_BioTemplate = BiographyEntry();
    engine::Button* back = style::PlainButton(object, "BackButton", Band(1090.0f, 150.0f, 60.0f), style::kAccent);
    style::Picture(back->gameObject(), "Icon", "Icons/Back.svg", Box(0.5f, 0.5f, 90.0f, 90.0f));
    back->onClick.Add(OpenInGame(game, &GamePanel::m_RoundEndPanel));
    BuildTopBar(object, "TXT_BiographyTopBar", ctx, false, false);

    engine::GameObject* detail = style::Child(object, "Detail", style::Fill());
    detail->AddComponent<engine::Image>()->color = style::kDusk;
    // Room for three lines of the title: the longest names shrink a little
    // into it rather than run into the biography.
    screen->m_CardTitle = style::Slot(detail, "CardTitle", Band(160.0f, 230.0f), 64.0f, true);
    screen->m_CardTitle->gameObject()->AddComponent<FitTextSize>();
    screen->m_CardBio = style::Slot(detail, "CardBio", Band(410.0f, 640.0f), 36.0f);
    engine::Button* close = style::PlainButton(detail, "CloseButton", Band(1090.0f, 150.0f, 60.0f), style::kAccent);
    style::Picture(close->gameObject(), "Icon", "Icons/Close.svg", Box(0.5f, 0.5f, 90.0f, 90.0f));
    close->onClick.Add(ctx.controller, &GameController::HideBiography);
    // Given once the detail view its clips name exists.
    // The panel fades as every panel does; its detail view slides in from the
    // right over the list and back out.
    panel->set_controller(engine::AnimatorController::Load("Animators/Biographies"));
    return panel;
}

} // namespace app
