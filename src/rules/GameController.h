// GameController: runs a match. It owns the teams, the deck, the round and
// turn counters, the turn timer and the scores, plays the game's sounds, and
// announces every change through its events, to which the screens
// subscribe. The screens call its operations in this order within a match:
//   StartNewGame; per round StartRound; during a turn OnPlayerSuccess /
//   OnPlayerPass / OnPlayerError; after a turn AddPoint / RemovePoint
//   (corrections), TurnStatsValidate, then NextTurn while IsCardToPlay(),
//   else EndRound; StartTurn(false) for each later turn; NextRound after a
//   round; QuitCurrentParty at any time.
// Events are raised synchronously inside the operation that causes them.
#pragma once

#include <algorithm>

#include <memory>
#include <string_view>
#include <vector>

#include "content/CardsDataBaseCtrl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "rules/CardState.h"
#include "rules/DeckState.h"
#include "rules/GameMode.h"
#include "rules/Team.h"
#include "rules/VdrCard.h"
#include "stats/GameStatsController.h"
#include "toolkit/Singleton.h"

namespace Brakmo {
class ScreenManager;
}
namespace engine {
class Animator;
}

class GameController : public Brakmo::Singleton<GameController> {
public:
    static constexpr std::string_view k_tag = "GC";

    using CardList = std::vector<std::shared_ptr<Vandra::VdrCard>>;

    using OnTurnEnded = engine::Event<>;
    using OnTurnChanged = engine::Event<>;
    using OnTimerUpdate = engine::Event<int>;
    using OnCardChanged = engine::Event<>;
    using OnRoundEnded = engine::Event<>;
    using OnRoundChanged = engine::Event<>;
    using OnTeamChanged = engine::Event<>;
    using OnPlayerMakeError = engine::Event<>;
    using OnScoreChange = engine::Event<>;
    using OnShowBiography = engine::Event<Vandra::VdrCard&>;
    using OnHideBiography = engine::Event<>;
    using OnShowGameSettings = engine::Event<>;
    using OnHideGameSettings = engine::Event<>;
    using OnQuitCurrentParty = engine::Event<>;

    // Set in the scene.
    Vandra::GameMode m_GameMode = Vandra::GameMode::Party;
    // One colour per team, in team order; its length fixes the number of
    // teams (an empty list means none is configured: two teams, random colours).
    std::vector<engine::Color> m_TeamColors;
    // One picture per team, at position teamID - 1.
    std::vector<std::shared_ptr<const engine::Sprite>> m_TeamPictos;
    engine::Ref<engine::AudioSource> m_timerSound;
    engine::Ref<engine::AudioSource> m_bellSound;
    engine::Ref<engine::AudioSource> m_okSound;
    engine::Ref<engine::AudioSource> m_koSound;
    engine::Ref<engine::AudioSource> m_clickDownSound;
    engine::Ref<engine::AudioSource> m_clickUpSound;
    engine::Ref<engine::AudioSource> m_endGameJingle;
    // The panel navigator and the main-menu panel that OpenMainMenu opens.
    engine::Ref<Brakmo::ScreenManager> m_ScreenManager;
    engine::Ref<engine::Animator> m_MainPanelAnimator;
    // The card texts and the card keys of each pack; without it no deck is drawn.
    engine::Ref<CardsDataBaseCtrl> m_cardsDB;

    OnTurnEnded OnTurnEndedDelegate;
    OnTurnChanged OnTurnChangedDelegate;
    OnTimerUpdate OnTimerUpdateDelegate;
    OnCardChanged OnCardChangedDelegate;
    OnRoundEnded OnRoundEndedDelegate;
    OnRoundChanged OnRoundChangedDelegate;
    OnTeamChanged OnTeamChangedDelegate;
    OnPlayerMakeError OnPlayerErrorDelegate;
    OnScoreChange OnScoreChangeDelegate;
    OnShowBiography OnShowBiographyDelegate;
    OnHideBiography OnHideBiographyDelegate;
    OnShowGameSettings OnShowGameSettingsDelegate;
    OnHideGameSettings OnHideGameSettingsDelegate;
    OnQuitCurrentParty OnQuitCurrentPartyDelegate;

    // Properties.
    int CurrentRound() const { return m_CurrentRound; }
    int CurrentTeamID() const { return m_CurrentTeamIndex + 1; }
    void SetCurrentTeamID(int teamID);
    // The current team's colour; transparent black when there is no such team.
    engine::Color CurrentTeamColor() const;
    // The current team's picture, or none.
    std::shared_ptr<const engine::Sprite> CurrentTeamPicto() const;
    void SetCurrentCardIndex(int index);
    int CardsLeft() const;
    const CardList& Cards() const { return m_Cards; }
    // The card at the current index, or none when there is no deck.
    Vandra::VdrCard* CurrentCard() const;
    const CardList& TurnCards() const { return m_TurnCards; }
    int CurrentTimer() const { return m_CurrentTimer; }
    // The exact time left in the running turn, in seconds; zero between turns.
    double TimeLeft() const { return m_IsPlaying ? std::max(0.0, m_CurrentRoundDuration - m_ElapsedTime) : 0.0; }
    void SetCurrentTimer(int value);
    bool IsPlaying() const { return m_IsPlaying; }
    Vandra::DeckState deckState() const { return m_deckState; }
    float CurrentRoundDuration() const { return m_CurrentRoundDuration; }
    float RoundDuration() const { return m_RoundDuration; }
    const std::vector<Vandra::Team>& Teams() const { return m_Teams; }

    // Team queries; teamID counts from 1.
    Vandra::Team* GetTeam(int teamID);
    engine::Color TeamColor(int teamID) const;
    // The picture of team teamID (from 1), or none.
    std::shared_ptr<const engine::Sprite> TeamPicto(int teamID) const;
    // roundNumber 0 gives the team's total.
    int GetScore(int teamID, int roundNumber);
    bool IsTeamWinning(int teamID);

    // Match flow.
    void StartNewGame();
    void StartRound();
    void StartTurn(bool p_FirstTurnOfRound);
    void OnPlayerSuccess();
    void OnPlayerPass();
    void OnPlayerError();
    void AddPoint();
    void RemovePoint();
    void TurnStatsValidate();
    void NextTurn();
    void EndTurn();
    void EndRound();
    void NextRound();
    void QuitCurrentParty();
    void OpenMainMenu();

    // The card cycle.
    void SetNextCard();
    Vandra::DeckState PrepareNextCard();
    void ShuffleDeckCards();
    void PrepareDeckCardsStates(bool p_ResetAll);
    bool IsCardToPlay() const;
    void CurrentCardPlayed(Vandra::CardState p_cardState);

    // Teams and timer.
    void CreateTeams(int p_NumberOfTeams);
    void CreateTeams();
    void CreateDefaultTeamColors(int p_NumberOfTeams);
    void SetTurnDuration();
    void UpdateTimer();

    // The deck size for the game mode: 40 in Party, 30 in Family.
    int NumberOfCards() const;
    // Replaces the deck (StartNewGame draws a new one from the content).
    void SetDeck(CardList cards);

    // Brings the locale service's country and language into line with a
    // game version that exists, so that every later lookup finds its texts.
    // Run once when the scene starts; a second run changes nothing.
    void AlignLocaleWithGameVersion();

    // Relays for the screens: each only raises its event.
    void ShowBiography(Vandra::VdrCard& card);
    void HideBiography();
    void ShowGameSettings();
    void HideGameSettings();

    // Sounds.
    void EndGameJingle();
    void VandraSound();
    void ClickDown();
    void ClickUp();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void AdvanceTeam();
    // Draws a new deck of NumberOfCards distinct cards from every pack of
    // the current version; a pool too small keeps the deck as it was.
    void PickDeckCards();

    std::vector<Vandra::Team> m_Teams;
    Vandra::DeckState m_deckState = Vandra::DeckState::OK;
    int m_CurrentRound = 0;
    // Engine time at the last timer step and the time played in this turn,
    // in double so that summing frame lengths never drifts off the clock.
    double m_LastTime = 0.0;
    int m_LastFloorTime = 0;
    double m_ElapsedTime = 0.0;
    float m_RoundDuration = 0.0f;
    float m_CurrentRoundDuration = 0.0f;
    bool m_IsPlaying = false;
    int m_CurrentTeamIndex = 0;
    // Created on waking; every call to it is skipped while it is absent.
    std::unique_ptr<GameStatsController> m_stats;
    int m_CurrentCardIndex = 0;
    CardList m_Cards;
    CardList m_TurnCards;
    int m_CurrentTimer = 0;
};
