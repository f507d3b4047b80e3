/*
 * Checks the manager that owns the game's time scale, together with the component that freezes
 * time by scene name. Objects in a freeze list hold the effective scale at 0 while the requested
 * scale waits, and the engine's scale is brought into line on the next step, with a log line for
 * each correction. The tests therefore change something, step, and compare the two scales.
 */
#include "ui/time/TimeManager.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "support/SystemFixture.h"
#include "ui/time/TimeFreezer.h"

using engine::Time;

class TimeManagerTest : public testing_support::SystemFixture {
protected:
    // Counts corrections to whatever value, since only the start of each line is compared. The
    // cast is needed because the log is reached from a const method.
    int FixLines() const {
        int n = 0;
        for (const auto& line : const_cast<TimeManagerTest*>(this)->log().Lines())
            if (line.rfind("Fix TimeSale :", 0) == 0) ++n;
        return n;
    }
};

TEST_F(TimeManagerTest, ScaleWaitsWhileFrozenThenAppliesNextFrame) {
    engine::GameObject* modal = engine::GameObject::Create("modal");
    TimeManager::FreezeTime(modal);
    // Stored but not effective while the object holds the freeze; it surfaces as soon as the
    // freeze is lifted.
    TimeManager::SetScale(0.5f);
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    Step();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(FixLines(), 0);

    TimeManager::UnFreezeTime(modal);
    EXPECT_EQ(TimeManager::scale(), 0.5f);
    Step();
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(log().Count("Fix TimeSale :0.5"), 1);
    // Engine and manager now agree, so a further frame must log nothing.
    Step();
    EXPECT_EQ(FixLines(), 1);
}

// The limit is inclusive: 0.001 still counts as frozen, 0.0011 does not.
TEST_F(TimeManagerTest, IsTimeFreezeThreshold) {
    struct Case {
        float scale;
        bool frozen;
    };
    for (Case c : {Case{0.0f, true}, Case{0.001f, true}, Case{0.0011f, false}, Case{1.0f, false}}) {
        TimeManager::SetScale(c.scale);
        EXPECT_EQ(TimeManager::IsTimeFreeze(), c.frozen) << c.scale;
    }
    TimeManager::SetScale(0.0f);
    EXPECT_EQ(TimeManager::scale(), 0.0f);
}

TEST_F(TimeManagerTest, StrayWriteIsUndoneWithOneLogLine) {
    TimeManager::SetScale(1.0f);
    Step();
    Time::SetTimeScale(2.0f);
    Step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(log().Count("Fix TimeSale :1"), 1);
}

// Freezing twice leaves one entry, so a single release is enough; freezes are not counted per
// object.
TEST_F(TimeManagerTest, FreezeListHoldsEachObjectOnce) {
    engine::GameObject* modal = engine::GameObject::Create("modal");
    TimeManager::FreezeTime(modal);
    TimeManager::FreezeTime(modal);
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 1);
    TimeManager::UnFreezeTime(modal);
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 0);
    EXPECT_FALSE(TimeManager::IsTimeFreeze());
}

// The dead entry keeps time frozen until the manager's next frame drops it. The engine's scale
// follows one frame after that.
TEST_F(TimeManagerTest, DestroyedFrozenObjectIsPrunedAndScaleReturnsAFrameLater) {
    TimeManager::SetScale(1.0f);
    engine::GameObject* modal = engine::GameObject::Create("modal");
    TimeManager::FreezeTime(modal);
    engine::Object::DestroyImmediate(modal);
    EXPECT_TRUE(TimeManager::IsTimeFreeze());
    Step();  // prunes, but keeps 0 for this frame
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 0);
    Step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// Releasing a freeze with no manager does nothing, while reading the scale creates one. The new
// manager takes over the engine's current 0.75 instead of resetting it.
TEST_F(TimeManagerTest, UnFreezeNeverCreatesAndReadingCreatesNamedManager) {
    engine::GameObject* modal = engine::GameObject::Create("modal");
    TimeManager::UnFreezeTime(modal);
    EXPECT_EQ(TimeManager::UnSafeInstance(), nullptr);

    Time::SetTimeScale(0.75f);
    EXPECT_EQ(TimeManager::scale(), 0.75f);
    TimeManager* m = TimeManager::UnSafeInstance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->GetName(), "TimeManager");
    EXPECT_EQ(m->preTimeScale, 0.75f);
    EXPECT_EQ(m->gameObject()->scene(), world().PersistentScene());
}

TEST_F(TimeManagerTest, SecondPlacedManagerDestroysItself) {
    engine::GameObject* first = engine::GameObject::Create("first");
    first->AddComponent<TimeManager>();
    engine::GameObject* second = engine::GameObject::Create("second");
    auto* surplus = second->AddComponent<TimeManager>();
    engine::Ref<engine::GameObject> secondRef(second);
    engine::Ref<TimeManager> surplusRef(surplus);
    Time::SetTimeScale(3.0f);
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(TimeManager::Instance()->gameObject(), first);
    // Only the first manager corrected the stray scale.
    EXPECT_EQ(log().Count("Fix TimeSale :1"), 1);
}

// A keyword matches anywhere in the scene name, whatever its case, so "LEVEL" fits "Level3". An
// empty keyword fits any name, while an empty list never freezes.
TEST_F(TimeManagerTest, FreezerKeywordsMatchSceneNameCaseInsensitively) {
    struct Case {
        const char* scene;
        std::vector<std::string> keywords;
        bool frozen;
    };
    const Case cases[] = {
        {"Garage", {"garage"}, true},
        {"Cover", {"garage"}, false},
        {"Cover", {""}, true},
        {"Level3", {"xx", "LEVEL"}, true},
        {"Level3", {}, false},
    };
    for (const Case& c : cases) {
        engine::Scene scene = world().CreateScene(c.scene);
        world().SetActiveScene(scene);
        engine::GameObject* go = engine::GameObject::Create("freezer");
        // Kept inactive while the keywords are filled in, because the freezer decides on
        // activation.
        go->SetActive(false);
        auto* freezer = go->AddComponent<TimeFreezer>();
        freezer->freezeTimeSceneKeywords = c.keywords;
        go->SetActive(true);
        EXPECT_EQ(TimeManager::IsTimeFreeze(), c.frozen) << c.scene;
        // Deactivating the freezer lifts its freeze, which also leaves time running for the next
        // case.
        go->SetActive(false);
        EXPECT_FALSE(TimeManager::IsTimeFreeze()) << c.scene;
    }
}

TEST_F(TimeManagerTest, AlwaysFreezeWithoutUnfreezeStaysUntilDestroyed) {
    engine::GameObject* go = engine::GameObject::Create("freezer");
    go->SetActive(false);
    go->AddComponent<TimeFreezer>()->alwaysFreeze = true;
    go->SetActive(true);
    EXPECT_TRUE(TimeManager::IsTimeFreeze());
    go->SetActive(false);
    EXPECT_TRUE(TimeManager::IsTimeFreeze());
    // The destroy is deferred, so the first step lets it land and the second gives the manager a
    // pass to drop the dead entry.
    engine::Object::Destroy(go);
    Step();
    Step();
    EXPECT_FALSE(TimeManager::IsTimeFreeze());
}
