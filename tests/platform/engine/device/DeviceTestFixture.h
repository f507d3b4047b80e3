#pragma once
// A fresh device for each test: a fresh world (so every fact starts at its
// default), the data folder in a temporary folder, the log captured.

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/log/Debug.h"
#include "platform/engine/prefs/TempFolder.h"
#include "support/WorldFixture.h"

namespace enginetest {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetPersistentDataPath(folder.path()); }

    testing_support::TestWorld world;
    TempFolder folder;
    engine::CapturedLog log;
};

}  // namespace enginetest
