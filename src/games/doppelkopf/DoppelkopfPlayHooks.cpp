/*
 * Both end-game trump plays answer false, so no card is played.
 */
#include "games/doppelkopf/DoppelkopfPlayHooks.h"

bool DoppelkopfPlayHooks::PlayTrumpTwoTricksLeft(int, int, bool) {
    return false;
}

bool DoppelkopfPlayHooks::PlayTrumpEndGame(int, int, bool) {
    return false;
}
