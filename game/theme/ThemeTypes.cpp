/*
 * Describes each theming component to the type registry under a text name, together with chosen
 * fields and methods. The texts are separate from the C++ identifiers, so renaming a member in
 * code does not rename its entry. Members left out here, such as static ones, are simply not
 * registered.
 */
#include "game/theme/ThemeTypes.h"

#include "engine/core/StructFields.h"
#include "engine/core/TypeRegistry.h"
#include "game/theme/ItemCreator.h"
#include "game/theme/ItemSkin.h"
#include "game/theme/LevelCreator.h"
#include "game/theme/MapSkin.h"
#include "game/theme/RandomStopPosition.h"
#include "game/theme/RespawnController.h"
#include "game/theme/SceneChanger.h"
#include "game/theme/SceneryBrushGroup.h"

void RegisterThemeTypes(engine::TypeRegistry& registry) {
    using engine::MonoBehaviour;
    // The static index is not listed: it belongs to no single instance, and Awake sets it from the
    // chosen map.
    registry.Register<SceneChanger, MonoBehaviour>("SceneChanger")
        .Field("road", &SceneChanger::road)
        .Field("bottom", &SceneChanger::bottom)
        .Method("FreashScene", &SceneChanger::FreashScene);
    registry.Register<MapSkin, MonoBehaviour>("MapSkin")
        .Field("maps", &MapSkin::maps)
        .Method("SetMapName", &MapSkin::SetMapName);
    // The list elements are structs, so their layout is described by the nested callback. The two
    // skinList names are different members: the outer one is the component's list, the inner one
    // belongs to each ItemSkinMember.
    registry.Register<ItemSkin, MonoBehaviour>("ItemSkin")
        .StructList("skinList", &ItemSkin::skinList,
                    [](engine::StructLayout<ItemSkinMember>& m) {
                        m.Field("skinName", &ItemSkinMember::skinName)
                            .Field("skinList", &ItemSkinMember::skinList)
                            .Field("density", &ItemSkinMember::density);
                    })
        .Field("type", &ItemSkin::type);
    // Each operation takes no arguments, which is why every skin index has a method of its own.
    registry.Register<SceneryBrushGroup, MonoBehaviour>("SceneryBrushGroup")
        .Method("Creart0", &SceneryBrushGroup::Creart0)
        .Method("Creart1", &SceneryBrushGroup::Creart1)
        .Method("Creart2", &SceneryBrushGroup::Creart2)
        .Method("Creart3", &SceneryBrushGroup::Creart3);
    registry.Register<ItemCreator, MonoBehaviour>("ItemCreator").Field("itemList", &ItemCreator::itemList);
    registry.Register<RandomStopPosition, MonoBehaviour>("RandomStopPosition")
        .Field("stopPoints", &RandomStopPosition::stopPoints);
    // Spawn is registered as well, so it can be reached by name apart from the start and the
    // collision.
    registry.Register<RespawnController, MonoBehaviour>("RespawnController")
        .Field("StartingMinHeight", &RespawnController::StartingMinHeight)
        .Field("StartingMaxHeight", &RespawnController::StartingMaxHeight)
        .Field("StartingRange", &RespawnController::StartingRange)
        .Field("RespawnCollider", &RespawnController::RespawnCollider)
        .Method("Spawn", &RespawnController::Spawn);
    registry.Register<LevelCreator, MonoBehaviour>("LevelCreator")
        .Field("missionlist", &LevelCreator::missionlist)
        .Field("finallist", &LevelCreator::finallist)
        .Field("startpoint", &LevelCreator::startpoint)
        .Field("number", &LevelCreator::number)
        .Method("CreartLevel", &LevelCreator::CreartLevel);
}
