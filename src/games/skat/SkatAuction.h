// The Skat auction without windows, speech or waits: who bids to whom, how a computer seat
// raises and answers, the duel of two computer seats, and the outcome. A table steps it one
// move at a time for a human or remote seat and lets it play the computer seats' moves; every
// move goes into the log with its code.
//
// Middlehand bids to forehand; the survivor then hears rearhand's bids. Bids climb the active
// ladder (gBidValues); a listener holds a bid up to its limit, so equal limits leave the game
// with the listener. When nobody has bid, forehand alone may take the game at 18 or pass.
#pragma once

#include <cstdint>
#include <vector>

class SkatController;

// Move codes: a bid value (18 and up), or one of these.
inline constexpr int kSkatBidHolds = 14;
inline constexpr int kSkatListenerPasses = 16;
inline constexpr int kSkatBidderPasses = 17;

// GetAuctionOutcome: a seat 0..2 won the auction, or one of these.
inline constexpr int kSkatAuctionAllPassed = -1;
inline constexpr int kSkatAuctionOpen = -2;

struct SkatAuctionRoles {
    int forehand, middlehand, rearhand;
};
SkatAuctionRoles AuctionRolesOf(int dealer);

struct SkatAuctionMove {
    int seat;
    int code;
};

// One step of the computer seats in the auction, as RunComputerStep made it.
enum class SkatComputerStep : std::uint8_t {
    kNone,   // the move due is not a computer seat's, or the auction is over
    kRaise,  // a computer bidder raised against a person, or passed
    kAnswer, // a computer listener held the bid or passed
    kDuel,   // two computer seats bid it out between them
    kAlone,  // forehand alone with nobody bid took the game at 18 or passed
};

class SkatAuction {
  public:
    // limits: each seat's highest bid (unpacked); a limit off the ladder counts as the highest
    // ladder value below it.
    SkatAuction(int dealer, const std::int16_t* limits);

    // --- the state ---
    int Bid() const { return bid; }
    bool HasPassed(int seat) const { return IsSeat(seat) && passed[seat]; }
    bool IsRearhandWaiting() const { return rearhandWaiting; }
    const SkatAuctionRoles& Roles() const { return roles; }
    const std::vector<SkatAuctionMove>& Moves() const { return moves; }
    // The seat whose move is due and whether it answers a bid (hold or pass) rather than bids
    // (a higher bid or pass); -1 once the auction is over.
    int SeatToMove() const;
    bool AwaitsAnswer() const;
    // Forehand alone after the others passed with nobody bid: it takes the game at 18 or
    // passes it.
    bool IsForehandAlone() const { return IsLoneForehand(); }
    // The seat bidding now and the seat hearing it (-1 for none).
    int Bidder() const;
    int Listener() const;
    // The seat the move due addresses: the bidder when the listener answers, the listener
    // when the bidder bids; -1 for forehand alone or when nobody is to move.
    int Counterpart() const;

    // --- moves ---
    // A seat's move by its code: the bidder bids a ladder value above the current bid or
    // passes (17); the listener holds (14) or passes (16). Forehand alone, with nobody bid,
    // bids 18 or passes. A move out of turn or not allowed is refused (false, nothing
    // changed).
    bool Step(int seat, int code);
    // The computer seats' moves up to the first move of a seat that is not a computer
    // (computer[seat] false) or the end of the auction.
    void RunComputerSeats(const bool* computer);
    // One step of them: a raise or an answer against a person, a whole duel of two computer
    // seats, or forehand alone's choice. A table that speaks each step steps them one by one.
    SkatComputerStep RunComputerStep(const bool* computer);

    // --- the computer seats' own moves ---
    // The next ladder value after the bid while the seat's limit is above the bid, else pass.
    void ComputerRaise(int seat);
    // The seat hears the bid b: holds it within its limit, else passes.
    void ComputerAnswer(int seat, int b);
    // Bidder against answerer, both computers: at most ten bids spread over the ladder from
    // the bid to the bidder's limit, never more than one step past the answerer's limit.
    void RunComputerDuel(int bidder, int answerer);

    // The winner (a seat), all passed, or still open (a move is due; forehand alone with
    // nobody bid still has to take the game at 18 or pass: a computer seat takes it when its
    // limit reaches 18).
    int GetAuctionOutcome() const;

    // Ladder index of the highest ladder value not above the value (0 below 18).
    static int LadderIndexOf(int value);

  private:
    bool IsSeat(int seat) const { return seat >= 0 && seat < 3; }
    void Say(int seat, int code) { moves.push_back({seat, code}); }
    void MarkPassed(int seat, int code);
    void Enter();
    // Forehand alone after all others passed with nobody bid.
    bool IsLoneForehand() const;

    SkatAuctionRoles roles;
    int limits[3];
    int bid = 17;
    bool passed[3] = {};
    bool rearhandWaiting = true;
    bool heard = false; // the listener has heard the current bid and must answer
    std::vector<SkatAuctionMove> moves;
};

// Three computer seats bid out the controller's deal by its bid limits; the controller's bid
// becomes the final bid and EndBidding closes the auction. Answers the outcome.
int RunComputerAuction(SkatController& controller);
