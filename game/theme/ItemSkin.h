#pragma once
// A placeholder scenery piece that the chosen map's skin replaces by one of
// its variants, or removes. The variants of each skin index live on a
// stored skin template, "Skin/" + the piece's type; in the garage the swap
// happens when the scene starts, elsewhere only through the authoring
// operations.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"

// One skin's variants and the chance that a placeholder gets one.
struct ItemSkinMember {
    std::string skinName;
    std::vector<engine::Ref<engine::GameObject>> skinList;
    float density = 1.0f;

    // A uniformly random variant; none for an empty list.
    engine::GameObject* GetNewItem() const;
};

class ItemSkin : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplatePrefix = "Skin/";
    static constexpr const char* kGarageScene = "Garage";

    // Read only on skin templates.
    std::vector<ItemSkinMember> skinList;
    std::string type = "Tree";

    // The ItemSkin of the skin template loaded last.
    static engine::Ref<ItemSkin> loadSkinItem;

    // An index outside the template's skins is a logged error and uses the
    // first skin; a missing template or an empty skin changes nothing.
    void ChangeSkin(int32_t index);

    // The group operations: ChangeSkin(k) on every ItemSkin of `group` and
    // its active descendants, in hierarchy order.
    static void ChangeGroupSkin(engine::GameObject* group, int32_t k);

    void Start() override;
};
