#include "app/Scene.h"

#include <string>

#include "app/GameSounds.h"
#include "app/SceneParts.h"
#include "app/SceneStyle.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "locale/S_Locate.h"
#include "social/FBController.h"

namespace app {
namespace {

engine::AudioSource* Sound(engine::GameObject* parent, std::string_view name, const GameSounds::Clip& clip) {
    auto* source = engine::GameObject::Create(std::string(name), parent)->AddComponent<engine::AudioSource>();
    source->clip = clip;
    return source;
}

// The match controller, inactive until the scene is complete, so that
// every value below is in place when it wakes.
GameController* BuildController(CardsDataBaseCtrl* cards) {
    engine::GameObject* object = engine::GameObject::Create("GameController");
    object->SetActive(false);
    auto* controller = object->AddComponent<GameController>();
    controller->m_GameMode = Vandra::GameMode::Party;
    controller->m_TeamColors = {style::kTeamOrange, style::kTeamBlue};
    controller->m_TeamPictos = {style::Sprite("Teams/Team1.svg"), style::Sprite("Teams/Team2.svg")};
    // Made once, off the start's path: no sound is synthesised again while playing.
    const GameSounds sounds = GameSounds::MakeInBackground();
    engine::GameObject* speakers = engine::GameObject::Create("Sounds", object);
    controller->m_timerSound = Sound(speakers, "Countdown", sounds.countdown());
    controller->m_bellSound = Sound(speakers, "Bell", sounds.bell());
    controller->m_okSound = Sound(speakers, "Found", sounds.found());
    controller->m_koSound = Sound(speakers, "Missed", sounds.missed());
    controller->m_clickDownSound = Sound(speakers, "ClickDown", sounds.clickDown());
    controller->m_clickUpSound = Sound(speakers, "ClickUp", sounds.clickUp());
    controller->m_endGameJingle = Sound(speakers, "EndJingle", sounds.endJingle());
    controller->m_cardsDB = cards;
    return controller;
}

// The share texts are interface texts of the current version.
void BuildSocial(CoreDataBaseCtrl* core) {
    auto* social = engine::GameObject::Create("FBController")->AddComponent<FBController>();
    social->m_textLookup = [core = engine::Ref<CoreDataBaseCtrl>(core)](std::string_view key) -> std::optional<std::string> {
        const S_Locate* locate = S_Locate::Instance();
        if (!core || !locate || !locate->CurrentCountry()) return std::nullopt;
        return core->GetString(key, locate->CurrentCountry()->Alpha2());
    };
}

// Escape (a gamepad's back): during a match it shows or hides the settings;
// on the rules, the credits and the country choice it returns to the menu.
void GoBack(const SceneContext& ctx) {
    const engine::Animator* open = ctx.screens->openPanel();
    if (open == ctx.gamePanel) {
        ctx.controller->ShowGameSettings();
    } else if (open == ctx.rules || open == ctx.credits || open == ctx.countryChoice) {
        ctx.controller->OpenMainMenu();
    }
}

} // namespace

void BuildScene() {
    engine::GameObject* databases = engine::GameObject::Create("DataBases");
    SceneContext ctx;
    ctx.core = engine::GameObject::Create("CoreDataBase", databases)->AddComponent<CoreDataBaseCtrl>();
    ctx.cards = engine::GameObject::Create("CardsDataBase", databases)->AddComponent<CardsDataBaseCtrl>();
    ctx.controller = BuildController(ctx.cards);
    BuildSocial(ctx.core);

    // The canvas wakes last: its manager opens the splash once every panel exists.
    ctx.canvas = engine::GameObject::Create("Canvas");
    ctx.canvas->SetActive(false);
    ctx.canvas->AddComponent<engine::Canvas>();
    auto* events = ctx.canvas->AddComponent<engine::EventSystem>();
    ctx.screens = ctx.canvas->AddComponent<Brakmo::ScreenManager>();

    ctx.gamePanel = BuildGamePanel(ctx);
    ctx.rules = BuildRules(ctx);
    ctx.credits = BuildCredits(ctx);
    ctx.countryChoice = BuildCountryChoice(ctx);
    ctx.mainMenu = BuildMainMenu(ctx);
    ctx.screens->m_initiallyOpen = BuildSplash(ctx);

    ctx.controller->m_ScreenManager = ctx.screens;
    ctx.controller->m_MainPanelAnimator = ctx.mainMenu;

    events->OnBackDelegate.Add([ctx] { GoBack(ctx); });

    ctx.controller->gameObject()->SetActive(true);
    ctx.canvas->SetActive(true);
}

} // namespace app
