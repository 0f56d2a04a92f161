// The Skat table's end-of-game panel: the closing picture's columns, the base value, the bid
// and the skat, the factor list with its running multiplier (or the Null game line, or the
// Ramsch points), and the result lines with the recorded score.
#include "views/skat/win32/SkatResultPanel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "games/skat/SkatGameValues.h"
#include "games/skat/SkatScoreList.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"
#include "records/SettingsLayout.h"
#include "settings/Settings.h"
#include "views/skat/win32/SkatTableText.h"

namespace {

constexpr int kPleaseWaitText = 1771;
constexpr int kBaseValueText = 1647;
constexpr int kPanelBidValueText = 1608;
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
constexpr int kPanelContraText = 1661;
constexpr int kPanelReText = 1662;
constexpr int kPanelBockRoundText = 1758;
constexpr int kLostText = 1660;
constexpr int kPointsText = 1673;
constexpr int kNoTricksText = 1674;
constexpr int kRamschScoredText = 2358;
// The Ramsch points' column: the seats' names, "no trick" beside them, the points at its right.
constexpr int kRamschColumnWidth = 170;
constexpr int kRamschNoTrickOffset = 75;
constexpr int kPointsSuffixText = 1642;
constexpr int kRecordedText = 1643;
constexpr int kHaveLostText = 1780;
constexpr int kPanelGameText = 1634;
constexpr int kLastGameNoteText = 1710;

int FactorText(SkatFactor factor) {
    switch (factor) {
    case SkatFactor::kSchneider:
        return kSchneiderText;
    case SkatFactor::kSchwarz:
        return kSchwarzText;
    case SkatFactor::kSchneiderAnnounced:
    case SkatFactor::kSchwarzAnnounced:
        return kAnnouncedText;
    case SkatFactor::kHand:
        return kHandText;
    case SkatFactor::kOuvert:
        return kOuvertText;
    case SkatFactor::kOverbid:
        return kOverbidText;
    case SkatFactor::kContra:
        return kPanelContraText;
    case SkatFactor::kRe:
        return kPanelReText;
    case SkatFactor::kBock:
        return kPanelBockRoundText;
    }
    return kPointsText;
}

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

void Append(char* line, std::size_t size, const char* part) {
    std::strncat(line, part, size - std::strlen(line) - 1);
}

SIZE PanelCardSetSize(Settings* settings, int set) {
    WindowRect bounds = {0, 0, 0, 0};
    if (settings)
        settings->GetCardSetBounds(set, &bounds);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

} // namespace

SkatResultFacts ReadResultFacts(const SkatSeatView& shown, Settings* settings) {
    SkatResultFacts facts;
    facts.dealt = shown.HasDeal();
    if (facts.dealt) {
        facts.gameType = shown.GameType();
        facts.trumpSuit = shown.TrumpSuit();
        facts.contract = shown.Contract();
        facts.matadorsFigure = shown.MatadorsFigure();
        facts.withClubJack = shown.WithClubJack();
        facts.schneider = shown.Schneider();
        facts.schwarz = shown.Schwarz();
        facts.declarerPoints = shown.CardPoints(shown.Declarer());
        for (int view = 0; view < 3; ++view) {
            facts.seatPoints[view] = shown.CardPoints(view);
            facts.tookTrick[view] = shown.TookTrick(view);
        }
    }
    facts.hasLine = shown.LastLine(&facts.line);
    facts.bid = shown.GameBid();
    int first = 0, second = 0;
    shown.EndSkat(&first, &second);
    facts.skat[0] = static_cast<std::int16_t>(first);
    facts.skat[1] = static_cast<std::int16_t>(second);
    facts.overbidSteps = shown.OverbidSteps();
    facts.contra = shown.Contra();
    facts.re = shown.Re();
    facts.won = shown.LastWon();
    // The value as this table shows a line, by its own settings.
    if (facts.hasLine)
        facts.value = SkatLineValue(facts.line, settings ? &settings->body : nullptr);
    if (settings) {
        facts.grandOuvertValue = settings->body.grandOuvertValue;
        facts.grandBase24 = settings->body.skatGrandBase24 != 0;
    }
    facts.card = PanelCardSetSize(settings, 0);
    facts.smallCard = PanelCardSetSize(settings, 2);
    return facts;
}

SkatResultColumns SkatResultPanel::Columns(const RECT& picture, SIZE card, SIZE smallCard,
                                           int step) {
    SkatResultColumns columns;
    columns.step = step;
    columns.card = card;
    // The column starts two card heights above the picture's bottom, but never up among the
    // result line and the score line at the picture's top (the large table's cards are tall).
    const int resultLines = picture.top + 30 + 20;
    columns.top = std::max<int>(picture.bottom - 2 * card.cy - 27, resultLines + step);
    // The skat's two cards stand between "Skat:" and the base value line: where the own cards
    // are too tall for that, the trick's smaller pictures show them.
    columns.baseValueLine = picture.bottom - 42;
    if (columns.top + 35 + card.cy > columns.baseValueLine - step && smallCard.cy > 0 &&
        smallCard.cy < card.cy)
        columns.card = smallCard;
    columns.left = picture.left + 70;
    columns.right = (picture.left + picture.right) / 2 + 150;
    columns.skatTop = columns.top + std::max(35, step + 13);
    return columns;
}

void SkatResultPanel::DrawLastGameNote(bool nullGame) {
    TextFont(nullGame ? kFontCourierNew : kFontArial);
    TextSize(12);
    TextFace(nullGame ? 0 : 1);
    MoveTo(130, 20);
    WriteSkatText(kLastGameNoteText);
    TextFace(0);
}

SkatResultPanel::SkatResultPanel(const SkatResultFacts& facts, const RECT& picture)
    : facts(facts), picture(picture) {}

void SkatResultPanel::Draw(const CardDrawer& drawCard) const {
    TextFont(kFontArial);
    TextSize(12);
    TextFace(0);
    const SkatResultColumns at = Columns(picture, facts.card, facts.smallCard, LineStep());
    if (facts.waiting) {
        char text[kStringBufferSize];
        LoadSkatText(text, kPleaseWaitText);
        WriteAt((picture.left + picture.right - StringWidth(text)) / 2, 40, text);
        return;
    }
    const int type = facts.gameType;
    if (type != kSkatNull && type <= kSkatRamsch)
        DrawBaseValue(at.left, at.baseValueLine);
    WriteTextAt(at.left, at.top, kPanelBidValueText);
    if (facts.bid >= 18) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", facts.bid);
        DrawString(text, false);
    }
    WriteTextAt(at.left, at.top + std::max(28, at.step + 6), kSkatColonText);
    RECT skat = {at.left, at.skatTop, at.left + at.card.cx, at.skatTop + at.card.cy};
    drawCard(facts.skat[0], skat);
    OffsetRect(&skat, at.card.cx + 10, 0);
    drawCard(facts.skat[1], skat);
    char text[kStringBufferSize];
    LoadSkatText(text, kScoringText);
    WriteAt(at.right - StringWidth(text), at.top, text);
    if (type == kSkatNull) {
        // The Null game's name says all its levels.
        WriteTextAt(at.left, picture.bottom - 45, kPanelGameText);
        DrawString(": ", false);
        DrawString(facts.gameName, false);
    } else if (type == kSkatGrand || type == kSkatSuitGame) {
        DrawFactorList(at.right, at.top + std::max(20, at.step));
    } else if (type == kSkatRamsch) {
        // In the column of a suit game's factors, right of the skat's cards.
        DrawRamschPoints(at.right - kRamschColumnWidth, at.right, at.top + std::max(20, at.step));
    }
    if (facts.lastGame)
        DrawLastGameNote(type == kSkatNull);
    DrawResultLine();
}

void SkatResultPanel::DrawBaseValue(int x, int y) const {
    WriteTextAt(x, y, kBaseValueText);
    const bool ouvert = (facts.contract & kContractOuvert) != 0;
    int id = kRamschText;
    if (facts.gameType == kSkatSuitGame) {
        id = kSuitBaseText + std::min<int>(facts.trumpSuit, 3);
    } else if (facts.gameType == kSkatGrand && ouvert) {
        const int value = facts.grandOuvertValue;
        id = value == 30   ? kGrandOuvert30Text
             : value == 36 ? kGrandOuvert36Text
                           : kGrandOuvert24Text;
    } else if (facts.gameType == kSkatGrand) {
        id = facts.grandBase24 ? kGrand24Text : kGrand20Text;
    }
    WriteSkatText(id);
}

// The factors of a suit or Grand game as the game line lists them, each with the multiplier
// it brings the game to.
void SkatResultPanel::DrawFactorList(int right, int y) const {
    // The four-seat tables' game information plate is no part of this panel: beside the
    // factors it read as a strip of the status bar lying across the result.
    const int labels = right - 170;
    SkatFactorGame game;
    // The deal state's figure counts the Game level with the matadors ("with 2, game 3").
    game.matadors = facts.matadorsFigure > 0 ? facts.matadorsFigure - 1 : 0;
    game.schneider = facts.schneider;
    game.schwarz = facts.schwarz;
    game.contract = static_cast<std::uint8_t>(facts.contract);
    game.gameType = static_cast<std::uint8_t>(facts.gameType);
    game.grandOuvertValue = facts.grandOuvertValue;
    game.overbidSteps = facts.overbidSteps;
    game.contra = facts.contra;
    game.re = facts.re;
    game.bock = facts.bock;
    const SkatFactorList list = ListSkatFactors(game);
    TextFace(1);
    MoveTo(labels, y);
    WriteSkatText(facts.withClubJack ? kWithText : kWithoutText);
    char text[32];
    std::snprintf(text, sizeof text, " %d ", game.matadors);
    DrawString(text, false);
    WriteSkatText(kGameFactorText);
    TextFace(0);
    WriteNumberRight(right, y, list.gameMultiplier);
    const int step = LineStep();
    for (int i = 0; i < list.count; ++i) {
        const SkatFactorLine& line = list.lines[i];
        y += step;
        const bool announced = line.factor == SkatFactor::kSchneiderAnnounced ||
                               line.factor == SkatFactor::kSchwarzAnnounced;
        WriteTextAt(labels + (announced ? 30 : 0), y, FactorText(line.factor));
        WriteNumberRight(right, y, line.multiplier);
    }
    if (!facts.won) {
        y += step;
        WriteTextAt(labels, y, kLostText);
        WriteNumberRight(right, y, facts.value);
    }
    y += step;
    WriteTextAt(labels, y, kPointsText);
    WriteNumberRight(right, y, facts.value);
}

void SkatResultPanel::DrawRamschPoints(int left, int right, int y) const {
    int taken = 0;
    const int step = std::max(13, LineStep());
    for (int seat = 0; seat < 3; ++seat, y += step) {
        WriteAt(left, y, facts.names[seat]);
        if (!facts.tookTrick[seat])
            WriteTextAt(left + kRamschNoTrickOffset, y, kNoTricksText);
        WriteNumberRight(right, y, facts.seatPoints[seat]);
        taken += facts.seatPoints[seat];
    }
    WriteAt(left, y, "Skat");
    WriteNumberRight(right, y, 120 - taken);
    if (facts.bock) {
        y += step;
        WriteTextAt(left, y, kPanelBockRoundText);
        DrawString(": * 2", false);
    }
}

void SkatResultPanel::DrawResultLine() const {
    if (!facts.hasLine)
        return;
    const SkatScoreRecord* record = &facts.line;
    TextFont(kFontArial);
    TextSize(12);
    TextFace(0);
    const int y = picture.top + 30;
    const int x = picture.left + 110;
    const int declarer = record->declarer;
    if (declarer > 2) {
        WriteTextAt(picture.left + 130, y, kRamschScoredText);
        return;
    }
    const int type = facts.gameType;
    char line[kStringBufferSize * 2] = {};
    char part[kStringBufferSize];
    if (type == kSkatRamsch && !facts.won) {
        // Every seat charged in the last record, joined by " & ".
        for (int seat = 0; seat < 3; ++seat) {
            if (!record->seatValue[seat])
                continue;
            if (line[0])
                Append(line, sizeof line, " & ");
            Append(line, sizeof line, facts.names[seat]);
        }
        LoadSkatText(part, kHaveLostText);
        Append(line, sizeof line, part);
    } else {
        int named = 0, own = 0;
        ResultTexts(type, facts.won, &named, &own);
        if (declarer > 0)
            Append(line, sizeof line, facts.names[declarer]);
        LoadSkatText(part, declarer == 0 ? own : named);
        Append(line, sizeof line, part);
        if (type != kSkatNull && type != kSkatRamsch && facts.dealt) {
            std::snprintf(part, sizeof part, "%d", facts.declarerPoints);
            Append(line, sizeof line, part);
            LoadSkatText(part, kPointsSuffixText);
            Append(line, sizeof line, part);
        }
    }
    WriteAt(x, y, line);
    MoveTo(x, y + std::max(20, LineStep()));
    WriteSkatText(kRecordedText);
    std::snprintf(part, sizeof part, "%d", facts.value);
    DrawString(part, false);
}
