#pragma once
// Builds scene objects from a scene or template file. Reading runs in three
// steps (parse, build, fields) so a background scene load can spread them
// over frames; until a scene's objects go live they wait, inactive, under
// the template shelf, so no hook sees an object whose fields are not set.
//
// File format (both kinds; see assets/README.md):
//
//   scene file     {"objects": [object, ...]}          roots in sibling order
//   template file  {"root": object}                    exactly one root
//   object         {"id": 1, "name": "Car", "tag": "Player", "layer": 8,
//                   "active": true,
//                   "transform": component,            type defaults to Transform
//                   "components": [component, ...],
//                   "children": [object, ...]}
//   component      {"id": 2, "type": "Rigidbody", "fields": {"mass": 1200}}
//   template use   {"template": "UI/Button", ...}      a copy of that stored
//                  template; name, tag, layer, active, transform fields and
//                  the fields of components of a type the copy has override
//                  the template's; other components and children are added
//
// Every member is optional except a component's "type". Field values are the
// registered fields of the component's type, in their JSON form: numbers,
// bools, strings, vectors as {"x":..} or [x, y, z], colours as {"r":..}.
// A reference to an object or component of the same file is {"ref": id}
// (a ref to an object where a component is wanted takes that object's first
// component of the wanted type); a reference to an asset is
// {"asset": "Sprites/Icon"}; none is null. A transform also takes
// "localEulerAngles" (degrees) in place of "localRotation".
//
// Unknown component types and fields, bad values and dangling refs are
// logged with the file's name and skipped; the rest of the file loads.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class TypeRegistry;
struct TypeInfo;
class Transform;

enum class DocumentKind { Scene, Template };

class SceneReader {
public:
    // `fileName` names the file in log lines ("scenes/Start.json").
    SceneReader(DocumentKind kind, std::string fileName);
    // Destroys whatever was built and neither activated nor taken.
    ~SceneReader();
    SceneReader(const SceneReader&) = delete;
    SceneReader& operator=(const SceneReader&) = delete;

    // Step 1. False (logged) when the text is not JSON or not a document of
    // this reader's kind.
    bool Parse(std::string_view text);
    // Step 2: every object and component, inactive on the shelf. False
    // without a World or a parsed document.
    bool Build();
    // Step 3: field values, with references resolved.
    void ApplyFields();

    // Scene files: moves the built roots into `scene` in file order and lets
    // each go live (Awake and OnEnable of its active objects).
    std::vector<GameObject*> ActivateInto(Scene scene);
    // Template files: the built root, left on the shelf with its own active
    // flag as the file says; the caller owns it from here.
    GameObject* TakeTemplateRoot();

    // All steps of a scene file at once, into `scene`.
    static std::vector<GameObject*> ReadScene(std::string_view text, std::string fileName,
                                              Scene scene);

    const std::string& fileName() const { return fileName_; }
    // Problems logged so far (unknown types and fields, bad values).
    int errorCount() const { return errors_; }

private:
    friend class FileRefReader;

    struct PendingFields {
        const nlohmann::json* node = nullptr;
        Ref<Component> component;
    };

    void Error(const std::string& message);
    GameObject* BuildObject(const nlohmann::json& node, Transform* parent);
    GameObject* BuildFromTemplate(const nlohmann::json& node, Transform* parent);
    void ApplyObjectMembers(const nlohmann::json& node, GameObject& go);
    void BuildComponents(const nlohmann::json& node, GameObject& go, bool mergeExisting);
    void BuildChildren(const nlohmann::json& node, GameObject& go);
    void RegisterId(const nlohmann::json& node, Object* object);
    void ApplyComponentFields(const nlohmann::json& node, Component& component);
    Object* ResolveRef(const nlohmann::json& value, const std::type_info& targetType);
    Object* FitTarget(Object* object, const std::type_info& targetType) const;
    void DestroyBuilt();

    DocumentKind kind_;
    std::string fileName_;
    nlohmann::json document_;
    bool parsed_ = false;
    TypeRegistry* types_ = nullptr;
    std::vector<Ref<GameObject>> roots_;
    std::vector<PendingFields> pending_;
    std::unordered_map<int64_t, Ref<Object>> ids_;
    // Names the field being read, for reference errors.
    std::string currentField_;
    int errors_ = 0;
    int depth_ = 0;
};

}  // namespace engine
