// The card play of the Schafkopf computer player in the partner games (the Call Game and the
// 1st Trick while its partner is unknown): the phase entries, which split by the seat's place
// in the trick, and the lead, follow and void routines they reach; then the routines of the
// solo and Beg play that the top level reaches by role.
//
// Each routine is an ordered list of attempts and answers whether it played a card (one card
// of the seat to move, through the engine's play operation). The operations keep their order:
// a routine that finds no card declines, and when none played the dispatcher of the top level
// plays the lowest legal card.
#pragma once

#include <cstdint>

#include "games/schafkopf/SchafkopfCardChoice.h"
#include "games/schafkopf/SchafkopfFallbacks.h"

// The phase of a trick: opening (tricks 1 to 3), middle (up to the end-game trick), end.
enum class SchafkopfPlayPhase { kOpening, kMiddle, kEnd };

// The seat's part in the card play: a seat of a partner game (Call Game, 1st Trick), the
// declarer or a defender of a solo or of the Beg, a seat of the all-passed game.
enum class SchafkopfPlayRole : std::uint8_t {
    kPartnerGame,
    kSoloDeclarer,
    kSoloDefender,
    kBegDeclarer,
    kBegDefender,
    kAllPassed,
};

class SchafkopfCardPlay : public SchafkopfCardChoice {
  public:
    SchafkopfCardPlay() = default;

    // Whether and with which trump the seat takes part in a trick (card to beat; the flag is
    // set when only a trump lead counts).
    bool PlayTrumpDecision(int seat, int card, bool trumpLeadOnly) override;

    // --- follow and void play, then the phase entries ---
    virtual bool FollowPlainSuit(int led);
    virtual bool FollowOpeningPhase(int led, int best);
    virtual bool FollowMiddlePhase(int led, int best);
    virtual bool FollowEndPhase(int led, int best);
    virtual bool PlayVoidEndPhase(int best);
    // The phases of the partner games: tricks 1 to 3, up to the end-game trick, after it.
    // Each plays the seat's card by whether it leads, can follow or cannot.
    virtual void PlayOpeningPhase(int seat);
    virtual void PlayMiddlePhase(int seat);
    virtual void PlayEndPhase(int seat);

    // --- the partner games: leads and helpers ---
    virtual bool PlayFirstTrickOpening(int seat);
    virtual bool LeadCallGame();
    virtual bool LeadCallGameEndPhase();
    // Also answers the trumps out the lead counts with and whether the opponents are strong
    // in trumps.
    virtual bool TestSkilledTrumpLead(int seat, int* trumpsOut, bool* opponentsStrong);
    virtual bool LeadFromFewTrumps(int seat, int trumpsOut, bool opponentsStrong);
    virtual bool TakeLastTricksByPoints(int seat, int card, bool flag);
    virtual bool TrumpForStrongPartner(int seat, int best, bool trumpLeadOnly);

    // --- the trump decision, the follow of a trump lead and the void play ---
    virtual bool PlayTrumpDecisionSimple(int seat, int card, bool trumpLeadOnly);
    virtual bool KeepHighTrumpForPoints(int seat, int card);
    virtual bool FollowTrumpLead(int led);
    virtual bool FollowTrumpLeadSafe(int best, bool flag);
    virtual bool FollowTrumpLeadDeep(int best);
    virtual bool FollowTrumpLeadOpen(int best);
    virtual bool PlayCallGameVoid(int best);
    virtual bool PlayVoidWithTrump(int best, bool holdsTrumps, int weight, int position);
    virtual bool DiscardByPosition(int best);
    // The library's smear of a Ten beside its Ace, for one copy of each card.
    bool SmearPoints(int seat) override;

    // --- the solos: declarer and defenders ---
    virtual bool PlaySoloDeclarerCard();
    virtual bool PlaySoloDeclarerEndPhase();
    virtual bool PlaySoloDefenderCard();
    virtual bool LeadSoloDeclarer(int seat);
    virtual bool LeadSoloDeclarerEndPhase(int seat);
    virtual bool FollowSoloDeclarer(int best);
    virtual bool FollowSoloDeclarerEndPhase(int best);
    virtual bool DiscardSoloDeclarer(int best);
    virtual bool DiscardSoloDeclarerEndPhase(int best);
    virtual bool LeadSoloDefender(int seat);
    virtual bool FollowSoloDefender(int led);
    virtual bool FollowSoloDefenderPlain(int led);
    // The shared discard of a seat without the led suit, the slot the solo routines call.
    virtual bool DiscardWhenVoid(int best);

    // --- the Beg: declarer and defenders ---
    virtual bool PlayBegDeclarerCard();
    virtual bool LeadBegDeclarer();
    virtual bool FollowBegDeclarer(int best);
    virtual bool DiscardBegDeclarer(int best);
    virtual bool PlayBegDefenderCard();
    virtual bool LeadBegDefender(int seat);
    virtual bool FollowBegDefender(int seat, int led);
    virtual bool DiscardBegDefender(int seat, int best);

    // The routine the seat's card was handed to last; the dispatcher books a fall-back to it.
    // A routine that hands the seat on to a narrower one notes that one.
    SchafkopfRoutine activeRoutine = SchafkopfRoutine::kNone;
    void NoteRoutine(SchafkopfRoutine routine) { activeRoutine = routine; }

    // A routine of the card play with the name a card it did not choose is booked to.
    template <class Result> struct NamedRoutine {
        SchafkopfRoutine name;
        Result (*play)(SchafkopfCardPlay& game, int seat);
    };
    // What a seat's card is asked of in one role and phase: the entry, and the routines it
    // hands the seat to by its place in the trick (it leads, follows the led group, or plays
    // another). The all-passed entries split by place at their own level and list none.
    struct CardRoutines {
        NamedRoutine<void> entry;
        NamedRoutine<bool> lead;
        NamedRoutine<bool> follow;
        NamedRoutine<bool> other;
    };
    // The one table of them, by role and phase.
    static const CardRoutines& RoutinesOf(SchafkopfPlayRole role, SchafkopfPlayPhase phase);

  protected:
    // Notes and runs the routine of the seat's place in the trick; answers whether it played.
    bool PlayAtPlace(int seat, const CardRoutines& routines);
    // The card the trick's leader played, 0 before the lead.
    int LedCard();
    // The seat's low trump; without trumps in a solo without a trump suit, its low card of
    // the options' suit.
    bool LeadLowTrumpOrLast(int seat);
    // The last resort of the discards: the low card of the first group held, trumps first, and
    // failing that any card the seat may play.

    // What the trump decision reads of the seat to move and the trick, for the card to beat.
    struct TrumpFacts {
        int seat = -1;
        int n = 0;      // trumps held
        int tricks = 0; // tricks left, the current one included
        int pos = 0;    // place in the trick, 1 leads
        int q = 0;      // points in the trick so far
        int out = 0;    // trumps neither played nor held
        int partner = -1;
        int sure = 0;                              // the seat's sure trump tricks (S)
        int partnerTrumps = 0;                     // the partner's estimated trumps (P)
        int t1 = 0, t2 = 0, top = 0, belowTop = 0; // lowest, second, top and second-top trump
        int c0 = 0, c1 = 0;                        // the first two cards in hand order
        bool two = false;
        bool partnerAfter = false; // a partner plays after the seat
        bool canBeat = false;      // a trump of the seat beats the card
    };
    TrumpFacts ReadTrumpFacts(int seat, int card);
    // What the steps of the trump decision read besides the facts: the card to beat, whether
    // only a trump lead counts, the led card, whether the trick is safe for the partner and
    // the partner holds it with a trump, the special cards the seat holds (mask) and the fox.
    struct TrumpDecision {
        TrumpFacts f;
        int card = 0;
        bool trumpLeadOnly = false;
        int led = 0;
        bool safe = false;
        bool partnerTrumped = false;
        int held = 0;
        int fox = 0;
    };
    // The steps of PlayTrumpDecision by the seat's place in the trick: second, third, last
    // against the trick, last on the partner's trick, and the lead of the last two tricks.
    bool DecideTrumpAsSecond(const TrumpDecision& d);
    bool DecideTrumpAsThird(const TrumpDecision& d);
    bool DecideTrumpAsLast(const TrumpDecision& d);
    bool DecideTrumpOnPartnersTrick(const TrumpDecision& d);
    bool DecideTrumpLead(const TrumpDecision& d);
    // A trump given to the trick for the party's sake.
    bool GiveTrump(int seat, int card);
    // With two tricks left: the rest's points against the trick's (TakeLastTricksByPoints).
    bool PlayLastTwoByPoints(const TrumpDecision& d);

    // --- small tests and plays of the trump decision and the void play (seat to move) ---
    // The seat follows a plain-suit lead and holds a card of the suit.
    bool MustFollowPlainSuit(int seat);
    // The card with the point-lead reason when the seat may play it now; false otherwise.
    bool PlayPointLeadIfLegal(int seat, int card);
    // The more valuable of the seat's first two cards (the second only when worth more).
    bool PlayMoreValuableOfFirstTwo(int seat);
    // The void play by place: second or third seat, last seat. Each answers whether it played.
    bool PlayCallGameVoidMiddle(int best);
    bool PlayCallGameVoidLast(int best);
    // What the steps of the second and third seat's void play read of the seat and the trick.
    struct VoidFacts {
        int seat = -1;
        int best = 0; // the trick's best card so far
        int n = 0;    // trumps held
        bool holdsTrumps = false;
        int pos = 0;    // place in the trick
        int q = 0;      // points in the trick so far
        int tricks = 0; // tricks left, the current one included
        bool skilled = false;
        bool strong = false;
        bool toPartner = false; // the trick goes to the partner
        bool safe = false;      // and is safe for it
        bool strongOpponents = false;
        bool bestTrump = false;
        int bestGroup = 0;
        int top = 0; // the seat's top trump
        int lowestTrump = 0;
        int trumpAce = 0;
    };
    // The steps of PlayCallGameVoidMiddle by whose the trick is; each answers whether it played.
    bool PlayVoidOnOpponentsTrick(const VoidFacts& v);
    bool PlayVoidForPartnerToCome(const VoidFacts& v);
    bool PlayVoidOnPartnersTrick(const VoidFacts& v);
    bool PlayVoidOnContestedTrick(const VoidFacts& v);
    // The seat's top trump beats the card (any trump beats no card).
    bool TopTrumpBeats(const VoidFacts& v, int card);
    // The top-trump rule of the library never plays in Schafkopf: its test of the rules
    // answers false. Kept as a step so the order of the attempts stays visible.
    bool PlayTopTrumpRule(int) { return false; }
};
