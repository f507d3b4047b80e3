/*
 * Plays vertex animations from a JSON set on a mesh and checks frame timing, bad indexes,
 * mismatched meshes and malformed files. FromJson turns text into a set or logs an error and
 * returns nothing. The player picks an animation with Play, and each Step of the world advances
 * its clock and copies the current frame into the filter's mesh. The x of vertex 0 tells which
 * frame is shown.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "meshanim/MeshAnimationSet.h"
#include "meshanim/MeshAnimator.h"
#include "support/WorldFixture.h"

namespace {

using engine::Vector3;
using meshanim::MeshAnimationSet;
using meshanim::MeshAnimator;

// Two vertices; "Wave" loops over three frames at 8 fps, "Drop" holds
// its last of two frames at 4 fps. Vertex 0's x names the frame.
constexpr const char* kSet = R"({"vertexCount": 2, "animations": [
  {"name": "Wave", "fps": 8, "frames": [[[0,0,0],[0,1,0]], [[1,0,0],[0,1,0]], [[2,0,0],[0,1,0]]]},
  {"name": "Drop", "fps": 4, "loop": false, "frames": [[[5,0,0],[0,1,0]], [[6,0,0],[0,1,0]]]}]})";

// The mesh has two vertices to match the set's vertexCount, and both start at 9, a value no frame
// contains, so an untouched mesh is easy to recognise. The player gets a plain pointer to the set,
// while the fixture keeps ownership for the whole test.
class MeshAnimatorTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        set = MeshAnimationSet::FromJson(kSet, "Fan", "test");
        ASSERT_TRUE(set);
        auto* go = engine::GameObject::Create("Fan");
        filter = go->AddComponent<engine::MeshFilter>();
        auto mesh = std::make_unique<engine::Mesh>();
        mesh->vertices = {Vector3(9, 9, 9), Vector3(9, 9, 9)};
        filter->SetOwnedMesh(std::move(mesh));
        player = go->AddComponent<MeshAnimator>();
        player->animations = set.get();
    }
    float Shown() { return filter->sharedMesh->vertices[0].x; }

    std::unique_ptr<MeshAnimationSet> set;
    engine::MeshFilter* filter = nullptr;
    MeshAnimator* player = nullptr;
};

TEST_F(MeshAnimatorTest, PlaysTheAnimationOfTheIndexFrameByFrame) {
    ASSERT_TRUE(player->Play(0));
    EXPECT_EQ(Shown(), 0.0f) << "the first frame shows at once";
    std::string seen;
    for (int i = 0; i < 8; ++i) {
        // At 8 fps a step of 0.0625 s is half a frame. The eight steps reach 0.5, 1, 1.5, 2, 2.5,
        // 3, 3.5 and 4 frames; rounded down and wrapped at three this gives 0, 1, 1, 2, 2, 0, 0,
        // 1. The step is exact in binary, so frame edges are hit exactly.
        Step(0.0625f);
        seen += std::to_string(player->currentFrame());
    }
    EXPECT_EQ(seen, "01122001") << "a loop wraps to its first frame";
    EXPECT_TRUE(player->isPlaying());

    ASSERT_TRUE(player->Play(1));
    EXPECT_EQ(Shown(), 5.0f);
    Step(0.25f);
    EXPECT_EQ(Shown(), 6.0f);
    // Half a second at 4 fps is two more frames, past the end of a two-frame animation.
    Step(0.5f);
    EXPECT_EQ(Shown(), 6.0f) << "a one-shot holds its last frame";
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(MeshAnimatorTest, AnIndexOutOfRangeIsLoggedAndChangesNothing) {
    ASSERT_TRUE(player->Play(0));
    Step(0.15f);
    // These are the nearest values outside the valid indexes 0 and 1.
    for (int index : {-1, 2}) {
        EXPECT_FALSE(player->Play(index));
        EXPECT_EQ(player->currentIndex(), 0);
    }
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "MeshAnimator Fan: no animation 2 in a set of 2."));
}

TEST_F(MeshAnimatorTest, AMeshOfAnotherSizeIsNotDrawnButTheClockRuns) {
    auto mesh = std::make_unique<engine::Mesh>();
    mesh->vertices = {Vector3(9, 9, 9)};
    filter->SetOwnedMesh(std::move(mesh));
    ASSERT_TRUE(player->Play(0));
    // 0.15 s at 8 fps is 1.2 frames, so the clock stands on frame 1 although nothing was copied
    // into the one-vertex mesh.
    Step(0.15f);
    EXPECT_EQ(player->currentFrame(), 1);
    EXPECT_EQ(Shown(), 9.0f);
    EXPECT_EQ(log().Lines(engine::LogType::Error).size(), 1u) << "logged once";
}

// Each text breaks one rule, and why is only a part of the expected message. In the "positions"
// case the file promises two vertices but its frame lists one.
TEST(MeshAnimationSetTest, MalformedFilesAreRefusedWithALine) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"[1]", "not a JSON object."},
        {R"({"animations": []})", "\"vertexCount\" must be a whole number."},
        {R"({"vertexCount": -1, "animations": []})", "\"vertexCount\" is out of range."},
        {R"({"vertexCount": 1})", "\"animations\" must be a list."},
        {R"({"vertexCount": 1, "animations": [{"fps": 0, "frames": [[[0,0,0]]]}]})", "must lie in (0, 1000]"},
        {R"({"vertexCount": 1, "animations": [{"fps": 5, "frames": []}]})", "at least one frame"},
        {R"({"vertexCount": 2, "animations": [{"fps": 5, "frames": [[[0,0,0]]]}]})", "\"vertexCount\" positions"},
        {R"({"vertexCount": 1, "animations": [{"fps": 5, "frames": [[[0,"a",0]]]}]})", "not three numbers"},
        {R"({"vertexCount": 1, "animations": [{"fps": 5, "loop": 1, "frames": [[[0,0,0]]]}]})", "\"loop\""},
        {"{\"vertexCount\": 1,", "not valid JSON"},
    };
    testing_support::TestWorld world;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, an error left by an earlier case could satisfy the check of a later one.
        world.log().Clear();
        EXPECT_FALSE(MeshAnimationSet::FromJson(c.text, "x", "bad.meshanim.json"));
        EXPECT_TRUE(world.log().Contains(engine::LogType::Error, c.why));
    }
}

TEST(MeshAnimationSetTest, DeepNestingIsRefusedWithoutRecursion) {
    testing_support::TestWorld world;
    // The brackets are balanced, so the text is well formed and its depth is the only reason to
    // refuse it.
    const std::string deep = R"({"vertexCount": 1, "animations": )" + std::string(100000, '[') +
                             std::string(100000, ']') + "}";
    EXPECT_FALSE(MeshAnimationSet::FromJson(deep, "x", "deep.meshanim.json"));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "MeshAnimationSet deep.meshanim.json: not valid JSON"));
}

}  // namespace
