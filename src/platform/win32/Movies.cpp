// Clips are read whole when a movie is made: every frame is taken from the AVI file
// service once and kept as a packed bitmap, so that the file can be closed at once and
// drawing needs nothing but the window. Movie and file values are serial numbers, never
// reused, so that a value kept after its dispose is recognised instead of followed.
#include "platform/win32/Movies.h"

#include <vfw.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/Ticks.h"
#include "platform/win32/Palette.h"
#include "platform/win32/Ports.h"

namespace {

// The AVI file handler of the system, named so that a clip's ending does not matter.
const CLSID kAviFileHandler = {0x00020000, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// One movie with its own copy of the frames and its clock. The time is baseTime plus, while
// playing, the ticks since baseTick scaled by the rate; the two base fields belong together and
// are set together.
struct MovieData {
    HWND window = nullptr;
    // Set by DetachMovieWindow and not cleared again: the movie stays in gMovies until it is
    // disposed, but draws nothing.
    bool detached = false;
    MacRect box = {};
    std::vector<std::vector<std::uint8_t>> frames; // packed bitmaps: header, colours, bits
    std::uint32_t fileRate = 1;                    // frames per fileScale seconds
    std::uint32_t fileScale = 1;
    std::int32_t length = 0; // in movie time units
    std::int32_t rate = kMovieRateNormal;
    bool playing = false;
    std::int64_t baseTime = 0; // the time when the clock was last read into it
    std::uint32_t baseTick = 0;
    // 0 (the whole box) or 2 (both rectangles of clip), in the same client coordinates as the box.
    int clipCount = 0;
    RECT clip[2] = {};
};

bool gStarted = false;
// Shared by movies and files, and starts at 1 because 0 means none.
std::uint32_t gNextValue = 1;
std::map<Movie, std::unique_ptr<MovieData>> gMovies;
std::map<MovieFile, PAVIFILE> gFiles;
std::vector<std::string> gSkippedMovies; // "path: cause", once each

MovieData* FindMovie(Movie movie) {
    auto found = gMovies.find(movie);
    return found == gMovies.end() ? nullptr : found->second.get();
}

std::int64_t CurrentTime(const MovieData& data) {
    std::int64_t time = data.baseTime;
    if (data.playing) {
        // The unsigned difference stays right when the tick count wraps once. A tick is worth 10
        // movie units at normal rate: 30 ticks give 300 units, or 150 at rate 0x8000.
        const std::uint32_t ticks = TickCount() - data.baseTick;
        time += static_cast<std::int64_t>(ticks) * 10 * data.rate / kMovieRateNormal;
    }
    // The time stops at the movie's length, however long the clock runs on.
    return std::min<std::int64_t>(time, data.length);
}

// Reads the clock into the base time, so that the rate or the play state may change.
void Settle(MovieData& data) {
    // The time has to be read before baseTick moves, as it is counted from the old tick. For a
    // stopped movie only the tick changes.
    data.baseTime = CurrentTime(data);
    data.baseTick = TickCount();
}

int DueFrame(const MovieData& data) {
    // Time / 600 is seconds, and fileRate / fileScale is frames per second. With 15 frames a
    // second, time 300 gives 300 * 15 / 600 = 7. The product is taken in 64 bits.
    const std::int64_t index =
        CurrentTime(data) * data.fileRate / (kMovieTimeScale * std::int64_t{data.fileScale});
    // At the full length the index reaches the frame count, so the clamp holds the last frame. It
    // needs at least one frame, which ReadFrames sees to.
    return static_cast<int>(
        std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(data.frames.size()) - 1));
}

bool Live(const MovieData& data) {
    return !data.detached && IsWindow(data.window);
}

// A cut or foreign file is refused before the AVI file service reads it: the service takes
// the file's own length fields on trust.
bool WholeAviFile(const char* path) {
    HANDLE file =
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size{};
    // The 12 bytes are the RIFF tag, the size field and the form type. Once a check fails, whole
    // stays false, the later reads are skipped and the handle is still closed.
    bool whole = GetFileSizeEx(file, &size) && size.QuadPart >= 12;
    char header[12] = {};
    DWORD got = 0;
    whole = whole && ReadFile(file, header, 12, &got, nullptr) && got == 12 &&
            std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "AVI ", 4) == 0;
    std::uint32_t riffSize = 0;
    std::memcpy(&riffSize, header + 4, 4);
    // The size field does not count the tag and itself, hence the 8. Bytes after this end are
    // tolerated; an end past the file's size is not.
    const std::int64_t end = std::int64_t{riffSize} + 8;
    whole = whole && end <= size.QuadPart;
    // Every chunk at the top level lies within the file.
    std::int64_t offset = 12;
    while (whole && offset + 8 <= end) {
        LARGE_INTEGER at{};
        at.QuadPart = offset;
        char chunk[8];
        whole = SetFilePointerEx(file, at, nullptr, FILE_BEGIN) &&
                ReadFile(file, chunk, 8, &got, nullptr) && got == 8;
        std::uint32_t chunkSize = 0;
        std::memcpy(&chunkSize, chunk + 4, 4);
        // Chunks are padded to an even length, and the pad byte is not in their size. A chunk of 5
        // bytes at offset 12 moves the offset to 12 + 8 + 5 + 1 = 26; the test below asks only
        // that 25 lies within the end, so a missing last pad byte passes.
        offset += 8 + std::int64_t{chunkSize} + (chunkSize & 1);
        whole = whole && offset - (chunkSize & 1) <= end;
    }
    CloseHandle(file);
    return whole;
}

std::size_t ColourBytes(const BITMAPINFOHEADER& header) {
    std::size_t colours = header.biClrUsed;
    // A zero count means the full table for up to 8 bits per pixel: 8 bits give 256 entries, 1024
    // bytes. Deeper bitmaps then have no table.
    if (colours == 0 && header.biBitCount <= 8)
        colours = std::size_t{1} << header.biBitCount;
    // Three colour masks stand in the table's place, each as large as an RGBQUAD.
    if (header.biCompression == BI_BITFIELDS)
        colours = 3;
    return colours * sizeof(RGBQUAD);
}

std::size_t ImageBytes(const BITMAPINFOHEADER& header) {
    if (header.biSizeImage != 0 && header.biCompression != BI_RGB)
        return header.biSizeImage;
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 * 4
    // = 16 bytes. The height may be negative, which marks a bitmap stored from the top down.
    const std::size_t stride = (std::size_t(header.biWidth) * header.biBitCount + 31) / 32 * 4;
    return stride * static_cast<std::size_t>(std::abs(header.biHeight));
}

// Header, colour table and bits lie one behind the other. DrawFrame finds the bits by the same sum
// of header and ColourBytes, so the two must agree.
std::size_t PackedSize(const BITMAPINFOHEADER& header) {
    return header.biSize + ColourBytes(header) + ImageBytes(header);
}

// Reads every frame of the file's first video stream.
int ReadFrames(PAVIFILE file, MovieData& data) {
    // From here on a failure only sets code, so that the decoder and the stream are released in
    // one place. Frames read before a failure stay in data, which the caller throws away.
    PAVISTREAM stream = nullptr;
    if (AVIFileGetStream(file, &stream, streamtypeVIDEO, 0) != 0 || !stream)
        return kMovieNotPlayable;
    AVISTREAMINFOA info{};
    int code = 0;
    // Zero values are refused because the length below divides by the rate, DueFrame divides by
    // the scale, and both the box and the clamp need a first frame.
    if (AVIStreamInfoA(stream, &info, sizeof info) != 0 || info.dwLength == 0 || info.dwRate == 0 ||
        info.dwScale == 0) {
        code = kMovieDamaged;
    }
    PGETFRAME frames = code ? nullptr : AVIStreamGetFrameOpen(stream, nullptr);
    if (!code && !frames)
        code = kMovieNotPlayable;
    try {
        for (DWORD i = 0; !code && i < info.dwLength; ++i) {
            // The stream's first sample need not be number 0, so the count starts from dwStart.
            const auto* header = static_cast<const BITMAPINFOHEADER*>(
                AVIStreamGetFrame(frames, LONG(info.dwStart + i)));
            if (!header || header->biWidth <= 0 || header->biHeight == 0) {
                code = kMovieDamaged;
                break;
            }
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(header);
            // The decoder owns the picture and may reuse its memory for the next frame, so the
            // bytes are copied out now.
            data.frames.emplace_back(bytes, bytes + PackedSize(*header));
        }
    } catch (const std::bad_alloc&) {
        code = kMovieNoMemory;
    }
    if (frames)
        AVIStreamGetFrameClose(frames);
    AVIStreamRelease(stream);
    if (code)
        return code;
    data.fileRate = info.dwRate;
    data.fileScale = info.dwScale;
    const std::int64_t units = std::int64_t{kMovieTimeScale} * info.dwScale * info.dwLength;
    // Rounded up, so that the last frame is not cut short: 10 frames at 7 a second are 6000 / 7 =
    // 857.1 units, kept as 858.
    data.length = static_cast<std::int32_t>((units + info.dwRate - 1) / info.dwRate);
    const auto* first = reinterpret_cast<const BITMAPINFOHEADER*>(data.frames.front().data());
    data.box = ToMacRect(RECT{0, 0, first->biWidth, std::abs(first->biHeight)});
    return 0;
}

void DrawFrame(MovieData& data, int index) {
    const auto* info = reinterpret_cast<const BITMAPINFO*>(data.frames[index].data());
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const std::uint8_t* bits = data.frames[index].data() + header.biSize + ColourBytes(header);
    const RECT box = FromMacRect(data.box);
    HDC dc = GetDC(data.window);
    if (!dc)
        return;
    // RestoreDC takes back both the palette and the clip region set below.
    const int saved = SaveDC(dc);
    UsePalette(dc);
    HRGN region = CreateRectRgn(box.left, box.top, box.right, box.bottom);
    // The two rectangles are joined first and then cut to the box, so nothing is drawn outside the
    // box even if they reach past it.
    if (data.clipCount == 2) {
        HRGN shape = CreateRectRgn(data.clip[0].left, data.clip[0].top, data.clip[0].right,
                                   data.clip[0].bottom);
        HRGN second = CreateRectRgn(data.clip[1].left, data.clip[1].top, data.clip[1].right,
                                    data.clip[1].bottom);
        CombineRgn(shape, shape, second, RGN_OR);
        CombineRgn(region, region, shape, RGN_AND);
        DeleteObject(second);
        DeleteObject(shape);
    }
    // The device context keeps a copy of the region, so ours can be deleted at once.
    SelectClipRgn(dc, region);
    DeleteObject(region);
    const DWORD height = static_cast<DWORD>(std::abs(header.biHeight));
    // The picture is copied pixel for pixel from the box's top left corner. The box moves and cuts
    // it but never stretches it.
    SetDIBitsToDevice(dc, box.left, box.top, static_cast<DWORD>(header.biWidth), height, 0, 0, 0,
                      height, bits, info, DIB_RGB_COLORS);
    RestoreDC(dc, saved);
    ReleaseDC(data.window, dc);
}

} // namespace

MacRect ToMacRect(const RECT& rect) {
    return MacRect{static_cast<std::int16_t>(rect.top), static_cast<std::int16_t>(rect.left),
                   static_cast<std::int16_t>(rect.bottom), static_cast<std::int16_t>(rect.right)};
}

RECT FromMacRect(const MacRect& rect) {
    return RECT{rect.left, rect.top, rect.right, rect.bottom};
}

bool StartQuickTime() {
    // Repeated calls start the service once, to match the single AVIFileExit in StopQuickTime.
    if (!gStarted) {
        AVIFileInit();
        gStarted = true;
    }
    return true;
}

void StopQuickTime() {
    if (!gStarted)
        return;
    gMovies.clear();
    // Open files have to be released before AVIFileExit ends the service.
    for (auto& [value, file] : gFiles)
        AVIFileRelease(file);
    gFiles.clear();
    AVIFileExit();
    gStarted = false;
}

int MakeFileSpec(const char* path, MovieFileSpec* spec, int) {
    if (!path || !spec)
        return kMovieMissing;
    const std::size_t length = std::strlen(path);
    // The terminating zero needs a place too, so the longest path is one shorter than the array.
    if (length >= sizeof spec->path)
        return kMoviePathTooLong;
    std::memcpy(spec->path, path, length + 1);
    return 0;
}

int OpenMovieFile(const MovieFileSpec* spec, MovieFile* file, int) {
    if (file)
        *file = 0;
    if (!spec || !file)
        return kMovieUnknown;
    if (!gStarted)
        return kMovieNotStarted;
    const DWORD attributes = GetFileAttributesA(spec->path);
    // A directory counts as a missing file.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return kMovieMissing;
    if (!WholeAviFile(spec->path))
        return kMovieDamaged;
    PAVIFILE opened = nullptr;
    CLSID handler = kAviFileHandler;
    if (AVIFileOpenA(&opened, spec->path, OF_READ | OF_SHARE_DENY_WRITE, &handler) != 0 ||
        !opened) {
        return kMovieDamaged;
    }
    *file = gNextValue++;
    gFiles[*file] = opened;
    return 0;
}

int NewMovieFromFile(Movie* movie, MovieFile file, std::int16_t*, const char*, int, bool* changed) {
    if (movie)
        *movie = 0;
    if (changed)
        *changed = false;
    auto found = gFiles.find(file);
    if (!movie || found == gFiles.end())
        return kMovieUnknown;
    // The movie is bound to the port's window of this moment, so the port must be set first; a
    // later change of port does not move the movie.
    HWND window = gPortWindow;
    if (!window || !IsWindow(window))
        return kMovieNoWindow;
    auto data = std::unique_ptr<MovieData>(new (std::nothrow) MovieData);
    if (!data)
        return kMovieNoMemory;
    data->window = window;
    // On failure the unique_ptr frees the frames read so far, and no movie value is given out.
    if (const int code = ReadFrames(found->second, *data))
        return code;
    data->baseTick = TickCount();
    *movie = gNextValue++;
    gMovies[*movie] = std::move(data);
    return 0;
}

int CloseMovieFile(MovieFile file) {
    auto found = gFiles.find(file);
    if (found == gFiles.end())
        return kMovieUnknown;
    AVIFileRelease(found->second);
    gFiles.erase(found);
    return 0;
}

int DisposeMovie(Movie movie) {
    return gMovies.erase(movie) ? 0 : kMovieUnknown;
}

int SetMovieBox(Movie movie, const RECT* box) {
    MovieData* data = FindMovie(movie);
    if (!data || !box)
        return kMovieUnknown;
    // The clip rectangles are not recomputed, so SetMovieClipShape has to be called after the box
    // changes.
    data->box = ToMacRect(*box);
    return 0;
}

int GetMovieBox(Movie movie, RECT* box) {
    MovieData* data = FindMovie(movie);
    if (!data || !box)
        return kMovieUnknown;
    *box = FromMacRect(data->box);
    return 0;
}

int SetMovieRate(Movie movie, std::int32_t rate) {
    MovieData* data = FindMovie(movie);
    if (!data)
        return kMovieUnknown;
    if (rate < 0)
        return kMovieBadRate;
    // The time gone by is counted at the old rate before the new one applies. Rate 0 is allowed
    // and holds a playing movie where it is.
    Settle(*data);
    data->rate = rate;
    return 0;
}

int GetMovieTime(Movie movie, std::int32_t* time) {
    MovieData* data = FindMovie(movie);
    if (!data || !time)
        return kMovieUnknown;
    *time = static_cast<std::int32_t>(CurrentTime(*data));
    return 0;
}

int StartMovie(Movie movie) {
    MovieData* data = FindMovie(movie);
    if (!data)
        return kMovieUnknown;
    // Starting a playing movie changes nothing. For a stopped one, Settle moves the base tick to
    // now, so that the pause is not counted as played time.
    if (!data->playing) {
        Settle(*data);
        data->playing = true;
    }
    return 0;
}

int StopMovie(Movie movie) {
    MovieData* data = FindMovie(movie);
    if (!data)
        return kMovieUnknown;
    // Must come before playing is cleared, since CurrentTime leaves out the elapsed ticks of a
    // stopped movie.
    Settle(*data);
    data->playing = false;
    return 0;
}

int GoToBeginningOfMovie(Movie movie) {
    MovieData* data = FindMovie(movie);
    if (!data)
        return kMovieUnknown;
    // Rate and play state stay as they are: a playing movie runs on from the start.
    data->baseTime = 0;
    data->baseTick = TickCount();
    return 0;
}

int MoviesTask(Movie movie, std::int32_t) {
    MovieData* data = FindMovie(movie);
    if (!data)
        return kMovieUnknown;
    if (Live(*data))
        DrawFrame(*data, DueFrame(*data));
    return 0;
}

int IsMovieDone(Movie movie) {
    MovieData* data = FindMovie(movie);
    if (!data)
        return kMovieUnknown;
    // A movie whose window is gone counts as done, so that a caller waiting for the end is
    // released. One stopped before its end keeps answering 0.
    return !Live(*data) || CurrentTime(*data) >= data->length ? 1 : 0;
}

int ShowLastMovieFrame(Movie movie) {
    MovieData* data = FindMovie(movie);
    if (!data)
        return kMovieUnknown;
    if (Live(*data) && !data->frames.empty())
        DrawFrame(*data, static_cast<int>(data->frames.size()) - 1);
    return 0;
}

void* AttachMovieWindow(HWND window, int, int) {
    SetPort(window);
    return window;
}

void DetachMovieWindow(void* port) {
    if (!port)
        return;
    // Only movies bound to the window now are marked; one made for the same window later draws
    // normally.
    for (auto& [value, data] : gMovies) {
        if (data->window == static_cast<HWND>(port))
            data->detached = true;
    }
}

// Writes rects only when it answers 2. The two rectangles together leave out the part of the box
// the movie must not cover.
int MovieClipRects(int movieType, GameKind gameKind, int baseCardSize, const RECT& box, RECT rects[2]) {
    const int top = box.top;
    const int left = box.left;
    const int bottom = box.bottom;
    const int right = box.right;
    const int w = right - left;
    const int h = bottom - top;
    switch (movieType) {
    case 2: {
        // Leaves out the upper left corner. For a box of 200 by 100 at (0, 0) and size 1, s is 50:
        // the first rectangle spans x 50 to 200 at full height, the second x 0 to 50 from y 70
        // down.
        const double share = baseCardSize == 1 ? 0.25 : 0.45;
        const int s = static_cast<int>(left + share * w);
        rects[0] = RECT{s, top, right, bottom};
        rects[1] = RECT{left, top + static_cast<int>(0.7 * h), s, bottom};
        return 2;
    }
    case 14:
        // Leaves out a strip 5 pixels wide at the left of the upper half.
        rects[0] = RECT{left + 5, top, right, top + h / 2};
        rects[1] = RECT{left, top + h / 2, right, bottom};
        return 2;
    case 15:
        if (gameKind != GameKind::kSkat || baseCardSize != 1)
            return 0;
        // The first rectangle is 12 pixels high and ends 3 pixels short of the middle; the second
        // begins at top + 13, which leaves one row free between them.
        rects[0] = RECT{left, top, right - (w / 2 + 3), top + 12};
        rects[1] = RECT{left, top + 13, right, bottom};
        return 2;
    case 24:
    case 29:
    case 34:
    case 39: {
        // Leaves out the upper right corner, d pixels wide. For 200 by 100 at (0, 0) and size 1,
        // the full-height part ends at x 145 and the strip beside it starts at y 60.
        const int d = baseCardSize == 1 ? 55 : baseCardSize == 0 ? 100 : 80;
        rects[0] = RECT{left, top, right - d, bottom};
        rects[1] = RECT{right - d, top + h / 2 + 10, right, bottom};
        return 2;
    }
    default:
        return 0;
    }
}

int SetMovieClipShape(Movie movie, int movieType, GameKind gameKind, int baseCardSize) {
    MovieData* data = FindMovie(movie);
    if (!data)
        return kMovieUnknown;
    data->clipCount =
        MovieClipRects(movieType, gameKind, baseCardSize, FromMacRect(data->box), data->clip);
    return 0;
}

// A clip that cannot play is left out without a word: the scene goes on without it. The skipped
// files are kept, once each, for the tests and a look in the debugger.
void RecordSkippedMovie(const char* path, int code) {
    std::string entry = path ? path : "";
    const char* cause = "cannot be played";
    switch (code) {
    case kMovieMissing:
        cause = "missing";
        break;
    case kMovieDamaged:
        cause = "damaged or no movie";
        break;
    case kMovieNotPlayable:
        cause = "pictures unreadable";
        break;
    case kMoviePathTooLong:
        cause = "path too long";
        break;
    case kMovieNoMemory:
        cause = "no memory";
        break;
    default:
        break;
    }
    entry += ": ";
    entry += cause;
    // Path and cause are compared together, so one file that fails in two ways is listed twice.
    if (std::find(gSkippedMovies.begin(), gSkippedMovies.end(), entry) == gSkippedMovies.end())
        gSkippedMovies.push_back(entry);
}

const std::vector<std::string>& SkippedMovies() {
    // This is the live list, not a copy: later records and a reset show through the reference.
    return gSkippedMovies;
}

void ResetSkippedMovies() {
    gSkippedMovies.clear();
}

int LiveMovieCount() {
    // Detached movies count too, until they are disposed.
    return static_cast<int>(gMovies.size());
}
