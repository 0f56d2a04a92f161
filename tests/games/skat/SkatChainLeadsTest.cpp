// The Skat defenders' leads on positions worked out by hand: which lead rule plays which card
// for a defender before the declarer or before its partner, the short-suit counter, and the
// last resorts every lead chain ends in. Clubs are trumps unless named; the other seats'
// hands stay empty and speak only through the void estimates each case gives (100 known void)
// and the completed tricks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatPosition.h"

namespace {

using namespace skat_positions;

const GameType kClubs{3, kWordSuit};
const GameType kGrand{4, kWordGrand};
constexpr int kTrumps = 4;

// A completed trick: its leader, the cards of seats 0, 1, 2 ("-" none) and its winner.
struct Done {
    int leader;
    std::vector<std::string> cards;
    int winner;
};

// The mover leads at the trick number after the completed tricks; the evaluation and the
// parties are made as the card play makes them before a rule runs.
struct Lead {
    Position pos;
    SkatComputerPlayer& p;
    int mover;

    Lead(GameType type, int declarerSeat, int moverSeat, const std::string& hand,
         const std::string& played, const std::vector<Done>& done,
         const std::vector<Estimate>& estimates = {}, int profile = 27)
        : pos(type, declarerSeat, MoverHand(moverSeat, hand), moverSeat, {},
              static_cast<int>(done.size()) + 1, played),
          p(pos.p), mover(moverSeat) {
        for (std::size_t t = 0; t < done.size(); ++t) {
            TrickRecord& record = p.tricks[t];
            record.leader = static_cast<std::int16_t>(done[t].leader);
            record.winner = static_cast<std::int16_t>(done[t].winner);
            for (int s = 0; s < 3; ++s) {
                const std::string& name = done[t].cards[s];
                if (name == "-")
                    continue;
                const int card = Card(name.c_str());
                record.cards[s] = static_cast<std::int16_t>(card);
                p.playedMasks[RankCodeOf(card)] |=
                    static_cast<std::uint16_t>(1u << (2 * SuitOf(card)));
                ++p.playedCounts[s][p.GetSuitGroup(card)];
            }
        }
        PrepareMoverByEstimates(p, type, mover, profile, estimates);
    }
    int Played() const { return pos.Played(); }
    int Reason() { return LastReason(p, mover); }
};

using Rule = std::function<bool(SkatComputerPlayer&, int seat)>;

struct Case {
    const char* name;
    GameType type;
    int declarerSeat;
    int mover;
    const char* hand;
    const char* played;
    std::vector<Done> done;
    std::vector<Estimate> estimates;
    Rule rule;
    const char* expected; // "-": the rule declines
    ReasonCode reason;
};

void Check(const Case& k) {
    Lead lead(k.type, k.declarerSeat, k.mover, k.hand, k.played, k.done, k.estimates);
    const bool played = k.rule(lead.p, lead.mover);
    if (k.expected[0] == '-') {
        EXPECT_FALSE(played) << k.name;
        EXPECT_EQ(lead.Played(), 0) << k.name;
        return;
    }
    EXPECT_TRUE(played) << k.name;
    EXPECT_EQ(lead.Played(), Card(k.expected)) << k.name;
    EXPECT_EQ(lead.Reason(), Reason(k.reason)) << k.name;
}

const Rule kShortThrough = [](SkatComputerPlayer& p, int s) {
    return p.LeadShortSuitThrough(s, false);
};
const Rule kShortThroughAny = [](SkatComputerPlayer& p, int s) {
    return p.LeadShortSuitThrough(s, true);
};
const Rule kReturnPartner = [](SkatComputerPlayer& p, int s) { return p.ReturnPartnerSuit(s); };
const Rule kOvertakenTen = [](SkatComputerPlayer& p, int s) {
    return p.ContinueAfterOvertakingTen(s);
};
const Rule kBeforePartner = [](SkatComputerPlayer& p, int s) { return p.LeadBeforePartner(s); };
const Rule kDiscardSuit = [](SkatComputerPlayer& p, int s) {
    return p.ReturnDeclarerDiscardSuit(s);
};
const Rule kAceTen = [](SkatComputerPlayer& p, int s) { return p.LeadAceTenSuit(s); };
const Rule kOtherSuit = [](SkatComputerPlayer& p, int s) {
    return p.LeadLowFromOtherSuit(s, 2);
};
const Rule kLongForPartner = [](SkatComputerPlayer& p, int s) {
    return p.LeadLongSuitForPartner(s);
};

} // namespace

// Seat 0 leads with the declarer (seat 1) behind it and the partner (seat 2) last.
TEST(SkatChainLeads, ThroughTheDeclarer) {
    // The engine sees a plain suit in danger for the leader when exactly two cards of it are
    // out, one for each other seat, and the seat is short of trumps; with more out it does
    // not (the declarer may follow).
    const char* shortDiamonds = "";
    const std::vector<Done> partnerTenTrick = {{2, {"H7", "H8", "H10"}, 2},
                                               {2, {"DA", "D8", "D7"}, 0}};
    const Case cases[] = {
        {"short suit: its highest card", kClubs, 1, 0, "CJ C7 DK D8 SA S10 S9", shortDiamonds,
         {}, {}, kShortThrough, "DK", ReasonCode::SuitSoloistLacks},
        {"short suit, the declarer out of trumps: its lowest card", kClubs, 1, 0,
         "CJ C7 DK D8 SA S10 S9", shortDiamonds, {}, {{1, kTrumps, 100}}, kShortThrough, "D8",
         ReasonCode::SuitSoloistLacks},
        {"a Ten on top under an Ace still out gives the card below it", kClubs, 1, 0,
         "CJ C7 D10 D8 SA S10 S9", shortDiamonds, {}, {}, kShortThrough, "D8",
         ReasonCode::SuitSoloistLacks},
        {"with the flag the Ten itself", kClubs, 1, 0, "CJ C7 D10 D8 SA S10 S9", shortDiamonds,
         {}, {}, kShortThroughAny, "D10", ReasonCode::SuitSoloistLacks},
        {"with the flag the first suit held, in danger or not", kClubs, 1, 0, "CJ C7 DA D10 SK",
         "", {}, {}, kShortThroughAny, "DA", ReasonCode::SuitSoloistLacks},
        {"every suit in danger or topped by a Ten and Ace", kClubs, 1, 0, "CJ C7 D10 DA S8 S9",
         "S7 SQ SK", {}, {}, kShortThrough, "-", ReasonCode::Highest},
        // The partner's Ten held the trick that the seat could not cover.
        {"the partner's Ten suit comes back with the highest card", kClubs, 1, 0,
         "CJ C7 HK H9 S8", "", partnerTenTrick, {}, kReturnPartner, "HK", ReasonCode::Highest},
        {"not after trick 4", kClubs, 1, 0, "CJ C7 HK H9 S8", "",
         {{2, {"H7", "H8", "H10"}, 2},
          {2, {"S7", "SQ", "SA"}, 2},
          {2, {"C8", "C9", "CQ"}, 2},
          {2, {"DA", "D8", "D7"}, 0}},
         {}, kReturnPartner, "-", ReasonCode::Highest},
        {"not with the declarer last", kClubs, 2, 0, "CJ C7 HK H9 S8", "",
         {{1, {"H7", "H10", "H8"}, 1}, {1, {"DA", "D8", "D7"}, 0}}, {}, kReturnPartner, "-",
         ReasonCode::Highest},
        {"the partner's Ten overtaken with the Ace: that suit again", kClubs, 1, 0,
         "CJ C7 HK H8 S8", "", {{2, {"HA", "H7", "H10"}, 0}}, {}, kOvertakenTen, "HK",
         ReasonCode::Highest},
        {"no more once five of it are played", kClubs, 1, 0, "CJ C7 HK H8 S8", "HQ H9",
         {{2, {"HA", "H7", "H10"}, 0}}, {}, kOvertakenTen, "-", ReasonCode::Highest},
    };
    for (const Case& k : cases)
        Check(k);
}

// Seat 2 leads with its partner (seat 0) behind it and the declarer (seat 1) last.
TEST(SkatChainLeads, ThroughThePartner) {
    // The seat led the Diamond Ace and the declarer threw a Heart on it.
    const std::vector<Done> heartThrown = {{2, {"D7", "H7", "DA"}, 2}};
    const Case cases[] = {
        // Six Diamonds out: no danger seen, so the Ace goes as the low singleton lead.
        {"a singleton Ace out of danger", kClubs, 1, 2, "CJ C7 DA S8 S9 SK", "", {}, {},
         kBeforePartner, "DA", ReasonCode::ShortSuitPartnerNext},
        {"a singleton Ten of an untouched suit", kClubs, 1, 2, "CJ C7 D10 S8 SK SA", "", {}, {},
         kBeforePartner, "D10", ReasonCode::Highest},
        {"with a card of its suit played the Ten waits; a low singleton goes", kClubs, 1, 2,
         "CJ C7 D10 S8 HK HA", "D7", {}, {}, kBeforePartner, "S8",
         ReasonCode::ShortSuitPartnerNext},
        {"the declarer's discard suit: the top card under 5 points", kClubs, 1, 2,
         "CJ C7 HK H9 S8 S9", "", heartThrown, {}, kDiscardSuit, "HK", ReasonCode::PointLead},
        {"the declarer's discard suit: the Ace", kClubs, 1, 2, "CJ C7 HA H9 S8 S9", "",
         heartThrown, {}, kDiscardSuit, "HA", ReasonCode::Highest},
        {"the declarer's discard suit: the Ten under an Ace out is kept", kClubs, 1, 2,
         "CJ C7 H10 H9 S8 S9", "", heartThrown, {}, kDiscardSuit, "H9", ReasonCode::PointLead},
        {"the declarer's discard suit held by nobody here: the suit it could not follow", kClubs,
         1, 2, "CJ C7 D9 D8 S8 S9", "", heartThrown, {}, kDiscardSuit, "D9",
         ReasonCode::PointLead},
        {"a trick the declarer won shows nothing", kClubs, 1, 2, "CJ C7 HK H9 S8 S9", "",
         {{2, {"D7", "H7", "DA"}, 1}}, {}, kDiscardSuit, "-", ReasonCode::Highest},
    };
    for (const Case& k : cases)
        Check(k);
}

TEST(SkatChainLeads, AceTenAndOtherSuitLeads) {
    const Case cases[] = {
        {"Ace and Ten of a suit: the Ace", kClubs, 1, 2, "CJ C7 S7 HA H10 H7", "", {}, {},
         kAceTen, "HA", ReasonCode::Highest},
        {"four Hearts played: the Ace-Ten suit no more", kClubs, 1, 2, "CJ C7 S7 HA H10", "H7 H8 H9 HQ",
         {}, {}, kAceTen, "-", ReasonCode::Highest},
        {"the Ten behind the seat's own played Ace", kClubs, 1, 2, "CJ C7 S7 H10 H8", "",
         {{2, {"H7", "H9", "HA"}, 2}}, {}, kAceTen, "H10", ReasonCode::Highest},
        {"the lowest card below the Queen away from Spades", kClubs, 1, 2, "D9 DK H8 S7 SA", "",
         {}, {}, kOtherSuit, "H8", ReasonCode::LowNineToKing},
        {"nothing below the Ten outside Spades", kClubs, 1, 2, "DA D10 S7 SA", "", {}, {},
         kOtherSuit, "-", ReasonCode::Highest},
        // Grand: the partner has shown it has no Jack; one Heart is out, the Ace.
        {"a long Ten suit for a partner out of trumps", kGrand, 1, 2,
         "H7 H8 H9 HQ HK H10 S7 D8", "", {}, {{0, kTrumps, 100}}, kLongForPartner, "H10",
         ReasonCode::Highest},
        {"not with an Ace elsewhere", kGrand, 1, 2, "H7 H8 H9 HQ HK H10 SA D8", "", {},
         {{0, kTrumps, 100}}, kLongForPartner, "-", ReasonCode::Highest},
        {"not once a Jack is played", kGrand, 1, 2, "H7 H8 H9 HQ HK H10 S7 D8", "DJ", {},
         {{0, kTrumps, 100}}, kLongForPartner, "-", ReasonCode::Highest},
    };
    for (const Case& k : cases)
        Check(k);
}

// The strong seat before its partner leads a short Ace-Ten suit only as often as it has led
// no short suit before; the count rises only when such a lead is made, and not in a dry run.
TEST(SkatChainLeads, TheShortSuitCounterRisesOnlyWithAShortSuitLead) {
    Lead lead(kClubs, 1, 2, "CJ C9 HA H10 S7 S8 S9 D7 D8 D9", "", {});
    ASSERT_TRUE(lead.p.LeadBeforePartner(2));
    EXPECT_EQ(lead.Played(), Card("HA"));
    EXPECT_EQ(lead.p.shortSuitLeadCount[2][0], 1);

    Lead dry(kClubs, 1, 2, "CJ C9 HA H10 S7 S8 S9 D7 D8 D9", "", {});
    const std::int16_t mode = dry.p.BeginDryRun();
    EXPECT_TRUE(dry.p.LeadBeforePartner(2));
    dry.p.EndDryRun(2, mode);
    EXPECT_EQ(dry.p.shortSuitLeadCount[2][0], 0);

    // Once counted, the counter no longer matches the tricks the seat led (none): the lead
    // comes from a later rule and counts nothing.
    Lead again(kClubs, 1, 2, "CJ C9 HA H10 S7 S8 S9 D7 D8 D9", "", {});
    again.p.shortSuitLeadCount[2][0] = 1;
    EXPECT_TRUE(again.p.LeadBeforePartner(2));
    EXPECT_EQ(again.p.shortSuitLeadCount[2][0], 1);
}

// A chain that no rule answers ends in a low trump when its cheapest side card is a Ten or
// an Ace, and in the cheapest side card otherwise.
TEST(SkatChainLeads, TheLastResortsAlwaysPlay) {
    struct Last {
        const char* name;
        const char* hand;
        const char* expected;
    };
    const Last cases[] = {
        {"only an Ace beside the trumps: a low trump", "C7 C8 HA", "C7"},
        {"without trumps: the cheapest side card", "HA D10 S10", "D10"},
    };
    for (const Last& k : cases) {
        Lead lead(kClubs, 1, 2, k.hand, "", {});
        EXPECT_TRUE(lead.p.LeadLastResorts(2, false)) << k.name;
        EXPECT_EQ(lead.Played(), Card(k.expected)) << k.name;
    }
}

// Each chain plays a card of the seat's hand for the seat to lead, in a suit game, in Grand
// and in the end game.
TEST(SkatChainLeads, TheChainsAlwaysLead) {
    struct Chain {
        const char* name;
        GameType type;
        int trick;
        std::function<bool(SkatComputerPlayer&, int)> run;
    };
    const Chain chains[] = {
        {"ChooseCard", kClubs, 1, [](SkatComputerPlayer& p, int s) { return p.ChooseCard(s); }},
        {"LeadInEndGame", kClubs, 9,
         [](SkatComputerPlayer& p, int s) { return p.LeadInEndGame(s); }},
        {"LeadAgainstGrand", kGrand, 1,
         [](SkatComputerPlayer& p, int s) { return p.LeadAgainstGrand(s); }},
    };
    for (const Chain& c : chains) {
        for (int mover : {0, 2}) {
            Position pos(c.type, 1, MoverHand(mover, "CJ HA H10 S7 D8"), mover, {}, c.trick);
            EXPECT_TRUE(c.run(pos.p, mover)) << c.name << " seat " << mover;
            const int card = pos.Played();
            EXPECT_TRUE(card == Card("CJ") || card == Card("HA") || card == Card("H10") ||
                        card == Card("S7") || card == Card("D8"))
                << c.name << " seat " << mover << " played " << card;
        }
    }
}

namespace {

const Rule kSmear = [](SkatComputerPlayer& p, int s) { return p.LeadWithSmear(s, false, false); };
const Rule kSmearKeepTen = [](SkatComputerPlayer& p, int s) {
    return p.LeadWithSmear(s, false, true);
};
const Rule kIntoWeakness = [](SkatComputerPlayer& p, int s) { return p.LeadAceIntoWeakness(s); };
const Rule kLowDoubleton = [](SkatComputerPlayer& p, int s) { return p.LeadLowDoubleton(s); };
const Rule kAceKing = [](SkatComputerPlayer& p, int s) { return p.LeadAceKingCombination(s); };
const Rule kAceTenShort = [](SkatComputerPlayer& p, int s) { return p.LeadAceTenShortSuit(s); };
const Rule kPartnerSuitAce = [](SkatComputerPlayer& p, int s) {
    return p.LeadPartnerSuitAce(s);
};
const Rule kPartnerVoid = [](SkatComputerPlayer& p, int s) { return p.LeadPartnerAce(s); };
const Rule kAceSuitAgain = [](SkatComputerPlayer& p, int s) { return p.ContinueAceSuit(s); };
const Rule kLongSide = [](SkatComputerPlayer& p, int s) { return p.LeadLongSideSuit(s, false); };
const Rule kLongSideFlag = [](SkatComputerPlayer& p, int s) {
    return p.LeadLongSideSuit(s, true);
};

// Three tricks of trumps only, to reach the rules that start from trick 4.
const std::vector<Done> kThreeTrumpTricks = {
    {1, {"C8", "C9", "CQ"}, 1}, {1, {"SJ", "HJ", "DJ"}, 1}, {1, {"CK", "CA", "C10"}, 1}};

} // namespace

TEST(SkatChainLeads, PointLeadsThroughTheDeclarer) {
    const Case cases[] = {
        {"smear: the master Ace of the longest Ace suit", kClubs, 1, 0, "CJ C7 HA HK H8 S7", "",
         {}, {}, kSmear, "HA", ReasonCode::LongSuitPartnerLast},
        {"smear: a short Ten under a played Ace at once", kClubs, 1, 0, "CJ C7 H10 H8 S7 S8",
         "HA", {}, {}, kSmear, "H10", ReasonCode::LongSuitPartnerLast},
        {"no Ace held or played, no long suit: nothing", kClubs, 1, 0, "CJ C7 D7 D8 S7", "", {},
         {}, kSmear, "-", ReasonCode::Highest},
        // A Ten on top of four with the Ace still out: the partner playing last may ruff.
        {"Ten on top: the Ten for a partner who can ruff", kClubs, 1, 0, "CJ C7 H10 H9 H8 H7",
         "", {}, {}, kSmear, "H10", ReasonCode::LongSuitPartnerLast},
        {"Ten on top, partner out of trumps: a low card", kClubs, 1, 0, "CJ C7 H10 H9 H8 H7", "",
         {}, {{2, kTrumps, 100}}, kSmear, "H7", ReasonCode::LongSuitPartnerLast},
        {"Ten on top, partner out of trumps, the Ten kept back: nothing", kClubs, 1, 0,
         "CJ C7 H10 H9 H8 H7", "", {}, {{2, kTrumps, 100}}, kSmearKeepTen, "-",
         ReasonCode::Highest},
        {"Ten on top, partner void in the suit: the second card", kClubs, 1, 0,
         "CJ C7 H10 H9 H8 H7", "", {}, {{2, 1, 100}}, kSmear, "H9", ReasonCode::SecondHighest},
        {"Ten on top, partner void in the suit, a Queen third of four", kClubs, 1, 0,
         "CJ C7 H10 HK HQ H7", "", {}, {{2, 1, 100}}, kSmear, "HQ",
         ReasonCode::LongSuitPartnerLast},
        // Two Hearts out, one for each other seat: the suit is in danger, the declarer short.
        {"an Ace into the declarer's shortness", kClubs, 1, 0, "CJ C7 HA H8 S7", "H7 H9 HQ", {},
         {}, kIntoWeakness, "HA", ReasonCode::Highest},
        {"no Ace into a suit with five out", kClubs, 1, 0, "CJ C7 HA H8 S7", "", {}, {},
         kIntoWeakness, "-", ReasonCode::Highest},
        {"the partner's void suit: its highest card", kClubs, 1, 0, "CJ C7 H8 HK S7", "",
         kThreeTrumpTricks, {{2, 1, 100}}, kPartnerVoid, "HK", ReasonCode::Highest},
        {"a partner void in the suit and in trumps needs a winning top", kClubs, 1, 0,
         "CJ C7 H8 HK S7", "", kThreeTrumpTricks, {{2, 1, 100}, {2, kTrumps, 100}}, kPartnerVoid,
         "-", ReasonCode::Highest},
        {"before trick 4 no void suit is sought", kClubs, 1, 0, "CJ C7 H8 HK S7", "", {},
         {{2, 1, 100}}, kPartnerVoid, "-", ReasonCode::Highest},
        // The seat's Ace drew the partner's 7: the suit goes on.
        {"the Ace suit again after the partner's 7", kClubs, 1, 0, "CJ C7 HK H9", "",
         {{0, {"HA", "H8", "H7"}, 0}}, {}, kAceSuitAgain, "HK", ReasonCode::Highest},
        {"the Ace suit again, the declarer ruffed: the card under the Ten", kClubs, 1, 0,
         "CJ C7 H10 H9", "", {{0, {"HA", "C8", "H7"}, 1}}, {}, kAceSuitAgain, "H9",
         ReasonCode::SecondHighest},
        {"long suits: an Ace-three suit only with the flag", kClubs, 1, 0,
         "CJ C7 C8 SA S9 S8 HA", "", {}, {}, kLongSide, "-", ReasonCode::Highest},
        {"long suits: with the flag its low card", kClubs, 1, 0, "CJ C7 C8 SA S9 S8 HA", "", {},
         {}, kLongSideFlag, "S8", ReasonCode::Lowest},
        {"long suits: a four-card Ace suit before the declarer", kClubs, 1, 0,
         "CJ C7 C8 SA S9 S8 S7 HA H7", "", {}, {}, kLongSide, "S7", ReasonCode::Lowest},
    };
    for (const Case& k : cases)
        Check(k);
}

TEST(SkatChainLeads, ShortSuitLeadsThroughThePartner) {
    const Case cases[] = {
        {"a low doubleton: its lowest card", kClubs, 1, 2, "CJ C7 S9 SQ HA H10 H8", "", {}, {},
         kLowDoubleton, "S9", ReasonCode::DiscardLowest},
        {"a doubleton under a King: the King", kClubs, 1, 2, "CJ C7 S9 SK HA H10 H8", "", {}, {},
         kLowDoubleton, "SK", ReasonCode::PointLead},
        {"a doubleton of a suit whose Ace is gone: the higher card", kClubs, 1, 2,
         "CJ C7 S9 SQ HA H10 H8", "SA", {}, {}, kLowDoubleton, "SQ", ReasonCode::PointLead},
        {"no doubleton: a three-card suit's lowest", kClubs, 1, 2, "CJ C7 S7 S8 S9 HA H10", "",
         {}, {}, kLowDoubleton, "S7", ReasonCode::DiscardLowest},
        {"after trick 5 no more", kClubs, 1, 2, "CJ C7 S9 SQ HA H10 H8", "",
         {{1, {"C8", "C9", "CQ"}, 1},
          {1, {"SJ", "HJ", "DJ"}, 1},
          {1, {"CK", "CA", "C10"}, 1},
          {1, {"D7", "D8", "D9"}, 1},
          {1, {"DQ", "DK", "D10"}, 1}},
         {}, kLowDoubleton, "-", ReasonCode::Highest},
        {"a short Ace-Ten suit", kClubs, 1, 2, "CJ C7 HA H10 S7 S8 S9 S10", "", {}, {},
         kAceTenShort, "HA", ReasonCode::Highest},
        {"no Ace-Ten suit of four", kClubs, 1, 2, "CJ C7 HA H10 H9 H8 S7", "", {}, {},
         kAceTenShort, "-", ReasonCode::Highest},
        {"the partner's suit with its Ace gone", kClubs, 1, 2, "CJ C7 SK S9 D8", "",
         {{0, {"S7", "S8", "SA"}, 2}}, {}, kPartnerSuitAce, "SK", ReasonCode::Highest},
        {"the partner's suit with its Ace still out: nothing", kClubs, 1, 2, "CJ C7 SK S9 D8", "",
         {{0, {"S7", "S8", "SQ"}, 2}}, {}, kPartnerSuitAce, "-", ReasonCode::Highest},
        // One Ace suit that also holds its King, the Ten still out.
        {"Ace and King with the declarer last: the second card of the other suit", kClubs, 1, 2,
         "CJ C7 HA HK H7 D8 D9", "", {}, {}, kAceKing, "D8", ReasonCode::SecondHighest},
        {"Ace and King with the declarer second: two such suits needed", kClubs, 1, 0,
         "CJ C7 HA HK H7 D8 D9", "", {}, {}, kAceKing, "-", ReasonCode::Highest},
        {"after the seat's own Ace: the suit again, low under a Ten still out", kClubs, 1, 2,
         "CJ C7 HK H7 D8 D9", "", {{2, {"H8", "H9", "HA"}, 2}}, {}, kAceKing, "H7",
         ReasonCode::Lowest},
    };
    for (const Case& k : cases)
        Check(k);
}
