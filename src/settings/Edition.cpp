/*
 * Turns the edition bytes into a game and that game into a file name; Skat wins if both bytes are
 * set, and Schafkopf needs neither.
 */
#include "settings/Edition.h"

std::uint8_t gSkatEdition = 0;
std::uint8_t gDoppelkopfEdition = 0;

GameKind GetGameKind() {
    if (gSkatEdition)
        return GameKind::kSkat;
    if (gDoppelkopfEdition)
        return GameKind::kDoppelkopf;
    return GameKind::kSchafkopf;
}

const char* PreferencesFileName() {
    switch (GetGameKind()) {
    case GameKind::kSkat:
        return "skat.prf";
    case GameKind::kDoppelkopf:
        return "rezi3.prf";
    default:
        return "schaf.prf";
    }
}
