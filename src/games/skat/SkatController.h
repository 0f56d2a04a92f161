// The table controller of a three-seat Skat game: the deck and the three display rows, the
// deal state of the deal-state engine, the computer player and the score list. It keeps the
// deal in two views in step (the deal state and the player's CardCode blocks), values the
// contracts and books the games.
//
// Its operations are the base's slots 0..57 (a slot the base declares with the same arguments
// is overridden under the base's name: 9 GetOwnGameKind, 15 SetSeatProfile, 17 NewSeries,
// 18 Shuffle, 27 CopyHand, 28 GetTrickNumber, 29 IsGameDecided, 35 ClearTrick, 40
// DidHumanWinTrick, 41 CompleteTrick, 46 AwardRemainingPoints, 47 ClaimRest, 48 RecordClaim,
// 54 NewGameList, 57 GetBidValue, ...; the trick play's slots with arguments of their own
// carry their own names) followed by the Skat slots
// 58 Initialize, 60 SetSeatKinds, 61 GetHandCounts, 62-64 GetSkatCards, 66 GetDeclarationWord,
// 67 GetOneFlag.
#pragma once

#include <cstdint>
#include <functional>

#include "games/common/GameController.h"
#include "games/common/CardFallbackCounts.h"
#include "games/common/TablePhase.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatGameResult.h"
#include "games/skat/SkatGameValues.h"
#include "platform/Handles.h"

class ByteOrderCursor;
enum class CashCause : std::uint8_t;
struct SkatDealState;
struct SkatScoreRecord;
struct SkatSeatRecord;
struct TrickRecord;
class SkatRulesPlayer;

inline constexpr int kSkatDeckSize = 32;
inline constexpr int kSkatControllerRunSize = 160; // deal copy through the reserved bytes
inline constexpr int kSkatScoreListFreshSize = 62;  // the 40-byte header and one record of room

// Who chose a computer seat's card: the computer player, or the engine routine of the seat's
// role and game. The fall-back count books the cards no route chose by game (SkatGameType),
// role and route.
enum class SkatCardRoute : std::uint8_t {
    kNone, // no route (a declarer's card asked for in Ramsch)
    kPlayer,
    kDeclarerNullCard,
    kDeclarerGrandCard,
    kDeclarerSuitCard,
    kDefenderNullCard,
    kDefenderCard,
    kRamschCard,
    kCount,
};
enum class SkatCardRole : std::uint8_t { kDeclarer, kDefender, kRamschSeat, kCount };
extern const FallbackNames kSkatFallbackNames;

class SkatController : public GameController {
  public:
    SkatController() = default;
    ~SkatController() override;
    SkatController(const SkatController&) = delete;
    SkatController& operator=(const SkatController&) = delete;

    // --- base slots ---
    int GetOwnGameKind() override; // 0, Skat
    void SetSeatProfile(int code, int seat) override; // the seat's strategy code
    void ApplySettings(SettingsBody* settings) override;
    void NewSeries() override; // every deck place 33, a random dealer, the claim cleared
    void Shuffle() override;   // 600 random swaps, then the deal copy
    void GetDealer(int* seat) override;
    void AdvanceDealer() override;
    void CopyHand(std::uint8_t* cards, int seat) override; // the seat's display row of ten
    void ScoreDeclarerGame() override;
    void NewGameList() override; // the score list emptied (62 bytes)
    void BookGame() override;    // books pendingBooking for pendingSeat
    int GetBidValue() override;  // the exact value of the game being scored

    // --- Skat slots 58 on ---
    // Settings, deal state, computer player, score list; false (after asking to quit) when a
    // part cannot be allocated. Statistics mode 1 is the main table's controller.
    virtual bool Initialize(SettingsBody* settings, int statisticsMode);
    virtual void SetSeatKinds(int kind0, int kind1, int kind2);
    // [0] seat 0's hand, [1] seat 1's, [2] 12, [3] seat 2's.
    virtual void GetHandCounts(std::int16_t* counts);
    virtual void GetSkatCards(std::int16_t* first, std::int16_t* second);
    virtual void GetSkatCardBytes(std::uint8_t* first, std::uint8_t* second); // 63 and 64
    // 0x4000 in Ramsch, else the word of workRecord's contract (no hand flag).
    virtual SkatDeclarationWord GetDeclarationWord();
    // Writes 1 through its argument (a fixed answer of the Skat table).
    virtual void GetOneFlag(std::int16_t* flag) {
        if (flag)
            *flag = 1;
    }

    // --- the deal and the end of the auction ---
    // Shuffles and deals (or, with keepCards, deals the deal copy again: a copy that is not
    // the 32 cards once each is dealt afresh), gives every seat its hand, finds every seat's
    // bid limit, and deals once more when computer seats would all pass (see the redeal rule).
    void NewDeal(bool keepCards) override;
    // The seat's twelve record places into its block of the computer player; false for a seat
    // outside 0..2.
    bool GiveHandToPlayer(int seat);
    // Every seat's highest bid (unpacked into bidLimits, packed into its record's bidLimit).
    void ComputeBidLimits();
    // The computer player's bid evaluation of workRecord for codes above 13.
    void PlayerBidEvaluation(SkatDealState& state, bool ramschOnPass, int code, int seat);
    // The auction is over: the declarer (negative: nobody, seat 0 stands in) and the hand flag.
    virtual void EndBidding(int declarer, bool handGame);
    void GetHandRow(std::uint8_t* cards, int seat) { CopyHand(cards, seat); }
    // The seat's cards laid into its display row in the order OrderSkatHandRow gives them
    // (seat 0 only with card sorting): by rank, or with the suits arranged only.
    void SortHandForDisplay(int seat) { LayHandForDisplay(seat, true); }
    void ArrangeHandForDisplay(int seat) { LayHandForDisplay(seat, false); }
    void LayHandForDisplay(int seat, bool byRank);
    // Whether the deal copy holds the cards 1..32 once each.
    bool IsDealCopyComplete() const;
    // A deal laid by hand: the deal copy (NaturalRankOrder, deal order) and the dealer, dealt
    // with the next keep-cards deal.
    void SetManualDeal(const std::uint8_t* cards, int dealerSeat);
    // A table opens over the controller: the series' clock cleared (clearClock), a doubling
    // series left from an earlier table ended unless a saved game goes on (keep).
    void OpenTable(bool clearClock, bool keep);
    void SetRoom(int pubRoom) { room = static_cast<std::int16_t>(pubRoom); }
    // The place the player took when a series ended; the settlement of a series with a stake
    // to win pays its pot for the first place (once, when the table is left).
    void RecordPlacing(int place) {
        placing = static_cast<std::int16_t>(place);
        settlementMode = static_cast<std::int16_t>(place);
    }
    // Whether the trick state of a declared game in play agrees with the cards the player saw
    // played: the trick number, the cards on the table from the trick's leader, the played and
    // gone marks, the Jack counts and every void the tricks showed. A state read from outside is
    // checked with it before play acts on it.
    bool IsTrickStateInStep() const;

    // --- the declaration, the skat and Contra ---
    // Whether a declaration from a human or a peer can be taken: a valid word and two
    // different cards of the declarer's twelve (the skat's own two for a hand game).
    bool CanDeclareGame(int cardA, int cardB, SkatDeclarationWord word) const;
    // Fixes the game; false when a computer declarer gives up or a human's or a peer's
    // declaration is refused (then nothing changed).
    virtual bool DeclareGame(int cardA, int cardB, SkatDeclarationWord word);
    int GetDeclarer() override;
    bool IsHandGame() override;
    bool IsGiveUp() const;
    bool DecideRe() override;
    bool DecideContra(int seat);
    // Contra or Re said by a human or a peer; false for a seat outside 0..2.
    bool DeclareContra(int seat);
    // The rule of Contra and Re at every table: Contra by a defender, then Re by the
    // declarer, once each, with Contra on in the rules, in a game that is not a Ramsch and
    // not over, up to the end of the first trick (the table asks it in play); a defender only
    // after taking
    // part in the bidding unless Contra may come without a bid.
    bool MaySayContra(int seat);
    // The pub's house rule that offers Contra at any time: one said at the wrong time stands
    // and loses the game for the seat's side.
    bool ContraAtAnyTime() const;
    // Whether the seat took part in the bidding: its limit (a person's: what it bid or held)
    // is a bid, or it is the dealer and somebody bid.
    bool TookPartInBidding(int seat) const;
    void ComputerDeclare(int seat, int skatA, int skatB);
    void PutAwaySkat(int cardA, int cardB);
    void PlayerDeclareGame(SkatDealState& state, bool ramschOnPass, int code, int seat);
    // The hint for seat 0: word -1 suggests a game (the word comes back), any other word the
    // two cards to put away for it. The deal state is left as it was.
    void SuggestDeclaration(int* cardA, int* cardB, int* word);
    void GetSkat(int* cardA, int* cardB);
    void SetUpPlayerForGame(int cardA, int cardB);
    void ClearTrickPlaces();

    // --- trick play ---
    // The views of a card kept in step: the deal state (the seat records, trick places and
    // memory of the engine), the computer player's hands and trick, and the display rows.
    using GameController::PlayComputerSeat;
    using GameController::PlayComputerSeatCard;
    using GameController::PlayComputerTurns;
    using GameController::PlayNetworkCard;
    int GetTrickNumber() override;
    // Over after the tenth trick, in Null once the declarer took a trick, in an open suit game
    // or Grand once the defenders have points.
    bool IsGameDecided() override;
    bool IsGameOver() { return IsGameDecided(); }
    // The card of a computer seat by its role: the declarer's (never in Ramsch) or another
    // seat's. With actForSeat false the seat after the given one plays. The claim byte tells
    // whether the seat can take the rest.
    bool PlayDeclarerCard(int seat, bool actForSeat, std::uint8_t* claim);
    bool PlayOtherCard(int seat, bool actForSeat, std::uint8_t* claim);
    // False for a human seat; else the card of the seat after it (32) or of the seat (33).
    bool PlayComputerSeat(int seat, std::uint8_t* claim);
    bool PlayComputerSeatCard(int seat, std::uint8_t* claim);
    void ClearTrick() override;
    // Starts a turn and plays the computer seats due, from the seat to move up to the first
    // seat that is not a computer's (none over the network). A claim shows only in claimer
    // (-1 none); the claim byte stays 0.
    bool PlayComputerTurns(std::uint8_t* claim, int* claimer);
    // The local human's card (seat 0, NaturalRankOrder): refused (false, nothing changed) when
    // seat 0 is not to move, does not hold it or may not play it; else played, and the
    // computer seats after it answer.
    bool PlayHumanCard(int card, int* claimer);
    // A peer's card for its seat: an illegal one is refused with "Richtige Karte".
    bool PlayNetworkCard(int card, int seat);
    // A card the seat may not play: whether it ends the game (the rules' option, or the house
    // rule of the table's room), whether the seat declares, and whether the remaining tricks
    // go to the seat's own side (in Null and Ramsch a trick is a loss).
    struct Misplay {
        bool endsGame = false;
        bool declaringSide = false;
        bool tricksToOwnSide = false;
    };
    Misplay JudgeMisplay(int seat, bool houseRule) const;
    // Whether the seat may play the card (NaturalRankOrder) now: its turn, the card in its
    // hand, the follow rule kept. Changes nothing that play reads.
    bool CanPlayCard(int seat, int card);
    // A person's card for its seat (the local human's or a peer's), without the computer
    // seats' answers: refused (false, nothing changed) unless CanPlayCard.
    bool PlayPersonCard(int seat, int card) { return TakeOutsideCard(seat, card, false); }
    // Whether seat 0's card holds the trick so far; changes nothing.
    bool DidHumanWinTrick() override;
    // The seat that takes the trick on the table: the winner of a trick taken already, else
    // the seat whose card holds it so far by the computer player's rule; -1 with no card on
    // the table or no computer player.
    int TrickWinnerSoFar() const;
    // Books the complete trick to its winner (who leads next) and counts its points.
    // Takes the full trick to its winner, once: a trick taken already is left as it is. The
    // trick stays on the table, and the last trick stays the one before, until it is put away
    // (RecordLastTrick).
    void CompleteTrick() override;
    // Whether the full trick on the table has gone to its winner already (its cards stay on
    // the table until the next turn begins), and the seat that led it.
    bool IsTrickTaken() const;
    int LeaderOfShownTrick() const;
    // The taken trick that lies on the table is put away: it becomes the last trick (what the
    // Last Trick window shows), with its leader and its winner. Its cards stay on the table
    // until the next turn clears them. Nothing while no taken trick lies there.
    void RecordLastTrick();
    // The card the computer would play for seat 0 (NaturalRankOrder; 0 when seat 0 is not to
    // move); changes nothing.
    int SuggestCard(std::uint8_t* found);
    // The seat gives up the remaining tricks (46; answers whether it was the declarer), or
    // concedes the rest of the game (47).
    bool AwardRemainingPoints(int seat, bool all) override;
    bool ConcedeTricks(int seat, bool all) { return AwardRemainingPoints(seat, all); }
    bool ClaimRest(int seat) override;
    void ConcedeRest(int seat) { ClaimRest(seat); }
    // The seat lays its cards open and claims the rest (the first argument is not used).
    void RecordClaim(bool ignored, int seat) override;
    // The seat whose claim a person accepted (the claim itself stays unrecorded).
    void NoteClaimer(int seat) {
        if (IsSeat(seat))
            claimer = static_cast<std::int16_t>(seat);
    }
    // In Null, the suit of seat 0's first lead as a defender.
    virtual void NoteNullLead(SkatDealState& state, int card); // 68
    // CompleteTrick, the trick recorded as the last trick, then the seat leads.
    virtual void SetTrickWinner(int seat); // 69
    virtual void GetLastTrick(int* first, int* second, int* third); // 70
    // The seat's card in the current trick, natural order (0 none or a seat off the table).
    virtual void GetTrickCard(int seat, int* card); // 65
    // The table's deal and auction fields and the whole computer player into another
    // controller, for a simulation: the copy's play logs stay its own.
    virtual void CopyForSimulation(SkatController& other) const; // 59
    // Claim reset, void clearing and, on the main table with trick statistics on, the
    // statistics trick; with clearFirst the trick places emptied.
    void BeginTurn(bool clearFirst);
    // The computer player's route for the seat; false when it played nothing.
    bool PlayWithPlayer(int seat, bool declarer, std::uint8_t* claim);
    // What the computer would have taken in seat 0's place this trick, into the statistics
    // counters 58-63; changes nothing else.
    void RunStatisticsTrick();
    // Whether the seat's trumps and cards take every remaining trick, by the computer
    // player's judgement; changes nothing.
    bool CanTakeRest(int seat) const;
    // The seat whose card is due in the current trick, -1 when the trick is complete.
    int SeatToPlay() const;

    // --- encodings ---
    static int ToEngineCard(int card) { return ToSkatRankOrder(card); }
    static int FromEngineCard(int card) { return FromSkatRankOrder(card); }
    static std::uint8_t PackBidValue(int value);
    int UnpackBidValue(int packed) const;
    static SkatDeclarationWord MakeDeclarationWord(int contract, int nullVariant, int trumpSuit,
                                                   bool hand);

    // --- strategies ---
    static int StrengthOfStrategyCode(int code);
    // Playing style 1..4 of codes 9..32, 2 for 6 and 7, the settings' default for 0, and the
    // code itself for any other; indexes by style clamp it.
    int PlayStyleOfStrategyCode(int code) const;

    // --- values ---
    void LoadSeatBlock(int mode, int seat);
    void StoreSeatBlockContract(int mode, int seat);
    // The contract in workRecord valued with the estimate; answers the packed value.
    int ComputeDeclaredValue(int seat);
    // The value after play from the declarer's twelve dealt cards (the block must hold them).
    void ComputeFinalValue();
    // Rebuilds the declarer's dealt hand and values the game after play (suit and Grand).
    void ComputeGameResult(bool gaveUp, bool keepFlags);
    // Before declaring: the loss of a declarer who gives up at the bid.
    int ComputeGiveUpLoss(SkatDealState* state, int bid);
    // The value of the finished Null game of the declarer.
    int ScoreNullGame(bool gaveUp);
    // The bookings of a finished Ramsch (points and tricks from the deal state).
    SkatRamschResult ScoreRamschGame(int lastTrickWinner, bool claim);
    // Given-up Ramsch or a given-up game of no known kind.
    int ScoreGivenUpRamsch();

    // The cards in the seat's hand as the computer player counts them.
    int CountHandCards(int seat);
    // The rules in force: the settings' Grand-ouvert value and Schneider line with the
    // program's house variants.
    SkatValueRules ValueRules() const;

    // ===== scoring and the score list (SkatControllerScore.cpp) =====
    // A finished or given-up game valued, booked, counted; the doubling series and the
    // adaptive styles moved on. Raises the settings' count of games played.
    void ScoreGame(bool gaveUp, bool conceded);
    // A game played out; one given up or conceded is scored as such (ScoreGame).
    void EndGame() override { ScoreGame(false, false); }
    // The first non-zero value of the last record (0 for an empty list); turned for a loss
    // in a balance-limit series at a single table.
    int GetLastGameValue() override;
    bool DidHumanWinLastGame() override { return LastGameWon(); }
    bool LastGameWon();
    // A result that arrives from outside (a network peer), listed as it comes.
    void BookResult(int seat, int value) override { BookReportedResult(seat, value); }
    void BookReportedResult(int seat, int value);
    // A game a table is told of: booked as it comes, and its figures taken for the result
    // panel.
    void ApplyReportedResult(const SkatGameResult& result);
    // The figures of the game just scored as a told table shows them (the declarer and the
    // value are the teller's to fill in).
    SkatGameResult ResultFigures() const;
    // The last game booked as a table that did not play it is told it: the figures, the
    // declarer of record (this controller's seat) and its booked value (under a balance limit,
    // where a won game books the value off the two others, that value turned back). The
    // declarer is -1 when nothing is booked.
    SkatGameResult LastBookingAsTold() const;
    void BookPassedGame() override;
    // A value booked for a seat: halved for a lost hand game (unless lost hand games count
    // in full), doubled for Contra, Re and a running doubling series, then listed.
    void BookGame(int seat, int value, bool addToLast);
    void AddScoreRecord(int seat, int value) override { AddScoreRecord(seat, value, false); }
    void AddScoreRecord(int seat, int value, bool addToLast);
    // Takes the last record off the list and restores the header to what it was before that
    // record was booked. Nothing happens on an empty list.
    void UndoLastScoreRecord();
    void CountGameStatistics(int seat, int value);
    // Whose statistics the controller's games count in statistics mode: the person's seat and
    // the settings that keep the person's statistics (a table the director runs for the
    // person counts them there). By default the person sits at seat 0 and the controller's
    // own settings keep them; `kept` null puts the default back and counts nothing.
    void CountStatisticsFor(int seat, SettingsBody* kept);
    // Counters of the list's end and the tournament side (seat -1: the first counter only).
    void CountStatistic(int seat, int kind);
    // The seat's place, the one the two others' places (1 to 3) leave, counted by kind.
    void CountPlacingStatistic(const int places[2], int seat, int kind);
    // The pub story's money of the last game for a seat; answers whether the player is still
    // solvent.
    bool SettleGameMoney(int seat, int amount);
    void SetSettlementMode(int mode) { settlementMode = static_cast<std::int16_t>(mode); }
    bool SettleTableEvent(int seat, TablePhase phase, int kind, int amount);
    // The steps of leaving a game under way (the table's flow books them once a deal):
    // whether leaving at the event (the table's phase) in the room (kind) gives the game up (in
    // free play, in the rooms with stakes, in the bidding or the play); the game given up,
    // scored and listed (false: it could not be listed, and nothing of it is to be settled,
    // never the game before it); and the money of the game left, the last record's, settled
    // as the leaving's. The last answers whether the player is still solvent.
    bool LeavingGivesUpGame(TablePhase phase, int kind);
    bool ScoreLeftGame();
    bool SettleLeftGame(int seat);
    static bool IsScoreListDetached() { return false; }
    // The doubling series after a booking: a game of it used up, a new one started by the
    // selected triggers.
    void AdvanceDoublingSeries();
    // The styles of the adaptive strategy codes 1, 6 and 7 after a game.
    void AdaptPlayStyles();
    // Books a finished Ramsch: every seat it charges, the first on a new record.
    void BookRamschResult(const SkatRamschResult& result);
    // A seat tied with the Ramsch loser booked as losing with it (sign 1), or that undone (-1).
    void BookTiedRamschLoss(int seat, int sign);
    // The declarer's dealt ten cards and the skat into workRecord, sorted and counted.
    void RebuildDealtHand();
    // Moves the seat's money for a record (a copy: tournament points are added to it).
    bool SettleRecordMoney(int seat, SkatScoreRecord record, CashCause cause);
    // Seams of the layers above: the statistics-changed notification, and the director's
    // check whether it takes the list (settling then follows the table's own rule).
    static inline void (*statisticsChanged)() = nullptr;
    static inline bool (*directorAcceptsList)(Handle list) = nullptr;
    // Set while a scratch controller (a saved game being read) initialises: running out of
    // memory then fails quietly, and its player never becomes the program's Skat player.
    static inline bool quietOnNoMemory = false;
    // A score list read elsewhere (a saved game's) takes the place of the one the table held,
    // which is disposed of.
    void TakeScoreList(Handle list);
    // ===== end of scoring and the score list =====

    // --- the saved run ---
    // The 160 bytes from dealCopy through reservedBytes, 16-bit and 32-bit values in the given
    // order; the spare 34 bytes are written as zero.
    void WriteRun(std::uint8_t* bytes, bool bigEndian = false) const;
    // A damaged run (a card outside 0..33 or twice in a deal, the dealer or a seat out of
    // range, an invalid declaration) is refused and changes nothing.
    bool ReadRun(const std::uint8_t* bytes, bool bigEndian = false);
    static void TransferRunLayout(ByteOrderCursor& io);

    // --- saved run (160 bytes, in this order) ---
    std::uint8_t dealCopy[kSkatDeckSize] = {};
    std::uint8_t deck[kSkatDeckSize] = {};
    std::int16_t dealer = 0;
    std::int16_t bidLimits[kSkatSeats] = {};
    std::int16_t bid = kBidPassValue;
    std::int16_t contra = 0;
    std::int16_t re = 0;
    // The trick put away last, as the Last Trick window shows it: one picture-order card per
    // seat (0 none).
    std::int16_t lastTrickCards[kSkatSeats] = {};
    std::int16_t playStyles[kSkatSeats] = {};
    std::int16_t gameDeclared = 0;
    std::int16_t declaration = 0;
    std::int16_t gamesCount = 0;
    std::int16_t lastTrickWinner = -1; // the seat to lead; -1 after a deal
    std::int16_t lastTrickLeader = -1; // the seat that led the trick put away last
    std::int16_t doublingGames = 0;
    std::int16_t claimActive = 0;
    std::int16_t claimer = -1;
    std::int16_t claimPointsOut = 0;
    std::int16_t claimDeclarerPoints = 0;
    std::int16_t claimContract = 0;
    std::int16_t claimNullVariant = 0;
    std::int16_t contraSeat = -1;
    std::int32_t reservedLong = 0;
    std::int16_t reservedShort = 0;
    std::int16_t overbidSteps = 0;
    std::int16_t settlementMode = -1;
    std::uint8_t reservedBytes[34] = {};
    // --- not saved ---
    Handle listHandle = nullptr; // the SkatScoreList
    SkatDealState* dealState = nullptr;
    SkatRulesPlayer* player = nullptr;
    std::uint8_t seatKinds[kSkatSeats] = {0, 1, 1}; // 0 human
    std::uint8_t strategyCodes[kSkatSeats] = {};
    std::uint8_t listMode = 0;
    std::int16_t lastBookedValue = 0;
    std::uint8_t conceded = 0;
    std::uint8_t statisticsMode = 0;
    std::uint8_t reported = 0;
    // What the table keeps here and no saved game holds: the pub story's room, the game clock
    // (seconds of the series) and the human's place at the end of the last list (1 the best).
    std::int16_t room = 0;
    std::int32_t gameClock = 0;
    std::int16_t placing = 0;
    // The exact value of the game being scored (the packed byte cannot hold 312, nor tell 264
    // from 300 or 360 without the setting), and the booking BookGame takes.
    std::int16_t exactGameValue = 0;
    std::int16_t pendingSeat = 0;
    std::int16_t pendingBooking = 0;
    // The program's house variants of the scoring (see SkatValueRules).
    bool lostOverbidAtValue = true;
    bool nullOverbidAtBid = true;
    bool ownLevelsOnAnnounced = true;
    // The computer cards no route chose, by game, phase, role and route.
    CardFallbackCounts playFallbacks{kSkatFallbackNames};
    // The engine's cards refused for breaking the follow rule (each then fell back).
    int engineRefusals = 0;
    // Sees the deal state just before and just after each engine route's turn (the series'
    // checks of what a route may write); empty in play.
    std::function<void(SkatCardRoute, const SkatDealState& before, const SkatDealState& after)>
        engineTurnObserver;

  private:
    // The card play's steps: the card of a route into every view, the lowest legal card when
    // the route chose none, a card from outside (human or peer) checked and taken.
    int ActingSeat(int seat, bool actForSeat, std::uint8_t* claim) const;
    bool PlayByRoute(int seat, SkatCardRoute route, SkatCardRole role, SkatSeatRecord& record,
                     std::uint8_t* claim);
    bool TransferPlayerCard(int seat, SkatSeatRecord& record);
    bool PlayLowestLegalCard(int seat, SkatSeatRecord& record);
    void AfterSeatCard(int seat);
    bool TakeOutsideCard(int seat, int card, bool network);
    int PlayAnsweringSeats();
    void CountTrickStatistics(int winner, int points, bool simulated);
    // The settings the person's statistics are counted in, when they are counted at all.
    SettingsBody* StatisticsKept() const;
    int statisticsSeat = 0;
    SettingsBody* statisticsKept = nullptr;
    // The computer player's record of the taken trick that lies on the table (its cards the
    // ones there, numbered before the current trick), or none.
    const TrickRecord* TakenTrickOnTable() const;

    static constexpr std::int16_t kBidPassValue = 17;
    bool IsSeat(int seat) const { return seat >= 0 && seat < kSkatSeats; }
    int GrandOuvertSetting() const;
};
