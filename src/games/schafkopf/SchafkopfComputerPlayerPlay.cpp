// The card play of the Schafkopf game object during a game: the seat to act, the choice of a
// computer seat's card by phase, group and role with the lowest legal card as the last
// resort, and the booking of a finished trick.
#include <cstdint>

#include "engine/EngineServices.h"
#include "engine/ReasonCodes.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "records/OptionRecordLayouts.h"

namespace {

constexpr int kSchafkopfOpeningTricks = 3;

bool IsSoloGroupA(GameTypeWord bits) {
    switch (bits) {
    case kWordPureSuitSolo:
    case kWordSuitSolo:
    case kWordSuitUnter:
    case kWordSuitOber:
    case kWordUnterKing:
    case kWordOberUnter:
    case kWordUnterOber:
    case kWordOberUnterKing:
    case kWordYou:
        return true;
    default:
        return false;
    }
}

bool IsSoloGroupB(GameTypeWord bits) {
    return bits == kWordUnterSolo || bits == kWordOberSolo || bits == kWordKingSolo;
}

} // namespace

// --- the seat to act and its card ---

ComputerPlayer* SchafkopfComputerPlayer::PrepareSeatToMove(int seat) {
    SetUpSeatToAct(seat);
    return this;
}

ComputerPlayer* SchafkopfComputerPlayer::ChooseAndPlay(int seat, std::uint8_t* claim) {
    if (claim)
        *claim = 0;
    if (!IsSeat(seat) || seat != seatToMove) {
        DebugBox("Choose card", seat);
        return this;
    }
    AnalysePartners(seat);
    const bool takesRest = CanTakeRestWithTrumps(seat);
    const int held = CountCardsHeld(seat);
    const SchafkopfPlayPhase phase = GetPhase(trickNumber);
    if (phase == SchafkopfPlayPhase::kOpening && seat != leader)
        RunStrategyScript(seat); // matches the seat's strategy record; yields no card here
    NoteRoutine(SchafkopfRoutine::kNone);
    // A seat whose rest is proven leads it in the proof's order, so that it keeps its claim.
    if (!PlayProvenRest(seat))
        PlayPhase(seat, phase);
    const int played = CountCardsPlayed(seat, held);
    fallbackCounts.CountCard(static_cast<int>(GetPlayGroup()), static_cast<int>(phase),
                             GetRole(seat), activeRoutine, played == 0);
    FallBackUnlessPlayed(seat, played);
    // The seat's own count of its tricks may lean on where it thinks the cards out lie; the
    // table judges a claim by what the cards prove. So the seat claims only when that proof
    // holds too, with its card on the table as the table sees it when it judges the claim: a
    // computer seat's claim is never found insecure. (The proof then held before the card as
    // well, so the human told by the suggestion that the rest is his may claim it at once.)
    if (claim)
        *claim = takesRest && IsRestCertain(seat) ? 1 : 0;
    return this;
}

void SchafkopfComputerPlayer::PlayPhase(int seat, SchafkopfPlayPhase phase) {
    switch (phase) {
    case SchafkopfPlayPhase::kOpening:
        PlayOpeningPhase(seat);
        break;
    case SchafkopfPlayPhase::kMiddle:
        PlayMiddlePhase(seat);
        break;
    case SchafkopfPlayPhase::kEnd:
        PlayEndPhase(seat);
        break;
    }
}

SchafkopfPlayPhase SchafkopfComputerPlayer::GetPhase(int trick) {
    if (trick <= kSchafkopfOpeningTricks)
        return SchafkopfPlayPhase::kOpening;
    if (trick <= GetEndgameTrick())
        return SchafkopfPlayPhase::kMiddle;
    return SchafkopfPlayPhase::kEnd;
}

SchafkopfPlayGroup SchafkopfComputerPlayer::GetPlayGroup() {
    const GameTypeWord word = gameType.word;
    if (!IsSoloWord(word))
        return SchafkopfPlayGroup::kPartnerGame;
    const GameTypeWord bits = GameBits(word);
    if (IsSoloGroupA(bits))
        return SchafkopfPlayGroup::kSoloA;
    if (IsSoloGroupB(bits))
        return SchafkopfPlayGroup::kSoloB;
    if (bits == kWordNoTrumps)
        return SchafkopfPlayGroup::kBeg;
    if (word & kModExchange)
        return SchafkopfPlayGroup::kAllPassed;
    return SchafkopfPlayGroup::kNone;
}

SchafkopfRole SchafkopfComputerPlayer::GetRole(int seat) {
    if (!IsSeat(seat))
        return SchafkopfRole::kDefender;
    if (seat == partyLists[0])
        return SchafkopfRole::kDeclarer;
    return seats[seat].inDeclarerParty ? SchafkopfRole::kPartner : SchafkopfRole::kDefender;
}

// --- the phase entries by role ---

void SchafkopfComputerPlayer::PlayOpeningPhase(int seat) {
    PlayRoleRoutine(seat, SchafkopfPlayPhase::kOpening);
}

void SchafkopfComputerPlayer::PlayMiddlePhase(int seat) {
    PlayRoleRoutine(seat, SchafkopfPlayPhase::kMiddle);
}

void SchafkopfComputerPlayer::PlayEndPhase(int seat) {
    PlayRoleRoutine(seat, SchafkopfPlayPhase::kEnd);
}

// A solo word of no group plays nothing here, and the dispatcher then plays the lowest legal
// card.
void SchafkopfComputerPlayer::PlayRoleRoutine(int seat, SchafkopfPlayPhase phase) {
    const bool declares = seat == partyLists[0];
    SchafkopfPlayRole role = SchafkopfPlayRole::kPartnerGame;
    switch (GetPlayGroup()) {
    case SchafkopfPlayGroup::kPartnerGame:
        role = SchafkopfPlayRole::kPartnerGame;
        break;
    case SchafkopfPlayGroup::kSoloA:
    case SchafkopfPlayGroup::kSoloB:
        role = declares ? SchafkopfPlayRole::kSoloDeclarer : SchafkopfPlayRole::kSoloDefender;
        break;
    case SchafkopfPlayGroup::kBeg:
        role = declares ? SchafkopfPlayRole::kBegDeclarer : SchafkopfPlayRole::kBegDefender;
        break;
    case SchafkopfPlayGroup::kAllPassed:
        role = SchafkopfPlayRole::kAllPassed;
        break;
    case SchafkopfPlayGroup::kNone:
        DebugBox("Game word", static_cast<std::int32_t>(gameType.word));
        return;
    }
    const CardRoutines& routines = RoutinesOf(role, phase);
    NoteRoutine(routines.entry.name);
    routines.entry.play(*this, seat);
}

// --- the end of a trick ---

ComputerPlayer* SchafkopfComputerPlayer::EndTrick(std::uint8_t* gameTypeChanged) {
    if (gameTypeChanged)
        *gameTypeChanged = 0;
    const int winner = GetCompleteTrickWinner();
    if (winner < 0)
        return this;
    ++tricksWon[winner];
    const int points = CountTrickPoints(true);
    SettleCalledSuitLead();
    cardPoints[winner] = static_cast<std::int16_t>(cardPoints[winner] + points);
    tricks[trickNumber - 1].winner = static_cast<std::int16_t>(winner);
    leader = static_cast<std::int16_t>(winner);
    seatToMove = leader;
    if (GameBits(gameType.word) == kWordMarriage && marriageTrick == 0)
        BookFirstTrickGame(winner, gameTypeChanged);
    ++trickNumber;
    return this;
}

// A led called suit shows the holder of the called Ace: from here on every seat knows the
// parties.
void SchafkopfComputerPlayer::SettleCalledSuitLead() {
    if (ArePartiesKnown() || GameBits(gameType.word) != kWordNormal || calledSuit < 0 ||
        Rules().noCalledAceRules)
        return;
    const int led = trickCards[leader];
    if (GetSuitGroup(led) != calledSuit)
        return;
    for (int s = 0; s < kSeatCount; ++s)
        SetPartyMember(s, seats[s].inDeclarerParty != 0);
    for (int s = 0; s < kSeatCount; ++s)
        PushBeliefsAbout(s, seats[s].inDeclarerParty != 0);
}

// The 1st Trick: the first trick of the first three that the declarer does not win makes its
// winner the partner; a declarer who wins all of them plays a Suit Solo once the fourth trick
// is booked.
void SchafkopfComputerPlayer::BookFirstTrickGame(int winner, std::uint8_t* changed) {
    const int soloist = partyLists[0];
    if (!IsSeat(soloist)) {
        DebugBox("1st Trick declarer", soloist);
        return;
    }
    if (trickNumber > kSchafkopfOpeningTricks) {
        gameType.word = kWordSuitSolo;
        partyLists[1] = -1;
        for (int s = 0, entry = 2; s < kSeatCount; ++s) {
            seats[s].inDeclarerParty = s == soloist ? 1 : 0;
            if (s != soloist)
                partyLists[entry++] = static_cast<std::int16_t>(s);
        }
        if (changed)
            *changed = 1;
        return;
    }
    if (winner == soloist)
        return;
    marriageTrick = trickNumber;
    gameType.word = kWordNormal;
    partyLists[1] = static_cast<std::int16_t>(winner);
    int entry = 2;
    for (int s = 0; s < kSeatCount; ++s) {
        const bool first = s == soloist || s == winner;
        seats[s].inDeclarerParty = first ? 1 : 0;
        if (!first)
            partyLists[entry++] = static_cast<std::int16_t>(s);
    }
    partyLists[entry] = -1;
    declarer = -1;
    if (changed)
        *changed = 1;
}
