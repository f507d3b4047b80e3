/*
 * Checks that static batching merges quads below a root into one mesh per material and layer, and
 * that a projector reaches the points inside its volume. The batching tests build a small tree
 * with Piece, call Combine, then gather the renderers still enabled, which are the batches because
 * Combine switches off the ones it merged. Placement is checked by sending batch vertices back
 * through the root's transform and comparing them in world space.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/StaticBatchingUtility.h"
#include "support/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class StaticBatchingUtilityTest : public testing_support::WorldFixture {
protected:
    // The position is local to the parent, so a piece below another piece adds up both offsets.
    // Each piece is given a quad mesh of its own.
    GameObject* Piece(const char* name, GameObject* parent, Vector3 pos, engine::Material* material, int layer = 0) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(pos);
        go->SetLayer(layer);
        go->AddComponent<engine::MeshFilter>()->SetOwnedMesh(engine::Mesh::CreatePrimitive("Quad"));
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        return go;
    }
    // Works as a list of batches after Combine has run. Before that it would return the pieces'
    // own renderers.
    std::vector<engine::MeshRenderer*> Batches(GameObject* root) {
        std::vector<engine::MeshRenderer*> out;
        for (auto* r : root->GetComponentsInChildren<engine::MeshRenderer>())
            if (r->enabled()) out.push_back(r);
        return out;
    }
    engine::Material stone{"Standard"}, grass{"Standard"};
};

TEST_F(StaticBatchingUtilityTest, OneBatchPerMaterialAndLayerInTheRootsSpace) {
    stone.SetName("Stone");
    grass.SetName("Grass");
    auto* root = GameObject::Create("Road");
    // Moved off the origin so that vertices stored in world space by mistake would land 100 units
    // away.
    root->transform()->SetPosition(Vector3(100, 0, 0));
    auto* a = Piece("A", root, Vector3(0, 0, 0), &stone);
    auto* b = Piece("B", a, Vector3(0, 0, 10), &stone);  // nested, placed through its parent
    Piece("C", root, Vector3(5, 0, 0), &grass);
    Piece("D", root, Vector3(0, 0, 20), &stone, 8);
    auto* off = Piece("Off", root, Vector3(0, 0, 30), &stone);
    off->SetActive(false);

    // A and B share stone on layer 0, C is grass, and D is stone on layer 8, which makes three
    // groups.
    EXPECT_EQ(engine::StaticBatchingUtility::Combine(root), 3);
    const auto batches = Batches(root);
    ASSERT_EQ(batches.size(), 3u) << "every piece's own renderer is off";
    EXPECT_TRUE(a->GetComponent<engine::MeshRenderer>()->isPartOfStaticBatch());
    EXPECT_TRUE(off->GetComponent<engine::MeshRenderer>()->enabled()) << "inactive pieces stay out";

    // Batches follow the order of their first pieces, A, C and D, so index 0 is stone on layer 0
    // and index 2 is the one on layer 8.
    engine::MeshRenderer* stoneBatch = batches[0];
    EXPECT_EQ(stoneBatch->sharedMaterial(), &stone);
    EXPECT_EQ(stoneBatch->gameObject()->layer(), 0);
    EXPECT_EQ(stoneBatch->transform()->parent(), root->transform());
    engine::Mesh* mesh = stoneBatch->mesh();
    ASSERT_TRUE(mesh);
    // Two quads of 4 vertices and 6 indices each. B's vertices follow A's and take places 4 to 7.
    ASSERT_EQ(mesh->vertices.size(), 8u);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 12u);
    EXPECT_TRUE(mesh->IsValid());
    // B's quad sits 10 along z in the root's space; drawn through the root
    // it lands where B was.
    const Vector3 bCorner = b->transform()->TransformPoint(engine::Mesh::CreatePrimitive("Quad")->vertices[0]);
    EXPECT_LT(Vector3::Distance(stoneBatch->transform()->TransformPoint(mesh->vertices[4]), bCorner), 1e-4f);
    EXPECT_EQ(batches[2]->gameObject()->layer(), 8);

    EXPECT_EQ(engine::StaticBatchingUtility::Combine(root), 0) << "batched pieces and batches are not combined again";
}

TEST_F(StaticBatchingUtilityTest, ABatchSplitsBeforeTheVertexLimit) {
    auto* root = GameObject::Create("Field");
    // The smallest number of quads that exceeds the limit: with a limit of 100, 100 / 4 + 1 = 26
    // quads hold 104 vertices.
    const int quads = static_cast<int>(engine::StaticBatchingUtility::kMaxBatchVertices / 4) + 1;
    for (int i = 0; i < quads; ++i) Piece("Q", root, Vector3(static_cast<float>(i), 0, 0), &stone);
    EXPECT_EQ(engine::StaticBatchingUtility::Combine(root), 2);
    for (auto* r : Batches(root)) EXPECT_LE(r->mesh()->vertices.size(), engine::StaticBatchingUtility::kMaxBatchVertices);
}

// Uses plain TEST, so it makes its own world, which has to stand before the first GameObject is
// created.
TEST(ProjectorTest, ReachesWhatItsFrustumHoldsWhileEnabled) {
    testing_support::TestWorld world;
    auto* go = GameObject::Create("Lamp");
    go->transform()->SetPosition(Vector3(0, 10, 0));
    go->transform()->SetEulerAngles(Vector3(90, 0, 0));  // looking down
    auto* p = go->AddComponent<engine::Projector>();
    // Half of 90 degrees is 45, so at depth 10 the volume reaches 10 to each side: 9.9 is in and
    // 10.5 is out. The point at y = -15 lies 25 deep, beyond the far plane at 20.
    p->fieldOfView = 90.0f;
    p->farClipPlane = 20.0f;
    EXPECT_TRUE(p->Reaches(Vector3(0, 0, 0)));
    EXPECT_TRUE(p->Reaches(Vector3(9.9f, 0, 0))) << "45 degrees off the axis at 10 down";
    EXPECT_FALSE(p->Reaches(Vector3(10.5f, 0, 0)));
    EXPECT_FALSE(p->Reaches(Vector3(0, 11, 0))) << "behind it";
    EXPECT_FALSE(p->Reaches(Vector3(0, -15, 0))) << "past the far plane";
    p->orthographic = true;
    p->orthographicSize = 1.0f;
    // The size is a half width that does not grow with depth. This corner lies about 1.27 from the
    // axis, so the cross-section is a square and not a circle.
    EXPECT_TRUE(p->Reaches(Vector3(0.9f, 0, 0.9f)));
    EXPECT_FALSE(p->Reaches(Vector3(1.1f, 0, 0)));
    p->SetEnabled(false);
    // The same point was reached at the start, so the disabled state alone makes the difference.
    EXPECT_FALSE(p->Reaches(Vector3(0, 0, 0)));
}

}  // namespace
