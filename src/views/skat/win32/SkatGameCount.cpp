// The Skat table's game count and the player's position on the status bar.
#include "views/skat/win32/SkatGameCount.h"

#include <cstdio>
#include <cstring>

#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "views/skat/win32/SkatTableText.h"

namespace {

constexpr int kCountGamesText = 1131;
constexpr int kCountOfText = 1132;
constexpr int kForehandText = 2374; // 2375 Middlehand, 2376 Rearhand

} // namespace

void SkatGameCount::Draw(const RECT& bar, int sideColumn, int inset) const {
    const int right = bar.right - sideColumn - 5;
    const int baseline = bar.bottom - inset - 4;
    TextFont(kFontArial);
    TextSize(10);
    char text[kStringBufferSize * 2];
    char part[kStringBufferSize];
    std::snprintf(text, sizeof text, "%d", facts.games);
    LoadSkatText(part, kCountGamesText);
    std::strncat(text, part, sizeof text - std::strlen(text) - 1);
    if (facts.ofSeries) {
        LoadSkatText(part, kCountOfText);
        std::strncat(text, part, sizeof text - std::strlen(text) - 1);
        std::snprintf(part, sizeof part, "%d", facts.seriesGames);
        std::strncat(text, part, sizeof text - std::strlen(text) - 1);
    }
    const int width = StringWidth(text);
    MoveTo(right - width, baseline);
    DrawString(text, false);
    if (!facts.positionShown)
        return;
    // The player sits at seat 0, and forehand is the seat after the dealer: the dealer's
    // seat gives the player's position (0 forehand, 1 middlehand, 2 rearhand).
    static constexpr int kPositionByDealer[3] = {2, 1, 0};
    LoadSkatText(part, kForehandText + kPositionByDealer[facts.dealer]);
    const int free = bar.right - sideColumn - width - bar.left;
    MoveTo(bar.left + free / (facts.bock ? 3 : 2), baseline);
    DrawString(part, false);
}
