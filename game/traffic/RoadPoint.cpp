/*
 * Extends a chain at its open end by taking over the link of the point that enters, which is then
 * destroyed.
 */
#include "game/traffic/RoadPoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void RoadPoint::Start() {
    engine::Object::Destroy(gameObject());
}

void RoadPoint::OnTriggerEnter(engine::Collider* other) {
    // A point that already has a successor keeps it.
    if (next || !other) return;
    auto* entering = other->gameObject()->GetComponent<RoadPoint>();
    if (!entering || entering == this) return;
    next = entering->next;
    engine::Object::Destroy(entering->gameObject());
}
