// A four-seat table for the jobs' tests that does nothing: a test's table overrides what it
// records or answers, and fills the facts it shows.
#pragma once

#include <windows.h>

#include <cstdint>

#include "games/doppelkopf/FourSeatTableFlow.h"
#include "views/fourseat/win32/FourSeatTableSink.h"
#include "views/fourseat/win32/TableButtons.h"

// Stands in for the whole table when a job needs one but a test cares about only a few of its
// calls. Actions leave no trace, questions get false or 0, and pointer arguments are never
// written. What a test can steer without an override is the pair of public members at the end,
// which the job reads back through two accessors. Deriving from it keeps a test's table short, as
// RecordingTable shows with six overrides.
class QuietFourSeatTable : public FourSeatTableSink {
  public:
    // Returned by value, so each call hands out the facts as they stand at that moment. A test
    // that changes facts.phase between two steps reaches only code that asks again; a copy kept
    // from earlier still has the old phase.
    FourSeatTableFacts Facts() override { return facts; }
    // Returned by reference, unlike the facts: a game attached to the member flow is the one the
    // job then works on.
    FourSeatTableFlow& Flow() override { return flow; }
    bool PersonCardLegal(int) override { return false; }
    // The flag behind the pointer stays as the caller set it, here and in PreparePhase, so it must
    // hold a value before the call.
    bool HumanPlaysCard(int, bool*, bool) override { return false; }
    void RunComputerMoves() override {}
    void PutAwayTrick() override {}
    void AwaitPutAway() override {}
    // Neither this nor StorePhase touches facts.phase. A test that needs the phase to move on has
    // to set it there itself, or override the call.
    void SetPhase(TablePhase, int) override {}
    bool PreparePhase(TablePhase, int, bool*) override { return false; }
    void StartLinePhase(TablePhase, int) override {}
    void EnterCommonPhase(TablePhase, int) override {}
    void ResetForReplay() override {}
    void LeaveTable() override {}
    void FinishScoreList() override {}
    void SetStakeState(int) override {}
    void PlayCardAt(int, int, int, int) override {}
    void DragCard(int, int, int) override {}
    void DoCommand(int) override {}
    void HandleCommand(int) override {}
    int MapKeyToCommand(int) override { return 0; }
    int HitTest(int, int) override { return 0; }
    // The answer stays 0 whatever SetSelection or KeepSelection was given before, because no
    // selection is stored.
    int FindSelectedCard() override { return 0; }
    // A new object each time, with no window and two empty callbacks. A test about buttons needs
    // an override that supplies all three.
    TableButtons Buttons() override { return TableButtons(nullptr, {}, {}); }
    void StorePhase(TablePhase) override {}
    void ShowHands(bool) override {}
    void EnableInput(bool) override {}
    void EndTrickWait() override {}
    void WaitForPutAway() override {}
    void SetCemeteryAfterBill(bool) override {}
    void SetStatusLine(int, const char*) override {}
    void SetSelection(int) override {}
    void KeepSelection(int) override {}
    void FrameChosenCard(const RECT&) override {}
    void SetContinueStart(std::int32_t) override {}
    void DisarmAutoContinue() override {}
    bool AutoContinueDue(std::int32_t, std::int32_t, bool) override { return false; }
    void SetFullSizeFaces(bool) override {}
    void SetSecondSet(std::uint8_t) override {}
    void SetCardsScaled(bool) override {}
    void MarkPhaseEntered() override {}
    void UseRoomGauges() override {}
    void OpenPersonTurn() override {}
    void InitTable(GameController*, Settings*, HWND, FoyerPane*) override {}
    void ResetForGame(void*, int, TablePhase) override {}
    void UpdateTitle() override {}
    void InitTableExtras() override {}
    void LoadTablePictures() override {}
    void FitWindow() override {}
    void LayoutControls(int) override {}
    void HideControls(int) override {}
    void PlacePutAwayButton() override {}
    void ShowPlayerBox(int) override {}
    void HidePlayerBox() override {}
    void RemindUpgradeNotes() override {}
    void SelectRoomBackdrop() override {}
    void RefreshSeats() override {}
    void InvalidateTable(int) override {}
    bool SuppressIdleSounds() override { return false; }
    void PlayIdleSounds(std::int32_t, std::int32_t, int) override {}
    bool LeaveWhenStarved(const TableGauges*) override { return false; }
    void RedrawPlayerClock(std::int32_t, std::int32_t*) override {}
    void Draw(const RECT*) override {}
    void LayCloth(const RECT&, const int*) override {}
    void DrawClothUnder(const RECT*) override {}
    void ClearWordBoxes(bool) override {}
    void DrawPlatesAndBox() override {}
    void DrawNamePlate(int, RECT*) override {}
    void DrawNamePlateText(int, const char*, bool) override {}
    void MarkSeatToMove() override {}
    // The rectangle getters write nothing, so the caller's RECT keeps its former contents. Code
    // that goes on to use the rectangle needs it initialised, or an override that fills it.
    void GetElementRect(int, RECT*) override {}
    bool PlayCardClip(int, int) override { return false; }
    bool PlayPhaseAnimations(int) override { return false; }
    void RedrawAfterDealClip() override {}
    void DrawStatusBarFrame() override {}
    void DrawStatusBar() override {}
    void DrawCornerClock() override {}
    void UseSmallTextStyle() override {}
    void GetStatusBarRect(RECT*) override {}
    int GetSideColumnWidth() override { return 0; }
    int GetStatusTextInset() override { return 0; }
    void CentreAtBottom(HBITMAP, RECT*) override {}
    void GetPlayArea(RECT*) override {}
    void DrawDecorations() override {}
    void DrawOwnHand(const std::uint8_t*) override {}
    void DrawBiddingStatus() override {}
    void DrawBidding() override {}
    void DrawGameInfo(int, int) override {}
    void DrawTrickCards() override {}
    void ShowPlayedCard(int, int, int, int) override {}
    void ShowGameStart() override {}
    void DrawResult(RECT*) override {}
    void DrawSpecialPhase() override {}
    void AfterDraw() override {}
    void GetBidBoxRect(RECT*) override {}
    void GetChoiceBoxRect(RECT*) override {}
    void GetTrickCardRect(RECT*, int) override {}
    // A width of 0 is no usable divisor; override this for code that divides by it.
    int GetVisibleCardWidth(int) override { return 0; }
    void ApplyCardScale(double) override {}
    void DrawCard(std::int16_t, const RECT*) override {}
    void DrawCardFace(int, const RECT*) override {}

    FourSeatTableFacts facts;
    // Attaching a game here does not fill the facts. Both must be given the same game, as the
    // remote link's fixture does with facts.controller, facts.fourSeat and flow.Attach.
    FourSeatTableFlow flow;
};
