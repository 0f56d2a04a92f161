/*
 * Turns rows of the game-type list into game words and ranks those words against each other. The
 * row table feeds both SoloTypeGame, which builds the chosen game, and ListSoloTypes, which
 * filters the rows by the options and by GameTypeRank. SoloTypeChoiceFor gathers the conditions
 * that ListSoloTypes needs, so it comes first. LowestEarlierBidRank applies the same ranks to the
 * bids of the seats before a given one.
 */
#include "games/schafkopf/SchafkopfGameChoice.h"

#include "games/schafkopf/SchafkopfController.h"
#include "records/OptionRecordLayouts.h"

namespace {

constexpr GameTypeWord kTout = kModThrowIn;

// By code, from 1; the Tout rows carry their allowed bit without the Tout bit.
constexpr SoloTypeInfo kSoloTypes[] = {
    {kWordNone, false, 0},                     //  1 ***
    {kWordNormal, false, 0},                   //  2 Call
    {kWordYou, false, 0},                      //  3 You
    {kWordSuitSolo | kTout, true, 4},          //  4
    {kWordUnterSolo | kTout, false, 8},        //  5
    {kWordOberSolo | kTout, false, 16},        //  6
    {kWordKingSolo | kTout, false, 2048},      //  7
    {kWordUnterOber | kTout, false, 1024},     //  8
    {kWordUnterKing | kTout, false, 256},      //  9
    {kWordOberUnter | kTout, false, 512},      // 10
    {kWordOberUnterKing | kTout, false, 4096}, // 11
    {kWordSuitUnter | kTout, true, 32},        // 12
    {kWordSuitOber | kTout, true, 64},         // 13
    {kWordPureSuitSolo | kTout, true, 2},      // 14
    {kWordSuitSolo, true, 4},                  // 15
    {kWordUnterSolo, false, 8},                // 16
    {kWordOberSolo, false, 16},                // 17
    {kWordKingSolo, false, 2048},              // 18
    {kWordUnterOber, false, 1024},             // 19
    {kWordUnterKing, false, 256},              // 20
    {kWordOberUnter, false, 512},              // 21
    {kWordOberUnterKing, false, 4096},         // 22
    {kWordSuitUnter, true, 32},                // 23
    {kWordSuitOber, true, 64},                 // 24
    {kWordPureSuitSolo, true, 2},              // 25
    {kWordNoTrumps, false, 128},               // 26 Beg
};
// Catches a missing or extra row, but not two swapped ones: the code is the index plus 1, so the
// order must follow SoloTypeCode.
static_assert(sizeof kSoloTypes / sizeof kSoloTypes[0] == kLastSoloType);

// Rank of the game bits 1 to 14 without Tout, less 30; bit 0 (the Call Game) ranks 28.
constexpr int kSchafkopfTypeOrder[14] = {25, 15, 16, 17, 23, 24, 26, 20, 19, 21, 18, 22, 3, 2};

} // namespace

const SoloTypeInfo* FindSoloType(int code) {
    if (code < kFirstSoloType || code > kLastSoloType)
        return nullptr;
    return &kSoloTypes[code - kFirstSoloType];
}

// The game is written before the suit is checked, so a suit game without a valid suit answers
// false with the word already changed; use the game only on true.
bool SoloTypeGame(int code, int checkedSuit, const SchafkopfOptions* options, GameType* game) {
    const SoloTypeInfo* info = FindSoloType(code);
    if (!info || code == kSoloTypeNone)
        return false;
    game->trumpSuit = kNoTrumpSuit;
    game->word = info->word;
    if (info->takesSuit) {
        if (checkedSuit < 0 || checkedSuit > 3)
            return false;
        game->trumpSuit = checkedSuit;
    } else if (code == kSoloTypeCall) {
        game->trumpSuit = options ? options->trumpSuit : kSuitHerz;
    }
    return true;
}

// The You bit is tested first, so it wins over whatever else the word holds. Otherwise the lowest
// set bit apart from Tout picks the rank: bit 1 gives 30 + 25 = 55 plain and 25 as Tout. Plain
// games thus span 32 to 58 and Tout games 2 to 28, so each Tout game beats each plain one.
int GameTypeRank(GameTypeWord word) {
    if (word & kWordYou)
        return 0;
    const bool tout = (word & kTout) != 0;
    const GameTypeWord rest = word & ~kTout;
    if (rest == 0)
        return kRankNoGame;
    int bit = 0;
    // Ends because rest is not zero here.
    while (!(rest & (1u << bit)))
        ++bit;
    if (bit > 14)
        return kRankUnranked;
    const int base = tout ? 0 : 30;
    return base + (bit == 0 ? 28 : kSchafkopfTypeOrder[bit - 1]);
}

int LowestEarlierBidRank(int seat, SchafkopfController* controller) {
    int lowest = kNoEarlierBid;
    if (!controller)
        return lowest;
    const int leader = controller->GetTrickLeader();
    if (leader < 0 || leader > 3)
        return lowest;
    // With leader 2 and seat 1 this asks seats 2, 3 and 0. The leader itself has nobody before it
    // and gets 100; the count of four ends the walk should the seat never come up.
    for (int other = leader, n = 0; other != seat && n < 4; other = (other + 1) % 4, ++n) {
        int suit = 0;
        const int rank = GameTypeRank(controller->EvaluateAndBid(other, &suit));
        // An unranked word (-1) is skipped, since it would otherwise undercut every real game. A
        // seat without a game still counts, with rank 60.
        if (rank >= 0 && rank < lowest)
            lowest = rank;
    }
    return lowest;
}

// A missing argument leaves its defaults: without options the German call with no permitted solos,
// without a controller no Call Game.
SoloTypeChoice SoloTypeChoiceFor(SchafkopfController* controller, const SchafkopfOptions* options) {
    SoloTypeChoice choice;
    if (options) {
        choice.partnershipMode = options->partnershipMode;
        choice.toutGames = options->toutGames != 0;
        choice.allowedGames = options->allowedGames;
    }
    if (controller) {
        bool suits[4] = {};
        bool blank = false;
        // A required solo, answered with Yes or due at the end of the series, is a solo.
        choice.callPossible = controller->firstPlayerSeat <= 0 && !controller->finalSoloRound &&
                              controller->ListCallableSuits(0, suits, &blank) &&
                              controller->GetBid(0) != kBidYes;
    }
    return choice;
}

int ListSoloTypes(GameTypeWord best, const SoloTypeChoice& choice,
                  std::int16_t rows[kMaxSoloTypeRows]) {
    int count = 0;
    if (choice.partnershipMode != 2) {
        rows[count++] = kSoloTypeSuit;
        return count;
    }
    rows[count++] = kSoloTypeNone;
    // A word of no game leaves every game open; so does an unranked one, which no seat names.
    int limit = best == kWordNone ? kRankNoGame + 1 : GameTypeRank(best);
    // An unranked best game would give a limit of -1 and shut out every row; 61 lets them all
    // through.
    if (limit < 0)
        limit = kRankNoGame + 1;
    auto offer = [&](int code) {
        const SoloTypeInfo& info = kSoloTypes[code - kFirstSoloType];
        // Strictly lower, so an equal game is not offered: against a Call Game (58) the Call Game
        // row drops out while the plain solos stay. At most 26 rows are written, within the 28 of
        // the array.
        if (GameTypeRank(info.word) < limit)
            rows[count++] = static_cast<std::int16_t>(code);
    };
    if (choice.callPossible)
        offer(kSoloTypeCall);
    // The Call Game and You carry no allowed bit, so the mask test in the loop below would reject
    // them; they are offered apart from it.
    if (choice.toutGames)
        offer(kSoloTypeYou);
    for (int code = kSoloTypeSuitTout; code <= kSoloTypeBeg; ++code) {
        const SoloTypeInfo& info = kSoloTypes[code - kFirstSoloType];
        if ((info.word & kTout) && !choice.toutGames)
            continue;
        // A Tout row and its plain twin share one bit, so a single permission opens both, the Tout
        // row only when Tout games are on.
        if (choice.allowedGames & info.allowedBit)
            offer(code);
    }
    return count;
}
