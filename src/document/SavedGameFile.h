// The saved game as a byte image: writing the running Skat, Schafkopf or Doppelkopf game, reading a file
// into a staging set that is checked whole before anything live changes, committing a staged game,
// and turning an image into the other byte order. The document moves the image to and from
// its file.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/schafkopf/SchafkopfController.h"
#include "games/skat/SkatController.h"
#include "records/DirectorLists.h"
#include "records/DocumentHeader.h"
#include "records/OptionRecordLayouts.h"
#include "records/SeriesBlock.h"
#include "records/SettingsLayout.h"

using ByteImage = std::vector<std::uint8_t>;

inline constexpr std::int32_t kSavedGameVersion = 114;
inline constexpr std::int32_t kLargestSavedGame = 16 * 1024 * 1024;

// The live objects a saved game writes from and commits into.
struct SavedGameSet {
    DocumentHeader* header;
    SchafkopfController* table; // with its game object, play logs and game list
    SchafkopfOptions* recordB;
    DoppelkopfOptions* recordA; // the Doppelkopf table's rules; lent to the Schafkopf one
    SeriesBlock* series;
    SettingsBody* settings;
    DirectorLists* lists = nullptr; // the director's; none: written empty, not committed
    // The Doppelkopf table on recordA; written when the header names a Doppelkopf game.
    DoppelkopfController* doppelkopf = nullptr;
    // The Skat table (with its deal state, player and score list); written when the header
    // names a Skat game.
    SkatController* skat = nullptr;
};

enum class ReadOutcome {
    kRead,
    kTooLarge,
    kShort,          // the file ends inside a record
    kOldFormat,      // version 110 of this order: must be converted first
    kOtherPlatform,  // version 110 of the other order
    kUnknownVersion, // any other version, newer ones included
    kBadSignature,
    kDamaged, // a length, count or value that its owner refuses
    kNoMemory,
};

// A read game, whole and checked, owning everything it allocated.
struct StagedGame {
    StagedGame();
    ~StagedGame();
    StagedGame(const StagedGame&) = delete;
    StagedGame& operator=(const StagedGame&) = delete;

    DocumentHeader header{};
    SchafkopfOptions recordB{};
    DoppelkopfOptions recordA{};
    SeriesBlock series{};
    SettingsBody settings{};
    std::unique_ptr<SchafkopfController> table;       // a Schafkopf game's
    std::unique_ptr<DoppelkopfController> doppelkopf; // a Doppelkopf game's
    std::unique_ptr<SkatController> skat;             // a Skat game's
    std::int32_t version = 0;
    bool otherOrder = false;
    bool settingsInFile = false;
    // The director's five lists and the pairing rows' results, in this machine's order.
    DirectorLists lists;
};

ByteImage WriteGameFile(const SavedGameSet& live);
// Reads the image into *staged (made anew) and checks it whole; nothing live changes.
ReadOutcome ReadGameFile(const ByteImage& file, const SavedGameSet& live, StagedGame* staged);
// Moves a read game into the live objects (a Doppelkopf game needs live.doppelkopf, a Skat game
// live.skat): copies the fixed records and exchanges the handles (game or score list, play
// logs, the director's lists); nothing
// here can fail. Without Shift the kept ranges of the game's rules record (statistics and
// balance) and the settings from 2590 on stay as they are.
void CommitGameFile(StagedGame& staged, const SavedGameSet& live, bool shiftHeld);
// Turns every 16-bit and 32-bit value of an image into the other byte order; sourceBigEndian
// says in which order the image is now. False for an image that is not a whole Skat, Schafkopf
// or Doppelkopf file (the image may then be turned in part).
bool SwapGameFile(ByteImage& image, bool sourceBigEndian);
