/*
 * Draws one camera's view into a pixel buffer on the CPU. DrawCamera clears the camera's
 * rectangle, sets up the projection and has meshes, sprites and particles turned into camera-space
 * triangles. Submit culls and shades each triangle, then rasterises it at once or, if its surface
 * blends, holds it in deferred_ until the rest is drawn. ClipAndRaster cuts at the near plane and
 * Raster fills pixels against depth_. The viewport, projection, light and target fields are set by
 * DrawCamera and read by the later stages, so those work only within its call.
 */
#include "engine/render/SceneRasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr float kAmbient = 0.4f;
constexpr float kDiffuse = 0.6f;
// Stored depth grows towards the viewer, so minus infinity marks an empty pixel that any finite
// depth beats.
constexpr float kNoDepth = -std::numeric_limits<float>::infinity();

// Clamps before the cast, then rounds to nearest: 0.5 becomes 128, and 1.0 becomes 255.5, cut to
// 255.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}

bool OnTrigger(const GameObject& go) {
    const Collider* collider = go.GetComponent<Collider>();
    return collider && collider->isTrigger();
}

}  // namespace

void SceneRasterizer::DrawCamera(const Camera& camera, const std::vector<Renderer*>& renderers,
                                 const Vector3& lightDirection, const Color& lightColor,
                                 PixelTarget target,
                                 const std::vector<ParticleSystem*>& particles) {
    stats_ = {};
    target_ = target;
    if (!target.pixels || target.width <= 0 || target.height <= 0) return;
    // An unchanged size keeps the old contents, so a camera that clears nothing tests against the
    // depth left by an earlier call.
    depth_.resize(static_cast<size_t>(target.width) * static_cast<size_t>(target.height));

    const Rect r = camera.pixelRect();
    const int h = target.height;
    x0_ = std::clamp(static_cast<int>(std::floor(r.x)), 0, target.width);
    x1_ = std::clamp(static_cast<int>(std::floor(r.x + r.width)), 0, target.width);
    // Camera rectangles count y up from the bottom, target rows count down from the top. With h =
    // 100, a rectangle at y 0 of height 50 covers rows 50 to 99; y1_ is exclusive.
    y0_ = std::clamp(h - static_cast<int>(std::floor(r.y + r.height)), 0, h);
    y1_ = std::clamp(h - static_cast<int>(std::floor(r.y)), 0, h);
    if (x1_ <= x0_ || y1_ <= y0_) return;

    if (camera.clearFlags != CameraClearFlags::Nothing) {
        // Depth mode keeps the colours already there but forgets their depth, so this camera draws
        // over an earlier image. Only its own rectangle is cleared, which leaves other viewports
        // on the target alone.
        const bool colour = camera.clearFlags != CameraClearFlags::Depth;
        const Color& bg = camera.backgroundColor;
        const uint32_t fill = PixelTarget::Pack(ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
        for (int y = y0_; y < y1_; ++y) {
            if (colour) std::fill_n(target.pixels + y * target.pitch + x0_, x1_ - x0_, fill);
            std::fill_n(depth_.data() + static_cast<size_t>(y) * static_cast<size_t>(target.width) +
                            x0_,
                        x1_ - x0_, kNoDepth);
        }
    }

    orthographic_ = camera.orthographic;
    near_ = camera.nearClipPlane;
    far_ = camera.farClipPlane;
    const float vw = r.width, vh = r.height;
    // The centre comes from the unclamped rectangle, so a viewport hanging off the target is
    // cropped, not squeezed.
    cx_ = r.x + 0.5f * vw;
    cy_ = static_cast<float>(h) - (r.y + 0.5f * vh);
    const float aspect = camera.aspect();
    if (orthographic_) {
        const float size = std::max(camera.orthographicSize, 1e-6f);
        // Pixels per camera-space unit: a 200 pixel width with size 5 and aspect 2 gives 100 / 10
        // = 10.
        sx_ = 0.5f * vw / (size * aspect);
        sy_ = 0.5f * vh / size;
    } else {
        const float t = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
        // Under perspective these scale x / z and y / z; Raster does the division.
        sx_ = 0.5f * vw / (t * aspect);
        sy_ = 0.5f * vh / t;
    }
    const Transform* ct = camera.transform();
    const Quaternion inverse = Quaternion::Inverse(ct->rotation());
    // Translation acts first, then the inverse rotation. The camera's own scale takes no part, so
    // lengths in camera space stay world units.
    const Matrix4x4 view = Matrix4x4::Rotate(inverse) * Matrix4x4::Translate(ct->position() * -1.0f);
    // The light moves into camera space because Submit computes its normals there.
    lightCam_ = (inverse * lightDirection).normalized();
    lightColor_ = lightColor;

    deferred_.clear();
    for (Renderer* renderer : renderers) {
        if (!renderer->IsLive()) continue;
        const GameObject* go = renderer->gameObject();
        if (!go || OnTrigger(*go)) continue;
        if (!camera.Sees(renderer->bounds(), go->layer())) continue;
        const Matrix4x4 model = view * renderer->transform()->localToWorldMatrix();
        // Any other kind of renderer passes the tests above but draws nothing.
        if (dynamic_cast<const MeshRenderer*>(renderer)) {
            DrawMesh(*renderer, model);
        } else if (dynamic_cast<const SpriteRenderer*>(renderer)) {
            DrawSprite(*renderer, model);
        }
    }
    for (const ParticleSystem* system : particles) {
        const GameObject* go = system->gameObject();
        if (!go || system->particleCount() == 0) continue;
        // Particle systems are filtered by layer alone, without a bounds test; squares outside the
        // view drop out in ClipAndRaster or Raster.
        if ((camera.cullingMask & (1 << go->layer())) == 0) continue;
        DrawParticles(*system, view);
    }
    // Transparent surfaces last, far to near, over the opaque depth.
    std::stable_sort(deferred_.begin(), deferred_.end(),
                     [](const Deferred& a, const Deferred& b) { return a.depth > b.depth; });
    // The stable sort keeps submission order between equal depths. These triangles already carry
    // their shade, so they bypass Submit, which would only defer them again.
    for (const Deferred& d : deferred_) ClipAndRaster(d.v, d.surface, d.shade);
}

void SceneRasterizer::DrawMesh(const Renderer& renderer, const Matrix4x4& model) {
    const Mesh* mesh = static_cast<const MeshRenderer&>(renderer).mesh();
    if (!mesh || mesh->vertices.empty()) return;
    ++stats_.renderersDrawn;
    // Each vertex is transformed once here, since triangles share them by index.
    scratch_.resize(mesh->vertices.size());
    for (size_t i = 0; i < mesh->vertices.size(); ++i)
        scratch_[i] = model.MultiplyPoint3x4(mesh->vertices[i]);
    // A negative determinant, as from a scale of -1 on one axis, reverses the winding of
    // triangles. The facing given to Submit flips with it, so the outer side is still the one
    // kept.
    const bool mirrored = model.determinant() < 0.0f;
    const auto& materials = renderer.sharedMaterials();
    const size_t count = mesh->vertices.size();
    const bool hasUv = mesh->uv.size() == count;
    for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
        Surface surface;
        surface.color = Color(1.0f, 1.0f, 1.0f, 1.0f);
        if (!materials.empty()) {
            // Submeshes past the end of the list reuse the last material: three submeshes with two
            // materials take slots 0, 1 and 1. An empty slot leaves the surface plain white.
            const size_t slot = std::min(static_cast<size_t>(sub), materials.size() - 1);
            if (const Material* m = materials[slot].Get()) {
                if (m->HasProperty("_Color")) surface.color = m->color();
                if (m->HasProperty("_MainTex")) {
                    surface.texture = m->mainTexture();
                    surface.offset = m->mainTextureOffset();
                    surface.scale = m->mainTextureScale();
                }
            }
        }
        // The tint alone decides deferral; alpha held in a texture is handled per pixel in Raster.
        surface.blend = surface.color.a < 0.999f;
        const std::vector<int>& list = mesh->GetTriangles(sub);
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            Vertex v[3];
            bool ok = true;
            for (int k = 0; k < 3; ++k) {
                // A negative index turns into a huge size_t, so the one comparison rejects both
                // ends. Only the triangle concerned is dropped.
                const auto index = static_cast<size_t>(list[i + static_cast<size_t>(k)]);
                if (index >= count) {
                    ok = false;
                    break;
                }
                v[k].p = scratch_[index];
                v[k].uv = hasUv ? mesh->uv[index] : Vector2();
            }
            if (ok) Submit(v, surface, mirrored ? Facing::Back : Facing::Front);
        }
    }
}

void SceneRasterizer::DrawSprite(const Renderer& renderer, const Matrix4x4& model) {
    const auto& sr = static_cast<const SpriteRenderer&>(renderer);
    const Sprite* sprite = sr.sprite.Get();
    if (!sprite) return;
    ++stats_.renderersDrawn;
    const Bounds b = sr.localBounds();
    const Vector3 lo = b.min(), hi = b.max();
    Surface surface;
    surface.color = sr.color;
    // Sprites are thus always deferred and write no depth: nearer opaque meshes hide them, but
    // among themselves only drawing order counts.
    surface.blend = true;
    Vector2 uv0, uv1(1.0f, 1.0f);
    if (const Texture2D* tex = sprite->texture()) {
        surface.texture = tex;
        const Rect& px = sprite->rect();
        const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        // Texels to the 0 to 1 range: 16 to 32 of a texture 64 wide becomes 0.25 to 0.5.
        uv0 = {px.xMin() / tw, px.yMin() / th};
        uv1 = {px.xMax() / tw, px.yMax() / th};
    }
    // A flip trades texture edges and leaves the corners in place, so position and depth do not
    // change.
    if (sr.flipX) std::swap(uv0.x, uv1.x);
    if (sr.flipY) std::swap(uv0.y, uv1.y);
    // Half a texel in from the edges, so nearest sampling never wraps.
    Vertex q[4];
    q[0] = {model.MultiplyPoint3x4({lo.x, lo.y, 0}), {uv0.x, uv0.y}};
    q[1] = {model.MultiplyPoint3x4({lo.x, hi.y, 0}), {uv0.x, uv1.y}};
    q[2] = {model.MultiplyPoint3x4({hi.x, hi.y, 0}), {uv1.x, uv1.y}};
    q[3] = {model.MultiplyPoint3x4({hi.x, lo.y, 0}), {uv1.x, uv0.y}};
    const Vertex a[3] = {q[0], q[1], q[2]};
    const Vertex c[3] = {q[0], q[2], q[3]};
    // Facing::Both skips culling and keeps the shade at 1; the light's colour still tints the
    // sprite in Raster.
    Submit(a, surface, Facing::Both);
    Submit(c, surface, Facing::Both);
}

void SceneRasterizer::DrawParticles(const ParticleSystem& system, const Matrix4x4& view) {
    ++stats_.renderersDrawn;
    const Matrix4x4 model = view * system.transform()->localToWorldMatrix();
    // Applied after the transform, so the object's scale spreads particles apart without resizing
    // them. A negative size becomes 0, and Raster rejects such squares for having no area.
    const float half = 0.5f * std::max(system.main.startSize, 0.0f);
    const float lifetime = std::max(system.main.startLifetime, 1e-6f);
    Surface surface;
    surface.blend = true;
    for (const ParticleSystem::Particle& p : system.particles()) {
        const Vector3 c = model.MultiplyPoint3x4(system.LocalPosition(p));
        surface.color = system.main.startColor;
        // Fades evenly with age: at age 1 of a lifetime of 4, 0.75 of the start alpha is left.
        surface.color.a *= Mathf::Clamp01(1.0f - p.age / lifetime);
        if (surface.color.a < 0.01f) continue;
        // A square in camera space always faces the camera.
        const Vertex q[4] = {{c + Vector3(-half, -half, 0), {}}, {c + Vector3(-half, half, 0), {}},
                             {c + Vector3(half, half, 0), {}}, {c + Vector3(half, -half, 0), {}}};
        const Vertex a[3] = {q[0], q[1], q[2]};
        const Vertex b[3] = {q[0], q[2], q[3]};
        Submit(a, surface, Facing::Both);
        Submit(b, surface, Facing::Both);
    }
}

void SceneRasterizer::Submit(const Vertex (&v)[3], const Surface& surface, Facing facing) {
    // The camera sits at the origin of this space, so under perspective a corner's position is
    // also the line of sight to it; in an orthographic view every line of sight runs along z.
    // Edge-on triangles are culled with the back faces.
    const Vector3 n = Vector3::Cross(v[1].p - v[0].p, v[2].p - v[0].p);
    float shade = 1.0f;
    if (facing != Facing::Both) {
        // Outward normals point back at the camera on a front face.
        float towards = orthographic_ ? n.z : Vector3::Dot(n, v[0].p);
        if (facing == Facing::Back) towards = -towards;
        if (towards >= 0.0f) return;
        const float len = n.magnitude();
        if (len <= 0.0f) return;
        // With the normal 60 degrees off facing the light, lit is 0.5 and the shade 0.4 + 0.3 =
        // 0.7.
        const float lit = std::max(0.0f, -Vector3::Dot(n, lightCam_) / len);
        shade = kAmbient + kDiffuse * lit;
    }
    if (surface.blend) {
        Deferred d;
        // One mean depth orders the whole triangle: corners at 2, 4 and 6 sort as 4.
        d.depth = (v[0].p.z + v[1].p.z + v[2].p.z) / 3.0f;
        std::copy(std::begin(v), std::end(v), d.v);
        d.surface = surface;
        d.shade = shade;
        deferred_.push_back(d);
        return;
    }
    ClipAndRaster(v, surface, shade);
}

void SceneRasterizer::ClipAndRaster(const Vertex (&tri)[3], const Surface& surface, float shade) {
    // Only triangles wholly past the far plane are dropped; one that crosses it is drawn entire.
    if (tri[0].p.z > far_ && tri[1].p.z > far_ && tri[2].p.z > far_) return;
    int inside = 0;
    // Raster divides by z under perspective, so corners behind the near plane have to be gone
    // before it runs.
    for (const Vertex& v : tri) inside += v.p.z >= near_ ? 1 : 0;
    if (inside == 3) {
        Raster(tri, surface, shade);
        return;
    }
    if (inside == 0) return;
    // Cut at the near plane: the part in front is one or two triangles.
    Vertex poly[4];
    int n = 0;
    // Edges are walked in order, which preserves the winding. One corner in front yields three
    // points, two yield four, the most poly can hold.
    for (int i = 0; i < 3; ++i) {
        const Vertex& a = tri[i];
        const Vertex& b = tri[(i + 1) % 3];
        const bool ain = a.p.z >= near_, bin = b.p.z >= near_;
        if (ain) poly[n++] = a;
        if (ain != bin) {
            // The ends lie on opposite sides of the plane, so the divisor is not zero. With near
            // 0.25, a at z 0 and b at z 1, t is 0.25. The depth is then set exactly, free of
            // rounding.
            const float t = (near_ - a.p.z) / (b.p.z - a.p.z);
            Vertex cut;
            cut.p = a.p + (b.p - a.p) * t;
            cut.p.z = near_;
            cut.uv = a.uv + (b.uv - a.uv) * t;
            poly[n++] = cut;
        }
    }
    for (int i = 1; i + 1 < n; ++i) {
        const Vertex part[3] = {poly[0], poly[i], poly[i + 1]};
        Raster(part, surface, shade);
    }
}

void SceneRasterizer::Raster(const Vertex (&tri)[3], const Surface& surface, float shade) {
    float X[3], Y[3], D[3], U[3], V[3], W[3];
    for (int i = 0; i < 3; ++i) {
        const Vector3& p = tri[i].p;
        const float w = orthographic_ ? 1.0f : 1.0f / p.z;
        X[i] = cx_ + sx_ * p.x * w;
        Y[i] = cy_ - sy_ * p.y * w;
        // Larger is nearer: 1/z is linear on screen under perspective.
        D[i] = orthographic_ ? -p.z : w;
        W[i] = w;
        U[i] = tri[i].uv.x * w;
        V[i] = tri[i].uv.y * w;
    }
    // Twice the signed area. Dividing the edge functions by it cancels the sign, so both windings
    // fill and the three weights add up to 1.
    float area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    // Not-a-number fails this too, so no such vertex reaches the casts below.
    if (!(std::fabs(area) >= 1e-8f) || !std::isfinite(area)) return;
    // Clamped as floats first: a huge coordinate has no int to become.
    auto column = [this](float v) {
        return std::clamp(v, static_cast<float>(x0_ - 1), static_cast<float>(x1_ + 1));
    };
    auto row = [this](float v) {
        return std::clamp(v, static_cast<float>(y0_ - 1), static_cast<float>(y1_ + 1));
    };
    // Clamping to one past the viewport leaves an outside triangle with an empty box: for columns
    // 0 to 99 and every X above 101, bx0 is 101 and bx1 is 99.
    const int bx0 = std::max(x0_, static_cast<int>(std::floor(column(std::min({X[0], X[1], X[2]})))));
    const int bx1 = std::min(x1_ - 1, static_cast<int>(std::ceil(column(std::max({X[0], X[1], X[2]})))));
    const int by0 = std::max(y0_, static_cast<int>(std::floor(row(std::min({Y[0], Y[1], Y[2]})))));
    const int by1 = std::min(y1_ - 1, static_cast<int>(std::ceil(row(std::max({Y[0], Y[1], Y[2]})))));
    if (bx0 > bx1 || by0 > by1) return;
    ++stats_.trianglesDrawn;

    const float inv = 1.0f / area;
    // Edge functions: e_i is the weight of vertex i, stepping per pixel.
    auto edge = [&](int a, int b, float px, float py) {
        return ((X[b] - X[a]) * (py - Y[a]) - (Y[b] - Y[a]) * (px - X[a])) * inv;
    };
    // Weights are taken at pixel centres, hence the half.
    const float sx = static_cast<float>(bx0) + 0.5f, sy = static_cast<float>(by0) + 0.5f;
    float row0 = edge(1, 2, sx, sy), row1 = edge(2, 0, sx, sy), row2 = edge(0, 1, sx, sy);
    const float dx0 = -(Y[2] - Y[1]) * inv, dy0 = (X[2] - X[1]) * inv;
    const float dx1 = -(Y[0] - Y[2]) * inv, dy1 = (X[0] - X[2]) * inv;
    const float dx2 = -(Y[1] - Y[0]) * inv, dy2 = (X[1] - X[0]) * inv;

    const Color base(surface.color.r * shade * lightColor_.r, surface.color.g * shade * lightColor_.g,
                     surface.color.b * shade * lightColor_.b, surface.color.a);
    const uint32_t flat = PixelTarget::Pack(ToByte(base.r), ToByte(base.g), ToByte(base.b), 255);
    const Texture2D* tex = surface.texture;
    const Color32* texels = tex ? tex->pixels32().data() : nullptr;
    const int tw = tex ? tex->width() : 0, th = tex ? tex->height() : 0;
    // A texture forces the per-pixel path even on an opaque tint, as each texel may carry its own
    // alpha.
    const bool blend = surface.blend || tex != nullptr;
    const size_t stride = static_cast<size_t>(target_.width);

    // The pixels of a row where an edge weight can be non-negative: a span
    // worked out from each edge, widened by a pixel against rounding; the
    // per-pixel test inside stays the judge.
    auto span = [&](float e, float step, float& lo, float& hi) {
        // Solves e + step * x >= 0 for x: e = -2 with step 0.5 raises lo to 4, and the walk then
        // starts at 3.
        if (step > 0.0f) lo = std::max(lo, -e / step);
        else if (step < 0.0f) hi = std::min(hi, e / -step);
        else if (e < 0.0f) hi = -1.0f;
    };
    const float width = static_cast<float>(bx1 - bx0);
    for (int y = by0; y <= by1; ++y) {
        float lo = 0.0f, hi = width;
        span(row0, dx0, lo, hi);
        span(row1, dx1, lo, hi);
        span(row2, dx2, lo, hi);
        if (!(lo <= hi + 1.0f)) {
            // Skipped rows must step the weights too, or every later row would be tested in the
            // wrong place.
            row0 += dy0;
            row1 += dy1;
            row2 += dy2;
            continue;
        }
        // Both ends count columns from bx0; the weights then jump straight to the first one.
        const int first = std::max(0, static_cast<int>(std::floor(lo)) - 1);
        const int last = std::min(bx1 - bx0, static_cast<int>(std::ceil(hi)) + 1);
        const float skip = static_cast<float>(first);
        float e0 = row0 + dx0 * skip, e1 = row1 + dx1 * skip, e2 = row2 + dx2 * skip;
        uint32_t* out = target_.pixels + y * target_.pitch;
        float* zrow = depth_.data() + static_cast<size_t>(y) * stride;
        for (int x = bx0 + first; x <= bx0 + last; ++x, e0 += dx0, e1 += dx1, e2 += dx2) {
            if (e0 < 0.0f || e1 < 0.0f || e2 < 0.0f) continue;
            const float d = e0 * D[0] + e1 * D[1] + e2 * D[2];
            // Equal depth loses, so of two coplanar opaque surfaces the first drawn stays.
            if (d <= zrow[x]) continue;
            if (!blend) {
                zrow[x] = d;
                out[x] = flat;
                continue;
            }
            float r = base.r, g = base.g, b = base.b, a = base.a;
            if (texels) {
                // Corner uv was multiplied by w, which is linear on screen; dividing by the
                // interpolated w recovers the true uv. Interpolating uv directly would bend
                // textures on slanted surfaces.
                const float w = e0 * W[0] + e1 * W[1] + e2 * W[2];
                const float u = (e0 * U[0] + e1 * U[1] + e2 * U[2]) / w * surface.scale.x +
                                surface.offset.x;
                const float v = (e0 * V[0] + e1 * V[1] + e2 * V[2]) / w * surface.scale.y +
                                surface.offset.y;
                // Textures repeat. With tw = 4, u = 1.25 gives 5 % 4 = 1, while u = -0.25 gives
                // -1, which the correction below turns into 3.
                int tx = static_cast<int>(std::floor(u * static_cast<float>(tw))) % tw;
                int ty = static_cast<int>(std::floor(v * static_cast<float>(th))) % th;
                if (tx < 0) tx += tw;
                if (ty < 0) ty += th;
                const Color32 t = texels[static_cast<size_t>(ty) * static_cast<size_t>(tw) +
                                         static_cast<size_t>(tx)];
                r *= t.r / 255.0f;
                g *= t.g / 255.0f;
                b *= t.b / 255.0f;
                a *= t.a / 255.0f;
            }
            // Nearly clear pixels leave depth untouched as well, so things drawn later can show
            // through the holes.
            if (a < 0.01f) continue;
            if (a >= 0.999f) {
                // A deferred surface leaves depth alone even where it is opaque, so it cannot hide
                // what is drawn after it.
                if (!surface.blend) zrow[x] = d;
                out[x] = PixelTarget::Pack(ToByte(r), ToByte(g), ToByte(b), 255);
                continue;
            }
            const uint32_t dst = out[x];
            const float ia = 1.0f - a;
            // Red is the lowest byte, then green, then blue. Full red at alpha 0.25 over black
            // gives 64; the stored alpha stays 255.
            out[x] = PixelTarget::Pack(ToByte(r * a + (dst & 0xFF) / 255.0f * ia),
                                       ToByte(g * a + ((dst >> 8) & 0xFF) / 255.0f * ia),
                                       ToByte(b * a + ((dst >> 16) & 0xFF) / 255.0f * ia), 255);
        }
        row0 += dy0;
        row1 += dy1;
        row2 += dy2;
    }
}

}  // namespace engine
