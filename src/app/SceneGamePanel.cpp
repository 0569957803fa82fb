// The game panel: its own manager over the seven in-game screens, and the
// settings overlay drawn above them.
#include "app/SceneParts.h"
#include "app/SceneStyle.h"
#include "app/StayOnTop.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/GamePanel.h"
#include "screens/GamePanelSettings.h"
#include "screens/GameSettingsHandler.h"

namespace app {
namespace {

using style::Band;
using style::Box;

} // namespace

std::function<void()> OpenInGame(const GamePanelParts& game, engine::Ref<engine::Animator> GamePanel::*panel) {
    return [screens = engine::Ref<Brakmo::ScreenManager>(game.screens),
            owner = engine::Ref<GamePanel>(game.gamePanel), panel] {
        if (screens && owner) screens->OpenPanel((owner.get()->*panel).get());
    };
}

void BuildSettingsOverlay(const SceneContext& ctx, const GamePanelParts& game) {
    engine::GameObject* overlay = style::Child(game.panel, "Settings", style::Fill());
    overlay->SetActive(false);
    overlay->AddComponent<engine::Image>()->color = engine::Color{0.0f, 0.0f, 0.0f, 0.75f};
    overlay->AddComponent<engine::CanvasGroup>();
    // The overlay slides in from above and fades in, and back out; hidden, it
    // lies beyond the top edge, where it covers nothing and takes no click.
    overlay->AddComponent<engine::Animator>()->set_controller(
        engine::AnimatorController::Load("Animators/SettingsOverlay"));
    overlay->AddComponent<GameSettingsHandler>();
    auto* settings = overlay->AddComponent<GamePanelSettings>();
    // Each opened screen moves to the end of the panel; the overlay follows.
    overlay->AddComponent<StayOnTop>();

    engine::GameObject* box = style::Child(overlay, "Box", Box(0.5f, 0.5f, 620.0f, 560.0f));
    box->AddComponent<engine::Image>()->color = style::kDusk;
    style::Text(box, "Title", "TXT_LeaveGame", ctx.core, Band(40.0f, 140.0f), 52.0f, true);
    engine::Button* quit = style::PlainButton(box, "QuitButton", Band(220.0f, 130.0f), style::kError);
    style::Picture(quit->gameObject(), "Icon", "Icons/Close.svg", Box(0.5f, 0.5f, 90.0f, 90.0f));
    quit->onClick.Add(settings, &GamePanelSettings::QuitCurrentParty);
    engine::Button* resume = style::PlainButton(box, "ResumeButton", Band(380.0f, 130.0f), style::kFound);
    style::Picture(resume->gameObject(), "Icon", "Icons/Play.svg", Box(0.5f, 0.5f, 90.0f, 90.0f));
    resume->onClick.Add(settings, &GamePanelSettings::HideSettings);
    overlay->SetActive(true);
}

engine::Animator* BuildGamePanel(const SceneContext& ctx) {
    engine::Animator* panel = style::Panel(ctx.canvas, "GamePanel", style::kNight);
    GamePanelParts game{panel->gameObject(), panel->gameObject()->AddComponent<Brakmo::ScreenManager>(), nullptr};
    // The in-game screens are children of the panel beside the settings
    // overlay, which keeps itself above whichever screen opened last.
    auto* gamePanel = game.panel->AddComponent<GamePanel>();
    game.gamePanel = gamePanel;
    const GamePanelParts& inner = game;

    gamePanel->m_FormationEquipesPanel = BuildTeamFormation(ctx, inner);
    gamePanel->m_RoundStartPanel = BuildRoundStart(ctx, inner);
    gamePanel->m_TurnPanel = BuildTurn(ctx, inner);
    gamePanel->m_TurnStatsPanel = BuildTurnSummary(ctx, inner);
    gamePanel->m_TurnNextPanel = BuildNextTeam(ctx, inner);
    gamePanel->m_RoundEndPanel = BuildRoundEnd(ctx, inner);
    gamePanel->m_BiographyPanel = BuildBiographies(ctx, inner);
    game.screens->m_initiallyOpen = gamePanel->m_FormationEquipesPanel;
    BuildSettingsOverlay(ctx, game);
    return panel;
}

} // namespace app
