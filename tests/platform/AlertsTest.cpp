// Owners, captions, styles and answers of the boxes (texts come from the string table and
// are checked where the table exists).
#include "platform/Alerts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/StringLists.h"
#include "support/AlertRecorder.h"

namespace {

class Alerts : public testing::Test {
  protected:
    void SetUp() override { ResetAlertRecorder(); }
    void TearDown() override { gLanguageEnglish = 0; }

    static const AlertBox& LastBox() { return RecordedAlerts().back(); }
};

WindowRef const kOtherWindow = reinterpret_cast<WindowRef>(0x1234);

} // namespace

TEST_F(Alerts, CaptionsFollowTheLanguageAndStylesTheKindOfBox) {
    struct Case {
        std::uint8_t english;
        const char* note;
        const char* question;
    };
    for (Case c : {Case{1, "Note", "Question"}, Case{0, "Hinweis", "Frage"}}) {
        gLanguageEnglish = c.english;
        ResetAlertRecorder();
        StopAlert(192, 4, "");
        CautionAlert(192, 4, "");
        NoteAlert(192, 4, "");
        NoteAlertTwoParams(192, 4, "", "");
        AskOkCancel(192, 4, "");
        AskYesNoCancel(192, 4, "");
        const auto& boxes = RecordedAlerts();
        ASSERT_EQ(boxes.size(), 6u);
        const struct {
            const char* caption;
            std::uint32_t style;
        } expected[] = {
            {"Stop", kBoxIconError},
            {"Stop", kBoxIconError},
            {c.note, kBoxIconInformation},
            {c.note, kBoxIconInformation},
            {c.question, kBoxIconQuestion | kBoxOkCancel},
            {c.question, kBoxIconQuestion | kBoxYesNoCancel},
        };
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].caption, expected[i].caption) << i;
            EXPECT_EQ(boxes[i].style, expected[i].style) << i;
            EXPECT_EQ(boxes[i].owner, nullptr) << i; // the main window, none in tests
        }
    }
}

TEST_F(Alerts, WindowVariantsOwnTheirBoxAsEachOneDoes) {
    StopAlertForWindow(kOtherWindow, 192, 4, "");
    EXPECT_EQ(LastBox().owner, kOtherWindow);
    EXPECT_EQ(LastBox().style, kBoxSystemModal | kBoxIconError);
    EXPECT_EQ(LastBox().caption, "Stop");

    NoteAlertForWindow(kOtherWindow, 192, 4, "");
    EXPECT_EQ(LastBox().owner, nullptr);
    EXPECT_EQ(LastBox().caption, "Hinweis");

    AskOkCancelForWindow(kOtherWindow, 192, 4, "");
    EXPECT_EQ(LastBox().owner, kOtherWindow);
    EXPECT_EQ(LastBox().caption, "Frage");
}

TEST_F(Alerts, AnswersComeFromTheBox) {
    ScriptAlertAnswers({kAnswerOk, kAnswerCancel, kAnswerNo, kAnswerCancel, kAnswerYes});
    EXPECT_TRUE(AskOkCancel(192, 4, ""));
    EXPECT_FALSE(AskOkCancelForWindow(kOtherWindow, 192, 4, ""));
    EXPECT_EQ(AskYesNoCancel(192, 4, ""), kAnswerNo);
    EXPECT_EQ(AskYesNoCancel(192, 4, ""), kAnswerCancel);
    EXPECT_EQ(StopAlert(192, 4, ""), kAnswerYes);
    EXPECT_EQ(NoteAlert(192, 4, ""), kAnswerOk); // the script is used up
    EXPECT_EQ(RecordedAlerts().size(), 6u);
}

// An internal report reaches the report hook as "text number" and never shows a box: with no
// hook (the program's own state) nothing is presented at all.
TEST_F(Alerts, AnInternalReportShowsNoBoxAndReachesTheHook) {
    std::vector<std::string> reports;
    SetDebugReportHook([&reports](const std::string& line) { reports.push_back(line); });
    DebugBox("wrong ctl:", 1500);
    // The line is cut to its 128-byte buffer.
    DebugBox(std::string(200, 'x').c_str(), -7);
    EXPECT_EQ(reports, (std::vector<std::string>{"wrong ctl: 1500", std::string(127, 'x')}));
    EXPECT_TRUE(RecordedAlerts().empty());

    SetDebugReportHook({});
    DebugBox("Rule card not allowed", 15);
    EXPECT_TRUE(RecordedAlerts().empty());
    EXPECT_EQ(reports.size(), 2u);
    InstallAlertRecorder();

    // The test programs' recorder lists a report among the boxes, under its caption.
    DebugBox("No legal card", 0);
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_EQ(LastBox().caption, kDebugReportCaption);
    EXPECT_EQ(LastBox().text, "No legal card 0");
}

TEST_F(Alerts, BeepsAreCounted) {
    const std::uint32_t before = SysBeepCount();
    SysBeep(30);
    SysBeep(1);
    EXPECT_EQ(SysBeepCount(), before + 2);
    EXPECT_TRUE(RecordedAlerts().empty());
}
