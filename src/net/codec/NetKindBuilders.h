// The frame of every kind this program sends, from its fields. Each answers the frame length or
// kNetFrameTooLong (then nothing may be sent).
#pragma once

#include <cstdint>
#include <string_view>

#include "net/codec/NetKindFields.h"

struct NetMessage;

int BuildGameEnd(NetMessage& frame, int seat, int flag);                  // kind 1
int BuildLeave(NetMessage& frame, int seat);                              // kind 2
int BuildBidMove(NetMessage& frame, int seat, int value, int code);       // kind 3
int BuildJoin(NetMessage& frame, std::int32_t playerId, const char* name, // kind 4
              const char* password);
int BuildDeclaration(NetMessage& frame, int seat, std::uint16_t word, int hand, // kind 6
                     int cards);
int BuildCardPlay(NetMessage& frame, int seat, int card); // kind 7
int BuildReady(NetMessage& frame, int seat);              // kind 8
int BuildAcknowledge(NetMessage& frame, int seat);        // kind 9
// Kind 10: the value goes out for sub-kinds 1 and 3, the text (escaped) for every other one.
int BuildTableCommand(NetMessage& frame, int seat, int subKind, std::int32_t value,
                      const char* text);
// Kind 12: every string escaped on a copy.
int BuildNewAccount(NetMessage& frame, const NewAccountFields& account);
int BuildAdmissionStatus(NetMessage& frame, int seat, std::int32_t status);         // kind 511
int BuildAccountResult(NetMessage& frame, std::int32_t status);                     // kind 513
int BuildBoardEntry(NetMessage& frame, std::int32_t accountId, std::int32_t number, // kind 515
                    const char* name);
// Kind 2500: name and password escaped, so that a blank cannot split a field.
int BuildForwardJoin(NetMessage& frame, std::uint32_t peerToken, const char* name,
                     const char* password);
// Kind 2501: the kind-12 text exactly as it arrived, still escaped.
int BuildForwardNewAccount(NetMessage& frame, std::uint32_t peerToken,
                           std::string_view receivedText);

// Kind 600: the hands as hexadecimal strings (handCards and fourthCards cards of at most 12),
// the names escaped. kNetFrameTooLong for a hand of more cards.
struct TableStateNews;
int BuildTableState(NetMessage& frame, const TableStateNews& news);
// Kinds 601 to 612 but 600: the numbers in their order, 16-bit ones sign-extended by the caller.
int BuildTableNews(NetMessage& frame, std::uint32_t kind, const std::int32_t* values, int count);

// Kind 613: the game kind, the count of the values, then the values (at most kNewsMostRules);
// kNetFrameTooLong for more.
int BuildTableRules(NetMessage& frame, int game, const std::int32_t* values, int count);

// Whether a kind-10 sub-kind carries a value (1 a claim, 3 a new pairing) rather than a text.
bool TableCommandCarriesValue(int subKind);
// Whether the receiver passes the text of a kind-10 sub-kind on.
bool TableCommandPassesText(int subKind);
