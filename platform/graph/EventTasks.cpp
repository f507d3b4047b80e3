/*
 * Turns input, time, notifications and collisions into task results and variable changes. Handlers
 * registered in OnExecute capture this, so OnStop must remove them before the task goes away.
 */
#include "graph/EventTasks.h"

#include "controls/VirtualInput.h"
#include "engine/core/Component.h"
#include "engine/physics/Collision.h"
#include "engine/time/Time.h"

namespace graph {

void ReadAxis::OnUpdate() { value.SetValue(controls::VirtualInput::GetAxis(axis.value()) * multiplier.value()); }

void Wait::OnUpdate() {
    // With a time of 0.05 and frames of 0.02 the updates see 0, 0.02, 0.04 and 0.06, so the fourth
    // ends the task; a time of zero ends it on the first.
    if (!startFrame_) elapsed_ += engine::Time::deltaTime();
    startFrame_ = false;
    if (elapsed_ >= time.value()) EndAction(true);
}

void WaitNotification::OnExecute() {
    heard_ = false;
    // Kept because a bound name can change during the wait, while removal needs the name used to
    // subscribe.
    listening_ = name.value();
    handler_ = notify::NotificationCenter::DefaultCenter().AddHandler(
        agent(), listening_, [this](notify::Notification&) { heard_ = true; });
}

void WaitNotification::OnUpdate() {
    if (heard_) EndAction(true);
}

void WaitNotification::OnStop() {
    notify::NotificationCenter::DefaultCenter().RemoveHandler(listening_, handler_);
    handler_ = 0;
}

void PostNotification::OnExecute() {
    notify::NotificationCenter::DefaultCenter().PostNotification(agent(), name.value(), value.value());
    EndAction(true);
}

void LowerOnCollision::OnExecute() {
    handler_ = graph()->onCollisionEnter.Subscribe([this](const engine::Collision& c) {
        // A hit at exactly minSpeed does not count. The parameters are read anew at each hit.
        if (c.relativeVelocity().magnitude() <= minSpeed.value()) return;
        target.SetValue(target.value() - amount.value());
        const std::string n = notification.value();
        if (!n.empty()) notify::NotificationCenter::DefaultCenter().PostNotification(agent(), n);
    });
}

void LowerOnCollision::OnStop() {
    graph()->onCollisionEnter.Unsubscribe(handler_);
    handler_ = 0;
}

}  // namespace graph
