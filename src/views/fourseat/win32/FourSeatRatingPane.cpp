/*
 * Fills the rating pane from the counters in a game's option record, with the record's type
 * choosing the formula and the game kind at compile time. InitSide stores the record, which
 * ComputeRating and GetItems then read. The drawn variant fills its items as soon as it is set up
 * and again at each Draw.
 */
#include "views/fourseat/win32/FourSeatRatingPane.h"

#include <new>

#include "games/doppelkopf/DoppelkopfController.h"
#include "records/OptionRecordLayouts.h"
#include "views/fourseat/win32/FourPlayerTablePane.h"

namespace {

constexpr int kFourSeatValueCount = 32;
constexpr int kFourSeatPicture = 3103;

float Rate(const DoppelkopfOptions& options) {
    return ComputeDoppelkopfRating(options);
}
float Rate(const SchafkopfOptions& options) {
    return ComputeSchafkopfRating(options);
}
// Only the pointer's type matters and it is never followed, so GetRatingItem may pass a null
// record.
GameKind KindOf(const DoppelkopfOptions*) {
    return GameKind::kDoppelkopf;
}
GameKind KindOf(const SchafkopfOptions*) {
    return GameKind::kSchafkopf;
}

} // namespace

template <typename Options>
void FourSeatRatingPane<Options>::InitSide(GameController* gameController, Settings* paneSettings,
                                           void* record, HWND paneWindow) {
    PlayRatingPane::InitSide(gameController, paneSettings, record, paneWindow);
    // The cast is unchecked: the record must really be of this template's type, or the counters
    // are read from the wrong layout.
    statistics = static_cast<Options*>(record);
}

// The counters belong to the controller's rules, so the controller clears them.
template <typename Options> void FourSeatRatingPane<Options>::HandleCommand(int command) {
    if (command != kPlayRatingClear) {
        PlayRatingPane::HandleCommand(command);
        return;
    }
    if (!AskToClear())
        return;
    if (auto* four = dynamic_cast<DoppelkopfController*>(controller))
        four->ClearStatistics();
    ShowCleared();
}

template <typename Options> float FourSeatRatingPane<Options>::ComputeRating() {
    // The rating is kept until recalculate is set again. Without a record the flag stays set, so
    // the first call that has one still computes.
    if (recalculate && statistics) {
        recalculate = 0;
        rating = Rate(*statistics);
    }
    return rating;
}

template <typename Options> int FourSeatRatingPane<Options>::GetValueCount() {
    return kFourSeatValueCount;
}

template <typename Options> int FourSeatRatingPane<Options>::GetPictureId() {
    return kFourSeatPicture;
}

template <typename Options> std::vector<RatingItem> FourSeatRatingPane<Options>::GetItems() {
    if (!statistics)
        return {};
    return RatingItemsOf(*statistics);
}

template <typename Options> int FourSeatRatingPane<Options>::GetRatingItem() {
    return RatingItemOf(KindOf(statistics));
}

template <typename Options> void FourSeatRatingPaneWin<Options>::Draw(const RECT*) {
    this->FillItems();
}

template <typename Options>
void FourSeatRatingPaneWin<Options>::InitSide(GameController* gameController,
                                              Settings* paneSettings, void* record,
                                              HWND paneWindow) {
    // The base must store the record first, since Draw reads the counters at once.
    FourSeatRatingPane<Options>::InitSide(gameController, paneSettings, record, paneWindow);
    Draw(nullptr);
}

// The members are defined in this source file, so a further record type needs its own lines here
// or its users won't link.
template class FourSeatRatingPane<DoppelkopfOptions>;
template class FourSeatRatingPane<SchafkopfOptions>;
template class FourSeatRatingPaneWin<DoppelkopfOptions>;
template class FourSeatRatingPaneWin<SchafkopfOptions>;

PlayRatingPane* FourPlayerTablePane::MakeRatingPane() {
    // Gives null when memory runs out instead of throwing, so the caller must check.
    return new (std::nothrow) DoppelkopfRatingPaneWin;
}
