/*
 * Parses the JSON text of a graph and checks it against the registry's tasks, slots and state
 * kinds, giving either a GraphDefinition or a list of errors. Read parses the text, then ReadGraph
 * walks down through states, transitions and tasks. Most problems do not stop the walk: they are
 * added to a shared error list and clear a flag, and ReadGraph returns a definition only if that
 * flag is still set. Whether a constant suits its slot, or a bound variable exists, is left to
 * GraphBuilder, which knows the owner's blackboard.
 */
#include "graph/GraphReader.h"

#include <exception>
#include <set>

#include "json/JsonText.h"

namespace graph {

// For graph "car", state "Idle" and the text "no such slot" the line reads: Graph "car", state
// "Idle": no such slot. An empty state leaves out that part, for problems that concern the graph
// as a whole.
std::string GraphError(std::string_view graph, std::string_view state, std::string_view what) {
    std::string line = "Graph \"" + std::string(graph) + "\"";
    if (!state.empty()) line += ", state \"" + std::string(state) + "\"";
    line += ": ";
    line += what;
    return line;
}

namespace {

using nlohmann::json;

// Names from the file are quoted in error lines; a hostile one is cut so a
// log line stays a line.
std::string Shown(std::string_view s) {
    std::string out;
    // Where char is signed, bytes from 0x80 up, as in UTF-8 names, would be negative and turn into
    // question marks without the cast. A name of 70 bytes shows its first 64 and then three dots.
    for (char c : s.substr(0, 64)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    if (s.size() > 64) out += "...";
    return out;
}

// Holds a view of the name and references to the registry and the error list, so it must not
// outlive the Read call that makes it. The methods that return bool keep one rule: false means at
// least one error has been added.
class Reader {
public:
    Reader(std::string_view name, const TaskRegistry& tasks, std::vector<std::string>& errors)
        : name_(name), tasks_(tasks), errors_(errors) {}

    void Error(std::string_view state, std::string_view what) {
        errors_.push_back(GraphError(name_, state, what));
    }

    // Null both when the key is absent and when its value is not a string; callers that must tell
    // the two apart also ask contains. The pointer leads into the document and lives only as long
    // as it does.
    static const std::string* String(const json& j, const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
    }

    bool ReadTask(const json& j, TaskKind kind, const std::string& state, TaskDefinition& out) {
        if (!j.is_object()) {
            Error(state, "a task must be an object");
            return false;
        }
        const std::string* type = String(j, "task");
        if (!type) {
            Error(state, "a task without a \"task\" name");
            return false;
        }
        out.type = *type;
        const TaskTypeInfo* info = tasks_.Find(*type);
        if (!info) {
            Error(state, "unknown task \"" + Shown(*type) + "\"");
            return false;
        }
        if (info->kind != kind) {
            Error(state, "task \"" + Shown(*type) + "\" is " +
                             (info->kind == TaskKind::Action ? "an action" : "a condition") +
                             " and cannot stand here");
            return false;
        }
        bool ok = true;
        if (auto inv = j.find("not"); inv != j.end()) {
            if (kind != TaskKind::Condition || !inv->is_boolean()) {
                Error(state, "task \"" + Shown(*type) + "\": \"not\" is for conditions, true or false");
                ok = false;
            } else {
                out.invert = inv->get<bool>();
            }
        }
        auto with = j.find("with");
        if (with == j.end()) return ok;
        if (!with->is_object()) {
            Error(state, "task \"" + Shown(*type) + "\": \"with\" must be an object");
            return false;
        }
        for (auto it = with->begin(); it != with->end(); ++it) {
            const TaskSlot* slot = info->FindSlot(it.key());
            const std::string where = "task \"" + Shown(*type) + "\", slot \"" + Shown(it.key()) + "\"";
            if (!slot) {
                Error(state, where + ": no such slot");
                ok = false;
                continue;
            }
            // The object must hold "var" and nothing else: {"var": "Speed"} passes, while {"var":
            // "Speed", "x": 1} has size 2 and is refused. The variable itself is not looked up,
            // because one definition serves owners with different blackboards.
            if (it->is_object()) {
                const std::string* var = String(*it, "var");
                if (!var || it->size() != 1 || var->empty()) {
                    Error(state, where + ": bad binding (expected {\"var\": \"Name\"})");
                    ok = false;
                    continue;
                }
                if (!slot->param) {
                    Error(state, where + ": bad binding (a plain field takes a constant only)");
                    ok = false;
                    continue;
                }
            }
            // A constant is copied without a type check; SetConstant or setPlain accepts or
            // refuses it during the build.
            out.with.emplace_back(it.key(), *it);
        }
        return ok;
    }

    bool ReadState(const json& j, StateDefinition& out) {
        bool ok = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key == "name" || key == "kind" || key == "mode" || key == "actions" ||
                key == "transitions")
                continue;
            // Any other key is kept as an option for the state kind, so a misspelt "action" raises
            // no error here; SetOption decides on it during the build.
            out.options.emplace_back(key, *it);
        }
        if (const std::string* kind = String(j, "kind")) out.kind = *kind;
        else if (j.contains("kind")) {
            Error(out.name, "\"kind\" must be a name");
            ok = false;
        }
        if (!tasks_.FindStateKind(out.kind)) {
            Error(out.name, "unknown state kind \"" + Shown(out.kind) + "\"");
            ok = false;
        }
        if (auto mode = j.find("mode"); mode != j.end()) {
            // The JSON value itself is compared, so a number or null simply differs from both
            // names and is reported.
            if (*mode == "parallel") out.parallel = true;
            else if (*mode != "sequential") {
                Error(out.name, "\"mode\" must be \"sequential\" or \"parallel\"");
                ok = false;
            }
        }
        if (auto actions = j.find("actions"); actions != j.end()) {
            out.hasActions = true;
            if (!actions->is_array()) {
                Error(out.name, "\"actions\" must be a list");
                ok = false;
            } else {
                for (const json& a : *actions) {
                    TaskDefinition task;
                    // ReadTask stands before ok so that && cannot skip it after an earlier
                    // failure; every task in the list gets checked.
                    ok = ReadTask(a, TaskKind::Action, out.name, task) && ok;
                    out.actions.push_back(std::move(task));
                }
            }
        }
        if (auto transitions = j.find("transitions"); transitions != j.end()) {
            if (!transitions->is_array()) {
                Error(out.name, "\"transitions\" must be a list");
                return false;
            }
            for (const json& t : *transitions) ok = ReadTransition(t, out) && ok;
        }
        return ok;
    }

    bool ReadTransition(const json& j, StateDefinition& state) {
        TransitionDefinition out;
        const std::string* to = j.is_object() ? String(j, "to") : nullptr;
        if (!to) {
            Error(state.name, "a transition needs a target state in \"to\"");
            return false;
        }
        // The target may be a state further down the file, so ReadGraph checks it once all the
        // names are known.
        out.to = *to;
        bool ok = true;
        if (auto mode = j.find("mode"); mode != j.end()) {
            if (*mode == "any") out.anyCondition = true;
            else if (*mode != "all") {
                Error(state.name, "a transition's \"mode\" must be \"all\" or \"any\"");
                ok = false;
            }
        }
        // A transition without "conditions" is accepted and keeps an empty list.
        if (auto conditions = j.find("conditions"); conditions != j.end()) {
            if (!conditions->is_array()) {
                Error(state.name, "\"conditions\" must be a list");
                return false;
            }
            for (const json& c : *conditions) {
                TaskDefinition task;
                ok = ReadTask(c, TaskKind::Condition, state.name, task) && ok;
                out.conditions.push_back(std::move(task));
            }
        }
        state.transitions.push_back(std::move(out));
        return ok;
    }

    std::optional<GraphDefinition> ReadGraph(const json& root) {
        if (!root.is_object()) {
            Error({}, "a graph file holds one object");
            return std::nullopt;
        }
        GraphDefinition graph;
        graph.name = std::string(name_);
        auto states = root.find("states");
        if (states == root.end() || !states->is_array() || states->empty()) {
            Error({}, "\"states\" must be a list of at least one state");
            return std::nullopt;
        }
        bool ok = true;
        std::set<std::string> names;
        for (const json& s : *states) {
            StateDefinition state;
            const std::string* n = s.is_object() ? String(s, "name") : nullptr;
            if (!n || n->empty()) {
                Error({}, "every state needs a \"name\"");
                ok = false;
                continue;
            }
            state.name = *n;
            // Transitions and the start state refer to states by name, so a repeated name would be
            // ambiguous. The second state is reported and its content is not read.
            if (!names.insert(state.name).second) {
                Error(state.name, "a second state of this name");
                ok = false;
                continue;
            }
            ok = ReadState(s, state) && ok;
            graph.states.push_back(std::move(state));
        }
        // The set also holds states whose own content failed, so a transition to one of those does
        // not bring a second, misleading error.
        for (const auto& s : graph.states)
            for (const auto& t : s.transitions)
                if (!names.count(t.to)) {
                    Error(s.name, "transition to unknown state \"" + Shown(t.to) + "\"");
                    ok = false;
                }
        if (const std::string* start = String(root, "start")) {
            graph.start = *start;
            if (!names.count(graph.start)) {
                Error({}, "start state \"" + Shown(graph.start) + "\" does not exist");
                ok = false;
            }
        } else if (root.contains("start")) {
            Error({}, "\"start\" must be a state name");
            ok = false;
        } else if (!graph.states.empty()) {
            // Without "start" the first state in file order is taken. The list can be empty here
            // when every entry lacked a usable name, which has already been reported.
            graph.start = graph.states.front().name;
        }
        if (!ok) return std::nullopt;
        return graph;
    }

private:
    std::string_view name_;
    const TaskRegistry& tasks_;
    std::vector<std::string>& errors_;
};

}  // namespace

GraphReader::Result GraphReader::Read(std::string_view name, std::string_view text,
                                      const TaskRegistry& tasks) {
    Result result;
    std::string error;
    auto parsed = jsonmap::JsonText::Parse(text, &error);
    if (!parsed) {
        result.errors.push_back(GraphError(name, {}, "malformed graph file: " + error));
        return result;
    }
    try {
        // The reader writes straight into result.errors, so whatever it found before an exception
        // is kept and the handler below only adds one more line.
        Reader reader(name, tasks, result.errors);
        result.graph = reader.ReadGraph(*parsed);
    } catch (const std::exception& e) {
        // The reader only walks checked shapes; this guards what it missed.
        result.graph.reset();
        result.errors.push_back(GraphError(name, {}, std::string("unreadable graph file: ") + e.what()));
    }
    return result;
}

}  // namespace graph
