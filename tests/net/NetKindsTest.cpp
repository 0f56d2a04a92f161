// Every kind the program builds, byte for byte, and every kind with fields read back from its
// frame: the frames are written out here from the message table, not taken from the builders.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "net/NetFrameHelpers.h"
#include "net/codec/NetBuilders.h"
#include "net/codec/NetKindBuilders.h"
#include "net/codec/NetKindParsers.h"
#include "net/codec/NetMessage.h"

namespace {

// One row checks both directions: what build writes must equal the frame made from kind and text,
// and readBack then gets the text of that same built frame. Because the expected text is written
// by hand, a mistake that a builder and its parser share still shows up.
struct KindCase {
    const char* what;
    // Returns the frame's length. The test passes it to BytesOf, which turns a negative length
    // into no bytes at all, so a failed build shows as a mismatch with the expected frame.
    std::function<int(NetMessage&)> build;
    std::uint32_t kind;
    // Only the fields, without the kind bytes and the NUL, which FrameOf adds. It owns its
    // characters because one row joins its text at run time.
    std::string text;
    // Reads the text back and checks the fields the receiver gets.
    std::function<void(std::string_view)> readBack;
};

// No field holds an underscore, since one would come back as a blank and ExpectAccount could not
// ask for the same strings again. The empty last detail covers the &&& form.
const NewAccountFields kAccount = {
    "Max Mustermann",
    1,
    "geheim",
    "max@example.org",
    {"Max", "Mustermann", "Hauptstr. 1", "Berlin", "Deutschland", "030 1234", ""}};
// Order on the wire: name, flag, password, email, then the seven details. Blanks inside a field
// become underscores, so a blank in the text always separates two fields.
const std::string kAccountText = "Max_Mustermann 1 geheim max@example.org Max Mustermann "
                                 "Hauptstr._1 Berlin Deutschland 030_1234 &&&";

// Shared by kinds 12 and 2501, which carry the same account text; in 2501 it follows the token.
void ExpectAccount(const NewAccountFields& f) {
    EXPECT_EQ(f.name, "Max Mustermann");
    EXPECT_EQ(f.flag, 1);
    EXPECT_EQ(f.password, "geheim");
    EXPECT_EQ(f.email, "max@example.org");
    // A named array, because the commas of a braced list inside EXPECT_EQ would be taken as
    // separators of macro arguments.
    const std::array<std::string, kAccountDetailCount> details = {
        "Max", "Mustermann", "Hauptstr. 1", "Berlin", "Deutschland", "030 1234", ""};
    EXPECT_EQ(f.details, details);
}

// Numbers in the texts are lower-case hexadecimal without prefix or leading zeros, so 18 is
// written as 12 and 42 as 2a. A negative number appears as its 32-bit pattern: -1 is ffffffff.
std::vector<KindCase> Cases() {
    return {
        {"game end, seat -1, played out", [](NetMessage& m) { return BuildGameEnd(m, -1, 1); }, 1,
         "ffffffff 1",
         [](std::string_view t) {
             GameEndFields f;
             // ASSERT_TRUE returns only from this lambda, so after a failed parse the fields are
             // not looked at, but the test still goes on to the next row.
             ASSERT_TRUE(ParseGameEnd(t, f));
             EXPECT_EQ(f.seat, -1);
             EXPECT_EQ(f.flag, 1);
         }},
        {"leave, seat 2", [](NetMessage& m) { return BuildLeave(m, 2); }, 2, "2",
         [](std::string_view t) {
             SeatFields f;
             ASSERT_TRUE(ParseSeat(t, f));
             EXPECT_EQ(f.seat, 2);
         }},
        {"bid move, 18 passed by the bidder",
         [](NetMessage& m) { return BuildBidMove(m, 1, 18, 17); }, 3, "1 12 11",
         [](std::string_view t) {
             BidMoveFields f;
             ASSERT_TRUE(ParseBidMove(t, f));
             EXPECT_EQ(f.seat, 1);
             EXPECT_EQ(f.value, 18);
             EXPECT_EQ(f.code, 17);
         }},
        {"join: blanks and underscores both arrive as blanks, empty as &&&",
         [](NetMessage& m) { return BuildJoin(m, 0, "a_b c", ""); }, 4, "0 a_b_c &&&",
         [](std::string_view t) {
             JoinFields f;
             ASSERT_TRUE(ParseJoin(t, f));
             EXPECT_EQ(f.playerId, 0);
             // The first blank was an underscore in the original. Both become underscores in the
             // frame, so the receiver cannot tell them apart.
             EXPECT_EQ(f.name, "a b c");
             EXPECT_EQ(f.password, "");
         }},
        {"join: an umlaut arrives as a blank",
         [](NetMessage& m) { return BuildJoin(m, 0x2a, "M\xFCller", "pw"); }, 4, "2a M_ller pw",
         [](std::string_view t) {
             JoinFields f;
             ASSERT_TRUE(ParseJoin(t, f));
             EXPECT_EQ(f.playerId, 42);
             EXPECT_EQ(f.name, "M ller");
         }},
        {"declaration word 0x8000 is not sign-extended",
         [](NetMessage& m) { return BuildDeclaration(m, 0, 0x8000, 1, 0x1f03); }, 6,
         "0 8000 1 1f03",
         [](std::string_view t) {
             DeclarationFields f;
             ASSERT_TRUE(ParseDeclaration(t, f));
             EXPECT_EQ(f.seat, 0);
             // Taken as a signed 16-bit number, 0x8000 would be -32768 and would be written as
             // ffff8000. The text must stay 8000 and the field must come back positive.
             EXPECT_EQ(f.word, 0x8000);
             EXPECT_EQ(f.hand, 1);
             EXPECT_EQ(f.cards, 0x1f03);
         }},
        {"card play", [](NetMessage& m) { return BuildCardPlay(m, 2, 31); }, 7, "2 1f",
         [](std::string_view t) {
             CardPlayFields f;
             ASSERT_TRUE(ParseCardPlay(t, f));
             EXPECT_EQ(f.seat, 2);
             EXPECT_EQ(f.card, 31);
         }},
        {"ready", [](NetMessage& m) { return BuildReady(m, 0); }, 8, "0",
         [](std::string_view t) {
             // Starts at 7, so the 0 checked below can only have come from the parser.
             SeatFields f{7};
             ASSERT_TRUE(ParseSeat(t, f));
             EXPECT_EQ(f.seat, 0);
         }},
        {"acknowledge", [](NetMessage& m) { return BuildAcknowledge(m, 1); }, 9, "1",
         [](std::string_view t) {
             SeatFields f;
             ASSERT_TRUE(ParseSeat(t, f));
             EXPECT_EQ(f.seat, 1);
         }},
        {"table command 1 (claim) carries its value as a number",
         [](NetMessage& m) { return BuildTableCommand(m, 0, 1, 1, nullptr); }, 10, "0 1 1",
         [](std::string_view t) {
             TableCommandFields f;
             ASSERT_TRUE(ParseTableCommand(t, f));
             EXPECT_EQ(f.subKind, 1);
             EXPECT_EQ(f.value, 1);
             // This sub-kind has no text, so the builder is given a null pointer and the frame
             // ends after the number.
             EXPECT_EQ(f.text, "");
         }},
        {"table command 3 with a 32-bit value",
         [](NetMessage& m) { return BuildTableCommand(m, 2, 3, 0x10203, "ignored"); }, 10,
         "2 3 10203",
         [](std::string_view t) {
             TableCommandFields f;
             ASSERT_TRUE(ParseTableCommand(t, f));
             EXPECT_EQ(f.seat, 2);
             // The value needs more than 16 bits, so a cut to a short would show. The string
             // handed to the builder does not reach the frame.
             EXPECT_EQ(f.value, 0x10203);
         }},
        {"table command 6 carries its text",
         [](NetMessage& m) { return BuildTableCommand(m, 1, 6, 0, "Gut gespielt!"); }, 10,
         "1 6 Gut_gespielt!",
         [](std::string_view t) {
             TableCommandFields f;
             ASSERT_TRUE(ParseTableCommand(t, f));
             EXPECT_EQ(f.subKind, 6);
             EXPECT_EQ(f.text, "Gut gespielt!");
             // The frame holds the text in the place of the number, so the value has no field of
             // its own here and reads as 0.
             EXPECT_EQ(f.value, 0);
         }},
        {"table command 4 passes no text even when one was written",
         [](NetMessage& m) { return BuildTableCommand(m, 0, 4, 0, "Tag"); }, 10, "0 4 Tag",
         [](std::string_view t) {
             TableCommandFields f;
             ASSERT_TRUE(ParseTableCommand(t, f));
             EXPECT_EQ(f.subKind, 4);
             // "Tag" is in the frame and the parse succeeds, yet the text field stays empty.
             EXPECT_EQ(f.text, "");
         }},
        {"new account, every string escaped",
         [](NetMessage& m) { return BuildNewAccount(m, kAccount); }, 12, kAccountText,
         [](std::string_view t) {
             NewAccountFields f;
             ASSERT_TRUE(ParseNewAccount(t, f));
             ExpectAccount(f);
         }},
        {"admission status", [](NetMessage& m) { return BuildAdmissionStatus(m, -1, 8); }, 511,
         "ffffffff 8",
         [](std::string_view t) {
             AdmissionStatusFields f;
             ASSERT_TRUE(ParseAdmissionStatus(t, f));
             EXPECT_EQ(f.seat, -1);
             EXPECT_EQ(f.status, 8);
         }},
        {"account result 1000", [](NetMessage& m) { return BuildAccountResult(m, 1000); }, 513,
         "3e8",
         [](std::string_view t) {
             AccountResultFields f;
             ASSERT_TRUE(ParseAccountResult(t, f));
             // 0x3e8 is 3 * 256 + 14 * 16 + 8 = 1000.
             EXPECT_EQ(f.status, 1000);
         }},
        {"board entry", [](NetMessage& m) { return BuildBoardEntry(m, 4711, 3, "Sepp Huber"); },
         515, "1267 3 Sepp_Huber",
         [](std::string_view t) {
             BoardEntryFields f;
             ASSERT_TRUE(ParseBoardEntry(t, f));
             EXPECT_EQ(f.accountId, 4711);
             EXPECT_EQ(f.number, 3);
             EXPECT_EQ(f.name, "Sepp Huber");
         }},
        {"forward join escapes like a join; the token is a plain 32-bit number",
         [](NetMessage& m) { return BuildForwardJoin(m, 0xfffffffe, "Anna Maria", ""); }, 2500,
         "fffffffe Anna_Maria &&&",
         [](std::string_view t) {
             ForwardJoinFields f;
             ASSERT_TRUE(ParseForwardJoin(t, f));
             // Compared as unsigned: the same digits read as a signed number would give -2.
             EXPECT_EQ(f.peerToken, 0xfffffffeu);
             EXPECT_EQ(f.name, "Anna Maria");
             EXPECT_EQ(f.password, "");
         }},
        {"forward new account keeps the received text as it came",
         [](NetMessage& m) { return BuildForwardNewAccount(m, 7, kAccountText); }, 2501,
         "7 " + kAccountText,
         [](std::string_view t) {
             ForwardNewAccountFields f;
             ASSERT_TRUE(ParseForwardNewAccount(t, f));
             EXPECT_EQ(f.peerToken, 7u);
             // The text handed to the builder is already escaped. Escaping it again would turn the
             // blanks between the fields into underscores, and the account could no longer be
             // split.
             ExpectAccount(f.account);
         }},
        {"a kind without text", [](NetMessage& m) { return BuildNoText(m, 11); }, 11, "",
         [](std::string_view t) { EXPECT_TRUE(t.empty()); }},
    };
}

} // namespace

TEST(NetKinds, EveryBuiltKindGivesItsFrameAndReadsBack) {
    for (const KindCase& c : Cases()) {
        // Names the row in each failure, also in those raised inside readBack or ExpectAccount,
        // where the line alone may not tell which row was running.
        SCOPED_TRACE(c.what);
        NetMessage frame{};
        const int length = c.build(frame);
        const auto bytes = BytesOf(frame, length);
        EXPECT_EQ(bytes, FrameOf(c.kind, c.text));
        const auto received = ReadNetFrame(bytes);
        // Unlike the assertions inside readBack, this one ends the whole test, so the rows after
        // it are not run.
        ASSERT_TRUE(received);
        EXPECT_EQ(received->kind, c.kind);
        c.readBack(received->text);
    }
}

TEST(NetKinds, LeaveOfSeatThreeIsSixBytes) {
    // The kind 2 in four bytes, most significant first, the digit '3' (0x33), the NUL.
    NetMessage frame{};
    const int length = BuildLeave(frame, 3);
    // The length counts the kind and the NUL as well as the text: 4 + 1 + 1.
    EXPECT_EQ(length, 6);
    EXPECT_EQ(BytesOf(frame, length), (std::vector<std::uint8_t>{0, 0, 0, 2, 0x33, 0}));
}

// These texts go straight to the parsers, with no frame built around them.
TEST(NetKinds, KindsOnlyReadAreReadToo) {
    NumbersTextFields f;
    ASSERT_TRUE(ParseNumbersText("5 ffffffff Hallo_Welt", f));
    EXPECT_EQ(f.first, 5);
    EXPECT_EQ(f.second, -1);
    EXPECT_EQ(f.text, "Hallo Welt");
    // The same f is used again on purpose of the last check: "Hallo Welt" from the first parse
    // must be gone after this one.
    ASSERT_TRUE(ParseTwoNumbersOnly("a 7fffffff", f));
    EXPECT_EQ(f.first, 10);
    // The largest positive signed 32-bit number; one more would have the sign bit set and read as
    // negative.
    EXPECT_EQ(f.second, 0x7fffffff);
    EXPECT_EQ(f.text, "");
}
