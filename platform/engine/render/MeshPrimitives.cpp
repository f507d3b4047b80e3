/*
 * Computes the built-in shapes vertex by vertex, each with positions, normals and uv. Each shape
 * function fills a Builder, which settles triangle winding from an outward direction, so the
 * shapes need not list corners in a particular rotation. Finish then hands over the triangles,
 * computes the bounds and moves the mesh out, so a Builder makes one mesh and must not be used
 * afterwards.
 */
#include "engine/render/MeshPrimitives.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::primitives {
namespace {

// Collects vertices and per-sub-mesh triangles; each triangle is wound so
// that it faces along `outward` (clockwise seen from that side).
struct Builder {
    std::unique_ptr<Mesh> mesh = std::make_unique<Mesh>();
    std::vector<std::vector<int>> subs;

    // The three arrays grow together, so the returned index is valid in all of them.
    int Vertex(const Vector3& p, const Vector3& n, const Vector2& t) {
        mesh->vertices.push_back(p);
        mesh->normals.push_back(n);
        mesh->uv.push_back(t);
        return static_cast<int>(mesh->vertices.size()) - 1;
    }
    void Triangle(int sub, int a, int b, int c, const Vector3& outward) {
        if (static_cast<int>(subs.size()) <= sub) subs.resize(static_cast<size_t>(sub) + 1);
        const auto& v = mesh->vertices;
        const Vector3 face = Vector3::Cross(v[static_cast<size_t>(b)] - v[static_cast<size_t>(a)],
                                            v[static_cast<size_t>(c)] - v[static_cast<size_t>(a)]);
        auto& list = subs[static_cast<size_t>(sub)];
        // A face vector pointing away from `outward` means the order is reversed, and swapping b
        // and c turns it round. In the flat Quad, corners 0, 1, 2 give a vector along +z while
        // outward is -z, so 0, 2, 1 is stored.
        if (Vector3::Dot(face, outward) >= 0.0f) {
            list.insert(list.end(), {a, b, c});
        } else {
            list.insert(list.end(), {a, c, b});
        }
    }
    // Corners in order around the quad.
    void Quad(int sub, int a, int b, int c, int d, const Vector3& outward) {
        // The quad is split along the diagonal a to c. Corners given crosswise instead of around
        // the edge would make the triangles overlap.
        Triangle(sub, a, b, c, outward);
        Triangle(sub, a, c, d, outward);
    }
    std::unique_ptr<Mesh> Finish(const char* name) {
        for (size_t i = 0; i < subs.size(); ++i) mesh->SetTriangles(subs[i], static_cast<int>(i));
        mesh->RecalculateBounds();
        mesh->SetName(name);
        // `mesh` is a member, not a local variable, so returning it needs the explicit move.
        return std::move(mesh);
    }
};

// A ring of quads around `axis` (0 = x, 1 = y) from -half to +half, with
// smooth radial normals, and flat caps at both ends.
void Tube(Builder& b, int axis, float radius, float half, int segments, int sideSub, int capSub) {
    auto point = [&](float angle, float along) {
        const float s = std::sin(angle) * radius, c = std::cos(angle) * radius;
        return axis == 0 ? Vector3(along, c, s) : Vector3(c, along, s);
    };
    auto radial = [&](float angle) {
        const float s = std::sin(angle), c = std::cos(angle);
        return axis == 0 ? Vector3(0.0f, c, s) : Vector3(c, 0.0f, s);
    };
    const Vector3 axisDir = axis == 0 ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    // Segments share no vertices. The last one therefore ends at u = 1 instead of running back to
    // 0, which would squeeze the whole texture into it.
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2.0f * Mathf::PI * static_cast<float>(i + 1) / static_cast<float>(segments);
        const float u0 = static_cast<float>(i) / static_cast<float>(segments);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        const int p0 = b.Vertex(point(a0, -half), radial(a0), {u0, 0});
        const int p1 = b.Vertex(point(a1, -half), radial(a1), {u1, 0});
        const int p2 = b.Vertex(point(a1, half), radial(a1), {u1, 1});
        const int p3 = b.Vertex(point(a0, half), radial(a0), {u0, 1});
        // The direction at the middle of the segment serves as outward for both triangles.
        b.Quad(sideSub, p0, p1, p2, p3, radial((a0 + a1) * 0.5f));
    }
    // The caps get rim vertices of their own, because their normals point along the axis while the
    // side's point outward. With 24 segments that makes 96 side and 98 cap vertices.
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 n = axisDir * side;
        const int centre = b.Vertex(axisDir * (half * side), n, {0.5f, 0.5f});
        for (int i = 0; i < segments; ++i) {
            const float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
            const float a1 =
                2.0f * Mathf::PI * static_cast<float>(i + 1) / static_cast<float>(segments);
            const int p0 = b.Vertex(point(a0, half * side), n,
                                    {0.5f + 0.5f * std::cos(a0), 0.5f + 0.5f * std::sin(a0)});
            const int p1 = b.Vertex(point(a1, half * side), n,
                                    {0.5f + 0.5f * std::cos(a1), 0.5f + 0.5f * std::sin(a1)});
            b.Triangle(capSub, centre, p0, p1, n);
        }
    }
}

}  // namespace

std::unique_ptr<Mesh> Box() {
    Builder b;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        for (float side : {-1.0f, 1.0f}) {
            const Vector3 n = axes[a] * side;
            // The other two axes follow in cyclic order: for a = 1 (y), u runs along z and v along
            // x. Each face has its own four vertices, 24 in all, so its normals stay flat.
            const Vector3 u = axes[(a + 1) % 3] * 0.5f, v = axes[(a + 2) % 3] * 0.5f;
            const Vector3 c = n * 0.5f;
            const int p0 = b.Vertex(c - u - v, n, {0, 0});
            const int p1 = b.Vertex(c + u - v, n, {1, 0});
            const int p2 = b.Vertex(c + u + v, n, {1, 1});
            const int p3 = b.Vertex(c - u + v, n, {0, 1});
            b.Quad(0, p0, p1, p2, p3, n);
        }
    }
    return b.Finish("Box");
}

std::unique_ptr<Mesh> Quad() {
    Builder b;
    const Vector3 n(0, 0, -1);
    const int p0 = b.Vertex({-0.5f, -0.5f, 0}, n, {0, 0});
    const int p1 = b.Vertex({0.5f, -0.5f, 0}, n, {1, 0});
    const int p2 = b.Vertex({0.5f, 0.5f, 0}, n, {1, 1});
    const int p3 = b.Vertex({-0.5f, 0.5f, 0}, n, {0, 1});
    b.Quad(0, p0, p1, p2, p3, n);
    return b.Finish("Quad");
}

std::unique_ptr<Mesh> Cylinder() {
    Builder b;
    // Side and caps both go to sub-mesh 0, so one material covers the whole shape.
    Tube(b, 1, 0.5f, 1.0f, 24, 0, 0);
    return b.Finish("Cylinder");
}

std::unique_ptr<Mesh> Wheel() {
    Builder b;
    // The half width 0.125 gives a width of 0.25. The side is sub-mesh 0 and both caps are
    // sub-mesh 1, so they can have different materials.
    Tube(b, 0, 0.5f, 0.125f, 20, 0, 1);
    return b.Finish("Wheel");
}

std::unique_ptr<Mesh> Sphere() {
    Builder b;
    constexpr int stacks = 12, slices = 24;
    std::vector<int> grid;
    for (int i = 0; i <= stacks; ++i) {
        const float theta = Mathf::PI * static_cast<float>(i) / stacks;
        // The extra column repeats the first one's positions with u = 1, so the texture closes at
        // the seam. This makes 13 rows of 25, or 325 vertices, from the bottom pole up.
        for (int j = 0; j <= slices; ++j) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(j) / slices;
            const Vector3 n(std::sin(theta) * std::cos(phi), -std::cos(theta),
                            std::sin(theta) * std::sin(phi));
            grid.push_back(b.Vertex(n * 0.5f, n,
                                    {static_cast<float>(j) / slices, static_cast<float>(i) / stacks}));
        }
    }
    for (int i = 0; i < stacks; ++i) {
        for (int j = 0; j < slices; ++j) {
            // A row holds 25 entries, so cell i = 1, j = 2 has a = 27 and c = 52. Neighbours in a
            // row are consecutive vertices, which is why a + 1 and c + 1 are valid below.
            const int a = grid[static_cast<size_t>(i * (slices + 1) + j)];
            const int c = grid[static_cast<size_t>((i + 1) * (slices + 1) + j)];
            const Vector3 out = b.mesh->normals[static_cast<size_t>(a)] +
                                b.mesh->normals[static_cast<size_t>(c + 1)];
            // At each pole a whole row lies on one point, so one triangle of each cell there would
            // have no area and is left out.
            if (i > 0) b.Triangle(0, a, a + 1, c + 1, out);
            if (i < stacks - 1) b.Triangle(0, a, c + 1, c, out);
        }
    }
    return b.Finish("Sphere");
}

}  // namespace engine::primitives
