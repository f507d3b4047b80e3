/*
 * Hands its own object to ItemSkin::ChangeGroupSkin; the four operations differ only in the index
 * passed, 0 to 3.
 */
#include "game/theme/SceneryBrushGroup.h"

#include "game/theme/ItemSkin.h"

void SceneryBrushGroup::Creart0() { ItemSkin::ChangeGroupSkin(gameObject(), 0); }
void SceneryBrushGroup::Creart1() { ItemSkin::ChangeGroupSkin(gameObject(), 1); }
void SceneryBrushGroup::Creart2() { ItemSkin::ChangeGroupSkin(gameObject(), 2); }
void SceneryBrushGroup::Creart3() { ItemSkin::ChangeGroupSkin(gameObject(), 3); }
