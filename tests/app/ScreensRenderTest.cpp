// Every screen of the game drawn by the SDL backend under SDL's off-screen
// video driver, in every version of the game: no visible label may
// need more room than its rectangle gives, measured with the real fonts, nor
// cut a word too wide for it across two lines.
// Then, in each version's deck, every card's name wherever a card is named:
// a match shows only some of them. The pictures stay in the test's
// temporary folder for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/core/DeviceLocale.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/TextMeasurer.h"
#include "locale/S_Locate.h"
#include "rules/GameController.h"
#include "rules/VdrCard.h"
#include "screens/ScreenManager.h"
#include "support/TempDir.h"
#include "support/game/GameTest.h"

namespace {

constexpr const char* kScreens = "Canvas/GamePanel/";

// A version of the game, as a device of that locale opens it: its country
// and language, and the name its pictures and failures go by.
struct Version {
    const char* deviceLocale;
    const char* country;
    const char* language;
    const char* name;
};
void PrintTo(const Version& version, std::ostream* out) { *out << version.name; }

// Every visible label under the object whose text does not fit: it runs
// outside its rectangle, or a word of it is cut across two lines.
void CollectMisfits(const engine::GameObject& object, std::vector<std::string>& misfits) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    if (const auto* label = object.GetComponent<engine::TextGraphic>(); label && label->IsVisible()) {
        const std::string text = " \"" + label->text() + "\"";
        if (label->IsOverflowing()) misfits.push_back(object.Path() + " runs outside its rectangle:" + text);
        if (label->CutsAWord()) misfits.push_back(object.Path() + " cuts a word across lines:" + text);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectMisfits(*object.GetChild(i), misfits);
}

// The game as main builds it, drawn by the SDL backend, on a device of that
// locale; `version` names its pictures and its failures.
class SdlSceneTest : public testing_support::GameTest {
protected:
    void Start(const char* deviceLocale, std::string version) {
        m_version = std::move(version);
        engine::DeviceLocale::SetOverride(engine::DeviceLocale::Parse(deviceLocale));
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::Engine::Reset();
        const auto options = engine::SdlBackend::Options::Offscreen();
        std::string error;
        auto backend = engine::SdlBackend::Create(options, error);
        if (!backend) GTEST_SKIP() << "SDL cannot start here: " << error;
        m_backend = backend.get();
        engine::Engine::Start(std::move(backend));
        app::BuildScene();
    }

    void Run(const std::string& script) {
        std::ostringstream out;
        std::ostringstream errors;
        engine::ScriptDriver driver([] { return false; }, out, errors);
        ASSERT_EQ(driver.Run(script, "test"), 0) << errors.str();
    }
    void Click(const std::string& path) { Run("click " + path + "\nframes 20\n"); }
    void Frames(int frames) { Run("frames " + std::to_string(frames) + "\n"); }

    // Saves what the players see and checks every label on it.
    void Screen(const std::string& name) {
        const auto file = m_pictures.path() / (m_version + "-" + name + ".png");
        EXPECT_TRUE(m_backend->SaveScreenshot(file)) << file;
        CheckLabels(name);
    }
    void CheckLabels(const std::string& name) {
        std::vector<std::string> misfits;
        for (std::size_t i = 0; i < engine::Scene::rootCount(); ++i) CollectMisfits(*engine::Scene::GetRoot(i), misfits);
        std::string list;
        for (const std::string& misfit : misfits) list += "\n  " + misfit;
        EXPECT_TRUE(misfits.empty()) << m_version << " " << name << ": labels whose text does not fit:" << list;
    }

    // Plays the running turn to its end: a few cards found, one answered wrongly, then the clock.
    void PlayTurnByTheClock(GameController& controller) {
        for (int i = 0; i < 3 && controller.IsPlaying(); ++i) Click(std::string(kScreens) + "Turn/FoundButton");
        const bool errorOffered = engine::Scene::Find(std::string(kScreens) + "Turn/ErrorButton")->activeInHierarchy();
        Click(std::string(kScreens) + (errorOffered ? "Turn/ErrorButton" : "Turn/PassButton"));
        while (controller.IsPlaying()) Frames(60);
        Frames(30);
    }
    // Every card of the deck passes over the turn screen, so each title is checked there.
    void FindEveryCard(GameController& controller) {
        while (controller.IsPlaying()) {
            const std::string title = controller.CurrentCard()->title;
            CheckLabels("turn with card '" + title + "'");
            Click(std::string(kScreens) + "Turn/FoundButton");
        }
        Frames(30);
    }

    engine::SdlBackend* m_backend = nullptr;
    testing_support::TempDir m_pictures;
    std::string m_version;
};

class ScreensRenderTest : public SdlSceneTest, public testing::WithParamInterface<Version> {
protected:
    void SetUp() override {
        SdlSceneTest::SetUp();
        Start(GetParam().deviceLocale, GetParam().name);
    }
};

TEST_P(ScreensRenderTest, EveryLabelFitsItsRectangleWithNoWordCut) {
    ASSERT_NE(dynamic_cast<const engine::SdlTextMeasurer*>(&engine::TextMeasurer::Current()), nullptr)
        << "labels must be measured with the fonts the players see";
    Frames(10);
    Screen("splash");
    Frames(180);
    ASSERT_EQ(S_Locate::Instance()->CurrentCountry()->Alpha2(), GetParam().country);
    ASSERT_EQ(S_Locate::Instance()->CurrentLanguage()->Alpha2(), GetParam().language);
    Screen("main-menu");

    Click("Canvas/MainMenu/RulesButton");
    Screen("rules-1");
    for (const char* tab : {"2", "3"}) {
        Click(std::string("Canvas/Rules/Tab") + tab);
        Screen(std::string("rules-") + tab);
    }
    Click("Canvas/Rules/TopBar/HomeButton");
    Click("Canvas/MainMenu/CreditsButton");
    Screen("credits");
    Click("Canvas/Credits/TopBar/HomeButton");
    Click("Canvas/MainMenu/CountryButton");
    Screen("country-choice");
    Click("Canvas/CountryChoice/TopBar/HomeButton");

    GameController& controller = *GameController::Instance();
    Click("Canvas/MainMenu/PlayButton");
    Screen("team-formation");
    Click(std::string(kScreens) + "TeamFormation/NextButton");
    Screen("round-start-1");
    Click(std::string(kScreens) + "RoundStart/StartButton");
    Screen("turn");
    Click(std::string(kScreens) + "Turn/TopBar/SettingsButton");
    Screen("settings");
    Click("Canvas/GamePanel/Settings/Box/ResumeButton");
    PlayTurnByTheClock(controller);
    Screen("turn-summary");
    Click(std::string(kScreens) + "TurnSummary/ValidateButton");
    Screen("next-team");
    Click(std::string(kScreens) + "NextTeam/StartButton");
    FindEveryCard(controller);
    Click(std::string(kScreens) + "TurnSummary/ValidateButton");
    Screen("round-end-1");
    for (int round = 2; round <= 3; ++round) {
        Click(std::string(kScreens) + "RoundEnd/NextRound/NextRoundButton");
        Screen("round-start-" + std::to_string(round));
        Click(std::string(kScreens) + "RoundStart/StartButton");
        FindEveryCard(controller);
        Click(std::string(kScreens) + "TurnSummary/ValidateButton");
    }
    Screen("end-of-game");
    Click(std::string(kScreens) + "RoundEnd/EndGame/BiographiesButton");
    Screen("biographies");
    Click(std::string(kScreens) + "Biographies/Cards/Content/Biography");
    Screen("biography");
}

// Their interface texts differ, and so do the words too long for a label.
INSTANTIATE_TEST_SUITE_P(Versions, ScreensRenderTest,
                         testing::Values(Version{"en_GB.UTF-8", "GB", "en", "GB"}, Version{"el_GR.UTF-8", "GR", "el", "GR"},
                                         Version{"fr_FR.UTF-8", "FR", "fr", "FR"}, Version{"pl_PL.UTF-8", "PL", "pl", "PL"},
                                         Version{"nl_NL.UTF-8", "NL", "nl", "NL"}, Version{"es_ES.UTF-8", "ES", "es", "ES"},
                                         Version{"ca_ES.UTF-8", "ES", "ca", "ES_ca"}, Version{"fr_CA.UTF-8", "CA", "fr", "CA"}),
                         [](const testing::TestParamInfo<Version>& info) { return std::string(info.param.name); });

// The cards of one version in its language, as a device of that locale gets them.
struct Deck {
    const char* deviceLocale;
    const char* country;
    const char* language;
    const char* name;
};
void PrintTo(const Deck& deck, std::ostream* out) { *out << deck.name; }

// The smallest size a card's name may take: still read from a phone held at arm's length.
constexpr float kArmsLength = 40.0f;

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (end > start) words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

class CardTitlesRenderTest : public SdlSceneTest, public testing::WithParamInterface<Deck> {
protected:
    void SetUp() override {
        SdlSceneTest::SetUp();
        Start(GetParam().deviceLocale, GetParam().name);
    }

    // Every card of the table, as the current version names it.
    static std::vector<Vandra::VdrCard> EveryCard(const GameController& controller) {
        std::vector<Vandra::VdrCard> cards;
        for (const std::string& key : controller.m_cardsDB->GetCardsList({})) {
            cards.emplace_back(key, controller.m_cardsDB->GetString(key, "Nom").value_or(""), "",
                               controller.m_cardsDB->GetString(key, "Bio").value_or(""));
        }
        return cards;
    }

    // Writes a card's name in the label at that path of the game panel, as its screen would.
    static std::function<void(Vandra::VdrCard&)> Write(const std::string& path) {
        const engine::GameObject* object = engine::Scene::Find(kScreens + path);
        auto* label = object ? object->GetComponent<engine::TextGraphic>() : nullptr;
        return [label](Vandra::VdrCard& card) {
            if (label) label->set_text(card.title);
        };
    }

    // Shows each card's name in the label of that screen, one frame each:
    // no label of the screen may run outside its rectangle, and the name
    // must keep every word whole on one line at a size read at arm's length.
    // The picture of the name that needed the most room is kept.
    void EveryNameFitsWhole(const std::string& screen, const std::string& label,
                            const std::function<void(Vandra::VdrCard&)>& show) {
        const engine::GameObject* panel = engine::Scene::Find(kScreens + screen);
        const engine::GameObject* object = engine::Scene::Find(kScreens + screen + "/" + label);
        ASSERT_TRUE(panel && object && panel->activeInHierarchy()) << screen << "/" << label;
        const auto* title = object->GetComponent<engine::TextGraphic>();
        Vandra::VdrCard* tightest = nullptr;
        float tightestSize = 0.0f;
        float tightestHeight = 0.0f;
        for (Vandra::VdrCard& card : m_cards) {
            show(card);
            engine::Engine::Step(engine::ScriptDriver::kFrameSeconds);
            ASSERT_EQ(title->text(), card.title);
            std::vector<std::string> misfits;
            CollectMisfits(*panel, misfits);
            for (const std::string& misfit : misfits) ADD_FAILURE() << m_version << " " << misfit;
            EXPECT_EQ(Words(title->layout().PlainText()), Words(card.title))
                << m_version << " " << label << ": a word of \"" << card.title << "\" is cut across lines";
            EXPECT_GE(title->fontSize(), kArmsLength) << m_version << " " << label << " \"" << card.title << "\"";
            const float size = title->fontSize();
            const float height = title->preferredHeight();
            if (!tightest || size < tightestSize || (size == tightestSize && height > tightestHeight)) {
                tightest = &card;
                tightestSize = size;
                tightestHeight = height;
            }
        }
        show(*tightest);
        Frames(20);
        Screen(screen + "-longest-name");
    }

    std::vector<Vandra::VdrCard> m_cards;
};

TEST_P(CardTitlesRenderTest, EveryNameOfTheDeckFitsWholeWhereverACardIsNamed) {
    Frames(190);
    ASSERT_EQ(S_Locate::Instance()->CurrentCountry()->Alpha2(), GetParam().country);
    ASSERT_EQ(S_Locate::Instance()->CurrentLanguage()->Alpha2(), GetParam().language);
    GameController& controller = *GameController::Instance();
    Click("Canvas/MainMenu/PlayButton");
    Click(std::string(kScreens) + "TeamFormation/NextButton");
    m_cards = EveryCard(controller);
    ASSERT_FALSE(m_cards.empty());

    // The turn's card, then a line of the turn's summary, each given the name directly.
    Click(std::string(kScreens) + "RoundStart/StartButton");
    EveryNameFitsWhole("Turn", "Card/CardTitle", Write("Turn/Card/CardTitle"));
    PlayTurnByTheClock(controller);
    EveryNameFitsWhole("TurnSummary", "Cards/Content/Proposition/CardName",
                       Write("TurnSummary/Cards/Content/Proposition/CardName"));

    // The biographies: a line of their list, then the detail, which shows
    // any card of the match, as the list asks the controller.
    engine::Scene::Find("Canvas/GamePanel")
        ->GetComponent<Brakmo::ScreenManager>()
        ->OpenPanel(engine::Scene::Find(std::string(kScreens) + "Biographies")->GetComponent<engine::Animator>());
    Frames(20);
    EveryNameFitsWhole("Biographies", "Cards/Content/Biography/Title", Write("Biographies/Cards/Content/Biography/Title"));
    EveryNameFitsWhole("Biographies", "Detail/CardTitle", [&](Vandra::VdrCard& card) { controller.ShowBiography(card); });
}

INSTANTIATE_TEST_SUITE_P(Decks, CardTitlesRenderTest,
                         testing::Values(Deck{"fr_FR.UTF-8", "FR", "fr", "FR"}, Deck{"el_GR.UTF-8", "GR", "el", "GR"},
                                         Deck{"pl_PL.UTF-8", "PL", "pl", "PL"}, Deck{"fr_CA.UTF-8", "CA", "fr", "CA"},
                                         Deck{"nl_NL.UTF-8", "NL", "nl", "NL"}, Deck{"es_ES.UTF-8", "ES", "es", "ES"},
                                         Deck{"ca_ES.UTF-8", "ES", "ca", "ES_ca"}, Deck{"en_GB.UTF-8", "GB", "en", "GB"}),
                         [](const testing::TestParamInfo<Deck>& info) { return std::string(info.param.name); });

} // namespace
