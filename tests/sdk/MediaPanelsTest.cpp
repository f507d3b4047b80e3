// The media development panels: copying streaming assets into the
// promotion cache through file links, the typed folder and file checks,
// the video buttons and the speed steps.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/net/NetSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "promotion/cache/PromotCache.h"
#include "sdk/demo/LogApplicationPath.h"
#include "sdk/demo/MedaiPlayerTestDemo.h"
#include "SdkFixture.h"

namespace sdk_test {
namespace {

namespace fs = std::filesystem;

// Drives two demo panels against a small streaming folder that is built anew for each test.
// LogApplicationPath reports into an input field, so its cache copies are judged by the text it
// leaves there and by the files on disk. MedaiPlayerTestDemo is judged by its public fields, its
// button labels and the log. Paths must be set on engine::Application before a panel does its
// work, which is why SetUp does it.
class MediaPanelsTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        streaming_ = dataDir() / "streaming";
        // Makes both levels in one call. It has to come before the writes, because std::ofstream
        // creates no folders.
        fs::create_directories(streaming_ / "sub");
        std::ofstream(streaming_ / "a.png") << "PNG";
        std::ofstream(streaming_ / "sub" / "c.mp4") << "MP4";
        // Lies beside the streaming folder, so "../outside.txt" leads to a file that exists and
        // its refusal can't be mistaken for a missing file.
        std::ofstream(dataDir() / "outside.txt") << "secret";
        engine::Application::SetStreamingAssetsPath(streaming_.string());
        engine::Application::SetTemporaryCachePath((dataDir() / "tmp").string());
    }
    fs::path streaming_;
};

TEST_F(MediaPanelsTest, CopiesStreamingAssetsIntoTheCacheAndSaysWhatFailed) {
    engine::GameObject* go = engine::GameObject::Create("Paths");
    auto* panel = go->AddComponent<LogApplicationPath>();
    auto* box = go->AddComponent<engine::InputField>();
    box->SetLineType(engine::InputField::LineType::MultiLineNewline);
    panel->infoText = engine::Ref<engine::InputField>(box);
    // One item per outcome: a copy that works, a source that is missing, a path that leaves the
    // folder, and a readable source whose write to the cache is expected to fail.
    panel->ItemPaths = {"a.png", "missing.png", "../outside.txt", "sub/c.mp4"};
    panel->TryToCacheItem();
    // Copying spreads over frames, so the text is complete only after some steps.
    for (int i = 0; i < 20; ++i) Step();
    const std::string& text = box->text();
    const std::string cache = PromotSystem::PromotCache::CachesDir();
    EXPECT_NE(text.find("Start ToCache Item Count:4"), std::string::npos) << text;
    EXPECT_NE(text.find("WriteItemToCache:  file://" + streaming_.string() + "/a.png"), std::string::npos) << text;
    EXPECT_NE(text.find("Write ToCache File :" + cache + "a.png"), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(fs::path(cache) / "a.png"));
    EXPECT_NE(text.find("www.error:     file not found"), std::string::npos) << text;
    EXPECT_NE(text.find("www.error:     file outside the allowed folder"), std::string::npos) << text;
    EXPECT_NE(text.find("Write ToCache File Error:sub/c.mp4"), std::string::npos) << text;
    // The closing count is the number of items listed, not of copies made: it is 4 although three
    // items failed.
    EXPECT_NE(text.find("End ToCache Item Count:4"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(fs::path(cache) / "outside.txt"));

    panel->LogApplicationPathInfo();
    // rfind with position 0 matches at the very start only, so this is a "begins with" check.
    EXPECT_EQ(box->text().rfind("CachesDir:          \n  " + cache + " ->Time  ", 0), 0u) << box->text();
}

TEST_F(MediaPanelsTest, TypedPathsAreTakenOnlyWhenTheyExist) {
    auto* demo = engine::GameObject::Create("Demo")->AddComponent<MedaiPlayerTestDemo>();
    const std::string folder = streaming_.string();
    const std::string file = (streaming_ / "a.png").string();
    struct Case {
        std::string text;
        bool folder;
        bool taken;
    } cases[] = {
        {folder, true, true},
        {file, false, true},
        {(dataDir() / "nope").string(), true, false},
        {file, true, false},
        {folder, false, false},
        {folder + std::string("\0/x", 3), true, false},
        {"", false, false},
    };
    // The row with "\0/x" keeps its zero byte because the length 3 is given. Cut at that byte it
    // would name the existing folder, so the whole string has to be judged.
    for (const Case& c : cases) {
        // Both fields are reset for each row, so a refused text shows as "kept" and nothing
        // carries over from the row before.
        demo->videoFolder = "kept";
        demo->currentVideoName = "kept";
        if (c.folder)
            demo->OnFolderEdited(c.text);
        else
            demo->OnVideoFileEdited(c.text);
        EXPECT_EQ(c.folder ? demo->videoFolder : demo->currentVideoName, c.taken ? c.text : "kept") << c.text;
    }
}

TEST_F(MediaPanelsTest, ButtonsListTheFolderAndSpeedsWrap) {
    engine::GameObject* go = engine::GameObject::Create("Demo");
    auto* demo = go->AddComponent<MedaiPlayerTestDemo>();
    std::vector<engine::Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* b = engine::GameObject::Create("B" + std::to_string(i));
        buttons.push_back(b->AddComponent<engine::Button>());
        engine::GameObject::Create("Label")->transform()->SetParent(b->transform());
        b->transform()->GetChild(0)->gameObject()->AddComponent<engine::Text>();
        demo->buttons.push_back(engine::Ref<engine::Button>(buttons.back()));
    }
    Step();
    demo->ScanVideoFile(streaming_.string(), false);
    // a.png is passed over, and the video in the subfolder is listed relative to the scanned
    // folder.
    ASSERT_EQ(demo->videoFiles, std::vector<std::string>{"sub/c.mp4"});
    auto label = [&](int i) { return buttons[i]->gameObject()->GetComponentInChildren<engine::Text>()->text(); };
    EXPECT_EQ(label(0), "c.mp4");
    EXPECT_EQ(label(2), "Null");
    buttons[2]->onClick.Invoke();
    // Button 2 has no video behind it: the message gives its index and the list size, 2/1.
    EXPECT_TRUE(log().Contains("OnPlayVideoButtonClick. error button Index:(2/1): "));
    buttons[0]->onClick.Invoke();
    EXPECT_EQ(demo->currentVideoName, (streaming_ / "sub" / "c.mp4").string());

    struct Case {
        float from;
        float to;
    } cases[] = {{4.0f, 0.5f}, {3.0f, 0.5f}, {1.0f, 2.0f}, {0.5f, 1.0f}};
    for (const Case& c : cases) {
        demo->currentSpeed = c.from;
        demo->NextSpeed();
        EXPECT_EQ(demo->currentSpeed, c.to) << c.from;
    }
    // The last row above left the speed at 1.0, which is what the final check relies on.
    // Reordering the rows would change that value.
    demo->speedList.clear();
    demo->NextSpeed();
    EXPECT_EQ(demo->currentSpeed, 1.0f) << "no speeds: nothing changes";
}

}  // namespace
}  // namespace sdk_test
