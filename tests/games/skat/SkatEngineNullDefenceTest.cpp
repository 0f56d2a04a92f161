// The deal-state engine's Null defender: positions written out by hand (hands, cards played,
// voids, the trick so far) with the card a defender should choose, closed and open, and a
// seeded play-out in which the engine defends every card of many deals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStatePlay.h"
#include "games/skat/SkatEngineFixtures.h"
#include "games/skat/SkatHands.h"

namespace {

using skat_hands::SkatOrderCards;

std::vector<int> NaturalCards(const std::string& names) {
    std::vector<int> cards;
    for (int card : SkatOrderCards(names))
        cards.push_back(FromSkatRankOrder(card));
    return cards;
}

std::string Name(int natural) {
    const char suits[] = "DHSC";
    const char* ranks[] = {"7", "8", "9", "10", "J", "Q", "K", "A"};
    if (natural < 1 || natural > 32)
        return "none(" + std::to_string(natural) + ")";
    return std::string(1, suits[(natural - 1) / 8]) + ranks[(natural - 1) % 8];
}

// A Null record of the named cards less those already in the trick.
SkatSeatRecord NullRecord(const std::string& names, const std::string& trick) {
    std::vector<int> cards;
    const std::vector<int> inTrick = NaturalCards(trick);
    for (int card : NaturalCards(names))
        if (std::find(inTrick.begin(), inTrick.end(), card) == inTrick.end())
            cards.push_back(card);
    std::sort(cards.begin(), cards.end());
    SkatSeatRecord record{};
    for (std::size_t p = 0; p < cards.size(); ++p) {
        record.handPlaces[p] = static_cast<std::uint8_t>(cards[p]);
        ++record.suitCount[(cards[p] - 1) / 8];
    }
    return record;
}

void MarkPlayed(SkatDealState& state, int natural) {
    const std::uint8_t bit = static_cast<std::uint8_t>(1 << ((natural - 1) / 8));
    state.playedByRank[natural & 7] |= bit;
    state.goneByRank[natural & 7] |= bit;
}

// A Null position around the handled seat: the hands as they were before the trick, whose
// cards so far are listed in the order of play, the leader first.
struct Position {
    const char* what;
    int declarer;
    int handled;
    const char* declarerHand;
    const char* seatHand;
    const char* partnerHand;
    const char* played; // in earlier tricks
    int leader;
    const char* trick;
    int voidsDeclarer; // suit masks (D 1, H 2, S 4, C 8)
    int voidsPartner;
    int nullLeadSuit;   // 7 before any lead
    int rememberedSuit; // the seat's own record of the lead suit
    bool ouvert;
    const char* expected;
};

SkatDealState Build(const Position& p) {
    SkatDealState state{};
    state.workRecordPlace = kWorkRecordPlace;
    state.secondRecordPlace = kSecondRecordPlace;
    state.gameType = kSkatNull;
    state.trickNumber = 4;
    state.declarerSeat = static_cast<std::uint8_t>(p.declarer);
    state.handledSeat = static_cast<std::uint8_t>(p.handled);
    const int partner = 3 - p.declarer - p.handled;
    state.seatRecords[p.declarer] = NullRecord(p.declarerHand, p.trick);
    state.seatRecords[p.declarer].contractByte = kContractNull;
    state.seatRecords[p.declarer].nullVariant = p.ouvert ? 2 : 0;
    state.seatRecords[p.handled] = NullRecord(p.seatHand, p.trick);
    state.seatRecords[p.handled].trumpSuit = static_cast<std::uint8_t>(p.rememberedSuit);
    state.seatRecords[partner] = NullRecord(p.partnerHand, p.trick);
    for (int card : NaturalCards(p.played))
        MarkPlayed(state, card);
    state.trickLeader = static_cast<std::uint8_t>(p.leader);
    int seat = p.leader;
    for (int card : NaturalCards(p.trick)) {
        MarkPlayed(state, card);
        state.trickCards[seat] = static_cast<std::uint8_t>(ToSkatRankOrder(card));
        state.trickCardsNatural[seat] = static_cast<std::uint8_t>(card);
        seat = NextEngineSeat(seat);
    }
    state.voidSuits[p.declarer] = static_cast<std::uint8_t>(p.voidsDeclarer);
    state.voidSuits[partner] = static_cast<std::uint8_t>(p.voidsPartner);
    state.nullLeadSuit = static_cast<std::uint8_t>(p.nullLeadSuit);
    state.workRecord = state.seatRecords[p.declarer];
    state.secondWorkRecord = state.seatRecords[p.handled];
    return state;
}

void ExpectCard(const Position& p) {
    SkatDealState state = Build(p);
    ASSERT_TRUE(IsDealStateConsistent(state)) << p.what;
    const int card = DefenderNullCard(state);
    EXPECT_EQ(Name(FromSkatRankOrder(card)), p.expected) << p.what;
}

} // namespace

// Declarer seat 0; seat 1 is the handled defender, seat 2 its partner (it plays after the seat).
TEST(SkatEngineNullDefence, ClosedNullLeads) {
    const Position cases[] = {
        {"the 7 goes when one other card of its suit is out", 0, 1, "H8 D7 S7",
         "H7 H9 H10 HJ HQ HK HA C10", "C7 D8", "", 1, "", 0, 0, 7, 7, false, "H7"},
        {"with two out the 7 waits: the shortest held suit instead", 0, 1, "H8 HA D7 S7",
         "H7 H9 H10 HJ HQ HK C10", "C7 D8", "", 1, "", 0, 0, 7, 7, false, "C10"},
        {"a void partner: the 7 goes while two are out", 0, 1, "H8 HA D7 S7",
         "H7 H9 H10 HJ HQ HK C10", "C7 D8", "", 1, "", 0, 2, 7, 7, false, "H7"},
        {"the 9 over the 7 while the others hold more than two", 0, 1, "C8 D7", "C7 C9 CA",
         "C10 D8", "", 1, "", 0, 0, 7, 7, false, "C9"},
        {"a short suit the declarer lacks is passed over", 0, 1, "C10 H7", "D10 C7 C8 C9 CJ",
         "CA H8", "", 1, "", 1, 0, 7, 7, false, "C8"},
        {"the partner's lead suit again: the card after the 7 of two", 0, 1, "H8 D7", "H7 H10 C9",
         "HA D8", "", 1, "", 0, 0, 1, 1, false, "H10"},
        {"the partner's lead suit again, the 7 played: the 8", 0, 1, "H9 D7", "H8 HK C9", "HA D8",
         "H7", 1, "", 0, 0, 1, 1, false, "H8"},
        {"a lead suit the seat never followed is not favoured", 0, 1, "H9 D7", "H8 HK C9", "HA D8",
         "H7", 1, "", 0, 0, 1, 7, false, "C9"},
    };
    for (const Position& p : cases)
        ExpectCard(p);
}

TEST(SkatEngineNullDefence, ClosedNullFollowsAndThrows) {
    const Position cases[] = {
        // The declarer led and the partner plays after the seat.
        {"a 7 the partner can cover: the highest", 0, 1, "H9 D7", "H7 HQ", "H8 D8", "", 0, "H9", 0,
         0, 7, 7, false, "HQ"},
        {"the partner void: under the declarer", 0, 1, "H9 D7", "H7 HQ", "C8 D8", "", 0, "H9", 0, 2,
         7, 7, false, "H7"},
        {"nothing under the declarer: the highest", 0, 1, "H9 D7", "H10 HQ", "H8 D8", "", 0, "H9",
         0, 0, 7, 7, false, "HQ"},
        // The declarer has played before the seat.
        {"both under the declarer: the lowest", 0, 1, "HK D7", "H9 HA", "H8 D8", "", 2, "H8 HK", 0,
         0, 7, 7, false, "H9"},
        {"the partner above the declarer: the highest", 0, 1, "H9 D7", "H10 HA", "HQ D8", "", 2,
         "HQ H9", 0, 0, 7, 7, false, "HA"},
        {"a declarer who threw a card takes nothing: the highest", 0, 1, "D7 DA", "H9 HA", "H8 D8",
         "", 2, "H8 DA", 0, 0, 7, 7, false, "HA"},
        {"third after the declarer's lead: the lowest under it", 0, 2, "HK D7", "H9 HA", "H8 D8",
         "", 0, "HK H8", 0, 0, 7, 7, false, "H9"},
        // The partner led and the declarer plays last (declarer 0, seat 2, partner 1 leads).
        {"directly above the partner's card", 0, 2, "H10 D7", "H9 HK", "H8 D8", "", 1, "H8", 0, 0,
         7, 7, false, "H9"},
        {"the lowest card above, with a gap", 0, 2, "H9 D7", "H10 HK", "H8 D8", "", 1, "H8", 0, 0,
         7, 7, false, "H10"},
        {"above the lead with the 7 kept back while few are played", 0, 2, "H9 D7", "H7 HJ HA",
         "H8 D8", "", 1, "H8", 0, 0, 7, 7, false, "HJ"},
        {"with more played the 7 goes under the partner", 0, 2, "H9 D7", "H7 HJ HA", "H8 D8",
         "HQ HK", 1, "H8", 0, 0, 7, 7, false, "H7"},
        {"a played card below passes to the next", 0, 2, "H9 D7", "H7 HJ HA", "H8 D8", "H10 HQ", 1,
         "H8", 0, 0, 7, 7, false, "HJ"},
        {"nothing above the partner's card: the highest", 0, 2, "H10 D7", "H7 H9", "HK D8", "", 1,
         "HK", 0, 0, 7, 7, false, "H9"},
        // Void in the led suit: seat 1 after the declarer's Heart.
        {"a throw from the shortest suit starting at the 9 or higher", 0, 1, "H9 D9 S7 C8",
         "D7 D8 SJ C9 CK", "H8 D10", "", 0, "H9", 0, 0, 7, 7, false, "SJ"},
        {"only low suits left: a high card from the end of the hand", 0, 1, "H9 D9 C9",
         "D7 DA C7 C8", "H8 D10", "", 0, "H9", 0, 0, 7, 7, false, "DA"},
        {"a suit the declarer lacks is kept", 0, 1, "H9 C8", "DJ DK C9 CQ CA", "H8 D10", "", 0,
         "H9", 1, 0, 7, 7, false, "CA"},
    };
    for (const Position& p : cases)
        ExpectCard(p);
}

// Against an open hand: declarer seat 1, the handled seat 2, its partner seat 0.
TEST(SkatEngineNullDefence, OpenNullJudgesTheDeclarersSuits) {
    const Position cases[] = {
        // Trick 3: the declarer's only Spade is the Jack, the rest runs up from the 7; the
        // Spade 7 and 8 are played and the partner showed out of Spades. The 9 forces the Jack.
        {"the Spade 9 into the bare Jack", 1, 2, "SJ D7 D8 D9 H7 H8 C7 C8",
         "S9 S10 SQ DA DK HA HK CA", "D10 DJ DQ H9 H10 HJ C9 C10", "S7 S8 HQ CJ CQ CK", 2, "", 0, 4,
         7, 7, true, "S9"},
        // The declarer's 7 and 9 guard the seat's 8; the declarer holds no Heart: nothing to
        // attack, so the seat leads low in a suit both hold, the last one.
        {"no suit to attack: the lowest of the last safe suit", 1, 2,
         "C7 C9 D7 D8 D9 D10 DJ DQ SA SK", "C8 H7 H8 H9 H10 HJ HQ HK HA DA",
         "C10 CJ CQ CK CA S7 S8 S9 S10 SJ", "", 2, "", 0, 0, 7, 7, true, "C8"},
        // Following the declarer's lead with a card left to the declarer: the highest when the
        // suit is safe for the declarer anyway.
        {"a safe suit: the highest under a declarer's lead", 1, 2, "D7 D8 S7", "D9 DA C7", "D10 C8",
         "", 1, "D7", 0, 0, 7, 7, true, "DA"},
        {"the declarer out of the led suit: the lowest", 1, 2, "D7 S7", "D9 DA C7", "D10 C8", "", 1,
         "D7", 0, 0, 7, 7, true, "D9"},
        // Diamonds: the declarer's 8 and Jack against the seat's Queen and Ace, the 7 out; the
        // seat's Clubs 7 lies under the declarer's 8.
        {"void: the card that lets the declarer through goes", 1, 2, "H7 D8 DJ C8", "DQ DA C7 S7",
         "H8 D9 C9", "", 1, "H7", 0, 0, 7, 7, true, "DA"},
        // The declarer's 7 and Ace with the 8 to 10 out: the seat leads into the gap from the
        // seat before the declarer (seat 0 here, the partner seat 2).
        {"a lone card under a wide gap is led", 1, 0, "D7 DA H7 H8", "D8 H9", "D9 H10", "", 0, "",
         0, 0, 7, 7, true, "D8"},
        {"a suit for the partner: the seat leads its safe suit", 1, 2, "H7 H8 D8 DJ C8",
         "H9 DQ DA C7 S7", "D9 C9 H10", "", 2, "", 0, 0, 7, 7, true, "H9"},
    };
    for (const Position& p : cases)
        ExpectCard(p);
}

// --- seeded play-out ---

namespace {

bool HoldsSuit(const SkatSeatRecord& record, int suit) {
    for (int p = 0; p < kSkatHandPlaces; ++p)
        if (record.handPlaces[p] && (record.handPlaces[p] - 1) / 8 == suit)
            return true;
    return false;
}

std::vector<int> HandCards(const SkatSeatRecord& record) {
    std::vector<int> cards;
    for (int p = 0; p < kSkatHandPlaces; ++p)
        if (record.handPlaces[p])
            cards.push_back(record.handPlaces[p]);
    return cards;
}

void ExpectCountsMatch(const SkatSeatRecord& record) {
    for (int suit = 0; suit < 4; ++suit) {
        int n = 0;
        for (int p = 0; p < kSkatRecordPlaces; ++p)
            n += record.Places()[p] && (record.Places()[p] - 1) / 8 == suit;
        EXPECT_EQ(record.suitCount[suit], n);
    }
    bool empty = false;
    for (int p = 0; p < kSkatHandPlaces; ++p) {
        if (!record.handPlaces[p])
            empty = true;
        else
            EXPECT_FALSE(empty) << "a card after an empty place";
    }
}

// Blanks what a defender's card may change, so that the rest can be compared.
void BlankWritable(SkatDealState& s, int seat) {
    s.secondWorkRecord = SkatSeatRecord{};
    s.trickCards[seat] = 0;
    s.trickCardsNatural[seat] = 0;
    std::memset(s.goneByRank, 0, sizeof s.goneByRank);
    std::memset(s.playedByRank, 0, sizeof s.playedByRank);
    s.jacksGone = s.jacksPlayed = 0;
    s.voidSuits[seat] = 0;
    s.cardOperand = 0;
    s.nullLeadSuit = 0;
}

int NaturalRank(int card) {
    return (card - 1) % 8;
}

// A Null deal with a random declarer, closed or open, and a random first leader; each hand
// sorted by natural code with its counts, the skat gone.
SkatDealState NullDeal(std::mt19937& random) {
    const int declarerSeat = static_cast<int>(random() % 3);
    SkatDealState state = skat_engine_fixtures::RandomDeal(random, kSkatNull, declarerSeat);
    SkatSeatRecord& declarer = state.seatRecords[state.declarerSeat];
    declarer.contractByte = kContractNull;
    declarer.nullVariant = static_cast<std::uint8_t>(random() % 4);
    state.trickLeader = static_cast<std::uint8_t>(random() % 3);
    return state;
}

} // namespace

TEST(SkatEngineNullDefence, SeededPlayOutKeepsTheStateWhole) {
    std::mt19937 random(61);
    for (int deal = 0; deal < 300; ++deal) {
        SkatDealState state = NullDeal(random);
        state.nullLeadSuit = 7;
        for (int trick = 1; trick <= 10; ++trick) {
            state.trickNumber = static_cast<std::uint8_t>(trick);
            for (int n = 0; n < 3; ++n) {
                const int seat = (state.trickLeader + n) % 3;
                const int led = n ? FromSkatRankOrder(state.trickCards[state.trickLeader]) : 0;
                SkatSeatRecord& record = state.seatRecords[seat];
                const bool mustFollow = led && HoldsSuit(record, (led - 1) / 8);
                state.handledSeat = static_cast<std::uint8_t>(seat);
                int card = 0;
                if (seat == state.declarerSeat) {
                    std::vector<int> places;
                    for (int p = 0; p < kSkatHandPlaces; ++p)
                        if (record.handPlaces[p] &&
                            (!mustFollow || (record.handPlaces[p] - 1) / 8 == (led - 1) / 8))
                            places.push_back(p);
                    const int place = places[random() % places.size()];
                    card = record.handPlaces[place];
                    PlayHandCard(state, record, place);
                } else {
                    state.workRecord = state.seatRecords[state.declarerSeat];
                    state.secondWorkRecord = record;
                    const std::vector<int> before = HandCards(record);
                    SkatDealState expected = state;
                    const int played = DefenderNullCard(state);
                    ASSERT_GT(played, 0) << "deal " << deal << " trick " << trick;
                    card = FromSkatRankOrder(played);
                    EXPECT_EQ(state.trickCardsNatural[seat], card);
                    std::vector<int> after = HandCards(state.secondWorkRecord);
                    after.push_back(card);
                    std::vector<int> sortedBefore = before;
                    std::sort(sortedBefore.begin(), sortedBefore.end());
                    std::sort(after.begin(), after.end());
                    EXPECT_EQ(after, sortedBefore) << "exactly the card played left the hand";
                    if (mustFollow) {
                        EXPECT_EQ((card - 1) / 8, (led - 1) / 8) << Name(card);
                    }
                    ExpectCountsMatch(state.secondWorkRecord);
                    // The card and nothing else joined the played and gone tables.
                    expected.playedByRank[card & 7] |=
                        static_cast<std::uint8_t>(1 << ((card - 1) / 8));
                    expected.goneByRank[card & 7] |=
                        static_cast<std::uint8_t>(1 << ((card - 1) / 8));
                    expected.jacksPlayed += (card & 7) == 0;
                    expected.jacksGone += (card & 7) == 0;
                    EXPECT_EQ(std::memcmp(expected.playedByRank, state.playedByRank, 8), 0);
                    EXPECT_EQ(std::memcmp(expected.goneByRank, state.goneByRank, 8), 0);
                    EXPECT_EQ(expected.jacksPlayed, state.jacksPlayed);
                    EXPECT_EQ(expected.jacksGone, state.jacksGone);
                    SkatDealState compared = state;
                    BlankWritable(expected, seat);
                    BlankWritable(compared, seat);
                    EXPECT_EQ(std::memcmp(&expected, &compared, sizeof expected), 0)
                        << "deal " << deal << " trick " << trick;
                    record = state.secondWorkRecord;
                }
                NoteVoidAfterCard(state);
                for (int s = 0; s < 3; ++s) {
                    for (int suit = 0; suit < 4; ++suit) {
                        if ((state.voidSuits[s] >> suit) & 1) {
                            EXPECT_FALSE(HoldsSuit(state.seatRecords[s], suit))
                                << "seat " << s << " suit " << suit;
                        }
                    }
                }
            }
            // The highest card of the led suit takes the trick.
            const int ledSuit = (state.trickCardsNatural[state.trickLeader] - 1) / 8;
            int winner = state.trickLeader;
            for (int s = 0; s < 3; ++s) {
                const int c = state.trickCardsNatural[s];
                if ((c - 1) / 8 == ledSuit &&
                    NaturalRank(c) > NaturalRank(state.trickCardsNatural[winner]))
                    winner = s;
            }
            std::memset(state.trickCards, 0, sizeof state.trickCards);
            std::memset(state.trickCardsNatural, 0, sizeof state.trickCardsNatural);
            state.trickLeader = static_cast<std::uint8_t>(winner);
        }
        for (const SkatSeatRecord& record : state.seatRecords)
            EXPECT_TRUE(HandCards(record).empty());
    }
}
