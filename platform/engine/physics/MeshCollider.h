#pragma once
// A shape from a vertex list: the convex hull of the vertices, or the
// triangle mesh itself for still scenery. A triangle mesh cannot ride on a
// dynamic body; there the hull is used instead, with a logged warning.

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleMesh;

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    bool convex() const { return convex_; }
    void SetConvex(bool convex);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    // Three vertex indices per triangle.
    const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles);
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);

    // Null, with a logged error, for a mesh with no usable vertices or
    // triangles (indices out of range, a count not divisible by three).
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    bool SupportsDynamicBody() const override { return convex_; }

private:
    std::unique_ptr<btCollisionShape> BuildHull(const Vector3& scale);

    bool convex_ = false;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    // Triangle data a mesh shape reads; lives as long as the shape.
    std::unique_ptr<btTriangleMesh> mesh_;
};

}  // namespace engine
