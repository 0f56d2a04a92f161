// Random deals through both evaluations, every strategy code group: each bid leaves 17, 18 or
// the value of the contract it stored, and changes nothing it must not (the seat's cards, the
// other seats' records and blocks); the declarer's choice either gives up with nothing put away
// or fixes a game with two of its twelve cards put away, their points credited, a Null in the
// natural order, and (unless from the hand) a value that reaches the final bid. Damaged records
// give no game and are reported; every way of putting away ends with two of the twelve.
//
// SKAT_EVALUATION_DEALS sets the deals per group (default 2,000; the soak runs 20,000).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStateChoice.h"
#include "games/skat/SkatHands.h"
#include "records/SettingsLayout.h"
#include "support/AlertRecorder.h"

namespace {

// Unset, non-numeric, zero and negative settings all give 2000, since atoi returns 0 for text that
// doesn't start with a number.
int DealsPerGroup() {
    const char* text = std::getenv("SKAT_EVALUATION_DEALS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 2000;
}

// first and last are inclusive, and the deals cycle through the range: for 9-12, deals 0 to 3 use
// codes 9, 10, 11 and 12, and deal 4 uses 9 again. skatInView loads the skat before the bid and
// leaves out the later choice of game.
struct Group {
    const char* name;
    int first, last;
    bool skatInView;
};
// The first two rows go through EvaluateHandForBid and the other four through EvaluateBid, because
// the bid test splits at code 13.
const Group kGroups[] = {{"7 (skat in view)", 7, 7, true}, {"9-12", 9, 12, false},
                         {"14-17", 14, 17, false},         {"19-22", 19, 22, false},
                         {"24-27", 24, 27, false},         {"29-32", 29, 32, false}};

using skat_hands::CardSet;

// One complete table. The tests build a new one for each round, so no controller state carries
// over from deal to deal. settings is declared before controller, so it is built first and
// destroyed last.
struct Deal {
    SettingsBody settings = skat_hands::TableSettings(0, 0);
    SkatController controller;
    SkatDealState* state = nullptr;
    std::uint8_t cards[32];
    Deal() {
        controller.Initialize(&settings, 0);
        state = controller.dealState;
    }
    // Seat s gets cards[10 * s] to cards[10 * s + 9], sorted. cards[30] and cards[31] are the
    // skat, which goes into no record here; LoadWork or the checks place it later.
    void Shuffle(std::mt19937& random, int seat) {
        for (int i = 0; i < 32; ++i)
            cards[i] = static_cast<std::uint8_t>(i + 1); // SkatRankOrder codes
        std::shuffle(std::begin(cards), std::end(cards), random);
        // Clearing comes before the fields are set, and leaves every card place at 0, meaning
        // empty, and the points and handGame at 0.
        std::memset(state, 0, sizeof *state);
        state->gameType = kSkatUndeclared;
        state->trickLeader = static_cast<std::uint8_t>(random() % 3);
        state->declarerSeat = static_cast<std::uint8_t>(seat);
        state->handledSeat = static_cast<std::uint8_t>(seat);
        for (int s = 0; s < 3; ++s) {
            SkatSeatRecord& r = state->seatRecords[s];
            std::memcpy(r.handPlaces, cards + 10 * s, 10);
            std::sort(r.handPlaces, r.handPlaces + 10);
        }
    }
    // Puts the seat's ten cards in the work record, the one the evaluations change. Calling it
    // again drops whatever an earlier evaluation or choice left there.
    void LoadWork(int seat, int code, bool withSkat) {
        controller.SetSeatProfile(code, seat);
        // This overwrites the whole work record, so the skat and the play style have to be written
        // after it.
        state->workRecord = state->seatRecords[seat];
        if (withSkat) {
            state->workRecord.skatPlaces[0] = cards[30];
            state->workRecord.skatPlaces[1] = cards[31];
        }
        state->workRecord.playStyle =
            static_cast<std::uint8_t>(controller.PlayStyleOfStrategyCode(code));
    }
};

// Everything of the deal an evaluation of the seat must leave alone.
struct Untouched {
    // All three seat records are kept, the seat's own included, since an evaluation may write only
    // to the work record. The cards are a multiset, so they may be reordered, but a lost or
    // doubled card shows.
    SkatSeatRecord records[3];
    SeatBlock blocks[3];
    std::multiset<int> seatCards;
    // Take this after LoadWork and before the evaluation; it reads the work record as it stands.
    Untouched(const Deal& d, int seat) {
        std::memcpy(records, d.state->seatRecords, sizeof records);
        std::memcpy(blocks, d.controller.player->seats, sizeof blocks);
        seatCards = CardSet(d.state->workRecord.Places(), 12, false);
        (void)seat;
    }
    // Call this before the declarer's choice, which fills the skat places and so changes the set
    // of cards. The seat's own block is skipped because the evaluation works in it.
    void Expect(const Deal& d, int seat, const std::string& what) const {
        EXPECT_EQ(std::memcmp(records, d.state->seatRecords, sizeof records), 0) << what;
        for (int other = 0; other < 3; ++other) {
            if (other == seat)
                continue;
            EXPECT_EQ(std::memcmp(&blocks[other], &d.controller.player->seats[other],
                                  sizeof(SeatBlock)),
                      0)
                << what << " block " << other;
        }
        EXPECT_EQ(CardSet(d.state->workRecord.Places(), 12, false), seatCards) << what;
    }
};

// 0 is accepted too: it is the answer for no game, and the caller then requires a limit of 17 or
// 18.
bool IsContractWord(int word) {
    for (int known : {0, 1, 2, 9, 10, 25, 26, 122})
        if (word == known)
            return true;
    return false;
}

// The declarer's choice over the twelve cards, checked as the table relies on it.
void ChooseAndCheck(Deal& d, int seat, int code, int finalBid, std::map<std::string, int>& games,
                    const std::string& what) {
    // Places() runs over twelve places, the two of the skat first and the ten of the hand after
    // them. After the choice the first two hold the cards put away.
    SkatSeatRecord& r = d.state->workRecord;
    r.skatPlaces[0] = d.cards[30];
    r.skatPlaces[1] = d.cards[31];
    const std::multiset<int> twelve = CardSet(r.Places(), 12, false);
    // The choice gets the bid from the deal state, not as an argument, so it must be stored before
    // the call.
    d.state->finalBid = SkatController::PackBidValue(finalBid);
    ChooseDeclaredGame(d.controller, *d.state, false, code, seat);
    // A Null leaves the places in natural order codes. The checks below pass this flag on so that
    // those codes compare with the twelve taken in Skat rank order.
    const bool natural = d.state->gameType == kSkatNull;
    if (d.state->handGame == 7) {
        ++games["given up"];
        EXPECT_EQ(d.state->gameType, kSkatUndeclared) << what;
        EXPECT_EQ(d.state->cardPoints[0], 0) << what;
        EXPECT_EQ(CardSet(r.Places(), 12, false), twelve) << what;
        return;
    }
    // A hand game is only counted; the checks on the put-away cards and on the value are for the
    // games below.
    if (d.state->handGame == 1) {
        ++games["hand game"];
        return;
    }
    ++games[natural ? "Null" : d.state->gameType == kSkatGrand ? "Grand" : "suit"];
    // A failed ASSERT leaves only this function. The caller's HasFailure test is what ends the
    // run.
    ASSERT_LE(d.state->gameType, kSkatSuitGame) << what;
    const std::uint8_t* places = r.Places();
    EXPECT_TRUE(places[0] && places[1] && places[0] != places[1]) << what;
    EXPECT_EQ(CardSet(places, 12, natural), twelve) << what;
    // SkatCardPoints takes Skat rank order codes, so the cards of a Null are translated back
    // first.
    const int c0 = natural ? ToSkatRankOrder(places[0]) : places[0];
    const int c1 = natural ? ToSkatRankOrder(places[1]) : places[1];
    EXPECT_EQ(d.state->cardPoints[0], SkatCardPoints(c0) + SkatCardPoints(c1)) << what;
    if (natural) {
        EXPECT_TRUE(std::is_sorted(places + 2, places + 12)) << what;
    }
    // With a final bid of 18 the chosen game must be worth at least 18; with a limit of 48 passed
    // on as the bid, at least 48.
    EXPECT_GE(d.controller.UnpackBidValue(r.bidLimit), finalBid) << what;
}

} // namespace

TEST(SkatEvaluationDealsTest, BothEvaluationsOverRandomDeals) {
    const int deals = DealsPerGroup();
    // The fixed seed makes a failing deal repeatable with the same standard library. std::shuffle
    // may use the numbers differently in another one, which then gives other deals.
    std::mt19937 random(57);
    // Cleared once for all groups, so the check at the end covers every deal of this test.
    ResetAlertRecorder();
    for (const Group& group : kGroups) {
        std::map<std::string, int> limits, games;
        for (int n = 0; n < deals; ++n) {
            Deal d;
            const int seat = n % 3;
            // In a group of four codes, twelve deals in a row pair every code with every seat.
            const int code = group.first + n % (group.last - group.first + 1);
            d.Shuffle(random, seat);
            d.LoadWork(seat, code, group.skatInView);
            const std::string what = std::string(group.name) + " deal " + std::to_string(n);
            const Untouched before(d, seat);
            SkatSeatRecord& r = d.state->workRecord;
            int limit = 0;
            if (code <= 13) {
                EvaluateHandForBid(d.controller, *d.state, n % 2 == 0, code, seat);
                limit = d.controller.UnpackBidValue(r.bidLimit);
                if (limit != 17 && limit != 18) {
                    // Any limit other than 17 or 18 must be the value of the contract now stored,
                    // so the limit and the contract can't drift apart.
                    EXPECT_EQ(limit, d.controller.UnpackBidValue(
                                         d.controller.ComputeDeclaredValue(seat)))
                        << what;
                }
            } else {
                // EvaluateBid works on the seat's block rather than the work record. Load the
                // block first, and store its contract back before ComputeDeclaredValue is asked
                // for the value.
                d.controller.LoadSeatBlock(1, seat);
                SeatBlock& block = d.controller.player->seats[seat];
                // The cast is unchecked and relies on the controller having created a
                // SkatComputerPlayer.
                auto& player = static_cast<SkatComputerPlayer&>(*d.controller.player);
                SkatComputerPlayer copy;
                // The copy is made before the evaluation changes the block, so both start alike
                // and must reach the same word and the same cautious flag. One deal in 16 does
                // this, 125 of the default 2,000.
                if (n % 16 == 0)
                    SkatPlayerCopy(&copy, &player);
                int cautious = 0;
                const std::int16_t profile = block.profile;
                const int word =
                    player.EvaluateBid(seat, block, false, false, n % 2 == 0, &cautious, 17, true);
                EXPECT_EQ(block.profile, profile) << what; // the retry puts it back
                EXPECT_TRUE(IsContractWord(word)) << what << " word " << word;
                if (n % 16 == 0) {
                    int copyCautious = 0;
                    EXPECT_EQ(copy.EvaluateBid(seat, copy.seats[seat], false, false, n % 2 == 0,
                                               &copyCautious, 17, true),
                              word)
                        << what;
                    EXPECT_EQ(copyCautious, cautious) << what;
                }
                // Without a game the word in the block is cleared, so that nothing left from the
                // evaluation is stored as a contract.
                if (word == 0)
                    block.bid.word = 0;
                d.controller.StoreSeatBlockContract(1, seat);
                limit = d.controller.UnpackBidValue(d.controller.ComputeDeclaredValue(seat));
                // The inner assignment sets both limit and the stored bid limit: a cautious seat
                // without a game still bids 18.
                if (word == 0 && cautious)
                    r.bidLimit = SkatController::PackBidValue(limit = 18);
                EXPECT_TRUE(word != 0 || limit == 17 || limit == 18) << what;
            }
            before.Expect(d, seat, what);
            ++limits[limit == 17 ? "17" : limit == 18 ? "18" : limit <= 48 ? "19-48" : "49+"];
            // A seat with limit 17 is still made to declare at 18, so giving up is tried as well.
            // Otherwise the final bid is the seat's own limit, the hardest one it agreed to.
            if (!group.skatInView)
                ChooseAndCheck(d, seat, code, std::max(18, limit), games, what);
            if (code > 13 && n % 4 == 1) {
                // The judgement after the skat, with its retry at lower styles.
                d.LoadWork(seat, code, true);
                // The block is loaded again from the fresh work record, now with the skat, since
                // the first evaluation has already used it.
                d.controller.LoadSeatBlock(1, seat);
                SeatBlock& block = d.controller.player->seats[seat];
                const std::int16_t profile = block.profile;
                int cautious = 0;
                const int word = d.controller.player->EvaluateBid(
                    seat, block, false, true, false, &cautious, std::max(18, limit), true);
                EXPECT_TRUE(IsContractWord(word)) << what << " after the skat " << word;
                EXPECT_EQ(block.profile, profile) << what << " after the skat";
            }
            // Stops at the first bad deal, so the output names that one and no shares are printed
            // for an unfinished group.
            if (::testing::Test::HasFailure())
                return;
        }
        std::cout << "[ shares ] codes " << group.name << ", " << deals << " deals: bid limits";
        for (const auto& [name, count] : limits)
            std::cout << " " << name << " " << 100.0 * count / deals << "%";
        std::cout << "; games";
        for (const auto& [name, count] : games)
            std::cout << " " << name << " " << 100.0 * count / deals << "%";
        std::cout << "\n";
    }
    EXPECT_TRUE(RecordedAlerts().empty());
}

// Damage kind n % 4 gets 75 deals each. Even deals load the skat, so kinds 0 and 2 start with
// twelve cards, kinds 1 and 3 with ten.
TEST(SkatEvaluationDealsTest, DamagedRecordsGiveNoGame) {
    std::mt19937 random(5757);
    for (int n = 0; n < 300; ++n) {
        Deal d;
        const int seat = n % 3;
        d.Shuffle(random, seat);
        d.LoadWork(seat, 10, n % 2 == 0);
        SkatSeatRecord& r = d.state->workRecord;
        // 2 to 11, a place in the hand and never in the skat.
        const int place = 2 + static_cast<int>(random() % 10);
        switch (n % 4) {
        case 0:
            // 33 to 255: beyond the 32 card codes, yet still within a byte.
            r.Places()[place] = static_cast<std::uint8_t>(33 + random() % 223);
            break;
        case 1:
            // Doubles a neighbouring card: place 5 takes the card of place 6. Place 11 has no next
            // one and takes that of place 10.
            r.Places()[place] = r.Places()[place == 11 ? 10 : place + 1];
            break;
        case 2:
            r.Places()[place] = 0;
            break;
        default:
            // Half a skat, one card and one empty place. Both are written because odd deals load
            // no skat.
            r.skatPlaces[1] = 0;
            r.skatPlaces[0] = d.cards[30];
            break;
        }
        // Cleared for each deal, so the count below is exactly the alerts of this one evaluation.
        // It is read before the choice runs, which may report again.
        ResetAlertRecorder();
        const std::string what = "damage " + std::to_string(n % 4) + " deal " + std::to_string(n);
        EXPECT_EQ(EvaluateHandForBid(d.controller, *d.state, false, 10, seat), 0) << what;
        EXPECT_EQ(d.controller.UnpackBidValue(r.bidLimit), 17) << what;
        EXPECT_EQ(RecordedAlerts().size(), 1u) << what;
        d.state->finalBid = SkatController::PackBidValue(18);
        ChooseDeclaredGame(d.controller, *d.state, false, 10, seat);
        EXPECT_EQ(d.state->handGame, 7) << what;
        EXPECT_EQ(d.state->cardPoints[0], 0) << what;
        if (::testing::Test::HasFailure())
            return;
    }
}

// Calls the four discard functions directly, without a bid: ways 0 and 1 for a Null in natural
// order, ways 2 and 3 for a suit game and a Grand in Skat rank order.
TEST(SkatEvaluationDealsTest, EveryWayOfPuttingAwayEndsWithTwoOfTheTwelve) {
    std::mt19937 random(157);
    for (int n = 0; n < 2000; ++n) {
        for (int way = 0; way < 4; ++way) {
            Deal d;
            d.Shuffle(random, 0);
            // Any code from 7 to 32, including those between the groups of the bid test.
            const int code = 7 + static_cast<int>(random() % 26);
            d.LoadWork(0, code, true);
            SkatDealState& s = *d.state;
            // The counts, the trump suit and the marks are worked out in Skat rank order, before a
            // Null way converts the record.
            SortWorkRecord(s);
            CountSuitsAcesTens(s);
            CountJacks(s);
            ChooseTrumpSuit(s);
            MarkTrumpAceTen(s);
            const bool natural = way < 2;
            if (natural) {
                // Marks of any kind and level, as a judgement may leave them.
                for (auto& mark : s.workRecord.nullSuitMarks)
                    mark = static_cast<std::uint8_t>(random() % 14);
                // Translated codes may no longer be in ascending order, so the record is sorted a
                // second time.
                WorkRecordToNatural(s);
                SortWorkRecord(s);
            }
            const std::multiset<int> twelve = CardSet(s.workRecord.Places(), 12, natural);
            switch (way) {
            case 0:
                DiscardByNullMarks(s);
                break;
            case 1:
                DiscardForNull(s);
                break;
            case 2:
                DiscardForSuitGame(s, code);
                break;
            default:
                DiscardForGrand(s, code);
                break;
            }
            const std::uint8_t* places = s.workRecord.Places();
            const std::string what = "way " + std::to_string(way) + " deal " + std::to_string(n);
            EXPECT_TRUE(places[0] && places[1] && places[0] != places[1]) << what;
            EXPECT_EQ(CardSet(places, 12, natural), twelve) << what;
            // The suit counts must describe the ten cards kept, not the twelve the discard began
            // with.
            int handCount = 0;
            for (int suit = 0; suit < 4; ++suit)
                handCount += s.workRecord.suitCount[suit];
            EXPECT_EQ(handCount, 10) << what;
            if (::testing::Test::HasFailure())
                return;
        }
    }
}
