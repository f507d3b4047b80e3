#pragma once
// The ad client's event receiver: a component the game keeps alive (the ad
// wrapper makes one as its child) through which the simulated network
// raises its events, in this component's Update, on the main thread.
// While none lives, the frame loop raises them itself.

#include "engine/routine/MonoBehaviour.h"

namespace ads {

class AdEventReceiver : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool counted_ = false;
};

}  // namespace ads
