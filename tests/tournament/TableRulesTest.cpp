// A four-seat table's rules as a host sends them and a player's program takes them: the rule
// fields of the game's record and nothing of the player's own (keys, styles, statistics), and
// never rules the program could not play by.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "records/OptionRecordLayouts.h"
#include "settings/OptionRecords.h"
#include "tournament/TableRules.h"

namespace {

struct Records {
    Records() {
        SetDoppelkopfOptionDefaults(&a);
        SetSchafkopfOptionDefaults(&b);
    }
    DoppelkopfOptions a{};
    SchafkopfOptions b{};
};

// A host that plays the short Schafkopf deck with two partner cards, other trumps and stakes:
// the player's record plays by every one of them and keeps its own keys, styles, currency and
// statistics.
TEST(TableRules, AHostsSchafkopfRulesReachThePlayersRecordAndNothingElse) {
    Records host, player;
    host.b.shortDeck = 1;
    host.b.partnershipMode = 1;
    host.b.trumpSuit = 0;
    host.b.partnerCards[0] = 29;
    host.b.partnerCards[1] = 13;
    host.b.allPassRule = 2;
    host.b.soloStake = 70;
    host.b.shootTheMoonStake = 90;
    host.b.calledSuitLeadBan = 0;
    host.b.opponentStyles[0] = 3;
    host.b.statistics[0] = 17;
    std::strcpy(host.b.currencyName, "Taler");
    player.b.opponentStyles[0] = 4;
    player.b.statistics[0] = 4;
    std::strcpy(player.b.currencyName, "Euro");
    const SchafkopfOptions own = player.b;

    const auto values = TableRuleValues(GameKind::kSchafkopf, host.a, host.b);
    ASSERT_EQ(TakeTableRules(GameKind::kSchafkopf, values, player.a, player.b),
              TableRulesAnswer::kTaken);
    EXPECT_EQ(TableRuleValues(GameKind::kSchafkopf, player.a, player.b), values);
    EXPECT_EQ(player.b.shortDeck, 1);
    EXPECT_EQ(player.b.partnerCards[1], 13);
    EXPECT_EQ(player.b.trumpSuit, 0);
    EXPECT_EQ(player.b.soloStake, 70);
    EXPECT_EQ(player.b.shootTheMoonStake, 90);
    EXPECT_EQ(player.b.opponentStyles[0], own.opponentStyles[0]) << "the player's own styles";
    EXPECT_EQ(player.b.statistics[0], own.statistics[0]) << "the player's own statistics";
    EXPECT_STREQ(player.b.currencyName, "Euro");
    EXPECT_EQ(std::memcmp(player.b.keys, own.keys, sizeof own.keys), 0);
    const Records fresh;
    EXPECT_EQ(std::memcmp(&player.a, &fresh.a, sizeof player.a), 0)
        << "the Doppelkopf record is not touched by Schafkopf rules";

    // And Doppelkopf without Nines, with the second Heart Ten on top.
    host.a.withoutNines = 1;
    host.a.secondHeartTenWins = 1;
    host.a.specialTopCard = 7;
    const auto doppelkopf = TableRuleValues(GameKind::kDoppelkopf, host.a, host.b);
    ASSERT_EQ(TakeTableRules(GameKind::kDoppelkopf, doppelkopf, player.a, player.b),
              TableRulesAnswer::kTaken);
    EXPECT_EQ(player.a.withoutNines, 1);
    EXPECT_EQ(player.a.secondHeartTenWins, 1);
    EXPECT_EQ(player.a.specialTopCard, 7);
}

// Rules the program could not play by are refused whole: the record stays as it was.
TEST(TableRules, RulesTheProgramCannotHoldChangeNothing) {
    struct Case {
        const char* what;
        GameKind game;
        void (*spoil)(Records&);
        int dropValues;
        TableRulesAnswer answer;
    };
    const Case cases[] = {
        {"a Seven as partner card in the short deck", GameKind::kSchafkopf,
         [](Records& r) {
             r.b.shortDeck = 1;
             r.b.partnershipMode = 1;
             r.b.partnerCards[0] = 1 + 8 * r.b.trumpSuit;
         },
         0, TableRulesAnswer::kNotHeld},
        {"a trump suit of Gras", GameKind::kSchafkopf, [](Records& r) { r.b.trumpSuit = 2; }, 0,
         TableRulesAnswer::kNotHeld},
        {"no card as the special top card", GameKind::kDoppelkopf,
         [](Records& r) { r.a.specialTopCard = 99; }, 0, TableRulesAnswer::kNotHeld},
        {"a deck switch of 2", GameKind::kDoppelkopf, [](Records& r) { r.a.withoutNines = 2; }, 0,
         TableRulesAnswer::kNotHeld},
        {"one value missing", GameKind::kDoppelkopf, [](Records&) {}, 1,
         TableRulesAnswer::kWrongCount},
        {"Skat", GameKind::kSkat, [](Records&) {}, 0, TableRulesAnswer::kNoFourSeatGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Records host, player;
        c.spoil(host);
        player.a.withoutNines = 1; // the player's own, kept
        const Records before = player;
        std::vector<std::int32_t> values =
            TableRuleValues(c.game == GameKind::kSkat ? GameKind::kDoppelkopf : c.game, host.a,
                            host.b);
        values.resize(values.size() - static_cast<std::size_t>(c.dropValues));
        EXPECT_EQ(TakeTableRules(c.game, values, player.a, player.b), c.answer);
        EXPECT_EQ(std::memcmp(&player.a, &before.a, sizeof before.a), 0);
        EXPECT_EQ(std::memcmp(&player.b, &before.b, sizeof before.b), 0);
    }
    // A value wider than its 16-bit field.
    Records player;
    std::vector<std::int32_t> values = TableRuleValues(GameKind::kDoppelkopf, player.a, player.b);
    values[1] = 0x10001; // announcements on, in its low 16 bits
    EXPECT_EQ(TakeTableRules(GameKind::kDoppelkopf, values, player.a, player.b),
              TableRulesAnswer::kNotHeld);
}

} // namespace
