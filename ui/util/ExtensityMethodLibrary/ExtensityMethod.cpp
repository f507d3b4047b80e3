/*
 * Finds components by walking an object tree recursively, tests layer bits, groups digits in
 * number text and orders names for the sort. Nothing is kept between calls; results are returned
 * by value or as plain pointers to components the objects still own.
 */
#include "ui/util/ExtensityMethodLibrary/ExtensityMethod.h"

#include <cctype>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace ExtensityMethodLibrary {

using engine::Component;
using engine::GameObject;

std::vector<Component*> ExtensityMethod::GetComponentsInChildren(GameObject* root,
                                                                 std::string_view typeName,
                                                                 bool includeInactive) {
    std::vector<Component*> list;
    if (typeName.empty()) {
        engine::Debug::LogError(std::string(typeName) + "is NUll");
        return list;
    }
    if (!root || !(root->activeInHierarchy() || includeInactive)) return list;
    if (Component* own = root->GetComponent(typeName)) list.push_back(own);
    engine::Transform* t = root->transform();
    // The count is read again every step: a lookup may not change the tree,
    // but a destroyed child must not be walked past the end.
    for (int i = 0; i < t->childCount(); ++i) {
        std::vector<Component*> sub =
            GetComponentsInChildren(t->GetChild(i)->gameObject(), typeName, includeInactive);
        list.insert(list.end(), sub.begin(), sub.end());
    }
    return list;
}

Component* ExtensityMethod::GetComponentInChildren(GameObject* root,
                                                   std::string_view targetTypeName,
                                                   bool includeInactive) {
    if (!root) return nullptr;
    if (!includeInactive && !root->activeInHierarchy()) return nullptr;
    if (targetTypeName.empty()) {
        engine::Debug::LogError(std::string(targetTypeName) + "is NUll");
        return nullptr;
    }
    if (Component* own = root->GetComponent(targetTypeName)) return own;
    engine::Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (Component* found =
                GetComponentInChildren(t->GetChild(i)->gameObject(), targetTypeName, includeInactive))
            return found;
    }
    return nullptr;
}

bool ExtensityMethod::IsInLayerMask(const GameObject* obj, int32_t layerMask) {
    if (!obj) return false;
    // The mask with 31 keeps the shift in range, since shifting a 32-bit value by 32 is undefined;
    // a layer of 32 would wrap to bit 0. Unsigned arithmetic lets bit 31 work like the rest.
    const uint32_t bit = 1u << (static_cast<uint32_t>(obj->layer()) & 31u);
    return (static_cast<uint32_t>(layerMask) & bit) != 0;
}

std::string ExtensityMethod::ToSeparatedNumber(std::string_view targetString,
                                               int targetSeparatedCount,
                                               std::string_view targetSeparatedString) {
    std::string text(targetString);
    if (targetSeparatedCount < 1) return text;
    // Without a dot the whole text counts as the integer part.
    size_t dot = text.rfind('.');
    size_t p = dot == std::string::npos ? text.size() : dot;
    size_t first = (p > 0 && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    // Walking from the right keeps the indices still to visit valid.
    int c = 1;
    // With "1234567.89" and groups of 3, p is 7; separators go in at index 4 (c is 3) and index 1
    // (c is 6), giving "1,234,567.89". The test i > first stops "123456" from becoming ",123,456".
    // Comparing before the decrement ends the loop before the unsigned index can wrap.
    for (size_t i = p; i-- > first; ++c) {
        if (i > first && c % targetSeparatedCount == 0)
            text.insert(i, targetSeparatedString);
    }
    return text;
}

int ExtensityMethod::CompareNames(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF. Digits compare as characters, so "item10" comes before "item2".
        int ca = std::tolower(static_cast<unsigned char>(a[i]));
        int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // Length is settled before case, so "Item" comes before "item2"; a name that is a prefix of
    // another comes first.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i) {
        bool la = std::islower(static_cast<unsigned char>(a[i])) != 0;
        bool lb = std::islower(static_cast<unsigned char>(b[i])) != 0;
        // The first position that differs in case decides: "apple" against "Apple" gives -1.
        if (la != lb) return la ? -1 : 1;
    }
    return 0;
}

}  // namespace ExtensityMethodLibrary
