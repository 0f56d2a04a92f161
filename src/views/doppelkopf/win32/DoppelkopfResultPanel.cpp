/*
 * Draws the result of an ended Doppelkopf game from its bill and its player data: a headline, then
 * three picture boxes with text over them. Draw loads the pictures first, because Boxes computes
 * the rectangles from their sizes, and the headline asks Boxes too, to learn where it must end.
 * The same item count picks the short or long bill in Boxes and in DrawBillBox, so the two tests
 * have to agree. Pictures stay loaded between drawings and are released with the panel.
 */
#include "views/doppelkopf/win32/DoppelkopfResultPanel.h"

#include <string>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/DoppelkopfSettlement.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/ProgramFlags.h"
#include "views/doppelkopf/win32/DoppelkopfTableText.h"

namespace {
using DoppelkopfText::Note;
using DoppelkopfText::WriteAt;
constexpr int kLineStep = 13;
constexpr int kFirstLine = 28;
constexpr int kHeaderLine = 14;
constexpr int kBoxInset = 11;
constexpr int kBoxBottomGap = 35;
constexpr int kPictureIds[4] = {3104, 3105, 3106, 3108};
// The bill items the short box (3106) holds above its sum.
constexpr int kShortBillItems = 11;

// A headline that would run past limit is written smaller.
void WriteFitted(int h, int v, int limit, const std::string& text) {
    // The caller must have set size 12, since the first test measures with the size in force. A
    // text that fits at 10 fails at 12 and 11 and stops the loop there; one still too wide at 7 is
    // written at 7 and runs past the limit. Size 12 is set again for the next line.
    for (int size = 11; size >= 7 && h + StringWidth(text.c_str()) > limit; --size)
        TextSize(size);
    WriteAt(h, v, text);
    TextSize(12);
}

// A box of the result panel: its picture, then its texts in Arial 10.
void OpenResultBox(HBITMAP picture, const RECT& box) {
    if (picture)
        DrawPicture(picture, &box);
    TextFont(kFontArial);
    TextSize(10);
    TextFace(0);
}

// A picture that did not load measures zero by zero, so its box shrinks to nothing in size while
// its texts are still placed from its corner.
RECT PictureRect(HBITMAP picture) {
    RECT bounds = {0, 0, 0, 0};
    if (picture)
        GetPictureBounds(picture, &bounds);
    return bounds;
}

bool IsSeat(int seat) {
    return seat >= 0 && seat < 4;
}

std::string SeatName(DoppelkopfController& game, int seat) {
    char name[kStringBufferSize] = {};
    if (IsSeat(seat))
        game.GetPlayerNameC(name, seat);
    return name;
}

} // namespace

void DoppelkopfResultPanel::LoadPictures() {
    // Slots already filled are skipped, so calling this at each drawing fetches just what is still
    // absent.
    for (int i = 0; i < 4; ++i)
        if (!pictures[i])
            pictures[i] = static_cast<HBITMAP>(
                GetResource(kPictType, static_cast<std::int16_t>(kPictureIds[i])));
}

DoppelkopfResultPanel::~DoppelkopfResultPanel() {
    for (HBITMAP& picture : pictures) {
        if (picture)
            ReleaseResource(picture, kPictureResource);
        picture = nullptr;
    }
}

// ---- The result panel --------------------------------------------------------------------------

void DoppelkopfResultPanel::Boxes(const GameBill& gameBill, const RECT& r, RECT* bill, RECT* seats,
                                  RECT* extras) const {
    // A bill of 11 items takes the short picture, one of 12 the long.
    const bool longBill = gameBill.itemCount > kShortBillItems;
    const RECT shortBill = PictureRect(pictures[2]);
    const RECT billPicture = PictureRect(pictures[longBill ? 3 : 2]);
    const RECT seatsPicture = PictureRect(pictures[1]);
    const RECT extrasPicture = PictureRect(pictures[0]);
    const int bottom = r.bottom - kBoxBottomGap;
    // Right and bottom of the picture's bounds serve as its width and height. The bill is placed
    // from the lower right corner of the panel, the extra points from the lower left, both ending
    // on the same line.
    SetRect(bill, r.right - kBoxInset - billPicture.right, bottom - billPicture.bottom,
            r.right - kBoxInset, bottom);
    // The seats stand level with the short bill's top also beside the long one, which would
    // take them up into the headline.
    const int seatsTop = bottom - shortBill.bottom;
    SetRect(seats, r.left + kBoxInset, seatsTop, r.left + kBoxInset + seatsPicture.right,
            seatsTop + seatsPicture.bottom);
    SetRect(extras, r.left + kBoxInset, bottom - extrasPicture.bottom,
            r.left + kBoxInset + extrasPicture.right, bottom);
}

void DoppelkopfResultPanel::Draw(DoppelkopfController& game, const RECT& panel) {
    if (!game.player)
        return;
    LoadPictures();
    // Text is drawn without a filled background, which would otherwise cover the pictures behind
    // it.
    SetBkMode(GetPortDC(), TRANSPARENT);
    DrawHeadline(game, panel);
    RECT bill, seats, extras;
    Boxes(game.bill, panel, &bill, &seats, &extras);
    DrawBillBox(game, bill);
    DrawSeatsBox(game, seats);
    DrawExtrasBox(game, extras);
    TextFace(0);
}

void DoppelkopfResultPanel::DrawHeadline(DoppelkopfController& controller, const RECT& r) {
    DoppelkopfController* game = &controller;
    ComputerPlayer& player = *game->player;
    const GameBill& bill = game->bill;
    TextFont(kFontCourierNew);
    TextSize(12);
    TextFace(0);
    // The two flag bits are taken out so that the comparisons below can test for equality.
    const GameTypeWord word = player.gameType.word & ~(kModSoloChoice | kWordYou);
    const int h = r.left + 120;
    // The long bill reaches up beside the headline: the headline ends before it.
    RECT billBox, seats, extras;
    Boxes(bill, r, &billBox, &seats, &extras);
    // The second headline has its base line at 42, so a bill box that begins above 46 would meet
    // it; the text then ends 4 pixels left of the box.
    const int limit = billBox.top < r.top + 46 ? billBox.left - 4 : r.right - kBoxInset;
    // The exchange nobody took and the throw-in have no bill: their line says why.
    if (word == kModExchange) {
        WriteFitted(h, r.top + 22, limit,
                    Note(70) + " " + SeatName(*game, game->exchangeSeat) + Note(117));
        return;
    }
    if (word == kModThrowIn) {
        // Without a valid throw-in seat the first seat listed in the bill is named.
        const int seat = IsSeat(game->throwInSeat) ? game->throwInSeat : bill.listedSeats[0];
        WriteFitted(h, r.top + 22, limit, Note(70) + " " + SeatName(*game, seat) + Note(119));
        return;
    }
    if (!bill.perOpponent) {
        WriteFitted(h, r.top + 22, limit, Note(68));
        // Seat entry 2 is written before entry 1, so that the joining word comes before the last
        // name: three winners read as entry 0, comma, entry 2, joining word, entry 1.
        std::string winners = Note(69) + SeatName(*game, bill.listedSeats[0]);
        if (IsSeat(bill.listedSeats[2]))
            winners += ", " + SeatName(*game, bill.listedSeats[2]);
        if (IsSeat(bill.listedSeats[1]))
            winners += Note(66) + SeatName(*game, bill.listedSeats[1]);
        WriteFitted(h, r.top + 42, limit, winners + ".");
        return;
    }
    std::string line;
    int points = bill.cardPoints;
    if (player.IsSoloGame()) {
        const bool won = bill.listedSeats[0] == player.declarer;
        line = Note(won ? 63 : 62);
        // The line names the solo's side whether it won or lost; the declarer stands in when the
        // party list is empty.
        const int first = player.partyLists[0] >= 0 ? player.partyLists[0] : player.declarer;
        line += SeatName(*game, first);
        if (IsSeat(player.partyLists[1]))
            line += Note(66) + SeatName(*game, player.partyLists[1]);
        // The bill holds the points of the winning side, and the headline gives those of the solo.
        // Of the deck's 240 points, a solo lost against 130 shows 110.
        if (!won)
            points = 240 - bill.cardPoints;
    } else {
        line = Note(65) + SeatName(*game, bill.listedSeats[0]) + Note(66) +
               SeatName(*game, bill.listedSeats[1]);
    }
    WriteFitted(h, r.top + 22, limit, line + ".");
    WriteFitted(h, r.top + 42, limit, Note(98) + std::to_string(points));
}

void DoppelkopfResultPanel::DrawBillBox(DoppelkopfController& controller, const RECT& box) {
    DoppelkopfController* game = &controller;
    const GameBill& bill = game->bill;
    const bool longBill = bill.itemCount > kShortBillItems;
    OpenResultBox(pictures[longBill ? 3 : 2], box);
    WriteAt(box.left + 7, box.top + kHeaderLine, Note(79));
    WriteAt(box.right - 35, box.top + kHeaderLine, Note(80));
    const int sumLine = longBill ? 211 : 172;
    for (int i = 0; i < bill.itemCount && i < kBillMaxItems; ++i) {
        const int v = box.top + kFirstLine + kLineStep * i;
        // In the short box item 10 stands at 28 + 130 = 158, within 172 - 13 = 159, and item 11
        // would not, so 11 lines fit; the long box takes 14. Items beyond that are not shown,
        // while the sum is still the bill's full value.
        if (v > box.top + sumLine - kLineStep)
            break; // never over the sum
        // The kind shares its field with other bits, which must go before it is compared or added
        // to the text number.
        const int kind = bill.items[i].kind & kBillKindMask;
        if (kind == kBillBock) {
            WriteAt(box.left + 7, v, Note(123));
            WriteAt(box.left + 213, v, "2 *");
            continue;
        }
        WriteAt(box.left + 7, v, Note(81 + kind));
        WriteAt(box.left + 213, v, std::to_string(bill.items[i].value));
    }
    WriteAt(box.left + 100, box.top + sumLine, Note(250));
    WriteAt(box.left + 213, box.top + sumLine, std::to_string(bill.value));
}

void DoppelkopfResultPanel::DrawSeatsBox(DoppelkopfController& controller, const RECT& box) {
    DoppelkopfController* game = &controller;
    ComputerPlayer& player = *game->player;
    OpenResultBox(pictures[1], box);
    WriteAt(box.left + 7, box.top + kHeaderLine, Note(70));
    WriteAt(box.left + (gLanguageEnglish ? 149 : 162), box.top + kHeaderLine, Note(71));
    WriteAt(box.right - 90, box.top + kHeaderLine, Note(72));
    for (int seat = 0; seat < 4; ++seat) {
        const int v = box.top + kFirstLine + kLineStep * seat;
        WriteAt(box.left + 7, v, SeatName(*game, seat));
        WriteAt(box.left + 171, v, std::to_string(player.cardPoints[seat]));
        std::string said;
        // The seat's first entry alone decides the word. Kinds 0 and 1 name the party themselves;
        // a later kind as first entry implies it, so the party is taken from the seat and put in
        // brackets.
        for (int i = 0; i < player.announcementCount && i < kMaxAnnouncements; ++i) {
            const AnnouncementEntry& entry = player.announcements[i];
            if (entry.seat != seat)
                continue;
            if (entry.kind == 0 || entry.kind == 1)
                said = Note(51 + entry.kind);
            else
                said = "(" + Note(player.seats[seat].inDeclarerParty ? 52 : 51) + ")";
            break;
        }
        // Starting at -1 keeps the second part away unless a kind from 2 to 5 is found. Kind 3
        // adds a comma and text 54.
        int kind = -1, level = -1;
        player.FindAnnouncement(seat, &kind, &level);
        if (!said.empty() && kind >= 2 && kind <= 5)
            said += ", " + Note(51 + kind);
        if (!said.empty())
            WriteAt(box.right - 147, v, said);
    }
}

void DoppelkopfResultPanel::DrawExtrasBox(DoppelkopfController& controller, const RECT& box) {
    DoppelkopfController* game = &controller;
    ComputerPlayer& player = *game->player;
    OpenResultBox(pictures[0], box);
    WriteAt(box.left + 7, box.top + kHeaderLine, Note(97));
    WriteAt(box.right - 137, box.top + kHeaderLine, Note(73));
    struct Line {
        int text, kind;
    };
    // The text numbers are not consecutive, so they are paired with their kinds here; the order of
    // this table is the order on the panel.
    const Line lines[] = {{74, kExtraFortyPoints},      {75, kExtraFoxCaught},
                          {76, kExtraFoxLastTrick},     {77, kExtraCharlieCaught},
                          {78, kExtraCharlieLastTrick}, {121, kExtraHeartsTrick}};
    int row = 0;
    for (const Line& line : lines) {
        const int v = box.top + kFirstLine + kLineStep * row++;
        WriteAt(box.left + 7, v, Note(line.text));
        std::string names;
        // A line keeps its label when nobody earned the point. A seat with two bonuses of one kind
        // is named twice, so the names also show how many there were.
        for (int i = 0; i < player.bonusCount && i < kMaxBonuses; ++i)
            if (player.bonuses[i].kind == line.kind && IsSeat(player.bonuses[i].seat))
                names += (names.empty() ? "" : ", ") + SeatName(*game, player.bonuses[i].seat);
        if (!names.empty())
            WriteAt(box.right - 149, v, names);
    }
}
