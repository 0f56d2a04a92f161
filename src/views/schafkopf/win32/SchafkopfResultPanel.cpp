#include "views/schafkopf/win32/SchafkopfResultPanel.h"

#include <algorithm>
#include <cstdio>

#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "views/schafkopf/SchafkopfGameTypes.h"
#include "views/schafkopf/win32/SchafkopfTableText.h"

// The pen's helpers are this file's only (it compiles apart from its unity batch).
using namespace SchafkopfText;

namespace {
constexpr int kLostText = 62;
constexpr int kWonText = 63;
constexpr int kWithAText = 64;
constexpr int kWonPairText = 65;
constexpr int kAndText = 66;
constexpr int kPlayerHeader = 70;
constexpr int kCardPointsHeader = 71;
constexpr int kAnnounceHeader = 72;
constexpr int kWhoWonHeader = 73;
constexpr int kBillHeader = 79;
constexpr int kNumberHeader = 80;
constexpr int kExtraPointsHeader = 97;
constexpr int kPointsText = 98;
constexpr int kBockRoundsText = 123;
constexpr int kSumText = 250;
constexpr int kBillLabelBase = 69; // + the item's kind
constexpr int kShotTheMoonText = 79;
constexpr int kNobodyPlayedText = 86;
constexpr int kFoxCaughtText = 105;
constexpr int kNoDecisionText = 106;


// The first of the panel's pictures (3204 to 3206, in the order of the panel's slots).
constexpr int kExtrasPicture = 3204;

// A seat's name as the headline shows names: underlined.
void WriteUnderlinedName(SchafkopfController& game, int seat) {
    char name[kNameTextSize];
    name[0] = '\0';
    if (IsTableSeat(seat))
        game.GetPlayerNameC(name, seat);
    TextFace(kStyleUnderline);
    Write(name);
    TextFace(0);
}

// One row of the winners' bill on base line v: the item's label, and its value right-aligned
// (the pot's in brackets, a bock round as "2 *").
void WriteBillRow(int left, int v, const BillItem& item) {
    char text[kStringBufferSize];
    const int kind = item.kind & kBillKindMask;
    if (kind == kBillBock)
        WriteListAt(left + 7, v, StringList::kFourSeatNotes, kBockRoundsText);
    else if (kind == kBillGameValue || (kind >= kBillSchneider && kind <= kBillExtras))
        WriteListAt(left + 7, v, StringList::kGameNames, kBillLabelBase + kind);
    if (kind == kBillPot) {
        std::snprintf(text, sizeof text, "(%d)", item.value);
        WriteRightAligned(left + 220, v, text);
    } else if (kind == kBillBock) {
        WriteRightAligned(left + 233, v, "2 *");
    } else {
        std::snprintf(text, sizeof text, "%d", item.value);
        WriteRightAligned(left + 233, v, text);
    }
}

// The winners' bill, in the lower right corner: the rows of the items and the sum in the
// rules' currency. Answers the picture's top, which the players' table lines up with.
int DrawWinnersBill(HBITMAP picture, const GameBill& bill, const SchafkopfOptions* options,
                    const RECT& rect) {
    char text[kStringBufferSize];
    RECT billRect = {rect.right - 11, rect.bottom - 35, rect.right - 11, rect.bottom - 35};
    if (picture) {
        RECT bounds;
        GetPictureBounds(picture, &bounds);
        billRect.left -= bounds.right;
        billRect.top -= bounds.bottom;
        DrawPicture(picture, &billRect);
    }
    const int bl = billRect.left, bt = billRect.top;
    WriteListAt(bl + 7, bt + 14, StringList::kFourSeatNotes, kBillHeader);
    WriteListAt(billRect.right - 35, bt + 14, StringList::kFourSeatNotes, kNumberHeader);
    const int items = std::clamp<int>(bill.itemCount, 0, kBillMaxItems);
    for (int i = 0; i < items; ++i)
        WriteBillRow(bl, bt + 13 * i + 28, bill.items[i]);
    {
        char label[kStringBufferSize];
        GetIndString(label, StringList::kFourSeatNotes, kSumText);
        std::snprintf(text, sizeof text, "%s%s:", label, options ? options->currencyName : "");
        WriteRightAligned(bl + 100, bt + 172, text);
        std::snprintf(text, sizeof text, "%d", bill.value);
        WriteRightAligned(bl + 233, bt + 172, text);
    }
    return bt;
}

// The word of the seat's first announcement as the players' table shows it: Supra and
// Resupra count as Re on the declarer's side and as Contra on the other. False when the
// seat announced nothing.
bool FirstAnnouncementWord(const SchafkopfComputerPlayer& play, int seat, char* text) {
    const int announced = std::clamp<int>(play.announcementCount, 0, kMaxAnnouncements);
    for (int i = 0; i < announced; ++i) {
        const AnnouncementEntry& entry = play.announcements[i];
        if (entry.seat != seat)
            continue;
        int kind = entry.kind;
        if (kind == 8 || kind == 9)
            kind = play.seats[seat].inDeclarerParty ? 1 : 0;
        AnnouncementWord(kind, text);
        return true;
    }
    return false;
}

// The players, level with the bill (top) at the left: each seat's name, card points (the
// caller's marked with a star where the partner was called) and first announcement.
void DrawResultPlayers(HBITMAP picture, SchafkopfController& game,
                       const SchafkopfController::Result& result, const RECT& rect, int top) {
    const SchafkopfComputerPlayer& play = *game.Game();
    char text[kStringBufferSize];
    char name[kNameTextSize];
    RECT players = {rect.left + 11, top, rect.left + 11, top};
    if (picture) {
        RECT bounds;
        GetPictureBounds(picture, &bounds);
        players.right += bounds.right;
        players.bottom += bounds.bottom;
        DrawPicture(picture, &players);
    }
    const int pl = players.left, pt = players.top, pr = players.right;
    WriteListAt(pl + 7, pt + 14, StringList::kFourSeatNotes, kPlayerHeader);
    WriteListAt(pl + (gLanguageEnglish ? 149 : 162), pt + 14, StringList::kFourSeatNotes,
                kCardPointsHeader);
    WriteListAt(pr - 90, pt + 14, StringList::kFourSeatNotes, kAnnounceHeader);
    for (int seat = 0; seat < 4; ++seat) {
        const int v = pt + 13 * seat + 28;
        name[0] = '\0';
        game.GetPlayerNameC(name, seat);
        WriteAt(pl + 7, v, name);
        MoveTo(pl + 171, v);
        WriteNumber(play.cardPoints[seat]);
        if (result.partnerCalled && seat == play.partyLists[0])
            Write("*");
        if (FirstAnnouncementWord(play, seat, text))
            WriteAt(pr - 147, v, text);
    }
}

// The extra points in the lower left corner: who caught a trumps Ace.
void DrawExtraPoints(HBITMAP picture, SchafkopfController& game,
                     const SchafkopfController::Result& result, const RECT& rect) {
    char name[kNameTextSize];
    RECT extras = {rect.left + 11, rect.bottom - 35, rect.left + 11, rect.bottom - 35};
    if (picture) {
        RECT bounds;
        GetPictureBounds(picture, &bounds);
        extras.right += bounds.right;
        extras.top -= bounds.bottom;
        DrawPicture(picture, &extras);
    }
    WriteListAt(extras.left + 7, extras.top + 14, StringList::kFourSeatNotes, kExtraPointsHeader);
    WriteListAt(extras.right - 137, extras.top + 14, StringList::kFourSeatNotes, kWhoWonHeader);
    WriteListAt(extras.left + 7, extras.top + 28, StringList::kGameNames, kFoxCaughtText);
    MoveTo(extras.right - 149, extras.top + 28);
    for (std::size_t i = 0; i < result.foxCatchers.size(); ++i) {
        if (i > 0)
            Write(", ");
        name[0] = '\0';
        game.GetPlayerNameC(name, result.foxCatchers[i]);
        Write(name);
    }
}

} // namespace

SchafkopfResultPanel::~SchafkopfResultPanel() {
    for (HBITMAP& picture : pictures)
        if (picture)
            ReleaseResource(picture, kPictureResource);
}

HBITMAP SchafkopfResultPanel::Picture(int slot) const {
    return slot >= 0 && slot < 3 ? pictures[slot] : nullptr;
}

void SchafkopfResultPanel::Draw(SchafkopfController& game, const RECT& rect) {
    if (!game.Game())
        return;
    const SchafkopfController::Result result = game.ReadResult();
    SetBkMode(GetPortDC(), TRANSPARENT);
    DrawHeadline(game, result, rect);

    TextFont(kFontArial);
    TextSize(10);
    TextFace(0);
    if (game.bill.listedSeats[0] == -1)
        return;
    for (int i = 0; i < 3; ++i)
        if (!pictures[i])
            pictures[i] = LoadPicture(kExtrasPicture + i);
    const int top = DrawWinnersBill(pictures[kBill], game.bill, game.schafkopfRules, rect);
    DrawResultPlayers(pictures[kPlayers], game, result, rect, top);
    if (result.withExtras)
        DrawExtraPoints(pictures[kExtras], game, result, rect);
}

// The headline from 120 in and 42 down: who won or lost with which game, or why nobody did;
// below it the points line.
void SchafkopfResultPanel::DrawHeadline(SchafkopfController& game,
                                        const SchafkopfController::Result& result,
                                        const RECT& rect) {
    using Kind = SchafkopfController::ResultKind;
    TextFont(kFontCourierNew);
    TextSize(12);
    TextFace(0);
    MoveTo(rect.left + 120, rect.top + 42);
    switch (result.kind) {
    case Kind::kSolo:
    case Kind::kAllPassed:
        WriteGameHeadline(game, result);
        break;
    case Kind::kNobodyPlayed:
        WriteFromList(StringList::kGameNames, kNobodyPlayedText);
        break;
    case Kind::kNoDecision:
        WriteFromList(StringList::kGameNames, kNoDecisionText);
        break;
    case Kind::kPair:
        WriteFromList(StringList::kFourSeatNotes, kWonPairText);
        WriteUnderlinedName(game, result.seat);
        WriteFromList(StringList::kFourSeatNotes, kAndText);
        WriteUnderlinedName(game, result.second);
        break;
    }
    if (result.points >= 0) {
        Write(".");
        WriteListAt(rect.left + 120, rect.top + 62, StringList::kFourSeatNotes, kPointsText);
        WriteNumber(result.points);
    }
}

// A solo or a deal all passed: the seat won or lost (no label where the rules say neither)
// with its game, or shot the moon. The points line follows with its own full stop.
void SchafkopfResultPanel::WriteGameHeadline(SchafkopfController& game,
                                             const SchafkopfController::Result& result) {
    if (result.verdict != 0)
        WriteFromList(StringList::kFourSeatNotes, result.verdict > 0 ? kWonText : kLostText);
    WriteUnderlinedName(game, result.seat);
    WriteFromList(StringList::kFourSeatNotes, kWithAText);
    if (result.shotTheMoon) {
        WriteFromList(StringList::kGameNames, kShotTheMoonText);
    } else {
        char text[kStringBufferSize];
        const GameType& type = game.Game()->gameType;
        FormatGameType(text, type.word, type.trumpSuit, nullptr, game.schafkopfRules);
        Write(text);
    }
    if (result.points < 0)
        Write(".");
}
