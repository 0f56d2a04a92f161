#include "story/win32/GaugePane.h"

#include "media/SoundEventPlayback.h"
#include "media/win32/MovieList.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/ModalScope.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "platform/win32/Waits.h"
#include "settings/Settings.h"
#include "story/Nourishment.h"
#include "story/win32/PubDialogs.h"
#include "views/common/win32/TableServices.h"

GaugePane* gGaugePane = nullptr;

namespace {

constexpr std::int16_t kFramePicture = 1405;
constexpr int kFrameMargin = 14; // the frame's picture is this much taller than its bars
constexpr int kStarvedCemetery = 2;

enum GaugeColour { kGreen, kBlue, kYellow, kRed };

// The notes, the question and the cemetery of a decay step, through the pub's dialogs.
class GaugeEvents : public NourishmentEvents {
  public:
    explicit GaugeEvents(Settings* settings) : settings_(settings) {}
    // A note would otherwise open inside a pause between moves or while an event sound plays,
    // or over a dialog or box the player is answering (the save dialog, an alert), where it
    // would take the click meant for that dialog: it comes when the dialog has closed.
    bool IsBusy() override {
        return gWaitDepth > 0 || gEventSoundDepth > 0 || ModalDepth() > 0;
    }
    void ShowHungerWarning(int room, bool hungry) override { ::ShowHungerWarning(room, hungry); }
    bool AskForRestaurant() override {
        return AskOkCancel(StringList::kPub, kRestaurantAdviceIndex, "");
    }
    void OpenRestaurant() override { ::OpenRestaurant(settings_); }
    void Starve(int room) override {
        StopAllMovies();
        // Every game window but the table and the room panel.
        if (auto& close = GetTableServices().closeChildWindows)
            close();
        OpenCemetery(room, kStarvedCemetery);
    }

  private:
    Settings* settings_;
};

int FrameHeight(HBITMAP picture) {
    RECT bounds;
    GetPictureBounds(picture, &bounds);
    return bounds.bottom - bounds.top;
}

// Five one-pixel lines of p pixels ending 7 pixels above the frame's bottom.
void DrawBar(int left, int bottom, int pixels, COLORREF colour) {
    gForeColor = colour;
    for (int x = left; x < left + 5; ++x) {
        MoveTo(x, bottom - pixels);
        LineToWithPen(x, bottom);
    }
}

} // namespace

GaugePane::GaugePane() : levels(std::make_unique<Nourishment>()) {}

GaugePane::~GaugePane() {
    if (picture)
        ReleaseResource(picture, kPictureResource);
    if (gGaugePane == this)
        gGaugePane = nullptr;
}

void GaugePane::InitGauges(Settings* owner, HWND target) {
    settings = owner;
    window = target;
    if (picture)
        ReleaseResource(picture, kPictureResource);
    picture = static_cast<HBITMAP>(GetResource(kPictType, kFramePicture));
    if (settings)
        levels->Load(settings->body);
    else
        levels->Load(SettingsBody{});
    colours[kGreen] = RGB(0, 250, 0);
    colours[kBlue] = RGB(0, 0, 250);
    colours[kYellow] = RGB(252, 194, 14);
    colours[kRed] = RGB(252, 0, 0);
}

void GaugePane::UpdateNourishment(std::uint32_t now, bool* changed, int room) {
    *changed = false;
    if (!settings)
        return;
    // Without the frame the notes still come at the bar heights the frame would show.
    const int bar = picture ? FrameHeight(picture) - kFrameMargin : kGaugeBarPixels;
    GaugeEvents events(settings);
    *changed = levels->Step(*settings, now, room, bar, events);
}

bool GaugePane::IsCemeteryShown() const {
    return levels && levels->cemeteryShown;
}

void GaugePane::GetFrameRect(const RECT* rect, RECT* frame) {
    SetRectEmpty(frame);
    if (!picture)
        return;
    RECT bounds;
    GetPictureBounds(picture, &bounds);
    SetRect(frame, rect->right - bounds.right, rect->bottom - bounds.bottom, rect->right,
            rect->bottom);
}

void GaugePane::DrawGauges(const RECT* rect) {
    if (!picture)
        return;
    PortScope port(window);
    RECT frame;
    GetFrameRect(rect, &frame);
    DrawPicture(picture, &frame);
    const int bar = frame.bottom - frame.top - kFrameMargin;
    const int bottom = frame.bottom - 7;
    const COLORREF savedColour = gForeColor;
    const std::int16_t savedPen = gPenSize;
    gPenSize = 1;
    auto colourOf = [&](int pixels, GaugeColour full) {
        switch (ColourOfBar(pixels, bar)) {
        case BarColour::kCritical:
            return colours[kRed];
        case BarColour::kLow:
            return colours[kYellow];
        default:
            return colours[full];
        }
    };
    const int energy = BarPixels(levels->energy, kMaxEnergy, bar);
    DrawBar(frame.left + 6, bottom, energy, colourOf(energy, kGreen));
    const int fluid = BarPixels(levels->fluid, kMaxFluid, bar);
    DrawBar(frame.left + 14, bottom, fluid, colourOf(fluid, kBlue));
    gForeColor = savedColour;
    gPenSize = savedPen;
}

void GaugePane::EraseGauges(const RECT* rect) {
    if (!picture)
        return;
    PortScope port(window);
    RECT frame;
    GetFrameRect(rect, &frame);
    EraseRect(&frame);
}

bool GaugePane::ConsumeMeal(std::int32_t priceCents, std::int32_t ml, std::int32_t kcal) {
    return settings && levels->ConsumeMeal(*settings, priceCents, ml, kcal);
}
