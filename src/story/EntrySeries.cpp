/*
 * Turns the two typed numbers of the entry into series settings and works out the pot they would
 * give. ReadEntrySeries checks the texts and writes the body only once everything has passed;
 * EntrySeriesPot runs the same check on a copy, so asking for a pot leaves the settings alone. The
 * second text means players in a league but game days in a tournament.
 */
#include "story/EntrySeries.h"

#include <cstdlib>

#include "games/common/PubMoney.h"
#include "records/SettingsLayout.h"
#include "tournament/Pairings.h"

namespace {

constexpr long kFewestRounds = 4;
constexpr long kMostRounds = 1000;
constexpr long kFewestLeaguePlayers = 4;
constexpr long kMostLeaguePlayers = 50;
constexpr long kFewestDays = 2;
constexpr long kMostDays = 10;

// An unsigned number of decimal digits only; -1 when there is none.
long ReadNumber(const char* text) {
    if (!text || !*text)
        return -1;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // strtol takes signs, so "-0" and "+5" need the test on the first character.
    if (*end != '\0' || value < 0 || text[0] == '-' || text[0] == '+')
        return -1;
    return value;
}

} // namespace

std::int16_t ReadEntrySeries(EntrySeries series, const char* games, const char* players,
                             SettingsBody& body, int seats) {
    const long rounds = ReadNumber(games);
    // The -1 from ReadNumber lies below the minimum, so an empty or malformed text is refused here
    // as well.
    if (rounds < kFewestRounds || rounds > kMostRounds)
        return kTooManyRounds;
    const long n = ReadNumber(players);
    long days = body.tournamentDays;
    long seriesPlayers = n < 0 ? body.seriesPlayers : n;
    if (series == EntrySeries::kLeague) {
        if (n < kFewestLeaguePlayers || n > kMostLeaguePlayers)
            return kTooManyLeaguePlayers;
        // The director arranges no league of more groups than its pairing list counts.
        if (!IsLeagueSizeAllowed(static_cast<int>(n), seats))
            return kTooManyFourSeatLeaguePlayers;
        std::int16_t pairings = 0;
        days = CountRoundRobinDays(static_cast<int>(n), &pairings);
    } else if (series == EntrySeries::kTournament) {
        if (n < kFewestDays || n > kMostDays)
            return kTournamentDaysRange;
        days = n;
        seriesPlayers = TournamentPlayers(static_cast<int>(n), seats);
    }
    body.seriesPlayers = static_cast<std::int16_t>(seriesPlayers);
    body.gamesPerPairing = static_cast<std::int16_t>(rounds);
    body.tournamentDays = static_cast<std::int32_t>(days);
    return 0;
}

std::int32_t EntrySeriesPot(EntrySeries series, const char* games, const char* players,
                            const SettingsBody& body, int room, double wager, int seats) {
    // Written as a negated comparison so that a NaN wager gives 0 too.
    if (series == EntrySeries::kTable || !(wager >= 0))
        return 0;
    SettingsBody typed = body;
    if (ReadEntrySeries(series, games, players, typed, seats) != 0)
        return 0;
    typed.tableMode = series == EntrySeries::kLeague ? kTableModeLeague : kTableModeTournament;
    typed.seriesEnd = 1;
    // Capped before the cast, since converting a double too large for the integer is undefined;
    // below the cap the fraction is cut, so 12.75 would count as 12.
    const double whole = wager < kGameMoneyCap ? wager : kGameMoneyCap;
    return GameMoney(typed, room, static_cast<std::int32_t>(whole));
}
