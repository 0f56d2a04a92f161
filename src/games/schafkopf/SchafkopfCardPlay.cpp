// Which routine plays the seat's card: the one table by role and phase, the split by the seat's
// place in the trick, and the phase entries of the partner games.
#include "games/schafkopf/SchafkopfCardPlay.h"

// The seat test keeps an unset leader from indexing trickCards.
int SchafkopfCardPlay::LedCard() {
    return IsSeat(leader) ? trickCards[leader] : 0;
}

// Answers a reference to constant tables that live as long as the program, so callers may keep it.
// The lambdas capture nothing and so convert to plain function pointers; the routines they call on
// g are virtual, so an override in a derived class still takes effect.
const SchafkopfCardPlay::CardRoutines& SchafkopfCardPlay::RoutinesOf(SchafkopfPlayRole role,
                                                                     SchafkopfPlayPhase phase) {
    using Game = SchafkopfCardPlay;
    using R = SchafkopfRoutine;
    // The partner games: their phase entries note the routine of the seat's place themselves.
    static constexpr NamedRoutine<bool> kLeadCallGame = {
        R::kLeadCallGame, [](Game& g, int) { return g.LeadCallGame(); }};
    // Shared by the opening, the middle and the solo defenders. The best card is read when the
    // routine runs, not when the table is built.
    static constexpr NamedRoutine<bool> kCallGameVoid = {
        R::kPlayCallGameVoid,
        [](Game& g, int) { return g.PlayCallGameVoid(g.GetBestCardSoFar()); }};
    // The entry names the class in its call, which bypasses virtual dispatch: an override that
    // goes through this table reaches the base version instead of itself. Its name is kNone
    // because PlayAtPlace notes the real routine.
    static constexpr CardRoutines kPartnerOpening = {
        {R::kNone, [](Game& g, int s) { g.Game::PlayOpeningPhase(s); }},
        kLeadCallGame,
        {R::kFollowOpeningPhase,
         [](Game& g, int) { return g.FollowOpeningPhase(g.LedCard(), g.GetBestCardSoFar()); }},
        kCallGameVoid};
    static constexpr CardRoutines kPartnerMiddle = {
        {R::kNone, [](Game& g, int s) { g.Game::PlayMiddlePhase(s); }},
        kLeadCallGame,
        {R::kFollowMiddlePhase,
         [](Game& g, int) { return g.FollowMiddlePhase(g.LedCard(), g.GetBestCardSoFar()); }},
        kCallGameVoid};
    static constexpr CardRoutines kPartnerEnd = {
        {R::kNone, [](Game& g, int s) { g.Game::PlayEndPhase(s); }},
        {R::kLeadCallGameEndPhase, [](Game& g, int) { return g.LeadCallGameEndPhase(); }},
        {R::kFollowEndPhase,
         [](Game& g, int) { return g.FollowEndPhase(g.LedCard(), g.GetBestCardSoFar()); }},
        {R::kPlayVoidEndPhase,
         [](Game& g, int) { return g.PlayVoidEndPhase(g.GetBestCardSoFar()); }}};
    // The solos: the declarer's first tricks and its end game, the defenders throughout.
    static constexpr CardRoutines kSoloDeclarer = {
        {R::kPlaySoloDeclarerCard, [](Game& g, int) { g.PlaySoloDeclarerCard(); }},
        {R::kLeadSoloDeclarer, [](Game& g, int s) { return g.LeadSoloDeclarer(s); }},
        {R::kFollowSoloDeclarer,
         [](Game& g, int) { return g.FollowSoloDeclarer(g.GetBestCardSoFar()); }},
        {R::kDiscardSoloDeclarer,
         [](Game& g, int) { return g.DiscardSoloDeclarer(g.GetBestCardSoFar()); }}};
    // Used in the end phase only; opening and middle share the row above.
    static constexpr CardRoutines kSoloDeclarerEnd = {
        {R::kPlaySoloDeclarerEndPhase, [](Game& g, int) { g.PlaySoloDeclarerEndPhase(); }},
        {R::kLeadSoloDeclarerEndPhase,
         [](Game& g, int s) { return g.LeadSoloDeclarerEndPhase(s); }},
        {R::kFollowSoloDeclarerEndPhase,
         [](Game& g, int) { return g.FollowSoloDeclarerEndPhase(g.GetBestCardSoFar()); }},
        {R::kDiscardSoloDeclarerEndPhase,
         [](Game& g, int) { return g.DiscardSoloDeclarerEndPhase(g.GetBestCardSoFar()); }}};
    static constexpr CardRoutines kSoloDefender = {
        {R::kPlaySoloDefenderCard, [](Game& g, int) { g.PlaySoloDefenderCard(); }},
        {R::kLeadSoloDefender, [](Game& g, int s) { return g.LeadSoloDefender(s); }},
        {R::kFollowSoloDefender, [](Game& g, int) { return g.FollowSoloDefender(g.LedCard()); }},
        kCallGameVoid};
    // The Beg: its routines book a card none of them chose to the entry.
    static constexpr CardRoutines kBegDeclarer = {
        {R::kPlayBegDeclarerCard, [](Game& g, int) { g.PlayBegDeclarerCard(); }},
        {R::kPlayBegDeclarerCard, [](Game& g, int) { return g.LeadBegDeclarer(); }},
        {R::kPlayBegDeclarerCard,
         [](Game& g, int) { return g.FollowBegDeclarer(g.GetBestCardSoFar()); }},
        {R::kPlayBegDeclarerCard,
         [](Game& g, int) { return g.DiscardBegDeclarer(g.GetBestCardSoFar()); }}};
    // The follow reads trickCards[leader] without the test in LedCard; PlayBegDefenderCard has
    // already checked the leader before it splits by place.
    static constexpr CardRoutines kBegDefender = {
        {R::kPlayBegDefenderCard, [](Game& g, int) { g.PlayBegDefenderCard(); }},
        {R::kPlayBegDefenderCard, [](Game& g, int s) { return g.LeadBegDefender(s); }},
        {R::kPlayBegDefenderCard,
         [](Game& g, int s) { return g.FollowBegDefender(s, g.trickCards[g.leader]); }},
        {R::kPlayBegDefenderCard,
         [](Game& g, int s) { return g.DiscardBegDefender(s, g.GetBestCardSoFar()); }}};
    // The all-passed game.
    static constexpr CardRoutines kAllPassedOpening = {
        {R::kPlayAllPassedCard, [](Game& g, int) { g.PlayAllPassedCard(); }}, {}, {}, {}};
    // The empty slots hold null function pointers, so the all-passed rows may be used through
    // their entry only and must not be given to PlayAtPlace.
    static constexpr CardRoutines kAllPassedMiddle = {
        {R::kPlayAllPassedMiddle, [](Game& g, int) { g.PlayAllPassedMiddle(); }}, {}, {}, {}};
    static constexpr CardRoutines kAllPassedEnd = {
        {R::kPlayAllPassedEnd, [](Game& g, int) { g.PlayAllPassedEnd(); }}, {}, {}, {}};

    // By role (rows, in the order of SchafkopfPlayRole) and phase: opening, middle, end.
    static constexpr const CardRoutines* kTable[][3] = {
        {&kPartnerOpening, &kPartnerMiddle, &kPartnerEnd},
        {&kSoloDeclarer, &kSoloDeclarer, &kSoloDeclarerEnd},
        {&kSoloDefender, &kSoloDefender, &kSoloDefender},
        {&kBegDeclarer, &kBegDeclarer, &kBegDeclarer},
        {&kBegDefender, &kBegDefender, &kBegDefender},
        {&kAllPassedOpening, &kAllPassedMiddle, &kAllPassedEnd},
    };
    // Both enums index the table directly and without a range check, so their enumerators must
    // keep the order of the rows and columns. For example, kSoloDeclarer (1) with kEnd (2) gives
    // kSoloDeclarerEnd.
    return *kTable[static_cast<int>(role)][static_cast<int>(phase)];
}

// Reads only the lead, follow and other slots, never the entry. The leader is tested first, so
// CanFollowSuit is asked only of a seat that plays to a lead.
bool SchafkopfCardPlay::PlayAtPlace(int seat, const CardRoutines& routines) {
    const NamedRoutine<bool>& routine = seat == leader        ? routines.lead
                                        : CanFollowSuit(seat) ? routines.follow
                                                              : routines.other;
    // Noted before the call, so that a narrower routine can overwrite the name while it runs, and
    // a routine that declines still leaves a name to book the fall-back to.
    NoteRoutine(routine.name);
    return routine.play(*this, seat);
}

// Answers nothing: whether a card was played is dropped here, in the first-trick opening as well
// as in the split by place.
void SchafkopfCardPlay::PlayOpeningPhase(int seat) {
    // The 1st Trick has its own opening until the trick that shows the partner.
    if ((GameBits(gameType.word) & kWordMarriage) && marriageTrick == 0) {
        // This path does not go through PlayAtPlace, so the routine has to be noted by hand.
        NoteRoutine(SchafkopfRoutine::kFirstTrickOpening);
        PlayFirstTrickOpening(seat);
        return;
    }
    // The table entry of this row calls back into this method; there is no endless recursion
    // because PlayAtPlace does not run the entry.
    PlayAtPlace(seat, RoutinesOf(SchafkopfPlayRole::kPartnerGame, SchafkopfPlayPhase::kOpening));
}

// Unlike the opening, the middle has no special case for a partner still unknown: such a game uses
// the ordinary partner routines from here on.
void SchafkopfCardPlay::PlayMiddlePhase(int seat) {
    PlayAtPlace(seat, RoutinesOf(SchafkopfPlayRole::kPartnerGame, SchafkopfPlayPhase::kMiddle));
}

// Leads, follows and void plays all have end-phase routines of their own here, whereas opening and
// middle share their lead and void routines.
void SchafkopfCardPlay::PlayEndPhase(int seat) {
    PlayAtPlace(seat, RoutinesOf(SchafkopfPlayRole::kPartnerGame, SchafkopfPlayPhase::kEnd));
}
