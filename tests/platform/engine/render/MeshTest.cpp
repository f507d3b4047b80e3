/*
 * Checks mesh building from two sides. The first test walks the triangles of each built-in
 * primitive and compares winding and bounds with a table. The fixture tests feed JSON to the
 * loader, either through files written below a private resource root or as text handed straight to
 * Mesh::FromJson, and read refusals back from the captured log. The resource root is static state
 * shared by the process, so the fixture sets it before a load and puts it back afterwards.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/EngineRenderTypes.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldFixture.h"

namespace {

using engine::Mesh;
using engine::Vector3;

// The size is the full width of the bounds, not half of it. A z of 0 marks a flat mesh, which
// selects another outward test below.
struct PrimitiveCase {
    const char* name;
    Vector3 size;
    int subMeshes;
};

// Every built-in mesh is whole, sized as documented and wound so each
// face looks away from the middle (all of them are convex).
TEST(MeshTest, PrimitivesAreClosedAndFaceOutwards) {
    const PrimitiveCase cases[] = {{"Box", {1, 1, 1}, 1},
                                   {"Sphere", {1, 1, 1}, 1},
                                   {"Cylinder", {1, 2, 1}, 1},
                                   {"Wheel", {0.25f, 1, 1}, 2},
                                   {"Quad", {1, 1, 0}, 1}};
    for (const PrimitiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = Mesh::CreatePrimitive(c.name);
        ASSERT_TRUE(mesh);
        EXPECT_TRUE(mesh->IsValid());
        EXPECT_EQ(mesh->subMeshCount(), c.subMeshes);
        const Vector3 size = mesh->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-4f);
        EXPECT_NEAR(size.y, c.size.y, 1e-4f);
        EXPECT_NEAR(size.z, c.size.z, 1e-4f);
        EXPECT_EQ(mesh->normals.size(), mesh->vertices.size());
        EXPECT_EQ(mesh->uv.size(), mesh->vertices.size());
        // The middle of the bounds stands in for a point inside the mesh, which holds because the
        // solids are convex.
        const Vector3 middle = mesh->bounds().center;
        int inward = 0, faces = 0;
        for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
            const auto& t = mesh->GetTriangles(sub);
            // Written as i + 2 < size so that an empty list ends at once; size() - 2 would wrap
            // round in unsigned arithmetic.
            for (size_t i = 0; i + 2 < t.size(); i += 3) {
                const Vector3 a = mesh->vertices[t[i]], b = mesh->vertices[t[i + 1]],
                              d = mesh->vertices[t[i + 2]];
                // The sign of this normal follows the order of the corners, so swapping two of
                // them flips it. Its length is twice the triangle's area.
                const Vector3 n = Vector3::Cross(b - a, d - a);
                // A triangle whose corners fall together has no direction. Its dot product would
                // be about 0 and count as inward, so it is left out.
                if (n.magnitude() < 1e-7f) continue;
                ++faces;
                // On a solid, the way from the middle to the triangle's centroid points outwards.
                // A quad's middle lies in its own plane, which would make the dot product 0, so
                // its front is required to look along -z instead.
                const Vector3 out = c.size.z == 0 ? Vector3(0, 0, -1) : (a + b + d) * (1.0f / 3) - middle;
                if (Vector3::Dot(n, out) <= 0.0f) ++inward;
            }
        }
        // Without this, a mesh whose triangles were all skipped would pass the inward check.
        EXPECT_GT(faces, 0);
        EXPECT_EQ(inward, 0);
    }
    EXPECT_FALSE(Mesh::CreatePrimitive("Teapot"));
}

class MeshFileTest : public testing_support::WorldFixture {
protected:
    // Resource names resolve below resources/, so "Meshes/Ramp" is the file
    // resources/Meshes/Ramp.mesh.json under this root.
    void SetUp() override {
        root_ = dataDir() / "assets";
        std::filesystem::create_directories(root_ / "resources/Meshes");
        engine::Resources::SetRoot(root_);
        engine::RegisterEngineRenderTypes(world().types());
    }
    void TearDown() override { engine::Resources::SetRoot(PARKING_ASSETS_DIR); }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so a Load on the next line
        // reads the whole text. The folder must exist already; SetUp creates Meshes and no other.
        std::ofstream(root_ / "resources" / (name + ".mesh.json")) << text;
    }
    std::filesystem::path root_;
};

TEST_F(MeshFileTest, ReadsTheFileFormAndComputesWhatIsLeftOut) {
    // Two triangles and then one give 6 + 3 = 9 indices. Normals and uv are absent, so the loader
    // has to supply four of each.
    Write("Meshes/Ramp",
          R"({"vertices": [[0,0,0],[0,1,1],[2,0,0],[2,1,1]],
              "subMeshes": [[0,1,2, 2,1,3], [0,2,1]]})");
    engine::Ref<Mesh> mesh = engine::Resources::Load<Mesh>("Meshes/Ramp");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 6u);
    EXPECT_EQ(mesh->triangles().size(), 9u);
    ASSERT_EQ(mesh->normals.size(), 4u);
    EXPECT_EQ(mesh->uv.size(), 4u);
    EXPECT_NEAR(mesh->bounds().size().x, 2.0f, 1e-5f);

    // A renderer takes its bounds from the filter's mesh.
    auto* go = engine::GameObject::Create("Ramp");
    go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    // The ramp runs from 0 to 1 in z. Extents are half the size, hence 0.5.
    EXPECT_NEAR(renderer->localBounds().extents.z, 0.5f, 1e-5f);
    // Built-in names load like files.
    EXPECT_TRUE(engine::Resources::Load<Mesh>("Cylinder"));
}

// A list that is present must fit the vertices: an empty "normals" is refused, while a missing one
// is computed. With one vertex, 0 is the sole valid index. 1e300 is a proper JSON number but too
// large for a float.
TEST_F(MeshFileTest, MalformedFilesAreLoggedAndLoadNothing) {
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {
        {"[1, 2]", "not a JSON object."},
        {R"({"subMeshes": []})", "\"vertices\" must be a list."},
        {R"({"vertices": [[0,0]], "subMeshes": []})", "a vertex is not three numbers."},
        {R"({"vertices": [[0,0,0]], "normals": [], "subMeshes": []})",
         "\"normals\" must hold one entry per vertex."},
        {R"({"vertices": [[0,0,0]], "uv": [[0,"a"]], "subMeshes": []})", "a uv is not two numbers."},
        {R"({"vertices": [[0,0,0]], "subMeshes": [[0,0]]})",
         "a sub-mesh must be a list of whole triangles."},
        {R"({"vertices": [[0,0,0]], "subMeshes": [[0,0,1]]})", "index 1 is out of range."},
        {R"({"vertices": [[0,0,0]], "subMeshes": [[0,0,-1]]})", "index -1 is out of range."},
        {R"({"vertices": [[0,0,0]], "subMeshes": [[0,0,0.5]]})", "an index is not a whole number."},
        {R"({"vertices": [[0,0,1e300]], "subMeshes": []})", "a vertex is not three numbers."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Two cases expect the same message, so a line left from an earlier case could otherwise
        // satisfy a later one.
        log().Clear();
        EXPECT_FALSE(Mesh::FromJson(c.text, "Bad", "Bad.mesh.json"));
        EXPECT_TRUE(log().Contains(std::string("Mesh Bad.mesh.json: ") + c.why));
    }
    // Deep nesting is refused like any other shape, without a crash.
    const std::string deep = "{\"vertices\": " + std::string(100000, '[') +
                             std::string(100000, ']') + ", \"subMeshes\": []}";
    // The brackets balance, so it is the depth that the parser turns down, before the vertices are
    // looked at.
    EXPECT_FALSE(Mesh::FromJson(deep, "Deep", "Deep.mesh.json"));
    EXPECT_TRUE(log().Contains("Mesh Deep.mesh.json: not valid JSON"));
    // A missing file is one logged line and no mesh.
    log().Clear();
    EXPECT_FALSE(engine::Resources::Load<Mesh>("Meshes/None"));
    EXPECT_TRUE(log().Contains("no mesh named \"Meshes/None\""));
}

}  // namespace
