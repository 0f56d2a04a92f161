// The proof behind a claim of the remaining tricks: whether a seat's own cards take every trick
// still to come, however the cards out lie between the other three hands and however those
// seats play. The claimer cannot see where the cards out are, so nothing here reads who holds
// them: a partner's cards count as out like an opponent's, and a seat that is void in a suit is
// always assumed to hold a trump. A Beg's claim is of another kind (the claimer's side wins it:
// the Beg player takes a trick, or takes none) and is judged by playing the rest out with the
// hands open.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/ReasonCodes.h"
#include "games/schafkopf/SchafkopfComputerBase.h"
#include "games/schafkopf/SchafkopfReasonCodes.h"

namespace {

// The cards of one side of the proof: the claimer's own, or every card out.
struct CardSet {
    int cards[kSeatCount * kHandPlaces] = {};
    int count = 0;

    void Add(int card) { cards[count++] = card; }
};

} // namespace

// A card out beats the seat's led card when it is a trump on a plain card, or a higher card of
// the led card's own group (the trump group, or the suit).
bool SchafkopfComputerBase::BeatsLedCard(int card, int led) {
    const bool trump = IsTrump(card);
    if (trump != IsTrump(led))
        return trump;
    if (GetSuitGroup(card) != GetSuitGroup(led))
        return false;
    return card != led && IsCardHigher(card, led);
}

// With the seat on lead for every trick left: the trumps out must all fall to the seat's top
// trumps (each lead of a trump above every trump out takes one of them at least), and in each
// suit the seat's cards must be above every card out of the suit, or its cards above all of
// them must be at least as many as the cards out, so that those go first. Once the trumps are
// drawn nobody can ruff a suit card.
bool SchafkopfComputerBase::OwnCardsTakeEveryLead(const int* own, int ownCount, const int* out,
                                                  int outCount) {
    auto masters = [&](int group, int* held, int* outOfGroup) {
        int top = 0;
        *held = 0;
        *outOfGroup = 0;
        for (int i = 0; i < outCount; ++i)
            *outOfGroup += GetSuitGroup(out[i]) == group ? 1 : 0;
        for (int i = 0; i < ownCount; ++i) {
            if (GetSuitGroup(own[i]) != group)
                continue;
            ++*held;
            bool above = true;
            for (int j = 0; j < outCount && above; ++j)
                above = GetSuitGroup(out[j]) != group || BeatsLedCard(own[i], out[j]);
            top += above ? 1 : 0;
        }
        return top;
    };
    int held = 0, groupOut = 0;
    const int topTrumps = masters(kTrumpGroup, &held, &groupOut);
    if (groupOut > 0 && topTrumps < groupOut)
        return false;
    for (int suit = 0; suit < 4; ++suit) {
        const int top = masters(suit, &held, &groupOut);
        if (top < held && top < groupOut)
            return false;
    }
    return true;
}

namespace {

// The seat's own cards, and every card in the other three hands.
void CollectHands(const SeatBlock* seats, int seat, CardSet* own, CardSet* out) {
    for (int s = 0; s < kSeatCount; ++s)
        for (int p = 0; p < kHandPlaces; ++p)
            if (IsCardCode(seats[s].hand[p]))
                (s == seat ? own : out)->Add(seats[s].hand[p]);
}

} // namespace

bool SchafkopfComputerBase::IsRestCertain(int seat) {
    if (!IsSeat(seat) || !IsSeat(leader))
        return false;
    CardSet own, out;
    CollectHands(seats, seat, &own, &out);
    // The current trick, from its leader: how far it got and who holds it so far.
    int played = 0;
    int last = leader;
    for (int s = leader, n = 0; n < kSeatCount && IsCardCode(trickCards[s]); s = NextSeat(s), ++n) {
        ++played;
        last = s;
    }
    if (played == kSeatCount) {
        // A complete trick waits to be put away: its winner leads the next one.
        if (GetTrickWinnerSoFar(last) != seat)
            return false;
    } else if (leader != seat) {
        return false; // another seat leads, or leads the trick the seat has not yet played to
    } else if (played > 0) {
        // The seat's card lies in the trick: it must hold against the seats still to play,
        // whatever they hold.
        if (GetTrickWinnerSoFar(last) != seat)
            return false;
        for (int i = 0; i < out.count; ++i)
            if (BeatsLedCard(out.cards[i], trickCards[seat]))
                return false;
        // Led alone, it is the first lead of the proof: every card out is still in the hands
        // of the three seats that follow, so the trick draws its group as any master's lead
        // does. Once another seat has followed, the cards it kept may be the ones that would
        // have to fall, so the cards still to be played count as out for the rest.
        if (played == 1)
            own.Add(trickCards[seat]);
    }
    return OwnCardsTakeEveryLead(own.cards, own.count, out.cards, out.count);
}

// The proof leads the top trumps while trumps are out and then each suit from its masters
// down; a seat that plays its proven rest in any other order may lead a card that a trump or
// a higher card out takes. So the seat leads its highest trump while it holds one (with the
// trumps drawn every trump it holds is a master), then the highest card of a suit. Each such
// lead beats every card out, so the proof still holds for the next trick.
int SchafkopfComputerBase::FindProvenLead(int seat) {
    if (!IsSeat(seat))
        return 0;
    CardSet own, out;
    CollectHands(seats, seat, &own, &out);
    auto master = [&](int card) {
        for (int i = 0; i < out.count; ++i)
            if (BeatsLedCard(out.cards[i], card))
                return false;
        return true;
    };
    auto legal = [&](int card) { return IsLegalCard(seat, card) == kCardLegal; };
    for (int group : {static_cast<int>(kTrumpGroup), 3, 2, 1, 0}) {
        int top = 0;
        for (int i = 0; i < own.count; ++i)
            if (GetSuitGroup(own.cards[i]) == group &&
                (top == 0 || IsCardHigher(own.cards[i], top)))
                top = own.cards[i];
        if (top != 0 && master(top) && legal(top))
            return top;
    }
    return 0;
}

bool SchafkopfComputerBase::PlayProvenRest(int seat) {
    // Taking every trick wins nothing in a Beg, and a defender must not give up his chance to
    // force a trick on the Beg player for it.
    if (IsBeg() || !IsSeat(seat) || seat != leader || seat != seatToMove)
        return false;
    for (int s = 0; s < kSeatCount; ++s)
        if (IsCardCode(trickCards[s]))
            return false;
    if (!IsRestCertain(seat))
        return false;
    const int card = FindProvenLead(seat);
    return card != 0 && PlayIfLegal(seat, card, Reason(ReasonCode::SureWinner));
}

// --- the claim in a Beg ---

namespace {

// The play of a Beg from a position to its end with every hand open: whether the defenders
// can make the Beg player take a trick whatever he plays. Hands are card masks (bit c - 1 for
// card c); the positions at the start of a trick are remembered, since a hand's cards and the
// leader decide everything after them.
class BegPlayOut {
  public:
    BegPlayOut(SchafkopfComputerBase& game, int begPlayer) : game(game), begPlayer(begPlayer) {}

    struct Position {
        std::uint32_t hands[kSeatCount] = {};
        int trick[kSeatCount] = {}; // the cards of the open trick by seat, 0 not yet played
        int leader = 0;
        int played = 0;
    };

    // 1 the Beg player is forced into a trick, 0 he is not, -1 the play-out grew too large to
    // tell.
    int Forced(const Position& from) {
        const bool forced = Search(from);
        return spent ? -1 : forced ? 1 : 0;
    }

    // A card of the seat to move that keeps the play-out at the answer (forced or not); 0 when
    // none does, or the play-out grew too large.
    int CardKeeping(const Position& from, bool forced) {
        if (from.played >= kSeatCount)
            return 0;
        for (const Position& next : Moves(from)) {
            const bool answer = Search(next);
            if (spent)
                return 0;
            if (answer == forced)
                return next.trick[Mover(next.leader, from.played)];
        }
        return 0;
    }

  private:
    static constexpr long kMostPositions = 200000;

    int Winner(const Position& p) {
        int winner = p.leader;
        for (int s = game.NextSeat(p.leader), n = 1; n < kSeatCount; s = game.NextSeat(s), ++n)
            if (game.GetHigherCard(p.trick[winner], p.trick[s]) == p.trick[s] &&
                p.trick[s] != p.trick[winner])
                winner = s;
        return winner;
    }

    bool Search(const Position& p) {
        if (spent || ++positions > kMostPositions) {
            spent = true;
            return false;
        }
        if (p.played == kSeatCount) {
            const int winner = Winner(p);
            if (winner == begPlayer)
                return true;
            std::uint32_t left = 0;
            for (std::uint32_t hand : p.hands)
                left |= hand;
            if (left == 0)
                return false;
            const std::uint64_t key = static_cast<std::uint64_t>(left) << 2 | winner;
            if (const auto known = seen.find(key); known != seen.end())
                return known->second;
            Position next;
            std::copy(std::begin(p.hands), std::end(p.hands), next.hands);
            next.leader = winner;
            const bool forced = Search(next);
            if (!spent)
                seen.emplace(key, forced);
            return forced;
        }
        const bool begMoves = Mover(p.leader, p.played) == begPlayer;
        for (const Position& next : Moves(p)) {
            const bool forced = Search(next);
            if (spent)
                return false;
            // The Beg player escapes with one card that is not forced; the defenders force him
            // with one card that is.
            if (begMoves != forced)
                return forced;
        }
        return begMoves;
    }

    int Mover(int leader, int played) {
        int mover = leader;
        for (int n = 0; n < played; ++n)
            mover = game.NextSeat(mover);
        return mover;
    }

    // The positions after each card the seat to move may play: it follows the suit led when it
    // can.
    std::vector<Position> Moves(const Position& p) {
        const int mover = Mover(p.leader, p.played);
        std::uint32_t choices = p.hands[mover];
        if (p.played > 0) {
            std::uint32_t suit = 0;
            for (int card = 1; card <= 32; ++card)
                if ((choices >> (card - 1) & 1) && SuitOf(card) == SuitOf(p.trick[p.leader]))
                    suit |= 1u << (card - 1);
            if (suit != 0)
                choices = suit;
        }
        std::vector<Position> moves;
        for (int card = 1; card <= 32; ++card) {
            if (!(choices >> (card - 1) & 1))
                continue;
            Position next = p;
            next.hands[mover] &= ~(1u << (card - 1));
            next.trick[mover] = card;
            next.played += 1;
            moves.push_back(next);
        }
        return moves;
    }

    SchafkopfComputerBase& game;
    int begPlayer;
    long positions = 0;
    bool spent = false;
    std::unordered_map<std::uint64_t, bool> seen;
};

} // namespace

namespace {

// The Beg as it stands: the hands and the open trick from its leader.
BegPlayOut::Position BegPositionNow(SchafkopfComputerBase& game) {
    BegPlayOut::Position from;
    for (int s = 0; s < kSeatCount; ++s)
        for (int p = 0; p < kHandPlaces; ++p)
            if (IsCardCode(game.seats[s].hand[p]))
                from.hands[s] |= 1u << (game.seats[s].hand[p] - 1);
    from.leader = game.leader;
    for (int s = game.leader; from.played < kSeatCount && IsCardCode(game.trickCards[s]);
         s = game.NextSeat(s)) {
        from.trick[s] = game.trickCards[s];
        from.played += 1;
    }
    return from;
}

} // namespace

bool SchafkopfComputerBase::BegClaimHolds(int seat) {
    if (!IsBeg() || !IsSeat(seat) || !IsSeat(declarer) || !IsSeat(leader))
        return false;
    if (tricksWon[declarer] > 0)
        return seat != declarer; // the Beg is lost already
    const int forced = BegPlayOut(*this, declarer).Forced(BegPositionNow(*this));
    return forced >= 0 && (seat == declarer ? forced == 0 : forced == 1);
}

bool SchafkopfComputerBase::PlayBegClaimLine(int seat) {
    if (!IsBeg() || !IsSeat(seat) || !IsSeat(declarer) || seat != seatToMove ||
        CountTricksLeft() > kBegClaimTricks || tricksWon[declarer] > 0 || !BegClaimHolds(seat))
        return false;
    const bool begPlayer = seat == declarer;
    const int card =
        BegPlayOut(*this, declarer).CardKeeping(BegPositionNow(*this), !begPlayer);
    return card != 0 &&
           PlayIfLegal(seat, card,
                       begPlayer ? Reason(SchafkopfReason::GiveUpTrick)
                                 : Reason(ReasonCode::Strategy));
}
