#include "views/skat/win32/SkatCardsPlayedPane.h"

#include <optional>

#include "document/GameDocument.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatDocumentController.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowSlots.h"
#include "views/skat/win32/SkatTablePane.h"

namespace {

constexpr int kSkatTricks = 10;
constexpr int kSkatMark = 0; // the number the human declarer sees on the skat's cards
constexpr int kNullWords = 0x200 | 0x400 | 0x800 | 0x1000;

bool IsPlayedCardCode(int card) {
    return card >= 1 && card <= 32;
}

} // namespace

void SkatCardsPlayedPane::InitSide(GameController* gameController, HWND paneWindow,
                                  Settings* paneSettings) {
    Init(gameController, paneSettings, paneWindow, nullptr);
    nullLayout = 0;
    document = GetDocument();
}

SkatController* SkatCardsPlayedPane::Skat() const {
    return dynamic_cast<SkatController*>(controller);
}

std::optional<SkatSeatView> SkatCardsPlayedPane::DirectorsDeal() const {
    auto* table = dynamic_cast<SkatTablePane*>(gPaneSlots[0]);
    if (!table || !table->ShowsDirectorsFlow())
        return std::nullopt;
    return table->Shown();
}

GameDocument* SkatCardsPlayedPane::GetDocument() {
    auto* skat = dynamic_cast<SkatDocumentController*>(controller);
    return skat ? dynamic_cast<GameDocument*>(skat->document) : nullptr;
}

bool SkatCardsPlayedPane::GameDeclared() const {
    if (const std::optional<SkatSeatView> shown = DirectorsDeal())
        return shown->GameDeclared();
    return Skat() && Skat()->gameDeclared != 0;
}

bool SkatCardsPlayedPane::NullDeclared() const {
    if (const std::optional<SkatSeatView> shown = DirectorsDeal())
        return shown->GameDeclared() && (shown->Declaration() & kNullWords) != 0;
    return GameDeclared() && (Skat()->GetDeclarationWord() & kNullWords) != 0;
}

bool SkatCardsPlayedPane::OwnGame() const {
    if (const std::optional<SkatSeatView> shown = DirectorsDeal()) {
        int first = 0, second = 0;
        return shown->CardsLaidAway(&first, &second);
    }
    return Skat() && Skat()->GetDeclarer() == 0;
}

// At a table the director runs, the cards come from the director's deal as the seat sees it
// (in Skat rank order, as the document keeps them).
int SkatCardsPlayedPane::GetSkatCard(int index) {
    if (const std::optional<SkatSeatView> shown = DirectorsDeal()) {
        int cards[2] = {};
        if (index < 0 || index > 1 || !shown->CardsLaidAway(&cards[0], &cards[1]))
            return 0;
        return IsPlayedCardCode(cards[index]) ? ToSkatRankOrder(cards[index]) : 0;
    }
    if (!document || index < 0 || index > 1)
        return 0;
    const int card = document->header.skatCards[index];
    return IsPlayedCardCode(card) ? card : 0;
}

int SkatCardsPlayedPane::GetTrickCard(int trick, int seat) {
    if (trick < 0 || trick >= kSkatTricks || seat < 0 || seat >= kSkatSeats)
        return 0;
    if (const std::optional<SkatSeatView> shown = DirectorsDeal()) {
        int cards[kSkatSeats] = {}, leader = -1, winner = -1;
        shown->TakenTrick(trick, cards, &leader, &winner);
        return IsPlayedCardCode(cards[seat]) ? ToSkatRankOrder(cards[seat]) : 0;
    }
    if (!document)
        return 0;
    const int card = document->header.trickEntries[trick][seat];
    return IsPlayedCardCode(card) ? card : 0;
}

// The first trick has no earlier winner: its leader is never recorded.
int SkatCardsPlayedPane::GetTrickLeader(int trick) {
    if (trick < 1 || trick >= kSkatTricks)
        return -1;
    if (const std::optional<SkatSeatView> shown = DirectorsDeal()) {
        // The winner of the trick before leads this one.
        int cards[kSkatSeats] = {}, leader = -1, winner = -1;
        shown->TakenTrick(trick - 1, cards, &leader, &winner);
        return winner;
    }
    if (!document)
        return -1;
    const int seat = document->header.trickWinners[trick];
    return seat >= 0 && seat < kSkatSeats ? seat : -1;
}

// Skat rank order: the Jack (step 8) stands first, then 7 to Ace. In Null the natural order:
// the Ace first, then 7 to King.
void SkatCardsPlayedPane::WriteCellNumber(int card, int number, const RECT* grid) {
    if (!IsPlayedCardCode(card))
        return;
    if (NullDeclared())
        card = FromSkatRankOrder(card);
    WriteColumnNumber(number, card % 8, (card - 1) / 8, grid);
}

void SkatCardsPlayedPane::Draw(const RECT* rect) {
    PortScope port(window);
    document = GetDocument();
    const bool declared = GameDeclared();
    const bool null = NullDeclared();
    // The Null order puts other letters over the columns: none of the old ones may stay.
    if (!declared || (null && !nullLayout))
        EraseRect(rect);
    nullLayout = null ? 1 : 0;
    TextFont(kFontArial);
    TextSize(kGridTextSize);
    TextFace(0);
    WriteRowLabels(rect);
    const char* suitLetters[kColumns] = {UnterLabel(), " 7", " 8", " 9",
                                         OberLabel(),  " K", "10", AceLabel()};
    const char* nullLetters[kColumns] = {AceLabel(),   " 7",        " 8",       " 9",
                                         "10",         UnterLabel(), OberLabel(), " K"};
    WriteColumnLetters(null ? nullLetters : suitLetters, rect);
    if (declared) {
        if (OwnGame()) {
            TextFace(kStyleBold);
            WriteCellNumber(GetSkatCard(0), kSkatMark, rect);
            WriteCellNumber(GetSkatCard(1), kSkatMark, rect);
        }
        for (int seat = 0; seat < kSkatSeats; ++seat)
            for (int trick = 0; trick < kSkatTricks; ++trick) {
                TextFace(CardsPlayedSeatStyle(seat, GetTrickLeader(trick) == seat));
                WriteCellNumber(GetTrickCard(trick, seat), trick + 1, rect);
            }
    }
    TextFace(0);
}
