/*
 * Follows a bus stop from its first frame until its last passenger is inside. A stop is built with
 * passengers, thins them out, announces itself as one good, and on ParkOK sends them along the
 * marker's path one after another. It then reports that boarding is over and destroys itself.
 * LevelProbe stands in for the level and records both notifications in order. The last test drives
 * a single passenger directly to check where on the path it starts.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/objects/BusParkMission.h"
#include "game/objects/BusRoadInfo.h"
#include "game/objects/DancePeople.h"
#include "notify/NotificationCenter.h"
#include "support/SystemFixture.h"

namespace {

using engine::Vector3;

class LevelProbe : public engine::MonoBehaviour {
public:
    std::vector<std::string> heard;
    void GoodAdd(notify::Notification*) { heard.push_back("GoodAdd"); }
    void BusPeopleGoInOver(notify::Notification*) { heard.push_back("BusPeopleGoInOver"); }
};

class BusStopTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        // The registered method names must equal the notification names used below, because that
        // is how the centre finds what to call.
        world().types().Register<LevelProbe, engine::MonoBehaviour>("LevelProbe")
            .Method("GoodAdd", &LevelProbe::GoodAdd)
            .Method("BusPeopleGoInOver", &LevelProbe::BusPeopleGoInOver);
        level = engine::GameObject::Create("Level")->AddComponent<LevelProbe>();
        auto& center = notify::NotificationCenter::DefaultCenter();
        center.AddObserver(level, "GoodAdd");
        center.AddObserver(level, "BusPeopleGoInOver");
    }

    // A stop with `n` passengers standing in a row at z = -2.
    BusParkMission* MakeStop(int n) {
        auto* stop = engine::GameObject::Create("Stop");
        // The stop is filled while inactive, so its first frame sees the complete passenger list.
        stop->SetActive(false);
        auto* mission = stop->AddComponent<BusParkMission>();
        for (int i = 0; i < n; ++i) {
            auto* p = engine::GameObject::Create("P" + std::to_string(i));
            // The passengers stand 0.2 apart along x, so seven of them reach from x = 0 to x =
            // 1.2.
            p->transform()->SetPosition(Vector3(static_cast<float>(i) * 0.2f, 0, -2));
            mission->list.emplace_back(p->AddComponent<DancePeople>());
        }
        stop->SetActive(true);
        return mission;
    }
    // A marker whose boarding path runs from `from` to `to` (the last point).
    engine::GameObject* MakeMarker(std::vector<Vector3> path, bool withInfo = true) {
        auto* cube = engine::GameObject::Create("ParkCube");
        // A marker without path information is a different case from one whose path is empty; the
        // error table below expects a separate message for each.
        if (!withInfo) return cube;
        auto* info = cube->AddComponent<BusRoadInfo>();
        for (const Vector3& p : path) {
            auto* point = engine::GameObject::Create("point");
            point->transform()->SetPosition(p);
            info->list.emplace_back(point->transform());
        }
        return cube;
    }
    static int Active(const BusParkMission& m) {
        int n = 0;
        for (const auto& p : m.list) n += p && p->gameObject()->activeSelf();
        return n;
    }

    LevelProbe* level = nullptr;
};

TEST_F(BusStopTest, KeepsThreeOrFourOfSevenAndAnnouncesOneGood) {
    // The number kept may be 3 or 4 and can differ between stops, so the check is repeated on
    // several fresh ones.
    for (int run = 0; run < 4; ++run) {
        BusParkMission* m = MakeStop(7);
        Step(0.02f);
        EXPECT_TRUE(m->list.size() == 3 || m->list.size() == 4) << m->list.size();
        level->heard.clear();
        Step(0.05f);
        // The announcement is due 0.1 s after the first frame. At 0.05 s the list must still be
        // empty, and the two steps that follow carry the time to 0.15 s.
        EXPECT_TRUE(level->heard.empty());
        Step(0.05f, 2);
        EXPECT_EQ(level->heard, (std::vector<std::string>{"GoodAdd"})) << "0.1 s after its first frame";
        // The stop is removed before the next pass, so it cannot post into that pass's record.
        engine::Object::DestroyImmediate(m->gameObject());
    }
}

TEST_F(BusStopTest, PassengersBoardOneByOneThenTheStopReportsAndGoes) {
    BusParkMission* m = MakeStop(7);
    Step(0.2f);
    m->ParkOK(MakeMarker({Vector3(0, 0, 0), Vector3(0, 0, 1)}));
    EXPECT_EQ(m->transform()->localScale(), Vector3::zero) << "the stop vanishes";
    EXPECT_TRUE(m->list[0]->walkToTarget);
    EXPECT_FALSE(m->list[1]->walkToTarget);
    // Nineteen steps make 1.9 s, just short of the 2 s between passengers. The next two steps
    // bring the total to 2.1 s, clear of rounding at the boundary.
    Step(0.1f, 19);
    EXPECT_EQ(m->nowindex(), 0);
    Step(0.1f, 2);  // 2 s after the first: the second one is on its way
    EXPECT_EQ(m->nowindex(), 1);
    EXPECT_TRUE(m->list[1]->walkToTarget);
    engine::Ref<BusParkMission> ref(m);
    // The loop ends when the stop destroys itself. The limit of 400 steps, or 20 s, keeps a stop
    // that never finishes from hanging the test.
    for (int i = 0; i < 400 && ref; ++i) Step(0.05f);
    EXPECT_FALSE(ref) << "the stop removed itself";
    // Only the last entry is compared, because the stop's own GoodAdd may stand before it in the
    // record.
    EXPECT_EQ(level->heard.back(), "BusPeopleGoInOver");
}

TEST_F(BusStopTest, BadStopsAndPathsAreLoggedAndTheMissionStillEnds) {
    struct Case {
        int passengers;
        bool withInfo;
        std::vector<Vector3> path;
        const char* error;
    };
    // Each row breaks one condition: too few passengers, no path component, a path of one point,
    // and a path of none. In all of them the level must still be told that boarding ended, or the
    // mission could not go on.
    const Case cases[] = {
        {3, true, {Vector3(0, 0, 0), Vector3(0, 0, 1)}, "BusParkMission Stop: 3 passengers; a stop needs more than 4."},
        {7, false, {}, "BusParkMission Stop: the vehicle has no boarding path; its passengers board at once."},
        {7, true, {Vector3(0, 0, 1)}, "the boarding path has one point; the passenger walks straight to it."},
        {7, true, {}, "the boarding path has no points; the passenger counts as inside."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        log().Clear();
        level->heard.clear();
        BusParkMission* m = MakeStop(c.passengers);
        Step(0.2f);
        // Even a stop with too few passengers must keep at least one, so that there is someone to
        // board.
        EXPECT_GE(m->list.size(), 1u);
        engine::Ref<BusParkMission> ref(m);
        m->ParkOK(MakeMarker(c.path, c.withInfo));
        for (int i = 0; i < 400 && ref; ++i) Step(0.05f);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.error));
        EXPECT_FALSE(ref);
        EXPECT_EQ(level->heard.back(), "BusPeopleGoInOver");
    }
}

TEST_F(BusStopTest, APassengerBeyondTheLastPointWalksOnlyTheLastTwo) {
    auto* p = engine::GameObject::Create("P")->AddComponent<DancePeople>();
    std::vector<engine::Ref<engine::Transform>> path;
    for (float z : {0.0f, 2.0f, 4.0f}) {
        auto* point = engine::GameObject::Create("point");
        point->transform()->SetPosition(Vector3(0, 0, z));
        path.emplace_back(point->transform());
    }
    // The points lie at z = 0, 2 and 4. From x = 1 the passenger is on the positive side of the
    // last point, so it starts at index 1 from where it stands. From x = -1 it is placed on the
    // first point and starts at index 0.
    struct Case {
        Vector3 at;
        int firstPoint;
        Vector3 startsAt;
    };
    // The last point faces +z, so its local x is the world x.
    for (const Case& c : {Case{Vector3(1, 0, 3), 1, Vector3(1, 0, 3)}, Case{Vector3(-1, 0, 3), 0, Vector3(0, 0, 0)}}) {
        // One passenger serves both cases, so its point index and active state are reset before
        // each walk.
        p->nowPoint = 0;
        p->gameObject()->SetActive(true);
        p->transform()->SetPosition(c.at);
        p->WalkToTarget(path);
        EXPECT_EQ(p->nowPoint, c.firstPoint);
        EXPECT_EQ(p->transform()->position(), c.startsAt);
    }
    // The walk finished here is that of the second case, which covers the whole path from index 0.
    for (int i = 0; i < 600 && p->walkToTarget; ++i) Step(0.05f);
    EXPECT_FALSE(p->gameObject()->activeSelf()) << "inside once the path is walked";
    // All path points are at height 0, so a positive y can only come from the climb at the end.
    EXPECT_GT(p->transform()->position().y, 0.0f) << "climbed in at the last point";
}

}  // namespace
