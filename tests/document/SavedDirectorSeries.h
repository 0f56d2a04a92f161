// Leagues and tournaments of every line as the real director holds them at each turn of the
// series, for the saved-game tests: the director draws the pairings and rounds, the computers'
// tables are tallied by its automatic play, and the change of game day is asked as a seat asks
// it.
#pragma once

#include <cstdint>
#include <vector>

#include "records/DirectorLists.h"
#include "records/SeriesBlock.h"
#include "tournament/AutoPlay.h"
#include "tournament/DirectorFixture.h"
#include "tournament/DirectorRows.h"
#include "tournament/GameDays.h"

namespace directed {

// The turns of a series at which a player may save.
enum class Turn {
    kDrawn,        // the pairings drawn, no table played
    kOneTableLeft, // the day's tables played but one, which still plays
    kDayPlayed,    // every table of the day played, the change of day not yet asked
    kNextDay,      // the change asked: the next day; in a Skat tournament the qualification
                   // round, at four seats the next open round
    kLastDay,      // a league's last day, a tournament's final table drawn
    kDecided,      // the last day played and the series decided
};

struct TurnCase {
    const char* name;
    Turn turn;
};

inline const TurnCase kTurns[] = {
    {"the pairings drawn", Turn::kDrawn},
    {"one table of the day still playing", Turn::kOneTableLeft},
    {"the day played, the change of game day not yet asked", Turn::kDayPlayed},
    {"the next game day under way", Turn::kNextDay},
    {"the last game day drawn", Turn::kLastDay},
    {"the series decided", Turn::kDecided},
};

// A director whose qualification round may hold a person's seat: the round is then played at
// the tables rather than tallied at once, as when a person takes part.
class SeriesDirector : public FourPlayerDirector {
  public:
    bool MakeQualificationRound() override {
        const bool seated = FourPlayerDirector::MakeQualificationRound();
        return seated || personQualifies;
    }
    // Nobody is connected: what the seats are told goes nowhere.
    int TellInfo(int, int, const void*) override { return 0; }
    bool personQualifies = false;
};

// The players of a line's series: a tournament of three rounds at tables of four (4, 2, 1
// tables) or, at Skat, an open round of four tables of three and the rounds after it down to
// the final; a league of two tables a day (10 game days at Skat, 35 at four seats).
inline int SeriesPlayers(std::int32_t kind, std::int16_t mode) {
    if (mode == kTournamentMode)
        return kind == 0 ? 12 : 16;
    return kind == 0 ? 6 : 8;
}

struct DirectedSeries {
    DirectedSeries(std::int32_t kind, std::int16_t mode) {
        rules.SetDefaults();
        rules.body.tableMode = mode;
        rules.body.seriesPlayers = static_cast<std::int16_t>(SeriesPlayers(kind, mode));
        // A league's games are tallied one by one: two a pairing keep its many days short.
        rules.body.gamesPerPairing = mode == kLeagueMode ? 2 : 4;
        rules.body.tournamentDays = 3;
        SetFourSeatTestOptions(doppelkopf, schafkopf);
        director.InstallOptionRecords(nullptr, &rules, &doppelkopf, &schafkopf, nullptr);
        director.SetGameKind(static_cast<std::int8_t>(kind));
    }
    void Start() {
        director.StartSeries();
        director.BeginPlay(1);
    }
    bool League() const { return director.series.seriesMode == kLeagueMode; }
    // The change of game day as a computer participant asks it.
    void ChangeDay() {
        ForgetAutoPlayController();
        director.SeatCommand(0, kCommandChangeGameDay, nullptr, 0);
    }
    // The day's tables not yet played, tallied; keep: a pairing of the day that stays open.
    void TallyDay(int keep = -1) {
        ForgetAutoPlayController();
        Handle pairings = director.lists.List(kPairingList);
        auto flags = [&](int row) {
            return static_cast<std::uint8_t*>(pairings) + 2 + row * kPairingRowSize + 10;
        };
        if (keep >= 0)
            *flags(keep) |= kPairingDone;
        director.TallyMissingGames(director.series.currentGameDay, 0, false);
        if (keep >= 0)
            *flags(keep) &= static_cast<std::uint8_t>(~kPairingDone);
    }
    // The next day as a change of game day leaves the series: a tournament's change itself. A
    // league's change passes every day on which no person has a pairing left to play, and these
    // leagues have no person: its days are stepped here one by one, each tallied first, as a
    // change leaves a league whose person plays on the next day.
    void NextDay() {
        if (!League())
            return ChangeDay();
        TallyDay();
        ++director.series.currentGameDay;
        director.displayStale = 1;
    }
    // Whether the series plays its last day: a league's last game day, a tournament's final.
    bool OnLastDay() const {
        if (League())
            return director.series.currentGameDay >= director.series.gameDays;
        return director.series.finalRounds == 0 &&
               ListCount(director.lists.List(kPairingList)) == 1;
    }
    // Brings a started series to the turn.
    void Reach(Turn turn) {
        director.personQualifies = turn == Turn::kNextDay;
        switch (turn) {
        case Turn::kDrawn:
            return;
        case Turn::kOneTableLeft:
            return TallyDay(0);
        case Turn::kDayPlayed:
            return TallyDay();
        case Turn::kNextDay:
            return NextDay();
        case Turn::kLastDay:
        case Turn::kDecided:
            for (int change = 0; change < 40 && !OnLastDay(); ++change)
                NextDay();
            if (turn == Turn::kDecided)
                ChangeDay();
            return;
        }
    }
    // The series block and lists go to a table's records (and come back with Return).
    template <class TableType> void Lend(TableType& t) {
        t.block = director.series;
        t.lists.Exchange(director.lists);
    }
    template <class TableType> void Return(TableType& t) {
        director.series = t.block;
        t.lists.Exchange(director.lists);
    }

    Settings rules;
    DoppelkopfOptions doppelkopf{};
    SchafkopfOptions schafkopf{};
    SeriesDirector director;
};

inline std::vector<std::uint8_t> Bytes(Handle handle) {
    if (!handle)
        return {};
    const auto* at = static_cast<const std::uint8_t*>(handle);
    return {at, at + GetHandleSize(handle)};
}

// The block, every list and every result of a director, in order.
inline std::vector<std::vector<std::uint8_t>> DirectorBytes(const TournamentDirector& d) {
    std::vector<std::vector<std::uint8_t>> parts;
    const auto* b = reinterpret_cast<const std::uint8_t*>(&d.series);
    parts.emplace_back(b, b + sizeof d.series);
    for (int list = 0; list < kDirectorListCount; ++list) {
        parts.push_back(Bytes(d.lists.List(list)));
        if (IsPairingList(list))
            for (Handle result : d.lists.Results(list))
                parts.push_back(Bytes(result));
    }
    return parts;
}

} // namespace directed
