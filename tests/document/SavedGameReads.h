// Reading saved games in the tests, for the tables of either game: into a second table, with
// the program's random numbers seeded, and where two images part.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "document/SavedGameFile.h"
#include "platform/Handles.h"
#include "platform/Random.h"
#include "support/AlertRecorder.h"

// The first offset where two images differ (their common size when one is a prefix).
inline std::size_t FirstDifference(const ByteImage& a, const ByteImage& b) {
    const auto [at, other] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<std::size_t>(at - a.begin());
}

// Reads the file into the table, committed with or without Shift; answers what the table then
// saves.
template <class TableType>
ByteImage ReadInto(const ByteImage& file, TableType& target, bool shift = true) {
    StagedGame staged;
    EXPECT_EQ(ReadGameFile(file, target.Set(), &staged), ReadOutcome::kRead);
    CommitGameFile(staged, target.Set(), shift);
    return target.Save();
}

// The next draws of the program's random numbers.
inline std::vector<int> NextDraws() {
    std::vector<int> draws;
    for (int i = 0; i < 4; ++i)
        draws.push_back(Random());
    return draws;
}

// Reads the file with the random numbers seeded: a refusal leaves them as the seed left them
// (the scratch table draws its dealer), so that the next deal is the one it would have been.
template <class TableType>
ReadOutcome ReadSeeded(const ByteImage& file, TableType& live, StagedGame* staged) {
    constexpr std::uint32_t kSeed = 2024;
    SeedRandom(kSeed);
    const std::vector<int> asSeeded = NextDraws();
    SeedRandom(kSeed);
    const ReadOutcome outcome = ReadGameFile(file, live.Set(), staged);
    if (outcome != ReadOutcome::kRead) {
        EXPECT_EQ(NextDraws(), asSeeded) << "a refused file drew random numbers";
    }
    return outcome;
}

// Reads the file into staging with each of the read's allocations failing in turn (the scratch
// table, its game object, the lists and logs): each failure is refused quietly with the live
// table as it was and the program's game object its own (liveGame), or the read copes and the
// game commits into a fresh table (made by makeScratch) as saved. Answers the refusals.
template <class TableType, class MakeScratch, class GamePointer>
int ReadWithEachAllocationFailing(const ByteImage& file, const ByteImage& saved, TableType& live,
                                  MakeScratch makeScratch, GamePointer& programGame,
                                  GamePointer liveGame) {
    const ByteImage before = live.Save();
    gQuitRequested = 0;
    ResetAlertRecorder();
    int refused = 0;
    bool allTried = false;
    for (int n = 1; n < 100 && !allTried; ++n) {
        StagedGame staged;
        FailAllocationNumber(n);
        const ReadOutcome outcome = ReadSeeded(file, live, &staged);
        allTried = AllocationFailurePending();
        FailAllocationNumber(0);
        EXPECT_EQ(live.Save(), before) << n;
        EXPECT_EQ(programGame, liveGame);
        if (outcome == ReadOutcome::kRead) {
            {
                auto scratch = makeScratch();
                CommitGameFile(staged, scratch->Set(), true);
                EXPECT_EQ(scratch->Save(), saved) << n;
            }
            // The scratch table took the program's game object with it.
            programGame = liveGame;
        } else {
            EXPECT_EQ(outcome, ReadOutcome::kNoMemory) << n;
            ++refused;
        }
        if (allTried) {
            EXPECT_EQ(outcome, ReadOutcome::kRead);
        }
    }
    EXPECT_TRUE(allTried) << "the read still failed after 99 allocations";
    EXPECT_TRUE(RecordedAlerts().empty());
    EXPECT_FALSE(QuitRequested());
    return refused;
}

// Every proper prefix of the image, in this machine's order or (otherOrder) turned into the
// other: refused by the reader and by the turning, the live table untouched. False at the first
// prefix that was not.
template <class TableType>
bool RefusesEveryPrefix(const ByteImage& saved, bool otherOrder, TableType& live) {
    ByteImage file = saved;
    if (otherOrder && !SwapGameFile(file, false))
        return false;
    const ByteImage before = live.Save();
    for (std::size_t size = 0; size < file.size(); ++size) {
        const ByteImage prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
        StagedGame staged;
        ByteImage turned = prefix;
        if (ReadSeeded(prefix, live, &staged) == ReadOutcome::kRead ||
            SwapGameFile(turned, otherOrder)) {
            ADD_FAILURE() << "a prefix of " << size << " bytes was taken";
            return false;
        }
    }
    return live.Save() == before;
}
