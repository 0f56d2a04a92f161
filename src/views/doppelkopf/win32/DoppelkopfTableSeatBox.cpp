// What the Doppelkopf table draws about one seat and beside the own hand: the player box of a
// clicked seat (its name, solos, points, balance, strength, the trumps still out, and the
// human's stakes in the story) and the two marks beside the own cards.
#include <cstdio>
#include <string>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/fourseat/GameList.h"
#include "platform/PubRooms.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "views/common/DoppelkopfGameNames.h"
#include "views/common/win32/Pane.h"
#include "views/doppelkopf/win32/DoppelkopfTablePane.h"
#include "views/doppelkopf/win32/DoppelkopfTableText.h"

namespace {
using DoppelkopfText::WriteAt;
// Texts are picked by position in a string list, so a number here has to match that list's order.
constexpr int kSolosText = 99;
constexpr int kGamePointsText = 185;
constexpr int kBalanceText = 186;
constexpr int kStrengthText = 187;
constexpr int kPartnerPointsText = 188;
constexpr int kTrumpsText = 189;
// This index and the next one go into the kPub list, while those above go into kFourSeatNotes.
constexpr int kStakesText = 158;
constexpr int kWagerText = 38;
constexpr int kLineStep = 15;
constexpr int kHandSidePicture = 3210; // 3211 beside it on the right
constexpr int kPictureGap = 30;        // below the top of the first own card
constexpr int kRightPictureInset = 45; // right of own place 5

// The buffer starts zeroed, so the result is an empty string if GetIndString writes nothing. Both
// numbers are narrowed to 16 bits for the call.
std::string ListText(int list, int index) {
    char text[256] = {};
    GetIndString(text, static_cast<std::int16_t>(list), static_cast<std::int16_t>(index));
    return text;
}

bool IsSeat(int seat) {
    return seat >= 0 && seat < 4;
}

} // namespace

// ---- The player box ----------------------------------------------------------------------------

std::vector<std::string> DoppelkopfTablePane::PlayerBoxLines(int seat) {
    // The partner line is left out for the declarer and the trump line outside play, so a line's
    // position does not tell what it holds.
    std::vector<std::string> lines;
    auto* game = Doppelkopf();
    // An empty result is the answer for a missing game or a bad seat. Everything below indexes
    // arrays by seat and relies on this check.
    if (!game || !game->player || !IsSeat(seat))
        return lines;
    ComputerPlayer& player = *game->player;
    // The pub's private rooms keep the points to themselves.
    const bool hidden = gStoryMode && GetRoom() >= kHolidayRoom && GetRoom() <= kLongOddsRoom;
    // Each value that must stay hidden goes through this one place, apart from the trump count,
    // which makes the same choice itself. The solo count stays visible in every room.
    auto points = [&](int value) { return hidden ? std::string("---") : std::to_string(value); };
    lines.push_back(SeatName(seat));
    lines.push_back(ListText(StringList::kFourSeatNotes, kSolosText) +
                    std::to_string(game->soloCounts[seat]));
    lines.push_back(ListText(StringList::kFourSeatNotes, kGamePointsText) +
                    points(player.cardPoints[seat]));
    if (seat != player.declarer) {
        // Both entries start at -1, which IsSeat rejects, so an unfilled entry adds nothing. The
        // seat itself is skipped too, because its own points already stand in the line above.
        std::int16_t partners[2] = {-1, -1};
        player.GetPartyOf(partners, seat);
        int sum = 0;
        // Kept apart from the sum so that a known partner with no points shows 0, while a seat
        // without a known partner gets the label alone.
        bool known = false;
        for (std::int16_t partner : partners)
            if (IsSeat(partner) && partner != seat) {
                sum += player.cardPoints[partner];
                known = true;
            }
        lines.push_back(ListText(StringList::kFourSeatNotes, kPartnerPointsText) +
                        (known ? points(sum) : ""));
    }
    // Stays 0 when there is no game list or when it fails the soundness check, so the list head is
    // read only after both tests.
    long balance = 0;
    if (game->gameListHandle && IsGameListSound(game->gameListHandle))
        balance = GameListHead(game->gameListHandle)->totals[seat];
    lines.push_back(ListText(StringList::kFourSeatNotes, kBalanceText) +
                    points(static_cast<int>(balance)));
    const int style = DoppelkopfStyleNameIndex(player.seats[seat].profile);
    lines.push_back(ListText(StringList::kFourSeatNotes, kStrengthText) +
                    (style > 0 ? ListText(StringList::kFourSeatNotes, style) : ""));
    const GameType& type = player.gameType;
    // What counts as trump depends on the current game, so the total is counted anew from its
    // trump suit and word.
    const int trumps = player.CountGroupInDeck(kTrumpGroup, type.trumpSuit, type.word);
    if (phase == TablePhase::kPlay && trumps > 0) {
        // Adds up the trumps all four seats have played. With 3, 2, 4 and 1 played out of 24, the
        // line ends in "  10/24".
        int played = 0;
        for (int s = 0; s < 4; ++s)
            played += player.playedCounts[s][kTrumpGroup];
        char text[32];
        std::snprintf(text, sizeof text, "  %d/%d", played, trumps);
        lines.push_back(ListText(StringList::kFourSeatNotes, kTrumpsText) +
                        (hidden ? "---" : text));
    }
    return lines;
}

void DoppelkopfTablePane::DrawPlayerBox(RECT* rect) {
    TablePane::DrawPlayerBox(rect);
    // The seat is read after the base class has done its part of the box, and the text and icon
    // are then drawn over that.
    const int seat = playerBoxSeat;
    if (!playerBoxShown || !window || !IsSeat(seat) || !Doppelkopf())
        return;
    PortScope port(window);
    const POINT start = StartPlayerBoxText(*rect);
    const int h = start.x;
    int v = start.y;
    for (const std::string& line : PlayerBoxLines(seat)) {
        // A long style label is written smaller rather than past the box's edge.
        for (int size = 9; size >= 7 && h + StringWidth(line.c_str()) > rect->right - 4; --size)
            TextSize(size);
        WriteAt(h, v, line);
        // The shrinking loop measures in whatever size is currently set, so the size must be back
        // at 10 before the next line is measured. A line still too wide at 7 is written anyway.
        TextSize(10);
        v += kLineStep;
    }
    // Only seat 0, the human, has stakes to show. The loop has already moved down 15, so 5 more
    // makes a gap of 20: with the last line at 100, the cash stands at 120 and the wager at 135.
    if (gStoryMode && seat == 0) {
        // The cash in the rules' currency and the room's wager (stored in cents).
        v += 20 - kLineStep;
        const SchafkopfOptions* rules = SchafkopfOptionsRecord();
        char text[256];
        std::snprintf(
            text, sizeof text, "%s%8.2f %s", ListText(StringList::kPub, kStakesText).c_str(),
            static_cast<double>(GetCashBalance(settings)), rules ? rules->currencyName : "");
        WriteAt(h, v, text);
        // The division turns cents into whole units, so a stake of 250 is written as 2.50, padded
        // to eight places. Without settings it reads 0.00.
        std::snprintf(text, sizeof text, "%s%8.2f", ListText(StringList::kPub, kWagerText).c_str(),
                      settings ? settings->body.roomStake / 100.0 : 0.0);
        WriteAt(h, v + kLineStep, text);
    }
    // The dealer's mark, and forehand's.
    const DoppelkopfController* game = Doppelkopf();
    // The dealer is tested first, and a seat that is neither dealer nor forehand gets no icon.
    HBITMAP icon = seat == game->dealer         ? turnIcons[1]
                   : seat == game->ForehandSeat() ? turnIcons[0]
                                                  : nullptr;
    if (icon)
        DrawPictureInCorner(icon, *rect, 7); // 7 pixels inside the box's corner
}

// ---- Beside the own hand -----------------------------------------------------------------------

void DoppelkopfTablePane::ReleaseHandPictures() {
    for (HBITMAP& picture : handPictures) {
        if (picture)
            ReleaseResource(picture, kPictureResource);
        // Clearing the handle makes HandPictureRect load the picture again at its next use and
        // keeps a second call from releasing it twice.
        picture = nullptr;
    }
}

// Loads the picture on first use and keeps it in handPictures until ReleaseHandPictures. The
// argument must be 0 for the left mark or 1 for the right one. If loading fails, the rectangle is
// empty and the slot stays null, which callers test before drawing.
RECT DoppelkopfTablePane::HandPictureRect(int which) {
    RECT at = {0, 0, 0, 0};
    if (!handPictures[which])
        handPictures[which] =
            static_cast<HBITMAP>(GetResource(kPictType, static_cast<std::int16_t>(kHandSidePicture + which)));
    if (!handPictures[which])
        return at;
    GetPictureBounds(handPictures[which], &at);
    const RECT& first = ownCardRects[0];
    // The left picture is centred between the pane's edge and the first card. A picture 60 wide
    // beside a card starting at 200 moves by (200 - 60) / 2 = 70 and so leaves 70 on either side.
    if (which == 0)
        OffsetRect(&at, (first.left - at.right) / 2, first.top + kPictureGap);
    else
        OffsetRect(&at, ownCardRects[5].right + kRightPictureInset, first.top + kPictureGap);
    return at;
}

// The cloth from a card's right edge and top to the pane's bottom-right corner.
void DoppelkopfTablePane::ClearRightOf(const RECT& card) {
    RECT bounds;
    GetBounds(&bounds);
    const RECT area = {card.right, card.top, bounds.right, bounds.bottom + 1};
    // Cards that reach the pane's edge leave no area, and then nothing is painted.
    if (area.right > area.left && area.bottom > area.top)
        DrawClothUnder(&area);
}

void DoppelkopfTablePane::DrawDecorations() {
    if (!window)
        return;
    PortScope port(window);
    if (settings && settings->body.ownCardsFullSize) {
        // With full-size cards there is no room for the marks, only cloth after the last card. An
        // empty hand falls back to place 0 instead of indexing -1.
        ClearRightOf(ownCardRects[cardsPerHand > 0 ? cardsPerHand - 1 : 0]);
        return;
    }
    if (TableSize() != 2)
        return;
    RECT at = HandPictureRect(0);
    if (handPictures[0])
        DrawPicture(handPictures[0], &at);
    auto* game = Doppelkopf();
    const bool naming = phase == TablePhase::kBidding && Step() == kDkPhaseHumanNames;
    // Before play the right side stays bare, except while the human names a game, which is handled
    // like the first trick.
    const bool choosing = phase == TablePhase::kDeal || phase == TablePhase::kBidding;
    if (!choosing || naming) {
        // Trick number 0 counts as the first trick as well. Without a game the test is false and
        // the right side is left as it is.
        const bool firstTrick = game && game->player && game->player->trickNumber <= 1;
        if (!firstTrick)
            return;
        // The cloth goes down first because the right mark lies inside the area being cleared.
        ClearRightOf(ownCardRects[5]);
        at = HandPictureRect(1);
        if (handPictures[1])
            DrawPicture(handPictures[1], &at);
    } else {
        ClearRightOf(ownCardRects[5]);
    }
}
