// Frames over a byte stream: whole frames in order however the stream is cut, and a count that
// no frame may have breaks the stream.
#include "net/transport/NetFrameStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/NetFrameHelpers.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes StreamOf(const std::vector<Bytes>& frames) {
    Bytes stream;
    for (const Bytes& frame : frames) {
        const Bytes prefixed = PrefixNetFrame(frame);
        stream.insert(stream.end(), prefixed.begin(), prefixed.end());
    }
    return stream;
}

// Feeds the stream cut into reads of these sizes (the last size repeats); answers the frames.
std::vector<Bytes> Read(const Bytes& stream, const std::vector<std::size_t>& cuts, bool& intact) {
    NetFrameReader reader;
    std::vector<Bytes> frames;
    intact = true;
    std::size_t at = 0;
    for (std::size_t i = 0; at < stream.size(); ++i) {
        const std::size_t size = std::min(cuts[std::min(i, cuts.size() - 1)], stream.size() - at);
        intact = reader.Feed({stream.data() + at, size}, [&frames](auto frame) {
            frames.emplace_back(frame.begin(), frame.end());
        }) && intact;
        at += size;
    }
    return frames;
}

Bytes FrameOfLength(std::uint32_t kind, std::size_t length) {
    return FrameOf(kind, std::string(length - kNetKindSize - 1, 'a' + kind % 26));
}

} // namespace

TEST(NetFrameStream, WholeFramesInOrderHoweverTheStreamIsCut) {
    const Bytes a = FrameOfLength(7, 30);
    const Bytes b = FrameOfLength(3, 40);
    const Bytes stream = StreamOf({a, b});
    struct Row {
        const char* name;
        std::vector<std::size_t> cuts;
    } rows[] = {
        {"each read one frame with its count", {34, 44}},
        {"reads of 30 and 40 bytes", {30, 40, 8}},
        {"one read holding both frames", {stream.size()}},
        {"byte by byte", {1}},
        {"three bytes at a time, counts cut apart", {3}},
    };
    for (const Row& row : rows) {
        bool intact = false;
        EXPECT_EQ(Read(stream, row.cuts, intact), (std::vector<Bytes>{a, b})) << row.name;
        EXPECT_TRUE(intact) << row.name;
    }
}

TEST(NetFrameStream, TheCountIsFourBytesMostSignificantFirst) {
    const Bytes frame = FrameOfLength(1, 0x123);
    const Bytes stream = PrefixNetFrame(frame);
    ASSERT_EQ(stream.size(), 0x127u);
    EXPECT_EQ(Bytes(stream.begin(), stream.begin() + 4), (Bytes{0, 0, 0x01, 0x23}));
    EXPECT_EQ(Bytes(stream.begin() + 4, stream.end()), frame);
}

TEST(NetFrameStream, CountOutsideFiveTo850BreaksTheStream) {
    struct Row {
        Bytes count;
        bool intact;
    } rows[] = {
        {{0, 0, 0, 5}, true},        {{0, 0, 0x03, 0x52}, true}, // 5 and 850
        {{0, 0, 0, 0}, false},       {{0, 0, 0, 4}, false},
        {{0, 0, 0x03, 0x53}, false}, {{0xff, 0xff, 0xff, 0xff}, false},
        {{0x01, 0, 0, 0x05}, false}, // 5 only in its low byte
    };
    const Bytes before = FrameOfLength(2, 12);
    for (const Row& row : rows) {
        const unsigned count =
            (row.count[0] << 24) | (row.count[1] << 16) | (row.count[2] << 8) | row.count[3];
        Bytes stream = StreamOf({before});
        stream.insert(stream.end(), row.count.begin(), row.count.end());
        // A whole frame behind an allowed count; behind a wrong one, more than any frame.
        stream.resize(stream.size() + (row.intact ? count : 900), 'x');
        for (std::size_t cut : {std::size_t{1}, stream.size()}) {
            NetFrameReader reader;
            std::vector<Bytes> frames;
            bool intact = true;
            for (std::size_t at = 0; at < stream.size(); at += cut)
                intact =
                    reader.Feed({stream.data() + at, std::min(cut, stream.size() - at)},
                                [&frames](auto f) { frames.emplace_back(f.begin(), f.end()); });
            EXPECT_EQ(intact, row.intact) << count << " cut " << cut;
            EXPECT_EQ(reader.Broken(), !row.intact) << count;
            // The frame before the bad count still counts; nothing after it is handed on.
            ASSERT_EQ(frames.size(), row.intact ? 2u : 1u) << count;
            EXPECT_EQ(frames[0], before) << count;
        }
    }
}
