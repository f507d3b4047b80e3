/*
 * Turns a component's list of plain records into one FieldInfo that can write, read and copy it.
 * StructLayout gathers a set of closures per member through chained Field calls, and
 * MakeStructListField wraps a layout in functions that cast the component, reach its list and run
 * the layout over the records. References go through a FieldRefMapper for files and an ObjectRemap
 * for copies, while other members use the JSON serializer. The field holds its layout as const, so
 * the members are described before it is handed over.
 */
#pragma once
// Lists of plain records as component fields: each record's members are
// described once by name, values and references alike, so a list of
// records that point at scene objects (wheel entries, IK markers, tab
// columns) has a file form and is remapped by Instantiate like any other
// reference field.
//
//   registry.Register<Car, MonoBehaviour>("Car")
//       .StructList("wheels", &Car::wheels, [](StructLayout<Wheel>& w) {
//           w.Field("radius", &Wheel::radius).Field("collider", &Wheel::collider);
//       });

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/core/TypeFields.h"
#include "engine/core/TypeInfo.h"
#include "engine/text/JsonInput.h"

namespace engine {

template <class E>
class StructLayout {
public:
    // A member of the record: a JSON-convertible value, a Ref<X> or a list
    // of them.
    template <class V>
    StructLayout& Field(std::string name, V E::*member) {
        // The pointer to member and its type V live on only inside these closures, so code that
        // walks the layout handles all members alike. FieldShape picks the branch at compile time.
        Member m;
        m.name = std::move(name);
        if constexpr (detail::FieldShape<V>::kind == FieldKind::Reference) {
            using X = typename detail::FieldShape<V>::Target;
            m.toJson = [member](const E& e, FieldRefMapper* mapper) {
                Object* o = (e.*member).Get();
                // An empty reference is written as null, and so is a set one when there is no
                // mapper to name it.
                return (mapper && o) ? mapper->WriteRef(o) : nlohmann::ordered_json();
            };
            m.fromJson = [member](E& e, const nlohmann::json& j, FieldRefMapper* mapper) {
                Object* o = (mapper && !j.is_null()) ? mapper->ReadRef(j, typeid(X)) : nullptr;
                // An object of another type than X fails the cast and leaves the reference empty.
                // That still counts as read, so it is not reported as a member that does not fit.
                e.*member = Ref<X>(dynamic_cast<X*>(o));
                return true;
            };
            m.remap = [member](E& e, const ObjectRemap& remap) {
                if (Object* o = (e.*member).Get())
                    e.*member = Ref<X>(dynamic_cast<X*>(remap.Map(o)));
            };
        } else if constexpr (detail::FieldShape<V>::kind == FieldKind::ReferenceList) {
            using X = typename detail::FieldShape<V>::Target;
            m.toJson = [member](const E& e, FieldRefMapper* mapper) {
                nlohmann::ordered_json array = nlohmann::ordered_json::array();
                for (const Ref<X>& r : e.*member) {
                    Object* o = r.Get();
                    // Empty entries are written as null instead of being skipped, so the other
                    // entries keep their index.
                    array.push_back((mapper && o) ? mapper->WriteRef(o)
                                                  : nlohmann::ordered_json());
                }
                return array;
            };
            m.fromJson = [member](E& e, const nlohmann::json& j, FieldRefMapper* mapper) {
                if (!j.is_array()) return false;
                // The list is built aside and moved in at the end. A null item adds an empty
                // reference, so three items with a null in the middle still give three entries.
                V list;
                for (const nlohmann::json& item : j) {
                    Object* o =
                        (mapper && !item.is_null()) ? mapper->ReadRef(item, typeid(X)) : nullptr;
                    list.push_back(Ref<X>(dynamic_cast<X*>(o)));
                }
                e.*member = std::move(list);
                return true;
            };
            m.remap = [member](E& e, const ObjectRemap& remap) {
                for (Ref<X>& r : e.*member)
                    if (Object* o = r.Get()) r = Ref<X>(dynamic_cast<X*>(remap.Map(o)));
            };
        } else {
            // No remap is set in this branch; Remap tests for the empty function before calling
            // it.
            static_assert(detail::JsonConvertible<V>, "a record member needs a file form");
            m.toJson = [member](const E& e, FieldRefMapper*) {
                return detail::ToFileJson(e.*member);
            };
            m.fromJson = [member](E& e, const nlohmann::json& j, FieldRefMapper*) {
                try {
                    // Starting from the current value lets a from_json that fills only some parts
                    // leave the rest as they were. The member is assigned only after the
                    // conversion has succeeded, so a throw leaves it untouched.
                    V value = e.*member;
                    nlohmann::adl_serializer<V>::from_json(j, value);
                    e.*member = value;
                    return true;
                } catch (const nlohmann::json::exception&) {
                    return false;
                }
            };
        }
        members_.push_back(std::move(m));
        SortWritten();
        return *this;
    }

    nlohmann::ordered_json ToJson(const E& e, FieldRefMapper* mapper) const {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        // Appending to the underlying container skips the key search that operator[] would do for
        // each member. This relies on written_ holding each name once, because emplace_back does
        // not look for duplicates.
        auto& members = object.get_ref<nlohmann::ordered_json::object_t&>();
        members.reserve(written_.size());
        for (size_t i : written_) members.emplace_back(members_[i].name, members_[i].toJson(e, mapper));
        return object;
    }
    // Members missing from `j` keep the record's defaults; a member that
    // does not fit is named in `bad`.
    void FromJson(E& e, const nlohmann::json& j, FieldRefMapper* mapper, std::string& bad) const {
        for (const Member& m : members_) {
            auto it = j.find(m.name);
            if (it == j.end()) continue;
            // Reading goes on after a failure, and only the first bad name is kept. The caller
            // passes the same string for the whole list, so one name stands for all its records.
            if (!m.fromJson(e, *it, mapper) && bad.empty()) bad = m.name;
        }
    }
    void Remap(E& e, const ObjectRemap& remap) const {
        for (const Member& m : members_)
            if (m.remap) m.remap(e, remap);
    }

private:
    // One described member. remap is empty for members that hold no references.
    struct Member {
        std::string name;
        std::function<nlohmann::ordered_json(const E&, FieldRefMapper*)> toJson;
        std::function<bool(E&, const nlohmann::json&, FieldRefMapper*)> fromJson;
        std::function<void(E&, const ObjectRemap&)> remap;
    };
    // A record is written with its members in name order, a name described
    // twice holding the later member, as files have always stored them.
    void SortWritten() {
        // Sorts indices and leaves members_ in the order of description. With "radius",
        // "collider", "radius" described in turn, the order becomes 1, 0, 2 and written_ ends as
        // 1, 2.
        std::vector<size_t> order(members_.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
            return members_[a].name < members_[b].name;
        });
        written_.clear();
        for (size_t i : order) {
            // The stable sort puts equal names in order of description, so replacing the last
            // index leaves the latest one in place.
            if (!written_.empty() && members_[written_.back()].name == members_[i].name)
                written_.back() = i;
            else
                written_.push_back(i);
        }
    }

    std::vector<Member> members_;
    std::vector<size_t> written_;  // indices into members_, in writing order
};

namespace detail {

// The field description of a `std::vector<E>` member described by `layout`.
template <class T, class E>
FieldInfo MakeStructListField(std::string name, std::vector<E> T::*member,
                              std::shared_ptr<const StructLayout<E>> layout) {
    FieldInfo f;
    f.name = std::move(name);
    // To the rest of the engine the list is a value, so references inside the records are handled
    // by this field's own toJson, fromJson and copy.
    f.kind = FieldKind::Value;
    f.valueType = &typeid(std::vector<E>);
    // The lambdas share ownership of the layout, which keeps it alive as long as any of them
    // exists. The cast is unchecked: the component must really be a T.
    f.toJson = [member, layout](const Component& c, FieldRefMapper* mapper) {
        const std::vector<E>& list = static_cast<const T&>(c).*member;
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        auto& items = array.get_ref<nlohmann::ordered_json::array_t&>();
        items.reserve(list.size());
        for (const E& e : list) items.push_back(layout->ToJson(e, mapper));
        return array;
    };
    f.fromJson = [member, layout, fieldName = f.name](Component& c, const nlohmann::json& j,
                                                      FieldRefMapper* mapper) {
        if (!j.is_array()) {
            LogFieldError(fieldName, "expected a list of records, found " + JsonInput::Excerpt(j));
            return false;
        }
        std::vector<E> list;
        list.reserve(j.size());
        std::string bad;
        for (const nlohmann::json& item : j) {
            // An item that is not an object still adds a default record, so later records keep
            // their position.
            E e{};
            if (item.is_object()) layout->FromJson(e, item, mapper, bad);
            list.push_back(std::move(e));
        }
        // A member that does not fit is logged once per list and does not fail the read; the list
        // is still replaced.
        if (!bad.empty())
            LogFieldError(fieldName, "member '" + bad + "' does not fit; its default is kept");
        static_cast<T&>(c).*member = std::move(list);
        return true;
    };
    f.copy = [member, layout](const Component& from, Component& to, const ObjectRemap& remap) {
        // References are remapped in a copy, so the source component keeps its own.
        std::vector<E> list = static_cast<const T&>(from).*member;
        for (E& e : list) layout->Remap(e, remap);
        static_cast<T&>(to).*member = std::move(list);
    };
    return f;
}

}  // namespace detail
}  // namespace engine
