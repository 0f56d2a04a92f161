/*
 * Builds an empty header and walks a header's fields in the order they are stored.
 */
#include "records/DocumentHeader.h"

DocumentHeader FreshDocumentHeader() {
    DocumentHeader header{};
    // Not 0, which is a valid seat number.
    header.declarer = -1;
    for (auto& winner : header.trickWinners)
        winner = -1;
    header.phase = -1;
    SetHeaderGameKind(header, GameKind::kNone);
    return header;
}

// The steps follow the struct without gaps and cover all 138 bytes; a new field needs its step
// here.
void TransferDocumentHeader(DocumentHeader& header, ByteOrderCursor& io) {
    io.Bytes(header.deckOrder, sizeof header.deckOrder);
    io.Field(header.skatDeclaration);
    io.Field(header.bidValues);
    io.Field(header.declarer);
    io.Bytes(header.skatCards, sizeof header.skatCards);
    io.Bytes(&header.trickEntries[0][0], sizeof header.trickEntries);
    io.Field(header.trickWinners);
    io.Field(header.phase);
    io.Field(header.gameRunning);
    io.Kept(header.gameKind);
}
