/*
 * Gives a card table its common behaviour: it loads the room's pictures, works out where each
 * element lies, and draws the cloth, seated figures, name plates, turn mark, player box and status
 * bar. InitTable prepares the state and calls LoadTableGraphics, which fills the background and
 * elementPictures handles; drawing then takes a place from GetElementRect and a picture from those
 * handles. The plates, the turn mark and the player box overlap, so they share transientBoxes,
 * plateOverhangs, turnMarkSeat and playerBoxRect, and each repairs what it uncovers. SetPhase and
 * the Idle functions look after sounds, money snapshots and the gauges. Many methods are plain
 * defaults that do nothing or answer for a three-player Skat table.
 */
#include "views/common/win32/PlayRatingPane.h"
#include "views/common/win32/TablePane.h"

#include <algorithm>
#include <new>
#include <string>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "games/common/GameController.h"
#include "games/common/PubMoney.h"
#include "games/fourseat/FourSeatController.h"
#include "media/win32/ExtensionManager.h"
#include "media/win32/MovieList.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/PubRooms.h"
#include "platform/Random.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/Ticks.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/FoyerPane.h"
#include "views/common/win32/TableServices.h"

// Each row holds three rectangles as top, left, bottom, right, in the order TableSizeIndex gives:
// table size 1, then 0, then 2. In the rows marked as points just the first two numbers are a
// position; the -1 values are fillers and no real bottom or right edge. The row number is the
// element number used throughout, so a row can't be inserted or moved without changing HitTest,
// ElementPictureId and the plate arithmetic.
const TableLayoutEntry kTableLayout[kTableElementCount] = {
    {{{239, 395, 252, 428},
      {318, 468, 333, 508},
      {461, 594, 483, 648}}}, // 0 trick stack of seat 0; zone 106
    {{{236, 170, 252, 196},
      {314, 207, 333, 242},
      {451, 231, 479, 283}}}, // 1 trick stack of seat 1; zone 107
    {{{158, 223, 188, 248},
      {208, 278, 221, 308},
      {299, 358, 314, 397}}}, // 2 trick stack of seat 2; zone 108
    {{{170, 398, 182, 419},
      {224, 489, 238, 517},
      {316, 628, 335, 663}}}, // 3 trick stack of seat 3; zone 109
    {{{241, 220, 256, 362}, {328, 305, 348, 455}, {480, 369, 510, 480}}}, // 4 seat 0 area; zone 101
    {{{28, 15, 227, 124}, {43, 27, 283, 169}, {88, 35, 396, 214}}},       // 5 seat 1 area; zone 102
    {{{8, 254, 143, 347}, {19, 326, 183, 433}, {49, 424, 272, 549}}},     // 6 seat 2 area; zone 103
    {{{50, 509, 234, 615}, {49, 634, 303, 772}, {94, 822, 428, 987}}},    // 7 seat 3 area; zone 104
    {{{214, 278, 227, 309}, {279, 347, 291, 386}, {392, 444, 407, 492}}}, // 8 centre zone 100
    {{{20, 11, -1, -1}, {41, 13, -1, -1}, {86, 19, -1, -1}}},             // 9 point
    {{{0, 250, -1, -1}, {12, 312, -1, -1}, {49, 401, -1, -1}}},           // 10 point
    {{{15, 312, -1, -1}, {32, 319, -1, -1}, {78, 391, -1, -1}}},          // 11 point
    {{{163, 194, -1, -1}, {214, 241, -1, -1}, {307, 310, -1, -1}}},       // 12 point
    {{{0, 11, -1, -1}, {12, 14, -1, -1}, {49, 18, -1, -1}}},              // 13 point
    {{{0, 193, -1, -1}, {11, 242, -1, -1}, {48, 311, -1, -1}}},           // 14 point
    {{{0, 193, -1, -1}, {12, 242, -1, -1}, {49, 310, -1, -1}}},           // 15 point
    {{{211, 194, -1, -1}, {273, 242, -1, -1}, {385, 310, -1, -1}}},       // 16 point
    {{{23, 11, -1, -1}, {39, 14, -1, -1}, {87, 18, -1, -1}}},             // 17 point
    {{{19, 193, -1, -1}, {34, 242, -1, -1}, {78, 311, -1, -1}}},          // 18 point
    {{{215, 281, -1, -1}, {293, 345, -1, -1}, {437, 447, -1, -1}}},       // 19 point
    {{{23, 11, -1, -1}, {40, 16, -1, -1}, {86, 23, -1, -1}}},             // 20 point
    {{{0, 232, -1, -1}, {12, 291, -1, -1}, {49, 373, -1, -1}}},           // 21 point
    {{{17, 364, -1, -1}, {32, 452, -1, -1}, {74, 580, -1, -1}}},          // 22 point
    {{{25, 15, -1, -1}, {42, 19, -1, -1}, {87, 23, -1, -1}}},             // 23 point
    {{{0, 276, -1, -1}, {12, 343, -1, -1}, {49, 441, -1, -1}}},           // 24 point
    {{{20, 546, -1, -1}, {36, 679, -1, -1}, {80, 871, -1, -1}}},          // 25 point
    {{{25, 15, -1, -1}, {39, 17, -1, -1}, {84, 23, -1, -1}}},             // 26 point
    {{{0, 276, -1, -1}, {12, 343, -1, -1}, {49, 441, -1, -1}}},           // 27 point
    {{{20, 546, -1, -1}, {37, 678, -1, -1}, {80, 871, -1, -1}}},          // 28 point
    {{{110, 11, -1, -1}, {154, 18, -1, -1}, {220, 21, -1, -1}}},          // 29 point
    {{{64, 247, -1, -1}, {90, 307, -1, -1}, {157, 395, -1, -1}}},         // 30 point
    {{{107, 376, -1, -1}, {144, 469, -1, -1}, {220, 602, -1, -1}}},       // 31 point
    {{{225, 260, 254, 332}, {305, 310, 334, 382}, {465, 350, 494, 412}}}, // 32 name plate of seat 0
    {{{51, 108, 80, 180}, {87, 143, 116, 215}, {147, 181, 176, 252}}},    // 33 name plate of seat 1
    {{{10, 332, 39, 404}, {38, 428, 67, 500}, {84, 547, 113, 619}}},      // 34 name plate of seat 2
    {{{53, 464, 82, 536}, {86, 588, 115, 660}, {144, 771, 173, 843}}},    // 35 name plate of seat 3
    {{{225, 260, 254, 372},
      {305, 310, 334, 422},
      {465, 360, 494, 472}}}, // 36 wide name plate of seat 0
    {{{51, 108, 80, 220},
      {87, 143, 116, 215},
      {147, 181, 176, 252}}},                                        // 37 wide name plate of seat 1
    {{{10, 332, 39, 444}, {38, 428, 67, 500}, {84, 547, 113, 619}}}, // 38 wide name plate of seat 2
    {{{53, 424, 82, 536},
      {86, 548, 115, 660},
      {144, 741, 173, 813}}}, // 39 wide name plate of seat 3
    {{{177, 128, 208, 154},
      {231, 160, 268, 185},
      {329, 206, 383, 254}}}, // 40 figure of seat 1 holding no card
    {{{113, 274, 142, 311},
      {152, 342, 286, 387},
      {226, 441, 271, 501}}}, // 41 figure of seat 2, no card
    {{{163, 449, 186, 478},
      {213, 561, 239, 604},
      {307, 723, 341, 760}}}, // 42 figure of seat 3, no card
    {{{177, 128, 208, 154}, {230, 160, 267, 191}, {329, 206, 381, 254}}}, // 43 seat 1, one card
    {{{113, 274, 142, 311}, {152, 342, 286, 387}, {226, 441, 271, 501}}}, // 44 seat 2, one card
    {{{163, 449, 186, 478}, {213, 561, 239, 604}, {305, 720, 341, 760}}}, // 45 seat 3, one card
    {{{177, 128, 208, 154}, {230, 160, 267, 191}, {329, 206, 381, 254}}}, // 46 seat 1, two cards
    {{{113, 274, 142, 311}, {152, 342, 286, 387}, {226, 441, 271, 501}}}, // 47 seat 2, two cards
    {{{163, 449, 186, 478}, {213, 561, 239, 604}, {305, 720, 341, 760}}}, // 48 seat 3, two cards
    {{{177, 128, 208, 154},
      {230, 160, 267, 191},
      {329, 206, 381, 254}}}, // 49 seat 1, three or more
    {{{113, 274, 142, 311},
      {152, 342, 286, 387},
      {226, 441, 271, 501}}}, // 50 seat 2, three or more
    {{{163, 449, 186, 478},
      {213, 561, 239, 604},
      {305, 720, 341, 760}}}, // 51 seat 3, three or more
};

namespace {

// The pub story's capital in hundredths of its unit (the dimes with the cents).
std::int64_t CapitalHundredths(const Settings& settings) {
    // The dimes are widened before the multiplication, so the product is formed in 64 bits. For
    // example 465 dimes and 2 cents give 4652, which AmountText writes as "46.52".
    return std::int64_t{settings.body.cashDimes} * 10 + settings.body.cashCents;
}
// Text numbers within StringList::kPub for the questions ConfirmLeaveTable asks. In the rooms from
// after-hours to high rollers an open series gets the penalty question before play and the give-up
// question during it, and other games get the ante question in both cases.
constexpr int kPenaltyQuestion = 170;
constexpr int kAnteQuestion = 171;
constexpr int kGiveUpQuestion = 172;
constexpr int kBadIdeaQuestion = 173;

// Null means that the platform's own FrontWindow() answers; SetFrontWindowSource puts another
// source in its place.
FrontWindowSource sFrontWindowSource = nullptr;

// PlayIdleSounds asks this to learn whether the main window is in front, and holds its timers back
// while it is not.
HWND CurrentFrontWindow() {
    return sFrontWindowSource ? sFrontWindowSource() : FrontWindow();
}

// Answers null for an id outside 1 to 32767, because the id is narrowed to 16 bits for the lookup
// and 32768 would turn into -32768. The -1 that GetBackgroundPictureId gives for an unknown size
// therefore ends as a missing picture.
HBITMAP LoadPicture(int id) {
    if (id <= 0 || id > 32767)
        return nullptr;
    return static_cast<HBITMAP>(GetResource(kPictType, static_cast<std::int16_t>(id)));
}

// Takes the handle by reference and clears it, so a second call on the same variable does nothing.
// Another variable holding the same handle is not cleared; callers with shared handles must look
// after that themselves.
void Release(HBITMAP& picture) {
    if (picture)
        ReleaseResource(picture, kPictureResource);
    picture = nullptr;
}

// The part of a picture whose top-left corner lies at origin that falls into the rectangle.
void CopyPicturePart(HDC dc, HBITMAP picture, const RECT& part, POINT origin) {
    // An empty or inverted part is dropped here, so callers may pass the result of an intersection
    // without testing it.
    if (!dc || !picture || part.right <= part.left || part.bottom <= part.top)
        return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, picture);
    // The part is given in the coordinates of dc, and subtracting origin turns it into picture
    // coordinates. With the picture's corner at x 10 and a part starting at x 30, copying starts
    // at picture column 20.
    BitBlt(dc, part.left, part.top, part.right - part.left, part.bottom - part.top, source,
           part.left - origin.x, part.top - origin.y, SRCCOPY);
    // The picture must be out of the memory DC before that is deleted: a bitmap can't be selected
    // into two DCs at once, nor deleted while it is selected.
    SelectObject(source, old);
    DeleteDC(source);
}

// No deal lies on the table: the cloth without the seated figures.
bool ShowsEmptyTable(TablePhase phase) {
    return phase == TablePhase::kNoGame || phase == TablePhase::kGameOver ||
           phase == TablePhase::kDealing || phase == TablePhase::kListOver;
}

// The same phases as ShowsEmptyTable plus kFinished, where the cards still lie on the table but
// nothing is at stake any more. ConfirmLeaveTable lets the player go without a question in these
// phases.
bool IsQuietPhase(TablePhase phase) {
    return phase == TablePhase::kNoGame || phase == TablePhase::kGameOver ||
           phase == TablePhase::kFinished || phase == TablePhase::kDealing ||
           phase == TablePhase::kListOver;
}

// The picture of a layout element for the loaded background f (rounded down to ten); 0 none.
int ElementPictureId(int element, int f, bool alternative, bool fourPlayer) {
    // Splits the background id into its scene (hundreds) and its size (last two digits) and builds
    // the picture id from them. For f 1340 without alternative ids the size is 40 and the scene
    // 13, so element 43 gets 40 + 1312 = 1352 and element 40 gets 900 + 3 + 409 = 1312. With
    // alternative set, the special ids of scenes 13 and 19 are not used.
    const int size = f % 100; // 20, 40 or 60 for table sizes 1, 0 and 2/3
    const int scene = f / 100;
    const bool scene13 = scene == 13 && !alternative;
    const bool scene19 = scene == 19 && !alternative;
    // The figures without cards are numbered in steps of three per size, so the size becomes an
    // index here. Anything other than 20 or 40 counts as the large table.
    const int bySize = size == 20 ? 0 : size == 40 ? 1 : 2;
    switch (element) {
    case 0:
        return size + 1517;
    case 1:
        return size + 1514;
    case 2:
        return size + 1515;
    case 3:
        return size + 1516;
    // The plates have one picture for all sizes and scenes. Elements 33, 34, 37 and 38 fall
    // through to 0 because LoadTableGraphics lets them share the pictures of 32 and 36.
    case 32:
        return 1500;
    case 35:
        return 1501;
    case 36:
        return 1502;
    case 39:
        return 1503;
    case 40:
        return 900 + 3 * bySize + (scene13 ? 409 : 0);
    case 41:
        // Seat 2 is the top place, which stays vacant at a three-player table, so its figure has
        // no picture there. Element 44 is the exception: with alternative ids it gets one even at
        // three players.
        if (!fourPlayer)
            return 0;
        if (scene13)
            return 1310 + 3 * bySize;
        if (scene19)
            return 1910 + 3 * bySize;
        return 901 + 3 * bySize;
    case 42:
        return 902 + 3 * bySize;
    case 43:
        return size + (scene13 ? 1312 : 1511);
    case 44:
        if (!alternative && !fourPlayer)
            return 0;
        return size + (scene13 ? 1313 : scene19 ? 1913 : 1512);
    case 45:
        return size + 1513;
    case 46:
        return size + (scene13 ? 1311 : 1508);
    case 47:
        if (!fourPlayer)
            return 0;
        return size + (scene13 ? 1314 : scene19 ? 1914 : 1509);
    case 48:
        return size + 1510;
    case 49:
        return size + (scene13 ? 1310 : 1505);
    case 50:
        if (!fourPlayer)
            return 0;
        return size + (scene13 ? 1315 : scene19 ? 1915 : 1506);
    case 51:
        return size + 1507;
    default:
        return 0;
    }
}

// Turns the table size into the column of kTableLayout: size 1 is column 0, size 0 column 1, size
// 2 column 2. Any other size gives -1, for which GetElementRect leaves its rectangle empty.
int TableSizeIndex(int size) {
    return size == 1 ? 0 : size == 0 ? 1 : size == 2 ? 2 : -1;
}

} // namespace

void SetFrontWindowSource(FrontWindowSource source) {
    sFrontWindowSource = source;
}

TablePane::~TablePane() {
    // The director must not keep a table that is gone: a new series would ask it for its game.
    if (gDirector && gDirector->localTable == this)
        gDirector->localTable = nullptr;
    // When a background has no seated form both members hold the same handle. The comparison keeps
    // that handle from being released twice, and it has to come before emptyBackground is cleared.
    if (seatedBackground != emptyBackground)
        Release(seatedBackground);
    Release(emptyBackground);
    Release(turnIcons[0]);
    Release(turnIcons[1]);
    Release(statusBarPicture);
    Release(extraPicture);
    Release(cornerPicture);
    Release(playerBoxPicture);
    ReleaseElementPictures();
    Release(elementPictures[kTableElementPictures - 1]);
}

// The drawing code asks here instead of reading the settings, so a pane without settings still has
// a valid size, the small one.
int TablePane::TableSize() {
    return settings ? settings->body.cardSize : kCardSizeSmall;
}

// Draws no more than the gauges, then marks the whole client area as painted. Without the
// validation Windows would keep sending WM_PAINT for an area that nobody had declared done.
void TablePane::Draw(const RECT*) {
    DrawGauges();
    if (window) {
        RECT client;
        GetClientRect(window, &client);
        ValidateRect(window, &client);
    }
}

// Builds the title from the director's series mode and puts it on the main window, or on the
// table's own window when there is no main window. Without a director the mode counts as 1, which
// shows the open document's descriptor. A league on day 3 ends in " (League): 3. Day"; gameDay -1
// leaves the day out.
void TablePane::UpdateTitle() {
    HWND target = gMainWindow ? gMainWindow : window;
    if (!target)
        return;
    char current[512] = {};
    GetWindowTextA(target, current, sizeof current);
    char title[512] = "Rodu Zezuv & Ozer Irude";
    const int mode = gDirector ? gDirector->series.seriesMode : 1;
    if (mode == 2) {
        std::strcat(title, " (League)");
        if (gameDay != -1)
            std::snprintf(title + std::strlen(title), 64, ": %d. Day", gameDay);
    } else if (mode == 8) {
        std::strcat(title, gDirector->series.finalRounds ? " (Qualification)" : " (Championship)");
    } else {
        char descriptor[256] = {};
        if (controller)
            controller->GetDescriptor(descriptor);
        // Without an open document there is no name to show, and no empty brackets either.
        if (descriptor[0])
            std::snprintf(title + std::strlen(title), 300, " (%s)", descriptor);
    }
    // The text is set only when it differs, which spares the caption a needless repaint when this
    // is called often.
    if (std::strcmp(title, current) != 0)
        SetWindowTextA(target, title);
}

// Goes by the table mode in the settings and not by whether a director exists, so it is false
// without settings.
bool TablePane::PlaysDirectedSeries() const {
    const int mode = settings ? settings->body.tableMode : kSingleTableMode;
    return mode == kTableModeLeague || mode == kTableModeTournament;
}

// Ends the director's series, then puts the settings and the global flag back to a single table.
// The title comes last because it is built from the director's series data, which the calls above
// may have changed.
void TablePane::EndDirectedSeries() {
    if (gDirector) {
        gDirector->EndSeriesCall();
        gDirector->ReturnToSingleTable();
    }
    if (settings)
        settings->body.tableMode = kSingleTableMode;
    gDirectorRunsTables = 0;
    UpdateTitle();
}

// Carries out what a change of phase brings with it: room controls, a new game list, the capital
// snapshot and the closing of a claimer's cards. It does not store newPhase in phase. A nonzero
// flag says that the phase is not entered afresh, and then neither a new game list is made nor the
// capital noted.
void TablePane::SetPhase(TablePhase newPhase, int flag) {
    if (newPhase != TablePhase::kRoom) {
        phaseEntered = 1;
    } else if (roomPanel) {
        roomPanel->ResetRoomChoice();
    }
    if (newPhase == TablePhase::kLeaving && roomPanel)
        roomPanel->DisableRoomControls();
    // Without the flag test, coming back to kNoGame would throw away the running game list.
    if (newPhase == TablePhase::kNoGame && !flag && controller)
        controller->NewGameList();
    const bool gameOver = newPhase == TablePhase::kGameOver || newPhase == TablePhase::kListOver;
    // Every table books the game's money after this step, when it enters its end afresh.
    if (gameOver && !flag && settings)
        capitalBeforeGameEnd = CapitalHundredths(*settings);
    // A claimer's open cards also have to go when no game is left or the next deal begins, so this
    // covers two phases more than gameOver, which is about money.
    const bool gameEnds = gameOver || newPhase == TablePhase::kNoGame || newPhase == TablePhase::kDeal;
    if (gameEnds && claimCardsShown) {
        claimCardsShown = 0;
        claimSeat = -1;
        // The service may be an empty function, so it is tested before the call; the flags above
        // are cleared either way.
        if (auto& close = GetTableServices().closePlayerWindows)
            close();
    }
    ResetIdleSounds();
}

// Remembers the claim as well as opening the window, because SetPhase closes the player windows
// only while claimCardsShown is set.
void TablePane::ShowClaimerCards(int seat) {
    claimCardsShown = 1;
    claimSeat = static_cast<std::int16_t>(seat);
    if (auto& open = GetTableServices().openPlayerWindow)
        open(seat);
}

// The panel is the strip from the top of the status bar down to the bottom of the client area. It
// stays empty until GetStatusBarRect has filled statusBarRect, so a caller must be ready for an
// empty answer before the first drawing.
void TablePane::GetPlayerPanel(RECT* rect) {
    SetRectEmpty(rect);
    RECT client = {0, 0, 0, 0};
    if (!window || IsRectEmpty(&statusBarRect) || !GetClientRect(window, &client))
        return;
    SetRect(rect, client.left, statusBarRect.top, client.right, client.bottom);
}

void TablePane::GetReadingPlaces(ReadingPlaces* places) {
    places->questions.clear();
    places->bill.clear();
}

// Brings a new pane into a defined state and loads its pictures. The order matters: the base Init
// supplies the settings and the window, the handles are cleared, the room is chosen, and only then
// are the graphics loaded.
void TablePane::InitTable(GameController* gameController, Settings* tableSettings, HWND tableWindow,
                          FoyerPane* panel) {
    Init(gameController, tableSettings, tableWindow, panel);
    roomPanel = panel;
    gameDay = -1;
    gaugePane = nullptr;
    // These must be null before LoadTableGraphics runs, since it begins by releasing whatever the
    // members hold; an uninitialised handle would be released as if it were real. The same goes
    // for elementPictures below.
    extraPicture = emptyBackground = seatedBackground = statusBarPicture = nullptr;
    transientBoxCount = 0;
    startFlag = 1;
    directorFlag = 0;
    std::fill(std::begin(practiceFlags), std::end(practiceFlags), 0);
    std::fill(std::begin(elementPictures), std::end(elementPictures), nullptr);
    // Comes before the loading because the background's id is derived from GetRoom().
    SelectRoomBackdrop();
    LoadTableGraphics();
    turnIcons[0] = LoadPicture(3040);
    turnIcons[1] = LoadPicture(3041);
    cornerPicture = LoadPicture(3095);
    playerBoxPicture = LoadPicture(1505);
    playerBoxShown = 0;
    playerBoxElement = playerBoxSeat = -1;
    // An empty rectangle means that the bar has not been placed yet; InvalidateStatusBar and
    // GetPlayerPanel test for it.
    SetRectEmpty(&statusBarRect);
    // -1 is the disarmed state of the automatic continuation; see AutoContinueDue for the other
    // values.
    autoContinueStart = -1;
    // -1 makes the first PlayIdleSounds call start both timers at that moment instead of measuring
    // from an old tick.
    idleHurryTick = -1;
    phaseEntered = 0;
    if (controller)
        StartStopwatch(controller);
}

GameKind TablePane::GetGameCode() {
    return GameKind::kSkat;
}
void TablePane::HideControls(int) {}

// Writes the game's result into the status texts, redraws the table and plays a closing sound. The
// result comes from ShownLastGame if it has one, otherwise from the controller. Without a
// controller there is just a redraw.
void TablePane::ShowStateMessage() {
    if (!controller) {
        Draw(nullptr);
        return;
    }
    int declarer = 0;
    bool won = false;
    int points = 0;
    if (!ShownLastGame(&declarer, &won, &points)) {
        declarer = controller->GetDeclarer();
        won = controller->DidHumanWinLastGame();
        points = controller->GetLastGameValue();
    }
    // Seat 0 is the human, so any other declarer makes this true, including a declarer outside 0
    // to 3, for whom no name is fetched and the line reads "Game of You".
    const bool declarerTable = declarer != 0;
    // Line 2 the game and its player, line 3 the result and what it is worth to the human.
    char name[kStatusTextSize] = {};
    if (declarer >= 0 && declarer < 4)
        controller->GetPlayerNameC(name, declarer);
    std::snprintf(statusTexts[1], kStatusTextSize, "Game of %s", name[0] ? name : "You");
    // The amount is what the game's end booked to the player's capital: nothing at a table
    // whose games move no money (a series played for its pot, no story), a loss below zero.
    // The flow books the game as it ends, before the table enters its end: its own record of
    // the money counts then, not the capital's change since.
    std::int64_t booked = 0;
    // The capital noted by SetPhase is the fallback: the change since then counts only when
    // DealCashBooked has no amount of its own. Without settings the amount is zero.
    if (!DealCashBooked(&booked))
        booked = settings ? CapitalHundredths(*settings) - capitalBeforeGameEnd : 0;
    WriteResultLine(won, points, NotedDealAmount(booked));
    Draw(nullptr);
    // Turned round only after WriteResultLine has used it: the text shows the result as it was
    // fetched, while the choice of sound below works with the reversed one.
    if (declarerTable)
        won = !won;
    int event = won ? 1505 : 1504;
    if (declarerTable) {
        // One random draw decides whether the usual sound gives way to its variant: below 5000
        // turns 1505 into 1512, above 15000 turns 1504 into 1511. In between the usual event
        // stays.
        const int r = Random();
        if (won && r < 5000)
            event = 1512;
        if (!won && r > 15000)
            event = 1511;
    }
    PlayEventSound(event, -1);
}

namespace {

// An amount of hundredths as the notes write it: "-46.52", "60.00".
std::string AmountText(std::int64_t cents) {
    // The sign is taken off first and written separately. Dividing -5 directly would give 0 before
    // the point and lose the minus; this way it becomes "-0.05".
    const std::int64_t size = cents < 0 ? -cents : cents;
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "",
                  static_cast<long long>(size / 100), static_cast<long long>(size % 100));
    return text;
}

} // namespace

// The amount is in hundredths. A lost game of 48 points with -4652 reads "lost, 48 points, your
// amount -46.52".
void TablePane::WriteResultLine(bool won, int points, std::int64_t booked) {
    std::snprintf(statusTexts[2], kStatusTextSize, "%s, %d points, your amount %s",
                  won ? "won" : "lost", points, AmountText(booked).c_str());
}

// Outside the pub story the change of cash is noted as it is. Within it NotedAmount decides, and
// it is told whether the series for the pot is over.
std::int64_t TablePane::NotedDealAmount(std::int64_t cashChange) {
    if (!settings || !gStoryMode)
        return cashChange;
    return NotedAmount(settings->body, cashChange, PotSeriesOver());
}

void TablePane::NoteForfeitedAnte() {
    if (!settings)
        return;
    // The ante went at the door; the leaving only gives up the pot it was paid for.
    const std::int64_t ante = -std::int64_t{settings->body.roomStake};
    // No game was played to its end, so the line naming the game and its player is emptied rather
    // than left from the deal before.
    statusTexts[1][0] = '\0';
    std::snprintf(statusTexts[2], kStatusTextSize, "ante forfeited, your amount %s",
                  AmountText(ante).c_str());
    std::snprintf(statusTexts[4], kStatusTextSize, "%s", AmountText(ante).c_str());
}

// Fills the long result line and the short amount in entry 4. The short form carries a plus sign
// too, so 4652 becomes "+46.52", which AmountText would write without one.
void TablePane::NoteBookedAmount(bool won, int points, std::int64_t booked) {
    WriteResultLine(won, points, booked);
    std::snprintf(statusTexts[4], kStatusTextSize, "%+.2f", static_cast<double>(booked) / 100.0);
}

// Places the bar at the left, flush with the bottom of the play area and as large as its picture,
// and also keeps the result in statusBarRect for later invalidation. Without a picture the
// rectangle has no size, so the bar still counts as not placed.
void TablePane::GetStatusBarRect(RECT* rect) {
    RECT picture = {0, 0, 0, 0};
    if (statusBarPicture)
        GetPictureBounds(statusBarPicture, &picture);
    // Has to start at zero, because the default GetPlayArea writes nothing into it.
    RECT play = {0, 0, 0, 0};
    GetPlayArea(&play);
    SetRect(rect, 0, play.bottom - picture.bottom, picture.right, play.bottom);
    statusBarRect = *rect;
}

// Besides answering the rectangle it draws the corner picture, so the table's port must be set
// before the call, and calling it just to measure paints over what stands in the corner. The
// result is kept in cornerRect for the player clock.
void TablePane::GetCornerRect(RECT* rect) {
    RECT picture = {0, 0, 0, 0};
    if (cornerPicture)
        GetPictureBounds(cornerPicture, &picture);
    RECT play = {0, 0, 0, 0};
    GetPlayArea(&play);
    SetRect(rect, play.right - picture.right, 0, play.right, picture.bottom);
    if (cornerPicture)
        DrawPicture(cornerPicture, rect);
    cornerRect = *rect;
}

int TablePane::GetStatusTextInset() {
    const int size = TableSize();
    return size == 0 ? 2 : size == 1 ? 0 : 3;
}

void TablePane::UseSmallTextStyle() {
    TextFont(kFontArial);
    TextSize(TableSize() >= 2 ? 12 : 10);
}

void TablePane::UseLargeTextStyle() {
    TextFont(kFontArial);
    TextSize(TableSize() >= 2 ? 14 : 12);
}

// Chooses a text size at which the three status texts fit, then centres them as a group. For a bar
// 400 wide, no side column and texts of 100, 120 and 80 pixels, x is (400 - 300 - 30) / 2 = 35 and
// the texts start at 35, 150 and 285. The chosen font stays set in the port, and DrawStatusBar
// relies on that.
void TablePane::PlaceStatusTexts(const RECT& bar, RECT boxes[3]) {
    UseSmallTextStyle();
    // The three texts and their gaps fit the bar left of the side column, 4 pixels clear of
    // either end: a smaller size where the small table's bar is too short for them.
    const int room = bar.right - bar.left - GetSideColumnWidth() - 30 - 8;
    auto widthOfTexts = [this] {
        return StringWidth(statusTexts[0]) + StringWidth(statusTexts[1]) +
               StringWidth(statusTexts[2]);
    };
    // Measures again after each step and stops at 7 points even when the texts are still too long;
    // they then start at the left margin of 4 and run on.
    for (int points = TableSize() >= 2 ? 11 : 9; widthOfTexts() > room && points >= 7; --points)
        TextSize(points);
    // Measured after the loop, since the widths depend on the size it settled on.
    int widths[3];
    for (int i = 0; i < 3; ++i)
        widths[i] = StringWidth(statusTexts[i]);
    const int x = std::max<LONG>(
        4, (bar.right - bar.left - GetSideColumnWidth() - widths[0] - widths[1] - widths[2] - 30) / 2);
    const int starts[3] = {x, x + widths[0] + 15, x + widths[0] + widths[1] + 30};
    for (int i = 0; i < 3; ++i)
        SetRect(&boxes[i], bar.left + starts[i], bar.top, bar.left + starts[i] + widths[i],
                bar.bottom);
}

void TablePane::DrawStatusBar() {
    PortScope port(window);
    RECT bar;
    GetStatusBarRect(&bar);
    RECT boxes[3];
    // Must come directly before the drawing, as it leaves the port in the font and size the boxes
    // were measured with.
    PlaceStatusTexts(bar, boxes);
    SetBkMode(GetPortDC(), TRANSPARENT);
    const int size = TableSize();
    const int baseline = bar.bottom - (size == 0 ? 6 : size == 1 ? 4 : 8);
    for (int i = 0; i < 3; ++i) {
        MoveTo(boxes[i].left, baseline);
        DrawString(statusTexts[i], false);
    }
}

void TablePane::DrawStatusBarFrame() {
    PortScope port(window);
    RECT bar;
    GetStatusBarRect(&bar);
    if (statusBarPicture)
        DrawPicture(statusBarPicture, &bar);
    // Called for its drawing: GetCornerRect paints the corner picture, and the rectangle is not
    // needed here.
    RECT corner;
    GetCornerRect(&corner);
}

void TablePane::InvalidateStatusBar() {
    if (!window)
        return;
    // The bar may not have been drawn yet; placing it first avoids invalidating an empty
    // rectangle, which would repaint nothing.
    if (IsRectEmpty(&statusBarRect)) {
        PortScope port(window);
        RECT bar;
        GetStatusBarRect(&bar);
    }
    InvalidateRect(window, &statusBarRect, FALSE);
}

int TablePane::GetSideColumnWidth() {
    return 0;
}

// Writes the time in a form that grows with it and answers the box for it, measured from the right
// and bottom edges of rect. 75 seconds give " 1:15", 3725 seconds "  1: 2:05". The box widths here
// are fixed guesses for the layout; PlacePlayerClock fits them to the text.
void FormatPlayerClock(std::int32_t seconds, const RECT* rect, char* text, std::size_t size,
                       RECT* box) {
    RECT r = *rect;
    OffsetRect(&r, 4, 0);
    if (seconds < 3600) {
        SetRect(box, r.right - 40, r.bottom - 13, r.right - 7, r.bottom - 3);
        std::snprintf(text, size, "%2ld:%2ld", long(seconds / 60), long(seconds % 60));
    } else {
        const long hours = seconds / 3600;
        const long minutes = seconds % 3600 / 60;
        if (hours < 100) {
            SetRect(box, r.right - 57, r.bottom - 13, r.right - 2, r.bottom - 3);
            std::snprintf(text, size, "%3ld:%2ld:%2ld", hours, minutes, long(seconds % 60));
        } else if (hours < 1000) {
            // From 100 hours on there is room for just the tens of the seconds: 100 hours, 2
            // minutes and 35 seconds read "100: 2:3". From 1000 hours the seconds are dropped.
            SetRect(box, r.right - 53, r.bottom - 13, r.right - 2, r.bottom - 3);
            std::snprintf(text, size, "%3ld:%2ld:%1ld", hours, minutes, long(seconds % 60 / 10));
        } else {
            SetRect(box, r.right - 57, r.bottom - 13, r.right - 2, r.bottom - 3);
            std::snprintf(text, size, "%4ld:%2ld", hours, minutes);
        }
    }
    // The last two-digit field shows a leading zero.
    const std::size_t length = std::strlen(text);
    // The blank is replaced in the last field only, so minutes before seconds keep theirs. In the
    // form with one digit of seconds the character tested is the colon, and nothing changes.
    if (length >= 2 && text[length - 2] == ' ')
        text[length - 2] = '0';
}

// Sets the font before measuring and leaves it in the port, where DrawPlayerClock writes with it.
// It therefore needs the table's port to be set.
void TablePane::PlacePlayerClock(std::int32_t seconds, const RECT* rect, char* text,
                                 std::size_t size, RECT* box) {
    FormatPlayerClock(seconds, rect, text, size, box);
    TextFont(kFontArial);
    TextSize(10);
    // The box holds the whole text, written 4 pixels in, and stays inside the window, whose
    // client may end left of the corner's right edge.
    box->right = std::max<LONG>(box->right, box->left + 4 + StringWidth(text) + 2);
    RECT client;
    if (window && GetClientRect(window, &client) && box->right > client.right)
        OffsetRect(box, client.right - box->right, 0);
}

void TablePane::DrawPlayerClock(std::int32_t seconds, const RECT* rect) {
    char text[32];
    RECT box;
    PlacePlayerClock(seconds, rect, text, sizeof text, &box);
    // The old digits have to be wiped first, since the text itself is drawn transparently.
    FillRectBackground(&box);
    SetBkMode(GetPortDC(), TRANSPARENT);
    MoveTo(box.left + 4, box.bottom - 1);
    DrawString(text, false);
}

// Draws the whole cloth and then a figure for each opponent, chosen by how many cards that seat
// holds. A null cardCounts counts as no cards in any hand.
void TablePane::DrawTableBackground(const RECT* rect, int, TablePhase tablePhase,
                                    const int cardCounts[4]) {
    if (!emptyBackground)
        return;
    if (ShowsEmptyTable(tablePhase)) {
        DrawPicture(emptyBackground, rect);
        return;
    }
    DrawPicture(seatedBackground ? seatedBackground : emptyBackground, rect);
    // The rooms seat four players; at three, the top place shows its chair unoccupied.
    if (seatedBackground && seatedBackground != emptyBackground && GetPlayerCount() == 3) {
        // The seated picture shows a figure at the top; the same patch of the empty background is
        // copied over it. Element 6 is measured from the table's corner and so is moved by the
        // position of rect first.
        RECT top;
        GetElementRect(6, &top);
        OffsetRect(&top, rect->left, rect->top);
        CopyPicturePart(GetPortDC(), emptyBackground, top, POINT{rect->left, rect->top});
    }
    for (int seat = 1; seat <= 3; ++seat) {
        const int cards = cardCounts ? cardCounts[seat] : 0;
        // The picture sets end at "three or more", so the caller has to cap its counts at 3; a
        // larger or negative count draws no figure at all.
        if (cards < 0 || cards > 3)
            continue;
        // The elements run by card count and then by seat: seat 2 with one card is 40 + 3 + 2 - 1
        // = 44.
        const int element = 40 + 3 * cards + seat - 1;
        if (!elementPictures[element])
            continue;
        RECT place;
        GetElementRect(element, &place);
        DrawPicture(elementPictures[element], &place);
    }
}

// Restores the cloth in the table's own port, which is why the origin is 0, 0. Without a picture
// the port's background colour has to do.
void TablePane::DrawClothUnder(const RECT* rect) {
    HDC dc = GetPortDC();
    if (!ClothPicture() || !dc) {
        FillRectBackground(rect);
        return;
    }
    DrawClothInto(dc, *rect, POINT{0, 0});
}

// Makes the same choice between empty and seated cloth as DrawTableBackground, so a repaired patch
// matches its surroundings.
HBITMAP TablePane::ClothPicture() const {
    const bool empty = ShowsEmptyTable(phase) || !seatedBackground;
    return empty ? emptyBackground : seatedBackground;
}

// For an item with its own DC: tableRect is in table coordinates and origin is the table point
// that falls on the DC's 0, 0. An item at table x 100 finds table column 120 at its own column 20.
void TablePane::DrawUnderItem(HDC dc, const RECT& tableRect, POINT origin) {
    DrawClothInto(dc, tableRect, origin);
}

// Paints a piece of the table's background into any DC, in three layers: the cloth, the unoccupied
// top place at three players, and the window's own background where the picture ends. All
// reckoning is done in table coordinates and shifted by origin at the moment of drawing.
void TablePane::DrawClothInto(HDC dc, const RECT& tableRect, POINT origin) {
    HBITMAP cloth = ClothPicture();
    if (!cloth || !dc)
        return;
    auto shifted = [origin](RECT r) {
        OffsetRect(&r, -origin.x, -origin.y);
        return r;
    };
    // The window is one line taller than the cloth (the hand's lowest row ends on its last
    // line): what lies beyond the cloth is the window's own background, as a full redraw
    // leaves it, never the pixels of a card that was there.
    BITMAP size = {};
    GetObject(cloth, sizeof size, &size);
    RECT covered = {0, 0, size.bmWidth, size.bmHeight}, part;
    if (IntersectRect(&part, &tableRect, &covered)) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, cloth);
        BitBlt(dc, part.left - origin.x, part.top - origin.y, part.right - part.left,
               part.bottom - part.top, source, part.left, part.top, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
        RECT top, empty;
        GetElementRect(6, &top);
        // The empty place is copied only where it meets the piece being painted, and not when the
        // cloth is already the empty one. The picture's corner lies at minus origin in this DC.
        if (cloth != emptyBackground && GetPlayerCount() == 3 && IntersectRect(&empty, &part, &top)) {
            OffsetRect(&empty, -origin.x, -origin.y);
            CopyPicturePart(dc, emptyBackground, empty, POINT{-origin.x, -origin.y});
        }
    }
    // Takes the window class's brush, as the system does when it erases the background, so the
    // patch looks the same as after a full redraw.
    const HBRUSH windowBrush =
        window ? reinterpret_cast<HBRUSH>(GetClassLongPtr(window, GCLP_HBRBACKGROUND)) : nullptr;
    const HBRUSH beyond = windowBrush ? windowBrush : GetSysColorBrush(COLOR_WINDOW);
    // The two strips do not overlap: the lower one takes the full width, the right one ends where
    // the cloth ends. For a cloth of 640 by 480 and a piece from 600, 470 to 660, 490 they are 600
    // to 660 by 480 to 490, and 640 to 660 by 470 to 480.
    const RECT below = {tableRect.left, std::max(tableRect.top, covered.bottom), tableRect.right, tableRect.bottom};
    const RECT right = {std::max(tableRect.left, covered.right), tableRect.top, tableRect.right,
                        std::min(tableRect.bottom, covered.bottom)};
    for (const RECT& outside : {below, right})
        if (outside.right > outside.left && outside.bottom > outside.top) {
            const RECT at = shifted(outside);
            FillRect(dc, &at, beyond);
        }
}

// A null brush keeps the system from filling a control's background, so the cloth drawn under it
// stays visible.
HBRUSH TablePane::ControlBackground(HDC, HWND) {
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

// Answers the box's rectangle even when nothing is drawn. A bottom edge below 1 marks a box
// without a place, as ShowPlayerBox leaves it when there is no picture.
void TablePane::DrawPlayerBox(RECT* rect) {
    *rect = playerBoxRect;
    if (!playerBoxPicture || playerBoxRect.bottom < 1)
        return;
    PortScope port(window);
    DrawPicture(playerBoxPicture, &playerBoxRect);
}

int TablePane::GetRoom() {
    return 0;
}

// Answers the zone number of a point: 100 for the centre, 106 to 109 for the trick stacks, 101 to
// 104 for the seat areas and 0 for none. The first zone that contains the point wins, so the
// centre and the stacks go before the larger seat areas.
int TablePane::HitTest(int x, int y) {
    // MacPoint takes the vertical coordinate first.
    const MacPoint point = {y, x};
    RECT rect;
    GetElementRect(8, &rect);
    if (PointInRect(point, &rect))
        return 100;
    for (int element = 0; element < 4; ++element) {
        GetElementRect(element, &rect);
        if (PointInRect(point, &rect))
            return 106 + element;
    }
    for (int element = 4; element < 8; ++element) {
        GetElementRect(element, &rect);
        if (PointInRect(point, &rect))
            return 97 + element;
    }
    return 0;
}

// 0 means armed but not yet timed; the first AutoContinueDue call puts its own tick in. The delay
// thus counts from the first idle moment and not from the arming.
void TablePane::ArmAutoContinue() {
    autoContinueStart = 0;
}
void TablePane::DisarmAutoContinue() {
    autoContinueStart = -1;
}
std::uint32_t TablePane::GetKindCode() {
    return 0x62617369;
} // 'basi'
bool TablePane::IsGameRunning() {
    return false;
}
// Leaves the rectangle untouched, so whoever calls it must set the rectangle to something sensible
// beforehand.
void TablePane::GetPlayArea(RECT*) {}
void TablePane::GetHandBounds(RECT*) {}
int TablePane::GetPlayerCount() {
    return 3;
}

// Combines the table size and the room's scene into a picture id. Size 0 in the pub room, scene 3,
// gives 1540 + 300 = 1840, and 1841 for the custom table. Size 3 shares the pictures of size 2;
// any other size gives -1, which LoadPicture turns into no picture.
int TablePane::GetBackgroundPictureId(int custom) {
    // Without table pictures the plain cloth of the program's own pictures.
    if (settings && !settings->body.tablePictures)
        return 3142;
    const int scene = RoomToScene(GetRoom());
    const int size = TableSize();
    int id;
    // Scenes above 4, which RoomToScene gives for the practice room alone, have a number range of
    // their own instead of a step of 100.
    if (scene > 4) {
        id = size == 1 ? 1320 : size == 0 ? 1340 : size == 2 || size == 3 ? 1360 : -1;
    } else {
        id = size == 1 ? 1520 : size == 0 ? 1540 : size == 2 || size == 3 ? 1560 : -1;
        if (id != -1)
            id += 100 * scene;
    }
    if (id == -1)
        return -1;
    return id + (custom ? 1 : 0);
}

void TablePane::SetRoom(int) {}
// LoadTableGraphics puts its picture loading between a Select call and the matching Restore call
// of these pairs. In this class they do nothing.
void TablePane::SelectLowMotiveLibrary() {}
void TablePane::RestoreLowMotiveLibrary() {}
void TablePane::SelectHighMotiveLibrary() {}
void TablePane::RestoreHighMotiveLibrary() {}
void TablePane::SelectCustomTableLibrary() {}
void TablePane::RestoreCustomTableLibrary() {}
bool TablePane::HasCustomTableLibrary() {
    return DeckManager().HasCustomTableLibrary(GetGameCode() != GameKind::kSkat);
}

// Looks up an element's place for the current table size and applies the corrections for custom
// figures, the alternative layout and the taskbar. An unknown element or size leaves the rectangle
// empty. For point elements only left and top mean anything.
void TablePane::GetElementRect(int element, RECT* rect) {
    SetRectEmpty(rect);
    const int sizeIndex = TableSizeIndex(TableSize());
    if (element < 0 || element >= kTableElementCount)
        return;
    ExtensionManager& deck = DeckManager();
    if (deck.customTableByte && element >= 40 && element <= 51 && deck.customFigurePositions) {
        if (sizeIndex < 0)
            return;
        // The list holds six numbers per size, a top and a left for each of the three seats,
        // whatever the card count. For size column 1 and element 44 the pair starts at 6 + 1 * 2 =
        // 8.
        const std::int16_t* pair =
            deck.customFigurePositions + sizeIndex * 6 + (element - 40) % 3 * 2;
        // The right and bottom edges are fillers; such a figure takes its extent from its picture.
        SetRect(rect, pair[1], pair[0], 1, 1);
        return;
    }
    if (sizeIndex < 0)
        return;
    std::int32_t top = kTableLayout[element].rects[sizeIndex][0];
    std::int32_t left = kTableLayout[element].rects[sizeIndex][1];
    std::int32_t bottom = kTableLayout[element].rects[sizeIndex][2];
    std::int32_t right = kTableLayout[element].rects[sizeIndex][3];
    // In the alternative layout the side seats' areas get fixed tops and their plates move 70
    // pixels towards the middle.
    if (IsAltTableLayout(this)) {
        if (element == 5 || element == 7) {
            static constexpr int kTops[3] = {30, 60, 85};
            // The bottom moves by the same distance as the top, which keeps the height, so it must
            // be worked out before top is overwritten. At the smallest size element 5 goes from 28
            // to 227 to 30 to 229.
            bottom += kTops[sizeIndex] - top;
            top = kTops[sizeIndex];
        }
        if (element == 33 || element == 37)
            left += 70, right += 70;
        if (element == 35 || element == 39)
            left -= 70, right -= 70;
    }
    SetRect(rect, left, top, right, bottom);
    if (element == 36 && settings && settings->body.reduceTaskbar == 1)
        OffsetRect(rect, 0, sizeIndex == 2 ? -20 : -10);
}

GameKind TablePane::GetGameKind() {
    return GameKind::kSkat;
}
// Answers null when memory runs out instead of throwing, so the caller has to test the result.
PlayRatingPane* TablePane::MakeRatingPane() {
    return new (std::nothrow) PlayRatingPaneWin;
}

// Repaints just the strip below the play area, where the player's own cards lie, and leaves the
// table above it alone.
void TablePane::InvalidateHandArea() {
    if (!window)
        return;
    PortScope port(window);
    RECT play = {0, 0, 0, 0};
    GetPlayArea(&play);
    RECT client;
    GetClientRect(window, &client);
    client.top = play.bottom + 1;
    InvalRect(window, &client);
}

void TablePane::InvalidateTable(int whole) {
    if (!window)
        return;
    PortScope port(window);
    RECT area;
    if (whole) {
        GetClientRect(window, &area);
    } else {
        SetRectEmpty(&area);
        GetPlayArea(&area);
    }
    InvalRect(window, &area);
}

void TablePane::FinishScoreList() {}
void TablePane::PutAwayTrick() {}

// By default it gives no advice and just brings the table window to the front as the current port.
// If it is the port already, nothing happens.
void TablePane::Suggest() {
    if (!window)
        return;
    HWND port = nullptr;
    GetPort(&port);
    if (port == window)
        return;
    BringWindowToTop(window);
    SetPort(window);
}

void TablePane::RefreshSeats() {}
void TablePane::ReplayGame(int) {}
void TablePane::ContraCommand() {}
void TablePane::SetPhaseValue(TablePhase) {}
void TablePane::AfterDraw() {}

// In the client area's bottom-right corner: at every table size the own hand ends well to its
// left, and the status bar and Put Away end above it. The bill of a game's end reaches into
// that corner at the small table: there the gauges wait until the next deal, whatever
// repaints the table meanwhile (a box closed over it).
void TablePane::DrawGauges() {
    if (!gaugePane || !window)
        return;
    const bool billShown = phase == TablePhase::kGameOver || phase == TablePhase::kListOver;
    if (billShown && TableSize() == kCardSizeSmall)
        return;
    RECT client;
    GetClientRect(window, &client);
    gaugePane->DrawGauges(&client);
}

// Both timers start again together, and the hurry sounds go back to their shortest waiting time.
void TablePane::ResetIdleSounds() {
    idleHurryTick = idleAmbienceTick = static_cast<std::int32_t>(TickCount());
    hurryCount = 0;
}

void TablePane::SetIdleSoundStart(std::int32_t tick) {
    idleHurryTick = tick;
}

// Plays a hurry sound after a long wait and an ambience sound in between. With an interval of 600
// the first two hurry sounds each need more than 600 ticks, the third 1200, the fourth 1800 and so
// on up to 6000; after the eleventh the count goes back to 0 and the wait to 600.
void TablePane::PlayIdleSounds(std::int32_t now, std::int32_t interval, int seats) {
    if (now <= 0)
        return;
    // While another window is in front the timers are moved along, so the player is not hurried at
    // once on returning.
    if (idleHurryTick == -1 || CurrentFrontWindow() != gMainWindow) {
        idleHurryTick = idleAmbienceTick = now;
        return;
    }
    std::int32_t hurryWait = interval;
    if (hurryCount >= 2 && hurryCount <= 10) {
        hurryWait = interval * hurryCount;
    } else if (hurryCount > 10) {
        hurryCount = 0;
    }
    if (now - idleHurryTick > hurryWait) {
        idleHurryTick = idleAmbienceTick = now;
        ++hurryCount;
        int r = seats > 0 ? Random() % seats : 0;
        // The remainder of a negative random number is negative too; adding the seats brings it
        // into 0 to seats - 1. With 3 seats -2 becomes 1, which is seat 2 below.
        if (r < 0)
            r += seats;
        PlayEventSound(1599, r == 0 ? 1 : r == 1 ? 2 : 3);
    } else if (now - idleAmbienceTick > interval * 2 / 3 + Random() % 70) {
        // The ambience timer restarts even when the sound is held back by a waiting one, so it is
        // skipped and not made up for later.
        idleAmbienceTick = now;
        if (gSoundWaitDepth <= 0)
            PlayEventSound(1430, -1);
    }
}

// The gauges exist for the pub story alone, and they are redrawn only when UpdateNourishment
// reports a change, which avoids painting on each idle call.
void TablePane::Idle(std::uint32_t now, int) {
    if (!gaugePane || !gStoryMode)
        return;
    bool changed = false;
    gaugePane->UpdateNourishment(now, &changed, GetRoom());
    if (changed)
        DrawGauges();
}

// Answers true once when the delay has run out. Armed, with a first tick of 1000 and a limit of
// 300, it is still false at 1300 and true at 1301, and after that it is disarmed. While mayFire is
// false the time runs on, so it fires at the first call that may.
bool TablePane::AutoContinueDue(std::int32_t tick, std::int32_t limit, bool mayFire) {
    if (autoContinueStart == 0) {
        autoContinueStart = tick;
        return false;
    }
    if (autoContinueStart < 0 || !mayFire || tick - autoContinueStart <= limit)
        return false;
    DisarmAutoContinue();
    return true;
}

// shown is the caller's record of the time on the screen. It is updated after the test for a
// dialog, so a time that could not be drawn still counts as new at the next call.
void TablePane::RedrawPlayerClock(std::int32_t clock, std::int32_t* shown) {
    if (clock == *shown || !window)
        return;
    // Drawing takes the table as the port, which makes it the active window: while a modal
    // box or dialog (the file dialogs, the save question) stands in front, the clock would
    // take the keyboard from it every second. It is drawn again once the dialog is gone.
    if ((gMainWindow && !IsWindowEnabled(gMainWindow)) || !IsWindowEnabled(window))
        return;
    *shown = clock;
    PortScope port(window);
    RECT corner = cornerRect;
    // Until the corner has been placed it is worked out here, which also draws its picture, so the
    // port has to be set first.
    if (IsRectEmpty(&corner))
        GetCornerRect(&corner);
    DrawPlayerClock(clock, &corner);
}

// A true answer means the table is already on its way out: the controls are hidden, the phase
// change to kLeaving has been made and a redraw is due. The caller should not go on with the game
// then.
bool TablePane::LeaveWhenStarved(const TableGauges* gauges) {
    if (!gauges || !gauges->IsCemeteryShown())
        return false;
    HideControls(0);
    SetPhase(TablePhase::kLeaving, 0);
    InvalidateAll();
    return true;
}

void TablePane::LeaveTable() {}
bool TablePane::IsOpenSeries() {
    return false;
}
void TablePane::SetStakeState(int) {}
void TablePane::ApplyRemoteResult(const SkatGameResult&) {}
void TablePane::ApplyRemoteTrickWinner(int) {}
void TablePane::ApplyRemoteCard(int, int) {}
void TablePane::EnableCardEntry() {}
void TablePane::ApplyNextGame() {}
void TablePane::ApplyRemoteBid(const SkatMove&) {}
void TablePane::ApplyRemoteAnswer(int, int) {}
void TablePane::ApplyRemoteDeclarer(int, int, int, int) {}
void TablePane::ApplyRemoteContra(int) {}
void TablePane::ApplyRemoteSeatAction(int, int, int) {}
void TablePane::Announce(int) {}
void TablePane::HandleDoppelkopfCommand(int) {}

namespace {

// The information box of a seat lies over the table until the next click; the turn mark
// neither paints on it nor erases a piece of it.
bool MarkClearOfBox(const RECT& mark, bool boxShown, const RECT& box) {
    RECT overlap;
    // An empty mark answers false, so callers neither draw nor erase a mark that has no place.
    return !IsRectEmpty(&mark) && !(boxShown && IntersectRect(&overlap, &mark, &box));
}

} // namespace

// Draws a plate without its text and answers the area it really covers: the layout gives the
// corner, the picture the size. An element without a picture leaves rect empty.
void TablePane::DrawNamePlate(int element, RECT* rect) {
    SetRectEmpty(rect);
    if (element < 0 || element >= kTableElementCount || !elementPictures[element])
        return;
    GetElementRect(element, rect);
    if (rect->bottom <= 0)
        return;
    RECT picture;
    GetPictureBounds(elementPictures[element], &picture);
    OffsetRect(&picture, rect->left, rect->top);
    PortScope port(window);
    if (element >= 32 && element <= 39) {
        // A long name written earlier may stick out beyond the plate. Its ends are covered with
        // cloth before the new plate goes on top; the other way round the repair would wipe part
        // of the plate.
        RECT& overhang = plateOverhangs[element - 32];
        // At another size the whole table has been drawn again since.
        if (!IsRectEmpty(&overhang) && plateOverhangsSize == TableSize()) {
            DrawClothUnder(&overhang);
            // The turn mark beside the plate may have stood under the long name.
            RECT mark, overlap;
            GetTurnMarkRect(turnMarkSeat, &mark);
            if (turnMarkSeat >= 0 && turnMarkSeat == SeatToMove() &&
                IntersectRect(&overlap, &mark, &overhang) &&
                MarkClearOfBox(mark, playerBoxShown, playerBoxRect))
                DrawPicture(turnIcons[0], &mark);
        }
        SetRectEmpty(&overhang);
    }
    DrawPicture(elementPictures[element], &picture);
    *rect = picture;
}

// Writes a name or an announcement on a plate, as large as it fits. With record set the plate's
// area is noted as a transient box, so that the turn mark keeps off it and DrawSeatPlate does not
// cover the word. An empty text draws nothing, not even the plate.
void TablePane::DrawNamePlateText(int element, const char* text, bool record) {
    if (!text || !text[0])
        return;
    PortScope port(window);
    UseLargeTextStyle();
    int offset = 3;
    // The large table uses the wide plates, four elements further on, with the baseline a little
    // lower.
    if (TableSize() >= 2 && element >= 32 && element <= 35) {
        element += 4;
        offset = 5;
    }
    RECT plate;
    DrawNamePlate(element, &plate);
    if (record) {
        RecordTransientBox(&plate);
        // A wider plate may have covered the mark of the seat to move: it comes back beside
        // the plate, where it now stands.
        RECT mark;
        GetTurnMarkRect(turnMarkSeat, &mark);
        if (turnMarkSeat >= 0 && turnMarkSeat == SeatToMove() &&
            MarkClearOfBox(mark, playerBoxShown, playerBoxRect))
            DrawPicture(turnIcons[0], &mark);
    }
    const int width = plate.right - plate.left;
    // Shrink a long name through 12, 10 and 9 points; a name that still does not fit is
    // drawn centred all the same, overhanging the plate.
    for (int size : {12, 10, 9}) {
        // Tests before each step, so the first size that fits stays. The comparison with the
        // current size keeps the loop from enlarging: text starting at 12 points ignores the first
        // entry.
        if (StringWidth(text) <= width - 5)
            break;
        if (size < GetTextSize())
            TextSize(size);
    }
    SetBkMode(GetPortDC(), TRANSPARENT);
    int drawnWidth = 0;
    // Two lines are tried only when one line does not fit at the smallest size. If the text has no
    // blank to break at, it is written on one line in that size.
    if (StringWidth(text) <= width - 5 || !DrawPlateTextInTwoLines(text, plate, &drawnWidth)) {
        drawnWidth = StringWidth(text);
        MoveTo(plate.left + (width - drawnWidth) / 2,
               plate.bottom + offset - (plate.bottom - plate.top) / 2);
        DrawString(text, false);
    }
    // A text wider than its plate lies on the cloth beside it; a shorter text written on the
    // plate later must not leave its ends standing there.
    if (drawnWidth > width && element >= 32 && element <= 39) {
        // Half the surplus on each side plus 2 pixels: a text of 90 on a plate of 72 reaches 11
        // pixels out either way.
        const int beside = (drawnWidth - width) / 2 + 2;
        RECT written = {plate.left - beside, plate.top, plate.right + beside, plate.bottom};
        // Overhangs noted at another table size no longer match the screen and are dropped before
        // the new one is entered.
        if (plateOverhangsSize != TableSize())
            for (RECT& earlier : plateOverhangs)
                SetRectEmpty(&earlier);
        plateOverhangsSize = TableSize();
        RECT& overhang = plateOverhangs[element - 32];
        UnionRect(&overhang, &overhang, &written);
    }
}

// With three players seat 2 sits on the right, where a fourth player would be seat 3, so it takes
// that plate (35) and the top plate stays unused.
int TablePane::SeatPlateElement(int seat) {
    return GetPlayerCount() == 3 && seat == 2 ? 35 : 32 + seat;
}

void TablePane::GetSeatFigureArea(int, RECT* rect) {
    SetRectEmpty(rect);
}

// Gives the area DrawNamePlate would cover for this seat, without drawing; empty when the plate
// has no picture.
void TablePane::GetSeatPlateArea(int seat, RECT* rect) {
    SetRectEmpty(rect);
    int element = SeatPlateElement(seat);
    if (TableSize() >= 2)
        element += 4; // the large table's plates
    if (element < 0 || element >= kTableElementCount || !elementPictures[element])
        return;
    RECT place;
    GetElementRect(element, &place);
    RECT picture;
    GetPictureBounds(elementPictures[element], &picture);
    OffsetRect(&picture, place.left, place.top);
    *rect = picture;
}

// -1 means nobody is to move, and no turn mark is shown then.
int TablePane::SeatToMove() {
    return -1;
}

// Pushes a plate to the right of the cards it would overlap. With the rightmost such card ending
// at 150 and a mark 16 wide on the plate's left, the new left edge is 150 + 2 + 16 + 4 = 172. The
// cards are checked against the first position only, so the caller must know that nothing lies
// further right.
void TablePane::MovePlateClearOfCards(int element, RECT* rect, const RECT* cards, int count) {
    if (element < 32 || element > 39 || !elementPictures[element] || IsRectEmpty(rect))
        return;
    RECT picture;
    GetPictureBounds(elementPictures[element], &picture);
    RECT plate = {rect->left, rect->top, rect->left + picture.right, rect->top + picture.bottom};
    int right = 0;
    for (int i = 0; i < count; ++i) {
        RECT meet;
        if (IntersectRect(&meet, &plate, &cards[i]))
            right = std::max(right, static_cast<int>(cards[i].right));
    }
    if (right == 0)
        return;
    // On these four plates the mark stands to the right, so no room has to be kept for it on the
    // left.
    const bool markLeft = element != 33 && element != 34 && element != 37 && element != 38;
    RECT mark = {0, 0, 0, 0};
    if (markLeft && turnIcons[0])
        GetPictureBounds(turnIcons[0], &mark);
    OffsetRect(rect, right + 2 + (mark.right > 0 ? mark.right + 4 : 0) - rect->left, 0);
}

// Uses the layout's rectangle for the seat's plate and answers whether a recorded word touches it.
// DrawSeatPlate then leaves the word alone until ClearTransientBoxes empties the list.
bool TablePane::PlateCarriesWord(int seat) {
    int element = SeatPlateElement(seat);
    if (TableSize() >= 2)
        element += 4;
    RECT plate, word;
    GetElementRect(element, &plate);
    for (int i = 0; i < transientBoxCount; ++i)
        if (IntersectRect(&word, &plate, &transientBoxes[i]))
            return true;
    return false;
}

// The seat's plate with its name, unless a word spoken there lies on it.
void TablePane::DrawSeatPlate(int seat) {
    if (!controller || PlateCarriesWord(seat))
        return;
    char name[kStringBufferSize] = {};
    controller->GetPlayerNameC(name, seat);
    // Not recorded: a plain name may be covered by a word at any time and must not push the turn
    // mark aside.
    DrawNamePlateText(SeatPlateElement(seat), name, false);
}

void TablePane::DrawSeatPlates() {
    if (!controller)
        return;
    for (int seat = 0; seat < GetPlayerCount(); ++seat)
        DrawSeatPlate(seat);
    // The plates may lie over the mark: it comes back where it stands, then moves on.
    if (turnMarkSeat >= 0) {
        // The old mark is redrawn here because MarkSeatToMove returns at once when the seat has
        // not changed, and a mark covered by a plate would then stay hidden.
        PortScope port(window);
        RECT mark;
        GetTurnMarkRect(turnMarkSeat, &mark);
        if (MarkClearOfBox(mark, playerBoxShown, playerBoxRect))
            DrawPicture(turnIcons[0], &mark);
    }
    MarkSeatToMove();
}

// Works out where the turn mark stands beside a seat's plate: to the right for the plates on the
// left and at the top, otherwise to the left. It is centred on the plate's height, so a mark 15
// high beside a plate 29 high starts 7 pixels lower. Seat -1 leads to element 31, out of range,
// and leaves the rectangle empty.
void TablePane::GetTurnMarkRect(int seat, RECT* rect) {
    SetRectEmpty(rect);
    const HBITMAP icon = turnIcons[0];
    int element = SeatPlateElement(seat);
    if (!icon || element < 32 || element > 35 || !elementPictures[element])
        return;
    const bool away = element == 33 || element == 34; // figures left and above: mark to the right
    if (TableSize() >= 2)
        element += 4;
    RECT plate, picture, size;
    GetElementRect(element, &plate);
    GetPictureBounds(elementPictures[element], &picture);
    GetPictureBounds(icon, &size);
    const int width = size.right, height = size.bottom;
    int left = away ? plate.left + picture.right + 2 : plate.left - width - 2;
    const int top = plate.top + (picture.bottom - height) / 2;
    SetRect(rect, left, top, left + width, top + height);
    // A word written on a wider plate over the seat's own (the game or the call in the first
    // trick) covers the mark's place: the mark stands beside that plate, never on its text.
    for (int moved = 0; moved < transientBoxCount; ++moved) {
        const RECT* word = nullptr;
        RECT overlap;
        for (int i = 0; i < transientBoxCount && !word; ++i)
            if (IntersectRect(&overlap, rect, &transientBoxes[i]))
                word = &transientBoxes[i];
        if (!word)
            break;
        left = away ? word->right + 2 : word->left - width - 2;
        SetRect(rect, left, top, left + width, top + height);
    }
}

// Erases the mark at the old seat and draws it at the new one. turnMarkSeat records what is on the
// screen, so it changes only when the mark is really moved.
void TablePane::MarkSeatToMove() {
    const int seat = SeatToMove();
    if (seat == turnMarkSeat)
        return;
    PortScope port(window);
    auto clear = [this](const RECT& mark) { return MarkClearOfBox(mark, playerBoxShown, playerBoxRect); };
    RECT from, to;
    GetTurnMarkRect(turnMarkSeat, &from);
    GetTurnMarkRect(seat, &to);
    // A paint may reach only a part of the table (under a figure's clip that ended): the mark
    // moves only where both its places are drawn, or the screen would keep the old mark and
    // miss the new one; the next move outside a paint takes it on.
    auto reached = [](const RECT& r) {
        // Outside a paint everything counts as reachable. During one, all four corners of the mark
        // have to lie in the region being painted.
        HDC dc = GetPortDC();
        return IsRectEmpty(&r) || !gInPaint ||
               (dc && PtVisible(dc, r.left, r.top) && PtVisible(dc, r.right - 1, r.bottom - 1) &&
                PtVisible(dc, r.left, r.bottom - 1) && PtVisible(dc, r.right - 1, r.top));
    };
    // turnMarkSeat stays as it was, so the next call sees the difference again and makes the move
    // up.
    if (!reached(from) || !reached(to))
        return;
    if (clear(from))
        DrawClothUnder(&from);
    // Updated even when the player box hides the new place; the mark is then drawn once the table
    // under the box is repainted.
    turnMarkSeat = static_cast<std::int16_t>(seat);
    if (clear(to))
        DrawPicture(turnIcons[0], &to);
}

// Words of two or more parts ("Card Exchange") that fit no small plate on one line are
// broken at the blank nearest their middle, the two lines centred one above the other.
bool TablePane::DrawPlateTextInTwoLines(const char* text, const RECT& plate, int* widest) {
    const std::size_t length = std::strlen(text);
    // Written as two cases because the lengths are unsigned and a plain difference could wrap
    // round.
    auto fromMiddle = [&](std::size_t i) { return i > length / 2 ? i - length / 2 : length / 2 - i; };
    std::size_t cut = 0;
    // Leaves out the first and last character, so neither line can end up empty. "Card Exchange"
    // has 13 characters with its middle at 6; its one blank at 4 is the cut. Of two blanks equally
    // far from the middle the earlier one wins.
    for (std::size_t i = 1; i + 1 < length; ++i)
        if (text[i] == ' ' && (cut == 0 || fromMiddle(i) < fromMiddle(cut)))
            cut = i;
    // Without a blank, or with a first part too long for the buffer, the caller has to write a
    // single line. The text size has not been touched at this point.
    if (cut == 0 || cut >= 255)
        return false;
    char first[256] = {};
    std::snprintf(first, sizeof first, "%.*s", static_cast<int>(cut), text);
    const char* second = text + cut + 1;
    const int width = plate.right - plate.left;
    const int height = plate.bottom - plate.top;
    // At 7 points the text is taken whether it fits or not, so the loop ends with the lines drawn.
    for (int size : {10, 9, 8, 7}) {
        TextSize(size);
        const int line = GetTextSize(); // the cell's height
        if ((StringWidth(first) > width - 5 || StringWidth(second) > width - 5 ||
             2 * line > height) &&
            size > 7)
            continue;
        // Centres both lines as a block. For a plate 29 high and a line of 12, the first baseline
        // lies 2 + 12 - 3 = 11 below the top and the second at 23.
        const int firstBase = plate.top + (height - 2 * line) / 2 + line - 3;
        MoveTo(plate.left + (width - StringWidth(first)) / 2, firstBase);
        DrawString(first, false);
        MoveTo(plate.left + (width - StringWidth(second)) / 2, firstBase + line);
        DrawString(second, false);
        *widest = std::max(StringWidth(first), StringWidth(second));
        return true;
    }
    return false;
}

void TablePane::RecordTransientBox(const RECT* rect) {
    // The list holds ten boxes; one more before the list is emptied is not kept.
    if (transientBoxCount >= kTransientBoxLimit)
        return;
    transientBoxes[transientBoxCount++] = *rect;
}

// Opens the information box for a seat area, elements 4 to 7 standing for seats 0 to 3. Asking for
// the box already shown does nothing; another one is closed first, so that the table beneath it is
// repaired.
void TablePane::ShowPlayerBox(int element) {
    if (playerBoxShown && playerBoxElement == element)
        return;
    if (playerBoxShown)
        HidePlayerBox();
    playerBoxSeat = static_cast<std::int16_t>(element - 4);
    playerBoxElement = static_cast<std::int16_t>(element);
    if (!playerBoxPicture) {
        SetRectEmpty(&playerBoxRect);
    } else {
        RECT place;
        GetElementRect(element, &place);
        RECT picture;
        GetPictureBounds(playerBoxPicture, &picture);
        const int width = picture.right, height = picture.bottom;
        // The box is aligned with the outer edge of its seat area so that it stays on the table.
        // For element 7 at 49, 634, 303, 772 and a picture 150 by 80 the left edge is 772 - 150 =
        // 622 and the top 303 - 80 = 223.
        const int left = element == 7 ? place.right - width : place.left;
        const bool bottomAligned = (element == 4 || element == 7) && !IsAltTableLayout(this);
        const int top = bottomAligned ? place.bottom - height : place.top;
        SetRect(&playerBoxRect, left, top, left + width, top + height);
    }
    playerBoxShown = 1;
    if (playerBoxRect.bottom >= 1) {
        RECT drawn;
        DrawPlayerBox(&drawn);
    }
}

// The table under the box is drawn again at once: a card played by the same click validates
// the window, which would leave the box (or a hole where plates were) on the screen.
void TablePane::HidePlayerBox() {
    if (playerBoxShown && window) {
        InvalidateRect(window, &playerBoxRect, FALSE);
        // Cleared before the repaint: the painting asks playerBoxShown, and with the flag still
        // set it would leave the turn mark out of the area being restored.
        playerBoxShown = 0;
        UpdateWindow(window);
    }
    playerBoxShown = 0;
    playerBoxElement = -1;
    playerBoxSeat = -1;
}

// Centres the picture across the client area, 6 pixels above its bottom. A picture of 200 by 60 in
// a client of 640 by 480 lies from 220, 414 to 420, 474.
void TablePane::CentreAtBottom(HBITMAP picture, RECT* rect) {
    RECT bounds = {0, 0, 0, 0};
    if (picture)
        GetPictureBounds(picture, &bounds);
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    const int left = (client.right - client.left - bounds.right) / 2;
    SetRect(rect, left, client.bottom - 6 - bounds.bottom, left + bounds.right, client.bottom - 6);
}

// Picks the room that suits the chosen table style and moves the table there. Nothing changes when
// the table is already in the room given by the motive setting.
void TablePane::SelectRoomBackdrop() {
    // A table of the pub story is in the room the player entered, whose stakes and money are
    // the table's: the view's pictures never move it to another room.
    if (!settings || GetRoom() == settings->body.motive || IsPubStoryTable(this))
        return;
    const int style = DeckManager().tableStyle;
    // From motive 7 on, styles 3 and 5 exchange their rooms; the other styles do not depend on it.
    const bool late = settings->body.motive >= 7;
    int room = kAfterHoursRoom;
    switch (style) {
    case 1:
        room = kPracticeRoom;
        break;
    case 3:
        room = late ? kSlumberRoom : kPubRoom;
        break;
    case 4:
        room = kCardSharksRoom;
        break;
    case 5:
        room = late ? kPubRoom : kSlumberRoom;
        break;
    case 6:
        room = kLongOddsRoom;
        break;
    default:
        break;
    }
    SetRoom(room);
}

void TablePane::ReleaseElementPictures() {
    for (int element = 0; element < kTableElementPictures; ++element) {
        // 33 and 34 share 32's plate, 37 and 38 share 36's.
        if (element == 33 || element == 34 || element == 37 || element == 38) {
            // Just forgotten, since the handle belongs to entry 32 or 36; releasing it here too
            // would release one picture several times.
            elementPictures[element] = nullptr;
        } else {
            Release(elementPictures[element]);
        }
    }
}

bool TablePane::UsesAlternativeFigureIds() {
    const ExtensionManager& deck = DeckManager();
    // With motiveIndex 2 the table style decides: style 4 uses the alternative ids, style 3 does
    // not.
    return deck.motiveIndex > 2 || (deck.motiveIndex == 2 && deck.tableStyle > 3);
}

// Loads the background, the status bar and the element pictures for the current room, size and
// deck. It can be called again after any change, since it releases the old pictures first. The
// picture libraries are selected before the loading and restored after it in reverse order, so an
// early return in between would leave one selected.
void TablePane::LoadTableGraphics() {
    if (!settings)
        return;
    if (seatedBackground != emptyBackground)
        Release(seatedBackground);
    seatedBackground = nullptr;
    Release(emptyBackground);
    Release(statusBarPicture);
    Release(extraPicture);
    const int size = TableSize();
    statusBarPicture = LoadPicture(size == 0 ? 3097 : size == 1 ? 3096 : 3098);
    // Switches the setting itself off when there is no library for it, so the ordinary background
    // is loaded from here on.
    if (!HasCustomTableLibrary())
        settings->body.customTable = 0;
    int f = GetBackgroundPictureId(settings->body.customTable);
    // Kept in a variable because f may change below, while the library restored at the end must be
    // the one selected here. 1740 is high, 1640 low.
    const bool high = f >= 1700;
    if (high) {
        SelectHighMotiveLibrary();
    } else {
        SelectLowMotiveLibrary();
    }
    HBITMAP background = nullptr;
    if (!settings->body.customTable)
        background = LoadPicture(f);
    bool fallback = false;
    // Reached both when the custom table is wanted and when the ordinary picture is missing. The
    // custom library stays selected until the element pictures are loaded too.
    if (!background) {
        f = GetBackgroundPictureId(1);
        SelectCustomTableLibrary();
        fallback = true;
        background = LoadPicture(f);
        if (!background)
            SysBeep(1);
    }
    emptyBackground = background;
    // The program's own plain cloth has no seated form (its next pictures are the suits).
    HBITMAP seated = f >= 900 && f < 3000 ? LoadPicture(f + 3) : nullptr;
    // Sharing the handle marks a background without a seated form: the release code compares the
    // two, and the figures are skipped below.
    seatedBackground = seated ? seated : emptyBackground;
    if (GetGameCode() == GameKind::kSkat) {
        const ExtensionManager& deck = DeckManager();
        const int offset = size == 0 ? 10 : size == 1 ? 0 : 20;
        // A custom table has 50 ids per style: style 2 at size 0 gives 100 + 10 + 2255 = 2365.
        extraPicture = LoadPicture(deck.customTableByte ? 50 * deck.tableStyle + offset + 2255
                                   : size == 0          ? 1558
                                   : size == 1          ? 1538
                                                        : 1578);
    }
    ReleaseElementPictures();
    const ExtensionManager& deck = DeckManager();
    // Drops the last digit, so the custom id 1841 counts as 1840 when the element ids are worked
    // out.
    const int tens = f - f % 10;
    const bool alternative = UsesAlternativeFigureIds();
    const bool fourPlayer = GetGameCode() != GameKind::kSkat;
    const int offset = size == 0 ? 10 : size == 1 ? 0 : 20;
    for (int element = 0; element < kTableElementPictures; ++element) {
        if (element == 33 || element == 34 || element == 37 || element == 38)
            continue;
        const int id = ElementPictureId(element, tens, alternative, fourPlayer);
        if (!id)
            continue;
        HBITMAP picture = nullptr;
        if (element <= 3 && deck.customTableByte) {
            // Only the last digit of the ordinary id is used. Element 0 at size 0 has 1557, so
            // with style 2 the picture is 7 + 100 + 10 + 2247 = 2364.
            picture = LoadPicture(id % 10 + 50 * deck.tableStyle + offset + 2247);
        } else if (element >= 40 && element <= 51) {
            if (seatedBackground == emptyBackground)
                continue;
            if (deck.customTableByte && alternative) {
                // Maps the ordinary id to one beside the background. With tens 1840, id 1551
                // becomes 11 + 1840 = 1851 and id 903 becomes 0 + 1840 + 15 = 1855. If that
                // picture does not exist, the ordinary id is tried next.
                picture = LoadPicture(id > 999 ? id % 20 + tens : id % 3 + tens + 15);
            }
            if (!picture)
                picture = LoadPicture(id);
        } else {
            picture = LoadPicture(id);
        }
        elementPictures[element] = picture;
    }
    // Three seats share each plate picture. The entries are aliases, and ReleaseElementPictures
    // must release each handle just once.
    elementPictures[33] = elementPictures[34] = elementPictures[32];
    elementPictures[37] = elementPictures[38] = elementPictures[36];
    if (fallback)
        RestoreCustomTableLibrary();
    if (high) {
        RestoreHighMotiveLibrary();
    } else {
        RestoreLowMotiveLibrary();
    }
    // Only the system's taskbar is shown or hidden, never some other window.
    if (!settings->body.reduceTaskbar && gMainWindow) {
        HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
        if (!taskbar)
            return;
        RECT main, bar, bounds;
        GetWindowRect(gMainWindow, &main);
        GetWindowRect(taskbar, &bar);
        GetBounds(&bounds);
        const int mainWidth = main.right - main.left;
        // A taskbar narrower than the main window, such as one docked at the side of the screen,
        // is left alone.
        const bool wide = bar.right - bar.left >= mainWidth;
        const bool visible = IsWindowVisible(taskbar);
        // With at least 60 pixels to spare the taskbar is shown, otherwise hidden. The test of its
        // present state avoids a call that would change nothing.
        if (mainWidth - bounds.right >= 60) {
            if (!visible && wide)
                ShowWindow(taskbar, SW_SHOW);
        } else if (visible && wide) {
            ShowWindow(taskbar, SW_HIDE);
        }
    }
}

// Answers whether the table may be left, asking the player where something would be lost. The
// practice room costs nothing and needs no question. The sounds stop in any case, even if the
// player then decides to stay.
bool TablePane::ConfirmLeaveTable(TablePhase tablePhase) {
    StopSounds();
    const int room = GetRoom();
    if (room == kPracticeRoom)
        return true;
    // The comparison relies on the room constants from kAfterHoursRoom to kHighRollersRoom
    // following one another; a new room numbered in between would fall under these rules.
    if (room >= kAfterHoursRoom && room <= kHighRollersRoom) {
        if (IsQuietPhase(tablePhase))
            return true;
        if (tablePhase == TablePhase::kDeal)
            return AskOkCancel(StringList::kPub, IsOpenSeries() ? kPenaltyQuestion : kAnteQuestion,
                               "");
        if (tablePhase == TablePhase::kBidding || tablePhase == TablePhase::kPlay ||
            tablePhase == TablePhase::kSpecial)
            return AskOkCancel(StringList::kPub, IsOpenSeries() ? kGiveUpQuestion : kAnteQuestion,
                               "");
        // In the remaining phases leaving is refused without a question.
        return false;
    }
    if (room == kCardSharksRoom || room == kLongOddsRoom) {
        if (IsOpenSeries()) {
            if (IsQuietPhase(tablePhase))
                return true;
        } else {
            // Stays null for Skat and for a controller that is not a FourSeatController, so
            // IsSeriesOverByOptions has to do without a list then.
            Handle list = nullptr;
            if (auto* fourSeat = GetGameCode() != GameKind::kSkat
                                     ? dynamic_cast<FourSeatController*>(controller)
                                     : nullptr)
                list = fourSeat->gameListHandle;
            if (IsSeriesOverByOptions(gDirector, list, GetGameCode()) ||
                IsDirectedSeriesDecided(gDirector))
                return true;
        }
        // Asked both for an open series in the middle of a game and for a series that is neither
        // over nor decided.
        return AskOkCancel(StringList::kPub, kBadIdeaQuestion, "");
    }
    return false;
}

// In an open series the single games move no money, so the answer is 0; otherwise the room and the
// amount decide.
std::int32_t TablePane::ComputeGameMoney(std::int32_t amount) {
    if (IsOpenSeries() || !settings)
        return 0;
    return GameMoney(settings->body, GetRoom(), amount);
}

void TablePane::RemindUpgradeNotes() {}

void TablePane::SetSessionFlag(int value) {
    directorFlag = static_cast<std::uint8_t>(value);
}

void TablePane::RunInTablePort(const std::function<void()>& step) {
    PortScope port(window);
    step();
}

// The dealer shuffles (a movie of the dealer's figure, or the shuffling sound), then the deal
// goes round the table: the first and the last clip hold the game until every clip has ended.
bool TablePane::PlayPhaseAnimations(int dealer) {
    // Plays the shuffling as a movie if it can and as a sound otherwise, then the round of deal
    // clips. Answers whether the round was shown.
    constexpr int kShuffleEvent = 1501;
    const int scene = GetRoomScene(this);
    const bool skat = GetGameCode() == GameKind::kSkat;
    const bool animated = settings && settings->body.animationOn && !(settings->body.movieFilter & 1);
    const int shuffleType = skat ? (dealer == 2 ? 2 : 3) : dealer - 1;
    // The order of the conditions matters: dealer 0, the human, has no figure, and the movie call
    // is not reached with a type worked out for him. A movie that cannot be played falls back to
    // the sound as well.
    if (!(dealer != 0 && animated &&
          PlayEventMovie(window, shuffleType, scene, kShuffleEvent, dealer, 1, 0)))
        PlayEventSound(kShuffleEvent, -1);
    // The first clip depends on the dealer, the rest are fixed. In Skat dealer 1 gives 9, 15, 16,
    // 14; at four seats dealer 2 gives 6, 11, 12, 13, 14. The lengths 4 and 5 passed below must
    // match these rows.
    const int fourSeatRow[] = {dealer + 4, 11, 12, 13, 14};
    const int skatRow[] = {dealer + 8, 15, 16, 14};
    const int* row = skat ? skatRow : fourSeatRow;
    const bool shown = PlayClipRound(window, row, skat ? 4 : 5, scene);
    // The clips take time during which the player can do nothing, so that time must not count as
    // idling.
    ResetIdleSounds();
    return shown;
}

void ShowSuggestionBox(const char* text) {
    char game[256] = {};
    GetIndString(game, StringList::kTableTexts, 34); // "Game"
    char line[512];
    std::snprintf(line, sizeof line, "%s: %s", game, text ? text : "");
    constexpr std::uint32_t kTaskModal = 0x2000; // MB_TASKMODAL
    // The box has no owner window, and the task-modal flag is what then blocks the program's other
    // windows on this thread until it is closed.
    ShowTextBox(nullptr, "Vorschlag", line, kBoxOk | kBoxIconInformation | kTaskModal);
}

// Accepts null. A story table is one that was entered through a room panel while the story mode is
// on.
bool IsPubStoryTable(TablePane* pane) {
    return pane && pane->roomPanel && gStoryMode;
}

void ClearTransientBoxes(TablePane* pane) {
    // Resetting the count is enough, since the readers look at the entries below it only.
    pane->transientBoxCount = 0;
}

void SetGaugePane(TablePane* pane, TableGauges* gaugePane) {
    pane->gaugePane = gaugePane;
}

// Several rooms share a scene, and a room not listed gets scene 0. The number goes into the
// background's picture id and selects the clips.
int RoomToScene(int room) {
    switch (room) {
    case kPracticeRoom:
        return 5;
    case kPubRoom:
        return 3;
    case kSlumberRoom:
    case kHighRollersRoom:
        return 1;
    case kCardSharksRoom:
        return 2;
    case kLongOddsRoom:
        return 4;
    default:
        return 0;
    }
}

int GetRoomScene(TablePane* pane) {
    return RoomToScene(pane->GetRoom());
}

// The layout is a property of the deck and not of one table, so the pane passed in plays no part.
bool IsAltTableLayout(TablePane*) {
    return DeckManager().altTableLayout != 0;
}

bool ReturnFalse() {
    return false;
}
