/*
 * Shows in which trick each card fell, as numbers in a grid of card ranks by suits. Read builds
 * one snapshot of the deal, from the table pane's seat view if that pane shows the director's
 * flow, otherwise from the document's header. Both sources end up in Skat rank order with 0 for no
 * card, so the drawing code need not know which was used. The card and leader getters each take a
 * new snapshot, and WriteCellNumber turns a card code into its column and row.
 */
#include "views/skat/win32/SkatCardsPlayedPane.h"


#include "document/GameDocument.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatDocumentController.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowSlots.h"
#include "views/skat/win32/SkatTablePane.h"

namespace {

// Played sizes its arrays with the literals 10 and 3, so this count and kSkatSeats must stay
// within them.
constexpr int kSkatTricks = 10;
constexpr int kSkatMark = 0; // the number the human declarer sees on the skat's cards
// Any one of these bits in the declaration word makes the game a Null game.
constexpr int kNullWords = 0x200 | 0x400 | 0x800 | 0x1000;

bool IsPlayedCardCode(int card) {
    return card >= 1 && card <= 32;
}

} // namespace

void SkatCardsPlayedPane::InitSide(GameController* gameController, HWND paneWindow,
                                  Settings* paneSettings) {
    // Init gets the controller first, because GetDocument below reads the controller member.
    Init(gameController, paneSettings, paneWindow, nullptr);
    nullLayout = 0;
    document = GetDocument();
}

SkatController* SkatCardsPlayedPane::Skat() const {
    return dynamic_cast<SkatController*>(controller);
}

SkatCardsPlayedPane::Played SkatCardsPlayedPane::Read() const {
    // An empty slot or another kind of pane gives null here, and the document is used.
    auto* table = dynamic_cast<SkatTablePane*>(gPaneSlots[0]);
    if (table && table->ShowsDirectorsFlow())
        return FromSeatView(table->Shown());
    return FromDocument();
}

SkatCardsPlayedPane::Played SkatCardsPlayedPane::FromDocument() const {
    Played played;
    SkatController* skat = Skat();
    played.declared = skat && skat->gameDeclared != 0;
    // Testing declared first also guards the pointer: it is true only when skat is not null.
    played.null = played.declared && (skat->GetDeclarationWord() & kNullWords) != 0;
    played.ownGame = skat && skat->GetDeclarer() == 0;
    // Without a document the flags above still hold, while all cards stay 0 and all leaders -1.
    if (!document)
        return played;
    const DocumentHeader& header = document->header;
    for (int index = 0; index < 2; ++index)
        played.skat[index] = IsPlayedCardCode(header.skatCards[index]) ? header.skatCards[index] : 0;
    for (int trick = 0; trick < kSkatTricks; ++trick) {
        for (int seat = 0; seat < kSkatSeats; ++seat) {
            const int card = header.trickEntries[trick][seat];
            played.tricks[trick][seat] = IsPlayedCardCode(card) ? card : 0;
        }
        // The first trick has no earlier winner: its leader is never recorded.
        const int leader = header.trickWinners[trick];
        if (trick >= 1 && leader >= 0 && leader < kSkatSeats)
            played.leaders[trick] = leader;
    }
    return played;
}

// The cards come in natural order from the flow: the window keeps Skat rank order.
SkatCardsPlayedPane::Played SkatCardsPlayedPane::FromSeatView(const SkatSeatView& shown) {
    // Codes outside 1 to 32 become 0 before the conversion sees them.
    auto rankOrder = [](int card) { return IsPlayedCardCode(card) ? ToSkatRankOrder(card) : 0; };
    Played played;
    played.declared = shown.GameDeclared();
    played.null = played.declared && (shown.Declaration() & kNullWords) != 0;
    int laid[2] = {};
    played.ownGame = shown.CardsLaidAway(&laid[0], &laid[1]);
    for (int index = 0; index < 2; ++index)
        played.skat[index] = played.ownGame ? rankOrder(laid[index]) : 0;
    for (int trick = 0; trick < kSkatTricks; ++trick) {
        int cards[kSkatSeats] = {}, leader = -1, winner = -1;
        // The winner of trick index 3 is stored as leaders[4]; that of index 9 is dropped, as no
        // trick follows.
        shown.TakenTrick(trick, cards, &leader, &winner);
        for (int seat = 0; seat < kSkatSeats; ++seat)
            played.tricks[trick][seat] = rankOrder(cards[seat]);
        // The winner of a trick leads the next one.
        if (trick + 1 < kSkatTricks)
            played.leaders[trick + 1] = winner;
    }
    return played;
}

GameDocument* SkatCardsPlayedPane::GetDocument() {
    auto* skat = dynamic_cast<SkatDocumentController*>(controller);
    return skat ? dynamic_cast<GameDocument*>(skat->document) : nullptr;
}

int SkatCardsPlayedPane::GetSkatCard(int index) {
    return index >= 0 && index <= 1 ? Read().skat[index] : 0;
}

int SkatCardsPlayedPane::GetTrickCard(int trick, int seat) {
    if (trick < 0 || trick >= kSkatTricks || seat < 0 || seat >= kSkatSeats)
        return 0;
    return Read().tricks[trick][seat];
}

int SkatCardsPlayedPane::GetTrickLeader(int trick) {
    // Trick 0 gets the same -1 as an unknown leader.
    if (trick < 1 || trick >= kSkatTricks)
        return -1;
    return Read().leaders[trick];
}

// Skat rank order: the Jack (step 8) stands first, then 7 to Ace. In Null the natural order:
// the Ace first, then 7 to King.
void SkatCardsPlayedPane::WriteCellNumber(int card, int number, const RECT* grid) {
    if (!IsPlayedCardCode(card))
        return;
    // Converting back to natural order lets the same arithmetic below serve both layouts.
    if (Read().null)
        card = FromSkatRankOrder(card);
    // Code 8 gives column 0, row 0; code 9 gives column 1, row 1; code 16 gives column 0, row 1.
    WriteColumnNumber(number, card % 8, (card - 1) / 8, grid);
}

void SkatCardsPlayedPane::Draw(const RECT* rect) {
    PortScope port(window);
    // Fetched again for each drawing, since Read may fall back on this pointer.
    document = GetDocument();
    const Played played = Read();
    const bool declared = played.declared;
    const bool null = played.null;
    // The Null order puts other letters over the columns: none of the old ones may stay.
    if (!declared || (null && !nullLayout))
        EraseRect(rect);
    // Set after the test above, so that entering Null erases once and later Null drawings keep the
    // grid.
    nullLayout = null ? 1 : 0;
    TextFont(kFontArial);
    TextSize(kGridTextSize);
    TextFace(0);
    WriteRowLabels(rect);
    // The letters must follow card % 8: code 8, the Jack, falls in column 0 and code 7, the Ace,
    // in column 7.
    const char* suitLetters[kColumns] = {UnterLabel(), " 7", " 8", " 9",
                                         OberLabel(),  " K", "10", AceLabel()};
    const char* nullLetters[kColumns] = {AceLabel(),   " 7",        " 8",       " 9",
                                         "10",         UnterLabel(), OberLabel(), " K"};
    WriteColumnLetters(null ? nullLetters : suitLetters, rect);
    if (declared) {
        if (played.ownGame) {
            TextFace(kStyleBold);
            WriteCellNumber(GetSkatCard(0), kSkatMark, rect);
            WriteCellNumber(GetSkatCard(1), kSkatMark, rect);
        }
        for (int seat = 0; seat < kSkatSeats; ++seat)
            for (int trick = 0; trick < kSkatTricks; ++trick) {
                // Set anew for each cell, as the style depends on the seat and on whether it led
                // the trick.
                TextFace(CardsPlayedSeatStyle(seat, GetTrickLeader(trick) == seat));
                // Tricks show as 1 to 10, which leaves 0 free for the skat.
                WriteCellNumber(GetTrickCard(trick, seat), trick + 1, rect);
            }
    }
    TextFace(0);
}
