// The flow of one Skat deal at a table: the deal, the auction, the declaration, Contra and Re,
// the trick play, the claim and the end of the game. The table on the screen, the director's
// hosted tables and its computer-only games all drive a deal through this one object: it
// answers whose move is due and whether a move is legal, takes a seat's move through one door
// (Apply), plays the computer seats' moves itself and tells what happened as events.
//
// The flow keeps no copy of the game: the controller holds the deal, the bid, the declaration
// and the trick; the flow adds the auction between the deal and its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "games/common/PubMoney.h"
#include "games/common/TableChoice.h"
#include "games/common/TablePhase.h"
#include "games/skat/SkatAuction.h"
#include "platform/Handles.h"

class SkatChooser;
class SkatController;
struct SkatPlayed;
struct SkatGameResult;
struct SkatScoreRecord;
using SkatPlayEnd = TablePlayEnd;

enum class SkatFlowStage : std::uint8_t {
    kAuction,     // a bid or an answer is due
    kDeclaration, // the auction is over; the declarer has not declared yet
    kTrickPlay,
    kGameEnd, // the game is decided (or nobody is to move)
};

enum class SkatMoveKind : std::uint8_t {
    kBid,
    kDeclaration,
    kCard,
    kContra,
    kClaim,
    kGiveUp,         // the seat ends the game early (value: a SkatGiveUpKind)
    kConcede,        // the seat lets a claim reported by the computer's play stand
    kTakeGame,       // the declarer takes up the skat, or plays by hand (hand)
    kAuctionOutcome, // the end of the auction as the table that runs the deal tells it
};

// How a seat ends its game early.
enum SkatGiveUpKind : int {
    kSkatGiveUpTricks = 0, // gives up the remaining tricks (the player's menu, a seat's message)
    kSkatConcedeRest = 1,  // the rest goes to the other side (a misplay that loses)
    kSkatGiveUpAll = 2,    // given up without question: the declarer keeps none of its points
};

// A seat's move as it reaches the table from a person: a click, a key or a network message.
struct SkatMove {
    SkatMoveKind kind = SkatMoveKind::kBid;
    int seat = -1;
    // kBid: the code (a ladder value, kSkatBidHolds, kSkatListenerPasses, kSkatBidderPasses);
    // kDeclaration: the declaration word; kCard: the card (NaturalRankOrder); kClaim: 0 the
    // claim is accepted and ends the game, 1 it is only checked; kGiveUp: a SkatGiveUpKind;
    // kConcede: the claimer whose reported claim the seat lets stand; kAuctionOutcome: the
    // declarer, or kSkatAuctionAllPassed (no seat: the move is the deal's own table's).
    int value = 0;
    // kDeclaration: the two cards put away (a hand game puts away the skat as it lies) and
    // the hand flag; kTakeGame: the hand flag.
    int cardA = 0;
    int cardB = 0;
    bool hand = false;

    static SkatMove Bid(int seat, int code) { return {SkatMoveKind::kBid, seat, code}; }
    static SkatMove Card(int seat, int card) { return {SkatMoveKind::kCard, seat, card}; }
    static SkatMove Contra(int seat) { return {SkatMoveKind::kContra, seat}; }
    static SkatMove Claim(int seat, int flag) { return {SkatMoveKind::kClaim, seat, flag}; }
    static SkatMove GiveUp(int seat, int kind) { return {SkatMoveKind::kGiveUp, seat, kind}; }
    static SkatMove Concede(int seat, int claimer) {
        return {SkatMoveKind::kConcede, seat, claimer};
    }
    static SkatMove TakeGame(int seat, bool hand) {
        return {SkatMoveKind::kTakeGame, seat, 0, 0, 0, hand};
    }
    static SkatMove Declaration(int seat, int word, int cardA, int cardB, bool hand) {
        return {SkatMoveKind::kDeclaration, seat, word, cardA, cardB, hand};
    }
    static SkatMove AuctionOutcome(int outcome) {
        return {SkatMoveKind::kAuctionOutcome, -1, outcome};
    }
};

enum class SkatFlowEventKind : std::uint8_t {
    kDeclared,   // seat: the declarer; value: the declaration
    kCardPlayed, // seat; value: the card (NaturalRankOrder)
    kTrickWon,   // seat: the winner, who leads next; value: the card points it brought its party
    kContra,     // seat: who said Contra or Re
    kClaimed,    // seat: the claimer; value: the claim's flag
    kConceded,   // seat: the seat that gave up the remaining tricks
    kGaveUp,     // seat: the seat that ended the game early; value: its SkatGiveUpKind
    kBooked,     // seat: the declarer of record (0 for a passed deal); value: its booked value
};

// How a claim that the computer's play reports is met by the person at one seat.
enum class SkatClaimAnswer : std::uint8_t {
    kPlayOn,    // nothing to answer (a claim is recorded already, or nobody may accept it)
    kAskPerson, // the person is on the other side: asked whether it gives up
    kStands,    // the claim stands as it is reported (the person is told): the game ends
    kCheckOnly, // the claim is only checked (the person is told) and play goes on
};

struct SkatFlowEvent {
    SkatFlowEventKind kind;
    int seat;
    int value;
    // kCardPlayed: the place of the seat's display row the card left (-1 unknown).
    int place = -1;
};

// How far a table that shows another table's deal from one seat has drawn it: the number of
// that deal's flow's events it has shown (all of them unless bounded), and whether it has put
// away the taken trick that lies as of them. The next card shown begins a new trick.
struct SkatShownBound {
    static constexpr std::size_t kAllEvents = static_cast<std::size_t>(-1);
    std::size_t events = kAllEvents;
    bool trickPutAway = false;
};

class SkatTableFlow {
  public:
    SkatTableFlow() = default;
    explicit SkatTableFlow(SkatController* controller) : skat(controller) {}

    // The controller whose deals the flow runs; a new one starts a new auction.
    void Attach(SkatController* controller);
    SkatController* Controller() const { return skat; }

    // --- who plays ---
    // The seats whose moves the flow makes itself; the others' come through Apply.
    void SetComputerSeats(bool seat0, bool seat1, bool seat2);
    bool IsComputerSeat(int seat) const;

    // --- the deal and the auction ---
    // Deals (keepCards: the deal copy again) and begins the auction; withAuction false: the
    // auction runs at the table that runs the deal (the director's), not here.
    void StartDeal(bool keepCards, bool withAuction = true);
    // Before a deal: no auction runs, nobody has passed or waits.
    void ResetAuction();
    // The auction of the controller's deal: a person's limit (what it has shown by bidding)
    // starts at nothing, a computer seat's is its evaluation.
    void BeginAuction();
    const SkatAuction& Auction() const { return auction; }
    // Whether the seat is out of the auction, or is rearhand still waiting to enter (both
    // false while no auction runs).
    bool HasPassed(int seat) const;
    bool IsWaiting(int seat) const;
    // The computer seats' moves of the auction come through PlayUntil: SkatComputerBid for a
    // table that speaks each step as it comes.

    // --- whose move ---
    SkatFlowStage Stage() const;
    // The seat whose move is due: a bid or answer, the declaration, a card; -1 for none.
    int SeatToMove() const;

    // --- the one door for a person's move ---
    // Whether the move is allowed now; changes nothing.
    bool IsLegal(const SkatMove& move) const;
    // Applies the move; a move that is not allowed is refused (false) and changes nothing.
    // The auction's last bid closes it: its bid and outcome go into the controller. At a table
    // whose deal another table runs (the host's), the auction is closed by that table's
    // outcome alone (AuctionOutcome: a seat or every seat passed, once; the bids heard here
    // may be fewer). The card that fills the trick takes it to its winner (kTrickWon); the
    // trick that ends the game books it (kBooked). At a table told by another of each move, a
    // declaration of a deal every seat passed plays it as Ramsch, as that table does.
    bool Apply(const SkatMove& move);
    // The result the table that runs the deal booked (the director's or the host's, at which
    // this table is a seat), booked here as it comes; false when the deal is booked already.
    bool Apply(const SkatGameResult& reported);
    // The moves the seat may make now, each one Apply takes: in the auction its bids (every
    // ladder value it may bid) or its answers and its pass; in the trick play its playable
    // cards, Contra or Re while it may say it, its claim of the rest and its answer to a claim
    // the computer's play reported and giving the game up; the declarer before its
    // declaration, taking the game up (with the skat or by hand) and giving it up; a game
    // taken up by hand and given up before its declaration is lost as a hand game. A
    // declaration is not
    // listed (its words and put-away cards are too many): IsLegal judges one.
    std::vector<SkatMove> LegalMoves(int seat) const;

    // --- the rules every door asks ---
    // Contra by a defender, then Re by the declarer, once each, in a declared game in play that
    // is not a Ramsch, up to the end of the first trick; a defender only after taking part in the
    // bidding, unless the rules let Contra come without a bid.
    bool MaySayContra(int seat) const;
    // Under the house rule that offers Contra at any time, a Contra or Re the seat says now
    // comes at the wrong time: it stands, and the seat gives the game up without question (the
    // declarer keeps none of its points), an early end booked as any other. Apply takes such a
    // Contra as this rule says; a table shows the loss by asking this before the move.
    bool ContraLoses(int seat) const;
    // The seat that gives up the remaining tricks when the seat's claim of them stands: the
    // other side's. A declarer's claim makes the defender after it concede; a defender's claim
    // makes the declarer give up.
    int ConcedingSeatOfClaim(int claimer) const;
    // A claim the computer's play reported (PendingClaim), as the person at the seat
    // meets it; the answer is given as a move: Concede, or the claim only checked (Claim 1).
    SkatClaimAnswer AnswerToReportedClaim(int claimer, int person) const;
    // The claimer whose reported claim waits for its answer, -1 none.
    int PendingClaim() const { return pendingClaim; }
    // Whether the declarer at the seat may claim the rest now: outside Ramsch, once, before it
    // begins a trick (it leads an empty trick, or the last trick lies waiting to be put away).
    bool MayClaimRest(int seat, bool trickWaiting) const;

    // --- the declaration ---
    // Whether the declarer may choose the Null game of the variant (0 Null, 1 Null Hand,
    // 2 Null Ouvert, 3 Null Ouvert Hand): a hand variant only in a hand game, the others only
    // with the skat taken, and only when its value reaches the bid.
    bool OffersNullGame(int variant) const;

    // --- the play ---
    // Put Away: the taken trick that lies on the table becomes the last trick (as the table
    // that runs the deal names its winner too); its cards stay until the next turn. A full
    // trick not taken yet (its last card came past the flow) is taken by the rules first.
    void PutAway();
    bool IsGameOver() const;

    // --- the end of the game: booked once a deal, by the one rule of every table ---
    // A game is booked as it ends: by its last trick, or by the move that ends it early (given
    // up, a claim that stands), unless the deal is booked at the table that runs it (the
    // director's or the host's): this flow then only ends the game, and takes the result that
    // table reports.
    void SetBookedElsewhere(bool elsewhere) { bookedElsewhere = elsewhere; }
    // Whether the declarer gave its game up (given up, overbid, a misplay, the other side's
    // claim): the early end the game is booked with.
    bool DeclarerGaveUp() const { return declarerGaveUp; }
    // The player leaves the table in the table's phase, in the room. A game under
    // way that leaving gives up is given up and booked here, once, and its money settled as
    // the leaving's (a game booked already has only its money settled, if that is still
    // due); any other leaving settles its own money (the auction's penalty, a series' pot).
    DealBooking LeaveDeal(TablePhase phase, int room, std::int32_t stake);
    // The player leaves a table whose deal is another table's flow's (the director's, which
    // gives the seat's game up there): the leaving's own money is settled at the player's
    // table, as the table's controller rules it.
    static DealBooking LeaveSeatOfOtherDeal(SkatController& table, TablePhase phase, int room,
                                            std::int32_t stake);
    bool IsBooked() const { return booked; }
    // Whether the deal's money is settled at this table, and its stake (what the game is worth
    // there: GameMoney of the table's settings and room). A table whose deal ends here settles
    // its money with the booking; the others book the game alone.
    void SetDealMoney(bool settles, std::int32_t dealStake);
    // What the deal's end booked so far: the game, its money, the cash it moved and whether the
    // player can still pay.
    const DealBooking& Booking() const { return dealBooking; }

    // --- the deal played on by itself ---
    // The one loop of a table whose moves come without a screen (the director's computer-only
    // games, the benchmarks, matches and series): while the game is not decided, the chooser
    // answers for the seat due (the auction's, the declarer's, then the cards'). The auction's
    // last move closes it; a deal every seat passed is played as Ramsch when the table's rules
    // say so, else ended and booked as passed (either the table's own step, asked for seat -1:
    // a chooser that stops there leaves the deal as it stands; a table that entered the play of
    // a deal with no record of its auction takes nobody bid for every seat passed). A computer
    // declarer that cannot reach its bid gives the game up.
    // The first turn begins after the declaration; a closed trick is told to the chooser and put
    // away, the trick that decides the game left lying. Stops when the chooser stops, when a
    // seat gives no move or the door refuses one (nothing changed then), or after mostMoves
    // moves. A closed trick waiting when it is called is told first.
    SkatPlayEnd PlayUntil(SkatChooser& chooser, int mostMoves = kMostDealMoves);
    // More moves than a deal takes: every step of the auction up the ladder by three seats, the
    // declaration and thirty cards.
    static constexpr int kMostDealMoves = 3 * 64 + 1 + 30;
    // Whether the auction closed with every seat passed and no game declared.
    bool IsPassedDeal() const;
    // Whether the table's rules play a deal every seat passed as Ramsch.
    bool PlaysRamschOnPass() const;

    // --- computer-only play ---
    // A whole deal with every seat the computer's: dealt, bid, declared, played out and
    // booked. Nothing is booked when all pass and the rules play a passed deal not as Ramsch.
    // False (nothing booked) when a computer seat played no card.
    bool PlayComputerDeal();

    // --- what happened ---
    const std::vector<SkatFlowEvent>& Events() const { return events; }

  private:
    // The full trick that went to its winner is put away: it becomes the last trick (the Last
    // Trick window's), and unless the game is over its cards, readable until now, leave the
    // table and the next turn begins (the first turn after the declaration too).
    void PutAwayAndBeginTurn();
    // A deal every seat passed that the table does not play (no Ramsch) ends: booked as
    // passed, once; it moves no money. False when the deal is booked already.
    bool EndPassedDeal();
    // The auction is over: the final bid and the outcome into the controller. The outcome is
    // the auction's, or the one given (a declarer named from outside); answers it.
    int CloseAuction();
    int CloseAuction(int outcome);
    // The computer declares (or the passed game is played as Ramsch); false when the
    // computer declarer cannot reach its bid.
    bool DeclareComputerGame();
    // The computer's card for the seat whose card is due; false when the seat is not to move
    // or played nothing. claims: the seat reported that it takes the rest.
    bool PlayComputerCard(int seat, bool* claims);
    // The winner of the auction takes the game, with the skat or by hand; nobody bid: at 18.
    void TakeGame(int seat, bool hand);
    // The computer seat due makes its move of the auction, one step at a time (kNone when the
    // move due is no computer seat's); the auction's last move closes it.
    SkatComputerStep RunComputerStep();
    // The computer's move for the seat due (played.seat): its step of the auction, its
    // declaration (or its game given up when it cannot reach the bid), a passed deal played as
    // Ramsch (no seat), its card. False when it made none; the auction's step and a card's
    // claim go into played.
    bool PlayComputerMove(SkatPlayed& played);
    // A full trick lying on the table: taken by the rules if its last card came past the flow,
    // told to the chooser once, and put away unless it ended the game. False when the chooser
    // stopped play.
    bool EndLyingTrick(SkatChooser& chooser);
    bool IsTrickFull() const;
    // A deal every seat passed at a table that entered its play with no record of its auction.
    bool IsPassedPlayEntered() const;
    // A full trick after a card goes to its winner at once.
    void AfterCard();
    // The full trick to its winner, who leads next; answers the winner; a trick taken already
    // stays as it is. The game's last trick books it.
    int CompleteTrick();
    // A new turn: the trick places emptied (clearFirst) and the turn's checks.
    void BeginTurn(bool clearFirst);
    // The game has ended: played out, claimed, given up (before or after the declaration) or
    // conceded by a defender. False when the deal was booked already.
    bool BookGame(bool gaveUp, bool conceded);
    // The same with the game's money, as a table in the pub books its deal: the game booked
    // (unless booked already), then its money settled at the stake, each once a deal.
    DealBooking BookDeal(bool gaveUp, bool conceded, std::int32_t dealStake);
    bool BookPassedGame();
    bool BookReportedResult(const SkatGameResult& result);
    // The game played out, booked with its money where the table settles it.
    void BookPlayedOut();
    void AddToBooking(const DealBooking& done);
    bool IsSeat(int seat) const { return seat >= 0 && seat < 3; }
    bool IsLegalBid(int seat, int code) const;
    bool IsLegalDeclaration(const SkatMove& move) const;
    bool IsLegalClaim(const SkatMove& move) const;
    bool IsLegalGiveUp(const SkatMove& move) const;
    bool IsLegalConcession(const SkatMove& move) const;
    bool IsLegalTakeGame(const SkatMove& move) const;
    bool IsLegalAuctionOutcome(const SkatMove& move) const;
    // The auction's move that decided it closes it, unless another table runs the deal.
    void CloseDecidedAuction();
    // Contra or Re in time, or at the wrong time under the house rule; at a table whose deal
    // another table runs, also the Contra that table took, whenever it arrives.
    bool IsLegalContra(int seat) const;
    bool ApplyContra(int seat);
    // The steps of the moves that end a game early; each answers whether the declarer gave up.
    bool EndByGiveUp(const SkatMove& move);
    bool EndByClaim(int claimer);
    bool Concede(int conceding);
    // The game ended early: booked here unless the table that runs the deal books it.
    void BookEarlyEnd(bool gaveUp);
    // What a person has shown by bidding or holding: its limit becomes the value (the player
    // window's bid value, and whether it took part in the bidding for Contra).
    void NoteOwnBid(int seat, int value);
    // The controller's bid follows the auction's after each of its moves.
    void MirrorBid();
    void Note(SkatFlowEventKind kind, int seat, int value, int place = -1) {
        events.push_back({kind, seat, value, place});
    }

    SkatController* skat = nullptr;
    SkatAuction auction{0, nullptr};
    bool auctionRuns = false;
    // The auction's end is in the controller (its declarer and bid).
    bool auctionClosed = false;
    // A game was declared and its first turn has not begun.
    bool turnDue = false;
    // The tricks the flow took to their winners this deal, and those told to a chooser.
    int tricksClosed = 0;
    int tricksTold = 0;
    bool booked = false;
    bool moneyBooked = false;
    bool bookedElsewhere = false;
    bool declarerGaveUp = false;
    bool endedEarly = false;
    int pendingClaim = -1;
    bool settlesMoney = false;
    std::int32_t stake = 0;
    DealBooking dealBooking;
    void NoteBooking();
    // Settles the deal's money by the call given, once: what it moved and whether the player
    // can still pay go into done.
    template <class Settle> void SettleMoney(DealBooking& done, Settle settle);
    bool computer[3] = {true, true, true};
    std::vector<SkatFlowEvent> events;
};

// Deals the given cards as they lie, without a shuffle or a random number drawn: the hands of
// seats 0, 1 and 2 (ten cards each), then the two of the skat; the dealer is the seat given
// (kept when it is no seat). A deal that comes from elsewhere (held in a saved game, or told by
// the table that runs it) is dealt so; its auction is the flow's that runs the deal.
void DealGivenCards(SkatController& skat, const std::uint8_t* cards, int dealerSeat);

// A flow as one seat's table shows it: every seat counted from that seat (0 the seat itself,
// 1 the seat after it, 2 the seat before it). A player's table at a table the director runs
// reads the director's flow through it; a table that runs its own deal sees its flow from
// seat 0, where the view changes nothing.
class SkatSeatView {
  public:
    // bound: how far the table has shown the flow's events; every question about the play
    // answers as of it (by default as the flow stands).
    SkatSeatView(const SkatTableFlow& flow, int seat, SkatShownBound bound = {})
        : flow(&flow), own(seat), bound(bound) {}

    const SkatTableFlow& Flow() const { return *flow; }
    int OwnSeat() const { return own; }
    const SkatShownBound& Bound() const { return bound; }
    // Whether the view answers as of a bound (a table told of the moves one by one), not as
    // the flow stands.
    bool IsBounded() const { return bound.events != SkatShownBound::kAllEvents; }
    // The bound moved on: up to and including the flow's next event of the kind by the seat
    // seen at `view` (every event when none comes); the taken trick that lies as of the
    // bound put away (nothing while it is not complete, or it ended the game). A bound
    // past the flow's events (a deal before the flow's last) starts again at its first.
    SkatShownBound Through(SkatFlowEventKind kind, int view) const;
    SkatShownBound TrickPutAway() const;
    // Whether the game is booked as of the bound.
    bool IsBooked() const;
    int ToView(int seat) const;
    int ToSeat(int view) const;

    SkatFlowStage Stage() const { return flow->Stage(); }
    int SeatToMove() const { return ToView(flow->SeatToMove()); }
    // The auction: its bid, who bids and who hears it, whether an answer is due, the seat the
    // due move addresses, each seat's passed and waiting flags, and its outcome (a seat,
    // kSkatAuctionAllPassed or kSkatAuctionOpen).
    int Bid() const { return flow->Auction().Bid(); }
    int Bidder() const { return ToView(flow->Auction().Bidder()); }
    int Listener() const { return ToView(flow->Auction().Listener()); }
    bool AwaitsAnswer() const { return flow->Auction().AwaitsAnswer(); }
    bool IsForehandAlone() const { return flow->Auction().IsForehandAlone(); }
    int AuctionSeatToMove() const { return ToView(flow->Auction().SeatToMove()); }
    int Counterpart() const { return ToView(flow->Auction().Counterpart()); }
    SkatAuctionRoles Roles() const;
    // What the seat has shown it would bid: a computer seat's limit, a person's last bid.
    int SeatLimit(int view) const;
    bool HasPassed(int view) const { return flow->HasPassed(ToSeat(view)); }
    bool IsWaiting(int view) const { return flow->IsWaiting(ToSeat(view)); }
    int Outcome() const;

    // --- the deal and the play, as the seat may see them ---
    // Whether the flow holds a deal at all (none: every question below answers nothing).
    bool HasDeal() const;
    int Dealer() const;
    // A seat's display row of ten (NaturalRankOrder, 0 for a place played): the seat's own, and
    // the declarer's of an Ouvert game once it is declared; any other seat's row is all empty.
    void HandRow(int view, std::uint8_t* cards) const;
    bool HandShown(int view) const;
    // How many cards the seat holds; what they are is its own.
    int CardCount(int view) const;
    // The card the seat has put into the trick that lies (NaturalRankOrder, 0 none), the seat
    // that led it (a trick taken by its winner shows from its leader while it lies; -1 without
    // a deal), the seat whose card is due (-1 none) and the trick's number (1 to 10, 11 over).
    int TrickCard(int view) const;
    int TrickLeader() const;
    int SeatToPlay() const;
    int TrickNumber() const;
    // Whether the first trick is under way, or lies taken by its last card (until it is put
    // away): the announcements stay on the seats' plates through it.
    bool InFirstTrick() const;
    // The declared game: whether one is, its declarer (a Ramsch has none: seat 0 until it is
    // booked, then the seat its booking names), its declaration word, its kind (SkatGameType),
    // trump suit and Null variant, and whether it is played by hand.
    bool GameDeclared() const;
    int Declarer() const;
    int Declaration() const;
    int GameType() const;
    int TrumpSuit() const;
    int NullVariant() const;
    bool IsHandGame() const;
    // Contra and Re said, and who said Contra (-1 none).
    bool Contra() const;
    bool Re() const;
    int ContraSeat() const;
    // A claim of the rest under way and its claimer (-1 none).
    bool ClaimActive() const;
    int Claimer() const;
    // The skat, to the declarer alone once it has taken it up (the two cards it put away once
    // it has declared); false to any other seat, in a hand game, a Ramsch and in the auction.
    bool SkatCards(int* first, int* second) const;
    // The card points the table shows for the seat: in a Ramsch its own, in a game its party's.
    int CardPoints(int view) const;
    // The last trick taken as of the bound (the Last Trick window's): each seat's card in it
    // (NaturalRankOrder, cards[view]), the seat that led it and the seat that won it; false,
    // every card 0 and both seats -1, before the deal's first trick is taken.
    bool LastTrick(int* cards, int* leader, int* winner) const;

    // --- the hand rows and the played-card windows ---
    // A seat's row for a window that lays its hand open on purpose (an Ouvert declarer's, a
    // hand shown after a claim or a game given up, the open cards of a practice table): the
    // cards the seat holds as of the bound (NaturalRankOrder, 0 for a place played), whoever
    // it is. The table decides when such a window is open; HandRow is what the seat sees.
    void OpenRow(int view, std::uint8_t* cards) const;
    // The tricks taken as of the bound, in their order (the Cards Played window's): trick
    // `index` (0 the first) with each seat's card (NaturalRankOrder, cards[view]), the seat
    // that led it and the seat that won it; false, every card 0 and both seats -1, for a trick
    // not taken.
    bool TakenTrick(int index, int* cards, int* leader, int* winner) const;
    // The two cards that lie apart once a game is declared (those put away, a hand game's
    // skat), to the declarer's own table; false, both 0, to any other seat, before the
    // declaration and in a Ramsch.
    bool CardsLaidAway(int* first, int* second) const;

    // --- the trick play, the claims, the player boxes and the bid shown ---
    // The seat that takes the trick on the table: the winner of a trick taken as it lies, else
    // the seat whose card holds it so far; -1 with no card on the table.
    int TrickWinner() const;
    // Whether the declarer's claim of the rest is secure (IsClaimSecure) as the deal lies; when
    // not, group names the suit 0..3 at fault or kClaimJacks.
    bool ClaimIsSecure(int* group) const;
    // Whether the seat's claim of the rest holds (ClaimOfSeatHolds) as the deal lies.
    bool ClaimHolds(int view) const;
    // The player box's tally: the trumps played in the tricks so far and those the seat holds
    // (both 0 in a game without trumps or without a deal). As the flow stands, the held ones
    // are the computer player's count (SkatRulesPlayer::GetTrumpTally); as of a bound, those of
    // the seat's hand as it stood then.
    void TrumpTally(int view, int* played, int* held) const;
    // What the seat's hand was worth in the auction by the computer's evaluation, as a bid
    // value (0 without a deal).
    int HandWorth(int view) const;
    // The bid the game is played at once the auction has closed (17 or less when every seat
    // passed; 0 without a deal).
    int GameBid() const;
    // Whether the computer plays the seat.
    bool IsComputerSeat(int view) const;
    // The strategy code of the seat's play style at the deal's table (0 without a table).
    int StrategyCode(int view) const;

    // --- the game's end (the result panel, the score list and the series' end) ---
    // The skat as it lies at the game's end (the two cards put away, or as dealt): the result
    // shows it to every seat.
    void EndSkat(int* first, int* second) const;
    // The declared game's contract byte (Hand, Schneider and Schwarz announced, Ouvert) and
    // the steps it is overbid by.
    int Contract() const;
    int OverbidSteps() const;
    // The figures the booking valued the game by: the matadors' figure (it counts the Game
    // level with them), with or without the Club Jack, Schneider and Schwarz reached.
    int MatadorsFigure() const;
    bool WithClubJack() const;
    bool Schneider() const;
    bool Schwarz() const;
    // Whether the seat has taken a trick: in a Ramsch itself (its "no trick" beside its name),
    // in a game its party.
    bool TookTrick(int view) const;
    // The score list's last line as of the bound (the game before it while the game is booked
    // only after the bound), its seats counted from the viewer; false, and an empty line, when
    // the list has none.
    bool LastLine(SkatScoreRecord* line) const;
    // Whether that line's declarer won; false without a line. (The value it books is shown
    // by the showing table's own settings: SkatLineValue.)
    bool LastWon() const;
    // Whether the game is one of a Bock round (it counts twice), as of the bound: a booking
    // after the bound has moved the round on already.
    bool InBockRound() const;
    // The score list the deal is booked into, its seats as the flow counts them: for what no
    // seat changes (its count of games, whether a seat has reached the series' end).
    Handle ScoreList() const;
    // A copy of that list with every line and total turned to the viewer's seat, for the
    // viewer to keep (the caller owns it); null without a sound list.
    Handle ScoreListFromSeat() const;

    // --- the deal as recorded, for a record of it (not for the table to draw) ---
    // The 32 cards as dealt, counted from the seat: its own ten, the seat after it's, the seat
    // before it's, then the skat (NaturalRankOrder; all 0 without a deal).
    void DealtCards(std::uint8_t* cards) const;
    // The declarer the deal records: 0 while the auction is open and after a pass that is not
    // played as Ramsch; -1 without a deal.
    int RecordedDeclarer() const;
    // The declaration as the deal records it (a hand game's word with its hand bit, a passed
    // deal kDeclAllPassed once booked); 0 before the declaration or the booking is shown.
    int RecordedDeclaration() const;
    // The deal's hand flag (1 hand, 7 given up, else 0; 0 before the declaration is shown; -1
    // without a deal).
    int HandFlag() const;
    // Whether the trick on the table lies taken by its last card, not yet put away.
    bool TrickLiesTaken() const;

  private:
    // The play as the events up to the bound tell it; kept for the flow's count of events.
    struct Replay;
    // The deal as of the bound, which the questions read: as the flow stands when the view has
    // no bound, else as the events up to the bound tell it.
    struct AtBound;
    AtBound State() const;
    const Replay& Replayed() const;
    // The events shown: the bound, or all of them.
    std::size_t ShownEvents() const;
    // The seat's display row as of the bound, shown or not.
    void RowAsShown(int seat, std::uint8_t* cards) const;
    const SkatTableFlow* flow;
    int own;
    SkatShownBound bound;
    mutable std::shared_ptr<const Replay> replay;
};
