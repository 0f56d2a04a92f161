// The Skat table's game line and the declared game's name on a plate.
#include "views/skat/win32/SkatGameLine.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatTableFlow.h"
#include "media/DeckManager.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Resources.h"
#include "views/common/SkatGameNames.h"
#include "views/skat/win32/SkatTableText.h"

namespace {

// Gathers the declared game's facts into a record and turns them into words, either drawn on the
// status bar or built in a buffer for a plate. ReadGameLine fills the record and picks the name
// through NameIndex; PlateText and Draw then work from it. Draw relies on the pen, each piece
// starting where the one before ended, so the order of its calls is the order of the words. The
// suit pictures are loaded on demand and kept between drawings.
constexpr int kSuitPicture = 3020;
constexpr int kLineGameText = 1634;

// Entries of gSkatGameNames.
constexpr int kLineContraName = 10;
constexpr int kReName = 11;
constexpr int kLineHandName = 12;
constexpr int kSchneiderName = 13;
constexpr int kSchwarzName = 14;
constexpr int kOuvertName = 15;
constexpr int kBockName = 22;

void Item(const char* text) {
    DrawString(", ", false);
    DrawString(text, false);
}

void InBrackets(const char* text) {
    DrawString(" (", false);
    DrawString(text, false);
    DrawString(")", false);
}

} // namespace

SkatGameLineFacts ReadGameLine(SkatController& table, const SkatSeatView& shown) {
    SkatGameLineFacts facts;
    // Without a deal the defaults go back: name entry 0 and empty names.
    if (!shown.HasDeal())
        return facts;
    facts.gameType = shown.GameType();
    facts.trumpSuit = shown.TrumpSuit();
    facts.nameIndex = SkatGameLine::NameIndex(facts.gameType, facts.trumpSuit, shown.NullVariant());
    if (facts.gameType != kSkatRamsch)
        table.GetPlayerNameC(facts.declarer, shown.Declarer());
    facts.hand = shown.IsHandGame();
    facts.word = static_cast<SkatDeclarationWord>(shown.Declaration());
    facts.re = shown.Re();
    facts.contra = shown.Contra();
    // The name is fetched only under this condition; otherwise contraSeat stays empty and Draw
    // does not read it.
    facts.contraNamed = facts.contra && !facts.re && shown.ContraSeat() >= 0;
    if (facts.contraNamed)
        table.GetPlayerNameC(facts.contraSeat, shown.ContraSeat());
    facts.bock = shown.InBockRound();
    return facts;
}

// The class cannot be copied, so each bitmap has one owner and is released once.
SkatGameLine::~SkatGameLine() {
    for (HBITMAP& picture : suitPictures)
        if (picture)
            ReleaseResource(picture, kPictureResource);
}

int SkatGameLine::NameIndex(const SkatDealState& state) {
    return NameIndex(state.gameType, state.workRecord.trumpSuit, state.workRecord.nullVariant);
}

int SkatGameLine::NameIndex(int gameType, int trumpSuit, int nullVariant) {
    switch (gameType) {
    case kSkatNull:
        // The mask keeps the result within entries 5 to 8: variant 3 gives 8.
        return 5 + (nullVariant & 3);
    case kSkatGrand:
        return 4;
    case kSkatRamsch:
        return 16;
    default:
        // The suit is capped at 3, so suit 2 gives entry 2, or 20 when gDeckVariant is set. An
        // undeclared game also ends here.
        return (gDeckVariant ? 18 : 0) + std::min<int>(trumpSuit, 3);
    }
}

POINT SkatGameLine::PlaceOnBar(const RECT& bar, int size) {
    static constexpr int kAbove[4] = {6, 4, 8, 8};
    // Clamping keeps the index inside the table: size 5 uses the last entry, 8 pixels above the
    // bar's bottom.
    return {bar.left + 7, bar.bottom - kAbove[std::clamp(size, 0, 3)]};
}

void SkatGameLine::PlateText(const SkatGameLineFacts& facts, char* text, std::size_t size) {
    std::snprintf(text, size, "%s", gSkatGameNames[facts.nameIndex]);
    if (!facts.hand || facts.gameType == kSkatNull)
        return;
    // Tested from the highest level down, since the word can carry several bits: Schneider and
    // Schwarz together give Schwarz. 0 can stand for none because entry 0 names a suit game, not a
    // level.
    const int top = (facts.word & kDeclOuvert)      ? kOuvertName
                    : (facts.word & kDeclSchwarz)   ? kSchwarzName
                    : (facts.word & kDeclSchneider) ? kSchneiderName
                                                    : 0;
    // strncat writes its terminator beyond the count, hence the - 1. In a full buffer the count is
    // 0 and nothing more is added.
    std::strncat(text, " ", size - std::strlen(text) - 1);
    std::strncat(text, gSkatGameNames[kLineHandName], size - std::strlen(text) - 1);
    if (top) {
        std::strncat(text, " ", size - std::strlen(text) - 1);
        std::strncat(text, gSkatGameNames[top], size - std::strlen(text) - 1);
    }
}

// The trump suit's picture after the name, the pen moved past it (the French deck only).
void SkatGameLine::DrawTrumpPicture(int suit, int y) {
    // A failed load leaves the slot null, so this drawing goes on without the picture and the next
    // one tries again.
    if (!suitPictures[suit])
        suitPictures[suit] = static_cast<HBITMAP>(
            GetResource(kPictType, static_cast<std::int16_t>(kSuitPicture + suit)));
    if (!suitPictures[suit])
        return;
    RECT at;
    GetPictureBounds(suitPictures[suit], &at);
    // The picture's own bottom cancels out, so its lower edge lands 6 pixels below y at any
    // height: y 600 gives 606.
    OffsetRect(&at, gPenLocation.h + 2, y - at.bottom + 6);
    DrawPicture(suitPictures[suit], &at);
    MoveTo(at.right + 2, y);
}

void SkatGameLine::Draw(const SkatGameLineFacts& facts, int x, int y, bool ended) {
    TextFont(kFontArial);
    TextSize(12);
    MoveTo(x, y);
    WriteSkatText(kLineGameText);
    DrawString(": ", false);
    DrawString(gSkatGameNames[facts.nameIndex], false);
    if (ended)
        return;
    // The test for a suit below 4 also guards the index into the four picture slots.
    if (facts.gameType == kSkatSuitGame && gDeckVariant == 0 && facts.trumpSuit < 4)
        DrawTrumpPicture(facts.trumpSuit, y);
    if (facts.gameType != kSkatRamsch)
        InBrackets(facts.declarer);
    // A Null game's name says Hand and Ouvert already.
    if (facts.hand && facts.gameType != kSkatNull) {
        Item(gSkatGameNames[kLineHandName]);
        // Each announced level is listed here, where PlateText keeps only the highest.
        if (facts.word & kDeclSchneider)
            Item(gSkatGameNames[kSchneiderName]);
        if (facts.word & kDeclSchwarz)
            Item(gSkatGameNames[kSchwarzName]);
        if (facts.word & kDeclOuvert)
            Item(gSkatGameNames[kOuvertName]);
    }
    if (facts.re)
        Item(gSkatGameNames[kReName]);
    if (facts.contra) {
        Item(gSkatGameNames[kLineContraName]);
        if (facts.contraNamed)
            InBrackets(facts.contraSeat);
    }
    if (facts.bock)
        Item(gSkatGameNames[kBockName]);
    // ReadGameLine leaves the claim null, so this item appears only when the caller has set one.
    if (facts.claim)
        Item(facts.claim);
}
