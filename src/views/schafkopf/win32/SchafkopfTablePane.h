// The Schafkopf table: the four-player table with the bidding beside the own hand. The asking
// ("Do you want to play?"), the required-solo auction, the game choice and the call of an Ace
// each show their group of buttons in the bid box or the choice box; the computer seats answer
// one after the other on their name plates, with a pause before each answer and their voices;
// the human's buttons write the answers to the controller, which decides the game, the
// declarer and the parties that play starts with. The table's parts each keep to their own
// file: the bidding's buttons (SchafkopfBidButtons), the voices (SchafkopfVoices), the result
// panel (SchafkopfResultPanel) and the marks beside the own hand (SchafkopfHandMarks).
#pragma once

#include <cstdint>
#include <functional>

#include "ResourceIds.h" // the table's bidding controls (items of the table window)
#include "engine/CardCodes.h"
#include "games/schafkopf/SchafkopfRounds.h"
#include "views/schafkopf/SchafkopfGameTypes.h"
#include "views/schafkopf/win32/SchafkopfBidButtons.h"
#include "views/schafkopf/win32/SchafkopfHandMarks.h"
#include "views/schafkopf/win32/SchafkopfResultPanel.h"
#include "views/schafkopf/win32/SchafkopfVoices.h"

class FourSeatAnswerListener;
#include "views/fourseat/win32/FourPlayerTablePane.h"

class SchafkopfComputerPlayer;
class SchafkopfController;
struct SchafkopfCall;

class SchafkopfTablePane : public FourPlayerTablePane {
  public:
    ~SchafkopfTablePane() override;

    // Pane
    void SetPhase(TablePhase phase, int flag) override;
    void UpdateMenus() override;
    void ApplySettings() override;
    void Draw(const RECT* rect) override;
    void AnswerRightClick() override;
    void HandleMiddleClick() override;
    void HandleKey(std::int8_t key) override;
    void GiveUp(int seat, int failed, int silent) override;
    // TablePane
    GameKind GetGameCode() override;
    GameKind GetGameKind() override;
    PlayRatingPane* MakeRatingPane() override;
    void HideControls(int flag) override;
    void DrawPlayerBox(RECT* rect) override;
    int GetRoom() override;
    void FinishScoreList() override;
    void Suggest() override;
    void RefreshSeats() override;
    void Idle(std::uint32_t now, int flag) override;
    bool IsOpenSeries() override;
    void Announce(int kind) override;
    // FourPlayerTablePane
    void ApplyCardScale(double scale) override;
    void DrawBidding() override;
    void DoCommand(int command) override;
    int GetVisibleCardWidth(int cardWidth) override;
    void GetTrickState(std::uint8_t cards[4], int* leader) override;
    void RunComputerMoves() override;
    // The start of play: the declarer names the game aloud (SchafkopfVoices::SayGameStart).
    void ShowGameStart() override;
    void DrawBiddingStatus() override;
    void DrawGameInfo(int first, int second) override;
    void DrawResult(RECT* rect) override;
    int MapKeyToCommand(int code) override;
    bool HumanPlaysCard(int card, bool* redraw, bool secondCopy) override;
    void ResetForReplay() override;

    // Operations this level adds, in slot order.
    virtual void InitSchafkopf(SchafkopfController* controller, Settings* settings, HWND window,
                               void* document, int phaseFlag, FoyerPane* roomPanel, int resetClock);
    // The game-type choice for the best game named so far (0: none).
    virtual void EnableGameTypes(GameTypeWord word);
    // The suit buttons for a game-type code.
    virtual void UpdateSuitButtons(int code);
    virtual void RunAskRound(bool withSounds);
    virtual void FinishAskRound();
    virtual void ShowAskButtons(bool enabled);
    virtual void DrawAskPrompt();
    virtual void RunAuctionRound(bool withSounds);
    virtual void FinishAuctionRound();
    virtual void ShowAuctionButtons(bool enabled);
    virtual void DrawAuctionPrompt();
    virtual void RunChoiceRound(bool withSounds);
    virtual void FinishChoiceRound(bool clear);
    virtual void ShowChoiceControls();
    virtual void DrawChoicePrompt();
    virtual void ShowCallAceControls();
    virtual void DrawCallAcePrompt();
    virtual int GameTypeNameIndex(GameTypeWord word, bool* needsSuit);
    virtual void FormatGameType(char* text, GameTypeWord word, int suit, const int* calledSuit);
    virtual void ShowBidWord(int seat);
    virtual void AfterInit();
    // The human's choice: false when it is not complete.
    virtual bool ReadGameType(GameType* type);
    virtual bool ReadSuit(SchafkopfCall* call);
    // The game-type code of the list's selected row; 0 when no row is selected.
    virtual int SelectedSoloType();

    void ShowContinueButton(bool enabled);
    void DrawContinuePrompt();

    // The play: the status frame, the game line and the announcements of this trick on the plates.
    virtual void ShowAnnouncements();
    // The Game, Announce and Windows menus outside the room phases.
    virtual void UpdateGameMenus();
    // Preferences > Settings, in every phase.
    void UpdateSettingsItem(HMENU menu);

    SchafkopfController* Schafkopf() const;
    // The deal's bidding rounds, as the table's flow keeps them: who answers now, and every
    // answer.
    SchafkopfRounds& Rounds();
    // The table's flow, keeping the rounds of a table a person plays at: the bidding's steps
    // go through it, so that a deal a step ends unplayed is booked.
    FourSeatTableFlow& RoundsFlow();
    // What the seats say aloud, over the rounds.
    SchafkopfVoices Voices();
    // The bidding's buttons in the table window.
    SchafkopfBidButtons Buttons() const;
    // Test seam: the next new deal keeps the cards the controller holds (its keep-cards deal).
    std::uint8_t keepCardsNextDeal = 0;

    std::uint8_t earlyEnd = 0;
    std::int32_t soloTypesItem = kSoloTypesList;
    SchafkopfResultPanel resultPanel; // the result over the closing picture
    SchafkopfHandMarks handMarks;     // the marks beside the own hand
    std::uint8_t replayAnswers = 0;
    std::int16_t continuePromptDepth = 0;
    std::int32_t shownClockSeconds = -1; // the game clock as the corner shows it

  protected:
    // The person's buttons of the question, enabled by the answers the rounds offer it.
    void EnablePersonsAnswers();
    bool GoOnIfStopped(FourSeatAnswerListener& shown);
    // In the "Continue?" question: the seat answers when its turn has come.
    void AnswerInTurn(int seat);
    void PressAskButton(int command);
    void GoOnToNextQuestion();
    void PressReady();
    bool AnswerAsPerson(const FourSeatMove& move);
    int Leader();
    bool IsComputerSeat(int seat);
    bool GermanCall();
    void EraseChoiceBoxAtLargeSize();
    void PressContinue();
    const char* KeyCharacters() override;

  private:
    bool PreparePhase(TablePhase newPhase, int flag, bool* broke) override;
    bool PrepareDeal(int flag);
    void ShowQuestion(int flag);
    void StartDealQuestions(int flag) override;
    void StartBiddingQuestions(int flag) override;
    void GetSoloPlayArea(RECT* area) override;
    // The texts on the plates in the first trick (SchafkopfTableDraw.cpp).
    void WriteFirstTrickPlates(SchafkopfComputerPlayer& play);
};


// Test seam: sees every answer written on a seat's plate (the seat and the text).
using BidObserver = std::function<void(int seat, const char* text)>;
void SetBidWordObserver(BidObserver observer); // empty to stop
