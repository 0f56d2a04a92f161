// Configurations of endpoints: plain texts, the same on every system.
#include "net/codec/NetworkErrors.h"
#include "net/transport/NetProtocol.h"

namespace {

// Every address of this machine, and a port the system chooses, until a caller sets them.
constexpr const char* kDefaultConfigText = "IPaddr=0.0.0.0 IPport=0";

} // namespace

int ProtocolCreateConfig(const char*, const char*, const char* gameName, const char* text,
                         ProtocolConfig** config) {
    *config = new ProtocolConfig{gameName ? gameName : "", text ? text : kDefaultConfigText};
    return kNetOk;
}

int ProtocolGetConfigString(const ProtocolConfig* config, std::string& text) {
    text = config->text;
    return kNetOk;
}

int ProtocolDisposeConfig(ProtocolConfig* config) {
    delete config;
    return kNetOk;
}
