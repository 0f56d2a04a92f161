#include "views/fourseat/win32/PlayedCardShow.h"

#include <algorithm>
#include <iterator>

#include "media/SoundEventPlayback.h"
#include "media/win32/MovieList.h"
#include "platform/win32/Ports.h"
#include "settings/Settings.h"

void PlayedCardShow::NewTrick() {
    std::fill(std::begin(soundPlayed), std::end(soundPlayed), 0);
    std::fill(std::begin(shownCard), std::end(shownCard), 0);
}

namespace {

bool AnimationPossible(const Settings* settings) {
    return settings && settings->body.animationOn && !(settings->body.movieFilter & 2);
}

} // namespace

void PlayedCardShow::Show(PlayedCardStage& stage, HWND window, const Settings* settings, int seat,
                          int card, bool wait, bool animate) {
    if (card == 0 || gModalMovieRunning || seat < 0 || seat > 3)
        return;
    // A clip cannot run inside a nested wait: the card is shown when the wait is over.
    if (stage.Waiting() && AnimationPossible(settings))
        return;
    Place(stage, window, settings, seat, card, wait, animate);
}

void PlayedCardShow::Redraw(PlayedCardStage& stage, HWND window, const Settings* settings,
                            int seat, int card) {
    if (card == 0 || gModalMovieRunning || seat < 0 || seat > 3)
        return;
    // Inside a nested wait (a pause, a figure waiting for the clip before it) the table may be
    // laid anew under a clip that ends: the cards the trick has shown come back, one still to
    // be played by its figure waits for its turn.
    if (stage.Waiting() && shownCard[seat] != card)
        return;
    Place(stage, window, settings, seat, card, false, false);
}

void PlayedCardShow::Place(PlayedCardStage& stage, HWND window, const Settings* settings, int seat,
                           int card, bool wait, bool animate) {
    const bool animationPossible = AnimationPossible(settings);
    bool movieShown = false;
    {
        PortScope port(window);
        const RECT place = stage.TrickPlace(seat);
        if (seat >= 1)
            movieShown = ShowFigure(stage, seat, animate && animationPossible);
        stage.DrawPlayedCard(seat, card, place);
        shownCard[seat] = card;
        if (wait)
            stage.NoteCardPlaced();
        // With animations a computer seat's card sounds with its clip only.
        if (!soundPlayed[seat] && (!animationPossible || seat == 0) && gEventSoundDepth < 1) {
            stage.PlaySound(seat);
            soundPlayed[seat] = 1;
        }
    }
    if (wait && !movieShown)
        stage.PauseAfterCard(seat);
}

bool PlayedCardShow::ShowFigure(PlayedCardStage& stage, int seat, bool animated) {
    const int poses = std::clamp(stage.CardsLeft(seat), 0, 3);
    stage.DrawElement(40 + 3 * poses + seat - 1);
    if (!animated)
        return false;
    // The figure plays the card in one of four poses by the cards it has left; the last seat's
    // clips show its trick stack once it has one.
    int type = seat + 23 + 5 * poses;
    if (seat == 3 && stage.HasTrickStack(seat))
        type = 27 + 5 * poses;
    const bool movieShown = stage.PlayMovie(type, seat);
    if (!movieShown)
        stage.PlaySound(seat);
    soundPlayed[seat] = 1;
    return movieShown;
}
