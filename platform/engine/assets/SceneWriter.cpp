#include "engine/assets/SceneWriter.h"

#include <bit>
#include <cstdint>
#include <fstream>
#include <typeinfo>
#include <utility>
#include <vector>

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

// The local ids of the written objects. Ids are handed out in walk order
// (an object, then its components, then its children), so the writer, which
// walks the same way, counts them instead of looking each one up; the table
// answers references, and an object met twice (a root that also sits under
// another root) keeps the id it got first.
class ObjectIds {
public:
    // `walk`: every written object in walk order.
    explicit ObjectIds(std::vector<const Object*> walk) : walk_(std::move(walk)) {
        size_t capacity = 16;
        while (capacity < walk_.size() * 2) capacity *= 2;
        slots_.assign(capacity, Slot{});
        shift_ = 64 - std::countr_zero(capacity);
        for (size_t i = 0; i < walk_.size(); ++i) {
            Slot& slot = slots_[SlotOf(walk_[i])];
            if (slot.object) {
                repeats_ = true;
                continue;
            }
            slot = {walk_[i], static_cast<int64_t>(i) + 1};
        }
    }
    // The id of the next object of the walk, which is `object`.
    int64_t Next(const Object* object) {
        const size_t at = next_++;
        if (!repeats_ && at < walk_.size() && walk_[at] == object)
            return static_cast<int64_t>(at) + 1;
        return Find(object);
    }
    // 0 when `object` is not written.
    int64_t Find(const Object* object) const {
        const Slot& slot = slots_[SlotOf(object)];
        return slot.object ? slot.id : 0;
    }

private:
    struct Slot {
        const Object* object = nullptr;
        int64_t id = 0;
    };
    // The slot holding `object`, or the empty slot where it would go: open
    // addressing over a table at most half full.
    size_t SlotOf(const Object* object) const {
        const size_t mask = slots_.size() - 1;
        const uint64_t mixed = reinterpret_cast<uintptr_t>(object) * 0x9E3779B97F4A7C15ull;
        size_t at = static_cast<size_t>(mixed >> shift_);
        while (slots_[at].object && slots_[at].object != object) at = (at + 1) & mask;
        return at;
    }

    std::vector<const Object*> walk_;
    std::vector<Slot> slots_;
    int shift_ = 60;
    size_t next_ = 0;
    bool repeats_ = false;
};

class Writer : public FieldRefMapper {
public:
    // `walk`: what Walk lists for the roots to be written, in their order.
    Writer(const TypeRegistry& types, std::vector<const Object*> walk)
        : types_(types), ids_(std::move(walk)) {}

    // Adds `go`, its components and then its children's walks to `walk`.
    static void Walk(const GameObject& go, std::vector<const Object*>& walk) {
        walk.push_back(&go);
        for (int i = 0; i < go.componentCount(); ++i) walk.push_back(go.GetComponentAtIndex(i));
        for (Transform* child : go.transform()->children()) Walk(*child->gameObject(), walk);
    }

    Ordered WriteObject(const GameObject& go) {
        Ordered node = Ordered::object();
        auto& members = Members(node, 8);
        members.emplace_back("id", ids_.Next(&go));
        // Component ids follow the object's in component order; the transform
        // is written first wherever it sits in that order. The list is free
        // again before the children are written.
        const int count = go.componentCount();
        componentIds_.resize(static_cast<size_t>(count));
        int transformAt = -1;
        for (int i = 0; i < count; ++i) {
            const Component* c = go.GetComponentAtIndex(i);
            componentIds_[static_cast<size_t>(i)] = ids_.Next(c);
            if (c == go.transform()) transformAt = i;
        }
        members.emplace_back("name", go.GetName());
        members.emplace_back("tag", go.tag());
        members.emplace_back("layer", go.layer());
        members.emplace_back("active", go.activeSelf());
        const Transform& transform = *go.transform();
        const int64_t transformId = transformAt >= 0
                                        ? componentIds_[static_cast<size_t>(transformAt)]
                                        : ids_.Find(&transform);
        members.emplace_back("transform",
                             WriteComponent(transform, TypeOf(transform), transformId));
        Ordered components = Ordered::array();
        auto& list = components.get_ref<Ordered::array_t&>();
        list.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            Component* c = go.GetComponentAtIndex(i);
            if (i == transformAt) continue;
            const TypeInfo* info = TypeOf(*c);
            if (!info) {
                Debug::LogWarning("SceneWriter: component " + types_.TypeNameOf(*c) + " on '" +
                                  go.GetName() + "' is not a registered type; left out");
                continue;
            }
            list.push_back(WriteComponent(*c, info, componentIds_[static_cast<size_t>(i)]));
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
        if (int64_t id = ids_.Find(target)) return Single("ref", id);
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

    // The registry's answer by the class's own type_info: a scene has few
    // classes, and comparing their type_info addresses is cheaper than the
    // registry's hash of the class name.
    const TypeInfo* TypeOf(const Component& c) {
        const std::type_info* type = &typeid(c);
        for (const auto& [known, info] : typeCache_) {
            if (known == type) return info;
        }
        const TypeInfo* info = types_.TypeOf(c);
        typeCache_.emplace_back(type, info);
        return info;
    }

    // `info` is the component's registered type; a transform of an
    // unregistered class still gets its id and type name.
    Ordered WriteComponent(const Component& c, const TypeInfo* info, int64_t id) {
        Ordered node = Ordered::object();
        auto& members = Members(node, 3);
        members.emplace_back("id", id);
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
    ObjectIds ids_;
    std::vector<int64_t> componentIds_;
    std::vector<std::pair<const std::type_info*, const TypeInfo*>> typeCache_;
    const FieldInfo* currentField_ = nullptr;
    const Component* currentComponent_ = nullptr;
};

}  // namespace

Ordered SceneWriter::WriteObjects(const std::vector<GameObject*>& roots) {
    Ordered document = Ordered::object();
    document["objects"] = Ordered::array();
    World* world = World::Current();
    if (!world) return document;
    std::vector<const Object*> walk;
    for (GameObject* root : roots) {
        if (root) Writer::Walk(*root, walk);
    }
    Writer writer(world->types(), std::move(walk));
    auto& objects = document["objects"].get_ref<Ordered::array_t&>();
    objects.reserve(roots.size());
    for (GameObject* root : roots) {
        if (root) objects.push_back(writer.WriteObject(*root));
    }
    return document;
}

std::string SceneWriter::WriteObjectsText(const std::vector<GameObject*>& roots, int indent) {
    const bool pretty = indent >= 0;
    const unsigned step = pretty ? static_cast<unsigned>(indent) : 0;
    const std::string margin(step, ' ');
    std::string text = pretty ? "{\n" + margin + "\"objects\": [" : "{\"objects\":[";
    bool first = true;
    if (World* world = World::Current()) {
        std::vector<const Object*> walk;
        for (GameObject* root : roots) {
            if (root) Writer::Walk(*root, walk);
        }
        Writer writer(world->types(), std::move(walk));
        // The library's own printer, appending to the text in place: each
        // root printed two levels in, as the whole document would print it.
        nlohmann::detail::serializer<Ordered> printer(
            nlohmann::detail::output_adapter<char, std::string>(text), ' ');
        for (GameObject* root : roots) {
            if (!root) continue;
            if (!first) text += ',';
            if (pretty) {
                text += '\n';
                text.append(2 * step, ' ');
            }
            // The root's document goes before the next is built.
            printer.dump(writer.WriteObject(*root), pretty, false, step, 2 * step);
            // Room for roots like the first, so the text is not moved as it grows.
            if (first) text.reserve(text.size() * roots.size() + 64);
            first = false;
        }
    }
    if (pretty && !first) {
        text += '\n';
        text += margin;
    }
    text += pretty ? "]\n}" : "]}";
    return text;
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
    std::vector<const Object*> walk;
    Writer::Walk(root, walk);
    Writer writer(world->types(), std::move(walk));
    document["root"] = writer.WriteObject(root);
    return document;
}

bool SceneWriter::Save(const Ordered& document, const std::filesystem::path& file) {
    return SaveText(document.dump(2), file);
}

bool SceneWriter::SaveText(std::string_view text, const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text << '\n';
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
