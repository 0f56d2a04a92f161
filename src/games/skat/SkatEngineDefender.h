// The deal-state engine's defender in Grand and suit games: which card of secondWorkRecord a
// defender plays. Leading (SkatEngineDefenderLead.cpp) it draws trumps only with the stronger
// trumps, cashes its masters and otherwise leads short or low; following
// (SkatEngineDefenderFollow.cpp) it takes what the declarer leaves, over-ruffs and smears points
// on its partner's tricks; unable to follow (SkatEngineDefenderDiscard.cpp) it gives points to a
// winning partner, ruffs the declarer's tricks worth having and else throws low.
//
// Cards are in SkatRankOrder (k & 7: 1..5 seven to King, 6 Ten, 7 Ace, 0 Jack; a Jack's code is
// suit * 8 + 8, so the Jacks compare Diamonds < Hearts < Spades < Clubs). The hand lies
// ascending: a suit's cards sit together with its Jack last. "Played" reads playedByRank and
// jacksPlayed, "gone" goneByRank. Every step answers true when it played a card, false (having
// played nothing) when it passes to the next.
//
// Internal to the engine: the entry point is ChooseDefenderCard (SkatDealStateRoutes.h).
#pragma once

#include <cstdint>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"

class SkatController;

namespace skat_defender {

inline constexpr int kSevenRank = 1;
inline constexpr int kQueenRank = 4;
inline constexpr int kKingRank = 5;
inline constexpr int kTenRank = 6;
inline constexpr int kAceRank = 7;
inline constexpr int kJackRank = 0;
inline constexpr int kDiamonds = 0;
inline constexpr int kHearts = 1;
inline constexpr int kSpades = 2;
inline constexpr int kClubs = 3;
inline constexpr std::uint8_t kNoJacksMark = 0x20; // a voidSuits entry: the seat has no Jacks

inline bool IsCard(int card) {
    return card >= 1 && card <= 32;
}
inline int SuitOf(int card) {
    return (card - 1) >> 3;
}
inline int RankOf(int card) {
    return card & 7;
}
inline bool IsJack(int card) {
    return IsCard(card) && RankOf(card) == kJackRank;
}
inline int CardOf(int suit, int rank) {
    return suit * 8 + (rank == kJackRank ? 8 : rank);
}
inline bool IsTenOrAce(int card) {
    return IsCard(card) && !IsJack(card) && RankOf(card) >= kTenRank;
}

} // namespace skat_defender

class DefenderPlay {
  public:
    // suitGame false is a Grand: TS becomes 5. The controller is the one that plays the deal;
    // only the claim check uses it.
    DefenderPlay(SkatController& game, SkatDealState& state, bool suitGame);

    // The defender's card: follows when a card lies led, else the lead rules.
    bool DefenderCard();

    // --- leads and low cards (SkatEngineDefenderLead.cpp) ---
    bool DefenderLeadTop(int suit);
    bool DefenderLeadShort(int length);
    bool DefenderLowLead();
    bool DefenderTrumpOrSafe();
    bool DefenderCardOfRank(bool tenCheck, int rank, bool force);
    bool DefenderTrumpCheck();
    bool DefenderTopCard(int suit, bool force);

    // --- following (SkatEngineDefenderFollow.cpp) ---
    bool DefenderFollow();
    bool FollowInTrumps(int trumpSuit);
    bool DefenderOvertrump();
    bool DefenderFollowSide(int suit);
    // place: the hand index of Q, the seat's highest card of the led suit.
    bool DefenderTakeAce(int place, int playedCount, int heldCount);
    bool DefenderPlayHigh(int suit, int place);
    bool DefenderSmear(int suit);
    // place: the hand index of X, the seat's highest trump-suit card (-1 without).
    bool DefenderTrumpSecond(int place, int trumpSuit);
    bool DefenderTrumpAfterDeclarer(int place, int trumpSuit);

    // --- the seat cannot follow (SkatEngineDefenderDiscard.cpp) ---
    bool DefenderDiscard();
    bool DefenderOverJack(int suitMask);
    bool DefenderTrumpFromTop(int trumpSuit);
    bool DefenderSchmier();
    bool DefenderDiscardSecond();

    // --- reading the seat's hand ---
    int HandSize() const {
        int n = 0;
        while (n < kSkatHandPlaces && skat_defender::IsCard(hand_.handPlaces[n]))
            ++n;
        return n;
    }
    // The card at a hand index, 0 outside the hand.
    int Card(int index) const {
        return index >= 0 && index < HandSize() ? hand_.handPlaces[index] : 0;
    }
    // J: the seat's Jacks.
    int Jacks() const;
    bool HoldsJack(int suit) const;
    bool HoldsCard(int card) const { return IndexOf(card) >= 0; }
    int IndexOf(int card) const;
    // The seat's Jacks as a suit mask (bit s for suit s's Jack).
    int JackMask() const;
    // Hand indexes of the suit's lowest and highest card other than its Jack; -1 without.
    int Lowest(int suit) const;
    int Highest(int suit) const;
    // The seat's cards of the suit without its Jack.
    int Held(int suit) const;
    // The card of the same suit (not its Jack) directly below the hand index, -1 without.
    int Below(int index) const;

    // --- reading the table ---
    bool Played(int card) const {
        return skat_defender::IsCard(card) &&
               ((state_.playedByRank[skat_defender::RankOf(card)] >> skat_defender::SuitOf(card)) &
                1) != 0;
    }
    bool Gone(int card) const {
        return skat_defender::IsCard(card) &&
               ((state_.goneByRank[skat_defender::RankOf(card)] >> skat_defender::SuitOf(card)) &
                1) != 0;
    }
    // G: the suit's played cards without its Jack.
    int PlayedCount(int suit) const { return CountGoneExceptJack(state_, false, suit); }
    // P.
    int JacksPlayed() const { return state_.jacksPlayed; }
    // The played Jacks as a suit mask.
    int PlayedJackMask() const { return state_.playedByRank[skat_defender::kJackRank] & 15; }
    bool IsVoid(int seat, int suit) const { return ((state_.voidSuits[seat] >> suit) & 1) != 0; }
    bool IsMarkedWithoutJacks(int seat) const {
        return (state_.voidSuits[seat] & skat_defender::kNoJacksMark) != 0;
    }
    void MarkVoid(int suit) {
        if (suit >= 0 && suit < 4)
            state_.voidSuits[seat_] |= static_cast<std::uint8_t>(1 << suit);
    }
    // The seat's master cards of a plain suit against the played cards, from the Ace down
    // (played ranks passed, the first rank neither held nor played ends the count), and its
    // master Jacks from the Club Jack down.
    int MasterCards(int suit) const;
    int MasterJacks() const;

    // L, D and R: the card led, the declarer's and the partner's card in the trick (0 when
    // not played).
    int Led() const { return state_.trickCards[state_.trickLeader]; }
    int DeclarerCard() const { return state_.trickCards[declarer_]; }
    int PartnerCard() const { return state_.trickCards[partner_]; }
    bool Leading() const { return state_.trickLeader == seat_ || !skat_defender::IsCard(Led()); }
    // Second when the seat after it has not played yet; third when it is the leader.
    bool Third() const { return NextEngineSeat(seat_) == state_.trickLeader; }
    bool Second() const { return !Leading() && !Third(); }
    bool DeclarerLed() const { return state_.trickLeader == declarer_; }
    bool PartnerLed() const { return state_.trickLeader == partner_; }
    bool DeclarerPlaysNext() const { return NextEngineSeat(seat_) == declarer_; }
    bool IsTrump(int card) const {
        return skat_defender::IsJack(card) ||
               (suitGame_ && skat_defender::IsCard(card) &&
                skat_defender::SuitOf(card) == trumpSuit_);
    }
    // The trick's card points so far; the trick places and the point bookkeeping are left as
    // they were.
    int TrickPoints();

    // --- the game ---
    bool SuitGame() const { return suitGame_; }
    // TS: the trump suit, 5 in Grand.
    int TrumpSuit() const { return trumpSuit_; }
    int DeclarerContract() const { return state_.workRecord.contractByte; }
    bool SchwarzOrOuvert() const {
        return (DeclarerContract() & (kContractSchwarzAnnounced | kContractOuvert)) != 0;
    }
    bool DefendersHaveTrick() const { return state_.tookTrick[1] != 0; }
    int DefendersPoints() const { return state_.cardPoints[1]; }
    int Seat() const { return seat_; }
    int DeclarerSeat() const { return declarer_; }
    int PartnerSeat() const { return partner_; }

    // --- playing: each answers whether a card was played ---
    bool Play(int index);
    bool PlayCard(int card) { return Play(IndexOf(card)); }
    bool PlayLowestJack();
    bool PlayHighestJack();

    SkatController& Game() { return game_; }
    SkatDealState& State() { return state_; }
    SkatSeatRecord& Hand() { return hand_; }

  private:
    SkatController& game_;
    SkatDealState& state_;
    SkatSeatRecord& hand_;
    bool suitGame_;
    int trumpSuit_;
    int seat_;
    int declarer_;
    int partner_;
};
