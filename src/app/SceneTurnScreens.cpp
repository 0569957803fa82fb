// The screens of a turn: team formation, round start, the turn itself, its
// summary and the hand-over to the next team.
#include "app/FitTextSize.h"
#include "app/SceneParts.h"
#include "app/SceneStyle.h"
#include "app/TeamTint.h"
#include "app/TimerBar.h"
#include "engine/core/Template.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/KeyShortcut.h"
#include "screens/Proposition.h"
#include "screens/RoundStartPanel.h"
#include "screens/TurnNext.h"
#include "screens/TurnPanel.h"
#include "screens/TurnStats.h"

namespace app {
namespace {

using style::Band;
using style::Box;

const style::Place kFoot = Band(1080.0f, 160.0f, 60.0f);

// The button at the foot of a screen that moves the match on.
engine::Button* FootButton(engine::GameObject* panel, std::string_view name, std::string_view key,
                           const SceneContext& ctx) {
    engine::Button* button = style::TextButton(panel, name, key, ctx.core, kFoot, style::kAccent);
    button->gameObject()->Find("Text")->GetComponent<engine::RichTextLabel>()->color = style::kNight;
    return button;
}

// A foot button whose label the screen writes (in the team's colour).
engine::Button* TeamButton(engine::GameObject* panel, engine::RichTextLabel*& label) {
    engine::Button* button = style::PlainButton(panel, "StartButton", kFoot, style::kDusk);
    label = style::Slot(button->gameObject(), "Text", style::Fill(), 48.0f, true);
    return button;
}

// A key that clicks the button, for a party at a keyboard.
void Shortcut(engine::Button* button, engine::Key key) {
    button->gameObject()->AddComponent<engine::KeyShortcut>()->key = key;
}

// One line of the summary: the card's name and its found / not found switch.
engine::Template PropositionLine() {
    return engine::Template("Proposition", [](engine::GameObject& root) {
        engine::RectTransform::Of(&root)->set_sizeDelta({0.0f, 110.0f});
        auto* line = root.AddComponent<Proposition>();
        line->m_BackgroundImg = root.AddComponent<engine::Image>();
        line->m_BackgroundImg->color = style::kDusk;
        line->m_YesTextColor = style::kText;
        line->m_NoTextColor = engine::Color{0.62f, 0.62f, 0.66f, 1.0f};
        // The name reaches to just before the switch: two lines hold any card's name.
        engine::GameObject* name = style::Child(&root, "CardName", style::Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {-50.0f, 0.0f}, {-140.0f, 0.0f}});
        line->m_CardName = name->AddComponent<engine::Label>();
        line->m_CardName->set_font(engine::FontAsset::Load("bold"));
        line->m_CardName->set_fontSize(40.0f);
        line->m_CardName->SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
        engine::Button* status = style::PlainButton(&root, "StatusButton", Box(1.0f, 0.5f, 100.0f, 100.0f),
                                                    engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        engine::RectTransform::Of(status->gameObject())->set_anchoredPosition({-60.0f, 0.0f});
        line->m_StatusBtnImg = status->gameObject()->GetComponent<engine::Image>();
        line->m_YesSprite = style::Sprite("Icons/Found.svg");
        line->m_NoSprite = style::Sprite("Icons/Error.svg");
        status->onClick.Add(line, &Proposition::OnButtonPressed);
    });
}

} // namespace

engine::Animator* BuildTeamFormation(const SceneContext& ctx, const GamePanelParts& game) {
    engine::Animator* panel = style::Panel(game.panel, "TeamFormation", style::kNight);
    engine::GameObject* object = panel->gameObject();
    // The team pictures side by side, each in its team's colour.
    style::Picture(object, "Team1", "Teams/Team1.svg", Box(0.3f, 0.6f, 240.0f, 240.0f))->color = style::kTeamOrange;
    style::Picture(object, "Team2", "Teams/Team2.svg", Box(0.7f, 0.6f, 240.0f, 240.0f))->color = style::kTeamBlue;
    style::Text(object, "MakeTeam", "TXT_MakeTeam", ctx.core, Band(820.0f, 160.0f), 56.0f, true);
    // A new match starts before the round-start screen reads it.
    FootButton(object, "NextButton", "TXT_NextBTN", ctx)
        ->onClick.Add([controller = engine::Ref<GameController>(ctx.controller), open = OpenInGame(game, &GamePanel::m_RoundStartPanel)] {
            if (controller) controller->StartNewGame();
            open();
        });
    BuildTopBar(object, "TXT_MakeTeamTopBar", ctx, false, true);
    return panel;
}

engine::Animator* BuildRoundStart(const SceneContext& ctx, const GamePanelParts& game) {
    engine::Animator* panel = style::Panel(game.panel, "RoundStart", style::kNight);
    engine::GameObject* object = panel->gameObject();
    auto* screen = object->AddComponent<RoundStartPanel>();
    screen->m_db = ctx.core;
    screen->m_Round1Image = style::Sprite("Rounds/Round1.svg");
    screen->m_Round2Image = style::Sprite("Rounds/Round2.svg");
    screen->m_Round3Image = style::Sprite("Rounds/Round3.svg");
    screen->m_RoundPicto = style::Picture(object, "RoundPicture", "Rounds/Round1.svg", Box(0.5f, 0.74f, 260.0f, 260.0f));
    screen->m_MancheTxt = style::Slot(object, "RoundTitle", Band(470.0f, 110.0f), 72.0f, true);
    screen->m_MancheQuickRules = style::Slot(object, "QuickRule", Band(580.0f, 90.0f), 52.0f, true);
    screen->m_MancheQuickRules->color = style::kAccent;
    screen->m_MancheRules = style::Slot(object, "Rules", Band(680.0f, 300.0f), 34.0f);
    engine::RichTextLabel* startText = nullptr;
    engine::Button* start = TeamButton(object, startText);
    screen->m_ButtonTxt = startText;
    screen->m_ButtonPicto = style::Picture(start->gameObject(), "TeamPicture", "Teams/Team1.svg", Box(0.0f, 0.5f, 110.0f, 110.0f));
    screen->m_ButtonPicto->gameObject()->AddComponent<TeamTint>();
    // The label leaves the picture its place.
    engine::RectTransform::Of(startText->gameObject())->set_offsetMin({150.0f, 0.0f});
    engine::RectTransform::Of(screen->m_ButtonPicto->gameObject())->set_anchoredPosition({80.0f, 0.0f});
    start->onClick.Add([controller = engine::Ref<GameController>(ctx.controller), open = OpenInGame(game, &GamePanel::m_TurnPanel)] {
        if (controller) controller->StartRound();
        open();
    });
    screen->m_TopBarText = BuildTopBar(object, "", ctx, true, false)->TobBarTitle;
    return panel;
}

// The answer buttons count only while the turn runs: a press that arrives
// after the turn has ended (a second tap on the last card) would change a
// card the summary is already showing, without its point.
std::function<void()> WhileTurnRuns(GameController* controller, void (GameController::*answer)()) {
    engine::Ref<GameController> gc = controller;
    return [gc, answer] {
        if (gc && gc->IsPlaying()) (gc.get()->*answer)();
    };
}

engine::Animator* BuildTurn(const SceneContext& ctx, const GamePanelParts& game) {
    engine::Animator* panel = style::Panel(game.panel, "Turn", style::kNight);
    engine::GameObject* object = panel->gameObject();
    auto* screen = object->AddComponent<TurnPanel>();
    screen->m_db = ctx.core;
    // Found first: the control a keyboard's Enter or Space presses on this screen.
    engine::Button* found = style::PlainButton(object, "FoundButton", Box(0.5f, 0.0f, 640.0f, 220.0f), style::kFound);
    engine::RectTransform::Of(found->gameObject())->set_anchoredPosition({0.0f, 320.0f});
    style::Picture(found->gameObject(), "Icon", "Icons/Found.svg", Box(0.5f, 0.5f, 150.0f, 150.0f));
    found->onClick.Add(WhileTurnRuns(ctx.controller, &GameController::OnPlayerSuccess));
    // At a keyboard: F found, P pass, E error (the one of pass and error
    // that shows). Letters, since the arrows, Enter and Space already move
    // and press the selection; these three sit in the same place on QWERTY,
    // AZERTY and QWERTZ keyboards, and P and E are the initials of pass and
    // error in most of the versions' languages.
    Shortcut(found, engine::Key::F);
    // Pass and error share the place: the screen shows one of them.
    for (const bool error : {false, true}) {
        engine::Button* button = style::PlainButton(object, error ? "ErrorButton" : "PassButton",
                                                    Box(0.5f, 0.0f, 640.0f, 160.0f), error ? style::kError : style::kPass);
        engine::RectTransform::Of(button->gameObject())->set_anchoredPosition({0.0f, 110.0f});
        style::Picture(button->gameObject(), "Icon", error ? "Icons/Error.svg" : "Icons/Pass.svg",
                       Box(0.5f, 0.5f, 110.0f, 110.0f));
        button->onClick.Add(
            WhileTurnRuns(ctx.controller, error ? &GameController::OnPlayerError : &GameController::OnPlayerPass));
        Shortcut(button, error ? engine::Key::E : engine::Key::P);
        (error ? screen->m_ErrorButton : screen->m_PassButton) = button->gameObject();
    }
    screen->m_TeamColorBar = style::Child(object, "TeamColorBar", Band(120.0f, 24.0f, 0.0f))->AddComponent<engine::Image>();
    screen->m_TeamPicto = style::Picture(object, "TeamPicture", "Teams/Team1.svg", Box(0.12f, 0.83f, 110.0f, 110.0f));
    screen->m_TeamPicto->gameObject()->AddComponent<TeamTint>();
    // The seconds left, large, over a bar that empties with the turn.
    style::Picture(object, "TimerIcon", "Icons/Timer.svg", Box(0.62f, 0.83f, 70.0f, 70.0f));
    screen->m_TimeLeft = style::Slot(object, "TimeLeft", Box(0.82f, 0.83f, 220.0f, 130.0f), 96.0f, true);
    engine::GameObject* track = style::Child(object, "TimerTrack", Band(330.0f, 28.0f));
    track->AddComponent<engine::Image>()->color = style::kDusk;
    engine::GameObject* fill = style::Child(track, "Fill", style::Fill());
    engine::RectTransform::Of(fill)->set_pivot({0.0f, 0.5f});
    fill->AddComponent<engine::Image>()->color = style::kAccent;
    fill->AddComponent<TimerBar>();
    // The card, a light sheet with its title in large letters.
    engine::GameObject* card = style::Child(object, "Card", Band(400.0f, 400.0f));
    card->AddComponent<engine::Image>()->color = style::kText;
    screen->m_CardTitle = style::Slot(card, "CardTitle", style::Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-40.0f, -40.0f}}, 80.0f, true);
    screen->m_CardTitle->color = style::kNight;
    // The longest names and words shrink into the card rather than break.
    screen->m_CardTitle->gameObject()->AddComponent<FitTextSize>();
    screen->m_CardLeft = style::Slot(object, "CardsLeft", Band(810.0f, 60.0f), 36.0f);
    screen->m_TopBarText = BuildTopBar(object, "", ctx, true, false)->TobBarTitle;
    return panel;
}

engine::Animator* BuildTurnSummary(const SceneContext& ctx, const GamePanelParts& game) {
    engine::Animator* panel = style::Panel(game.panel, "TurnSummary", style::kNight);
    engine::GameObject* object = panel->gameObject();
    auto* screen = object->AddComponent<TurnStats>();
    screen->m_db = ctx.core;
    engine::Button* validate = FootButton(object, "ValidateButton", "TXT_ValidateBTN", ctx);
    validate->onClick.Add(screen, &TurnStats::OnTurnStatsValidate);
    screen->m_MancheTxt = style::Slot(object, "RoundTitle", Band(140.0f, 80.0f), 52.0f, true);
    screen->m_MancheQuickRules = style::Slot(object, "QuickRule", Band(220.0f, 60.0f), 40.0f);
    screen->m_MancheQuickRules->color = style::kAccent;
    screen->m_MotsTrouve = style::Slot(object, "WordsFound", Band(290.0f, 70.0f), 44.0f, true);
    screen->m_ContentTransform = style::List(object, "Cards", Band(380.0f, 600.0f), 12.0f);
    screen->m_PropositionTemplate = PropositionLine();
    screen->m_TopBarText = BuildTopBar(object, "", ctx, true, false)->TobBarTitle;
    return panel;
}

engine::Animator* BuildNextTeam(const SceneContext& ctx, const GamePanelParts& game) {
    engine::Animator* panel = style::Panel(game.panel, "NextTeam", style::kNight);
    engine::GameObject* object = panel->gameObject();
    auto* screen = object->AddComponent<TurnNext>();
    screen->m_db = ctx.core;
    engine::RichTextLabel* startText = nullptr;
    engine::Button* start = TeamButton(object, startText);
    screen->m_ButtonText = startText;
    start->onClick.Add([controller = engine::Ref<GameController>(ctx.controller), open = OpenInGame(game, &GamePanel::m_TurnPanel)] {
        if (controller) controller->StartTurn(false);
        open();
    });
    screen->m_TeamPicto = style::Picture(object, "TeamPicture", "Teams/Team1.svg", Box(0.5f, 0.62f, 320.0f, 320.0f));
    screen->m_TeamPicto->gameObject()->AddComponent<TeamTint>();
    screen->m_MancheTxt = style::Slot(object, "RoundTitle", Band(720.0f, 100.0f), 64.0f, true);
    screen->m_MancheQuickRules = style::Slot(object, "QuickRule", Band(830.0f, 90.0f), 52.0f, true);
    screen->m_MancheQuickRules->color = style::kAccent;
    screen->m_TopBarText = BuildTopBar(object, "", ctx, true, false)->TobBarTitle;
    return panel;
}

} // namespace app
