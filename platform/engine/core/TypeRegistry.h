#pragma once
// The closed table of component types: names, bases, factories, fields and
// methods callable by name. Every library registers its types explicitly
// (one RegisterXxxTypes(TypeRegistry&) per library, never static
// initialisers); SendMessage, Invoke, GetComponent(typeName), scene files
// and Instantiate read it. Nothing else looks symbols up.
//
//   registry.Register<Door, MonoBehaviour>("Door")
//       .Field("speed", &Door::speed)
//       .Property("open", &Door::isOpen, &Door::SetOpen)
//       .Method("Open", &Door::Open);

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldJson.h"
#include "engine/core/StructFields.h"
#include "engine/core/TypeFields.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class TypeRegistry;

template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    // A data member of T or of one of its bases.
    template <class U, class V>
    TypeBuilder& Field(std::string name, V U::*member) {
        static_assert(std::is_base_of_v<U, T>, "the field must belong to the type or a base");
        Add(detail::MakeField<T, V>(
            std::move(name), [member](const T& t) -> V { return t.*member; },
            [member](T& t, const V& v) { t.*member = v; },
            [member](const T& t) -> const V& { return t.*member; }));
        return *this;
    }
    // A value read and written through member functions, for state whose
    // writes must do more than store (a transform marking its world pose
    // stale, a behaviour running OnEnable).
    template <class U, class G, class W, class S>
    TypeBuilder& Property(std::string name, G (U::*getter)() const, void (W::*setter)(S)) {
        static_assert(std::is_base_of_v<U, T> && std::is_base_of_v<W, T>);
        using V = std::remove_cvref_t<G>;
        Add(detail::MakeField<T, V>(
            std::move(name), [getter](const T& t) -> V { return (t.*getter)(); },
            [setter](T& t, const V& v) { (t.*setter)(v); }));
        return *this;
    }
    template <class U, class R>
    TypeBuilder& Method(std::string name, R (U::*fn)()) {
        static_assert(std::is_base_of_v<U, T>);
        AddMethod({std::move(name), MethodArgKind::None,
                   [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class U, class R, class A>
    TypeBuilder& Method(std::string name, R (U::*fn)(A)) {
        static_assert(std::is_base_of_v<U, T>);
        using Arg = detail::MethodArgTraits<std::remove_cvref_t<A>>;
        AddMethod({std::move(name), Arg::kind, [fn](Component& c, const MethodArg& a) {
                       (static_cast<T&>(c).*fn)(Arg::Get(a));
                   }});
        return *this;
    }
    // A list of plain records whose members `describe` names; members may
    // be references, which files write by local id and Instantiate remaps.
    template <class U, class E, class Describe>
    TypeBuilder& StructList(std::string name, std::vector<E> U::*member, Describe&& describe) {
        static_assert(std::is_base_of_v<U, T>);
        auto layout = std::make_shared<StructLayout<E>>();
        describe(*layout);
        Add(detail::MakeStructListField<T, E>(std::move(name), member, std::move(layout)));
        return *this;
    }
    // A field described by hand, for value kinds the generic forms above
    // cannot express (events with their persistent listeners). A field of
    // the same name is replaced.
    TypeBuilder& CustomField(FieldInfo field) {
        Add(std::move(field));
        return *this;
    }
    // Copying of state that fields do not describe.
    TypeBuilder& OnCopy(std::function<void(const T& from, T& to, const ObjectRemap&)> fn) {
        info_.copyHooks.push_back(
            [fn](const Component& from, Component& to, const ObjectRemap& remap) {
                fn(static_cast<const T&>(from), static_cast<T&>(to), remap);
            });
        return *this;
    }

    const TypeInfo& info() const { return info_; }

private:
    void Add(FieldInfo field);
    void AddMethod(MethodInfo method) { info_.methods.push_back(std::move(method)); }

    TypeRegistry& registry_;
    TypeInfo& info_;
};

class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // Base must be registered first (Component needs no registration). A
    // name registered again starts over with the new description.
    template <class T, class Base = Component>
    TypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
        TypeInfo& info = Begin(std::move(name), typeid(T), typeid(Base), TraitsOf<T>());
        info.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        return TypeBuilder<T>(*this, info);
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(typeid(T));
    }
    // The registered type of the component's class; null when its exact
    // class was never registered.
    const TypeInfo* TypeOf(const Component& component) const;
    // Registered name, or the C++ name for unregistered classes.
    std::string TypeNameOf(const Component& component) const;
    std::vector<const TypeInfo*> All() const;

    // Calls `method` on `target`: an exact argument match first, then an int
    // passed to a float method, then a method taking nothing (the argument
    // is dropped).
    CallResult Call(Component& target, std::string_view method, const MethodArg& arg) const;
    // A GameObject as a target (a listener bound to an object in a scene
    // file): its own "SetActive" (bool), then the first of its components
    // with a method of that name.
    CallResult Call(GameObject& target, std::string_view method, const MethodArg& arg) const;
    bool HasMethod(const Component& target, std::string_view method) const;
    const MethodInfo* FindMethod(const Component& target, std::string_view method,
                                 MethodArgKind arg) const;

    // Fields were added after lookups cached them.
    void InvalidateCaches();

private:
    TypeInfo& Begin(std::string name, const std::type_info& type, const std::type_info& base,
                    const ComponentTraits& traits);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

template <class T>
void TypeBuilder<T>::Add(FieldInfo field) {
    for (FieldInfo& existing : info_.fields) {
        if (existing.name == field.name) {
            existing = std::move(field);
            registry_.InvalidateCaches();
            return;
        }
    }
    info_.fields.push_back(std::move(field));
    registry_.InvalidateCaches();
}

// The engine core's own types: Component, Behaviour, MonoBehaviour, Transform.
void RegisterEngineCoreTypes(TypeRegistry& registry);

}  // namespace engine
