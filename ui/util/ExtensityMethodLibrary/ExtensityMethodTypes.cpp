/*
 * Registers two behaviour types under string names, DemoScript1 with four fields and one method,
 * DemoScript2 by name alone. The strings are separate from the C++ identifiers, so renaming a
 * member leaves its registered name as it was.
 */
#include "ui/util/ExtensityMethodLibrary/ExtensityMethodTypes.h"

#include "ui/util/ExtensityMethodLibrary/DemoScript1.h"

namespace ExtensityMethodLibrary {

void RegisterExtensityMethodTypes(engine::TypeRegistry& registry) {
    registry.Register<DemoScript1, engine::MonoBehaviour>("DemoScript1")
        .Field("includeInactive", &DemoScript1::includeInactive)
        .Field("targetTypeName", &DemoScript1::targetTypeName)
        .Field("list", &DemoScript1::list)
        .Field("current", &DemoScript1::current)
        .Method("GetComponentList", &DemoScript1::GetComponentList);
    registry.Register<DemoScript2, engine::MonoBehaviour>("DemoScript2");
}

}  // namespace ExtensityMethodLibrary
