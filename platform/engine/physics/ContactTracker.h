#pragma once
// Turns Bullet's contact manifolds into the engine's enter, stay and exit
// hooks. After each step it collects the touching collider pairs, compares
// them with the pairs of the previous step, and queues exactly one event per
// pair that began, went on or ended. Delivery runs after the step, in the
// order of the pairs' instance ids, to the behaviours of each collider's
// object and of its rigid body's object; each side and each receiver is
// checked again just before its hook, so one destroyed meanwhile is skipped.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

namespace engine {

class Behaviour;
class Collider;
class PhysicsWorld;
class Rigidbody;

class ContactTracker {
public:
    explicit ContactTracker(PhysicsWorld& physics) : physics_(physics) {}

    // After a step: queue the events of this step.
    void Gather();
    // Runs the queued hooks and empties the queue.
    void Deliver();
    size_t pairCount() const { return pairsUsed_; }

private:
    enum class Phase : uint8_t { Enter, Stay, Exit };
    struct Pair {
        int32_t idA = 0;
        int32_t idB = 0;
        bool trigger = false;
        Ref<Collider> a;
        Ref<Collider> b;
        Ref<Rigidbody> bodyA;
        Ref<Rigidbody> bodyB;
        std::vector<ContactPoint> points;  // normals from b towards a
        Vector3 impulseOnA;
        Vector3 velocityA;
        Vector3 velocityB;
        bool Before(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
    };
    struct Event {
        Phase phase;
        Pair pair;
    };

    // What one delivery hands its hooks; a hook that delivers again (a
    // nested step) gets the next one, so neither overwrites the other.
    struct Delivery {
        std::vector<Ref<Behaviour>> receivers;
        Collision collision;
    };

    void DeliverSide(const Event& event, bool sideA);
    // The next unused pair of scratch_, reset but keeping its storage.
    Pair& NextScratchPair();
    Event& NextEvent(Phase phase, const Pair& pair);
    // The scratch pair of the two ids, made when this step has none yet;
    // `made` tells which.
    Pair& ScratchPairOf(int32_t idA, int32_t idB, bool& made);

    // Open-addressed index of this step's scratch pairs by their two ids,
    // so a step with thousands of contacts finds each pair at once. A slot
    // counts only when its stamp is this step's, so nothing is cleared.
    struct IndexSlot {
        uint64_t key = 0;
        uint32_t pair = 0;
        uint32_t stamp = 0;
    };

    // Every list below keeps its elements (and their contact lists) between
    // steps and counts how many are in use, so a steady step allocates
    // nothing.
    PhysicsWorld& physics_;
    std::vector<Pair> pairs_;  // touching after the last step, sorted
    size_t pairsUsed_ = 0;
    std::vector<Pair> scratch_;
    size_t scratchUsed_ = 0;
    std::vector<IndexSlot> index_;
    uint32_t stamp_ = 0;
    std::vector<Event> queue_;
    size_t queueUsed_ = 0;
    std::vector<Event> delivering_;  // the queue taken by Deliver
    std::vector<Behaviour*> found_;
    std::vector<std::unique_ptr<Delivery>> deliveries_;
    size_t deliveryDepth_ = 0;
};

}  // namespace engine
