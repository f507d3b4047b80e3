#include "engine/assets/SceneWriter.h"

#include <fstream>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateShelf.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

using Ordered = nlohmann::ordered_json;

// Field values come as plain JSON; the document keeps its members in
// writing order. Moved, not copied: the plain value is a temporary, so only
// its containers are rebuilt, and strings change hands.
Ordered ToOrdered(nlohmann::json&& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::object: {
            Ordered out = Ordered::object();
            auto& members = out.get_ref<Ordered::object_t&>();
            members.reserve(j.size());
            // Keys of a plain object are unique already, so no look-up.
            for (auto& [key, value] : j.get_ref<nlohmann::json::object_t&>())
                members.emplace_back(key, ToOrdered(std::move(value)));
            return out;
        }
        case nlohmann::json::value_t::array: {
            Ordered out = Ordered::array();
            auto& items = out.get_ref<Ordered::array_t&>();
            items.reserve(j.size());
            for (auto& value : j.get_ref<nlohmann::json::array_t&>())
                items.push_back(ToOrdered(std::move(value)));
            return out;
        }
        case nlohmann::json::value_t::string:
            return std::move(j.get_ref<std::string&>());
        case nlohmann::json::value_t::boolean:
            return j.get<bool>();
        case nlohmann::json::value_t::number_integer:
            return j.get<int64_t>();
        case nlohmann::json::value_t::number_unsigned:
            return j.get<uint64_t>();
        case nlohmann::json::value_t::number_float:
            return j.get<double>();
        default:
            return nullptr;
    }
}

class Writer : public FieldRefMapper {
public:
    explicit Writer(const TypeRegistry& types) : types_(types) {}

    void AssignIds(const GameObject& root) {
        for (GameObject* go : root.Subtree(true)) {
            ids_.emplace(go, nextId_++);
            for (int i = 0; i < go->componentCount(); ++i) {
                ids_.emplace(go->GetComponentAtIndex(i), nextId_++);
            }
        }
    }

    Ordered WriteObject(const GameObject& go) {
        Ordered node = Ordered::object();
        node["id"] = ids_.at(&go);
        node["name"] = go.GetName();
        node["tag"] = go.tag();
        node["layer"] = go.layer();
        node["active"] = go.activeSelf();
        node["transform"] = WriteComponent(*go.transform());
        Ordered components = Ordered::array();
        for (int i = 0; i < go.componentCount(); ++i) {
            Component* c = go.GetComponentAtIndex(i);
            if (c == go.transform()) continue;
            if (!types_.TypeOf(*c)) {
                Debug::LogWarning("SceneWriter: component " + types_.TypeNameOf(*c) + " on '" +
                                  go.GetName() + "' is not a registered type; left out");
                continue;
            }
            components.push_back(WriteComponent(*c));
        }
        node["components"] = std::move(components);
        Ordered children = Ordered::array();
        for (Transform* child : go.transform()->children()) {
            children.push_back(WriteObject(*child->gameObject()));
        }
        node["children"] = std::move(children);
        return node;
    }

    nlohmann::json WriteRef(const Object* target) override {
        if (!target) return nullptr;
        if (auto it = ids_.find(target); it != ids_.end()) return {{"ref", it->second}};
        if (auto name = Resources::NameOf(target)) return {{"asset", *name}};
        // A component of a cached template is stored by the template's name.
        if (auto* c = dynamic_cast<const Component*>(target)) {
            if (auto name = Resources::NameOf(c->gameObject())) return {{"asset", *name}};
        }
        Debug::LogWarning("SceneWriter: field '" + currentField_->name + "' of '" +
                          currentComponent_->GetName() + "' refers to '" + target->GetName() +
                          "', which is neither in the written objects nor an asset; "
                          "written as none");
        return nullptr;
    }
    Object* ReadRef(const nlohmann::json&, const std::type_info&) override { return nullptr; }

private:
    Ordered WriteComponent(const Component& c) {
        Ordered node = Ordered::object();
        node["id"] = ids_.at(&c);
        node["type"] = types_.TypeNameOf(c);
        Ordered fields = Ordered::object();
        if (const TypeInfo* info = types_.TypeOf(c)) {
            for (const FieldInfo* field : info->AllFields()) {
                if (!field->toJson) continue;
                // Named only if a reference cannot be written, which is rare.
                currentField_ = field;
                currentComponent_ = &c;
                nlohmann::json value = field->toJson(c, this);
                // A value field without a file form answers null; leaving it
                // out keeps the component's default when read back.
                if (value.is_null() && field->kind == FieldKind::Value) continue;
                // Field names of a type are unique: append without a look-up.
                fields.get_ref<Ordered::object_t&>().emplace_back(field->name,
                                                                  ToOrdered(std::move(value)));
            }
        }
        node["fields"] = std::move(fields);
        return node;
    }

    const TypeRegistry& types_;
    std::unordered_map<const Object*, int64_t> ids_;
    int64_t nextId_ = 1;
    const FieldInfo* currentField_ = nullptr;
    const Component* currentComponent_ = nullptr;
};

}  // namespace

Ordered SceneWriter::WriteObjects(const std::vector<GameObject*>& roots) {
    Ordered document = Ordered::object();
    document["objects"] = Ordered::array();
    World* world = World::Current();
    if (!world) return document;
    Writer writer(world->types());
    for (GameObject* root : roots) {
        if (root) writer.AssignIds(*root);
    }
    for (GameObject* root : roots) {
        if (root) document["objects"].push_back(writer.WriteObject(*root));
    }
    return document;
}

Ordered SceneWriter::WriteScene(Scene scene) {
    std::vector<GameObject*> roots = scene.GetRootGameObjects();
    std::erase_if(roots, [](GameObject* go) { return TemplateShelf::IsShelf(go); });
    return WriteObjects(roots);
}

Ordered SceneWriter::WriteTemplate(const GameObject& root) {
    Ordered document = Ordered::object();
    World* world = World::Current();
    if (!world) return document;
    Writer writer(world->types());
    writer.AssignIds(root);
    document["root"] = writer.WriteObject(root);
    return document;
}

bool SceneWriter::Save(const Ordered& document, const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump(2) << '\n';
        if (!out.good()) {
            Debug::LogError("SceneWriter: cannot write " + temporary.string());
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Debug::LogError("SceneWriter: cannot replace " + file.string() + ": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace engine
