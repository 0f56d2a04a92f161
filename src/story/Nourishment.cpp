#include "story/Nourishment.h"

#include <algorithm>
#include <cstdint>

#include "platform/PubRooms.h"
#include "settings/Settings.h"

double DayTicks(bool animationOn) {
    return animationOn ? kDayTicksAnimated : kDayTicksPlain;
}

double ClampLevel(double level, double maximum) {
    // Written so that a NaN from a damaged file ends at 0 as well.
    if (!(level > 0.0))
        return 0.0;
    return std::min(level, maximum);
}

double BarHeight(double level, double maximum, int barPixels) {
    return level / maximum * barPixels;
}

int BarPixels(double level, double maximum, int barPixels) {
    return static_cast<int>(BarHeight(level, maximum, barPixels));
}

BarColour ColourOfBar(int pixels, int barPixels) {
    if (pixels < barPixels / 8)
        return BarColour::kCritical;
    if (pixels < barPixels / 4)
        return BarColour::kLow;
    return BarColour::kFull;
}

bool IsWarningRoom(int room) {
    return room < kSlumberRoom || room > kLongOddsRoom;
}

namespace {

std::int16_t StoredLevel(double level) {
    return static_cast<std::int16_t>(level); // 0 to 6000: always fits
}

// Marks a step as running for its whole length, also when a note's loop leaves by an exception.
class SteppingScope {
  public:
    explicit SteppingScope(std::uint8_t& flag) : flag_(flag) { flag_ = 1; }
    ~SteppingScope() { flag_ = 0; }
    SteppingScope(const SteppingScope&) = delete;
    SteppingScope& operator=(const SteppingScope&) = delete;

  private:
    std::uint8_t& flag_;
};

} // namespace

void Nourishment::Load(const SettingsBody& body) {
    fluid = ClampLevel(body.fluidLevel, kMaxFluid);
    energy = ClampLevel(body.energyLevel, kMaxEnergy);
    lastDecayTick = 0;
    lastWarningRoom = -1;
    warningBusy = died = cemeteryShown = stepping = 0;
}

bool Nourishment::Step(Settings& settings, std::uint32_t now, int room, int barPixels,
                       NourishmentEvents& events) {
    if (stepping)
        return false;
    if (lastDecayTick == 0) {
        lastDecayTick = static_cast<std::int32_t>(now);
        return false;
    }
    // The tick count wraps after 828 days; the difference stays right across it.
    const auto elapsed = static_cast<std::int32_t>(now - static_cast<std::uint32_t>(lastDecayTick));
    if (elapsed <= kDecayInterval || events.IsBusy())
        return false;
    SteppingScope scope(stepping);
    const bool changed = Decay(settings, elapsed, barPixels);
    if (changed)
        Warn(settings, room, barPixels, events);
    if (IsStarving() && !died) {
        died = 1;
        events.Starve(room);
        cemeteryShown = 1;
    }
    lastDecayTick = static_cast<std::int32_t>(now);
    return changed;
}

// Both levels lose their share of the daily need for the elapsed ticks; answers whether a bar
// is no longer as high as it was drawn.
bool Nourishment::Decay(Settings& settings, std::int32_t elapsed, int barPixels) {
    const int fluidBefore = BarPixels(fluid, kMaxFluid, barPixels);
    const int energyBefore = BarPixels(energy, kMaxEnergy, barPixels);
    const double day = DayTicks(settings.body.animationOn != 0);
    fluid = ClampLevel(fluid - elapsed * static_cast<double>(FluidNeed(settings.body)) / day,
                       kMaxFluid);
    energy = ClampLevel(energy - elapsed * static_cast<double>(EnergyNeed(settings.body)) / day,
                        kMaxEnergy);
    settings.body.fluidLevel = StoredLevel(fluid);
    settings.body.energyLevel = StoredLevel(energy);
    return BarHeight(fluid, kMaxFluid, barPixels) != fluidBefore ||
           BarHeight(energy, kMaxEnergy, barPixels) != energyBefore;
}

// The hunger or thirst note, once per room while a bar is nearly empty; a player who has died
// twice before is also pointed to the restaurant when the end is near.
void Nourishment::Warn(Settings& settings, int room, int barPixels, NourishmentEvents& events) {
    const bool hungry = BarHeight(energy, kMaxEnergy, barPixels) <= kWarnPixels;
    const bool thirsty = BarHeight(fluid, kMaxFluid, barPixels) <= kWarnPixels;
    if (!hungry && !thirsty)
        return;
    if (room != lastWarningRoom) {
        lastWarningRoom = static_cast<std::int16_t>(room);
        warningBusy = 0;
    }
    if (died || warningBusy || !IsWarningRoom(room))
        return;
    warningBusy = 1;
    events.ShowHungerWarning(room, hungry);
    if (IsStarving() && CemeteryDeaths(settings.body) == 3 && events.AskForRestaurant()) {
        events.OpenRestaurant();
        warningBusy = 0; // fed: the next time the bars run low, the note comes again
    }
}

bool Nourishment::IsStarving() const {
    return energy <= kDeathLevel || fluid <= kDeathLevel;
}

bool Nourishment::ConsumeMeal(Settings& settings, std::int32_t priceCents, std::int32_t ml,
                              std::int32_t kcal) {
    const std::int64_t cash = std::int64_t{settings.body.cashDimes} * 10 + settings.body.cashCents;
    if (priceCents < 0 || priceCents > cash)
        return false;
    settings.SubtractMoney(priceCents, CashCause::kMeal);
    fluid = ClampLevel(fluid + ml, kMaxFluid);
    energy = ClampLevel(energy + kcal, kMaxEnergy);
    settings.body.fluidLevel = StoredLevel(fluid);
    settings.body.energyLevel = StoredLevel(energy);
    return true;
}
