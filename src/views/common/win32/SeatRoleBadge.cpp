/*
 * Draws a small strip with three letters in one of three orders and a marker at one of three
 * places. Init loads the pictures and letter texts and clears the state; the setters change that
 * state and, if asked, repaint through Redraw at the place Draw last recorded. Draw paints and
 * records nothing without a rotation, so the setters can repaint only after a Draw made with one
 * set.
 */
#include "views/common/win32/SeatRoleBadge.h"

#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"

namespace {

constexpr int kFirstPicture = 3010;
constexpr int kFirstLetter = 168; // "F", then "M", "R"

struct LetterPlace {
    int letter; // 0 "F", 1 "M", 2 "R"
    int h, v;   // offset of the baseline start from the badge's top left
};

// Per rotation the three letters from left to right; the middle one sits two pixels lower.
constexpr LetterPlace kLetters[3][3] = {
    {{1, 13, 12}, {0, 42, 14}, {2, 68, 12}},
    {{0, 15, 12}, {2, 41, 14}, {1, 67, 12}},
    {{2, 14, 12}, {1, 40, 14}, {0, 69, 12}},
};

void DrawBadgeAt(HBITMAP picture, const RECT& bounds, int h, int v) {
    if (!picture)
        return;
    // The shift is made on a copy, so the stored bounds stay unmoved for the next draw.
    RECT place = bounds;
    OffsetRect(&place, h, v);
    DrawPicture(picture, &place);
}

} // namespace

SeatRoleBadge::~SeatRoleBadge() {
    for (HBITMAP& picture : pictures) {
        if (picture)
            ReleaseResource(picture, kPictureResource);
        picture = nullptr;
    }
}

void SeatRoleBadge::Init() {
    for (int i = 0; i < 4; ++i) {
        pictures[i] = static_cast<HBITMAP>(
            GetResource(kPictType, static_cast<std::int16_t>(kFirstPicture + i)));
        SetRectEmpty(&pictureRects[i]);
        if (pictures[i])
            GetPictureBounds(pictures[i], &pictureRects[i]);
    }
    rotation = -1;
    markerShown = 0;
    marker = -1;
    lastV = lastH = -1;
    for (int i = 0; i < 3; ++i)
        GetIndString(letters[i], StringList::kTableTexts,
                     static_cast<std::int16_t>(kFirstLetter + i));
}

void SeatRoleBadge::Redraw() {
    // Only the pair (-1, -1) counts as not drawn yet; a single -1 is still a usable coordinate.
    if (lastH != -1 || lastV != -1)
        Draw(lastH, lastV);
}

void SeatRoleBadge::ShowMarker(int shown, int redraw) {
    const auto value = static_cast<std::uint8_t>(shown != 0);
    if (value == markerShown)
        return;
    markerShown = value;
    if (redraw)
        Redraw();
}

void SeatRoleBadge::SetRotation(int value, int redraw) {
    // Stored before the comparison, so even an unchanged rotation takes back a marker that
    // SetMarker had moved, without repainting.
    marker = static_cast<std::int16_t>(value);
    if (value == rotation)
        return;
    rotation = static_cast<std::int16_t>(value);
    markerShown = 1;
    if (redraw)
        Redraw();
}

void SeatRoleBadge::SetMarker(int value, int redraw) {
    if (value == marker)
        return;
    marker = static_cast<std::int16_t>(value);
    // While the marker is hidden its new place is only stored, since the picture would not change.
    if (redraw && markerShown)
        Redraw();
}

void SeatRoleBadge::Draw(int h, int v) {
    if (rotation == -1)
        return;
    lastH = h;
    lastV = v;
    DrawBadgeAt(pictures[0], pictureRects[0], h, v);
    TextFont(kFontArial);
    TextSize(10);
    SetBkMode(GetPortDC(), TRANSPARENT);
    // Keeps the table index in range. Rotation 1, for example, puts "F" at h + 15, "R" at h + 41
    // and "M" at h + 67.
    if (rotation >= 0 && rotation <= 2) {
        for (const LetterPlace& place : kLetters[rotation]) {
            MoveTo(h + place.h, v + place.v);
            DrawString(letters[place.letter], false);
        }
    }
    if (markerShown) {
        switch (marker) {
        case 0:
            DrawBadgeAt(pictures[2], pictureRects[2], h + 27, v + 11);
            DrawBadgeAt(pictures[2], pictureRects[2], h + 53, v + 11);
            break;
        case 1:
            DrawBadgeAt(pictures[1], pictureRects[1], h + 4, v + 4);
            break;
        case 2:
            DrawBadgeAt(pictures[3], pictureRects[3], h + 80, v + 4);
            break;
        default:
            break;
        }
    }
    // A completed draw leaves the port in Courier New 12, whatever font was set before.
    TextFont(kFontCourierNew);
    TextSize(12);
}
