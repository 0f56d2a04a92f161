// The Doppelkopf table in play and at the end of a game: the computer seat's move with its
// announcements, the human's turn and announcements, the shown pairs, a claim of the rest, a
// game ended early, the end of game with bock games and statistics, taking a game back, and the
// end of a series by points, games, time and required solos.
#include <algorithm>
#include <cstring>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/fourseat/GameList.h"
#include "platform/Alerts.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/RecordCleanUp.h"

namespace {

// Points of all cards in one deal. Subtracting the four seats' cardPoints from it gives what has
// not been credited to a seat yet.
constexpr int kAllCardPoints = 240;
// Top of the announcement ladder 0 to 5. Kinds 6 and 7 below lie outside it: they show a pair and
// raise no level.
constexpr int kSchwarzAnnouncement = 5;
constexpr int kShowDiamondAces = 6;
constexpr int kShowSpecialPair = 7;

// Bits of the bock events (DoppelkopfOptions::bockEvents). The first party's announcement that
// did not win shares its bit with announcements of both parties.
constexpr std::int32_t kBockOnSchwarz = 2;
constexpr std::int32_t kBockOnLostSolo = 4;
constexpr std::int32_t kBockOnAnnouncements = 16;
constexpr std::int32_t kBockOnHeartsTrick = 32;
constexpr int kBillKindSchwarz = 5;
constexpr int kBillKindBock = 17;

// Game counters (DoppelkopfOptions::statistics).
constexpr int kGames = 0;
constexpr int kGamesWon = 1;
constexpr int kSolosAtTable = 2;
constexpr int kOwnSolosWon = 3;
constexpr int kOwnSolos = 4;
constexpr int kWonOtherParty = 5;
constexpr int kWonFirstParty = 6;
constexpr int kSeriesLists = 11;
constexpr int kSeriesPlaces = 12;
constexpr int kTournaments = 16;
constexpr int kTournamentPlaces = 17;
constexpr int kLeagues = 21;
constexpr int kListKindSeries = 1;
constexpr int kListKindTournament = 8;

// The announcement words of the computer player that make a seat wait for the human's answer.
constexpr int kWaitingReStyleA = 8;
constexpr int kWaitingReStyleB = 9;
constexpr int kWaitingContraStyle = 3;

// Guards the arrays indexed by seat; -1, used here for "no seat", fails the test.
bool IsSeat(int seat) {
    return seat >= 0 && seat < kTableSeats;
}

// The range is symmetric, so a clamped value can be negated and still fit 16 bits. A doubled value
// of 40000 becomes 32767 instead of wrapping.
std::int16_t ClampValue(int value) {
    return static_cast<std::int16_t>(std::clamp(value, -32767, 32767));
}

} // namespace

// --- the computer seat's move ---

bool DoppelkopfController::PlayComputerCard(int seat, char* text, char* secondText, bool* claim) {
    text[0] = secondText[0] = '\0';
    *claim = false;
    if (!player || !IsSeat(seat))
        return false;
    player->PrepareSeatToMove(seat);
    // Zero means this move has not paused yet. The round before the card runs only in that case,
    // otherwise the seats would be asked again after the human's answer.
    if (!announceStop) {
        const int before = player->announcementCount;
        CollectAnnouncements(text, -1);
        bool anyHuman = false;
        for (std::uint8_t computer : seatIsComputer)
            anyHuman = anyHuman || !computer;
        const bool waiting = player->reStyle == kWaitingReStyleA ||
                             player->reStyle == kWaitingReStyleB ||
                             player->contraStyle == kWaitingContraStyle;
        // The pause needs all of this at once: something new was announced, the seat is played by
        // the computer, a human sits at the table, and the computer player's style asks for an
        // answer.
        if (player->announcementCount > before && seatIsComputer[seat] && anyHuman && waiting) {
            // The human may answer first; the seat plays on the next call without asking again.
            announceStop = 1;
            return false;
        }
    }
    // Both values are taken before the card is played, because ChooseAndPlay can change them. They
    // later tell whether the move itself revealed a declarer or added an announcement.
    const bool declarerKnown = IsSeat(player->declarer);
    const int countBefore = player->announcementCount;
    std::uint8_t claimed = 0;
    player->ChooseAndPlay(seat, &claimed);
    *claim = claimed != 0;
    if (!declarerKnown)
        NoteSilentSolo();
    int next = -1;
    // A claim of the rest becomes a schwarz announcement only while the other party has no trick.
    // The first check covers the timing, the second whether this particular level may be called.
    if (*claim && !OtherPartyTookTrick(seat) && MayAnnounce(seat, &next) &&
        player->MayAnnounce(seat, kSchwarzAnnouncement, nullptr))
        player->MakeAnnouncement(seat, kSchwarzAnnouncement);
    if (player->UsesConventions(seat)) {
        const int count = player->announcementCount;
        // If playing the card already added an announcement, its seat is left out of the second
        // round. The upper bound keeps count - 1 inside the announcement array.
        const int skipped = count > countBefore && count <= kMaxAnnouncements
                                ? player->announcements[count - 1].seat
                                : -1;
        CollectAnnouncements(secondText, skipped);
    }
    // The computer player may have shown a pair during the move. The controller's copy follows
    // only on a difference, so the hand rows are not sorted again after each card.
    if (player->diamondAcesSeat != diamondAcesSeat)
        NoteDiamondAcesSeat(player->diamondAcesSeat);
    if (player->specialPairSeat != specialPairSeat)
        NoteSpecialPairSeat(player->specialPairSeat);
    // Cleared only after a card was played, so the next move starts with its own announcement
    // round.
    announceStop = 0;
    return true;
}

// Compares party flags, so partners' tricks do not count against the seat. It indexes seats
// directly and therefore needs a player and a valid seat from its caller.
bool DoppelkopfController::OtherPartyTookTrick(int seat) {
    for (int s = 0; s < kTableSeats; ++s)
        if (player->seats[s].inDeclarerParty != player->seats[seat].inDeclarerParty &&
            player->tricksWon[s] > 0)
            return true;
    return false;
}

// True when the seat to move is a human's, has no card in the current trick and the announcement
// pause has been seen. *added reports whether other seats announced something during this call.
bool DoppelkopfController::CheckHumanTurn(bool* added) {
    *added = false;
    if (!player)
        return false;
    const int seat = player->seatToMove;
    if (!IsSeat(seat) || seatIsComputer[seat] || player->trickCards[seat] != 0)
        return false;
    if (!player->pauseSeen)
        player->TrackAnnouncementTiming(seat);
    // Tested again rather than in an else branch, because TrackAnnouncementTiming may have set the
    // flag just now; the announcements are then collected in the same call.
    if (player->pauseSeen) {
        const int before = player->announcementCount;
        char text[kNameTextSize];
        // The human's own seat is passed as the one to leave out. The text is dropped here; the
        // caller learns of new announcements through the count.
        CollectAnnouncements(text, seat);
        *added = player->announcementCount > before;
    }
    return player->pauseSeen != 0;
}

// --- announcements ---

bool DoppelkopfController::MayAnnounce(int seat, int* kind) {
    std::int16_t next = -1;
    const bool may = player && player->GetNextAnnouncement(seat, &next);
    if (kind)
        *kind = next;
    return may;
}

// True when the last two announcements fell in the same trick and came from the same party, such
// as Re by one partner and a higher level by the other. Fewer than two entries give false.
bool DoppelkopfController::IsRepeatedAnnouncement() {
    if (!player)
        return false;
    const int count = std::min<int>(player->announcementCount, kMaxAnnouncements);
    if (count < 2)
        return false;
    const AnnouncementEntry& last = player->announcements[count - 1];
    const AnnouncementEntry& before = player->announcements[count - 2];
    if (last.trick != before.trick || !IsSeat(last.seat) || !IsSeat(before.seat))
        return false;
    return player->seats[last.seat].inDeclarerParty == player->seats[before.seat].inDeclarerParty;
}

bool DoppelkopfController::IsAnnounced(int seat) {
    if (!player || !IsSeat(seat))
        return false;
    const int count = std::clamp<int>(player->announcementCount, 0, kMaxAnnouncements);
    // Walks back from the newest entry and stops at the first one from another trick. This relies
    // on the entries standing in the order they were made, with the current trick's at the end.
    for (int i = count - 1; i >= 0 && player->announcements[i].trick == player->trickNumber; --i)
        if (player->announcements[i].seat == seat)
            return true;
    return false;
}

// Gives the next step for a party whose highest level so far is highest, with -1 for none. Re goes
// -1, 1, 2, 3, 4, 5; Contra goes -1, 0, 2, 3, 4, 5. After 5 the result is -1, nothing left to
// call.
int NextAnnouncementKind(bool reParty, int highest) {
    if (reParty && highest < 1)
        return 1;
    if (!reParty && highest < 0)
        return 0;
    // The Contra party's own level is 0; level 1 (Re) is not the Contra party's to raise.
    if (!reParty && highest == 1)
        return -1;
    // Only Contra at level 0 gets here, as the earlier tests have returned for every other level
    // below 1. It steps to 2 and so passes over Re's level 1.
    if (highest < 1)
        return 2;
    return highest < kSchwarzAnnouncement ? highest + 1 : -1;
}

// MayAnnounce serves only as the gate here, and the kind it delivers is not used. The result comes
// from the party's highest level, so a partner's call raises the next step for this seat too.
int DoppelkopfController::NextAnnouncement(int seat) {
    int next = -1;
    if (!player || !IsSeat(seat) || !MayAnnounce(seat, &next))
        return -1;
    const bool reParty = player->seats[seat].inDeclarerParty != 0;
    return NextAnnouncementKind(reParty, player->GetHighestAnnouncement(reParty));
}

// Judges timing alone for levels 0 to 5: a level the party has already called is not reported
// here, while IsAnnouncementOpen does test that. An invalid seat or no player counts as the wrong
// time.
bool DoppelkopfController::IsAnnouncementAtWrongTime(int seat, int kind) {
    if (!player || !IsSeat(seat))
        return true;
    if (kind == kShowDiamondAces)
        return !player->CanShowDiamondAces(seat);
    if (kind == kShowSpecialPair)
        return !player->CanShowSpecialPair(seat);
    int next = -1;
    return !MayAnnounce(seat, &next);
}

bool DoppelkopfController::IsAnnouncementOpen(int seat, int kind) {
    int next = -1;
    if (!player || !IsSeat(seat) || kind < 0 || kind > kSchwarzAnnouncement ||
        !MayAnnounce(seat, &next))
        return false;
    const bool reParty = player->seats[seat].inDeclarerParty != 0;
    const int level = player->GetHighestAnnouncement(reParty);
    // Of the two calls only the party's own: Re (1) for the Re party, Contra (0) for the other.
    if (kind <= 1 && kind != (reParty ? 1 : 0))
        return false;
    // Levels may be skipped: with the party at 2, kinds 3, 4 and 5 are open and 2 is not.
    return level < kind;
}

// Each kind is made only when the game allows it now; else nothing is marked.
bool DoppelkopfController::CanAnnounce(int kind) {
    if (!player)
        return false;
    if (kind == kShowDiamondAces)
        return player->CanShowDiamondAces(0);
    if (kind == kShowSpecialPair)
        return player->CanShowSpecialPair(0);
    if (kind < 0 || kind > kSchwarzAnnouncement)
        return false;
    int next = -1;
    // Asks for seat 0, as Announce does. Passing the general timing test is not enough; the wanted
    // level itself must also be allowed.
    return MayAnnounce(0, &next) && player->MayAnnounce(0, kind, nullptr);
}

// Checks again through CanAnnounce, so callers need not ask first. The pairs are recorded by the
// Note methods, which also sort the hands; levels go into the computer player's list.
bool DoppelkopfController::Announce(int kind) {
    if (!CanAnnounce(kind))
        return false;
    if (kind == kShowDiamondAces) {
        NoteDiamondAcesSeat(0);
        return true;
    }
    if (kind == kShowSpecialPair) {
        NoteSpecialPairSeat(0);
        return true;
    }
    return player->MakeAnnouncement(0, kind);
}

// Keeps the controller's and the computer player's copy equal; PlayComputerCard compares the two
// to notice a newly shown pair. All four rows are sorted after both are set, so the sort sees the
// new state.
void DoppelkopfController::NoteDiamondAcesSeat(int seat) {
    diamondAcesSeat = static_cast<std::int16_t>(seat);
    if (player)
        player->SetDiamondAceSeat(seat);
    for (int s = 0; s < kTableSeats; ++s)
        SortHandRow(s);
}

void DoppelkopfController::NoteSpecialPairSeat(int seat) {
    specialPairSeat = static_cast<std::int16_t>(seat);
    if (player)
        player->SetSpecialPairSeat(seat);
    for (int s = 0; s < kTableSeats; ++s)
        SortHandRow(s);
}

// The rule must be on and the seat able to show the pair. Beyond that, kind 8 is enough by itself;
// for other kinds the computer player's judgement decides.
bool DoppelkopfController::MayShowDiamondAces(int seat, int kind) {
    if (!player || !fourSeatRules || !fourSeatRules->diamondAcesTop ||
        !player->CanShowDiamondAces(seat))
        return false;
    return kind == 8 || player->ShouldShowDiamondAces(seat);
}

bool DoppelkopfController::MayShowSpecialPair(int seat, int kind, int* out) {
    if (out)
        *out = 0;
    if (!player || !fourSeatRules)
        return false;
    // This branch asks whether the special pair could be shown if the seat showed its diamond aces
    // first. *out is 1 whenever the branch is taken, even if the answer is false.
    if (player->CanShowDiamondAces(seat) && kind == fourSeatRules->specialTopCard) {
        if (out)
            *out = 1;
        // The aces are marked as shown just for the question. The former seat must be put back
        // before returning, or the query would change the game.
        const std::int16_t shown = player->diamondAcesSeat;
        player->SetDiamondAceSeat(seat);
        const bool may = player->CanShowSpecialPair(seat);
        player->SetDiamondAceSeat(shown);
        return may;
    }
    return fourSeatRules->specialPairTop && player->CanShowSpecialPair(seat) &&
           player->ShouldShowSpecialPair(seat);
}

// Looks at the cards still in the hand, so it turns false once one of the queens is played.
// ClubQueensOf also counts played ones.
bool DoppelkopfController::HoldsBothClubsQueens(int seat) {
    return player && IsSeat(seat) &&
           CopiesInRankMask(player->seats[seat].oberMask, kSuitEichel) == 2;
}

// --- claims and the early end ---

void DoppelkopfController::RecordClaim(bool flag, int seat) {
    // The base class records the claim first, then the open points are added. With 60, 45, 30 and
    // 25 points credited, 80 are still out; without a player the full 240 are stored.
    FourSeatController::RecordClaim(flag, seat);
    int rest = kAllCardPoints;
    if (player)
        for (std::int16_t points : player->cardPoints)
            rest -= points;
    pointsStillOut = static_cast<std::int16_t>(rest);
}

// A claimed rest decides the game whatever trick the claim stopped in.
bool DoppelkopfController::IsGameDecided() {
    if (!player)
        return false;
    // Tricks are numbered from 1, so the number passes the hand size once the last trick is
    // finished: with 12 cards per hand the game is decided at 13.
    return restClaimed != 0 || player->trickNumber > player->GetCardsPerHand();
}

// Every card played in this deal stands in its trick's record from the moment it is played
// (the records are cleared at the deal); the cards still on the table are among them.
int DoppelkopfController::ClubQueensOf(int seat) {
    // Queens still in hand plus those the seat has played, which gives the number it was dealt at
    // whatever trick the game stops.
    int count = CopiesInRankMask(player->seats[seat].oberMask, kSuitEichel);
    for (const TrickRecord& trick : player->tricks)
        count += trick.cards[seat] == kEichelOber ? 1 : 0;
    return count;
}

// The points still out go against the seat's side. An open marriage becomes its holder's solo;
// open parties of a normal game are completed from the party flags, and only a seat dealt both
// Clubs Queens plays a solo.
bool DoppelkopfController::AwardRemainingPoints(int seat, bool solo) {
    if (!player || !IsSeat(seat))
        return false;
    ComputerPlayer& g = *player;
    // A solo ended this way starts from a clean table: the seat stands alone against three, and
    // tricks and points of all seats are zeroed. No remaining points are handed out on this path.
    if (solo) {
        g.gameType = {kSuitEichel, kWordSuitSolo};
        g.declarer = seat;
        for (int s = 0; s < kTableSeats; ++s) {
            g.seats[s].inDeclarerParty = s == seat ? 1 : 0;
            g.tricksWon[s] = 0;
            g.cardPoints[s] = 0;
        }
        player->ListPartiesFromFlags();
        return true;
    }
    int rest = kAllCardPoints;
    for (std::int16_t points : g.cardPoints)
        rest -= points;
    // Credits the whole rest to one seat. It also gets a trick if it had none, so that the points
    // do not sit with a seat that counts as trickless. A seat with 30 points and a rest of 80 ends
    // with 110.
    auto take = [&](int taker) {
        if (g.tricksWon[taker] == 0)
            g.tricksWon[taker] = 1;
        g.cardPoints[taker] = static_cast<std::int16_t>(g.cardPoints[taker] + rest);
    };
    if (g.IsMarriageOpen() && IsSeat(g.declarer)) {
        const int holder = g.declarer;
        // The holder now stands alone, so the others form one side. If the holder gives up, the
        // next seat takes the rest, seat 0 after seat 3; if another seat gives up, the holder
        // takes it.
        take(seat == holder ? (holder + 1) % kTableSeats : holder);
        g.gameType.word = kWordSuitSolo;
        for (int s = 0; s < kTableSeats; ++s)
            g.seats[s].inDeclarerParty = s == holder ? 1 : 0;
        // The marriage now counts as a solo of its holder. AdjustAfterGame takes this back if the
        // deal is repeated.
        soloCounts[holder] += 1;
        player->ListPartiesFromFlags();
        return true;
    }
    // After an exchange the two seats that exchanged play together, whoever holds both Clubs
    // Queens now: only a seat dealt them plays a silent solo.
    const bool exchanged = (g.gameType.word & kModExchange) != 0;
    if (!g.IsSoloGame() && !exchanged && (g.gameType.word & kGameBitsMask) == kWordNormal) {
        for (int s = 0; s < kTableSeats; ++s) {
            if (ClubQueensOf(s) != 2)
                continue;
            // Replaces just the game bits and keeps the modifiers in the word.
            g.gameType.word = (g.gameType.word & ~kGameBitsMask) | kWordSuitSolo;
            g.declarer = s;
            soloCounts[s] += 1;
            for (int o = 0; o < kTableSeats; ++o)
                g.seats[o].inDeclarerParty = o == s ? 1 : 0;
            break;
        }
    }
    // Must follow the silent solo check, which can move seats to the other side. If seat 2 was
    // dealt both queens and seat 0 gives up, seat 2 takes the rest. One taker is enough, hence the
    // break; otherwise the rest would be credited twice.
    for (int s = 0; s < kTableSeats; ++s)
        if (g.seats[s].inDeclarerParty != g.seats[seat].inDeclarerParty) {
            take(s);
            break;
        }
    player->ListPartiesFromFlags();
    return true;
}

// --- the end of the game ---

bool DoppelkopfController::IsBockEvent(bool solo, int declarer) {
    const std::int32_t events = fourSeatRules ? fourSeatRules->bockEvents : 0;
    if (events < 1)
        return false;
    ComputerPlayer& g = *player;
    bool schwarz = false;
    for (int i = 0; i < bill.itemCount && i < kBillMaxItems; ++i)
        schwarz = schwarz || (bill.items[i].kind & kBillKindMask) == kBillKindSchwarz;
    const int firstListed = bill.listedSeats[0];
    const bool firstAnnounced = g.GetHighestAnnouncement(true) != -1;
    const bool otherAnnounced = g.GetHighestAnnouncement(false) != -1;
    // The first listed seat is read as a winner, so the first party lost when that seat is not in
    // it. In the same way a solo is lost when the first listed seat is not the declarer.
    const bool firstLost = IsSeat(firstListed) && g.seats[firstListed].inDeclarerParty == 0;
    bool heartsTrick = false;
    // Looks at finished tricks only: at trick number 13 these are records 0 to 11. A missing card
    // or one outside the hearts group rules a trick out, and the first match ends the search.
    for (int t = 0; t < kTrickCount && t < g.trickNumber - 1 && !heartsTrick; ++t) {
        bool plainHearts = true;
        for (int s = 0; s < kTableSeats; ++s) {
            const int card = g.tricks[t].cards[s];
            plainHearts = plainHearts && card != 0 && g.GetSuitGroup(card) == kSuitHerz;
        }
        heartsTrick = plainHearts;
    }
    return ((events & kBockOnSchwarz) && schwarz) ||
           ((events & kBockOnLostSolo) && solo && firstListed != declarer) ||
           ((events & kBockOnAnnouncements) && firstAnnounced && otherAnnounced) ||
           ((events & kBockOnAnnouncements) && firstAnnounced && firstLost) ||
           ((events & kBockOnHeartsTrick) && heartsTrick);
}

// Order matters here: the state for taking the game back is saved first, then the bill is settled,
// doubled if needed and put in the list, and only then do the bock count, statistics and dealer
// move on.
void DoppelkopfController::EndGame() {
    if (!player)
        return;
    ComputerPlayer& g = *player;
    // A deal that ended before play carries its reason, so that no zero-card game is settled.
    if (!playStarted && !IsDealWithoutPlay(g.gameType.word))
        g.gameType.word = IsSeat(throwInSeat) ? kModThrowIn : kModExchange;
    const bool withoutPlay = IsDealWithoutPlay(g.gameType.word);
    // Saved before the bock count and the dealer change below; AdjustAfterGame restores from it.
    endOfGame = {true, bockGamesLeft, dealer};
    g.SettleGame(&bill);
    // Has to come after SettleGame, which fills the bill.
    if (g.gameType.word == kModThrowIn)
        bill.listedSeats[0] = throwInSeat;
    const bool solo = !withoutPlay && g.IsSoloGame();
    const int declarer = g.declarer;
    const bool bockGame = bockGamesLeft > 0 && !withoutPlay;
    if (bockGame) {
        // The extra item carries the value before doubling, so the items still explain the total:
        // a game worth 3 gets a bock item of 3 and a bill of 6.
        g.AddBillItem(&bill, kBillKindBock, bill.value);
        bill.value = ClampValue(2 * bill.value);
    }
    AddGameToList(&bill);
    // A deal without play gets its list entry but uses up no bock game, enters no statistics and
    // leaves the dealer alone.
    if (withoutPlay)
        return;
    // The game just played is used up before a new event is looked at. With 2 left and a rule of
    // 4, an event leaves 4.
    if (bockGamesLeft > 0)
        bockGamesLeft -= 1;
    // A bock event during bock games starts the count again; it does not add to it.
    if (IsBockEvent(solo, declarer))
        bockGamesLeft = fourSeatRules->bockGames;
    // Seat 0 counts as a winner when the scored record lists it.
    if (CountsStatistics())
        CountGameStatisticsOf(solo, declarer, IsListedSeat(*ScoredRecord(), 0));
    // After a required solo, or when the declarer leads, the same dealer deals again.
    const bool declarerLeads = fourSeatRules && fourSeatRules->soloistLeads;
    // Adding 3 modulo 4 moves the dealer one seat back, from 0 to 3, so that the next step forward
    // returns to the same dealer. The final solo round is exempt.
    if (!finalSoloRound && solo && ((g.gameType.word & kModSoloChoice) || declarerLeads))
        dealer = static_cast<std::int16_t>((dealer + kTableSeats - 1) % kTableSeats);
}

// Counts from seat 0's point of view. The game and seat 0's value are entered whether it won or
// lost; solos at the table include those of other seats, own solos only those it declared.
void DoppelkopfController::CountGameStatisticsOf(bool solo, int declarer, bool won) {
    const StatisticsCounters counters = Counters();
    if (!counters.games)
        return;
    AddToCounter(&counters.games[kGames], 1);
    AddToCounter(counters.balance, ScoredRecord()->values[0]);
    if (solo) {
        AddToCounter(&counters.games[kSolosAtTable], 1);
        if (declarer == 0)
            AddToCounter(&counters.games[kOwnSolos], 1);
    }
    if (!won)
        return;
    AddToCounter(
        &counters.games[player->seats[0].inDeclarerParty ? kWonFirstParty : kWonOtherParty], 1);
    AddToCounter(&counters.games[kGamesWon], 1);
    if (solo && declarer == 0)
        AddToCounter(&counters.games[kOwnSolosWon], 1);
}

int DoppelkopfController::CountGameStatistics(const std::int32_t* values, std::int32_t key,
                                              int listKind, bool doppelkopf) {
    if (!settings || !settings->individualStats)
        return -1;
    int index = -1;
    // values is ordered by place, so the index found is the place of key, 0 for first; -1 means it
    // is not among the four.
    for (int seat = 0; seat < kTableSeats && index < 0; ++seat)
        if (values[seat] == key)
            index = seat;
    // The qualified call takes this class's counters even when a derived class has its own, while
    // the plain call can reach that one.
    const StatisticsCounters counters = doppelkopf ? DoppelkopfController::Counters() : Counters();
    if (!counters.games)
        return index;
    if (listKind == kListKindTournament) {
        AddToCounter(&counters.games[kTournaments], 1);
        // The place selects one of four neighbouring counters: third place, index 2, goes to 19.
        // The block 17 to 20 ends right before the league counter at 21.
        if (index >= 0)
            AddToCounter(&counters.games[kTournamentPlaces + index], 1);
    } else if (listKind == kListKindSeries) {
        AddToCounter(&counters.games[kSeriesLists], 1);
        if (index >= 0)
            AddToCounter(&counters.games[kSeriesPlaces + index], 1);
    } else {
        AddToCounter(&counters.games[kLeagues], 1);
        if (index >= 0)
            AddToCounter(&counters.places[index], 1);
    }
    return index;
}

// Fills places with the seats from best to worst total and returns seat 0's place, whether or not
// statistics are kept. Without a list all totals are zero and the seats stay in order 0 to 3.
int DoppelkopfController::FinishList(bool doppelkopf, std::int32_t places[4]) {
    std::int32_t totals[kTableSeats] = {0, 0, 0, 0};
    if (GameListHeader* head = gameListHandle ? GameListHead(gameListHandle) : nullptr)
        std::copy(std::begin(head->totals), std::end(head->totals), totals);
    for (int place = 0; place < kTableSeats; ++place)
        places[place] = place;
    // The stable sort leaves seats with equal totals in seat order. Totals of 10, 30, 10 and -50
    // give places 1, 0, 2, 3, so seat 0 is second and the result is 1.
    std::stable_sort(places, places + kTableSeats,
                     [&](std::int32_t a, std::int32_t b) { return totals[a] > totals[b]; });
    CountGameStatistics(places, 0, kListKindSeries, doppelkopf);
    return static_cast<int>(std::find(places, places + kTableSeats, 0) - places);
}

// Puts back what the end of the game changed before its cards are dealt again: the solo counts
// as the deal found them, the bock count and the dealer's step; the shown pairs are forgotten.
void DoppelkopfController::AdjustAfterGame(int, bool flag) {
    if (!player)
        return;
    ComputerPlayer& g = *player;
    // The saved counts are preferred because they undo any change since the deal. Without them,
    // one solo is taken from the declarer, provided a solo was really played.
    if (soloCountsAtDealKnown) {
        std::memcpy(soloCounts, soloCountsAtDeal, sizeof soloCounts);
    } else if (g.IsSoloGame() && g.trickNumber != 0 && !IsDealWithoutPlay(g.gameType.word) &&
               IsSeat(g.declarer)) {
        soloCounts[g.declarer] -= 1;
    }
    if (endOfGame.known) {
        bockGamesLeft = endOfGame.bockGamesLeft;
        // The bock count is put back in any case, the dealer only when the caller asks for it.
        if (flag)
            dealer = endOfGame.dealer;
        // Emptied after use, so a second call cannot restore the same old state over newer values.
        endOfGame = {};
    }
    diamondAcesSeat = specialPairSeat = -1;
    g.SetDiamondAceSeat(-1);
    g.SetSpecialPairSeat(-1);
}

// --- the end of a series ---

DoppelkopfController::SeriesRules DoppelkopfController::LineSeriesRules() {
    if (!fourSeatRules)
        return {};
    const DoppelkopfOptions& o = *fourSeatRules;
    // Filled by position, so the order here must match the members of SeriesRules. Without rules
    // the struct's defaults apply.
    return {o.seriesEnd,        o.seriesGameCount,    o.seriesTarget,      o.timeLimitMode,
            o.timeLimitMinutes, o.requiredSolos != 0, o.requiredSoloCount, o.soloistLeads != 0};
}

bool DoppelkopfController::IsPointLimitReached() {
    const SeriesRules rules = LineSeriesRules();
    if (rules.seriesEnd != kSeriesEndTarget || !gameListHandle)
        return false;
    // One seat at or above the target is enough; reaching it exactly counts.
    for (std::int32_t total : GameListHead(gameListHandle)->totals)
        if (total >= rules.target)
            return true;
    return false;
}

// When time has run out, still returns true if required solos are missing, but sets *solosMissing
// and finalSoloRound so that these can be played first.
bool DoppelkopfController::IsTimeLimitReached(bool* solosMissing) {
    finalSoloRound = 0;
    *solosMissing = false;
    const SeriesRules rules = LineSeriesRules();
    if (rules.timeLimitMode == 1)
        return false;
    AddElapsedSeconds(this, &gameClock);
    // Whole minutes must exceed the limit: with 60 minutes, 60:59 is still within it and 61:00 is
    // not.
    if (gameClock / 60 <= rules.timeLimitMinutes)
        return false;
    if (rules.requiredSolos && player) {
        const int required = rules.requiredCount;
        int played = 0;
        // Each seat counts up to its own requirement, so one seat's extra solos do not make up for
        // another's. With one required and counts 1, 0, 2, 0, played is 2.
        for (std::int16_t count : soloCounts)
            played += std::min<int>(count, required);
        const int left = 4 * required + player->gamesPlayed - played - 1;
        if (rules.gameCount > left) {
            // Exactly the missing solos remain before the end of the series.
            gamesDealt = static_cast<std::int16_t>(rules.gameCount - 4 * required + played);
            player->gamesPlayed = gamesDealt;
        }
        if (played < 4 * required) {
            finalSoloRound = 1;
            *solosMissing = true;
        }
    }
    return true;
}

bool DoppelkopfController::CheckFinalSoloRound(int* seat) {
    finalSoloRound = 0;
    *seat = -1;
    const SeriesRules rules = LineSeriesRules();
    if (!player || !rules.requiredSolos || rules.seriesEnd != kSeriesEndGames ||
        rules.requiredCount <= 0)
        return false;
    const int required = rules.requiredCount;
    int played = 0;
    for (std::int16_t count : soloCounts)
        played += std::min<int>(count, required);
    // Missing solos plus games counted so far, less one. With 2 missing and 24 games in the
    // series, a count of 22 gives 23 and play goes on; 23 gives 24 and the final round starts.
    const int left = 4 * required + player->gamesPlayed - played - 1;
    if (left < rules.gameCount)
        return false;
    // Goes round the table from the dealer and picks the first seat still short of solos, one seat
    // per call. A computer seat chooses its solo at once, after being marked; for a human the
    // caller has the seat number.
    for (int n = 0; n < kTableSeats; ++n) {
        const int s = SeatAfterDealer(n);
        if (soloCounts[s] >= required)
            continue;
        MarkFinalSoloSeat(s);
        if (seatIsComputer[s])
            player->ChooseSolo(s);
        *seat = s;
        finalSoloRound = 1;
        return true;
    }
    return false;
}

// Sets the phase in the computer player and the answer in the controller together, so both treat
// the seat as having announced a reservation. The caller must have checked the player and the
// seat.
void DoppelkopfController::MarkFinalSoloSeat(int seat) {
    player->seatBidPhase[seat] = kDkPhaseRequiredSolo;
    bids[seat] = kDkAnswerReservation;
}

// Without the rule every seat has done its duty, even an invalid number; with the rule an invalid
// seat gives false.
bool DoppelkopfController::HasRequiredSolos(int seat) {
    const SeriesRules rules = LineSeriesRules();
    if (!rules.requiredSolos)
        return true;
    return IsSeat(seat) && soloCounts[seat] >= rules.requiredCount;
}
