// The Skat table's player box: one seat's figures, line by line.
#include "views/skat/win32/SkatPlayerBox.h"

#include <algorithm>
#include <cstdio>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "views/skat/win32/SkatTableText.h"

namespace {

constexpr int kGamePointsText = 1185;
constexpr int kBalanceText = 1186;
constexpr int kStrengthText = 1187;
constexpr int kPartnerPointsText = 1188;
constexpr int kTrumpsText = 1189;
constexpr int kStakesText = 758;
constexpr int kWagerText = 638;
constexpr int kLineStep = 15;

// Writes at the pen's current place, so a caller moves the pen or writes a label first. Sixteen
// bytes hold the longest 32-bit value, eleven characters with its sign, and the terminator.
void WriteNumber(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    DrawString(text, false);
}

} // namespace

// Fills only what the deal and the controller tell; the bid limit, balance, style name, stake and
// the hiding flags keep what the caller set.
void ReadSeatFigures(SkatController& game, const SkatSeatView& shown, int seat, bool inPlay,
                     SkatPlayerBoxFacts* facts) {
    game.GetPlayerNameC(facts->name, seat);
    // The deal as the seat's table shows it: the director's at a table it runs (nothing
    // between its deals).
    const int gameType = shown.GameType();
    const int declarer = shown.Declarer();
    const bool ramsch = gameType == kSkatRamsch;
    // A Ramsch counts each seat's points, a game the declarer's and the defenders' together.
    auto pointsOf = [&](int s) { return shown.CardPoints(s); };
    facts->gamePoints = pointsOf(seat);
    const bool played = gameType == kSkatSuitGame || gameType == kSkatGrand;
    facts->partnerShown = played && seat != declarer;
    // The three seats add up to 3, so taking away this seat and the declarer leaves the partner:
    // seat 0 against declarer 2 gives 3 - 0 - 2 = 1.
    if (facts->partnerShown)
        facts->partnerPoints = pointsOf(3 - seat - declarer);
    facts->declarerInPlay = inPlay && seat == declarer && !ramsch;
    // Out of play the tallies keep their values; at the default 0 held, Draw leaves the trumps
    // line out.
    if (inPlay)
        shown.TrumpTally(seat, &facts->trumpsPlayed, &facts->trumpsHeld);
    // Forehand is the seat after the dealer.
    const int dealerSeat = shown.Dealer();
    // The clamp keeps the argument of NextSkatSeat within 0 to 2, while the dealer's icon goes by
    // the seat as reported.
    const int dealer = std::clamp<int>(dealerSeat, 0, 2);
    facts->icon = seat == dealerSeat ? 0 : seat == NextSkatSeat(dealer) ? 1 : -1;
    facts->styleCode = shown.StrategyCode(seat);
}

// The value carries on where the label left the pen. The line is used up even when dashes stand
// for the value, so hiding figures doesn't shift those below.
void SkatPlayerBox::Line(int id, int value, bool shown) {
    MoveTo(x, y);
    WriteSkatText(id);
    if (shown)
        WriteNumber(value);
    else
        DrawString("---", false);
    y += kLineStep;
}

void SkatPlayerBox::Draw(const RECT& box, const HBITMAP icons[2]) {
    TextFont(kFontArial);
    TextSize(10);
    // Every call starts again from the box, as the lines below move y on. The name stands at top +
    // 20, the bid at + 35, the game points at + 50, the balance at + 65, or + 80 below a partner's
    // line.
    x = box.left + 14;
    y = box.top + 20;
    const bool figures = !facts.hidden && !facts.bidOnly;
    MoveTo(x, y);
    DrawString(facts.name, false);
    y += kLineStep;
    MoveTo(x, y);
    DrawString(facts.bidLabel, false);
    // Tests `hidden` alone, not `figures`, so a box with `bidOnly` set still shows its limit.
    if (facts.hidden)
        DrawString("---", false);
    else
        WriteNumber(facts.bidLimit);
    y += kLineStep;
    Line(kGamePointsText, facts.gamePoints, figures);
    if (facts.partnerShown)
        Line(kPartnerPointsText, facts.partnerPoints, figures);
    Line(kBalanceText, facts.balance, figures);
    MoveTo(x, y);
    WriteSkatText(kStrengthText);
    DrawString(figures ? facts.style : "---", false);
    y += kLineStep;
    if (facts.declarerInPlay) {
        MoveTo(x, y);
        DrawString(gLanguageEnglish ? "*S*" : "ESP", false);
        y += kLineStep;
    }
    if (facts.trumpsHeld > 0) {
        MoveTo(x, y);
        WriteSkatText(kTrumpsText);
        char text[32];
        std::snprintf(text, sizeof text, "  %hd/%hd", static_cast<short>(facts.trumpsPlayed),
                      static_cast<short>(facts.trumpsHeld));
        DrawString(text, false);
        y += kLineStep;
    }
    if (facts.story) {
        y += 5;
        MoveTo(x, y);
        WriteSkatText(kStakesText);
        y += kLineStep;
        MoveTo(x, y);
        WriteSkatText(kWagerText);
        char text[32];
        // Padded to eight characters: 12.5 becomes three spaces and "12.50".
        std::snprintf(text, sizeof text, "%8.2f", facts.stake);
        DrawString(text, false);
    }
    // The -1 for no icon must be ruled out before it indexes `icons`; a picture that is null is
    // skipped.
    if (facts.icon >= 0 && icons[facts.icon])
        DrawPictureInCorner(icons[facts.icon], box, 7);
}
