#pragma once
// Stateless helpers several screens and tools share: components by type
// name through a whole subtree, a layer-mask test, digit grouping of number
// text, and cleaning and sorting lists of engine objects in place.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ExtensityMethodLibrary {

class ExtensityMethod {
public:
    ExtensityMethod() = delete;

    // Depth-first pre-order: an object's own component before its
    // children's, a child's whole subtree before the next child. Each
    // object contributes at most one component. Without includeInactive an
    // object not active in the hierarchy contributes nothing and its
    // subtree is skipped. An empty type name logs "is NUll".
    static std::vector<engine::Component*> GetComponentsInChildren(engine::GameObject* root,
                                                                   std::string_view typeName,
                                                                   bool includeInactive);
    // First hit of the same walk, or null. The activity test comes before
    // the name test, so an inactive root answers null without logging.
    static engine::Component* GetComponentInChildren(engine::GameObject* root,
                                                     std::string_view targetTypeName,
                                                     bool includeInactive);

    // Bit n of the mask stands for layer n; layer 31 is the sign bit and
    // counts like any other.
    static bool IsInLayerMask(const engine::GameObject* obj, int32_t layerMask);

    // Inserts `targetSeparatedString` between groups of
    // `targetSeparatedCount` digits of the integer part ("1234567.89" →
    // "1,234,567.89"). A leading sign is not a digit ("-123456" →
    // "-123,456"). A count below 1 leaves the text as it is.
    static std::string ToSeparatedNumber(std::string_view targetString, int targetSeparatedCount,
                                         std::string_view targetSeparatedString);

    // Drops none and destroyed entries; the rest keep their order.
    template <class T>
    static void ClearNullItem(std::vector<engine::Ref<T>>& list) {
        for (size_t i = 0; i < list.size();) {
            if (!list[i])
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }
    }

    // Sorts by object name with CompareNames, ascending or, with
    // `decrease`, descending. Every entry must be live: run ClearNullItem
    // first.
    template <class T>
    static void SortByName(std::vector<engine::Ref<T>>& list, bool decrease) {
        std::sort(list.begin(), list.end(),
                  [decrease](const engine::Ref<T>& a, const engine::Ref<T>& b) {
                      int c = CompareNames(a->GetName(), b->GetName());
                      return decrease ? c > 0 : c < 0;
                  });
    }

    // The player-facing order of names: letters compare without regard to
    // case first ("apple" < "Banana"), and only equal words put lower case
    // before upper case; this is how the phone's default culture orders
    // text, unlike a comparison of character codes.
    static int CompareNames(std::string_view a, std::string_view b);
};

}  // namespace ExtensityMethodLibrary
