#include "story/PubRules.h"

#include <algorithm>

int FlightClassOf(double capital) {
    // Upper bounds (exclusive) of the classes 206 to 210; above the last one it is 211.
    static constexpr double kBounds[] = {10000, 50000, 300000, 1000000, 5000000};
    int flightClass = 206;
    for (double bound : kBounds) {
        if (capital < bound)
            return flightClass;
        ++flightClass;
    }
    return flightClass;
}

CemeteryCount NextCemeteryDeaths(int deaths, int kind) {
    if (kind == kStarvationKind)
        return {deaths + 1, deaths + 1 == 3};
    return {std::max(deaths - 2, -2), false};
}
