// What the Schafkopf table draws besides the four-player table: the game line, the bock note,
// the announcements on the plates, the player box and the pictures beside the own hand; the
// result panel draws itself (SchafkopfResultPanel).
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "media/DeckManager.h"
#include "platform/PubRooms.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "views/common/SuitNames.h"
#include "views/common/win32/FoyerPane.h"
#include "views/schafkopf/win32/SchafkopfTablePane.h"
#include "views/schafkopf/win32/SchafkopfTableText.h"

// The pen's helpers are this file's only (it compiles apart from its unity batch).
using namespace SchafkopfText;

namespace {
constexpr int kGameText = 34; // "Game"
constexpr int kBockRoundText = 57;
constexpr int kRestMineText = 58;
constexpr int kRemainingCardsText = 59;
constexpr int kBockRoundsText = 123;
constexpr int kICallText = 67;
constexpr int kAceText = 68;
constexpr int kWagerText = 38;
constexpr int kStakesText = 158;

constexpr GameTypeWord kFirstTrickWord = 0x2000;
// Bits outside the mask don't count when the kind of game is compared: 0x4001 & 0x23fff is 1,
// still a Call Game, while 0x20001 keeps its high bit and is not.
constexpr GameTypeWord kGameKindMask = 0x23fff;
constexpr GameTypeWord kCallGameWord = 1;

} // namespace

// ---- The table with the marks beside the own hand -------------------------------------------

void SchafkopfTablePane::Draw(const RECT* rect) {
    // In the room phases the panel takes the whole drawing; without a panel nothing is drawn, and
    // the table below is skipped either way.
    if (IsRoomPhase()) {
        if (roomPanel)
            roomPanel->Draw(rect);
        return;
    }
    FourPlayerTablePane::Draw(rect);
    // The marks belong to a running game with overlapping cards, so they are left out once the
    // game is over or when the own cards are shown full size.
    if (phase == TablePhase::kGameOver || (settings && settings->body.ownCardsFullSize))
        return;
    PortScope port(window);
    std::uint8_t cards[kMaxHandCards] = {};
    CopyOwnHand(cards);
    // At the largest size the choice box lies where the right mark would.
    auto* game = Schafkopf();
    const bool choiceBoxThere =
        TableSize() == 2 && phase == TablePhase::kBidding && game &&
        (game->biddingPhase == kPhaseCallAce || game->biddingPhase == kPhaseNameGame ||
         game->biddingPhase == kPhaseNamed);
    // The count is capped at the length of the local array, so a larger cardsPerHand cannot make
    // the marks read past it.
    handMarks.Draw(ownCardRects, cards, std::min<int>(cardsPerHand, kMaxHandCards),
                   !choiceBoxThere);
}

// The result depends on the table size: a fixed 90 at size 0, about two thirds of the card at size
// 1 and the full width at sizes 2 and 3. At size 1 a card 71 wide gives 16 * 71 / 23 + 1 = 50, as
// the division drops the remainder.
int SchafkopfTablePane::GetVisibleCardWidth(int cardWidth) {
    switch (TableSize()) {
    case 0:
        return 90;
    case 1:
        return 16 * cardWidth / 23 + 1;
    case 2:
    case 3:
        return cardWidth;
    default:
        return 1;
    }
}

// ---- The game line -------------------------------------------------------------------------

namespace {

// The pen's start of the texts in the status bar: 7 pixels in, on the bar's base line.
MacPoint StatusLineStart(const RECT& bar, int size) {
    // The lift is the distance from the bar's lower edge up to the base line. With the edge at 480
    // and size 0 the texts stand on 474. MacPoint takes the vertical value first.
    const int lift = size == 0 ? 6 : size == 1 ? 4 : 8;
    return MacPoint{static_cast<std::int16_t>(bar.bottom - lift),
                    static_cast<std::int16_t>(bar.left + 7)};
}

// The pen of the game line. The line ends at limit, where the side column begins; a piece
// that would run past it is cut and ends in "...", and nothing more is written.
class GameLine {
  public:
    // Keeps references to the game and settings without owning them, so a line must not outlive
    // the drawing call that made it.
    GameLine(SchafkopfController& game, const Settings* settings, int limit)
        : game_(game), settings_(settings), limit_(limit) {}

    // Pieces have to be put in reading order, since each starts at the current pen. The width is
    // measured in the font in force at the call, so a change of text size between two pieces is
    // taken into account.
    void Put(const char* piece) {
        if (full_)
            return;
        if (gPenLocation.h + StringWidth(piece) <= limit_) {
            Write(piece);
            return;
        }
        // Set before the cutting starts, so a later short piece that would still fit cannot follow
        // a cut one.
        full_ = true;
        char cut[kNameTextSize];
        std::snprintf(cut, sizeof cut, "%s", piece);
        // Tries the whole piece with dots first and then drops one character a turn: "Solo...",
        // "Sol...", "So...", "S...". If even one character with dots is too wide, nothing is
        // written.
        for (std::size_t n = std::strlen(cut); n > 0; --n) {
            std::snprintf(cut + n, sizeof cut - n, "...");
            if (gPenLocation.h + StringWidth(cut) <= limit_) {
                Write(cut);
                return;
            }
            // Ends the text one character earlier, which also removes the dots of this attempt
            // before the next one appends its own.
            cut[n - 1] = '\0';
        }
    }
    void PutList(int list, int index) {
        char text[kStringBufferSize];
        GetIndString(text, static_cast<std::int16_t>(list), static_cast<std::int16_t>(index));
        Put(text);
    }
    // A seat's name; an empty piece for no seat.
    void PutName(int seat) {
        char name[kNameTextSize];
        name[0] = '\0';
        if (IsTableSeat(seat))
            game_.GetPlayerNameC(name, seat);
        Put(name);
    }
    // "I call " + the suit's name + "-Ace".
    void PutCall(int calledSuit) {
        PutList(StringList::kGameNames, kICallText);
        // The suit's name goes through the settings, so the call uses the same naming as the index
        // they select. The caller has to pass a suit from 0 to 3.
        PutList(StringList::kTableTexts, SuitNameIndex(settings_, calledSuit));
        PutList(StringList::kGameNames, kAceText);
    }

  private:
    SchafkopfController& game_;
    const Settings* settings_;
    int limit_;
    bool full_ = false;
};

// Who plays: for a Call Game outside fixed partners and for "1st Trick" the first party seat
// with the called Ace, then the partner, each once known; for other games the declarer.
void WriteParties(GameLine& line, const SchafkopfComputerPlayer& play,
                  const SchafkopfOptions* options) {
    const GameTypeWord word = play.gameType.word;
    const int called = play.calledSuit;
    const std::int16_t* parties = play.partyLists;
    // Without options the partners count as not fixed, so a Call Game then shows its parties.
    const bool fixedPartners = options && options->partnershipMode == 0;
    // The Call Game is compared after masking, "1st Trick" by the whole word, so an extra bit in
    // the latter leads to the other branch.
    if (((word & kGameKindMask) == kCallGameWord && !fixedPartners) || word == kFirstTrickWord) {
        if (IsTableSeat(parties[0])) {
            line.Put(" (");
            line.PutName(parties[0]);
            line.Put(")");
            // The call is tied to the first party seat: while that seat is unknown, the called Ace
            // is not mentioned either. With seats A and B known the line reads " (A), " plus the
            // call plus "(B)".
            if (called >= 0 && called < 4) {
                line.Put(", ");
                line.PutCall(called);
            }
        }
        if (IsTableSeat(parties[1])) {
            line.Put("(");
            line.PutName(parties[1]);
            line.Put(")");
        }
    } else if (IsTableSeat(play.declarer)) {
        line.Put(" (");
        line.PutName(parties[0]);
        line.Put(")");
    }
}

// Each announcement with the seat that made it.
void WriteAnnouncements(GameLine& line, const SchafkopfComputerPlayer& play) {
    // The count is clamped to the array's length, so a count outside the range neither reads past
    // the entries nor runs the loop backwards.
    const int announced = std::clamp<int>(play.announcementCount, 0, kMaxAnnouncements);
    for (int i = 0; i < announced; ++i) {
        const AnnouncementEntry& entry = play.announcements[i];
        line.Put(", ");
        char spoken[kStringBufferSize];
        AnnouncementWord(entry.kind, spoken);
        line.Put(spoken);
        line.Put(" (");
        line.PutName(entry.seat);
        line.Put(")");
    }
}

} // namespace

// Writes the status line from left to right: game, parties, announcements, bock note, claim. All
// of it goes through one GameLine, so whatever comes last is lost first when space runs out.
// Neither parameter is used.
void SchafkopfTablePane::DrawGameInfo(int, int) {
    auto* game = Schafkopf();
    SchafkopfComputerPlayer* play = game ? game->Game() : nullptr;
    if (!play)
        return;
    SchafkopfOptions* options = game->schafkopfRules;
    PortScope port(window);
    UseSmallTextStyle();
    SetBkMode(GetPortDC(), TRANSPARENT);
    RECT bar;
    GetStatusBarRect(&bar);
    const MacPoint start = StatusLineStart(bar, TableSize());
    MoveTo(start.h, start.v);

    const GameTypeWord word = play->gameType.word;
    const int suit = play->gameType.trumpSuit;
    // Leaves 5 pixels before the side column. A bar ending at 800 with a column of 150 gives a
    // limit of 645.
    const int limit = bar.right - 5 - GetSideColumnWidth();
    GameLine line(*game, settings, limit);

    line.PutList(StringList::kTableTexts, kGameText);
    line.Put(": ");
    bool needsSuit = false;
    // Called for needsSuit alone; the returned index is not used here.
    GameTypeNameIndex(word, &needsSuit);
    // The suit picture needs the standard deck variant, a suit from 0 to 3, a loaded picture and
    // room for the four spaces that stand in for its width. Otherwise the line goes straight on to
    // the game's name.
    if (gDeckVariant == 0 && needsSuit && suit >= 0 && suit < 4 && pictures.SmallGameInfo(suit) &&
        gPenLocation.h + StringWidth("    ") <= limit) {
        RECT mark;
        GetPictureBounds(pictures.SmallGameInfo(suit), &mark);
        // Puts the picture's last row on the base line. For a picture 12 high at 0 and a pen at
        // 474 the shift is 463, so it covers 463 to 475 with the lower edge excluded.
        OffsetRect(&mark, gPenLocation.h, gPenLocation.v - mark.bottom + 1);
        const int pen = gPenLocation.h;
        DrawPicture(pictures.SmallGameInfo(suit), &mark);
        // Sets the pen back to the picture's left edge, so that the spaces run across the picture
        // and the name starts behind it.
        MoveTo(pen, start.v);
        line.Put("    ");
    }
    char gameName[kStringBufferSize];
    FormatGameType(gameName, word, suit, nullptr);
    line.Put(gameName);
    // Parties and announcements are set one size smaller than the notes after them, which saves
    // width before the limit.
    TextSize(9);
    WriteParties(line, *play, options);
    WriteAnnouncements(line, *play);

    TextSize(10);
    if (game->bockGamesLeft > 0) {
        line.Put(", ");
        line.PutList(StringList::kFourSeatNotes, kBockRoundText);
    }
    // The claim's wording depends on the seat: seat 0 gets the "rest is mine" text, another seat
    // the one about the remaining cards.
    if (game->claimMade) {
        line.Put(", ");
        line.PutList(StringList::kFourSeatNotes,
                     game->claimSeat != 0 ? kRemainingCardsText : kRestMineText);
    }
    if (settings && settings->body.tablePictures && options)
        painter.DrawGameCount(options->seriesEnd, options->seriesGameCount, game);

    // The plates carry these texts during the first trick and while no transient box is open.
    if (play->trickNumber <= 1 && transientBoxCount == 0)
        WriteFirstTrickPlates(*play);
    // Leaves the port in Courier New 12 instead of the small style used for the line.
    TextFont(kFontCourierNew);
    TextSize(12);
}

// The first trick: the game on the declarer's plate and the called Ace on the first party
// seat's, until the trick is put away.
void SchafkopfTablePane::WriteFirstTrickPlates(SchafkopfComputerPlayer& play) {
    const GameTypeWord word = play.gameType.word;
    const int suit = play.gameType.trumpSuit;
    const int called = play.calledSuit;
    const std::int16_t* parties = play.partyLists;
    char text[kStringBufferSize];
    const int declarer = play.declarer;
    // Seat 0 gets no game name on a plate. The plate text's number is 36 plus the seat here and 32
    // plus the seat for announcements, so seat 2 uses 38 and 34.
    if ((play.IsSoloGame() || word == kFirstTrickWord) && IsTableSeat(declarer) && declarer != 0) {
        FormatGameType(text, word, suit, nullptr);
        DrawNamePlateText(36 + declarer, text, true);
    }
    if (called >= 0 && called < 4 && IsTableSeat(parties[0])) {
        // Room for three list strings of full length. Each strncat is given the space left less
        // one, because it adds the terminator on top of its count.
        char call[kStringBufferSize * 3] = {};
        GetIndString(text, StringList::kGameNames, kICallText);
        std::strncat(call, text, sizeof call - std::strlen(call) - 1);
        GetIndString(text, StringList::kTableTexts,
                     static_cast<std::int16_t>(SuitNameIndex(settings, called)));
        std::strncat(call, text, sizeof call - std::strlen(call) - 1);
        GetIndString(text, StringList::kGameNames, kAceText);
        std::strncat(call, text, sizeof call - std::strlen(call) - 1);
        DrawNamePlateText(36 + parties[0], call, true);
    }
}

// During the bidding the bar holds just the bock note, placed where the game line will start
// later. Without bock games left it stays untouched.
void SchafkopfTablePane::DrawBiddingStatus() {
    auto* game = Schafkopf();
    if (!game || game->bockGamesLeft <= 0)
        return;
    PortScope port(window);
    UseSmallTextStyle();
    SetBkMode(GetPortDC(), TRANSPARENT);
    RECT bar;
    GetStatusBarRect(&bar);
    const MacPoint start = StatusLineStart(bar, TableSize());
    WriteListAt(start.h, start.v, StringList::kFourSeatNotes, kBockRoundsText);
}

void SchafkopfTablePane::ShowAnnouncements() {
    // The frame goes first because the game line is written on top of it; in the other order it
    // would cover the text.
    DrawStatusBarFrame();
    DrawGameInfo(0, 0);
    auto* game = Schafkopf();
    SchafkopfComputerPlayer* play = game ? game->Game() : nullptr;
    if (!play)
        return;
    const int count = std::clamp<int>(play->announcementCount, 0, kMaxAnnouncements);
    char word[kStringBufferSize];
    for (int i = 0; i < count; ++i) {
        const AnnouncementEntry& entry = play->announcements[i];
        // Seat 0 is passed over, and so is a seat whose announcement the controller does not
        // report as made.
        if (entry.seat == 0 || !IsTableSeat(entry.seat) || !game->IsAnnounced(entry.seat))
            continue;
        AnnouncementWord(entry.kind, word);
        DrawNamePlateText(32 + entry.seat, word, true);
    }
}

// ---- The player-information box ------------------------------------------------------------

namespace {

// The card points of the seat's partners (up to two).
int PartnerCardPoints(SchafkopfComputerPlayer& play, int seat) {
    // Both places start at -1, which is no table seat, so a place GetPartyOf leaves unfilled adds
    // nothing. With only seat 2 filled in, the result is that seat's card points.
    std::int16_t partners[2] = {-1, -1};
    play.GetPartyOf(partners, seat);
    int points = 0;
    for (std::int16_t partner : partners)
        if (IsTableSeat(partner))
            points += play.cardPoints[partner];
    return points;
}

// The pub's money from base line v on: the cash balance in the rules' currency and, 15
// lower, the wager of the room (stored in cents).
void WriteStakes(int h, int v, const Settings* settings, const SchafkopfOptions* rules) {
    char text[kStringBufferSize];
    char label[kStringBufferSize];
    GetIndString(label, StringList::kPub, kStakesText);
    std::snprintf(text, sizeof text, "%s%8.2f %s", label,
                  static_cast<double>(GetCashBalance(settings)), rules ? rules->currencyName : "");
    WriteAt(h, v, text);
    v += 15;
    GetIndString(label, StringList::kPub, kWagerText);
    // Dividing by 100.0 keeps the cents: a stake of 250 shows as 2.50. Without settings the wager
    // shows as 0.00.
    std::snprintf(text, sizeof text, "%s%8.2f", label,
                  settings ? settings->body.roomStake / 100.0 : 0.0);
    WriteAt(h, v, text);
}

} // namespace

void SchafkopfTablePane::DrawPlayerBox(RECT* rect) {
    // The base class draws the box first, since the texts below go on top of it.
    TablePane::DrawPlayerBox(rect);
    auto* game = Schafkopf();
    SchafkopfComputerPlayer* play = game ? game->Game() : nullptr;
    const int seat = playerBoxSeat;
    if (!playerBoxShown || !play || !IsTableSeat(seat))
        return;
    PortScope port(window);
    const POINT start = StartPlayerBoxText(*rect);
    const int h = start.x;
    int v = start.y;
    // In the pub's rooms from kHolidayRoom to kLongOddsRoom, both included, card points and trumps
    // are shown as dashes. Solos and balance stay readable there.
    const bool hidden = gStoryMode && GetRoom() >= kHolidayRoom && GetRoom() <= kLongOddsRoom;
    char text[kStringBufferSize];
    char name[kNameTextSize] = {};
    game->GetPlayerNameC(name, seat);
    WriteAt(h, v, name);
    v += 15;
    std::snprintf(text, sizeof text, "Solos: %d", game->soloCounts[seat]);
    WriteAt(h, v, text);
    v += 15;
    if (hidden)
        std::snprintf(text, sizeof text, "Game points: ---");
    else
        std::snprintf(text, sizeof text, "Game points: %d", play->cardPoints[seat]);
    WriteAt(h, v, text);
    // The declarer gets no partner line, and the lines below move up. From a first base line of
    // 100 the balance stands at 160 for other seats and at 145 for the declarer.
    if (seat != play->declarer) {
        v += 15;
        const int points = PartnerCardPoints(*play, seat);
        if (hidden)
            std::snprintf(text, sizeof text, "Partner Card Points: ---");
        else
            std::snprintf(text, sizeof text, "Partner Card Points: %d", points);
        WriteAt(h, v, text);
    }
    v += 15;
    // Stays 0 when there is no game list or the list fails its check, so the totals are not read
    // from a damaged one.
    long balance = 0;
    if (game->gameListHandle && IsGameListSound(game->gameListHandle))
        balance = GameListHead(game->gameListHandle)->totals[seat];
    std::snprintf(text, sizeof text, "Current Balance: %ld", balance);
    WriteAt(h, v, text);
    if (play->IsSoloGame() && play->partyLists[0] == seat) {
        v += 15;
        WriteAt(h, v, gLanguageEnglish ? "*S*" : "Solo");
    }
    const GameType& type = play->gameType;
    const int trumps = play->CountGroupInDeck(kTrumpGroup, type.trumpSuit, type.word);
    // The trump line appears during play and when the game has trumps at all; the total comes from
    // the deck for this game type and suit.
    if (phase == TablePhase::kPlay && trumps > 0) {
        v += 15;
        int played = 0;
        // Adds up the trump column of the four rows of played counts. With 5 played of 14 the line
        // reads 5/14.
        for (int s = 0; s < 4; ++s)
            played += play->playedCounts[s][kTrumpGroup];
        if (hidden)
            std::snprintf(text, sizeof text, "Trumps: ---");
        else
            std::snprintf(text, sizeof text, "Trumps:  %d/%d", played, trumps);
        WriteAt(h, v, text);
    }
    if (gStoryMode && seat == 0)
        WriteStakes(h, v + 20, settings, game->schafkopfRules);
    // The dealer's turn icon, and forehand's.
    HBITMAP icon = seat == game->dealer         ? turnIcons[1]
                   : seat == game->ForehandSeat() ? turnIcons[0]
                                                  : nullptr;
    // The dealer is tested before forehand, so a seat that is both shows the dealer's icon. Other
    // seats have none.
    if (icon)
        DrawPictureInCorner(icon, *rect, 7); // 7 pixels inside the box's corner
}

// ---- The result panel ----------------------------------------------------------------------

void SchafkopfTablePane::DrawResult(RECT* rect) {
    FourPlayerTablePane::DrawResult(rect);
    auto* game = Schafkopf();
    if (!game || !game->Game())
        return;
    PortScope port(window);
    // Runs after the base class has drawn its part, so the panel lies on top.
    resultPanel.Draw(*game, *rect);
}
