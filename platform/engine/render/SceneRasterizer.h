#pragma once
// Draws what one camera sees into a pixel target: every live mesh and
// sprite renderer on a layer the camera draws, inside its viewport, with a
// depth buffer. Meshes are flat-shaded per triangle by the scene's first
// directional light and coloured by their material's colour and main
// texture; transparent surfaces and sprites follow the opaque ones, far to
// near. Particles are drawn as square sprites facing the camera, fading
// out over their lifetime. Renderers on trigger colliders are not drawn:
// triggers are marks for the game, not scenery.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/PixelTarget.h"

namespace engine {

class Camera;
class Material;
class ParticleSystem;
class Renderer;
class Texture2D;
struct Matrix4x4;

class SceneRasterizer {
public:
    struct Stats {
        int renderersDrawn = 0;
        int trianglesDrawn = 0;
    };

    // `lightDirection` is the direction the light travels, in world space.
    void DrawCamera(const Camera& camera, const std::vector<Renderer*>& renderers,
                    const Vector3& lightDirection, const Color& lightColor, PixelTarget target,
                    const std::vector<ParticleSystem*>& particles = {});
    const Stats& stats() const { return stats_; }

private:
    struct Vertex {
        Vector3 p;  // camera space
        Vector2 uv;
    };
    struct Surface {
        Color color;
        const Texture2D* texture = nullptr;
        Vector2 offset;
        Vector2 scale{1.0f, 1.0f};
        bool blend = false;
    };
    struct Deferred {
        float depth = 0.0f;
        Vertex v[3];
        Surface surface;
        float shade = 1.0f;
    };

    // Which side of a triangle is drawn; Back for mirrored transforms.
    enum class Facing { Front, Back, Both };

    void DrawMesh(const Renderer& renderer, const Matrix4x4& model);
    void DrawSprite(const Renderer& renderer, const Matrix4x4& model);
    void DrawParticles(const ParticleSystem& system, const Matrix4x4& view);
    void Submit(const Vertex (&v)[3], const Surface& surface, Facing facing);
    void ClipAndRaster(const Vertex (&tri)[3], const Surface& surface, float shade);
    void Raster(const Vertex (&tri)[3], const Surface& surface, float shade);

    PixelTarget target_;
    std::vector<float> depth_;
    std::vector<Vector3> scratch_;
    std::vector<Deferred> deferred_;
    // Viewport in target pixels (top-left origin), half-open.
    int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    bool orthographic_ = false;
    float near_ = 0.3f, far_ = 1000.0f;
    // Camera-space projection: screen = centre + scale * p.xy (/ z).
    float cx_ = 0.0f, cy_ = 0.0f, sx_ = 1.0f, sy_ = 1.0f;
    Vector3 lightCam_;
    Color lightColor_;
    bool deferring_ = false;
    Stats stats_;
};

}  // namespace engine
