#pragma once
// Triangle geometry in model space: vertices with normals and texture
// coordinates, and one index list per sub-mesh (sub-mesh i draws with the
// renderer's material i). Meshes come from a file or are built in by name:
// "Box" (unit cube), "Cylinder" (radius 0.5, height 2, along y), "Sphere"
// (radius 0.5), "Quad" (unit square in the xy plane facing -z) and "Wheel"
// (radius 0.5, 0.25 wide, axle along x; tyre and hub as two sub-meshes).
// Front faces wind clockwise seen from outside.
//
// File form, resources/<name>.mesh.json:
//   {"vertices": [[x, y, z], ...], "normals": [[x, y, z], ...],
//    "uv": [[u, v], ...], "subMeshes": [[i0, i1, i2, ...], ...]}
// "normals" and "uv" are optional (normals are then computed from the
// faces, uv are zero); when present they hold one entry per vertex. Every
// index list holds whole triangles of valid vertex indices.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh : public Object {
public:
    // Files past this many vertices or indices are refused.
    static constexpr size_t kMaxVertices = 1 << 20;
    static constexpr size_t kMaxIndices = 3 << 20;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;

    // A copy with its own vertices and triangles, under the same name.
    std::unique_ptr<Mesh> Clone() const;

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Empty for a sub-mesh that does not exist.
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Grows the sub-mesh list as needed. Indices are checked when drawn and
    // by IsValid, not here, so vertices may be set after the triangles.
    void SetTriangles(std::vector<int> triangles, int subMesh = 0);
    // Every sub-mesh's indices, in order.
    std::vector<int> triangles() const;

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Face normals averaged at each vertex.
    void RecalculateNormals();
    // Whole triangles of indices in range, and normals/uv matching the
    // vertices when present.
    bool IsValid() const;

    // A built-in mesh, or none for a name that is not one.
    static std::unique_ptr<Mesh> CreatePrimitive(std::string_view name);
    // Reads the file form; none, with a logged line naming `origin`, for
    // anything malformed.
    static std::unique_ptr<Mesh> FromJson(std::string_view text, std::string name,
                                          std::string_view origin);
    // The loader Resources uses for Mesh: a built-in name, else
    // resources/<name>.mesh.json.
    static std::unique_ptr<Mesh> LoadResource(std::string_view name);

private:
    std::vector<std::vector<int>> subMeshes_;
    Bounds bounds_;
};

}  // namespace engine
