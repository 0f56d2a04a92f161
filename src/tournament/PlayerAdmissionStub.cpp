// Until admission joins: participants by their player numbers, names by the settings and the
// computer players' string list.
#include <cstdio>

#include "platform/StringLists.h"
#include "settings/Settings.h"
#include "tournament/DirectorRows.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/TournamentDirector.h"

bool IsParticipant(const TournamentDirector& d, int player) {
    Handle list = d.lists.List(kParticipantList);
    for (int i = 0; i < TotalParticipants(list); ++i)
        if (GetParticipant(list, i).player == player)
            return true;
    return false;
}

void GetSeatName(const TournamentDirector& d, char* out, int n) {
    Handle list = d.lists.List(kParticipantList);
    char text[256] = {};
    if (list && n >= 0 && n < NamedParticipants(list))
        std::snprintf(text, sizeof text, "%.28s", GetParticipant(list, n).name);
    else if (d.rules && (n == 0 || (d.series.seriesMode == kSingleTableMode && n <= 2)))
        std::snprintf(text, sizeof text, "%.28s", d.rules->body.playerNames[n]);
    else
        GetIndString(text, 1500, static_cast<std::int16_t>(n));
    std::snprintf(out, 29, "%.27s", text);
}
