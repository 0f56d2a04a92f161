/*
 * Keeps the results of a series in one resizable block, with the seats' running totals in step
 * with its records. One of two scorings books a game's amounts into record and header together;
 * the pot reaches the totals by its own call. Appending stores a copy, so a record scored outside
 * the list has to be complete by then. Taking a game back means unbooking its record first and
 * removing it second, because removal wipes it. Growing or shrinking may move the block, so
 * pointers into it must be fetched again afterwards.
 */
#include "games/fourseat/GameList.h"

#include <cstring>
#include <initializer_list>
#include <limits>

namespace {

constexpr std::int32_t kAllPassedBit = 0x8000;

bool IsListSeat(int seat) {
    return seat >= 0 && seat < kListSeats;
}

// Books a gain (or, negative, a loss) of a seat into its record value and its total.
void Book(GameListHeader& header, GameRecord& record, int seat, int amount) {
    // Empty listed entries are -1 and come through here unchecked from the item scorings; without
    // this test they would index in front of the arrays.
    if (!IsListSeat(seat))
        return;
    record.values[seat] = static_cast<std::int16_t>(record.values[seat] + amount);
    header.totals[seat] += amount;
}

int ItemKind(const BillItem& item) {
    return item.kind & kBillKindMask;
}

// A no-trick item: the first listed seat gains the value; the seats that took no trick lose
// it, once for the run of such items.
void ScoreNoTrickItem(GameListHeader& header, GameRecord& record, const GameBill& bill, int index) {
    // Two such items of 10 give the first listed seat 20 and take 10 from each seat without a
    // trick: the gain is booked per item, the loss only at the first of neighbouring items.
    const int value = bill.items[index].value;
    Book(header, record, bill.listedSeats[0], value);
    if (index > 0 && ItemKind(bill.items[index - 1]) == kBillNoTrick)
        return;
    Book(header, record, bill.listedSeats[1], -value);
    Book(header, record, bill.listedSeats[2], -value);
}

// Any other item: against each other seat the value (per opponent), or a third of the first
// listed seat's whole amount, truncated as stored lists have always had it.
void ScoreSharedItem(GameListHeader& header, GameRecord& record, const GameBill& bill, int value) {
    // With value 100, per opponent books +300 and three times -100; otherwise +100 and three times
    // -33, so the odd unit stays unbalanced.
    const int first = bill.listedSeats[0];
    const bool perOpponent = bill.perOpponent == 1;
    Book(header, record, first, perOpponent ? 3 * value : value);
    for (int seat = 0; seat < kListSeats; ++seat)
        if (seat != first)
            Book(header, record, seat, perOpponent ? -value : -(value / 3));
}

// Keeps the item loop inside the bill's fixed array, whatever count the bill carries.
int ClampedItemCount(const GameBill& bill) {
    if (bill.itemCount < 0)
        return 0;
    return bill.itemCount > kBillMaxItems ? kBillMaxItems : bill.itemCount;
}

} // namespace

bool IsGameListSound(Handle list) {
    if (!list)
        return false;
    const std::int32_t size = GetHandleSize(list);
    if (size < kGameListHeaderSize)
        return false;
    const std::int32_t count = GameListHead(list)->count;
    // The quotient test comes first so that a huge count cannot overflow the size calculation. For
    // one game the size is 412: 412 / 188 is 2, the count 1 lies below it, and 36 + 188 x 2
    // matches.
    return count >= 0 && count < (size / kGameRecordSize) && size == GameListSize(count);
}

bool IsGameListBookable(Handle list) {
    if (!IsGameListSound(list))
        return false;
    constexpr std::int32_t kRoom = std::numeric_limits<std::int32_t>::max() - kLargestGameBooking;
    const GameListHeader& head = *GameListHead(list);
    for (int seat = 0; seat < kListSeats; ++seat)
        if (head.totals[seat] < -kRoom || head.totals[seat] > kRoom || head.won[seat] < 0 ||
            head.lost[seat] < 0 || head.won[seat] == INT16_MAX || head.lost[seat] == INT16_MAX)
            return false;
    return true;
}

GameListHeader* GameListHead(Handle list) {
    return static_cast<GameListHeader*>(list);
}

GameRecord* GameListRecord(Handle list, int index) {
    auto* bytes = static_cast<std::uint8_t*>(list);
    return reinterpret_cast<GameRecord*>(bytes + kGameListHeaderSize + kGameRecordSize * index);
}

GameRecord* LastGameRecord(Handle list) {
    if (!list || GameListHead(list)->count <= 0)
        return nullptr;
    return GameListRecord(list, GameListHead(list)->count - 1);
}

Handle ResetGameList(Handle list) {
    Handle fresh = list ? SetHandleSize(list, GameListSize(0)) : NewHandle(GameListSize(0));
    // A failed resize hands back the old handle, its games not cleared, so the caller does not
    // lose the block.
    if (!fresh)
        return list;
    std::memset(fresh, 0, GameListSize(0));
    return fresh;
}

bool AppendGameRecord(Handle* list, const GameRecord& record) {
    const std::int32_t count = GameListHead(*list)->count;
    Handle grown = SetHandleSize(*list, GameListSize(count + 1));
    if (!grown)
        return false;
    *list = grown;
    // Place count was the spare one. With two games the block grows to 788 bytes, the record goes
    // to index 2 and index 3 becomes the new zeroed spare. The record passed in must not lie in
    // this list, since growing may have moved the block.
    std::memcpy(GameListRecord(grown, count), &record, sizeof record);
    std::memset(GameListRecord(grown, count + 1), 0, kGameRecordSize);
    GameListHead(grown)->count = count + 1;
    return true;
}

bool RemoveLastGameRecord(Handle* list) {
    // An empty list, or one whose count disagrees with its size, has no record to remove: the
    // record before the first would lie in front of the block.
    if (!list || !IsGameListSound(*list))
        return false;
    const std::int32_t count = GameListHead(*list)->count;
    if (count <= 0)
        return false;
    Handle shrunk = SetHandleSize(*list, GameListSize(count - 1));
    if (!shrunk)
        return false;
    *list = shrunk;
    GameListHead(shrunk)->count = count - 1;
    // The removed record's place is now the spare one, so it is cleared; the former spare was cut
    // off by the shrinking.
    std::memset(GameListRecord(shrunk, count - 1), 0, kGameRecordSize);
    return true;
}

bool IsListedSeat(const GameRecord& record, int seat) {
    for (std::int16_t listed : record.listedSeats)
        if (listed >= 0 && listed == seat)
            return true;
    return false;
}

void ScoreByParty(GameListHeader& header, GameRecord& record, const GameBill& bill, int declarer,
                  bool solo) {
    const int v = bill.value;
    // Membership is read from the record, the soloist from the bill, so the record's listed seats
    // must be filled in beforehand. With v = 50 a won solo books +150 and three times -50, a lost
    // one -150 and three times +50.
    const bool soloistListed = solo && bill.listedSeats[0] == declarer;
    for (int seat = 0; seat < kListSeats; ++seat) {
        if (IsListedSeat(record, seat)) {
            header.won[seat] += 1;
            Book(header, record, seat, soloistListed ? 3 * v : v);
        } else {
            header.lost[seat] += 1;
            Book(header, record, seat, solo && !soloistListed ? -3 * v : -v);
        }
    }
}

void ScoreByItems(GameListHeader& header, GameRecord& record, const GameBill& bill) {
    bool bock = false;
    const int count = ClampedItemCount(bill);
    for (int index = 0; index < count; ++index) {
        const int kind = ItemKind(bill.items[index]);
        if (kind == kBillBock)
            bock = true;
        else if (kind == kBillNoTrick)
            ScoreNoTrickItem(header, record, bill, index);
        else if (kind != kBillPot)
            ScoreSharedItem(header, record, bill, bill.items[index].value);
    }
    if (!bock)
        return;
    // Doubling waits until the loop is done, so the bock item's position does not matter. It adds
    // each seat's record value once more, which requires the values to have started at zero.
    for (int seat = 0; seat < kListSeats; ++seat)
        Book(header, record, seat, record.values[seat]);
}

bool IsItemScoredRecord(const GameRecord& record) {
    return (record.word & kAllPassedBit) != 0 && record.potSeat != kNoPotSeat;
}

void BookRecordPot(GameListHeader& header, const GameRecord& record) {
    if (!record.potBooked)
        return;
    // Only the totals move; the record's values stay free of the pot, which is why unbooking
    // subtracts the two separately.
    for (int seat = 0; seat < kListSeats; ++seat)
        if (record.potSeat == -1 || record.potSeat == seat)
            header.totals[seat] += record.potAmount;
}

void UnbookGameRecord(GameListHeader& header, const GameRecord& record) {
    // Item scoring never touched the won and lost counts, so taking such a game back must leave
    // them alone too.
    const bool countsWonLost = !IsItemScoredRecord(record);
    for (int seat = 0; seat < kListSeats; ++seat) {
        header.totals[seat] -= record.values[seat];
        if (record.potBooked && (record.potSeat == -1 || record.potSeat == seat))
            header.totals[seat] -= record.potAmount;
        if (!countsWonLost)
            continue;
        if (IsListedSeat(record, seat))
            header.won[seat] -= 1;
        else
            header.lost[seat] -= 1;
    }
}

void TransferGameListHeader(GameListHeader& header, ByteOrderCursor& io) {
    io.Field(header.count);
    io.Field(header.totals);
    io.Field(header.won);
    io.Field(header.lost);
}

void TransferGameRecord(GameRecord& record, ByteOrderCursor& io) {
    io.Field(record.suit);
    io.Field(record.word);
    io.Bytes(record.profiles, kListSeats);
    for (std::int16_t* field : {&record.cardPoints, &record.perOpponent, &record.bock})
        io.Field(*field);
    io.Field(record.values);
    io.Field(record.listedSeats);
    io.Field(record.dealer);
    io.Field(record.seatPoints);
    io.Field(record.captureCount);
    // All 14 captures, like all 20 items below, are walked whatever their counts say, so each
    // record covers the same 188 bytes.
    for (ListCapture& capture : record.captures) {
        io.Field(capture.seat);
        io.Field(capture.kind);
    }
    for (std::int16_t* field :
         {&record.potBooked, &record.potSeat, &record.potAmount, &record.itemCount})
        io.Field(*field);
    for (BillItem& item : record.items) {
        io.Field(item.kind);
        io.Field(item.value);
    }
}

void TransferGameList(Handle list, int records, ByteOrderCursor& io) {
    TransferGameListHeader(*GameListHead(list), io);
    for (int i = 0; i < records && !io.Failed(); ++i)
        TransferGameRecord(*GameListRecord(list, i), io);
}

void TransferGameListLayout(ByteOrderCursor& io, int records) {
    // The header and records here are scratch objects that only give the walk its shape; their
    // contents are dropped.
    GameListHeader header{};
    TransferGameListHeader(header, io);
    for (int i = 0; i < records && !io.Failed(); ++i) {
        GameRecord record{};
        TransferGameRecord(record, io);
    }
}
