/*
 * Holds, copies, checks and loads triangle meshes kept as parallel per-vertex arrays plus one
 * index list per sub-mesh. LoadResource tries the built-in shapes first, then reads a file and
 * passes its text to FromJson, which checks each part before storing it and derives what the file
 * may leave out. The bounds are cached, so code that edits the public vertices must call
 * RecalculateBounds itself, and RecalculateNormals if the shape changed.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/text/JsonInput.h"

namespace engine {
namespace {

// GetTriangles returns a reference, so a bad sub-mesh number needs an empty list that outlives the
// call.
const std::vector<int> kNoTriangles;

// Fills `count` consecutive floats from `out`. Callers pass the address of a vector's x, so this
// depends on the components lying side by side. On failure some floats may already be written, and
// callers drop the vector.
bool ReadNumbers(const nlohmann::json& item, float* out, size_t count) {
    if (!item.is_array() || item.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!item[i].is_number()) return false;
        // Range-checked as a double: a float cannot hold every JSON number.
        const double value = item[i].get<double>();
        // 1e39 is a finite double but lies past the largest float (about 3.4e38), so it is refused
        // here rather than converted.
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
            return false;
        out[i] = static_cast<float>(value);
    }
    return true;
}

}  // namespace

std::unique_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_unique<Mesh>();
    copy->SetName(GetName());
    copy->vertices = vertices;
    copy->normals = normals;
    copy->uv = uv;
    copy->subMeshes_ = subMeshes_;
    // The bounds are copied, not recomputed, so a copy of a mesh with outdated bounds has the same
    // outdated bounds.
    copy->bounds_ = bounds_;
    return copy;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return kNoTriangles;
    return subMeshes_[static_cast<size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0) return;
    // Setting sub-mesh 2 on an empty mesh makes three lists and leaves 0 and 1 empty. A negative
    // number is ignored.
    if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<size_t>(subMesh) + 1);
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    // Indices all refer to the one vertex array, so the lists can be joined without an offset.
    for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from the first vertex rather than zero keeps the origin out: x values 5 and 7 give
    // 5 to 7, not 0 to 7.
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

// Sums the face vectors at each vertex and normalizes once at the end. A cross product is twice as
// long as the triangle's area, so large faces weigh more than small ones. A vertex shared between
// sub-meshes blends faces from both.
void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3());
    const size_t n = vertices.size();
    for (const auto& list : subMeshes_) {
        // The bound skips an incomplete last triangle: seven indices give two triangles and the
        // seventh is ignored.
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            const auto a = static_cast<size_t>(list[i]), b = static_cast<size_t>(list[i + 1]),
                       c = static_cast<size_t>(list[i + 2]);
            // SetTriangles accepts unchecked indices. A negative one became a huge size_t in the
            // cast, so one comparison per corner catches both ends of the range.
            if (a >= n || b >= n || c >= n) continue;
            const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (Vector3& v : normals) v = v.normalized();
}

bool Mesh::IsValid() const {
    if (!normals.empty() && normals.size() != vertices.size()) return false;
    if (!uv.empty() && uv.size() != vertices.size()) return false;
    for (const auto& list : subMeshes_) {
        if (list.size() % 3 != 0) return false;
        for (int i : list) {
            // The sign is tested before the cast to an unsigned type. An empty mesh without
            // indices passes.
            if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
        }
    }
    return true;
}

std::unique_ptr<Mesh> Mesh::CreatePrimitive(std::string_view name) {
    if (name == "Box") return primitives::Box();
    if (name == "Quad") return primitives::Quad();
    if (name == "Cylinder") return primitives::Cylinder();
    if (name == "Sphere") return primitives::Sphere();
    if (name == "Wheel") return primitives::Wheel();
    return nullptr;
}

std::unique_ptr<Mesh> Mesh::FromJson(std::string_view text, std::string name,
                                     std::string_view origin) {
    // Each failed check returns through here, and the partly filled mesh is destroyed with its
    // unique_ptr.
    auto fail = [&](const std::string& why) -> std::unique_ptr<Mesh> {
        Debug::LogError("Mesh " + std::string(origin) + ": " + why);
        return nullptr;
    };
    std::string why;
    const std::optional<nlohmann::json> parsed = JsonInput::Parse(text, &why);
    if (!parsed) return fail("not valid JSON: " + why);
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) return fail("not a JSON object.");
    auto mesh = std::make_unique<Mesh>();
    mesh->SetName(std::move(name));
    const auto vertices = doc.find("vertices");
    if (vertices == doc.end() || !vertices->is_array()) return fail("\"vertices\" must be a list.");
    // Vertices are read first because the normal, uv and index checks below need their count. The
    // limit is tested before any entry is copied.
    if (vertices->size() > kMaxVertices) return fail("too many vertices.");
    for (const auto& v : *vertices) {
        Vector3 p;
        if (!ReadNumbers(v, &p.x, 3)) return fail("a vertex is not three numbers.");
        mesh->vertices.push_back(p);
    }
    if (auto normals = doc.find("normals"); normals != doc.end()) {
        // A list that is present but empty is refused unless there are no vertices either; only
        // leaving it out asks for computed normals.
        if (!normals->is_array() || normals->size() != mesh->vertices.size())
            return fail("\"normals\" must hold one entry per vertex.");
        for (const auto& v : *normals) {
            Vector3 n;
            if (!ReadNumbers(v, &n.x, 3)) return fail("a normal is not three numbers.");
            mesh->normals.push_back(n);
        }
    }
    if (auto uv = doc.find("uv"); uv != doc.end()) {
        if (!uv->is_array() || uv->size() != mesh->vertices.size())
            return fail("\"uv\" must hold one entry per vertex.");
        for (const auto& v : *uv) {
            Vector2 t;
            if (!ReadNumbers(v, &t.x, 2)) return fail("a uv is not two numbers.");
            mesh->uv.push_back(t);
        }
    }
    const auto subs = doc.find("subMeshes");
    if (subs == doc.end() || !subs->is_array()) return fail("\"subMeshes\" must be a list.");
    size_t total = 0;
    for (const auto& list : *subs) {
        // An empty list passes and still takes a sub-mesh number, so later lists keep their place
        // in the material order.
        if (!list.is_array() || list.size() % 3 != 0)
            return fail("a sub-mesh must be a list of whole triangles.");
        total += list.size();
        // The total runs over all lists, so many small sub-meshes cannot exceed the limit
        // together. It is checked before memory is reserved.
        if (total > kMaxIndices) return fail("too many indices.");
        std::vector<int> indices;
        indices.reserve(list.size());
        for (const auto& i : list) {
            if (!i.is_number_integer()) return fail("an index is not a whole number.");
            // Compared at 64 bits, before narrowing: 4294967296 cut to 32 bits would become 0 and
            // pass as a valid index.
            const auto value = i.get<int64_t>();
            if (value < 0 || static_cast<uint64_t>(value) >= mesh->vertices.size())
                return fail("index " + std::to_string(value) + " is out of range.");
            indices.push_back(static_cast<int>(value));
        }
        // The current count is the next free number, so each list is appended.
        mesh->SetTriangles(std::move(indices), mesh->subMeshCount());
    }
    // This must follow the sub-meshes, since the normals are computed from their triangles.
    if (mesh->normals.empty()) mesh->RecalculateNormals();
    if (mesh->uv.empty()) mesh->uv.assign(mesh->vertices.size(), Vector2());
    mesh->RecalculateBounds();
    return mesh;
}

std::unique_ptr<Mesh> Mesh::LoadResource(std::string_view name) {
    // Built-in names win: "Box" never reaches the disk, even if a file has that name.
    if (auto primitive = CreatePrimitive(name)) return primitive;
    auto path = Resources::ResourcePath("Resources.Load", name, ".mesh.json");
    if (!path) return nullptr;
    std::error_code error;
    // The error_code form does not throw; a path that cannot be examined is reported like a
    // missing file.
    if (!std::filesystem::is_regular_file(*path, error)) {
        Debug::LogError("Resources.Load: no mesh named \"" + std::string(name) + "\" at " +
                        path->string());
        return nullptr;
    }
    auto text = Resources::ReadFile(*path);
    return text ? FromJson(*text, std::string(name), path->string()) : nullptr;
}

}  // namespace engine
