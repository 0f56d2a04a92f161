// The fields of each message kind as the program uses them after reading: numbers narrowed to
// the width their receiver takes (seats, bid values, cards and codes 16 bits), strings within
// their field's width.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Kinds 2, 8 and 9: the sender's seat only.
struct SeatFields {
    std::int16_t seat = 0;
};

struct GameEndFields { // kind 1
    std::int16_t seat = 0;
    std::int16_t flag = 0; // 1 played out, 0 given up
};

struct BidMoveFields { // kind 3
    std::int16_t seat = 0;
    std::int16_t value = 0;
    std::int16_t code = 0;
};

struct JoinFields { // kind 4
    std::int32_t playerId = 0;
    std::string name;
    std::string password;
};

struct DeclarationFields { // kind 6
    std::int16_t seat = 0;
    std::uint16_t word = 0; // travels zero-extended
    std::int16_t hand = 0;
    std::int16_t cards = 0; // the two cards put away, the first in the low byte
};

struct CardPlayFields { // kind 7
    std::int16_t seat = 0;
    std::int16_t card = 0;
};

// Kind 10: sub-kinds 1 and 3 carry a 32-bit value, 2, 5 and 6 a text; every other sub-kind
// passes neither, whatever its sender wrote.
struct TableCommandFields {
    std::int16_t seat = 0;
    std::int16_t subKind = 0;
    std::int32_t value = 0;
    std::string text;
};

inline constexpr std::size_t kAccountDetailCount = 7;

struct NewAccountFields { // kind 12, and behind the peer token in kind 2501
    std::string name;
    std::int32_t flag = 0; // 1 when the details are mandatory
    std::string password;
    std::string email;
    std::array<std::string, kAccountDetailCount> details;
};

struct AdmissionStatusFields { // kind 511
    std::int16_t seat = 0;
    std::int32_t status = 0;
};

struct AccountResultFields { // kind 513
    std::int32_t status = 0;
};

struct BoardEntryFields { // kind 515
    std::int32_t accountId = 0;
    std::int32_t number = 0;
    std::string name;
};

// Kinds 516 (two numbers and a text) and 517 (two numbers): read, never acted on.
struct NumbersTextFields {
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::string text;
};

// Kind 2500. The peer token is the host's own 32-bit number of the peer, never an address.
struct ForwardJoinFields {
    std::uint32_t peerToken = 0;
    std::string name;
    std::string password;
};

struct ForwardNewAccountFields { // kind 2501
    std::uint32_t peerToken = 0;
    NewAccountFields account;
};

// Kind 600: a new deal as the client sees it. The hands travel as hexadecimal strings, two
// digits a card, so that each is one field.
struct TableStateFields {
    std::int32_t flags = 0;
    std::int32_t day = 0;
    std::int32_t games = 0;
    std::vector<std::uint8_t> hands[3];
    std::vector<std::uint8_t> fourth;
    std::string names[3];
};

// Kind 613: the rules of a four-seat table, the game kind and its rule values in their order.
struct TableRulesFields {
    std::int32_t game = 0;
    std::vector<std::int32_t> values;
};

// Kinds 601 to 612 other than 600: up to eight numbers, each as the receiver takes it (seats,
// cards and codes 16 bits, a result's values 32 bits).
struct TableNewsFields {
    std::array<std::int32_t, 8> values{};
};
