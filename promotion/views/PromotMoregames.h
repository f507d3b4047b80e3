#pragma once
// The tabbed more-games window the hub opens from its stored template and
// reports as showing while its object is active. Closing destroys it (or,
// when the template says so, only deactivates it).

#include "engine/routine/MonoBehaviour.h"

namespace PromotSystem {

class PromotMoregames : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "PromotMoregames";

    bool destroyToClose = true;

    void Close();
};

}  // namespace PromotSystem
