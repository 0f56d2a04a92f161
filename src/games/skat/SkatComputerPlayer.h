// The Skat computer player's class chain above the rules level: the trump-lead decision, the
// defenders' card choice, card play by phase, and the top level the controller creates. Each
// level adds its operations after the level below it in the table of operations, so that the
// Skat line's table reads rules (187-194), trump lead (195), defenders (196-201), phases
// (202-204) and the start of play (205).
//
// The declarer's card rules of suit games and Grand are in SkatDeclarerPlay.cpp, the
// defenders' in SkatDefenderLeads.cpp and SkatDefenderFollows.cpp, Ramsch in SkatRamschPlay.cpp;
// a rule that finds no card answers false and the next one is tried, and the controller's
// fall-back plays only when none did.
#pragma once

#include <cstdint>

#include "games/skat/SkatRulesPlayer.h"

// The routine a phase slot handed the seat's card to, innermost first, kept so that the
// controller books a card that no routine chose to the routine that declined it.
enum class SkatPlayRoutine : std::uint8_t {
    kNone,
    kPlaySuitGameAsDeclarer,
    kPlaySuitGameEndAsDeclarer,
    kPlayGrandAsDeclarer,
    kChooseCard,
    kFollowAsDefender,
    kPlayWhenVoid,
    kLeadInEndGame,
    kFollowInEndGame,
    kPlayVoidInEndGame,
    kLeadAgainstGrand,
    kFollowAgainstGrand,
    kFollowInMiddleGame,
    kLeadInRamsch,
    kFollowSuitInRamsch,
    kDiscardInRamsch,
    kNoGameKind, // a contract word of no game kind
    kCount,
};

// The index under which the controller's fall-back count books a card that the routine
// declined (after the engine's own routes).
int SkatFallbackRoutine(SkatPlayRoutine routine);

class SkatEvaluatingPlayer : public SkatRulesPlayer {
  public:
    // Whether the declarer leads trumps now.
    virtual bool DecideTrumpLead(int seat);
    // The declarer's card in a suit game (opening and middle), in the end game of a suit game
    // or Grand, and in Grand (opening and middle).
    virtual bool PlaySuitGameAsDeclarer(int seat);
    virtual bool PlaySuitGameEndAsDeclarer(int seat);
    virtual bool PlayGrandAsDeclarer(int seat);

    // Rules the declarer and the defenders share. A trump in second or third place with two
    // cards (resp. more) left in the hand, flag: a trump was led and the seat follows in
    // trumps; taking or smearing the last points with two cards left.
    bool PlayTrumpSecondOrThird(int seat, int bestCard, bool flag);
    bool PlayTrumpSecondOrThirdLong(int seat, int bestCard, bool flag);
    bool TakeTrickWithPoints(int seat, int bestCard, bool flag);
    // Leads: a side suit with its Ace and Ten (or the Ten behind the seat's own Ace); a long
    // side suit for a strong seat.
    bool LeadAceTenSuit(int seat);
    bool LeadLongSideSuit(int seat, bool flag);
    // Discards: a card toward a void suit; following with the Ace of a suit whose Ten is out
    // (position 2 or 3, the led group, the best card so far).
    bool DiscardToVoidSuit(int seat);
    bool FollowWithPoints(int seat, int position, int group, int bestCard);

    // --- the declarer's rules ---
    // The trump-lead decision with what it worked out: the trumps out as the seat counts them
    // and whether its party is strong enough to draw trumps.
    bool DecideTrumpLead(int seat, int* trumpsOut, bool* drawFlag);
    // Which trump the declarer draws with (master: the top trump counts as master).
    bool LeadTrumpAsDeclarer(int seat, bool master);
    // The last completed trick the seat led with a trump drew no trump from the other seats.
    bool WereTrumpsShownOut(int seat);
    // With two free tricks, a side suit of one sure trick whose second card nearly stands.
    bool HasNearlySureSideTrick(int seat, int freeTricks);
    bool LeadAsDeclarer(int seat);
    bool LeadBestPointSuit(int seat, int freeTricks);
    bool LeadLongSuitInGrand(int seat);
    bool LeadGrandAsDeclarer(int seat);
    bool FollowAsDeclarer(int seat, int bestCard);
    bool OvertrumpAsDeclarer(int seat, int* trumpsOut, bool* drawFlag);
    bool PlayCheapestWinner(int seat, int card, int position);
    bool FollowInEndGameAsDeclarer(int seat, int bestCard);
    bool PlayVoidAsDeclarer(int seat, int bestCard);
    bool PlayVoidInEndGameAsDeclarer(int seat, int bestCard);
    bool PlayWithoutTrumpsSecondOrThird(int seat, int bestCard, bool flag);
    bool PlayLowestAnyCard(int seat);
    bool RuffWithTrumpAce(int seat, int bestCard);
    bool RuffIfLeadSuitBack(int seat, int trumpsOut, int points, int rating, bool ledEndangered,
                            bool trumpEndangered);
    bool DiscardLowSingleton(int seat, int count);
    // A singleton Ten of a side suit whose Ace is not played (the declarer's void play and the
    // defenders' ruff-or-discard share it; SkatDefenderFollows.cpp).
    bool DiscardSingletonTen(int seat);

  private:
    // The seat's cards of the group, lowest first; answers how many.
    int CardsOfGroup(int seat, int group, int* cards);
    bool HoldsCard(int seat, int card);
    int CountCardsHeld(int seat);
    int CountJacksHeld(int seat);
    bool PlayLowestHeldJack(int seat);
    // Runs a rule in a dry run of its own: the card it would play (0: none) with its hand
    // place and reason, for a later PlayRuleCard.
    int AskRule(int seat, bool (*rule)(SkatEvaluatingPlayer&, int), int* place, int* reason);
    // The declarer's void play, position 2 (the declarer between the defenders).
    bool PlayVoidSecondAsDeclarer(int seat, int bestCard);
    bool PlayVoidLastStep(int seat, int bestCard);
    bool PlayVoidThirdAsDeclarer(int seat, int bestCard);
    // Two cards left in second, resp. third place; sure: the seat's sure trump tricks, q: the
    // partner's trumps as the engine knows them (0 for the declarer).
    bool PlayTrumpSecondOrThirdPosition2(int seat, int bestCard, bool flag, int sure, int q,
                                         int partner);
    bool PlayTrumpSecondOrThirdPosition3(int seat, int bestCard, bool flag, int sure, int q);

  public:

    // --- the defenders' lead rules ---
    // The lead chains' steps: the seat before the declarer, the seat before its partner, and
    // the last resorts every lead chain ends in (again: the trump estimate once more before
    // the final low trump).
    bool LeadBeforeDeclarer(int seat);
    bool LeadBeforePartner(int seat);
    bool LeadLastResorts(int seat, bool again);
    // Leads through the declarer: a short side suit (flag: any suit held), the suit of the
    // partner's Ten the seat overtook, the suit the partner is void in (the cards of it out go
    // to outCount, its suit to suit), the seat's own Ace suit again, the partner's suit.
    bool LeadShortSuitThrough(int seat, bool flag);
    bool ContinueAfterOvertakingTen(int seat);
    bool FindPartnerVoidSuit(int seat, int* outCount, int* suit = nullptr);
    bool LeadPartnerAce(int seat);
    bool ContinueAceSuit(int seat);
    bool ReturnPartnerSuit(int seat);
    // Point leads: smearing a suit for the partner (flag: an unendangered suit will do; flag2:
    // the partner's trump void may keep the Ten), an Ace from a suit of at least m cards and n
    // held and played, an Ace into the declarer's short suit, an Ace-suit lead against a
    // declarer short of trumps.
    bool LeadWithSmear(int seat, bool flag, bool flag2);
    bool LeadAceFirst(int seat, bool flag, int n, int m, bool flag2);
    bool LeadAceIntoWeakness(int seat);
    bool LeadAgainstTrumpShortness(int seat);
    // Leads through the partner: singletons, the suit the declarer discarded in, a short
    // Ace-Ten suit, the partner's suit with its Ace gone, a low doubleton or three-card suit.
    bool LeadSingletonAce(int seat);
    bool LeadSingletonTen(int seat);
    bool LeadLowSingleton(int seat);
    bool ReturnDeclarerDiscardSuit(int seat);
    bool LeadAceTenShortSuit(int seat);
    bool LeadPartnerSuitAce(int seat);
    bool LeadLowDoubleton(int seat);
    // Later leads: a suit for a partner void in trumps (flag: a Ten or Ace may go too), Ace and
    // King suits, a low card away from the group, a long Ten suit for the partner in Grand.
    bool LeadMostLikelyThrough(int seat, bool flag);
    bool LeadAceKingCombination(int seat);
    bool LeadLowFromOtherSuit(int seat, int group);
    bool LeadLongSuitForPartner(int seat);

    // --- the defenders' follow and discard rules ---
    // A plain suit followed low, in suit games and in Grand; the declarer's short side suits
    // as the seat reads them (count, first and second suit; -1 none).
    bool FollowLowAsDefender(int seat, int ledCard, int bestCard);
    bool FollowLowInGrand(int seat, int ledCard, int bestCard);
    void FindDeclarerShortSuits(int seat, int* count, int* first, int* second);
    // Following a trump lead: the chooser and its three branches (flag: the trump-play test
    // is not to be asked).
    bool FollowTrump(int seat, int bestCard);
    bool FollowTrumpLow(int seat, int bestCard, bool flag);
    bool FollowTrumpLast(int seat, int bestCard);
    bool FollowTrumpBehind(int seat, int bestCard);
    bool OvertrumpCheaply(int seat, int bestCard);
    bool TrumpOverWithMaster(int seat, int bestCard);
    bool TrumpOverCheaply(int seat, int bestCard);
    bool TrumpHighIfTwoLeft(int seat, int bestCard);
    bool TrumpIfShownOut(int seat, int bestCard);
    // Ruff or discard when void (the seat holds trumps, the trick's points, cards per hand).
    bool RuffOrDiscardWith(int seat, int bestCard, bool hasTrumps, int points, int cardsPerHand);
    // Discards of a seat that cannot follow; the rank limit is a CardCode step (3 the 9, 5 the
    // Queen, 6 the King).
    bool DiscardAsDefender(int seat);
    bool DiscardUnderTen(int seat, int rank);
    bool DiscardUnderAce(int seat, int rank, bool any);
    bool DiscardFromBareSuit(int seat, int rank, bool keep);
    bool DiscardLowInDeclarerSuit(int seat);
    bool DiscardLowSingletons(int seat);
    bool TrumpWithJackAgainstGrand(int seat, int trumpsOut);
    // What the seat has seen of the trumps: the declarer's trump is strong, the partner has
    // shown a high trump.
    bool DeclarerTrumpIsStrong(int bestCard, int group);
    bool PartnerShowedHighTrump(int bestCard);
    bool FollowWithPointsLast(int seat, int position, int group, int bestCard);
};

class SkatTacticalPlayer : public SkatEvaluatingPlayer {
  public:
    // The defenders' card-choice chains: leads, and follows when the seat cannot follow or
    // must choose between ruffing and discarding.
    virtual bool ChooseCard(int seat);
    virtual bool LeadInEndGame(int seat);
    virtual bool LeadAgainstGrand(int seat);
    virtual bool FollowAgainstGrand(int seat);
    virtual bool RuffOrDiscard(int seat);
    virtual bool PlayWhenVoid(int seat);
    // The defenders' follows (led card, best card so far) and the void play of the end game
    // (best card so far).
    virtual bool FollowAsDefender(int seat, int ledCard, int bestCard);
    virtual bool FollowInMiddleGame(int seat, int ledCard, int bestCard);
    virtual bool FollowInEndGame(int seat, int ledCard, int bestCard);
    virtual bool PlayVoidInEndGame(int seat, int bestCard);

    // The routine the last phase slot handed the card to (kNone before the first).
    SkatPlayRoutine lastRoutine = SkatPlayRoutine::kNone;

  protected:
    // A routine is about to choose the seat's card: it is the one booked if none is played.
    void Enter(SkatPlayRoutine routine) { lastRoutine = routine; }
    // The three ways a defender's choice splits: the seat leads, it can follow the led group,
    // or it cannot; lead, follow and void name the routine of each.
    bool PlayBySituation(int seat, SkatPlayRoutine lead, SkatPlayRoutine follow,
                         SkatPlayRoutine voidPlay);
    // Runs one routine by its name with the led card and the best card so far.
    bool RunRoutine(SkatPlayRoutine routine, int seat, int ledCard, int bestCard);
    // A seat that may choose a card now: a seat of the table, the seat to move, with a card
    // (else a debug report).
    bool IsSeatReadyToPlay(int seat);
};

class SkatIntermediatePlayer : public SkatTacticalPlayer {};

class SkatPhasedPlayer : public SkatIntermediatePlayer {
  public:
    // Card play by phase of the deal: the first tricks, the middle, the end game (trick 8 on).
    // These versions play Null for either side: lead, follow or play void by the phase.
    virtual bool PlayOpening(int seat);
    virtual bool PlayMiddleGame(int seat);
    virtual bool PlayEndGame(int seat);
};

class SkatComputerPlayer : public SkatPhasedPlayer {
  public:
    // The seat whose card wins the trick among the cards from the leader up to the seat. In
    // Null only cards of the led suit count, in the order 7 8 9 Ten Jack Queen King Ace.
    int GetTrickWinnerSoFar(int seat) override;
    ComputerPlayer* PrepareSeatToMove(int seat) override; // PrepareSeat
    ComputerPlayer* ChooseAndPlay(int seat, std::uint8_t* claim) override; // ChooseAndPlayCard
    // Books the complete trick to its winner, who leads the next one.
    ComputerPlayer* EndTrick(std::uint8_t* gameTypeChanged) override;
    // The seat becomes the seat to move, out of any dry run; a strong seat (strength 6 on)
    // reads the places the cards came from.
    virtual void PrepareSeat(int seat);
    // Chooses and plays the seat's card by the phase of the game (tricks 1-3, 4-7, 8 on); the
    // declarer decides with the skat counted as played. The claim byte tells whether the seat's
    // trumps take the rest. A phase that declines plays nothing: the controller falls back.
    virtual void ChooseAndPlayCard(int seat, std::uint8_t* claim);
    bool PlayOpening(int seat) override;
    bool PlayMiddleGame(int seat) override;
    bool PlayEndGame(int seat) override;
    // The defenders of suit games (opening and middle, end game) and of Grand.
    virtual bool PlaySuitGameAsDefender(int seat);
    virtual bool PlaySuitGameEndAsDefender(int seat);
    virtual bool PlayGrandAsDefender(int seat);

    // Ramsch: every seat for itself, taking as few card points as it can. The seat leads,
    // follows the led group or, void in it, discards or takes the trick with a Jack.
    bool PlayRamschCard(int seat);
    // Per plain suit (0-3, 4 the total of the four): sure the cards that must take tricks (9
    // for a suit the seat lacks), duck 0-2 how well the suit can stay under, beatable 1 when
    // a card out beats the seat's lowest.
    struct RamschSummary {
        int sure[5] = {};
        int duck[5] = {};
        int beatable[5] = {};
    };
    RamschSummary SummarizeRamschSuits(int seat);
    bool LeadInRamsch(int seat);
    bool FollowSuitInRamsch(int seat, int ledCard, int bestCard);
    bool FollowTrumpInRamsch(int seat, int bestCard);
    bool DiscardInRamsch(int seat, int bestCard);
    // The seat's lowest Jack (39); false without one.
    bool PlayLowestJack(int seat);
    // The highest card of the group that the best card beats or equals (47); without one a
    // low card of the group.
    bool PlayHighestLosingCard(int seat, int group, int bestCard);

    // The start of the card play once the game is declared: the game type, the parties (the
    // declarer alone against the two others), the announcements cleared, every seat's counts
    // and evaluation for the game, and, outside Null, the two skat cards (CardCode; 0 none)
    // as the declarer alone knows them.
    virtual void StartGame(GameType type, int declarerSeat, int skatA, int skatB);

  private:
    // The phase slots' common dispatch (phase 0 opening, 1 middle game, 2 end game).
    bool DispatchPhase(int seat, int phase);
};

// The whole player copied, the Skat fields and the core's fields, for a simulation. The copy
// never shares the source's play logs: its own are released and its handles cleared, so it
// plays and logs nothing of the source's.
void SkatPlayerCopy(SkatComputerPlayer* destination, const SkatComputerPlayer* source);
