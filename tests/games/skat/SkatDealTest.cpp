// The Skat deal: seeded deals give every card once and every card in every place alike, the
// dealer goes round, keep cards deals the copy again (a damaged copy is dealt afresh), and the
// redeal rule passes a deal nobody would bid exactly as often as its random byte says, as if
// the passed deal had never been. Also the bid limits a deal leaves and the hand as shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatHands.h"
#include "games/skat/SkatRulesPlayer.h"
#include "platform/Random.h"
#include "records/SettingsLayout.h"

namespace {

struct Table {
    SettingsBody settings = skat_hands::TableSettings(10, 10);
    SkatController c;
    explicit Table(int kind0 = 0, int kind1 = 0, int kind2 = 0, bool ramsch = true) {
        settings.skatRamschOnPass = ramsch ? 1 : 0;
        c.Initialize(&settings, 0);
        c.SetSeatKinds(kind0, kind1, kind2);
    }
};

bool IsWholeDeck(const std::uint8_t* cards) {
    std::set<int> seen(cards, cards + 32);
    return seen.size() == 32 && *seen.begin() == 1 && *seen.rbegin() == 32;
}

// The cards of the deck as the three seat records and the deck's skat hold them.
std::vector<int> DealtCards(const SkatController& c) {
    std::vector<int> cards;
    for (int seat = 0; seat < 3; ++seat) {
        std::vector<int> hand;
        for (std::uint8_t card : c.dealState->seatRecords[seat].handPlaces)
            hand.push_back(FromSkatRankOrder(card));
        std::sort(hand.begin(), hand.end());
        cards.insert(cards.end(), hand.begin(), hand.end());
    }
    cards.push_back(c.deck[30]);
    cards.push_back(c.deck[31]);
    return cards;
}

std::vector<int> SortedSeats(const std::uint8_t* deal) {
    std::vector<int> cards;
    for (int seat = 0; seat < 3; ++seat) {
        std::vector<int> hand(deal + seat * 10, deal + seat * 10 + 10);
        std::sort(hand.begin(), hand.end());
        cards.insert(cards.end(), hand.begin(), hand.end());
    }
    cards.push_back(deal[30]);
    cards.push_back(deal[31]);
    return cards;
}

TEST(SkatDealTest, SeededDealsAreWholeFairAndTheDealerGoesRound) {
    Table t; // people only: never redealt, so each deal is one shuffle
    SeedRandom(58);
    constexpr int kDeals = 20000;
    static int counts[32][33];
    std::memset(counts, 0, sizeof counts);
    for (int n = 0; n < kDeals; ++n) {
        const int dealer = t.c.dealer;
        const int games = t.c.gamesCount;
        t.c.NewDeal(false);
        ASSERT_EQ(t.c.dealer, (dealer + 1) % 3);
        ASSERT_EQ(t.c.gamesCount, games + 1);
        ASSERT_TRUE(IsWholeDeck(t.c.deck)) << n;
        ASSERT_EQ(std::memcmp(t.c.deck, t.c.dealCopy, 32), 0);
        ASSERT_EQ(DealtCards(t.c), SortedSeats(t.c.dealCopy)) << n;
        for (int place = 0; place < 32; ++place)
            ++counts[place][t.c.deck[place]];
    }
    // Chi-square with 31 degrees of freedom per place: mean 31, deviation 7.9; 85 lies seven
    // deviations out.
    for (int place = 0; place < 32; ++place) {
        const double expected = kDeals / 32.0;
        double chi = 0;
        for (int card = 1; card <= 32; ++card)
            chi += (counts[place][card] - expected) * (counts[place][card] - expected) / expected;
        EXPECT_LT(chi, 85.0) << "place " << place;
    }
}

TEST(SkatDealTest, KeepCardsDealsTheCopyAgainAndADamagedCopyAfresh) {
    Table t(0, 1, 1);
    SeedRandom(7);
    t.c.NewDeal(false);
    std::uint8_t copy[32];
    std::memcpy(copy, t.c.dealCopy, 32);
    const int dealer = t.c.dealer;
    const int games = t.c.gamesCount;
    // A different deck in between, then the copy once more.
    std::reverse(t.c.deck, t.c.deck + 32);
    t.c.NewDeal(true);
    EXPECT_EQ(std::memcmp(t.c.deck, copy, 32), 0);
    EXPECT_EQ(DealtCards(t.c), SortedSeats(copy));
    EXPECT_EQ(t.c.dealer, dealer);
    EXPECT_EQ(t.c.gamesCount, games);
    EXPECT_EQ(t.c.bid, 17);

    const struct {
        const char* name;
        int place, card;
    } damages[] = {{"card twice", 5, copy[0]}, {"card 0", 3, 0}, {"empty place", 31, 33},
                   {"card 40", 12, 40}};
    for (const auto& d : damages) {
        std::memcpy(t.c.dealCopy, copy, 32);
        t.c.dealCopy[d.place] = static_cast<std::uint8_t>(d.card);
        const int before = t.c.dealer;
        t.c.NewDeal(true);
        EXPECT_TRUE(IsWholeDeck(t.c.deck)) << d.name;
        EXPECT_TRUE(IsWholeDeck(t.c.dealCopy)) << d.name;
        EXPECT_EQ(DealtCards(t.c), SortedSeats(t.c.dealCopy)) << d.name;
        EXPECT_NE(t.c.dealer, before) << d.name << ": a fresh deal moves the dealer on";
    }
}

// A table of people and a table with computer seats draw the same numbers up to the redeal
// byte, so the people's table shows the deal the computers saw and the byte they drew next.
void CheckRedeal(bool ramschOnPass, int deals, double rate) {
    int allPass = 0;
    int redealt = 0;
    for (int n = 0; n < deals; ++n) {
        Table people(0, 0, 0, ramschOnPass);
        Table computers(0, 1, 1, ramschOnPass);
        SeedRandom(1000 + n);
        people.c.NewSeries();
        SeedRandom(1000 + n);
        computers.c.NewSeries();
        const std::uint32_t start = RandomState();
        people.c.NewDeal(false);
        const int redealByte = Random() & 255;
        SeedRandom(start);
        computers.c.NewDeal(false);
        const bool nobodyBids = people.c.bidLimits[0] <= 17 && people.c.bidLimits[1] <= 17 &&
                                people.c.bidLimits[2] <= 17;
        const bool expected = nobodyBids && redealByte > (ramschOnPass ? 93 : 135);
        const bool happened = std::memcmp(people.c.dealCopy, computers.c.dealCopy, 32) != 0;
        ASSERT_EQ(happened, expected) << "seed " << 1000 + n << " byte " << redealByte;
        // The passed deal leaves no trace: dealer and count as after one deal.
        EXPECT_EQ(computers.c.dealer, people.c.dealer);
        EXPECT_EQ(computers.c.gamesCount, people.c.gamesCount);
        if (nobodyBids) {
            ++allPass;
            redealt += happened;
        }
    }
    ASSERT_GT(allPass, 100);
    const double sd = std::sqrt(allPass * rate * (1 - rate));
    EXPECT_NEAR(redealt, allPass * rate, 4 * sd) << redealt << " of " << allPass;
}

TEST(SkatDealTest, RedealRuleWithRamschOn) {
    CheckRedeal(true, 1500, 162.0 / 256);
}

TEST(SkatDealTest, RedealRuleWithRamschOff) {
    CheckRedeal(false, 1500, 120.0 / 256);
}

TEST(SkatDealTest, BidLimitsAreLadderValuesOfTheSeatsRecords) {
    Table t(0, 1, 1);
    SeedRandom(3);
    for (int n = 0; n < 200; ++n) {
        t.c.NewDeal(false);
        const SkatDealState& s = *t.c.dealState;
        EXPECT_EQ(s.trickLeader, (t.c.dealer + 1) % 3);
        for (int seat = 0; seat < 3; ++seat) {
            EXPECT_EQ(t.c.bidLimits[seat], t.c.UnpackBidValue(s.seatRecords[seat].bidLimit));
            EXPECT_GE(t.c.bidLimits[seat], 17);
            // The block of the computer player holds the seat's ten cards.
            std::multiset<int> block;
            for (std::uint8_t card : t.c.player->seats[seat].hand)
                if (card)
                    block.insert(FromSkatRankOrder(FromPlayerCardCode(card)));
            std::multiset<int> row(t.c.deck + seat * 10, t.c.deck + seat * 10 + 10);
            EXPECT_EQ(block, row);
        }
    }
}

TEST(SkatDealTest, EndBiddingSetsTheDeclarerAndTheBid) {
    Table t;
    SeedRandom(4);
    t.c.NewDeal(false);
    t.c.bid = 23;
    t.c.EndBidding(-1, false);
    EXPECT_EQ(t.c.dealState->declarerSeat, 0);
    EXPECT_EQ(t.c.dealState->gameType, kSkatUndeclared);
    EXPECT_EQ(t.c.dealState->finalBid, 23);
    EXPECT_EQ(t.c.player->bidValue, 23);
    t.c.EndBidding(2, true);
    EXPECT_EQ(t.c.dealState->declarerSeat, 2);
    EXPECT_EQ(t.c.dealState->handGame, 1);
    EXPECT_EQ(t.c.dealState->trickLeader, (t.c.dealer + 1) % 3);
}

// The computer player learns at every deal which seats are people.
TEST(SkatDealTest, ThePlayerKnowsTheSeatKinds) {
    for (const auto& kinds : {std::vector<int>{0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {0, 0, 0}}) {
        Table t(kinds[0], kinds[1], kinds[2]);
        SeedRandom(4);
        t.c.NewDeal(false);
        for (int seat = 0; seat < 3; ++seat) {
            EXPECT_EQ(t.c.player->seats[seat].usesProfileStyle, kinds[seat]) << seat;
            EXPECT_EQ(t.c.player->seats[seat].momentTiming, kinds[seat]) << seat;
        }
        t.c.SetSeatKinds(1, 1, 1);
        t.c.NewDeal(true);
        for (int seat = 0; seat < 3; ++seat)
            EXPECT_EQ(t.c.player->seats[seat].usesProfileStyle, 1) << seat;
    }
}

TEST(SkatDealTest, RefusesSeatsOutsideTheTable) {
    Table t;
    SeedRandom(5);
    t.c.NewDeal(false);
    SeatBlock before[kSeatCount];
    std::memcpy(before, t.c.player->seats, sizeof before);
    EXPECT_FALSE(t.c.GiveHandToPlayer(3));
    EXPECT_FALSE(t.c.GiveHandToPlayer(-1));
    EXPECT_EQ(std::memcmp(before, t.c.player->seats, sizeof before), 0);
    EXPECT_FALSE(t.c.DeclareContra(3));
    EXPECT_FALSE(t.c.DecideContra(-1));
    EXPECT_EQ(t.c.contra, 0);
}

// --- the hand as shown ---

// A seat's record set to these cards (skat order, as after the deal's evaluation).
void GiveSeat(SkatController& c, int seat, const std::string& names) {
    std::vector<int> cards = skat_hands::SkatOrderCards(names);
    std::sort(cards.begin(), cards.end());
    for (int p = 0; p < 10; ++p)
        c.dealState->seatRecords[seat].handPlaces[p] = static_cast<std::uint8_t>(cards[p]);
}

std::string Row(const SkatController& c, int seat) {
    const char* suits = "DHSC";
    const char* ranks[] = {"7", "8", "9", "10", "J", "Q", "K", "A"};
    std::string row;
    for (int p = 0; p < 10; ++p) {
        const int card = c.deck[seat * 10 + p];
        if (!row.empty())
            row += ' ';
        row += card ? std::string(1, suits[(card - 1) / 8]) + ranks[(card - 1) % 8] : "-";
    }
    return row;
}

TEST(SkatDealTest, DefaultDisplayOrder) {
    Table t;
    t.settings = skat_hands::TableSettings(10, 10);
    t.settings.cardSorting = 1;
    t.settings.skatSortHand = 1;
    t.settings.diamondsLeft = 1;
    const char* hand = "CJ DJ HA H7 SK S10 D9 C8 CA HJ";
    GiveSeat(t.c, 1, hand);
    t.c.SortHandForDisplay(1);
    // Diamonds, Spades, Hearts, Clubs, each low to high, then the Jacks Diamonds to Clubs.
    EXPECT_EQ(Row(t.c, 1), "D9 SK S10 H7 HA C8 CA DJ HJ CJ");

    const struct {
        const char* name;
        int jacksInSuits, clubsSpades, suitsLeft, diamondsLeft;
        const char* row;
    } cases[] = {
        {"Jacks in their suits", 1, 0, 0, 1, "D9 DJ SK S10 H7 HA HJ C8 CA CJ"},
        {"plain suit order", 0, 1, 0, 1, "D9 H7 HA SK S10 C8 CA DJ HJ CJ"},
        {"suits left", 0, 0, 1, 0, "CJ HJ DJ CA C8 HA H7 S10 SK D9"},
        {"Clubs first", 0, 0, 0, 0, "C8 CA H7 HA SK S10 D9 DJ HJ CJ"},
    };
    for (const auto& k : cases) {
        t.settings.skatJacksInSuits = static_cast<std::int16_t>(k.jacksInSuits);
        t.settings.clubsSpadesOrder = k.clubsSpades;
        t.settings.suitsLeft = static_cast<std::int16_t>(k.suitsLeft);
        t.settings.diamondsLeft = static_cast<std::int16_t>(k.diamondsLeft);
        GiveSeat(t.c, 1, hand);
        t.c.SortHandForDisplay(1);
        EXPECT_EQ(Row(t.c, 1), k.row) << k.name;
    }
}

// What the switches around the sorting decide: the person's own row stays as dealt without
// card sorting, the row keeps the record's order without rank sorting, and a declared trump suit
// moves beside the Jacks unless the colours are to alternate.
TEST(SkatDealTest, DisplayOrderSwitches) {
    const char* hand = "CJ DJ HA H7 SK S10 D9 C8 CA HJ";
    const struct {
        const char* name;
        int seat, cardSorting, sortHand, alternate;
        bool heartsDeclared;
        const char* row; // nullptr: the row as it was
    } cases[] = {
        {"seat 0 without card sorting", 0, 0, 1, 1, false, nullptr},
        {"seat 1 sorted whatever seat 0 wants", 1, 0, 1, 1, false,
         "D9 SK S10 H7 HA C8 CA DJ HJ CJ"},
        {"no rank sorting: the record's order", 1, 1, 0, 1, false,
         "D9 DJ H7 HA HJ SK S10 C8 CA CJ"},
        {"Hearts declared, colours alternate", 1, 1, 1, 1, true, "D9 SK S10 H7 HA C8 CA DJ HJ CJ"},
        {"Hearts declared beside the Jacks", 1, 1, 1, 0, true, "D9 SK S10 C8 CA H7 HA DJ HJ CJ"},
    };
    for (const auto& k : cases) {
        Table t;
        t.settings = skat_hands::TableSettings(10, 10);
        t.settings.cardSorting = static_cast<std::int16_t>(k.cardSorting);
        t.settings.skatSortHand = static_cast<std::int16_t>(k.sortHand);
        t.settings.skatAlternateColours = static_cast<std::int16_t>(k.alternate);
        t.settings.diamondsLeft = 1;
        t.settings.suitsLeft = 0;
        t.settings.skatJacksInSuits = 0;
        t.settings.clubsSpadesOrder = 0;
        SeedRandom(8);
        t.c.NewDeal(false);
        if (k.heartsDeclared) {
            t.c.gameDeclared = 1;
            t.c.dealState->gameType = kSkatSuitGame;
            t.c.dealState->workRecord.trumpSuit = 1;
        }
        GiveSeat(t.c, k.seat, hand);
        const std::string before = Row(t.c, k.seat);
        t.c.SortHandForDisplay(k.seat);
        EXPECT_EQ(Row(t.c, k.seat), k.row ? std::string(k.row) : before) << k.name;
    }
    // All eight Hearts, the Jack among them: the Hearts block does not change places with the
    // Spades.
    Table t;
    t.settings = skat_hands::TableSettings(10, 10);
    t.settings.cardSorting = 1;
    t.settings.skatSortHand = 1;
    t.settings.skatJacksInSuits = 1;
    t.settings.diamondsLeft = 1;
    t.settings.suitsLeft = 0;
    t.settings.clubsSpadesOrder = 0;
    SeedRandom(8);
    t.c.NewDeal(false);
    GiveSeat(t.c, 1, "H7 H8 H9 H10 HJ HQ HK HA S7 S8");
    t.c.SortHandForDisplay(1);
    EXPECT_EQ(Row(t.c, 1), "H7 H8 H9 HQ HK H10 HA HJ S7 S8");
}

TEST(SkatDealTest, EverySortingCombinationKeepsBlocksWhole) {
    Table t;
    SeedRandom(11);
    for (int deal = 0; deal < 40; ++deal) {
        t.c.NewDeal(false);
        for (int mask = 0; mask < 128; ++mask) {
            t.settings.cardSorting = 1;
            t.settings.skatSortHand = static_cast<std::int16_t>(mask & 1);
            t.settings.skatJacksInSuits = static_cast<std::int16_t>((mask >> 1) & 1);
            t.settings.skatAlternateColours = static_cast<std::int16_t>((mask >> 2) & 1);
            t.settings.clubsSpadesOrder = (mask >> 3) & 1;
            t.settings.suitsLeft = static_cast<std::int16_t>((mask >> 4) & 1);
            t.settings.diamondsLeft = static_cast<std::int16_t>((mask >> 5) & 1);
            const bool arrange = (mask >> 6) & 1;
            const int seat = deal % 3;
            std::multiset<int> before(t.c.deck + seat * 10, t.c.deck + seat * 10 + 10);
            if (arrange)
                t.c.ArrangeHandForDisplay(seat);
            else
                t.c.SortHandForDisplay(seat);
            const std::uint8_t* row = t.c.deck + seat * 10;
            ASSERT_EQ(std::multiset<int>(row, row + 10), before) << mask;
            if (!t.settings.skatSortHand && !arrange)
                continue;
            const bool jacksApart = !arrange && !t.settings.skatJacksInSuits;
            // Group ids along the row: a suit, or 4 for set-apart Jacks; each id in one run.
            std::vector<int> groups;
            for (int p = 0; p < 10; ++p) {
                const int card = row[p];
                const int group = jacksApart && (card - 1) % 8 == 4 ? 4 : (card - 1) / 8;
                if (groups.empty() || groups.back() != group)
                    groups.push_back(group);
            }
            std::set<int> distinct(groups.begin(), groups.end());
            EXPECT_EQ(distinct.size(), groups.size()) << "mask " << mask;
            if (jacksApart && distinct.count(4)) {
                EXPECT_TRUE(groups.front() == 4 || groups.back() == 4) << "mask " << mask;
            }
        }
    }
}

} // namespace

// The bid limit of a Jackless hand at forehand (seat 1, dealer 0, every seat at code 30): the
// hand of the report (one Ace, five Spades, three Hearts, no Diamond) rates no suit game (five
// trumps, no Jack, one Ace) and no Grand, so it bids at most its Null (23); reading forehand
// alone as a Grand had it bid to 120. The lowest Grand (one matador, 2 x 24) is 48.
TEST(SkatDealTest, AJacklessHandAtForehandBidsNoGrandOnItsSeatAlone) {
    Table t(0, 1, 1);
    t.settings.seatStyles[0] = 30;
    t.settings.seatStyles[1] = 30;
    t.settings.seatStyles[2] = 30;
    t.c.Initialize(&t.settings, 0);
    t.c.SetSeatKinds(1, 1, 1);
    const std::vector<int> hand = skat_hands::SkatOrderCards("CK SK H7 H8 S8 S7 S10 C8 SA HQ");
    const std::vector<int> rest = skat_hands::SkatOrderCards(
        "CJ SJ HJ DJ CA C10 CQ C9 C7 HA H10 HK H9 SQ S9 DA D10 DK DQ D9 D8 D7");
    ASSERT_EQ(hand.size(), 10u);
    ASSERT_EQ(rest.size(), 22u);
    // Seat 0 gets the first ten of the rest, seat 1 the hand, seat 2 and the skat the others.
    for (int k = 0; k < 10; ++k) {
        t.c.dealCopy[k] = static_cast<std::uint8_t>(FromSkatRankOrder(rest[k]));
        t.c.dealCopy[10 + k] = static_cast<std::uint8_t>(FromSkatRankOrder(hand[k]));
    }
    for (int k = 10; k < 22; ++k)
        t.c.dealCopy[10 + k] = static_cast<std::uint8_t>(FromSkatRankOrder(rest[k]));
    ASSERT_TRUE(IsWholeDeck(t.c.dealCopy));
    t.c.dealer = 0;
    t.c.NewDeal(true);
    ASSERT_EQ(t.c.dealState->trickLeader, 1);
    EXPECT_EQ(t.c.dealState->seatRecords[1].contractByte & kContractGrand, 0);
    EXPECT_LE(t.c.bidLimits[1], 23);
}
