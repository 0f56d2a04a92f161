// The fall-back count of a card dispatcher and its debug report.
#include "games/common/CardFallbackCounts.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const kPhaseNames[CardFallbackCounts::kPhases] = {"opening", "middle", "end"};

// Limits a line's own count to the fixed table size: with a limit of 40, a count of 50 becomes 40
// and -1 becomes 0. Names past the limit are never read, and cards booked for them are dropped.
int Within(int count, int limit) {
    return count < 0 ? 0 : (count > limit ? limit : count);
}

// Appends like snprintf at the text's current length and keeps count of the full length.
struct ReportText {
    char* text;
    int capacity;
    int length = 0;

    template <class... Args> void Add(const char* format, Args... args) {
        // Room may go negative, because length counts text that did not fit: capacity 10 after 25
        // characters gives -15. snprintf accepts a null pointer with size 0 and then only answers
        // the length, so measuring goes on after the buffer is full.
        const int room = capacity - length;
        char* at = room > 0 ? text + length : nullptr;
        const int n =
            std::snprintf(at, room > 0 ? static_cast<std::size_t>(room) : 0, format, args...);
        // A negative answer is a formatting error; adding it would move the next write backwards.
        if (n > 0)
            length += n;
    }
};

} // namespace

// Copies the pointers to the name tables, not the tables, so these must outlive this object. The
// limited counts, not the ones inside names, bound each later check and loop.
CardFallbackCounts::CardFallbackCounts(const FallbackNames& lineNames)
    : names(lineNames), groupCount(Within(lineNames.groupCount, kMaxGroups)),
      roleCount(Within(lineNames.roleCount, kMaxRoles)),
      routineCount(Within(lineNames.routineCount, kMaxRoutines)) {}

void CardFallbackCounts::Reset() {
    std::memset(fallbacks, 0, sizeof fallbacks);
    std::memset(cards, 0, sizeof cards);
}

bool CardFallbackCounts::IsCell(int group, int phase, int role) const {
    return group >= 0 && group < groupCount && phase >= 0 && phase < kPhases && role >= 0 &&
           role < roleCount;
}

// An unknown routine drops the card as well, even when fellBack is false. Both tables therefore
// cover the same cards, and a cell's fall-backs over its routines come from cards counted in that
// cell.
void CardFallbackCounts::CountCard(int group, int phase, int role, int routine, bool fellBack) {
    if (!IsCell(group, phase, role) || !IsRoutine(routine))
        return;
    ++cards[group][phase][role];
    if (fellBack)
        ++fallbacks[group][phase][role][routine];
}

std::uint32_t CardFallbackCounts::Fallbacks(int group, int phase, int role, int routine) const {
    if (!IsCell(group, phase, role) || !IsRoutine(routine))
        return 0;
    return fallbacks[group][phase][role][routine];
}

std::uint32_t CardFallbackCounts::FallbacksOfGroup(int group) const {
    if (group < 0 || group >= groupCount)
        return 0;
    std::uint32_t sum = 0;
    for (const auto& phase : fallbacks[group])
        for (const auto& role : phase)
            for (std::uint32_t n : role)
                sum += n;
    return sum;
}

std::uint32_t CardFallbackCounts::FallbacksOfRoutine(int routine) const {
    if (!IsRoutine(routine))
        return 0;
    std::uint32_t sum = 0;
    // Walks the full tables, unused groups and roles included; those stay zero because CountCard
    // refuses their indices.
    for (const auto& group : fallbacks)
        for (const auto& phase : group)
            for (const auto& role : phase)
                sum += role[routine];
    return sum;
}

std::uint32_t CardFallbackCounts::CardsOfGroup(int group) const {
    if (group < 0 || group >= groupCount)
        return 0;
    std::uint32_t sum = 0;
    for (const auto& phase : cards[group])
        for (std::uint32_t n : phase)
            sum += n;
    return sum;
}

std::uint32_t CardFallbackCounts::TotalFallbacks() const {
    std::uint32_t sum = 0;
    for (int g = 0; g < groupCount; ++g)
        sum += FallbacksOfGroup(g);
    return sum;
}

std::uint32_t CardFallbackCounts::TotalCards() const {
    std::uint32_t sum = 0;
    for (int g = 0; g < groupCount; ++g)
        sum += CardsOfGroup(g);
    return sum;
}

const char* CardFallbackCounts::GroupName(int group) const {
    return group >= 0 && group < groupCount ? names.groups[group] : "?";
}

const char* CardFallbackCounts::PhaseName(int phase) {
    return phase >= 0 && phase < kPhases ? kPhaseNames[phase] : "?";
}

const char* CardFallbackCounts::RoleName(int role) const {
    return role >= 0 && role < roleCount ? names.roles[role] : "?";
}

const char* CardFallbackCounts::RoutineName(int routine) const {
    return IsRoutine(routine) ? names.routines[routine] : "?";
}

// Can be called twice: with a null text it only measures, and a buffer of the answer plus one byte
// then holds the whole report, provided no card is booked in between.
int CardFallbackCounts::WriteReport(char* text, int capacity) const {
    if (!text)
        capacity = 0;
    if (capacity > 0)
        text[0] = '\0';
    ReportText out{text, capacity};
    // The casts match %lu, since uint32_t need not be unsigned long on each platform.
    out.Add("fall-backs %lu of %lu computer cards\n", static_cast<unsigned long>(TotalFallbacks()),
            static_cast<unsigned long>(TotalCards()));
    // Groups without a counted card get no line, so a missing group means no cards rather than no
    // fall-backs.
    for (int g = 0; g < groupCount; ++g)
        if (CardsOfGroup(g) > 0)
            out.Add("%s: %lu of %lu\n", names.groups[g],
                    static_cast<unsigned long>(FallbacksOfGroup(g)),
                    static_cast<unsigned long>(CardsOfGroup(g)));
    for (int g = 0; g < groupCount; ++g)
        for (int p = 0; p < kPhases; ++p)
            for (int r = 0; r < roleCount; ++r)
                for (int n = 0; n < routineCount; ++n)
                    if (fallbacks[g][p][r][n] > 0)
                        out.Add("  %s, %s, %s, %s: %lu\n", names.groups[g], kPhaseNames[p],
                                names.roles[r], names.routines[n],
                                static_cast<unsigned long>(fallbacks[g][p][r][n]));
    return out.length;
}
