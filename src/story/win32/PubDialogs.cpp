// The restaurant, the hunger note, the cemetery and the return flight. Each dialog holds its
// pictures while it is open and frees them whichever way it ends.
#include "story/win32/PubDialogs.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "ResourceIds.h"
#include "media/win32/MovieList.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/ModalDialog.h"
#include "platform/win32/Palette.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "platform/win32/WindowHelpers.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/ProgramFlags.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "story/MenuTables.h"
#include "story/Nourishment.h"
#include "story/PubRules.h"
#include "story/win32/GaugePane.h"
#include "views/common/win32/Pane.h"

namespace {

// The pub's texts: string list 1400 at 600 + index.
constexpr std::int16_t kThirstyText = 50;       // 650
constexpr std::int16_t kHungryText = 51;        // 651
constexpr std::int16_t kShortOfFundsText = 157; // 757
constexpr std::int16_t kDiedAgainText = 204;    // 804
constexpr std::int16_t kStoryOffQuestion = 205; // 805

constexpr int kDrinkPicture = 1406;
constexpr int kDishPicture = 1407;
constexpr int kThirstPicture = 1400; // the note's two pictures
constexpr int kHungerPicture = 1401;
constexpr int kCemeteryPicture = 1409;
constexpr int kGermanEpitaph = 1410;
constexpr int kEnglishEpitaph = 1411;
// Both places are offsets in pixels from the background's top-left corner, since PaintCemetery
// draws the background at 0, 0 of the client area.
constexpr POINT kGermanEpitaphPlace = {227, 136};
constexpr POINT kEnglishEpitaphPlace = {195, 135};
constexpr int kFlightClassPicture = 4000; // + class index 0 to 5
constexpr int kFlightPicture = 1490;      // + class - 207
constexpr int kFlightSign = 1497;
constexpr int kFlightClassCount = 6;
constexpr int kCheapestFlight = kFlightClassFirst + 1; // 206 cannot pay any flight

constexpr int kStarvedKind = 2;
constexpr int kStoryOff = 1; // Settings::storyMode: play only at the table
// The cemetery's clip starts once the dialog has been painted.
constexpr UINT kStartCemeteryClip = WM_APP + 1;

// The id is narrowed to 16 bits for the resource call, so picture numbers have to stay below
// 32768; the highest used here is 4005. The caller owns the result and gives it back through
// ReleaseDialogPicture.
HBITMAP LoadDialogPicture(int id) {
    return static_cast<HBITMAP>(GetResource(kPictType, static_cast<std::int16_t>(id)));
}

// Clears the handle after the release, so a second call does nothing. OpenCemetery relies on this
// when the dialog has already freed its pictures.
void ReleaseDialogPicture(HBITMAP* picture) {
    if (*picture)
        ReleaseResource(*picture, kPictureResource);
    *picture = nullptr;
}

// The picture of an owner-drawn item firstItem + i from pictures[i].
void DrawItemPicture(LPARAM lParam, int firstItem, const HBITMAP* pictures, int count) {
    // The control's id selects the picture: firstItem shows pictures[0], firstItem + 1 shows
    // pictures[1]. The dialog's item ids must therefore run in the order of the array. Requests
    // that only report a change of focus or selection lack ODA_DRAWENTIRE and draw nothing.
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    const int index = static_cast<int>(item->CtlID) - firstItem;
    if (index < 0 || index >= count || !pictures[index] || !(item->itemAction & ODA_DRAWENTIRE))
        return;
    UsePalette(item->hDC);
    DrawBitmapButton(0, pictures[index], item);
}

void ReleaseDialogPictures(HBITMAP* pictures, int count) {
    for (int i = 0; i < count; ++i)
        ReleaseDialogPicture(&pictures[i]);
}

// How a message ends a dialog that only OK and Cancel close: IDOK, IDCANCEL (also the close
// box) or 0 when it does not.
int ClosingAnswer(UINT message, WPARAM wParam) {
    // WM_CLOSE carries no control id, so it is turned into Cancel here. IDOK and IDCANCEL are both
    // nonzero, which leaves 0 free to mean that the dialog stays open.
    if (message == WM_CLOSE)
        return IDCANCEL;
    if (message != WM_COMMAND)
        return 0;
    const int id = LOWORD(wParam);
    return id == IDOK || id == IDCANCEL ? id : 0;
}

// For the WM_CTLCOLOR messages a dialog procedure returns the brush itself as its result. This one
// is a stock object, so nobody has to delete it.
INT_PTR WhiteBrush() {
    return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
}

const char* CurrencyName() {
    const SchafkopfOptions* options = SchafkopfOptionsRecord();
    return options ? options->currencyName : "";
}

// ---- Restaurant ------------------------------------------------------------------------------

struct Restaurant {
    // Borrowed from the caller of OpenRestaurant and set only while the dialog runs.
    Settings* settings = nullptr;
    HBITMAP pictures[2] = {}; // the drink's, the dish's
};
Restaurant sRestaurant;

// Row 0 stands for no choice. CB_GETCURSEL answers -1 when nothing is selected; that and a row
// past the table also become 0, so the result can always index a menu table of the given length.
int SelectedRow(HWND dialog, int combo, int rows) {
    const auto row = static_cast<int>(SendDlgItemMessageA(dialog, combo, CB_GETCURSEL, 0, 0));
    return row >= 1 && row < rows ? row : 0;
}

// A price in cents as "2.50 Taler".
void ShowPrice(HWND dialog, int item, std::int16_t cents) {
    // The precision .2 pads the cents with a zero: 205 gives 2 and 5 and is shown as 2.05, not
    // 2.5.
    char text[kStringBufferSize];
    std::snprintf(text, sizeof text, "%hd.%.2hd %s", static_cast<short>(cents / 100),
                  static_cast<short>(cents % 100), CurrencyName());
    SetItemText(dialog, text, item);
}

void ShowNumber(HWND dialog, int item, std::int16_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%hd", static_cast<short>(value));
    SetItemText(dialog, text, item);
}

// The records are packed: their fields are copied out before they are used.
void ShowItemValues(HWND dialog, int firstItem, bool chosen, std::int16_t price, std::int16_t kcal,
                    std::int16_t ml) {
    // The price, kcal and ml fields must have consecutive ids from firstItem on. Without a choice
    // all three are blanked, so that no values of an earlier selection remain.
    if (!chosen) {
        for (int item = firstItem; item < firstItem + 3; ++item)
            SetItemText(dialog, "", item);
        return;
    }
    ShowPrice(dialog, firstItem, price);
    ShowNumber(dialog, firstItem + 1, kcal);
    ShowNumber(dialog, firstItem + 2, ml);
}

// Serves both menus: name points at the name field of the first record and stride is the size of a
// whole record, so each step lands on the next record's name. The list must keep the order of
// insertion, because SelectedRow uses the position in the combo directly as the row of the table.
void FillMenu(HWND dialog, int combo, const char* name, std::size_t stride, int rows) {
    SendDlgItemMessageA(dialog, combo, CB_RESETCONTENT, 0, 0);
    for (int row = 0; row < rows; ++row) {
        char text[32] = {};
        // The copy takes the whole fixed-length field, and the zeroed buffer ends a name that
        // fills it. This needs a field shorter than 32 bytes, and the drinks' name field must be
        // as long as the dishes', whose size is used for both.
        std::memcpy(text, name + stride * static_cast<std::size_t>(row), sizeof gDishes[0].name);
        SendDlgItemMessageA(dialog, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    SendDlgItemMessageA(dialog, combo, CB_SETCURSEL, 0, 0);
}

// Shows the state on entry: the cash, then each level with the amount still needed in brackets. It
// runs once, from InitRestaurant, since a purchase closes the dialog and no line has to be
// refreshed. Without settings the fields are left as they are.
void ShowGuest(HWND dialog, Settings* settings) {
    if (!settings)
        return;
    char text[kStringBufferSize];
    std::snprintf(text, sizeof text, "%8.2f %s", static_cast<double>(GetCashBalance(settings)),
                  CurrencyName());
    SetItemText(dialog, text, kRestaurantCash);
    SettingsBody& body = settings->body;
    std::snprintf(text, sizeof text, "%hd (%hd kcal)", static_cast<short>(body.energyLevel),
                  static_cast<short>(EnergyNeed(body)));
    SetItemText(dialog, text, kRestaurantEnergy);
    std::snprintf(text, sizeof text, "%hd (%hd ml)", static_cast<short>(body.fluidLevel),
                  static_cast<short>(FluidNeed(body)));
    SetItemText(dialog, text, kRestaurantFluid);
}

// The menus are filled before ShowMenuSelection reads them. FillMenu selects row 0 in each, so the
// dialog opens with blank prices and values.
void InitRestaurant(HWND dialog) {
    sRestaurant.pictures[0] = LoadDialogPicture(kDrinkPicture);
    sRestaurant.pictures[1] = LoadDialogPicture(kDishPicture);
    FillMenu(dialog, kRestaurantDrinks, gDrinks[0].name, sizeof gDrinks[0], kDrinkRows);
    FillMenu(dialog, kRestaurantDishes, gDishes[0].name, sizeof gDishes[0], kDishRows);
    ShowGuest(dialog, sRestaurant.settings);
    ShowMenuSelection(dialog);
}

// The drink first, then the dish, each paid on its own: one the cash cannot pay is left.
// Only the story's gauges can take a meal.
void BuyMeal(HWND dialog) {
    // The pane is looked up at the moment of buying, not when the dialog opens. Without one the
    // order is dropped and the dialog still closes with OK.
    GaugePane* gauges = gGaugePane;
    if (!gauges)
        return;
    // Row 0 is false here, so an unchosen drink is skipped without a purchase.
    if (const int row = SelectedRow(dialog, kRestaurantDrinks, kDrinkRows)) {
        const DrinkRecord drink = gDrinks[row];
        // The result is ignored on purpose of the flow: a refused drink does not stop the dish.
        // With 5.00 in cash, a drink at 3.00 and a dish at 4.00, the drink is bought and the dish
        // is refused against the remaining 2.00.
        gauges->ConsumeMeal(drink.price, drink.ml, drink.kcal);
    }
    if (const int row = SelectedRow(dialog, kRestaurantDishes, kDishRows)) {
        const DishRecord dish = gDishes[row];
        gauges->ConsumeMeal(dish.price, dish.ml, dish.kcal);
    }
}

// The handles are null once released, so an item that is drawn again before the window goes finds
// no picture and is skipped.
void EndRestaurant(HWND dialog, INT_PTR result) {
    ReleaseDialogPictures(sRestaurant.pictures, 2);
    EndDialog(dialog, result);
}

INT_PTR RestaurantCommand(HWND dialog, int id, int code) {
    switch (id) {
    case kRestaurantDrinks:
    case kRestaurantDishes:
        // Only a changed selection updates the prices; the combo's other notifications are taken
        // as handled without any work.
        if (code == CBN_SELCHANGE)
            ShowMenuSelection(dialog);
        return TRUE;
    case IDOK:
    // A click on the drink's picture counts as OK and buys everything selected, the dish included.
    case kRestaurantDrinkPicture:
        BuyMeal(dialog);
        EndRestaurant(dialog, IDOK);
        return TRUE;
    case IDCANCEL:
        EndRestaurant(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

// ---- Hunger note -----------------------------------------------------------------------------

HBITMAP sNotePictures[2] = {};

// Shared by every way of closing the note; all of them end with IDOK, as the note asks nothing.
void EndHungerNote(HWND dialog) {
    ReleaseDialogPictures(sNotePictures, 2);
    EndDialog(dialog, IDOK);
}

// ---- Cemetery --------------------------------------------------------------------------------

struct Cemetery {
    int kind = 0;
    HBITMAP background = nullptr;
    HBITMAP epitaph = nullptr;
    POINT epitaphPlace = {};
    // Set at the first paint, so that later paints do not start the clip again.
    bool clipPosted = false;
    bool epitaphShown = false; // the clip is over: the epitaph stands on the background
    // Set by EndCemetery, possibly while PlayCemeteryClip is still waiting for its clip; it tells
    // that function to leave the dialog alone.
    bool ended = false;
};
Cemetery sCemetery;

// Maps the kind of ending to the movie type for PlayEventMovie. Kind 4 has no case of its own: it
// takes the default, as does any kind not listed.
int CemeteryMovieOf(int kind) {
    switch (kind) {
    case 1:
        return 50; // "WemkoMovie": thrown out
    case 2:
        return 51; // "TrinkenMovie": starved
    case 3:
        return 52; // "AusgeschiedenMovie": eliminated
    case 5:
        return 54; // "PleiteMovie": broke
    default:
        return 53; // "FeiglingMovie": left a running series
    }
}

// The dialog's client area takes the background's size; OK keeps its distance from the
// bottom-right corner.
void FitCemetery(HWND dialog) {
    RECT bounds;
    GetPictureBounds(sCemetery.background, &bounds);
    // Without a usable size the dialog keeps the size and the button place of its template.
    if (IsRectEmpty(&bounds))
        return;
    RECT client;
    GetClientRect(dialog, &client);
    RECT ok;
    GetItemRectInClient(dialog, IDOK, &ok);
    RECT frame;
    GetWindowRect(dialog, &frame);
    // The window grows by the difference between picture and client area, which leaves borders and
    // caption untouched. With a client area of 400 x 300 and a picture of 640 x 480, dx is 240 and
    // dy is 180; the window and the OK button's position both change by these amounts. A smaller
    // picture gives negative values and shrinks the dialog.
    const int dx = bounds.right - client.right;
    const int dy = bounds.bottom - client.bottom;
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left + dx,
                 frame.bottom - frame.top + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    MoveItemTo(dialog, IDOK, ok.left + dx, ok.top + dy);
}

// The background has to be loaded before FitCemetery, which measures it. The epitaph and its place
// are chosen by the same language flag and belong together.
void InitCemetery(HWND dialog) {
    sCemetery.background = LoadDialogPicture(kCemeteryPicture);
    sCemetery.epitaph = LoadDialogPicture(gLanguageEnglish ? kEnglishEpitaph : kGermanEpitaph);
    sCemetery.epitaphPlace = gLanguageEnglish ? kEnglishEpitaphPlace : kGermanEpitaphPlace;
    FitCemetery(dialog);
}

// Serves both WM_PAINT and WM_PRINTCLIENT. The background is drawn first because the epitaph lies
// on top of it, and either picture may be missing.
void PaintCemetery(HDC dc) {
    UsePalette(dc);
    if (sCemetery.background)
        DrawBitmapInDC(dc, sCemetery.background, 0, 0);
    if (sCemetery.epitaphShown && sCemetery.epitaph)
        DrawBitmapInDC(dc, sCemetery.epitaph, sCemetery.epitaphPlace.x, sCemetery.epitaphPlace.y);
}

// The clip plays modally in the dialog; the player may close the dialog meanwhile.
void PlayCemeteryClip(HWND dialog) {
    // This call returns only when the clip is over. Messages are handled meanwhile, so EndCemetery
    // may already have run and freed the pictures by the next line.
    PlayEventMovie(dialog, CemeteryMovieOf(sCemetery.kind), -1, -1, -1, 1, 1);
    if (sCemetery.ended)
        return;
    sCemetery.epitaphShown = true;
    // The repaint draws the background again and then the epitaph over it. clipPosted is already
    // set, so this paint does not post another clip.
    InvalidateRect(dialog, nullptr, FALSE);
}

void ReleaseCemeteryPictures() {
    ReleaseDialogPicture(&sCemetery.background);
    ReleaseDialogPicture(&sCemetery.epitaph);
}

// May be called from inside a running clip, which is why the movies are stopped first and ended is
// set for PlayCemeteryClip to see when it gets control back.
void EndCemetery(HWND dialog) {
    StopAllMovies();
    sCemetery.ended = true;
    ReleaseCemeteryPictures();
    EndDialog(dialog, IDOK);
}

// The third death by starvation in a row: the player may leave the story for good.
void OfferToEndStory() {
    // CountDeath has already checked gSettings, which is used below without another test. Cancel
    // leaves the story switched on and the program running.
    NoteAlert(StringList::kPub, kDiedAgainText, "");
    if (!AskOkCancel(StringList::kPub, kStoryOffQuestion, ""))
        return;
    // Both the stored setting and the flag of the running program are changed before the quit is
    // requested.
    gSettings->body.storyMode = kStoryOff;
    gStoryMode = 0;
    RequestQuit();
}

void CountDeath(int kind) {
    if (!gSettings)
        return;
    // A reference into the settings, so the assignment below stores the new count there. It is
    // written before the player is asked, and so holds whatever the answer is.
    std::int16_t& deaths = CemeteryDeaths(gSettings->body);
    const CemeteryCount count = NextCemeteryDeaths(deaths, kind);
    deaths = static_cast<std::int16_t>(count.deaths);
    if (count.askToQuit)
        OfferToEndStory();
}

// ---- Return flight ---------------------------------------------------------------------------

struct FlightChoice {
    // The cash is the input and chosen the result: the class picked, or 0 for none.
    double cash = 0.0;
    int chosen = 0;
    HBITMAP pictures[kFlightClassCount] = {};
};
FlightChoice sFlightChoice;

void InitFlightChoice(HWND dialog) {
    for (int i = 0; i < kFlightClassCount; ++i)
        sFlightChoice.pictures[i] = LoadDialogPicture(kFlightClassPicture + i);
    // The radio buttons' ids are the class numbers themselves, so the class can be compared with
    // an item directly. If the cash affords 208, then 208 is checked, 206 to 208 can be picked and
    // 209 to 211 are disabled.
    const int afforded = FlightClassOf(sFlightChoice.cash);
    for (int item = kFlightClassFirst; item < kFlightClassFirst + kFlightClassCount; ++item) {
        CheckItem(dialog, item, item == afforded);
        SetItemEnabled(dialog, item, item <= afforded);
    }
}

int CheckedFlightClass(HWND dialog) {
    for (int item = kFlightClassFirst; item < kFlightClassFirst + kFlightClassCount; ++item)
        if (IsItemChecked(dialog, item))
            return item;
    return 0;
}

// The buttons are read before the dialog ends, while they still exist. OK with no class checked is
// reported as a cancel, so IDOK guarantees a nonzero choice.
void EndFlightChoice(HWND dialog, bool accepted) {
    sFlightChoice.chosen = accepted ? CheckedFlightClass(dialog) : 0;
    ReleaseDialogPictures(sFlightChoice.pictures, kFlightClassCount);
    EndDialog(dialog, accepted && sFlightChoice.chosen ? IDOK : IDCANCEL);
}

HBITMAP sFlightPictures[2] = {}; // the flight of the class, the sign

// Ending the flight early or late makes no difference to the caller: the result is IDOK in each
// case.
void EndFlight(HWND dialog) {
    ReleaseDialogPictures(sFlightPictures, 2);
    EndDialog(dialog, IDOK);
}

} // namespace

// ---- The dialog procedures -------------------------------------------------------------------

INT_PTR CALLBACK RestaurantDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        InitRestaurant(dialog);
        return TRUE;
    case WM_DRAWITEM:
        DrawItemPicture(lParam, kRestaurantDrinkPicture, sRestaurant.pictures, 2);
        return TRUE;
    // The dialog and its static texts get the same white brush, so the texts do not stand out as
    // boxes.
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return WhiteBrush();
    case WM_CLOSE:
        EndRestaurant(dialog, IDCANCEL);
        return TRUE;
    case WM_COMMAND:
        return RestaurantCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK HungerNoteProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // lParam is the value ShowHungerWarning hands over: 1 for hungry, 0 for thirsty. It selects
    // only the text; both pictures are loaded in either case, in the order of their items.
    case WM_INITDIALOG:
        SetItemTextFromList(dialog, kHungerNoteText, StringList::kPub,
                            lParam ? kHungryText : kThirstyText);
        sNotePictures[0] = LoadDialogPicture(kThirstPicture);
        sNotePictures[1] = LoadDialogPicture(kHungerPicture);
        return TRUE;
    case WM_DRAWITEM:
        DrawItemPicture(lParam, kHungerNotePictures, sNotePictures, 2);
        return TRUE;
    default:
        break;
    }
    // A click on the text closes the note just as OK, Cancel and the close box do.
    const bool onText = message == WM_COMMAND && LOWORD(wParam) == kHungerNoteText;
    if (!onText && !ClosingAnswer(message, wParam))
        return FALSE;
    EndHungerNote(dialog);
    return TRUE;
}

INT_PTR CALLBACK CemeteryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // Tested before the switch, so the dialog can also be closed while its clip is playing.
    if (ClosingAnswer(message, wParam)) {
        EndCemetery(dialog);
        return TRUE;
    }
    switch (message) {
    case WM_INITDIALOG:
        InitCemetery(dialog);
        return TRUE;
    case WM_ERASEBKGND:
        // TRUE says that the background is erased, which avoids a flash of the dialog's colour
        // before the picture covers the client area. Without a picture FALSE leaves the erasing to
        // the dialog manager.
        return sCemetery.background ? TRUE : FALSE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(dialog, &paint);
        PaintCemetery(dc);
        EndPaint(dialog, &paint);
        // A modal clip started in here would keep the paint open for its whole length.
        if (!sCemetery.clipPosted) {
            // The message is posted, not sent, so it is handled after this paint has ended. The
            // flag is set first and stays set until the next OpenCemetery.
            sCemetery.clipPosted = true;
            PostMessageA(dialog, kStartCemeteryClip, 0, 0);
        }
        return TRUE;
    }
    // Here the caller supplies the device context in wParam, so there is no BeginPaint and no clip
    // is started.
    case WM_PRINTCLIENT:
        PaintCemetery(reinterpret_cast<HDC>(wParam));
        return TRUE;
    case kStartCemeteryClip:
        PlayCemeteryClip(dialog);
        return TRUE;
    case WM_DESTROY:
        ReleasePortDC(dialog); // the clip made it a port
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK FlightClassDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Cancel and the close box both give a nonzero answer and arrive here; only IDOK accepts the
    // checked class.
    if (const int answer = ClosingAnswer(message, wParam)) {
        EndFlightChoice(dialog, answer == IDOK);
        return TRUE;
    }
    if (message == WM_INITDIALOG)
        InitFlightChoice(dialog);
    else if (message == WM_DRAWITEM)
        DrawItemPicture(lParam, kFlightClassPictures, sFlightChoice.pictures, kFlightClassCount);
    else
        return FALSE;
    return TRUE;
}

INT_PTR CALLBACK FlightDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (ClosingAnswer(message, wParam)) {
        EndFlight(dialog);
        return TRUE;
    }
    if (message == WM_INITDIALOG) {
        // lParam is the class from ReturnFlight, which must be 207 or higher: 207 shows picture
        // 1490 and 209 shows 1492.
        sFlightPictures[0] =
            LoadDialogPicture(kFlightPicture + static_cast<int>(lParam) - kCheapestFlight);
        sFlightPictures[1] = LoadDialogPicture(kFlightSign);
    } else if (message == WM_DRAWITEM) {
        DrawItemPicture(lParam, kFlightPictureItem, sFlightPictures, 2);
    } else {
        return FALSE;
    }
    return TRUE;
}

// ---- Callers ---------------------------------------------------------------------------------

void ShowMenuSelection(HWND dialog) {
    // SelectedRow gives 0 when nothing is chosen, so the reference is valid in any case. Comparing
    // its address with the first record then tells whether there is a real choice.
    const DrinkRecord& drink = gDrinks[SelectedRow(dialog, kRestaurantDrinks, kDrinkRows)];
    const bool drinkChosen = &drink != &gDrinks[0];
    ShowItemValues(dialog, kRestaurantDrinkPrice, drinkChosen, drink.price, drink.kcal, drink.ml);
    // One byte longer than the field and zeroed, so that a recipe filling its whole field still
    // ends properly.
    char recipe[sizeof drink.recipe + 1] = {};
    std::memcpy(recipe, drink.recipe, sizeof drink.recipe);
    SetItemText(dialog, drinkChosen ? recipe : "", kRestaurantRecipe);
    const DishRecord& dish = gDishes[SelectedRow(dialog, kRestaurantDishes, kDishRows)];
    ShowItemValues(dialog, kRestaurantDishPrice, &dish != &gDishes[0], dish.price, dish.kcal,
                   dish.ml);
}

bool OpenRestaurant(Settings* settings) {
    // The dialog procedure reads the settings from here, as it gets no parameter. The pointer is
    // cleared after the dialog so that it does not outlast the call.
    sRestaurant.settings = settings;
    RunModalDialog(gMainWindow, kRestaurantDialog, RestaurantDialogProc, 0);
    sRestaurant.settings = nullptr;
    return true;
}

void ShowHungerWarning(int room, bool hungry) {
    if (!IsWarningRoom(room))
        return;
    // Stops running clips before the modal note opens.
    StopAllMovies();
    RunModalDialog(gMainWindow, kHungerNoteDialog, HungerNoteProc, hungry ? 1 : 0);
}

void OpenCemetery(int, int kind) {
    // A fresh state for each opening. With clipPosted or epitaphShown left from the last one, the
    // clip would not start or the epitaph would stand there from the beginning. No picture is
    // lost, because each call releases them before it returns.
    sCemetery = Cemetery{};
    sCemetery.kind = kind;
    RunModalDialog(gMainWindow, kCemeteryDialog, CemeteryDialogProc, 0);
    // A dialog that was answered without being shown has its pictures still.
    ReleaseCemeteryPictures();
    // Counted after the dialog has closed, so the note and the question about leaving the story
    // come after the cemetery and not over it.
    CountDeath(kind);
}

bool ChooseFlightClass(double cash, int* flightClass) {
    // Clears the class chosen last time, so a dialog that ends without an answer reports 0.
    sFlightChoice = FlightChoice{};
    sFlightChoice.cash = cash;
    const INT_PTR answer =
        RunModalDialog(gMainWindow, kFlightClassDialog, FlightClassDialogProc, 0);
    *flightClass = sFlightChoice.chosen;
    // The class is written to the caller's variable even on a cancel, as 0.
    return answer == IDOK && sFlightChoice.chosen != 0;
}

bool ReturnFlight(double cash) {
    int flightClass = 0;
    if (!ChooseFlightClass(cash, &flightClass))
        return false;
    // Only 206 lies below the limit. It can be picked in the dialog but has no flight picture, so
    // the player gets the alert about the money instead.
    if (flightClass < kCheapestFlight) {
        StopAlert(StringList::kPub, kShortOfFundsText, CurrencyName());
        return false;
    }
    RunModalDialog(gMainWindow, kFlightDialog, FlightDialogProc, flightClass);
    // A completed flight gives the same answer as a cancelled one, so callers cannot tell them
    // apart by the result.
    return false;
}
