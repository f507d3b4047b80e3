#pragma once
// A parking bay: a centre volume the vehicle's marker must reach and four
// side volumes it must not touch. Held there at (almost) no speed for
// completeTime scaled seconds, the bay succeeds once: it calls "ParkOK" on
// its own object with the marker's object, then posts its notification.
// While held, a progress bar (the "ParkInfo" template) fills.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/objects/ParkInfo.h"
#include "game/objects/ParkTriger.h"

class ParkArea : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<ParkTriger>> Sides;
    engine::Ref<ParkTriger> center;
    float angle = 0.0f;
    float time = 0.0f;
    float completeTime = 2.0f;
    float progress = 0.0f;
    bool succeed = false;
    std::string ParkCompleteSendMessge = "ParkComplete";
    engine::Ref<ParkInfo> bar;

    void Update() override;
    float targetSpeed() const { return targetSpeed_; }

private:
    // The marker's horizontal speed: from its vehicle's rigid body, or,
    // when the marker has none above it, from how far it moved this frame.
    bool MeasureSpeed(engine::Transform* marker);
    void DestroyBar();
    void ReportOnce(const std::string& problem);

    float targetSpeed_ = 0.0f;
    engine::Ref<engine::Transform> lastMarker_;
    engine::Vector3 lastMarkerPosition_;
    std::string reported_;
};
