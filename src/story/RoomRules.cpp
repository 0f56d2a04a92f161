/*
 * Applies what a pub room demands of a game: the stakes, the fewest rounds of a series and the
 * strength of the opponents, looked up by room number and kind of game. The Skat values live in
 * the settings body, those of the two four-player games in option records that may be null.
 * Opponent codes are raised in place, so a caller that wants the old ones back takes a snapshot
 * beforehand. The rest sets a new story's starting values and maps numbers to pictures, movies and
 * list rows.
 */
#include "story/RoomRules.h"

#include <algorithm>

#include <cstdio>

#include "platform/Alerts.h"
#include "platform/Random.h"
#include "platform/StringListIds.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"

namespace {

constexpr int kSeriesEndsAfterGames = 8; // the end rule whose number of games a room checks
constexpr int kTooFewRoundsNote = 160; // string 760

struct StakeRow {
    double skat[2];
    double doppelkopf[2];
    double schafkopf[2];
    double toWin[2];
};

// Rooms 2 to 8. Per point in currency units per point, to win in currency units; the
// Doppelkopf stakes are ten times the others because its games count fewer points.
constexpr StakeRow kStakes[7] = {
    {{0.01, 0.2}, {0.1, 2.0}, {0.01, 0.2}, {30, 100}},
    {{0.1, 0.4}, {1.0, 4.0}, {0.1, 0.4}, {90, 200}},
    {{0.25, 1.0}, {2.5, 10.0}, {0.25, 1.0}, {200, 500}},
    {{0.5, 2.0}, {5.0, 20.0}, {0.5, 2.0}, {500, 2500}},
    {{3.0, 8.0}, {18.0, 50.0}, {3.0, 8.0}, {2500, 10000}},
    {{6.0, 20.0}, {40.0, 120.0}, {6.0, 21.0}, {10000, 30000}},
    {{19.0, 70.0}, {110.0, 400.0}, {20.0, 70.0}, {25000, 200000}},
};

bool IsPubKind(GameKind kind) {
    return kind == GameKind::kSkat || kind == GameKind::kDoppelkopf || kind == GameKind::kSchafkopf;
}

// The opponents' strength of the two upper room groups: codes below the threshold become the
// raised codes (Skat strategy codes for the Skat seats 1 and 2, playing-profile codes for the
// four-player opponents 1 to 3).
struct OpponentRule {
    std::int32_t skatBelow, skatCode;
    std::int16_t doppelkopfBelow, doppelkopfCodes[3];
    std::int16_t schafkopfBelow, schafkopfCodes[3];
    std::int32_t styleMask; // league and tournament opponents
};
// Skat codes below 14 become 20, while 14 to 19 stay. In both rules the raised codes lie above
// their threshold, so applying a rule twice changes nothing more.
constexpr OpponentRule kStrongRooms = {14, 20, 6, {12, 12, 11}, 6, {7, 7, 8}, 0x3fffc00};
constexpr OpponentRule kStrongestRooms = {24, 25, 16, {22, 22, 23}, 11, {12, 12, 13}, 0x3fc0000};

void RaiseCodes(std::int16_t codes[3], std::int16_t below, const std::int16_t raised[3]) {
    for (int seat = 0; seat < 3; ++seat)
        if (codes[seat] < below)
            codes[seat] = raised[seat];
}

} // namespace

// False means the kind has no pub stakes; a pub kind in a room without a row gets true with the
// range 0 to 0. Both outputs are written in every case, so neither pointer may be null.
bool RoomStakeRange(int room, GameKind kind, bool perPoint, double* low, double* high) {
    *low = *high = 0.0;
    if (!IsPubKind(kind))
        return false;
    if (room < kAfterHoursRoom || room > kLastRoom)
        return true;
    const StakeRow& row = kStakes[room - 2];
    const double* range = row.toWin;
    if (perPoint)
        range = kind == GameKind::kSkat         ? row.skat
                : kind == GameKind::kDoppelkopf ? row.doppelkopf
                                                : row.schafkopf;
    *low = range[0];
    *high = range[1];
    return true;
}

// Answers 0 where no minimum applies. The rooms are tested from the lowest group up, so each limit
// needs only its upper bound.
int MinimumRounds(int room, GameKind kind) {
    if (!IsPubKind(kind) || room < kAfterHoursRoom || room > kLastRoom)
        return 0;
    const bool skat = kind == GameKind::kSkat;
    if (room <= kHolidayRoom)
        return skat ? 3 : 4;
    if (room <= kHighRollersRoom)
        return skat ? 6 : 8;
    return skat ? 15 : 16;
}

void RaiseToMinimumRounds(int room, GameKind kind, SettingsBody& settings,
                          DoppelkopfOptions* optionsA, SchafkopfOptions* optionsB) {
    const int minimum = MinimumRounds(room, kind);
    std::int32_t* end = nullptr;
    std::int32_t* count = nullptr;
    if (kind == GameKind::kSkat) {
        end = &settings.seriesEnd;
        count = &settings.seriesGameCount;
    } else if (kind == GameKind::kDoppelkopf && optionsA) {
        end = &optionsA->seriesEnd;
        count = &optionsA->seriesGameCount;
    } else if (kind == GameKind::kSchafkopf && optionsB) {
        end = &optionsB->seriesEnd;
        count = &optionsB->seriesGameCount;
    }
    // end stays null when the kind's option record is missing, and minimum is 0 for other kinds
    // and rooms; either way there is nothing to raise.
    if (minimum == 0 || !end) {
        SysBeep(1);
        return;
    }
    // A series that ends by another rule keeps its count. With a minimum of 6, a count of 4
    // becomes 6 and the note shows 6, while a count of 6 passes silently.
    if (*end != kSeriesEndsAfterGames || *count >= minimum)
        return;
    *count = minimum;
    char number[16];
    std::snprintf(number, sizeof number, "%d", minimum);
    NoteAlert(StringList::kPub, kTooFewRoundsNote, number);
}

void ApplyOpponentRules(int room, GameKind kind, SettingsBody& settings,
                        DoppelkopfOptions* optionsA, SchafkopfOptions* optionsB) {
    // Stands before the next check because it covers the rooms from kAfterHoursRoom on, while the
    // strength rules begin only at kSlumberRoom.
    if (room >= kAfterHoursRoom && room <= kLastRoom && settings.tableMode == kTableModePractice)
        settings.tableMode = kTableModeFourPerson;
    if (room < kSlumberRoom || room > kLastRoom)
        return;
    const OpponentRule& rule = room <= kHighRollersRoom ? kStrongRooms : kStrongestRooms;
    switch (kind) {
    case GameKind::kSkat:
        for (int seat = 1; seat <= 2; ++seat)
            if (settings.seatStyles[seat] < rule.skatBelow)
                settings.seatStyles[seat] = rule.skatCode;
        break;
    case GameKind::kDoppelkopf:
        if (optionsA)
            RaiseCodes(optionsA->opponentStyles, rule.doppelkopfBelow, rule.doppelkopfCodes);
        break;
    case GameKind::kSchafkopf:
        if (optionsB)
            RaiseCodes(optionsB->opponentStyles, rule.schafkopfBelow, rule.schafkopfCodes);
        break;
    default:
        SysBeep(1);
        break;
    }
    // Replaces both masks whole, for every kind: also after the beep above and when an option
    // record is null.
    settings.leagueStyleMask = rule.styleMask;
    settings.tournamentStyleMask = rule.styleMask;
}

// The snapshot holds each field whole, in the record's own size.
static_assert(sizeof(OpponentStyles::seatStyles) == sizeof(SettingsBody::seatStyles));
static_assert(sizeof(OpponentStyles::doppelkopf) == sizeof(DoppelkopfOptions::opponentStyles));
static_assert(sizeof(OpponentStyles::schafkopf) == sizeof(SchafkopfOptions::opponentStyles));

// Has to run before ApplyOpponentRules, because different old codes become one raised code and
// cannot be worked back. The table mode is not kept. A null record leaves its codes zero;
// restoring them later with a record present would write those zeros into it.
OpponentStyles TakeOpponentStyles(const SettingsBody& settings, const DoppelkopfOptions* optionsA,
                                  const SchafkopfOptions* optionsB) {
    OpponentStyles styles{};
    std::ranges::copy(settings.seatStyles, styles.seatStyles);
    styles.leagueStyleMask = settings.leagueStyleMask;
    styles.tournamentStyleMask = settings.tournamentStyleMask;
    if (optionsA)
        std::ranges::copy(optionsA->opponentStyles, styles.doppelkopf);
    if (optionsB)
        std::ranges::copy(optionsB->opponentStyles, styles.schafkopf);
    return styles;
}

void RestoreOpponentStyles(const OpponentStyles& styles, SettingsBody& settings,
                           DoppelkopfOptions* optionsA, SchafkopfOptions* optionsB) {
    std::ranges::copy(styles.seatStyles, settings.seatStyles);
    settings.leagueStyleMask = styles.leagueStyleMask;
    settings.tournamentStyleMask = styles.tournamentStyleMask;
    if (optionsA)
        std::ranges::copy(styles.doppelkopf, optionsA->opponentStyles);
    if (optionsB)
        std::ranges::copy(styles.schafkopf, optionsB->opponentStyles);
}

void ApplyStoryStart(SettingsBody& settings, const std::int16_t draws[5]) {
    // The ranges need draws of 0 or more, since % keeps the sign of a negative one. A draw of 250
    // gives 350 dimes, with the cent 35.01 currency units.
    settings.cashDimes = 300 + draws[0] % 200; // 30.0 to 49.9 currency units
    settings.cashCents = 1;
    settings.fluidLevel = static_cast<std::int16_t>(200 + draws[1] % 100);            // ml
    settings.energyLevel = static_cast<std::int16_t>(2000 + draws[2] % 600);          // kcal
    settings.restaurantValues[0] = static_cast<std::int16_t>(2000 + draws[3] % 600);  // ml a day
    settings.restaurantValues[1] = static_cast<std::int16_t>(2000 + draws[4] % 1000); // kcal a day
}

void DrawStoryStart(SettingsBody& settings) {
    std::int16_t draws[5];
    for (auto& draw : draws)
        draw = Random();
    ApplyStoryStart(settings, draws);
}

FoyerPictureIds FoyerPictures(int cardSize) {
    // Size 1 and unknown sizes share the base pictures; size 2 gives 1442, 1443 and 1444.
    int offset = 0;
    switch (cardSize) {
    case 0:
        offset = 20;
        break;
    case 2:
        offset = 40;
        break;
    case 3:
        offset = 60;
        break;
    default:
        break;
    }
    return {1402 + offset, 1403 + offset, 1404 + offset};
}

int IdleMovieType(int draw) {
    // Six of the eleven remainders look round, four show the cat and one the skeleton: a draw of
    // 21 leaves 10, the skeleton.
    const int r = draw % 11;
    if (r <= 5)
        return 47; // looking round
    if (r <= 9)
        return 45; // the cat
    return 46;     // the skeleton
}

int RulesRowOfKind(int kind) {
    // Rows count from 1, so 0 means no row. Kinds 4 and 5 have rows 1 and 5 here, but
    // RulesKindOfRow answers -1 for those rows.
    constexpr int kRows[10] = {9, 4, 8, 2, 1, 5, 7, 3, 6, 10};
    return kind >= 0 && kind < 10 ? kRows[kind] : 0;
}

int RulesKindOfRow(int row) {
    // -1 marks a row of the list that gives no kind, -2 a row outside it. Otherwise this reverses
    // the table above and must change with it: kind 7 is row 3.
    constexpr int kKinds[10] = {-1, 3, 7, 1, -1, 8, 6, 2, 0, 9};
    return row >= 1 && row <= kRulesComboRows ? kKinds[row - 1] : -2;
}
