// Whole-game tests: the scene as main builds it, on the headless backend,
// driven only through what a player can click.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/UrlOpener.h"
#include "engine/driver/SceneDump.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "locale/S_Locate.h"
#include "rules/GameController.h"
#include "screens/GameSettingsHandler.h"
#include "support/game/GameTest.h"

namespace {

constexpr const char* kTurn = "Canvas/GamePanel/Turn/";
constexpr const char* kSummary = "Canvas/GamePanel/TurnSummary/";

class SceneTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        app::BuildScene();
        StepSeconds(3.0); // the splash
        controller = GameController::Instance();
    }

    // A press and release on the object's centre, as a player's finger.
    void Click(const std::string& path) { Play("click " + path); }
    void Press(const std::string& key) { Play("key " + key); }
    // One driver command, then a quarter of a second for the panels to move.
    static void Play(const std::string& command) {
        std::ostringstream out;
        std::ostringstream errors;
        engine::ScriptDriver driver([] { return false; }, out, errors);
        ASSERT_EQ(driver.Run(command + "\nframes 15\n", "test"), 0) << errors.str();
    }

    static nlohmann::ordered_json Dump() { return engine::SceneDump::Build(); }
    static std::string Label(const std::string& path) {
        const auto dump = Dump();
        return dump["labels"].contains(path) ? dump["labels"][path].get<std::string>() : std::string("<hidden>");
    }
    static std::vector<std::string> Panels() { return Dump()["panels"].get<std::vector<std::string>>(); }
    static bool IsOpen(const std::string& panel) {
        for (const std::string& open : Panels()) {
            if (open == panel) return true;
        }
        return false;
    }

    void StartMatch() {
        Click("Canvas/MainMenu/PlayButton");
        Click("Canvas/GamePanel/TeamFormation/NextButton");
        Click("Canvas/GamePanel/RoundStart/StartButton");
    }
    // Finds cards until the turn ends by running out of them (or `count` are found).
    void FindCards(int count) {
        for (int i = 0; i < count && controller->IsPlaying(); ++i) Click(std::string(kTurn) + "FoundButton");
    }
    void WaitForTurnEnd() {
        while (controller->IsPlaying()) StepFrames(30);
        StepFrames(30);
    }

    GameController* controller = nullptr;
};

TEST_F(SceneTest, SplashGivesWayToTheLocalisedMainMenu) {
    EXPECT_EQ(Panels(), std::vector<std::string>{"Canvas/MainMenu"});
    EXPECT_EQ(Label("Canvas/MainMenu/PlayButton/Text"), "Play!");
    EXPECT_EQ(Label("Canvas/MainMenu/RulesButton/Text"), "The rules");
}

TEST_F(SceneTest, AMatchFromTheMenuToTheEndScreen) {
    // Each screen shows its texts as it opens, the game panel's first one too.
    Click("Canvas/MainMenu/PlayButton");
    EXPECT_EQ(Label("Canvas/GamePanel/TeamFormation/MakeTeam"), "Form 2 Teams!");
    Click("Canvas/GamePanel/TeamFormation/NextButton");
    EXPECT_EQ(Label("Canvas/GamePanel/RoundStart/RoundTitle"), "Round 1");
    EXPECT_EQ(Label("Canvas/GamePanel/RoundStart/StartButton/Text"), "Team 1 starts");
    Click("Canvas/GamePanel/RoundStart/StartButton");
    ASSERT_TRUE(IsOpen("Canvas/GamePanel/Turn"));
    EXPECT_EQ(controller->CurrentTeamID(), 1);
    FindCards(3);
    WaitForTurnEnd();

    // The summary lists the turn's cards; un-finding one takes its point back.
    ASSERT_TRUE(IsOpen("Canvas/GamePanel/TurnSummary"));
    EXPECT_EQ(Label(std::string(kSummary) + "WordsFound"), "3 Words found");
    Click(std::string(kSummary) + "Cards/Content/Proposition/StatusButton");
    EXPECT_EQ(Label(std::string(kSummary) + "WordsFound"), "2 Words found");
    EXPECT_EQ(controller->GetScore(1, 1), 2);
    Click(std::string(kSummary) + "ValidateButton");

    // The other team takes the device, in its own colour.
    ASSERT_TRUE(IsOpen("Canvas/GamePanel/NextTeam"));
    EXPECT_EQ(Label("Canvas/GamePanel/NextTeam/StartButton/Text"), "Team 2 turn");
    Click("Canvas/GamePanel/NextTeam/StartButton");
    EXPECT_EQ(controller->CurrentTeamID(), 2);
    const auto* bar = engine::Scene::Find(std::string(kTurn) + "TeamColorBar")->GetComponent<engine::Image>();
    EXPECT_EQ(bar->color, controller->TeamColor(2));

    // Every card found ends the round.
    for (int round = 1; round <= 3; ++round) {
        if (round > 1) {
            Click("Canvas/GamePanel/RoundEnd/NextRound/NextRoundButton");
            Click("Canvas/GamePanel/RoundStart/StartButton");
        }
        FindCards(1000);
        ASSERT_FALSE(controller->IsCardToPlay()) << "round " << round;
        StepFrames(30);
        Click(std::string(kSummary) + "ValidateButton");
        ASSERT_TRUE(IsOpen("Canvas/GamePanel/RoundEnd")) << "round " << round;
        if (round < 3) {
            EXPECT_EQ(Label("Canvas/GamePanel/RoundEnd/RoundTitle"), "Round " + std::to_string(round));
            EXPECT_EQ(Label("Canvas/GamePanel/RoundEnd/Result"), "End of round");
        }
    }
    EXPECT_EQ(Label("Canvas/GamePanel/RoundEnd/RoundTitle"), "End of game");
    EXPECT_FALSE(engine::Scene::Find("Canvas/GamePanel/RoundEnd/NextRound")->activeInHierarchy());
    const int first = controller->GetScore(1, 0);
    const int second = controller->GetScore(2, 0);
    // The card taken back in round 1 came back later: every card was found once a round.
    EXPECT_EQ(first + second, 3 * 40);
    EXPECT_EQ(Label("Canvas/GamePanel/RoundEnd/Result"),
              first == second ? "Tie!" : "Congratulations to team " + std::to_string(first > second ? 1 : 2));

    // The biographies of the match's cards, one opened and closed, then home.
    Click("Canvas/GamePanel/RoundEnd/EndGame/BiographiesButton");
    ASSERT_TRUE(IsOpen("Canvas/GamePanel/Biographies"));
    Click("Canvas/GamePanel/Biographies/Cards/Content/Biography");
    EXPECT_EQ(Label("Canvas/GamePanel/Biographies/Detail/CardTitle"), controller->Cards().front()->title);
    Click("Canvas/GamePanel/Biographies/Detail/CloseButton");
    Click("Canvas/GamePanel/Biographies/BackButton");
    Click("Canvas/GamePanel/RoundEnd/EndGame/HomeButton");
    EXPECT_EQ(Panels(), std::vector<std::string>{"Canvas/MainMenu"});
}

TEST_F(SceneTest, KeyboardPlaysATurn) {
    StartMatch();
    const int left = controller->CardsLeft();
    // The found button is the turn screen's selected control, pressable
    // once the screen has settled.
    StepSeconds(0.5);
    Press("Enter");
    Press("Space");
    EXPECT_EQ(controller->CardsLeft(), left - 2);
    EXPECT_EQ(controller->GetScore(1, 1), 2);
    // Escape shows the settings over the turn and hides them again.
    const auto* settings = engine::Scene::Find("Canvas/GamePanel/Settings")->GetComponent<GameSettingsHandler>();
    Press("Escape");
    EXPECT_TRUE(settings->settingsShowed());
    EXPECT_EQ(Label("Canvas/GamePanel/Settings/Box/Title"), "Quit game?");
    Press("Escape");
    EXPECT_FALSE(settings->settingsShowed());
    EXPECT_EQ(Label("Canvas/GamePanel/Settings/Box/Title"), "<hidden>");
}

// Enter hammered on the found button as the time runs out: the press that
// lands as the summary opens must not validate it unchecked.
TEST_F(SceneTest, EnterHammeredAsTheTurnEndsLeavesTheSummaryToCheck) {
    StartMatch();
    StepSeconds(controller->TimeLeft() - 1.0);
    int presses = 0;
    while (controller->IsPlaying() && presses++ < 20) Press("Enter"); // four a second
    ASSERT_FALSE(controller->IsPlaying());
    Press("Enter");
    EXPECT_TRUE(IsOpen("Canvas/GamePanel/TurnSummary"));
    EXPECT_EQ(controller->CurrentTeamID(), 1);
}

// The turn screen's answer keys: F found, P pass, E error, each only while
// its button shows and the turn runs.
class AnswerKeys : public SceneTest {
protected:
    // The state the key left the card on screen in (UnPlayed: untouched).
    Vandra::CardState Answer(const std::string& key) {
        Vandra::VdrCard* card = controller->CurrentCard();
        Press(key);
        return card ? card->state : Vandra::CardState::UnPlayed;
    }
    struct Case {
        const char* key;
        Vandra::CardState state;
    };
    void ExpectAnswers(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            const int score = controller->GetScore(controller->CurrentTeamID(), controller->CurrentRound());
            const int timer = controller->CurrentTimer();
            EXPECT_EQ(Answer(c.key), c.state);
            const bool found = c.state == Vandra::CardState::Success;
            EXPECT_EQ(controller->GetScore(controller->CurrentTeamID(), controller->CurrentRound()), score + (found ? 1 : 0));
            if (c.state == Vandra::CardState::Error) {
                EXPECT_LE(controller->CurrentTimer(), timer - 5);
            }
        }
    }
};

TEST_F(AnswerKeys, RoundOneFindsAndErrsAndTheKeysStopWithTheTurn) {
    StartMatch(); // a Party match: round 1 shows the error button, not the pass button
    ExpectAnswers({{"F", Vandra::CardState::Success},
                   {"P", Vandra::CardState::UnPlayed},
                   {"E", Vandra::CardState::Error},
                   {"F", Vandra::CardState::Success}});

    // Pressed the moment the turn ends, while its screen is still fading out.
    while (controller->IsPlaying()) StepFrames(1);
    std::vector<Vandra::CardState> states;
    for (const auto& card : controller->TurnCards()) states.push_back(card->state);
    const int score = controller->GetScore(1, 1);
    for (const char* key : {"F", "P", "E"}) Press(key);
    std::vector<Vandra::CardState> after;
    for (const auto& card : controller->TurnCards()) after.push_back(card->state);
    EXPECT_EQ(after, states);
    EXPECT_EQ(controller->GetScore(1, 1), score);
    EXPECT_EQ(Label(std::string(kSummary) + "WordsFound"), "2 Words found");
    EXPECT_TRUE(IsOpen("Canvas/GamePanel/TurnSummary"));
}

TEST_F(AnswerKeys, LaterRoundsPassAndTheErrorKeyIsGone) {
    StartMatch();
    for (int i = 0; i < 1000 && controller->IsPlaying(); ++i) Press("F");
    ASSERT_FALSE(controller->IsCardToPlay()) << "round 1 should end with every card found";
    StepFrames(30);
    Click(std::string(kSummary) + "ValidateButton");
    Click("Canvas/GamePanel/RoundEnd/NextRound/NextRoundButton");
    Click("Canvas/GamePanel/RoundStart/StartButton");
    ASSERT_EQ(controller->CurrentRound(), 2);
    ExpectAnswers({{"P", Vandra::CardState::Passed},
                   {"E", Vandra::CardState::UnPlayed},
                   {"F", Vandra::CardState::Success}});
}

// Over the settings the players look at "Quit game?", not at the card.
TEST_F(AnswerKeys, TheSettingsOverlayKeepsThemFromTheCard) {
    StartMatch();
    // The found button selected, as after a keyboard player moved to it:
    // Enter and Space must not press it through the overlay either.
    ASSERT_NE(engine::EventSystem::current(), nullptr);
    engine::EventSystem::current()->SetSelectedGameObject(engine::Scene::Find(std::string(kTurn) + "FoundButton"));
    Press("Escape");
    ExpectAnswers({{"F", Vandra::CardState::UnPlayed},
                   {"E", Vandra::CardState::UnPlayed},
                   {"Enter", Vandra::CardState::UnPlayed},
                   {"Space", Vandra::CardState::UnPlayed}});
    Press("Escape");
    ExpectAnswers({{"F", Vandra::CardState::Success}});
}

TEST_F(SceneTest, TheTimerBarEmptiesWithTheTurn) {
    StartMatch();
    const auto* fill = engine::RectTransform::Of(engine::Scene::Find(std::string(kTurn) + "TimerTrack/Fill"));
    const float full = controller->RoundDuration();
    ASSERT_GT(full, 10.0f);
    auto expectShown = [&](const char* when) {
        EXPECT_NEAR(fill->localScale().x, controller->TimeLeft() / full, 0.002) << when;
        EXPECT_EQ(Label(std::string(kTurn) + "TimeLeft"), std::to_string(controller->CurrentTimer()) + "''") << when;
    };
    EXPECT_GT(fill->localScale().x, 0.9f);
    StepSeconds(4.0);
    expectShown("after 4 s");
    // An error costs seconds: the bar drops at once.
    const int before = controller->CurrentTimer();
    Click(std::string(kTurn) + "ErrorButton");
    EXPECT_LT(controller->CurrentTimer(), before - 1);
    expectShown("after an error");
    WaitForTurnEnd();
    EXPECT_EQ(fill->localScale().x, 0.0f);
}

TEST_F(SceneTest, EscapeLeavesTheMenusScreensForTheMenu) {
    for (const std::string screen : {"Rules", "Credits", "CountryChoice"}) {
        const std::string button = screen == "CountryChoice" ? "CountryButton" : screen + "Button";
        Click("Canvas/MainMenu/" + button);
        ASSERT_TRUE(IsOpen("Canvas/" + screen)) << screen;
        Press("Escape");
        EXPECT_EQ(Panels(), std::vector<std::string>{"Canvas/MainMenu"}) << screen;
    }
}

TEST_F(SceneTest, RulesTabsShowTheirRoundsPages) {
    Click("Canvas/MainMenu/RulesButton");
    EXPECT_TRUE(IsOpen("Canvas/Rules/Page1"));
    EXPECT_NE(Label("Canvas/Rules/Page1/Text/Content/TXT_M1_1"), "<hidden>");
    Click("Canvas/Rules/Tab3");
    StepFrames(30);
    EXPECT_TRUE(IsOpen("Canvas/Rules/Page3"));
    EXPECT_FALSE(IsOpen("Canvas/Rules/Page1"));
    // Leaving and coming back starts again from the first round's page.
    Click("Canvas/Rules/TopBar/HomeButton");
    Click("Canvas/MainMenu/RulesButton");
    StepFrames(30);
    EXPECT_TRUE(IsOpen("Canvas/Rules/Page1"));
    EXPECT_FALSE(IsOpen("Canvas/Rules/Page3"));
}

TEST_F(SceneTest, QuittingDuringATurnStopsItsSoundsAndShowsTheMenu) {
    StartMatch();
    StepSeconds(28.0); // the countdown plays in the last seconds
    const auto* countdown = engine::Scene::Find("GameController/Sounds/Countdown")->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(countdown->IsPlaying());
    Click(std::string(kTurn) + "TopBar/SettingsButton");
    Click("Canvas/GamePanel/Settings/Box/QuitButton");
    StepFrames(30);
    EXPECT_FALSE(countdown->IsPlaying());
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_EQ(Panels(), std::vector<std::string>{"Canvas/MainMenu"});
    // A new match starts from its first screen.
    Click("Canvas/MainMenu/PlayButton");
    EXPECT_TRUE(IsOpen("Canvas/GamePanel/TeamFormation"));
}

TEST_F(SceneTest, AnotherVersionRelocalisesTheMenuAndDealsItsOwnCards) {
    std::vector<std::string> opened;
    engine::UrlOpener::SetLauncher([&](const std::string& target) {
        opened.push_back(target);
        return true;
    });
    Click("Canvas/MainMenu/PrivacyButton");
    Click("Canvas/MainMenu/CountryButton");
    // The versions run FR, GR, GB...: one step back from GB is Greek.
    Click("Canvas/CountryChoice/PreviousButton");
    EXPECT_EQ(S_Locate::Instance()->CurrentCountry()->Alpha2(), "GR");
    EXPECT_EQ(Label("Canvas/CountryChoice/Sample"), "Παίζουμε!");
    Click("Canvas/CountryChoice/TopBar/HomeButton");
    EXPECT_EQ(Label("Canvas/MainMenu/PlayButton/Text"), "Παίζουμε!");
    EXPECT_EQ(Label("Canvas/MainMenu/RulesButton/Text"), "Οι κανόνες");
    const auto* flag = engine::Scene::Find("Canvas/MainMenu/CountryButton/Flag")->GetComponent<engine::Image>();
    ASSERT_TRUE(flag->sprite);
    EXPECT_EQ(flag->sprite->path(), "Images/Flags/GR.svg");
    Click("Canvas/MainMenu/PrivacyButton");
    engine::UrlOpener::SetLauncher({});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].ends_with("Privacy/en.html")) << opened[0];
    EXPECT_TRUE(opened[1].ends_with("Privacy/el.html")) << opened[1];

    StartMatch();
    ASSERT_FALSE(controller->Cards().empty());
    for (const auto& card : controller->Cards()) {
        EXPECT_EQ(std::optional<std::string>(card->title), controller->m_cardsDB->GetString(card->id, "Nom"));
    }
    EXPECT_EQ(Label(std::string(kTurn) + "Card/CardTitle"), controller->CurrentCard()->title);
    EXPECT_EQ(Label(std::string(kTurn) + "TopBar/Title"), "Περίγραψε!");
}

} // namespace
