/*
 * Turns the state of the controller into recorded sounds. Each call fetches the controller afresh
 * through the rounds, reads a reservation word, the announcements or the game type, and picks an
 * event number for it. Without a controller, most calls stay silent. The quiet callback runs
 * before and after the speech, except for the exchange answers, which are played directly.
 */
#include "views/doppelkopf/win32/DoppelkopfVoices.h"

#include <algorithm>
#include <utility>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/DoppelkopfRounds.h"
#include "media/win32/SoundManager.h"
#include "views/common/DoppelkopfGameNames.h"

namespace {
// The normal game's start is said by nobody in particular.
constexpr int kNormalGameSound = 1605;
// Contra, Re, no 90, no 60, no 30, Schwarz.
constexpr int kAnnouncementSounds[6] = {1530, 1531, 1600, 1601, 1602, 1524};
// Bits of a word that "No" to a solo answers with: the marriage, the exchange, the throw-in.
constexpr GameTypeWord kOtherReservationBits = 0x1a000;
} // namespace

// The rounds are held by reference and must outlive this object. The callback must not be empty,
// since calling an empty std::function throws.
DoppelkopfVoices::DoppelkopfVoices(const DoppelkopfRounds& rounds, std::function<void()> quiet)
    : rounds(rounds), quiet(std::move(quiet)) {}

const DoppelkopfController* DoppelkopfVoices::Game() const {
    return rounds.Table();
}

void DoppelkopfVoices::SayAnswer(int event, int seat) const {
    quiet();
    PlayEventSound(event, seat);
    quiet();
}

void DoppelkopfVoices::SayReservation(int seat) const {
    if (const auto* game = Game())
        SayAnswer(game->SeatReservationWord(seat) < 2 ? kPassSound : kReservationSound, seat);
}

void DoppelkopfVoices::SayRequiredSolo(int seat) const {
    if (const auto* game = Game())
        SayAnswer((game->SeatReservationWord(seat) & kModSoloChoice) ? kYesSound : kNoSound, seat);
}

void DoppelkopfVoices::SaySolo(int seat) const {
    // The test runs the other way round from the required solo: here a set bit means No, and a
    // word with none of these bits is answered with Yes.
    if (const auto* game = Game())
        SayAnswer((game->SeatReservationWord(seat) & kOtherReservationBits) ? kNoSound : kYesSound,
                  seat);
}

// The value matters only in the exchange question, and even there the seat making the exchange is
// announced whatever its value. Other questions are silent.
void DoppelkopfVoices::SayRoundAnswer(int question, int seat, int value) const {
    const auto* game = Game();
    if (question == kDkPhaseReservations)
        SayReservation(seat);
    else if (question == kDkPhaseRequiredSolo)
        SayRequiredSolo(seat);
    else if (question == kDkPhaseSolo)
        SaySolo(seat);
    else if (question == kDkPhaseExchange)
        PlayEventSound(game && seat == game->exchangeSeat ? kExchangeSound
                       : value == kDkAnswerYes            ? kYesSound
                                                          : kNoSound,
                       seat);
}

void DoppelkopfVoices::SayAnnouncements(int count) const {
    const auto* game = Game();
    if (!game || !game->player || count <= 0)
        return;
    const ComputerPlayer& player = *game->player;
    const int total = std::min<int>(player.announcementCount, kMaxAnnouncements);
    quiet();
    // Starts at the last count entries: with 5 entries and a count of 2, entries 3 and 4 are
    // spoken. A count above the total starts at 0.
    for (int i = std::max(0, total - count); i < total; ++i) {
        const AnnouncementEntry& entry = player.announcements[i];
        // Guards the six-entry sound table against other kinds.
        if (entry.kind >= 0 && entry.kind <= 5)
            PlayEventSound(kAnnouncementSounds[entry.kind], entry.seat);
    }
    quiet();
}

void DoppelkopfVoices::SayGameStart() const {
    const auto* game = Game();
    if (!game || !game->player)
        return;
    const int declarer = game->player->declarer;
    // Lets only seats 1 to 3 through, so neither the person at seat 0 nor a missing declarer is
    // announced.
    if (declarer <= 0 || declarer > 3)
        return;
    quiet();
    const GameType type = game->player->gameType;
    const int event = DoppelkopfStartSoundEvent(type.word, type.trumpSuit);
    // A negative event means there is nothing to say for this game.
    if (event >= 0)
        PlayEventSound(event, event == kNormalGameSound ? -1 : declarer);
    quiet();
}
