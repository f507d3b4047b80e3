#include "engine/assets/SceneWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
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

// Prints the written objects straight from the walk into one text, in the
// JSON library's own layout, so no document is built and freed on the way:
// only a field's value passes through the library, printed by its printer.
// The text of an indent is exactly what dump(indent) gives for the document
// parsed from it.
class Writer : public FieldRefMapper {
public:
    // `walk`: what Walk lists for the roots to be written, in their order;
    // the text is appended to `text`; `indent` < 0 prints on one line.
    Writer(const TypeRegistry& types, std::vector<const Object*> walk, std::string& text,
           int indent)
        : types_(types),
          ids_(std::move(walk)),
          text_(text),
          // Text that is not UTF-8 (a name typed in another encoding) is
          // written with U+FFFD in place of the bad bytes rather than failing
          // the whole write.
          printer_(nlohmann::detail::output_adapter<char, std::string>(text), ' ',
                   nlohmann::detail::error_handler_t::replace),
          pretty_(indent >= 0),
          step_(pretty_ ? static_cast<unsigned>(indent) : 0) {}

    // Adds `go`, its components and then its children's walks to `walk`.
    static void Walk(const GameObject& go, std::vector<const Object*>& walk) {
        walk.push_back(&go);
        for (int i = 0; i < go.componentCount(); ++i) walk.push_back(go.GetComponentAtIndex(i));
        for (Transform* child : go.transform()->children()) Walk(*child->gameObject(), walk);
    }

    // Prints `{"objects": [roots]}`, or `{"root": root}` for the single
    // root of a template; null roots are left out.
    template <class Roots>
    void WriteDocument(const Roots& roots, bool single) {
        text_ += '{';
        Key(single ? "root" : "objects", 1, true);
        bool none = true;
        for (const GameObject* root : roots) {
            if (!root) continue;
            if (single) {
                WriteObject(*root, 1);
                break;
            }
            const bool first = none;
            Element(none, 2);
            WriteObject(*root, 2);
            // Room for roots like the first, so the text is not moved as it grows.
            if (first) text_.reserve(text_.size() * roots.size() + 64);
        }
        if (!single) Close(none, ']', 1);
        Close(false, '}', 0);
    }

    // Prints `go` as an object `level` indents in.
    void WriteObject(const GameObject& go, unsigned level) {
        const unsigned in = level + 1;
        text_ += '{';
        Key("id", in, true);
        Integer(ids_.Next(&go));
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
        Key("name", in);
        String(go.GetName());
        Key("tag", in);
        String(go.tag());
        Key("layer", in);
        Integer(go.layer());
        Key("active", in);
        text_ += go.activeSelf() ? "true" : "false";
        const Transform& transform = *go.transform();
        const int64_t transformId = transformAt >= 0
                                        ? componentIds_[static_cast<size_t>(transformAt)]
                                        : ids_.Find(&transform);
        Key("transform", in);
        WriteComponent(transform, TypeOf(transform), transformId, in);
        Key("components", in);
        bool none = true;
        for (int i = 0; i < count; ++i) {
            Component* c = go.GetComponentAtIndex(i);
            if (i == transformAt) continue;
            const TypeInfo* info = TypeOf(*c);
            if (!info) {
                Debug::LogWarning("SceneWriter: component " + types_.TypeNameOf(*c) + " on '" +
                                  go.GetName() + "' is not a registered type; left out");
                continue;
            }
            Element(none, in + 1);
            WriteComponent(*c, info, componentIds_[static_cast<size_t>(i)], in + 1);
        }
        Close(none, ']', in);
        Key("children", in);
        none = true;
        for (Transform* child : go.transform()->children()) {
            Element(none, in + 1);
            WriteObject(*child->gameObject(), in + 1);
        }
        Close(none, ']', in);
        Close(false, '}', level);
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
        auto& members = node.get_ref<Ordered::object_t&>();
        members.reserve(1);
        members.emplace_back(key, std::forward<V>(value));
        return node;
    }

    // A line break and the indent of `level` when printing indented.
    void Break(unsigned level) {
        if (!pretty_) return;
        text_ += '\n';
        text_.append(level * step_, ' ');
    }
    // The key of a member `level` indents in; the first member opens no
    // separator.
    void Key(std::string_view key, unsigned level, bool first = false) {
        if (!first) text_ += ',';
        Break(level);
        String(key);
        text_ += pretty_ ? ": " : ":";
    }
    // Before an element of an array (or a member of an object) `level`
    // indents in: opens the container at the first, separates the rest.
    void Element(bool& none, unsigned level, char open = '[') {
        text_ += none ? open : ',';
        none = false;
        Break(level);
    }
    // Closes a container whose own line is `level` indents in; an empty one
    // prints as the two brackets.
    void Close(bool none, char close, unsigned level) {
        if (none) {
            text_ += close == ']' ? "[]" : "{}";
            return;
        }
        Break(level);
        text_ += close;
    }
    void Integer(int64_t value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text_.append(digits, end);
    }
    // Names and types are almost always plain ASCII, which prints as it is;
    // anything else goes through the library's escaping.
    void String(std::string_view value) {
        const bool plain = std::all_of(value.begin(), value.end(), [](char ch) {
            const auto byte = static_cast<unsigned char>(ch);
            return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
        });
        if (plain) {
            text_ += '"';
            text_ += value;
            text_ += '"';
            return;
        }
        printer_.dump(Ordered(std::string(value)), false, false, 0, 0);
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
    void WriteComponent(const Component& c, const TypeInfo* info, int64_t id, unsigned level) {
        const unsigned in = level + 1;
        text_ += '{';
        Key("id", in, true);
        Integer(id);
        Key("type", in);
        String(info ? info->name : types_.TypeNameOf(c));
        Key("fields", in);
        bool none = true;
        if (info) {
            for (const FieldInfo* field : info->AllFields()) {
                if (!field->toJson) continue;
                // Named only if a reference cannot be written, which is rare.
                currentField_ = field;
                currentComponent_ = &c;
                const Ordered value = field->toJson(c, this);
                // A value field without a file form answers null; leaving it
                // out keeps the component's default when read back.
                if (value.is_null() && field->kind == FieldKind::Value) continue;
                Element(none, in + 1, '{');
                String(field->name);
                text_ += pretty_ ? ": " : ":";
                printer_.dump(value, pretty_, false, step_, (in + 1) * step_);
            }
        }
        Close(none, '}', in);
        Close(false, '}', level);
    }

    const TypeRegistry& types_;
    ObjectIds ids_;
    std::string& text_;
    nlohmann::detail::serializer<Ordered> printer_;
    bool pretty_;
    unsigned step_;
    std::vector<int64_t> componentIds_;
    std::vector<std::pair<const std::type_info*, const TypeInfo*>> typeCache_;
    const FieldInfo* currentField_ = nullptr;
    const Component* currentComponent_ = nullptr;
};

// The text of `{"<key>": roots}`: a list of the roots under "objects", or the
// single root itself under "root".
template <class Roots>
std::string WriteText(const Roots& roots, bool single, int indent) {
    World* world = World::Current();
    // Without a world there are no objects to write: only the empty form.
    if (!world) return single ? "{}" : Ordered{{"objects", Ordered::array()}}.dump(indent);
    std::vector<const Object*> walk;
    for (const GameObject* root : roots) {
        if (root) Writer::Walk(*root, walk);
    }
    std::string text;
    Writer writer(world->types(), std::move(walk), text, indent);
    writer.WriteDocument(roots, single);
    return text;
}

// The document of a written text, which is well-formed by construction.
Ordered Parsed(const std::string& text) {
    Ordered document = Ordered::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Debug::LogError("SceneWriter: the written text does not read back; nothing written");
        return Ordered::object();
    }
    return document;
}

}  // namespace

Ordered SceneWriter::WriteObjects(const std::vector<GameObject*>& roots) {
    return Parsed(WriteText(roots, false, -1));
}

std::string SceneWriter::WriteObjectsText(const std::vector<GameObject*>& roots, int indent) {
    return WriteText(roots, false, indent);
}

Ordered SceneWriter::WriteScene(Scene scene) {
    std::vector<GameObject*> roots = scene.GetRootGameObjects();
    std::erase_if(roots, [](GameObject* go) { return TemplateShelf::IsShelf(go); });
    return WriteObjects(roots);
}

Ordered SceneWriter::WriteTemplate(const GameObject& root) {
    const std::array<const GameObject*, 1> roots{&root};
    return Parsed(WriteText(roots, true, -1));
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
