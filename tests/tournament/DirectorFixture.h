// A director of its own for each test, on default settings, with helpers that read its lists.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "records/OptionRecordLayouts.h"
#include "records/SeriesBlock.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "support/AlertRecorder.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/TournamentDirector.h"

// Debug reports ("Test ausgabe") recorded since the last reset.
inline int DebugReports() {
    return static_cast<int>(std::count_if(RecordedAlerts().begin(), RecordedAlerts().end(),
                                          [](const AlertBox& box) {
                                              return box.caption == "Test ausgabe";
                                          }));
}

// The four-seat tests' option records: the defaults, the Schafkopf call game with a Herz trump,
// where a deal that all pass is dealt again, and no pot, so that every game's values sum to
// zero.
inline void SetFourSeatTestOptions(DoppelkopfOptions& doppelkopf, SchafkopfOptions& schafkopf) {
    SetDoppelkopfOptionDefaults(&doppelkopf);
    SetSchafkopfOptionDefaults(&schafkopf);
    schafkopf.withPot = 0;
    schafkopf.partnershipMode = 2;
    schafkopf.allPassRule = 0;
    schafkopf.trumpSuit = 1;
    schafkopf.allowedGames = 0x1F1F;
}

// n over k, counted apart from the code under test.
inline std::int64_t Choose(int n, int k) {
    if (k < 0 || n < k)
        return 0;
    std::int64_t result = 1;
    for (int i = 0; i < k; ++i)
        result = result * (n - i) / (i + 1);
    return result;
}

// A person joins by name, as admission adds one, and is present at the director.
inline void JoinByName(TournamentDirector& director, const char* name) {
    Handle& list = director.lists.List(kParticipantList);
    const int named = NamedParticipants(list);
    list = SetHandleSize(list, 4 + (named + 1) * kParticipantRowSize);
    ParticipantRow row{};
    row.player = static_cast<std::int16_t>(named);
    std::strncpy(row.name, name, sizeof row.name - 1);
    row.style = kJoinedHumanStyle;
    PutParticipant(list, named, row);
    SetParticipantCounts(list, named + 1, named + 1);
    ConnectedPlayerRow present;
    present.participant = static_cast<std::int16_t>(named);
    director.connectedPlayers.push_back(present);
}

// A pairing row unpacked, so that checks may bind its fields.
struct Pairing {
    int day;
    int players[4];
    int flags;
};

inline Pairing Unpacked(const PairingRow& row) {
    return {row.day, {row.players[0], row.players[1], row.players[2], row.players[3]}, row.flags};
}

class DirectorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules.SetDefaults();
        director.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
    }

    // Starts a series of the mode and players at tables of the game kind.
    void Start(std::int16_t mode, int players, std::int8_t kind = 0) {
        rules.body.tableMode = mode;
        rules.body.seriesPlayers = static_cast<std::int16_t>(players);
        director.SetGameKind(kind);
        director.StartSeries();
    }

    std::vector<Pairing> Pairings() const {
        std::vector<Pairing> rows;
        Handle list = director.lists.List(kPairingList);
        for (int i = 0; i < ListCount(list); ++i)
            rows.push_back(Unpacked(GetPairing(list, i)));
        return rows;
    }

    std::vector<ParticipantRow> Participants() const {
        std::vector<ParticipantRow> rows;
        Handle list = director.lists.List(kParticipantList);
        for (int i = 0; i < TotalParticipants(list); ++i)
            rows.push_back(GetParticipant(list, i));
        return rows;
    }

    Settings rules;
    FourPlayerDirector director;
};

// A league of four whose first pairing seats a person at the seat (and at the second seat, when
// one is given), the others the director's computer seats. Answers the person's player number;
// the table is not open yet.
inline int SeatPersonInLeague(FourPlayerDirector& director, Settings& rules, int kind, int seat,
                              int secondSeat = -1) {
    rules.body.tableMode = kLeagueMode;
    rules.body.seriesPlayers = 4;
    rules.body.gamesPerPairing = 3;
    director.SetGameKind(static_cast<std::int8_t>(kind));
    director.StartSeries();
    director.BeginPlay(1);
    Handle pairings = director.lists.List(kPairingList);
    PairingRow pairing = GetPairing(pairings, 0);
    pairing.flags = static_cast<std::uint8_t>(pairing.flags & ~(1 << (kMissingShift + seat)));
    if (secondSeat >= 0)
        pairing.flags =
            static_cast<std::uint8_t>(pairing.flags & ~(1 << (kMissingShift + secondSeat)));
    PutPairing(pairings, 0, pairing);
    return pairing.players[seat];
}

// The league's first pairing opens its table, which deals and tells its persons the deal.
inline void OpenFirstPairing(FourPlayerDirector& director) {
    Handle pairings = director.lists.List(kPairingList);
    const PairingRow pairing = GetPairing(pairings, 0);
    std::uint8_t free[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    ASSERT_TRUE(director.OpenFourSeatTable(pairing.players[0], pairing.players[1],
                                           pairing.players[2], pairing.players[3], free, 0,
                                           pairings));
    ASSERT_EQ(director.tables.size(), 1u);
}
