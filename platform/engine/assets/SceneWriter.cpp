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

// Members are appended in writing order; the names of a node are fixed and
// unique, so no look-up is needed.
Ordered::object_t& Members(Ordered& node, size_t count) {
    auto& members = node.get_ref<Ordered::object_t&>();
    members.reserve(count);
    return members;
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
        auto& members = Members(node, 8);
        members.emplace_back("id", ids_.at(&go));
        members.emplace_back("name", go.GetName());
        members.emplace_back("tag", go.tag());
        members.emplace_back("layer", go.layer());
        members.emplace_back("active", go.activeSelf());
        members.emplace_back("transform", WriteComponent(*go.transform(), types_.TypeOf(*go.transform())));
        Ordered components = Ordered::array();
        auto& list = components.get_ref<Ordered::array_t&>();
        list.reserve(static_cast<size_t>(go.componentCount()));
        for (int i = 0; i < go.componentCount(); ++i) {
            Component* c = go.GetComponentAtIndex(i);
            if (c == go.transform()) continue;
            const TypeInfo* info = types_.TypeOf(*c);
            if (!info) {
                Debug::LogWarning("SceneWriter: component " + types_.TypeNameOf(*c) + " on '" +
                                  go.GetName() + "' is not a registered type; left out");
                continue;
            }
            list.push_back(WriteComponent(*c, info));
        }
        members.emplace_back("components", std::move(components));
        Ordered children = Ordered::array();
        const auto& childTransforms = go.transform()->children();
        auto& childList = children.get_ref<Ordered::array_t&>();
        childList.reserve(childTransforms.size());
        for (Transform* child : childTransforms) {
            childList.push_back(WriteObject(*child->gameObject()));
        }
        members.emplace_back("children", std::move(children));
        return node;
    }

    Ordered WriteRef(const Object* target) override {
        if (!target) return nullptr;
        if (auto it = ids_.find(target); it != ids_.end()) return Single("ref", it->second);
        if (auto name = Resources::NameOf(target)) return Single("asset", std::move(*name));
        // A component of a cached template is stored by the template's name.
        if (auto* c = dynamic_cast<const Component*>(target)) {
            if (auto name = Resources::NameOf(c->gameObject()))
                return Single("asset", std::move(*name));
        }
        Debug::LogWarning("SceneWriter: field '" + currentField_->name + "' of '" +
                          currentComponent_->GetName() + "' refers to '" + target->GetName() +
                          "', which is neither in the written objects nor an asset; "
                          "written as none");
        return nullptr;
    }
    Object* ReadRef(const nlohmann::json&, const std::type_info&) override { return nullptr; }

private:
    template <class V>
    static Ordered Single(const char* key, V&& value) {
        Ordered node = Ordered::object();
        Members(node, 1).emplace_back(key, std::forward<V>(value));
        return node;
    }

    // `info` is the component's registered type; a transform of an
    // unregistered class still gets its id and type name.
    Ordered WriteComponent(const Component& c, const TypeInfo* info) {
        Ordered node = Ordered::object();
        auto& members = Members(node, 3);
        members.emplace_back("id", ids_.at(&c));
        members.emplace_back("type", info ? info->name : types_.TypeNameOf(c));
        Ordered fields = Ordered::object();
        if (info) {
            const auto& all = info->AllFields();
            auto& values = Members(fields, all.size());
            for (const FieldInfo* field : all) {
                if (!field->toJson) continue;
                // Named only if a reference cannot be written, which is rare.
                currentField_ = field;
                currentComponent_ = &c;
                Ordered value = field->toJson(c, this);
                // A value field without a file form answers null; leaving it
                // out keeps the component's default when read back.
                if (value.is_null() && field->kind == FieldKind::Value) continue;
                // Field names of a type are unique: append without a look-up.
                values.emplace_back(field->name, std::move(value));
            }
        }
        members.emplace_back("fields", std::move(fields));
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
    auto& objects = document["objects"].get_ref<Ordered::array_t&>();
    objects.reserve(roots.size());
    for (GameObject* root : roots) {
        if (root) objects.push_back(writer.WriteObject(*root));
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
