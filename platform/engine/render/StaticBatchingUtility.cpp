/*
 * Gathers the mesh renderers below a root, copies their geometry into batches keyed by material
 * and layer, then builds one object per batch. The hierarchy is read in the first loop and changed
 * only in the two after it, so the new batch objects are not among the pieces being read. A piece
 * is switched off only if at least one of its sub-meshes was copied.
 */
#include "engine/render/StaticBatchingUtility.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

struct Batch {
    Material* material = nullptr;
    int layer = 0;
    std::unique_ptr<Mesh> mesh;
    std::vector<int> triangles;
};

}  // namespace

int StaticBatchingUtility::Combine(GameObject* root) {
    if (!root) return 0;
    const Matrix4x4 toRoot = root->transform()->worldToLocalMatrix();
    std::vector<Batch> batches;
    std::vector<MeshRenderer*> pieces;
    for (MeshRenderer* renderer : root->GetComponentsInChildren<MeshRenderer>(false)) {
        Mesh* mesh = renderer->mesh();
        if (!renderer->enabled() || renderer->isPartOfStaticBatch() || !mesh || !mesh->IsValid() ||
            mesh->vertices.empty())
            continue;
        // Takes a vertex from the piece's space through the world into the root's.
        const Matrix4x4 m = toRoot * renderer->transform()->localToWorldMatrix();
        const int layer = renderer->gameObject()->layer();
        const auto& materials = renderer->sharedMaterials();
        bool used = false;
        for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
            const std::vector<int>& source = mesh->GetTriangles(sub);
            if (source.empty()) continue;
            // Sub-mesh 4 of a piece with two materials takes index min(4, 1) = 1.
            Material* material =
                materials.empty() ? nullptr
                                  : materials[std::min(static_cast<size_t>(sub), materials.size() - 1)].Get();
            // The last batch of this material and layer, or a new one once
            // it would grow past the vertex limit.
            Batch* batch = nullptr;
            // Once a key has been split, its older batches are not revisited, even if a smaller
            // piece would still fit.
            for (auto it = batches.rbegin(); it != batches.rend(); ++it) {
                if (it->material == material && it->layer == layer) {
                    batch = &*it;
                    break;
                }
            }
            if (!batch || batch->mesh->vertices.size() + mesh->vertices.size() > kMaxBatchVertices) {
                // May move the elements of batches, which is why the pointer is found afresh for
                // each sub-mesh.
                batches.push_back(Batch{material, layer, std::make_unique<Mesh>(), {}});
                batch = &batches.back();
            }
            // Only the vertices this sub-mesh uses would be tighter; pieces
            // are small, so each joins whole.
            const int base = static_cast<int>(batch->mesh->vertices.size());
            for (size_t v = 0; v < mesh->vertices.size(); ++v) {
                batch->mesh->vertices.push_back(m.MultiplyPoint3x4(mesh->vertices[v]));
                // Missing normals and uvs are filled in so that both lists stay as long as the
                // vertices.
                const Vector3 n = v < mesh->normals.size() ? mesh->normals[v] : Vector3::up;
                batch->mesh->normals.push_back(m.MultiplyVector(n).normalized());
                batch->mesh->uv.push_back(v < mesh->uv.size() ? mesh->uv[v] : Vector2());
            }
            // With 24 vertices already in the batch, index 3 becomes 27.
            for (int index : source) batch->triangles.push_back(base + index);
            used = true;
        }
        if (used) pieces.push_back(renderer);
    }
    int made = 0;
    for (Batch& batch : batches) {
        const std::string label = batch.material ? batch.material->GetName() : std::string("none");
        GameObject* go = GameObject::Create("Batch " + label, root->scene());
        // The batch must sit exactly on the root, as its vertices are already in the root's space.
        go->transform()->SetParent(root->transform(), false);
        go->SetLayer(batch.layer);
        batch.mesh->SetName(go->name());
        batch.mesh->SetTriangles(std::move(batch.triangles), 0);
        batch.mesh->RecalculateBounds();
        // Ownership leaves the batch here, so the triangles and bounds have to be set first.
        go->AddComponent<MeshFilter>()->SetOwnedMesh(std::move(batch.mesh));
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(batch.material);
        renderer->batched_ = true;
        ++made;
    }
    for (MeshRenderer* piece : pieces) {
        piece->batched_ = true;
        piece->SetEnabled(false);
    }
    return made;
}

}  // namespace engine
