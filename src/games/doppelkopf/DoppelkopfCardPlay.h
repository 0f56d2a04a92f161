// The fourth Doppelkopf level: the card play of the normal game, the marriage and the solos,
// and the follow and void routines every game shares. The three phase operations split the seat's
// card by whether it leads, can follow or cannot; an open marriage has its own routine in the
// first tricks; the defenders of a solo with trumps play as one party.
#pragma once

#include "games/doppelkopf/DoppelkopfPlayHooks.h"

class DoppelkopfCardPlay : public DoppelkopfPlayHooks {
  public:
    DoppelkopfCardPlay() = default;

    // --- the operations of the levels below, with the normal game's rules ---
    bool PlayDeclarerVoidEndGame(int best) override;
    bool PlayTrumpTwoTricksLeft(int seat, int card, bool follows) override;
    bool PlayTrumpEndGame(int seat, int card, bool follows) override;

    // --- the operations this level appends ---
    // The seat's card while the marriage is open (tricks 1 to 3), leading or following.
    virtual bool PlayOpenMarriage(int seat);
    // The seat to move leads in the opening or middle phase.
    virtual bool LeadNormalGame();
    // Tricks 1 to 3, up to the end-game trick, after it; each answers whether it played.
    virtual bool PlayOpeningPhase(int seat);
    virtual bool PlayMiddlePhase(int seat);
    virtual bool PlayEndPhase(int seat);

    // --- the routines of the normal game behind the phases ---
    virtual bool LeadEndPhase();
    virtual bool FollowMiddlePhase(int led, int best);
    virtual bool FollowEndPhase(int led, int best);
    virtual bool PlayVoidEndPhase(int best);
    virtual bool FollowNormalGame(int led, int best);
    virtual bool PlayLowestStrongTrump(int seat, int card);
    virtual bool LeadSingletonBeforePartner(int seat);
    // The end-game trump steps.
    virtual bool ConsiderEndTrumpPair(int seat, int card, bool follows);
    virtual bool KeepTrumpForPointTarget(int seat, int card);
    virtual bool PlayTrumpKeepCharlie(int seat);

    // --- the follow and void routines every game shares ---
    bool FollowLedGroup(int led) override;
    bool FollowPlainSuit(int led) override;
    bool FollowTrumpLeadCard(int led) override;
    // A trump led and the trick the partner's; notLast tells that an opponent still plays after.
    virtual bool FollowTrumpForPartner(int best, bool notLast);
    // A trump led and the trick held by the other party.
    virtual bool FollowTrumpAgainstOpponents(int best);
    bool FollowTrumpAsLastOpponent(int best) override;
    bool PlayWhenVoid(int best) override;
    // The discard of a seat that cannot follow, the last resort of every void routine.
    bool DiscardNoTrumpDefender(int best) override;
    // A skilled defender's discard on the declarer's lead.
    virtual bool DiscardForDeclarerLead(int seat);

    // --- the soloist ---
    bool LeadAsSoloDeclarer() override;
    bool LeadAsSoloDeclarerEnd() override;
    bool FollowAsSoloDeclarer(int best) override;
    bool FollowAsSoloDeclarerEnd(int best) override;
    bool PlaySoloDeclarerVoid(int best) override;
    bool LeadNoTrumpDeclarer() override;
    bool FollowNoTrumpDeclarer(int best) override;

    // --- the defenders of the solo without trumps and their Ace signals ---
    bool LeadNoTrumpDefender() override;
    void PlanAceSignals(int seat) override;
    bool PlayPlannedSignal(int seat) override;
    void UpdateSignalPlan(int seat) override;
    // Two cards of one suit that close a plan (second 0 when one card closes it), or none
    // (suit -1).
    struct SignalPair {
        int suit = -1;
        int first = 0;
        int second = 0;
    };
    // The Aces the seat holds per suit (0, 1 or 2).
    void CountAcesPerSuit(int seat, int* aces);
    // The cards per suit the seat may discard without giving up an Ace, with or without
    // keeping the Tens.
    void CountSignalCards(int seat, bool keepTens, int* spare);
    // The pair that closes the plan; singles is the number of suits with exactly one Ace.
    SignalPair ChooseSignalPair(int seat, const int* spare, const int* aces, int singles,
                                bool keepTens);
    // Where the last open entry's signal starts: its index, one more when the entry before it
    // is of another suit; -1 when the plan holds no open entry at its end.
    int CountSignalsLeft(int seat);
    // The soloist's cards of the suit as the planning seat knows them, -1 unknown.
    int SoloistSuitCount(int seat, int suit);

    // --- the defenders of a solo with trumps ---
    bool LeadAsSoloDefender() override;
    bool FollowSuitSoloDefender(int led, int best) override;
    bool PlayVoidSuitSoloDefender(int best) override;

  protected:
    // What the follow and void routines read of the seat to move and the trick.
    struct TrickFacts {
        int seat = -1;
        int profile = 0;
        int best = 0;       // b, the best card so far
        int bestGroup = -1; // its SuitGroup
        bool bestTrump = false;
        int pos = 0;         // 1 leads .. 4 last
        int trumps = 0;      // T
        int points = 0;      // the card points in the trick so far
        bool pf = false;     // plays for the partner
        bool ph = false;     // the partner wants the trick contested
        bool strong = false; // the other party is strong in trumps
        bool toPartner = false;
        bool safe = false;
        bool lastOpponent = false;
        bool canBeat = false; // a legal card of the seat beats the best card
        bool solo = false;
    };
    TrickFacts ReadTrickFacts(int seat);
    // A legal card of the seat beats the card.
    bool CanBeatCard(int seat, int card);
    // The extra-point card the capture test names (the fox or the Club Jack), played.
    bool PlayNamedSpecial(int seat);
    // Whether extra-point cards lie in the current trick.
    bool TrickHoldsSpecials();
    // The seat to move plays before its partner (in a solo, before the soloist).
    bool IsBeforePartner();
    // With two trumps and none above the card out, the one with fewer points.
    bool PlayTwoTrumpsByPoints(int seat, int card);
    // The lowest card of the highest group the seat holds: the end of every discard.
    bool PlayLowOfAnyGroup(int seat);
    // The steps of the void routine by the seat's place and the partner's hold of the trick.
    bool VoidSecondOrThird(const TrickFacts& f);
    bool VoidAgainstOpponents(const TrickFacts& f, bool allOpponents);
    bool VoidOnPartnersTrick(const TrickFacts& f);
    bool VoidOnContestedTrick(const TrickFacts& f);
    bool VoidLast(const TrickFacts& f);
    bool TakeOpponentsTrumpTrick(const TrickFacts& f);
    // The steps of the last opponent's follow of a led trump.
    bool LastOpponentForPartner(const TrickFacts& f);
    bool LastOpponentContesting(const TrickFacts& f);
    bool LastOpponentQuiet(const TrickFacts& f);
    // A finished trick's record (number 1 up to the current trick), or null.
    const TrickRecord* FinishedTrick(int number);
    // The steps of the open marriage by the seat's place.
    bool LeadOpenMarriage(int seat, bool holder);
    bool FollowOpenMarriage(int seat, bool holder);

    // The first tricks of a marriage whose partner has not shown yet.
    bool IsMarriageStillOpen();
    // Whether the end-game trump operations may play at all: the seat is the seat to move in a
    // trick of the deal, holds a trump and, when it follows, a trump was led.
    bool MayPlayEndGameTrump(int seat, bool follows);
    // The seat to move may play a trump now: it holds one and leads, a trump was led, or it
    // cannot follow the led suit.
    bool MayPlayTrumpNow(int seat);
    // Whether the seat to move may be asked for a card: a seat in a trick of the deal (a
    // damaged trick number declines every rule).
    bool IsSeatInPlay(int seat);

    // What the trump rules of the last tricks read of the seat to move and the trick.
    struct EndFacts {
        int seat = -1;
        int profile = 0;
        int card = 0; // the card to beat, 0 on the lead
        bool follows = false;
        int trumps = 0;        // T
        int tricks = 0;        // n, the current trick included
        int sure = 0;          // S, the seat's sure trump tricks
        int partnerTrumps = 0; // Q, the partner's estimated trumps
        int partner = -1;
        int pos = 0;                                   // 1 leads .. 4 last
        int lowest = 0, second = 0, top = 0, next = 0; // 0 where the seat lacks the trump
        int c0 = 0, c1 = 0;                            // the first two cards of the hand
        int last = 0;                                  // the last card of the hand
        int specials = 0; // the extra-point cards held (1, 2 the fox; 4, 8 the Club Jack)
        int trickPoints = 0;
        bool partnerAfter = false;
        bool canBeat = false; // the seat's top trump takes the card
    };
    EndFacts ReadEndFacts(int seat, int card, bool follows);
    // The trump takes the card (every trump takes a plain card, any takes nothing).
    bool TakesCard(int trump, int card);
    // The card with fewer points of the two (the first on equal points).
    static int Cheaper(int first, int second);
    // The card played with the reason when the seat holds it and may play it.
    bool PlayHeld(int seat, int card, int reason);
    // The steps of PlayTrumpTwoTricksLeft by the seat's place in the trick.
    bool TwoLeftSecond(const EndFacts& f);
    bool TwoLeftThird(const EndFacts& f);
    bool TwoLeftLast(const EndFacts& f);
    bool TwoLeftLead(const EndFacts& f);
    // The steps of the normal-game lead.
    bool LeadByProfile(int seat, bool strong, bool known);
    bool LeadTrumpOrSideCard(int seat, bool strong, bool known);
};
