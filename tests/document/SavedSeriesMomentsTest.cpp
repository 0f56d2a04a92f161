// A game of a director's league or tournament, saved at any moment of its deal, goes through the
// real writer and the real reader (the one File > Open uses) and plays on: the table read back
// books the same games as the table that was saved and played on without the file. The moments
// are every question and phase of each line, with the player's seat a person's where the person
// answers, and the time between two games while the director waits.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "SavedDirectorLists.h"
#include "SavedDirectorSeries.h"
#include "SavedDoppelkopfTable.h"
#include "SavedGameReads.h"
#include "SavedGameTable.h"
#include "SavedSkatTable.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/Random.h"

namespace {

constexpr std::uint8_t kPersonAtSeatZero[4] = {0, 1, 1, 1};
constexpr std::uint8_t kComputersOnly[4] = {1, 1, 1, 1};

// The director's series around the table: its block and lists as a league under way holds them,
// or as the director holds a tournament whose round is played but for the player's table. The
// program's random numbers go on as the table left them.
template <class TableType>
void SeatInSeries(TableType& t, std::int32_t kind, int leaguePlayers, bool tournament) {
    if (!tournament) {
        t.block = lists::LeagueBlock(kind, leaguePlayers, 2);
        lists::FillLeague(t.lists, t.block, 11);
        return;
    }
    const std::uint32_t random = RandomState();
    SeedRandom(static_cast<std::uint32_t>(500 + kind));
    directed::DirectedSeries cup(kind, kTournamentMode);
    cup.Start();
    cup.Reach(directed::Turn::kOneTableLeft);
    cup.Lend(t);
    SeedRandom(random);
}

constexpr bool kLeagueThenTournament[] = {false, true};

// --- Doppelkopf ---

// Where play goes on from after the file: the rest of the reservations, the questions that
// follow them, the card play, or the next deal.
enum class DkFrom { kReservations, kQuestions, kPlay, kNextDeal };

struct DkMomentCase {
    const char* name;
    DkFrom from;
    std::function<bool(DkTable&)> reach; // false: no deal of the seed came there
};

// The seats ahead of the person answer the reservations; the person then answers (-1: not
// yet) and, when answered, the seats after it too.
void AskUpToPerson(DkTable& t, int personAnswer) {
    for (int n = 0; n < 4; ++n) {
        const int seat = (t.table->dealer + 1 + n) % 4;
        if (seat == 0) {
            if (personAnswer < 0)
                return;
            t.table->SetBid(0, personAnswer);
        } else {
            t.table->GetSeatReservation(seat);
        }
    }
}

// Deals anew (as New Deal does) until the person's answer stands alone: no computer seat holds
// a game of its own that would give the question a reservation anyway.
bool ReachPersonAlone(DkTable& t, int personAnswer) {
    for (int deal = 0; deal < 50; ++deal) {
        t.Deal(0);
        AskUpToPerson(t, personAnswer);
        bool computerReserved = false;
        for (int seat = 1; seat < 4; ++seat)
            computerReserved = computerReserved || t.table->bids[seat] != kDkAnswerPass;
        if (!computerReserved)
            return t.table->bids[0] == personAnswer;
    }
    return false;
}

// A deal the computer seats finish, the person's seat played as the computer plays it.
void FinishByComputer(DkTable& t) {
    t.table->SetSeatKinds(kComputersOnly);
    if (t.Settle())
        t.PlayOut();
    else
        t.table->EndGame();
    t.table->SetSeatKinds(kPersonAtSeatZero);
}

// Deals until the person, answering as given, is asked one of the questions (the reservations
// over).
bool ReachPersonQuestion(DkTable& t, int personAnswer, std::initializer_list<int> questions) {
    for (int deal = 0; deal < 200; ++deal) {
        t.Deal(0);
        AskUpToPerson(t, personAnswer);
        t.table->StepBidding(0);
        for (int question : questions)
            if (t.table->biddingPhase == question)
                return true;
        FinishByComputer(t);
    }
    return false;
}

// Deals until play has started, the computer answering for the person.
bool ReachPlay(DkTable& t) {
    t.table->SetSeatKinds(kComputersOnly);
    const bool played = t.DealUntilPlayed();
    t.table->SetSeatKinds(kPersonAtSeatZero);
    return played;
}

// Plays whole tricks until one ends with an announcement made, then two cards of the next.
bool ReachAnnouncementInPlay(DkTable& t) {
    for (int deal = 0; deal < 30; ++deal) {
        if (!ReachPlay(t))
            return false;
        t.table->SetSeatKinds(kComputersOnly);
        for (int trick = 0; trick < 6 && !t.table->IsGameDecided(); ++trick) {
            if (!t.PlayTrick(0, 4))
                break;
            t.EndTrick();
            if (t.G().announcementCount > 0 && !t.table->IsGameDecided())
                return t.PlayTrick(0, 2);
        }
        FinishByComputer(t);
    }
    return false;
}

const DkMomentCase kDkMoments[] = {
    {"reservations, the person not yet asked", DkFrom::kReservations,
     [](DkTable& t) {
         t.Deal(0);
         AskUpToPerson(t, -1);
         return t.table->biddingPhase == kDkPhaseReservations;
     }},
    {"reservations, the person said Reservation", DkFrom::kReservations,
     [](DkTable& t) { return ReachPersonAlone(t, kDkAnswerReservation); }},
    {"reservations, the person said no reservation", DkFrom::kReservations,
     [](DkTable& t) {
         t.Deal(0);
         AskUpToPerson(t, kDkAnswerPass);
         return t.table->biddingPhase == kDkPhaseReservations;
     }},
    {"the person's question after its reservation", DkFrom::kQuestions,
     [](DkTable& t) {
         if (!ReachPersonAlone(t, kDkAnswerReservation))
             return false;
         t.table->StepBidding(0);
         return t.table->biddingPhase != kDkPhaseReservations;
     }},
    {"pick up the cards", DkFrom::kQuestions,
     [](DkTable& t) { return ReachPersonQuestion(t, kDkAnswerPass, {kDkPhaseExchange}); }},
    {"throw-in", DkFrom::kQuestions,
     [](DkTable& t) { return ReachPersonQuestion(t, kDkAnswerPass, {kDkPhaseThrowIn}); }},
    {"settled, before the first card", DkFrom::kQuestions,
     [](DkTable& t) { return ReachPersonQuestion(t, kDkAnswerPass, {kDkPhaseSettled}); }},
    {"mid-trick", DkFrom::kPlay,
     [](DkTable& t) {
         if (!ReachPlay(t))
             return false;
         t.table->SetSeatKinds(kComputersOnly);
         const bool played = t.PlayTrick(0, 4) && (t.EndTrick(), t.PlayTrick(0, 3));
         t.table->SetSeatKinds(kPersonAtSeatZero);
         return played;
     }},
    {"mid-trick after an announcement", DkFrom::kPlay, ReachAnnouncementInPlay},
    {"between two games", DkFrom::kNextDeal,
     [](DkTable& t) {
         t.Deal(0);
         AskUpToPerson(t, kDkAnswerPass);
         t.table->StepBidding(0);
         FinishByComputer(t);
         return true;
     }},
};

void DkPlayOn(DkTable& t, DkFrom from) {
    t.table->SetSeatKinds(kComputersOnly);
    if (from == DkFrom::kReservations)
        t.AskRest(0);
    if (from == DkFrom::kReservations || from == DkFrom::kQuestions) {
        if (t.Settle())
            t.PlayOut();
        else
            t.table->EndGame();
    } else if (from == DkFrom::kPlay) {
        t.PlayOut();
    }
    t.PlayDeal();
}

std::int32_t DkGamesBooked(const DkTable& t) {
    return GameListHead(t.table->gameListHandle)->count;
}

TEST(SavedSeriesMomentsTest, ADoppelkopfSeriesGameReadBackAtEachMomentPlaysOnAsSaved) {
    for (bool tournament : kLeagueThenTournament)
        for (const DkMomentCase& c : kDkMoments) {
            SCOPED_TRACE(std::string(tournament ? "tournament: " : "league: ") + c.name);
            DkTable saving(503);
            SeatInSeries(saving, 1, 7, tournament);
            saving.PlayDeal(); // a game booked, the bock and the counters under way
            saving.table->SetSeatKinds(kPersonAtSeatZero);
            ASSERT_TRUE(c.reach(saving)) << "no deal of the seed came there";
            const ByteImage saved = saving.Save();

            // Read as the program opens it: into a table whose seat 0 is the player's.
            DkTable reading(29);
            reading.table->SetSeatKinds(kPersonAtSeatZero);
            StagedGame staged;
            ASSERT_EQ(ReadGameFile(saved, reading.Set(), &staged), ReadOutcome::kRead);
            CommitGameFile(staged, reading.Set(), true);
            ASSERT_EQ(reading.Save(), saved) << FirstDifference(reading.Save(), saved);

            const std::int32_t booked = DkGamesBooked(saving);
            for (DkTable* t : {&saving, &reading}) {
                SeedRandom(9001);
                DkPlayOn(*t, c.from);
            }
            EXPECT_GT(DkGamesBooked(saving), booked);
            const ByteImage a = saving.Save(), b = reading.Save();
            EXPECT_EQ(a, b) << "the booked games part at " << FirstDifference(a, b);
        }
}

// --- Schafkopf ---

enum class SkFrom { kBidding, kChoosing, kPlay, kNextDeal };

struct SkMomentCase {
    const char* name;
    SkFrom from;
    std::function<bool(Table&)> reach;
};

const SkMomentCase kSchafkopfMoments[] = {
    {"bidding, two seats bid", SkFrom::kBidding,
     [](Table& t) {
         ReachBidding(t);
         return true;
     }},
    {"every seat bid, the game and its call still to choose", SkFrom::kChoosing,
     [](Table& t) {
         ReachBidding(t);
         for (int n = 2; n < 4; ++n) {
             int suit = 0;
             t.series.table->EvaluateAndBid((t.series.table->dealer + 1 + n) % 4, &suit);
         }
         t.series.table->StepBidding(0);
         return true;
     }},
    {"mid-trick", SkFrom::kPlay, ReachSchafkopfMidTrick},
    {"a trick ended", SkFrom::kPlay,
     [](Table& t) {
         if (!ReachSchafkopfMidTrick(t))
             return false;
         PlayOnToGameEnd(t.series); // the game played out, then a trick of the next
         for (int deal = 0; deal < 20; ++deal) {
             t.series.flow.Deal(false);
             t.series.table->bids[0] = 0;
             if (!FinishBidding(t.series, 0))
                 continue;
             t.series.PutAwayTrick();
             bool ledCalled = false;
             const int leader = t.series.Game().leader;
             for (int n = 0; n < 4; ++n)
                 if (!t.series.PlayCard((leader + n) % 4, leader, false, false, &ledCalled))
                     return false;
             // The flow closed the trick with its last card.
             return true;
         }
         return false;
     }},
    {"between two games", SkFrom::kNextDeal,
     [](Table& t) {
         t.series.PlayDeal();
         return true;
     }},
};

void SchafkopfPlayOn(Table& t, SkFrom from) {
    if (from == SkFrom::kBidding) {
        if (FinishBidding(t.series, 2))
            PlayOnToGameEnd(t.series);
        else
            t.series.table->EndGame();
    } else if (from == SkFrom::kChoosing) {
        CopyGameType(&t.series.table->humanGameType, &t.series.Game().seats[0].bid);
        if (t.series.table->StartPlay())
            PlayOnToGameEnd(t.series);
        else
            t.series.table->EndGame();
    } else if (from == SkFrom::kPlay) {
        PlayOnToGameEnd(t.series);
    }
    t.series.PlayDeal();
}

TEST(SavedSeriesMomentsTest, ASchafkopfSeriesGameReadBackAtEachMomentPlaysOnAsSaved) {
    for (bool tournament : kLeagueThenTournament)
        for (const SkMomentCase& c : kSchafkopfMoments) {
            SCOPED_TRACE(std::string(tournament ? "tournament: " : "league: ") + c.name);
            Table saving(611);
            SeatInSeries(saving, 2, 8, tournament);
            ASSERT_TRUE(c.reach(saving)) << "no deal of the seed came there";
            const ByteImage saved = saving.Save();
            Table reading(37);
            ASSERT_EQ(ReadInto(saved, reading), saved);
            // The table's flow takes up the game read, as a table does when its game is opened.
            reading.series.flow.BeginDeal();
            // The harness's clock, coin and deal count (which seats the profiles of the next deal),
            // and the players' timing records, which live in the Doppelkopf rules a Schafkopf file
            // does not carry: the program has one of each for both tables.
            reading.series.clockMs = saving.series.clockMs;
            reading.series.rngState = saving.series.rngState;
            reading.series.deals = saving.series.deals;
            reading.series.rules = saving.series.rules;
            const std::int32_t booked = GameListHead(saving.series.table->gameListHandle)->count;
            for (Table* t : {&saving, &reading}) {
                SeedRandom(9002);
                SchafkopfPlayOn(*t, c.from);
            }
            EXPECT_GT(GameListHead(saving.series.table->gameListHandle)->count, booked);
            const ByteImage a = saving.Save(), b = reading.Save();
            EXPECT_EQ(a, b) << "the booked games part at " << FirstDifference(a, b);
        }
}

// --- Skat ---

using saved_skat::SkatTable;
using saved_skat::Step;

struct SkatMomentCase {
    const char* name;
    std::function<bool(const SkatTable&)> reached;
    // What happens at the moment before the save (none: nothing); false when it never could.
    std::function<bool(SkatTable&)> act = {};
};

// Steps to the first trick of a game in which a defender may say Contra, and says it through
// the deal's flow as the table does.
bool SayContraInTheFirstTrick(SkatTable& t) {
    for (int guard = 0; guard < 2000; ++guard, t.Step()) {
        if (t.cursor.step != Step::kCard || t.table.dealState->trickNumber != 1)
            continue;
        SkatTableFlow flow(&t.table);
        for (int seat = 0; seat < 3; ++seat)
            if (flow.MaySayContra(seat))
                return flow.Apply(SkatMove::Contra(seat)) && t.table.contra != 0;
    }
    return false;
}

const SkatMomentCase kSkatMoments[] = {
    {"the auction", [](const SkatTable& t) { return t.cursor.step == Step::kAuction; }},
    {"taking the skat and declaring",
     [](const SkatTable& t) { return t.cursor.step == Step::kDeclare; }},
    {"the first card",
     [](const SkatTable& t) {
         return t.cursor.step == Step::kCard && t.table.dealState->trickNumber == 1 &&
                t.cursor.cardsInTrick == 0;
     }},
    {"Contra said", [](const SkatTable&) { return true; }, SayContraInTheFirstTrick},
    {"mid-trick",
     [](const SkatTable& t) {
         return t.cursor.step == Step::kCard && t.table.dealState->trickNumber == 5 &&
                t.cursor.cardsInTrick == 1;
     }},
    {"the bill, between two games",
     [](const SkatTable& t) { return t.cursor.gamesEnded == 1 && t.cursor.step == Step::kDeal; }},
};

TEST(SavedSeriesMomentsTest, ASkatSeriesGameReadBackAtEachMomentPlaysOnAsSaved) {
    constexpr std::uint32_t kSkatSeed = 13;
    for (bool tournament : kLeagueThenTournament)
        for (const SkatMomentCase& c : kSkatMoments) {
            SCOPED_TRACE(std::string(tournament ? "tournament: " : "league: ") + c.name);
            SkatTable saving(kSkatSeed);
            SeatInSeries(saving, 0, 9, tournament);
            int steps = 0;
            for (; steps < 2000 && !c.reached(saving); ++steps)
                saving.Step();
            ASSERT_TRUE(c.reached(saving)) << "the deals never came there";
            if (c.act) {
                ASSERT_TRUE(c.act(saving)) << "the deals never came there";
            }
            const ByteImage saved = saving.Save();
            SkatTable reading(kSkatSeed + 50);
            ASSERT_EQ(reading.Open(saved, saving.cursor), ReadOutcome::kRead);
            ASSERT_EQ(reading.Save(), saved) << FirstDifference(reading.Save(), saved);
            saving.cards.clear();
            reading.cards.clear();
            const int ended = saving.cursor.gamesEnded;
            for (SkatTable* t : {&saving, &reading}) {
                SeedRandom(9003);
                t->Steps(120);
            }
            EXPECT_GT(saving.cursor.gamesEnded, ended);
            EXPECT_EQ(reading.cards, saving.cards);
            EXPECT_EQ(reading.faults, 0);
            const ByteImage a = saving.Save(), b = reading.Save();
            EXPECT_EQ(a, b) << "the booked games part at " << FirstDifference(a, b);
        }
}

} // namespace
