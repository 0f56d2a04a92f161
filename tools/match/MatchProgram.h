// The duplicate match program of one game (scripts/match.sh): by default the level-5 player
// against random-legal seats and against the level-0 player; --pair plays any level against
// any level (or random seats) instead. Each seeded deal is played four times with the tested
// seat moving round the table. A game's score is the tested seat's value in its list record.
// The same arguments give the same output.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "match/DuplicateMatch.h"

namespace duplicate {

// The usage, and the exit code of bad arguments; ramschLine adds the option of the Skat match.
inline int Usage(const char* program, bool ramschLine = false) {
    std::fprintf(stderr, "usage: %s [DEALS] [--seed=N] [--pair=A,B]... [--reasons]%s\n", program,
                 ramschLine ? " [--ramsch]" : "");
    std::fprintf(
        stderr,
        "  DEALS      deals per pairing, a whole number above 0 (default 5000)\n"
        "  --seed=N   the seed of the deals (default 2026)\n"
        "  --pair=A,B the level-A player (0 to 5) against level-B seats (0 to 5, or random);\n"
        "             repeat it for several pairings (default: 5,random and 5,0)\n"
        "  --reasons  also print the tested player's ReasonCode counts by game group and\n"
        "             the fall-backs of all computer seats by group, phase, role, routine\n");
    if (ramschLine)
        std::fprintf(stderr, "  --ramsch   play Ramsch when all pass (default: a passed deal "
                             "scores 0)\n");
    return 2;
}

inline bool ReadCount(const char* text, long* value) {
    if (*text == '\0')
        return false;
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (*end != '\0' || n <= 0)
        return false;
    *value = n;
    return true;
}

// A pairing of the match: the tested player's level and the seats it meets.
struct Pairing {
    int level = kHighestLevel;
    Opponent opponent;
};

inline bool ReadLevel(const char* text, int* level) {
    if (text[0] < '0' || text[0] > '0' + kHighestLevel || text[1] != '\0')
        return false;
    *level = text[0] - '0';
    return true;
}

// "A,B": the tested level A against level B or "random".
inline bool ReadPairing(const char* text, Pairing* pairing) {
    const char* comma = std::strchr(text, ',');
    if (!comma)
        return false;
    const std::string tested(text, comma);
    if (!ReadLevel(tested.c_str(), &pairing->level))
        return false;
    const char* other = comma + 1;
    if (std::strcmp(other, "random") == 0) {
        pairing->opponent = {"random", true, LevelProfile(pairing->level)};
        return true;
    }
    int level = 0;
    if (!ReadLevel(other, &level))
        return false;
    pairing->opponent = {"level" + std::to_string(level), false, LevelProfile(level)};
    return true;
}

// The program's arguments; the default pairings when none is named.
struct Arguments {
    long deals = 5000;
    long seed = 2026;
    bool reasons = false;
    bool ramsch = false; // only where the game takes the option
    std::vector<Pairing> pairings;
};

// False for an argument the program does not take.
inline bool ReadArguments(int argc, char** argv, bool ramschOption, Arguments* a) {
    bool dealsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "--seed=", 7) == 0) {
            if (!ReadCount(arg + 7, &a->seed))
                return false;
        } else if (std::strncmp(arg, "--pair=", 7) == 0) {
            Pairing pairing;
            if (!ReadPairing(arg + 7, &pairing))
                return false;
            a->pairings.push_back(pairing);
        } else if (std::strcmp(arg, "--reasons") == 0) {
            a->reasons = true;
        } else if (ramschOption && std::strcmp(arg, "--ramsch") == 0) {
            a->ramsch = true;
        } else if (!dealsGiven && arg[0] != '-') {
            if (!ReadCount(arg, &a->deals))
                return false;
            dealsGiven = true;
        } else {
            return false;
        }
    }
    if (a->pairings.empty()) {
        a->pairings.push_back({kHighestLevel, {"random", true, kLevelFive}});
        a->pairings.push_back({kHighestLevel, {"level0", false, kLevelZero}});
    }
    return true;
}

// The closing line of a pairing.
inline std::string MatchLine(const std::string& pairing, long deals, const Sample& perDeal) {
    const double half = perDeal.HalfWidth();
    char line[200];
    std::snprintf(line, sizeof line, "match %s deals=%ld per_game=%.2f ci95=%.2f..%.2f",
                  pairing.c_str(), deals, perDeal.mean, perDeal.mean - half,
                  perDeal.mean + half);
    return line;
}

// The first lines of a pairing's figures: its size and the tested player's score per game.
template <class AnyResult>
void PrintPairingHead(const std::string& pairing, const AnyResult& r, std::uint32_t seed) {
    std::printf("pairing %s seed=%u deals=%ld games=%ld failed=%ld\n", pairing.c_str(), seed,
                r.deals, r.games, r.failures);
    const double half = r.perDeal.HalfWidth();
    std::printf("  per_game=%.2f ci95=%.2f..%.2f (the deal as the unit)\n", r.perDeal.mean,
                r.perDeal.mean - half, r.perDeal.mean + half);
}

inline void PrintFigures(const std::string& pairing, const Result& r, std::uint32_t seed,
                  bool reasons) {
    PrintPairingHead(pairing, r, seed);
    for (const auto& [group, figures] : r.groups) {
        const double h = figures.money.HalfWidth();
        std::printf("  group %-12s games=%ld per_game=%.2f ci95=%.2f..%.2f%s\n", group.c_str(),
                    figures.money.count, figures.money.mean, figures.money.mean - h,
                    figures.money.mean + h,
                    figures.money.count > 1 && figures.money.mean + h < 0 ? " deficit" : "");
    }
    std::printf("  tested_cards=%ld fallbacks=%ld\n", r.testedCards, r.fallbacks);
    if (!reasons)
        return;
    for (const auto& [group, figures] : r.groups) {
        std::printf("  reasons %s:", group.c_str());
        for (const auto& [reason, count] : figures.reasons)
            std::printf(" %d=%ld", reason, count);
        std::printf("\n");
    }
}

// The gate of a line whose tested player is level 5: the 95% interval of its edge over the
// table (its score per game less the mean of all seats' scores in the same game) lies above 0,
// so the strongest level beats the seats it meets. A shorter run whose interval still reaches
// 0 has not shown it and fails as well. Answers whether the line passes; a line that falls
// short is named on the error output.
inline bool PassesGate(const char* program, const std::string& pairing, int level,
                       const Sample& edge) {
    if (level != kHighestLevel)
        return true;
    const double low = edge.mean - edge.HalfWidth();
    if (edge.count > 1 && low > 0.0)
        return true;
    std::fprintf(stderr,
                 "%s: %s falls short of its gate: edge %.2f, 95%% interval from %.2f, "
                 "not above 0\n",
                 program, pairing.c_str(), edge.mean, low);
    return false;
}

// Runs the match of the game (Match: Match or DoppelkopfMatch); prefix starts each pairing's
// name, e.g. "doppelkopf-". Answers the exit code: 2 for bad arguments (after the usage), 1
// when a level-5 line falls short of its gate. A game's money sums to 0 over the table, so a
// line's edge is its score.
template <class GameMatch>
int RunMatchProgram(int argc, char** argv, const char* program, const std::string& prefix) {
    Arguments a;
    if (!ReadArguments(argc, argv, false, &a))
        return Usage(program);
    const std::uint32_t matchSeed = static_cast<std::uint32_t>(a.seed);
    const long deals = a.deals;
    const bool reasons = a.reasons;
    const std::vector<Pairing>& pairings = a.pairings;
    std::vector<std::string> lines;
    bool gatesPassed = true;
    for (const Pairing& p : pairings) {
        GameMatch match;
        if (!match.ok) {
            std::fprintf(stderr, "the table could not be set up\n");
            return 1;
        }
        const Result r =
            match.Run(p.opponent, deals, matchSeed, LevelProfile(p.level));
        const std::string pairing = prefix + "level" + std::to_string(p.level) + "-vs-" + p.opponent.name;
        PrintFigures(pairing, r, matchSeed, reasons);
        if (reasons)
            std::printf("  fall-backs of all computer seats:\n%s", match.FallbackReport().c_str());
        lines.push_back(MatchLine(pairing, r.deals, r.perDeal));
        gatesPassed = PassesGate(program, pairing, p.level, r.perDeal) && gatesPassed;
    }
    for (const std::string& line : lines)
        std::printf("%s\n", line.c_str());
    return gatesPassed ? 0 : 1;
}

} // namespace duplicate
