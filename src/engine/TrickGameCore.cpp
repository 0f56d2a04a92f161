/*
 * Keeps the state of a four-seat trick game: it resets a series and a deal, answers questions
 * about deck, trumps and card order, and moves the saved region to and from a byte image. The card
 * rules build on each other and on gameType: the trump ranks of its word feed IsTrump, which feeds
 * GetSuitGroup, GetHigherCard and GetNextLowerCard, so gameType must be set before they are asked.
 * Rule questions go to the attached rules record and fall back to fixed answers without one.
 * NewGame sets up the series and the play logs; NewDeal then clears what belongs to one deal.
 */
#include "engine/TrickGameCore.h"

#include <cstddef>
#include <type_traits>

#include "engine/EngineServices.h"
#include "records/OptionRecordLayouts.h"

namespace {

// Groups per masked word in the four-seat double deck: trump group (or own suit), Herz when it
// is not the trump suit, and any other plain suit; the second figure of a pair is the deck
// without nines.
struct DeckCounts {
    int trump, trumpShort, herz, herzShort, plain, plainShort;
};

// Rank codes of the trump ranks, highest first.
struct TrumpRankRow {
    // At most three ranks fit: the scans in IsRankInTrumpList and GetHigherCard stop at the -1,
    // not at the length, so the last place must stay -1.
    int ranks[4]; // ended by -1
    int length;
};

// The order inside a row is the order of strength, so kWordOberUnter and kWordUnterOber differ
// only in which rank beats the other. A word without a case, such as kWordPureSuitSolo, gets an
// empty row, and then the trump suit alone makes trumps.
TrumpRankRow TrumpRanksFor(GameTypeWord bits) {
    switch (bits) {
    case 0:
    case kWordNormal:
    case kWordSuitSolo:
    case kWordOberUnter:
    case kWordMarriage:
    case kWordYou:
        return {{kRankOber, kRankUnter, -1, -1}, 2};
    case kWordUnterSolo:
    case kWordSuitUnter:
        return {{kRankUnter, -1, -1, -1}, 1};
    case kWordOberSolo:
    case kWordSuitOber:
        return {{kRankOber, -1, -1, -1}, 1};
    case kWordUnterKing:
        return {{kRankUnter, kRankKing, -1, -1}, 2};
    case kWordUnterOber:
        return {{kRankUnter, kRankOber, -1, -1}, 2};
    case kWordKingSolo:
        return {{kRankKing, -1, -1, -1}, 1};
    case kWordOberUnterKing:
        return {{kRankOber, kRankUnter, kRankKing, -1}, 3};
    default:
        return {{-1, -1, -1, -1}, 0};
    }
}

} // namespace

TrickGameCore::TrickGameCore() = default;

TrickGameCore::~TrickGameCore() {
    // playLogs owns the handles and the seat blocks hold copies of the same ones, so each handle
    // is disposed once here and the copy is only set to null.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        DisposeHandle(playLogs[seat]);
        playLogs[seat] = nullptr;
        seats[seat].playLog = nullptr;
    }
}

// --- rules record ---

bool TrickGameCore::IsShortDeck() {
    return rules && rules->withoutNines != 0;
}
bool TrickGameCore::RequiredSoloRule() {
    return rules && rules->requiredSolos != 0;
}
// Without a rules record this answers 1, while the yes/no rules around it answer false, which also
// means a deck with nines.
int TrickGameCore::RequiredSoloCount() {
    return rules ? rules->requiredSoloCount : 1;
}
bool TrickGameCore::ClubUnterCaughtScores() {
    return rules && rules->charlieCaughtPoint != 0;
}
bool TrickGameCore::DiamondAceCaughtScores() {
    return rules && rules->foxCaughtPoint != 0;
}
bool TrickGameCore::SecondHeartTenWins() {
    return rules && rules->secondHeartTenWins != 0;
}
bool TrickGameCore::ClubUnterLastTrickScores() {
    return rules && rules->charlieLastTrickPoint != 0;
}
bool TrickGameCore::DiamondAceLastTrickScores() {
    return rules && rules->foxLastTrickPoint != 0;
}
int TrickGameCore::SoloistLeads() {
    return rules ? rules->soloistLeads : 0;
}

int TrickGameCore::GetSpecialTopCard() const {
    return rules ? rules->specialTopCard : kSchellenNine;
}

// --- profile tests ---

bool TrickGameCore::IsProfileAbove(int seat, int limit) const {
    // EvaluateGameTypes sets the seat to move to -1: no seat is strong then.
    return IsSeat(seat) && seats[seat].profile > limit;
}
// A profile is 5 x level + style with styles 1 to 5, so the limits 5, 10 and 15 ask for level 1, 2
// or 3 at least: profile 10 is level 1 and fails the test for 10, profile 11 is level 2 and
// passes.
bool TrickGameCore::IsSeatToMoveAbove5() {
    return IsProfileAbove(seatToMove, 5);
}
bool TrickGameCore::IsSeatToMoveAbove10() {
    return IsProfileAbove(seatToMove, 10);
}
bool TrickGameCore::IsProfileAbove10(const SeatBlock& block) {
    return block.profile > 10;
}
bool TrickGameCore::IsSeatToMoveAbove15() {
    return IsProfileAbove(seatToMove, 15);
}
bool TrickGameCore::IsProfileAbove15(const SeatBlock& block) {
    return block.profile > 15;
}

// --- new series and deal ---

PlayLog* TrickGameCore::GetPlayLog(int seat) const {
    return IsSeat(seat) ? static_cast<PlayLog*>(playLogs[seat]) : nullptr;
}

void TrickGameCore::ResetPlayLog(int seat, bool clearEntries) {
    // A new series reuses the seat's log: a fresh handle per series would fill the handle
    // table. A log whose allocation failed earlier is tried again.
    Handle log = playLogs[seat];
    if (log) {
        if (GetHandleSize(log) != kPlayLogSize)
            if (Handle resized = SetHandleSize(log, kPlayLogSize))
                log = resized;
    } else {
        log = NewHandle(kPlayLogSize);
    }
    // Resizing may hand back a different handle, so both the owning entry and the seat's copy are
    // written again; a stale copy in the seat block would point at memory given up.
    playLogs[seat] = log;
    seats[seat].playLog = log;
    if (auto* entries = GetPlayLog(seat)) {
        // A new deal passes false: the old card and reason bytes stay in the log, but count 0 and
        // the cleared order mark them as unused. A new series passes true and wipes the entries
        // too.
        if (clearEntries)
            *entries = PlayLog{};
        entries->count = 0;
        for (auto& order : entries->order)
            order = 0;
    }
}

void TrickGameCore::NewGame() {
    Self();
    playerVersion = kPlayerVersion;
    marriageTrick = 0;
    keepPlayLogs = 1;
    gamesPlayed = 0;
    seriesLength = -1;
    watchPlaces = 0;
    dryRun = 0;
    dryRunIndex = -1;
    dryRunReason = -1;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (keepPlayLogs) {
            ResetPlayLog(seat, true);
            if (MemError() != kNoErr && !quietOnNoMemory)
                DebugBox("Play log", seat);
        } else {
            seats[seat].playLog = nullptr;
        }
        placeRecords[seat].reserved[0] = 0;
        placeRecords[seat].reserved[1] = 0;
        announceDeferred[seat] = -1;
        seats[seat].strategyIndex = -1;
    }
    // Seat 0 is a real seat, so an empty list entry has to be -1, which ListHoldsSeat matches with
    // no seat.
    for (auto& p : moverPartners)
        p = -1;
    for (auto& p : moverOpponents)
        p = -1;
    for (auto& p : firstPartyView)
        p = -1;
    for (auto& p : secondPartyView)
        p = -1;
    moverOpponentCount = 0;
    playForPartner = 0;
    contestTrick = 1;
    timingExcludedSeat = -1;
    for (auto& s : playTimeArea)
        s = 0;
    spare = 0;
    reStyle = 0;
    reNo90Style = 0;
    contraStyleSeat = -1;
    contraSignalSeat = contraStyleSeat;
    contraStyle = 0;
    contraNo90Style = 0;
    for (auto& block : seats) {
        block.usesProfileStyle = 0;
        block.momentTiming = 0;
        block.styleLead[0] = block.styleLead[1] = 0;
        for (auto& mark : block.suitSignalMarks)
            mark = 0;
        block.observerCount = 0;
        block.observerFlag = 0;
        block.longSuitLeadLevel = 0;
        block.loserCount = 0;
        // Settings 10 and 11 keep their values over a new series. The others stay 0 until
        // InitSeatStyle fills them from the rules record or the profile.
        for (int n = 1; n <= kStyleSettingCount; ++n)
            if (n != 10 && n != 11)
                StyleSetting(block, n) = 0;
        block.plannedLevel = -1;
    }
    // Comes last, when each seat's strategyIndex is already -1 and the style settings are reset,
    // so nothing set up by the strategy start is overwritten here.
    StartStrategy();
}

void TrickGameCore::ResetEvidence() {}

// Works in two passes: first the deal's fields go to zero, then those whose empty state is not
// zero get their real starting value, such as -1 for a seat not known. The order matters, since
// the first pass would wipe the values of the second. Style settings 1 to 38 are left alone, as
// they belong to the series.
void TrickGameCore::NewDeal(bool keepTricks) {
    // Has to run before tricks is cleared further down, or the copy would hold only blank records.
    for (int t = 0; t < kTrickCount; ++t)
        previousTricks[t] = keepTricks ? tricks[t] : TrickRecord{};

    // Everything from the bidding phases up to the seat blocks.
    for (auto& phase : seatBidPhase)
        phase = 0;
    announcementCount = 0;
    for (auto& entry : announcements)
        entry = {};
    declarer = 0;
    gameType = {0, 0};
    leader = 0;
    for (auto& entry : partyLists)
        entry = 0;
    seatToMove = 0;
    for (int seat = 0; seat < kSeatCount; ++seat)
        tricksWon[seat] = cardPoints[seat] = trickCards[seat] = 0;
    bonusCount = 0;
    for (auto& bonus : bonuses)
        bonus = {};
    trickNumber = 0;
    marriageTrick = 0;
    for (auto& trick : tricks)
        trick = {};
    for (auto& row : playedCounts)
        for (auto& count : row)
            count = 0;
    for (auto& mask : playedMasks)
        mask = 0;
    for (auto& estimate : seatEstimates)
        estimate = {};
    for (auto& kind : announcedKinds)
        kind = 0;
    // The evidence and announcement area, up to the play-time shorts.
    for (auto& row : evidence)
        for (auto& mark : row)
            mark = 0;
    cardExchanged = 0;
    spare = reStyle = reNo90Style = 0;
    contraStyleSeat = contraSignalSeat = contraStyle = contraNo90Style = 0;
    for (auto& mark : reservationMarks)
        mark = 0;
    for (auto& record : announceRecords)
        record = {};
    for (auto& row : lineBytes)
        for (auto& b : row)
            b = 0;
    for (auto& count : solosPlayed)
        count = 0;

    for (auto& entry : partyLists)
        entry = -1;
    marriageTrick = 0;
    cardExchanged = 0;
    // Replaces the zero word set above, so card questions asked before the bidding ends are
    // answered as for a normal game with trump suit 0.
    gameType = {0, kWordNormal};
    spare = reStyle = reNo90Style = 0;
    contraStyleSeat = -1;
    contraSignalSeat = contraStyleSeat;
    contraStyle = contraNo90Style = 0;
    // Both special-card seats are facts of one deal only.
    diamondAcesSeat = -1;
    specialPairSeat = -1;

    ResetEvidence();

    announceClock = 0;
    announceClockSeat = -1;
    pauseSeen = 0;
    lastComputerCardTime = 0;
    announcedAfterPause = 0;
    for (auto& count : solosPlayed)
        count = 0;

    for (int seat = 0; seat < kSeatCount; ++seat) {
        HandPlaceRecord& record = placeRecords[seat];
        for (auto& place : record.places)
            place = 0;
        for (int g = 0; g < kGroupCount; ++g) {
            record.minSize[g] = record.maxSize[g] = record.exactSize[g] = -1;
            // The highest card a seat could hold starts at the top code of each suit, 8, 16, 24
            // and 32. The trump group starts at 0, because its top card depends on a game type
            // still to be chosen.
            record.topCard[g] = static_cast<std::int16_t>(g < 4 ? 8 * (g + 1) : 0);
        }
        SeatBlock& block = seats[seat];
        // Hand through the type evaluations: the profile and bid go too; the lines set them.
        for (auto& card : block.hand)
            card = 0;
        for (auto& count : block.groupCount)
            count = 0;
        block.aceMask = block.tenMask = block.oberMask = block.unterMask = block.kingMask = 0;
        block.aceCount = block.tenCount = block.oberCount = block.unterCount = block.kingCount = 0;
        // With the profile at 0 the seat fails the strength tests and UsesConventions, so the
        // profile must be set again before InitSeatStyle is run for a seat with profile style.
        block.profile = 0;
        block.bid = {0, 0};
        block.inDeclarerParty = 0;
        block.lineFlag = 0;
        block.leadFlag = 0;
        for (auto& row : block.groupEval)
            for (auto& v : row)
                v = 0;
        for (auto& v : block.typeEval)
            v = 0;
        // A seat is certain of itself (100) and neutral about the other three (0, the middle of
        // -100 to 100).
        for (int other = 0; other < kSeatCount; ++other)
            block.partyBelief[other] = static_cast<std::int16_t>(other == seat ? 100 : 0);
        if (keepPlayLogs)
            ResetPlayLog(seat, false);
        block.strategyIndex = -1;
        for (auto& v : block.strategyGroupMap)
            v = -1;
        for (int suit = 0; suit < 4; ++suit)
            block.suitSignalMarks[suit] = block.suitSignalValues[suit] = 0;
        block.observerCount = 0;
        block.observerFlag = 0;
        block.plannedLevel = -1;
        reservationMarks[seat] = 0;
        AnnouncementRecord& announce = announceRecords[seat];
        for (auto& group : announce.groups) {
            group[0] = -1;
            group[1] = 0;
            group[2] = -1;
            group[3] = 0;
        }
        announce.spare = -1;
        announce.trumpEvidence = {0, 0, 0, -1, 0};
        for (auto& b : lineBytes[seat])
            b = 0;
    }
}

// --- deck facts ---

int TrickGameCore::GetHandCapacity() {
    return kHandPlaces;
}
int TrickGameCore::GetCardsPerHand() {
    return IsShortDeck() ? 10 : 12;
}
int TrickGameCore::GetLowestRankStep() {
    return 3;
}
// Counted with CountTricksLeft, the endgame starts with 5 tricks left in the short deck (10 - 6 +
// 1) and with 4 in the full one (12 - 9 + 1).
int TrickGameCore::GetEndgameTrick() {
    return IsShortDeck() ? 6 : 9;
}

bool TrickGameCore::TestSeatFlag(int seat) {
    if (IsSeat(seat) && seats[seat].leadFlag != 0)
        return true;
    return seat == leader || SoloistLeads() != 0;
}

GameKind TrickGameCore::GetLineGameKind() {
    return GameKind::kDoppelkopf;
}
int TrickGameCore::GetSeatCount() {
    return kSeatCount;
}
int TrickGameCore::GetMaskBitsPerSuit() {
    return 2;
}
int TrickGameCore::ScaleCardCount(int count) {
    return count;
}

// --- card rules ---

int TrickGameCore::CountBits(std::uint16_t mask, std::uint16_t selector) {
    int count = 0;
    for (unsigned value = mask & selector; value != 0; value >>= 1)
        count += static_cast<int>(value & 1u);
    return count;
}

int TrickGameCore::CountWithHeartTens(std::uint16_t tenMask, std::uint16_t mask,
                                      std::uint16_t selector) {
    // The tens at bits 2 and 3 count on top of the selected cards, so the selector should leave
    // them out of mask if both come from the same cards. The low bit of the pair stands for the
    // first copy: 4 gives one ten, 0xc gives two. With tenMask 0xc, mask 0x31 and selector 0x30
    // the result is 2 + 2 = 4.
    int tens = 0;
    if ((tenMask & 0xc) == 0xc)
        tens = 2;
    else if (tenMask & 4)
        tens = 1;
    return tens + CountBits(mask, selector);
}

void TrickGameCore::GetTrumpRanks(GameTypeWord word, int* list, int* length) {
    // Four entries are written whatever the length, so the caller's array needs room for four
    // ints.
    const TrumpRankRow row = TrumpRanksFor(GameBits(word));
    for (int i = 0; i < 4; ++i)
        list[i] = row.ranks[i];
    *length = row.length;
}

bool TrickGameCore::IsRankInTrumpList(int card, const int* list) {
    for (int i = 0; list[i] != -1; ++i)
        if (RankCodeOf(card) == list[i])
            return true;
    return false;
}

// A card is trump by its suit, as the Heart Ten, or by its rank, tested in that order. The suit
// test comes first and needs no rank list, which is why a pure suit solo works with an empty one.
bool TrickGameCore::IsTrump(int card) {
    if (!IsCardCode(card))
        return false;
    if (SuitOf(card) == gameType.trumpSuit)
        return true;
    if (card == kHeartTen && IsHeartTenTop(&gameType))
        return true;
    int list[4];
    int length = 0;
    GetTrumpRanks(gameType.word, list, &length);
    return IsRankInTrumpList(card, list);
}

bool TrickGameCore::IsHeartTenTop(const GameType* type) {
    // A word of 0 counts as the normal game. kWordYou is left out although Obers and Unters are
    // trumps there too, so its highest trump is the Eichel Ober.
    const GameTypeWord bits = GameBits(type->word);
    return bits == 0 || bits == kWordNormal || bits == kWordSuitSolo || bits == kWordMarriage;
}

int TrickGameCore::GetHigherCard(int a, int b) {
    const bool top = IsHeartTenTop(&gameType);
    const bool trumpA = IsTrump(a);
    const bool trumpB = IsTrump(b);
    // From here on the tests run from the strongest claim to the weakest, and the first that
    // applies decides; moving one changes which card takes a trick.
    if (trumpB && !trumpA)
        return b;
    if (trumpA && !trumpB)
        return a;
    // Two plain cards compare by code only: callers compare cards of one group, or treat a
    // card of another plain suit as not beating.
    if (!trumpA)
        return b > a ? b : a;
    // The Schellen Ace rises over the Heart Ten and the Obers only while diamondAcesSeat names a
    // seat. The special top card goes above even that Ace, but needs specialPairSeat set as well.
    if (diamondAcesSeat != -1) {
        if (specialPairSeat != -1) {
            const int special = GetSpecialTopCard();
            if (b == special)
                return b;
            if (a == special)
                return a;
        }
        if (b == kSchellenAce)
            return b;
        if (a == kSchellenAce)
            return a;
    }
    if (top && a == kHeartTen)
        return a;
    if (top && b == kHeartTen)
        return b;
    int list[4];
    int length = 0;
    GetTrumpRanks(gameType.word, list, &length);
    // The list runs from the highest trump rank down, so the first rank found on either card
    // decides. In a normal game Unter 28 against Ober 5 goes to 5, as Ober is looked at first,
    // though its code is lower. With the same rank on both, the higher code wins, which is the
    // higher suit.
    for (int i = 0; list[i] != -1; ++i) {
        const bool rankA = RankCodeOf(a) == list[i];
        const bool rankB = RankCodeOf(b) == list[i];
        if (rankA && rankB)
            return b > a ? b : a;
        if (rankA)
            return a;
        if (rankB)
            return b;
    }
    // Neither card has a trump rank, so both are ordinary cards of the trump suit, whose codes
    // rise with strength: King 6, Ten 7, Ace 8.
    return b > a ? b : a;
}

int TrickGameCore::GetTopCard(int group) {
    if (group >= 0 && group <= 3)
        return 8 * (group + 1);
    if (group != kTrumpGroup) {
        SysBeep(1);
        return -1;
    }
    // The top trump is the highest trump rank in Eichel, the highest suit, unless the Heart Ten
    // stands above it. A pure suit solo has no trump ranks, so its top card is the suit's Ace, for
    // suit 2 code 24.
    switch (GameBits(gameType.word)) {
    case kWordNormal:
    case kWordSuitSolo:
    case kWordMarriage:
    case kWordYou:
        return IsHeartTenTop(&gameType) ? kHeartTen : kEichelOber;
    case kWordOberSolo:
    case kWordSuitOber:
    case kWordOberUnter:
    case kWordOberUnterKing:
        return kEichelOber;
    case kWordPureSuitSolo:
        return gameType.trumpSuit * 8 + 8;
    case kWordUnterSolo:
    case kWordSuitUnter:
    case kWordUnterKing:
    case kWordUnterOber:
        return kEichelUnter;
    case kWordKingSolo:
        return kEichelKing;
    default:
        return 0;
    }
}

int TrickGameCore::GetLowestTrump(int trumpSuit, GameTypeWord word) {
    const bool shortDeck = IsShortDeck();
    const int base = trumpSuit * 8;
    switch (GameBits(word)) {
    case kWordNormal:
    case kWordMarriage:
    case kWordYou:
        // trumpSuit plays no part for these words; the answer lies in suit 0, where code 6 is the
        // King, the lowest card left there once Obers and Unters are trumps and the nines are out.
        return shortDeck ? 6 : kSchellenNine;
    // Without nines the lowest card of the trump suit is the lowest rank it keeps: the Unter
    // when the Unters stay in the suit, the Ober when only the Unters left it, else the King.
    case kWordPureSuitSolo:
    case kWordSuitOber:
        return base + (shortDeck ? 4 : 3);
    case kWordSuitUnter:
        return base + (shortDeck ? 5 : 3);
    case kWordSuitSolo:
        return base + (shortDeck ? 6 : 3);
    case kWordUnterSolo:
    case kWordOberUnter:
        // In games where only ranks are trumps, the lowest trump is the weakest trump rank in suit
        // 0: Unter 4, Ober 5 or King 6. For the Ober and Unter games the weaker rank is the second
        // in the trump list.
        return 4;
    case kWordOberSolo:
    case kWordUnterOber:
        return 5;
    case kWordUnterKing:
    case kWordKingSolo:
    case kWordOberUnterKing:
        return 6;
    default:
        return 0;
    }
}

int TrickGameCore::GetLowestOfGroup(int trumpSuit, GameTypeWord word, int group) {
    if (group == kTrumpGroup || group == trumpSuit)
        return GetLowestTrump(trumpSuit, word);
    const int base = group * 8;
    // With nines in the deck, the nine is the lowest plain card in any game, since it is not among
    // the trump ranks.
    if (!IsShortDeck())
        return base + 3;
    const GameTypeWord bits = GameBits(word);
    if (IsOberUnterGame(bits))
        return base + 6;
    // Without nines the answer is the lowest rank that has not gone to the trumps: the Unter (4),
    // the Ober (5) when the Unters are gone, or the Ten (7) when Ober, Unter and King are all
    // trumps. For group 2 with kWordUnterKing that is 16 + 5 = 21.
    switch (bits) {
    case kWordPureSuitSolo:
    case kWordOberSolo:
    case kWordSuitOber:
    case kWordKingSolo:
        return base + 4;
    case kWordUnterSolo:
    case kWordSuitUnter:
    case kWordUnterKing:
        return base + 5;
    case kWordOberUnterKing:
        return base + 7;
    default:
        return base + 4;
    }
}

bool TrickGameCore::HasTwoCopies() {
    return true;
}

bool TrickGameCore::IsLineSuitGame() {
    if (GetLineGameKind() == GameKind::kSkat)
        return (gameType.word & kSkatGameMask) == 1;
    return IsSuitTrumpGame(GameBits(gameType.word));
}

int TrickGameCore::CountGroupInDeck(int group, int trumpSuit, GameTypeWord word) {
    const GameTypeWord bits = GameBits(word);
    DeckCounts counts{};
    bool suitIsTrump = false; // whether the trump suit's own group counts as trump
    switch (bits) {
    case 0:
    case kWordNormal:
    case kWordSuitSolo:
    case kWordMarriage:
        // Obers and Unters are 16 trumps, the trump suit adds its other 8 cards and the Heart Tens
        // 2 more: 26. Herz is left with 6 and the two other suits with 8 each, 48 in total. With
        // Herz as trump suit the Tens are already among its 8, hence 24. Dropping the nines takes
        // 2 from each suit.
        counts = trumpSuit == kSuitHerz ? DeckCounts{24, 22, 6, 4, 8, 6}
                                        : DeckCounts{26, 24, 6, 4, 8, 6};
        suitIsTrump = true;
        break;
    case kWordYou:
        // Obers and Unters over the trump suit, without the Heart Ten rule.
        counts = {24, 22, 8, 6, 8, 6};
        suitIsTrump = true;
        break;
    case kWordPureSuitSolo:
        counts = {12, 10, 12, 10, 12, 10};
        suitIsTrump = true;
        break;
    case kWordUnterSolo:
    case kWordOberSolo:
    case kWordKingSolo:
        // One trump rank makes 8 trumps and leaves 10 cards in each of four suits. suitIsTrump
        // stays false, so a group equal to trumpSuit is still counted as a plain suit.
        counts = {8, 8, 10, 8, 10, 8};
        break;
    case kWordSuitUnter:
    case kWordSuitOber:
        // The 8 cards of the trump rank and the 10 others of the trump suit make 18, and three
        // plain suits of 10 bring the deck to 48.
        counts = {18, 16, 10, 8, 10, 8};
        suitIsTrump = true;
        break;
    case kWordUnterKing:
    case kWordOberUnter:
    case kWordUnterOber:
        counts = {16, 16, 8, 6, 8, 6};
        break;
    case kWordOberUnterKing:
        counts = {24, 24, 6, 4, 6, 4};
        break;
    default:
        counts = {0, 0, 12, 10, 12, 10};
        break;
    }
    const bool shortDeck = IsShortDeck();
    // Tested before Herz, so that Herz as trump suit gets the trump count and not the plain Herz
    // figure.
    if (group == kTrumpGroup || (suitIsTrump && group == trumpSuit))
        return shortDeck ? counts.trumpShort : counts.trump;
    if (group == kSuitHerz)
        return shortDeck ? counts.herzShort : counts.herz;
    return shortDeck ? counts.plainShort : counts.plain;
}

int TrickGameCore::CountFreshVoidSuits(const std::int16_t*, int, int, int) {
    return 0;
}
int TrickGameCore::CountPossibleHolders(int) {
    return -1;
}
void TrickGameCore::EstimateSureTrumpTricks(int, int*, int*, int*, int*) {}
int TrickGameCore::EvaluateTrumpValue(int, int, int, int) {
    return 0;
}
bool TrickGameCore::IsSoloType(const GameType&) {
    return false;
}
int TrickGameCore::CountTrickPoints(bool) {
    return 0;
}
int TrickGameCore::GetTrickPosition(int) {
    return -1;
}
bool TrickGameCore::PlayTrumpSuitByValue(int, bool) {
    return false;
}
int TrickGameCore::GetTrickWinnerSoFar(int) {
    return -1;
}
bool TrickGameCore::StartStrategy() {
    return false;
}
TrickGameCore* TrickGameCore::LoadStrategyLibraries() {
    return this;
}
TrickGameCore* TrickGameCore::FreeStrategyLibraries() {
    return this;
}

int TrickGameCore::NextSeat(int seat) {
    // The second + 4 and % 4 keep a negative seat in range: -1 gives 0, and -3 gives 2, where a
    // single % would give -2.
    return ((seat + 1) % 4 + 4) % 4;
}
int TrickGameCore::PreviousSeat(int seat) {
    return (seat - 1) & 3;
}

// --- helpers of the card rules ---

int TrickGameCore::GetSuitGroup(int card) {
    // A trump counts in the trump group and not in its printed suit, so in a normal game an Ober
    // of suit 2 does not follow a plain lead of suit 2.
    return IsTrump(card) ? kTrumpGroup : SuitOf(card);
}

bool TrickGameCore::IsCardHigher(int a, int b) {
    if (a != b)
        return GetHigherCard(a, b) == a;
    // With two copies of one card, a counts as higher, so a should be the copy played first. Only
    // the Heart Ten can turn this round, when it tops the trumps and the rule lets the second one
    // win.
    if (a == kHeartTen && IsHeartTenTop(&gameType))
        return !SecondHeartTenWins();
    return true;
}

int TrickGameCore::GetNextLowerCard(int card) {
    if (!IsCardCode(card))
        return -1;
    const int group = GetSuitGroup(card);
    const int trumpSuit = gameType.trumpSuit;
    const int low = GetLowestOfGroup(trumpSuit, gameType.word, group);
    const bool top = IsHeartTenTop(&gameType);
    if (group != kTrumpGroup) {
        if (card == low)
            return -1;
        // Trumps sitting between plain cards are stepped over. With nines and suit 0 as trump in a
        // normal game, King 22 skips Ober 21 and Unter 20 and gives the nine, 19.
        for (int lower = card - 1; lower >= low && SuitOf(lower) == SuitOf(card); --lower)
            if (!IsTrump(lower))
                return lower;
        return -1;
    }
    int list[4];
    int length = 0;
    GetTrumpRanks(gameType.word, list, &length);
    // Below the Heart Ten comes the first trump rank in Eichel, whose codes start after 24; with
    // Obers first that is 24 + 5 = 29.
    if (card == kHeartTen && top)
        return 24 + list[0];
    for (int i = 0; i < length; ++i) {
        if (RankCodeOf(card) != list[i])
            continue;
        // Within a rank the next lower card is the same rank one suit down, 8 codes less: 29, 21,
        // 13, 5. From the lowest suit it goes on to the next trump rank in Eichel, here 28. After
        // the last rank comes the trump suit's Ace in a suit game, and nothing (-1) when only
        // ranks are trumps.
        if (SuitOf(card) > kSuitSchellen)
            return card - 8;
        if (i + 1 < length)
            return 24 + list[i + 1];
        return IsLineSuitGame() ? trumpSuit * 8 + 8 : -1;
    }
    if (SuitOf(card) != trumpSuit || card == low)
        return -1;
    // Ranks of the trump list and a topping Heart Ten already had their place higher up, so they
    // are skipped here. In a normal game with nines and trump suit 0 the run is 8, 7, 6, then 3.
    for (int lower = card - 1; lower >= low && SuitOf(lower) == trumpSuit; --lower) {
        if (IsRankInTrumpList(lower, list))
            continue;
        if (lower == kHeartTen && top)
            continue;
        return lower;
    }
    return -1;
}

bool TrickGameCore::CanFollowSuit(int seat) {
    if (!IsSeat(seat) || !IsSeat(leader))
        return false;
    // The entry at the leader's seat is the led card; 0 there means nothing is led yet, and the
    // answer is false. The test then relies on groupCount, which must match the hand as it now
    // stands.
    const int led = trickCards[leader];
    if (!IsCardCode(led))
        return false;
    return seats[seat].groupCount[GetSuitGroup(led)] != 0;
}

bool TrickGameCore::IsCardPlayed(int card, bool bothCopies) const {
    if (!IsCardCode(card))
        return false;
    // The masks are indexed by rank with 2 bits per suit, and the low bit stands for the first
    // copy played. Card 21, Ober of suit 2, tests bit 16; both copies played need 16 + 32 = 48.
    const unsigned low = 1u << (2 * SuitOf(card));
    const unsigned mask = playedMasks[RankCodeOf(card)];
    return bothCopies ? (mask & (low * 3)) == low * 3 : (mask & low) != 0;
}

// --- rules record and styles ---

void TrickGameCore::AttachRules(DoppelkopfOptions* record) {
    // The record is kept by pointer and not freed by the destructor, so it must outlive its use
    // here. Style settings are copied out of it, so a later change to them reaches a seat only
    // through InitSeatStyle. A null record leaves the styles as they were.
    rules = record;
    for (int seat = 0; seat < kSeatCount; ++seat)
        InitSeatStyle(seat);
}

void TrickGameCore::InitSeatStyle(int seat) {
    if (!IsSeat(seat) || !rules)
        return;
    SeatBlock& block = seats[seat];
    if (block.usesProfileStyle == 0) {
        for (int n = 1; n <= kStyleSettingCount; ++n)
            StyleSetting(block, n) = rules->styleSettings[n - 1];
        return;
    }
    // The listed settings are on/off switches and take 1 or 0 from the seat's conventions; the
    // remaining ones are set to the fixed value 5. UsesConventions reads the profile, so that must
    // be set first.
    static constexpr int kSwitches[] = {1, 4, 8, 10, 12, 14, 18, 20, 23, 26, 29, 31, 33, 35, 37};
    const std::int16_t conventions = UsesConventions(seat) ? 1 : 0;
    for (int n = 1; n <= kStyleSettingCount; ++n) {
        bool isSwitch = false;
        for (int s : kSwitches)
            isSwitch = isSwitch || s == n;
        StyleSetting(block, n) = isSwitch ? conventions : 5;
    }
    // Setting 6 follows the rules record even for a profile style. It has to come after the loop,
    // which would otherwise put 5 back.
    StyleSetting(block, 6) = rules->styleSettings[5];
}

bool TrickGameCore::UsesConventions(int seat) const {
    if (!IsSeat(seat))
        return false;
    const int profile = seats[seat].profile;
    // In levels these are level 2 (11 to 15) and level 4 upwards (from 21); level 3, profiles 16
    // to 20, plays without conventions.
    return (profile >= 11 && profile <= 15) || profile >= 21;
}

bool TrickGameCore::IsStyleActive(int seat) const {
    // These are settings 1 and 2. With a profile style setting 2 is 5, so there setting 1, the
    // conventions switch, decides alone.
    return IsSeat(seat) && seats[seat].styleLead[0] != 0 && seats[seat].styleLead[1] > 2;
}

int TrickGameCore::CountTricksLeft() {
    // The current trick is counted in: trick 1 of a full deck gives 12 and trick 12 gives 1.
    return GetCardsPerHand() - trickNumber + 1;
}

// --- saved region ---

namespace {

// Walks the saved fields in file order over a byte-order cursor, which writes, reads, turns
// or lists them. The live handle copy in each seat's block takes 4 bytes that mean nothing in
// a file: written as 0, skipped on reading, never turned.
class RegionCursor : public RootObject {
  public:
    explicit RegionCursor(ByteOrderCursor& io) : io_(io) {}

    template <class T> void Field(T& value) { io_.Field(value); }
    // Arrays are taken element by element in memory order, and an array of arrays comes back here
    // for each row. Elements that are structs pick their own overload below, so padding between
    // fields does not reach the file.
    template <class T, std::size_t N> void Field(T (&values)[N]) {
        for (auto& value : values)
            Field(value);
    }
    void Field(GameType& type) {
        Field(type.trumpSuit);
        Field(type.word);
    }
    void Field(HandPlaceRecord& r) {
        Field(r.reserved);
        Field(r.places);
        Field(r.minSize);
        Field(r.maxSize);
        Field(r.exactSize);
        Field(r.topCard);
    }
    void Field(AnnouncementEntry& e) {
        Field(e.kind);
        Field(e.seat);
        Field(e.beforeOwnCard);
        Field(e.timing);
        Field(e.trick);
    }
    void Field(TrickBonus& b) {
        Field(b.seat);
        Field(b.kind);
    }
    void Field(TrickRecord& t) {
        Field(t.cards);
        Field(t.leader);
        Field(t.winner);
    }
    void Field(SeatEstimate& e) {
        Field(e.voidMask);
        Field(e.voidEstimate);
        Field(e.missCount);
        Field(e.ceilingCard);
    }
    void Field(AnnouncementRecord& r) {
        Field(r.groups);
        Field(r.spare);
        Field(r.trumpEvidence.beatenCard);
        Field(r.trumpEvidence.winningCard);
        Field(r.trumpEvidence.shownCard);
        Field(r.trumpEvidence.shownBoth);
        Field(r.trumpEvidence.certainty);
    }
    // The order of these calls is the file layout that the offsets in SeatBlock.h describe;
    // adding, dropping or moving one shifts what follows it and makes older images unreadable.
    void Field(SeatBlock& s) {
        Field(s.hand);
        Field(s.groupCount);
        Field(s.aceMask);
        Field(s.tenMask);
        Field(s.oberMask);
        Field(s.unterMask);
        Field(s.kingMask);
        Field(s.aceCount);
        Field(s.tenCount);
        Field(s.oberCount);
        Field(s.unterCount);
        Field(s.kingCount);
        Field(s.profile);
        Field(s.bid);
        Field(s.partyBelief);
        Field(s.inDeclarerParty);
        Field(s.lineFlag);
        Field(s.leadFlag);
        Field(s.groupEval);
        Field(s.typeEval);
        Field(s.strategyIndex);
        Field(s.strategyGroupMap);
        Field(s.usesProfileStyle);
        Field(s.momentTiming);
        Field(s.styleLead);
        Field(s.suitSignalMarks);
        Field(s.suitSignalValues);
        Field(s.observerCount);
        Field(s.observerFlag);
        Field(s.longSuitLeadLevel);
        Field(s.loserCount);
        Field(s.styleRest);
        Field(s.plannedLevel);
        // plannedLevel ends at 316, and these 4 bytes bring the block to its saved size of 320.
        io_.Opaque(4); // the live handle belongs to this run only
    }

  private:
    ByteOrderCursor& io_;
};

} // namespace

// Writing and reading share this one walk, so the two cannot drift apart in order or size. Fields
// not listed, such as diamondAcesSeat, specialPairSeat, previousTricks and the announcement clock,
// are not saved and keep their present values after a read.
void TransferSavedRegion(TrickGameCore& g, ByteOrderCursor& cursor) {
    RegionCursor io(cursor);
    io.Field(g.playerVersion);
    io.Field(g.keepPlayLogs);
    io.Field(g.gamesPlayed);
    io.Field(g.seriesLength);
    io.Field(g.watchPlaces);
    io.Field(g.placeRecords);
    io.Field(g.seatBidPhase);
    io.Field(g.announcementCount);
    io.Field(g.announcements);
    io.Field(g.declarer);
    io.Field(g.gameType);
    io.Field(g.leader);
    io.Field(g.partyLists);
    io.Field(g.seatToMove);
    io.Field(g.tricksWon);
    io.Field(g.cardPoints);
    io.Field(g.trickCards);
    io.Field(g.bonusCount);
    io.Field(g.bonuses);
    io.Field(g.trickNumber);
    io.Field(g.marriageTrick);
    io.Field(g.tricks);
    io.Field(g.playedCounts);
    io.Field(g.playedMasks);
    io.Field(g.seatEstimates);
    io.Field(g.announcedKinds);
    io.Field(g.seats);
    io.Field(g.evidence);
    io.Field(g.cardExchanged);
    io.Field(g.spare);
    io.Field(g.reStyle);
    io.Field(g.reNo90Style);
    io.Field(g.contraStyleSeat);
    io.Field(g.contraSignalSeat);
    io.Field(g.contraStyle);
    io.Field(g.contraNo90Style);
    io.Field(g.reservationMarks);
    io.Field(g.announceRecords);
    io.Field(g.lineBytes);
    io.Field(g.solosPlayed);
    io.Field(g.playTimeArea);
}

void TransferPlayLog(PlayLog& log, ByteOrderCursor& io) {
    io.Field(log.count);
    io.Field(log.order);
    // An entry is a card byte and a reason byte, not a 16-bit value: never turned.
    io.Bytes(&log.entries[0].card, static_cast<int>(sizeof log.entries));
}

void TrickGameCore::WriteSavedRegion(std::uint8_t* bytes, bool bigEndian) const {
    // The buffer must hold kSavedRegionSize bytes. The const_cast is needed because the walk is
    // shared with reading; in write mode the fields are only a source. A walk that does not fill
    // the region exactly is reported with the offset it reached, but the caller gets no result to
    // test.
    ByteOrderCursor io(bytes, kSavedRegionSize, CursorMode::kWrite, bigEndian);
    TransferSavedRegion(const_cast<TrickGameCore&>(*this), io);
    if (!io.Complete())
        DebugBox("Saved region", io.Offset());
}

void TrickGameCore::ReadSavedRegion(const std::uint8_t* bytes, bool bigEndian) {
    ByteOrderCursor io(const_cast<std::uint8_t*>(bytes), kSavedRegionSize, CursorMode::kRead,
                       bigEndian);
    TransferSavedRegion(*this, io);
    // The image has only a placeholder for the handle, so each seat is pointed back at the log
    // this object owns.
    for (int seat = 0; seat < kSeatCount; ++seat)
        seats[seat].playLog = playLogs[seat];
}

// Places 0 and 1 take the declarer's party and places 2 to 4 the others, each in seat order, with
// -1 for the unused ones. Flags at seats 1 and 3 give 1, 3, 0, 2, -1; a lone seat 2 gives 2, -1,
// 0, 1, 3. The bounds drop a third flagged seat, which would otherwise run into the other party's
// places.
void TrickGameCore::ListPartiesFromFlags() {
    int first = 0;
    int second = 2;
    for (auto& entry : partyLists)
        entry = -1;
    for (int s = 0; s < kSeatCount; ++s) {
        if (seats[s].inDeclarerParty) {
            if (first < 2)
                partyLists[first++] = static_cast<std::int16_t>(s);
        } else if (second < 5) {
            partyLists[second++] = static_cast<std::int16_t>(s);
        }
    }
}
