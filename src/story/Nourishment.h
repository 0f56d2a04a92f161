// The body's fluid (ml) and energy (kcal) in the pub story: how they run down with playing time,
// when the player is warned and when the player starves, and what a meal of the restaurant
// costs and brings. No window here: the gauge pane (story/win32/GaugePane.cpp) draws the bars
// and opens the notes and the cemetery through NourishmentEvents.
#pragma once

#include <cstdint>

#include "records/SettingsLayout.h"

class Settings;

inline constexpr double kMaxFluid = 3000.0;  // ml
inline constexpr double kMaxEnergy = 6000.0; // kcal
// A decay step needs more than this many ticks (1/60 s) since the last one.
inline constexpr std::int32_t kDecayInterval = 2400;
// Playing time in ticks in which a gauge loses one day's need: ten hours with the animations
// on, seven without (a game without them goes faster).
inline constexpr double kDayTicksAnimated = 2160000.0;
inline constexpr double kDayTicksPlain = 1512000.0;
// A bar at most this many pixels high brings the hunger or thirst note.
inline constexpr double kWarnPixels = 5.0;
// A level (ml or kcal) at or below this is starvation.
inline constexpr double kDeathLevel = 0.7;
// The bar height of the gauge frame (its picture is 14 pixels taller), also used for the notes
// when the frame's picture is missing.
inline constexpr int kGaugeBarPixels = 120;

// The question that points a player near the end to the restaurant: string list 1400, entry 206.
inline constexpr std::int16_t kRestaurantAdviceIndex = 206;

// The daily needs the story drew at its start and the count of deaths so far, stored in the
// settings' story words.
inline std::int16_t& FluidNeed(SettingsBody& body) {
    return body.restaurantValues[0];
}
inline std::int16_t& EnergyNeed(SettingsBody& body) {
    return body.restaurantValues[1];
}
inline std::int16_t& CemeteryDeaths(SettingsBody& body) {
    return body.suitNameChoice[5];
}

double DayTicks(bool animationOn);
// A level brought into 0 to maximum (what a file or a meal may hold otherwise).
double ClampLevel(double level, double maximum);
// A bar's height in pixels for a level, exact and as drawn (truncated).
double BarHeight(double level, double maximum, int barPixels);
int BarPixels(double level, double maximum, int barPixels);

enum class BarColour {
    kFull,     // green (energy) or blue (fluid)
    kLow,      // yellow: below a quarter of the bar
    kCritical, // red: below an eighth
};
BarColour ColourOfBar(int pixels, int barPixels);

// Rooms 5 to 8 are the rough end of the pub: nobody there warns a hungry player.
bool IsWarningRoom(int room);

// What a decay step asks of the windows around it.
class NourishmentEvents {
  public:
    virtual ~NourishmentEvents() = default;
    // A nested wait or an event sound runs: the step waits until it is over.
    virtual bool IsBusy() = 0;
    virtual void ShowHungerWarning(int room, bool hungry) = 0;
    // Whether the player takes the advice to visit the restaurant.
    virtual bool AskForRestaurant() = 0;
    virtual void OpenRestaurant() = 0;
    // Stops the movies, closes the side windows and shows the starvation cemetery.
    virtual void Starve(int room) = 0;
};

struct Nourishment {
    // The levels stored in the settings, clamped; the clock, the notes and the cemetery anew.
    void Load(const SettingsBody& body);
    // One decay step at the tick count now in the room; answers whether a bar's height changed
    // (the gauges must be drawn again). The first call only takes the time. A call re-entered
    // from the message loop of a note or of the cemetery changes nothing.
    bool Step(Settings& settings, std::uint32_t now, int room, int barPixels,
              NourishmentEvents& events);
    // Charges the whole price (cents) and fills the gauges up to their maxima; false, and
    // nothing changes, when the price is negative or above the cash.
    bool ConsumeMeal(Settings& settings, std::int32_t priceCents, std::int32_t ml,
                     std::int32_t kcal);

    double fluid = 0.0;             // ml, 0 to kMaxFluid
    double energy = 0.0;            // kcal, 0 to kMaxEnergy
    std::int32_t lastDecayTick = 0; // 0 before the first step
    std::int16_t lastWarningRoom = -1;
    std::uint8_t warningBusy = 0;   // the note of this room has been shown
    std::uint8_t died = 0;          // the starvation cemetery has run: never again
    std::uint8_t cemeteryShown = 0; // ... and returned: the story is over at this table
    std::uint8_t stepping = 0;      // a step runs (its notes' message loops call again)

  private:
    bool Decay(Settings& settings, std::int32_t elapsed, int barPixels);
    void Warn(Settings& settings, int room, int barPixels, NourishmentEvents& events);
    bool IsStarving() const;
};
