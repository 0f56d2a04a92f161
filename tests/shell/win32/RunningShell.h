// A fixture that starts the shell in the test program as the program starts it: main window,
// preference file, document, controllers, director and the first table; and ends it as the
// program ends (ShutdownApp), so that the next test starts as a fresh process would. Its data
// directory is a folder of the test process, named by a registry key of its own (the start asks
// whether to change it, and the test answers Cancel). Boxes are recorded, never shown. The
// start plays at the table unless a test chooses the story (startStoryMode_).
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "media/win32/MovieList.h"
#include "platform/Random.h"
#include "platform/StringLists.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Edition.h"
#include "settings/Environment.h"
#include "settings/Settings.h"
#include "shell/win32/MainWindow.h"
#include "shell/win32/Startup.h"
#include "shell/win32/Waits.h"
#include "shell/win32/WindowManager.h"
#include "support/AlertRecorder.h"
#include "support/StoryModePin.h"

class RunningShell : public ::testing::Test {
  protected:
    void SetUp() override {
        // As a fresh process has it: what an earlier test left here would change this start.
        ASSERT_EQ(gMainWindow, nullptr) << "an earlier test left the program running";
        ASSERT_EQ(gSettings, nullptr) << "an earlier test left the settings";
        ASSERT_EQ(gLanguageEnglish, 0) << "an earlier test left the English resources chosen";
        ASSERT_EQ(gQuitRequested, 0) << "an earlier test left a quit asked for";
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        std::snprintf(dataDir_, sizeof dataDir_, "%sshell%lu", temp, GetCurrentProcessId());
        CreateDirectoryA(dataDir_, nullptr);
        std::snprintf(key_, sizeof key_, "SOFTWARE\\SchafkopfTests\\Shell%lu",
                      GetCurrentProcessId());
        gInstallKey = key_;
        HKEY key;
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, key_, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr);
        RegSetValueExA(key, kInstallValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(dataDir_),
                       static_cast<DWORD>(std::strlen(dataDir_) + 1));
        RegCloseKey(key);
        DeleteFileA(PreferencesFile().c_str());
        if (startStoryMode_ != 0) {
            ASSERT_TRUE(PinStoryMode(PreferencesFile().c_str(), startStoryMode_));
        }

        gSchafkopfEdition = 1; // as the program's entry sets it
        ResetAlertRecorder();
        ScriptAlertAnswers({kAnswerCancel}); // keep the test's data directory
        ASSERT_TRUE(InitializeApp("Schafkopf test"));
        // No film tree lies in the test's data directory: the tables play without movies,
        // as on a machine without the movie service, instead of noting the missing clips.
        gQuickTimeReady = 0;
        ResetAlertRecorder();
    }

    void TearDown() override {
        gWaitDepth = 0;
        gEventSoundDepth = 0;
        gSoundWaitDepth = 0;
        ShutdownApp();
        Pump();
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, key_);
        RegDeleteKeyA(HKEY_LOCAL_MACHINE,
                      "SOFTWARE\\SchafkopfTests"); // fails while another test holds a key
        gInstallKey = kInstallKey;
        DeleteFileA(PreferencesFile().c_str());
        RemoveDirectoryA(dataDir_);
    }

    std::string PreferencesFile() const { return std::string(dataDir_) + "\\schaf.prf"; }

    long PreferencesSize() const {
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (!GetFileAttributesExA(PreferencesFile().c_str(), GetFileExInfoStandard, &data))
            return -1;
        return static_cast<long>(data.nFileSizeLow);
    }

    // Handles the waiting messages; answers whether the quit message came.
    static bool Pump() {
        MSG message;
        bool quit = false;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quit = true;
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        return quit;
    }

    static LRESULT Command(int id) {
        return SendMessageA(gMainWindow, WM_COMMAND, static_cast<WPARAM>(id), 0);
    }

    // The story choice of the preference file the start reads: 1 plays at the table; 2 with
    // the story; 0 starts without a preference file, as a new player's first start does.
    std::int16_t startStoryMode_ = 1;
    char dataDir_[MAX_PATH] = "";
    char key_[128] = "";
};
