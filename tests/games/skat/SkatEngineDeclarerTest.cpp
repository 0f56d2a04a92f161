// The deal-state engine's declarer in Grand and suit games: hand-worked positions (leading,
// following, ruffing, discarding) and random play-outs against random legal defenders in which
// every engine card is legal and touches only what a card may touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStatePlay.h"
#include "games/skat/SkatHands.h"

namespace {

using skat_hands::SkatOrderCards;

// Declarer is seat 0. leader 0: the declarer leads; 2: it plays second after trick[0];
// 1: it plays third after trick[0] (seat 1) and trick[1] (seat 2).
struct Position {
    const char* name;
    int gameType;
    int trumpSuit; // 0 D, 1 H, 2 S, 3 C; 5 in Grand
    const char* hand;
    const char* gone; // out of play before this trick (skat and earlier tricks)
    int leader;
    const char* trick;
    std::uint8_t voidSeat1;
    std::uint8_t voidSeat2;
    const char* expected;
    int declarerPoints = 0; // card points the declarer took before this trick
};

void MarkGone(SkatDealState& state, int card) {
    const std::uint8_t bit = static_cast<std::uint8_t>(1 << ((card - 1) / 8));
    state.goneByRank[card & 7] |= bit;
    state.playedByRank[card & 7] |= bit;
    if ((card & 7) == 0) {
        ++state.jacksGone;
        ++state.jacksPlayed;
    }
}

SkatDealState Build(const Position& p) {
    SkatDealState state{};
    state.workRecordPlace = kWorkRecordPlace;
    state.secondRecordPlace = kSecondRecordPlace;
    state.gameType = static_cast<std::uint8_t>(p.gameType);
    state.declarerSeat = 0;
    state.handledSeat = 0;
    std::vector<int> hand = SkatOrderCards(p.hand);
    std::sort(hand.begin(), hand.end());
    SkatSeatRecord& work = state.workRecord;
    for (std::size_t i = 0; i < hand.size(); ++i)
        work.handPlaces[i] = static_cast<std::uint8_t>(hand[i]);
    work.trumpSuit = static_cast<std::uint8_t>(p.trumpSuit);
    work.contractByte = p.gameType == kSkatGrand ? kContractGrand : kContractSuit;
    CountSuitsAcesTens(state);
    CountJacks(state);
    state.seatRecords[0] = work;
    state.trickNumber = static_cast<std::uint8_t>(11 - hand.size());
    for (int card : SkatOrderCards(p.gone))
        MarkGone(state, card);
    state.trickLeader = static_cast<std::uint8_t>(p.leader);
    int seat = p.leader;
    for (int card : SkatOrderCards(p.trick)) {
        state.trickCards[seat] = static_cast<std::uint8_t>(card);
        MarkGone(state, card);
        seat = NextSkatSeat(seat);
    }
    state.voidSuits[1] = p.voidSeat1;
    state.voidSuits[2] = p.voidSeat2;
    state.cardPoints[0] = static_cast<std::uint8_t>(p.declarerPoints);
    return state;
}

int Play(SkatDealState& state) {
    return state.gameType == kSkatGrand ? DeclarerGrandCard(state) : DeclarerSuitCard(state);
}

template <std::size_t N> void ExpectPlays(const Position (&cases)[N]) {
    for (const Position& c : cases) {
        SkatDealState state = Build(c);
        EXPECT_EQ(Play(state), SkatOrderCards(c.expected)[0]) << c.name;
    }
}

constexpr int G = kSkatGrand;
constexpr int S = kSkatSuitGame;

} // namespace

// Expected cards worked out by hand from the rules of play.
TEST(SkatEngineDeclarer, LeadsFromTheTrumpsAndSideSuitsItHolds) {
    const Position cases[] = {
        // Three master Jacks against four trumps out: draw with the Club Jack.
        {"clubs, trick 1", S, 3, "CJ SJ HJ CA C10 CK C9 SA S7 D8", "H7 D7", 0, "", 0, 0, "CJ"},
        // Grand: more Jacks than the defenders hold.
        {"three Jacks, one out", G, 5, "CJ SJ DJ HA H10 S7 S8 D7 D8 C7", "", 0, "", 0, 0, "CJ"},
        // As many as the defenders: the Spades and Hearts Jacks go; the two lowest do not.
        {"two of two, spades+hearts", G, 5, "SJ HJ HA H10 H9 S7 S8 D7 C7 C8", "", 0, "", 0, 0,
         "SJ"},
        {"two of two, low pair", G, 5, "HJ DJ HA H10 H9 S7 S8 D7 C7 C8", "", 0, "", 0, 0, "HA"},
        // Fewer than the defenders: the Spades Jack once the Club Jack is played.
        {"spades jack after clubs jack", G, 5, "SJ HA H10 H9 S7 S8 D7 C7 C8", "CJ D8 D9", 0, "", 0,
         0, "SJ"},
        {"one jack of three out", G, 5, "CJ HA H10 H9 S7 S8 D7 C7 C8 DQ", "", 0, "", 0, 0, "HA"},
        // Grand, no Jack out and only Jacks in hand: the lowest Jack.
        {"only jacks left", G, 5, "SJ DJ", "CJ HJ", 0, "", 0, 0, "DJ"},
        // Only trumps left and none out: a trump, the lowest.
        {"only trumps, none out", S, 1, "HJ H9 H7", "CJ SJ DJ HA H10 HK HQ H8", 0, "", 0, 0, "H7"},
        // No trumps out: lead a side Ace, not a trump.
        {"trumps drawn, side ace", S, 1, "HJ H9 SA S7", "CJ SJ DJ HA H10 HK HQ H8 H7", 0, "", 0, 0,
         "SA"},
        // Side suits only: a master King (Ace and Ten gone) before a small card.
        {"master king", G, 5, "SK S7 D8 D9", "SA S10 CJ SJ HJ DJ", 0, "", 0, 0, "SK"},
    };
    ExpectPlays(cases);
}

TEST(SkatEngineDeclarer, FollowsWinsDucksRuffsAndDiscards) {
    const Position cases[] = {
        // Second: the Ace over a small card; a bare Ace-less suit ducks with its lowest.
        {"second, ace", S, 3, "SA S10 S7 CJ C8 D7", "", 2, "S9", 0, 0, "SA"},
        {"second, ace out", S, 3, "S10 SK S7 CJ C8 D7", "", 2, "S9", 0, 0, "S7"},
        {"second, ace gone", S, 3, "S10 SK S7 CJ C8 D7", "SA", 2, "S9", 0, 0, "S10"},
        // Third behind a ruff: the lowest; behind a discard: the highest when it wins.
        {"third, middle ruffed", S, 3, "S10 S8 CJ C8 D7", "", 1, "SA C7", 0, 0, "S8"},
        {"third, middle threw", S, 3, "SK S7 CJ C8 D7", "", 1, "S9 D7", 0, 0, "SK"},
        {"third, middle threw, too low", S, 3, "S8 SQ CJ C8 D9", "", 1, "SK D7", 0, 0, "S8"},
        // A trump Ten led: over it with the highest Jack.
        {"trump ten led", S, 3, "DJ C7 H8 H9", "", 2, "C10", 0, 0, "DJ"},
        // Third behind a Jack on a trump lead, no higher Jack: the lowest trump, not the Ace.
        {"third, under the jack", S, 3, "DJ CA C9 H7 H8", "", 1, "C7 SJ", 0, 0, "C9"},
        // Third, void, the middle ruffed a rich trick with the top Jack: a side card goes.
        {"third, ruffed over, throw", S, 3, "C7 C8 D7 D8 DK S9", "", 1, "HA CJ", 0, 0, "S9"},
        // Third, a King in the middle of its own suit: from 50 to 60 points the Ace takes it;
        // below 50 the second-lowest goes under it.
        {"grand, 50 points, ace over king", G, 5, "CJ SJ HJ DJ DA D9 D7 S7", "", 1, "D8 DK", 0, 0,
         "DA", 46},
        {"grand, 49 points, under the king", G, 5, "CJ SJ HJ DJ DA D9 D7 S7", "", 1, "D8 DK", 0, 0,
         "D9", 45},
        // Third, trumps led and beaten in the middle: over it when it can.
        {"third, over the trump", S, 3, "SJ C9 H8", "", 1, "C7 C8", 0, 0, "C9"},
        // Void in the led Ace, seat 3 still holds the suit: ruff high.
        {"ruff an ace", S, 3, "CJ C9 C8 SA S7 D7 D8 D9", "", 2, "HA", 0, 0, "C9"},
        // A small card led, its Ace and Ten gone, seat 3 may still ruff over: no ruff, a
        // small card beside an Ace goes; with the Ten still out the declarer ruffs high.
        {"no ruff, ace and ten gone", S, 3, "CJ C9 S7 SK D8 DA", "HA H10", 2, "H7", 0, 0, "D8"},
        {"ruff, ten out", S, 3, "CJ C9 S7 SK D8 DA", "HA", 2, "H7", 0, 0, "C9"},
        // Third, the middle seat ruffed an Ace: over-ruff with the highest trump-suit card.
        {"over-ruff", S, 3, "SJ C9 C8 D7", "", 1, "HA C7", 0, 0, "C9"},
        // Grand, void, nothing on the trick: a small singleton under an outstanding Ace...
        {"grand, throw singleton", G, 5, "CJ SA S9 D7 D8 DK C7", "", 1, "H7 H8", 0, 0, "C7"},
        // ...else the small card beside a bare Ace.
        {"grand, throw beside ace", G, 5, "CJ SA S9 D7 D8 DK", "", 1, "H7 H8", 0, 0, "S9"},
        // A singleton Ten is no small card; a small singleton goes while its Ace is out, even
        // with the Ten gone.
        {"grand, singleton ten kept", G, 5, "CJ SA S9 D7 D8 DK C10", "", 1, "H7 H8", 0, 0, "S9"},
        {"grand, singleton under the ace", G, 5, "CJ SA S9 D7 D8 DK C9", "C10", 1, "H7 H8", 0, 0,
         "C9"},
    };
    ExpectPlays(cases);
}

TEST(SkatEngineDeclarer, AVoidDeclarerIsMarkedVoidInTheLedSuit) {
    const Position ruff = {"", S, 3, "CJ C9 C8 SA S7 D7 D8 D9", "", 2, "HA", 0, 0, "C9"};
    SkatDealState state = Build(ruff);
    ASSERT_GT(Play(state), 0);
    EXPECT_EQ(state.voidSuits[0], 1 << 1);
}

namespace {

// The winner of a full trick (seats 0..2) by the rules of Skat.
int TrickWinner(const SkatDealState& state, int trumpSuit) {
    auto strength = [&](int card, int ledGroup) {
        const int suit = (card - 1) / 8;
        const int k = card & 7;
        if (k == 0)
            return 200 + suit;
        if (suit == trumpSuit)
            return 100 + k;
        return suit == ledGroup ? k : -1;
    };
    const int led = state.trickCards[state.trickLeader];
    const int ledGroup = (led & 7) == 0 || (led - 1) / 8 == trumpSuit ? -2 : (led - 1) / 8;
    int best = state.trickLeader;
    for (int seat = 0; seat < 3; ++seat)
        if (strength(state.trickCards[seat], ledGroup) > strength(state.trickCards[best], ledGroup))
            best = seat;
    return best;
}

// Every byte an engine card may change: the handled record, its trick place, the gone and
// played tables and Jack counts, its void entry and the operand bytes.
void ExpectOnlyCardBytesChanged(const SkatDealState& before, const SkatDealState& after) {
    SkatDealState a = before;
    SkatDealState b = after;
    for (SkatDealState* s : {&a, &b}) {
        s->workRecord = SkatSeatRecord{};
        s->trickCards[0] = 0;
        std::memset(s->goneByRank, 0, sizeof s->goneByRank);
        std::memset(s->playedByRank, 0, sizeof s->playedByRank);
        s->jacksGone = s->jacksPlayed = 0;
        s->voidSuits[0] = 0;
        s->cardOperand = s->lastTrickPlace = s->pointsParty = 0;
    }
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

void ExpectCountsAgree(const SkatSeatRecord& record) {
    for (int suit = 0; suit < 4; ++suit) {
        int n = 0;
        for (int p = 0; p < kSkatRecordPlaces; ++p)
            n += record.Places()[p] != 0 && (record.Places()[p] - 1) / 8 == suit;
        EXPECT_EQ(record.suitCount[suit], n);
    }
    int jacks = 0, mask = 0;
    for (int p = 0; p < kSkatRecordPlaces; ++p)
        if (record.Places()[p] != 0 && (record.Places()[p] & 7) == 0) {
            ++jacks;
            mask |= 1 << ((record.Places()[p] - 1) / 8);
        }
    EXPECT_EQ(record.jackCount, jacks);
    EXPECT_EQ(record.jackMask & 0x0F, mask);
}

// Checks one engine card: legal, out of the hand, counts in step, nothing else touched.
void ExpectEngineCard(const SkatDealState& before, const SkatDealState& after, int card,
                      int gameTrump) {
    EXPECT_EQ(after.trickCards[0], card);
    EXPECT_TRUE(FollowsSuitRule(before, before.workRecord, card));
    int left = 0, was = 0;
    for (int p = 0; p < kSkatHandPlaces; ++p) {
        was += before.workRecord.handPlaces[p] != 0;
        left += after.workRecord.handPlaces[p] != 0;
        EXPECT_NE(after.workRecord.handPlaces[p], card);
    }
    EXPECT_EQ(left, was - 1);
    ExpectCountsAgree(after.workRecord);
    ExpectOnlyCardBytesChanged(before, after);
    for (int p = 0; p < kSkatHandPlaces; ++p) {
        const int held = after.workRecord.handPlaces[p];
        if (held != 0 && (held & 7) != 0 && (held - 1) / 8 != gameTrump) {
            EXPECT_EQ(after.voidSuits[0] & (1 << ((held - 1) / 8)), 0);
        }
    }
}

// One deal from the seed: the declarer (seat 0) in Grand or its longest suit, played by the
// engine or at random; the defenders play random legal cards. Answers the declarer's card
// points, the skat included.
int PlayOut(unsigned seed, bool engineDeclarer) {
    std::mt19937 random(seed);
    std::vector<int> deck(32);
    for (int i = 0; i < 32; ++i)
        deck[i] = i + 1;
    std::shuffle(deck.begin(), deck.end(), random);
    const bool grand = random() % 5 == 0;
    const bool schwarz = random() % 4 == 0;
    std::mt19937 defenders(seed * 7 + 1); // the same defenders' draws for either declarer
    SkatDealState state{};
    state.workRecordPlace = kWorkRecordPlace;
    state.secondRecordPlace = kSecondRecordPlace;
    state.gameType = grand ? kSkatGrand : kSkatSuitGame;
    for (int seat = 0; seat < 3; ++seat) {
        std::sort(deck.begin() + seat * 10, deck.begin() + seat * 10 + 10);
        state.workRecord = SkatSeatRecord{};
        for (int p = 0; p < 10; ++p)
            state.workRecord.handPlaces[p] = static_cast<std::uint8_t>(deck[seat * 10 + p]);
        CountSuitsAcesTens(state);
        CountJacks(state);
        state.seatRecords[seat] = state.workRecord;
    }
    state.workRecord = state.seatRecords[0];
    ChooseTrumpSuit(state);
    const int gameTrump = grand ? kNoSkatTrumpSuit : state.workRecord.trumpSuit;
    for (SkatSeatRecord& record : state.seatRecords) {
        record.trumpSuit = static_cast<std::uint8_t>(gameTrump);
        record.contractByte = grand ? kContractGrand : kContractSuit;
        if (schwarz)
            record.contractByte |= kContractSchwarzAnnounced;
    }
    MarkGone(state, deck[30]); // the skat, put away by the declarer
    MarkGone(state, deck[31]);
    int points = SkatCardPoints(deck[30]) + SkatCardPoints(deck[31]);
    state.trickLeader = static_cast<std::uint8_t>(seed % 3);
    for (int trick = 1; trick <= 10; ++trick) {
        state.trickNumber = static_cast<std::uint8_t>(trick);
        for (int n = 0, seat = state.trickLeader; n < 3; ++n, seat = NextSkatSeat(seat)) {
            state.handledSeat = static_cast<std::uint8_t>(seat);
            SkatSeatRecord& record = state.seatRecords[seat];
            if (seat == 0 && engineDeclarer) {
                state.workRecord = record;
                const SkatDealState before = state;
                const int card = grand ? DeclarerGrandCard(state) : DeclarerSuitCard(state);
                EXPECT_GT(card, 0) << "seed " << seed << " trick " << trick;
                if (card <= 0)
                    return -1;
                ExpectEngineCard(before, state, card, gameTrump);
                state.workRecord.trumpSuit = record.trumpSuit;
                record = state.workRecord;
                continue;
            }
            state.workRecord = state.seatRecords[0]; // the trump suit for the void notes
            std::vector<int> legal;
            for (int p = 0; p < kSkatHandPlaces; ++p)
                if (record.handPlaces[p] != 0 &&
                    FollowsSuitRule(state, record, record.handPlaces[p]))
                    legal.push_back(p);
            std::mt19937& draw = seat == 0 ? random : defenders;
            PlayHandCard(state, record, legal[draw() % legal.size()]);
            NoteVoidAfterCard(state);
        }
        const int winner = TrickWinner(state, gameTrump);
        if (winner == 0)
            for (int seat = 0; seat < 3; ++seat)
                points += SkatCardPoints(state.trickCards[seat]);
        state.trickLeader = static_cast<std::uint8_t>(winner);
        state.trickCards[0] = state.trickCards[1] = state.trickCards[2] = 0;
    }
    return points;
}

} // namespace

// Grand and every trump suit, Schwarz announced or not, each seat leading first: the engine
// always finds a legal card of its own hand and touches nothing a card may not touch.
TEST(SkatEngineDeclarer, RandomPlayOutsKeepEveryCardLegalAndTheStateInStep) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        const int points = PlayOut(seed, true);
        ASSERT_GE(points, 0) << "seed " << seed;
        ASSERT_LE(points, 120);
    }
}

// The engine declarer takes more card points than a random one on the same deals: the 95%
// interval of the mean difference per deal lies above zero.
TEST(SkatEngineDeclarer, TakesMorePointsThanARandomDeclarer) {
    const int deals = 2000;
    double sum = 0, squares = 0;
    for (unsigned seed = 1; seed <= deals; ++seed) {
        const int engine = PlayOut(seed, true);
        ASSERT_GE(engine, 0);
        const double d = engine - PlayOut(seed, false);
        sum += d;
        squares += d * d;
    }
    const double mean = sum / deals;
    const double spread = std::sqrt((squares / deals - mean * mean) / deals);
    RecordProperty("meanGain", std::to_string(mean));
    EXPECT_GT(mean - 1.96 * spread, 0.0) << "mean " << mean << " +- " << 1.96 * spread;
}
