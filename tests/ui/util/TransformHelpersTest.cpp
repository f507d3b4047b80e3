// The scene-object helpers: adjust, track, anchor, face, order by depth,
// mirror activity, replace, detach and grid arrangement.

#include <gtest/gtest.h>

#include "support/SystemFixture.h"
#include "ui/util/ActiveTrack.h"
#include "ui/util/AnchorLocalPosition.h"
#include "ui/util/AxisForward.h"
#include "ui/util/ChangeOrderByZ.h"
#include "ui/util/GridSetPosition.h"
#include "ui/util/Replace.h"
#include "ui/util/SetParent.h"
#include "ui/util/SetRootParent.h"
#include "ui/util/TransformAdjust.h"
#include "ui/util/TransformAdjustRandom.h"
#include "ui/util/TransformTrack.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The parent is set without keeping the world position, and the local position is written
// afterwards, so the vector is relative to the parent, or to the world for a root object.
GameObject* Make(const char* name, GameObject* parent = nullptr, Vector3 local = Vector3::zero) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(local);
    return go;
}

// Compares each axis with a small tolerance, since positions that went through rotations and
// parent transforms rarely match to the last bit.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

class TransformHelpersTest : public testing_support::SystemFixture {};

// One component is reconfigured step by step, and each step starts from the state the one before
// left, so the blocks can't be reordered. The first call relies on the component's defaults:
// position, own space, addition.
TEST_F(TransformHelpersTest, AdjustBySpaceAndCalculation) {
    GameObject* parent = Make("Parent", nullptr, Vector3(5, 0, 0));
    GameObject* go = Make("Thing", parent);
    go->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
    auto* adjust = go->AddComponent<TransformAdjust>();
    adjust->adjustValue = Vector3(0, 0, 1);
    adjust->Adjust();  // Self: along its own forward, which is world +x
    ExpectNear(go->transform()->localPosition(), Vector3(1, 0, 0));

    // Local space ignores the object's own 90 degree turn and adds along the parent's axes: (1, 0,
    // 0) + (0, 0, 1).
    adjust->targetSpace = TransformAdjustSpace::Local;
    adjust->Adjust();
    ExpectNear(go->transform()->localPosition(), Vector3(1, 0, 1));

    // Setting a world position overrides the parent's shift of 5 along x, so the object lands at x
    // 0 in the world and not at 5.
    adjust->targetSpace = TransformAdjustSpace::World;
    adjust->targetCaculation = TransformAdjustCalculation::SetValue;
    adjust->adjustValue = Vector3(0, 2, 0);
    adjust->Adjust();
    ExpectNear(go->transform()->position(), Vector3(0, 2, 0));

    // Multiplication works axis by axis: 1, 2, 3 times 2 gives 2, 4, 6. The unequal start values
    // would reveal a uniform scale.
    adjust->targetProperties = TransformProperties::Scale;
    adjust->targetCaculation = TransformAdjustCalculation::multiply;
    adjust->adjustValue = Vector3(2, 2, 2);
    go->transform()->SetLocalScale(Vector3(1, 2, 3));
    adjust->Adjust();
    ExpectNear(go->transform()->localScale(), Vector3(2, 4, 6));

    // The turn of 90 degrees from the start of the test is still in place, so adding 30 gives 120.
    adjust->targetProperties = TransformProperties::Rotaition;
    adjust->targetCaculation = TransformAdjustCalculation::Addition;
    adjust->adjustValue = Vector3(0, 30, 0);
    adjust->Adjust();
    EXPECT_NEAR(go->transform()->eulerAngles().y, 120.0f, 1e-3f);
}

// The object starts at the origin, so its position after the step equals the drawn value, which
// the component also leaves in adjustValue. Equal bounds on y leave no room for chance and must
// give exactly 2.
TEST_F(TransformHelpersTest, RandomAdjustDrawsWithinBounds) {
    GameObject* go = Make("Rock");
    auto* random = go->AddComponent<TransformAdjustRandom>();
    random->randomStartValue = Vector3(1, 2, 3);
    random->randomEndValue = Vector3(2, 2, 4);
    Step();
    const Vector3 p = go->transform()->localPosition();
    EXPECT_GE(p.x, 1.0f);
    EXPECT_LE(p.x, 2.0f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
    EXPECT_GE(p.z, 3.0f);
    EXPECT_LE(p.z, 4.0f);
    EXPECT_EQ(random->adjustValue, p);
}

TEST_F(TransformHelpersTest, TrackCopiesChosenAxesOnly) {
    GameObject* source = Make("Source", nullptr, Vector3(4, 5, 6));
    source->transform()->SetEulerAngles(Vector3(0, 40, 0));
    GameObject* follower = Make("Follower", nullptr, Vector3(1, 2, 3));
    auto* track = follower->AddComponent<TransformTrack>();
    // Reset runs before the fields are filled, so that it can't overwrite the values of the test.
    track->Reset();
    track->targetTrackPositionTransform = source;
    track->targetTrackRotationTransform = source;
    // Only a flag of 1 copies its axis. The 0.5 on z neither copies nor blends: the follower keeps
    // z 3, where a blend would give 4.5.
    track->trackPositionFlag = Vector3(1, 0, 0.5f);
    track->trackRotationFlag = Vector3(0, 1, 0);
    Step();
    ExpectNear(follower->transform()->position(), Vector3(4, 2, 3));
    EXPECT_NEAR(follower->transform()->eulerAngles().y, 40.0f, 1e-3f);
    ExpectNear(track->tempValue, Vector3::zero);
}

TEST_F(TransformHelpersTest, AnchorMovesTheObjectButNotItsChildren) {
    GameObject* parent = Make("Parent", nullptr, Vector3(0, 10, 0));
    GameObject* go = Make("Panel", parent, Vector3(3, 4, 5));
    GameObject* child = Make("Child", go, Vector3(1, 1, 1));
    // Taken before the move, as the reference for the child: (0, 10, 0) + (3, 4, 5) + (1, 1, 1) =
    // (4, 15, 6).
    const Vector3 childWorld = child->transform()->position();
    auto* anchor = go->AddComponent<AnchorLocalPosition>();
    // An axis with 1 keeps its local value and an axis with 0 goes to 0. The object drops by 4, so
    // the child's local y has to rise from 1 to 5 to hold its place in the world.
    anchor->anchorValue = Vector3(1, 0, 1);
    anchor->SetToAnchorPositionWithoutChangeChildren();
    ExpectNear(go->transform()->localPosition(), Vector3(3, 0, 5));
    ExpectNear(child->transform()->position(), childWorld);
}

TEST_F(TransformHelpersTest, AxisForwardFacesAndRolls) {
    GameObject* target = Make("Target", nullptr, Vector3(10, 0, 0));
    GameObject* go = Make("Arrow");
    auto* face = go->AddComponent<AxisForward>();
    face->targetTransform = target;
    // The roll turns about the forward axis, so it must leave the facing untouched. The check of
    // up takes the absolute value, which leaves the direction of the roll open.
    face->rotationAdjust = 90.0f;
    Step();
    ExpectNear(go->transform()->forward(), Vector3(1, 0, 0));
    // Rolled a quarter turn about forward: up now points along world -z or +z.
    EXPECT_NEAR(std::fabs(go->transform()->up().z), 1.0f, 1e-4f);
}

// The greatest local z gets sibling index 0. Creation order puts a first, while the sorted order
// puts it last, so index 0 for a proves that no sorting has happened yet.
TEST_F(TransformHelpersTest, ChangeOrderByZPutsFarChildrenFirst) {
    GameObject* root = Make("Root");
    GameObject* a = Make("a", root, Vector3(0, 0, 1));
    GameObject* b = Make("b", root, Vector3(0, 0, 3));
    GameObject* c = Make("c", root, Vector3(0, 0, 2));
    root->AddComponent<ChangeOrderByZ>();
    Step(0.05f, 2);
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 0);  // not taken yet
    Step(0.1f);  // taken after this frame's update, sorted from the next
    Step();
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);
    // The order is not fixed after the first sort: a child that moves in depth is placed anew in
    // the next frame.
    a->transform()->SetLocalPosition(Vector3(0, 0, 9));
    Step();
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 0);
}

TEST_F(TransformHelpersTest, ActiveTrackMirrorsOwnFlag) {
    GameObject* watched = Make("Watched");
    GameObject* same = Make("Same");
    GameObject* inverse = Make("Inverse");
    GameObject* tracker = Make("Tracker");
    // The tracker is switched off before the component is added, which delays its awakening until
    // the lists are filled. Both followers start active, so the inverse one has to be switched off
    // right on activation, without a step.
    tracker->SetActive(false);
    auto* track = tracker->AddComponent<ActiveTrack>();
    track->detectItem = watched;
    // The null entry checks that an empty slot in the list is tolerated.
    track->sameActiveItems = {same, nullptr};
    track->inverseActiveItems = {inverse};
    tracker->SetActive(true);  // created (awoken) here
    EXPECT_TRUE(same->activeSelf());
    EXPECT_FALSE(inverse->activeSelf());
    watched->SetActive(false);
    Step();
    EXPECT_FALSE(same->activeSelf());
    EXPECT_TRUE(inverse->activeSelf());
}

TEST_F(TransformHelpersTest, ReplaceAndDetach) {
    GameObject* parent = Make("Parent", nullptr, Vector3(1, 0, 0));
    GameObject* model = Make("Model");
    model->SetActive(false);
    GameObject* holder = Make("Holder", parent, Vector3(0, 2, 0));
    // An inactive holder keeps Replace from awakening before replaceObj is set.
    holder->SetActive(false);
    holder->AddComponent<Replace>()->replaceObj = model;
    // The holder is destroyed during the step. The reference turns false then, while the raw
    // pointer must no longer be used.
    engine::Ref<GameObject> holderRef(holder);
    holder->SetActive(true);
    Step();
    EXPECT_FALSE(holderRef);
    // A single child means that the holder is gone and exactly one object took its place, at the
    // holder's world position (1, 0, 0) + (0, 2, 0).
    ASSERT_EQ(parent->transform()->childCount(), 1);
    ExpectNear(parent->transform()->GetChild(0)->position(), Vector3(1, 2, 0));

    // Without a replacement the object must survive, and the error names it.
    GameObject* lonely = Make("Lonely", parent, Vector3(0, 0, 3));
    lonely->AddComponent<Replace>();
    Step();
    EXPECT_TRUE(engine::Ref<GameObject>(lonely));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Lonely has nothing to be replaced with."));

    // SetRootParent detaches while it is being added, whereas SetParent waits for the step. Both
    // keep the world position, so the parent's x of 1 moves into the object's own position.
    GameObject* early = Make("Early", parent, Vector3(0, 1, 0));
    early->AddComponent<SetRootParent>();
    EXPECT_EQ(early->transform()->parent(), nullptr);
    ExpectNear(early->transform()->position(), Vector3(1, 1, 0));
    GameObject* late = Make("Late", parent, Vector3(0, 0, 1));
    late->AddComponent<SetParent>();
    EXPECT_NE(late->transform()->parent(), nullptr);
    Step();
    EXPECT_EQ(late->transform()->parent(), nullptr);
    ExpectNear(late->transform()->position(), Vector3(1, 0, 1));
}

TEST_F(TransformHelpersTest, GridCentresAndClosesGaps) {
    GameObject* root = Make("Grid");
    std::vector<GameObject*> kids;
    for (int i = 0; i < 7; ++i) kids.push_back(Make("c", root));
    auto* grid = root->AddComponent<GridSetPosition>();
    // Children fill columns along x, then rows along z, then layers along y. Six fit in a layer,
    // so seven need two, and centring starts at x -(3-1)*10/2 = -10, y -(2-1)*5/2 = -2.5 and z
    // -(2-1)*20/2 = -10. Child 4 is column 1, row 1; child 6 opens the second layer.
    grid->Reset();
    grid->centerPosition = true;
    grid->columnCount = 3;
    grid->rowCount = 2;
    grid->offset = Vector3(10, 5, 20);
    Step();
    ExpectNear(grid->startPosition, Vector3(-10, -2.5f, -10));
    ExpectNear(kids[0]->transform()->localPosition(), Vector3(-10, -2.5f, -10));
    ExpectNear(kids[4]->transform()->localPosition(), Vector3(0, -2.5f, 10));
    ExpectNear(kids[6]->transform()->localPosition(), Vector3(-10, 2.5f, -10));
    EXPECT_EQ(grid->activeCount, 7);
    EXPECT_FALSE(grid->CheckNeedSortPosition());

    // Inactive children take no cell, so later ones move up: child 2 gets cell 1 and child 6 gets
    // cell 5. Six children fit in one layer, which centres y at 0.
    kids[1]->SetActive(false);
    Step();
    EXPECT_EQ(grid->activeCount, 6);
    ExpectNear(kids[2]->transform()->localPosition(), Vector3(0, 0, -10));
    ExpectNear(kids[6]->transform()->localPosition(), Vector3(10, 0, 10));
}

TEST_F(TransformHelpersTest, GridWithoutColumnsPlacesNothing) {
    GameObject* root = Make("Grid");
    GameObject* kid = Make("c", root, Vector3(7, 7, 7));
    auto* grid = root->AddComponent<GridSetPosition>();
    grid->Reset();
    // Zero columns leave no cell to put a child in. The child must keep its place over several
    // frames, and no error may be logged.
    grid->columnCount = 0;
    Step(0.1f, 3);
    ExpectNear(kid->transform()->localPosition(), Vector3(7, 7, 7));
    EXPECT_TRUE(log().Lines(engine::LogType::Error).empty());
}
