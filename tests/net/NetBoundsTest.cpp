// What a received frame or a field may hold, and what a builder refuses to write: each case
// here breaks when its bound is taken away.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "net/NetFrameHelpers.h"
#include "net/codec/NetBuilders.h"
#include "net/codec/NetEscape.h"
#include "net/codec/NetKindParsers.h"
#include "net/codec/NetMessage.h"
#include "net/codec/NetParsers.h"

namespace {

std::string Repeat(std::size_t count, char c = 'x') {
    return std::string(count, c);
}

// A new account's text with one field replaced (0 name, 2 password, 3 e-mail, 4.. details).
std::string AccountText(std::size_t field, const std::string& value) {
    // Eleven fields, so an index above 10 would write past the vector. Field 1, "0", is the only
    // one the note above gives no meaning.
    std::vector<std::string> fields = {"n", "0", "p", "e", "a", "b", "c", "d", "e", "f", "g"};
    fields[field] = value;
    std::string text;
    // A blank goes in only once the text has begun. An empty value for field 0 would therefore
    // vanish and shift every later field one place forward.
    for (const auto& f : fields)
        text += (text.empty() ? "" : " ") + f;
    return text;
}

bool NewAccountKept(const std::string& text) {
    NewAccountFields f;
    return ParseNewAccount(text, f);
}

} // namespace

TEST(NetBounds, ReceivedFrameMustBeFiveTo850BytesEndingInNul) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool accepted;
    };
    // The 5 taken off is the frame's fixed cost: four kind bytes and the closing NUL. 845
    // characters + 5 give exactly 850.
    std::vector<std::uint8_t> longest = FrameOf(1, Repeat(850 - 5));
    std::vector<std::uint8_t> tooLong = FrameOf(1, Repeat(851 - 5));
    // Starts as a well-formed six-byte frame and loses only its last byte's zero, so the length
    // bound cannot be what rejects it.
    std::vector<std::uint8_t> noNul = FrameOf(2, "3");
    noNul.back() = '4';
    const Case cases[] = {
        {"empty", {}, false},
        {"a kind alone", {0, 0, 0, 11}, false},
        {"a kind and an empty text", {0, 0, 0, 11, 0}, true},
        {"850 bytes", longest, true},
        {"851 bytes", tooLong, false},
        {"no NUL at the end", noNul, false},
        {"a NUL inside: the text ends there", {0, 0, 0, 2, '3', 0, '4', 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto received = ReadNetFrame(c.bytes);
        ASSERT_EQ(received.has_value(), c.accepted);
        if (received) {
            // The payload starts after the kind and keeps the closing NUL, which the text leaves
            // out. The shortest frame accepted has a text of 0 and a payload of 1.
            EXPECT_LT(received->text.size(), received->payload.size());
        }
    }
    const std::vector<std::uint8_t> inner = {0, 0, 0, 2, '3', 0, '4', 0};
    // Read without a check because the loop's last row holds the same bytes: had they been
    // refused, its ASSERT would have ended the test before this line.
    EXPECT_EQ(ReadNetFrame(inner)->text, "3");
}

TEST(NetBounds, FieldsLongerThanTheirWidthDropTheMessage) {
    struct Case {
        const char* what;
        // Held as a call, not a result, so that each parse runs inside the loop under its own
        // trace and not while the table is being filled.
        std::function<bool()> kept;
        bool expected;
    };
    // The lambdas below capture these by reference and write into them, so they must be declared
    // first and outlive the table. Only the parsers' verdicts are compared, never the contents
    // left behind.
    JoinFields join;
    TableCommandFields command;
    ForwardJoinFields forward;
    BoardEntryFields board;
    const Case cases[] = {
        {"name of 30", [&] { return ParseJoin("0 " + Repeat(30) + " p", join); }, true},
        {"name of 31", [&] { return ParseJoin("0 " + Repeat(31) + " p", join); }, false},
        {"password of 31", [&] { return ParseJoin("0 n " + Repeat(31), join); }, false},
        {"forwarded name of 31",
         [&] { return ParseForwardJoin("1 " + Repeat(31) + " p", forward); }, false},
        {"board name of 31", [&] { return ParseBoardEntry("1 2 " + Repeat(31), board); }, false},
        {"account name of 31", [] { return NewAccountKept(AccountText(0, Repeat(31))); }, false},
        {"e-mail of 40", [] { return NewAccountKept(AccountText(3, Repeat(40))); }, true},
        {"e-mail of 41", [] { return NewAccountKept(AccountText(3, Repeat(41))); }, false},
        {"first detail of 30", [] { return NewAccountKept(AccountText(4, Repeat(30))); }, true},
        {"first detail of 31", [] { return NewAccountKept(AccountText(4, Repeat(31))); }, false},
        {"last detail of 20", [] { return NewAccountKept(AccountText(10, Repeat(20))); }, true},
        {"last detail of 21", [] { return NewAccountKept(AccountText(10, Repeat(21))); }, false},
        {"table text of 255", [&] { return ParseTableCommand("0 6 " + Repeat(255), command); },
         true},
        {"table text of 256", [&] { return ParseTableCommand("0 6 " + Repeat(256), command); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.kept(), c.expected);
    }
}

TEST(NetBounds, NumbersAreOneToEightHexDigitsOf32Bits) {
    struct Case {
        const char* text;
        int result;
        std::uint32_t value;
    };
    // The number of digits decides, not the value: "000000001" would fit easily but has nine
    // digits. Blank text is no error and gives 0, apart from the malformed rows, which are
    // dropped.
    const Case cases[] = {
        {"ffffffff", 1, 0xffffffffu},
        {"FFFFFFFE", 1, 0xfffffffeu},
        {"00000001", 1, 1},
        {"1ffffffff", kNetMessageDropped, 0}, // would wrap to -1 through a 64-bit long
        {"000000001", kNetMessageDropped, 0},
        {"12zz", kNetMessageDropped, 0},
        {"-1", kNetMessageDropped, 0},
        {"0x10", kNetMessageDropped, 0},
        {"", 0, 0},
        {"   ", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No row expects 99, so a parser that left its output untouched on dropped or blank text
        // would fail here. The value must be 0 in those cases.
        std::uint32_t value = 99;
        EXPECT_EQ(ParseOneNumber(c.text, value), c.result);
        EXPECT_EQ(value, c.value);
    }
    // Narrowed where the receiver takes 16 bits: the low 16 bits, signed.
    CardPlayFields card;
    ASSERT_TRUE(ParseCardPlay("ffffffff 1ffff", card));
    EXPECT_EQ(card.seat, -1);
    EXPECT_EQ(card.card, -1);
    DeclarationFields declaration;
    // The low half, 0x8000, must come back as 32768. Were this field read as signed like the
    // card's, it would be -32768 and the comparison would fail.
    ASSERT_TRUE(ParseDeclaration("0 ffff8000", declaration));
    EXPECT_EQ(declaration.word, 0x8000);
}

TEST(NetBounds, MissingFieldsReadAsZeroOrEmpty) {
    // The fields start out filled, here and in the two blocks below, so the zeros and empty
    // strings can only come from the parser clearing what the text leaves out.
    BidMoveFields bid{9, 9, 9};
    ASSERT_TRUE(ParseBidMove("3", bid));
    EXPECT_EQ(bid.seat, 3);
    EXPECT_EQ(bid.value, 0);
    EXPECT_EQ(bid.code, 0);

    JoinFields join{9, "old", "old"};
    ASSERT_TRUE(ParseJoin("5", join));
    EXPECT_EQ(join.playerId, 5);
    EXPECT_EQ(join.name, "");
    EXPECT_EQ(join.password, "");

    TableCommandFields command{9, 9, 9, "old"};
    ASSERT_TRUE(ParseTableCommand("", command));
    EXPECT_EQ(command.seat, 0);
    EXPECT_EQ(command.subKind, 0);
    EXPECT_EQ(command.value, 0);
    EXPECT_EQ(command.text, "");
}

TEST(NetBounds, ReceivedStringsHoldOnlyPrintableCharacters) {
    // A frame written by hand may carry bytes no sender of ours writes: they arrive as blanks.
    JoinFields join;
    // The name keeps four characters, blanks included: fields are split before bad bytes are
    // turned into blanks. The other way round, the name would end at "a" and "z" would become the
    // password.
    ASSERT_TRUE(ParseJoin("0 a\x01z\xff b", join));
    EXPECT_EQ(join.name, "a z ");
    // Only exactly three ampersands mark the empty string.
    ASSERT_TRUE(ParseJoin("0 &&&& &&", join));
    EXPECT_EQ(join.name, "&&&&");
    EXPECT_EQ(join.password, "&&");
}

TEST(NetBounds, BuildersRefuseFramesBeyond852Bytes) {
    NetMessage frame{};
    // 4 kind bytes + 847 characters + 1 NUL = 852, so the NUL lands at text[847]. One more
    // character makes 853. This limit is separate from the 850 that ReadNetFrame applies.
    EXPECT_EQ(BuildText(frame, 6, false, Repeat(847).c_str()), 852);
    EXPECT_EQ(frame.text[846], 'x');
    EXPECT_EQ(frame.text[847], '\0');
    EXPECT_EQ(BuildText(frame, 6, false, Repeat(848).c_str()), kNetFrameTooLong);
    // Either text would fit alone; it is their sum that goes over the limit.
    EXPECT_EQ(BuildNumberTwoTexts(frame, 4, true, 0, Repeat(500).c_str(), Repeat(500).c_str()),
              kNetFrameTooLong);
    EXPECT_EQ(BuildNoText(frame, 5), 5); // the frame is usable again afterwards
}

TEST(NetBounds, BlobCountMustFitTheBytesReceived) {
    NetMessage frame{};
    // The zeros inside show that the count, not a NUL, ends the blob. The last zero matters too:
    // nothing is added after the raw bytes, and ReadNetFrame wants a frame that ends in NUL.
    const std::vector<std::uint8_t> raw = {0, 1, 2, 0xff, 0};
    const int length = BuildBlob(frame, 600, raw);
    const auto bytes = BytesOf(frame, length);
    // Kind 600 is 0x258, written high byte first as 0, 0, 2, 0x58. The count follows as text with
    // its own NUL, then the five raw bytes: 4 + 2 + 5 = 11.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 0, 2, 0x58, '5', 0, 0, 1, 2, 0xff, 0}));
    const auto received = ReadNetFrame(bytes);
    ASSERT_TRUE(received);
    std::vector<std::uint8_t> read;
    EXPECT_EQ(ParseBlob(received->payload, read, 16), 1);
    EXPECT_EQ(read, raw);
    EXPECT_EQ(ParseBlob(received->payload, read, 4), kNetMessageDropped); // beyond capacity
    // The count promises nine bytes but two follow its NUL.
    const std::vector<std::uint8_t> overstated = {'9', 0, 1, 2};
    EXPECT_EQ(ParseBlob(overstated, read, 16), kNetMessageDropped);
    // Without a NUL there is no telling where the count ends and the bytes begin.
    const std::vector<std::uint8_t> noNul = {'1', '2'};
    EXPECT_EQ(ParseBlob(noNul, read, 16), kNetMessageDropped);
    // 4 kind bytes, a three-digit count, its NUL and 846 bytes make 854, two over the limit.
    EXPECT_EQ(BuildBlob(frame, 600, std::vector<std::uint8_t>(846)), kNetFrameTooLong);
}
