/*
 * Keeps a static list of anchors that enter it on enable and leave it on disable, and answers
 * lookups by scanning it from the back. The list order is thus the order of enabling, which
 * decides the anchor that wins for a kind.
 */
#include "ui/dialogs/FinalPosition.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "ui/dialogs/DialogNames.h"

using engine::Ref;


namespace {

// The list outlives worlds and scenes; entries whose anchor is gone without
// a disable (a world torn down) are dropped whenever the list is touched.
void DropDead(std::vector<Ref<FinalPosition>>& list) {
    std::erase_if(list, [](const Ref<FinalPosition>& r) { return !r; });
}

}  // namespace

void FinalPosition::OnEnable() {
    DropDead(positionList);
    const Ref<FinalPosition> self(this);
    // An anchor already listed keeps its place. One that was disabled has been erased, so enabling
    // it again puts it at the end and makes it current.
    if (std::find(positionList.begin(), positionList.end(), self) == positionList.end())
        positionList.push_back(self);
}

void FinalPosition::OnDisable() {
    const Ref<FinalPosition> self(this);
    std::erase(positionList, self);
    DropDead(positionList);
}

FinalPosition* FinalPosition::GetFinalPosition(PositionType positionType) {
    // With Money anchors A and then B enabled, B is returned; once B is disabled, A is. Lookups do
    // not prune, so an entry may be dead here, hence the null test.
    for (auto it = positionList.rbegin(); it != positionList.rend(); ++it) {
        FinalPosition* anchor = it->Get();
        if (anchor && anchor->positionType == positionType) return anchor;
    }
    return nullptr;
}

engine::Transform* FinalPosition::GetFWindow() {
    if (FinalPosition* anchor = GetFinalPosition(PositionType::FWindow)) return anchor->transform();
    if (engine::GameObject* go = engine::GameObject::Find(DialogNames::kDialogParent))
        return go->transform();
    engine::Debug::LogError(
        "FinalPosition: no FWindow anchor and no scene object named \"FWindow\"");
    return nullptr;
}

void RegisterFinalPositionType(engine::TypeRegistry& registry) {
    registry.Register<FinalPosition, engine::MonoBehaviour>("FinalPosition")
        .Field("positionType", &FinalPosition::positionType);
}
