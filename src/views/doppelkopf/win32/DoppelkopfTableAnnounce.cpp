// The Doppelkopf table's announcements as play shows them: the computer seats' moves with their
// announcements, pauses, voices and badges, Sau and Supersau, their claims; the game
// information line on the status bar.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "games/doppelkopf/DoppelkopfController.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/Ticks.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "records/OptionRecordLayouts.h"
#include "settings/Settings.h"
#include "views/common/win32/TableServices.h"
#include "views/doppelkopf/win32/DoppelkopfTablePane.h"
#include "views/doppelkopf/win32/DoppelkopfTableText.h"

namespace {
using DoppelkopfText::Note;

constexpr COLORREF kAnnouncementInk = RGB(200, 0, 0);

constexpr int kGiveYouUp = 79;
constexpr int kSauSound = 1650;
constexpr int kSupersauSound = 1651;
constexpr int kTurnEvent = 4;
// The computer player's announcement states that make the table hesitate before a word.
constexpr int kWaitingReWord = 8;
constexpr int kAnswerState = 12;
constexpr int kWaitingContraState = 3;

bool IsAnnouncingSeat(int seat) {
    return seat >= 0 && seat < 4;
}

} // namespace

// ---- Badges -------------------------------------------------------------------------

void DoppelkopfTablePane::DrawAnnouncementBadges() {
    auto* game = Doppelkopf();
    if (!game || !game->player || game->player->announcementCount <= 0)
        return;
    const int newest = std::min<int>(game->player->announcementCount, kMaxAnnouncements) - 1;
    DrawAnnouncementBadge(game->player->announcements[newest].seat, newest);
}

namespace {

// Where an announcement stands beside a card of the trick, never over its face: above the top
// card, left of the left one, right of the right one (place 0 top, 1 left, 2 bottom, 3 right),
// and left of the bottom card, clear of the player's plate below and beside it.
POINT AnnouncementSpotBeside(const RECT& card, int place, int width, int height) {
    const int middleX = (card.left + card.right - width) / 2;
    const int middleY = (card.top + card.bottom - height) / 2;
    switch (place) {
    case 0:
        return {middleX, card.top - height - 2};
    case 1:
        return {card.left - width - 4, middleY};
    case 3:
        return {card.right + 4, middleY};
    default:
        return {card.left - width - 4, middleY};
    }
}

} // namespace

// The word beside the seat's card in the trick, and for the computer seats on the plate.
void DoppelkopfTablePane::DrawAnnouncementBadge(int seat, int entry) {
    auto* game = Doppelkopf();
    if (!game || !game->player || !window || !IsAnnouncingSeat(seat) || entry < 0 ||
        entry >= kMaxAnnouncements)
        return;
    const int kind = game->player->announcements[entry].kind;
    if (kind < 0 || kind > 5)
        return;
    const std::string word = Note(51 + kind);
    PortScope port(window);
    if (game->GetTrickCard(seat) != 0)
        DrawAnnouncementBesideCard(TrickPlaceOfSeat(seat), word);
    SetBkMode(GetPortDC(), TRANSPARENT);
    if (seat > 0)
        DrawNamePlateText(32 + seat, word.c_str(), true);
}

// The word in red on a white ground, so that it reads as said beside the card; its box is
// kept with the table's passing words and goes with the trick.
void DoppelkopfTablePane::DrawAnnouncementBesideCard(int place, const std::string& word) {
    const RECT& card = trickPlaces[place];
    TextFont(kFontCourierNew);
    TextFace(kStyleBold);
    TextSize(TableSize() == 1 ? 10 : 14);
    const int width = StringWidth(word.c_str()) + 4;
    const int height = GetTextSize() + 2;
    const POINT spot = AnnouncementSpotBeside(card, place, width, height);
    RECT box = {spot.x, spot.y, spot.x + width, spot.y + height};
    HDC dc = GetPortDC();
    const COLORREF ink = SetTextColor(dc, kAnnouncementInk);
    EraseRect(&box);
    SetBkMode(dc, TRANSPARENT);
    MoveTo(box.left + 2, box.bottom - 3);
    DrawString(word.c_str(), false);
    SetTextColor(dc, ink);
    TextFace(0);
    RecordTransientBox(&box);
}

void DoppelkopfTablePane::TrickHook(int) {
    RedrawGameInfo();
    Voices().SayAnnouncements(1);
    DrawAnnouncementBadges();
}

bool DoppelkopfTablePane::SuppressIdleSounds() {
    auto* game = Doppelkopf();
    if (!game)
        return false;
    bool added = false;
    const bool answer = game->CheckHumanTurn(&added);
    if (added)
        TrickHook(0);
    return answer;
}

// New announcements since shown: the line, their voices and the newest badge.
void DoppelkopfTablePane::ShowNewAnnouncements(int* shown) {
    auto* game = Doppelkopf();
    if (!game || !game->player || game->player->announcementCount <= *shown)
        return;
    const int count = game->player->announcementCount - *shown;
    *shown = game->player->announcementCount;
    RedrawGameInfo();
    Voices().SayAnnouncements(count);
    DrawAnnouncementBadges();
}

int DoppelkopfTablePane::AnnouncePause() {
    DoppelkopfOptions* options = Options();
    return options ? std::max<int>(options->announceDelay, 0) : 0;
}

// Whether the computer player makes the table hesitate before a seat's announcement: a Re
// that waits for the second seat of the trick, or a record that concerns the seat to move.
bool DoppelkopfTablePane::HesitatesBeforeAnnouncement() {
    ComputerPlayer& player = *Doppelkopf()->player;
    const int mover = player.seatToMove;
    if (player.reStyle == kWaitingReWord && player.GetTrickPosition(mover) == 2)
        return true;
    return player.contraStyleSeat == mover &&
           (player.contraStyle == kAnswerState || player.contraStyle == kWaitingContraState);
}

// A computer seat's new announcements as play paces them: the hesitation, the words (a word
// that repeats its partner's of this trick comes a moment later), then the other computer
// seats' answers.
void DoppelkopfTablePane::PaceNewAnnouncements(int* shown, int seat) {
    auto* game = Doppelkopf();
    ComputerPlayer& player = *game->player;
    if (player.announcementCount <= *shown)
        return;
    const std::uint32_t pause = static_cast<std::uint32_t>(AnnouncePause());
    if (HesitatesBeforeAnnouncement())
        WaitTableTicks(pause * 6);
    const bool holdBack = game->IsRepeatedAnnouncement();
    if (holdBack) {
        // The held-back word stays out of the line and the badge until its turn.
        game->HoldBackNewestAnnouncement(true);
        ShowNewAnnouncements(shown);
        game->HoldBackNewestAnnouncement(false);
    } else {
        ShowNewAnnouncements(shown);
    }
    WaitTableTicks(30);
    ShowNewAnnouncements(shown);
    Flow().Apply(FourSeatMove::AskAnnouncements(seat));
    ShowNewAnnouncements(shown);
    WaitTableTicks(pause * 2);
}

// Sau or Supersau shown by a seat since the last look: its voice, the own hand and the line.
void DoppelkopfTablePane::ShowSpecialPairs(int* sauSeat, int* supersauSeat) {
    auto* game = Doppelkopf();
    if (!game)
        return;
    const int sau = game->diamondAcesSeat, supersau = game->specialPairSeat;
    if (sau != *sauSeat && IsAnnouncingSeat(sau))
        PlayEventSound(kSauSound, sau);
    if (supersau != *supersauSeat && IsAnnouncingSeat(supersau))
        PlayEventSound(kSupersauSound, supersau);
    if (sau != *sauSeat || supersau != *supersauSeat) {
        *sauSeat = sau;
        *supersauSeat = supersau;
        RedrawOwnHand();
    }
}

void DoppelkopfTablePane::RedrawOwnHand() {
    if (!window)
        return;
    std::uint8_t cards[kMaxHandCards];
    CopyOwnHand(cards);
    RedrawGameInfo();
    DrawOwnHand(cards);
}

// ---- The computer seats' moves -----------------------------------------------------------------

void DoppelkopfTablePane::RunComputerMoves() {
    auto* game = Doppelkopf();
    if (!game || !game->player) {
        FourPlayerTablePane::RunComputerMoves();
        return;
    }
    ComputerPlayer& player = *game->player;
    int shown = player.announcementCount;
    int sau = game->diamondAcesSeat, supersau = game->specialPairSeat;
    FourPlayerTablePane::RunComputerMoves();
    // A seat that stopped before its card for the human's answer shows its word after it.
    bool stoppedWord = false;
    for (int step = 0; step < 8 && phase == TablePhase::kPlay; ++step) {
        const std::size_t told = Flow().Events().size();
        if (!FourSeatScreenStep::Play(Flow(), FourSeatPace::kSeatsBeforePerson))
            break;
        const int claim = Flow().LastClaimingSeat();
        const bool stopped = game->announceStop != 0;
        const int seat = CardSeatSince(told);
        if (player.announcementCount > shown) {
            if (stopped)
                stoppedWord = true;
            else if (!stoppedWord)
                PaceNewAnnouncements(&shown, seat);
        } else if (Flow().LastText()[0] || Flow().LastSecondText()[0]) {
            WaitTableTicks(static_cast<std::uint32_t>(AnnouncePause() * 8));
        }
        ShowSpecialPairs(&sau, &supersau);
        if (!stopped) {
            ShowPlayedCard(seat, game->GetTrickCard(seat), 1, 1);
            if (stoppedWord) {
                WaitTableTicks(50);
                ShowNewAnnouncements(&shown);
                stoppedWord = false;
            }
            if (game->IsAnnounced(seat))
                DrawAnnouncementBadges();
        }
        if (IsAnnouncingSeat(claim) && !game->claimMade && AnswerComputerClaim(claim))
            return;
    }
    if (phase != TablePhase::kPlay)
        return;
    // The human leads and may announce: the computer seats say theirs first.
    int next = -1;
    if (game->GetTrickCard(0) == 0 && game->GetTrickLeader() == 0 && game->MayAnnounce(0, &next)) {
        Flow().Apply(FourSeatMove::AskAnnouncements(0));
        ShowNewAnnouncements(&shown);
    }
    if (auto& notify = GetTableServices().notifyTableEvent)
        notify(kTurnEvent);
    turnStartTick = static_cast<std::int32_t>(TickCount());
    ResetIdleSounds();
}

// A computer seat claims the rest: against computer seats only the game ends at once; the human
// of the other party is asked to give up, and on Cancel the claim is checked. True when the
// game ended.
bool DoppelkopfTablePane::AnswerComputerClaim(int seat) {
    auto* game = Doppelkopf();
    ComputerPlayer& player = *game->player;
    char name[kStringBufferSize] = {};
    game->GetPlayerNameC(name, seat);
    const bool humanAgainst = player.seats[0].inDeclarerParty != player.seats[seat].inDeclarerParty;
    if (!humanAgainst) {
        AnnounceClaim(seat);
        ResetIdleSounds();
        remoteLink.ReportGameEnd(1);
        earlyEnd = Flow().Apply(FourSeatMove::Claim(seat, 0)) ? 1 : 0;
        SetPhase(TablePhase::kGameOver, 0);
        return true;
    }
    // Shown as a claim's cards: they close with the game, before its bill is drawn.
    ShowClaimerCards(seat);
    if (!AskOkCancel(StringList::kTableLines, kGiveYouUp, name)) {
        ClaimRestFor(seat);
        return false;
    }
    ResetIdleSounds();
    // Giving up to the claim still counts as the game played out for the director.
    remoteLink.ReportGameEnd(1);
    earlyEnd = Flow().Apply(FourSeatMove::Concede(0, seat)) ? 1 : 0;
    SetPhase(TablePhase::kGameOver, 0);
    return true;
}

// ---- The game information line -----------------------------------------------------------------

namespace {

// Text from the pen on; what does not fit before limit is left off. False when some was.
bool WriteFitting(std::string text, int limit) {
    const std::size_t whole = text.size();
    while (!text.empty() && gPenLocation.h + StringWidth(text.c_str()) > limit)
        text.pop_back();
    DrawString(text.c_str(), false);
    return text.size() == whole;
}

// The information line's smaller pieces: the parties, the announcements and the special cards
// in size 9, the bock round and the claim in size 10.
constexpr int kInfoDetailSize = 9;
constexpr int kInfoNoteSize = 10;

} // namespace

// In the first trick a computer seat's solo or marriage stands on its plate, unless a speech
// box holds the table.
void DoppelkopfTablePane::DrawSoloNameOnPlate() {
    auto* game = Doppelkopf();
    ComputerPlayer& player = *game->player;
    const int declarer = player.declarer;
    const GameTypeWord word = player.gameType.word & ~(kModSoloChoice | kWordYou);
    if (player.trickNumber > 1 || !IsAnnouncingSeat(declarer) || declarer == 0 || transientBoxCount > 0)
        return;
    // The German-named deck's mark is no part of the game: its solos are solos too.
    const bool solo = word >= kWordPureSuitSolo && word < kWordMarriage;
    if (word != kWordMarriage && !solo)
        return;
    char name[kStringBufferSize] = {};
    GetGameTypeName(name, player.gameType.word, player.gameType.trumpSuit);
    // Kept as a word of the moment: the seat's name waits under it, and the turn mark stands
    // beside it until the trick is put away.
    DrawNamePlateText(36 + declarer, name, true);
}

void DoppelkopfTablePane::RedrawGameInfo() {
    DrawStatusBarFrame();
    DrawGameInfo(0, 0);
}

// The game line's details after the game's name: the parties of a marriage, an exchange or a
// solo, then each seat's newest announcement, newest first, with the party letter after no 90
// and higher once both parties have announced.
std::string DoppelkopfTablePane::GameInfoDetails() {
    ComputerPlayer& player = *Doppelkopf()->player;
    const GameTypeWord word = player.gameType.word & ~(kModSoloChoice | kWordYou);
    std::string details;
    // A card exchange is played as the normal game with the exchange's mark.
    if (word == kWordMarriage || (word & kModExchange) != 0 || player.IsSoloGame()) {
        std::string parties;
        for (int i = 0; i < 2; ++i)
            if (IsAnnouncingSeat(player.partyLists[i]))
                parties += (parties.empty() ? "" : ";") + SeatName(player.partyLists[i]);
        if (!parties.empty())
            details += " (" + parties + ")";
    }
    bool seen[4] = {};
    const bool bothParties =
        player.GetHighestAnnouncement(true) >= 0 && player.GetHighestAnnouncement(false) >= 0;
    for (int i = std::min<int>(player.announcementCount, kMaxAnnouncements) - 1; i >= 0; --i) {
        const AnnouncementEntry& entry = player.announcements[i];
        if (!IsAnnouncingSeat(entry.seat) || seen[entry.seat] || entry.kind < 0 || entry.kind > 5)
            continue;
        seen[entry.seat] = true;
        details += ", " + Note(51 + entry.kind);
        if (bothParties && entry.kind > 1)
            details +=
                std::string("(") + (player.seats[entry.seat].inDeclarerParty ? "R" : "C") + ")";
        details += " (" + SeatName(entry.seat) + ")";
    }
    return details;
}

void DoppelkopfTablePane::DrawGameInfo(int, int) {
    auto* game = Doppelkopf();
    if (!game || !game->player || !window)
        return;
    ComputerPlayer& player = *game->player;
    PortScope port(window);
    UseSmallTextStyle();
    SetBkMode(GetPortDC(), TRANSPARENT);
    RECT bar;
    GetStatusBarRect(&bar);
    const int limit = bar.right - 5 - GetSideColumnWidth();
    char name[kStringBufferSize] = {};
    GetGameTypeName(name, player.gameType.word, player.gameType.trumpSuit);
    char gameWord[kStringBufferSize] = {};
    GetIndString(gameWord, StringList::kTableTexts, 34); // "Game"
    MoveTo(bar.left + 7, bar.bottom - StatusBarInset());
    WriteFitting(std::string(gameWord) + ": ", limit);
    // The French deck shows the trump suit's mark before a suit game's name.
    bool needsSuit = false;
    GetGameTypeTextIndex(player.gameType.word, &needsSuit);
    const int suit = player.gameType.trumpSuit;
    std::string line;
    if (needsSuit && !(player.gameType.word & kWordYou) && suit >= 0 && suit < 4 &&
        pictures.SmallGameInfo(suit) && gPenLocation.h + StringWidth("    ") <= limit) {
        RECT mark;
        GetPictureBounds(pictures.SmallGameInfo(suit), &mark);
        OffsetRect(&mark, gPenLocation.h, gPenLocation.v - mark.bottom + 1);
        const PenLocation pen = gPenLocation;
        DrawPicture(pictures.SmallGameInfo(suit), &mark);
        MoveTo(pen.h, pen.v);
        line = "    ";
    }
    line += name;
    // The line's pieces after the name, each in its own size.
    struct Piece {
        std::string text;
        int size;
    };
    std::vector<Piece> pieces;
    const std::string details = GameInfoDetails();
    pieces.push_back({details, kInfoDetailSize});
    if (HasBockGames())
        pieces.push_back({", " + Note(57), kInfoNoteSize});
    std::string specials;
    if (IsAnnouncingSeat(game->diamondAcesSeat))
        specials += ", " + Note(124) + "(" + SeatName(game->diamondAcesSeat) + ")";
    if (IsAnnouncingSeat(game->specialPairSeat))
        specials += ", " + Note(125) + "(" + SeatName(game->specialPairSeat) + ")";
    pieces.push_back({specials, kInfoDetailSize});
    if (game->claimMade && IsAnnouncingSeat(game->claimSeat))
        pieces.push_back({", " + Note(game->claimSeat == 0 ? 58 : 59), kInfoNoteSize});
    if (WriteFitting(line, limit)) {
        for (const Piece& piece : pieces) {
            if (piece.text.empty())
                continue;
            TextSize(piece.size);
            if (!WriteFitting(piece.text, limit))
                break;
        }
    }
    UseSmallTextStyle();
    DrawSoloNameOnPlate();
    if (DoppelkopfOptions* options = Options())
        painter.DrawGameCount(options->seriesEnd, options->seriesGameCount, game);
}
