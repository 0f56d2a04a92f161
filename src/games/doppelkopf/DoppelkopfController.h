// The Doppelkopf level of the four-seat controllers and the base of the Schafkopf controller:
// the bidding state, the bill of the finished game, the seats' answers, the rules record and the
// game object (the computer player) it owns. The Doppelkopf reservations, card exchange,
// throw-in, announcements and special pairs are declared here in their slot order (the
// reservations and the start of play in DoppelkopfControllerReservations.cpp, the play in
// DoppelkopfControllerPlay.cpp, the end of a game in DoppelkopfControllerEnd.cpp).
#pragma once

#include <cstdint>

#include "engine/ComputerPlayer.h"
#include "games/fourseat/FourSeatController.h"
#include "games/fourseat/GameBill.h"

struct DoppelkopfOptions;

inline constexpr int kSecondRunSize = 164;
// The answer to a human card played while another seat is to play: nothing happens.
inline constexpr int kHumanCardOutOfTurn = -1;
// The answer to the human's exchange asked for when it may not ask: nothing happens.
inline constexpr int kExchangeRefused = -2;

// The Doppelkopf reservations' questions (biddingPhase). A phase plus kDkPhaseHumanNames: the
// human answered "Yes" in that phase and names its game.
enum DoppelkopfPhase : std::int16_t {
    kDkPhaseNotStarted = 0,
    kDkPhaseReservations = 1, // "Reservations?"
    kDkPhaseRequiredSolo = 2, // "Required Solo?"
    kDkPhaseSolo = 4,         // "Do you play Solo?"
    kDkPhaseMarriage = 8,
    kDkPhaseSettled = 16,  // play may start
    kDkPhaseExchange = 32, // "Pick up the cards?"
    kDkPhaseThrowIn = 64,
    kDkPhaseHumanNames = 128, // the human holds the only reservation and names its game
};
// Whether a phase is one the reservations can be in (a saved run holding another is damaged).
bool IsDoppelkopfBiddingPhase(int phase);

// The seats' answers (bids) at the Doppelkopf table.
enum DoppelkopfAnswer : std::int16_t {
    kDkAnswerPass = 0, // not asked, or no reservation
    kDkAnswerReservation = 1,
    kDkAnswerYes = 2, // to the question of the current phase
    kDkAnswerNo = 3,
};

class DoppelkopfController : public FourSeatController {
  public:
    ~DoppelkopfController() override;

    // Operations of the lower levels that this level fills.
    int GetOwnGameKind() override;
    bool IsOpenSeries() override;
    void SetSeatProfile(int code, int seat) override;
    int GetTrickLeader() override;
    void SetTrickLeader(int seat) override;
    void ClearTrick() override;
    void UndoLastGame() override;
    void AttachOptions() override;
    int GetCurrentTrickNumber() override;
    int GetTrickCard(int seat) override;
    void GetPartyLists(std::int16_t* seats) override;
    int HasTakenTrick(int seat) override;
    void GetPreviousTrick(int* cards) override;
    SeriesEndRule GetSeriesEndRule() override;
    bool DidHumanWinTrick() override;
    void GetCardCounts(int* counts) override;
    int PlayHumanCard(int card, int seat) override;
    bool PlayRestOfTrick(char* text, char* secondText, int* claimingSeat) override;
    void NotePlayTime(int seat, std::int32_t milliseconds) override;
    void EndTrick(bool* changed) override;
    bool ClaimRest(int seat) override;
    void RunStatisticsProbe() override;
    void NewDeal(bool keepCards) override;
    void SetSeatKinds(const std::uint8_t* kinds) override;
    void SortHandRow(int seat) override;
    void HandOutCards(int requiredCount, bool requiredOn) override;
    void GetSeatGameType(int seat, GameType* type) override;
    // Kinds 0 to 5 for seat 0 when the game allows them now, 6 and 7 the shown pairs.
    bool Announce(int kind) override;
    bool CanAnnounce(int kind) override;
    void FinishReservations() override;
    bool PlayComputerCard(int seat, char* text, char* secondText, bool* claim) override;
    void RecordClaim(bool flag, int seat) override;
    bool IsGameDecided() override;
    bool AwardRemainingPoints(int seat, bool solo) override;
    // Settles, doubles in a bock game, lists, starts bock games after a bock event, counts
    // the statistics and lets the dealer deal again after a required solo.
    void EndGame() override;
    bool IsPointLimitReached() override;
    bool IsTimeLimitReached(bool* solosMissing) override;
    bool CheckFinalSoloRound(int* seat) override;

    // The operations this level adds, in slot order.
    // Answers false when the computer player could not be made (the program is asked to quit).
    virtual bool Init(SettingsBody* settings, DoppelkopfOptions* options, bool countsStatistics,
                      bool createPlayer);
    virtual void PassDealInfo();
    // Refuses a seat or an answer outside 0 to 3; nothing changes then.
    virtual void SetBid(int seat, int word);
    virtual int GetAnswer(int seat);
    virtual int DecideThrowIn(int seat, int count);
    virtual int CountAnswers();
    virtual int StepBidding(int seat);
    virtual void FindExchangePartner(int* seat);
    virtual void ChoosePartner(int seat);
    virtual bool NeedsExchange(int seat);
    virtual void ExchangeCards(std::uint8_t* cards, int* seat);
    // The partner's exchangeCount chosen cards for exchangeCards, during the exchange and only
    // once. A chosen card the partner does not hold is one of exchangeCards given back: it
    // stays with the asking seat, which gives one card less (exchangeCards and exchangeCount
    // then list the cards that moved). False (nothing changed) for a card neither held nor
    // received, outside the exchange, or with no asking seat and partner.
    virtual bool ReceiveExchange(int ignored, const std::uint8_t* data);
    virtual bool HasAnswered(int seat);
    // The seat's reservation word, its hand judged first when it was not yet this deal: a
    // computer seat with a reservation gets the answer "Reservation".
    virtual int GetSeatReservation(int seat);
    // Whether the seat's hand calls for a reservation (a game other than the normal one): the
    // computer seats' answer, and the suggestion to the human at the reservation question.
    bool SeatWouldReserve(int seat);
    // The seat's word as its answer stands (the human's from the question it said "Yes" or
    // "Reservation" to); judges nothing and changes nothing.
    int SeatReservationWord(int seat) const;
    // False (nothing changed) unless the type names exactly one game; a marriage needs both
    // Clubs Queens.
    virtual bool SetHumanGameType(const GameType& type);
    virtual bool IsAnnounced(int seat);
    virtual void CountHumanTrick();
    virtual void CountHumanGame(int winner);
    virtual int PlayHumanCopy(int card, int seat, bool secondCopy);
    virtual int ProposeHumanCard(int* kind, char* text, char* secondText, int* advice, bool* claim);
    virtual void NoteDiamondAcesSeat(int seat);
    virtual void NoteSpecialPairSeat(int seat);
    virtual bool MayShowDiamondAces(int seat, int kind);
    virtual bool MayShowSpecialPair(int seat, int kind, int* out);
    virtual void AdjustAfterGame(int ignored, bool flag);
    virtual void BuildListRecord(GameRecord* record, GameBill* bill);
    virtual void ScoreListRecord(GameBill* bill);
    virtual void AddGameToList(GameBill* bill);
    virtual void ClearStatistics();
    virtual bool HoldsBothClubsQueens(int seat);
    // At the end of a list: counts the human's place (the seat of key among the four values)
    // in the series, tournament or league counters, the Doppelkopf ones or the line's own;
    // answers that seat, -1 when absent.
    int CountGameStatistics(const std::int32_t* values, std::int32_t key, int listKind,
                            bool doppelkopf);
    // The end of a series' list: the places by the list's totals, highest first (equal totals
    // keep the order of the seats), and the human's place counted in the series' statistic.
    // Answers the human's place (0 the first).
    int FinishList(bool doppelkopf, std::int32_t places[4]);
    virtual bool HasRequiredSolos(int seat);
    // Before the human's card: whether a computer seat wants to announce now (the announce
    // flag); added tells whether the announcement list grew.
    virtual bool CheckHumanTurn(bool* added);
    // Whether the seat may announce now, and the kind it would say next.
    virtual bool MayAnnounce(int seat, int* kind);
    // The next announcement of the seat's party, as the announce key says it: -1 when the seat
    // may not announce now or its party has nothing left to say (NextAnnouncementKind).
    int NextAnnouncement(int seat);
    // Whether the seat's announcement of the kind (0 Contra to 5 Schwarz, 6 Sau, 7 Supersau)
    // comes at the wrong time: the game does not let the seat say such a thing now (Sau and
    // Supersau by their own test, the others whenever the seat may not announce at all). The
    // pub's house rule takes the game from a person who announces at the wrong time.
    bool IsAnnouncementAtWrongTime(int seat, int kind);
    // Whether the seat's party may still make an announcement of the kind (0 to 5) now: the
    // seat may announce, the kind is its party's own call (Re for the Re party, Contra for the
    // Contra party) or a level, and the party has not said it or a higher one yet.
    bool IsAnnouncementOpen(int seat, int kind);
    // The last two announcements were made in the same trick by seats of the same party.
    virtual bool IsRepeatedAnnouncement();
    // While the table holds back the newest announcement (its words come a moment later), the
    // count of announcements that the table draws leaves it out; releasing it counts it again.
    void HoldBackNewestAnnouncement(bool hold);
    // Play begins: the pacing of the computer seats' announcements starts afresh.
    void RestartAnnouncementPacing();
    // The seat's hand row sorted as the given game would sort it; the game stays as it is.
    void SortHandRowAs(int seat, const GameType& type);
    // The bidding goes on in the phase (a required solo: the seat that must name it).
    void EnterBiddingPhase(int phase) { biddingPhase = static_cast<std::int16_t>(phase); }
    // A seat's answer to the reservations question: its word, and whether it holds one.
    void TakeReservationAnswer(int seat, int answer);
    // A person's "Reservation" at a table where the person names no game (a table whose order
    // another keeps, told only that the seat reserves): the seat reserves the game its hand is
    // judged for, as a computer seat's hand is, and where that names no game the solo the seat
    // must play; an exchange or a throw-in the judgement adds is not the person's (it asked for
    // neither). From then on the bidding reads the seat's reservation as it reads a computer
    // seat's, so that a solo goes before a marriage, an exchange or a throw-in and the game is
    // found as at any table. False (nothing changed) for a computer seat, a seat outside 0 to
    // 3, or outside the reservations question.
    bool TakeJudgedReservation(int seat);

    // Before a computer card: the computer seats from the trick's leader are asked whether
    // they announce; the first that does ends the asking (text takes kNameTextSize bytes).
    void CollectAnnouncements(char* text, int skippedSeat);
    // Whether the seat's trumps and the rest take every remaining trick.
    virtual bool CanClaimRest(int seat);
    // The seat a claim's remaining points are booked against (AwardRemainingPoints' seat).
    // An accepted claim (conceder -1): a seat of the claimer's opponents, -1 when every seat
    // plays on one side. A seat that gives up to the claim (conceder): that seat, but a seat
    // of the claimer's own party grants the rest to that party: a seat of its opponents.
    virtual int RestAgainst(int claimer, int conceder);
    // A card the seat may not play: whether it ends the game (the rules' misplay option, or
    // the house rule of the table's room), and whether both parties are known by then.
    struct Misplay {
        bool endsGame = false;
        bool partiesKnown = false;
    };
    Misplay JudgeMisplay(int seat, bool houseRule);

    // --- a deal of four computer seats (the director's computer tables and automatic play) ---
    // The first seat of the other party than the seat's, -1 when none.
    int FindOpponentSeat(int seat);

    // Seat 0 is the human and names its game now.
    bool IsHumanNaming() const;
    // The human, naming its game, asks for the card exchange: its highest trumps, at most
    // four, go to the first computer seat from the leader that takes them, which gives as many
    // back at once; answers that seat. Nobody takes them: -1, and by the exchange rule either
    // the deal ends without play (the exchange phase stays, exchangeSeat 0) or the exchange is
    // off (answers cleared, exchangeSeat -1) and a normal game follows. kExchangeRefused
    // (nothing changed) outside the naming, for a hand that needs no exchange or when an
    // exchange was offered already.
    int OfferHumanExchange();
    // The human, naming its game, throws its cards in: the deal ends without play. False
    // (nothing changed) outside the naming, when the rules or the hand allow no throw-in or a
    // seat threw in already.
    bool DeclareHumanThrowIn();

    // The game that the bidding of a table run elsewhere started (the host's, or the
    // director's): the declarer (-1 none, or a word that names no game: the normal game) with
    // its game word and trump suit. The seats' answers become those that settle this table's
    // reservations on the same game, so that FinishReservations starts the same play. A card
    // exchange (its word holds kModExchange) names the seat that asked for it as the declarer
    // and the seat that picked the cards up as the partner: the two play together, as at the
    // table where it was settled. False (nothing changed) for a seat outside -1 to 3, a suit
    // outside 0 to 4, or an exchange without two seats.
    bool TakeSettledGame(int declarer, const GameType& type, int partner = -1);

    // Whether the word is one of the seats' answers this table's bidding gives (SetBid takes
    // no other): the Doppelkopf answers, or the Schafkopf bid words.
    virtual bool IsAnswerWord(int word) const;
    // Whether the game object's game agrees with the table's rules and with the declarer and
    // parties it plays with; a saved game that says otherwise could not have come about. The
    // reader of saved games asks it with the play-state check. Changes nothing.
    virtual bool IsGameOfRules() const;

    // The second saved run: 164 bytes, field by field, little-endian unless asked for the other
    // order. Reading refuses a damaged run (seats outside -1 to 3, negative counts, more than 20
    // bill items, a seat's answer that is no answer, a judged mark not 0 or 1): nothing changes.
    void WriteSecondRun(std::uint8_t* bytes, bool bigEndian = false) const;
    bool ReadSecondRun(const std::uint8_t* bytes, bool bigEndian = false);
    // Turns or lists the run's fields in an image (the cursor's mode), touching no controller.
    static void TransferSecondRunLayout(ByteOrderCursor& io);

    // The record the last game was scored in: the list's last record, or a scratch record when
    // the game was not listed (listing off, or no memory to grow the list).
    GameRecord* ScoredRecord();

    std::int16_t biddingPhase = 0;
    GameBill bill{};
    std::int16_t bids[kTableSeats] = {};
    // This deal's persons whose reservation was taken as judged (TakeJudgedReservation).
    std::uint8_t reservationJudged[kTableSeats] = {};
    DoppelkopfOptions* fourSeatRules = nullptr;
    ComputerPlayer* player = nullptr; // owned

    // The seat that plays next to the current trick, -1 when the trick is complete (or no
    // game is dealt).
    int SeatDueInTrick() override;
    // The seat due in the trick plays its card when the computer plays it; answers that seat,
    // or -1 when the trick is complete or a person's seat is due.
    int PlayDueComputerSeat();
    // The same, with the seat's words (texts of kNameTextSize bytes) and the seat when it
    // claims the rest (-1 for none).
    int PlayDueComputerSeat(char* text, char* secondText, int* claimingSeat);
    // Whether the seat's card would be taken now as a person's card (its turn, held, legal by
    // the game's rules); changes nothing.
    bool CanPlayCard(int seat, int card);

  protected:
    // The statistics counters of the rules record (the Schafkopf table keeps its own).
    struct StatisticsCounters {
        std::int32_t* games = nullptr;    // 22 game counters
        std::int32_t* places = nullptr;   // the league places
        std::int32_t* expected = nullptr; // 4 counts of the dry-run tricks
        std::int32_t* balance = nullptr;
    };
    virtual StatisticsCounters Counters();
    // Runs the step on the live objects and then puts the controller and the game object back
    // as they were, whole.
    virtual void RunRestoring(void (*step)(DoppelkopfController&, void*), void* context);
    // Whether the statistics are counted at this table now.
    bool CountsStatistics() const;
    bool SeatHolds(int seat, int card) const;
    // The declarer of a solo by the game object, -1 when none.
    int SoloDeclarer();

    // Builds the game object; null when there is no memory for it. Tests replace it.
    virtual ComputerPlayer* CreatePlayer();
    // Puts a new game object in place of the old one. Without memory for it the player is
    // told, the program is asked to quit (neither at a quiet table) and the old object stays.
    bool ReplacePlayer();
    // The record fields every game shares: profiles, card points, listed seats, dealer,
    // captures, game type, bock flag, bill figures and items. Values are 0.
    void BuildCommonRecord(GameRecord* record, const GameBill& bill);

    // The series-end rules of the line's record.
    struct SeriesRules {
        std::int32_t seriesEnd = 1;
        std::int32_t gameCount = 0;
        std::int32_t target = 0;
        std::int32_t timeLimitMode = 1;
        std::int32_t timeLimitMinutes = 0;
        bool requiredSolos = false;
        int requiredCount = 0;
        bool declarerLeads = false;
    };
    virtual SeriesRules LineSeriesRules();
    // The seat owes the last required solos of the series: it answers for its solo now.
    virtual void MarkFinalSoloSeat(int seat);

    // The shared part of handing out: the rows into the seat blocks, evaluated for the game,
    // the leader the seat after the dealer.
    void DealRowsToSeats(int requiredCount, bool requiredOn, int trumpSuit, GameTypeWord word);
    // Sorts the first count places of the seat's row for display; with the suits on the left
    // they are turned round, the cards only (emptyPlacesLast) or all count places.
    void SortRowPlaces(int seat, int count, bool emptyPlacesLast);
    void CopyRowFromSeat(int seat);
    // The seat n places on from forehand, always 0 to 3.
    int SeatAfterDealer(int n) const;
    // The word of a seat whose reservation is the computer's judgement: a computer seat's, and
    // a person's taken by TakeJudgedReservation; 0 for any other seat.
    GameTypeWord ComputerWord(int seat) const;
    bool IsJudgedSeat(int seat) const { return seatIsComputer[seat] || reservationJudged[seat]; }
    // The word of the game the seat names from its game bits: a solo of a seat that owes its
    // required solo is marked as the solo it chose.
    GameTypeWord NamedWord(int seat, GameTypeWord bits) const;
    void ReadComputerReservations();
    void OfferExchange(int seat);
    // exchangeCards: the seat's highest trumps up to the rules' limit, at most four, the
    // highest first; exchangeCount how many.
    void CopyExchangeTrumps(int seat);
    // The exchange nobody took is off: no answers, no asking seat, no cards.
    void CancelExchange();
    int StepExchange();
    int StepHuman(int seat);
    int StepHumanRefusedSolo(int seat);
    void StartExchangeGame();
    // The seat that declares once the reservations are settled (-1 for none), and whether its
    // game counts as one of its solos; FindDeclarer counts it. SeatToDeclare changes nothing.
    int SeatToDeclare(bool* countsSolo) const;
    int FindDeclarer();
    bool OtherPartyTookTrick(int seat);
    // After a card that made the declarer known (a seat showed both Clubs Queens without
    // declaring): its silent solo is counted and the parties are listed from the flags again,
    // dropping a partner the seats had inferred for it.
    void NoteSilentSolo();
    // Clubs Queens the seat was dealt (held, in the trick and played).
    int ClubQueensOf(int seat);
    bool IsBockEvent(bool solo, int declarer);
    // The game counters of a finished game; won: seat 0 won it.
    void CountGameStatisticsOf(bool solo, int declarer, bool won);
    void ScoreDealWithoutPlay(GameRecord& record);

    // What EndGame changed, so that the game taken back is dealt again as it was.
    struct EndOfGame {
        bool known = false;
        std::int16_t bockGamesLeft = 0;
        std::int16_t dealer = 0;
    } endOfGame;

    GameRecord scratchRecord{};
    bool scoredInScratch = false;
};

// A deal that ended before a card was played: an exchange nobody took, or a throw-in.
bool IsDealWithoutPlay(GameTypeWord word);
// The kind of the next announcement of a party (Re party: the declaring side) above its
// highest announcement so far (-1 none; 0 Contra, 1 Re, 2 no 90 ... 5 Schwarz); -1 for none.
int NextAnnouncementKind(bool reParty, int highest);

extern ComputerPlayer* gDoppelkopfComputerPlayer;
