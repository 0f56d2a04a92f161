/*
 * Builds the program's channel through a replaceable factory.
 */
#include "tournament/GameChannel.h"

GameChannel* gNetworkChannel = nullptr;

namespace {

GameChannelFactory gChannelFactory = nullptr;

} // namespace

void SetGameChannelFactory(GameChannelFactory factory) {
    gChannelFactory = factory;
}

GameChannel* CreateGameChannel() {
    // The new channel is not stored in gNetworkChannel here.
    return gChannelFactory ? gChannelFactory() : new GameChannel;
}
