/*
 * Turns entries of the string lists into message boxes and returns the player's answer. The public
 * alerts choose owner, caption and style; ShowListAlert loads and fills the text, and Present
 * passes the box to the installed presenter or to the system. Apart from that, it keeps a hook for
 * debug reports and a beep that is counted and can be silenced.
 */
#include "platform/Alerts.h"

#include <cstdio>

#include "platform/StringLists.h"
#include "platform/SystemServices.h"

namespace {

std::uint32_t gBeepCount = 0;
bool gBeepSilent = false;

DebugReportHook& InstalledReportHook() {
    // Built on first use, so a hook can be installed even while other files' globals are still
    // being initialised.
    static DebugReportHook hook;
    return hook;
}

AlertPresenter& InstalledPresenter() {
    static AlertPresenter presenter;
    return presenter;
}

int Present(WindowRef owner, const char* caption, const char* text, std::uint32_t style) {
    const AlertBox box{owner, caption, text, style};
    const AlertPresenter& presenter = InstalledPresenter();
    // With no presenter installed, the system's own box appears; either way the answer is returned
    // unchanged.
    return presenter ? presenter(box) : PresentSystemAlert(box);
}

// Loads the entry and puts value1 in place of "^1", then value2 (when given) in place of
// "^2". A text is at most 255 characters: the substitution cuts what would run over.
int ShowListAlert(WindowRef owner, const char* caption, std::uint32_t style, std::int16_t list,
                  std::int16_t index, const char* value1, const char* value2 = nullptr) {
    char text[kStringBufferSize];
    GetIndString(text, list, index);
    // A null value1 counts as empty text, so "^1" does not stay in the message.
    ParamText('1', text, value1 != nullptr ? value1 : "");
    if (value2 != nullptr) {
        ParamText('2', text, value2);
    }
    return Present(owner, caption, text, style);
}

const char* NoteCaption() {
    // The language is read at each call, so a change shows from the next alert on.
    return gLanguageEnglish != 0 ? "Note" : "Hinweis";
}

const char* QuestionCaption() {
    return gLanguageEnglish != 0 ? "Question" : "Frage";
}

} // namespace

void SetAlertPresenter(AlertPresenter presenter) {
    InstalledPresenter() = std::move(presenter);
}

int StopAlert(std::int16_t list, std::int16_t index, const char* value) {
    return ShowListAlert(MainAlertOwner(), "Stop", kBoxIconError, list, index, value);
}

int StopAlertForWindow(WindowRef window, std::int16_t list, std::int16_t index, const char* value) {
    return ShowListAlert(window, "Stop", kBoxSystemModal | kBoxIconError, list, index, value);
}

int CautionAlert(std::int16_t list, std::int16_t index, const char* value) {
    // The player sees the same "Stop" caption and error icon as for a stop alert.
    return StopAlert(list, index, value);
}

int NoteAlert(std::int16_t list, std::int16_t index, const char* value) {
    return ShowListAlert(MainAlertOwner(), NoteCaption(), kBoxIconInformation, list, index, value);
}

int NoteAlertForWindow(WindowRef, std::int16_t list, std::int16_t index, const char* value) {
    return NoteAlert(list, index, value);
}

int NoteAlertTwoParams(std::int16_t list, std::int16_t index, const char* value1,
                       const char* value2) {
    // Null becomes empty text here, because ShowListAlert takes a null value2 to mean that "^2" is
    // not to be replaced.
    return ShowListAlert(MainAlertOwner(), NoteCaption(), kBoxIconInformation, list, index, value1,
                         value2 != nullptr ? value2 : "");
}

bool AskOkCancel(std::int16_t list, std::int16_t index, const char* value) {
    return AskOkCancelForWindow(MainAlertOwner(), list, index, value);
}

bool AskOkCancelForWindow(WindowRef window, std::int16_t list, std::int16_t index,
                          const char* value) {
    // Only OK gives true; every other result counts as a refusal.
    return ShowListAlert(window, QuestionCaption(), kBoxIconQuestion | kBoxOkCancel, list, index,
                         value) == kAnswerOk;
}

int AskYesNoCancel(std::int16_t list, std::int16_t index, const char* value) {
    // The raw answer is returned, so the caller has to tell the three buttons apart.
    return ShowListAlert(MainAlertOwner(), QuestionCaption(), kBoxIconQuestion | kBoxYesNoCancel,
                         list, index, value);
}

int ShowTextBox(WindowRef owner, const char* caption, const char* text, std::uint32_t style) {
    // The text is shown as given, with no list entry, no "^1" and no cut at 255 characters.
    return Present(owner, caption, text != nullptr ? text : "", style);
}

void SetDebugReportHook(DebugReportHook hook) {
    InstalledReportHook() = std::move(hook);
}

void DebugBox(const char* text, std::int32_t number) {
    // "Seat" and 3 give "Seat 3". The line holds 127 characters, and since the number comes last,
    // a long text pushes it out.
    char line[128];
    std::snprintf(line, sizeof line, "%s %ld", text != nullptr ? text : "",
                  static_cast<long>(number));
    WriteSystemLog(line);
    if (const DebugReportHook& hook = InstalledReportHook())
        hook(line);
}

void SysBeep(int) {
    // Counted before the silent check, so silenced beeps are in SysBeepCount too; the duration is
    // ignored.
    ++gBeepCount;
    if (!gBeepSilent)
        PlaySystemBeep();
}

std::uint32_t SysBeepCount() {
    return gBeepCount;
}

void SetSysBeepSilent(bool silent) {
    gBeepSilent = silent;
}
