/*
 * Runs both finder forms with the same arguments, keeping the first hit and the full list; the
 * list is emptied first, so repeated calls do not pile up.
 */
#include "ui/util/ExtensityMethodLibrary/DemoScript1.h"

#include "ui/util/ExtensityMethodLibrary/ExtensityMethod.h"

namespace ExtensityMethodLibrary {

void DemoScript1::GetComponentList() {
    current = ExtensityMethod::GetComponentInChildren(gameObject(), targetTypeName, includeInactive);
    list.clear();
    for (engine::Component* c :
         ExtensityMethod::GetComponentsInChildren(gameObject(), targetTypeName, includeInactive))
        list.emplace_back(c);
}

}  // namespace ExtensityMethodLibrary
