#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/SoundEventPlayback.h"
#include "media/win32/MovieList.h"
#include "settings/Settings.h"
#include "views/fourseat/win32/PlayedCardShow.h"

namespace {

// A table that notes what the show asks of it, in order.
struct CardStageLog : PlayedCardStage {
    int cardsLeft = 8;
    bool stack = false;
    bool movieRuns = true;
    bool waiting = false;
    std::vector<std::string> log;

    RECT TrickPlace(int seat) override { return {seat, 0, seat + 1, 1}; }
    int CardsLeft(int) override { return cardsLeft; }
    bool HasTrickStack(int) override { return stack; }
    void DrawElement(int element) override { log.push_back("figure " + std::to_string(element)); }
    bool PlayMovie(int type, int seat) override {
        log.push_back("clip " + std::to_string(type) + " seat " + std::to_string(seat));
        return movieRuns;
    }
    void PlaySound(int seat) override { log.push_back("sound " + std::to_string(seat)); }
    void DrawPlayedCard(int seat, int card, const RECT& place) override {
        log.push_back("card " + std::to_string(card) + " seat " + std::to_string(seat) + " at " +
                      std::to_string(place.left));
    }
    void NoteCardPlaced() override { log.push_back("placed"); }
    void PauseAfterCard(int seat) override { log.push_back("pause " + std::to_string(seat)); }
    bool Waiting() override { return waiting; }
};

using ShowLog = std::vector<std::string>;

struct PlayedCardShowTest : ::testing::Test {
    Settings settings;
    PlayedCardShow show;
    CardStageLog stage;
    void SetUp() override {
        settings.body.animationOn = 1;
        settings.body.movieFilter = 0;
        gEventSoundDepth = 0;
        gModalMovieRunning = 0;
    }
    ShowLog Show(int seat, int card, bool wait, bool animate) {
        stage.log.clear();
        show.Show(stage, nullptr, &settings, seat, card, wait, animate);
        return stage.log;
    }
    ShowLog Redraw(int seat, int card) {
        stage.log.clear();
        show.Redraw(stage, nullptr, &settings, seat, card);
        return stage.log;
    }
};

// A computer seat's figure takes the pose of the cards it has left (three and more share the
// last): the element and the clip by seat and pose; the last seat's clips with its trick stack
// are their own. A clip that runs brings its sound and needs no pause after it.
TEST_F(PlayedCardShowTest, FigurePoseAndClipFollowTheCardsLeftAndTheStack) {
    stage.cardsLeft = 0;
    EXPECT_EQ(Show(1, 5, true, true),
              (ShowLog{"figure 40", "clip 24 seat 1", "card 5 seat 1 at 1", "placed"}));
    stage.cardsLeft = 2;
    EXPECT_EQ(Show(2, 6, false, true),
              (ShowLog{"figure 47", "clip 35 seat 2", "card 6 seat 2 at 2"}));
    stage.cardsLeft = 7;
    EXPECT_EQ(Show(3, 7, false, true),
              (ShowLog{"figure 51", "clip 41 seat 3", "card 7 seat 3 at 3"}));
    stage.stack = true;
    EXPECT_EQ(Show(3, 7, false, true),
              (ShowLog{"figure 51", "clip 42 seat 3", "card 7 seat 3 at 3"}));
    stage.stack = false;
    stage.cardsLeft = 1;
    EXPECT_EQ(Show(1, 8, false, true),
              (ShowLog{"figure 43", "clip 29 seat 1", "card 8 seat 1 at 1"}));
}

// Without a clip the card sounds once in a trick: a computer seat's card with animations on
// only when it is played animated, the human's always; a card that waits pauses unless a clip
// ran. A new trick lets every seat sound again.
TEST_F(PlayedCardShowTest, EachSeatSoundsOnceATrickAndPausesWithoutAClip) {
    stage.movieRuns = false;
    EXPECT_EQ(Show(2, 6, false, false), (ShowLog{"figure 50", "card 6 seat 2 at 2"}));
    EXPECT_EQ(Show(2, 6, true, true), (ShowLog{"figure 50", "clip 40 seat 2", "sound 2",
                                               "card 6 seat 2 at 2", "placed", "pause 2"}));
    EXPECT_EQ(Show(0, 5, true, false),
              (ShowLog{"card 5 seat 0 at 0", "placed", "sound 0", "pause 0"}));
    EXPECT_EQ(Show(0, 5, false, false), (ShowLog{"card 5 seat 0 at 0"}));
    show.NewTrick();
    settings.body.animationOn = 0;
    EXPECT_EQ(Show(1, 6, false, true), (ShowLog{"figure 49", "card 6 seat 1 at 1", "sound 1"}));
    EXPECT_EQ(Show(0, 5, false, false), (ShowLog{"card 5 seat 0 at 0", "sound 0"}));
    gEventSoundDepth = 1;
    show.NewTrick();
    EXPECT_EQ(Show(3, 7, false, false), (ShowLog{"figure 51", "card 7 seat 3 at 3"}))
        << "no second sound over one that plays";
    gEventSoundDepth = 0;
}

// Nothing is shown for no card, a seat off the table, while a modal clip runs, or (with clips
// possible) inside a nested wait; with clips filtered out the nested wait shows the card.
TEST_F(PlayedCardShowTest, ShowsNothingWhereNoCardCanBeShown) {
    EXPECT_TRUE(Show(1, 0, true, true).empty());
    EXPECT_TRUE(Show(4, 5, true, true).empty());
    EXPECT_TRUE(Show(-1, 5, true, true).empty());
    gModalMovieRunning = 1;
    EXPECT_TRUE(Show(1, 5, true, true).empty());
    gModalMovieRunning = 0;
    stage.waiting = true;
    EXPECT_TRUE(Show(1, 5, true, true).empty());
    settings.body.movieFilter = 2;
    EXPECT_EQ(Show(1, 5, false, true), (ShowLog{"figure 49", "card 5 seat 1 at 1", "sound 1"}));
}

// A repaint inside a nested wait (a figure's clip ending while the next figure waits for it
// lays the cloth under its box anew) draws again every card the trick has shown, with or
// without clips, and never a card whose turn to be shown has not come, nor the last trick's.
// Outside a wait a repaint draws whatever the trick holds. A repaint plays no clip and no pause.
TEST_F(PlayedCardShowTest, RepaintInsideAWaitDrawsTheCardsTheTrickHasShown) {
    stage.cardsLeft = 2;
    EXPECT_EQ(Show(0, 5, true, true),
              (ShowLog{"card 5 seat 0 at 0", "placed", "sound 0", "pause 0"}));
    EXPECT_EQ(Show(1, 6, true, true),
              (ShowLog{"figure 46", "clip 34 seat 1", "card 6 seat 1 at 1", "placed"}));
    stage.waiting = true;
    for (int filter : {0, 2}) {
        settings.body.movieFilter = filter;
        EXPECT_EQ(Redraw(0, 5), (ShowLog{"card 5 seat 0 at 0"})) << "filter " << filter;
        EXPECT_EQ(Redraw(1, 6), (ShowLog{"figure 46", "card 6 seat 1 at 1"})) << filter;
        EXPECT_TRUE(Redraw(2, 7).empty()) << "a card not yet shown, filter " << filter;
        EXPECT_TRUE(Redraw(1, 8).empty()) << "another card of the seat, filter " << filter;
    }
    settings.body.movieFilter = 0;
    show.NewTrick();
    EXPECT_TRUE(Redraw(1, 6).empty()) << "the last trick's card";
    stage.waiting = false;
    EXPECT_EQ(Redraw(2, 7), (ShowLog{"figure 47", "card 7 seat 2 at 2"}));
    stage.waiting = true;
    EXPECT_EQ(Redraw(2, 7), (ShowLog{"figure 47", "card 7 seat 2 at 2"}));
    gModalMovieRunning = 1;
    EXPECT_TRUE(Redraw(2, 7).empty());
    gModalMovieRunning = 0;
}

} // namespace
