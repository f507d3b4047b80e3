#pragma once
// Combines the static meshes of a subtree into one mesh per material and
// layer, so a scene of many small pieces (road tiles, kerbs) draws as a few
// batches. The pieces stay in place with their renderers off; each batch is
// a new child of the root, its vertices in the root's space, so the batch
// moves with the root and nothing else of the pieces may move afterwards.

#include <cstddef>

namespace engine {

class GameObject;

class StaticBatchingUtility {
public:
    // A batch is split before it passes this many vertices.
    static constexpr size_t kMaxBatchVertices = 65535;

    // Batches every enabled MeshRenderer with a valid mesh under `root`
    // (the root included, inactive objects and pieces already batched left
    // out). Sub-mesh i of a piece joins the batch of its material i (the
    // last one past the list). Returns how many batches were made.
    static int Combine(GameObject* root);
};

}  // namespace engine
