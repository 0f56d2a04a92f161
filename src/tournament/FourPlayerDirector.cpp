/*
 * Chooses for each director operation between the four-seat rules of Doppelkopf and Schafkopf and
 * the inherited three-seat behaviour. The choice mostly hangs on series.gameKind, which
 * StartSeries takes from the open table, so the kind must be set before pairings are counted,
 * styles chosen or playoffs drawn. The two option records supply the end rules of a series; a
 * host's table rules overwrite them for a while, with the player's own values kept aside until
 * RestoreOwnRules. CreateDirector sets up the global director, and the free functions at the end
 * also accept a director of another type.
 */
#include "tournament/FourPlayerDirector.h"

#include "games/fourseat/SeriesEnd.h"
#include "platform/Alerts.h"
#include "platform/GameKind.h"
#include "records/OptionRecordLayouts.h"
#include "settings/Settings.h"
#include "tournament/ComputerStyles.h"
#include "tournament/DirectedTable.h"
#include "tournament/DirectorRows.h"
#include "tournament/Pairings.h"
#include "tournament/TableRules.h"
#include "tournament/TournamentRounds.h"

// Kind none is not a four-seat kind, so until a game is chosen the operations below go to the
// inherited director.
bool FourPlayerDirector::IsFourSeatKind() const {
    const GameKind kind = GameKindOf(series.gameKind);
    return kind == GameKind::kDoppelkopf || kind == GameKind::kSchafkopf;
}

void FourPlayerDirector::InstallOptionRecords(GameController* skat, Settings* rulesObject,
                                              DoppelkopfOptions* a, SchafkopfOptions* b,
                                              DirectedTable* table) {
    optionsA = a;
    optionsB = b;
    series.gameKind = static_cast<std::int8_t>(GameKindNumber(GameKind::kNone));
    Init(skat, rulesObject, table);
}

void FourPlayerDirector::SetGameKind(std::int8_t kind) {
    series.gameKind = kind;
    // Only Skat gets three seats; every other kind, none included, gets four.
    seatsPerTable =
        static_cast<std::int16_t>(GameKindOf(kind) == GameKind::kSkat ? kThreeSeats : kFourSeats);
}

void FourPlayerDirector::StartSeries() {
    // A series plays the game of the open table; a saved series keeps the kind of its file.
    if (localTable)
        SetGameKind(static_cast<std::int8_t>(localTable->GetGameCode()));
    // The kind and the seat count are set before the inherited start, because the overrides it may
    // reach choose their rules by them.
    WindowedDirector::StartSeries();
}

bool FourPlayerDirector::ReceiveTableRules(GameKind kind, std::span<const std::int32_t> values) {
    if (!optionsA || !optionsB)
        return TournamentDirector::ReceiveTableRules(kind, values);
    // Every kind but Doppelkopf uses the Schafkopf copy.
    std::optional<std::vector<std::int32_t>>& own =
        kind == GameKind::kDoppelkopf ? ownRulesA : ownRulesB;
    // Read before TakeTableRules, which writes the host's values over the record.
    const std::vector<std::int32_t> before = TableRuleValues(kind, *optionsA, *optionsB);
    const TableRulesAnswer answer = TakeTableRules(kind, values, *optionsA, *optionsB);
    if (answer != TableRulesAnswer::kTaken) {
        DebugBox("Table rules refused:", static_cast<std::int32_t>(answer));
        return false;
    }
    // Only the first accepted set is preceded by the player's own rules. With an own value of 1
    // and host values 2 and then 3, the copy stays 1; storing again would keep the first host's 2
    // as the player's own.
    if (!own)
        own = before;
    ReceiveTableGame(kind);
    return true;
}

void FourPlayerDirector::RestoreOwnRules() {
    TournamentDirector::RestoreOwnRules();
    if (optionsA && optionsB) {
        if (ownRulesA)
            TakeTableRules(GameKind::kDoppelkopf, *ownRulesA, *optionsA, *optionsB);
        if (ownRulesB)
            TakeTableRules(GameKind::kSchafkopf, *ownRulesB, *optionsA, *optionsB);
    }
    // Emptied even when there was nothing to put back, so that the next host's rules make a fresh
    // copy of the record as it then stands.
    ownRulesA.reset();
    ownRulesB.reset();
}

int FourPlayerDirector::CountPairings(int players, std::int16_t* pairings) {
    if (IsFourSeatKind())
        return CountFourSeatRoundRobinDays(players, pairings);
    return WindowedDirector::CountPairings(players, pairings);
}

void FourPlayerDirector::MakePlayoffRound() {
    if (IsFourSeatKind())
        MakeFourSeatPlayoffRound(*this);
    else
        WindowedDirector::MakePlayoffRound();
}

void FourPlayerDirector::ChooseComputerStyle(bool fixed, int player, std::int32_t mask,
                                             ParticipantRow* row) {
    if (!IsFourSeatKind()) {
        WindowedDirector::ChooseComputerStyle(fixed, player, mask, row);
        return;
    }
    // ChooseStyle gets the four-seat test, draw and fixed style in place of the three-seat ones;
    // the result is stored as one byte.
    row->style = static_cast<std::uint8_t>(
        ChooseStyle(series.seriesMode, rules, fixed, player, mask, AllowsFourSeatStyle,
                    DrawFourSeatStyle, FixedFourSeatStyle(series.gameKind, player)));
}

// Goes by the kind passed in, not by series.gameKind. Skat is judged by the inherited rule,
// Doppelkopf by its own record and every other kind by the Schafkopf record.
bool FourPlayerDirector::IsSeriesOverByOptions(Handle statistics, std::int8_t kind) {
    if (GameKindOf(kind) == GameKind::kSkat)
        return IsSeriesOver(statistics);
    // Keeps its default values when the record of the kind is not installed.
    SeriesEndRule rule;
    if (GameKindOf(kind) == GameKind::kDoppelkopf && optionsA)
        rule = {optionsA->seriesEnd, optionsA->seriesGameCount, optionsA->seriesTarget};
    else if (GameKindOf(kind) != GameKind::kDoppelkopf && optionsB)
        rule = {optionsB->seriesEnd, optionsB->seriesGameCount, optionsB->seriesTarget};
    // The leading :: is needed: inside the class the plain name finds the member function, which
    // hides the free one.
    return ::IsSeriesOverByOptions(statistics, rule, series.seriesMode);
}

FourPlayerDirector* CreateDirector(GameController* skat, Settings* rulesObject,
                                   DoppelkopfOptions* optionsA, SchafkopfOptions* optionsB) {
    FourPlayerDirector* director = AsFourPlayerDirector(gDirector);
    if (!director) {
        director = new FourPlayerDirector;
        gDirector = director;
    }
    // Passing the director's own table back in keeps an open table through a repeated
    // initialisation.
    director->InstallOptionRecords(skat, rulesObject, optionsA, optionsB, director->localTable);
    return director;
}

// The cast also gives null for a null director, so CreateDirector can test gDirector before one
// exists.
FourPlayerDirector* AsFourPlayerDirector(TournamentDirector* director) {
    return dynamic_cast<FourPlayerDirector*>(director);
}

bool IsSeriesOverByOptions(TournamentDirector* director, Handle gameList, GameKind gameCode) {
    if (!director)
        return false;
    if (FourPlayerDirector* four = AsFourPlayerDirector(director))
        return four->IsSeriesOverByOptions(gameList, static_cast<std::int8_t>(gameCode));
    // A director without four-seat tables can end only a Skat series; for another game the answer
    // is false.
    return gameCode == GameKind::kSkat && director->IsSeriesOver(gameList);
}
