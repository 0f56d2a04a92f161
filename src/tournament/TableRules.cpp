/*
 * Turns the rule fields of a Doppelkopf or Schafkopf option record into a flat list of 32-bit
 * values and back. One walk per game fixes which fields travel and in which order, and reading,
 * writing and counting all go through it, so they cannot drift apart. The list carries no field
 * names, so both ends must use the same walk. An incoming list is tried on a copy of the record
 * before the real one is touched.
 */
#include "tournament/TableRules.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

#include "records/OptionRecordLayouts.h"
#include "settings/RecordCleanUp.h"

namespace {

// Each rule field of a record in the order the values travel; the walk serves reading a record
// (const) and writing one.
template <class Record, class Visit> void ForEachDoppelkopfRule(Record& o, Visit&& visit) {
    // A braced list needs pointers of one type, so a field of another type goes in a separate run
    // or visit. The order across the runs is the order of the list: these 14 fields take indexes 0
    // to 13, bockEvents 14 and allowedGames 15. Adding, removing or moving a field changes what
    // each later index means to the other end.
    for (auto* field : {&o.ruleValue2, &o.announcementsOn, &o.secondHeartTenWins,
                        &o.cardExchange, &o.requiredSolos, &o.requiredSoloCount, &o.misplayLoses,
                        &o.diamondAcesTop, &o.specialPairTop, &o.throwInAllowed, &o.throwInKings,
                        &o.throwInNines, &o.bockOn, &o.bockGames})
        visit(*field);
    visit(o.bockEvents);
    visit(o.allowedGames);
    for (auto* field :
         {&o.seriesEnd, &o.seriesGameCount, &o.seriesTarget, &o.timeLimitMode, &o.timeLimitMinutes})
        visit(*field);
    for (auto* field : {&o.foxCaughtPoint, &o.foxLastTrickPoint, &o.charlieLastTrickPoint,
                        &o.charlieCaughtPoint, &o.fortyPointTrickPoint, &o.ruleValue78,
                        &o.soloistLeads, &o.exchangeRule, &o.exchangeTrumpLimit,
                        &o.throwInPenalty, &o.withoutNines, &o.specialTopCard,
                        &o.heartsTrickPoint, &o.throwInNeedsBoth})
        visit(*field);
}

template <class Record, class Visit> void ForEachSchafkopfRule(Record& o, Visit&& visit) {
    // The same rule of order holds here: this run fills indexes 0 to 15, so additionalPoints is
    // value 16. The two partner cards travel as separate values, 41 and 42.
    for (auto* field : {&o.partnershipMode, &o.officialRules, &o.doubleRe, &o.supResup,
                        &o.toutGames, &o.ruleValue32, &o.requiredSolo, &o.declarerLeads,
                        &o.requiredSoloCount, &o.misplayLoses, &o.allPassRule, &o.trumpSuit,
                        &o.ruleValue54, &o.ruleValue56, &o.ruleValue60, &o.bockGames})
        visit(*field);
    for (auto* field : {&o.additionalPoints, &o.allowedGames, &o.seriesEnd, &o.seriesGameCount,
                        &o.seriesTarget, &o.timeLimitMode, &o.timeLimitMinutes})
        visit(*field);
    for (auto* field :
         {&o.withLaufende, &o.noCalledAceRules, &o.baseStake, &o.schneiderStake, &o.schwarzStake,
          &o.soloStake, &o.soloSchneiderStake, &o.soloSchwarzStake, &o.begStake, &o.youStake,
          &o.laufendeStake, &o.ramschStake, &o.noTrickStake})
        visit(*field);
    visit(o.shootTheMoonStake);
    for (auto* field : {&o.laufendeFrom, &o.soloLaufendeFrom, &o.withPot, &o.callAnyAce,
                        &o.partnerCards[0], &o.partnerCards[1], &o.withSuitSolo, &o.firstTrick,
                        &o.calledSuitLeadBan, &o.catchTheFox, &o.shortDeck})
        visit(*field);
}

template <class Record, class Walk> std::vector<std::int32_t> ValuesOf(Record& o, Walk walk) {
    std::vector<std::int32_t> values;
    walk(o, [&](const auto& field) { values.push_back(static_cast<std::int32_t>(field)); });
    return values;
}

// Writes the values into the record's rule fields; false (the record partly written) when a
// value does not fit its field.
template <class Record, class Walk>
bool WriteValues(Record& o, std::span<const std::int32_t> values, Walk walk) {
    // The values are read without a bounds check, so the caller must have compared their count
    // with the walk's first.
    std::size_t next = 0;
    bool fits = true;
    walk(o, [&](auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        const std::int32_t value = values[next++];
        // Only 16-bit signed fields are checked here: 40000 clears fits, yet the walk goes on and
        // writes the remaining fields. If the cast changes a value in a field of another type,
        // Take finds out when it reads the copy back.
        if constexpr (std::is_same_v<Field, std::int16_t>)
            fits = fits && value >= std::numeric_limits<std::int16_t>::min() &&
                   value <= std::numeric_limits<std::int16_t>::max();
        field = static_cast<Field>(value);
    });
    return fits;
}

template <class Record, class Walk>
std::size_t CountOf(Walk walk) {
    // The count depends on the walk and not on the contents, so a zeroed record is enough to get
    // it.
    Record probe{};
    return ValuesOf(probe, walk).size();
}

// Into a copy of the record first: the rules are taken only when the copy holds every value and
// the settings' clean-up leaves every rule as it came.
template <class Record, class Walk>
TableRulesAnswer Take(Record& record, std::span<const std::int32_t> values, Walk walk,
                      bool (*cleanUp)(Record*)) {
    if (values.size() != CountOf<Record>(walk))
        return TableRulesAnswer::kWrongCount;
    // The copy starts from the whole record, so the clean-up sees the incoming rules together with
    // the player's other settings.
    Record copy;
    std::memcpy(&copy, &record, sizeof copy);
    if (!WriteValues(copy, values, walk))
        return TableRulesAnswer::kNotHeld;
    cleanUp(&copy);
    // The clean-up's own answer is not used. Reading the rules back shows whether it changed one:
    // if a value came as 7 and reads back as 5, the whole list is refused.
    const std::vector<std::int32_t> kept = ValuesOf(copy, walk);
    if (!std::equal(kept.begin(), kept.end(), values.begin(), values.end()))
        return TableRulesAnswer::kNotHeld;
    // Only the rule fields are written, so whatever the clean-up did to other fields stays behind
    // in the copy. The result needs no check because the same values have just fitted the copy.
    WriteValues(record, values, walk);
    return TableRulesAnswer::kTaken;
}

// A function template cannot be passed as an argument by itself, so these lambdas wrap the walks.
// Their auto& parameter accepts a const record for reading as well as a writable one.
constexpr auto kDoppelkopfWalk = [](auto& o, auto&& visit) { ForEachDoppelkopfRule(o, visit); };
constexpr auto kSchafkopfWalk = [](auto& o, auto&& visit) { ForEachSchafkopfRule(o, visit); };

} // namespace

std::vector<std::int32_t> TableRuleValues(GameKind game, const DoppelkopfOptions& a,
                                          const SchafkopfOptions& b) {
    if (game == GameKind::kDoppelkopf)
        return ValuesOf(a, kDoppelkopfWalk);
    if (game == GameKind::kSchafkopf)
        return ValuesOf(b, kSchafkopfWalk);
    return {};
}

// Only the record of the given game can change; the other one is left alone, and a game that is
// neither of the two changes nothing.
TableRulesAnswer TakeTableRules(GameKind game, std::span<const std::int32_t> values,
                                DoppelkopfOptions& a, SchafkopfOptions& b) {
    if (game == GameKind::kDoppelkopf)
        return Take(a, values, kDoppelkopfWalk, &CleanUpDoppelkopfOptions);
    if (game == GameKind::kSchafkopf)
        return Take(b, values, kSchafkopfWalk, &CleanUpSchafkopfOptions);
    return TableRulesAnswer::kNoFourSeatGame;
}
