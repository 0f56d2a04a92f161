// The Skat table's end-of-game panel: the closing picture with the base value, the bid and the
// skat, the factor list with its running multiplier (or the Null game line, or the Ramsch
// points), and the result lines with the recorded score.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatScoreList.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "records/SettingsLayout.h"
#include "settings/Settings.h"
#include "views/skat/win32/SkatTablePane.h"
#include "views/skat/win32/SkatTableText.h"

namespace {

constexpr int kClosingPicture = 1504;

constexpr int kPleaseWaitText = 1771;
constexpr int kBaseValueText = 1647;
constexpr int kBidValueText = 1608;
constexpr int kRamschText = 1627;
constexpr int kSuitBaseText = 1663; // + trump suit
constexpr int kGrand24Text = 1667;
constexpr int kGrand20Text = 1668;
constexpr int kGrandOuvert36Text = 1669;
constexpr int kGrandOuvert30Text = 1670;
constexpr int kGrandOuvert24Text = 2359;
constexpr int kSkatColonText = 1644;
constexpr int kScoringText = 1645;
constexpr int kWithText = 1656;
constexpr int kWithoutText = 1657;
constexpr int kGameFactorText = 1658;
constexpr int kSchneiderText = 1624;
constexpr int kAnnouncedText = 1659;
constexpr int kSchwarzText = 1625;
constexpr int kHandText = 1623;
constexpr int kOuvertText = 1626;
constexpr int kOverbidText = 2373;
constexpr int kContraText = 1661;
constexpr int kReText = 1662;
constexpr int kBockRoundText = 1758;
constexpr int kLostText = 1660;
constexpr int kPointsText = 1673;
constexpr int kNoTricksText = 1674;
constexpr int kRamschScoredText = 2358;
constexpr int kPointsSuffixText = 1642;
constexpr int kRecordedText = 1643;
constexpr int kHaveLostText = 1780;

void WriteAt(int x, int y, const char* text) {
    MoveTo(x, y);
    DrawString(text, false);
}

void WriteTextAt(int x, int y, int id) {
    MoveTo(x, y);
    WriteSkatText(id);
}

void WriteNumberRight(int right, int y, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    WriteAt(right - StringWidth(text), y, text);
}

// The distance between two lines of the panel: the font's height, and never less than the
// 15 pixels the panel is laid out with, so that no line runs into the next.
int LineStep() {
    TEXTMETRICA metrics = {};
    HDC dc = GetPortDC();
    if (!dc || !GetTextMetricsA(dc, &metrics))
        return 15;
    return std::max<int>(15, metrics.tmHeight + 1);
}

// The result line's text pair by game and outcome: the named seat's text, then the player's.
void ResultTexts(int gameType, bool won, int* named, int* own) {
    if (gameType == kSkatNull) {
        *named = won ? 1653 : 1649;
        *own = won ? 1654 : 1650;
    } else if (gameType == kSkatRamsch) {
        *named = won ? 1651 : 1649;
        *own = won ? 1652 : 1650;
    } else {
        *named = won ? 1638 : 1639;
        *own = won ? 1640 : 1641;
    }
}

} // namespace

void SkatTablePane::DrawResult() {
    SkatController* game = Skat();
    if (!game)
        return;
    PortScope port(window);
    DrawGameCount();
    if (!closingPicture)
        closingPicture = static_cast<HBITMAP>(GetResource(kPictType, kClosingPicture));
    RECT picture = {0, 0, 0, 0};
    CentreAtBottom(closingPicture, &picture);
    if (closingPicture)
        DrawPicture(closingPicture, &picture);
    WindowRect card = {0, 0, 0, 0};
    if (settings)
        settings->GetCardSetBounds(0, &card);
    TextFont(kFontArial);
    TextSize(12);
    TextFace(0);
    const int step = LineStep();
    // The column starts two card heights above the picture's bottom, but never up among the
    // result line and the score line at the picture's top (the large table's cards are tall).
    const int resultLines = picture.top + 30 + 20;
    int cardHeight = card.bottom - card.top;
    const int columnTop = std::max<int>(picture.bottom - 2 * cardHeight - 27, resultLines + step);
    // The skat's two cards stand between "Skat:" and the base value line: where the own cards
    // are too tall for that, the trick's smaller pictures show them.
    const int baseValueLine = picture.bottom - 42;
    if (settings && columnTop + 35 + cardHeight > baseValueLine - step) {
        WindowRect smaller = {0, 0, 0, 0};
        settings->GetCardSetBounds(2, &smaller);
        if (smaller.bottom - smaller.top > 0 && smaller.bottom - smaller.top < cardHeight) {
            card = smaller;
            cardHeight = card.bottom - card.top;
        }
    }
    const int left = picture.left + 70;
    const int right = (picture.left + picture.right) / 2 + 150;
    if (controlsLocked) {
        char text[kStringBufferSize];
        LoadSkatText(text, kPleaseWaitText);
        WriteAt((picture.left + picture.right - StringWidth(text)) / 2, 40, text);
        return;
    }
    const SkatDealState* state = game->dealState;
    const int type = state ? static_cast<int>(state->gameType) : static_cast<int>(kSkatUndeclared);
    if (type != kSkatNull && type <= kSkatRamsch)
        DrawBaseValue(left, picture.bottom - 42);
    WriteTextAt(left, columnTop, kBidValueText);
    if (game->bid >= 18) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", game->bid);
        DrawString(text, false);
    }
    WriteTextAt(left, columnTop + std::max(28, step + 6), kSkatColonText);
    std::int16_t first = 0, second = 0;
    game->GetSkatCards(&first, &second);
    const int skatTop = columnTop + std::max(35, step + 13);
    RECT skat = {left, skatTop, left + card.right - card.left, skatTop + cardHeight};
    DrawCard(first, &skat);
    OffsetRect(&skat, card.right - card.left + 10, 0);
    DrawCard(second, &skat);
    char text[kStringBufferSize];
    LoadSkatText(text, kScoringText);
    WriteAt(right - StringWidth(text), columnTop, text);
    if (type == kSkatNull)
        DrawGameInfo(left, picture.bottom - 45);
    else if (type == kSkatGrand || type == kSkatSuitGame)
        DrawFactorList(right, columnTop + std::max(20, step));
    else if (type == kSkatRamsch)
        DrawRamschPoints(left, right, columnTop + std::max(20, step));
    DrawLastGameNote();
    DrawResultLine(picture);
}

void SkatTablePane::DrawBaseValue(int x, int y) {
    const SkatDealState& state = *Skat()->dealState;
    WriteTextAt(x, y, kBaseValueText);
    const bool ouvert = (state.workRecord.contractByte & kContractOuvert) != 0;
    int id = kRamschText;
    if (state.gameType == kSkatSuitGame) {
        id = kSuitBaseText + std::min<int>(state.workRecord.trumpSuit, 3);
    } else if (state.gameType == kSkatGrand && ouvert) {
        const int value = settings ? settings->body.grandOuvertValue : 24;
        id = value == 30 ? kGrandOuvert30Text : value == 36 ? kGrandOuvert36Text : kGrandOuvert24Text;
    } else if (state.gameType == kSkatGrand) {
        id = settings && settings->body.skatGrandBase24 ? kGrand24Text : kGrand20Text;
    }
    WriteSkatText(id);
}

// The factors of a suit or Grand game, each line adding one to the multiplier shown.
void SkatTablePane::DrawFactorList(int right, int y) {
    SkatController* game = Skat();
    const SkatDealState& state = *game->dealState;
    // The four-seat tables' game information plate is no part of this panel: beside the
    // factors it read as a strip of the status bar lying across the result.
    const int labels = right - 170;
    // The deal state's figure counts the Game level with the matadors ("with 2, game 3").
    const int figure = state.spitzenFigure > 0 ? state.spitzenFigure - 1 : 0;
    int multiplier = figure + 1;
    TextFace(1);
    MoveTo(labels, y);
    WriteSkatText(state.withClubJack ? kWithText : kWithoutText);
    char text[32];
    std::snprintf(text, sizeof text, " %d ", figure);
    DrawString(text, false);
    WriteSkatText(kGameFactorText);
    TextFace(0);
    WriteNumberRight(right, y, multiplier);
    const int step = LineStep();
    auto factor = [&](int id, int indent) {
        y += step;
        WriteTextAt(labels + indent, y, id);
        WriteNumberRight(right, y, ++multiplier);
    };
    const std::uint8_t contract = state.workRecord.contractByte;
    const bool schneiderAnnounced = (contract & kContractSchneiderAnnounced) != 0;
    const bool schwarzAnnounced = (contract & kContractSchwarzAnnounced) != 0;
    if (state.schneiderFlag || schneiderAnnounced)
        factor(kSchneiderText, 0);
    if (schneiderAnnounced)
        factor(kAnnouncedText, 30);
    if (state.schwarzFlag || schwarzAnnounced)
        factor(kSchwarzText, 0);
    if (schwarzAnnounced)
        factor(kAnnouncedText, 30);
    if (contract & kContractHand)
        factor(kHandText, 0);
    const bool grand24 = !settings || settings->body.grandOuvertValue == 24;
    if ((contract & kContractOuvert) && (state.gameType == kSkatSuitGame || grand24))
        factor(kOuvertText, 0);
    if (game->overbidSteps > 0) {
        y += step;
        multiplier += game->overbidSteps;
        WriteTextAt(labels, y, kOverbidText);
        WriteNumberRight(right, y, multiplier);
    }
    auto doubling = [&](int id) {
        y += step;
        multiplier *= 2;
        WriteTextAt(labels, y, id);
        WriteNumberRight(right, y, multiplier);
    };
    if (game->contra)
        doubling(kContraText);
    if (game->re)
        doubling(kReText);
    if (bockFlag)
        doubling(kBockRoundText);
    if (!game->LastGameWon()) {
        y += step;
        WriteTextAt(labels, y, kLostText);
        WriteNumberRight(right, y, game->GetLastGameValue());
    }
    y += step;
    WriteTextAt(labels, y, kPointsText);
    WriteNumberRight(right, y, game->GetLastGameValue());
}

void SkatTablePane::DrawRamschPoints(int left, int right, int y) {
    SkatController* game = Skat();
    const SkatDealState& state = *game->dealState;
    char name[kStringBufferSize];
    int taken = 0;
    const int step = std::max(13, LineStep());
    for (int seat = 0; seat < 3; ++seat, y += step) {
        game->GetPlayerNameC(name, seat);
        WriteAt(left, y, name);
        if (!state.tookTrick[seat])
            WriteTextAt(left + 132, y, kNoTricksText);
        WriteNumberRight(right, y, state.cardPoints[seat]);
        taken += state.cardPoints[seat];
    }
    WriteAt(left, y, "Skat");
    WriteNumberRight(right, y, 120 - taken);
    if (bockFlag) {
        y += step;
        WriteTextAt(left, y, kBockRoundText);
        DrawString(": * 2", false);
    }
}

void SkatTablePane::DrawResultLine(const RECT& picture) {
    SkatController* game = Skat();
    const SkatScoreHeader* head = SkatScoreHead(game->listHandle);
    const SkatScoreRecord* record = LastSkatScoreRecord(game->listHandle);
    if (!head || !record)
        return;
    TextFont(kFontArial);
    TextSize(12);
    TextFace(0);
    const int y = picture.top + 30;
    const int x = picture.left + 110;
    const SkatDealState* state = game->dealState;
    const int declarer = record->declarer;
    if (declarer > 2) {
        WriteTextAt(picture.left + 130, y, kRamschScoredText);
        return;
    }
    const int type = state ? static_cast<int>(state->gameType) : static_cast<int>(kSkatUndeclared);
    const bool won = game->LastGameWon();
    char line[kStringBufferSize * 2] = {};
    char part[kStringBufferSize];
    if (type == kSkatRamsch && !won) {
        // Every seat charged in the last record, joined by " & ".
        for (int seat = 0; seat < 3; ++seat) {
            if (!record->seatValue[seat])
                continue;
            if (line[0])
                std::strncat(line, " & ", sizeof line - std::strlen(line) - 1);
            game->GetPlayerNameC(part, seat);
            std::strncat(line, part, sizeof line - std::strlen(line) - 1);
        }
        LoadSkatText(part, kHaveLostText);
        std::strncat(line, part, sizeof line - std::strlen(line) - 1);
    } else {
        int named = 0, own = 0;
        ResultTexts(type, won, &named, &own);
        if (declarer != 0)
            game->GetPlayerNameC(line, declarer);
        LoadSkatText(part, declarer == 0 ? own : named);
        std::strncat(line, part, sizeof line - std::strlen(line) - 1);
        if (type != kSkatNull && type != kSkatRamsch && state) {
            std::snprintf(part, sizeof part, "%d", state->cardPoints[0]);
            std::strncat(line, part, sizeof line - std::strlen(line) - 1);
            LoadSkatText(part, kPointsSuffixText);
            std::strncat(line, part, sizeof line - std::strlen(line) - 1);
        }
    }
    WriteAt(x, y, line);
    MoveTo(x, y + std::max(20, LineStep()));
    WriteSkatText(kRecordedText);
    std::snprintf(part, sizeof part, "%d", game->GetLastGameValue());
    DrawString(part, false);
}
