/*
 * Awake checks the setup and moves the trigger's object, and each later entry shows the leaves.
 */
#include "game/hazards/StationDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

void StationDoor::Awake() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    const char* why = nullptr;
    // The grandparent is tested first, so if both conditions fail the log names that one. An idle
    // object also keeps its old parent.
    if (!grandparent) why = "has no grandparent";
    else if (doors.size() < 2 || !doors[0] || !doors[1]) why = "needs two doors";
    if (why) {
        engine::Debug::LogError("StationDoor " + gameObject()->name() + ": " + why + "; the doors stay shut.");
        idle_ = true;
        return;
    }
    transform()->SetParent(grandparent, true);
}

void StationDoor::OnTriggerEnter(engine::Collider* other) {
    if (idle_ || !other) return;
    // Entries past the second are ignored.
    for (int i = 0; i < 2; ++i)
        if (UITween* door = doors[static_cast<size_t>(i)].Get()) door->Show();
}
