#pragma once
// An anchor that marks where a kind of value (money, time, score...) sits
// on screen. Enabled anchors are listed by kind in one list for the whole
// run; the registry answers which anchor of a kind is current (the one
// enabled last) and where the dialog parent "FWindow" is.

#include <cstdint>
#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class TypeRegistry;
}

class FinalPosition : public engine::MonoBehaviour {
public:
    enum class PositionType : int32_t {
        Money = 0,
        Gold = 1,
        Hp = 2,
        LevelTime = 3,
        ChallengeTime = 4,
        Score = 5,
        Bullet = 6,
        Gun = 7,
        None = 8,
        Oil = 9,
        FWindow = 10,
        CheckPoints = 11,
        TokenKeys = 12
    };

    PositionType positionType = PositionType::Money;

    // The live anchor of that kind enabled last, or null.
    static FinalPosition* GetFinalPosition(PositionType positionType);
    // The current FWindow anchor's transform, else that of the scene object
    // named "FWindow"; null (logged) when there is neither.
    static engine::Transform* GetFWindow();

    void OnEnable() override;
    void OnDisable() override;

private:
    // Reset with every new world (ui/UiStatics.cpp).
    friend struct UiStatics;
    static std::vector<engine::Ref<FinalPosition>> positionList;
};

void RegisterFinalPositionType(engine::TypeRegistry& registry);
