/*
 * Turns a played Doppelkopf deal into its bill, a list of valued items whose sum is the worth of
 * the game. SettleGame leads the way: it reads and completes the parties, enters the cards caught,
 * reads each party's highest level and compares the card points with the targets to pick whose
 * bill is made. The parties, the solo mark and the two levels are kept as members, and the bill
 * builders rely on them being set first. Settling also changes the game itself: party lists are
 * rewritten, and declarer, game type and extra points may be. Caught cards are appended, so
 * settling the same deal again would enter them twice.
 */
#include "games/doppelkopf/DoppelkopfSettlement.h"

#include "engine/ComputerPlayer.h"
#include "games/fourseat/GameBill.h"
#include "platform/Alerts.h"

namespace {

constexpr int kAllPoints = 240;
constexpr int kFox = kSchellenAce;     // the Diamond Ace in every game that scores extras
constexpr int kCharlie = kEichelUnter; // the Club Jack

bool IsSeatNumber(int seat) {
    return seat >= 0 && seat < kSeatCount;
}

// The level an announcement gives its party: the party calls (also those under the full-hand
// deadline) 0 Contra and 1 Re, then the levels 2 no 90 to 5 Schwarz; -1 for any other kind.
int LevelOfKind(int kind, bool firstParty) {
    // A party call counts only for the party it belongs to; from the other side it gives no level.
    // As the levels are numbered above the calls, the highest number is the strongest: Re (1) and
    // no 60 (3) together give 3.
    if (kind == 0 || kind == 8)
        return firstParty ? -1 : 0;
    if (kind == 1 || kind == 9)
        return firstParty ? 1 : -1;
    return kind >= 2 && kind <= 5 ? kind : -1;
}

} // namespace

// --- the bill ---

bool DoppelkopfSettlement::AddBillItem(GameBill& bill, int kind, int value) {
    // A full bill, or one with a damaged count, takes nothing more, and the refused item is
    // missing from the sum.
    if (bill.itemCount < 0 || bill.itemCount >= kBillMaxItems) {
        DebugBox("Bill item", bill.itemCount);
        return false;
    }
    BillItem& item = bill.items[bill.itemCount++];
    item.kind = static_cast<std::int16_t>(kind);
    item.value = static_cast<std::int16_t>(value);
    return true;
}

int DoppelkopfSettlement::SumBillItems(const GameBill& bill) {
    int sum = 0;
    for (int i = 0; i < bill.itemCount && i < kBillMaxItems; ++i)
        sum += bill.items[i].value;
    return sum;
}

bool DoppelkopfSettlement::IsListed(const GameBill& bill, int seat) const {
    // Unused places hold -1; the test for 0 or more keeps a seat of -1 from matching them.
    for (std::int16_t listed : bill.listedSeats)
        if (listed >= 0 && listed == seat)
            return true;
    return false;
}

// --- the parties ---

bool DoppelkopfSettlement::ReadParties(Parties& parties) {
    bool seen[kSeatCount] = {};
    bool damaged = false;
    auto take = [&](int entry) {
        const int seat = game_.partyLists[entry];
        if (seat == -1)
            return -1;
        // A seat out of range or listed twice counts as an empty place. The damage is reported
        // once after reading, and the settlement goes on with what is left.
        if (!IsSeatNumber(seat) || seen[seat]) {
            damaged = true;
            return -1;
        }
        seen[seat] = true;
        return seat;
    };
    // Gaps are closed while reading: first-party entries -1 and 2 become 2 and -1. An empty first
    // place therefore means an empty party.
    int filled = 0;
    for (int i = 0; i < 2; ++i) {
        const int seat = take(i);
        if (seat != -1)
            parties.first[filled++] = seat;
    }
    filled = 0;
    for (int i = 0; i < 3; ++i) {
        const int seat = take(2 + i);
        if (seat != -1)
            parties.second[filled++] = seat;
    }
    if (damaged)
        DebugBox("Party list", game_.partyLists[0]);
    if (parties.first[0] == -1) {
        DebugBox("No first party", game_.partyLists[0]);
        return false;
    }
    return true;
}

void DoppelkopfSettlement::CompleteParties(Parties& parties) {
    // The second party needs at least two seats, and outside a solo the first party needs two as
    // well.
    const bool incomplete = parties.second[0] == -1 || parties.second[1] == -1 ||
                            (!game_.IsSoloGame() && parties.first[1] == -1);
    if (incomplete) {
        // A marriage nobody joined, a silent solo, a claim in an open game: the first party's
        // first seat played alone.
        parties.first[1] = -1;
        // The game is rewritten as a suit solo, so IsSoloGame answers differently from here on;
        // SettleGame asks it only after this call.
        game_.declarer = parties.first[0];
        game_.gameType = {0, kWordSuitSolo};
    } else if (game_.IsSoloGame() && parties.first[1] != -1) {
        DebugBox("Soloist's partner", parties.first[1]);
        parties.first[1] = -1;
    }
    // The second party is rebuilt as whoever is not in the first, in seat order. First party 2
    // alone gives 0, 1, 3; first party 0 and 2 gives 1, 3 and an empty third place.
    int entry = 0;
    for (int seat = 0; seat < kSeatCount; ++seat)
        if (seat != parties.first[0] && seat != parties.first[1])
            parties.second[entry++] = seat;
    if (entry < 3)
        parties.second[2] = -1;
    // Written back so that CollectCaughtCards, which reads the lists anew, sees the completed
    // parties.
    for (int i = 0; i < 2; ++i)
        game_.partyLists[i] = static_cast<std::int16_t>(parties.first[i]);
    for (int i = 0; i < 3; ++i)
        game_.partyLists[2 + i] = static_cast<std::int16_t>(parties.second[i]);
}

int DoppelkopfSettlement::ReadLevel(bool firstParty) const {
    const int* seats = firstParty ? parties_.first : parties_.second;
    const int count = firstParty ? 2 : 3;
    int entries = game_.announcementCount;
    // The count is brought within the array before the loop. As the method is const, the game's
    // own number stays unchanged.
    if (entries < 0 || entries > kMaxAnnouncements)
        entries = entries < 0 ? 0 : kMaxAnnouncements;
    // -1 means the party announced nothing, which differs from 0, a plain Contra. Otherwise the
    // highest level of its seats stands for the whole party.
    int level = -1;
    for (int i = 0; i < entries; ++i) {
        const AnnouncementEntry& entry = game_.announcements[i];
        for (int k = 0; k < count; ++k)
            if (seats[k] != -1 && seats[k] == entry.seat) {
                const int l = LevelOfKind(entry.kind, firstParty);
                level = l > level ? l : level;
            }
    }
    return level;
}

int DoppelkopfSettlement::ClampedBonusCount() {
    if (game_.bonusCount < 0 || game_.bonusCount > kMaxBonuses) {
        DebugBox("Extra points", game_.bonusCount);
        // The stored count is corrected too, so the code that indexes the list afterwards stays
        // inside it.
        game_.bonusCount = static_cast<std::int16_t>(game_.bonusCount < 0 ? 0 : kMaxBonuses);
    }
    return game_.bonusCount;
}

void DoppelkopfSettlement::AddExtraPoint(int seat, int kind) {
    // With the list full the extra point is dropped after the notice.
    if (ClampedBonusCount() >= kMaxBonuses) {
        DebugBox("Extra points full", kind);
        return;
    }
    game_.bonuses[game_.bonusCount++] = {static_cast<std::int16_t>(seat),
                                         static_cast<std::int16_t>(kind)};
}

bool DoppelkopfSettlement::TookTrick(const int* seats, int count) const {
    for (int k = 0; k < count; ++k)
        if (seats[k] != -1 && game_.tricksWon[seats[k]] > 0)
            return true;
    return false;
}

int DoppelkopfSettlement::PartyPoints(bool firstParty) const {
    int first = 0;
    for (int seat : parties_.first)
        if (seat != -1)
            first += game_.cardPoints[seat];
    // The second party gets the rest of 240, so the two always add up: 130 for the first leaves
    // 110.
    return firstParty ? first : kAllPoints - first;
}

// --- extra points caught at the end ---

void DoppelkopfSettlement::CollectCaughtCards() {
    Parties parties;
    // The parties are read into a local copy, so this does not depend on the members. In a solo
    // nothing is caught.
    if (game_.IsSoloGame() || !ReadParties(parties))
        return;
    ClampedBonusCount();
    const bool charlie = game_.ClubUnterCaughtScores();
    const bool fox = game_.DiamondAceCaughtScores();
    // The test for -1 keeps an empty partner place from counting as a member of the first party.
    auto isFirst = [&parties](int seat) {
        return seat == parties.first[0] || (seat != -1 && seat == parties.first[1]);
    };
    auto enter = [this](int winner, int kind) { AddExtraPoint(winner, kind); };
    // Per trick the Club Jacks first, then the Diamond Aces, each in seat order.
    for (const TrickRecord& trick : game_.tricks) {
        const int w = trick.winner;
        // A record without a valid winner is skipped, as there is nobody to credit.
        if (!IsSeatNumber(w))
            continue;
        // The card scores only when it came from the other party, and the point goes to the
        // trick's winner. Two such cards in one trick make two entries.
        auto collect = [&](int card, int kind) {
            for (int seat = 0; seat < kSeatCount; ++seat)
                if (seat != w && trick.cards[seat] == card && isFirst(seat) != isFirst(w))
                    enter(w, kind);
        };
        if (charlie)
            collect(kCharlie, kExtraCharlieCaught);
        if (fox)
            collect(kFox, kExtraFoxCaught);
    }
}

// --- targets and the outcome ---

int DoppelkopfSettlement::PartyTarget(bool firstParty, int a, int b) {
    const int own = firstParty ? a : b;
    // An announced level needs enough points to keep the opponents below its limit: 151 leaves
    // them 89, 181 leaves 59 and 211 leaves 29.
    switch (own) {
    case 2:
        return 151;
    case 3:
        return 181;
    case 4:
        return 211;
    case 5:
        return 240;
    default:
        break;
    }
    // Without a level from 2 up the two targets add up to 241, so just one party can reach its
    // own. Normally the first needs 121 and the second wins at 120 each; if only Contra was said,
    // the first needs 120 and the second 121.
    if (firstParty)
        return a == 1 ? 121 : (b != -1 ? 120 : 121);
    return b == 0 && a == -1 ? 121 : 120;
}

// Schwarz is reached by taking every trick, not by the points: a trick without points still
// beats it.
bool DoppelkopfSettlement::ReachesTarget(bool firstParty, int points) const {
    const int own = firstParty ? firstLevel_ : secondLevel_;
    if (own == 5)
        return firstParty ? !TookTrick(parties_.second, 3) : !TookTrick(parties_.first, 2);
    return points >= PartyTarget(firstParty, firstLevel_, secondLevel_);
}

int DoppelkopfSettlement::SettleGame(GameBill& bill) {
    // Cleared before the early returns, so a deal without play or without a first party leaves an
    // empty bill worth 0.
    bill.itemCount = 0;
    for (auto& seat : bill.listedSeats)
        seat = -1;
    bill.perOpponent = 1;
    bill.cardPoints = 0;
    bill.value = 0;
    const GameTypeWord word = game_.gameType.word;
    if (word == kModThrowIn || word == kModExchange)
        return 0;
    parties_ = Parties{};
    if (!ReadParties(parties_))
        return 0;
    ClampedBonusCount();
    CompleteParties(parties_);
    // Read after CompleteParties, which may have turned the game into a solo.
    solo_ = game_.IsSoloGame();
    // A solo scores no extra points: the notes of a marriage's first tricks are dropped with
    // the marriage.
    if (solo_)
        game_.bonusCount = 0;
    // Runs after the parties are complete and before a bill is made, since the extra points item
    // counts these entries.
    CollectCaughtCards();
    firstLevel_ = ReadLevel(true);
    secondLevel_ = ReadLevel(false);
    const int a = firstLevel_;
    const int b = secondLevel_;
    const int p1 = PartyPoints(true);
    // A party that missed its level can lose to one that promised nothing. With no 90 said by the
    // first party and 130 points, it misses 151; the second has only 110 but no level of its own,
    // so it wins. If both said no 90 and have 120 each, neither wins outright.
    if (ReachesTarget(true, p1))
        SettleWinner(bill, true);
    else if (ReachesTarget(false, kAllPoints - p1) || b == -1 || b == 0)
        SettleWinner(bill, false);
    else if (a == -1 || a == 1)
        SettleWinner(bill, true);
    else
        SettleNeither(bill);
    return bill.value;
}

// --- the bills ---

void DoppelkopfSettlement::StartBill(GameBill& bill, bool firstParty) {
    bill.itemCount = 0;
    const int* seats = firstParty ? parties_.first : parties_.second;
    // The first party has only two places, so the third is set to -1 without reading past its
    // array.
    for (int i = 0; i < 3; ++i)
        bill.listedSeats[i] = static_cast<std::int16_t>(i < (firstParty ? 2 : 3) ? seats[i] : -1);
}

void DoppelkopfSettlement::AddPartyCallItems(GameBill& bill) {
    // The two tests differ because Re is level 1 and Contra level 0. A higher level counts as the
    // party call too, even if that was not announced separately.
    if (firstLevel_ > 0)
        AddBillItem(bill, kDkReAnnounced, 2);
    if (secondLevel_ >= 0)
        AddBillItem(bill, kDkContraAnnounced, 2);
}

void DoppelkopfSettlement::AddLevelItems(GameBill& bill, int level, bool merge) {
    for (int l = 2; l <= level && l <= 5; ++l) {
        // Levels add up: level 4 brings the items for 2, 3 and 4. With merge an item already on
        // the bill is raised instead of repeated: winner level 3 and then loser level 2 give kind
        // 8 the value 2 and kind 9 the value 1.
        const int kind = l + 6;
        BillItem* same = nullptr;
        for (int i = 0; merge && i < bill.itemCount && i < kBillMaxItems; ++i)
            if (bill.items[i].kind == kind)
                same = &bill.items[i];
        if (same)
            ++same->value;
        else
            AddBillItem(bill, kind, 1);
    }
}

void DoppelkopfSettlement::AddUnderItems(GameBill& bill, int points) {
    // The points are the billed party's own: 151 leaves the others 89. The steps add up, so 215
    // points bring all three items.
    if (points > 150)
        AddBillItem(bill, kDkUnder90, 1);
    if (points > 180)
        AddBillItem(bill, kDkUnder60, 1);
    if (points > 210)
        AddBillItem(bill, kDkUnder30, 1);
    if (points < kAllPoints)
        return;
    // All 240 points are not enough if a seat off the bill took a trick. StartBill must have
    // listed the party's seats before this.
    for (int seat = 0; seat < kSeatCount; ++seat)
        if (!IsListed(bill, seat) && game_.tricksWon[seat] > 0)
            return;
    AddBillItem(bill, kDkSchwarz, 1);
}

void DoppelkopfSettlement::AddAgainstBidItems(GameBill& bill, int level, int points) {
    static const int kReached[4] = {120, 90, 60, 30};
    // The level is the opponents', the points are the billed party's. Against no 60 (level 3), 95
    // points miss 120 but reach 90 and bring one item; 125 points bring two.
    for (int l = 2; l <= level && l <= 5; ++l)
        if (points >= kReached[l - 2])
            AddBillItem(bill, kDk120AgainstNo90 + (l - 2), 1);
}

void DoppelkopfSettlement::AddExtraPointsItem(GameBill& bill) {
    if (solo_ || game_.IsSoloGame())
        return;
    const int count = ClampedBonusCount();
    int balance = 0;
    // Points of the billed party count up, those of the others down: three against one gives 2.
    // The balance can be negative and is entered even when it is 0.
    for (int i = 0; i < count; ++i)
        balance += IsListed(bill, game_.bonuses[i].seat) ? 1 : -1;
    AddBillItem(bill, kDkExtraPoints, balance);
}

void DoppelkopfSettlement::SettleWinner(GameBill& bill, bool firstParty) {
    // The seats are listed first, because the Schwarz and extra points items look them up on the
    // bill.
    StartBill(bill, firstParty);
    bill.perOpponent = 1;
    AddBillItem(bill, kDkWon, 1);
    // The extra item for winning as the second party is not given against a soloist.
    if (!firstParty && !solo_)
        AddBillItem(bill, kDkAgainstClubQueens, 1);
    // The winner's party call first, then the loser's.
    if (firstParty) {
        AddPartyCallItems(bill);
    } else {
        if (secondLevel_ >= 0)
            AddBillItem(bill, kDkContraAnnounced, 2);
        if (firstLevel_ > 0)
            AddBillItem(bill, kDkReAnnounced, 2);
    }
    const int points = PartyPoints(firstParty);
    const int winnerLevel = firstParty ? firstLevel_ : secondLevel_;
    const int loserLevel = firstParty ? secondLevel_ : firstLevel_;
    AddUnderItems(bill, points);
    // The winner's levels go in first, so that the loser's can be merged into them. Both raise the
    // value for the winner.
    AddLevelItems(bill, winnerLevel, false);
    AddLevelItems(bill, loserLevel, true);
    AddAgainstBidItems(bill, loserLevel, points);
    AddExtraPointsItem(bill);
    bill.cardPoints = static_cast<std::int16_t>(points);
    // A first party that said no 90 and took 155 points gets 1 for winning, 2 for Re, 1 for under
    // 90 and 1 for the level, which is 5 before extra points.
    bill.value = static_cast<std::int16_t>(SumBillItems(bill));
}

void DoppelkopfSettlement::BuildPartyBill(GameBill& bill, bool firstParty) {
    StartBill(bill, firstParty);
    // Set to 0 here, where a bill with an outright winner has 1.
    bill.perOpponent = 0;
    AddBillItem(bill, kDkWon, 1);
    AddPartyCallItems(bill);
    const int points = PartyPoints(firstParty);
    AddUnderItems(bill, points);
    // Outside a solo the missed levels bring no items of their own; they count only through the
    // against-bid items below.
    if (solo_) {
        AddLevelItems(bill, firstLevel_, false);
        AddLevelItems(bill, secondLevel_, true);
    }
    AddAgainstBidItems(bill, firstParty ? secondLevel_ : firstLevel_, points);
    AddExtraPointsItem(bill);
    bill.cardPoints = static_cast<std::int16_t>(points);
    bill.value = static_cast<std::int16_t>(SumBillItems(bill));
}

// Neither party reached its target: each party's bill is made, and the one with the greater
// sum is taken (the second party's on equal sums).
void DoppelkopfSettlement::SettleNeither(GameBill& bill) {
    // Each copy starts from the cleared bill and gets its own seats, so building one does not
    // affect the other.
    GameBill first = bill;
    GameBill second = bill;
    // With no 90 said by both, 120 points each and no extra points, either bill has 1 for winning,
    // 2 for Re, 2 for Contra and 1 for reaching 120. At 6 each the second party's is taken.
    BuildPartyBill(first, true);
    BuildPartyBill(second, false);
    bill = first.value > second.value ? first : second;
}
