/*
 * Builds the Bullet shape of a mesh collider from its vertex and triangle lists. The setters only
 * store data and call ShapeChanged; BuildShape later picks between a convex hull and a triangle
 * mesh, applying the scale to each vertex. A hull copies its points, while a triangle mesh shape
 * keeps reading mesh_, so that member has to outlive the shape.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <btBulletCollisionCommon.h>

#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeSizing.h"

namespace engine {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

// Also changes the answer of SupportsDynamicBody, which returns this flag.
void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

void MeshCollider::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    ShapeChanged();
}

void MeshCollider::SetTriangles(std::vector<int> triangles) {
    triangles_ = std::move(triangles);
    ShapeChanged();
}

// Both lists are replaced before the one ShapeChanged, so no rebuild sees new vertices with old
// triangles. With separate setters, going from ten vertices to four could leave an index such as 9
// out of range for a moment.
void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildHull(const Vector3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    int used = 0;
    for (const Vector3& v : vertices_) {
        if (!physics_detail::IsFinite(v)) continue;
        Vector3 s = Vector3::Scale(v, scale);
        // The false puts off the bounds update for each point; recalcLocalAabb after the loop does
        // it once for all of them.
        hull->addPoint(btVector3(s.x, s.y, s.z), false);
        ++used;
    }
    if (used == 0) {
        Debug::LogError("MeshCollider of " + name() + " has no usable vertices; it is left out.");
        return nullptr;
    }
    hull->recalcLocalAabb();
    hull->setMargin(0.01f);
    return hull;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) {
    // Frees the triangles of the previous mesh shape, so that shape must no longer be in use when
    // this runs.
    mesh_.reset();
    Rigidbody* body = attachedRigidbody();
    bool onDynamicBody = body && !body->isKinematic() && !isTrigger();
    // Decided before the triangle list is looked at, so a convex collider needs no triangles at
    // all.
    if (convex_) return BuildHull(scale);
    if (onDynamicBody) {
        Debug::LogWarning("MeshCollider of " + name() +
                          " is not convex but rides on a dynamic body; its hull is used.");
        return BuildHull(scale);
    }
    const int count = static_cast<int>(vertices_.size());
    // Seven indices leave a remainder of one and are refused here, which lets the loop below read
    // t + 1 and t + 2 without a bounds check.
    if (triangles_.empty() || triangles_.size() % 3 != 0) {
        Debug::LogError("MeshCollider of " + name() + " has no whole triangles; it is left out.");
        return nullptr;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    auto at = [&](int i) {
        Vector3 s = Vector3::Scale(vertices_[i], scale);
        return btVector3(s.x, s.y, s.z);
    };
    for (size_t t = 0; t < triangles_.size(); t += 3) {
        int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // The index tests come first because the finite tests already index vertices_. One bad
        // triangle rejects the whole mesh, and the logged number counts from zero: t = 6 is
        // reported as 2.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count ||
            !physics_detail::IsFinite(vertices_[a]) || !physics_detail::IsFinite(vertices_[b]) ||
            !physics_detail::IsFinite(vertices_[c])) {
            Debug::LogError("MeshCollider of " + name() + " names a vertex it does not have (" +
                            std::to_string(t / 3) + ". triangle); it is left out.");
            return nullptr;
        }
        mesh->addTriangle(at(a), at(b), at(c), false);
    }
    // The shape keeps a plain pointer to the mesh. Moving the unique_ptr into mesh_ leaves the
    // object at the same address, so the pointer stays valid.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    mesh_ = std::move(mesh);
    return shape;
}

}  // namespace engine
