// The query half of PhysicsWorld: rays, sphere sweeps and overlaps, with
// layer masks and the choice of whether triggers count.

#include <algorithm>
#include <cmath>
#include <functional>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeSizing.h"

namespace engine {
namespace {

// A filter borrowed for one query: the caller's lambda stays on its stack,
// so a query allocates nothing for it (a capturing std::function would).
class ColliderFilter {
public:
    // An empty filter rejects every collider, because call_ is null; a collector whose accept was
    // never assigned therefore finds nothing.
    ColliderFilter() = default;
    // Stores the address of f and a captureless function that casts it back to F. The requires
    // clause keeps the template from wrapping another ColliderFilter, which would add a second
    // level of borrowing.
    template <class F>
        requires(!std::is_same_v<F, ColliderFilter>)
    ColliderFilter(const F& f)  // NOLINT: converts like the lambda it wraps
        : ctx_(&f), call_([](const void* ctx, const Collider* c) {
              return (*static_cast<const F*>(ctx))(c);
          }) {}
    bool operator()(const Collider* c) const { return call_ && call_(ctx_, c); }

private:
    // Borrowed, not owned: the callable must outlive every call made through the filter.
    const void* ctx_ = nullptr;
    bool (*call_)(const void*, const Collider*) = nullptr;
};

// Bullet's rays misbehave beyond this; longer casts are cut to it.
constexpr float kLongestCast = 1.0e6f;

// The cast as a segment. Bullet reports hits as a fraction from 0 to 1 of it, and fraction times
// length gives the distance.
struct CastInput {
    btVector3 from;
    btVector3 to;
    float length = 0.0f;
};

// Fills out and returns true only for a cast worth running. Values that are not finite are logged,
// whereas a zero direction or a range of zero or less is a quiet miss. An infinite maxDistance is
// allowed, since it is the default of the public calls.
bool PrepareCast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 CastInput& out) {
    if (!physics_detail::IsFinite(origin) || !physics_detail::IsFinite(direction) ||
        std::isnan(maxDistance)) {
        Debug::LogError(
            "Physics: a cast with an origin or direction that is not finite is "
            "ignored.");
        return false;
    }
    Vector3 dir = direction.normalized();
    if (dir.ExactlyEquals(Vector3::zero) || !(maxDistance > 0.0f)) return false;
    // Turns an infinite range into a finite end point; without the cut, to would hold infinities
    // or NaN.
    out.length = std::min(maxDistance, kLongestCast);
    out.from = ToBt(origin);
    out.to = ToBt(origin + dir * out.length);
    return true;
}

}  // namespace

bool PhysicsWorld::QueryAccepts(const Collider* collider, int32_t layerMask,
                                QueryTriggerInteraction triggers) const {
    if (!collider) return false;
    // Shifts the bit of the collider's layer down to bit 0. With mask 5 (binary 101), layer 2
    // gives 1 and passes, while layer 1 gives 2, whose lowest bit is 0, and fails. The cast to
    // unsigned makes the shift fill with zeros; the layer must lie between 0 and 31.
    if (!((static_cast<uint32_t>(layerMask) >> collider->gameObject()->layer()) & 1u)) return false;
    if (collider->isTrigger()) {
        // Ignore matches neither branch, so it turns triggers away whatever the world's setting
        // is.
        bool hit = triggers == QueryTriggerInteraction::Collide ||
                   (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
        if (!hit) return false;
    }
    return true;
}

namespace {

// Bullet's rays against convex shapes are off by up to a centimetre on
// large boxes, which would shake a wheel standing on them; boxes and
// spheres, the shapes levels are built from, are hit exactly instead.
bool ExactRay(const btCollisionShape* shape, const btTransform& pose, const btVector3& from,
              const btVector3& to, float& fraction, btVector3& normal) {
    // Works in the shape's own space, where the box is axis-aligned and the sphere is centred on
    // the origin. A rigid pose keeps lengths, so a fraction found here holds for the world segment
    // too.
    btTransform inv = pose.inverse();
    btVector3 a = inv * from, b = inv * to, d = b - a;
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        auto* box = static_cast<const btBoxShape*>(shape);
        btVector3 half = box->getHalfExtentsWithMargin();
        // tmin and tmax bound the part of the segment inside all slabs so far. For a half extent
        // of 1 and x running from -3 to 5, d is 8, t1 is 0.25 and t2 is 0.5: the ray enters at a
        // quarter of its length with normal -x, provided the other axes agree.
        float tmin = 0.0f, tmax = 1.0f;
        int axis = -1;
        float sign = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // Parallel to this pair of faces: dividing would blow up, so the start either lies
            // between them, and the axis sets no limit, or the ray misses.
            if (std::fabs(d[i]) < 1e-12f) {
                if (a[i] < -half[i] || a[i] > half[i]) return false;
                continue;
            }
            float t1 = (-half[i] - a[i]) / d[i], t2 = (half[i] - a[i]) / d[i];
            float s = -1.0f;
            // The ray runs towards negative on this axis, so it enters through the positive face
            // and the normal flips to +1.
            if (t1 > t2) {
                std::swap(t1, t2);
                s = 1.0f;
            }
            // The latest entry over the three axes is the real one, so its axis supplies the
            // normal. If no entry lies beyond 0, axis stays -1.
            if (t1 > tmin) {
                tmin = t1;
                axis = i;
                sign = s;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return false;
        }
        if (axis < 0) return false;  // starts inside
        btVector3 n(0, 0, 0);
        n[axis] = sign;
        fraction = tmin;
        normal = pose.getBasis() * n;
        return true;
    }
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        float r = static_cast<const btSphereShape*>(shape)->getRadius();
        // Solves |a + d*t| = r for t. With r = 1, a = (-3,0,0) and d = (8,0,0), qa is 64, qb is
        // -48, qc is 8 and disc is 256, so t = (48 - 16) / 128 = 0.25.
        float qa = d.dot(d), qb = 2.0f * a.dot(d), qc = a.dot(a) - r * r;
        float disc = qb * qb - 4.0f * qa * qc;
        // Refuses a segment without length, a line that passes the sphere by, and a start inside
        // it (qc below zero), matching the box case.
        if (qa <= 0.0f || disc < 0.0f || qc < 0.0f) return false;
        float t = (-qb - std::sqrt(disc)) / (2.0f * qa);
        if (t < 0.0f || t > 1.0f) return false;
        fraction = t;
        normal = pose.getBasis() * (a + d * t).normalized();
        return true;
    }
    // The caller cannot tell an unhandled shape from an exact miss; in both cases it keeps
    // Bullet's own fraction and normal.
    return false;
}

// Receives Bullet's ray hits and either lists them all or keeps the nearest. It holds references
// to the world and the input, so both must outlive the ray test.
struct RayCollector : public btCollisionWorld::RayResultCallback {
    RayCollector(const PhysicsWorld& w, const CastInput& in, bool all)
        : world(w), input(in), all(all) {}

    const PhysicsWorld& world;
    const CastInput& input;
    bool all;
    ColliderFilter accept;
    const Rigidbody* ignore = nullptr;
    // Every hit when `all`; else only the nearest, kept without a list.
    std::vector<RaycastHit> hits;
    bool found = false;
    RaycastHit nearest;

    // Replaces Bullet's group and mask test instead of adding to it, so layers are judged only
    // later, by accept.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ignore) return true;
        // Colliders of the ignored body: its compound and its own triggers.
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return world.BodyOfObject(object) != ignore;
    }

    // The returned fraction tells Bullet how far it still has to look. Returning
    // m_closestHitFraction unchanged discards a hit without shortening the ray, so colliders
    // behind a rejected one can still be found.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.ColliderOf(r.m_collisionObject, child);
        if (!c || !accept(c)) return m_closestHitFraction;
        btVector3 normal =
            normalInWorldSpace
                ? r.m_hitNormalLocal
                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const btCollisionShape* shape = r.m_collisionObject->getCollisionShape();
        btTransform pose = r.m_collisionObject->getWorldTransform();
        if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
            auto* compound = static_cast<const btCompoundShape*>(shape);
            // For a compound the index is read as a child number, and the range check covers -1.
            // The child's pose is relative to the compound, hence the product.
            if (child >= 0 && child < compound->getNumChildShapes()) {
                pose = pose * compound->getChildTransform(child);
                shape = compound->getChildShape(child);
            }
        }
        float exact;
        btVector3 exactNormal;
        if (ExactRay(shape, pose, input.from, input.to, exact, exactNormal)) {
            r.m_hitFraction = exact;
            normal = exactNormal;
        }
        // Compares again because the exact fraction may be larger than the one Bullet reported, so
        // a hit Bullet took for nearer can lie behind the one already kept.
        if (!all && found && r.m_hitFraction * input.length >= nearest.distance)
            return m_closestHitFraction;
        RaycastHit hit;
        hit.point = ToVector3(input.from.lerp(input.to, r.m_hitFraction));
        hit.normal = ToVector3(normal.normalized());
        hit.distance = r.m_hitFraction * input.length;
        hit.colliderRef = c;
        hit.rigidbodyRef = world.BodyOfObject(r.m_collisionObject);
        // The closest fraction stays at its start value here; narrowing it would let Bullet skip
        // the farther hits that this mode has to list.
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        found = true;
        nearest = hit;
        m_collisionObject = r.m_collisionObject;
        // Narrows the search to what lies before this hit, and sets the base class's own record
        // along with nearest.
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    CastInput in;
    if (!PrepareCast(origin, direction, maxDistance, in)) return false;
    // Runs after PrepareCast, so a refused cast does no syncing. With autoSyncTransforms off, a
    // Transform moved since the last sync may still be hit at its old place.
    if (autoSyncTransforms)
        SyncTransforms();
    else
        Resolve();
    RayCollector cb(*this, in, false);
    // Must be a named local: the filter keeps only its address, and a lambda written straight into
    // the assignment would be gone before rayTest calls it.
    const auto accept = [&](const Collider* c) { return QueryAccepts(c, layerMask, triggers); };
    cb.accept = accept;
    dynamics_->rayTest(in.from, in.to, cb);
    if (!cb.found) return false;
    hit = cb.nearest;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, int32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    CastInput in;
    if (!PrepareCast(origin, direction, maxDistance, in)) return {};
    if (autoSyncTransforms)
        SyncTransforms();
    else
        Resolve();
    RayCollector cb(*this, in, true);
    const auto accept = [&](const Collider* c) { return QueryAccepts(c, layerMask, triggers); };
    cb.accept = accept;
    dynamics_->rayTest(in.from, in.to, cb);
    // Bullet reports hits in no order of distance. The stable sort keeps hits at equal distance in
    // the order they were reported.
    std::stable_sort(cb.hits.begin(), cb.hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return cb.hits;
}

// Unlike the public casts, this neither syncs nor resolves first, so the caller must have the
// simulation up to date.
bool PhysicsWorld::WheelRay(const Vector3& origin, const Vector3& direction, float length,
                            int32_t mask, const Rigidbody* ignore, RaycastHit& hit) {
    CastInput in;
    if (!PrepareCast(origin, direction, length, in)) return false;
    RayCollector cb(*this, in, false);
    cb.ignore = ignore;
    // needsCollision already drops whole objects of the ignored body; the body_ test here repeats
    // the check per collider, using the collider's own link.
    const auto accept = [&](const Collider* c) {
        return !c->isTrigger() && c->body_ != ignore &&
               QueryAccepts(c, mask, QueryTriggerInteraction::Ignore);
    };
    cb.accept = accept;
    dynamics_->rayTest(in.from, in.to, cb);
    if (!cb.found) return false;
    hit = cb.nearest;
    return true;
}

namespace {

// Keeps the nearest accepted hit of a moving shape. No exact recalculation happens here, so
// Bullet's fractions can be compared directly.
struct SweepCollector : public btCollisionWorld::ConvexResultCallback {
    SweepCollector(const PhysicsWorld& w, const CastInput& in) : world(w), input(in) {}
    const PhysicsWorld& world;
    const CastInput& input;
    ColliderFilter accept;
    bool found = false;
    RaycastHit best;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.ColliderOf(r.m_hitCollisionObject, child);
        if (!c || !accept(c)) return m_closestHitFraction;
        // On equal fractions the hit found first stays.
        if (found && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        btVector3 normal =
            normalInWorldSpace
                ? r.m_hitNormalLocal
                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        found = true;
        m_closestHitFraction = r.m_hitFraction;
        best.point = ToVector3(r.m_hitPointLocal);
        best.normal = ToVector3(normal.normalized());
        // This is how far the sphere's centre travels, not the distance to the contact point: a
        // sphere of radius 0.5 sent straight at a wall 5 units away stops at 4.5.
        best.distance = r.m_hitFraction * input.length;
        best.colliderRef = c;
        best.rigidbodyRef = world.BodyOfObject(r.m_hitCollisionObject);
        return r.m_hitFraction;
    }
};

struct OverlapCollector : public btCollisionWorld::ContactResultCallback {
    OverlapCollector(const PhysicsWorld& w, const btCollisionObject* q) : world(w), query(q) {}
    const PhysicsWorld& world;
    const btCollisionObject* query;
    std::vector<Collider*> found;

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        // Bullet also reports pairs that are merely close, with a positive distance. Touching
        // exactly, at 0, counts as an overlap.
        if (cp.getDistance() > 0.0f) return 0;
        // Bullet may hand over the pair in either order, so the query object is recognised by
        // address, and the index is taken from the other side.
        bool firstIsQuery = w0->getCollisionObject() == query;
        const btCollisionObject* other =
            firstIsQuery ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = world.ColliderOf(other, firstIsQuery ? index1 : index0);
        // One collider can yield several contact points, yet must appear once.
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

}  // namespace

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                              RaycastHit& hit, float maxDistance, int32_t layerMask,
                              QueryTriggerInteraction triggers) {
    CastInput in;
    if (!PrepareCast(origin, direction, maxDistance, in)) return false;
    // Written as a negated comparison so that NaN fails it too; isfinite then rules out infinity.
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        Debug::LogError("Physics: a sphere cast needs a positive radius.");
        return false;
    }
    if (autoSyncTransforms)
        SyncTransforms();
    else
        Resolve();
    btSphereShape sphere(radius);
    // Both poses share the identity rotation, so the sweep is a pure translation.
    btTransform from(btQuaternion::getIdentity(), in.from);
    btTransform to(btQuaternion::getIdentity(), in.to);
    SweepCollector cb(*this, in);
    const auto accept = [&](const Collider* c) { return QueryAccepts(c, layerMask, triggers); };
    cb.accept = accept;
    dynamics_->convexSweepTest(&sphere, from, to, cb);
    if (!cb.found) return false;
    hit = cb.best;
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                   int32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (!physics_detail::IsFinite(center) || !(radius > 0.0f) || !std::isfinite(radius)) {
        Debug::LogError("Physics: an overlap needs a finite centre and a positive radius.");
        return {};
    }
    if (autoSyncTransforms)
        SyncTransforms();
    else
        Resolve();
    btSphereShape sphere(radius);
    // A temporary object that is never added to the world; it and its sphere live on the stack
    // just for this test.
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector cb(*this, &query);
    dynamics_->contactTest(&query, cb);
    std::vector<Collider*> out;
    // Walks the world's own list instead of cb.found, so the result follows the order of
    // colliders_ and not the order in which Bullet met the contacts. Layer and trigger rules are
    // applied only here, since the collector gathers everything that touches.
    for (Collider* c : colliders_) {
        if (std::find(cb.found.begin(), cb.found.end(), c) != cb.found.end() &&
            QueryAccepts(c, layerMask, triggers))
            out.push_back(c);
    }
    return out;
}

}  // namespace engine
