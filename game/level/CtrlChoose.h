#pragma once
// The control-choice panel: three buttons store the chosen on-screen
// control layout under "CtrlType" at once and move the check mark to it.
// The level HUD shows that layout at start and whenever the pause closes.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"

class CtrlChoose : public engine::MonoBehaviour {
public:
    // One check mark per layout.
    std::vector<engine::Ref<engine::GameObject>> yess;
    int32_t nowChoose = 0;

    void Choose1() { Choose(0); }
    void Choose2() { Choose(1); }
    void Choose3() { Choose(2); }

    void Start() override;

private:
    void Choose(int32_t type);
    void Refresh();
};
