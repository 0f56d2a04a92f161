// Reading saved games in the tests, for the tables of either game: into a second table, with
// the program's random numbers seeded, and where two images part.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "document/SavedGameFile.h"
#include "platform/Random.h"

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
    if (staged.table || staged.doppelkopf)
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
