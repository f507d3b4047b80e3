/*
 * Provides the base fixture and small helpers for the UI tests. UiFixture sets up the screen and
 * registers the UI types on a new world, so its constructor must run before a derived fixture
 * creates objects. MakeCanvas and the two MakeRect overloads then build objects that are ready to
 * use, and Near compares points within a tolerance.
 */
#pragma once
// A fresh world with the UI types registered, a 1280 x 720 screen, and
// helpers that build canvases and rect objects in one line.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EngineUiTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/WorldFixture.h"

namespace ui_test {

using Events = std::vector<std::string>;

class UiFixture : public testing_support::WorldFixture {
public:
    UiFixture() {
        // The screen is set through static calls and a test may change it, so every fixture puts
        // it back to the size that expected values rely on.
        engine::Screen::SetResolution(1280, 720);
        engine::RegisterEngineUiTypes(world().types());
    }

    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        // The object is created with a RectTransform from the start, so the canvas has a rect of
        // its own.
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name);
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A rect under `parent` with the given anchors (both corners), pivot,
    // anchored position and size delta.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                           engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                           engine::Vector2 pivot, engine::Vector2 position,
                                           engine::Vector2 sizeDelta) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name);
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        // A null parent leaves the rect at the root. Passing false keeps the local values rather
        // than the world placement, and the setters below then replace them.
        if (parent) rt->SetParent(parent, false);
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    // A centred rect of `size` at `position`.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                           engine::Vector2 position, engine::Vector2 size) {
        // With both anchors at the centre there is no stretch, so the size delta is the size
        // itself.
        return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }
};

inline ::testing::AssertionResult Near(const engine::Vector2& a, const engine::Vector2& b,
                                       float tolerance = 1e-3f) {
    // Each axis is checked on its own. A NaN makes the comparison false, so it is reported as a
    // failure.
    if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

}  // namespace ui_test
