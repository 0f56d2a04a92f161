#include "tournament/GameChannel.h"

GameChannel* gNetworkChannel = nullptr;

GameChannel* CreateGameChannel() {
    return new GameChannel;
}
