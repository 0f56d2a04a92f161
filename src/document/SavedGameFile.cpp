#include "document/SavedGameFile.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "document/StagedPlayCheck.h"
#include "engine/TrickGameCore.h"
#include "games/common/TablePhase.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/fourseat/GameList.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatRulesPlayer.h"
#include "games/skat/SkatScoreList.h"
#include "platform/Random.h"
#include "records/RecordTransfers.h"
#include "settings/RecordCleanUp.h"

namespace {

constexpr char kSchafkopfSignature[8] = {'3', 'S', 'c', 'h', 'a', 'f', ' ', 0};
constexpr char kDoppelkopfSignature[8] = {'2', 'D', 'o', 'p', 'p', 'e', 'l', 0};
constexpr char kSkatSignature[8] = {'1', 'S', 'k', 'a', 't', ' ', ' ', 0};
// The Skat player's own fields after its game block: none before record version 103, 238
// bytes in version 103 of this machine's order, else all 240.
constexpr int kShortSkatTail = 238;
// Record A's statistics and the human's balance: an open without Shift keeps them.
constexpr int kKeptRulesFrom = 104;
constexpr int kKeptRulesTo = 408;
constexpr int kKeptBalanceAt = 608;
constexpr int kFullSettingsBody = kSettingsBodySize - 4;
constexpr int kOldSettingsBody = 2392;
constexpr int kBodyUpToRects = 2888;
constexpr int kKeptSettingsFrom = 2590;

// The bytes [from, to) of a record stay as the live record has them.
template <class Record> void KeepRange(const Record& live, Record& read, int from, int to) {
    std::memcpy(reinterpret_cast<std::uint8_t*>(&read) + from,
                reinterpret_cast<const std::uint8_t*>(&live) + from,
                static_cast<std::size_t>(to - from));
}

// Whether a game list of the count has the length (36 + 188 x (count + 1)).
bool IsGameListLength(std::int32_t count, std::int32_t length) {
    return count >= 0 && std::int64_t{kGameListHeaderSize} +
                                 std::int64_t{kGameRecordSize} * (std::int64_t{count} + 1) ==
                             length;
}

// A 32-bit value at the bytes in the image's order.
std::int32_t ImageWord(const std::uint8_t* at, bool big) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= std::uint32_t{at[big ? 3 - i : i]} << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// A pairing's result is the finished table's list: a Skat score list for Skat tables, a game
// list for the four-seat games; or the list's header alone, for a pairing whose games were
// tallied without a table. Answers the records walked after the header (a whole list's count
// and its spare record, none for a header alone), -1 for a length neither shape has.
int ResultRecords(std::int32_t kind, const std::uint8_t* bytes, std::int32_t length, bool big) {
    const bool skat = kind == static_cast<std::int32_t>(GameKind::kSkat);
    if (!skat && kind != static_cast<std::int32_t>(GameKind::kDoppelkopf) &&
        kind != static_cast<std::int32_t>(GameKind::kSchafkopf))
        return -1;
    const std::int32_t header = skat ? kSkatScoreHeaderSize : kGameListHeaderSize;
    if (length == header)
        return 0;
    if (length < header)
        return -1;
    const std::int32_t count = ImageWord(bytes, big);
    const bool whole =
        skat ? IsSkatScoreListLength(count, length) : IsGameListLength(count, length);
    return whole ? count + 1 : -1;
}

// Walks a result's header and records over the result's own block.
void WalkResult(std::int32_t kind, Handle result, int records, ByteOrderCursor& io) {
    if (kind == static_cast<std::int32_t>(GameKind::kSkat))
        TransferSkatScoreList(result, records, io);
    else
        TransferGameList(result, records, io);
}

// Turns or lists a result's image.
void TurnResultLayout(std::int32_t kind, int records, ByteOrderCursor& io) {
    if (kind == static_cast<std::int32_t>(GameKind::kSkat))
        TransferSkatScoreListLayout(io, records);
    else
        TransferGameListLayout(io, records);
}

std::uint32_t Turned32(std::uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24);
}

// --- writing ---

class ImageWriter {
  public:
    explicit ImageWriter(ByteImage& image) : image_(image) {}
    std::uint8_t* Grow(int count) {
        const std::size_t at = image_.size();
        image_.resize(at + static_cast<std::size_t>(count));
        return image_.data() + at;
    }
    void I32(std::int32_t value) {
        auto bits = static_cast<std::uint32_t>(value);
        std::uint8_t* at = Grow(4);
        for (int i = 0; i < 4; ++i)
            at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    // A handle: its length, then its bytes as they lie in memory.
    void HandleBytes(Handle handle) {
        const std::int32_t size = handle ? GetHandleSize(handle) : 0;
        I32(size);
        if (size > 0)
            std::memcpy(Grow(size), handle, static_cast<std::size_t>(size));
    }
    template <class Walk> void Record(int size, Walk walk) {
        ByteOrderCursor io(Grow(size), size, CursorMode::kWrite);
        walk(io);
    }
    // A pairing's result by its shape; one that fits no shape of the series' game kind would
    // make the whole file unreadable and is left out.
    void Result(std::int32_t kind, Handle result) {
        const std::int32_t size = result ? GetHandleSize(result) : 0;
        const int records =
            size ? ResultRecords(kind, static_cast<const std::uint8_t*>(result), size, false) : -1;
        if (records < 0) {
            I32(0);
            return;
        }
        I32(size);
        Record(size, [&](ByteOrderCursor& io) { WalkResult(kind, result, records, io); });
    }
    // A director list; a pairing list's rows with their result bytes 0, then each row's
    // result.
    void List(const DirectorLists& lists, int list, std::int32_t kind) {
        HandleBytes(lists.List(list));
        if (!IsPairingList(list) || !lists.List(list))
            return;
        const std::int32_t size = GetHandleSize(lists.List(list));
        std::uint8_t* written = image_.data() + image_.size() - size;
        const int rows = DirectorListRows(list, written, size, false);
        for (int row = 0; row < rows; ++row)
            std::memset(written + 2 + row * kPairingRowSize + kPairingRowResult, 0, 4);
        const std::vector<Handle>& results = lists.Results(list);
        for (int row = 0; row < rows; ++row)
            Result(kind, row < static_cast<int>(results.size()) ? results[row] : nullptr);
    }

  private:
    ByteImage& image_;
};

} // namespace

namespace {

// The two controller runs, the game object's block and its play logs.
void WriteFourSeatRuns(ImageWriter& out, const DoppelkopfController& table) {
    const TrickGameCore& game = *table.player;
    table.WriteFirstRun(out.Grow(kFirstRunSize));
    table.WriteSecondRun(out.Grow(kSecondRunSize));
    game.WriteSavedRegion(out.Grow(kSavedRegionSize));
    for (Handle log : game.playLogs)
        out.HandleBytes(log);
}

void WriteSchafkopfPart(ImageWriter& out, const SavedGameSet& live) {
    SchafkopfController& table = *live.table;
    std::memcpy(out.Grow(8), kSchafkopfSignature, 8);
    out.HandleBytes(table.gameListHandle);
    WriteFourSeatRuns(out, table);
    out.Record(kSchafkopfOptionsSize,
               [&](ByteOrderCursor& io) { TransferSchafkopfOptions(*live.recordB, io); });
    table.WriteThirdRun(out.Grow(kThirdRunSize));
    table.Game()->WriteTail(out.Grow(kSchafkopfTailSize));
}

void WriteSkatPart(ImageWriter& out, const SavedGameSet& live) {
    SkatController& table = *live.skat;
    std::memcpy(out.Grow(8), kSkatSignature, 8);
    const std::int32_t listSize = table.listHandle ? GetHandleSize(table.listHandle) : 0;
    out.I32(listSize);
    if (listSize > 0)
        WriteSkatScoreList(table.listHandle, out.Grow(listSize), false);
    out.Record(kSkatDealStateSize,
               [&](ByteOrderCursor& io) { TransferDealState(*table.dealState, io); });
    table.WriteRun(out.Grow(kSkatControllerRunSize));
    table.player->WriteSavedRegion(out.Grow(kSavedRegionSize));
    for (Handle log : table.player->playLogs)
        out.HandleBytes(log);
    table.player->WriteTail(out.Grow(kSkatTailSize));
}

void WriteDoppelkopfPart(ImageWriter& out, const SavedGameSet& live) {
    std::memcpy(out.Grow(8), kDoppelkopfSignature, 8);
    out.HandleBytes(live.doppelkopf->gameListHandle);
    out.Record(kDoppelkopfOptionsSize,
               [&](ByteOrderCursor& io) { TransferDoppelkopfOptions(*live.recordA, io); });
    WriteFourSeatRuns(out, *live.doppelkopf);
}

} // namespace

ByteImage WriteGameFile(const SavedGameSet& live) {
    ByteImage image;
    ImageWriter out(image);
    out.I32(kSavedGameVersion);
    out.Record(kDocumentHeaderSize,
               [&](ByteOrderCursor& io) { TransferDocumentHeader(*live.header, io); });
    if (HeaderGameKind(*live.header) == GameKind::kSkat)
        WriteSkatPart(out, live);
    else if (HeaderGameKind(*live.header) == GameKind::kDoppelkopf)
        WriteDoppelkopfPart(out, live);
    else
        WriteSchafkopfPart(out, live);
    out.Record(kSeriesBlockSize,
               [&](ByteOrderCursor& io) { TransferSeriesBlock(*live.series, io); });
    for (int list = 0; list < kDirectorListCount; ++list) {
        if (live.lists)
            out.List(*live.lists, list, live.series->gameKind);
        else
            out.I32(0);
    }
    out.Record(kSettingsBodySize,
               [&](ByteOrderCursor& io) { TransferSettingsBody(*live.settings, io); });
    return image;
}

namespace {

// --- reading ---

class ImageReader {
  public:
    ImageReader(const ByteImage& image, bool big) : image_(image), big_(big) {}
    // The next count bytes, or null when the image ends before them.
    const std::uint8_t* Take(std::int64_t count) {
        if (count < 0 || count > Left())
            return nullptr;
        const std::uint8_t* at = image_.data() + at_;
        at_ += static_cast<std::size_t>(count);
        return at;
    }
    bool I32(std::int32_t* value) {
        const std::uint8_t* at = Take(4);
        if (!at)
            return false;
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= std::uint32_t{at[big_ ? 3 - i : i]} << (8 * i);
        *value = static_cast<std::int32_t>(bits);
        return true;
    }
    std::int64_t Left() const { return static_cast<std::int64_t>(image_.size() - at_); }
    template <class Walk> bool Record(int size, Walk walk) {
        const std::uint8_t* at = Take(size);
        if (!at)
            return false;
        ByteOrderCursor io(const_cast<std::uint8_t*>(at), size, CursorMode::kRead, big_);
        walk(io);
        return io.Complete();
    }
    bool Big() const { return big_; }

  private:
    const ByteImage& image_;
    bool big_;
    std::size_t at_ = 0;
};

// Turns a handle's contents, read as they lay in a file of the other order, with its walk.
template <class Walk> void TurnBytes(std::uint8_t* bytes, int size, Walk walk) {
    ByteOrderCursor io(bytes, size, CursorMode::kSwap);
    walk(io);
}

ReadOutcome ClassifyVersion(const ByteImage& file, StagedGame* staged) {
    if (file.size() > static_cast<std::size_t>(kLargestSavedGame))
        return ReadOutcome::kTooLarge;
    if (file.size() < 4)
        return ReadOutcome::kShort;
    std::uint32_t own = 0;
    for (int i = 0; i < 4; ++i)
        own |= std::uint32_t{file[static_cast<std::size_t>(i)]} << (8 * i);
    const std::uint32_t other = Turned32(own);
    if (own == 110)
        return ReadOutcome::kOldFormat;
    if (other == 110)
        return ReadOutcome::kOtherPlatform;
    if (own >= 112 && own <= 114) {
        staged->version = static_cast<std::int32_t>(own);
        return ReadOutcome::kRead;
    }
    if (other >= 112 && other <= 114) {
        staged->version = static_cast<std::int32_t>(other);
        staged->otherOrder = true;
        return ReadOutcome::kRead;
    }
    return ReadOutcome::kUnknownVersion;
}

ReadOutcome ReadSignature(ImageReader& in, GameKind* kind) {
    const std::uint8_t* signature = in.Take(8);
    if (!signature)
        return ReadOutcome::kShort;
    if (std::memcmp(signature, kSchafkopfSignature, 8) == 0) {
        *kind = GameKind::kSchafkopf;
        return ReadOutcome::kRead;
    }
    if (std::memcmp(signature, kDoppelkopfSignature, 8) == 0) {
        *kind = GameKind::kDoppelkopf;
        return ReadOutcome::kRead;
    }
    if (std::memcmp(signature, kSkatSignature, 8) == 0) {
        *kind = GameKind::kSkat;
        return ReadOutcome::kRead;
    }
    return ReadOutcome::kBadSignature;
}

// A length-prefixed block; *bytes is null for length 0.
ReadOutcome ReadLengthBlock(ImageReader& in, const std::uint8_t** bytes, std::int32_t* length) {
    if (!in.I32(length))
        return ReadOutcome::kShort;
    if (*length < 0)
        return ReadOutcome::kDamaged;
    *bytes = *length ? in.Take(*length) : nullptr;
    return (*length && !*bytes) ? ReadOutcome::kShort : ReadOutcome::kRead;
}

ReadOutcome ReadGameList(ImageReader& in, FourSeatController& table) {
    const std::uint8_t* bytes = nullptr;
    std::int32_t length = 0;
    if (ReadOutcome o = ReadLengthBlock(in, &bytes, &length); o != ReadOutcome::kRead)
        return o;
    if (length == 0)
        return ReadOutcome::kRead;
    if (length < kGameListHeaderSize)
        return ReadOutcome::kDamaged;
    Handle list = NewHandle(length);
    if (!list)
        return ReadOutcome::kNoMemory;
    auto* at = static_cast<std::uint8_t*>(list);
    std::memcpy(at, bytes, static_cast<std::size_t>(length));
    if (in.Big()) {
        std::int32_t count = 0;
        for (int i = 0; i < 4; ++i)
            count = static_cast<std::int32_t>(static_cast<std::uint32_t>(count) << 8 | at[i]);
        if (!IsGameListLength(count, length)) {
            DisposeHandle(list);
            return ReadOutcome::kDamaged;
        }
        TurnBytes(at, length, [&](ByteOrderCursor& io) { TransferGameListLayout(io, count + 1); });
    }
    if (!IsGameListBookable(list)) {
        DisposeHandle(list);
        return ReadOutcome::kDamaged;
    }
    table.ReplaceGameList(list);
    return ReadOutcome::kRead;
}

bool IsSeatOrNone(int seat) {
    return seat >= -1 && seat < kSeatCount;
}

// The values of the game object that index its own tables or name seats and cards.
bool IsSoundGameObject(const TrickGameCore& g) {
    if (g.announcementCount < 0 || g.announcementCount > kMaxAnnouncements || g.bonusCount < 0 ||
        g.bonusCount > kMaxBonuses || g.trickNumber < 0 || g.trickNumber > kTrickCount + 1)
        return false;
    if (!IsSeatOrNone(g.declarer) || g.leader < 0 || g.leader >= kSeatCount ||
        !IsSeatOrNone(g.seatToMove))
        return false;
    for (const TrickRecord& trick : g.tricks)
        for (std::int16_t card : trick.cards)
            if (card < kNoCard || card > kLastCard)
                return false;
    for (const SeatBlock& seat : g.seats)
        for (std::uint8_t card : seat.hand)
            if (card > kNeverDealt)
                return false;
    return true;
}

// Each seat's cards as the table holds them and as the game object holds them are the same,
// and no card lies in more hands than the deck has copies of it.
bool AreHandsSound(const FourSeatController& table, const TrickGameCore& game, int copies) {
    int inHands[256] = {};
    for (int seat = 0; seat < kTableSeats; ++seat) {
        int tableCards[256] = {};
        int gameCards[256] = {};
        for (int place = 0; place < kRowPlaces; ++place) {
            const std::uint8_t card = table.hands[seat * kRowPlaces + place];
            ++tableCards[card == kNeverDealt ? 0 : card];
        }
        for (std::uint8_t card : game.seats[seat].hand)
            ++gameCards[card];
        for (int card = 1; card < 256; ++card) {
            if (tableCards[card] != gameCards[card])
                return false;
            inHands[card] += tableCards[card];
        }
    }
    for (int card = 1; card < 256; ++card)
        if (inHands[card] > copies)
            return false;
    return true;
}

// Whether a card belongs to the short deck (Nine to Ace of each suit).
bool IsShortDeckCard(int card) {
    return (card - 1) % 8 >= 2;
}

// How often each card lies in the hands and in the tricks played so far.
void CountDealtCards(const TrickGameCore& game, int (&seen)[kLastCard + 1]) {
    for (const SeatBlock& seat : game.seats)
        for (std::uint8_t card : seat.hand)
            if (card >= kFirstCard && card <= kLastCard)
                ++seen[card];
    for (const TrickRecord& trick : game.tricks)
        for (std::int16_t card : trick.cards)
            if (card != kNoCard)
                ++seen[card];
}

// The Schafkopf deck: each card exactly once, or none at all before the first deal. Whether the
// deck is the one the rules deal is checked with the play state, once the rules are read.
bool IsEachCardOnce(const TrickGameCore& game) {
    int seen[kLastCard + 1] = {};
    CountDealtCards(game, seen);
    int cards = 0;
    int shortDeckCards = 0;
    for (int card = kFirstCard; card <= kLastCard; ++card) {
        if (seen[card] > 1)
            return false;
        cards += seen[card];
        shortDeckCards += seen[card] && IsShortDeckCard(card) ? 1 : 0;
    }
    return cards == 0 || cards == kLastCard || (cards == 24 && shortDeckCards == 24);
}

// The Doppelkopf deck: each card from the Nine (the Jack without Nines) to the Ace twice; or
// no card at all before the first deal.
bool IsEachCardTwice(const TrickGameCore& game, bool withoutNines) {
    int seen[kLastCard + 1] = {};
    CountDealtCards(game, seen);
    const int lowestStep = withoutNines ? 3 : 2; // steps from the Seven: Nine 2, Jack 3
    int cards = 0;
    bool whole = true;
    for (int card = kFirstCard; card <= kLastCard; ++card) {
        cards += seen[card];
        whole = whole && seen[card] == ((card - 1) % 8 >= lowestStep ? 2 : 0);
    }
    return cards == 0 || whole;
}

ReadOutcome ReadPlayLogs(ImageReader& in, TrickGameCore& game) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const std::uint8_t* bytes = nullptr;
        std::int32_t length = 0;
        if (ReadOutcome o = ReadLengthBlock(in, &bytes, &length); o != ReadOutcome::kRead)
            return o;
        if (length != 0 && length != kPlayLogSize)
            return ReadOutcome::kDamaged;
        if (length == 0) {
            DisposeHandle(game.playLogs[seat]);
            game.playLogs[seat] = nullptr;
        } else {
            if (!game.playLogs[seat] && !(game.playLogs[seat] = NewHandle(kPlayLogSize)))
                return ReadOutcome::kNoMemory;
            auto* log = static_cast<PlayLog*>(game.playLogs[seat]);
            ByteOrderCursor io(const_cast<std::uint8_t*>(bytes), kPlayLogSize, CursorMode::kRead,
                               in.Big());
            TransferPlayLog(*log, io);
            if (log->count < 0 || log->count > kPlayLogEntries)
                return ReadOutcome::kDamaged;
        }
        game.seats[seat].playLog = game.playLogs[seat];
    }
    return ReadOutcome::kRead;
}

// The controller's runs and the game object's block with its play logs; the cards in them must
// be the deck's, as the file's rules deal it.
ReadOutcome ReadTableRuns(ImageReader& in, DoppelkopfController& table, const StagedGame& staged) {
    TrickGameCore& game = *table.player;
    const bool doppelkopf = HeaderGameKind(staged.header) == GameKind::kDoppelkopf;
    const std::uint8_t* first = in.Take(kFirstRunSize);
    const std::uint8_t* second = in.Take(kSecondRunSize);
    const std::uint8_t* region = in.Take(kSavedRegionSize);
    if (!first || !second || !region)
        return ReadOutcome::kShort;
    if (!table.ReadFirstRun(first, in.Big()) || !table.ReadSecondRun(second, in.Big()))
        return ReadOutcome::kDamaged;
    game.ReadSavedRegion(region, in.Big());
    if (!IsSoundGameObject(game) || !AreHandsSound(table, game, doppelkopf ? 2 : 1) ||
        !(doppelkopf ? IsEachCardTwice(game, staged.recordA.withoutNines != 0)
                     : IsEachCardOnce(game)))
        return ReadOutcome::kDamaged;
    return ReadPlayLogs(in, game);
}

ReadOutcome ReadSchafkopfPart(ImageReader& in, StagedGame& staged) {
    if (ReadOutcome o = ReadGameList(in, *staged.table); o != ReadOutcome::kRead)
        return o;
    if (ReadOutcome o = ReadTableRuns(in, *staged.table, staged); o != ReadOutcome::kRead)
        return o;
    if (!in.Record(kSchafkopfOptionsSize,
                   [&](ByteOrderCursor& io) { TransferSchafkopfOptions(staged.recordB, io); }))
        return ReadOutcome::kShort;
    CleanUpSchafkopfOptions(&staged.recordB);
    const std::uint8_t* third = in.Take(kThirdRunSize);
    const std::uint8_t* tail = in.Take(kSchafkopfTailSize);
    if (!third || !tail)
        return ReadOutcome::kShort;
    if (!staged.table->ReadThirdRun(third, in.Big()) ||
        !staged.table->Game()->ReadTail(tail, in.Big()))
        return ReadOutcome::kDamaged;
    // With the rules of the file in place: the deck they deal and the play state.
    if (!IsPlayStateSound(*staged.table))
        return ReadOutcome::kDamaged;
    return ReadOutcome::kRead;
}

ReadOutcome ReadDoppelkopfPart(ImageReader& in, StagedGame& staged) {
    DoppelkopfController& table = *staged.doppelkopf;
    if (ReadOutcome o = ReadGameList(in, table); o != ReadOutcome::kRead)
        return o;
    // The rules come first: the deck of the hands is the one they deal.
    if (!in.Record(kDoppelkopfOptionsSize,
                   [&](ByteOrderCursor& io) { TransferDoppelkopfOptions(staged.recordA, io); }))
        return ReadOutcome::kShort;
    CleanUpDoppelkopfOptions(&staged.recordA);
    if (ReadOutcome o = ReadTableRuns(in, table, staged); o != ReadOutcome::kRead)
        return o;
    if (!IsDoppelkopfPlayStateSound(table))
        return ReadOutcome::kDamaged;
    return ReadOutcome::kRead;
}

// A read score list the table can go on booking into: totals far from the ends of their range,
// counts not negative and below their largest value, and the seats of each record seats of
// the table (or none).
bool IsSkatListBookable(Handle list) {
    constexpr std::int32_t kTotalLimit = 1000000000;
    const SkatScoreHeader& head = *SkatScoreHead(list);
    for (int seat = 0; seat < kSkatSeats; ++seat)
        if (head.total[seat] < -kTotalLimit || head.total[seat] > kTotalLimit ||
            head.tournamentTotal[seat] < -kTotalLimit || head.tournamentTotal[seat] > kTotalLimit ||
            head.won[seat] < 0 || head.lost[seat] < 0 || head.won[seat] == INT16_MAX ||
            head.lost[seat] == INT16_MAX)
            return false;
    for (int n = 0; n < head.count; ++n) {
        const SkatScoreRecord& record = *SkatScoreRecordAt(list, n);
        if (record.declarer < -1 || record.declarer >= kSkatSeats || record.dealer < -1 ||
            record.dealer >= kSkatSeats)
            return false;
    }
    return true;
}

// The score list; an older file's list is not carried over (the table starts a new one).
ReadOutcome ReadSkatList(ImageReader& in, StagedGame& staged) {
    SkatController& table = *staged.skat;
    const std::uint8_t* bytes = nullptr;
    std::int32_t length = 0;
    if (ReadOutcome o = ReadLengthBlock(in, &bytes, &length); o != ReadOutcome::kRead)
        return o;
    // The table always keeps a list: a file without one is not a Skat table's.
    if (length < kSkatScoreHeaderSize || !IsSkatScoreListLength(ImageWord(bytes, in.Big()), length))
        return ReadOutcome::kDamaged;
    const bool older = staged.version == 113 || (staged.otherOrder && staged.version != 114);
    Handle list = nullptr;
    if (older) {
        list = NewHandle(SkatScoreListSize(0));
    } else {
        list = ReadSkatScoreList(bytes, length, in.Big());
    }
    if (!list)
        return ReadOutcome::kNoMemory;
    if (!IsSkatListBookable(list)) {
        DisposeHandle(list);
        return ReadOutcome::kDamaged;
    }
    DisposeHandle(table.listHandle);
    table.listHandle = list;
    return ReadOutcome::kRead;
}

// The natural card (1 to 32) a card of the deal state's seat records stands for.
int RecordCardNatural(const SkatDealState& state, int card) {
    return state.gameType == kSkatNull ? card : FromSkatRankOrder(card);
}

// Whether the card (1 to 32) is among the cards the player has seen played.
bool IsPlayedCard(const SkatRulesPlayer& player, int natural) {
    const int code = ToPlayerCardCode(ToSkatRankOrder(natural));
    return (player.playedMasks[code & 7] >> (2 * ((code - 1) / 8)) & 1) != 0;
}

// A read Skat table whose records agree with each other: a declared game's word is one the
// table knows; while a deal is under way (dealt, bid or played) each seat's hand is the same in
// the deal state, the display row and the player's view, and over the hands, the cards played
// (the trick under way included) and the skat every card lies exactly once. Between games the
// table plays nothing from the last deal's views (scoring has rebuilt the declarer's dealt
// hand in them); the next deal replaces them. A declared game in play has its trick state in
// step with the cards played.
bool IsSkatGameSound(const SkatController& table, std::int16_t phase) {
    if (table.gameDeclared && !IsValidDeclarationWord(table.declaration))
        return false;
    if (phase != SavedTablePhase(TablePhase::kDeal) &&
        phase != SavedTablePhase(TablePhase::kBidding) &&
        phase != SavedTablePhase(TablePhase::kPlay))
        return true;
    const SkatDealState& state = *table.dealState;
    const SkatRulesPlayer& player = *table.player;
    int seen[kSkatDeckSize + 1] = {};
    int cards = 0;
    auto note = [&](int natural) {
        if (natural < 1 || natural > kSkatDeckSize)
            return false;
        ++seen[natural];
        ++cards;
        return true;
    };
    for (int seat = 0; seat < kSkatSeats; ++seat) {
        int record[kSkatDeckSize + 1] = {};
        int row[kSkatDeckSize + 1] = {};
        int view[kSkatDeckSize + 1] = {};
        for (std::uint8_t card : state.seatRecords[seat].handPlaces)
            if (card) {
                const int natural = RecordCardNatural(state, card);
                if (!note(natural))
                    return false;
                ++record[natural];
            }
        for (int place = 0; place < kSkatHandPlaces; ++place) {
            const int card = table.deck[seat * kSkatHandPlaces + place];
            if (card >= 1 && card <= kSkatDeckSize)
                ++row[card];
        }
        for (std::uint8_t code : player.seats[seat].hand) {
            if (!code)
                continue;
            const int natural = FromSkatRankOrder(FromPlayerCardCode(code));
            if (natural < 1 || natural > kSkatDeckSize)
                return false;
            ++view[natural];
        }
        for (int card = 1; card <= kSkatDeckSize; ++card)
            if (record[card] != row[card] || record[card] != view[card])
                return false;
    }
    for (int card = 1; card <= kSkatDeckSize; ++card)
        if (IsPlayedCard(player, card))
            note(card);
    const int skat[2] = {table.deck[30], table.deck[31]};
    for (int card : skat)
        if (card >= 1 && card <= kSkatDeckSize)
            note(card);
    for (int card = 1; card <= kSkatDeckSize; ++card)
        if (seen[card] != 1)
            return false;
    if (cards != kSkatDeckSize || !AreHandsLaidOut(player))
        return false;
    // In play a game is declared (Ramsch too), and its trick state is in step.
    return phase != SavedTablePhase(TablePhase::kPlay) ||
           (table.gameDeclared && table.IsTrickStateInStep());
}

// The table never saves while a game is finished, in its special phase or while the deal is
// drawn.
bool IsSkatSavedPhase(std::int16_t saved) {
    return saved != SavedTablePhase(TablePhase::kFinished) &&
           saved != SavedTablePhase(TablePhase::kSpecial) &&
           saved != SavedTablePhase(TablePhase::kDealing);
}

ReadOutcome ReadSkatPart(ImageReader& in, StagedGame& staged) {
    SkatController& table = *staged.skat;
    SkatRulesPlayer& player = *table.player;
    if (!IsSkatSavedPhase(staged.header.phase))
        return ReadOutcome::kDamaged;
    if (ReadOutcome o = ReadSkatList(in, staged); o != ReadOutcome::kRead)
        return o;
    const std::uint8_t* state = in.Take(kSkatDealStateSize);
    const std::uint8_t* run = in.Take(kSkatControllerRunSize);
    const std::uint8_t* region = in.Take(kSavedRegionSize);
    if (!state || !run || !region)
        return ReadOutcome::kShort;
    if (!ReadDealState(*table.dealState, state) || !table.ReadRun(run, in.Big()))
        return ReadOutcome::kDamaged;
    player.ReadSavedRegion(region, in.Big());
    if (!IsSoundGameObject(player))
        return ReadOutcome::kDamaged;
    if (ReadOutcome o = ReadPlayLogs(in, player); o != ReadOutcome::kRead)
        return o;
    const int version = player.playerVersion;
    const int tail = version <= 102                       ? 0
                     : version == 103 && !in.Big()        ? kShortSkatTail
                                                          : kSkatTailSize;
    if (tail) {
        // A shorter tail leaves the fields after it as a new player has them.
        std::uint8_t bytes[kSkatTailSize];
        player.WriteTail(bytes, in.Big());
        const std::uint8_t* read = in.Take(tail);
        if (!read)
            return ReadOutcome::kShort;
        std::memcpy(bytes, read, static_cast<std::size_t>(tail));
        if (!player.ReadTail(bytes, in.Big()))
            return ReadOutcome::kDamaged;
    }
    player.playerVersion = kPlayerVersion;
    return IsSkatGameSound(table, staged.header.phase) ? ReadOutcome::kRead : ReadOutcome::kDamaged;
}

ReadOutcome ReadSeries(ImageReader& in, StagedGame& staged) {
    const bool shortBlock = staged.version <= 112;
    const bool whole =
        in.Record(shortBlock ? kShortSeriesBlockSize : kSeriesBlockSize, [&](ByteOrderCursor& io) {
            if (shortBlock)
                TransferShortSeriesBlock(staged.series, io);
            else
                TransferSeriesBlock(staged.series, io);
        });
    if (!whole)
        return ReadOutcome::kShort;
    SeriesLimits limits{};
    if (!GetSeriesLimits(staged.series, &limits))
        return ReadOutcome::kDamaged;
    // A league or a tournament seats the player at a table of its own game: three seats for
    // Skat, four for the others. A series of the other line around the game is not the
    // game's. (The short block of older files keeps no game kind: the running one stands.)
    const bool seatsTables = staged.series.seriesMode == kLeagueMode ||
                             staged.series.seriesMode == kTournamentMode;
    const int gameSeats = HeaderGameKind(staged.header) == GameKind::kSkat ? 3 : 4;
    if (!shortBlock && seatsTables && limits.seats != gameSeats)
        return ReadOutcome::kDamaged;
    return ReadOutcome::kRead;
}

// A handle of the length with a copy of the bytes, or null without memory.
Handle HandleCopy(const std::uint8_t* bytes, std::int32_t length) {
    Handle copy = NewHandle(length);
    if (copy && length > 0)
        std::memcpy(copy, bytes, static_cast<std::size_t>(length));
    return copy;
}

// A pairing's results, row by row, each of a shape of the series' game kind.
ReadOutcome ReadResults(ImageReader& in, StagedGame& staged, int list, int rows) {
    std::vector<Handle>& results = staged.lists.Results(list);
    results.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t* bytes = nullptr;
        std::int32_t length = 0;
        if (ReadOutcome o = ReadLengthBlock(in, &bytes, &length); o != ReadOutcome::kRead)
            return o;
        if (length == 0) {
            results.push_back(nullptr);
            continue;
        }
        const std::int32_t kind = staged.series.gameKind;
        const int records = ResultRecords(kind, bytes, length, in.Big());
        if (records < 0)
            return ReadOutcome::kDamaged;
        Handle result = NewHandle(length);
        if (!result)
            return ReadOutcome::kNoMemory;
        results.push_back(result);
        ByteOrderCursor io(const_cast<std::uint8_t*>(bytes), length, CursorMode::kRead, in.Big());
        WalkResult(kind, result, records, io);
        if (!io.Complete())
            return ReadOutcome::kDamaged;
    }
    return ReadOutcome::kRead;
}

// Whether a list holds the rows its series counts (a missing list holds none).
bool HasCountedRows(int list, int rows, const SeriesLimits& limits) {
    const int counted = list == kPairingList    ? limits.pairingRows
                        : list == kStandingsList ? limits.standingsRows
                                                 : -1;
    return counted < 0 || rows == counted;
}

ReadOutcome ReadLists(ImageReader& in, StagedGame& staged) {
    SeriesLimits limits{};
    if (!GetSeriesLimits(staged.series, &limits))
        return ReadOutcome::kDamaged;
    for (int list = 0; list < kDirectorListCount; ++list) {
        const std::uint8_t* bytes = nullptr;
        std::int32_t length = 0;
        if (ReadOutcome o = ReadLengthBlock(in, &bytes, &length); o != ReadOutcome::kRead)
            return o;
        const int rows = length == 0 ? 0 : DirectorListRows(list, bytes, length, in.Big());
        if (rows < 0 || !HasCountedRows(list, rows, limits))
            return ReadOutcome::kDamaged;
        if (length == 0)
            continue;
        Handle handle = HandleCopy(bytes, length);
        if (!handle)
            return ReadOutcome::kNoMemory;
        staged.lists.List(list) = handle;
        auto* at = static_cast<std::uint8_t*>(handle);
        if (in.Big())
            TurnBytes(at, length,
                      [&](ByteOrderCursor& io) { TransferDirectorListLayout(list, rows, io); });
        if (!AreListRowsSound(list, at, rows, limits))
            return ReadOutcome::kDamaged;
        if (!IsPairingList(list))
            continue;
        if (list == kPairingList)
            GiveLeftOverGroupsADay(staged.series, at + 2, rows, kPairingRowSize);
        for (int row = 0; row < rows; ++row)
            std::memset(at + 2 + row * kPairingRowSize + kPairingRowResult, 0, 4);
        if (ReadOutcome o = ReadResults(in, staged, list, rows); o != ReadOutcome::kRead)
            return o;
    }
    return ReadOutcome::kRead;
}

ReadOutcome ReadSettings(ImageReader& in, StagedGame& staged) {
    std::int32_t version = 0;
    if (!in.I32(&version))
        return ReadOutcome::kShort;
    const std::int64_t left = in.Left();
    const bool oldBody = left == kOldSettingsBody && staged.version <= 113;
    if (left < kFullSettingsBody && !oldBody)
        return ReadOutcome::kShort;
    if (version != kSettingsVersion)
        return ReadOutcome::kRead; // another settings version leaves the settings alone
    // Settings of this version end the file: bytes after them are not a saved game's (a file
    // put together from pieces of others).
    if (left > kFullSettingsBody)
        return ReadOutcome::kDamaged;
    const int body = oldBody ? kOldSettingsBody : kFullSettingsBody;
    ByteImage block(kSettingsBodySize, 0);
    std::memcpy(block.data() + 4, in.Take(body), static_cast<std::size_t>(body));
    const SettingsBody before = staged.settings;
    ByteOrderCursor io(block.data(), kSettingsBodySize, CursorMode::kRead, in.Big());
    TransferSettingsBody(staged.settings, io);
    // The shorter body of older files ends early; what lies after it stays as it was.
    KeepRange(before, staged.settings, 4 + body, kSettingsBodySize);
    staged.settings.version = version;
    CleanUpSettingsBody(&staged.settings);
    staged.settingsInFile = true;
    return ReadOutcome::kRead;
}

// The scratch table of the file's kind, on the staged records; it must not become the
// program's game object of its kind.
bool MakeStagingTable(StagedGame& staged, GameKind kind) {
    SchafkopfComputerPlayer* const liveSchafkopf = gSchafkopfComputerPlayer;
    ComputerPlayer* const liveDoppelkopf = gDoppelkopfComputerPlayer;
    DoppelkopfController* table = nullptr;
    bool made = false;
    if (!MayAllocateObject())
        return false;
    if (kind == GameKind::kSkat) {
        staged.skat.reset(new (std::nothrow) SkatController);
        SkatController* skat = staged.skat.get();
        if (!skat)
            return false;
        SkatController::quietOnNoMemory = true;
        const bool made = skat->Initialize(&staged.settings, 0);
        SkatController::quietOnNoMemory = false;
        return made && skat->dealState && skat->player && skat->listHandle;
    }
    if (kind == GameKind::kDoppelkopf) {
        staged.doppelkopf.reset(new (std::nothrow) DoppelkopfController);
        table = staged.doppelkopf.get();
        if (table) {
            table->quietOnNoMemory = true;
            made = table->Init(&staged.settings, &staged.recordA, false, true);
        }
    } else {
        staged.table.reset(new (std::nothrow) SchafkopfController);
        table = staged.table.get();
        if (table) {
            table->quietOnNoMemory = true;
            made = staged.table->Init(&staged.settings, &staged.recordB, &staged.recordA, false);
        }
    }
    gSchafkopfComputerPlayer = liveSchafkopf;
    gDoppelkopfComputerPlayer = liveDoppelkopf;
    return made && table->gameListHandle;
}

ReadOutcome ReadStaged(const ByteImage& file, const SavedGameSet& live, StagedGame& staged) {
    if (ReadOutcome o = ClassifyVersion(file, &staged); o != ReadOutcome::kRead)
        return o;
    ImageReader in(file, staged.otherOrder);
    in.Take(4);
    if (!in.Record(kDocumentHeaderSize,
                   [&](ByteOrderCursor& io) { TransferDocumentHeader(staged.header, io); }))
        return ReadOutcome::kShort;
    if (TablePhase phase; !TablePhaseFromSaved(staged.header.phase, &phase))
        return ReadOutcome::kDamaged;
    GameKind kind = GameKind::kNone;
    if (ReadOutcome o = ReadSignature(in, &kind); o != ReadOutcome::kRead)
        return o;
    SetHeaderGameKind(staged.header, kind);
    staged.recordB = *live.recordB;
    staged.recordA = *live.recordA;
    staged.settings = *live.settings;
    staged.series = *live.series;
    if (!MakeStagingTable(staged, kind))
        return ReadOutcome::kNoMemory;
    // Who plays each seat is the running table's, not the file's: the play state is checked
    // for the seats that will play it.
    if (staged.doppelkopf && live.doppelkopf)
        staged.doppelkopf->SetSeatKinds(live.doppelkopf->seatIsComputer);
    if (staged.table && live.table)
        staged.table->SetSeatKinds(live.table->seatIsComputer);
    ReadOutcome (*part)(ImageReader&, StagedGame&) = ReadSchafkopfPart;
    if (kind == GameKind::kDoppelkopf)
        part = ReadDoppelkopfPart;
    else if (kind == GameKind::kSkat)
        part = ReadSkatPart;
    for (ReadOutcome (*step)(ImageReader&, StagedGame&) :
         {part, ReadSeries,
          ReadLists, ReadSettings})
        if (ReadOutcome o = step(in, staged); o != ReadOutcome::kRead)
            return o;
    return ReadOutcome::kRead;
}

} // namespace

StagedGame::StagedGame() = default;
StagedGame::~StagedGame() = default;

ReadOutcome ReadGameFile(const ByteImage& file, const SavedGameSet& live, StagedGame* staged) {
    // The scratch table draws its dealer from the program's random numbers: a refused file
    // puts them back, so that the next deal comes out as if nothing had been opened.
    const std::uint32_t randomState = RandomState();
    staged->table.reset();
    staged->doppelkopf.reset();
    staged->skat.reset();
    staged->lists.Clear();
    staged->otherOrder = false;
    staged->settingsInFile = false;
    const ReadOutcome outcome = ReadStaged(file, live, *staged);
    if (outcome != ReadOutcome::kRead) {
        staged->table.reset();
        staged->doppelkopf.reset();
        staged->skat.reset();
        staged->lists.Clear();
        SeedRandom(randomState);
    }
    return outcome;
}

namespace {

// --- commit ---

// The runs and the game object's block by copies, the play logs and the game list by
// exchange.
// The game object's block by a copy, its play logs by exchange.
void CommitGameObject(TrickGameCore& source, TrickGameCore& target) {
    std::uint8_t bytes[kSavedRegionSize];
    source.WriteSavedRegion(bytes);
    target.ReadSavedRegion(bytes);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        std::swap(source.playLogs[seat], target.playLogs[seat]);
        source.seats[seat].playLog = source.playLogs[seat];
        target.seats[seat].playLog = target.playLogs[seat];
    }
}

void CommitFourSeat(DoppelkopfController& from, DoppelkopfController& to) {
    std::uint8_t bytes[kSavedRegionSize];
    from.WriteFirstRun(bytes);
    to.ReadFirstRun(bytes);
    from.WriteSecondRun(bytes);
    to.ReadSecondRun(bytes);
    CommitGameObject(*from.player, *to.player);
    std::swap(from.gameListHandle, to.gameListHandle);
}

void CommitTable(SchafkopfController& from, SchafkopfController& to) {
    CommitFourSeat(from, to);
    std::uint8_t bytes[kSavedRegionSize];
    from.WriteThirdRun(bytes);
    to.ReadThirdRun(bytes);
    from.Game()->WriteTail(bytes);
    to.Game()->ReadTail(bytes);
}

// The run, the deal state, the player's block and tail by copies; the play logs and the score
// list by exchange.
void CommitSkat(SkatController& from, SkatController& to) {
    std::uint8_t bytes[kSavedRegionSize];
    from.WriteRun(bytes);
    to.ReadRun(bytes);
    *to.dealState = *from.dealState;
    CommitGameObject(*from.player, *to.player);
    from.player->WriteTail(bytes);
    to.player->ReadTail(bytes);
    std::swap(from.listHandle, to.listHandle);
}

void CommitSettings(const StagedGame& staged, SettingsBody& live, bool shiftHeld) {
    if (!staged.settingsInFile)
        return;
    SettingsBody read = staged.settings;
    int takenUpTo = kSettingsBodySize;
    if (!shiftHeld)
        takenUpTo = kKeptSettingsFrom;
    else if (staged.otherOrder)
        takenUpTo = 4 + kBodyUpToRects;
    KeepRange(live, read, takenUpTo, kSettingsBodySize);
    KeepRange(live, read, kKeptSettingsFrom, kKeptSettingsFrom + 2);
    live = read;
}

} // namespace

void CommitGameFile(StagedGame& staged, const SavedGameSet& live, bool shiftHeld) {
    if (staged.skat ? !(live.skat && live.skat->dealState && live.skat->player)
                    : staged.doppelkopf ? !live.doppelkopf : !staged.table)
        return; // no table of the game's kind to take it
    *live.header = staged.header;
    if (staged.skat) {
        CommitSkat(*staged.skat, *live.skat);
    } else if (staged.doppelkopf) {
        CommitFourSeat(*staged.doppelkopf, *live.doppelkopf);
        DoppelkopfOptions rules = staged.recordA;
        if (!shiftHeld) {
            KeepRange(*live.recordA, rules, kKeptRulesFrom, kKeptRulesTo);
            KeepRange(*live.recordA, rules, kKeptBalanceAt, kKeptBalanceAt + 4);
        }
        rules.changedMark = 1;
        *live.recordA = rules;
    } else {
        CommitTable(*staged.table, *live.table);
        SchafkopfOptions rules = staged.recordB;
        if (!shiftHeld)
            KeepRange(*live.recordB, rules, 384, 696); // statistics, places and balance
        rules.changedMark = 1;
        *live.recordB = rules;
    }
    *live.series = staged.series;
    if (live.lists)
        live.lists->Exchange(staged.lists);
    CommitSettings(staged, *live.settings, shiftHeld);
    if (live.settings->grandOuvertValue == 0)
        live.settings->grandOuvertValue = 36;
}

namespace {

// --- the other byte order ---

class ImageTurner {
  public:
    ImageTurner(ByteImage& image, bool big) : image_(image), big_(big) {}
    // Turns the next size bytes with the walk; false when the image ends first.
    template <class Walk> bool Record(int size, Walk walk) {
        if (size < 0 || size > Left())
            return false;
        ByteOrderCursor io(image_.data() + at_, size, CursorMode::kSwap);
        walk(io);
        at_ += static_cast<std::size_t>(size);
        return io.Complete();
    }
    // A length in the image's present order, turned; false when it does not fit.
    bool Length(std::int32_t* length) { return Word(length) && *length >= 0 && *length <= Left(); }
    // A 32-bit value in the image's present order, turned.
    bool Word(std::int32_t* value) {
        if (Left() < 4)
            return false;
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= std::uint32_t{image_[at_ + static_cast<std::size_t>(big_ ? 3 - i : i)]}
                    << (8 * i);
        *value = static_cast<std::int32_t>(bits);
        std::reverse(image_.begin() + static_cast<std::ptrdiff_t>(at_),
                     image_.begin() + static_cast<std::ptrdiff_t>(at_ + 4));
        at_ += 4;
        return true;
    }
    std::uint8_t* Here() { return image_.data() + at_; }
    std::int64_t Left() const { return static_cast<std::int64_t>(image_.size() - at_); }
    bool Big() const { return big_; }

  private:
    ByteImage& image_;
    bool big_;
    std::size_t at_ = 0;
};

bool TurnPlayLogs(ImageTurner& io) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        std::int32_t length = 0;
        if (!io.Length(&length))
            return false;
        if (length != 0 && !io.Record(length, [](ByteOrderCursor& c) {
                PlayLog log{};
                TransferPlayLog(log, c);
            }))
            return false;
    }
    return true;
}

bool TurnGameList(ImageTurner& io) {
    std::int32_t length = 0;
    if (!io.Length(&length))
        return false;
    if (length != 0) {
        if (length < 4)
            return false;
        const std::uint8_t* at = io.Here();
        const std::int32_t count = static_cast<std::int32_t>(
            io.Big() ? (std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 |
                        std::uint32_t{at[2]} << 8 | at[3])
                     : (std::uint32_t{at[3]} << 24 | std::uint32_t{at[2]} << 16 |
                        std::uint32_t{at[1]} << 8 | at[0]));
        if (!IsGameListLength(count, length))
            return false;
        io.Record(length, [&](ByteOrderCursor& c) { TransferGameListLayout(c, count + 1); });
    }
    return true;
}

bool TurnFourSeatRuns(ImageTurner& io) {
    return io.Record(kFirstRunSize, FourSeatController::TransferFirstRunLayout) &&
           io.Record(kSecondRunSize, DoppelkopfController::TransferSecondRunLayout) &&
           io.Record(kSavedRegionSize,
                     [](ByteOrderCursor& c) {
                         TrickGameCore scratch;
                         TransferSavedRegion(scratch, c);
                     }) &&
           TurnPlayLogs(io);
}

bool TurnSchafkopfPart(ImageTurner& io) {
    return TurnGameList(io) && TurnFourSeatRuns(io) &&
           io.Record(kSchafkopfOptionsSize,
                     [](ByteOrderCursor& c) {
                         SchafkopfOptions scratch{};
                         TransferSchafkopfOptions(scratch, c);
                     }) &&
           io.Record(kThirdRunSize, SchafkopfController::TransferThirdRunLayout) &&
           io.Record(kSchafkopfTailSize, SchafkopfComputerBase::TransferTailLayout);
}

bool TurnSkatPart(ImageTurner& io) {
    std::int32_t length = 0;
    if (!io.Length(&length) || length < kSkatScoreHeaderSize)
        return false;
    const std::int32_t count = ImageWord(io.Here(), io.Big());
    if (!IsSkatScoreListLength(count, length))
        return false;
    io.Record(length, [&](ByteOrderCursor& c) { TransferSkatScoreListLayout(c, count + 1); });
    if (!io.Record(kSkatDealStateSize, [](ByteOrderCursor& c) { c.Opaque(kSkatDealStateSize); }) ||
        !io.Record(kSkatControllerRunSize, SkatController::TransferRunLayout) ||
        io.Left() < 2)
        return false;
    const std::uint8_t* at = io.Here();
    const int version = io.Big() ? (at[0] << 8 | at[1]) : (at[1] << 8 | at[0]);
    return io.Record(kSavedRegionSize,
                     [](ByteOrderCursor& c) {
                         TrickGameCore scratch;
                         TransferSavedRegion(scratch, c);
                     }) &&
           TurnPlayLogs(io) &&
           (version <= 102 || io.Record(kSkatTailSize, SkatRulesPlayer::TransferTailLayout));
}

bool TurnDoppelkopfPart(ImageTurner& io) {
    return TurnGameList(io) && io.Record(kDoppelkopfOptionsSize, [](ByteOrderCursor& c) {
        DoppelkopfOptions scratch{};
        TransferDoppelkopfOptions(scratch, c);
    }) && TurnFourSeatRuns(io);
}

// The game part after the signature, by the signature; false for another one.
bool TurnGamePart(ImageTurner& io) {
    if (io.Left() < 8)
        return false;
    const bool schafkopf = std::memcmp(io.Here(), kSchafkopfSignature, 8) == 0;
    const bool doppelkopf = std::memcmp(io.Here(), kDoppelkopfSignature, 8) == 0;
    const bool skat = std::memcmp(io.Here(), kSkatSignature, 8) == 0;
    if (!(schafkopf || doppelkopf || skat) ||
        !io.Record(8, [](ByteOrderCursor& c) { c.Opaque(8); }))
        return false;
    if (skat)
        return TurnSkatPart(io);
    return schafkopf ? TurnSchafkopfPart(io) : TurnDoppelkopfPart(io);
}

bool TurnLists(ImageTurner& io, std::int32_t kind) {
    for (int list = 0; list < kDirectorListCount; ++list) {
        std::int32_t length = 0;
        if (!io.Length(&length))
            return false;
        if (length == 0)
            continue;
        const int count = DirectorListRows(list, io.Here(), length, io.Big());
        if (count < 0)
            return false;
        io.Record(length, [&](ByteOrderCursor& c) { TransferDirectorListLayout(list, count, c); });
        for (int row = 0; IsPairingList(list) && row < count; ++row) {
            std::int32_t resultLength = 0;
            if (!io.Length(&resultLength))
                return false;
            if (resultLength == 0)
                continue;
            const int records = ResultRecords(kind, io.Here(), resultLength, io.Big());
            if (records < 0 || !io.Record(resultLength, [&](ByteOrderCursor& c) {
                    TurnResultLayout(kind, records, c);
                }))
                return false;
        }
    }
    return true;
}

bool TurnSeries(ImageTurner& io, std::int32_t version, std::int32_t* kind) {
    if (version <= 112)
        return io.Record(kShortSeriesBlockSize, [](ByteOrderCursor& c) {
            SeriesBlock scratch{};
            TransferShortSeriesBlock(scratch, c);
        });
    if (io.Left() < kSeriesBlockSize)
        return false;
    *kind = ImageWord(io.Here(), io.Big());
    return io.Record(kSeriesBlockSize, [](ByteOrderCursor& c) {
        SeriesBlock scratch{};
        TransferSeriesBlock(scratch, c);
    });
}

} // namespace

bool SwapGameFile(ByteImage& image, bool sourceBigEndian) {
    ImageTurner io(image, sourceBigEndian);
    std::int32_t version = 0;
    if (!io.Word(&version) || version < 112 || version > 114)
        return false;
    // The series' game kind decides the shape of the pairings' results; the short block of
    // old files has none, from the days of Skat tables only.
    std::int32_t kind = static_cast<std::int32_t>(GameKind::kSkat);
    const bool whole = io.Record(kDocumentHeaderSize,
                                 [](ByteOrderCursor& c) {
                                     DocumentHeader scratch{};
                                     TransferDocumentHeader(scratch, c);
                                 }) &&
                       TurnGamePart(io) && TurnSeries(io, version, &kind) && TurnLists(io, kind);
    std::int32_t settingsVersion = 0;
    if (!whole || !io.Word(&settingsVersion))
        return false;
    // The block's version is turned above; its body follows (whole, or the older short one),
    // turned in place over the block with the version in front.
    const auto body = static_cast<int>(std::min<std::int64_t>(io.Left(), kFullSettingsBody));
    ByteOrderCursor turn(io.Here() - 4, 4 + body, CursorMode::kSwap);
    SettingsBody scratch{};
    TransferSettingsBody(scratch, turn);
    return body == kFullSettingsBody || (version <= 113 && body == kOldSettingsBody);
}
