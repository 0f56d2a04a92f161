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

HWND sServiceWindow = nullptr;
// One wake message at a time is enough: the step handles every event queued by then.
std::atomic<bool> sWakePending{false};

// Any thread: the transport has queued an event.
void WakeService() {
    HWND window = sServiceWindow;
    if (window && !sWakePending.exchange(true))
        PostMessageA(window, kWakeMessage, 0, 0);
}

// A step inside a step (a box that a network handler opened) waits for the outer one to end.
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
    sServiceWindow = CreateWindowExA(0, kServiceClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     windowClass.hInstance, nullptr);
    if (!sServiceWindow)
        return;
    SetTimer(sServiceWindow, kServiceTimer, kServiceMilliseconds, nullptr);
    SetNetEventWake(WakeService);
}

void StopNetworkService() {
    SetNetEventWake(nullptr);
    if (!sServiceWindow)
        return;
    KillTimer(sServiceWindow, kServiceTimer);
    DestroyWindow(sServiceWindow);
    sServiceWindow = nullptr;
    sWakePending = false;
}
