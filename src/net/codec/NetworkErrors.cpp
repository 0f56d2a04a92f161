/*
 * Turns a network result code into the words the player reads and shows them in a Stop box. A code
 * first looks for its own text; without one, its number is put behind a general prefix.
 */
#include "net/codec/NetworkErrors.h"

#include <string>

#include "platform/Alerts.h"

namespace {

const char* OwnText(int result) {
    switch (result) {
    case kNetNotResponding:
        return "The game server is not responding.  This has multiple causes: you don't have an "
               "internet connection; your firewall is blocking the communication; or the server "
               "is not online.";
    case kNetHostFull:
        return "The maximum number of users has been reached.  Please try again later.";
    case kNetAddressNotFound:
        return "The Server address was not found.  Please check your entry.";
    case kNetModulesMissing:
        return "OpenPlay:  The folder 'OpenPlay Modules' cannot be found.";
    default:
        return nullptr;
    }
}

} // namespace

std::string NetworkErrorText(int result) {
    const char* own = OwnText(result);
    // A null from OwnText means the code has no text of its own, so kNetConfigKeyMissing reads
    // "OpenPlay Error: -4996".
    return own ? own : "OpenPlay Error: " + std::to_string(result);
}

bool ReportNetworkError(int result) {
    if (result == kNetOk)
        return true;
    ShowTextBox(nullptr, "Stop", NetworkErrorText(result).c_str(), kBoxOk | kBoxIconError);
    return false;
}
