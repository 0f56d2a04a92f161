// The Doppelkopf table's rounds before the first card: each seat's answer written on its plate
// and spoken in its voice (DoppelkopfVoices), the computer seats' answers as the rounds ask
// them (from the trick leader up to the human, and the rest of the round after the human's
// answer) with their pauses.
#include <algorithm>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/DoppelkopfRounds.h"
#include "games/doppelkopf/FourSeatAnswers.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/schafkopf/FourSeatAskingRounds.h"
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

// Any solo bit of a game word (a word of a reservation step answers "Yes" with one).
constexpr GameTypeWord kAnySoloBits = 0x1ffe;

SeatWordObserver& ObserverSlot() {
    static SeatWordObserver observer;
    return observer;
}

bool IsSeat(int seat) {
    return seat >= 0 && seat < 4;
}

} // namespace

// The table's side of the computer seats' answers as the flow plays them: each answer's word
// on its plate and its sound, then the pause before the next; an answer that settled the
// question stops them.
class DoppelkopfTablePane::ShownAnswers : public FourSeatAnswerListener {
  public:
    ShownAnswers(DoppelkopfTablePane& table, bool sound) : table(table), sound(sound) {}
    int settledBy = -1; // the seat whose answer settled the question

    void Answering(FourSeatTableFlow& flow, int) override {
        question = table.Rounds().Question();
        told = flow.Events().size();
    }
    bool Answered(FourSeatTableFlow& flow, int) override {
        const std::vector<FourSeatEvent> events(flow.Events().begin() + told, flow.Events().end());
        int value = 0;
        for (const FourSeatEvent& event : events) {
            if (event.kind == FourSeatEventKind::kAnswered) {
                value = event.value;
                table.DrawSeatWord(event.seat);
                if (sound)
                    table.Voices().SayRoundAnswer(question, event.seat, event.value);
            } else if (event.kind == FourSeatEventKind::kRoundOver) {
                settledBy = event.seat;
            }
        }
        if (settledBy >= 0)
            return false;
        table.PauseBeforeNextSeat(question, value);
        return true;
    }

  private:
    DoppelkopfTablePane& table;
    bool sound;
    int question = 0;
    std::size_t told = 0;
};

void SetSeatWordObserver(SeatWordObserver observer) {
    ObserverSlot() = std::move(observer);
}

void DoppelkopfTablePane::WaitBetweenSeats(int event) {
    if (settings)
        WaitTableTicks(static_cast<std::uint32_t>(
            std::max<int>(settings->GetCardDelay(static_cast<std::int16_t>(event)), 0) * 6));
}

// ---- The seats' words and sounds ---------------------------------------------------------------

// The flow the table shows keeps the rounds of the deal (made afresh as it deals, those of a
// table a person plays at); a table without a Doppelkopf controller gets rounds over no table,
// which ask nobody.
// A deal taken anew during one of the table's pauses brings other rounds: the table asks for
// them again after a pause rather than holding on to them.
FourSeatTableFlow& DoppelkopfTablePane::RoundsFlow() {
    FourSeatTableFlow& flow = Flow();
    flow.KeepRoundsMadeBy(&MakeDialogueRounds);
    return flow;
}

DoppelkopfRounds& DoppelkopfTablePane::Rounds() {
    FourSeatTableFlow& flow = RoundsFlow();
    if (auto* dealt = dynamic_cast<DoppelkopfRounds*>(flow.Rounds()))
        return *dealt;
    static DoppelkopfRounds none;
    return none;
}

DoppelkopfVoices DoppelkopfTablePane::Voices() {
    return DoppelkopfVoices(Rounds(), [this] { ResetIdleSounds(); });
}

void DoppelkopfTablePane::SeatWordText(int seat, char* text) {
    text[0] = '\0';
    auto* game = Doppelkopf();
    if (!game || !IsSeat(seat))
        return;
    const auto value = static_cast<GameTypeWord>(game->SeatReservationWord(seat));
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

// The pause before the next computer seat answers: after a seat with no word to say in a
// yes/no question there is none.
void DoppelkopfTablePane::PauseBeforeNextSeat(int question, int value) {
    if (!IsComputerSeat(Rounds().SeatToMove()))
        return;
    if (question == kDkPhaseReservations)
        WaitBetweenSeats(DoppelkopfVoices::kReservationSound);
    else if (question == kDkPhaseExchange)
        BidWait(6);
    else if (value > 1)
        WaitBetweenSeats(DoppelkopfVoices::kYesSound);
}

// ---- The computer rounds -----------------------------------------------------------------------

// The computer seats answer while one is due: each answer's word on its plate and its sound
// (when sound is on), then the pause before the next. Answers the seat whose answer settled
// the question, -1 when none did (a person's seat is due or every seat answered).
int DoppelkopfTablePane::AnswerComputerSeats(bool sound) {
    ShownAnswers shown(*this, sound);
    Flow().PlayUntil(shown);
    return shown.settledBy;
}

void DoppelkopfTablePane::RunReservationAnswers(bool animate) {
    if (!Doppelkopf() || remoteLink.IsRemote())
        return;
    BidWait(6);
    Flow().Apply(FourSeatMove::Ask());
    AnswerComputerSeats(animate);
}

void DoppelkopfTablePane::FinishReservationAnswers() {
    auto* game = Doppelkopf();
    if (!game || remoteLink.IsRemote())
        return;
    AnswerComputerSeats(true);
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

// The yes/no rounds (required solo, solo): a seat's answer that settles the question goes on
// at once.
void DoppelkopfTablePane::RunYesNoAnswers(bool animate) {
    if (!Doppelkopf() || remoteLink.IsRemote())
        return;
    BidWait(6);
    Flow().Apply(FourSeatMove::Ask());
    if (AnswerComputerSeats(animate) >= 0)
        PressContinue();
}

// The rest of a yes/no or pick-up round after the human's "No": a settling answer goes on at
// once, else Continue is offered.
void DoppelkopfTablePane::FinishYesNoAnswers() {
    if (!Doppelkopf() || remoteLink.IsRemote())
        return;
    if (AnswerComputerSeats(true) >= 0) {
        PressContinue();
        return;
    }
    if (window) {
        DisableItem(window, kDkYesButton);
        DisableItem(window, kDkNoButton);
        EnableItem(window, kDkYesNoContinueButton);
    }
}

void DoppelkopfTablePane::RunRequiredSoloAnswers(bool animate) {
    RunYesNoAnswers(animate);
}

void DoppelkopfTablePane::RunSoloAnswers(bool animate) {
    RunYesNoAnswers(animate);
}

void DoppelkopfTablePane::FinishRequiredSoloAnswers() {
    FinishYesNoAnswers();
}

void DoppelkopfTablePane::FinishSoloAnswers() {
    FinishYesNoAnswers();
}

// The pick-up round: the first computer seat that picks up is the partner and ends it.
void DoppelkopfTablePane::RunPickUpAnswers(bool animate) {
    if (!Doppelkopf() || remoteLink.IsRemote())
        return;
    BidWait(6);
    Flow().Apply(FourSeatMove::Ask());
    if (AnswerComputerSeats(animate) < 0)
        return;
    if (window) {
        DisableItem(window, kDkYesButton);
        DisableItem(window, kDkNoButton);
    }
    if (settings && settings->body.putAwayOn) {
        WaitTableTicks(static_cast<std::uint32_t>(std::max<int>(settings->body.putAwayDelay, 0) * 3));
        if (phase != TablePhase::kPlay)
            PressContinue();
    } else if (window) {
        EnableItem(window, kDkYesNoContinueButton);
    }
}

void DoppelkopfTablePane::FinishPickUpAnswers() {
    FinishYesNoAnswers();
}
