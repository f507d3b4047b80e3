#pragma once
// A bus stop: a parking bay with a queue of waiting passengers. It keeps a
// random few of them, announces itself as one good, and when its bay
// reports "ParkOK" sends the passengers one by one (2 s apart) along the
// boarding path of the bus that parked. Once every passenger is inside it
// closes the door, removes itself and posts "BusPeopleGoInOver".

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/objects/BusRoadInfo.h"
#include "game/objects/DancePeople.h"

class BusParkMission : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<DancePeople>> list;
    engine::Ref<BusRoadInfo> info;

    // Called by name by the bay, with the bus's "ParkCube" object.
    void ParkOK(engine::Object* obj);
    void NextPeople();
    void Init();

    void Start() override;
    void Update() override;

    int32_t nowindex() const { return nowindex_; }
    bool detect() const { return detect_; }

private:
    void Send(int index);

    int32_t nowindex_ = 0;
    bool detect_ = false;
};
