// The play steps of the four-seat tables: the human's card and its refusals, the computer
// seats' moves with their announcements, the end of a trick, a claim of the rest, the
// suggestion for the human and the statistics of the human's play.
#include <cstring>

#include "engine/ReasonCodes.h"
#include "games/doppelkopf/DoppelkopfComputerPlayer.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/DoppelkopfControllerState.h"
#include "platform/Alerts.h"
#include "platform/KeyState.h"
#include "platform/StringListIds.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/RecordCleanUp.h"

namespace {
constexpr std::int32_t kFollowTime = 3000; // ms a seat is taken to think while it follows suit
constexpr std::int32_t kFreeTime = 1000;   // ms while it cannot follow
// ClaimRest sets the trick number to this, whatever trick the claim came in: 48 cards over four
// seats make 12 tricks.
constexpr int kClaimedTrick = 12;

// Counter positions in the game counters.
constexpr int kDeclarerTricks = 7;
// CountHumanTrick takes position 7 with 9, or 8 with 10, by whether seat 0 is the declarer itself.
// A seat 0 that merely belongs to the declarer's party counts under the "other" pair.
constexpr int kOtherTricks = 8;
constexpr int kDeclarerTrickPoints = 9;
constexpr int kOtherTrickPoints = 10;

bool IsSeat(int seat) {
    return seat >= 0 && seat < kTableSeats;
}

} // namespace

bool DoppelkopfController::CountsStatistics() const {
    return countsStatistics && settings && settings->individualStats;
}

// A 0 marks an empty place of the hand, so card 0 is refused first; otherwise it would be "held"
// as soon as one card had been played.
bool DoppelkopfController::SeatHolds(int seat, int card) const {
    if (!player || !IsSeat(seat) || card <= 0)
        return false;
    for (std::uint8_t held : player->seats[seat].hand)
        if (held == card)
            return true;
    return false;
}

// Without a player no seat is due. The -1 equals no seat number, so the callers' comparisons with
// a seat fail by themselves.
int DoppelkopfController::SeatDueInTrick() {
    return player ? FourSeatController::SeatDueInTrick() : -1;
}

int DoppelkopfController::PlayDueComputerSeat() {
    char text[kNameTextSize];
    char secondText[kNameTextSize];
    int claimingSeat = -1;
    return PlayDueComputerSeat(text, secondText, &claimingSeat);
}

// Returns the seat that was played, or -1 when no seat or a person's seat is due. The outputs are
// cleared before that check, so a caller can read the texts and the claiming seat after either
// result.
int DoppelkopfController::PlayDueComputerSeat(char* text, char* secondText, int* claimingSeat) {
    *claimingSeat = -1;
    text[0] = secondText[0] = '\0';
    const int seat = SeatDueInTrick();
    if (seat < 0 || !seatIsComputer[seat])
        return -1;
    PlayComputerSeat(seat, text, secondText, claimingSeat);
    return seat;
}

// Asks the rules about a card without playing it. The seat is put in seatToMove for the question
// and the earlier mover comes back afterwards.
bool DoppelkopfController::CanPlayCard(int seat, int card) {
    if (!player || !IsSeat(seat) || SeatDueInTrick() != seat || !SeatHolds(seat, card))
        return false;
    const std::int16_t mover = player->seatToMove;
    player->seatToMove = static_cast<std::int16_t>(seat);
    const int code = player->IsLegalCard(seat, card);
    player->seatToMove = mover;
    // The seat is due and has laid nothing yet, so its place in the trick must be empty after the
    // question.
    player->trickCards[seat] = 0;
    // Code 1 is the one that allows the card; PlayHumanCopy hands the other codes on to its caller
    // as the reason of the refusal.
    return code == 1;
}

int DoppelkopfController::SoloDeclarer() {
    if (!player || !player->IsSoloGame())
        return -1;
    return IsSeat(player->declarer) ? player->declarer : -1;
}

bool DoppelkopfController::DidHumanWinTrick() {
    if (!player)
        return false;
    // A trick ended already went to its winner, who leads the next.
    bool full = true;
    for (int seat = 0; seat < kTableSeats; ++seat)
        full = full && player->trickCards[seat] != 0;
    // Both conditions are needed: four cards alone can also be a trick whose end has not been
    // worked out, where the leader is still the seat that led it.
    if (full && trickComplete)
        return player->leader == 0;
    // For an unfinished trick the player is asked up to the last seat in playing order, the one
    // before the leader: with leader 2 that is seat 1.
    return player->GetTrickWinnerSoFar(player->PreviousSeat(player->leader)) == 0;
}

void DoppelkopfController::GetCardCounts(int* counts) {
    for (int seat = 0; seat < kTableSeats; ++seat) {
        counts[seat] = 0;
        if (!player)
            continue;
        for (std::uint8_t card : player->seats[seat].hand)
            counts[seat] += card != 0 ? 1 : 0;
    }
}

// --- the human's card ----------------------------------------------------------------------

int DoppelkopfController::PlayHumanCard(int card, int seat) {
    return PlayHumanCopy(card, seat, false);
}

// Returns 1 for a card played, kHumanCardOutOfTurn out of turn, 0 after an alert, and otherwise
// the code with which IsLegalCard refused. secondCopy matters for the displayed row alone: every
// card is in the deck twice, and it tells which of two equal cards was picked.
int DoppelkopfController::PlayHumanCopy(int card, int seat, bool secondCopy) {
    // A card out of turn (another seat is to play, or the trick is complete) is refused
    // without a word: nothing changes.
    if (!player || !IsSeat(seat) || SeatDueInTrick() != seat)
        return kHumanCardOutOfTurn;
    if (!SeatHolds(seat, card)) {
        StopAlert(StringList::kErrors, StringList::kProgrammingError, "Human card");
        return 0;
    }
    const std::int16_t mover = player->seatToMove;
    player->seatToMove = static_cast<std::int16_t>(seat);
    const int code = player->IsLegalCard(seat, card);
    if (code != 1) {
        // A refusal puts back the mover and empties the trick place, so the human can try another
        // card from the same position. On a legal card seatToMove stays on this seat.
        player->seatToMove = mover;
        player->trickCards[seat] = 0;
        return code;
    }
    // Read before the card is played, because the play itself can make the declarer known; the
    // comparison below then counts the solo once, at the card that revealed it.
    const bool declarerKnown = IsSeat(player->declarer);
    player->dryRun = 0;
    // The strategy record is matched in the first trick, before the card leaves the hand; a seat
    // without a library skips it.
    if (player->trickNumber == 1) {
        SeatBlock& block = player->seats[seat];
        if (Handle library = player->GetStrategyLibrary(seat))
            player->MatchStrategyRecord(seat, library, &block.strategyIndex,
                                        block.strategyGroupMap);
    }
    player->AnalysePartners(seat);
    if (!player->PlayCardIfHeld(seat, card, Reason(ReasonCode::Human))) {
        StopAlert(StringList::kErrors, StringList::kProgrammingError, "Human card");
        return 0;
    }
    if (!declarerKnown)
        NoteSilentSolo();
    // The rows lie one after another in hands, handRowWidth places each, and repeat what the
    // SeatBlock holds. The card must leave both, or the table would go on showing it.
    std::uint8_t* row = hands + seat * handRowWidth;
    bool skipFirst = secondCopy;
    for (int place = 0; place < handRowWidth; ++place) {
        if (row[place] != card)
            continue;
        // With equal cards at places 3 and 4 and secondCopy set, place 3 is passed over and place
        // 4 is emptied. The gap stays; nothing moves up.
        if (skipFirst) {
            skipFirst = false;
            continue;
        }
        row[place] = 0;
        break;
    }
    return 1;
}

// Runs when a card of the human gave the game a declarer it did not have before. The solo goes to
// that seat's count, which DealRowsToSeats later compares with the required number.
void DoppelkopfController::NoteSilentSolo() {
    if (!player || !IsSeat(player->declarer))
        return;
    soloCounts[player->declarer] += 1;
    player->ListPartiesFromFlags();
}

// --- the computer seats ----------------------------------------------------------------------

void DoppelkopfController::CollectAnnouncements(char* text, int skippedSeat) {
    text[0] = '\0';
    if (!player)
        return;
    for (int round = 0; round < 2; ++round) {
        int announcer = -1;
        for (int n = 0; n < kTableSeats && announcer < 0; ++n) {
            const int seat = (player->leader + n) % kTableSeats;
            if (!IsSeat(seat) || !seatIsComputer[seat] || seat == skippedSeat)
                continue;
            std::uint8_t wait = 0;
            if (player->DecideAnnouncement(seat, &wait))
                announcer = seat;
        }
        // A seat that announced without a text of its own lets the others answer once more.
        if (announcer < 0 || text[0] != '\0')
            return;
        // The announcer replaces the seat the caller wanted skipped, so that seat is asked in the
        // second round. With leader 2 and seat 3 announcing, the second round asks 2, 0 and 1.
        skippedSeat = announcer;
    }
}

// Plays one seat a call. False means a seat was played and the caller should come back; true means
// nothing is left to do here.
bool DoppelkopfController::PlayRestOfTrick(char* text, char* secondText, int* claimingSeat) {
    *claimingSeat = -1;
    if (IsRemoteTable(0))
        return true;
    text[0] = secondText[0] = '\0';
    if (!player)
        return true;
    // While announceStop is set the mover does not advance, so the call goes to the same seat
    // again instead of passing over it.
    if (!announceStop)
        player->seatToMove = static_cast<std::int16_t>(player->NextSeat(player->seatToMove));
    const int seat = player->seatToMove;
    // Back at the leader the round is complete: with leader 1 the calls play 2, 3 and 0, and the
    // next one returns true.
    if (seat == player->leader)
        return true;
    PlayComputerSeat(seat, text, secondText, claimingSeat);
    return false;
}

// A negative time means none was measured, and an estimate takes its place. The leader is left out
// because it has no suit to follow, and so is the whole first trick.
void DoppelkopfController::NotePlayTime(int seat, std::int32_t milliseconds) {
    if (!player || !IsSeat(seat) || seat == player->leader || player->trickNumber <= 1)
        return;
    const int card = player->trickCards[seat];
    if (card == 0)
        return;
    const int group = player->GetSuitGroup(card);
    if (milliseconds < 0) {
        bool holdsGroup = false;
        for (std::uint8_t held : player->seats[seat].hand)
            holdsGroup = holdsGroup || (held != 0 && player->GetSuitGroup(held) == group);
        // The group is that of the card this seat played. If the hand holds another card of the
        // group the estimate is 3000 ms, otherwise 1000.
        milliseconds = holdsGroup ? kFollowTime : kFreeTime;
    }
    player->RecordPlayTime(seat, milliseconds, group);
}

// --- the end of a trick ----------------------------------------------------------------------

void DoppelkopfController::EndTrick(bool* changed) {
    FourSeatController::EndTrick(changed);
    if (!player)
        return;
    // Kept before the player ends the trick, since that moves leader on to the winner; the
    // inferences below need both seats.
    const int oldLeader = player->leader;
    lastLeader = static_cast<std::int16_t>(oldLeader);
    std::uint8_t typeChanged = 0;
    player->EndTrick(&typeChanged);
    *changed = typeChanged != 0;
    // A game whose partner never showed became a solo of its declarer.
    if (*changed && IsSeat(player->declarer) &&
        (player->gameType.word & kGameBitsMask) == kWordSuitSolo)
        soloCounts[player->declarer] += 1;
    const int winner = player->leader;
    nextLeader = static_cast<std::int16_t>(winner);
    // The parties are inferred from the finished trick, so these calls must follow the player's
    // EndTrick, which supplies the winner.
    player->InferPartiesAfterTrick(oldLeader, winner);
    player->FindTrumpTrickEvidence(oldLeader, winner);
    if (CountsStatistics() && winner == 0)
        CountHumanTrick();
}

bool DoppelkopfController::ClaimRest(int seat) {
    if (!player)
        return false;
    player->trickNumber = kClaimedTrick;
    restClaimed = 1;
    AwardRemainingPoints(seat, false);
    return true;
}

// More than a question: seatToMove stays on the asked seat and its evaluation is rebuilt for the
// current game. The evaluation and the partner analysis come first, so that the trump check judges
// the hand as it is now.
bool DoppelkopfController::CanClaimRest(int seat) {
    if (!player || !IsSeat(seat))
        return false;
    player->seatToMove = static_cast<std::int16_t>(seat);
    player->BuildGroupEvaluation(player->seats[seat], player->gameType.trumpSuit,
                                 player->gameType.word, seat, true);
    player->AnalysePartners(seat);
    return player->CanTakeRestWithTrumps(seat);
}

// The conceder stands if it is a seat of the other party. If there is none (-1), or it sits in the
// claimer's own party, the first opponent of the claimer takes its place.
int DoppelkopfController::RestAgainst(int claimer, int conceder) {
    const bool sameParty = player && IsSeat(claimer) && IsSeat(conceder) &&
                           player->seats[conceder].inDeclarerParty ==
                               player->seats[claimer].inDeclarerParty;
    return conceder >= 0 && !sameParty ? conceder : FindOpponentSeat(claimer);
}

// Returns the lowest seat number whose party flag differs, or -1 when all four flags are equal.
int DoppelkopfController::FindOpponentSeat(int seat) {
    if (!player || !IsSeat(seat))
        return -1;
    for (int other = 0; other < kTableSeats; ++other)
        if (player->seats[other].inDeclarerParty != player->seats[seat].inDeclarerParty)
            return other;
    return -1;
}

// --- statistics --------------------------------------------------------------------------

DoppelkopfController::StatisticsCounters DoppelkopfController::Counters() {
    if (!fourSeatRules)
        return {};
    return {fourSeatRules->statistics, fourSeatRules->placeStatistics,
            fourSeatRules->expectedValues, &fourSeatRules->humanBalance};
}

void DoppelkopfController::ClearStatistics() {
    if (!fourSeatRules)
        return;
    for (auto& counter : fourSeatRules->statistics)
        counter = 0;
    for (auto& counter : fourSeatRules->placeStatistics)
        counter = 0;
    for (auto& counter : fourSeatRules->expectedValues)
        counter = 0;
    fourSeatRules->humanBalance = 0;
}

// If seat 0 declares and wins a trick of 24 points, position 7 rises by 1 and position 9 by 24; if
// it does not declare, 8 and 10 rise.
void DoppelkopfController::CountHumanTrick() {
    const StatisticsCounters counters = Counters();
    if (!counters.games || !player)
        return;
    const int points = player->CountTrickPoints(true);
    const bool declaring = player->declarer == 0;
    AddToCounter(&counters.games[declaring ? kDeclarerTricks : kOtherTricks], 1);
    AddToCounter(&counters.games[declaring ? kDeclarerTrickPoints : kOtherTrickPoints], points);
}

// Places 0 and 1 count, places 2 and 3 sum the points, the first of each pair for a declaring seat
// 0. RunStatisticsProbe adds to the same four places. Another winner than seat 0 counts nothing.
void DoppelkopfController::CountHumanGame(int winner) {
    const StatisticsCounters counters = Counters();
    if (winner != 0 || !counters.expected || !player)
        return;
    const int points = player->CountTrickPoints(true);
    const bool declaring = player->declarer == 0;
    AddToCounter(&counters.expected[declaring ? 0 : 1], 1);
    AddToCounter(&counters.expected[declaring ? 2 : 3], points);
}

// The step works on the real table, which then returns to its state before. What the step finds
// out must leave through context; the lambdas passed here capture nothing, as a plain function
// pointer demands.
void DoppelkopfController::RunRestoring(void (*step)(DoppelkopfController&, void*), void* context) {
    if (!player)
        return;
    TableStateSnapshot<DoppelkopfController, DoppelkopfComputerPlayer> snapshot(*this);
    step(*this, context);
    snapshot.Restore();
}

// A dry run of the coming trick with the computer playing every seat: the trick the human
// would have won counts in the statistics of the expected tricks.
void DoppelkopfController::RunStatisticsProbe() {
    if (!player || !CountsStatistics())
        return;
    // The winner starts at -1, so nothing is counted unless the step has filled it in.
    struct Probe {
        int winner = -1;
        int points = 0;
        bool declaring = false;
    } probe;
    RunRestoring(
        [](DoppelkopfController& table, void* context) {
            auto& result = *static_cast<Probe*>(context);
            ComputerPlayer& game = *table.player;
            // The human's seat becomes a computer seat as well, so that all four turns can be
            // played without waiting; the snapshot gives the seat kinds back.
            std::memset(table.seatIsComputer, 1, sizeof table.seatIsComputer);
            game.keepPlayLogs = 0;
            table.ClearTrick();
            char text[kNameTextSize];
            char secondText[kNameTextSize];
            int seat = game.leader;
            for (int n = 0; n < kTableSeats; ++n) {
                bool claim = false;
                table.PlayComputerTurn(seat, text, secondText, &claim);
                seat = game.NextSeat(seat);
            }
            result.winner = game.GetTrickWinnerSoFar(game.PreviousSeat(game.leader));
            result.points = game.CountTrickPoints(true);
            result.declaring = game.declarer == 0;
        },
        &probe);
    // The counters are added to after the table was restored, from the values kept in probe, so
    // the restore cannot take the count back.
    const StatisticsCounters counters = Counters();
    if (probe.winner != 0 || !counters.expected)
        return;
    AddToCounter(&counters.expected[probe.declaring ? 0 : 1], 1);
    AddToCounter(&counters.expected[probe.declaring ? 2 : 3], probe.points);
}

// --- the suggestion ------------------------------------------------------------------------

namespace {

// The timing the table advises with a suggested Contra, Re or no 90: the style code the
// computer player recorded for seat 0's party, for an experienced profile (above 9) only.
int AnnouncementAdvice(const ComputerPlayer& game, int kind) {
    if (game.seats[0].profile <= 9)
        return 0;
    const bool firstParty = game.seats[0].inDeclarerParty != 0;
    // With kind 2 and seat 0 in the declarer's party the result is reNo90Style, otherwise
    // contraNo90Style. Any other kind, such as the -1 for no announcement, gives 0.
    switch (kind) {
    case 0:
        return game.contraStyle;
    case 1:
        return game.reStyle;
    case 2:
        return firstParty ? game.reNo90Style : game.contraNo90Style;
    default:
        return 0;
    }
}

} // namespace

int DoppelkopfController::ProposeHumanCard(int* kind, char* text, char* secondText, int* advice,
                                           bool* claim) {
    *kind = -1;
    *advice = 0;
    *claim = false;
    text[0] = secondText[0] = '\0';
    if (!player)
        return 0;
    player->lastComputerCardTime = 0;
    const int trick = player->trickNumber;
    // With Shift held, the card stored for seat 0 under the same trick number is proposed: trick 5
    // reads entry 4. It returns before the dry run, so there is no announcement, advice or claim
    // with it.
    if (gShiftKeyHeld && trick >= 1 && trick <= kTrickCount) {
        const int earlier = player->previousTricks[trick - 1].cards[0];
        if (earlier != 0)
            return earlier;
    }
    // The text and claim pointers are the caller's own, so what the turn writes there outlives the
    // restore.
    struct Proposal {
        char* text;
        char* secondText;
        bool* claim;
        int card = 0;
        int kind = -1;
        int advice = 0;
    } proposal{text, secondText, claim};
    RunRestoring(
        [](DoppelkopfController& table, void* context) {
            auto& out = *static_cast<Proposal*>(context);
            ComputerPlayer& game = *table.player;
            table.seatIsComputer[0] = 1;
            game.seats[0].usesProfileStyle = 1;
            game.keepPlayLogs = 0;
            game.timingExcludedSeat = 0;
            game.pauseSeen = 0;
            table.announceStop = 0;
            // Announcements from this index on belong to the dry run: with 2 before and 4 after,
            // entries 2 and 3 are looked at, and the last one of seat 0 gives the kind.
            const int before = game.announcementCount;
            table.PlayComputerTurn(0, out.text, out.secondText, out.claim);
            // Read inside the step, because the restore takes the proposed card out of the trick
            // again.
            out.card = game.trickCards[0];
            for (int i = before; i < game.announcementCount && i < kMaxAnnouncements; ++i)
                if (game.announcements[i].seat == 0)
                    out.kind = game.announcements[i].kind;
            out.advice = AnnouncementAdvice(game, out.kind);
        },
        &proposal);
    *kind = proposal.kind;
    *advice = proposal.advice;
    return proposal.card;
}

DoppelkopfController::Misplay DoppelkopfController::JudgeMisplay(int, bool houseRule) {
    Misplay misplay;
    misplay.endsGame = (fourSeatRules && fourSeatRules->misplayLoses) || houseRule;
    // The lists hold one party from place 0 and the other from place 2, with -1 for an empty
    // place, so the parties are known once both have a first member.
    misplay.partiesKnown = player && player->partyLists[0] >= 0 && player->partyLists[2] >= 0;
    return misplay;
}
