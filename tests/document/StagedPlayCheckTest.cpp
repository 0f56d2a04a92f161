// The play-state check on its own, on the live objects of real deals: each value it guards,
// changed alone, is refused; what real play leaves (a Supra among the announcements) is not.
// The file tests reach the check only behind the reader's other checks, which refuse some of
// these values first.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SavedDoppelkopfTable.h"
#include "SavedGameTable.h"
#include "document/StagedPlayCheck.h"

namespace {

// Plays from a new deal until the condition holds after a card; false when the deals ran out.
bool PlayUntil(Table& t, int deals, const std::function<bool(SchafkopfComputerPlayer&)>& reached) {
    series::Series& s = t.series;
    SchafkopfComputerPlayer& g = s.Game();
    for (int deal = 0; deal < deals; ++deal) {
        s.table->NewDeal(false);
        s.table->bids[0] = 0;
        if (!FinishBidding(s, 0))
            continue;
        bool calledLed = false;
        while (!s.table->IsGameDecided() && g.trickNumber <= g.GetCardsPerHand()) {
            s.PutAwayTrick();
            const int leader = g.leader;
            bool ledCalled = false;
            for (int n = 0; n < 4; ++n) {
                if (!s.PlayCard((leader + n) % 4, leader, calledLed,
                                g.trickNumber == g.GetCardsPerHand(), &ledCalled))
                    return false;
                if (reached(g))
                    return true;
            }
            calledLed = calledLed || ledCalled;
            // The flow closed the trick with its last card.
        }
        s.table->EndGame();
    }
    return false;
}

// Mid trick in the second trick or later: one trick has ended and named its winner.
bool AfterATrick(SchafkopfComputerPlayer& g) {
    return g.trickNumber >= 2 && g.trickCards[g.leader] != 0 &&
           g.trickCards[(g.leader + 1) % 4] != 0 && g.trickCards[(g.leader + 3) % 4] == 0;
}

TEST(StagedPlayCheckTest, EachGuardedValueAloneIsRefused) {
    struct Case {
        const char* name;
        std::function<void(SchafkopfController&)> damage;
    } cases[] = {
        {"a game-word bit no game has",
         [](SchafkopfController& c) { c.Game()->gameType.word |= 0x40000; }},
        {"a seat's bid with a bit no game has",
         [](SchafkopfController& c) { c.Game()->seats[1].bid.word |= 0x80000; }},
        {"the human's game with a bit no game has",
         [](SchafkopfController& c) { c.humanGameType.word |= 0x100000; }},
        {"the ended trick's winner seat 4", [](SchafkopfController& c) { c.Game()->tricks[0].winner = 4; }},
        {"the ended trick's winner -1", [](SchafkopfController& c) { c.Game()->tricks[0].winner = -1; }},
        {"more tricks won than a hand holds",
         [](SchafkopfController& c) { c.Game()->tricksWon[2] = 9; }},
        {"an announcement of kind 7",
         [](SchafkopfController& c) {
             SchafkopfComputerPlayer& g = *c.Game();
             g.announcements[g.announcementCount++] = {7, 1, 0, 0, 1};
         }},
        {"an announcement of seat 4",
         [](SchafkopfController& c) {
             SchafkopfComputerPlayer& g = *c.Game();
             g.announcements[g.announcementCount++] = {0, 4, 0, 0, 1};
         }},
        {"an announcement in trick 13",
         [](SchafkopfController& c) {
             SchafkopfComputerPlayer& g = *c.Game();
             g.announcements[g.announcementCount++] = {0, 1, 0, 0, 13};
         }},
        {"a party list naming seat 4", [](SchafkopfController& c) { c.Game()->partyLists[3] = 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t(151);
        ASSERT_TRUE(PlayUntil(t, 6, AfterATrick));
        ASSERT_TRUE(IsPlayStateSound(*t.series.table));
        c.damage(*t.series.table);
        EXPECT_FALSE(IsPlayStateSound(*t.series.table));
    }
}

// Supra (8) answers Re as Contra answers the game: a game where a defender said Contra, the
// declarer Re and the defender Supra, each taken by the program's own announcement rules, is
// sound, and its file reads back.
TEST(StagedPlayCheckTest, ASupraMadeByTheRulesIsSound) {
    series::Options supra;
    supra.supResup = true;
    bool found = false;
    for (std::uint32_t seed = 1; seed < 40 && !found; ++seed) {
        Table t(seed, supra);
        auto announced = [](SchafkopfComputerPlayer& g) {
            const int declarer = g.partyLists[0];
            int defender = -1;
            for (int i = 2; i < 5; ++i)
                if (g.partyLists[i] >= 0 && g.seats[g.partyLists[i]].inDeclarerParty == 0)
                    defender = g.partyLists[i];
            return g.trickNumber == 1 && declarer >= 0 && defender >= 0 &&
                   g.MakeAnnouncement(defender, 0) && g.MakeAnnouncement(declarer, 1) &&
                   g.MakeAnnouncement(defender, 8);
        };
        if (!PlayUntil(t, 10, announced))
            continue;
        found = true;
        EXPECT_TRUE(IsPlayStateSound(*t.series.table));
        Table second(3, supra);
        StagedGame staged;
        EXPECT_EQ(ReadGameFile(t.Save(), second.Set(), &staged), ReadOutcome::kRead);
    }
    EXPECT_TRUE(found) << "no deal took the three announcements";
}

// The Doppelkopf check: the game words of the game object and of each seat's bid.
TEST(StagedPlayCheckTest, DoppelkopfGameWordsWithBitsNoGameHasAreRefused) {
    DkTable t(61);
    t.PlayDeal();
    t.Deal(4);
    t.table->StepBidding(0);
    ASSERT_TRUE(t.Settle());
    ASSERT_TRUE(t.PlayTrick(0, 4));
    t.EndTrick();
    ASSERT_TRUE(t.PlayTrick(0, 2));
    ASSERT_TRUE(IsFourSeatPlayStateSound(t.G()));
    for (int seat = -1; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        GameType& type = seat < 0 ? t.G().gameType : t.G().seats[seat].bid;
        const GameType kept = type;
        type.word |= 0x40000;
        EXPECT_FALSE(IsFourSeatPlayStateSound(t.G()));
        type = kept;
    }
    t.G().tricks[0].winner = 4;
    EXPECT_FALSE(IsFourSeatPlayStateSound(t.G()));
}

} // namespace
