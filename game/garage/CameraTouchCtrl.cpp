/*
 * Input and automatic turning change the wanted angle, and the shown nowAngle follows it with a
 * delay. Update only gathers the axes and frame time; Step does all the arithmetic, so it can be
 * driven with given values.
 */
#include "game/garage/CameraTouchCtrl.h"

#include <algorithm>
#include <cmath>

#include "controls/VirtualInput.h"
#include "engine/device/Screen.h"
#include "engine/time/Time.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"

void CameraTouchCtrl::Start() {
    oldAngle = angle;
    notify::NotificationCenter::DefaultCenter().AddObserver(this, notify::names::ResetCamera);
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // On a screen 2560 wide, a speed of 30 becomes 30 * 1280 / 2560 = 15.
    if (width > 0) speed_X = speed_X * kTunedWidth / static_cast<float>(width);
    if (height > 0) speed_Y = speed_Y * kTunedHeight / static_cast<float>(height);
}

void CameraTouchCtrl::Update() {
    Step(controls::VirtualInput::GetAxis("TX"), controls::VirtualInput::GetAxis("TY"),
         engine::Time::deltaTime());
}

void CameraTouchCtrl::Step(float tx, float ty, float dt) {
    angle.y += tx * speed_X * dt;
    if (useAutoRota) angle.y += kAutoTurnPerSecond * dt;
    angle.x = std::clamp(angle.x + ty * speed_Y * dt, kMinPitch, kMaxPitch);
    // A frame of 0.02 s closes a tenth of the gap. The clamp keeps frames longer than 0.2 s from
    // overshooting.
    const float t = std::clamp(dt * kEaseRate, 0.0f, 1.0f);
    nowAngle.x += (angle.x - nowAngle.x) * t;
    nowAngle.y += (angle.y - nowAngle.y) * t;
    nowAngle.z += (angle.z - nowAngle.z) * t;
    transform()->SetEulerAngles(nowAngle);
}

void CameraTouchCtrl::ResetCamera(notify::Notification*) {
    // The wanted angles jump back at once and Step eases the shown ones after them. A shown yaw of
    // -750 first becomes -30, which looks the same.
    angle = oldAngle;
    // Whole turns only: the rig must not spin back through every turn made.
    nowAngle.y -= std::trunc(nowAngle.y / 360.0f) * 360.0f;
}
