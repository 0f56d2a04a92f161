// The frame of every network message: a four-byte kind, most significant byte first, then a
// short line of text and its NUL. Also where a received frame is checked before any field of it
// is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The kinds a frame carries. 1 to 12 go from a client to its host, 500 to 518 and 600 to 613
// (the news of the client's table) from the host to one client, 2000 to 2002 from the club server
// to the host, 2500 and 2501 from the host to the club server.
enum NetMessageKind : std::uint32_t {
    kNetGameEnd = 1,
    kNetLeave = 2,
    kNetBidMove = 3,
    kNetJoin = 4,
    kNetPlayerGone = 5,
    kNetDeclaration = 6,
    kNetCardPlay = 7,
    kNetReady = 8,
    kNetAcknowledge = 9,
    kNetTableCommand = 10,
    kNetBeep = 11,
    kNetNewAccount = 12,
    kNetAdmissionStatus = 511,
    kNetHostBeep = 512,
    kNetAccountResult = 513,
    kNetBoardEntry = 515,
    kNetNumbersText = 516,
    kNetTwoNumbers = 517,
    // The host's news of a player's table (the director's relays to a remote player).
    kNetTableState = 600,
    kNetSeatLeft = 601,
    kNetGameResult = 602,
    kNetPairingEnded = 603,
    kNetTrickWinner = 604,
    kNetGameEnded = 605,
    kNetBidNews = 606,
    kNetDeclarationNews = 607,
    kNetCardPlayed = 608,
    kNetInfo = 609,
    kNetStartNextGame = 610,
    kNetSeatSignal = 611,
    kNetGameStarted = 612,
    kNetTableRules = 613,
    kNetServerHandshake = 2000,
    kNetServerGone = 2001,
    kNetServerAnswer = 2002,
    kNetForwardJoin = 2500,
    kNetForwardNewAccount = 2501,
};

inline constexpr std::size_t kNetKindSize = 4;
// A frame as built: the builders never write beyond this many bytes.
inline constexpr std::size_t kNetFrameCapacity = 852;
// A received frame: the kind, at least an empty text's NUL, at most what one receive takes.
inline constexpr std::size_t kNetMinReceivedFrame = kNetKindSize + 1;
inline constexpr std::size_t kNetMaxReceivedFrame = 850;
// A builder's answer when the frame would not fit: nothing is built, nothing may be sent.
inline constexpr int kNetFrameTooLong = -1;

struct NetMessage {
    std::uint8_t kind[kNetKindSize];
    char text[kNetFrameCapacity - kNetKindSize];
};
static_assert(sizeof(NetMessage) == kNetFrameCapacity);
static_assert(offsetof(NetMessage, text) == kNetKindSize);

// Stores the kind in network byte order and answers the frame's length: the kind, the text and
// its NUL. The text must already be NUL-terminated inside the frame.
int FinishNetMessage(NetMessage& frame, std::uint32_t kind);

// The frame's bytes as they go to the transport.
inline const std::uint8_t* NetFrameBytes(const NetMessage& frame) {
    return reinterpret_cast<const std::uint8_t*>(&frame);
}

// A received frame that passed the checks: its kind in host order, its text up to the first
// NUL, and every byte behind the kind (the blob form carries raw bytes behind the text's NUL).
struct ReceivedNetMessage {
    std::uint32_t kind;
    std::string_view text;
    std::span<const std::uint8_t> payload;
};

// Checks a received frame: 5 to 850 bytes, the last one a NUL. Answers nothing for any other
// frame; the views point into the caller's bytes.
std::optional<ReceivedNetMessage> ReadNetFrame(std::span<const std::uint8_t> bytes);
