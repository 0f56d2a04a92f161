// The game document's header as the controllers keep it, read back at the offsets of the saved
// file, and the document's path, which changes only when a read game is committed.
#include <gtest/gtest.h>

#include <cstring>

#include "SavedGameTable.h"
#include "document/GameDocument.h"

namespace {

// Runs the same field-by-field transfer that defines the saved layout, so the offsets tested are
// the file's and not those of the struct in memory. The header comes in by value, so the transfer
// works on a copy and the document stays as it was.
ByteImage HeaderBytes(DocumentHeader header) {
    ByteImage bytes(kDocumentHeaderSize);
    ByteOrderCursor io(bytes.data(), kDocumentHeaderSize, CursorMode::kWrite);
    TransferDocumentHeader(header, io);
    return bytes;
}

// Puts two bytes together low byte first and narrows them to 16 bits for the sign: 0x34, 0x12 give
// 0x1234, and 0xFF, 0xFF give 65535, which becomes -1.
int ShortAt(const ByteImage& bytes, int offset) {
    return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

TEST(GameDocumentTest, ResetMakesTheFreshHeader) {
    GameDocument document;
    // The fields and the path are set first, so that the checks below hold only if Reset really
    // puts them back.
    document.SetDeclarer(2);
    document.SetGameKind(GameKind::kSchafkopf);
    document.path = "old.dat";
    document.Reset(nullptr, nullptr, nullptr, nullptr);
    const ByteImage bytes = HeaderBytes(document.header);
    for (int at = 0; at < 48; ++at)
        EXPECT_EQ(bytes[at], 0) << at;
    EXPECT_EQ(ShortAt(bytes, 56), -1);
    // Thirteen shorts: the twelve trick winners at 108 to 130 and the phase at 132. A fresh header
    // thus holds phase -1, which is not the 0 saved for kNoGame.
    for (int at = 108; at <= 132; at += 2)
        EXPECT_EQ(ShortAt(bytes, at), -1) << at;
    EXPECT_EQ(ShortAt(bytes, 134), 0);
    EXPECT_EQ(ShortAt(bytes, 136), -1);
    EXPECT_EQ(document.versionWord, 114);
    EXPECT_TRUE(document.path.empty());
}

TEST(GameDocumentTest, SettersLandAtTheirOffsets) {
    GameDocument document;
    document.Reset(nullptr, nullptr, nullptr, nullptr);
    document.SetGameKind(GameKind::kSkat);
    document.SetDeclarationWord(0x1234);
    const std::int16_t bids[3] = {18, 20, -1};
    document.SetBidValues(bids);
    document.SetDeclarer(1);
    document.SetSkatCards(7, 31);
    const std::uint8_t cards[3] = {3, 4, 5};
    // Set before the trick entry is written, to show that SetTrickEntry copies three cards and
    // leaves the fourth byte alone.
    document.header.trickEntries[1][3] = 0x77;
    // Tricks count from 1. The entry of trick 2 lies at 60 + 4 * 1 = 64, but its winner is stored
    // under the trick number itself, at 108 + 2 * 2 = 112.
    document.SetTrickEntry(2, cards, 2);
    // By the same rule the winner of trick 12 would land at 108 + 2 * 12 = 132, where the phase
    // lies, so only its cards may be stored.
    document.SetTrickEntry(12, cards, 1);
    document.SetGameRunning(1);
    const ByteImage bytes = HeaderBytes(document.header);
    EXPECT_EQ(ShortAt(bytes, 48), 0x1234);
    EXPECT_EQ(ShortAt(bytes, 50), 18);
    EXPECT_EQ(ShortAt(bytes, 52), 20);
    EXPECT_EQ(ShortAt(bytes, 54), -1);
    EXPECT_EQ(ShortAt(bytes, 56), 1);
    EXPECT_EQ(bytes[58], 7);
    EXPECT_EQ(bytes[59], 31);
    EXPECT_EQ(bytes[64], 3);
    EXPECT_EQ(bytes[66], 5);
    EXPECT_EQ(bytes[67], 0x77); // the entry's fourth byte stays
    EXPECT_EQ(ShortAt(bytes, 108 + 4), 2);
    EXPECT_EQ(bytes[60 + 44], 3);
    EXPECT_EQ(ShortAt(bytes, 132), -1); // the last trick's winner never takes the phase's place
    EXPECT_EQ(ShortAt(bytes, 134), 1);
    EXPECT_EQ(ShortAt(bytes, 136), 0);
}

TEST(GameDocumentTest, TheDeckOrderClearsTheTricksOfItsKind) {
    std::uint8_t deck[48];
    // No card is 0 here, so a copied place can be told from one left empty.
    for (int i = 0; i < 48; ++i)
        deck[i] = static_cast<std::uint8_t>(i + 1);
    const std::uint8_t cards[3] = {9, 9, 9};
    for (GameKind kind : {GameKind::kSkat, GameKind::kSchafkopf}) {
        GameDocument document;
        document.Reset(nullptr, nullptr, nullptr, nullptr);
        document.SetGameKind(kind);
        for (int trick = 1; trick <= 12; ++trick) {
            document.SetTrickEntry(trick, cards, 0);
            // SetTrickEntry never writes this byte, so it is filled by hand to show how far the
            // clearing goes.
            document.header.trickEntries[trick - 1][3] = 0x55;
        }
        EXPECT_EQ(document.SetDeckOrder(deck), kind);
        const bool skat = kind == GameKind::kSkat;
        EXPECT_EQ(document.header.deckOrder[31], 32);
        // Skat takes over 32 cards, and the places after them keep the zeros of Reset; Schafkopf
        // takes all 48.
        EXPECT_EQ(document.header.deckOrder[47], skat ? 0 : 48);
        EXPECT_EQ(document.header.trickEntries[0][0], 0);
        // For Skat only the three card bytes of an entry are cleared; for Schafkopf all four are.
        EXPECT_EQ(document.header.trickEntries[0][3], skat ? 0x55 : 0);
        // Index 10 is the eleventh trick. Skat has ten, so its clearing stops before this entry.
        EXPECT_EQ(document.header.trickEntries[10][0], skat ? 9 : 0);
        // Trick 1 has its winner at index 1. The 0 is the seat stored above; a cleared winner
        // would be -1 again.
        EXPECT_EQ(document.header.trickWinners[1], 0); // the winners stay
    }
}

// A Schafkopf table that has played one deal of a series, with its series block, and a fresh
// document of a Schafkopf game.
struct PlayedDeal {
    series::Series table;
    SeriesBlock block{};
    GameDocument document;
    // Points into this object's own members, so a PlayedDeal must outlive each use of the set and
    // must not be copied: the copy's set would still point into the first object.
    SavedGameSet live{};

    explicit PlayedDeal(int seed) : table(series::Options{}, seed) {
        table.settings.version = kSettingsVersion;
        table.settings.grandOuvertValue = 36;
        HoldAsTheProgram(table.settings);
        table.options.changedMark = 1;
        table.PlayDeal();
        block.seriesMode = 1;
        document.Reset(nullptr, nullptr, nullptr, nullptr);
        // Has to follow Reset, which sets the game kind back to none.
        document.SetGameKind(GameKind::kSchafkopf);
        live = {nullptr, table.table.get(), &table.options, &table.rules, &block, &table.settings};
    }
};

TEST(GameDocumentTest, ThePathChangesOnlyWhenAReadGameIsCommitted) {
    PlayedDeal deal(3);
    GameDocument& document = deal.document;
    const SavedGameSet& live = deal.live;
    ByteImage file = document.Encode(live, TablePhase::kFinished);
    EXPECT_EQ(file[4 + 132], 5); // the phase in the file's header
    document.path = "game.dat";
    // 300 bytes reach past the header, whose last field ends at 4 + 138 = 142, so the file is cut
    // in the data after it.
    ByteImage damaged(file.begin(), file.begin() + 300);
    StagedGame staged;
    EXPECT_EQ(GameDocument::Decode(damaged, live, &staged), ReadOutcome::kShort);
    EXPECT_EQ(document.path, "game.dat");
    // Makes the document differ from the file, which holds Schafkopf, so that a Decode that wrote
    // to the document would show.
    document.SetGameKind(GameKind::kNone);
    ASSERT_EQ(GameDocument::Decode(file, live, &staged), ReadOutcome::kRead);
    EXPECT_EQ(HeaderGameKind(document.header), GameKind::kNone); // decoding alone changes nothing
    document.Commit(staged, live, true, "other.dat");
    EXPECT_EQ(document.path, "other.dat");
    EXPECT_EQ(HeaderGameKind(document.header), GameKind::kSchafkopf);
    EXPECT_EQ(document.header.phase, 5);
    // Encoding the committed game again must give the same bytes, which also covers the fields not
    // checked one by one.
    EXPECT_EQ(document.Encode(live, TablePhase::kFinished), file);
}

// The table's phase goes into the saved header as the number the file format gives it and
// comes back as the same phase; a number no phase has marks the file damaged.
TEST(GameDocumentTest, EveryTablePhaseComesBackFromTheSavedHeader) {
    PlayedDeal deal(5);
    GameDocument& document = deal.document;
    const SavedGameSet& live = deal.live;
    // The numbers are written out rather than cast from the enum, so that reordering TablePhase
    // fails here instead of changing the meaning of saved files.
    const struct {
        TablePhase phase;
        int saved;
    } cases[] = {{TablePhase::kNoGame, 0},  {TablePhase::kDeal, 1},     {TablePhase::kBidding, 2},
                 {TablePhase::kPlay, 3},    {TablePhase::kGameOver, 4}, {TablePhase::kFinished, 5},
                 {TablePhase::kSpecial, 6}, {TablePhase::kRoom, 7},     {TablePhase::kDealing, 8},
                 {TablePhase::kLeaving, 9}, {TablePhase::kListOver, 10}};
    for (const auto& c : cases) {
        const ByteImage file = document.Encode(live, c.phase);
        EXPECT_EQ(ShortAt(file, 4 + 132), c.saved);
        StagedGame staged;
        ASSERT_EQ(GameDocument::Decode(file, live, &staged), ReadOutcome::kRead) << c.saved;
        TablePhase back = TablePhase::kNoGame;
        ASSERT_TRUE(TablePhaseFromSaved(staged.header.phase, &back)) << c.saved;
        EXPECT_EQ(back, c.phase) << c.saved;
    }
    // The neighbours of the valid range 0 to 10 and both ends of a 16-bit short. The -1 of a fresh
    // header is refused in a file too.
    for (int saved : {-1, 11, 32767, -32768}) {
        ByteImage file = document.Encode(live, TablePhase::kPlay);
        // Only the phase of an otherwise good file is overwritten, low byte first: 11 becomes
        // 0x0B, 0x00 and -32768 becomes 0x00, 0x80.
        file[4 + 132] = static_cast<std::uint8_t>(saved & 0xFF);
        file[4 + 133] = static_cast<std::uint8_t>((saved >> 8) & 0xFF);
        StagedGame staged;
        EXPECT_EQ(GameDocument::Decode(file, live, &staged), ReadOutcome::kDamaged) << saved;
        // Starts at a phase none of these numbers stands for, to show that a failed conversion
        // leaves its output alone.
        TablePhase untouched = TablePhase::kRoom;
        EXPECT_FALSE(TablePhaseFromSaved(static_cast<std::int16_t>(saved), &untouched)) << saved;
        EXPECT_EQ(untouched, TablePhase::kRoom) << saved;
    }
}

} // namespace
