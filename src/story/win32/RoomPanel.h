// The room panel of the pub story: the foyer that the table window shows while no room is
// being played (phases 7 and 9), with its three pictures, the eight room buttons, the meal
// break and the return flight, the Rules combo, the capital line, the game clock and the
// gauges. It is a table pane that shares the table window and lives in pane slot 16; the tables
// see it as their foyer (views/common/win32/FoyerPane.h) and hand it their drawing, input and
// idle steps in those phases. Its window-free rules are in story/RoomRules.h.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/GameKind.h"
#include "story/win32/GaugePane.h"
#include "views/common/win32/FoyerPane.h"

class Settings;
struct DoppelkopfOptions;
struct SchafkopfOptions;

class RoomPanel : public FoyerPane {
  public:
    ~RoomPanel() override;

    void Draw(const RECT* rect) override;
    // The panel's controls are child windows that answer their own clicks; a click on the
    // pictures does nothing.
    void HandleClick(int x, int y, int doubleClick) override;
    void HandleKey(std::int8_t key) override;
    // A button of the panel; dropped while an event sound or a nested wait runs.
    void HandleCommand(int id) override;
    void DrawGauges() override;
    // The capital line and the clock stand on the right picture: their background is the
    // picture's own pixels under them.
    HBRUSH ControlBackground(HDC dc, HWND control) override;
    // The 400 ms step in the foyer: the gauges' decay, the end of the story after starving,
    // the greeting and the idle clips.
    void Idle(std::uint32_t now, int flag) override;

    // Built by the table window's opener; fresh starts a new story (cash, body, needs).
    virtual void InitRoomPanel(Settings* settings, DoppelkopfOptions* optionsA,
                               SchafkopfOptions* optionsB, int zero, HWND tableWindow, bool fresh);
    virtual void AttachTablePane(TablePane* pane);
    // Answers 1 for one of the panel's commands (257 to 266, 271), 0 for any other id.
    virtual int HandleRoomCommand(int id);
    virtual void EnterRoom(int room);
    // With reset the table leaves league, tournament and practice first.
    virtual void ApplyRoomOpponents(int room, int reset);
    virtual void SetTableMode(int mode);
    // The stakes of a room in currency units; false (with a beep) for a game without stakes.
    virtual bool GetRoomStakeRange(int room, double* low, double* high, GameKind kind,
                                   bool perPoint);
    virtual void EnforceMinimumRounds(int room);
    void LayoutRoomPanel() override;
    virtual void ShowCapitalText();
    void DrawGameClock() override;
    void HideRoomControls() override;
    void ShowRoomControls() override;
    void DisableRoomControls() override; // the story at this table is over
    void ResetRoomChoice() override;     // the table shows the foyer again
    virtual void RandomizeStoryStart();
    virtual void RedrawRoomScene(); // the upper picture again, after a foyer clip
    // The cemetery of a kind for the table's room (see OpenCemetery in PubDialogs.h).
    void OpenCemetery(int kind) override;
    // The door of rooms 2 to 8: 1 the player enters, -1 thrown out, 0 back.
    virtual int OpenEntry(int room);
    // A foyer clip on the panel's window, with the event's sound (-1 none).
    virtual bool PlayFoyerMovie(int type, int event);
    // A foyer picture from the figure library; null when the library lacks it.
    virtual HBITMAP LoadFoyerPicture(int id);
    GaugePane* GetGaugePane() override; // the panel's own gauges, null outside the story

    DoppelkopfOptions* optionsA = nullptr;
    SchafkopfOptions* optionsB = nullptr;
    HWND givenWindow = nullptr; // the window given at creation
    HWND panelWindow = nullptr; // whose dialog items are the room controls
    TablePane* tablePane = nullptr;
    std::int16_t controlId = 0; // the games combo
    RECT lowerRect = {0, 0, 0, 0};
    RECT upperRect = {0, 0, 0, 0};
    RECT rightRect = {0, 0, 0, 0};
    RECT gaugeRect = {0, 0, 0, 0};
    HBITMAP lowerPicture = nullptr;
    HBITMAP upperPicture = nullptr;
    HBITMAP rightPicture = nullptr;
    std::uint8_t roomChosen = 0;         // a room command was given (no greeting then)
    std::int32_t firstIdleTick = -1;     // the foyer's first idle step; -1 none yet
    std::int32_t nextIdleMovieTick = -1; // when the last idle clip ended; -1 none yet
    std::uint8_t commandBusy = 0;        // a command or a clip runs: no idle clip
    std::uint8_t storyOverSent = 0;      // the table was sent to phase 9 after starving
    GaugePane* panelGauges = nullptr;    // owned
    HBRUSH rightBrush = nullptr;         // the right picture as a brush, for the controls' backs

  private:
    void EnterPractice();
    void OpenRulesOfSelectedGame();
    void StartDirectedSeries();
    RECT ControlArea();
    void PlaceControls(const RECT& area);
    void NameRoomOnTable(int room);
    void ErasePanel();
    void DrawStatusTexts();
    void CoverBelowPictures();
    void ShowGameOfTable(GameKind kind);
};

// The settings dialog of a game kind that the foyer's Rules button opens; the shell installs
// it with the table window.
using RulesDialogOpener = void (*)(HWND window, int gameKind);
void SetRulesDialogOpener(RulesDialogOpener opener);
// The opener installed (null before the shell installs one); the Entry dialog's Rules button
// uses it too.
RulesDialogOpener GetRulesDialogOpener();

// The command a key's id below 100 stands for: the panel's own ids pass, any other id becomes
// one that no command takes.
int MapRoomCommand(int id);

extern std::int16_t gCurrentRoom; // the room chosen at the entry; 0 in the foyer
