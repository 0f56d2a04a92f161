#include "support/AlertRecorder.h"

#include <deque>

namespace {

std::vector<AlertBox> gRecorded;
std::deque<int> gScripted;

int RecordAndAnswer(const AlertBox& box) {
    gRecorded.push_back(box);
    if (gScripted.empty()) {
        return kAnswerOk;
    }
    int answer = gScripted.front();
    gScripted.pop_front();
    return answer;
}

// An internal report is recorded beside the boxes, under the caption the tests look for; it
// shows no box and takes no answer.
void RecordReport(const std::string& line) {
    gRecorded.push_back({nullptr, kDebugReportCaption, line, 0});
}

} // namespace

void InstallAlertRecorder() {
    ResetAlertRecorder();
    SetAlertPresenter(RecordAndAnswer);
    SetDebugReportHook(RecordReport);
}

void ResetAlertRecorder() {
    gRecorded.clear();
    gScripted.clear();
}

void ScriptAlertAnswers(std::initializer_list<int> answers) {
    gScripted.insert(gScripted.end(), answers);
}

const std::vector<AlertBox>& RecordedAlerts() {
    return gRecorded;
}
