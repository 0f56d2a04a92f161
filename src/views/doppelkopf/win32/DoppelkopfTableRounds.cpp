// The Doppelkopf table's rounds before the first card: each seat's answer written on its plate
// and spoken in its voice, the computer seats' rounds from the trick leader up to the human
// with their pauses, and the rest of each round after the human's answer.
#include <algorithm>

#include "games/doppelkopf/DoppelkopfController.h"
#include "media/win32/SoundManager.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"
#include "settings/Settings.h"
#include "views/common/win32/TableServices.h"
#include "views/doppelkopf/win32/DoppelkopfTablePane.h"

namespace {
constexpr int kReservationText = 4; // "Reservation"
constexpr int kPassText = 5;        // "Pass"
constexpr int kYesText = 6;         // "Yes"
constexpr int kNoText = 7;          // "No"
constexpr int kMarriageText = 17;
constexpr int kExchangeText = 112; // "Card Exchange"

// Sounds of the answers.
constexpr int kPassSound = 1603;
constexpr int kReservationSound = 1604;
constexpr int kYesSound = 1640;
constexpr int kNoSound = 1641;
constexpr int kExchangeSound = 1648;

// Any solo bit of a game word (a word of a reservation step answers "Yes" with one).
constexpr GameTypeWord kAnySoloBits = 0x1ffe;
// Bits of a word that "No" to a solo answers with: the marriage, the exchange, the throw-in.
constexpr GameTypeWord kOtherReservationBits = 0x1a000;

SeatWordObserver& ObserverSlot() {
    static SeatWordObserver observer;
    return observer;
}

bool IsSeat(int seat) {
    return seat >= 0 && seat < 4;
}

} // namespace

void SetSeatWordObserver(SeatWordObserver observer) {
    ObserverSlot() = std::move(observer);
}

void DoppelkopfTablePane::WaitBetweenSeats(int event) {
    if (settings)
        WaitTicks(static_cast<std::uint32_t>(
            std::max<int>(settings->GetCardDelay(static_cast<std::int16_t>(event)), 0) * 6));
}

// ---- The seats' words and sounds ---------------------------------------------------------------

void DoppelkopfTablePane::SeatWordText(int seat, char* text) {
    text[0] = '\0';
    auto* game = Doppelkopf();
    if (!game || !IsSeat(seat))
        return;
    const GameTypeWord value = static_cast<GameTypeWord>(game->GetSeatReservation(seat));
    int index = 0;
    switch (Step()) {
    case kDkPhaseReservations:
        index = value < 2 ? kPassText : kReservationText;
        break;
    case kDkPhaseRequiredSolo:
        if (value > 1)
            index = (value & kModSoloChoice) ? kYesText : kNoText;
        break;
    case kDkPhaseSolo:
        if (value > 1)
            index = (value & kAnySoloBits) ? kYesText : kNoText;
        break;
    case kDkPhaseMarriage:
        if (seat != 0 && (value & kWordMarriage))
            index = kMarriageText;
        break;
    case kDkPhaseExchange:
        if (seat == game->exchangeSeat)
            index = kExchangeText;
        else if (game->GetAnswer(seat) == kDkAnswerYes)
            index = kYesText;
        else if (game->GetAnswer(seat) == kDkAnswerNo)
            index = kNoText;
        break;
    default:
        break;
    }
    if (index)
        GetIndString(text, StringList::kFourSeatNotes, static_cast<std::int16_t>(index));
}

void DoppelkopfTablePane::DrawSeatWord(int seat) {
    if (!window || !IsSeat(seat))
        return;
    char text[kStringBufferSize];
    SeatWordText(seat, text);
    if (!text[0])
        return;
    PortScope port(window);
    TextFont(kFontArial);
    TextSize(10);
    DrawNamePlateText(32 + seat, text, true); // the large sizes take their own plates
    if (auto& observer = ObserverSlot())
        observer(seat, text);
}

void DoppelkopfTablePane::PlayAnswerSound(int event, int seat) {
    ResetIdleSounds();
    PlayEventSound(event, seat);
    ResetIdleSounds();
}

void DoppelkopfTablePane::PlayReservationSound(int seat) {
    if (auto* game = Doppelkopf())
        PlayAnswerSound(game->GetSeatReservation(seat) < 2 ? kPassSound : kReservationSound, seat);
}

void DoppelkopfTablePane::PlayRequiredSoloSound(int seat) {
    if (auto* game = Doppelkopf())
        PlayAnswerSound((game->GetSeatReservation(seat) & kModSoloChoice) ? kYesSound : kNoSound,
                        seat);
}

void DoppelkopfTablePane::PlaySoloSound(int seat) {
    if (auto* game = Doppelkopf())
        PlayAnswerSound(
            (game->GetSeatReservation(seat) & kOtherReservationBits) ? kNoSound : kYesSound, seat);
}

// ---- The computer rounds -----------------------------------------------------------------------

void DoppelkopfTablePane::RunReservationAnswers(bool animate) {
    auto* game = Doppelkopf();
    if (!game || IsRemoteTable())
        return;
    BidWait(6);
    const int leader = Leader();
    for (int n = 0, seat = leader; n < 4 && IsComputerSeat(seat); ++n, seat = (seat + 1) % 4) {
        game->GetSeatReservation(seat);
        DrawSeatWord(seat);
        if (animate)
            PlayReservationSound(seat);
        if (IsComputerSeat((seat + 1) % 4))
            WaitBetweenSeats(kReservationSound);
    }
}

void DoppelkopfTablePane::FinishReservationAnswers() {
    auto* game = Doppelkopf();
    if (!game || IsRemoteTable())
        return;
    const int leader = Leader();
    for (int seat = 1; seat != leader && seat < 4; ++seat) {
        game->GetSeatReservation(seat);
        DrawSeatWord(seat);
        PlayReservationSound(seat);
        if (seat + 1 < 4 && seat + 1 != leader)
            WaitBetweenSeats(kReservationSound);
    }
    if (window) {
        DisableItem(window, kDkPassButton);
        DisableItem(window, kDkReservationButton);
    }
    if (game->dealer != 0) {
        if (window)
            EnableItem(window, kDkContinueButton);
    } else {
        PressContinue();
    }
}

// The yes/no rounds: the seat's word and sound; ends answers whether the seat's value settles
// the step at once.
namespace {

bool RequiredSoloEnds(GameTypeWord value) {
    return (value & kModSoloChoice) != 0;
}

bool SoloEnds(GameTypeWord value) {
    return value > 1 && value < kWordMarriage;
}

} // namespace

void DoppelkopfTablePane::RunYesNoRound(bool animate, EndsRound ends, SeatSound sound) {
    auto* game = Doppelkopf();
    if (!game || IsRemoteTable())
        return;
    BidWait(6);
    const int leader = Leader();
    for (int n = 0, seat = leader; n < 4 && IsComputerSeat(seat); ++n, seat = (seat + 1) % 4) {
        const auto value = static_cast<GameTypeWord>(game->GetSeatReservation(seat));
        DrawSeatWord(seat);
        if (animate)
            (this->*sound)(seat);
        if (ends(value)) {
            PressContinue();
            return;
        }
        if (value > 1 && IsComputerSeat((seat + 1) % 4))
            WaitBetweenSeats(kYesSound);
    }
}

void DoppelkopfTablePane::FinishYesNoRound(EndsRound ends, SeatSound sound) {
    auto* game = Doppelkopf();
    if (!game || IsRemoteTable())
        return;
    const int leader = Leader();
    for (int seat = 1; seat != leader && seat < 4; ++seat) {
        const auto value = static_cast<GameTypeWord>(game->GetSeatReservation(seat));
        DrawSeatWord(seat);
        (this->*sound)(seat);
        if (ends(value)) {
            PressContinue();
            return;
        }
        if (value > 1 && seat + 1 < 4 && seat + 1 != leader)
            WaitBetweenSeats(kYesSound);
    }
    if (window) {
        DisableItem(window, kDkYesButton);
        DisableItem(window, kDkNoButton);
        EnableItem(window, kDkYesNoContinueButton);
    }
}

void DoppelkopfTablePane::RunRequiredSoloAnswers(bool animate) {
    RunYesNoRound(animate, RequiredSoloEnds, &DoppelkopfTablePane::PlayRequiredSoloSound);
}

void DoppelkopfTablePane::RunSoloAnswers(bool animate) {
    RunYesNoRound(animate, SoloEnds, &DoppelkopfTablePane::PlaySoloSound);
}

void DoppelkopfTablePane::FinishRequiredSoloAnswers() {
    FinishYesNoRound(RequiredSoloEnds, &DoppelkopfTablePane::PlayRequiredSoloSound);
}

void DoppelkopfTablePane::FinishSoloAnswers() {
    FinishYesNoRound(SoloEnds, &DoppelkopfTablePane::PlaySoloSound);
}

// The pick-up round: every computer seat but the one that asked decides in turn; the first
// that picks up is the partner and ends the round.
void DoppelkopfTablePane::RunPickUpAnswers(bool animate) {
    auto* game = Doppelkopf();
    if (!game || IsRemoteTable())
        return;
    BidWait(6);
    const int leader = Leader();
    for (int n = 0, seat = leader; n < 4 && IsComputerSeat(seat); ++n, seat = (seat + 1) % 4) {
        if (seat == game->exchangeSeat) {
            DrawSeatWord(seat);
            if (animate)
                PlayEventSound(kExchangeSound, seat);
        } else {
            const bool picksUp = game->DecideThrowIn(seat, game->exchangeCount) != 0;
            if (picksUp)
                game->ChoosePartner(seat);
            DrawSeatWord(seat);
            if (animate)
                PlayEventSound(picksUp ? kYesSound : kNoSound, seat);
            if (picksUp) {
                if (window) {
                    DisableItem(window, kDkYesButton);
                    DisableItem(window, kDkNoButton);
                }
                if (settings && settings->body.putAwayOn) {
                    WaitTicks(static_cast<std::uint32_t>(
                        std::max<int>(settings->body.putAwayDelay, 0) * 3));
                    if (phase != TablePhase::kPlay)
                        PressContinue();
                } else if (window) {
                    EnableItem(window, kDkYesNoContinueButton);
                }
                return;
            }
        }
        if (IsComputerSeat((seat + 1) % 4))
            BidWait(6);
    }
}

void DoppelkopfTablePane::FinishPickUpAnswers() {
    auto* game = Doppelkopf();
    if (!game || IsRemoteTable())
        return;
    const int leader = Leader();
    for (int seat = 1; seat != leader && seat < 4; ++seat) {
        if (seat == game->exchangeSeat) {
            DrawSeatWord(seat);
            PlayEventSound(kExchangeSound, seat);
        } else {
            const bool picksUp = game->DecideThrowIn(seat, game->exchangeCount) != 0;
            if (picksUp)
                game->ChoosePartner(seat);
            DrawSeatWord(seat);
            PlayEventSound(picksUp ? kYesSound : kNoSound, seat);
            if (picksUp) {
                PressContinue();
                return;
            }
        }
        if (seat + 1 < 4 && seat + 1 != leader)
            BidWait(6);
    }
    if (window) {
        DisableItem(window, kDkYesButton);
        DisableItem(window, kDkNoButton);
        EnableItem(window, kDkYesNoContinueButton);
    }
}
