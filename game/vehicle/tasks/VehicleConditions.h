#pragma once
// The two checks vehicle graphs use on their transitions: whether the
// vehicle touches ground (as the physics controller reports it, compared
// with an expected value) and whether a list holds an element.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "graph/Parameter.h"
#include "graph/Task.h"
#include "vehicle/CarController.h"

namespace MyEX {

class CheckRCCVehicleIsHitGround : public graph::ConditionTask {
public:
    // Found on the agent at the first check and kept.
    engine::Ref<vehicle::CarController> vehicle;
    graph::Param<bool> checkValue;

    std::string Summary() const override;

protected:
    bool OnCheck() override;
};

// T is the element: an object reference (scene objects or any objects).
template <class T>
class ListChack : public graph::ConditionTask {
public:
    graph::Param<std::vector<T>> targetList;
    graph::Param<T> checkElement;

    std::string Summary() const override {
        return targetList.ToString() + " contains " + checkElement.ToString();
    }

protected:
    bool OnCheck() override {
        const std::vector<T> list = targetList.value();
        const T element = checkElement.value();
        return std::find(list.begin(), list.end(), element) != list.end();
    }
};

}  // namespace MyEX
