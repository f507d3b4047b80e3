// Worlds that overlap or end out of order: each keeps its own object slots,
// clocks and random numbers, and "current" never points at a world that is
// gone.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::World;

// Records, at its end, which world was current and whether its own handle
// still resolved there.
class EndProbe : public engine::MonoBehaviour {
public:
    static inline std::vector<std::string>* sink = nullptr;
    void OnDestroy() override {
        const bool own = Ref<EndProbe>(this).Get() == this;
        sink->push_back(gameObject()->name() + (World::Current() == home ? " home" : " away") +
                        (own ? " resolves" : " lost"));
    }
    World* home = nullptr;
};

std::unique_ptr<World> MakeWorld(uint32_t seed) {
    engine::WorldSettings settings;
    settings.randomSeed = seed;
    auto world = std::make_unique<World>(settings);
    world->types().Register<EndProbe, engine::MonoBehaviour>("EndProbe");
    return world;
}

EndProbe* Probe(World& world, const char* name) {
    auto* probe = GameObject::Create(name)->AddComponent<EndProbe>();
    probe->home = &world;
    return probe;
}

TEST(WorldLifetime, AHandleOfOneWorldReadsAsNoneInAnother) {
    std::vector<std::string> ends;
    EndProbe::sink = &ends;
    auto first = MakeWorld(1);
    Ref<GameObject> inFirst(GameObject::Create("A"));
    ASSERT_TRUE(inFirst);
    auto second = MakeWorld(2);
    // Slot 1 of the second world's table is taken too, with the same
    // generation: only the table tells the handles apart.
    Ref<GameObject> inSecond(GameObject::Create("B"));
    EXPECT_FALSE(inFirst);
    ASSERT_TRUE(inSecond);
    EXPECT_EQ(inSecond->name(), "B");
    EXPECT_NE(inFirst.GetHandle(), inSecond.GetHandle());
    second.reset();
    EXPECT_TRUE(inFirst);
    EXPECT_FALSE(inSecond);
}

TEST(WorldLifetime, WorldsEndingOutOfOrderLeaveNoDanglingCurrent) {
    std::vector<std::string> ends;
    EndProbe::sink = &ends;
    auto first = MakeWorld(11);
    Probe(*first, "first");
    const int firstDraw = engine::Random::Range(0, 1 << 30);
    auto second = MakeWorld(22);
    Probe(*second, "second");
    auto third = MakeWorld(11);
    EXPECT_EQ(engine::Random::Range(0, 1 << 30), firstDraw) << "third is seeded like first";

    // The oldest ends first: its own objects see their world during its
    // teardown, and the newest stays current afterwards.
    World* thirdWorld = third.get();
    first.reset();
    EXPECT_EQ(World::Current(), thirdWorld);
    third.reset();
    EXPECT_EQ(World::Current(), second.get());
    second.reset();
    EXPECT_EQ(World::Current(), nullptr);
    EXPECT_EQ(ends, (std::vector<std::string>{"first home resolves", "second home resolves"}));
}

TEST(WorldLifetime, AnObjectOutlivingItsWorldEndsQuietly) {
    std::unique_ptr<engine::Object> kept;
    {
        auto world = MakeWorld(3);
        kept = std::make_unique<engine::Object>();
        EXPECT_NE(kept->GetHandle().index, 0u);
    }
    auto later = MakeWorld(4);
    auto fresh = std::make_unique<engine::Object>();
    EXPECT_EQ(later->objectTable().Resolve(kept->GetHandle()), nullptr);
    EXPECT_EQ(engine::ObjectTable::Lookup(fresh->GetHandle()), fresh.get());
    kept.reset();  // its table is gone: nothing to give the slot back to
    EXPECT_EQ(engine::ObjectTable::Lookup(fresh->GetHandle()), fresh.get());
}

TEST(WorldLifetime, AnObjectMadeWithNoWorldHasNoHandle) {
    ASSERT_EQ(World::Current(), nullptr);
    ::testing::internal::CaptureStderr();
    engine::Object loose;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(loose.GetHandle(), engine::Handle{});
    EXPECT_NE(err.find("An object was made with no world"), std::string::npos) << err;
}

}  // namespace
