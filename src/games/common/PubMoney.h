// The money a finished game is worth at the table, from the stakes of the settings: the
// series, league and tournament rules, the pub's doubling and its percentage bonuses.
#pragma once

#include <cstdint>

struct SettingsBody;

// The most money one game is worth either way.
inline constexpr std::int32_t kGameMoneyCap = 2147483637;

// What an amount of points is worth at a table in the given room of the pub with these
// settings: nothing in practice, the amount times the other players in a league, three times
// the amount doubled per tournament stake level and cut by the room's share in a tournament,
// twice the amount in a series (-2 for a series without a known end); then five times in the
// pub's high-stake rooms and each bonus of the pub's house rules added, within the cap.
std::int32_t GameMoney(const SettingsBody& body, int room, std::int32_t amount);

// The player's cash in hundredths of the currency unit.
std::int64_t CashInCents(const SettingsBody& body);

// What the foyer's note says a deal brought the player, in hundredths: the cash it moved; at
// the end of a series played for a pot (potSeriesOver) that paid the player nothing, the ante
// the player put in at the door and lost with the series.
std::int64_t NotedAmount(const SettingsBody& body, std::int64_t cashChange, bool potSeriesOver);

// What a table's flow did when a deal ended or the player left it: the game booked into the
// list and its money into the player's cash, each once a deal.
struct DealBooking {
    bool gameBooked = false;     // this call booked the game (false: booked already, or none)
    bool moneyBooked = false;    // this call settled the deal's money (or the leaving's)
    std::int64_t cashChange = 0; // the player's cash after the call less before, in hundredths
    bool solvent = true;         // false: the money this call moved left the player unable to pay
};

// Settles a deal's or a leaving's money by settle (true: the player can still pay) into done:
// the money settled, the cash change it made and whether the player can still pay.
template <class Settle>
void SettleDealMoney(const SettingsBody* settings, DealBooking& done, Settle settle) {
    const std::int64_t before = settings ? CashInCents(*settings) : 0;
    done.solvent = settle();
    done.moneyBooked = true;
    done.cashChange = settings ? CashInCents(*settings) - before : 0;
}
