/*
 * Converts between the encodings that the table, the deal state and the computer player use for
 * cards and contracts. Cards go through small rank tables that leave the suit alone. A contract
 * byte, with its Null variant and trump suit, becomes a declaration word and is parsed back from
 * one, or becomes the computer player's contract word. The functions keep no state, so they can be
 * called in any order.
 */
#include "games/skat/SkatCards.h"

#include "platform/Alerts.h"

namespace {

// New k by old k (index 0 unused).
constexpr int kToSkat[9] = {0, 1, 2, 3, 6, 8, 4, 5, 7};
// Must stay the inverse of kToSkat: the Ten goes from 4 to 6 there and from 6 back to 4 here. The
// player tables pair up the same way.
constexpr int kFromSkat[9] = {0, 1, 2, 3, 6, 7, 4, 8, 5};
constexpr int kToPlayer[9] = {0, 1, 2, 3, 5, 6, 7, 8, 4};
constexpr int kFromPlayer[9] = {0, 1, 2, 3, 8, 4, 5, 6, 7};

int Remap(int card, const int (&table)[9]) {
    if (card <= 0 || card > kSkatEmptyPlace)
        return 0;
    // Taking 1 off first keeps k = 8 in its own suit. Card 12, the natural Ten of Hearts, gives
    // suit 1 and k 4, and ToSkatRankOrder answers 8 + 6 = 14.
    const int suit = (card - 1) >> 3;
    const int k = (card - 1) % 8 + 1;
    return suit * 8 + table[k];
}

} // namespace

int ToSkatRankOrder(int card) {
    return Remap(card, kToSkat);
}
int FromSkatRankOrder(int card) {
    return Remap(card, kFromSkat);
}
int ToPlayerCardCode(int card) {
    return Remap(card, kToPlayer);
}
int FromPlayerCardCode(int card) {
    return Remap(card, kFromPlayer);
}

SkatGameType GameTypeOfContract(int contract) {
    if (contract & 0x80)
        return kSkatNull;
    if (contract & kContractGrand)
        return kSkatGrand;
    if (contract & kContractSuit)
        return kSkatSuitGame;
    if (contract & kContractNullBit)
        return kSkatNull;
    return kSkatRamsch;
}

SkatDeclarationWord MakeDeclarationWord(int contract, int nullVariant, int trumpSuit, bool hand) {
    if (IsNullContract(contract)) {
        // The hand flag lifts the variant: plain Null becomes Null Hand, and Null ouvert becomes
        // Null ouvert Hand.
        if (hand)
            return nullVariant == kNullOuvert || nullVariant == kNullOuvertHand
                       ? kDeclNullOuvertHand
                       : kDeclNullHand;
        switch (nullVariant) {
        case kNullHand:
            return kDeclNullHand;
        case kNullOuvert:
            return kDeclNullOuvert;
        case kNullOuvertHand:
            return kDeclNullOuvertHand;
        default:
            return kDeclNull;
        }
    }
    SkatDeclarationWord word = 0;
    if ((contract & kContractHand) || hand)
        word |= kDeclHand;
    if (contract & kContractSchneiderAnnounced)
        word |= kDeclSchneider;
    if (contract & kContractSchwarzAnnounced)
        word |= kDeclSchwarz;
    if (contract & kContractOuvert)
        word |= kDeclOuvert;
    if (contract & kContractGrand)
        word |= kDeclGrand;
    // For Spades, Hand, Schneider announced, contract 25 (1 + 8 + 0x10) with trump suit 2 gives
    // 0x20 + 0x40 + 0x04 = 0x64.
    if (contract & kContractSuit) {
        if (trumpSuit >= 0 && trumpSuit <= 3)
            word |= static_cast<SkatDeclarationWord>(1 << trumpSuit);
        else
            SysBeep(1);
    }
    return word;
}

void ParseDeclarationWord(SkatDeclarationWord word, std::uint8_t* contract,
                          std::uint8_t* nullVariant, std::uint8_t* trumpSuit) {
    *contract = 0;
    *nullVariant = 0;
    *trumpSuit = 0;
    if (word & kDeclNull) {
        *contract = kContractNull;
        return;
    }
    // The order must follow NullVariant, since v + 1 is stored as the variant.
    const SkatDeclarationWord nulls[3] = {kDeclNullHand, kDeclNullOuvert, kDeclNullOuvertHand};
    for (int v = 0; v < 3; ++v) {
        if (word & nulls[v]) {
            *contract = kContractNull;
            *nullVariant = static_cast<std::uint8_t>(v + 1);
            return;
        }
    }
    int c = 0;
    // The lowest trump bit wins, and any trump bit goes before Grand.
    for (int suit = 0; suit < 4 && c == 0; ++suit) {
        if (word & (1 << suit)) {
            c = kContractSuit;
            *trumpSuit = static_cast<std::uint8_t>(suit);
        }
    }
    // Grand leaves trumpSuit at 0, the number of Diamonds, so callers must look at the contract
    // before using the suit.
    if (c == 0 && (word & kDeclGrand))
        c = kContractGrand;
    if (c == 0)
        return;
    if (word & kDeclHand)
        c += kContractHand;
    if (word & kDeclSchneider)
        c += kContractSchneiderAnnounced;
    if (word & kDeclSchwarz)
        c += kContractSchwarzAnnounced;
    if (word & kDeclOuvert)
        c += kContractOuvert;
    *contract = static_cast<std::uint8_t>(c);
}

bool IsValidDeclarationWord(int word) {
    if (word <= 0 || word > 0x7FFF)
        return false;
    if (word == kDeclAllPassed || word == kDeclRamsch)
        return true;
    const int nulls = word & kDeclNullMask;
    // n & (n - 1) clears the lowest set bit, so 0 means a single bit: 0x0600 leaves 0x0400 and is
    // refused.
    if (nulls != 0)
        return word == nulls && (nulls & (nulls - 1)) == 0;
    const int games = word & 0x1F;
    const int flags = word & ~0x1F;
    // 0x1E0 covers Hand, Schneider, Schwarz and Ouvert.
    return games != 0 && (games & (games - 1)) == 0 && (flags & ~0x1E0) == 0;
}

std::uint16_t ContractWordOfDeclared(int contract, int nullVariant) {
    switch (GameTypeOfContract(contract)) {
    case kSkatNull: {
        const std::uint16_t variants[4] = {4, 132, 260, 516};
        return variants[nullVariant & 3];
    }
    case kSkatRamsch:
        return kWordRamsch;
    default:
        break;
    }
    const bool grand = GameTypeOfContract(contract) == kSkatGrand;
    std::uint16_t word = grand ? kWordGrand : kWordSuit;
    if (contract & kContractHand)
        word |= kWordHand;
    // The three announcement flags sit at the same bits in both encodings, so they are copied
    // unshifted: Grand Hand ouvert is 2 + 8 + 0x40 = 74.
    return static_cast<std::uint16_t>(word | (contract & 0x70));
}

std::uint16_t ContractWordOfRecord(int contract, int nullVariant) {
    // Bit 0x80 must go, because in this word it means Null Hand. Null ouvert, 132 with variant 2,
    // becomes 4 + 256 = 260.
    std::uint16_t word = static_cast<std::uint16_t>(contract & 0x7F);
    switch (nullVariant) {
    case kNullHand:
        return word | kWordNullHand;
    case kNullOuvert:
        return word | kWordNullOuvert;
    case kNullOuvertHand:
        return word | kWordNullOuvertHand;
    default:
        return word;
    }
}
