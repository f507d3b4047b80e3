#pragma once
// A fresh device for each test: every fact back to its default, the data
// folder in a temporary folder, the log captured.

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/log/Debug.h"
#include "platform/engine/prefs/TempFolder.h"

namespace enginetest {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Application::ResetForTests();
        engine::Application::SetPersistentDataPath(folder.path());
    }
    void TearDown() override {
        engine::Application::ResetForTests();
        engine::Debug::SetConsoleEnabled(true);
    }

    TempFolder folder;
    engine::CapturedLog log;
};

}  // namespace enginetest
