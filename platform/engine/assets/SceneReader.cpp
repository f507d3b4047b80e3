/*
 * Turns the JSON text of a scene or template file into GameObject trees in steps that must run in
 * order: parse, build, fill in fields, hand over. Building makes the objects and components under
 * the inactive template shelf and notes their file ids and the JSON nodes that hold their fields.
 * The field step then walks those notes, so a reference can point at an object that comes later in
 * the file. Bad input is mostly logged, counted and passed over, while the rest still loads. Roots
 * stay the reader's until they are activated or taken; its destructor destroys those left.
 */
#include "engine/assets/SceneReader.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateShelf.h"
#include "engine/core/FieldJson.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"

namespace engine {

// The reader's side of reference fields: the file's ids and asset names.
class FileRefReader : public FieldRefMapper {
public:
    // Lives on the stack for one ApplyComponentFields call and borrows the reader, so no field may
    // keep a pointer to it.
    explicit FileRefReader(SceneReader& reader) : reader_(reader) {}
    nlohmann::ordered_json WriteRef(const Object*) override { return nullptr; }
    // Passes on to the reader because resolving needs its id table, its type registry and the name
    // of the current field for error lines.
    Object* ReadRef(const nlohmann::json& value, const std::type_info& targetType) override {
        return reader_.ResolveRef(value, targetType);
    }

private:
    SceneReader& reader_;
};

namespace {

constexpr const char* kLocalEulerAngles = "localEulerAngles";
// Far beyond any layout; it keeps a corrupt file from exhausting the stack.
constexpr int kMaxDepth = 200;

// Null when the key is absent or the node is not a JSON object, since find then gives end. The
// pointer leads into the document itself, so it holds only while that document is neither changed
// nor freed.
const nlohmann::json* Member(const nlohmann::json& node, const char* key) {
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

std::string Quote(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// A bad value as an error line quotes it: bounded, whatever its depth.
std::string Show(const nlohmann::json& value) {
    return JsonInput::Excerpt(value);
}

}  // namespace

SceneReader::SceneReader(DocumentKind kind, std::string fileName)
    : kind_(kind), fileName_(std::move(fileName)) {}

SceneReader::~SceneReader() {
    DestroyBuilt();
}

// Logging never stops the reading by itself: each caller decides whether to return, skip an entry
// or go on with a default. The count is what errorCount reports afterwards.
void SceneReader::Error(const std::string& message) {
    ++errors_;
    Debug::LogError(fileName_ + ": " + message);
}

// Must come before Build, and not again between Build and ApplyFields: the pending entries point
// into document_, which a new parse replaces.
bool SceneReader::Parse(std::string_view text) {
    std::string why;
    auto parsed = JsonInput::Parse(text, &why);
    if (!parsed) {
        Error("not valid JSON: " + why);
        return false;
    }
    document_ = std::move(*parsed);
    const char* expected =
        kind_ == DocumentKind::Scene ? "{\"objects\": [...]}" : "{\"root\": {...}}";
    // contains is asked before operator[], which on a non-const document would insert a null
    // member for a missing key.
    bool fits = document_.is_object() &&
                (kind_ == DocumentKind::Scene
                     ? document_.contains("objects") && document_["objects"].is_array()
                     : document_.contains("root") && document_["root"].is_object());
    if (!fits) {
        Error(std::string("expected a document of the form ") + expected);
        document_ = nullptr;
        return false;
    }
    parsed_ = true;
    return true;
}

// For a scene the result is true even if some or all entries failed, since each failure is logged
// on its own. A template has a single root, so losing that root makes the whole build fail.
bool SceneReader::Build() {
    World* world = World::Current();
    GameObject* shelf = TemplateShelf::Get();
    if (!parsed_ || !world || !shelf) return false;
    // Set only here, which is why ApplyFields returns at once when types_ is null: no build got
    // this far.
    types_ = &world->types();
    if (kind_ == DocumentKind::Template) {
        if (GameObject* go = BuildObject(document_["root"], shelf->transform()))
            roots_.emplace_back(go);
        return !roots_.empty();
    }
    for (const auto& node : document_["objects"]) {
        if (GameObject* go = BuildObject(node, shelf->transform())) roots_.emplace_back(go);
    }
    return true;
}

// Covers objects, transforms and components alike, as they share one id space in a file. From a
// template use, only the copy's root and the transform and components its node lists get ids; the
// objects that came inside the copy have none in this file.
void SceneReader::RegisterId(const nlohmann::json& node, Object* object) {
    const nlohmann::json* id = Member(node, "id");
    if (!id || !object) return;
    if (!id->is_number_integer()) {
        Error("id " + Show(*id) + " of " + Quote(object->GetName()) + " is not an integer");
        return;
    }
    // emplace leaves an existing entry alone, so the first holder of an id keeps it. If a car and
    // then a lamp both say 5, {"ref": 5} means the car, and the lamp still loads but cannot be
    // referred to by id.
    if (!ids_.emplace(id->get<int64_t>(), Ref<Object>(object)).second) {
        Error("id " + Show(*id) + " is used twice; the second use on " + Quote(object->GetName()) +
              " is ignored");
    }
}

// Serves new objects and template copies alike. A member that is absent or bad changes nothing, so
// a copy keeps its template's value and a new object its default.
void SceneReader::ApplyObjectMembers(const nlohmann::json& node, GameObject& go) {
    if (const auto* tag = Member(node, "tag")) {
        if (tag->is_string()) {
            go.SetTag(tag->get<std::string>());
        } else {
            Error("tag of " + Quote(go.GetName()) + " is not a string");
        }
    }
    if (const auto* layer = Member(node, "layer")) {
        // The range is tested at 64 bits before narrowing to int. Otherwise 4294967298, which is
        // 2^32 + 2, could wrap to 2 and pass as a valid layer.
        if (layer->is_number_integer() && layer->get<int64_t>() >= 0 &&
            layer->get<int64_t>() <= 31) {
            go.SetLayer(layer->get<int>());
        } else {
            Error("layer " + Show(*layer) + " of " + Quote(go.GetName()) + " is not 0..31");
        }
    }
    if (const auto* active = Member(node, "active")) {
        if (active->is_boolean()) {
            // Below the inactive shelf this runs no hooks.
            go.SetActive(active->get<bool>());
        } else {
            Error("active of " + Quote(go.GetName()) + " is not true or false");
        }
    }
}

// Makes one object with everything below it, calling itself through BuildChildren. Null means that
// this entry is dropped with its whole subtree; its siblings are still built.
GameObject* SceneReader::BuildObject(const nlohmann::json& node, Transform* parent) {
    if (!node.is_object()) {
        Error("an object entry is not a JSON object: " + Show(node));
        return nullptr;
    }
    if (node.contains("template")) return BuildFromTemplate(node, parent);

    std::string name = "GameObject";
    if (const auto* n = Member(node, "name")) {
        if (n->is_string()) {
            name = n->get<std::string>();
        } else {
            Error("an object name is not a string: " + Show(*n));
        }
    }
    const nlohmann::json* transformNode = Member(node, "transform");
    if (transformNode && !transformNode->is_object()) {
        Error("transform of " + Quote(name) + " is not a JSON object");
        // From here a malformed transform counts as an absent one: the object gets a plain
        // Transform, with no id and no fields to apply.
        transformNode = nullptr;
    }
    const ComponentTraits* transformType = &TraitsOf<Transform>();
    if (transformNode) {
        if (const auto* type = Member(*transformNode, "type")) {
            const TypeInfo* info =
                type->is_string() ? types_->Find(type->get<std::string>()) : nullptr;
            // The named type must be registered, be a transform and be constructible. Anything
            // else is logged and the default Transform stays, so the object and its children are
            // not lost.
            if (info && info->traits && info->traits->isTransform && info->traits->make) {
                transformType = info->traits;
            } else {
                Error("unknown transform type " + Show(*type) + " on " + Quote(name));
            }
        }
    }
    // The transform's type has to be settled by now because the object is created together with
    // its transform.
    GameObject* go = GameObject::Create(name, *transformType, parent->gameObject()->scene());
    if (!go) return nullptr;
    go->transform()->SetParent(parent, false);
    ApplyObjectMembers(node, *go);
    RegisterId(node, go);
    if (transformNode) {
        RegisterId(*transformNode, go->transform());
        // Only the node and a handle are stored; values wait until every object has been built and
        // has its id. If object 1 refers to id 9 further down the file, reading the field here
        // would find nothing.
        pending_.push_back({transformNode, Ref<Component>(go->transform())});
    }
    BuildComponents(node, *go, false);
    BuildChildren(node, *go);
    return go;
}

GameObject* SceneReader::BuildFromTemplate(const nlohmann::json& node, Transform* parent) {
    const nlohmann::json& templateName = node["template"];
    if (!templateName.is_string()) {
        Error("template " + Show(templateName) + " is not a name");
        return nullptr;
    }
    Ref<GameObject> original = Resources::Load<GameObject>(templateName.get<std::string>());
    if (!original) {
        Error("template " + Show(templateName) + " could not be loaded");
        return nullptr;
    }
    // Works on a copy, because the original is the cached asset that later uses of the same
    // template are copied from.
    GameObject* go = Object::Instantiate(original.Get(), parent, false);
    if (!go) return nullptr;
    std::string name = original->GetName();
    if (const auto* n = Member(node, "name"); n && n->is_string()) name = n->get<std::string>();
    go->SetName(name);
    ApplyObjectMembers(node, *go);
    RegisterId(node, go);
    if (const auto* transformNode = Member(node, "transform")) {
        if (transformNode->is_object()) {
            const auto* type = Member(*transformNode, "type");
            // A differing type is only reported. The node's id and fields still go to the
            // transform the copy already has, so fields that type lacks are logged later as
            // unknown.
            if (type && (!type->is_string() ||
                         types_->TypeNameOf(*go->transform()) != type->get<std::string>())) {
                Error("transform type " + Show(*type) + " on " + Quote(name) +
                      " differs from the template's; the template's is kept");
            }
            RegisterId(*transformNode, go->transform());
            pending_.push_back({transformNode, Ref<Component>(go->transform())});
        } else {
            Error("transform of " + Quote(name) + " is not a JSON object");
        }
    }
    BuildComponents(node, *go, true);
    BuildChildren(node, *go);
    return go;
}

// With mergeExisting, an entry whose type the object already has gives its fields to that
// component instead of adding another. Without it, each usable entry adds a component, so two
// entries of one type ask for two.
void SceneReader::BuildComponents(const nlohmann::json& node, GameObject& go, bool mergeExisting) {
    const nlohmann::json* list = Member(node, "components");
    if (!list) return;
    if (!list->is_array()) {
        Error("components of " + Quote(go.GetName()) + " is not a list");
        return;
    }
    for (const auto& entry : *list) {
        const nlohmann::json* type = entry.is_object() ? Member(entry, "type") : nullptr;
        if (!type || !type->is_string()) {
            Error("a component of " + Quote(go.GetName()) + " has no type: " + Show(entry));
            continue;
        }
        const std::string typeName = type->get<std::string>();
        const TypeInfo* info = types_->Find(typeName);
        if (!info || !info->traits) {
            Error("unknown component type " + Quote(typeName) + " on " + Quote(go.GetName()));
            continue;
        }
        if (info->traits->isTransform) {
            Error(Quote(typeName) + " on " + Quote(go.GetName()) +
                  " belongs under \"transform\", not among the components");
            continue;
        }
        Component* component = nullptr;
        if (mergeExisting) {
            for (int i = 0; i < go.componentCount() && !component; ++i) {
                Component* c = go.GetComponentAtIndex(i);
                // Compares the registry entries themselves, so a component registered under
                // another type is not taken, even if it derives from the wanted one. The first
                // match in component order wins.
                if (types_->TypeOf(*c) == info) component = c;
            }
        }
        if (!component) {
            // Tested only when a new component is needed; merging into an existing one requires no
            // make function.
            if (!info->traits->make) {
                Error("component type " + Quote(typeName) + " on " + Quote(go.GetName()) +
                      " cannot be made (abstract)");
                continue;
            }
            component = go.AddComponent(*info->traits);
        }
        if (!component) continue;
        RegisterId(entry, component);
        // entry is a reference to the element inside document_, so its address outlives the loop.
        // A by-value loop variable would leave a dangling pointer here.
        pending_.push_back({&entry, Ref<Component>(component)});
    }
}

void SceneReader::BuildChildren(const nlohmann::json& node, GameObject& go) {
    const nlohmann::json* children = Member(node, "children");
    if (!children) return;
    if (!children->is_array()) {
        Error("children of " + Quote(go.GetName()) + " is not a list");
        return;
    }
    // depth_ is 0 while a root's own children list is checked and 200 for an object 200 levels
    // below the root. That object is still built, but its children are not.
    if (depth_ >= kMaxDepth) {
        Error("children of " + Quote(go.GetName()) + " nest deeper than " +
              std::to_string(kMaxDepth) + " levels; the deeper ones are left out");
        return;
    }
    ++depth_;
    for (const auto& child : *children) BuildObject(child, go.transform());
    --depth_;
}

// Goes through the components in build order. One destroyed since then reads as none and is
// skipped, and clearing the list makes a second call do nothing.
void SceneReader::ApplyFields() {
    if (!types_) return;
    for (const PendingFields& p : pending_) {
        if (Component* c = p.component.Get()) ApplyComponentFields(*p.node, *c);
    }
    pending_.clear();
}

void SceneReader::ApplyComponentFields(const nlohmann::json& node, Component& component) {
    const nlohmann::json* fields = Member(node, "fields");
    if (!fields) return;
    const std::string typeName = types_->TypeNameOf(component);
    const std::string where = " of " + Quote(typeName) + " on " + Quote(component.GetName());
    if (!fields->is_object()) {
        Error("fields" + where + " is not a JSON object");
        return;
    }
    const TypeInfo* info = types_->TypeOf(component);
    auto* transform = dynamic_cast<Transform*>(&component);
    FileRefReader refs(*this);
    if (info) {
        // Registry order, base first, so properties whose setters depend on
        // other fields see them set.
        for (const FieldInfo* field : info->AllFields()) {
            auto it = fields->find(field->name);
            if (it == fields->end() || !field->fromJson) continue;
            // Kept for ResolveRef, which sees only the value and the wanted type. For a car's mass
            // it reads "mass of 'Rigidbody' on 'Car'".
            currentField_ = field->name + where;
            if (!field->fromJson(component, *it, &refs)) {
                Error("field " + Quote(field->name) + where + " could not be read from " +
                      Show(*it));
            }
        }
    }
    currentField_.clear();
    // The second pass looks at the file's keys rather than the registry's, to catch what the first
    // could not: the Euler form of a rotation, and misspelled or unknown names.
    for (const auto& [key, value] : fields->items()) {
        if (transform && key == kLocalEulerAngles) {
            if (fields->contains("localRotation")) {
                Error("both localRotation and localEulerAngles given" + where +
                      "; localRotation is kept");
                continue;
            }
            // get throws when the value has no Vector3 form; catching it here limits the damage to
            // this one field.
            try {
                transform->SetLocalEulerAngles(value.get<Vector3>());
            } catch (const nlohmann::json::exception&) {
                Error("field " + Quote(key) + where + " could not be read from " + Show(value));
            }
            continue;
        }
        if (!info || !info->FindField(key)) Error("unknown field " + Quote(key) + where);
    }
}

Object* SceneReader::ResolveRef(const nlohmann::json& value, const std::type_info& targetType) {
    // Exactly one member is required, so a node with both "ref" and "asset", or with any extra
    // key, falls through to the error at the end.
    if (value.is_object() && value.size() == 1 && value.contains("ref")) {
        const nlohmann::json& id = value["ref"];
        auto it = id.is_number_integer() ? ids_.find(id.get<int64_t>()) : ids_.end();
        // An id can be known and still fail here, when its object was destroyed after the build
        // and the handle now reads as none.
        if (it == ids_.end() || !it->second) {
            Error("field " + currentField_ + " refers to id " + Show(id) +
                  ", which no object of the file has");
            return nullptr;
        }
        Object* fit = FitTarget(it->second.Get(), targetType);
        if (!fit) {
            Error("field " + currentField_ + " refers to id " + Show(id) + " (" +
                  Quote(it->second->GetName()) + "), which is not of the field's type");
        }
        return fit;
    }
    if (value.is_object() && value.size() == 1 && value.contains("asset")) {
        const nlohmann::json& name = value["asset"];
        if (!name.is_string()) {
            Error("field " + currentField_ + " names asset " + Show(name) + ", not a name");
            return nullptr;
        }
        const std::string assetName = name.get<std::string>();
        Object* asset = nullptr;
        // A loader registered for the exact field type comes first. Otherwise a type known to the
        // registry is looked for on the root object of the template with that name.
        if (Resources::HasLoader(std::type_index(targetType))) {
            asset = Resources::LoadObject(std::type_index(targetType), assetName);
        } else if (types_->Find(targetType)) {
            // A component of a stored template, as prefab fields hold them.
            asset = FitTarget(Resources::Load<GameObject>(assetName).Get(), targetType);
        } else {
            Error("field " + currentField_ + ": no asset kind serves the field's type");
            return nullptr;
        }
        if (!asset) Error("field " + currentField_ + ": asset \"" + assetName + "\" not loaded");
        return asset;
    }
    Error("field " + currentField_ + ": expected {\"ref\": id}, {\"asset\": name} or null, got " +
          Show(value));
    return nullptr;
}

// Finds what a field of targetType can hold, starting from the object referred to. A component
// that does not fit leads to its GameObject, whose components are then searched in order: a ref to
// a car's Transform in a Rigidbody field gives the car's first Rigidbody. Null means nothing fits.
Object* SceneReader::FitTarget(Object* object, const std::type_info& targetType) const {
    if (!object) return nullptr;
    if (targetType == typeid(Object)) return object;
    auto* go = dynamic_cast<GameObject*>(object);
    auto* component = dynamic_cast<Component*>(object);
    if (targetType == typeid(GameObject))
        return go ? go : (component ? component->gameObject() : nullptr);
    const TypeInfo* wanted = types_->Find(targetType);
    if (component) {
        // The exact typeid test also accepts classes the registry does not know; isInstance adds
        // those derived from the wanted type.
        if (typeid(*component) == targetType || (wanted && wanted->isInstance(component)))
            return component;
        go = component->gameObject();
    }
    if (go && wanted) {
        for (int i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAtIndex(i);
            if (wanted->isInstance(c)) return c;
        }
        return nullptr;
    }
    // Assets and unregistered classes: the field's own check decides.
    return go ? nullptr : object;
}

std::vector<GameObject*> SceneReader::ActivateInto(Scene scene) {
    std::vector<GameObject*> out;
    World* world = World::Current();
    if (!world) return out;
    // Taking the list away from the reader first means its destructor will not destroy objects
    // that now belong to the scene. The early return above leaves them with the reader instead.
    std::vector<Ref<GameObject>> roots = std::move(roots_);
    roots_.clear();
    // Every root leaves the shelf first, inactive, newest first so each
    // leaves from the end of the shelf's children; then they go live in
    // file order.
    std::vector<char> active(roots.size());
    for (size_t i = roots.size(); i-- > 0;) {
        GameObject* go = roots[i].Get();
        if (!go) continue;
        active[i] = go->activeSelf();
        // Must come before SetParent: off the inactive shelf, an active root would go live while
        // its siblings still wait there. The flag saved just before is put back in the next loop.
        go->SetActive(false);
        go->transform()->SetParent(nullptr, false);
        world->MoveGameObjectToScene(go, scene);
    }
    for (size_t i = 0; i < roots.size(); ++i) {
        // Awake of one root may destroy a later one; the handle notices.
        if (GameObject* go = roots[i].Get()) go->SetActive(active[i] != 0);
    }
    // Collected only after all roots have gone live, so one destroyed by another's hook is left
    // out and the result can be shorter than the file's list.
    for (const Ref<GameObject>& root : roots) {
        if (GameObject* go = root.Get()) out.push_back(go);
    }
    return out;
}

GameObject* SceneReader::TakeTemplateRoot() {
    if (roots_.empty()) return nullptr;
    GameObject* root = roots_.front().Get();
    // Gives up ownership; without this the destructor would destroy the root just handed to the
    // caller.
    roots_.clear();
    return root;
}

void SceneReader::DestroyBuilt() {
    std::vector<Ref<GameObject>> roots = std::move(roots_);
    roots_.clear();
    for (const Ref<GameObject>& root : roots) {
        // The handle is tested because a root may already have been destroyed elsewhere.
        if (root) Object::DestroyImmediate(root.Get());
    }
}

std::vector<GameObject*> SceneReader::ReadScene(std::string_view text, std::string fileName,
                                                Scene scene) {
    SceneReader reader(DocumentKind::Scene, std::move(fileName));
    // On failure the reader's destructor cleans up whatever was built. Fields are applied before
    // activation so that Awake and OnEnable see the file's values.
    if (!reader.Parse(text) || !reader.Build()) return {};
    reader.ApplyFields();
    return reader.ActivateInto(scene);
}

}  // namespace engine
