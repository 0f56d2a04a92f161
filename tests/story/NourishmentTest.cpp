/*
 * Drives the player's fluid and energy gauges through simulated tick counts and checks how they
 * fall, when they warn and what a meal does to them. Load takes the levels from the settings, the
 * first Step after it only takes the time, and later steps lower the levels and mirror them into
 * the settings as whole numbers. Step reports to an events object; the double used here records
 * those calls and can run code inside them, so a test can feed the player or step again in the
 * middle of a step. The last tests cover the bar's height and colour and the advice text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "settings/Settings.h"
#include "story/Nourishment.h"

namespace {

constexpr std::uint32_t kStart = 100000; // any tick count but 0

// Records what the steps ask of the windows; the hooks let a test act inside a note.
class EventsDouble : public NourishmentEvents {
  public:
    bool IsBusy() override { return busy; }
    void ShowHungerWarning(int room, bool hungry) override {
        // The note is recorded before the hook runs, so it counts even when the hook steps the
        // gauges again.
        notes.push_back({room, hungry});
        if (duringNote)
            duringNote();
    }
    // Declines unless a test sets answerOk, so by default a question does not lead to the
    // restaurant.
    bool AskForRestaurant() override {
        ++questions;
        return answerOk;
    }
    void OpenRestaurant() override {
        ++restaurants;
        if (inRestaurant)
            inRestaurant();
    }
    void Starve(int room) override {
        cemeteries.push_back(room);
        if (inCemetery)
            inCemetery();
    }

    struct Note {
        int room;
        bool hungry;
    };
    bool busy = false;
    bool answerOk = false;
    std::vector<Note> notes;
    std::vector<int> cemeteries;
    int questions = 0, restaurants = 0;
    // Empty unless a test sets them. Calling an empty std::function throws, which is why each use
    // above is guarded.
    std::function<void()> duringNote, inRestaurant, inCemetery;
};

class NourishmentTest : public ::testing::Test {
  protected:
    // The defaults go in first because the lines after them pin the values that the expected
    // numbers are computed from. The cash is held in two parts, 100 dimes and 0 cents.
    void SetUp() override {
        settings_.SetDefaults(); // 2000 ml, 2500 kcal
        settings_.body.animationOn = 1;
        FluidNeed(settings_.body) = 2000;
        EnergyNeed(settings_.body) = 2500;
        settings_.body.cashDimes = 100; // 10.00
        settings_.body.cashCents = 0;
    }
    // Levels as loaded from the settings, the clock taken at kStart.
    void Begin(double fluid, double energy) {
        // Load must come first: it overwrites the levels and starts the clock afresh, which lets a
        // test call Begin again after stepping past kStart. The levels are then set directly
        // because the settings hold whole numbers and some tests need 0.5.
        gauges_.Load(settings_.body);
        gauges_.fluid = fluid;
        gauges_.energy = energy;
        Step(kStart);
    }
    bool Step(std::uint32_t now, int room = 2) {
        return gauges_.Step(settings_, now, room, kGaugeBarPixels, events_);
    }

    Settings settings_;
    Nourishment gauges_;
    EventsDouble events_;
};

TEST_F(NourishmentTest, TheFirstCallTakesTheTimeAndAStepNeedsMoreThanTheInterval) {
    gauges_.Load(settings_.body);
    EXPECT_FALSE(Step(kStart));
    EXPECT_EQ(gauges_.lastDecayTick, static_cast<std::int32_t>(kStart));
    EXPECT_EQ(gauges_.fluid, 2000.0);

    // Exactly 2400 ticks are not enough; 2401 are. The clock stays at kStart meanwhile, so the
    // waiting time is charged later and not lost.
    EXPECT_FALSE(Step(kStart + 2400));
    EXPECT_EQ(gauges_.fluid, 2000.0);
    EXPECT_EQ(gauges_.lastDecayTick, static_cast<std::int32_t>(kStart)) << "the clock is kept";

    events_.busy = true; // a nested wait or an event sound: the step is put off
    EXPECT_FALSE(Step(kStart + 2401));
    EXPECT_EQ(gauges_.fluid, 2000.0);
    EXPECT_EQ(gauges_.lastDecayTick, static_cast<std::int32_t>(kStart));

    events_.busy = false;
    EXPECT_TRUE(Step(kStart + 2401));
    // 2401 ticks of a 2000 ml day of 2,160,000 ticks.
    EXPECT_NEAR(gauges_.fluid, 2000.0 - 2401 * 2000.0 / 2160000.0, 1e-9);
    EXPECT_NEAR(gauges_.energy, 2500.0 - 2401 * 2500.0 / 2160000.0, 1e-9);
    // The fluid loss is 2401 * 2000 / 2160000 = 2.22, leaving 1997.78, and the energy loss 2.78,
    // leaving 2497.22. The settings get the whole part, the gauges keep the fraction.
    EXPECT_EQ(settings_.body.fluidLevel, 1997) << "mirrored truncated";
    EXPECT_EQ(settings_.body.energyLevel, 2497);
    EXPECT_EQ(gauges_.lastDecayTick, static_cast<std::int32_t>(kStart + 2401));
}

TEST_F(NourishmentTest, ADaysPlayLosesTheDailyNeed) {
    struct Case {
        std::int16_t animation;
        std::uint32_t dayTicks; // ten hours with animations, seven without
    };
    for (const Case c : {Case{1, 10 * 3600 * 60}, Case{0, 7 * 3600 * 60}}) {
        settings_.body.animationOn = c.animation;
        // Both levels start below their maxima of 3000 and 6000 and end at about 800 and 3400, so
        // no limit distorts the measured loss.
        Begin(2800.0, 5900.0);
        // The idle tick in 40-second steps; every second one decays (it needs more than 40 s).
        for (std::uint32_t t = 2400; t <= c.dayTicks; t += 2400)
            Step(kStart + t);
        EXPECT_NEAR(gauges_.fluid, 2800.0 - 2000.0, 1.0) << "animation " << c.animation;
        EXPECT_NEAR(gauges_.energy, 5900.0 - 2500.0, 1.0) << "animation " << c.animation;
    }
}

TEST_F(NourishmentTest, LevelsStayBetweenZeroAndTheirMaxima) {
    settings_.body.fluidLevel = -40;
    settings_.body.energyLevel = 9000;
    gauges_.Load(settings_.body);
    EXPECT_EQ(gauges_.fluid, 0.0);
    EXPECT_EQ(gauges_.energy, kMaxEnergy);
    settings_.body.fluidLevel = 3500;
    settings_.body.energyLevel = -1;
    gauges_.Load(settings_.body);
    EXPECT_EQ(gauges_.fluid, kMaxFluid);
    EXPECT_EQ(gauges_.energy, 0.0);

    Begin(100.0, 200.0);
    // Five days would take 10000 ml from 100 ml; the level has to stop at 0.
    Step(kStart + 5 * 2160000); // five days
    EXPECT_EQ(gauges_.fluid, 0.0);
    EXPECT_EQ(gauges_.energy, 0.0);
    EXPECT_EQ(settings_.body.fluidLevel, 0);

    FluidNeed(settings_.body) = -3000; // a damaged need fills up, but not beyond the top
    Begin(2900.0, 3000.0);
    // A need of -3000 adds 3000 ml in a day, so 2900 would become 5900 without the upper limit.
    Step(kStart + 2160000);
    EXPECT_EQ(gauges_.fluid, kMaxFluid);
    EXPECT_EQ(settings_.body.fluidLevel, 3000);
}

TEST_F(NourishmentTest, TheNoteComesOncePerRoomAndNeverInTheRoughRooms) {
    // 100 ml is a 4-pixel fluid bar: thirsty; energy is plenty.
    Begin(100.0, 4000.0);
    std::uint32_t now = kStart;
    // Each call moves the shared clock on by 4800 ticks, so each one decays. That costs 4.44 ml,
    // and after the nine calls below about 60 ml are left: still thirsty, not starving.
    auto stepIn = [&](int room) { Step(now += 4800, room); };
    stepIn(2);
    ASSERT_EQ(events_.notes.size(), 1u);
    EXPECT_EQ(events_.notes[0].room, 2);
    EXPECT_FALSE(events_.notes[0].hungry) << "thirsty";
    stepIn(2);
    stepIn(2);
    EXPECT_EQ(events_.notes.size(), 1u) << "once in room 2";
    stepIn(3);
    ASSERT_EQ(events_.notes.size(), 2u) << "again in the next room";
    EXPECT_EQ(events_.notes[1].room, 3);
    for (int room = 5; room <= 8; ++room)
        stepIn(room);
    EXPECT_EQ(events_.notes.size(), 2u) << "none in rooms 5 to 8";
    // The rough rooms before it must not keep the note from room 4.
    stepIn(4);
    EXPECT_EQ(events_.notes.size(), 3u);

    Begin(2000.0, 200.0); // a 4-pixel energy bar
    Step(kStart + 4800, 1);
    ASSERT_EQ(events_.notes.size(), 4u);
    EXPECT_TRUE(events_.notes[3].hungry);
    EXPECT_EQ(events_.questions, 0) << "far from starving";
}

TEST_F(NourishmentTest, StarvationSendsToTheCemeteryOncePerGaugePane) {
    for (int room : {2, 6}) { // the rough rooms spare the note, not the cemetery
        events_.cemeteries.clear();
        // One step costs about 5.6 kcal, so 0.5 runs out at once. Begin also clears the cemetery
        // mark of the previous room through Load.
        Begin(2000.0, 0.5);
        Step(kStart + 4800, room);
        ASSERT_EQ(events_.cemeteries.size(), 1u) << "room " << room;
        EXPECT_EQ(events_.cemeteries[0], room);
        EXPECT_EQ(gauges_.died, 1);
        EXPECT_EQ(gauges_.cemeteryShown, 1);

        // The arguments after the settings are price, fluid and energy: a free meal of 100 kcal.
        ASSERT_TRUE(gauges_.ConsumeMeal(settings_, 0, 0, 100)); // fed, then starving again
        gauges_.energy = 0.2;
        for (std::uint32_t t = 2; t < 6; ++t)
            Step(kStart + t * 4800, room);
        EXPECT_EQ(events_.cemeteries.size(), 1u) << "never again, room " << room;
    }
}

TEST_F(NourishmentTest, TheRestaurantIsAdvisedOnlyAfterExactlyThreeDeaths) {
    // 0.5 ml: starving; the energy bar still moves, so the step counts as a change.
    for (std::int16_t deaths : {0, 2, 3, 4}) {
        CemeteryDeaths(settings_.body) = deaths;
        events_.questions = 0;
        Begin(0.5, 3000.0);
        // With a death count of 2 or 4 the same starving step must pass without the question.
        Step(kStart + 4800);
        EXPECT_EQ(events_.questions, deaths == 3 ? 1 : 0) << deaths << " deaths";
    }
    CemeteryDeaths(settings_.body) = 3;
    events_.questions = 0;
    Begin(0.5, 3000.0);
    Step(kStart + 4800, 6);
    EXPECT_EQ(events_.questions, 0) << "not asked in the rough rooms";

    // Taken: the restaurant's drink saves the player from the cemetery.
    events_.cemeteries.clear();
    events_.answerOk = true;
    // Runs inside the step: the fluid has dropped to 0 and the drink brings it to 500, so the step
    // has to look at the level again before it sends anyone to the cemetery.
    events_.inRestaurant = [&] { gauges_.ConsumeMeal(settings_, 250, 500, 0); };
    Begin(0.5, 3000.0);
    Step(kStart + 4800);
    EXPECT_EQ(events_.restaurants, 1);
    EXPECT_TRUE(events_.cemeteries.empty());
    EXPECT_EQ(settings_.body.fluidLevel, 500);
    EXPECT_EQ(gauges_.lastDecayTick, static_cast<std::int32_t>(kStart + 4800));
}

TEST_F(NourishmentTest, AStepCalledAgainFromANoteOrTheCemeteryChangesNothing) {
    Begin(100.0, 0.5); // the hunger note, then the cemetery
    // Starts as true so that a false afterwards proves the nested call ran.
    bool nestedChanged = true;
    Nourishment inside;
    auto nested = [&] {
        inside = gauges_;
        // This time lies far beyond the interval, so only the guard against re-entry can stop the
        // step.
        nestedChanged = Step(kStart + 100000);
        EXPECT_EQ(gauges_.fluid, inside.fluid);
        EXPECT_EQ(gauges_.energy, inside.energy);
        EXPECT_EQ(gauges_.lastDecayTick, inside.lastDecayTick);
        EXPECT_EQ(gauges_.died, inside.died);
    };
    events_.duringNote = nested;
    events_.inCemetery = nested;
    ASSERT_TRUE(Step(kStart + 4800));
    EXPECT_FALSE(nestedChanged);
    EXPECT_EQ(events_.notes.size(), 1u);
    EXPECT_EQ(events_.cemeteries.size(), 1u);
    EXPECT_EQ(gauges_.lastDecayTick, static_cast<std::int32_t>(kStart + 4800));
    EXPECT_EQ(gauges_.stepping, 0) << "the next step may run";
}

TEST_F(NourishmentTest, AMealChargesTheWholePriceOrNothing) {
    gauges_.Load(settings_.body);
    ASSERT_TRUE(gauges_.ConsumeMeal(settings_, 95, 300, 700));
    // 10.00 less 0.95 is 9.05, held as 90 dimes and 5 cents.
    EXPECT_EQ(settings_.body.cashDimes, 90) << "95 cents cost 0.95: 9.05 left";
    EXPECT_EQ(settings_.body.cashCents, 5);
    EXPECT_EQ(gauges_.fluid, 2300.0);
    EXPECT_EQ(settings_.body.energyLevel, 3200);

    ASSERT_TRUE(gauges_.ConsumeMeal(settings_, 905, 5000, 5000)); // the last cent, beyond the top
    EXPECT_EQ(settings_.body.cashDimes, 0);
    EXPECT_EQ(settings_.body.cashCents, 0);
    EXPECT_EQ(gauges_.fluid, kMaxFluid);
    EXPECT_EQ(settings_.body.energyLevel, 6000);

    settings_.body.cashDimes = 9;
    settings_.body.cashCents = 4; // 0.94
    // The fluid stood at its maximum, where a wrongly added 300 would not show; 1000 leaves room
    // for it.
    gauges_.fluid = 1000.0;
    // 95 is one cent more than the 0.94 in hand. A negative price must be refused as well, or the
    // meal would pay the player.
    for (std::int32_t price : {95, -10}) {
        EXPECT_FALSE(gauges_.ConsumeMeal(settings_, price, 300, 700)) << price;
        EXPECT_EQ(settings_.body.cashDimes, 9);
        EXPECT_EQ(settings_.body.cashCents, 4);
        EXPECT_EQ(gauges_.fluid, 1000.0);
    }
}

TEST(GaugeBars, HeightsAndColoursOfABar) {
    EXPECT_EQ(BarPixels(1500.0, kMaxFluid, 120), 60);
    // 74.9 / 3000 * 120 is 2.996, which rounding would turn into 3.
    EXPECT_EQ(BarPixels(74.9, kMaxFluid, 120), 2) << "truncated";
    EXPECT_EQ(BarPixels(6000.0, kMaxEnergy, 120), 120);
    // Red below an eighth of 120 pixels (15), yellow below a quarter (30).
    struct Case {
        int pixels;
        BarColour colour;
    };
    // Each colour is tried at both ends of its range, so a limit moved by one pixel fails.
    for (const Case c :
         {Case{0, BarColour::kCritical}, Case{14, BarColour::kCritical}, Case{15, BarColour::kLow},
          Case{29, BarColour::kLow}, Case{30, BarColour::kFull}, Case{120, BarColour::kFull}})
        EXPECT_EQ(ColourOfBar(c.pixels, 120), c.colour) << c.pixels;
}

TEST(GaugeTexts, TheRestaurantAdviceIsInTheStringTable) {
    char text[kStringBufferSize];
    // The whole sentence is compared, so an index pointing at a neighbouring string would show.
    GetIndString(text, StringList::kPub, kRestaurantAdviceIndex);
    EXPECT_STREQ(text, "Unless you visit our restaurant soon (Game Menu --> to the Restaurant), "
                       "you're likely to end up in the cemetery.");
}

} // namespace
