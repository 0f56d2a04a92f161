// Whole deals of the double-deck base level with the announcements live: before every card the
// computer seats are asked to announce, the human seat 0 (style from the rules record) pauses
// on a fake clock and announces by a simple script, and the cards come from the rule chain.
// After every card the announcement list, the styles and the levels are checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>

#include "engine/AnnouncementDeadlines.h"
#include "engine/RuleHarness.h"
#include "engine/TrumpRuleList.h"
#include "platform/Ticks.h"

namespace {

using rule_harness::NamedRule;

// The tournament rules for a game without a marriage.
bool RuleAllows(int kind, int cards, int otherHighest) {
    // The fixed 1 is the decision trick, so the deadline is judged by the cards in hand alone,
    // with no tricks added for a marriage that was settled later.
    return announcement_rules::RuleAllows(kind, cards, 1, otherHighest);
}

// A copy of everything a decision could disturb. Two of these, taken before and after a call, show
// by plain comparison what the call changed.
struct Snapshot {
    std::vector<std::uint8_t> hands;
    std::vector<std::int16_t> tricks;
    std::vector<std::int16_t> lists;
    // The announcement count comes first, then five values per entry; Collect relies on the count
    // being at index 0.
    std::vector<std::int16_t> entries;
    int cards[kSeatCount] = {};
    int highest[2] = {}; // first party, second party
};

Snapshot Take(TestLevel& game) {
    Snapshot s;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // The whole hand array is copied, empty places included, so a card that merely moved to
        // another place also counts as a change.
        s.hands.insert(s.hands.end(), game.seats[seat].hand, game.seats[seat].hand + kHandPlaces);
        s.cards[seat] = game.CountCardsInHand(seat, 12);
    }
    for (const TrickRecord& t : game.tricks)
        s.tricks.insert(s.tricks.end(),
                        {t.cards[0], t.cards[1], t.cards[2], t.cards[3], t.leader, t.winner});
    // The open trick is added after the trick records, so a card laid on the table during a
    // decision shows up too.
    s.tricks.insert(s.tricks.end(), game.trickCards, game.trickCards + kSeatCount);
    s.lists.assign(game.partyLists, game.partyLists + 5);
    s.entries.push_back(game.announcementCount);
    // This walks every place of the list, not just the first announcementCount, so a stray write
    // behind the count is noticed as well.
    for (const AnnouncementEntry& e : game.announcements)
        s.entries.insert(s.entries.end(), {e.kind, e.seat, e.beforeOwnCard, e.timing, e.trick});
    s.highest[0] = game.GetHighestAnnouncement(true);
    s.highest[1] = game.GetHighestAnnouncement(false);
    return s;
}

// Totals that PlayOut adds to without resetting. Wins and losses count per announcing party, so a
// deal with both Re and Contra adds two results.
struct Tally {
    int announcements = 0;
    int wins = 0;
    int losses = 0;
    int silentSignals = 0;
};

void CheckStyles(TestLevel& game) {
    // The two parties have different codes: 5, 8 and 9 occur only for Re, 3 and 12 only for
    // Contra.
    static const std::set<int> reCodes = {0, 1, 2, 4, 5, 8, 9, 10, 11};
    static const std::set<int> contraCodes = {0, 1, 2, 3, 4, 10, 11, 12};
    EXPECT_EQ(reCodes.count(game.reStyle), 1u) << game.reStyle;
    EXPECT_EQ(contraCodes.count(game.contraStyle), 1u) << game.contraStyle;
    EXPECT_TRUE(game.reNo90Style >= 0 && game.reNo90Style <= 3) << game.reNo90Style;
    EXPECT_TRUE(game.contraNo90Style >= 0 && game.contraNo90Style <= 4) << game.contraNo90Style;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Style settings are numbered from 1, while the options array in PlayOut is indexed with n
        // - 1.
        for (int n = 1; n <= kStyleSettingCount; ++n) {
            const int value = StyleSetting(game.seats[seat], n);
            EXPECT_TRUE(value >= 0 && value <= 5) << "seat " << seat << " setting " << n;
        }
        EXPECT_TRUE(game.seats[seat].longSuitLeadLevel >= 0 &&
                    game.seats[seat].longSuitLeadLevel <= 5);
    }
}

// Asks the computer seats before a card and checks what a decision may change.
void Collect(TestLevel& game, int skipped, Tally& tally) {
    const Snapshot before = Take(game);
    const std::int16_t contraSeat = game.contraStyleSeat;
    const bool announced = game.CollectAnnouncements(skipped);
    const Snapshot after = Take(game);
    EXPECT_TRUE(before.hands == after.hands);
    EXPECT_TRUE(before.tricks == after.tricks);
    // Without an announcement the lists and entries must be untouched. The seat of the Contra
    // style may still change, and that is counted as a silent signal.
    if (!announced) {
        EXPECT_TRUE(before.lists == after.lists) << "a decision without announcement";
        EXPECT_TRUE(before.entries == after.entries) << "a decision without announcement";
        if (game.contraStyleSeat != contraSeat)
            ++tally.silentSignals;
        return;
    }
    // One call may add at most one announcement. A failed ASSERT leaves only this function;
    // PlayOut goes on with the deal and stops before the next one.
    ASSERT_EQ(game.announcementCount, before.entries[0] + 1);
    const AnnouncementEntry& e = game.announcements[game.announcementCount - 1];
    const bool first = game.seats[e.seat].inDeclarerParty != 0;
    // The rule is judged on the state before the call: the announcer's own card count and the
    // other party's highest. For a first-party seat that is highest[1].
    EXPECT_TRUE(RuleAllows(e.kind, before.cards[e.seat], before.highest[first ? 1 : 0]))
        << "kind " << e.kind << " with " << before.cards[e.seat] << " cards";
    EXPECT_NE(game.seats[e.seat].usesProfileStyle, 0);
    ++tally.announcements;
}

// The human's script: its party call when the hand is worth it, at a random moment.
void HumanAnnounces(TestLevel& game, std::mt19937& random) {
    // Only the party calls 0 and 1 pass, and then one time in three. The random number is drawn
    // only when such a call is due, so the order of these tests affects all later draws.
    std::int16_t kind = -1;
    if (!game.GetNextAnnouncement(0, &kind) || kind > 1 || random() % 3 != 0)
        return;
    if (game.RateAnnouncementHand(0) < 70)
        return;
    const Snapshot before = Take(game);
    if (game.MakeAnnouncement(0, kind)) {
        const bool first = game.seats[0].inDeclarerParty != 0;
        EXPECT_TRUE(RuleAllows(kind, before.cards[0], before.highest[first ? 1 : 0]));
    }
}

void PlayOut(int deals, unsigned seed, bool harness, bool announcementsOn, Tally& tally) {
    std::mt19937 random(seed);
    TestLevel game;
    game.options.announcementsOn = announcementsOn ? 1 : 0;
    game.options.announceDelay = 20;
    // The human seat plays the conventions that its rules record switches on.
    for (int n : {3, 6, 8, 10, 12, 14, 20, 23})
        game.options.styleSettings[n - 1] = 1;
    std::uint32_t milliseconds = 100000;
    // The clock reads the local variable by reference, so adding to milliseconds is all it takes
    // to let time pass.
    SetMillisecondClock([&] { return milliseconds; });
    const std::vector<NamedRule> rules = rule_harness::TrumpAndTakingRules();
    const std::vector<NamedRule> basic = rule_harness::BasicPlays();
    const std::vector<reference::Game> games = reference::AllGames();
    const reference::Game& ref = games.front();
    // The first failure ends the run before another deal starts, so its trace is not buried under
    // later ones.
    for (int deal = 0; deal < deals && !::testing::Test::HasFailure(); ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        game.Deal(random, ref.trumpSuit, ref.word, static_cast<int>(random() % 4));
        int declaring = 0;
        for (int seat = 0; seat < kSeatCount; ++seat)
            declaring += game.seats[seat].inDeclarerParty;
        // Skipped deals still count towards the number of deals asked for.
        if (declaring != 2)
            continue; // a silent solo: no party game
        for (int seat = 0; seat < kSeatCount; ++seat) {
            game.seats[seat].usesProfileStyle = seat == 0 ? 0 : 1;
            game.seats[seat].profile = static_cast<std::int16_t>(1 + random() % 26);
            if (seat != 0)
                game.InitSeatStyle(seat);
        }
        if (deal == 0)
            game.InitSeatStyle(0);
        game.StartPlay();
        for (int trick = 1; trick <= game.GetCardsPerHand(); ++trick) {
            int seat = game.leader;
            for (int i = 0; i < kSeatCount; ++i, seat = game.NextSeat(seat)) {
                milliseconds += 200 + random() % 8000;
                if (seat == 0) {
                    game.seatToMove = 0;
                    // The clock must start before the pause is added. The pause is 0 to 6999 ms,
                    // so it can fall on either side of the 1.8 and 6 second bounds tested in
                    // AnnouncementsTest.cpp: 1000 is too short, 3000 lies within them, 6500 is too
                    // long.
                    game.StartWaitingClock(0);
                    milliseconds += random() % 7000;
                    if (game.trickCards[0] == 0 && !game.pauseSeen) {
                        game.TrackAnnouncementTiming(0);
                        if (game.pauseSeen)
                            Collect(game, 0, tally);
                    }
                    HumanAnnounces(game, random);
                }
                // The decision is prepared once for the announcements and again for the card,
                // because Collect may have changed the announcements or styles in between.
                game.PrepareDecision(seat);
                Collect(game, -1, tally);
                game.PrepareDecision(seat);
                // -1 tells the rules that this seat leads. Otherwise the suit group comes from the
                // leader's card, which lies in the trick from i = 1 on.
                const int led = i == 0 ? -1 : game.GetSuitGroup(game.trickCards[game.leader]);
                bool played = false;
                if (harness) {
                    // All dry runs come before the first real run, since a real run may play the
                    // card and end the decision.
                    for (const auto& rule : rules)
                        rule_harness::CheckDryRun(game, ref, rule, led);
                    // Trump and taking rules go before the basic plays. Once one has played, the
                    // test on played keeps the remaining rules from running.
                    for (const auto* list : {&rules, &basic})
                        for (const auto& rule : *list)
                            if (!played && rule_harness::CheckRealRun(game, ref, rule, led))
                                played = true;
                } else {
                    for (const auto* list : {&rules, &basic})
                        for (const auto& rule : *list)
                            if (!played && rule.rule(game, seat, led))
                                played = true;
                }
                // When no rule plays, the first legal place is taken, so the deal can go on.
                if (!played)
                    game.PlayCard(seat, rule_harness::LegalPlaces(game, ref).front(), 9);
                ASSERT_NE(game.trickCards[seat], 0) << "the deal stalled";
                if (seat != 0)
                    game.NoteComputerCard();
                CheckStyles(game);
            }
            game.FinishTrick();
        }
        if (!announcementsOn) {
            // Seat 0 does not use a profile style, so its own announcements are the only ones
            // accepted here.
            for (int i = 0; i < game.announcementCount; ++i)
                EXPECT_EQ(game.seats[game.announcements[i].seat].usesProfileStyle, 0)
                    << "a computer seat announced with announcements off";
        }
        // Who announced, and whether the party reached its win.
        int points[2] = {};
        for (int seat = 0; seat < kSeatCount; ++seat)
            points[game.seats[seat].inDeclarerParty != 0 ? 0 : 1] += game.cardPoints[seat];
        bool re = false;
        bool contra = false;
        for (int i = 0; i < game.announcementCount; ++i) {
            re = re || game.announcements[i].kind == 1;
            contra = contra || game.announcements[i].kind == 0;
        }
        // Re needs 121 points but Contra only 120. At 120 to 120 with both announced, Re counts as
        // a loss and Contra as a win.
        if (re)
            ++(points[0] >= 121 ? tally.wins : tally.losses);
        if (contra)
            ++(points[1] >= 120 ? tally.wins : tally.losses);
    }
    SetMillisecondClock({});
}

} // namespace

TEST(AnnouncementPlayOut, DecisionsAtEveryMomentWithTheRuleChain) {
    Tally tally;
    // The few deals with the harness check every rule in depth; the 400 without it supply the
    // numbers for the totals below. Both add to the same tally.
    PlayOut(25, 1501, true, true, tally);
    PlayOut(400, 1502, false, true, tally);
    std::printf("announcements %d, silent signals %d; the announcing party reached its win %d "
                "times, missed it %d times\n",
                tally.announcements, tally.silentSignals, tally.wins, tally.losses);
    // This keeps the test from passing on deals where the computer seats hardly spoke; the human's
    // calls are not in this number.
    EXPECT_GT(tally.announcements, 50);
    EXPECT_GT(tally.wins, tally.losses);
}

TEST(AnnouncementPlayOut, NoComputerSeatAnnouncesWithTheRuleOff) {
    Tally tally;
    PlayOut(60, 1503, false, false, tally);
    EXPECT_EQ(tally.announcements, 0);
}
