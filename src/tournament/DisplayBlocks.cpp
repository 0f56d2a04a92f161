// The display blocks the director hands out: the pairings of the series, the pairings of one
// game day and the rules of the series. The director keeps each block and builds it anew when
// what it shows has changed.
#include "tournament/DisplayBlocks.h"

#include <algorithm>
#include <cstring>

#include "settings/Settings.h"
#include "tournament/DirectorRows.h"
#include "tournament/GameDays.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/TournamentDirector.h"
#include "tournament/TournamentRounds.h"

namespace {

constexpr const char* kDisplayOverflowTag = "SpTab 1";

// The parts of a pairing that both display rows show.
struct PairingView {
    char names[kDisplaySeats][kDisplayNameBytes] = {};
    std::int32_t plain[kDisplaySeats] = {};
    std::int32_t tournament[kDisplaySeats] = {};
    std::uint8_t plainPlaces[kDisplaySeats] = {};
    std::uint8_t tournamentPlaces[kDisplaySeats] = {};
    std::uint8_t missing[kDisplaySeats] = {};
    std::uint8_t status = kDisplayOpen;
};

// Compares against the pairing index stored in each table row, so a match means something only for
// an index into the current pairing list; ViewOf checks the list before asking.
bool IsAtTable(const TournamentDirector& director, int pairing) {
    return std::any_of(director.tables.begin(), director.tables.end(),
                       [pairing](const TableRow& row) { return row.pairing == pairing; });
}

// Gathers what both display blocks show of one pairing, so the two windows cannot disagree about
// it. The view starts zeroed, and the row is read as a copy that nothing here writes back.
PairingView ViewOf(const TournamentDirector& director, int list, int index) {
    PairingView view;
    const PairingRow row = GetPairing(director.lists.List(list), index);
    for (int seat = 0; seat < kDisplaySeats; ++seat) {
        // Zeroed anew for each seat, so a seat past seatsPerTable (the fourth at a three-seat
        // table) shows an empty name instead of its neighbour's.
        char name[sizeof ParticipantRow{}.name] = {};
        if (seat < director.seatsPerTable)
            GetParticipantName(director, FindParticipant(director, row.players[seat]), name);
        // Copies the whole name field, so the name of a ParticipantRow must not be longer than
        // kDisplayNameBytes, or it would run into the next seat's name.
        std::memcpy(view.names[seat], name, sizeof name);
        view.plainPlaces[seat] = row.plainPlaces[seat];
        view.tournamentPlaces[seat] = row.tournamentPlaces[seat];
        // The missing marks are one bit per seat from kMissingShift upwards: for seat 2 the flags
        // move down by kMissingShift + 2, and the mask leaves 0 or 1.
        view.missing[seat] = (row.flags >> (kMissingShift + seat)) & 1;
    }
    PairingResultTotals(director, list, index, view.plain, view.tournament);
    // A finished pairing shows as done even while a table still holds it. The list is tested
    // before the tables because index 3 of the kept pairings is another pairing than index 3 of
    // the current ones.
    if (row.flags & kPairingDone)
        view.status = kDisplayDone;
    else if (list == kPairingList && IsAtTable(director, index))
        view.status = kDisplayAtTable;
    return view;
}

// True as soon as one seat's missing bit is clear. Only the seats in use count: at a three-seat
// table the unused fourth bit would otherwise make a pairing of three missing players look
// occupied.
bool HasPersonSeated(const TournamentDirector& director, int list, int index) {
    const PairingRow row = GetPairing(director.lists.List(list), index);
    for (int seat = 0; seat < director.seatsPerTable; ++seat)
        if (!(row.flags & (1 << (kMissingShift + seat))))
            return true;
    return false;
}

void ReportOverflow() {
    ReportDirectorInconsistency(kDisplayOverflowTag);
}

// Makes *cache a block of size bytes, keeping it when it has that size already.
bool KeepBlockOfSize(Handle* cache, std::int32_t size) {
    if (*cache && GetHandleSize(*cache) == size)
        return true;
    // A change of size disposes of the old block, so a handle fetched earlier must not be used
    // after it. The old contents are not carried over, and the callers fill the new block
    // themselves.
    DisposeHandle(*cache);
    *cache = NewHandle(size);
    // When there is no memory the cache is left null; the fetch then returns with its *out still
    // null, and the next fetch tries again.
    return *cache != nullptr;
}

// Copies bytes instead of casting the pointer, because the packed rows start at odd offsets (the
// first pairing row at 13), where a direct access could be misaligned. T must be trivially
// copyable.
template <typename T> T ReadAt(Handle block, std::int32_t offset) {
    T value;
    std::memcpy(&value, static_cast<const std::uint8_t*>(block) + offset, sizeof value);
    return value;
}

template <typename T> void WriteAt(Handle block, std::int32_t offset, const T& value) {
    std::memcpy(static_cast<std::uint8_t*>(block) + offset, &value, sizeof value);
}

} // namespace

void TournamentDirector::FetchParticipants(int, Handle* out) {
    *out = lists.List(kParticipantList);
}

void TournamentDirector::FetchStandings(int, Handle* out) {
    *out = lists.List(kStandingsList);
}

// Adds the pairings of one list behind the rows already in the block. The row count in the block's
// header is the only state carried between calls, so the caller must have written a header before
// the first call.
void TournamentDirector::AppendPairingDisplayRows(Handle block, int list, int appended,
                                                  int capacity) {
    auto header = ReadAt<PairingDisplayHeader>(block, 0);
    const int count = ListCount(lists.List(list));
    // Two passes over the list put the pairings with a seat not marked missing first, each group
    // in list order: if only pairing 0 has every seat missing, pairings 0, 1, 2 appear as 1, 2, 0.
    for (const bool withPerson : {true, false}) {
        for (int i = 0; i < count; ++i) {
            if (HasPersonSeated(*this, list, i) != withPerson)
                continue;
            // A full block ends the listing, but the header is still written so that the rows
            // already placed are counted.
            if (header.rows >= capacity) {
                ReportOverflow();
                WriteAt(block, 0, header);
                return;
            }
            const PairingView view = ViewOf(*this, list, i);
            PairingDisplayRow row{};
            row.appended = static_cast<std::uint8_t>(appended);
            std::memcpy(row.names, view.names, sizeof row.names);
            std::memcpy(row.plainTotals, view.plain, sizeof row.plainTotals);
            std::memcpy(row.tournamentTotals, view.tournament, sizeof row.tournamentTotals);
            std::memcpy(row.plainPlaces, view.plainPlaces, sizeof row.plainPlaces);
            std::memcpy(row.tournamentPlaces, view.tournamentPlaces, sizeof row.tournamentPlaces);
            std::memcpy(row.missing, view.missing, sizeof row.missing);
            row.status = view.status;
            // Rows follow the header without gaps: row 2 starts at 13 + 2 * 178 = 369.
            WriteAt(block, kPairingDisplayHeaderSize + header.rows * kPairingDisplayRowSize, row);
            ++header.rows;
        }
    }
    WriteAt(block, 0, header);
}

void TournamentDirector::FetchPairingDisplay(int, int minimumRows, Handle* out) {
    *out = nullptr;
    // With 6 named participants and minimumRows 4 this is max(12, 8) = 12 rows, a block of 13 + 12
    // * 178 = 2149 bytes.
    const int capacity = std::max(2 * NamedParticipantCount(*this), 2 * minimumRows);
    if (!KeepBlockOfSize(&pairingDisplayCache,
                         kPairingDisplayHeaderSize + capacity * kPairingDisplayRowSize))
        return;
    // This block is filled on every fetch and does not look at displayStale; only its memory is
    // reused. Clearing it removes rows of an earlier, longer list.
    std::memset(pairingDisplayCache, 0,
                static_cast<std::size_t>(GetHandleSize(pairingDisplayCache)));
    PairingDisplayHeader header{};
    header.gameDay = series.currentGameDay;
    header.pairingCount = series.pairingCount;
    header.playerCount = static_cast<std::int16_t>(series.playerCount & 0xFFFF);
    header.finalRounds = static_cast<std::uint8_t>(series.finalRounds);
    header.capacity = static_cast<std::int16_t>(capacity);
    WriteAt(pairingDisplayCache, 0, header);
    // In the final rounds the kept pairings come first and the current ones after them, marked as
    // appended; both share the one capacity.
    if (series.finalRounds) {
        AppendPairingDisplayRows(pairingDisplayCache, kKeptPairingList, 0, capacity);
        // The rows were counted in the block, not in the local header, which still says 0. Writing
        // the local copy back without reading it again would make the second list overwrite the
        // first.
        header = ReadAt<PairingDisplayHeader>(pairingDisplayCache, 0);
        header.firstListRows = header.rows;
        WriteAt(pairingDisplayCache, 0, header);
        AppendPairingDisplayRows(pairingDisplayCache, kPairingList, 1, capacity);
    } else {
        AppendPairingDisplayRows(pairingDisplayCache, kPairingList, 0, capacity);
        header = ReadAt<PairingDisplayHeader>(pairingDisplayCache, 0);
        header.firstListRows = header.rows;
        WriteAt(pairingDisplayCache, 0, header);
    }
    *out = pairingDisplayCache;
}

void TournamentDirector::FetchGameDayDisplay(int, int day, Handle* out) {
    *out = nullptr;
    // Room for the day's tables; a series of another size gets a block of its size.
    const int capacity = std::max<int>(series.tablesPerDay, 0);
    const std::int32_t size = kGameDayDisplayHeaderSize + capacity * kGameDayDisplayRowSize;
    // Has to be decided before KeepBlockOfSize, after which the size always matches and a new
    // block could no longer be told from a kept one.
    const bool fresh = !gameDayDisplayCache || GetHandleSize(gameDayDisplayCache) != size;
    if (!KeepBlockOfSize(&gameDayDisplayCache, size))
        return;
    auto header = ReadAt<GameDayDisplayHeader>(gameDayDisplayCache, 0);
    // One day is kept at a time, so switching between two days rebuilds the block at each switch.
    // Whatever changes the shown results within a day has to set displayStale, or the old rows are
    // handed out again.
    if (fresh || displayStale || header.gameDay != day) {
        std::memset(gameDayDisplayCache, 0, static_cast<std::size_t>(size));
        header = GameDayDisplayHeader{0, static_cast<std::int16_t>(day), series.gameDays};
        Handle pairings = lists.List(kPairingList);
        // A tournament's round is drawn without a day: its pairings are the current day's.
        const bool roundOfTheDay =
            series.seriesMode == kTournamentMode && day == series.currentGameDay;
        // In a tournament whose current day is 3, a fetch of day 3 takes the pairings of day 3 and
        // those of day 0; a fetch of day 2 takes only those of day 2.
        for (int i = 0; i < ListCount(pairings); ++i) {
            const int pairingDay = GetPairing(pairings, i).day;
            if (pairingDay != day && !(roundOfTheDay && pairingDay == 0))
                continue;
            // Leaving the loop still writes the header and clears displayStale below, so the
            // overflow is reported once per rebuild and not at every fetch.
            if (header.rows >= capacity) {
                ReportOverflow();
                break;
            }
            const PairingView view = ViewOf(*this, kPairingList, i);
            GameDayDisplayRow row{};
            std::memcpy(row.names, view.names, sizeof row.names);
            std::memcpy(row.plainTotals, view.plain, sizeof row.plainTotals);
            std::memcpy(row.tournamentTotals, view.tournament, sizeof row.tournamentTotals);
            std::memcpy(row.plainPlaces, view.plainPlaces, sizeof row.plainPlaces);
            std::memcpy(row.tournamentPlaces, view.tournamentPlaces, sizeof row.tournamentPlaces);
            row.status = view.status;
            WriteAt(gameDayDisplayCache,
                    kGameDayDisplayHeaderSize + header.rows * kGameDayDisplayRowSize, row);
            ++header.rows;
        }
        WriteAt(gameDayDisplayCache, 0, header);
        displayStale = 0;
    }
    *out = gameDayDisplayCache;
}

void TournamentDirector::FetchGameSetup(int, Handle* out) {
    *out = nullptr;
    const bool fresh = !gameSetupCache;
    if (!KeepBlockOfSize(&gameSetupCache, sizeof(GameSetupBlock)))
        return;
    auto block = ReadAt<GameSetupBlock>(gameSetupCache, 0);
    // The block is filled when it is new or the current game day has moved; between those moments
    // the values stored at the last filling are handed out.
    if (fresh || block.currentGameDay != series.currentGameDay) {
        block = GameSetupBlock{};
        block.seriesMode = series.seriesMode;
        // Without settings the rule fields stay 0 from the reset above, while the series fields
        // below are filled all the same.
        if (rules) {
            const SettingsBody& body = rules->body;
            block.sharedRuleA = static_cast<std::uint8_t>(body.sharedRuleA);
            block.ramschOnPass = static_cast<std::uint8_t>(body.skatRamschOnPass);
            block.grandBase24 = static_cast<std::uint8_t>(body.skatGrandBase24);
            block.contraOn = static_cast<std::uint8_t>(body.skatContraOn);
            block.lostHandFull = static_cast<std::uint8_t>(body.skatLostHandFull);
            block.sharedRuleB = static_cast<std::uint8_t>(body.sharedRuleB);
            block.sharedRuleC = static_cast<std::uint8_t>(body.sharedRuleC);
            block.sharedRuleD = static_cast<std::uint8_t>(body.sharedRuleD);
            block.illegalCardLoses = static_cast<std::uint8_t>(body.skatIllegalCardLoses);
            block.tournamentPoints = static_cast<std::uint8_t>(body.skatTournamentPoints);
            block.doublingTriggers = static_cast<std::int16_t>(body.skatDoublingTriggers & 0xFFFF);
            block.doublingGames = body.skatDoublingGames;
        }
        block.playerCount = block.playerCountAgain = static_cast<std::int16_t>(series.playerCount);
        block.gamesPerPairing = series.gamesPerPairing;
        block.currentGameDay = series.currentGameDay;
        block.gameDays = series.gameDays;
        block.pairingCount = series.pairingCount;
        WriteAt(gameSetupCache, 0, block);
    }
    *out = gameSetupCache;
}
