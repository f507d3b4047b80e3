/*
 * Counts itself with the simulated network in Awake, pumps the network's events each frame and
 * takes the count back on destruction.
 */
#include "ads/AdEventReceiver.h"

#include "ads/SimulatedAdNetwork.h"

namespace ads {

void AdEventReceiver::Awake() {
    if (SimulatedAdNetwork* network = SimulatedAdNetwork::Get()) {
        network->AddReceiver();
        counted_ = true;
    }
}

void AdEventReceiver::Update() {
    if (SimulatedAdNetwork* network = SimulatedAdNetwork::Get()) network->Pump();
}

void AdEventReceiver::OnDestroy() {
    // counted_ pairs each removal with an earlier add, even if no network existed at Awake.
    if (!counted_) return;
    counted_ = false;
    if (SimulatedAdNetwork* network = SimulatedAdNetwork::Get()) network->RemoveReceiver();
}

}  // namespace ads
