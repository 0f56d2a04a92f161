// The reason codes of the shared four-seat computer player: the byte that goes with every card
// played and names why the seat chose it. Code n is entry n of the string list
// StringList::kReasons (text 3000 + n), which the card-selection hints show. The Schafkopf and
// Skat lines add their own codes on numbers this table leaves free
// (games/schafkopf/SchafkopfReasonCodes.h, games/skat/SkatReasonCodes.h).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

// Each name follows its text; the texts are quoted where the name alone might mislead.
enum class ReasonCode : std::uint8_t {
    Highest = 1,
    SecondHighest = 2,
    TrumpUpToJack = 3, // "Play a trump card up through the Jack."
    DiamondOrHeartJack = 4,
    TrumpTen = 5,
    SpadeJack = 6,
    TrumpAce = 7, // "Play trump Ace, if you don't lose extra points."
    DiamondQueen = 8,
    Lowest = 9,
    SingletonAce = 10,
    LowestCandidate = 11,
    HighestCandidate = 12,
    LowNineToKing = 13,
    LowestPoints = 14, // the side card with the lowest point value
    LikelyWinner = 15,
    SureWinner = 16,
    LeadTen = 17,
    LeadAce = 18,
    OverplaySureWinner = 19,
    TakeTrick = 20,
    DiscardLowest = 21,
    LeastLikely = 22, // the card least likely to go through
    LowWithoutAce = 23,
    LowByRank = 24, // the lowest point value in a suit, 9 through King
    ThrowOffPoints = 25,
    ThrowOffTenOrAce = 26,
    MiddleTrump = 27,
    ExtraPointCard = 28,
    HighestValuedTrump = 29, // "beginning with the Ace"
    TrumpToWin = 30,         // "Try to win the trick."
    GameWin = 31,
    Human = 32, // the human's own card
    KeepDiamondAce = 33,
    ShowParty = 34, // weak in trumps, the seat shows the partner which party it belongs to
    PointLead = 35,
    LastTrumpStrongPartner = 36,
    SmearTen = 37,
    SmallTrump = 38,
    HighTrump = 39,
    TakeForAces = 40, // take the trick so as to lead the Aces next
    SafeMiddleTrump = 41,
    FoxToSurePartner = 43,      // the Diamond Ace to a partner who still holds a sure trump
    LowForPartnersAce = 51,     // no routine gives it
    Strategy = 52,              // a card from a strategy library
    LongSuitPartnerLast = 54,   // no routine gives it
    ShortSuitPartnerNext = 55,  // no routine gives it
    SmallTrumpOvertrumped = 56, // "my small trump will be over-trumped. (Throwing off)"
    SuitSoloistLacks = 57,      // no routine gives it
    PointsFromKing = 58,
    ShowAcesByDiscard = 59, // no routine gives it
};

// Every code of the table, in order.
inline constexpr ReasonCode kReasonCodes[] = {
    ReasonCode::Highest,
    ReasonCode::SecondHighest,
    ReasonCode::TrumpUpToJack,
    ReasonCode::DiamondOrHeartJack,
    ReasonCode::TrumpTen,
    ReasonCode::SpadeJack,
    ReasonCode::TrumpAce,
    ReasonCode::DiamondQueen,
    ReasonCode::Lowest,
    ReasonCode::SingletonAce,
    ReasonCode::LowestCandidate,
    ReasonCode::HighestCandidate,
    ReasonCode::LowNineToKing,
    ReasonCode::LowestPoints,
    ReasonCode::LikelyWinner,
    ReasonCode::SureWinner,
    ReasonCode::LeadTen,
    ReasonCode::LeadAce,
    ReasonCode::OverplaySureWinner,
    ReasonCode::TakeTrick,
    ReasonCode::DiscardLowest,
    ReasonCode::LeastLikely,
    ReasonCode::LowWithoutAce,
    ReasonCode::LowByRank,
    ReasonCode::ThrowOffPoints,
    ReasonCode::ThrowOffTenOrAce,
    ReasonCode::MiddleTrump,
    ReasonCode::ExtraPointCard,
    ReasonCode::HighestValuedTrump,
    ReasonCode::TrumpToWin,
    ReasonCode::GameWin,
    ReasonCode::Human,
    ReasonCode::KeepDiamondAce,
    ReasonCode::ShowParty,
    ReasonCode::PointLead,
    ReasonCode::LastTrumpStrongPartner,
    ReasonCode::SmearTen,
    ReasonCode::SmallTrump,
    ReasonCode::HighTrump,
    ReasonCode::TakeForAces,
    ReasonCode::SafeMiddleTrump,
    ReasonCode::FoxToSurePartner,
    ReasonCode::LowForPartnersAce,
    ReasonCode::Strategy,
    ReasonCode::LongSuitPartnerLast,
    ReasonCode::ShortSuitPartnerNext,
    ReasonCode::SmallTrumpOvertrumped,
    ReasonCode::SuitSoloistLacks,
    ReasonCode::PointsFromKing,
    ReasonCode::ShowAcesByDiscard,
};

// The byte the play log and the card doors carry.
constexpr int Reason(ReasonCode code) {
    return static_cast<int>(code);
}

// The string list of the reason texts: its entry n is text 3000 + n.
// The codes the hints window explains run from 1 to this one: the shared codes, then the game
// lines' own above them (games/skat/SkatReasonCodes.h).
inline constexpr int kLastReasonCode = 68;
static_assert(kLastReasonCode > Reason(std::ranges::max(kReasonCodes)));

// A game line's own codes (an enumeration's table): none reuses a shared code or another of the
// table, and each lies in the hints window's range.
template <typename Code, std::size_t N>
constexpr bool AreOwnReasonsApart(const Code (&own)[N]) {
    for (Code code : own) {
        const int n = static_cast<int>(code);
        if (n < 1 || n > kLastReasonCode)
            return false;
        for (ReasonCode shared : kReasonCodes)
            if (Reason(shared) == n)
                return false;
        int same = 0;
        for (Code other : own)
            same += other == code ? 1 : 0;
        if (same != 1)
            return false;
    }
    return true;
}
