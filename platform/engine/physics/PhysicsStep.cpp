// The stepping half of PhysicsWorld: applying attachment and shape changes,
// reading Transforms in, stepping Bullet and writing poses back.

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeSizing.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
namespace {

// Bullet pairs two proxies only when each one's group is in the other's mask. Still objects leave
// their own group out of their mask, so two still objects never form a pair, while a moving object
// pairs with both kinds.
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kStaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
constexpr int kMovingGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kMovingMask = btBroadphaseProxy::AllFilter;

bool IsFinite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace

// The walk starts at the collider's own object and goes up through its parents, so the nearest
// Rigidbody wins. One that is not registered with this world is passed over and the search goes on
// above it; null means the collider stands alone.
Rigidbody* PhysicsWorld::DesiredBody(const Collider& collider) const {
    for (GameObject* go = collider.gameObject(); go; go = go->parent()) {
        if (auto* body = go->GetComponent<Rigidbody>()) {
            if (body->physics_ == this) return body;
        }
    }
    return nullptr;
}

// The offset is scaled axis by axis before it is turned: an offset of (1, 0, 0) at scale 2 lands
// two units along the object's rotated x axis. Resolve builds shapes from the same UsableScale, so
// offset and shape agree on size.
void PhysicsWorld::ShapePose(const Collider& collider, Vector3& position,
                             Quaternion& rotation) const {
    Transform* t = collider.transform();
    rotation = t->rotation();
    Vector3 scale = physics_detail::UsableScale(t->lossyScale());
    position = t->position() + rotation * Vector3::Scale(collider.ShapeOffset(), scale);
}

// Bullet's world walks its whole object list several times a step, woken
// or not; a still object there costs every step whether anything comes
// near it or not. Kept in the broadphase alone it is still met by rays,
// sweeps, overlaps and the pairs of what moves, and costs nothing while it
// stands. Its proxy is made as the world would make it, so the pairs it
// takes part in come in the same order.
void PhysicsWorld::AddStill(btCollisionObject& object) {
    btVector3 min, max;
    const btCollisionShape* shape = object.getCollisionShape();
    shape->getAabb(object.getWorldTransform(), min, max);
    // The handle on the object is the only link to this proxy, since the world's object list does
    // not know it. RemoveStandalone finds the proxy again through it.
    object.setBroadphaseHandle(broadphase_->createProxy(min, max, shape->getShapeType(), &object,
                                                        kStaticGroup, kStaticMask,
                                                        dynamics_->getDispatcher()));
}

// Undoes what Resolve did for a collider with an object of its own: ends the watch on its
// Transform, takes the object out of Bullet and destroys it. A collider that lives in a compound,
// or is not placed, has no object and leaves early.
void PhysicsWorld::RemoveStandalone(Collider& collider) {
    if (collider.watched_) {
        world_.movedTransforms().Unwatch(*collider.watched_);
        collider.watched_ = nullptr;
    }
    btCollisionObject* object = collider.object_.get();
    if (!object) return;
    // The static flag tells which way the object went in. Still ones came through AddStill and
    // must leave through the broadphase, pairs first, because the cached pairs refer to the proxy
    // about to be destroyed. The others were added to the world and leave through it.
    if (object->isStaticObject()) {
        if (btBroadphaseProxy* proxy = object->getBroadphaseHandle()) {
            btDispatcher* dispatcher = dynamics_->getDispatcher();
            broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher);
            broadphase_->destroyProxy(proxy, dispatcher);
            object->setBroadphaseHandle(nullptr);
        }
    } else {
        dynamics_->removeCollisionObject(object);
    }
    collider.object_.reset();
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody& body) {
    if (body.body_ && body.body_->isInWorld()) dynamics_->removeRigidBody(body.body_.get());
}

// Brings Bullet into line with the registered components in passes: find what changed, detach it,
// build new shapes, then rebuild the bodies concerned. The order matters because compounds hold
// bare pointers to their colliders' shapes. When nothing is marked dirty it costs only the checks
// at the top.
void PhysicsWorld::Resolve() {
    CompactRegistrations();
    if (!dirty_) return;
    dirty_ = false;
    std::vector<Rigidbody*> touched;
    // Collects each body once, in the order first met, and ignores null, so callers can pass an
    // owner that may not exist.
    auto touch = [&touched](Rigidbody* b) {
        if (b && std::find(touched.begin(), touched.end(), b) == touched.end())
            touched.push_back(b);
    };
    for (Rigidbody* b : bodies_) {
        if (!b->body_ || b->compoundDirty_) touch(b);
    }
    // Take out every collider whose owner or shape changes.
    for (Collider* c : colliders_) {
        Rigidbody* want = DesiredBody(*c);
        // Such a collider gets no Bullet shape here, but it still needs its owner: Step compares
        // body_ to tell which wheels share a body.
        if (!c->HasSimulatedShape()) {
            c->body_ = want;
            continue;
        }
        // The scale is baked into the shape by BuildShape, so the slightest difference from the
        // one last used calls for a new shape.
        Vector3 scale = physics_detail::UsableScale(c->transform()->lossyScale());
        bool changed =
            want != c->body_ || c->shapeDirty_ || !c->shape_ || !scale.ExactlyEquals(c->lastScale_);
        // Only a placed collider can be skipped. One that was left out earlier is tried again each
        // time this pass runs.
        if (c->placed_ && !changed) continue;
        // A placed collider without an object of its own sits in its body's compound, so that body
        // has to be rebuilt without it.
        if (c->placed_) {
            if (c->object_)
                RemoveStandalone(*c);
            else
                touch(c->body_);
        }
        c->placed_ = false;
        c->needsPlacement_ = true;
        // The old owner has to be noted before body_ is overwritten, or its compound would keep a
        // child that now belongs elsewhere.
        if (want != c->body_) touch(c->body_);
        c->body_ = want;
        if (want && !c->isTrigger()) touch(want);
    }
    // No compound of a touched body may keep pointing at a shape about to
    // be rebuilt.
    for (Rigidbody* b : touched) {
        RemoveBodyFromWorld(*b);
        // The Bullet body is pointed at the shared empty shape before its compound goes, so it
        // never holds a destroyed shape while the colliders are being rebuilt.
        if (b->body_) b->body_->setCollisionShape(emptyShape_.get());
        b->compound_.reset();
        b->solids_.clear();
    }
    for (Collider* c : colliders_) {
        if (!c->needsPlacement_) continue;
        c->needsPlacement_ = false;
        Vector3 scale = physics_detail::UsableScale(c->transform()->lossyScale());
        // Only colliders that get an object of their own are checked here; solids of a body are
        // posed relative to it in RebuildBody.
        if (!c->body_ || c->isTrigger()) {
            Vector3 p;
            Quaternion q;
            ShapePose(*c, p, q);
            if (!physics_detail::IsFinite(p) || !IsFinite(q)) {
                // Left out until its transform is a real pose again.
                Debug::LogError("Collider of " + c->name() +
                                ": its transform is not a finite pose; it is left out.");
                // Unplaced together with shapeDirty_ is the state SyncIn looks for in leftOut_, so
                // the collider is tried again once its position is finite.
                c->shapeDirty_ = true;
                continue;
            }
        }
        c->shape_ = c->BuildShape(scale);
        c->lastScale_ = scale;
        c->shapeDirty_ = false;
        // No shape could be built: the collider stays unplaced with shapeDirty_ cleared, so SyncIn
        // does not ask for a retry at every sync. It is tried again when something else marks the
        // world dirty.
        if (!c->shape_) continue;
        c->shape_->setUserIndex(c->slot_);
        c->placed_ = true;
        if (c->body_ && !c->isTrigger()) continue;  // joins the compound below
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(c->shape_.get());
        // The slot is what OwnerOf reads to get from a Bullet object back to this collider.
        object->setUserIndex(c->slot_);
        int flags = 0;
        // Body triggers and colliders that move by themselves become kinematic and join the world;
        // the rest are static and go through AddStill.
        bool moving = c->body_ || c->MovesOnItsOwn();
        flags |=
            moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
        // Still objects sleep, as Bullet's own static bodies do, so the step
        // leaves their bounds alone; a move re-bounds them in SyncIn.
        object->setActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        Vector3 p;
        Quaternion q;
        ShapePose(*c, p, q);
        // These hold the Transform's pose, not the shape's, because SyncMovedColliders compares
        // them with the Transform.
        c->lastPosition_ = c->transform()->position();
        c->lastRotation_ = c->transform()->rotation();
        object->setWorldTransform(ToBt(p, q));
        object->setInterpolationWorldTransform(object->getWorldTransform());
        // Only triggers reach this point with a body. Their pose is kept relative to it, so
        // PlaceBodyTriggers can carry them along: with an unturned body at (10, 0, 0) and the
        // shape at (10, 2, 0), localPosition_ is (0, 2, 0).
        if (c->body_) {
            Transform* bt = c->body_->transform();
            Quaternion inv = Quaternion::Inverse(bt->rotation());
            c->localRotation_ = inv * q;
            c->localPosition_ = inv * (p - bt->position());
        } else if (world_.movedTransforms().Watch(*c->transform())) {
            c->watched_ = c->transform();
        }
        if (moving)
            dynamics_->addCollisionObject(object.get(), kMovingGroup, kMovingMask);
        else
            AddStill(*object);
        c->object_ = std::move(object);
    }
    // Bodies come last because their compounds gather the shapes built above and pick only
    // colliders marked as placed.
    for (Rigidbody* b : touched) RebuildBody(*b);
    RebuildWatchLists();
}

// Sorts out the few colliders SyncIn and PlaceBodyTriggers must visit, so they need not walk the
// whole registry: those left out of the simulation, and triggers carried by a body.
void PhysicsWorld::RebuildWatchLists() {
    bodyTriggers_.clear();
    leftOut_.clear();
    for (Collider* c : colliders_) {
        if (!c->placed_ && c->HasSimulatedShape()) leftOut_.push_back(c);
        if (c->object_ && c->body_) bodyTriggers_.push_back(c);
    }
}

void PhysicsWorld::Unwatch(const Collider&) {
    // Searching the lists for one collider would cost a walk per removal;
    // they are rebuilt whole at the next Resolve anyway (a removal marks the
    // world dirty, and nothing reads them before Resolve runs), so until
    // then they hold nothing.
    bodyTriggers_.clear();
    leftOut_.clear();
    dirty_ = true;
}

// Builds the body's compound and creates or updates its Bullet body, then puts it in the world.
// Resolve and Unregister take the body out first, since AddBodyToWorld does nothing for one that
// is still in. Colliders must have their shapes by now.
void PhysicsWorld::RebuildBody(Rigidbody& body) {
    Transform* t = body.transform();
    Vector3 pos = t->position();
    Quaternion rot = t->rotation();
    if (!physics_detail::IsFinite(pos) || !IsFinite(rot)) {
        // The last pose counts only if a Bullet body was made before. Whichever fallback is used
        // is also written to the Transform, so object and simulation start from the same place.
        bool known = body.body_ && physics_detail::IsFinite(body.lastPosition_);
        Debug::LogError("Rigidbody of " + body.name() + ": its transform is not a finite pose; " +
                        (known ? "the last good pose is kept." : "it is placed at the origin."));
        pos = known ? body.lastPosition_ : Vector3::zero;
        rot = known ? body.lastRotation_ : Quaternion::identity;
        t->SetPositionAndRotation(pos, rot);
    }
    Quaternion inv = Quaternion::Inverse(rot);
    // Removing position and rotation from the world point leaves an offset along the body's own
    // axes with the scale already in it. The rest of the code only has to rotate it.
    body.comLocal_ = inv * (t->TransformPoint(body.centerOfMass_) - pos);
    if (!physics_detail::IsFinite(body.comLocal_)) body.comLocal_ = Vector3::zero;

    body.solids_.clear();
    body.compound_.reset();
    // Also run from Unregister, before the holes are squeezed out.
    for (Collider* c : colliders_) {
        if (c && c->body_ == &body && !c->isTrigger() && c->shape_ && c->placed_)
            body.solids_.push_back(c);
    }
    if (!body.solids_.empty()) {
        body.compound_ =
            std::make_unique<btCompoundShape>(false, static_cast<int>(body.solids_.size()));
        // Bullet puts a body's origin at its centre of mass, so each child is shifted back by
        // comLocal_. With an unturned body at (5, 0, 0), comLocal_ (0, 1, 0) and a shape at (5, 3,
        // 0), the child sits at (0, 2, 0). Children follow the order of solids_, which lets
        // ColliderOf turn a child index into a collider.
        for (size_t i = 0; i < body.solids_.size(); ++i) {
            Collider* c = body.solids_[i];
            Vector3 p;
            Quaternion q;
            ShapePose(*c, p, q);
            Vector3 local = inv * (p - pos) - body.comLocal_;
            body.compound_->addChildShape(ToBt(local, inv * q), c->shape_.get());
            c->childIndex_ = static_cast<int>(i);
        }
        body.compound_->setUserIndex(body.slot_);
    }
    // A body without solids still needs a shape in Bullet, so it takes the empty one shared by the
    // whole world.
    btCollisionShape* shape =
        body.compound_ ? static_cast<btCollisionShape*>(body.compound_.get()) : emptyShape_.get();
    btTransform start = ToBt(pos + rot * body.comLocal_, rot);
    // A new Bullet body starts with the velocities stored on the component, where Unregister saves
    // them. One that already exists keeps its own.
    if (!body.body_) {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
        body.body_ = std::make_unique<btRigidBody>(info);
        body.body_->setLinearVelocity(ToBt(body.velocity_));
        body.body_->setAngularVelocity(ToBt(body.angularVelocity_));
        body.body_->setWorldTransform(start);
        body.body_->setInterpolationWorldTransform(start);
    } else {
        body.body_->setCollisionShape(shape);
        // The centre of mass may have moved within the object.
        body.body_->setWorldTransform(start);
        // Bullet derives a kinematic body's velocity from the gap between these two transforms.
        // Setting both keeps a rebuild from looking like motion.
        body.body_->setInterpolationWorldTransform(start);
    }
    body.body_->setUserIndex(body.slot_);
    // Taken after any repair of the pose, so the next SyncIn does not mistake it for a move by
    // hand.
    body.lastPosition_ = pos;
    body.lastRotation_ = rot;
    body.compoundDirty_ = false;
    body.ConfigureBody();
    AddBodyToWorld(body);
    // The request is used up once, after the body has been configured and added.
    if (body.sleepRequested_) {
        body.body_->setActivationState(ISLAND_SLEEPING);
        body.sleepRequested_ = false;
    }
}

void PhysicsWorld::AddBodyToWorld(Rigidbody& body) {
    if (!body.body_ || body.body_->isInWorld()) return;
    dynamics_->addRigidBody(body.body_.get(), kMovingGroup, kMovingMask);
    // Adding resets gravity to the world's; the body keeps its own setting.
    body.ConfigureBody();
}

// The first Resolve creates what is pending, so SyncIn has objects to move. SyncIn may then find
// new work, such as a changed scale, which the second Resolve applies; if it found none, that call
// returns at once.
void PhysicsWorld::SyncTransforms() {
    Resolve();
    SyncIn();
    Resolve();
}

// Carries Transform changes and requested moves into Bullet, bodies first, because the triggers
// placed at the end follow the body poses set here.
void PhysicsWorld::SyncIn() {
    for (Rigidbody* b : bodies_) {
        if (!b->body_) continue;
        Transform* t = b->transform();
        Vector3 pos = t->position();
        Quaternion rot = t->rotation();
        if (!physics_detail::IsFinite(pos) || !IsFinite(rot)) {
            Debug::LogError("Rigidbody of " + b->name() +
                            ": its transform is not a finite pose; the last good pose is kept.");
            t->SetPositionAndRotation(b->lastPosition_, b->lastRotation_);
            continue;
        }
        // Position and rotation can be requested separately; the one not asked for keeps the
        // Transform's present value.
        bool moved = b->hasMove_ || b->hasRotationMove_;
        if (b->hasMove_) pos = b->movePosition_;
        if (b->hasRotationMove_) rot = b->moveRotation_;
        b->hasMove_ = b->hasRotationMove_ = false;
        if (moved) {
            // The object goes along at once; the body sweeps there in this step.
            t->SetPositionAndRotation(pos, rot);
            // Read back because the Transform may not return exactly what was set, and the
            // comparison with the last pose is exact.
            pos = t->position();
            rot = t->rotation();
        }
        // WriteBack stores the pose it wrote, so a body moved only by the simulation compares
        // equal here and is left alone.
        if (pos.ExactlyEquals(b->lastPosition_) && rot.ExactlyEquals(b->lastRotation_)) continue;
        btTransform target = ToBt(pos + rot * b->comLocal_, rot);
        b->body_->setWorldTransform(target);
        // A kinematic body keeps its old interpolation transform, and from that gap Bullet works
        // out the velocity with which it pushes others.
        if (!b->isKinematic()) {
            // Someone moved a dynamic body by hand: it jumps there.
            b->body_->setInterpolationWorldTransform(target);
            b->body_->activate(true);
        }
        // The world is set not to refresh the bounds of sleeping objects, and queries may come
        // before the next step, so they are refreshed here.
        dynamics_->updateSingleAabb(b->body_.get());
        b->lastPosition_ = pos;
        b->lastRotation_ = rot;
    }
    for (Collider* c : leftOut_) {
        if (!c->placed_ && c->shapeDirty_ && physics_detail::IsFinite(c->transform()->position()))
            dirty_ = true;
    }
    SyncMovedColliders();
    PlaceBodyTriggers();
}

// Follows the Transforms reported as moved since the last call, so colliders that stand still cost
// nothing here.
void PhysicsWorld::SyncMovedColliders() {
    moved_.clear();
    world_.movedTransforms().Take([this](Transform& t) {
        if (GameObject* go = t.gameObject()) go->GetComponents(found_);
        for (Collider* c : found_) {
            // An object can carry colliders that do not watch this Transform, such as those
            // belonging to a body; only the watchers are kept.
            if (c->watched_ == &t) moved_.push_back(c);
        }
        found_.clear();
    });
    // Bullet hears of the moves in registration order, not in the order the
    // transforms moved, so the pairs a step finds come in the same order
    // whichever moved first.
    if (moved_.size() > 1) {
        std::sort(moved_.begin(), moved_.end(),
                  [](const Collider* a, const Collider* b) { return a->order_ < b->order_; });
    }
    for (Collider* c : moved_) {
        Transform* t = c->watched_;
        Vector3 pos = t->position();
        Quaternion rot = t->rotation();
        Vector3 scale = physics_detail::UsableScale(t->lossyScale());
        // A new scale needs a new shape, not just a new pose. Resolve takes the collider out and
        // places it afresh, reading its pose again, so nothing more is done here.
        if (!scale.ExactlyEquals(c->lastScale_)) {
            c->shapeDirty_ = true;
            dirty_ = true;
            continue;
        }
        if (pos.ExactlyEquals(c->lastPosition_) && rot.ExactlyEquals(c->lastRotation_)) continue;
        if (!physics_detail::IsFinite(pos) || !IsFinite(rot)) {
            Debug::LogError("Collider of " + c->name() +
                            ": its transform is not a finite pose; it stays where it was.");
            c->lastPosition_ = pos;
            c->lastRotation_ = rot;
            continue;
        }
        Vector3 p;
        Quaternion q;
        ShapePose(*c, p, q);
        // Still objects are asleep, so the step would not refresh their bounds; without the call
        // after this, pairs and queries would go on finding the collider in its old place.
        c->object_->setWorldTransform(ToBt(p, q));
        dynamics_->updateSingleAabb(c->object_.get());
        c->lastPosition_ = pos;
        c->lastRotation_ = rot;
    }
}

// Works from Bullet's pose of the body, not the Transform, and takes the centre of mass offset
// back out. A Bullet origin at (10, 1, 0) with comLocal_ (0, 1, 0) gives (10, 0, 0), and a
// localPosition_ of (0, 2, 0) puts the trigger at (10, 2, 0).
void PhysicsWorld::PlaceBodyTriggers() {
    for (Collider* c : bodyTriggers_) {
        if (!c->body_->body_) continue;
        const btTransform& bt = c->body_->body_->getWorldTransform();
        Quaternion rot = ToQuaternion(bt.getRotation());
        Vector3 origin = ToVector3(bt.getOrigin()) - rot * c->body_->comLocal_;
        btTransform pose = ToBt(origin + rot * c->localPosition_, rot * c->localRotation_);
        c->object_->setWorldTransform(pose);
        dynamics_->updateSingleAabb(c->object_.get());
    }
}

// Runs one step from start to end: take in changes, apply forces, simulate, write poses back and
// gather contacts. The negated test also turns away NaN, which fails every comparison.
void PhysicsWorld::Step(float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    Resolve();
    SyncIn();
    Resolve();
    for (Rigidbody* b : bodies_) {
        if (b->body_ && !b->isKinematic()) b->ApplyPendingForces(dt);
    }
    // Each stage runs for all wheels before the next begins, so no wheel senses a body that
    // another wheel has already pushed in this step.
    for (WheelCollider* w : wheels_) w->Sense(dt);
    for (WheelCollider* w : wheels_) w->PushSuspension(dt);
    for (WheelCollider* w : wheels_) {
        // Counts the grounded wheels on the same body and gives each its share: with three of four
        // on the ground it is 1/3. With none grounded the share is 1, which avoids dividing by
        // zero.
        int grounded = 0;
        for (WheelCollider* other : wheels_)
            grounded += other->body_ == w->body_ && other->grounded_;
        w->PushTyres(dt, grounded > 0 ? 1.0f / grounded : 1.0f);
    }
    for (Rigidbody* b : bodies_) {
        if (!b->body_) continue;
        if (!b->isKinematic()) b->ApplyConstraintsToVelocity();
        // Kept because the solver is about to change the velocity, and the value from before the
        // step could not be recovered afterwards.
        b->velocityBeforeStep_ = ToVector3(b->body_->getLinearVelocity());
    }
    // With zero substeps allowed, Bullet advances once by exactly dt and carries no time over, so
    // the poses read next are simulated ones and not interpolated.
    dynamics_->stepSimulation(dt, 0, dt);
    WriteBack();
    // Triggers catch up with the stepped bodies before the contacts are gathered.
    PlaceBodyTriggers();
    contacts_->Gather();
}

// Copies the results to the Transforms of awake dynamic bodies. Kinematic bodies are led by their
// Transform, and sleeping ones have not moved.
void PhysicsWorld::WriteBack() {
    for (Rigidbody* b : bodies_) {
        btRigidBody* rb = b->body_.get();
        if (!rb || b->isKinematic()) continue;
        if (!rb->isActive()) continue;
        b->ApplyConstraintsToVelocity();
        // The solver may push past the cap; the cap holds after the step too.
        btVector3 w = rb->getAngularVelocity();
        float speed = w.length();
        // Scales the spin down without changing its axis: a speed of 14 under a cap of 7 is
        // multiplied by 0.5.
        if (speed > b->maxAngularVelocity_ && speed > 0.0f)
            rb->setAngularVelocity(w * (b->maxAngularVelocity_ / speed));
        const btTransform& t = rb->getWorldTransform();
        Quaternion rot = ToQuaternion(t.getRotation());
        Vector3 pos = ToVector3(t.getOrigin()) - rot * b->comLocal_;
        if (!physics_detail::IsFinite(pos) || !IsFinite(rot) ||
            !physics_detail::IsFinite(ToVector3(rb->getLinearVelocity()))) {
            Debug::LogError("Rigidbody of " + b->name() +
                            ": the step gave a pose that is not finite; the body is stopped "
                            "at its last good pose.");
            // The Transform has not been written yet and still matches the last pose, so only
            // Bullet's side has to be put back.
            btTransform good =
                ToBt(b->lastPosition_ + b->lastRotation_ * b->comLocal_, b->lastRotation_);
            rb->setWorldTransform(good);
            rb->setInterpolationWorldTransform(good);
            rb->setLinearVelocity(btVector3(0, 0, 0));
            rb->setAngularVelocity(btVector3(0, 0, 0));
            continue;
        }
        Transform* tr = b->transform();
        tr->SetPositionAndRotation(pos, rot);
        // The pose is read back from the Transform so that the exact comparison in SyncIn finds no
        // change.
        b->lastPosition_ = tr->position();
        b->lastRotation_ = tr->rotation();
    }
}

// Kept apart from Step, which only gathers; Install hooks this into the phase after the fixed
// step.
void PhysicsWorld::DeliverContacts() {
    contacts_->Deliver();
}

}  // namespace engine
