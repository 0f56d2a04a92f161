// The Doppelkopf table: the four-player table with the dialogue before the first card. The
// seats answer "Reservations?" one after the other on their name plates, then, as the answers
// ask for it, "Required Solo?", "Do you play Solo?" and "Pick up the cards?"; the human names
// its game in the choice box (a solo with its suit, the marriage, the throw-in, the card
// exchange) and, after picking up another seat's exchange, chooses the cards it gives back.
// The announcements come from the menu and, with F5 held, from a key. Which reservation wins,
// who plays with whom and what may be announced is the controller's; the pane asks and shows.
// The voices (DoppelkopfVoices) and the result panel (DoppelkopfResultPanel) are parts of their
// own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ResourceIds.h" // the table's dialogue controls (items of the table window)
#include "engine/CardCodes.h"
#include "games/doppelkopf/DoppelkopfRounds.h"
#include "views/doppelkopf/win32/DoppelkopfResultPanel.h"
#include "views/doppelkopf/win32/DoppelkopfVoices.h"
#include "views/fourseat/win32/FourPlayerTablePane.h"

class DoppelkopfController;
struct DoppelkopfOptions;

inline constexpr int kGameTypeRowCount = 19;
inline constexpr int kExchangePlaceCount = 4;

class DoppelkopfTablePane : public FourPlayerTablePane {
  public:
    ~DoppelkopfTablePane() override;

    // Pane
    // A repaint while the cards are dealt keeps the reservation box that stands before the
    // deal (without animations): the dealing step draws only the table under the cards.
    void Draw(const RECT* rect) override;
    void SetPhase(TablePhase phase, int flag) override;
    void UpdateMenus() override;
    void LayoutControls(int computeScale) override;
    void AnswerRightClick() override;
    void HandleMiddleClick() override;
    void HandleKey(std::int8_t key) override;
    // TablePane
    GameKind GetGameCode() override;
    GameKind GetGameKind() override;
    void HideControls(int flag) override;
    int HitTest(int x, int y) override;
    void Announce(int kind) override;
    using TablePane::ApplyRemoteAnswer;
    // FourPlayerTablePane
    void ApplyCardScale(double scale) override;
    void DrawBidding() override;
    // Phase 6: the received cards in the exchange places; a cross over each card chosen to go
    // back, own or received.
    void DrawSpecialPhase() override;
    void DoCommand(int command) override;
    int GetVisibleCardWidth(int cardWidth) override;
    int MapKeyToCommand(int code) override;
    void PlayCardAt(int x, int y, int index, int commit) override;
    // Play (DoppelkopfTablePlay.cpp)
    void GetTrickState(std::uint8_t cards[4], int* leader) override;
    void RefreshSeats() override;
    void ResetForReplay() override;
    void ApplySettings() override;
    void Idle(std::uint32_t now, int flag) override;
    std::int32_t shownClockSeconds = -1; // the game clock as the corner shows it
    void GiveUp(int seat, int messageKind, int flag) override;
    void Suggest() override;
    void FinishScoreList() override;
    void ShowGameStart() override;
    bool HumanPlaysCard(int card, bool* redraw, bool secondCopy) override;
    // The menu's game-type items 1601 to 1624 preview the game's order of the own hand.
    void HandleDoppelkopfCommand(int id) override;
    virtual void PreviewGameType(int command);
    void NamePreviewItems(HMENU menu);
    // Announcements in play (DoppelkopfTableAnnounce.cpp)
    void RunComputerMoves() override;
    void TrickHook(int value) override;
    bool SuppressIdleSounds() override;
    void DrawGameInfo(int first, int second) override;
    virtual void RedrawGameInfo();
    void DrawSoloNameOnPlate();
    // One seat's announcement word in its trick place and, for a computer seat, its plate.
    void DrawAnnouncementBadge(int seat, int entry);
    void DrawAnnouncementBesideCard(int place, const std::string& word);
    void RedrawOwnHand();
    // Drawing (DoppelkopfTableDraw.cpp)
    // The result panel (DoppelkopfResultPanel) over the closing picture.
    void DrawResult(RECT* rect) override;
    // "Bock rounds" on the status bar while bock games remain.
    void DrawBiddingStatus() override;
    bool HasBockGames();
    // A game word's name in list 1600; an unknown word beeps and answers 0.
    virtual int GetGameTypeTextIndex(GameTypeWord word, bool* needsSuit);
    virtual void GetGameTypeName(char* text, GameTypeWord word, int suit);
    // The player box (DoppelkopfTableSeatBox.cpp): a clicked seat's lines, then the stakes in
    // the story and the dealer's mark.
    void DrawPlayerBox(RECT* rect) override;
    std::vector<std::string> PlayerBoxLines(int seat);
    // The marks beside the own hand (3210 left, 3211 right in the first trick) at the large
    // size; with full-size cards only the cloth right of the hand.
    void DrawDecorations() override;
    RECT HandPictureRect(int which);

    // Operations this level adds, in slot order.
    virtual void InitDoppelkopf(DoppelkopfController* controller, Settings* settings, HWND window,
                                void* document, int phaseFlag, FoyerPane* roomPanel,
                                int resetClock);
    // The suit radios: enabled only for a row whose game has a trump suit.
    virtual void UpdateSuitButtons(int row);
    virtual void RunReservationAnswers(bool animate);
    virtual void FinishReservationAnswers();
    virtual void ShowReservationButtons(bool show);
    virtual void DrawReservationPrompt();
    virtual void RunRequiredSoloAnswers(bool animate);
    virtual void FinishRequiredSoloAnswers();
    virtual void PlaceYesNoButtons();
    virtual void ShowRequiredSoloButtons();
    virtual void DrawRequiredSoloPrompt();
    virtual void RunSoloAnswers(bool animate);
    virtual void FinishSoloAnswers();
    virtual void ShowSoloButtons();
    virtual void DrawSoloPrompt();
    virtual void FillGameTypes(bool withMarriage);
    virtual void DrawGameChoicePrompt();
    virtual void RunPickUpAnswers(bool animate);
    virtual void FinishPickUpAnswers();
    virtual void ShowPickUpButtons();
    virtual void DrawPickUpPrompt();
    virtual void DrawSeatWord(int seat);
    virtual void ClearPickUpMark();
    // The badges of the announcements; they come with the table's drawing.
    virtual void DrawAnnouncementBadges();
    // The chosen game; false when none is chosen (the first row, or a suit game without a
    // checked suit).
    virtual bool ReadGameChoice(GameType* type);
    // A remote seat's answer (seat with flags in the high bits, the answer's character) to
    // the step; an answer to another step than the current one is shown and then applied.
    virtual void ApplyRemoteAnswer(int seatWithFlags, int answer, int step);
    // The reservation signal of a table that runs elsewhere: the seat's answer (position -1:
    // every seat has answered), applied as a remote answer.
    void ApplySeatSignal(int position, int code, int phase) override;
    // The game that table's bidding started: taken as the settled reservations, and play starts
    // here; the person plays when its turn has come.
    void ApplyRemoteGame(int declarer, int word, int suit, int partner) override;
    // The human's next announcement by its party's level, as F5 with a key or the announce
    // button gives it.
    virtual void AnnounceByKey(int seat);
    // A press of F5 (not its repeats while held), as the Announce menu shows it: the human's
    // next announcement. A key typed while F5 is held announces only when the press did not.
    void PressAnnounceKey();

    // The game choice: the list filled, the group in the choice box, no suit checked.
    void ShowGameChoice(bool withMarriage);
    // The word a seat's plate shows in the current step; empty for none.
    void SeatWordText(int seat, char* text);

    DoppelkopfController* Doppelkopf() const;
    DoppelkopfOptions* Options() const;
    // The questions before the first card, as the flow the table shows keeps the deal's rounds:
    // whose answer is due, what the human may answer, the computer seats' answers.
    DoppelkopfRounds& Rounds();
    // The table's flow, keeping the rounds of a table a person plays at: the bidding's steps
    // and answers go through it, so that a deal a step ends unplayed is booked.
    FourSeatTableFlow& RoundsFlow();
    // What the seats say aloud, over the rounds.
    DoppelkopfVoices Voices();
    // Test seam: the next new deal keeps the cards the controller holds (its keep-cards deal).
    std::uint8_t keepCardsNextDeal = 0;

    std::uint8_t earlyEnd = 0;
    // The last press of F5 announced: a key typed while it is held adds nothing.
    bool announceKeyAnswered = false;
    std::int32_t gameTypesItem = kDkGameTypesCombo;
    DoppelkopfResultPanel resultPanel;
    HBITMAP handPictures[2] = {};   // 3210, 3211: loaded when first drawn
    // The cards chosen to give back: 0 to 11 own hand places, 12 + n exchange place n; -1 none.
    std::int16_t exchangeChoice[kExchangePlaceCount] = {-1, -1, -1, -1};
    RECT exchangePlaces[kExchangePlaceCount] = {};
    char promptText[256] = {};
    std::int16_t gameTypeRows[kGameTypeRowCount] = {};

  protected:
    const char* KeyCharacters() override;
    int Leader();
    int Step();
    bool IsComputerSeat(int seat);
    void PressContinue();
    void StartPlay();
    // The bidding is settled: the table goes to play.
    void EnterPlay();
    void SettleReservations();
    // The seat's word in its plate and the sound of the step, then the pause before the next
    // computer seat.
    void WaitBetweenSeats(int event);
    void NotePartnerPickedUp(int partner, bool cardsMoved);
    // The human's own card exchange asked for in the game choice.
    void PlayChosenGame(const GameType& type);
    // After an exchange nobody took: the end of the deal or a normal game.
    void ContinueAfterNobodyPickedUp();
    // Phase 6: the chosen cards, own and received, handed to the controller; false when it
    // refuses them (nothing moved).
    bool HandOverChosenCards();
    int NonTrumpCount();
    bool IsHumansTurn();
    void RedrawChoice(int index);
    void AskSpecialPair(int card);
    void ShowNewAnnouncements(int* shown);
    void PaceNewAnnouncements(int* shown, int seat);
    bool HesitatesBeforeAnnouncement();
    // The rules' announcement pause, in units of 6 ticks.
    int AnnouncePause();
    void ShowSpecialPairs(int* sauSeat, int* supersauSeat);
    bool AnswerComputerClaim(int seat);
    void ReleaseHandPictures();
    void ClearRightOf(const RECT& card);
    std::string SeatName(int seat);
    std::string GameInfoDetails();
    // The status bar's text line: its distance from the bar's bottom by table size.
    int StatusBarInset();
    // Phase 6's line: how many cards to choose, or that there is no trump to give.
    void DrawExchangeLine();
    void DrawCross(const RECT& card);
    // A line on the status bar, inset from its left edge, at the table size's height.
    void WriteStatusLine(int inset, const std::string& text);

  private:
    bool PreparePhase(TablePhase newPhase, int flag, bool* broke) override;
    bool PrepareDeal(int flag);
    void PrepareBidding();
    void PrepareGameOver(int flag, bool* broke);
    void StartDealQuestions(int flag) override;
    void StartBiddingQuestions(int flag) override;
    bool EndShowsStateMessage() override;
    void ReadGameCode(int code, int checkedSuit, GameType* type);
    // The computer seats' answers while one is due, each shown and (with sound) spoken, with
    // the pauses between them; answers the seat whose answer settled the question, else -1.
    int AnswerComputerSeats(bool sound);
    void PauseBeforeNextSeat(int question, int value);
    class ShownAnswers;
    // The yes/no rounds of the required solo and the solo, and the rest of a yes/no or pick-up
    // round after the human's "No".
    void RunYesNoAnswers(bool animate);
    void FinishYesNoAnswers();
    // The human's answers by the buttons: the reservation (Pass or Reservation) and Yes or No.
    void AnswerReservation(int command);
    void AnswerYesNo(int command);
    // The human's answer through the flow's door (at a remote table as the host's order has it);
    // a beep and false when it is not one the question offers now.
    bool ApplyOwnAnswer(int word);
    bool OffersOwnAnswer(int word);
    void ContinueBidding();
};

// Test seam: sees every word written on a seat's plate (the seat and the text).
using SeatWordObserver = std::function<void(int seat, const char* text)>;
void SetSeatWordObserver(SeatWordObserver observer); // empty to stop

// The game word a preview item (1601 to 1624) shows; 0 for another item.
GameTypeWord PreviewGameWord(int command);
// The game type, with its suit (4 for none), a preview item shows.
GameType PreviewGameTypeOf(int command);
