// A four-seat game that a claim of the rest ended, put to the reference rules: the cards each
// seat was dealt, read back from the tricks and the hands; the complete tricks to the winners
// the reference's trick rules give them; every card still out, and every trick not complete,
// to the claimer's party. The Schafkopf game goes to the published tariff (Schneider, Schwarz,
// runners, the pot), the Doppelkopf game to the tournament scoring. What the table tells is
// only the game the bidding made, the tricks as they fell and the announcements.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/ComputerPlayer.h"
#include "games/doppelkopf/DoppelkopfReference.h"
#include "games/schafkopf/SchafkopfReference.h"
#include "records/OptionRecordLayouts.h"

namespace claimed_game {

// The cards the seat was dealt: those it played (the open trick's too) and those it holds.
inline std::vector<int> DealtHand(const ComputerPlayer& g, int seat) {
    std::vector<int> cards;
    for (const TrickRecord& trick : g.tricks)
        if (trick.cards[seat] > 0)
            cards.push_back(trick.cards[seat]);
    for (std::uint8_t card : g.seats[seat].hand)
        if (card > 0)
            cards.push_back(card);
    std::sort(cards.begin(), cards.end());
    return cards;
}

// The tricks played in full, from the first, each with the cards of seats 0 to 3 and its
// leader; the open trick of the claim is not among them.
inline int CompleteTricks(const ComputerPlayer& g, int tricksInDeal) {
    int complete = 0;
    while (complete < tricksInDeal &&
           std::all_of(std::begin(g.tricks[complete].cards), std::end(g.tricks[complete].cards),
                       [](int card) { return card > 0; }))
        ++complete;
    return complete;
}

// ---- Schafkopf ---------------------------------------------------------------------------------

// The published tariff with the table's rules; extras and the all-passed rule as the game has
// them.
inline skref::Tariff SchafkopfTariff(const SchafkopfOptions& o, bool extras, bool allPassed) {
    skref::Tariff t;
    t.base = o.baseStake;
    t.schneider = o.schneiderStake;
    t.schwarz = o.schwarzStake;
    t.solo = o.soloStake;
    t.soloSchneider = o.soloSchneiderStake;
    t.soloSchwarz = o.soloSchwarzStake;
    t.beg = o.begStake;
    t.you = o.youStake;
    t.runner = o.laufendeStake;
    t.ramsch = o.ramschStake;
    t.noTrick = o.noTrickStake;
    t.shootTheMoon = o.shootTheMoonStake;
    t.withRunners = o.withLaufende != 0;
    t.runnersFrom = o.laufendeFrom;
    t.soloRunnersFrom = o.soloLaufendeFrom;
    t.fixedPartners = o.partnershipMode == 0;
    t.extras = extras;
    t.withPot = o.withPot != 0;
    t.allPassRule = allPassed ? o.allPassRule : 0;
    return t;
}

// The doublings of a Schafkopf game, as its seats announced them.
inline void NoteDoublings(const ComputerPlayer& g, skref::Finished& f) {
    for (int i = 0; i < g.announcementCount && i < kMaxAnnouncements; ++i) {
        switch (g.announcements[i].kind) {
        case 0:
            f.contra = 1;
            break;
        case 1:
            f.re = 1;
            break;
        case 8:
            f.supra = 1;
            break;
        case 9:
            f.resupra = 1;
            break;
        default:
            break;
        }
    }
}

// The claimed Schafkopf game: its word and trump suit, its declarer (as the bidding listed it),
// in a Call Game the partner the called Ace's holder by the dealt cards; the pot as it stood
// before the booking.
inline skref::Finished SchafkopfClaimed(const ComputerPlayer& g, int calledSuit, int claimer,
                                        int potUnits, bool shortDeck) {
    skref::Finished f;
    f.game = {g.gameType.trumpSuit, g.gameType.word, shortDeck};
    f.potUnits = potUnits;
    f.firstLeader = g.tricks[0].leader;
    std::array<std::vector<int>, 4> dealt;
    for (int seat = 0; seat < 4; ++seat)
        dealt[seat] = DealtHand(g, seat);
    const int tricksInDeal = static_cast<int>(dealt[0].size());
    const int complete = CompleteTricks(g, tricksInDeal);
    int taken = 0;
    for (int t = 0; t < complete; ++t) {
        const TrickRecord& r = g.tricks[t];
        const int cards[4] = {r.cards[0], r.cards[1], r.cards[2], r.cards[3]};
        const int winner = f.game.TrickWinner(cards, r.leader, (r.leader + 3) % 4);
        f.tricks[winner] += 1;
        for (int card : cards) {
            f.points[winner] += skref::Points(card);
            taken += skref::Points(card);
        }
    }
    f.points[claimer] += 120 - taken;
    f.tricks[claimer] += tricksInDeal - complete;
    if (g.gameType.word & 0x8000) // every seat passed: each plays for itself
        return f;
    // The soloist is listed first; of a Call Game's two listed seats the one that called.
    f.declarer = g.partyLists[0];
    if (f.game.Kind() == 1) {
        const int ace = skref::Card(calledSuit, 'A');
        for (int seat = 0; seat < 4; ++seat)
            if (std::find(dealt[seat].begin(), dealt[seat].end(), ace) != dealt[seat].end())
                f.partner = seat;
        if (f.partner == f.declarer)
            f.declarer = g.partyLists[1];
    }
    std::vector<int> partyCards;
    for (int seat : {f.declarer, f.partner})
        if (seat >= 0)
            partyCards.insert(partyCards.end(), dealt[seat].begin(), dealt[seat].end());
    f.runners = skref::Runners(f.game, partyCards);
    NoteDoublings(g, f);
    return f;
}

// ---- Doppelkopf --------------------------------------------------------------------------------

// The claimed Doppelkopf game as dealt into play (a normal game, a marriage, a solo, or the
// exchange of two seats), its tricks played in full, its announcements and the cards still
// held; the extras as the table's rules count them.
inline doppelkopf_reference::PlayedGame
DoppelkopfClaimed(const ComputerPlayer& g, doppelkopf_reference::Dealt dealt, int declarer,
                  int exchangePartner, int claimer, const DoppelkopfOptions& rules) {
    doppelkopf_reference::PlayedGame p;
    p.dealt = dealt;
    p.declarer = declarer;
    p.exchangePartner = exchangePartner;
    const int tricksInDeal = static_cast<int>(DealtHand(g, 0).size());
    const int complete = CompleteTricks(g, tricksInDeal);
    for (int t = 0; t < complete; ++t) {
        const TrickRecord& r = g.tricks[t];
        p.tricks.push_back({{r.cards[0], r.cards[1], r.cards[2], r.cards[3]}, r.winner});
    }
    for (int i = 0; i < g.announcementCount && i < kMaxAnnouncements; ++i)
        if (g.announcements[i].kind <= 5)
            p.announcements.push_back({g.announcements[i].seat, g.announcements[i].kind});
    p.claimer = claimer;
    for (int seat = 0; seat < 4; ++seat) {
        // Still held: the hand, and the card the seat put into the open trick.
        for (std::uint8_t card : g.seats[seat].hand)
            if (card > 0)
                p.held[seat].push_back(card);
        if (complete < tricksInDeal && g.tricks[complete].cards[seat] > 0)
            p.held[seat].push_back(g.tricks[complete].cards[seat]);
    }
    p.bothDiamondAcesShown = g.diamondAcesSeat >= 0;
    p.switches.foxCaught = rules.foxCaughtPoint;
    p.switches.charlieLastTrick = rules.charlieLastTrickPoint;
    p.switches.fortyTrick = rules.fortyPointTrickPoint;
    p.switches.foxLastTrick = rules.foxLastTrickPoint;
    p.switches.charlieCaught = rules.charlieCaughtPoint;
    p.switches.heartsTrick = rules.heartsTrickPoint;
    return p;
}

} // namespace claimed_game
