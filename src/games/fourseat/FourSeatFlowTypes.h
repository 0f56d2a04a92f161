// The words of a deal at a four-seat table (Schafkopf and Doppelkopf): where the deal stands,
// a seat's move as it reaches the table, and what happened, as the table's flow tells it.
// The flow (FourSeatTableFlow) answers whose move is due and takes every move through one
// door; each line's bidding rounds (the questions before the first card) are a FourSeatRounds
// the flow asks while the bidding lasts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum class FourSeatStage : std::uint8_t {
    kBidding,   // a seat's answer to the bidding's current question is due
    kTrickPlay, // a card (or an announcement before it) is due
    kGameEnd,   // the game is decided (or nobody is to move)
};

enum class FourSeatMoveKind : std::uint8_t {
    kAnswer,           // value: the answer word of the current question
    kGameChoice,       // value: the game type word; suit: its suit
    kExchange,         // value: the count of cards given; cards: the cards
    kCard,             // value: the card
    kAnnouncement,     // value: the announcement's kind
    kClaim,            // value: kClaimMade, kClaimChecked or kClaimNoted
    kGiveUp,           // value: kGiveUpPlain, kGiveUpAlone or kGiveUpMisplay
    kConcede,          // value: the claiming seat whose claim the seat gives up to
    kAskAnnouncements, // value: the seat not asked (-1 none): the computer seats say theirs
    // --- the bidding's steps between the answers ---
    kAsk,           // the current question is put to the seats afresh; value: 1 the persons'
                    // seats passed before the asking (their relays reported it)
    kContinue,      // the table's "Continue" once a round is over: the bidding steps on
    kOwedSolo,      // the series' last round: the required solo a seat owes is its game
                    // (refused when no seat owes one)
    kEndBidding,    // the bidding is over: play starts, or the deal ends unplayed
    kRelayedAnswer, // value: the answer word (a table whose order another keeps; the host judges)
    kRemoteAnswer,  // value: the answer; question: the question the seat was given it in
    kReportedPass,  // a person's pass to the deal's first question, reported before the asking
    kReportedReservation, // a person's "Reservation" to it, reported so: the game is judged
    kSettledGame,   // the game a table run elsewhere started: seat the declarer (-1 none),
                    // value its game word, suit its trump suit; the bidding ends with it
    // The seat's word as its answer to the current question stands, for a director that
    // reports the seats in its own order: a computer seat not yet asked this deal decides it
    // now (Doppelkopf's rounds; nothing is told).
    kStandingAnswer,
};

struct FourSeatMove {
    FourSeatMoveKind kind = FourSeatMoveKind::kAnswer;
    int seat = -1;
    int value = 0;
    int suit = 0;
    std::uint8_t cards[4] = {};
    // kCard: the second of two equal cards of the hand row leaves it (Doppelkopf's doubles).
    bool secondCopy = false;
    // kRemoteAnswer: the question (the line's phase word) the answer was given to.
    int question = 0;
    // kSettledGame of a card exchange: the seat that picked the cards up (seat: the one that
    // asked for the exchange); -1 otherwise.
    int partner = -1;

    static FourSeatMove Answer(int seat, int word) { return {FourSeatMoveKind::kAnswer, seat, word}; }
    static FourSeatMove Choice(int seat, int word, int suit) {
        return {FourSeatMoveKind::kGameChoice, seat, word, suit};
    }
    static FourSeatMove Card(int seat, int card) { return {FourSeatMoveKind::kCard, seat, card}; }
    static FourSeatMove CardCopy(int seat, int card, bool second) {
        FourSeatMove move{FourSeatMoveKind::kCard, seat, card};
        move.secondCopy = second;
        return move;
    }
    static FourSeatMove Announcement(int seat, int kind) {
        return {FourSeatMoveKind::kAnnouncement, seat, kind};
    }
    // A claim of every trick left: made (it ends the game when it holds), only checked (the
    // answer is whether it would hold; nothing changes), or noted (a claim the table plays on
    // against: the game records it, as the game line shows it, and goes on).
    static constexpr int kClaimMade = 0;
    static constexpr int kClaimChecked = 1;
    static constexpr int kClaimNoted = 2;
    static FourSeatMove Claim(int seat, int flag) { return {FourSeatMoveKind::kClaim, seat, flag}; }
    // A seat gives up the game in play: the cards not yet taken go against it. Alone: the seat
    // is booked alone against the others (Doppelkopf: its lost solo). Misplay: the misplay rule
    // ended the game; the rest goes against the seat as a claimed rest.
    static constexpr int kGiveUpPlain = 0;
    static constexpr int kGiveUpAlone = 1;
    static constexpr int kGiveUpMisplay = 2;
    static FourSeatMove GiveUp(int seat, int how) { return {FourSeatMoveKind::kGiveUp, seat, how}; }
    // A person's seat gives up to the claim a computer seat just made (the claim waiting for
    // its answer): the game ends and the rest is booked as the line says for a conceded claim.
    static FourSeatMove Concede(int seat, int claimer) {
        return {FourSeatMoveKind::kConcede, seat, claimer};
    }
    // Before a person's card (or after its announcement): the computer seats from the
    // trick's leader are asked whether they announce, but the seat given (-1: every one).
    static FourSeatMove AskAnnouncements(int skippedSeat = -1) {
        return {FourSeatMoveKind::kAskAnnouncements, -1, skippedSeat};
    }
    // The cards a seat gives back after picking up, in the order chosen (at most four).
    static FourSeatMove Exchange(int seat, const std::uint8_t* given, int count) {
        FourSeatMove move{FourSeatMoveKind::kExchange, seat, count};
        for (int i = 0; i < count && i < 4; ++i)
            move.cards[i] = given[i];
        return move;
    }
    static FourSeatMove Ask(bool personsPassed = false) {
        return {FourSeatMoveKind::kAsk, -1, personsPassed ? 1 : 0};
    }
    static FourSeatMove Continue() { return {FourSeatMoveKind::kContinue}; }
    static FourSeatMove EndBidding() { return {FourSeatMoveKind::kEndBidding}; }
    // The seat is not given: the rounds find the seat that owes the solo.
    static FourSeatMove OwedSolo() { return {FourSeatMoveKind::kOwedSolo}; }
    static FourSeatMove Relayed(int seat, int word) {
        return {FourSeatMoveKind::kRelayedAnswer, seat, word};
    }
    static FourSeatMove Remote(int question, int seat, int answer) {
        FourSeatMove move{FourSeatMoveKind::kRemoteAnswer, seat, answer};
        move.question = question;
        return move;
    }
    static FourSeatMove ReportedPass(int seat) { return {FourSeatMoveKind::kReportedPass, seat}; }
    static FourSeatMove ReportedReservation(int seat) {
        return {FourSeatMoveKind::kReportedReservation, seat};
    }
    static FourSeatMove StandingAnswer(int seat) {
        return {FourSeatMoveKind::kStandingAnswer, seat};
    }
    static FourSeatMove SettledGame(int declarer, int word, int suit, int partner = -1) {
        FourSeatMove move{FourSeatMoveKind::kSettledGame, declarer, word, suit};
        move.partner = partner;
        return move;
    }
};

enum class FourSeatEventKind : std::uint8_t {
    kAnswered,    // seat; value: its answer word (the table speaks and draws it)
    kGameChosen,  // seat: the declarer; value: the game type word
    kRoundOver,   // value: the question that ended (the line's phase word)
    kCardPlayed,  // seat; value: the card
    kAnnounced,   // seat; value: the kind
    kTrickWon,    // seat: the winner, who leads next; value: 1 the trick changed the game's type
    kClaimed,     // seat: the claimer; value: the claim's flag
    kBooked,      // seat: the declarer of record (-1 none); value: the booked value
    kGaveUp,      // seat: the seat that gave up; value: how (the move's value)
    kConceded,    // seat: the seat that gave up to the claim; value: the claimer
    // Where a step of the bidding led (told after the step's own events, before its booking):
    kRoundStepped, // a Continue; seat: the seat that picked up (-1 none); value: the line's step
    kGameNamed,    // a game choice; seat: the seat that picked up (-1 none); value: its outcome
    kOwedSolo,     // seat: the seat whose owed required solo the bidding went to
    kBiddingOver,  // value: 1 play starts, 0 the deal ends unplayed
};

struct FourSeatEvent {
    FourSeatEventKind kind;
    int seat;
    int value;
};

// The first event of the kind among the events from the index `from` on; null when none.
inline const FourSeatEvent* FindEvent(const std::vector<FourSeatEvent>& events, std::size_t from,
                                      FourSeatEventKind kind) {
    for (std::size_t i = from; i < events.size(); ++i)
        if (events[i].kind == kind)
            return &events[i];
    return nullptr;
}

// The bidding rounds of one line, between the deal and the first card. The rounds keep no
// copy of the game: they read and move the controller's bidding.
class FourSeatRounds {
  public:
    virtual ~FourSeatRounds() = default;
    // Whether a question is still open (false once play may start or the deal ends unplayed).
    virtual bool IsBidding() const = 0;
    // The line's word for the current question (its bidding phase).
    virtual int Question() const = 0;
    // The seat whose answer is due; -1 for none.
    virtual int SeatToMove() const = 0;
    virtual bool IsLegal(const FourSeatMove& move) const = 0;
    // The moves the seat may make now, each one Apply takes; none for a seat not to move.
    virtual std::vector<FourSeatMove> LegalMoves(int seat) const = 0;
    // A person's answer through the one door; a move not allowed changes nothing (false).
    virtual bool Apply(const FourSeatMove& move, std::vector<FourSeatEvent>& events) = 0;
    // The computer seat to move answers by its own judgement; false when the seat to move is
    // not the computer's.
    virtual bool PlayComputerMove(std::vector<FourSeatEvent>& events) = 0;
    // When no seat is to move while the bidding lasts (the round is over), the table goes on to
    // the line's next question; false when there is nothing to go on to.
    virtual bool NextQuestion(std::vector<FourSeatEvent>& events) {
        (void)events;
        return false;
    }

    // The bidding is over: play starts (true), or the deal ends unplayed (false); false as
    // well for rounds without such a step.
    virtual bool EndBidding() { return false; }
    // A new deal in the series' last round where a seat still owes its required solo: the
    // bidding goes straight to that seat's game (a person names it, the asking skipped; a
    // computer seat's comes with the bidding). Answers the seat; -1, nothing changed, when no
    // solo is owed or the rounds have no such step.
    virtual int NameOwedSolo() { return -1; }

    // Whether a step of the rounds ended the deal without play (nobody plays, the cards thrown
    // in, an exchange nobody takes up): the flow books such a deal as the step ends it.
    virtual bool EndsUnplayed() const { return false; }

    // --- a table whose order another keeps (the director's tables, the computer-only games) ---
    // The asking begins: the current question is put to the seats afresh, and the computer
    // seats then answer through PlayComputerMove. personsPassed: the persons' seats passed
    // before the asking (their relays reported it); else a person's seat to answer holds the
    // asking up where the line asks it.
    virtual void StartAsking(bool personsPassed) { (void)personsPassed; }
    // A person's pass to the deal's first question, reported by the seat's relay before the
    // asking: taken whoever is due, and nothing else is judged; false when it is not taken.
    virtual bool TakeReportedPass(int seat, std::vector<FourSeatEvent>& events) {
        (void)seat;
        (void)events;
        return false;
    }
    // A person's reservation to the deal's first question, reported the same way: the seat
    // reserves the game the line judges its hand for. False when it is not taken.
    virtual bool TakeReportedReservation(int seat, std::vector<FourSeatEvent>& events) {
        (void)seat;
        (void)events;
        return false;
    }
};
