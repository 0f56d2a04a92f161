#include <gtest/gtest.h>

#include "games/doppelkopf/PersonDealsAnswer.h"
#include "games/fourseat/ControllerFixtures.h"

namespace {

TEST(PersonDealsAnswer, OnlyThePersonsOwnDealGoesOnByItselfAndNeverPastTheExchange) {
    struct Case {
        TablePhase phase;
        int dealer;
        int question; // the reservations' question being asked
        bool atOnce;
    } cases[] = {
        {TablePhase::kDeal, 0, kDkPhaseNotStarted, true},
        {TablePhase::kBidding, 0, kDkPhaseReservations, true},
        {TablePhase::kBidding, 0, kDkPhaseSolo, true},
        {TablePhase::kBidding, 0, kDkPhaseExchange, false}, // "Pick up the cards?" is the person's
        {TablePhase::kDeal, 0, kDkPhaseExchange, false},
        {TablePhase::kDeal, 1, kDkPhaseNotStarted, false}, // another seat deals
        {TablePhase::kBidding, 3, kDkPhaseReservations, false},
        {TablePhase::kSpecial, 0, kDkPhaseNotStarted, false}, // not while dealing or bidding
        {TablePhase::kPlay, 0, kDkPhaseSettled, false},
        {TablePhase::kGameOver, 0, kDkPhaseNotStarted, false},
    };
    for (const Case& c : cases) {
        TableFixture t;
        t.table->dealer = static_cast<std::int16_t>(c.dealer);
        t.table->EnterBiddingPhase(c.question);
        EXPECT_EQ(AnswersPersonsDialogueAtOnce(t.table.get(), c.phase), c.atOnce)
            << "phase " << static_cast<int>(c.phase) << ", dealer " << c.dealer << ", question "
            << c.question;
    }
}

// A table's stand-in controller of neither line knows no exchange: its person's deal goes on.
TEST(PersonDealsAnswer, AControllerOfNeitherLineAndNoControllerCountAsThePersonDealing) {
    FourSeatController plain;
    EXPECT_TRUE(AnswersPersonsDialogueAtOnce(&plain, TablePhase::kBidding));
    EXPECT_TRUE(AnswersPersonsDialogueAtOnce(nullptr, TablePhase::kDeal));
    EXPECT_FALSE(AnswersPersonsDialogueAtOnce(nullptr, TablePhase::kPlay));
}

} // namespace
