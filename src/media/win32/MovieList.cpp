#include "media/win32/MovieList.h"

MovieList* gMovieList = nullptr;
std::uint8_t gModalMovieRunning = 0;

namespace {
MovieWindowHooks sHooks;
}

bool PlayEventMovie(HWND, int, int, int, int, int, int) {
    return false;
}
bool StopAllMovies() {
    return false;
}
bool ServiceMovies() {
    return true;
}
void StopEventMovies(int) {}

void SetMovieWindowHooks(const MovieWindowHooks& hooks) {
    sHooks = hooks;
}
const MovieWindowHooks& GetMovieWindowHooks() {
    return sHooks;
}
