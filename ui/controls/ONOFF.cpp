/*
 * Start looks the toggle up once; Update polls it, doing nothing without one.
 */
#include "ui/controls/ONOFF.h"

void ONOFF::Start() {
    toggle = GetComponent<engine::Toggle>();
}

void ONOFF::Update() {
    if (!toggle) return;
    const bool isOn = toggle->isOn();
    if (on) on->SetEnabled(isOn);
    if (off) off->SetEnabled(!isOn);
}
