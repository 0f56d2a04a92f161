#include "net/win32/NetworkService.h"

#include <windows.h>

#include <atomic>

#include "net/NetEndpoints.h"
#include "net/Network.h"

namespace {

constexpr char kServiceClass[] = "SchafkopfNetworkService";
constexpr UINT kWakeMessage = WM_APP + 0x108;
constexpr UINT_PTR kServiceTimer = 1;
// Often enough for the time-outs, which count in seconds.
constexpr UINT kServiceMilliseconds = 100;

// Read by the transport's thread too.
std::atomic<HWND> sServiceWindow{nullptr};
// One wake message at a time is enough: the step handles every event queued by then.
std::atomic<bool> sWakePending{false};

// Any thread: the transport has queued an event.
void WakeService() {
    HWND window = sServiceWindow;
    if (window && !sWakePending.exchange(true))
        PostMessageA(window, kWakeMessage, 0, 0);
}

// A step inside a step (a modal loop that a handler of that step runs) waits for the outer one.
void ServiceStep() {
    if (!NetworkIdleRunning())
        NetworkIdle();
}

LRESULT CALLBACK ServiceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kWakeMessage:
        sWakePending = false;
        ServiceStep();
        return 0;
    case WM_TIMER:
        if (wParam == kServiceTimer)
            ServiceStep();
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

void StartNetworkService() {
    if (sServiceWindow)
        return;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ServiceProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kServiceClass;
    RegisterClassA(&windowClass); // a second registration after a restart fails harmlessly
    HWND window = CreateWindowExA(0, kServiceClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  windowClass.hInstance, nullptr);
    if (!window)
        return;
    SetTimer(window, kServiceTimer, kServiceMilliseconds, nullptr);
    sServiceWindow = window;
    SetNetEventWake(WakeService);
}

void StopNetworkService() {
    SetNetEventWake(nullptr);
    HWND window = sServiceWindow.exchange(nullptr);
    if (!window)
        return;
    KillTimer(window, kServiceTimer);
    DestroyWindow(window);
    sWakePending = false;
}
