// The solo without trumps rated by a solid long suit, and the top versions of the card play.
#include "games/doppelkopf/DoppelkopfComputerPlayer.h"

#include "engine/ReasonCodes.h"

namespace {

// The comparisons with this bound are strict: a seat with profile 15 itself gets the shared
// evaluator, and in the marriage and the normal lead it goes on to the level below once no
// strategy card is played.
constexpr int kSkilledProfile = 15; // a profile above it rates by the long suit
constexpr int kNoLevel = -1;
constexpr int kTrump = kTrumpGroup;
constexpr int kRe = 1;   // the announcement kind "Re"
constexpr int kNo30 = 4; // the announcement kind "no 30"

} // namespace

// The evaluation runs with gameType switched to the candidate, including the fallback to the
// shared evaluator, so the function keeps a single exit where the old type is put back. An early
// return added in between would leave the table in the candidate's game.
int DoppelkopfComputerPlayer::EvaluateNoTrumpGame(SeatBlock& block, const GameType& candidate,
                                                  bool forced, int seat) {
    const GameType current = gameType;
    gameType = candidate;
    BuildEvaluation(block, kHandPlaces, candidate.trumpSuit, candidate.word, seat);
    int level = kNoLevel;
    int length = 0;
    int suit = 0;
    // IsLongSuitSolid has to stay ahead of the rating in this condition: it fills length and suit,
    // which RateLongSuitGame then reads.
    if (block.profile > kSkilledProfile && IsLongSuitSolid(block, forced, &length, &suit) &&
        TestSeatFlag(seat))
        level = RateLongSuitGame(block, seat, length, suit);
    // kNoLevel covers both a hand that failed the test above and a solid one whose side cards the
    // length rules do not settle.
    if (level == kNoLevel)
        level = DoppelkopfGameChoice::EvaluateNoTrumpGame(block, candidate, forced, seat);
    gameType = current;
    return level;
}

// A = the Aces beside the long suit, P and T the side points and the Tens among them; a
// required solo that is due accepts more side points.
int DoppelkopfComputerPlayer::RateLongSuitGame(const SeatBlock& block, int seat, int length,
                                               int suit) {
    int aces = 0;
    for (int other = kSuitSchellen; other <= kSuitEichel; ++other)
        if (other != suit)
            aces += CopiesInRankMask(block.aceMask, other);
    int tens = 0;
    int kings = 0;
    const int points = CountSidePoints(block, suit, &tens, &kings);
    const bool due = IsRequiredSoloDue(block, seat);
    switch (length) {
    case 5:
        if (aces > 3)
            return 16;
        if (aces < 3)
            return kNoLevel;
        // Exactly three Aces are left here. The limit on the side points rises by 6 for each of up
        // to three Tens: with two Tens, 26 points still give 8 and 27 give 24. Without a Ten
        // anything above 14 gives 24.
        if (points > 14 && (tens == 1   ? points > 20
                            : tens == 2 ? points > 26
                            : tens == 3 ? points > 32
                                        : true))
            return 24;
        return 8;
    case 6:
        if (aces > 2)
            return 16;
        if (aces < 2)
            return kNoLevel;
        // With two Aces, up to 7 points give 8, and a single Ten stretches that to 13. Beyond it
        // 24 needs fewer than 13 points, or a due solo with at most 42. So 12 points give 24
        // without a Ten but 8 with one, and 13 without a Ten are left to the shared evaluator
        // unless the solo is due.
        if (points > 7 && (tens != 1 || points > 13))
            return points < 13 || (due && points <= 42) ? 24 : kNoLevel;
        return 8;
    case 7:
        if (aces > 1)
            return 16;
        if (aces == 0)
            return kNoLevel;
        if (points <= 0)
            return 8;
        // One side Ace and 1 to 8 points give 24; a due solo stretches the range to 37. From there
        // on the shared evaluator decides.
        return points < 9 || (due && points <= 37) ? 24 : kNoLevel;
    case 8:
        if (aces > 0)
            return 8;
        // Without a side Ace the hand is rated 32 or not at all: up to 2 points, or up to 32 when
        // the solo is due.
        return points < 3 || (due && points <= 32) ? 32 : kNoLevel;
    case 9:
    case 10:
    case 11:
    case 12:
        return 8;
    default:
        return kNoLevel;
    }
}

// The answer depends on the Aces, Tens and Kings of the long suit, with weaker holdings accepted
// as the suit gets longer or the style bolder. flag lets through some holdings the style would
// refuse, but it never replaces the Aces a length demands.
bool DoppelkopfComputerPlayer::IsLongSuitSolid(const SeatBlock& block, bool flag, int* length,
                                               int* suit) {
    int longSuit = kSuitSchellen;
    // The strict comparison keeps the earlier suit when two are equally long.
    for (int s = kSuitHerz; s <= kSuitEichel; ++s)
        if (block.groupCount[s] > block.groupCount[longSuit])
            longSuit = s;
    const int n = block.groupCount[longSuit];
    // Both results are written before any verdict, so they are filled in even when the answer is
    // false. Either pointer may be null.
    if (length)
        *length = n;
    if (suit)
        *suit = longSuit;
    const int style = ProfileStyle(block.profile) - 1; // 0 mechanical .. 3 very cautious
    const int aces = CopiesInRankMask(block.aceMask, longSuit);
    const int tens = CopiesInRankMask(block.tenMask, longSuit);
    const int kings = CopiesInRankMask(block.kingMask, longSuit);
    switch (n) {
    case 5:
        if (aces < 2)
            return false;
        if (tens == 0)
            return flag;
        if (tens == 2 || flag)
            return true;
        // Both Aces and one Ten, without flag: style 0 accepts this as it is, styles 1 and 2 want
        // a King as well, and style 3 declines.
        return style <= 2 && (style == 0 || kings > 0);
    case 6:
    case 7: {
        const int d = n == 6 ? 2 : 3;
        if (aces < 2)
            return false;
        if (tens == 0)
            return flag;
        // With both Aces and one Ten, d is the first style that also needs Kings. At six cards
        // styles 0 and 1 pass, style 2 needs one King and style 3 both; at seven cards only style
        // 3 needs them, again both.
        return tens == 2 || flag || style < d || (kings > 0 && (kings == 2 || style != 3));
    }
    case 8:
        // A single Ace is enough only with flag. With both Aces just the most cautious style still
        // asks for a Ten.
        return aces > 0 && (flag || (aces == 2 && (tens > 0 || style != 3)));
    case 9:
        if (aces == 2)
            return true;
        if (aces == 0)
            return false;
        // One Ace is held here. Without flag it takes both Tens, or one Ten and a style below 3.
        return flag || !(tens == 0 || (tens == 1 && style == 3));
    case 10:
        return aces > 0;
    case 11:
    case 12:
        return true;
    default:
        return false;
    }
}

// Reads groupEval as well as the hand, so BuildEvaluation must have filled the block first. tens
// and kings may be null.
int DoppelkopfComputerPlayer::CountSidePoints(const SeatBlock& block, int suit, int* tens,
                                              int* kings) {
    int t = 0;
    int k = 0;
    int points = 0;
    const int suitGroup = GetSuitGroup(CardOfRank(suit, kRankAce));
    for (int p = 0; p < kHandPlaces; ++p) {
        const int card = block.hand[p];
        if (!IsCardCode(card))
            continue;
        const int group = GetSuitGroup(card);
        const int rank = RankCodeOf(card);
        if (group == suitGroup || rank == kRankAce)
            continue;
        // A Ten skipped here is missing from the Ten count too, so the limits in RateLongSuitGame
        // move only with Tens that may be lost. Kings and lower cards of the same group still
        // count.
        if (rank == kRankTen && block.groupEval[group][0] >= 2)
            continue;
        points += GetCardPoints(card);
        t += rank == kRankTen ? 1 : 0;
        k += rank == kRankKing ? 1 : 0;
    }
    if (tens)
        *tens = t;
    if (kings)
        *kings = k;
    return points;
}

// The strategy card and the signals between the holder and the other seats come in front of
// the level below; they need a strong seat and the two-Heart-Ten switch off.
bool DoppelkopfComputerPlayer::PlayOpenMarriage(int seat) {
    const int s = seat;
    if (!IsSeatInPlay(s))
        return false;
    // The strategy card is tried before the profile and rule checks, so it is open to weaker seats
    // as well.
    if (PlayStrategyCard(s))
        return true;
    // The signals read the holder's style and use declarer as an index into trick records, hence
    // the check that it is a seat.
    if (SecondHeartTenWins() || seats[s].profile <= kSkilledProfile || !IsSeat(declarer))
        return DoppelkopfGameChoice::PlayOpenMarriage(s);
    const bool played = s == declarer ? MarriageHolderSignal(s) : MarriageSeatSignal(s);
    return played || DoppelkopfGameChoice::PlayOpenMarriage(s);
}

// Tests the card alone, whichever seat led it. A trick without a record answers false, so callers
// may ask about tricks that are not finished yet.
bool DoppelkopfComputerPlayer::LedInTrick(int number, int card) {
    const TrickRecord* record = FinishedTrick(number);
    return record != nullptr && record->cards[record->leader] == card;
}

// The holder led the trick and won it with a Queen of Clubs or of Spades.
bool DoppelkopfComputerPlayer::HolderTookTrickWithQueen(int number) {
    const TrickRecord* record = FinishedTrick(number);
    if (record == nullptr || record->leader != declarer || record->winner != declarer)
        return false;
    const int card = record->cards[declarer];
    return card == kEichelOber || card == kGrasOber;
}

// The card the marriage holder's style asks for when the Heart Tens are accounted for: the Ace of
// Diamonds, else the Queen of Spades.
bool DoppelkopfComputerPlayer::PlayHolderStyleCard(int s) {
    // The style asked about is the holder's, while the card comes from the hand of s, because the
    // signal is meant for the holder to read.
    if (HeldCopies(s, kSchellenAce) > 0 && HasDiamondAceStyle(declarer) &&
        PlayCardIfHeld(s, kSchellenAce, Reason(ReasonCode::Strategy)))
        return true;
    return HasSpadeQueenStyle(declarer) &&
           PlayCardIfHeld(s, kGrasOber, Reason(ReasonCode::Strategy));
}

// Following, the seat answers the holder's lead; leading in the first two tricks, it signals with
// both Heart Tens in hand. False means no card was played and the level below chooses.
bool DoppelkopfComputerPlayer::MarriageSeatSignal(int s) {
    const bool leads = s == leader;
    const int top = TopTrump(s);
    const bool masterTrump = IsCardCode(top) && IsMaster(s, top);
    if (!leads || trickNumber >= 3) {
        // A leading seat has no led card to read, so 0 stands in and trumpLed stays false.
        const int led = leads ? 0 : LedCard();
        const bool trumpLed = IsCardCode(led) && IsTrump(led);
        const bool queenShown =
            HolderTookTrickWithQueen(1) || (trickNumber == 3 && HolderTookTrickWithQueen(2));
        // The holder leads trumps again after winning an earlier trick with a black Queen. A seat
        // that has a Queen of Spades itself and can beat the trick takes it with its highest
        // trump. In trick 2 only trick 1 can have shown the Queen; in trick 3 either earlier trick
        // counts.
        if (!leads && HeldCopies(s, kGrasOber) > 0 && leader == declarer &&
            HasMarriageSpadeQueenStyle(declarer) && trumpLed && trickNumber > 1 && queenShown &&
            CanBeatCard(s, GetBestCardSoFar()) && PlayHighestOfGroup(s, kTrump))
            return true;
        // Here the holder's lead of the Queen of Spades is itself the signal, and it is answered
        // only when the seat's top trump is the master.
        if (!leads && leader == declarer && trickNumber <= 2 && led == kGrasOber &&
            HasSpadeQueenStyle(declarer) && masterTrump && PlayTrumpSuitByValue(s, true))
            return true;
    }
    if (leads && trickNumber <= 2 && HeldCopies(s, kHeartTen) == 2) {
        if (PlayHolderStyleCard(s))
            return true;
    }
    return false;
}

// A following holder has the one answer below. A leading one first reacts to an Ace of Diamonds or
// Heart Ten led earlier, then chooses by its own Heart Tens and its trumps, held and played
// together.
bool DoppelkopfComputerPlayer::MarriageHolderSignal(int s) {
    if (s != leader) {
        // The holder answers a partner's Ace of Diamonds by taking the trick.
        const int best = GetBestCardSoFar();
        if (LedCard() != kSchellenAce || !HasDiamondAceStyle(s) || !CanBeatCard(s, best))
            return false;
        // In fourth place nobody can play over the card, so TrumpToWin is tried before the highest
        // trump is spent.
        if (GetTrickPosition(s) == 4 && TrumpToWin(s, best, true))
            return true;
        return PlayHighestOfGroup(s, kTrump);
    }
    if (trickNumber > 1 && (LedInTrick(1, kSchellenAce) || LedInTrick(2, kSchellenAce)) &&
        HasDiamondAceStyle(s) && PlayTrumpSuitByValue(s, true))
        return true;
    if (trickNumber <= 2) {
        const TrickRecord* first = FinishedTrick(1);
        if (first != nullptr && first->cards[first->leader] == kHeartTen) {
            if (MayShowSpadeQueen(s) && PlayCardIfHeld(s, kGrasOber, Reason(ReasonCode::Strategy)))
                return true;
            if (PlayTrumpSuitByValue(s, true))
                return true;
        }
    } else if (LedInTrick(1, kHeartTen) || LedInTrick(2, kHeartTen)) {
        if (PlayTrumpSuitByValue(s, true))
            return true;
    }
    const int tens = HeldCopies(s, kHeartTen);
    const int trumps = TrumpsHeldAndPlayed(s);
    // The return ends the choice for one Heart Ten: if neither lead is possible, the level below
    // decides and the rules for other holdings are not tried.
    if (tens == 1)
        return PlaySingletonSideAce(s, true) || (trumps >= 7 && PlayIfHeldPointLead(s, kHeartTen));
    if (tens == 2 && trumps >= 6) {
        if (trickNumber == 1)
            return PlayIfHeldPointLead(s, kEichelOber);
        return PlaySingletonSideAce(s, true) || PlayTrumpSuitByValue(s, true);
    }
    // Two Heart Tens with fewer than six trumps end up here and are left to the level below.
    if (tens != 0)
        return false;
    if (PlaySingletonSideAce(s, false))
        return true;
    if (trumps > 6) {
        if (ShowDiamondAceToPartner(s) || PlayMostLikelyWinner(s, false) ||
            PlaySureWinner(s, false) || LeadSuitPartnerCanRuff(s))
            return true;
    } else if (PlayMostLikelyWinner(s, false) || DiscardByLine(s, 1)) {
        return true;
    }
    return PlayTrumpSuitByValue(s, true);
}

// In the second trick the holder shows its Queen of Spades when every seat that may become its
// partner follows the Spade-Queen convention.
bool DoppelkopfComputerPlayer::MayShowSpadeQueen(int s) {
    if (trickNumber != 2)
        return false;
    // Once the partner is known, only its style matters. Until then a single other seat without
    // the convention blocks the signal.
    const int partner = moverPartners[0];
    if (IsSeat(partner))
        return HasSpadeQueenStyle(partner);
    for (int x = 0; x < kSeatCount; ++x)
        if (x != s && !HasSpadeQueenStyle(x))
            return false;
    return true;
}

// The skilled Re seat's signals and answers come in front of the level below.
bool DoppelkopfComputerPlayer::LeadNormalGame() {
    const int s = seatToMove;
    if (!IsSeatInPlay(s))
        return false;
    // The script runs for every profile and party. 0 means it names no card, and a named card that
    // cannot be played lets the rules below go on.
    const int scripted = RunStrategyScript(s);
    if (scripted != 0 && PlayCardIfHeld(s, scripted, Reason(ReasonCode::Strategy)))
        return true;
    if (seats[s].inDeclarerParty != 0 && seats[s].profile > kSkilledProfile) {
        int kind = -1;
        int level = 0;
        FindAnnouncement(s, &kind, &level);
        if (kind == -1 ? LeadQueenSignal(s) : AnswerPartnerAnnouncement(s))
            return true;
        if (LeadTopOfAllTrumps(s))
            return true;
    }
    return DoppelkopfGameChoice::LeadNormalGame();
}

// The more trumps, the fewer outside Aces are needed; eight trumps carry "Re" alone and four or
// fewer never do. Diamonds are left out of the Ace count.
bool DoppelkopfComputerPlayer::CarriesReWithSignal(int seat) {
    const SeatBlock& block = seats[seat];
    const int trumps = TrumpCount(seat);
    const int hearts = CopiesInRankMask(block.aceMask, kSuitHerz);
    const int black =
        CopiesInRankMask(block.aceMask, kSuitGras) + CopiesInRankMask(block.aceMask, kSuitEichel);
    const int outside = hearts + black;
    switch (trumps) {
    case 5:
        return outside > 3 || black > 2;
    case 6:
        if (outside > 3)
            return true;
        // With six trumps and cards in all three side suits, both black suits must supply Aces
        // beyond one: two are needed. A void makes the test below apply instead.
        if (block.groupCount[kSuitHerz] > 0 && block.groupCount[kSuitGras] > 0 &&
            block.groupCount[kSuitEichel] > 0)
            return black > 1;
        return CountFreeTricks(seat) < 4 || outside > 1;
    case 7:
        if (outside > 3)
            return true;
        // Seven trumps with an Ace of Hearts and an Ace of Clubs pass when the Heart Ace is the
        // only Heart; a second Heart makes the two black Aces below necessary.
        if (block.groupCount[kSuitHerz] <= 1 && outside > 1)
            return true;
        return black > 1;
    default:
        return trumps >= 8;
    }
}

bool DoppelkopfComputerPlayer::LeadQueenSignal(int s) {
    // Holding both Heart Tens means neither can be played against the Queen led here.
    if (trickNumber > 2 || TrumpCount(s) <= 4 ||
        GetHighestAnnouncement(seats[s].inDeclarerParty != 0) != -1 ||
        seats[s].inDeclarerParty != 1 || HeldCopies(s, kHeartTen) != 2)
        return false;
    int card = kEichelOber;
    if (CarriesReWithSignal(s) && MayAnnounce(s, kRe, nullptr)) {
        // A dry run only asks for the card: the announcement waits for the real move.
        if (dryRun == 0)
            MakeAnnouncement(s, kRe);
        // The Queen of Spades is led only along with "Re"; otherwise the Queen of Clubs shows the
        // party. The choice is the same in a dry run, so the card it reports matches the real
        // move.
        if (HeldCopies(s, kGrasOber) > 0)
            card = kGrasOber;
    }
    return PlayCardIfHeld(s, card, Reason(ReasonCode::SureWinner));
}

// Compares the seat's sure trumps with the partner's estimated ones to choose a trump lead. It may
// update the planned announcement and still return false, in which case LeadNormalGame goes on to
// its next rule.
bool DoppelkopfComputerPlayer::AnswerPartnerAnnouncement(int s) {
    const bool marriage = (GameBits(gameType.word) & kWordMarriage) != 0;
    // Played and held copies adding up to 2 means no other seat can still have a Heart Ten.
    if (marriage && s != declarer && trickNumber <= 4 && IsSeat(declarer) &&
        PlayedCopies(kHeartTen) + HeldCopies(s, kHeartTen) == 2) {
        if (PlayHolderStyleCard(s))
            return true;
    }
    const int partnerKind = GetPartnerAnnouncement(s);
    if (partnerKind == -1)
        return false;
    int sure = 0;
    int partnerTrumps = 0;
    CountSureTrumpsWithPartner(s, moverPartners[0], &sure, &partnerTrumps);
    int estimate = 0, probable = 0, held = 0, rounds = 0;
    EstimateSureTrumpTricks(s, &estimate, &probable, &held, &rounds);
    int ownKind = -1;
    int level = 0;
    FindAnnouncement(s, &ownKind, &level);
    // The pending level is the seat's plan for its next announcement: only a real move sets it.
    auto plan = [&] {
        if (dryRun == 0)
            ChooseAnnouncementLevel(s, false);
    };
    const bool endangered = IsGroupEndangered(kTrump);
    // The plan is made even when trumps are not endangered and no card follows.
    auto topRun = [&] {
        plan();
        return endangered && PlayHighestOfGroup(s, kTrump);
    };
    if (partnerTrumps < sure) {
        if (sure + partnerTrumps >= estimate)
            return topRun();
        if (partnerKind > 2) {
            plan();
            if (!endangered)
                return false;
            return partnerKind == kNo30 || ownKind == kNo30 ? PlayLowTrump(s)
                                                            : PlayTrumpSuitByValue(s, true);
        }
        // One trick short of the estimate is accepted when the partner has no trumps: sure 3
        // against an estimate of 4 fails the first test, 3 + 0, but passes here, 3 + 1.
        if (sure > 1 && partnerTrumps == 0 && sure + 1 >= estimate)
            return topRun();
        return false;
    }
    if (partnerKind != 3)
        return false;
    const int otherFirst = partyLists[2];
    // In these cases a real move withdraws the planned announcement instead of renewing it, and no
    // card is played.
    if ((sure == 0 && IsSeat(otherFirst) && cardPoints[otherFirst] > 2) ||
        (sure == 1 && HeldCopies(s, kEichelOber) > 0)) {
        if (dryRun == 0)
            seats[s].plannedLevel = -1;
        return false;
    }
    plan();
    return endangered && PlayTrumpSuitByValue(s, true);
}

bool DoppelkopfComputerPlayer::LeadTopOfAllTrumps(int s) {
    const int trumps = TrumpCount(s);
    // As many trumps as tricks left means the hand holds nothing but trumps.
    if (trumps != CountTricksLeft())
        return false;
    int sure = 0;
    int partnerTrumps = 0;
    CountSureTrumpsWithPartner(s, moverPartners[0], &sure, &partnerTrumps);
    // At most one trump may be unsure: with four left, three sure ones lead the top trump, while
    // two leave the choice to the level below.
    return partnerTrumps == 0 && sure > 1 && trumps - sure <= 1 && PlayHighestOfGroup(s, kTrump);
}
