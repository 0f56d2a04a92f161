// The Schafkopf table's decisions that a seat's driver asks for: whose named game takes the
// play, the human's named game, call and two-card choices, what a misplay means, and the
// bidding of a deal where every seat is a computer seat.
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "games/schafkopf/SchafkopfGameChoice.h"
#include "records/OptionRecordLayouts.h"

namespace {

constexpr GameTypeWord kFirstTrickWord = 0x2000;
constexpr int kRamschRule = 2; // the options' allPassRule: a deal all passed is played Ramsch

} // namespace

bool SchafkopfController::NameComputerGame(int seat, GameTypeWord word) {
    if (GameTypeRank(word) < LowestEarlierBidRank(seat, this)) {
        HandOverPlay(seat);
        return true;
    }
    SetBid(seat, kBidGood);
    return false;
}

void SchafkopfController::NameHumanGame(int seat, const GameType& game) {
    HandOverPlay(seat);
    humanGameType = game;
    SetBid(seat, kBidReady);
}

void SchafkopfController::CallAceAsDeclarer(int seat, const SchafkopfCall& call) {
    CallAce(seat, call);
    if (Game())
        Game()->partyLists[0] = static_cast<std::int16_t>(seat);
}

void SchafkopfController::PlaySecretSolo() {
    if (Game())
        Game()->partyLists[0] = -1;
}

void SchafkopfController::PlayFirstTrick(int seat) {
    if (!Game())
        return;
    Game()->gameType.word = kFirstTrickWord;
    Game()->declarer = seat;
}

SchafkopfController::Misplay SchafkopfController::JudgeMisplay(int seat, bool houseRule) {
    Misplay misplay;
    const SchafkopfComputerPlayer* game = Game();
    misplay.endsGame = (schafkopfRules && schafkopfRules->misplayLoses) || houseRule;
    if (!game)
        return misplay;
    misplay.declaringSide = game->partyLists[0] == seat || game->partyLists[1] == seat;
    const GameTypeWord word = game->gameType.word;
    const bool ramsch = (word & kModExchange) && schafkopfRules &&
                        schafkopfRules->allPassRule == kRamschRule;
    misplay.tricksToOwnSide = (word & kGameBitsMask) == kWordNoTrumps || ramsch;
    return misplay;
}

void SchafkopfController::OpenComputerBidding() {
    // A computer seat 0 answers like the others, unless a required solo due at the series' end
    // has already answered for it; a person's seat 0 has answered already.
    if (!finalSoloRound && seatIsComputer[0])
        bids[0] = kBidNotAsked;
}

void SchafkopfController::CloseComputerBidding() {
    StepBidding(0);
    if (Game())
        CopyGameType(&humanGameType, &Game()->seats[0].bid);
}
