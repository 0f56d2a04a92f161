// The network's result codes (0 success, negative failures) and the one place that tells the
// player about a failed network operation.
#pragma once

#include <string>

inline constexpr int kNetOk = 0;
// The host did not answer the connection attempt in time, or refused it.
inline constexpr int kNetNotResponding = -4994;
inline constexpr int kNetHostFull = -4993;
inline constexpr int kNetAddressNotFound = -4981;
// A configuration text without the key to be set.
inline constexpr int kNetConfigKeyMissing = -4996;
inline constexpr int kNetModulesMissing = -1007;

// Answers true for 0; every other code shows its Stop alert ("OpenPlay Error: ^1" with the
// code for those without a text of their own) and answers false.
bool ReportNetworkError(int result);
// The text of that alert for a code other than 0.
std::string NetworkErrorText(int result);
