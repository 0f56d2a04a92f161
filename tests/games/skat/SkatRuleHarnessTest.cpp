// The Skat card rules on live positions: random deals of suit games, Grand, Ramsch and Null,
// played legally to a random point of the deal with random seat strengths. Every card rule
// either plays exactly one legal card of the seat to move or leaves the player as it found it;
// a dry run only records its choice; the counts and answers change nothing and stay in range.
// The rules are called through their virtual slots, so new Skat bodies are covered as they come.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatHands.h"
#include "records/SettingsLayout.h"
#include "support/AlertRecorder.h"

namespace {

using G = SkatComputerPlayer;

// The word holds the kind and flag bits such as kWordHand and kWordSchneider together, so a suit
// game with announcements equals kWordSuit only after the mask.
int KindOf(const GameType& type) {
    return static_cast<int>(type.word) & kWordKindMask;
}

// The group a card follows in, by the rules of Skat written out here: the Jacks are trumps
// in every game but Null, and in a suit game the trump suit's cards join them.
int GroupOf(const GameType& type, int card) {
    // Worked example: card 12 gives suit 11 / 8 = 1 and place 11 % 8 + 1 = 4, the Jack of suit 1.
    // The Jack is fourth in its suit here, while the natural cards of SkatRestPoints.h have the
    // Ten fourth and the Jack fifth, so the two codes must not be mixed.
    const int suit = (card - 1) / 8;
    const bool jack = (card - 1) % 8 + 1 == 4;
    const int kind = KindOf(type);
    // Null leaves before the Jack test, so a Jack follows in its own suit there.
    if (kind == kWordNull)
        return suit;
    // Grand and Ramsch reach this line too, but only a Jack passes it for them; trumpSuit counts
    // in a suit game alone.
    if (jack || (kind == kWordSuit && suit == type.trumpSuit))
        return kTrumpGroup;
    return suit;
}

// The answer closes the gaps left by places without a card, so an index into it is not a place in
// the seat's hand. The cards keep their order, which the rule test relies on when it compares
// hands.
std::vector<int> HandOf(G& g, int seat) {
    std::vector<int> cards;
    for (std::uint8_t card : g.seats[seat].hand)
        if (IsCardCode(card))
            cards.push_back(card);
    return cards;
}

// The seat's cards it may play now.
std::vector<int> LegalCards(G& g, int seat) {
    const std::vector<int> hand = HandOf(g, seat);
    // trickCards is indexed by seat, not by order of play, so the led card is the leader's entry.
    // With no card there the trick has not begun and the whole hand may go.
    if (seat == g.leader || !IsCardCode(g.trickCards[g.leader]))
        return hand;
    const int led = GroupOf(g.gameType, g.trickCards[g.leader]);
    std::vector<int> follow;
    for (int card : hand)
        if (GroupOf(g.gameType, card) == led)
            follow.push_back(card);
    // A seat without a card of the led group may play anything; there is no duty to trump.
    return follow.empty() ? hand : follow;
}

bool Leads(G& g, int seat) {
    return seat == g.leader;
}
// False for the leader as well, since it has nothing to follow. That test has to come first: with
// no led card GroupOf would work on 0 and still name a group.
bool Void(G& g, int seat) {
    if (Leads(g, seat))
        return false;
    const int led = GroupOf(g.gameType, g.trickCards[g.leader]);
    for (int card : HandOf(g, seat))
        if (GroupOf(g.gameType, card) == led)
            return false;
    return true;
}
// Any card may go: the seat leads or cannot follow.
bool FreeChoice(G& g, int seat) {
    return Leads(g, seat) || Void(g, seat);
}
// A trump may go: free choice, or a trump was led and the seat holds one.
bool TrumpPlayable(G& g, int seat) {
    // The second half is reached only by a seat that holds a card of the led group, so a trump
    // lead there means it has a trump to play.
    return FreeChoice(g, seat) || GroupOf(g.gameType, g.trickCards[g.leader]) == kTrumpGroup;
}
// The phase slots are asked in every position, whatever the game and whoever leads; the unused
// parameters are there to fit Situation.
bool Always(G&, int) {
    return true;
}
bool Ramsch(G& g, int) {
    // This compares the whole word, not the masked kind. It holds because Table adds flag bits to
    // suit games only.
    return g.gameType.word == kWordRamsch;
}
bool RamschFollows(G& g, int seat) {
    return Ramsch(g, seat) && !FreeChoice(g, seat);
}
bool RamschFollowsJack(G& g, int seat) {
    // Only Jacks are in the trump group in Ramsch, so a led trump is a led Jack, and the seat
    // holds another one.
    return RamschFollows(g, seat) && GroupOf(g.gameType, g.trickCards[g.leader]) == kTrumpGroup;
}

// The declarer's chains: suit games and Grand, the declarer to move.
bool Trumps(G& g, int) {
    return KindOf(g.gameType) == kWordSuit || KindOf(g.gameType) == kWordGrand;
}
bool DeclarerLeads(G& g, int seat) {
    return Trumps(g, seat) && seat == g.declarer && Leads(g, seat);
}
bool DeclarerFollows(G& g, int seat) {
    // Not a free choice means that the declarer neither leads nor is void, so it holds at least
    // one card of the led group.
    return Trumps(g, seat) && seat == g.declarer && !FreeChoice(g, seat);
}
bool DeclarerVoid(G& g, int seat) {
    return Trumps(g, seat) && seat == g.declarer && Void(g, seat);
}
// The trump decisions in second or third place: any seat that does not lead.
bool SecondOrThird(G& g, int seat) {
    return Trumps(g, seat) && !Leads(g, seat);
}
bool TrumpLeadFollowed(G& g, int seat) {
    // The seat itself need not hold a trump: one that is void in trumps passes as well, and may
    // then play any card.
    return SecondOrThird(g, seat) && GroupOf(g.gameType, g.trickCards[g.leader]) == kTrumpGroup;
}

bool LeadsOutsideRamsch(G& g, int seat) {
    // The declarer is not shut out: whichever seat leads a suit game, Grand or Null is asked, and
    // the rules tied to this situation must play a card for it.
    return Leads(g, seat) && !Ramsch(g, seat);
}

// A defender of a suit game, Grand or Null that follows the led group, or cannot.
bool Defends(G& g, int seat) {
    // The seat in partyLists[0] counts as the one playing alone. Unlike Trumps, this lets Null
    // through, so the defenders' follows and discards are asked there too.
    return g.gameType.word != kWordRamsch && seat != g.partyLists[0] && !Leads(g, seat);
}
bool DefenderFollows(G& g, int seat) {
    return Defends(g, seat) && !Void(g, seat);
}
bool DefenderVoid(G& g, int seat) {
    return Defends(g, seat) && Void(g, seat);
}

using Situation = bool (*)(G&, int seat);
// One row of the rule table. The rule is run only where asked answers true, and a refusal is an
// error only if alwaysPlays is set. engineRule has a default, so most rows stop after four
// entries; giving one also postpones the verdict on the rule's alerts to the end of the test.
struct NamedRule {
    const char* name;
    Situation asked;           // where a chain asks the rule
    bool alwaysPlays;          // where asked, it plays
    std::function<bool(G&, int seat)> rule;
    // For a slot whose Skat body may still hand over to the engine: the engine's rule.
    std::function<bool(G&, int seat)> engineRule = nullptr;
};

// A call through g reaches the Skat body by virtual dispatch, while the qualified
// g.ComputerPlayer:: call skips the dispatch and runs the engine's body on the same player. Each
// row fixes the flags of its call, so one method can stand in several rows under different names.
std::vector<NamedRule> Rules() {
    // Reads the led card when the rule runs, not when the table is built. It is used in rows for
    // seats that follow, where the leader's entry is filled.
    auto led = [](G& g) { return static_cast<int>(g.trickCards[g.leader]); };
    return {
        {"PlayTrumpSuitByValue", TrumpPlayable, false,
         [](G& g, int s) { return g.PlayTrumpSuitByValue(s, false); },
         [](G& g, int s) { return g.ComputerPlayer::PlayTrumpSuitByValue(s, false); }},
        {"PlayTrumpSuitByValueFromTop", TrumpPlayable, false,
         [](G& g, int s) { return g.PlayTrumpSuitByValue(s, true); },
         [](G& g, int s) { return g.ComputerPlayer::PlayTrumpSuitByValue(s, true); }},
        {"PlayMostLikelyWinner", FreeChoice, false,
         [](G& g, int s) { return g.PlayMostLikelyWinner(s, false); }},
        {"PlayMostLikelyWinnerDefensive", FreeChoice, false,
         [](G& g, int s) { return g.PlayMostLikelyWinner(s, true); }},
        {"LeadMiddleTrump", TrumpPlayable, false,
         [](G& g, int s) { return g.LeadMiddleTrump(s, false, false); }},
        {"LeadMiddleTrumpLowest", TrumpPlayable, false,
         [](G& g, int s) { return g.LeadMiddleTrump(s, false, true); }},
        {"LeadMiddleTrumpFlag", TrumpPlayable, false,
         [](G& g, int s) { return g.LeadMiddleTrump(s, true, false); }},
        {"LeadMiddleTrumpFlagLowest", TrumpPlayable, false,
         [](G& g, int s) { return g.LeadMiddleTrump(s, true, true); }},
        {"ThrowOffTenOrAce", FreeChoice, false, [](G& g, int s) { return g.ThrowOffTenOrAce(s); }},
        {"ChooseSideSuitCard", FreeChoice, false,
         [](G& g, int s) { return g.ChooseSideSuitCard(s, false); }},
        {"ChooseSideSuitCardFlag", FreeChoice, false,
         [](G& g, int s) { return g.ChooseSideSuitCard(s, true); }},
        {"PlayHighSideCard", FreeChoice, false, [](G& g, int s) { return g.PlayHighSideCard(s); }},
        {"LeadByOutRatio", FreeChoice, false,
         [](G& g, int s) { return g.LeadByOutRatio(s, false); }},
        {"LeadByOutRatioFlag", FreeChoice, false,
         [](G& g, int s) { return g.LeadByOutRatio(s, true); }},
        // The declarer's card play and the trump decisions in second and third place.
        {"DecideTrumpLead", [](G& g, int s) { return Trumps(g, s) && Leads(g, s); }, false,
         [](G& g, int s) { return g.DecideTrumpLead(s); }},
        {"PlaySuitGameAsDeclarer", [](G& g, int s) { return Trumps(g, s) && s == g.declarer; },
         false, [](G& g, int s) { return g.PlaySuitGameAsDeclarer(s); }},
        {"PlayGrandAsDeclarer", [](G& g, int s) { return Trumps(g, s) && s == g.declarer; },
         false, [](G& g, int s) { return g.PlayGrandAsDeclarer(s); }},
        {"PlaySuitGameEndAsDeclarer",
         [](G& g, int s) { return Trumps(g, s) && s == g.declarer; }, false,
         [](G& g, int s) { return g.PlaySuitGameEndAsDeclarer(s); }},
        {"LeadTrumpAsDeclarer", DeclarerLeads, false,
         [](G& g, int s) { return g.LeadTrumpAsDeclarer(s, false); }},
        {"LeadTrumpAsDeclarerMaster", DeclarerLeads, false,
         [](G& g, int s) { return g.LeadTrumpAsDeclarer(s, true); }},
        {"LeadBestPointSuit", DeclarerLeads, false,
         [](G& g, int s) { return g.LeadBestPointSuit(s, g.CountFreeTricks(s)); }},
        {"LeadLongSuitInGrand", DeclarerLeads, false,
         [](G& g, int s) { return g.LeadLongSuitInGrand(s); }},
        {"FollowAsDeclarer", DeclarerFollows, false,
         [](G& g, int s) { return g.FollowAsDeclarer(s, g.GetBestCardSoFar()); }},
        {"FollowInEndGameAsDeclarer", DeclarerFollows, false,
         [](G& g, int s) { return g.FollowInEndGameAsDeclarer(s, g.GetBestCardSoFar()); }},
        {"PlayCheapestWinner", DeclarerFollows, false,
         [](G& g, int s) {
             return g.PlayCheapestWinner(s, g.GetBestCardSoFar(), g.GetTrickPosition(s));
         }},
        {"PlayVoidAsDeclarer", DeclarerVoid, false,
         [](G& g, int s) { return g.PlayVoidAsDeclarer(s, g.GetBestCardSoFar()); }},
        {"PlayVoidInEndGameAsDeclarer", DeclarerVoid, false,
         [](G& g, int s) { return g.PlayVoidInEndGameAsDeclarer(s, g.GetBestCardSoFar()); }},
        {"PlayTrumpSecondOrThird", [](G& g, int s) { return SecondOrThird(g, s) && Void(g, s); },
         false, [](G& g, int s) { return g.PlayTrumpSecondOrThird(s, g.GetBestCardSoFar(), false); }},
        {"PlayTrumpSecondOrThirdFollowing", TrumpLeadFollowed, false,
         [](G& g, int s) { return g.PlayTrumpSecondOrThird(s, g.GetBestCardSoFar(), true); }},
        {"PlayTrumpSecondOrThirdLong",
         [](G& g, int s) { return SecondOrThird(g, s) && Void(g, s); }, false,
         [](G& g, int s) { return g.PlayTrumpSecondOrThirdLong(s, g.GetBestCardSoFar(), false); }},
        {"PlayTrumpSecondOrThirdLongFollowing", TrumpLeadFollowed, false,
         [](G& g, int s) { return g.PlayTrumpSecondOrThirdLong(s, g.GetBestCardSoFar(), true); }},
        {"TakeTrickWithPoints", [](G& g, int s) { return SecondOrThird(g, s) && Void(g, s); },
         false, [](G& g, int s) { return g.TakeTrickWithPoints(s, g.GetBestCardSoFar(), false); }},
        // {"LeadAceTenAgainstGrand", Leads, false,
        //  [](G& g, int s) { return g.LeadAceTenAgainstGrand(s); }},
        // The phase slots: whatever routine they hand the card to, a true answer is a card.
        {"PlayOpening", Always, false, [](G& g, int s) { return g.PlayOpening(s); }},
        {"PlayMiddleGame", Always, false, [](G& g, int s) { return g.PlayMiddleGame(s); }},
        {"PlayEndGame", Always, false, [](G& g, int s) { return g.PlayEndGame(s); }},
        {"PlayRamschCard", Ramsch, true, [](G& g, int s) { return g.PlayRamschCard(s); }},
        {"LeadInRamsch", [](G& g, int s) { return Ramsch(g, s) && Leads(g, s); }, true,
         [](G& g, int s) { return g.LeadInRamsch(s); }},
        {"FollowSuitInRamsch", RamschFollows, true,
         [led](G& g, int s) { return g.FollowSuitInRamsch(s, led(g), g.GetBestCardSoFar()); }},
        {"FollowTrumpInRamsch", RamschFollowsJack, true,
         [](G& g, int s) { return g.FollowTrumpInRamsch(s, g.GetBestCardSoFar()); }},
        {"PlayHighestLosingCard", RamschFollows, true,
         [led](G& g, int s) {
             // This rule takes the led group, where FollowSuitInRamsch takes the led card itself;
             // after a led Jack the group is kTrumpGroup and not the Jack's suit.
             return g.PlayHighestLosingCard(s, GroupOf(g.gameType, led(g)), g.GetBestCardSoFar());
         }},
        {"PlayLowestJack",
         [](G& g, int s) { return Ramsch(g, s) && TrumpPlayable(g, s); }, false,
         [](G& g, int s) { return g.PlayLowestJack(s); }},
        {"DiscardInRamsch", [](G& g, int s) { return Ramsch(g, s) && Void(g, s); }, true,
         [](G& g, int s) { return g.DiscardInRamsch(s, g.GetBestCardSoFar()); }},
        // The defenders' lead chains and their lead rules.
        {"ChooseCard", LeadsOutsideRamsch, true, [](G& g, int s) { return g.ChooseCard(s); }},
        {"LeadInEndGame", LeadsOutsideRamsch, true,
         [](G& g, int s) { return g.LeadInEndGame(s); }},
        {"LeadAgainstGrand", LeadsOutsideRamsch, true,
         [](G& g, int s) { return g.LeadAgainstGrand(s); }},
        {"LeadLastResorts", LeadsOutsideRamsch, true,
         [](G& g, int s) { return g.LeadLastResorts(s, true); }},
        {"LeadBeforeDeclarer", Leads, false, [](G& g, int s) { return g.LeadBeforeDeclarer(s); }},
        {"LeadBeforePartner", Leads, false, [](G& g, int s) { return g.LeadBeforePartner(s); }},
        {"LeadShortSuitThrough", Leads, false,
         [](G& g, int s) { return g.LeadShortSuitThrough(s, false); }},
        {"LeadShortSuitThroughAny", Leads, false,
         [](G& g, int s) { return g.LeadShortSuitThrough(s, true); }},
        {"ContinueAfterOvertakingTen", Leads, false,
         [](G& g, int s) { return g.ContinueAfterOvertakingTen(s); }},
        {"LeadPartnerAce", Leads, false, [](G& g, int s) { return g.LeadPartnerAce(s); }},
        {"ContinueAceSuit", Leads, false, [](G& g, int s) { return g.ContinueAceSuit(s); }},
        {"ReturnPartnerSuit", Leads, false, [](G& g, int s) { return g.ReturnPartnerSuit(s); }},
        {"LeadWithSmear", Leads, false,
         [](G& g, int s) { return g.LeadWithSmear(s, false, false); }},
        {"LeadWithSmearFlags", Leads, false,
         [](G& g, int s) { return g.LeadWithSmear(s, true, true); }},
        {"LeadAceFirst", Leads, false,
         [](G& g, int s) { return g.LeadAceFirst(s, true, 3, 1, false); }},
        {"LeadAceIntoWeakness", Leads, false,
         [](G& g, int s) { return g.LeadAceIntoWeakness(s); }},
        {"LeadAgainstTrumpShortness", Leads, false,
         [](G& g, int s) { return g.LeadAgainstTrumpShortness(s); }},
        {"LeadSingletonAce", Leads, false, [](G& g, int s) { return g.LeadSingletonAce(s); }},
        {"LeadSingletonTen", Leads, false, [](G& g, int s) { return g.LeadSingletonTen(s); }},
        {"LeadLowSingleton", Leads, false, [](G& g, int s) { return g.LeadLowSingleton(s); }},
        {"ReturnDeclarerDiscardSuit", Leads, false,
         [](G& g, int s) { return g.ReturnDeclarerDiscardSuit(s); }},
        {"LeadAceTenShortSuit", Leads, false,
         [](G& g, int s) { return g.LeadAceTenShortSuit(s); }},
        {"LeadPartnerSuitAce", Leads, false,
         [](G& g, int s) { return g.LeadPartnerSuitAce(s); }},
        {"LeadLowDoubleton", Leads, false, [](G& g, int s) { return g.LeadLowDoubleton(s); }},
        {"LeadMostLikelyThrough", Leads, false,
         [](G& g, int s) { return g.LeadMostLikelyThrough(s, true); }},
        {"LeadAceTenSuit", Leads, false, [](G& g, int s) { return g.LeadAceTenSuit(s); }},
        {"LeadAceKingCombination", Leads, false,
         [](G& g, int s) { return g.LeadAceKingCombination(s); }},
        {"LeadLowFromOtherSuit", Leads, false,
         [](G& g, int s) { return g.LeadLowFromOtherSuit(s, 0); }},
        {"LeadLongSuitForPartner", Leads, false,
         [](G& g, int s) { return g.LeadLongSuitForPartner(s); }},
        {"LeadLongSideSuit", Leads, false, [](G& g, int s) { return g.LeadLongSideSuit(s, true); }},
        // The defenders' follows and discards (suit games and Grand, and Null by fallback).
        {"FollowAsDefender", DefenderFollows, true,
         [led](G& g, int s) { return g.FollowAsDefender(s, led(g), g.GetBestCardSoFar()); }},
        {"FollowInMiddleGame", DefenderFollows, true,
         [led](G& g, int s) { return g.FollowInMiddleGame(s, led(g), g.GetBestCardSoFar()); }},
        {"FollowInEndGame", DefenderFollows, true,
         [led](G& g, int s) { return g.FollowInEndGame(s, led(g), g.GetBestCardSoFar()); }},
        {"FollowAgainstGrand", DefenderFollows, true,
         [](G& g, int s) { return g.FollowAgainstGrand(s); }},
        {"FollowTrump",
         [](G& g, int s) {
             // DefenderFollows already promises a card of the led group, so here the defender is
             // sure to hold a trump, which TrumpLeadFollowed does not promise.
             return DefenderFollows(g, s) &&
                    GroupOf(g.gameType, g.trickCards[g.leader]) == kTrumpGroup;
         },
         false,
         [](G& g, int s) { return g.FollowTrump(s, g.GetBestCardSoFar()); }},
        {"PlayWhenVoid", DefenderVoid, true, [](G& g, int s) { return g.PlayWhenVoid(s); }},
        {"PlayVoidInEndGame", DefenderVoid, true,
         [](G& g, int s) { return g.PlayVoidInEndGame(s, g.GetBestCardSoFar()); }},
        {"RuffOrDiscard", DefenderVoid, false, [](G& g, int s) { return g.RuffOrDiscard(s); }},
        {"DiscardAsDefender", DefenderVoid, false,
         [](G& g, int s) { return g.DiscardAsDefender(s); }},
        {"DiscardToVoidSuit", FreeChoice, false,
         [](G& g, int s) { return g.DiscardToVoidSuit(s); }},
        {"FollowWithPoints", DefenderFollows, false,
         [led](G& g, int s) {
             // Position, led group and best card are worked out afresh at each call, so the dry
             // run and the real run get their arguments from the same untouched position.
             return g.FollowWithPoints(s, g.GetTrickPosition(s), GroupOf(g.gameType, led(g)),
                                       g.GetBestCardSoFar());
         }},
        {"FollowWithPointsLast", DefenderFollows, false,
         [led](G& g, int s) {
             return g.FollowWithPointsLast(s, g.GetTrickPosition(s), GroupOf(g.gameType, led(g)),
                                           g.GetBestCardSoFar());
         }},
        {"DiscardByLine", FreeChoice, false, [](G& g, int s) { return g.DiscardByLine(s, 3); }},
        {"ThrowOffMiddlePoints", FreeChoice, false,
         [](G& g, int s) { return g.ThrowOffMiddlePoints(s); }},
    };
}

struct Kind {
    const char* name;
    GameTypeWord word;
};
// The tests pick the entry deal % 4, so deals 0, 4, 8 are suit games and deals 3, 7, 11 are Null.
// Another entry would change the kind, and so the position, of most deal numbers.
const Kind kKinds[] = {
    {"suit game", kWordSuit}, {"Grand", kWordGrand}, {"Ramsch", kWordRamsch}, {"Null", kWordNull}};
// Each seat draws its own profile from these, so one table can mix them.
const int kProfiles[] = {2, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19, 26, 27, 28, 29};

// A random position of a deal, the same for the same seed: the player holds the deal with
// some whole tricks and some cards of the current trick played legally, and the seat to move
// is prepared as the card play prepares it. Null when the deal is over.
struct Table {
    // Declared before g because g is initialized with its address: members are destroyed in
    // reverse order, so the settings outlive the player.
    SettingsBody settings = skat_hands::TableSettings(22, 22);
    G g;
    // Stays a seat from 0 to 2 for a usable position; -1 tells the tests to skip the deal.
    int seat = -1;

    // Every choice comes from this one generator, in a fixed order. A draw added, removed or moved
    // changes all that follow it, and with them the position a failing deal number stands for. The
    // shuffle is left to the standard library, so another library may deal other cards for the
    // same seed.
    Table(const Kind& kind, unsigned seed) {
        std::mt19937 random(seed);
        settings.skatSchneiderFrom91 = static_cast<std::int16_t>(random() % 2);
        g.Initialize(&settings);
        g.NewDeal(false);
        std::vector<int> deck;
        for (int card = kFirstCard; card <= kLastCard; ++card)
            deck.push_back(card);
        // After the shuffle seat s takes deck[10 * s] to deck[10 * s + 9], so seat 2 has 20 to 29,
        // and deck[30] and deck[31] are the skat.
        std::shuffle(deck.begin(), deck.end(), random);
        for (int s = 0; s < 3; ++s) {
            // Clears the whole array first, so that places beyond the ten dealt cards hold no
            // leftover.
            std::memset(g.seats[s].hand, 0, sizeof g.seats[s].hand);
            for (int p = 0; p < 10; ++p)
                g.seats[s].hand[p] = static_cast<std::uint8_t>(deck[s * 10 + p]);
            g.seats[s].profile = static_cast<std::int16_t>(
                kProfiles[random() % std::size(kProfiles)]);
        }
        GameType type{4, kind.word};
        if (kind.word == kWordSuit) {
            // 0 to 3, the same numbers GroupOf gets for a card's suit.
            type.trumpSuit = static_cast<std::int16_t>(random() % 4);
            // Hand games, some with Schneider or Schwarz announced.
            const int extra = static_cast<int>(random() % 4);
            // The three steps build on each other: 0 adds nothing, 1 Hand, 2 Hand and Schneider, 3
            // Hand, Schneider and Schwarz. Schneider or Schwarz is thus never announced without
            // Hand.
            if (extra > 0)
                type.word |= kWordHand;
            if (extra > 1)
                type.word |= kWordSchneider;
            if (extra > 2)
                type.word |= kWordSchwarz;
        }
        const int declarerSeat = static_cast<int>(random() % 3);
        g.StartGame(type, declarerSeat, deck[30], deck[31]);
        if (kind.word != kWordRamsch)
            g.skatPoints = static_cast<std::int16_t>(GetCardPoints(deck[30]) +
                                                     GetCardPoints(deck[31]));
        g.trickNumber = 1;
        // The leader is drawn apart from the declarer, so the declarer may sit in any place of the
        // first trick.
        g.leader = static_cast<std::int16_t>(random() % 3);
        seat = g.leader;
        // From 0 to 29 of the deal's 30 cards are played. A stop of 7 means two whole tricks and
        // one card of the third; 29 means nine tricks and two cards, with the last card still to
        // come. Staying below 30 keeps the seat to move from running out of cards, which the
        // modulo by legal.size() needs.
        const int stop = static_cast<int>(random() % 30);
        for (int n = 0; n < stop; ++n) {
            g.PrepareSeat(seat);
            const auto legal = LegalCards(g, seat);
            // The ASSERT macros return from the function they stand in and cannot be used in a
            // constructor, so a refused card is reported and the deal goes on.
            EXPECT_TRUE(g.PlayCardIfHeld(seat, legal[random() % legal.size()],
                                         Reason(ReasonCode::Human)));
            seat = g.NextSeat(seat);
            // Back at the leader means that all three seats have played.
            if (seat == g.leader) {
                // The trick is ended while its cards still lie there, and the leader is read again
                // afterwards because the trick decides who leads next. The cards are then set to
                // 0, or LegalCards would take the old lead for the new one.
                g.EndTrick(nullptr);
                std::fill(std::begin(g.trickCards), std::end(g.trickCards), std::int16_t{0});
                seat = g.leader;
            }
        }
        // Leaves before the evaluation below, which is meant for a seat with cards.
        if (HandOf(g, seat).empty()) {
            seat = -1;
            return;
        }
        // The random plays above needed PrepareSeat only; the rules also use the group evaluation
        // and the partner analysis, so these are made once for the seat that is to move.
        g.PrepareSeat(seat);
        g.BuildGroupEvaluation(g.seats[seat], g.gameType.trumpSuit, g.gameType.word, seat, true);
        g.AnalysePartners(seat);
    }
};

// Everything a declining rule must leave alone: the saved region, the Skat fields and the
// three play logs.
std::vector<std::uint8_t> Image(G& g) {
    // Both writers fill raw memory, so the full size has to be there beforehand, with the tail
    // right behind the saved region.
    std::vector<std::uint8_t> image(kSavedRegionSize + kSkatTailSize);
    g.WriteSavedRegion(image.data());
    g.WriteTail(image.data() + kSavedRegionSize);
    for (int s = 0; s < 3; ++s) {
        const auto* log = static_cast<const std::uint8_t*>(g.playLogs[s]);
        // A missing log adds nothing, so a log that appears or vanishes between two images changes
        // their length and is noticed as well.
        if (log)
            image.insert(image.end(), log, log + kPlayLogSize);
    }
    return image;
}

bool Contains(const std::vector<int>& cards, int card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

std::string FirstAlert() {
    const auto& alerts = RecordedAlerts();
    // Looks at the first alert only if there is one; with none the text is empty, which the report
    // list takes as nothing to tell.
    return alerts.empty() ? std::string() : alerts[0].caption + ": " + alerts[0].text;
}

// With four kinds this makes 800 deals in each test. The seeds run from 7000 to 7799 in the first
// test and from 9000 to 9799 in the second, so they share none.
constexpr unsigned kDealsPerKind = 200;

// Each rule that fits a position is tried dry, then for real, and both answers must agree. A
// player left unchanged serves the next rule; one that has played a card is replaced by a new
// table from the same seed, so every rule starts from the same position.
TEST(SkatRuleHarness, EveryRulePlaysOneLegalCardOrChangesNothing) {
    const auto rules = Rules();
    int asked = 0;
    int plays = 0;
    // Debug reports of a rule that still gives the engine's choice everywhere are the
    // engine's; once a Skat body answers differently anywhere, its reports count.
    std::vector<bool> ownChoice(rules.size(), false);
    std::vector<std::string> reports(rules.size());
    for (unsigned deal = 0; deal < kDealsPerKind * std::size(kKinds); ++deal) {
        const Kind& kind = kKinds[deal % std::size(kKinds)];
        SCOPED_TRACE(std::string(kind.name) + " deal " + std::to_string(deal));
        // Held by pointer so that the table can be replaced as a whole after a real play.
        auto table = std::make_unique<Table>(kind, 7000 + deal);
        if (table->seat < 0)
            continue;
        for (std::size_t r = 0; r < rules.size(); ++r) {
            const NamedRule& rule = rules[r];
            SCOPED_TRACE(rule.name);
            G& g = table->g;
            const int seat = table->seat;
            if (!rule.asked(g, seat))
                continue;
            ++asked;
            // From here on the alerts belong to this rule: its dry run, the engine's dry run if
            // there is one, and the real run.
            ResetAlertRecorder();
            const auto legal = LegalCards(g, seat);
            const auto hand = HandOf(g, seat);

            // The dry run records the place and the reason of a legal card, nothing else.
            const auto before = Image(g);
            const auto savedIndex = g.dryRunIndex;
            const auto savedReason = g.dryRunReason;
            // With -1 in both fields a choice has to write them itself, and a rule that declines
            // can be shown to have left the place alone.
            g.dryRunIndex = -1;
            g.dryRunReason = -1;
            const std::int16_t mode = g.BeginDryRun();
            const bool would = rule.rule(g, seat);
            // Read before EndDryRun, which must take the card back for the images to match.
            const int wouldCard = g.trickCards[seat];
            if (would) {
                const int place = g.dryRunIndex;
                // Fatal, because the place is used as an index into the hand right below.
                ASSERT_TRUE(place >= 0 && place < kHandPlaces) << place;
                EXPECT_TRUE(Contains(legal, g.seats[seat].hand[place]))
                    << int{g.seats[seat].hand[place]};
                EXPECT_EQ(wouldCard, g.seats[seat].hand[place]);
                EXPECT_GT(g.dryRunReason, 0);
            } else {
                EXPECT_EQ(g.dryRunIndex, -1);
                EXPECT_EQ(wouldCard, 0);
            }
            g.EndDryRun(seat, mode);
            // Asked until the first difference in any deal, either in the answer or in the card
            // chosen; after that the rule counts as the Skat body's own for the whole test.
            if (rule.engineRule && !ownChoice[r]) {
                g.BeginDryRun();
                const bool engineWould = rule.engineRule(g, seat);
                ownChoice[r] = engineWould != would || g.trickCards[seat] != wouldCard;
                g.EndDryRun(seat, mode);
            }
            // The test changed these two fields itself, so they go back before the images are
            // compared.
            g.dryRunIndex = savedIndex;
            g.dryRunReason = savedReason;
            // Fatal, because a real run on a changed player would prove nothing.
            ASSERT_TRUE(Image(g) == before) << "the dry run changed the player";

            // The real run.
            const std::vector<int> trickBefore(g.trickCards, g.trickCards + 3);
            const bool played = rule.rule(g, seat);
            if (!RecordedAlerts().empty()) {
                // Without an engine rule an alert fails at once. With one only the first report is
                // kept, since a later deal may still show that the Skat body chooses for itself.
                if (!rule.engineRule) {
                    ADD_FAILURE() << FirstAlert();
                } else if (reports[r].empty()) {
                    reports[r] = FirstAlert() + " (" + kind.name + " deal " +
                                 std::to_string(deal) + ")";
                }
            }
            EXPECT_EQ(played, would) << "the dry run and the real run disagree";
            if (!played) {
                ASSERT_TRUE(Image(g) == before) << "a declining rule changed the player";
                EXPECT_FALSE(rule.alwaysPlays) << "no card where one must be played";
                // The table is kept, as the image has just shown it unchanged.
                continue;
            }
            ++plays;
            const int card = g.trickCards[seat];
            EXPECT_EQ(card, wouldCard);
            EXPECT_TRUE(Contains(legal, card)) << card;
            auto rest = hand;
            rest.erase(std::find(rest.begin(), rest.end(), card));
            // Compares the order too: the cards that stay must not be rearranged, though a gap at
            // the played place does not matter because HandOf skips it.
            EXPECT_EQ(HandOf(g, seat), rest);
            for (int other = 0; other < 3; ++other)
                if (other != seat) {
                    EXPECT_EQ(g.trickCards[other], trickBefore[other]);
                }
            // The real run has used up the position; the same seed brings it back for the next
            // rule, with the same seat to move.
            table = std::make_unique<Table>(kind, 7000 + deal);
        }
    }
    for (std::size_t r = 0; r < rules.size(); ++r)
        if (!reports[r].empty()) {
            // Judged only now, when all deals have had their chance to set ownChoice.
            if (ownChoice[r])
                ADD_FAILURE() << rules[r].name << ": " << reports[r];
            else
                std::printf("%s still chooses as the engine: %s\n", rules[r].name,
                            reports[r].c_str());
        }
    // The positions reach the rules often enough to mean something.
    EXPECT_GT(asked, 6000);
    // Over 800 deals the two limits come to 7.5 questions and 2.5 plays a deal on average. Without
    // them the test would also pass if the situations hardly ever fitted or the rules nearly
    // always declined.
    EXPECT_GT(plays, 2000);
}

// Calls the counting methods on prepared positions and checks their answers. One image taken
// before the calls and one after them cover all the calls of a deal together.
TEST(SkatRuleHarness, CountsAndAnswersChangeNothingAndStayInRange) {
    // The point target and the card role are held to their ranges once the Skat answer
    // differs from the engine's somewhere; until then they are the engine's.
    bool ownTarget = false;
    bool ownRole = false;
    // Faults are collected, not reported at once, because whether they count depends on a
    // difference that may turn up only in a later deal.
    std::vector<std::string> targetFaults;
    std::vector<std::string> roleFaults;
    for (unsigned deal = 0; deal < kDealsPerKind * std::size(kKinds); ++deal) {
        const Kind& kind = kKinds[deal % std::size(kKinds)];
        SCOPED_TRACE(std::string(kind.name) + " deal " + std::to_string(deal));
        // Reset before the table is built, so an alert raised while the cards are played to the
        // position fails the deal too.
        ResetAlertRecorder();
        Table table(kind, 9000 + deal);
        G& g = table.g;
        const int seat = table.seat;
        if (seat < 0)
            continue;
        const auto before = Image(g);
        const SeatBlock& block = g.seats[seat];

        // The suits lie one behind the other in the hand, in group order, and start is where the
        // next one begins: counts of 3, 2, 0 and 4 give starts 0, 3, 5 and 5. The trump group is
        // not part of this loop.
        int start = 0;
        for (int group = 0; group < 4; ++group) {
            const int count = block.groupCount[group];
            // -7 lies outside the accepted range, so an entry the count fails to write is caught.
            // Entries 0 and 2 are the ones checked, and neither may exceed the cards held in the
            // suit.
            std::int16_t entry[4] = {-7, -7, -7, -7};
            g.CountSureTricks(block.hand + start, count, g.playedMasks, entry, block,
                              g.gameType.trumpSuit, g.gameType.word);
            start += count;
            EXPECT_TRUE(entry[0] >= 0 && entry[0] <= count) << group << ": " << entry[0];
            EXPECT_TRUE(entry[2] >= 0 && entry[2] <= count) << group << ": " << entry[2];
        }

        // The same mark for unwritten answers. Only sure is checked, against the ten cards of a
        // full hand.
        int sure = -7, probable = -7, held = -7, rounds = -7;
        g.EstimateSureTrumpTricks(seat, &sure, &probable, &held, &rounds);
        EXPECT_TRUE(sure >= 0 && sure <= 10) << sure;

        for (int group = 0; group <= kTrumpGroup; ++group) {
            const int out = g.CountGroupOut(group);
            // 11 is the largest group there is: in a suit game the four Jacks and the seven other
            // cards of the trump suit.
            EXPECT_TRUE(out >= 0 && out <= 11) << group << ": " << out;
        }
        // Makes a text such as "Grand deal 5 seat 1: 130", so that a fault reported after the loop
        // still names its position.
        auto where = [&](const char* what, int which, int answer) {
            return std::string(kind.name) + " deal " + std::to_string(deal) + " " + what + " " +
                   std::to_string(which) + ": " + std::to_string(answer);
        };
        for (int s = 0; s < 3; ++s) {
            // All three seats are asked, though only the seat to move has been prepared.
            const int target = g.GetPointTarget(s);
            ownTarget = ownTarget || target != g.ComputerPlayer::GetPointTarget(s);
            // 120 is the sum of the card points in the pack, so no target can lie above it.
            if (target < 0 || target > 120)
                targetFaults.push_back(where("seat", s, target));
        }
        for (int card = kFirstCard; card <= kLastCard; ++card) {
            const int role = g.RateCardRole(card);
            ownRole = ownRole || role != g.ComputerPlayer::RateCardRole(card);
            if (role < 1 || role > 3)
                roleFaults.push_back(where("card", card, role));
        }
        // A replacement is one of the seat's own trumps.
        const auto hand = HandOf(g, seat);
        const int best = g.GetBestCardSoFar();
        // Each card is paired with the best card on the table and with the last and first card of
        // the hand. The hand is not empty here, since deals without a seat to move were skipped.
        for (int card : hand)
            for (int other : {best, hand.back(), hand.front()}) {
                // A seat that leads has no card on the table to beat, so best need not be a card.
                if (!IsCardCode(other))
                    continue;
                const int next = g.ReplaceCardChoiceNext(seat, card, other);
                // -1 stands for no replacement and is a valid answer.
                EXPECT_TRUE(next == -1 || (Contains(hand, next) &&
                                           GroupOf(g.gameType, next) == kTrumpGroup))
                    << card << " " << other << ": " << next;
            }

        ASSERT_TRUE(Image(g) == before) << "a count changed the player";
        EXPECT_TRUE(RecordedAlerts().empty()) << FirstAlert();
    }
    // Both answers get the same verdict: out of range fails the test once the Skat answer has
    // differed from the engine's anywhere, and is only printed otherwise.
    for (const auto& [own, name, faults] :
         {std::tuple{ownTarget, "GetPointTarget", &targetFaults},
          std::tuple{ownRole, "RateCardRole", &roleFaults}}) {
        if (faults->empty())
            continue;
        if (own)
            ADD_FAILURE() << name << " out of range: " << faults->front() << " and "
                          << faults->size() - 1 << " more";
        else
            std::printf("%s still answers as the engine: %s\n", name, faults->front().c_str());
    }
}

} // namespace
