// The club login from File > Connect...: the real Login, New Account and Table selection
// dialogs, driven through their controls, against a host in this process whose receiver
// answers the dialogs' requests as a club would.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ResourceIds.h"
#include "net/ClubServer.h"
#include "net/NetEndpoints.h"
#include "net/NetEvents.h"
#include "net/channel/NetworkChannel.h"
#include "net/channel/NetworkKindHook.h"
#include "net/codec/NetKindBuilders.h"
#include "net/codec/NetKindParsers.h"
#include "net/codec/NetMessage.h"
#include "net/codec/NetSend.h"
#include "net/dispatch/NetDispatcher.h"
#include "net/transport/NetPeers.h"
#include "platform/Ticks.h"
#include "platform/win32/Pictures.h"
#include "shell/win32/DrivenDialogs.h"
#include "support/StepUntil.h"
#include "tournament/TournamentDirector.h"

namespace {

// Host() tries 47700 to 47899, so a port already in use does not fail the test.
constexpr std::uint16_t kFirstPort = 47700;
constexpr int kPortTries = 200;
constexpr int kWaitMilliseconds = 5000;
// The host puts this seat into its admission, and the login test expects to find it in
// gDirector->localSeat afterwards.
constexpr int kAnsweredSeat = 2;
constexpr const char* kTimedOutText = "The Game server has not responded in the allotted time.";

// A frame as the host received it. The text is an own copy, so a test can still read it long after
// the receiver has returned.
struct HostFrame {
    std::uint32_t kind;
    std::string text;
};

// Handles the waiting messages, the dialogs' timers among them.
void PumpMessages() {
    MSG message;
    // PeekMessageA returns at once on an empty queue, so the loop ends there instead of blocking
    // as GetMessage would.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Pumps between the checks, because the dialogs' timers run on this thread and fire only when
// their messages are dispatched. False means the condition was still unmet after
// kWaitMilliseconds, so callers have to check the result.
template <typename Done> bool PumpUntil(Done done) {
    return StepUntil(done, [] { PumpMessages(); }, kWaitMilliseconds, 5);
}

// A little time for whatever might still arrive.
void PumpFor(int milliseconds) {
    StepFor([] { PumpMessages(); }, milliseconds, 5);
}

// The count must not be negative: converted to size_t it would become a huge length.
std::string Repeat(char c, int count) {
    return std::string(static_cast<std::size_t>(count), c);
}

std::vector<std::string> AlertTexts() {
    std::vector<std::string> texts;
    for (const AlertBox& box : RecordedAlerts())
        texts.push_back(box.text);
    return texts;
}

// The selection of an edit item as [start, end).
std::pair<int, int> Selection(HWND dialog, int item) {
    DWORD start = 0;
    DWORD end = 0;
    // The positions are read through the two pointers, since the message's return value packs them
    // into 16 bits each.
    SendDlgItemMessageA(dialog, item, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                        reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

// Runs club and program in one process. Both ends of the connection deliver to one frame receiver,
// which tells them apart by the role of the origin: the host's frames are recorded and perhaps
// answered, the client's go to the program's dispatcher. A test sets drivers and answer, opens the
// dialogs by the menu command, then looks at presented, ends, hostFrames and the recorded alerts.
class ClubDialogsTest : public DrivenDialogs {
  protected:
    void SetUp() override {
        DrivenDialogs::SetUp();
        WSADATA data;
        // Winsock has to be started before Host() opens its endpoint; TearDown closes the
        // connections before it calls WSACleanup.
        WSAStartup(MAKEWORD(2, 2), &data);
        SetSysBeepSilent(true);
        // The numbering outlives a single test, so it starts afresh here and no test depends on
        // those run before it.
        ResetPeerNumbering();
        port_ = Host();
        // Sends the Login dialog to the host just opened instead of to the club named in the
        // default record.
        std::snprintf(gClubServer->hostName, sizeof gClubServer->hostName, "127.0.0.1");
        gClubServer->port = port_;
        // Covers name, password and the save flag but not host or port, so redirecting the record
        // does not count as a change.
        recordBefore_ = Record();
        // The host's side answers as the club would; the client's side is the program's own,
        // made for this test's director and channel.
        clientDispatcher_ = std::make_unique<NetDispatcher>(*gDirector, DropNetPeer);
        // gNetworkChannel has to be a NetworkChannel by now, as the result of the cast is
        // dereferenced at once.
        clientDispatcher_->SetLaterKindHook(
            MakeNetworkKindHook(*dynamic_cast<NetworkChannel*>(gNetworkChannel)));
        SetNetFrameReceiver([this](std::span<const std::uint8_t> bytes, NetOrigin origin) {
            const auto message = ReadNetFrame(bytes);
            // A frame that cannot be read is dropped for either side, neither recorded nor
            // dispatched.
            if (!message)
                return;
            // An accepted peer is the host's end of a connection, so this frame was sent by the
            // dialogs.
            if (origin.role == NetEndpointRole::AcceptedPeer) {
                // Recorded before it is answered, so a test that has waited for the answer's
                // effect finds the request here.
                hostFrames.push_back({message->kind, std::string(message->text)});
                // Without an answer function the host stays silent, which is how the time-out test
                // gets its unanswered login.
                if (answer)
                    answer(message->kind, origin.peer);
            } else {
                clientDispatcher_->Dispatch(bytes, origin);
            }
        });
        // As DrivenDialogs runs them, keeping how each dialog ended.
        SetModalDialogPresenter([this](const ModalDialogRequest& request) -> INT_PTR {
            // Noted before the driver is looked up, so a dialog without a driver still shows up in
            // presented although it counts as cancelled.
            presented.push_back(request.templateId);
            const auto driver = drivers.find(request.templateId);
            if (driver == drivers.end())
                return IDCANCEL;
            // A copy keeps the running function alive even if its entry in drivers is replaced
            // while the dialog is open.
            const Driver drive = driver->second;
            // Holds the latest result for each template. A dialog that never ran reads as 0
            // through operator[], so tests check presented or a flag as well.
            return ends[request.templateId] =
                       ShowModalDialogDriven(request, [drive, &request](HWND dialog) {
                           drive(dialog);
                           // A modal dialog left open would keep its message loop running and the
                           // test would hang. It is reported and then ended with -9, a result that
                           // no test here expects.
                           if (StaysOpen(dialog)) {
                               ADD_FAILURE()
                                   << "the driver left dialog " << request.templateId << " open";
                               EndDialog(dialog, -9);
                           }
                       });
        });
        ResetAlertRecorder();
    }
    void TearDown() override {
        // The clock and the receiver may hold lambdas that capture this fixture. They are taken
        // out first, so nothing calls into it while the connections close or after it is gone.
        SetMillisecondClock({});
        SetNetFrameReceiver({});
        DisconnectAll();
        WSACleanup();
        DrivenDialogs::TearDown();
    }

    std::uint16_t Host() {
        // OpenHostEndpoint returns 0 on success; on anything else the next port is tried, 47701
        // after 47700. If none is free the failure is recorded and port 0 returned, but SetUp
        // carries on.
        for (int i = 0; i < kPortTries; ++i) {
            const auto port = static_cast<std::uint16_t>(kFirstPort + i);
            if (OpenHostEndpoint(port, 10, "Club test", false) == 0)
                return port;
        }
        ADD_FAILURE() << "no free port";
        return 0;
    }

    // The host answers a join with its admission, a new account with the account's result.
    void AnswerJoinsWith(std::int32_t status) {
        // The status is captured by value because the function runs long after this call has
        // returned. Kinds other than a join get no reply. There is one answer at a time, so a
        // later call to either Answer method replaces this one.
        answer = [status](std::uint32_t kind, PeerEndpoint peer) {
            NetMessage frame{};
            if (kind == kNetJoin)
                SendNetMessage(peer, frame, BuildAdmissionStatus(frame, kAnsweredSeat, status));
        };
    }
    void AnswerAccountsWith(std::int32_t status) {
        answer = [status](std::uint32_t kind, PeerEndpoint peer) {
            NetMessage frame{};
            if (kind == kNetNewAccount)
                SendNetMessage(peer, frame, BuildAccountResult(frame, status));
        };
    }

    // The record's login fields as one text, to compare before and after.
    static std::string Record() {
        return std::string(gClubServer->loginName) + "|" + gClubServer->password + "|" +
               std::to_string(gClubServer->savePassword);
    }

    // A dialog disables OK while its request is out. New Account also has OK disabled until the
    // rules are accepted, so there this says something only once OK has been pressed.
    static bool Waits(HWND dialog) { return !IsItemEnabled(dialog, IDOK); }

    std::unique_ptr<NetDispatcher> clientDispatcher_;
    std::map<int, INT_PTR> ends;
    std::uint32_t ahead_ = 0; // how far the program's clock runs ahead of the system's
    std::uint16_t port_ = 0;
    // SetUp fills this; a test compares it with Record() to show that a login stored nothing.
    std::string recordBefore_;
    // Grows for the whole test, so one that counts frames per case has to clear it in between.
    std::vector<HostFrame> hostFrames;
    std::function<void(std::uint32_t kind, PeerEndpoint peer)> answer;
};

// A New Account that passes every check: 205 off, 206 on.
struct AccountInput {
    // Pairs of item and text, of lengths between the limits: 7 characters for name and password,
    // where 5 are needed. Further pairs may be appended for the details.
    std::vector<std::pair<int, std::string>> fields = {{kAccountName, "Neuling"},
                                                       {kAccountPassword, "geheim7"},
                                                       {kAccountPasswordAgain, "geheim7"},
                                                       {kAccountEmail, "neu@club.example"}};
    // While this is off, the detail items may stay empty.
    bool detailsMandatory = false;
};

void FillAccount(HWND dialog, const AccountInput& input) {
    for (const auto& [item, text] : input.fields)
        SetItemText(dialog, text.c_str(), item);
    CheckItem(dialog, kAccountDetailsMandatory, input.detailsMandatory);
    CheckItem(dialog, kAccountAgree, true);
    // Sends the notification a click would give, since the dialog keeps OK disabled until the
    // rules are accepted.
    SendMessageA(dialog, WM_COMMAND, kAccountAgree, 0);
    // Takes away any selection, so that a fully selected text found later is the dialog's own
    // doing.
    for (int item = kAccountName; item <= kAccountFirstDetail + 6; ++item)
        SendDlgItemMessageA(dialog, item, EM_SETSEL, 0, 0);
}

} // namespace

// ---- Bad input: refused with the item selected, before any connection ---------------------

// A fresh install offers nobody's login: no name, no password, "Password save" off; the way
// to the club stays as it was.
TEST(ClubServerDefaults, AFreshRecordHoldsNoLogin) {
    ClubServerRecord record;
    // Filled to the last byte without a terminator, so the comparisons with an empty string hold
    // only if the defaults really clear both texts.
    std::memset(record.loginName, 'x', sizeof record.loginName);
    std::memset(record.password, 'x', sizeof record.password);
    record.savePassword = 1;
    FillClubServerDefaults(record);
    EXPECT_STREQ(record.loginName, "");
    EXPECT_STREQ(record.password, "");
    EXPECT_EQ(record.savePassword, 0);
    EXPECT_EQ(record.version, 100);
    EXPECT_STREQ(record.displayName, "Tarvik`s Clubserver Beta");
    EXPECT_STREQ(record.hostName, "club.tarvik.invalid");
    EXPECT_EQ(record.port, 7821);
    EXPECT_EQ(record.replyTimeOut, 15);
    EXPECT_STREQ(record.handshake, "VonZur1987");
    EXPECT_EQ(record.tables[0].peers, 10) << "the most peers a host accepts";
    EXPECT_EQ(record.tables[0].seats, 3);
}

TEST_F(ClubDialogsTest, BadInputIsRefusedWithItsItemSelectedAndNothingSent) {
    struct Row {
        const char* what;
        bool account; // the New Account dialog, else the Login dialog
        // Typed over an otherwise valid form, so that the row's own fault is what gets refused.
        std::vector<std::pair<int, std::string>> changes;
        bool detailsMandatory;
        int item;
        const char* text;
    };
    // These strings have to outlive the rows, which keep bare pointers to their text.
    const std::string tooMany30 = "No more than 30 characters may be entered.  Please change.";
    const std::string tooMany20 = "No more than 20 characters may be entered.  Please change.";
    const std::string tooFew = "At least 5 character must be entered.  Please change.";
    const std::string five[] = {"Erste", "Zweite", "Dritte", "Vierte", "Fuenfte"};
    // Over-long texts exceed the limit by one: 31 for 30, 21 for 20, and 38 plus "@de" makes 41
    // for 40. The row with "abc" and a 41-character e-mail fixes the order: maximum lengths are
    // checked before minimum ones, and also before the missing @. In the mandatory row 213 and 214
    // are empty too, yet 211 is reported because it comes first.
    const Row rows[] = {
        {"login name of 31",
         false,
         {{kLoginName, Repeat('n', 31)}},
         false,
         kLoginName,
         "At most 30 characters may be entered.  Please change!"},
        {"login password of 31",
         false,
         {{kLoginPassword, Repeat('p', 31)}},
         false,
         kLoginPassword,
         "At most 30 characters may be entered.  Please change!"},
        {"nickname of 31",
         true,
         {{kAccountName, Repeat('n', 31)}},
         false,
         kAccountName,
         tooMany30.c_str()},
        {"password of 21",
         true,
         {{kAccountPassword, Repeat('p', 21)}},
         false,
         kAccountPassword,
         tooMany20.c_str()},
        {"second password of 21",
         true,
         {{kAccountPasswordAgain, Repeat('p', 21)}},
         false,
         kAccountPasswordAgain,
         tooMany20.c_str()},
        {"e-mail of 41",
         true,
         {{kAccountEmail, Repeat('e', 38) + "@de"}},
         false,
         kAccountEmail,
         "No more than 40 characters may be entered.  Please change."},
        {"third detail of 31",
         true,
         {{kAccountFirstDetail + 2, Repeat('d', 31)}},
         false,
         kAccountFirstDetail + 2,
         tooMany30.c_str()},
        {"last detail of 21",
         true,
         {{kAccountFirstDetail + 6, Repeat('d', 21)}},
         false,
         kAccountFirstDetail + 6,
         tooMany20.c_str()},
        {"a long field comes before a short one",
         true,
         {{kAccountName, "abc"}, {kAccountEmail, Repeat('e', 41)}},
         false,
         kAccountEmail,
         "No more than 40 characters may be entered.  Please change."},
        {"nickname of 4", true, {{kAccountName, "Anna"}}, false, kAccountName, tooFew.c_str()},
        {"e-mail of 4", true, {{kAccountEmail, "a@bc"}}, false, kAccountEmail, tooFew.c_str()},
        {"mandatory details, the fourth short",
         true,
         {{208, five[0]}, {209, five[1]}, {210, five[2]}, {211, "Ulm"}, {212, five[4]}},
         true,
         211,
         tooFew.c_str()},
        {"e-mail without at sign",
         true,
         {{kAccountEmail, "neu.club.example"}},
         false,
         kAccountEmail,
         "This is an improper e-mail address.  There is no @ sign."},
        {"two different passwords",
         true,
         {{kAccountPasswordAgain, "geheim8"}},
         false,
         kAccountPassword,
         "The password is not identical.  Please enter again."},
    };
    int sends = 0;
    // Counts instead of sending, and returns the full length as if everything had gone out.
    SetNetSendFunction([&sends](PeerEndpoint, const std::uint8_t*, std::size_t length) {
        ++sends;
        return length;
    });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ResetAlertRecorder();
        // Set inside the driver. Were the dialog never shown, none of its expectations would run
        // and the row would pass unnoticed.
        bool checked = false;
        const auto refuse = [&](HWND dialog) {
            Press(dialog, IDOK);
            EXPECT_EQ(AlertTexts(), std::vector<std::string>{row.text});
            EXPECT_TRUE(StaysOpen(dialog));
            EXPECT_FALSE(Waits(dialog)); // nothing is out: the items stay enabled
            // Measured after the refusal: differing passwords are emptied by the dialog, so there
            // the expected selection is 0 to 0.
            const int length = static_cast<int>(Text(dialog, row.item).size());
            EXPECT_EQ(Selection(dialog, row.item), std::make_pair(0, length));
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, row.item));
            checked = true;
        };
        drivers[kNewAccountDialog] = [&](HWND dialog) {
            AccountInput input;
            FillAccount(dialog, input);
            for (const auto& [item, text] : row.changes)
                Type(dialog, item, text.c_str());
            // FillAccount has just switched this off with its default input, so the row's own
            // choice is set afterwards.
            CheckItem(dialog, kAccountDetailsMandatory, row.detailsMandatory);
            refuse(dialog);
            if (std::strcmp(row.text, "The password is not identical.  Please enter again.") ==
                0) { // both passwords are to be typed again
                EXPECT_EQ(Text(dialog, kAccountPassword), "");
                EXPECT_EQ(Text(dialog, kAccountPasswordAgain), "");
            }
            Press(dialog, IDCANCEL);
        };
        drivers[kLoginDialog] = [&](HWND dialog) {
            for (const auto& [item, text] : row.changes)
                Type(dialog, item, text.c_str());
            // Asks for the login to be saved, so that the comparison of the record below would
            // show a refused input being stored.
            CheckItem(dialog, kLoginSavePassword, true);
            // For an account row the Login dialog is just the way in: this press runs the New
            // Account driver, and Login is cancelled once that has closed.
            if (row.account)
                Press(dialog, kLoginNewAccount);
            else
                refuse(dialog);
            Press(dialog, IDCANCEL);
        };
        // Returns after the dialogs have closed, so the drivers may capture this row's locals by
        // reference.
        Command(kMenuConnect);
        EXPECT_TRUE(checked);
        Pump();
        EXPECT_EQ(sends, 0);
        EXPECT_EQ(gPeerList, nullptr); // the host saw no connection
        EXPECT_FALSE(IsConnected());
        EXPECT_EQ(Record(), recordBefore_); // "Password save" was set, yet nothing was stored
    }
}

// ---- Login through the host ---------------------------------------------------------------

TEST_F(ClubDialogsTest, RefusedLoginStaysOpenAndAnAcceptedOneShowsTableSelection) {
    int tableSelection = 0;
    drivers[kTableSelectionDialog] = [&](HWND dialog) {
        ++tableSelection;
        Press(dialog, IDCANCEL); // "Verlasssen" closes the connection
    };
    drivers[kLoginDialog] = [&](HWND dialog) {
        // A fresh install offers nobody's login.
        EXPECT_EQ(Text(dialog, kLoginName), "");
        EXPECT_EQ(Text(dialog, kLoginPassword), "");
        EXPECT_FALSE(IsItemChecked(dialog, kLoginSavePassword));
        Type(dialog, kLoginName, "Gast");
        Type(dialog, kLoginPassword, Repeat('p', 30).c_str()); // the longest the club takes

        SCOPED_TRACE("member not found: the reason is shown, the dialog stays, enabled");
        // Has to be in place before OK is pressed, or the host would leave the join unanswered. In
        // these tests 6 means not found and 3 means admitted.
        AnswerJoinsWith(6);
        Press(dialog, IDOK);
        // Checked before any messages are pumped: pressing OK disables the items at once, so no
        // second request can start while one is out.
        EXPECT_TRUE(Waits(dialog));
        for (int item : {IDCANCEL, kLoginLocalGame, kLoginNewAccount, kLoginSavePassword})
            EXPECT_FALSE(IsItemEnabled(dialog, item)) << item;
        // A failed ASSERT leaves just this driver function. The presenter then finds the dialog
        // still open, reports it and ends it, so the test does not hang.
        ASSERT_TRUE(PumpUntil([&] { return !Waits(dialog); }));
        EXPECT_TRUE(StaysOpen(dialog));
        for (int item : {IDCANCEL, kLoginLocalGame, kLoginNewAccount, kLoginSavePassword})
            EXPECT_TRUE(IsItemEnabled(dialog, item)) << item;
        // Connected to a host, the refusal speaks the club's words.
        EXPECT_EQ(AlertTexts(), std::vector<std::string>{
                                    "Your information was not found.  Please check your nickname."});
        ASSERT_EQ(hostFrames.size(), 1u);
        JoinFields join;
        ASSERT_TRUE(ParseJoin(hostFrames[0].text, join));
        EXPECT_EQ(join.name, "Gast");
        EXPECT_EQ(join.password, Repeat('p', 30));
        // The refused connection has to be down before OK is pressed again, so that the second
        // attempt starts from a clean state.
        EXPECT_TRUE(PumpUntil([] { return !IsConnected(); }));

        SCOPED_TRACE("admitted: the dialog ends with 1");
        ResetAlertRecorder();
        AnswerJoinsWith(3);
        Press(dialog, IDOK);
        ASSERT_TRUE(PumpUntil([&] { return !StaysOpen(dialog); }));
        // Two in all, since the refused join is still in the list.
        EXPECT_EQ(hostFrames.size(), 2u);
        EXPECT_TRUE(RecordedAlerts().empty()) << "an admission is no refusal";
    };
    Command(kMenuConnect);
    // 1 is the Login dialog's result for an admission, and it is what leads on to Table selection.
    EXPECT_EQ(ends[kLoginDialog], 1);
    EXPECT_EQ(gLoginAccepted, 1);
    EXPECT_EQ(gDirector->localSeat, kAnsweredSeat);
    EXPECT_EQ(tableSelection, 1);
    EXPECT_EQ(presented, (std::vector<int>{kLoginDialog, kTableSelectionDialog}));
    EXPECT_FALSE(IsConnected());
    EXPECT_EQ(Record(), recordBefore_); // "Password save" off: the record is as it was
}

TEST_F(ClubDialogsTest, PasswordSaveStoresNameAndPasswordButNotTheChoice) {
    // Off in the record before the dialog opens, so the stored 0 checked at the end shows that
    // ticking the box was not saved.
    gClubServer->savePassword = 0;
    recordBefore_ = Record();
    drivers[kLoginDialog] = [&](HWND dialog) {
        EXPECT_EQ(Text(dialog, kLoginPassword), ""); // not offered
        EXPECT_FALSE(IsItemChecked(dialog, kLoginSavePassword));
        CheckItem(dialog, kLoginSavePassword, true);
        Type(dialog, kLoginName, "Stammgast");
        Type(dialog, kLoginPassword, "wirt42");
        AnswerJoinsWith(3);
        Press(dialog, IDOK);
        ASSERT_TRUE(PumpUntil([&] { return !StaysOpen(dialog); }));
    };
    drivers[kTableSelectionDialog] = [&](HWND dialog) { Press(dialog, IDOK); };
    Command(kMenuConnect);
    EXPECT_EQ(std::string(gClubServer->loginName), "Stammgast");
    EXPECT_EQ(std::string(gClubServer->password), "wirt42");
    EXPECT_EQ(gClubServer->savePassword, 0);
    EXPECT_EQ(presented, (std::vector<int>{kLoginDialog, kTableSelectionDialog}));
}

TEST_F(ClubDialogsTest, UnansweredLoginTimesOutOnceAndEnablesTheDialog) {
    // The real tick count plus an offset the test can raise: time still runs, but a time-out can
    // be reached without waiting for it. The unsigned sum wraps just as the tick count itself
    // does.
    SetMillisecondClock([this] { return static_cast<std::uint32_t>(GetTickCount()) + ahead_; });
    drivers[kLoginDialog] = [&](HWND dialog) {
        Press(dialog, IDOK); // the host's receiver does not answer
        // The clock may jump only after the host has the join; otherwise the time-out could strike
        // while the connection is still being made.
        ASSERT_TRUE(PumpUntil([&] { return hostFrames.size() == 1; }));
        EXPECT_TRUE(Waits(dialog));
        // 16 seconds, just past the 15 that a fresh record holds as replyTimeOut.
        ahead_ = 16000;
        ASSERT_TRUE(PumpUntil([&] { return !Waits(dialog); }));
        EXPECT_TRUE(StaysOpen(dialog));
        EXPECT_EQ(AlertTexts(), std::vector<std::string>{kTimedOutText});
        EXPECT_FALSE(IsConnected());
        // Keeps the timers running after the time-out; one that was still active would add a
        // second alert here.
        PumpFor(600); // the time-out is told once
        EXPECT_EQ(RecordedAlerts().size(), 1u);
        Press(dialog, IDCANCEL);
    };
    Command(kMenuConnect);
    EXPECT_EQ(gLoginAccepted, 0);
    EXPECT_EQ(presented, std::vector<int>{kLoginDialog}); // no Table selection
}

// ---- New Account through the host ---------------------------------------------------------

TEST_F(ClubDialogsTest, NewAccountEndsOnTheClubsAnswer) {
    // One answer of the club: its status, the alerts it brings and whether the dialog closes. 1000
    // closes it without a word, while 0 keeps it open for another nickname.
    struct Row {
        std::int32_t status;
        std::vector<std::string> alerts;
        bool ends;
    };
    const Row rows[] = {
        {1, {"Your registration has been accepted.  You may now log on."}, true},
        {2,
         {"Your registration has been accepted.  You will receive an e-mail confirming the "
          "activation of your account."},
         true},
        {1000, {}, true},
        {0, {"Your nickname has already been used.  Please try another."}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        ResetAlertRecorder();
        // Frames and presented dialogs pile up over the rows, and the checks below expect exactly
        // one frame and two dialogs.
        hostFrames.clear();
        presented.clear();
        AnswerAccountsWith(row.status);
        bool driven = false;
        drivers[kNewAccountDialog] = [&](HWND dialog) {
            EXPECT_FALSE(IsItemEnabled(dialog, IDOK)); // until the rules are accepted
            AccountInput input;
            const char* details[] = {"Maria",          "Huber",       "Hauptstrasse 1",
                                     "80331 Muenchen", "Deutschland", "089 123456",
                                     "1.5.1970"};
            // The details have consecutive item numbers from kAccountFirstDetail, and the same
            // index is used to compare them with what the host received.
            for (int i = 0; i < 7; ++i)
                input.fields.push_back({kAccountFirstDetail + i, details[i]});
            input.detailsMandatory = true;
            FillAccount(dialog, input);
            Press(dialog, IDOK);
            for (int item :
                 {IDOK, IDCANCEL, kAccountAgree, kAccountDetailsMandatory, kAccountDetailsGroup})
                EXPECT_FALSE(IsItemEnabled(dialog, item)) << item;
            // Ends on either outcome: the dialog closed, or OK enabled again after a refusal.
            // StaysOpen comes first so that a closed dialog is not asked for its items.
            ASSERT_TRUE(PumpUntil([&] { return !StaysOpen(dialog) || !Waits(dialog); }));
            EXPECT_EQ(AlertTexts(), row.alerts);
            EXPECT_EQ(StaysOpen(dialog), !row.ends);
            ASSERT_EQ(hostFrames.size(), 1u);
            EXPECT_EQ(hostFrames[0].kind, kNetNewAccount);
            NewAccountFields sent;
            ASSERT_TRUE(ParseNewAccount(hostFrames[0].text, sent));
            EXPECT_EQ(sent.name, "Neuling");
            EXPECT_EQ(sent.flag, 1);
            EXPECT_EQ(sent.password, "geheim7");
            EXPECT_EQ(sent.email, "neu@club.example");
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(sent.details[static_cast<std::size_t>(i)], details[i]) << i;
            // After a refusal the input must be usable again, and the driver has to close the
            // dialog itself, which gives the result 0 expected below.
            if (StaysOpen(dialog)) {
                for (int item : {IDOK, IDCANCEL, kAccountAgree, kAccountDetailsMandatory,
                                 kAccountDetailsGroup})
                    EXPECT_TRUE(IsItemEnabled(dialog, item)) << item;
                Press(dialog, IDCANCEL);
            }
            driven = true;
        };
        drivers[kLoginDialog] = [&](HWND dialog) {
            Press(dialog, kLoginNewAccount);
            // A new account does not log in by itself: Login is still open when New Account has
            // closed, and cancelling it keeps Table selection from appearing.
            Press(dialog, IDCANCEL);
        };
        Command(kMenuConnect);
        EXPECT_TRUE(driven);
        EXPECT_EQ(ends[kNewAccountDialog], row.ends ? 1 : 0);
        EXPECT_EQ(presented, (std::vector<int>{kLoginDialog, kNewAccountDialog}));
        // Waits for the connection to go before the next row opens one of its own.
        EXPECT_TRUE(PumpUntil([] { return !IsConnected(); }));
    }
}

// ---- Pictures ----------------------------------------------------------------------------

// The pictures drawn into the owner-drawn items exist and fit them: a larger one spills over
// the texts and buttons beside it.
TEST_F(ClubDialogsTest, PicturesFitTheirItems) {
    struct Placed {
        int dialog;
        int item;
        int picture;
    };
    // The table buttons share one picture, so the first and the last of them are checked against
    // it.
    const Placed placed[] = {
        {kLoginDialog, kLoginPictureItem, kLoginPicture},
        {kTableSelectionDialog, kTableSelectionFirstButton, kTableButtonPicture},
        {kTableSelectionDialog, kTableSelectionLastButton, kTableButtonPicture},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.picture);
        bool driven = false;
        drivers[p.dialog] = [&](HWND dialog) {
            RECT item;
            // A client rectangle starts at 0, 0, so right and bottom are the item's width and
            // height and can be compared with the picture's bounds directly.
            GetClientRect(GetDlgItem(dialog, p.item), &item);
            HDC dc = GetDC(dialog);
            HBITMAP picture = LoadBitmapResource(dc, p.picture, false);
            // Released before the ASSERT, which would leave the function early and keep the device
            // context.
            ReleaseDC(dialog, dc);
            ASSERT_NE(picture, nullptr);
            RECT bounds;
            GetPictureBounds(picture, &bounds);
            EXPECT_LE(bounds.right, item.right);
            EXPECT_LE(bounds.bottom, item.bottom);
            ReleaseResource(picture, kPictureResource);
            driven = true;
            Press(dialog, IDCANCEL);
        };
        // Opened directly instead of through the menu, so Table selection can be measured without
        // a login or a connection.
        if (p.dialog == kLoginDialog)
            ShowLoginDialog();
        else
            ShowTableSelection();
        EXPECT_TRUE(driven);
    }
}
