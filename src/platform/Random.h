// The program's random numbers and the quit request flag.
#pragma once

#include <cstdint>

void SeedRandom(std::uint32_t seed);
std::int16_t Random(); // 0..32767
// The generator's state: SeedRandom with it puts the generator back, so that a step that must
// leave no trace in the numbers that follow can undo its draws.
std::uint32_t RandomState();

extern std::uint8_t gQuitRequested;
void RequestQuit();
bool QuitRequested();
