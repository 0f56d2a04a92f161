// Seeded fuzzing of the frame check and the parsers: every truncation and bit flip of real
// frames, random frames and over-long fields. Under the sanitizers nothing may read or write out
// of bounds, and nothing a parser keeps may lie outside its field: strings within their width
// and printable, kind-10 texts and values only for their sub-kinds.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "net/NetFrameHelpers.h"
#include "net/codec/NetKindBuilders.h"
#include "net/codec/NetKindParsers.h"
#include "net/codec/NetMessage.h"
#include "net/codec/NetParsers.h"

namespace {

// Feeds byte frames to the frame reader and, by the kind it returns, to the matching parser, then
// checks what the parser kept. ReadAndCheck is the common path: SeedFrames supplies built frames
// to cut and flip, a generator supplies random texts, and the last test also calls the parsers
// directly. In ReadAndCheck a parser may refuse its text, so the fuzz tests hold accepted input to
// its limits and don't demand that a given input is accepted. The fixed seed repeats the same
// random frames in each run, so a failure can be reproduced.
constexpr unsigned kSeed = 20261213;
constexpr int kRandomFrames = 20000;

void ExpectField(const std::string& text, std::size_t width) {
    EXPECT_LE(text.size(), width);
    for (char c : text) {
        // char may be signed, and 0x80 would then compare as -128 instead of 128. After the cast,
        // 0x20 to 0x7f pass and everything else fails.
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 0x20 && byte < 0x80) << static_cast<int>(byte);
    }
}

// Serves the new account and its forwarded form, which nests the same fields. The details and
// their widths are matched by index, so reordering one array means reordering the other.
void ExpectAccount(const NewAccountFields& f) {
    ExpectField(f.name, kNetNameWidth);
    ExpectField(f.password, kNetNameWidth);
    ExpectField(f.email, kNetEmailWidth);
    for (std::size_t i = 0; i < kAccountDetailCount; ++i)
        ExpectField(f.details[i], kAccountDetailWidths[i]);
}

// Reads a received frame as its receiver would and checks what was kept.
void ReadAndCheck(std::span<const std::uint8_t> bytes) {
    const auto received = ReadNetFrame(bytes);
    if (!received) {
        // The reader may refuse a frame for these three reasons only. The size test has to come
        // first, because back() must not be called on an empty frame.
        EXPECT_TRUE(bytes.size() < 5 || bytes.size() > 850 || bytes.back() != 0);
        return;
    }
    // Five bytes are the least a frame can have: four for the kind and one for the closing NUL,
    // with an empty text between them.
    ASSERT_GE(bytes.size(), 5u);
    ASSERT_LE(bytes.size(), 850u);
    const std::string_view t = received->text;
    switch (received->kind) {
    case kNetJoin: {
        JoinFields f;
        if (ParseJoin(t, f)) {
            ExpectField(f.name, kNetNameWidth);
            ExpectField(f.password, kNetNameWidth);
        }
        break;
    }
    case kNetTableCommand: {
        TableCommandFields f;
        if (ParseTableCommand(t, f)) {
            ExpectField(f.text, kNetTableTextWidth);
            // The sub-kind decides which of text and value may be filled. Whatever the frame
            // carried for the other one must not show up in the fields, even though the parse
            // succeeded.
            if (!TableCommandPassesText(f.subKind)) {
                EXPECT_TRUE(f.text.empty());
            }
            if (!TableCommandCarriesValue(f.subKind)) {
                EXPECT_EQ(f.value, 0);
            }
        }
        break;
    }
    case kNetNewAccount: {
        NewAccountFields f;
        if (ParseNewAccount(t, f))
            ExpectAccount(f);
        break;
    }
    case kNetBoardEntry: {
        BoardEntryFields f;
        if (ParseBoardEntry(t, f))
            ExpectField(f.name, kNetNameWidth);
        break;
    }
    case kNetNumbersText: {
        NumbersTextFields f;
        if (ParseNumbersText(t, f))
            ExpectField(f.text, kNetTableTextWidth);
        break;
    }
    case kNetForwardJoin: {
        ForwardJoinFields f;
        if (ParseForwardJoin(t, f)) {
            ExpectField(f.name, kNetNameWidth);
            ExpectField(f.password, kNetNameWidth);
        }
        break;
    }
    case kNetForwardNewAccount: {
        ForwardNewAccountFields f;
        if (ParseForwardNewAccount(t, f))
            ExpectAccount(f.account);
        break;
    }
    default: {
        // The number-only kinds: every parser reads them without keeping anything unbounded.
        GameEndFields g;
        BidMoveFields b;
        DeclarationFields d;
        AdmissionStatusFields a;
        NumbersTextFields n;
        // The numbers read here are not examined. The calls matter because they run each parser
        // over text that was not written for it.
        ParseGameEnd(t, g);
        ParseBidMove(t, b);
        ParseDeclaration(t, d);
        ParseAdmissionStatus(t, a);
        ParseTwoNumbersOnly(t, n);
        EXPECT_TRUE(n.text.empty());
        std::vector<std::uint8_t> blob;
        // 64 is the limit handed to the parser, and no payload may push an accepted blob beyond
        // it.
        if (ParseBlob(received->payload, blob, 64) == 1) {
            EXPECT_LE(blob.size(), 64u);
        }
        break;
    }
    }
}

std::vector<std::vector<std::uint8_t>> SeedFrames() {
    const NewAccountFields account = {
        "Max", 1, "pw", "m@x.de", {"a b", "b", "c", "d", "e", "f", ""}};
    std::vector<std::vector<std::uint8_t>> frames;
    // The builder fills m and returns the length before this body runs, and the bytes are copied
    // here, so one m can serve every built frame in turn.
    auto add = [&frames](const NetMessage& m, int length) { frames.push_back(BytesOf(m, length)); };
    NetMessage m{};
    add(m, BuildGameEnd(m, -1, 1));
    add(m, BuildLeave(m, 3));
    add(m, BuildBidMove(m, 1, 18, 17));
    add(m, BuildJoin(m, 0, "a_b c", ""));
    add(m, BuildDeclaration(m, 0, 0x8000, 1, 0x1f03));
    add(m, BuildCardPlay(m, 2, 31));
    add(m, BuildTableCommand(m, 0, 1, 1, nullptr));
    add(m, BuildTableCommand(m, 1, 6, 0, "Gut gespielt"));
    add(m, BuildNewAccount(m, account));
    add(m, BuildAdmissionStatus(m, 2, 1));
    add(m, BuildBoardEntry(m, 4711, 3, "Sepp"));
    add(m, BuildForwardJoin(m, 0xfffffffe, "Anna", "pw"));
    add(m, BuildForwardNewAccount(m, 7, "Max 1 pw m@x.de a b c d e f &&&"));
    frames.push_back(FrameOf(516, "5 6 Hallo"));
    // Kind 0x258 is spelled out in bytes because it has raw data behind an inner NUL: the text
    // "3", a NUL, the bytes 1, 2, 3 and the closing 0.
    frames.push_back({0, 0, 2, 0x58, '3', 0, 1, 2, 3, 0});
    return frames;
}

} // namespace

TEST(NetCodecFuzz, TruncationsAndBitFlipsOfRealFrames) {
    for (const auto& frame : SeedFrames()) {
        // Runs from the empty frame to the whole one. At length 4 only the kind is left and the
        // reader refuses it; with the 0 added it has 5 bytes and goes on as an empty text.
        for (std::size_t length = 0; length <= frame.size(); ++length) {
            std::vector<std::uint8_t> cut(frame.begin(), frame.begin() + length);
            ReadAndCheck(cut);
            cut.push_back(0); // the same text, ended properly
            ReadAndCheck(cut);
        }
        for (std::size_t i = 0; i < frame.size(); ++i) {
            for (int bit = 0; bit < 8; ++bit) {
                std::vector<std::uint8_t> flipped = frame;
                // A flip in the first four bytes sends the text to another kind's parser, one in
                // the middle damages a field, and one in the last byte takes away the NUL, so the
                // reader must refuse the frame.
                flipped[i] ^= static_cast<std::uint8_t>(1u << bit);
                ReadAndCheck(flipped);
            }
        }
    }
}

TEST(NetCodecFuzz, RandomFramesOfEveryKind) {
    std::mt19937 random(kSeed);
    const std::uint32_t kinds[] = {1,  2,   3,   4,   5,   6,   7,    8,    9,    10,        11,
                                   12, 511, 513, 515, 516, 517, 2002, 2500, 2501, 0xffffffff};
    // Biased towards what fields are made of, so that many frames get deep into the parsers.
    const std::string alphabet = "0123456789abcdefABCDEF  _&&x\t\n\x01\x7f\x80\xff";
    for (int n = 0; n < kRandomFrames; ++n) {
        const std::uint32_t kind = kinds[random() % std::size(kinds)];
        // Lengths run from 0 to 899. Kind and NUL add 5 bytes, so texts above 845 characters pass
        // the 850 limit and test the refusal of long frames too.
        std::string text(random() % 900, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        auto bytes = FrameOf(kind, text);
        if (random() % 8 == 0)
            bytes.back() = static_cast<std::uint8_t>(random()); // sometimes unterminated
        ReadAndCheck(bytes);
    }
}

TEST(NetCodecFuzz, OverLongFieldsAreDropped) {
    // Each field of a join, a table command and a new account in turn made far too long.
    for (std::size_t extra : {1u, 2u, 50u, 400u, 800u}) {
        // With an extra of 1 the field is just one character over its limit, which catches a
        // comparison that is off by one.
        const std::string name(kNetNameWidth + extra, 'n');
        const std::string digits(kNetMaxNumberDigits + extra, '1');
        JoinFields join;
        EXPECT_FALSE(ParseJoin("0 " + name + " pw", join));
        EXPECT_FALSE(ParseJoin(digits + " n pw", join));
        TableCommandFields command;
        EXPECT_FALSE(
            ParseTableCommand("0 6 " + std::string(kNetTableTextWidth + extra, 't'), command));
        // Sub-kind 1 takes a number where sub-kind 6 above takes a text, so this reaches the digit
        // limit and not the text width.
        EXPECT_FALSE(ParseTableCommand("0 1 " + digits, command));
        NewAccountFields account;
        EXPECT_FALSE(ParseNewAccount("n 1 p " + std::string(kNetEmailWidth + extra, 'e'), account));
        ReadAndCheck(FrameOf(kNetJoin, "0 " + name + " pw"));
    }
}
