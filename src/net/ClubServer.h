// The club server: the one record of the club connection's parameters (filled with defaults at
// start-up, never saved), the club login through a host and the Login, New Account and Table
// selection dialogs.
#pragma once

#include <cstdint>

#include "platform/RootObject.h"

// One table description of the club server record. Only the first one's peers field is read:
// the most peers a host accepts.
struct ClubTableDescription {
    std::int16_t kind = 0;
    std::int32_t peers = 2;
    std::int16_t tables = 0;
    std::int16_t seats = 3;
    std::int16_t reserved[3] = {-1, -1, -1};
};

inline constexpr int kClubTableDescriptions = 15;

class ClubServerRecord : public RootObject {
  public:
    std::int32_t version = 0;
    char displayName[64] = {};     // the host endpoint's game name (31 characters of it)
    char hostName[256] = {};       // where Login and New Account connect
    std::int32_t port = 0;         // the host endpoint's and the club connections' port
    std::int32_t replyTimeOut = 0; // seconds a request waits for its answer
    char handshake[34] = {};       // what the club server must prove itself with
    ClubTableDescription tables[kClubTableDescriptions];
    char loginName[64] = {};       // offered by the Login dialog
    std::int16_t savePassword = 0; // 1: the Login dialog offers the stored password
    char password[34] = {};
};

extern ClubServerRecord* gClubServer;

// The defaults of every field; the product never takes them from anywhere else.
void FillClubServerDefaults(ClubServerRecord& record);
// Made once at start-up with its defaults; lives until the program ends.
void CreateClubServerRecord();
// Set when the Login dialog ended with an accepted login.
extern std::uint8_t gLoginAccepted;

// File > Connect...: the Login dialog, then the Table selection dialog once admitted.
void ConnectToClubServer();

// The club dialogs, each modal and owned by the main window; each answers how it ended (1 or 0,
// -1 when it could not be shown).
int ShowLoginDialog();
int ShowNewAccountDialog();
int ShowTableSelection();

// Opens the client connection to the club's host (the record's host name and port) after a
// fresh peer numbering; a failure is shown to the player. Answers whether it is open.
bool ConnectToClubHost();
