// The Schafkopf table controller: lays out and deals the 32 (or 24) cards, asks the four seats
// "Do you want to play?" and the questions after it, and turns their answers into the game,
// the declarer and the parties that play starts with, in each partnership mode (fixed
// partners, the two partner cards, the German call) and each rule for a deal that all passed.
#pragma once

#include <cstdint>
#include <vector>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/schafkopf/SchafkopfComputerBase.h"

class SchafkopfComputerPlayer;
struct SchafkopfOptions;

// The seats' answers in the bidding.
enum BidWord : std::int16_t {
    kBidNotAsked = 0,
    kBidNo = 1,
    kBidIPlay = 2,
    kBidStock = 3, // the dealer passes and pays into the pot
    kBidNoRequiredSolo = 4,
    kBidGood = 8,   // gives way in the game choice
    kBidReady = 16, // the game is named
    kBidYes = 128,  // plays its required solo now
};

// The questions of the bidding, in the order a deal can meet them.
enum SchafkopfPhase : std::int16_t {
    kPhaseNotStarted = 0,
    kPhaseAsking = 1,
    kPhaseRequiredSolo = 2,
    kPhaseCallAce = 4,
    kPhaseNameGame = 8,
    kPhaseNamed = 16,
    kPhaseWait = 32,
    kPhaseStartPlay = 64,
    kPhaseFixedPartners = 128,
    kPhasePartnerCards = 256,
};

inline constexpr int kThirdRunSize = 12;

class SchafkopfController : public DoppelkopfController {
  public:
    ~SchafkopfController() override;

    // Operations of the lower levels that this level fills.
    int GetOwnGameKind() override;
    bool IsOpenSeries() override;
    SeriesEndRule GetSeriesEndRule() override; // the Schafkopf record's rule
    void NewDeal(bool keepCards) override;
    bool IsDoppelkopf() override;
    void SortHandRow(int seat) override;
    void HandOutCards(int requiredCount, bool requiredOn) override;
    // The game the computer would bid with the seat's hand (the human's suggestion).
    void GetSeatGameType(int seat, GameType* type) override;
    bool Announce(int kind) override;
    // Whether seat 0 may announce the doubling now: Contra and Sup by the other side, Re and
    // Resup by the declaring side, each answering the one before it, on a full hand.
    bool CanAnnounce(int kind) override;
    // Whether the seat announced during the current trick.
    bool IsAnnounced(int seat) override;
    void PassDealInfo() override;
    bool IsAnswerWord(int word) const override;
    // The Call Game is played in the rules' trump suit; a solo in play has its declarer; the
    // bidding and the game in play stand where the rules' partnership mode can lead them; the
    // pot holds no more than a bill books.
    bool IsGameOfRules() const override;
    // Refuses a word that is no answer of the bidding; nothing changes then.
    void SetBid(int seat, int word) override;
    int StepBidding(int seat) override;
    bool HasAnswered(int seat) override;
    void BuildListRecord(GameRecord* record, GameBill* bill) override;
    void ScoreListRecord(GameBill* bill) override;
    bool IsGameDecided() override;
    bool AwardRemainingPoints(int seat, bool ignored) override;
    void RecordClaim(bool flag, int seat) override;
    // A claim holds only when the seat's own cards take every trick left, wherever the cards
    // out lie (the last trick included); the game is not changed by the test.
    bool CanClaimRest(int seat) override;
    // Whether the seat may claim the remaining tricks at all: a Beg's declarer, who must take
    // no trick, has nothing to claim.
    bool MayClaimRest(int seat);
    // A claim's rest: the claimer's side takes every card still out, whether the claim is
    // taken as made or a seat gives up to it. In a Beg and in a deal all passed (a Ramsch, a
    // Leaster) the claimer itself takes it (the answer is the claimer). Otherwise a computer
    // seat's claim on the side of the table's person (seat 0, a person's seat, whose known
    // partner the claimer is) goes against the person's first listed opponent, and the rest
    // as at the Doppelkopf table (against the seat that gives up, or for a claim of its own
    // party against an opponent).
    int RestAgainst(int claimer, int conceder) override;
    // A deal all passed and played out (a Ramsch, a Leaster): every seat plays for itself.
    bool IsEachAlone();
    // Whether both seats are listed in the same party (the partner is known by then).
    bool AreKnownPartners(int seat, int other);
    // Settles the finished game, doubles it in a bock game, lists it, starts bock games after
    // a bock event, books the pot and counts the statistics (the two values are not used).
    void EndGame() override;
    bool PlayComputerCard(int seat, char* text, char* secondText, bool* claim) override;
    // Takes back the solo count, the dealer's step and the pot of the finished game before it
    // is dealt again (the list record goes with UndoLastGame).
    void AdjustAfterGame(int ignored, bool flag) override;
    // Every counter of the options' statistics, the balance included.
    void ClearStatistics() override;

    // The operations this level adds, in slot order. Init answers false when the computer
    // player could not be made.
    virtual bool Init(SettingsBody* settings, SchafkopfOptions* options, DoppelkopfOptions* rules,
                      bool countsStatistics);
    virtual void SetOptions(SchafkopfOptions* options);
    virtual int GetBid(int seat);
    virtual void HandOverPlay(int seat);
    virtual bool MayGiveWay(int seat);
    virtual bool MayPutInPot(int seat);
    // Answers the seat's current game word (and its suit). On the way it evaluates the seat's
    // game types when they are not evaluated yet (the seat after the dealer leading), and a
    // computer seat asked in the first round bids "I play" or No with the word.
    virtual GameTypeWord EvaluateAndBid(int seat, int* suit);
    // The seat's current game word (and its suit) as EvaluateAndBid answers it, without the
    // computer seat's answer to the asking: only a hand not weighed yet is weighed first.
    GameTypeWord SeatGameWord(int seat, int* suit);
    virtual void GetSeatChoice(int seat, GameType* type, SchafkopfCall* call);
    virtual bool WantsExtrasItem();
    virtual bool ListCallableSuits(int seat, bool* suits, bool* blank);
    virtual bool ChooseCalledSuit(int seat, SchafkopfCall* call);
    // The seat plays the Call Game with the Ace of the call; a suit the seat may not call is
    // refused and nothing changes.
    virtual bool CallAce(int seat, const SchafkopfCall& call);
    virtual int FindPlayingSeat();
    // False when the deal is void: all passed under the new-deal rule, or an unknown
    // partnership mode. A void deal is no game of the series: the count of games goes back to
    // what it was before the deal, so that the next deal carries the same number.
    virtual bool StartPlay();

    // The table's decisions, taken here so that any driver of the seats (the table for the
    // human, the series runs and a director for computer seats) runs the same rules.
    // A computer seat's game in the rounds that name the games: it takes the play when it
    // outranks every game the seats from the leader up to it named, else the seat gives way
    // (Good). Answers whether it took the play.
    bool NameComputerGame(int seat, GameTypeWord word);
    // The seat names its game (after Ready): it takes the play with it.
    void NameHumanGame(int seat, const GameType& game);
    // The seat calls the Ace of the call and stands first in the declaring party.
    void CallAceAsDeclarer(int seat, const SchafkopfCall& call);
    // Two partner cards in one hand: the seat plays alone without calling (the first party
    // left open), or plays "1st Trick" as declarer.
    void PlaySecretSolo();
    void PlayFirstTrick(int seat);
    // A card of the seat that the rules refused: whether the misplay ends the game (by the
    // options, or by the pub's house rule), whether the seat plays on the declaring side, and
    // whether the remaining tricks go to the seat's own side (a Beg, a Ramsch) rather than to
    // its opponents.
    struct Misplay {
        bool endsGame = false;
        bool declaringSide = false;
        bool tricksToOwnSide = false;
    };
    Misplay JudgeMisplay(int seat, bool houseRule);
    // What the finished game's bill says: a declared solo won or lost by its declarer, a deal
    // all passed played out (lost in a Ramsch, won in a Leaster, or shot the moon), nobody
    // played, fixed partners parted 60 to 60 with no decision, or the pair the bill lists won.
    enum class ResultKind : std::uint8_t { kSolo, kAllPassed, kNobodyPlayed, kNoDecision, kPair };
    struct Result {
        ResultKind kind = ResultKind::kNobodyPlayed;
        int verdict = 0;          // a solo or a deal all passed: 1 won, -1 lost, 0 neither said
        bool shotTheMoon = false; // a deal all passed: one seat took every trick
        int seat = -1;            // the seat named first (the declarer, the pair's first)
        int second = -1;          // the pair's second seat
        int points = -1;          // the winning side's card points (the soloist's side's); -1 none
        // The declaring seat called its partner (the German call, or a call of two partner
        // cards): the caller is the first of the declaring party.
        bool partnerCalled = false;
        // Extra points: a Call Game's tally of the seats that caught a trumps Ace, in the order
        // they caught it; empty in a solo or where the options count no extras.
        std::vector<int> foxCatchers;
        bool withExtras = false;
    };
    Result ReadResult();
    // The two ends of the asking at a table of computer seats (the director's tables, the
    // computer-only games), for the rounds that ask the seats one by one: before the asking a
    // computer seat 0 is not yet asked; after it the bidding steps once and seat 0's game is
    // the one named for it.
    void OpenComputerBidding();
    void CloseComputerBidding();

    // The card the computer would play for seat 0; the table's state is left as it was.
    // kind receives the announcement the move would make, -1 for none; flag whether the card
    // would come with the claim of every remaining trick.
    int SuggestCard(int* kind, bool* flag);
    // The pub's money when the player leaves the Schafkopf table (see SettlePubEvent).
    bool SettlePubEventSchafkopf(int seat, TablePhase tablePhase, int room, std::int32_t amount);

    // The third saved run: 12 bytes, i32s (little-endian unless asked for the other order):
    // firstPlayerSeat, the suit and the word of humanGameType. A damaged run (a seat outside -1 to
    // 3, a suit outside 0 to 4 and 255, unknown word bits) is refused and changes nothing.
    void WriteThirdRun(std::uint8_t* bytes, bool bigEndian = false) const;
    bool ReadThirdRun(const std::uint8_t* bytes, bool bigEndian = false);
    // Turns or lists the run's fields in an image (the cursor's mode), touching no controller.
    static void TransferThirdRunLayout(ByteOrderCursor& io);

    SchafkopfComputerPlayer* Game() const;

    std::int32_t firstPlayerSeat = -1;
    GameType humanGameType{0, 0};
    SchafkopfOptions* schafkopfRules = nullptr;

    // The pot as it was before the last game was settled, for AdjustAfterGame.
    std::int16_t potUnitsBeforeGame = 0;

  protected:
    ComputerPlayer* CreatePlayer() override;
    StatisticsCounters Counters() override;
    void RunRestoring(void (*step)(DoppelkopfController&, void*), void* context) override;
    SeriesRules LineSeriesRules() override;
    void MarkFinalSoloSeat(int seat) override;

  private:
    bool IsNo(int seat) const;
    bool AllPassed() const;
    bool VoidDeal();
    bool IsHumanSeat(int seat) const;
    // The first seat from the one after the dealer whose hand holds the card; -1 (with a debug
    // report) when the deck has no holder.
    int FindHolder(int card);
    void ForceCallGame();
    void StepPartnerCards(int seat);
    void TakeCall(int seat);
    void SetFixedParties(int seat);
    void CompleteOtherParty();
    int FirstAceOfAnother(int seat);
    void MendOwnAceCall(int seat);
    bool TurnLoneCallGameIntoSolo(int seat);
    void BookStock(int seat);
    // With fixed partners the deal fixes the game in play: a Call Game with no Ace called, the
    // partners sitting across from each other.
    bool IsPlayOfFixedPartners() const;
    // A solo in play is one the rules let a seat bid, and the one its declarer bid or named
    // (the Suit Solo also comes of the play).
    bool IsSoloOfRules() const;
    // Play has started and some seat still holds a card.
    bool IsGameInPlay() const;
    int SeatAfterDealer() const { return ForehandSeat(); }
};

extern SchafkopfComputerPlayer* gSchafkopfComputerPlayer;
