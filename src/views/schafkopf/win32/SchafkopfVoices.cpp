/*
 * Turns the state of a Schafkopf table's bidding and play into event numbers and plays them in the
 * voice of a seat. The speaking methods fetch the controller through the rounds at each call and
 * stay silent without one, so what is heard depends on the state at that moment. SayBidWord and
 * SayGameStart work out a seat, a suit and a game word and leave the rest to SayGame, which gets
 * its number from GameEvent. The quiet callback runs around the spoken answers and games, but not
 * around the auction answer or the announcements.
 */
#include "views/schafkopf/win32/SchafkopfVoices.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "games/schafkopf/SchafkopfRounds.h"
#include "media/DeckManager.h"
#include "media/win32/SoundManager.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"

namespace {
constexpr GameTypeWord kToutBit = 0x10000;
constexpr GameTypeWord kAllPassedBit = 0x8000;
constexpr GameTypeWord kRequiredSoloYesBit = 0x4000;
// Keeps bits 0 to 13 and bit 17, so the three flag bits above drop out and GameEvent can switch on
// the bare game: 0x10004 becomes 4, with Tout tested separately.
constexpr GameTypeWord kGameKindMask = 0x23fff;

// The events of the asking (the sound library's numbers).
constexpr int kWeiterSound = 1700;
constexpr int kIPlaySound = 1701;
constexpr int kIPlayTooSound = 1702;
constexpr int kPotSound = 1782;
constexpr int kRequiredSoloYesSound = 1640;
constexpr int kRequiredSoloNoSound = 1641;
constexpr int kGoodSound = 1703;
} // namespace

SchafkopfVoices::SchafkopfVoices(const SchafkopfRounds& rounds, std::function<void()> quiet)
    : rounds(rounds), quiet(std::move(quiet)) {}

// The voices read the controller the rounds ask; its reads are not const, but nothing is
// written through it here.
SchafkopfController* SchafkopfVoices::Game() const {
    return rounds.Controller();
}

void SchafkopfVoices::SayAskAnswer(int seat) const {
    SchafkopfController* game = Game();
    if (!game)
        return;
    quiet();
    const GameTypeWord t = rounds.SeatGame(seat);
    int event = kWeiterSound;
    // A yes needs both a game word and a bid other than no. Otherwise the seat may still put in
    // the pot, and "Weiter" remains when neither holds.
    if (t != 0 && game->GetBid(seat) != kBidNo) {
        const bool partnerCards = game->Game() && game->Game()->IsPartnerCardsSolo(seat);
        // A seat with a partner-cards solo, or with word 1 without being the first player, keeps
        // "Weiter". The pot is not tried for it, because that test belongs to the outer condition.
        if (!partnerCards && (seat == game->firstPlayerSeat || t != 1))
            event = rounds.SaidIPlayBefore(seat) ? kIPlayTooSound : kIPlaySound;
    } else if (game->MayPutInPot(seat)) {
        event = kPotSound;
    }
    PlayEventSound(event, seat);
    quiet();
}

void SchafkopfVoices::SayAuctionAnswer(int seat) const {
    if (!Game())
        return;
    const GameTypeWord t = rounds.SeatGame(seat);
    // Words 0 and 1 carry no answer to the required solo, so they must not fall through to the No
    // below.
    if (t == 0 || t == 1)
        return;
    PlayEventSound((t & kRequiredSoloYesBit) ? kRequiredSoloYesSound : kRequiredSoloNoSound, seat);
}

void SchafkopfVoices::SayAnnouncements(int count) const {
    SchafkopfController* game = Game();
    SchafkopfComputerPlayer* player = game ? game->Game() : nullptr;
    if (!player || player->announcementCount <= 0)
        return;
    const int total = player->announcementCount;
    // Starts count entries before the end: with 5 announcements and a count of 2 it says entries 3
    // and 4. A count above the total starts at 0 instead of a negative index.
    for (int i = std::max(0, total - count); i < total; ++i) {
        const AnnouncementEntry& entry = player->announcements[i];
        int event = 0;
        switch (entry.kind) {
        case 0: // Contra
            event = 1530;
            break;
        case 1: // Re
            event = 1531;
            break;
        case 8: // Supra
            event = 1784;
            break;
        case 9: // Resupra
            event = 1786;
            break;
        default:
            // Goes on with the next entry of the loop, past the PlayEventSound below, so an entry
            // of another kind is skipped without ending the series.
            continue;
        }
        PlayEventSound(event, entry.seat);
    }
}

void SchafkopfVoices::SayBidWord(int seat, int bidWord) const {
    if (!Game() || bidWord == kBidNo)
        return;
    if (bidWord == kBidGood) {
        PlayEventSound(kGoodSound, seat);
        quiet();
        return;
    }
    int suit = 0;
    const GameTypeWord t = rounds.SeatGame(seat, &suit);
    SayGame(seat, suit, t);
}

void SchafkopfVoices::SayGame(int seat, int suit, GameTypeWord word) const {
    SchafkopfController* game = Game();
    const SchafkopfOptions* options = game ? game->schafkopfRules : nullptr;
    if (!options)
        return;
    quiet();
    // Handled before the partnershipMode test below, so an all-passed deal is spoken in that mode
    // too.
    if (seat == -1) {
        if (word & kAllPassedBit) {
            // The absolute value comes before the remainder: -3 gives 3 % 2 + 1 = 2, whereas -3 %
            // 2 + 1 would give voice 0.
            const int voice = std::abs(static_cast<int>(Random())) % 2 + 1;
            if (options->allPassRule == 2)
                PlayEventSound(1533, voice);
            else if (options->allPassRule == 3)
                PlayEventSound(1789, voice);
        }
        quiet();
        return;
    }
    if (seat == 0 || options->partnershipMode == 0) {
        quiet();
        return;
    }
    if (const int event = GameEvent(suit, word))
        PlayEventSound(event, seat);
    quiet();
}

void SchafkopfVoices::SayGameStart() const {
    SchafkopfController* game = Game();
    const SchafkopfComputerPlayer* play = game ? game->Game() : nullptr;
    if (!play)
        return;
    // A declarer outside 0 to 3 counts as none. If no called suit supplies a seat either, -1 goes
    // on to SayGame, which then speaks only when the word has the all-passed bit.
    int seat = play->declarer >= 0 && play->declarer < 4 ? static_cast<int>(play->declarer) : -1;
    if (seat < 0 && play->calledSuit >= 0)
        seat = play->partyLists[0];
    SayGame(seat, play->gameType.trumpSuit, play->gameType.word);
}

// The library numbers the games' events in four sets: plain and Tout, each with the suits named
// as the usual decks name them or as a deck of variant 1 does (Eichel, Gras, Herz, Schellen). A
// suit game's first suit's event is followed by the other suits'.
int SchafkopfVoices::GameEvent(int suit, GameTypeWord word) const {
    const bool tout = (word & kToutBit) != 0;
    const bool variant = gDeckVariant == 1;
    // The suit is added to the first number of a set, so it has to stay within four. Tout with
    // game 32 and suit 3 gives 1717 + 3 = 1720; a suit of 4 would reach 1721, the first number of
    // the variant deck's set.
    const int s = std::clamp(suit, 0, 3);
    switch (word & kGameKindMask) {
    case 1: {
        if (tout)
            return 0;
        // This game is named by the suit called in the play, not by the suit argument. Called suit
        // 2 gives 1772 with a usual deck and 1780 with variant 1; without a valid call it is 1605.
        // SayGame has already checked the controller.
        const SchafkopfComputerPlayer* play = Game()->Game();
        const int called = play ? play->calledSuit : -1;
        return called < 0 || called > 3 ? 1605 : (variant ? 1778 : 1770) + called;
    }
    case 2:
        return (tout ? (variant ? 1748 : 1744) : (variant ? 1658 : 1654)) + s;
    case 4:
        return tout ? (variant ? 1711 : 1707) + s : (variant ? 0 : 1607 + s);
    case 8:
        return tout ? (variant ? 1738 : 1715) : (variant ? 1752 : 1615);
    case 16:
        return tout ? (variant ? 1739 : 1716) : (variant ? 1753 : 1616);
    case 32:
        return (tout ? (variant ? 1721 : 1717) : (variant ? 1754 : 1617)) + s;
    case 64:
        return (tout ? (variant ? 1729 : 1725) : (variant ? 1758 : 1625)) + s;
    case 128:
        return tout ? 0 : 1704;
    case 256:
        return tout ? (variant ? 1740 : 1733) : (variant ? 1762 : 1634);
    case 512:
        return tout ? (variant ? 1741 : 1734) : (variant ? 1763 : 1635);
    case 1024:
        return tout ? (variant ? 1742 : 1735) : (variant ? 1764 : 1636);
    case 2048:
        return tout ? (variant ? 1637 : 1736) : 1637;
    case 4096:
        return tout ? (variant ? 1743 : 1737) : (variant ? 1765 : 1638);
    case 0x2000:
        return tout ? 0 : 1639;
    case 0x20000:
        return tout ? 1705 : 0;
    default:
        return 0;
    }
}
