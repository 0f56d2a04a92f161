// The play state of a saved game: every moment a real deal passes through reads back, and a
// file whose play state contradicts itself (counts that are not the cards, a game word of no
// game, trick cards apart from the play log, a deck switch apart from the dealt cards) is
// refused and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SavedGameTable.h"
#include "platform/Random.h"

namespace {

struct Saved {
    std::string moment;
    ByteImage file;
};

// Plays deals step by step as the director does and saves after every step a player could
// save at: the new deal, each bid, the start of play, each trick's start, each card, each
// trick's end and the end of the game.
std::vector<Saved> SaveEveryStep(Table& t, int deals) {
    std::vector<Saved> saves;
    series::Series& s = t.series;
    SchafkopfComputerPlayer& g = s.Game();
    auto save = [&](const std::string& moment) {
        saves.push_back({"deal " + std::to_string(s.deals) + " " + moment, t.Save()});
    };
    s.PlayDeal();
    for (int deal = 0; deal < deals; ++deal) {
        ++s.deals;
        s.table->NewDeal(false);
        save("dealt");
        s.table->bids[0] = 0;
        for (int n = 0; n < 4; ++n) {
            int suit = 0;
            s.table->EvaluateAndBid((s.table->dealer + 1 + n) % 4, &suit);
            save("bid " + std::to_string(n));
        }
        s.table->StepBidding(0);
        CopyGameType(&s.table->humanGameType, &g.seats[0].bid);
        if (!s.table->StartPlay())
            continue;
        save("play started");
        bool calledLed = false;
        while (!s.table->IsGameDecided() && g.trickNumber <= g.GetCardsPerHand()) {
            s.PutAwayTrick();
            save("trick " + std::to_string(g.trickNumber) + " begun");
            const int leader = g.leader;
            bool ledCalled = false;
            for (int n = 0; n < 4; ++n) {
                if (!s.PlayCard((leader + n) % 4, leader, calledLed,
                                g.trickNumber == g.GetCardsPerHand(), &ledCalled))
                    return saves;
                save("trick " + std::to_string(g.trickNumber) + " card " + std::to_string(n));
            }
            calledLed = calledLed || ledCalled;
            // The flow closed the trick with its last card.
            save("trick ended");
        }
        s.table->EndGame();
        save("game over");
    }
    return saves;
}

// Rule sets that reach every game group, both decks and the games after all passed.
std::vector<series::Options> RuleSets() {
    std::vector<series::Options> sets(8);
    sets[1].partnershipMode = 1;
    sets[2].partnershipMode = 0;
    sets[3].shortDeck = true;
    sets[4].firstTrick = true;
    sets[5].allPassRule = 2; // Ramsch
    sets[6].allPassRule = 3; // Leaster
    sets[6].trumpSuit = 0;
    sets[7].requiredSolo = true;
    sets[7].tout = true;
    sets[7].runners = true;
    return sets;
}

TEST(SavedGamePlayStateTest, EveryStepOfRealDealsReadsBackWhole) {
    int rules = 0;
    for (const series::Options& options : RuleSets()) {
        SCOPED_TRACE(rules++);
        Table first(101 + static_cast<std::uint32_t>(rules), options);
        for (const Saved& saved : SaveEveryStep(first, 4)) {
            Table second(3, options);
            StagedGame staged;
            ASSERT_EQ(ReadGameFile(saved.file, second.Set(), &staged), ReadOutcome::kRead)
                << saved.moment;
            CommitGameFile(staged, second.Set(), true);
            const ByteImage again = second.Save();
            const auto [at, other] =
                std::mismatch(again.begin(), again.end(), saved.file.begin(), saved.file.end());
            EXPECT_EQ(at, again.end()) << saved.moment << " at " << (at - again.begin());
        }
    }
}

// Plays whole tricks from the trick number on.
void PlayTricks(series::Series& s, int tricks) {
    SchafkopfComputerPlayer& g = s.Game();
    bool calledLed = false;
    for (int t = 0; t < tricks; ++t) {
        s.PutAwayTrick();
        const int leader = g.leader;
        bool ledCalled = false;
        for (int n = 0; n < 4; ++n)
            ASSERT_TRUE(s.PlayCard((leader + n) % 4, leader, calledLed, false, &ledCalled));
        calledLed = calledLed || ledCalled;
        // The flow closed the trick with its last card.
    }
}

// The moment a case damages: in the middle of a trick, after some tricks.
void ReachMidTrick(Table& t) {
    series::Series& s = t.series;
    for (int deal = 0; deal < 2; ++deal)
        s.PlayDeal();
    s.table->NewDeal(false);
    s.table->bids[0] = 0;
    ASSERT_TRUE(FinishBidding(s, 0));
    PlayTricks(s, 2);
    s.PutAwayTrick();
    bool ledCalled = false;
    const int leader = s.Game().leader;
    for (int n = 0; n < 2; ++n)
        ASSERT_TRUE(s.PlayCard((leader + n) % 4, leader, false, false, &ledCalled));
}

std::vector<int> NextDraws() {
    std::vector<int> draws;
    for (int i = 0; i < 4; ++i)
        draws.push_back(Random());
    return draws;
}

// One contradiction each, made in the running game before it is saved.
TEST(SavedGamePlayStateTest, APlayStateThatContradictsItselfIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(Table&)> damage;
    } cases[] = {
        {"a group count one up, another one down",
         [](Table& t) {
             SeatBlock& b = t.series.Game().seats[1];
             const int from = b.groupCount[kTrumpGroup] > 0 ? kTrumpGroup : 0;
             b.groupCount[from] -= 1;
             b.groupCount[(from + 1) % kGroupCount] += 1;
         }},
        {"a group count above the hand",
         [](Table& t) { t.series.Game().seats[2].groupCount[0] += 12; }},
        {"an Ace in the mask that the hand does not hold",
         [](Table& t) {
             SeatBlock& b = t.series.Game().seats[3];
             b.aceMask ^= 1;
         }},
        {"a rank count apart from the cards",
         [](Table& t) { t.series.Game().seats[0].oberCount += 1; }},
        {"a game word of no game", [](Table& t) { t.series.Game().gameType.word = 0x40000; }},
        {"two game bits", [](Table& t) { t.series.Game().gameType.word |= kWordKingSolo | 2; }},
        {"a trump suit of no suit", [](Table& t) { t.series.Game().gameType.trumpSuit = 4; }},
        {"a seat's bid of no game", [](Table& t) { t.series.Game().seats[2].bid.trumpSuit = 7; }},
        {"a trick card the play log does not have",
         [](Table& t) {
             SchafkopfComputerPlayer& g = t.series.Game();
             auto* log = static_cast<PlayLog*>(g.playLogs[g.leader]);
             log->entries[log->count - 1].card ^= 0x02;
         }},
        {"a play log one card short",
         [](Table& t) {
             SchafkopfComputerPlayer& g = t.series.Game();
             static_cast<PlayLog*>(g.playLogs[g.leader])->count -= 1;
         }},
        {"the table's trick card apart from the trick",
         [](Table& t) {
             SchafkopfComputerPlayer& g = t.series.Game();
             std::swap(g.trickCards[g.leader], g.trickCards[(g.leader + 1) % 4]);
         }},
        {"the trick number one ahead", [](Table& t) { t.series.Game().trickNumber += 1; }},
        {"the trick number one behind", [](Table& t) { t.series.Game().trickNumber -= 1; }},
        {"another leader",
         [](Table& t) {
             SchafkopfComputerPlayer& g = t.series.Game();
             g.leader = static_cast<std::int16_t>((g.leader + 1) % 4);
         }},
        {"a card of the trick from the seat after the gap",
         [](Table& t) {
             SchafkopfComputerPlayer& g = t.series.Game();
             const int next = (g.leader + 1) % 4, after = (g.leader + 2) % 4;
             TrickRecord& trick = g.tricks[g.trickNumber - 1];
             std::swap(trick.cards[next], trick.cards[after]);
             std::swap(g.trickCards[next], g.trickCards[after]);
         }},
        {"a seat to move of no seat", [](Table& t) { t.series.Game().seatToMove = -1; }},
        {"cards without Sevens and Eights switched on",
         [](Table& t) { t.series.options.shortDeck = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table first(131);
        ReachMidTrick(first);
        {
            StagedGame sound; // the file before the damage
            ASSERT_EQ(ReadGameFile(first.Save(), first.Set(), &sound), ReadOutcome::kRead);
        }
        c.damage(first);
        const ByteImage damaged = first.Save();
        Table live(7);
        ReachMidTrick(live);
        const ByteImage before = live.Save();
        SeedRandom(99);
        const std::vector<int> asSeeded = NextDraws();
        SeedRandom(99);
        StagedGame staged;
        EXPECT_EQ(ReadGameFile(damaged, live.Set(), &staged), ReadOutcome::kDamaged);
        EXPECT_EQ(NextDraws(), asSeeded);
        EXPECT_EQ(live.Save(), before);
    }
}

// A game dealt without Sevens and Eights whose rules say the whole deck.
TEST(SavedGamePlayStateTest, AShortDeckDealUnderWholeDeckRulesIsRefused) {
    series::Options shortDeck;
    shortDeck.shortDeck = true;
    Table first(137, shortDeck);
    ReachMidTrick(first);
    first.series.options.shortDeck = 0;
    Table live(7);
    StagedGame staged;
    EXPECT_EQ(ReadGameFile(first.Save(), live.Set(), &staged), ReadOutcome::kDamaged);
}

} // namespace
