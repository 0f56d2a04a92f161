/*
 * Keeps the header of the running game current and turns it, together with the live tables, into a
 * saved file's bytes and back. The setters write straight into the header, so a save only adds the
 * phase before the codec runs. Opening takes two steps: Decode fills a staged game, and Commit
 * then moves it into the live objects and this document.
 */
#include "document/GameDocument.h"

#include <cstring>

#include "platform/Random.h"

void GameDocument::Reset(SkatDocumentController* skat, DoppelkopfDocumentController* doppelkopf,
                         SchafkopfDocumentController* schafkopf, Settings* settingsLink) {
    path.clear();
    versionWord = kSavedGameVersion;
    skatGame = skat;
    doppelkopfGame = doppelkopf;
    schafkopfGame = schafkopf;
    settings = settingsLink;
    recordHandle = nullptr;
    header = FreshDocumentHeader();
}

const char* GameDocument::FilePath() const {
    return path.c_str();
}

void GameDocument::SetGameKind(GameKind kind) {
    SetHeaderGameKind(header, kind);
}

// Both documents then refer to the same list; the path and the links stay this document's own.
void GameDocument::CopyHeader(const GameDocument& other) {
    recordHandle = other.recordHandle;
    header = other.header;
}

void GameDocument::SetGameRunning(int running) {
    header.gameRunning = static_cast<std::int16_t>(running);
}

void GameDocument::SetDeclarationWord(int word) {
    header.skatDeclaration = static_cast<std::int16_t>(word);
}

// The game kind must be set first: it decides whether 48 or 32 bytes are read from the deck.
GameKind GameDocument::SetDeckOrder(const std::uint8_t* deck) {
    if (HeaderGameKind(header) != GameKind::kSkat) {
        std::memcpy(header.deckOrder, deck, sizeof header.deckOrder);
        std::memset(header.trickEntries, 0, sizeof header.trickEntries);
    } else {
        std::memcpy(header.deckOrder, deck, 32);
        for (int trick = 0; trick < 10; ++trick)
            std::memset(header.trickEntries[trick], 0, 3);
    }
    return HeaderGameKind(header);
}

void GameDocument::SetBidValues(const std::int16_t* values) {
    std::memcpy(header.bidValues, values, sizeof header.bidValues);
}

void GameDocument::SetDeclarer(int seat) {
    header.declarer = static_cast<std::int16_t>(seat);
}

void GameDocument::SetSkatCards(int first, int second) {
    header.skatCards[0] = static_cast<std::uint8_t>(first);
    header.skatCards[1] = static_cast<std::uint8_t>(second);
}

// Trick 3, for example, puts its cards in trickEntries[2] and its winner in trickWinners[3].
void GameDocument::SetTrickEntry(int trick, const std::uint8_t* cards, int seat) {
    // Slot 0 of the winners is spare and entry 0 is trick 1; nothing outside 1 to 12 is kept.
    if (trick < 1 || trick > kHeaderTricks)
        return;
    std::memcpy(header.trickEntries[trick - 1], cards, 3);
    if (trick < kHeaderTricks) // the twelfth slot holds the phase
        header.trickWinners[trick] = static_cast<std::int16_t>(seat);
}

void GameDocument::SetRecordHandle(Handle handle) {
    recordHandle = handle;
}

ByteImage GameDocument::Encode(const SavedGameSet& live, TablePhase phase) {
    header.phase = SavedTablePhase(phase);
    SavedGameSet set = live;
    // The set is a copy, so the caller's stays as it was while the codec writes this document's
    // header.
    set.header = &header;
    return WriteGameFile(set);
}

ReadOutcome GameDocument::Decode(const ByteImage& file, const SavedGameSet& live,
                                 StagedGame* staged) {
    return ReadGameFile(file, live, staged);
}

ReadOutcome GameDocument::CheckReadsBack(const ByteImage& image, const SavedGameSet& live) {
    // The read's scratch table draws from the random numbers; the game goes on as if unsaved.
    const std::uint32_t random = RandomState();
    StagedGame staged;
    const ReadOutcome outcome = ReadGameFile(image, live, &staged);
    // ReadGameFile puts the random state back only for a refused file; after a successful read it
    // has to be done here.
    SeedRandom(random);
    return outcome;
}

void GameDocument::Commit(StagedGame& staged, const SavedGameSet& live, bool shiftHeld,
                          const std::string& fromPath) {
    SavedGameSet set = live;
    set.header = &header;
    // Play logs and lists are exchanged, not copied: afterwards the staged game holds the table's
    // former ones.
    CommitGameFile(staged, set, shiftHeld);
    // A Skat game's list is the table's own: the next save writes it.
    if (HeaderGameKind(header) == GameKind::kSkat && set.skat)
        recordHandle = set.skat->listHandle;
    path = fromPath;
}
