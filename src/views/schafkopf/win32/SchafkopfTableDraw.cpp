// What the Schafkopf table draws besides the four-player table: the game line, the bock note,
// the announcements on the plates, the player box, the result panel and the pictures beside
// the own hand.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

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

namespace {
constexpr int kGameText = 34; // "Game"
constexpr int kContraText = 51;
constexpr int kReText = 52;
constexpr int kBockRoundText = 57;
constexpr int kRestMineText = 58;
constexpr int kRemainingCardsText = 59;
constexpr int kLostText = 62;
constexpr int kWonText = 63;
constexpr int kWithAText = 64;
constexpr int kWonPairText = 65;
constexpr int kAndText = 66;
constexpr int kPlayerHeader = 70;
constexpr int kCardPointsHeader = 71;
constexpr int kAnnounceHeader = 72;
constexpr int kWhoWonHeader = 73;
constexpr int kBillHeader = 79;
constexpr int kNumberHeader = 80;
constexpr int kExtraPointsHeader = 97;
constexpr int kPointsText = 98;
constexpr int kBockRoundsText = 123;
constexpr int kSumText = 250;
constexpr int kICallText = 67;
constexpr int kAceText = 68;
constexpr int kBillLabelBase = 69; // + the item's kind
constexpr int kShotTheMoonText = 79;
constexpr int kNobodyPlayedText = 86;
constexpr int kSupraText = 97;
constexpr int kResupraText = 98;
constexpr int kFoxCaughtText = 105;
constexpr int kNoDecisionText = 106;
constexpr int kWagerText = 38;
constexpr int kStakesText = 158;

constexpr GameTypeWord kAllPassedBit = 0x8000;
constexpr GameTypeWord kFirstTrickWord = 0x2000;
constexpr GameTypeWord kGameKindMask = 0x23fff;
constexpr GameTypeWord kCallGameWord = 1;
constexpr GameTypeWord kBegWord = 128;

constexpr int kFoxEvent = 1; // an event of the extra points: a trumps Ace caught

// The pictures of the result panel, in the order of resultPictures.
constexpr int kExtrasPicture = 3204;
constexpr int kPlayersPicture = 3205;
constexpr int kBillPicture = 3206;
constexpr int kHandSidePicture = 3210;

HBITMAP LoadOwnPicture(int id) {
    return static_cast<HBITMAP>(GetResource(kPictType, static_cast<std::int16_t>(id)));
}

void Write(const char* text) {
    DrawString(text, false);
}

void WriteFromList(int list, int index) {
    char text[kStringBufferSize];
    GetIndString(text, static_cast<std::int16_t>(list), static_cast<std::int16_t>(index));
    Write(text);
}

void WriteNumber(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    Write(text);
}

void WriteAt(int h, int v, const char* text) {
    MoveTo(h, v);
    Write(text);
}

void WriteListAt(int h, int v, int list, int index) {
    MoveTo(h, v);
    WriteFromList(list, index);
}

// The text with its right edge at right.
void WriteRightAligned(int right, int v, const char* text) {
    WriteAt(right - StringWidth(text), v, text);
}

bool IsTableSeat(int seat) {
    return seat >= 0 && seat < 4;
}

// The word of an announcement kind (0 Contra, 1 Re, 8 Supra, 9 Resupra); empty otherwise.
void AnnouncementWord(int kind, char* text) {
    text[0] = '\0';
    switch (kind) {
    case 0:
        GetIndString(text, StringList::kFourSeatNotes, kContraText);
        break;
    case 1:
        GetIndString(text, StringList::kFourSeatNotes, kReText);
        break;
    case 8:
        GetIndString(text, StringList::kGameNames, kSupraText);
        break;
    case 9:
        GetIndString(text, StringList::kGameNames, kResupraText);
        break;
    default:
        break;
    }
}

} // namespace

// ---- The own hand's side pictures ----------------------------------------------------------

void SchafkopfTablePane::Draw(const RECT* rect) {
    if (IsRoomPhase()) {
        if (roomPanel)
            roomPanel->Draw(rect);
        return;
    }
    FourPlayerTablePane::Draw(rect);
    if (phase == TablePhase::kGameOver || (settings && settings->body.ownCardsFullSize))
        return;
    for (int i = 0; i < 2; ++i)
        if (!handSidePictures[i])
            handSidePictures[i] = LoadOwnPicture(kHandSidePicture + i);
    PortScope port(window);
    // The marks lie beside the cards, never over one: where the hand's step is narrower than a
    // card, the cards keep their faces.
    HDC dc = GetPortDC();
    const int saved = dc ? SaveDC(dc) : 0;
    std::uint8_t cards[kMaxHandCards] = {};
    CopyOwnHand(cards);
    for (int i = 0; i < cardsPerHand && i < kMaxHandCards && dc; ++i)
        if (cards[i] >= 1 && cards[i] <= 32)
            ExcludeClipRect(dc, ownCardRects[i].left, ownCardRects[i].top, ownCardRects[i].right,
                            ownCardRects[i].bottom);
    const RECT& first = ownCardRects[0];
    const RECT& fourth = ownCardRects[3];
    const int cardWidth = first.right - first.left;
    const int top = first.top + 10;
    if (HBITMAP left = handSidePictures[0]) {
        RECT at;
        GetPictureBounds(left, &at);
        OffsetRect(&at, (first.left - at.right) / 2, top);
        DrawPicture(left, &at);
    }
    auto* game = Schafkopf();
    const bool choiceBoxThere =
        TableSize() == 2 && phase == TablePhase::kBidding && game &&
        (game->biddingPhase == kPhaseCallAce || game->biddingPhase == kPhaseNameGame ||
         game->biddingPhase == kPhaseNamed);
    if (HBITMAP right = handSidePictures[1]; right && !choiceBoxThere) {
        RECT at;
        GetPictureBounds(right, &at);
        OffsetRect(&at, fourth.right + (cardWidth - at.right) / 2, top);
        DrawPicture(right, &at);
    }
    if (dc)
        RestoreDC(dc, saved);
}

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
    const int lift = size == 0 ? 6 : size == 1 ? 4 : 8;
    return MacPoint{static_cast<std::int16_t>(bar.bottom - lift),
                    static_cast<std::int16_t>(bar.left + 7)};
}

// The pen of the game line. The line ends at limit, where the side column begins; a piece
// that would run past it is cut and ends in "...", and nothing more is written.
class GameLine {
  public:
    GameLine(SchafkopfController& game, const Settings* settings, int limit)
        : game_(game), settings_(settings), limit_(limit) {}

    void Put(const char* piece) {
        if (full_)
            return;
        if (gPenLocation.h + StringWidth(piece) <= limit_) {
            Write(piece);
            return;
        }
        full_ = true;
        char cut[kNameTextSize];
        std::snprintf(cut, sizeof cut, "%s", piece);
        for (std::size_t n = std::strlen(cut); n > 0; --n) {
            std::snprintf(cut + n, sizeof cut - n, "...");
            if (gPenLocation.h + StringWidth(cut) <= limit_) {
                Write(cut);
                return;
            }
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
    const bool fixedPartners = options && options->partnershipMode == 0;
    if (((word & kGameKindMask) == kCallGameWord && !fixedPartners) || word == kFirstTrickWord) {
        if (IsTableSeat(parties[0])) {
            line.Put(" (");
            line.PutName(parties[0]);
            line.Put(")");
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
    const int limit = bar.right - 5 - GetSideColumnWidth();
    GameLine line(*game, settings, limit);

    line.PutList(StringList::kTableTexts, kGameText);
    line.Put(": ");
    bool needsSuit = false;
    GameTypeNameIndex(word, &needsSuit);
    if (gDeckVariant == 0 && needsSuit && suit >= 0 && suit < 4 && pictures.SmallGameInfo(suit) &&
        gPenLocation.h + StringWidth("    ") <= limit) {
        RECT mark;
        GetPictureBounds(pictures.SmallGameInfo(suit), &mark);
        OffsetRect(&mark, gPenLocation.h, gPenLocation.v - mark.bottom + 1);
        const int pen = gPenLocation.h;
        DrawPicture(pictures.SmallGameInfo(suit), &mark);
        MoveTo(pen, start.v);
        line.Put("    ");
    }
    char gameName[kStringBufferSize];
    FormatGameType(gameName, word, suit, nullptr);
    line.Put(gameName);
    TextSize(9);
    WriteParties(line, *play, options);
    WriteAnnouncements(line, *play);

    TextSize(10);
    if (game->bockGamesLeft > 0) {
        line.Put(", ");
        line.PutList(StringList::kFourSeatNotes, kBockRoundText);
    }
    if (game->claimMade) {
        line.Put(", ");
        line.PutList(StringList::kFourSeatNotes,
                     game->claimSeat != 0 ? kRemainingCardsText : kRestMineText);
    }
    if (settings && settings->body.tablePictures && options)
        DrawGameCount(options->seriesEnd, options->seriesGameCount, options->timeLimitMode,
                      options->timeLimitMinutes, game);

    if (play->trickNumber <= 1 && transientBoxCount == 0)
        WriteFirstTrickPlates(*play);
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
    if ((play.IsSoloGame() || word == kFirstTrickWord) && IsTableSeat(declarer) && declarer != 0) {
        FormatGameType(text, word, suit, nullptr);
        DrawNamePlateText(36 + declarer, text, true);
    }
    if (called >= 0 && called < 4 && IsTableSeat(parties[0])) {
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
    std::snprintf(text, sizeof text, "%s%8.2f", label,
                  settings ? settings->body.roomStake / 100.0 : 0.0);
    WriteAt(h, v, text);
}

} // namespace

void SchafkopfTablePane::DrawPlayerBox(RECT* rect) {
    TablePane::DrawPlayerBox(rect);
    auto* game = Schafkopf();
    SchafkopfComputerPlayer* play = game ? game->Game() : nullptr;
    const int seat = playerBoxSeat;
    if (!playerBoxShown || !play || !IsTableSeat(seat))
        return;
    PortScope port(window);
    TextFont(kFontArial);
    TextSize(10);
    TextFace(0);
    SetBkMode(GetPortDC(), TRANSPARENT);
    const int h = rect->left + 14;
    int v = rect->top + 20;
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
    if (phase == TablePhase::kPlay && trumps > 0) {
        v += 15;
        int played = 0;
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
    if (icon)
        DrawPictureInCorner(icon, *rect, 7); // 7 pixels inside the box's corner
}

// ---- The result panel ----------------------------------------------------------------------

namespace {

// A seat's name as the headline shows names: underlined.
void WriteUnderlinedName(SchafkopfController& game, int seat) {
    char name[kNameTextSize];
    name[0] = '\0';
    if (IsTableSeat(seat))
        game.GetPlayerNameC(name, seat);
    TextFace(kStyleUnderline);
    Write(name);
    TextFace(0);
}

// One row of the winners' bill on base line v: the item's label, and its value right-aligned
// (the pot's in brackets, a bock round as "2 *").
void WriteBillRow(int left, int v, const BillItem& item) {
    char text[kStringBufferSize];
    const int kind = item.kind & kBillKindMask;
    if (kind == kBillBock)
        WriteListAt(left + 7, v, StringList::kFourSeatNotes, kBockRoundsText);
    else if (kind == kBillGameValue || (kind >= kBillSchneider && kind <= kBillExtras))
        WriteListAt(left + 7, v, StringList::kGameNames, kBillLabelBase + kind);
    if (kind == kBillPot) {
        std::snprintf(text, sizeof text, "(%d)", item.value);
        WriteRightAligned(left + 220, v, text);
    } else if (kind == kBillBock) {
        WriteRightAligned(left + 233, v, "2 *");
    } else {
        std::snprintf(text, sizeof text, "%d", item.value);
        WriteRightAligned(left + 233, v, text);
    }
}

// The winners' bill, in the lower right corner: the rows of the items and the sum in the
// rules' currency. Answers the picture's top, which the players' table lines up with.
int DrawWinnersBill(HBITMAP picture, const GameBill& bill, const SchafkopfOptions* options,
                    const RECT& rect) {
    char text[kStringBufferSize];
    RECT billRect = {rect.right - 11, rect.bottom - 35, rect.right - 11, rect.bottom - 35};
    if (picture) {
        RECT bounds;
        GetPictureBounds(picture, &bounds);
        billRect.left -= bounds.right;
        billRect.top -= bounds.bottom;
        DrawPicture(picture, &billRect);
    }
    const int bl = billRect.left, bt = billRect.top;
    WriteListAt(bl + 7, bt + 14, StringList::kFourSeatNotes, kBillHeader);
    WriteListAt(billRect.right - 35, bt + 14, StringList::kFourSeatNotes, kNumberHeader);
    const int items = std::clamp<int>(bill.itemCount, 0, kBillMaxItems);
    for (int i = 0; i < items; ++i)
        WriteBillRow(bl, bt + 13 * i + 28, bill.items[i]);
    {
        char label[kStringBufferSize];
        GetIndString(label, StringList::kFourSeatNotes, kSumText);
        std::snprintf(text, sizeof text, "%s%s:", label, options ? options->currencyName : "");
        WriteRightAligned(bl + 100, bt + 172, text);
        std::snprintf(text, sizeof text, "%d", bill.value);
        WriteRightAligned(bl + 233, bt + 172, text);
    }
    return bt;
}

// The word of the seat's first announcement as the players' table shows it: Supra and
// Resupra count as Re on the declarer's side and as Contra on the other. False when the
// seat announced nothing.
bool FirstAnnouncementWord(const SchafkopfComputerPlayer& play, int seat, char* text) {
    const int announced = std::clamp<int>(play.announcementCount, 0, kMaxAnnouncements);
    for (int i = 0; i < announced; ++i) {
        const AnnouncementEntry& entry = play.announcements[i];
        if (entry.seat != seat)
            continue;
        int kind = entry.kind;
        if (kind == 8 || kind == 9)
            kind = play.seats[seat].inDeclarerParty ? 1 : 0;
        AnnouncementWord(kind, text);
        return true;
    }
    return false;
}

// The players, level with the bill (top) at the left: each seat's name, card points (the
// caller's marked with a star where the partner was called) and first announcement.
void DrawResultPlayers(HBITMAP picture, SchafkopfController& game, int partnershipMode,
                       const RECT& rect, int top) {
    const SchafkopfComputerPlayer& play = *game.Game();
    const GameTypeWord word = play.gameType.word;
    char text[kStringBufferSize];
    char name[kNameTextSize];
    RECT players = {rect.left + 11, top, rect.left + 11, top};
    if (picture) {
        RECT bounds;
        GetPictureBounds(picture, &bounds);
        players.right += bounds.right;
        players.bottom += bounds.bottom;
        DrawPicture(picture, &players);
    }
    const int pl = players.left, pt = players.top, pr = players.right;
    WriteListAt(pl + 7, pt + 14, StringList::kFourSeatNotes, kPlayerHeader);
    WriteListAt(pl + (gLanguageEnglish ? 149 : 162), pt + 14, StringList::kFourSeatNotes,
                kCardPointsHeader);
    WriteListAt(pr - 90, pt + 14, StringList::kFourSeatNotes, kAnnounceHeader);
    const bool callGame = (word & kGameKindMask) == kCallGameWord;
    const bool starred =
        callGame && (partnershipMode == 2 || (partnershipMode == 1 && play.calledSuit >= 0));
    for (int seat = 0; seat < 4; ++seat) {
        const int v = pt + 13 * seat + 28;
        name[0] = '\0';
        game.GetPlayerNameC(name, seat);
        WriteAt(pl + 7, v, name);
        MoveTo(pl + 171, v);
        WriteNumber(play.cardPoints[seat]);
        if (starred && seat == play.partyLists[0])
            Write("*");
        if (FirstAnnouncementWord(play, seat, text))
            WriteAt(pr - 147, v, text);
    }
}

// The extra points in the lower left corner: who caught a trumps Ace.
void DrawExtraPoints(HBITMAP picture, SchafkopfController& game, const RECT& rect) {
    const SchafkopfComputerPlayer& play = *game.Game();
    char name[kNameTextSize];
    RECT extras = {rect.left + 11, rect.bottom - 35, rect.left + 11, rect.bottom - 35};
    if (picture) {
        RECT bounds;
        GetPictureBounds(picture, &bounds);
        extras.right += bounds.right;
        extras.top -= bounds.bottom;
        DrawPicture(picture, &extras);
    }
    WriteListAt(extras.left + 7, extras.top + 14, StringList::kFourSeatNotes, kExtraPointsHeader);
    WriteListAt(extras.right - 137, extras.top + 14, StringList::kFourSeatNotes, kWhoWonHeader);
    WriteListAt(extras.left + 7, extras.top + 28, StringList::kGameNames, kFoxCaughtText);
    MoveTo(extras.right - 149, extras.top + 28);
    const int events = std::clamp<int>(play.bonusCount, 0, kMaxBonuses);
    bool first = true;
    for (int i = 0; i < events; ++i) {
        const TrickBonus& event = play.bonuses[i];
        if (event.kind != kFoxEvent || !IsTableSeat(event.seat))
            continue;
        if (!first)
            Write(", ");
        first = false;
        name[0] = '\0';
        game.GetPlayerNameC(name, event.seat);
        Write(name);
    }
}

} // namespace

void SchafkopfTablePane::DrawResult(RECT* rect) {
    FourPlayerTablePane::DrawResult(rect);
    auto* game = Schafkopf();
    SchafkopfComputerPlayer* play = game ? game->Game() : nullptr;
    if (!play)
        return;
    const SchafkopfOptions* options = game->schafkopfRules;
    const int partnershipMode = options ? options->partnershipMode : 2;

    PortScope port(window);
    SetBkMode(GetPortDC(), TRANSPARENT);
    DrawResultHeadline(*game, *rect);

    TextFont(kFontArial);
    TextSize(10);
    TextFace(0);
    if (game->bill.listedSeats[0] == -1)
        return;
    for (int i = 0; i < 3; ++i)
        if (!resultPictures[i])
            resultPictures[i] = LoadOwnPicture(kExtrasPicture + i);
    const int top =
        DrawWinnersBill(resultPictures[kBillPicture - kExtrasPicture], game->bill, options, *rect);
    DrawResultPlayers(resultPictures[kPlayersPicture - kExtrasPicture], *game, partnershipMode,
                      *rect, top);
    if (play->IsSoloGame() || !game->WantsExtrasItem())
        return;
    DrawExtraPoints(resultPictures[kExtrasPicture - kExtrasPicture], *game, *rect);
}

// The headline from 120 in and 42 down: who won or lost with which game, or why nobody did;
// below it the points line.
void SchafkopfTablePane::DrawResultHeadline(SchafkopfController& game, const RECT& rect) {
    SchafkopfComputerPlayer* play = game.Game();
    const SchafkopfOptions* options = game.schafkopfRules;
    const int allPassRule = options ? options->allPassRule : 0;
    const int partnershipMode = options ? options->partnershipMode : 2;
    const GameBill& bill = game.bill;
    const GameTypeWord word = play->gameType.word;
    const int winner = bill.listedSeats[0];
    const int second = bill.listedSeats[1];

    TextFont(kFontCourierNew);
    TextSize(12);
    TextFace(0);
    MoveTo(rect.left + 120, rect.top + 42);
    std::optional<int> points; // none: no points line
    if (play->IsSoloGame() && !((word & kAllPassedBit) && allPassRule == 0)) {
        if (word & kAllPassedBit)
            WriteAllPassedHeadline(game, allPassRule);
        else
            points = WriteSoloHeadline(game);
    } else if (winner == -1) {
        WriteFromList(StringList::kGameNames, kNobodyPlayedText);
    } else if (partnershipMode == 0 && bill.cardPoints == 60) {
        WriteFromList(StringList::kGameNames, kNoDecisionText);
    } else {
        WriteFromList(StringList::kFourSeatNotes, kWonPairText);
        WriteUnderlinedName(game, winner);
        WriteFromList(StringList::kFourSeatNotes, kAndText);
        WriteUnderlinedName(game, second);
        points = bill.cardPoints;
    }
    if (points) {
        Write(".");
        WriteListAt(rect.left + 120, rect.top + 62, StringList::kFourSeatNotes, kPointsText);
        WriteNumber(*points);
    }
}

// Ramsch or Leaster: the seat the bill names first lost or won by the rule for all-passed
// deals (with no label under the other rules), or shot the moon.
void SchafkopfTablePane::WriteAllPassedHeadline(SchafkopfController& game, int allPassRule) {
    const GameBill& bill = game.bill;
    const GameType& type = game.Game()->gameType;
    if (bill.perOpponent)
        WriteFromList(StringList::kFourSeatNotes, kWonText);
    else if (allPassRule == 2)
        WriteFromList(StringList::kFourSeatNotes, kLostText);
    else if (allPassRule == 3)
        WriteFromList(StringList::kFourSeatNotes, kWonText);
    WriteUnderlinedName(game, bill.listedSeats[0]);
    WriteFromList(StringList::kFourSeatNotes, kWithAText);
    if (bill.perOpponent) {
        WriteFromList(StringList::kGameNames, kShotTheMoonText);
    } else {
        char text[kStringBufferSize];
        FormatGameType(text, type.word, type.trumpSuit, nullptr);
        Write(text);
    }
    Write(".");
}

// A declared solo: won or lost by the declarer. Answers the declarer's side's points for the
// points line; a Beg ends its line here and has none.
std::optional<int> SchafkopfTablePane::WriteSoloHeadline(SchafkopfController& game) {
    const GameBill& bill = game.bill;
    SchafkopfComputerPlayer* play = game.Game();
    const GameTypeWord word = play->gameType.word;
    const int winner = bill.listedSeats[0];
    const bool won = winner >= 0 && winner == play->declarer;
    WriteFromList(StringList::kFourSeatNotes, won ? kWonText : kLostText);
    WriteUnderlinedName(game, play->partyLists[0]);
    WriteFromList(StringList::kFourSeatNotes, kWithAText);
    char text[kStringBufferSize];
    FormatGameType(text, word, play->gameType.trumpSuit, nullptr);
    Write(text);
    if ((word & kGameKindMask) == kBegWord) {
        Write(".");
        return std::nullopt;
    }
    return won ? bill.cardPoints : 120 - bill.cardPoints;
}
