// The declaration: computer declarers over random deals of every strategy group either give
// up or declare a valid game with two of their twelve cards in the skat and every view of the
// deal agreeing; a person's declaration is checked first and a bad one changes nothing; the
// Contra and Re rules as a table; the hint leaves the deal as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "games/skat/SkatAuction.h"
#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatHands.h"
#include "platform/Random.h"
#include "records/SettingsLayout.h"

namespace {

// Card points by the natural rank: Ten 10, Jack 2, Queen 3, King 4, Ace 11.
int Points(int natural) {
    const int points[9] = {0, 0, 0, 0, 10, 2, 3, 4, 11};
    return natural >= 1 && natural <= 32 ? points[(natural - 1) % 8 + 1] : 0;
}

std::multiset<int> Row(const SkatController& c, int seat) {
    std::multiset<int> row;
    for (int p = 0; p < 10; ++p)
        if (c.deck[seat * 10 + p])
            row.insert(c.deck[seat * 10 + p]);
    return row;
}

std::multiset<int> Twelve(const SkatController& c, int seat) {
    std::multiset<int> cards(c.dealCopy + seat * 10, c.dealCopy + seat * 10 + 10);
    cards.insert(c.dealCopy[30]);
    cards.insert(c.dealCopy[31]);
    return cards;
}

bool HasGameKind(int word) {
    return (word & (0x1F | kDeclNullMask)) != 0;
}

struct Table {
    SettingsBody settings = skat_hands::TableSettings(10, 10);
    SkatController c;
    explicit Table(int kind0 = 0) {
        settings.skatContraOn = 1;
        c.Initialize(&settings, 0);
        c.SetSeatKinds(kind0, 1, 1);
    }
};

// The records, the rows, the player's blocks and the parties after a declaration.
void CheckDeclaredDeal(const SkatController& c, const std::string& what) {
    const SkatDealState& s = *c.dealState;
    std::set<int> all(c.deck, c.deck + 32);
    EXPECT_EQ(all.size(), 32u) << what;
    EXPECT_EQ(*all.begin(), 1) << what;
    const bool natural = s.gameType == kSkatNull;
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(Row(c, seat).size(), 10u) << what;
        std::multiset<int> record, block;
        for (std::uint8_t card : s.seatRecords[seat].handPlaces)
            if (card)
                record.insert(natural ? card : FromSkatRankOrder(card));
        for (std::uint8_t card : c.player->seats[seat].hand)
            if (card)
                block.insert(FromSkatRankOrder(FromPlayerCardCode(card)));
        EXPECT_EQ(record, Row(c, seat)) << what << " record of seat " << seat;
        EXPECT_EQ(block, Row(c, seat)) << what << " block of seat " << seat;
        EXPECT_EQ(c.player->seats[seat].inDeclarerParty, seat == s.declarerSeat ? 1 : 0) << what;
    }
    EXPECT_EQ(c.player->partyLists[0], s.declarerSeat) << what;
    std::set<int> defenders{c.player->partyLists[2], c.player->partyLists[3]};
    std::set<int> others;
    for (int seat = 0; seat < 3; ++seat)
        if (seat != s.declarerSeat)
            others.insert(seat);
    EXPECT_EQ(defenders, others) << what;
    EXPECT_EQ(c.gameDeclared, 1) << what;
    EXPECT_EQ(s.trickNumber, 1) << what;
}

struct Group {
    const char* name;
    int first, last;
};
const Group kGroups[] = {{"7", 7, 7},     {"9-12", 9, 12},  {"14-17", 14, 17},
                         {"19-22", 19, 22}, {"24-27", 24, 27}, {"29-32", 29, 32}};

TEST(SkatDeclarationTest, ComputerDeclarersOverRandomDeals) {
    int declared = 0, givenUp = 0, ramsch = 0;
    for (const Group& g : kGroups) {
        Table t(1);
        SeedRandom(static_cast<std::uint32_t>(100 + g.first));
        for (int n = 0; n < 250; ++n) {
            for (int seat = 0; seat < 3; ++seat)
                t.c.SetSeatProfile(g.first + (n + seat) % (g.last - g.first + 1), seat);
            t.c.NewDeal(false);
            const int outcome = RunComputerAuction(t.c);
            const int d = t.c.dealState->declarerSeat;
            const std::multiset<int> twelve = Twelve(t.c, d);
            const std::string what = std::string(g.name) + " deal " + std::to_string(n);
            const bool ok = t.c.DeclareGame(t.c.deck[30], t.c.deck[31], 0);
            if (outcome < 0) {
                ++ramsch;
                ASSERT_TRUE(ok) << what;
                EXPECT_EQ(t.c.declaration, kDeclRamsch) << what;
                EXPECT_EQ(t.c.dealState->gameType, kSkatRamsch) << what;
                CheckDeclaredDeal(t.c, what);
                continue;
            }
            if (!ok) {
                ++givenUp;
                EXPECT_EQ(t.c.declaration, 0) << what;
                EXPECT_TRUE(t.c.IsGiveUp()) << what;
                EXPECT_EQ(t.c.gameDeclared, 0) << what;
                continue;
            }
            ++declared;
            const int word = static_cast<std::uint16_t>(t.c.declaration);
            ASSERT_TRUE(IsValidDeclarationWord(word) && HasGameKind(word)) << what << " " << word;
            const SkatDealState& s = *t.c.dealState;
            const int kind = (word & kDeclNullMask) ? kSkatNull
                             : (word & kDeclGrand)  ? kSkatGrand
                                                    : kSkatSuitGame;
            EXPECT_EQ(s.gameType, kind) << what;
            EXPECT_EQ(t.c.IsHandGame(), (word & kDeclHandGameMask) != 0) << what;
            // Two of the twelve lie in the skat, the other ten in the declarer's row.
            std::multiset<int> held = Row(t.c, d);
            held.insert(t.c.deck[30]);
            held.insert(t.c.deck[31]);
            EXPECT_EQ(held, twelve) << what;
            if (!t.c.IsHandGame()) {
                EXPECT_EQ(s.cardPoints[0], Points(t.c.deck[30]) + Points(t.c.deck[31])) << what;
                EXPECT_GE(t.c.UnpackBidValue(s.seatRecords[d].bidLimit), t.c.bid) << what;
                int a = 0, b = 0;
                t.c.GetSkat(&a, &b);
                EXPECT_EQ(std::multiset<int>({a, b}),
                          std::multiset<int>({t.c.deck[30], t.c.deck[31]}))
                    << what;
            }
            CheckDeclaredDeal(t.c, what);
        }
    }
    std::printf("declared %d given up %d ramsch %d\n", declared, givenUp, ramsch);
    // The run must have seen every way out.
    EXPECT_GT(declared, 100);
    EXPECT_GT(givenUp + ramsch, 0);
}

// A person's declaration at a table whose seat 0 won the auction at the bid.
struct PersonDeclares : Table {
    explicit PersonDeclares(int bid, bool hand = false, std::uint32_t seed = 21) : Table(0) {
        SeedRandom(seed);
        c.NewDeal(false);
        c.bid = static_cast<std::int16_t>(bid);
        c.EndBidding(0, hand);
    }
    int HandCard(int i) const { return c.deck[i]; }
    int OtherSeatCard() const { return c.deck[10]; }
};

TEST(SkatDeclarationTest, PersonDeclarations) {
    {
        // Nobody bid: Ramsch, whatever the word.
        PersonDeclares t(17);
        EXPECT_TRUE(t.c.DeclareGame(t.HandCard(0), t.HandCard(1), kDeclGrand));
        EXPECT_EQ(t.c.declaration, kDeclRamsch);
        EXPECT_EQ(t.c.dealState->gameType, kSkatRamsch);
    }
    {
        PersonDeclares t(59, true);
        EXPECT_TRUE(t.c.DeclareGame(t.c.deck[30], t.c.deck[31], kDeclNullOuvertHand));
        EXPECT_EQ(t.c.dealState->handGame, 1);
        EXPECT_EQ(t.c.dealState->workRecord.nullVariant, kNullOuvertHand);
        EXPECT_EQ(t.c.dealState->gameType, kSkatNull);
        CheckDeclaredDeal(t.c, "Null ouvert hand");
    }
    {
        // Clubs with two cards of the hand put away: the row keeps ten (the skat's two taken
        // in), the skat holds the two, and their points count for the declarer.
        PersonDeclares t(18);
        const int a = t.HandCard(2), b = t.HandCard(7);
        const int skatA = t.c.deck[30], skatB = t.c.deck[31];
        ASSERT_TRUE(t.c.DeclareGame(a, b, kDeclClubs));
        EXPECT_EQ(t.c.declaration, kDeclClubs);
        EXPECT_EQ(t.c.deck[30], a);
        EXPECT_EQ(t.c.deck[31], b);
        const std::multiset<int> row = Row(t.c, 0);
        EXPECT_EQ(row.size(), 10u);
        EXPECT_EQ(row.count(skatA) + row.count(skatB), 2u);
        EXPECT_EQ(row.count(a) + row.count(b), 0u);
        EXPECT_EQ(t.c.dealState->cardPoints[0], Points(a) + Points(b));
        EXPECT_EQ(t.c.dealState->workRecord.trumpSuit, 3);
        int x = 0, y = 0;
        t.c.GetSkat(&x, &y);
        EXPECT_EQ(x, a);
        EXPECT_EQ(y, b);
        CheckDeclaredDeal(t.c, "Clubs");
        // The player starts the game knowing what the declarer put away, as the declarer.
        auto* player = static_cast<SkatComputerPlayer*>(t.c.player);
        EXPECT_EQ(player->gameType.word, kWordSuit);
        EXPECT_EQ(player->gameType.trumpSuit, 3);
        EXPECT_EQ(player->announcedKinds[0], 4);
        EXPECT_EQ(player->announcedKinds[1], 0);
        EXPECT_EQ(player->seatToMove, -1);
        int marked = 0;
        for (int rank = 0; rank < 8; ++rank)
            marked += __builtin_popcount(static_cast<std::uint16_t>(player->declarerViewMasks[rank]));
        EXPECT_EQ(marked, 2);
        for (int card : {a, b}) {
            const int code = ToPlayerCardCode(ToSkatRankOrder(card));
            const int bit = 1 << (2 * ((code - 1) / 8));
            EXPECT_TRUE(player->declarerViewMasks[code % 8] & bit) << card;
            EXPECT_TRUE(player->savedPlayedMasks[code % 8] & bit) << card;
        }
    }
    {
        // In Null nobody's view of the skat is marked.
        PersonDeclares t(23);
        ASSERT_TRUE(t.c.DeclareGame(t.HandCard(0), t.HandCard(1), kDeclNull));
        auto* player = static_cast<SkatComputerPlayer*>(t.c.player);
        for (std::int16_t mask : player->declarerViewMasks)
            EXPECT_EQ(mask, 0);
        EXPECT_EQ(player->gameType.word, 4);
        CheckDeclaredDeal(t.c, "Null");
    }
    {
        // The skat itself may go back: a plain Grand with the skat put away again.
        PersonDeclares t(24);
        EXPECT_TRUE(t.c.DeclareGame(t.c.deck[31], t.c.deck[30], kDeclGrand));
        CheckDeclaredDeal(t.c, "Grand, skat back");
    }
}

TEST(SkatDeclarationTest, BadDeclarationsAreRefusedAndChangeNothing) {
    PersonDeclares t(23);
    const int h0 = t.HandCard(0), h1 = t.HandCard(1);
    const int s0 = t.c.deck[30], s1 = t.c.deck[31];
    const struct {
        const char* name;
        int a, b, word;
    } cases[] = {
        {"no game", h0, h1, 0},
        {"two suits", h0, h1, kDeclClubs | kDeclHearts},
        {"Null and Grand", h0, h1, kDeclNull | kDeclGrand},
        {"Ramsch", h0, h1, kDeclRamsch},
        {"a card of another seat", h0, t.OtherSeatCard(), kDeclGrand},
        {"the same card twice", h0, h0, kDeclSpades},
        {"no card", 0, h1, kDeclSpades},
        {"an empty place", h0, 33, kDeclSpades},
        {"hand game with a card of the hand", s0, h1, kDeclClubs | kDeclHand},
        {"Null hand without the skat", h0, h1, kDeclNullHand},
    };
    std::uint8_t stateBefore[kSkatDealStateSize];
    std::memcpy(stateBefore, t.c.dealState, sizeof stateBefore);
    std::uint8_t runBefore[kSkatControllerRunSize], runAfter[kSkatControllerRunSize];
    t.c.WriteRun(runBefore);
    for (const auto& k : cases) {
        EXPECT_FALSE(t.c.CanDeclareGame(k.a, k.b, static_cast<SkatDeclarationWord>(k.word)))
            << k.name;
        EXPECT_FALSE(t.c.DeclareGame(k.a, k.b, static_cast<SkatDeclarationWord>(k.word)))
            << k.name;
        EXPECT_EQ(std::memcmp(stateBefore, t.c.dealState, sizeof stateBefore), 0) << k.name;
        t.c.WriteRun(runAfter);
        EXPECT_EQ(std::memcmp(runBefore, runAfter, sizeof runBefore), 0) << k.name;
        EXPECT_FALSE(t.c.IsGiveUp()) << k.name;
    }
    // The same table takes a sound declaration afterwards.
    EXPECT_TRUE(t.c.DeclareGame(s1, h1, kDeclHearts));
}

// --- Contra and Re ---

struct ContraTable : Table {
    ContraTable() : Table(0) {
        SeedRandom(3);
        c.NewDeal(false);
    }
    void Seat(int seat, const std::string& cards, int limit) {
        std::vector<int> codes = skat_hands::SkatOrderCards(cards);
        std::sort(codes.begin(), codes.end());
        SkatSeatRecord& r = c.dealState->seatRecords[seat];
        for (int p = 0; p < 10; ++p)
            r.handPlaces[p] = static_cast<std::uint8_t>(codes[p]);
        // A deal gives the seat's limit in both places: its record and the table's list.
        r.bidLimit = static_cast<std::uint8_t>(limit);
        c.bidLimits[seat] = static_cast<std::int16_t>(limit);
    }
    void Game(int type, int trumpSuit, int declarer, int hand = 0) {
        c.dealState->gameType = static_cast<std::uint8_t>(type);
        c.dealState->workRecord.trumpSuit = static_cast<std::uint8_t>(trumpSuit);
        c.dealState->declarerSeat = static_cast<std::uint8_t>(declarer);
        c.dealState->handGame = static_cast<std::uint8_t>(hand);
        c.contra = c.re = 0;
        c.contraSeat = -1;
    }
};

TEST(SkatDeclarationTest, ContraByTheDefendersHand) {
    const char* grand = "CJ SJ DA HA SA D10 H10 D7 D8 D9";
    const struct {
        const char* name;
        int type, trumpSuit;
        const char* cards;
        int limit;
        bool withoutBid;
        bool contra;
    } cases[] = {
        {"Grand: 3 Aces, 2 Jacks, 2 Tens", kSkatGrand, 5, grand, 18, false, true},
        {"Grand, seat would not bid", kSkatGrand, 5, grand, 17, false, false},
        {"Grand, would not bid, Contra without bid", kSkatGrand, 5, grand, 17, true, true},
        {"Grand: 2 Aces", kSkatGrand, 5, "CJ SJ DA HA S7 D10 H10 D7 D8 D9", 18, false, false},
        {"Grand: 1 Jack", kSkatGrand, 5, "CJ S8 DA HA SA D10 H10 D7 D8 D9", 18, false, false},
        {"Grand: 1 Ten", kSkatGrand, 5, "CJ SJ DA HA SA D10 H8 D7 D8 D9", 18, false, false},
        {"Hearts: 6 trumps with an Ace", kSkatSuitGame, 1, "CJ SJ H7 H8 H9 HK SA D7 D8 D9",
         18, false, true},
        {"Hearts: 6 trumps, no Ace", kSkatSuitGame, 1, "CJ SJ H7 H8 H9 HK S7 D7 D8 D9", 18,
         false, false},
        {"Hearts: 7 trumps", kSkatSuitGame, 1, "CJ SJ H7 H8 H9 HK HQ D7 D8 D9", 18, false, true},
        {"Hearts: its Jack counted once", kSkatSuitGame, 1, "CJ HJ H7 H8 H9 HK S7 D7 D8 D9", 18,
         false, false},
        {"Null", kSkatNull, 5, grand, 30, true, false},
        {"Ramsch", kSkatRamsch, 5, grand, 30, true, false},
    };
    for (const auto& k : cases) {
        ContraTable t;
        t.settings.skatContraWithoutBid = k.withoutBid ? 1 : 0;
        t.Seat(1, k.cards, k.limit);
        t.Game(k.type, k.trumpSuit, 0);
        EXPECT_EQ(t.c.DecideContra(1), k.contra) << k.name;
        EXPECT_EQ(t.c.contra, k.contra ? 1 : 0) << k.name;
        EXPECT_EQ(t.c.contraSeat, k.contra ? 1 : -1) << k.name;
    }
}

// Which computer defenders are asked for Contra, and in what order. Only one defender can
// ever hold a Contra hand (three Aces, two Jacks, two Tens against a Grand), so the row puts it
// at one seat and the order shows in whether that seat was asked at all: against seat 0 both
// others are asked; against seat 1 or 2 the other defender and then seat 0 when it is a
// computer. A person is never asked.
TEST(SkatDeclarationTest, ContraIsAskedInSeatOrder) {
    const int naturalK[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> strong = skat_hands::Cards("CJ SJ DA HA SA D10 H10 D7 D8 D9", naturalK);
    const struct {
        int declarer, strongSeat, kind0, contraSeat;
    } rows[] = {
        {0, 1, 0, 1}, {0, 2, 0, 2},  {1, 2, 1, 2}, {1, 0, 1, 0},
        {1, 0, 0, -1}, {2, 1, 1, 1}, {2, 0, 1, 0}, {2, 0, 0, -1},
    };
    for (const auto& row : rows) {
        const std::string what = "declarer " + std::to_string(row.declarer) + ", strong seat " +
                                 std::to_string(row.strongSeat) + ", seat 0 kind " +
                                 std::to_string(row.kind0);
        Table t(row.kind0);
        t.settings.skatContraWithoutBid = 1;
        t.c.SetSeatKinds(row.kind0, row.declarer == 1 ? 0 : 1, row.declarer == 2 ? 0 : 1);
        skat_hands::DealAround(t.c.dealCopy, row.strongSeat, strong);
        SeedRandom(5);
        t.c.NewDeal(true);
        t.c.bid = 18;
        t.c.EndBidding(row.declarer, true);
        ASSERT_TRUE(t.c.DeclareGame(t.c.deck[30], t.c.deck[31],
                                    static_cast<SkatDeclarationWord>(kDeclGrand | kDeclHand)))
            << what;
        EXPECT_EQ(t.c.contraSeat, row.contraSeat) << what;
        EXPECT_EQ(t.c.contra, row.contraSeat >= 0 ? 1 : 0) << what;
    }
}

TEST(SkatDeclarationTest, ReAndAPersonsContra) {
    const char* eight = "CJ SJ HJ DJ C7 C8 C9 CA D7 D8";
    const char* seven = "CJ SJ HJ C7 C8 C9 CA H7 D7 D8";
    const struct {
        const char* name;
        const char* cards;
        int hand;
        bool re;
    } cases[] = {{"eight trumps", eight, 0, true},
                 {"seven trumps", seven, 0, false},
                 {"a hand game", "C7 D7 D8 D9 H7 H8 H9 S7 S8 S9", 1, true}};
    for (const auto& k : cases) {
        ContraTable t;
        t.Seat(1, k.cards, 30);
        t.Game(kSkatSuitGame, 3, 1, k.hand);
        EXPECT_EQ(t.c.DecideRe(), k.re) << k.name;
        EXPECT_EQ(t.c.re, k.re ? 1 : 0) << k.name;
        // A person's Contra asks the computer declarer for Re at once; a second call is Re.
        t.c.re = 0;
        EXPECT_TRUE(t.c.DeclareContra(0));
        EXPECT_EQ(t.c.contra, 1) << k.name;
        EXPECT_EQ(t.c.contraSeat, 0) << k.name;
        EXPECT_EQ(t.c.re, k.re ? 1 : 0) << k.name;
        EXPECT_TRUE(t.c.DeclareContra(0));
        EXPECT_EQ(t.c.re, 1) << k.name;
    }
    {
        // Against seat 0 as declarer nobody answers for it.
        ContraTable t;
        t.Seat(0, eight, 30);
        t.Game(kSkatSuitGame, 3, 0);
        EXPECT_TRUE(t.c.DeclareContra(1));
        EXPECT_EQ(t.c.contra, 1);
        EXPECT_EQ(t.c.contraSeat, 1);
        EXPECT_EQ(t.c.re, 0);
    }
}

TEST(SkatDeclarationTest, HintLeavesTheDealAsItWas) {
    for (int n = 0; n < 120; ++n) {
        PersonDeclares t(n % 2 ? 18 : 23, false, static_cast<std::uint32_t>(300 + n));
        t.c.SetSeatProfile(n % 3 == 0 ? 24 : 10, 0);
        const std::multiset<int> twelve = Twelve(t.c, 0);
        std::uint8_t stateBefore[kSkatDealStateSize];
        std::memcpy(stateBefore, t.c.dealState, sizeof stateBefore);
        std::uint8_t runBefore[kSkatControllerRunSize], runAfter[kSkatControllerRunSize];
        t.c.WriteRun(runBefore);
        for (int asked : {-1, int{kDeclGrand}, int{kDeclClubs}, int{kDeclNull}}) {
            const std::string what = "deal " + std::to_string(n) + " word " + std::to_string(asked);
            int a = 0, b = 0, word = asked;
            t.c.SuggestDeclaration(&a, &b, &word);
            EXPECT_EQ(std::memcmp(stateBefore, t.c.dealState, sizeof stateBefore), 0) << what;
            t.c.WriteRun(runAfter);
            EXPECT_EQ(std::memcmp(runBefore, runAfter, sizeof runBefore), 0) << what;
            ASSERT_TRUE(IsValidDeclarationWord(word) && HasGameKind(word)) << what << " " << word;
            if (asked != -1) {
                EXPECT_EQ(word, asked) << what;
            }
            EXPECT_NE(a, b) << what;
            EXPECT_EQ(twelve.count(a), 1u) << what;
            EXPECT_EQ(twelve.count(b), 1u) << what;
            EXPECT_TRUE(t.c.CanDeclareGame(a, b, static_cast<SkatDeclarationWord>(word))) << what;
        }
    }
}

} // namespace

// After the skat the computer declarer (codes above 13) judges its twelve cards again with the
// table it bid by. A Clubs hand without a Jack (five Clubs to the Ace, the Heart Ace) that
// finds the Diamond Ace and Queen in the skat holds four Aces, and the table's Grand rules
// ask for no Jack: it declares Grand at the bid of its Clubs game, and the opponents hold all
// four Jacks.
TEST(SkatDeclarationTest, AJacklessClubsHandFindingAFourthAceDeclaresGrand) {
    Table t(1);
    for (int seat = 0; seat < 3; ++seat)
        t.c.SetSeatProfile(30, seat);
    std::vector<int> cards;
    for (int card : skat_hands::SkatOrderCards("CA C10 CK CQ C8 SK HA HK H7 D9 DA DQ"))
        cards.push_back(FromSkatRankOrder(card));
    skat_hands::DealAround(t.c.dealCopy, 2, cards);
    t.c.dealer = 0;
    t.c.NewDeal(true);
    const SkatSeatRecord& bidding = t.c.dealState->seatRecords[2];
    ASSERT_EQ(bidding.contractByte & 7, kContractSuit);
    ASSERT_EQ(bidding.trumpSuit, 3);
    ASSERT_GE(t.c.bidLimits[2], 33);
    t.c.bid = 33;
    t.c.EndBidding(2, false);
    ASSERT_TRUE(t.c.DeclareGame(t.c.deck[30], t.c.deck[31], 0));
    EXPECT_EQ(t.c.dealState->gameType, kSkatGrand);
    EXPECT_EQ(t.c.declaration, kDeclGrand);
    CheckDeclaredDeal(t.c, "Jackless Clubs hand");
}
