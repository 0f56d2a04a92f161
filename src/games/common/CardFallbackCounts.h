// The count of computer cards that no card routine chose, so that the dispatcher of a game line
// played the lowest legal card instead: kept by game group, phase, role and the routine
// that ended without a card. Tests, the headless series and the debug report read it to see
// where the play still falls back. Each line names its own groups, roles and routines.
#pragma once

#include <cstdint>

// The names of one line's cells, in the order of its indices.
struct FallbackNames {
    const char* const* groups;
    int groupCount;
    const char* const* roles;
    int roleCount;
    const char* const* routines;
    int routineCount;
};

class CardFallbackCounts {
  public:
    static constexpr int kMaxGroups = 8;
    static constexpr int kPhases = 3; // opening, middle, end
    static constexpr int kMaxRoles = 3;
    static constexpr int kMaxRoutines = 40;

    explicit CardFallbackCounts(const FallbackNames& lineNames);

    int Groups() const { return groupCount; }

    void Reset();
    // Books one computer card; fellBack tells that no routine chose it. Indices out of range
    // book nothing.
    void CountCard(int group, int phase, int role, int routine, bool fellBack);
    // The same with the line's enumerations of roles and routines.
    template <class Role, class Routine>
    void CountCard(int group, int phase, Role role, Routine routine, bool fellBack) {
        CountCard(group, phase, static_cast<int>(role), static_cast<int>(routine), fellBack);
    }

    std::uint32_t Fallbacks(int group, int phase, int role, int routine) const;
    template <class Role, class Routine>
    std::uint32_t Fallbacks(int group, int phase, Role role, Routine routine) const {
        return Fallbacks(group, phase, static_cast<int>(role), static_cast<int>(routine));
    }
    std::uint32_t FallbacksOfGroup(int group) const;
    std::uint32_t FallbacksOfRoutine(int routine) const;
    template <class Routine> std::uint32_t FallbacksOfRoutine(Routine routine) const {
        return FallbacksOfRoutine(static_cast<int>(routine));
    }
    std::uint32_t CardsOfGroup(int group) const;
    std::uint32_t TotalFallbacks() const;
    std::uint32_t TotalCards() const;

    // The debug report: a line per group (fall-backs of cards), then a line per cell with
    // fall-backs ("group phase role routine count"). Always ends the text within capacity;
    // answers the length the full report needs, without its end byte.
    int WriteReport(char* text, int capacity) const;

    const char* GroupName(int group) const;
    static const char* PhaseName(int phase);
    const char* RoleName(int role) const;
    template <class Role> const char* RoleName(Role role) const {
        return RoleName(static_cast<int>(role));
    }
    const char* RoutineName(int routine) const;
    template <class Routine> const char* RoutineName(Routine routine) const {
        return RoutineName(static_cast<int>(routine));
    }

  private:
    bool IsCell(int group, int phase, int role) const;
    bool IsRoutine(int routine) const { return routine >= 0 && routine < routineCount; }

    FallbackNames names;
    int groupCount;
    int roleCount;
    int routineCount;
    std::uint32_t fallbacks[kMaxGroups][kPhases][kMaxRoles][kMaxRoutines] = {};
    std::uint32_t cards[kMaxGroups][kPhases][kMaxRoles] = {};
};
