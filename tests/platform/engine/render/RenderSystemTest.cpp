/*
 * Checks which renderers RenderSystem lists and in what order. The test enables, disables and
 * destroys renderers while keeping the expected list by hand, then compares the two as whole
 * vectors, so a wrong order fails as surely as a missing entry.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "support/WorldFixture.h"

namespace {

using engine::MeshRenderer;
using engine::Renderer;

class RenderSystemTest : public testing_support::WorldFixture {
protected:
    // Returned by value, so a result stays as it was when later calls change the system's list.
    std::vector<Renderer*> Listed() { return engine::RenderSystem::Get()->renderers(); }
};

// Enough renderers that removals close the list's holes more than once.
TEST_F(RenderSystemTest, RenderersStayInEnableOrderThroughManyRemovals) {
    std::vector<MeshRenderer*> all;
    for (int i = 0; i < 300; ++i)
        all.push_back(engine::GameObject::Create("Piece")->AddComponent<MeshRenderer>());
    // Keeps indices 0, 3, 6 up to 297, so 100 stay and 200 leave.
    for (size_t i = 0; i < all.size(); ++i)
        if (i % 3 != 0) all[i]->SetEnabled(false);
    std::vector<Renderer*> want;
    for (size_t i = 0; i < all.size(); i += 3) want.push_back(all[i]);
    EXPECT_EQ(Listed(), want);

    // Enabled again, they join at the end; enabling twice lists once.
    for (size_t i = 1; i < all.size(); i += 3) {
        all[i]->SetEnabled(true);
        all[i]->SetEnabled(true);
        want.push_back(all[i]);
    }
    EXPECT_EQ(Listed(), want);

    // One removal hits the head of the list, the other position 100, where the re-enabled
    // renderers begin.
    engine::Object::DestroyImmediate(all[0]->gameObject());
    engine::Object::DestroyImmediate(all[1]->gameObject());
    // Both objects are gone by now; all[1] serves as a pointer value to search for and is not
    // dereferenced.
    want.erase(std::find(want.begin(), want.end(), all[1]));
    want.erase(want.begin());
    EXPECT_EQ(Listed(), want) << "a destroyed renderer leaves the list";
    auto* late = engine::GameObject::Create("Late")->AddComponent<MeshRenderer>();
    want.push_back(late);
    EXPECT_EQ(Listed(), want);
}

}  // namespace
