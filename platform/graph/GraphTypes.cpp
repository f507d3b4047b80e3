/*
 * Ties keys in files to members of the two components, so the type registry can fill them.
 */
#include "graph/GraphTypes.h"

#include "engine/core/TypeRegistry.h"
#include "graph/Blackboard.h"
#include "graph/GraphOwner.h"

namespace graph {

void RegisterGraphTypes(engine::TypeRegistry& r) {
    // Each variable has a field per kind of value, and type tells which one counts; both object
    // kinds share "object" and both list kinds share "objects".
    r.Register<Blackboard, engine::MonoBehaviour>("Blackboard")
        .StructList("variables", &Blackboard::variables, [](engine::StructLayout<Variable>& v) {
            v.Field("name", &Variable::name)
                .Field("type", &Variable::type)
                .Field("float", &Variable::floatValue)
                .Field("bool", &Variable::boolValue)
                .Field("int", &Variable::intValue)
                .Field("string", &Variable::stringValue)
                .Field("vector", &Variable::vectorValue)
                .Field("object", &Variable::objectValue)
                .Field("objects", &Variable::objectList);
        });
    // The graph goes through SetGraph instead of straight into a member.
    r.Register<GraphOwner, engine::MonoBehaviour>("GraphOwner")
        .Field("blackboard", &GraphOwner::blackboard)
        .Property("graph", &GraphOwner::graph, &GraphOwner::SetGraph);
}

}  // namespace graph
