#pragma once
// Base of every game-data record: the record key and the two loading steps
// a record runs when it is built (asset values, then saved values), plus
// the setter rule its fields share. A setter compares the new value with
// the stored one (numbers and text by value, references by identity);
// only a different value is stored and written to the preference store at
// once. Records are shared by std::shared_ptr: identity matters, so they
// are never copied.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "gamedata/ClassName.h"
#include "gamedata/FieldDictionary.h"
#include "gamedata/SavedValues.h"

namespace gamedata {

// Defined with the store (GameDataStore.h): builds the record of type R
// for `key`, or returns null after logging why.
template <class R>
std::shared_ptr<R> BuildRecord(std::string_view key);
// Whether the loaded game data holds a record `key` of schema `schema`.
bool HoldsRecord(std::string_view key, std::string_view schema);

// One field of a record of type R in its record's field table: the name
// its asset value and its saved value go by, and how to load each. A
// record names each field once, in its table (DataRecord::Field); its
// setters, its load from the asset and its load from saved values all go
// by that table.
template <class R>
struct RecordField {
    std::string_view name;
    void (*loadFromDict)(R& record, std::string_view name, const FieldDictionary& dict);
    void (*loadFromSaved)(R& record, std::string_view name, const std::string& dataKey);
    const void* (*address)(const R& record);
};

namespace detail {
template <class M>
struct MemberOf;
template <class R, class V>
struct MemberOf<V R::*> {
    using Record = R;
    using Value = V;
};
template <class V>
struct IsRecordRef : std::false_type {};
template <class R>
struct IsRecordRef<std::shared_ptr<R>> : std::true_type {};
template <class V>
struct IsRecordList : std::false_type {};
template <class R>
struct IsRecordList<std::vector<std::shared_ptr<R>>> : std::true_type {};
}  // namespace detail

class DataRecord {
public:
    virtual ~DataRecord() = default;
    DataRecord(const DataRecord&) = delete;
    DataRecord& operator=(const DataRecord&) = delete;

    // The empty key marks an empty record (a failed lookup).
    const std::string& Key() const { return _key; }
    void set_Key(std::string key) { _key = std::move(key); }
    bool IsEmpty() const { return _key.empty(); }

    // Fills the fields from the asset's values for `dataKey`; fields the
    // asset lacks keep their zero values.
    virtual void LoadFromDict(const std::string& dataKey, const FieldDictionary& dict) = 0;
    // Replaces each field that has a usable saved value under `dataKey`.
    virtual void LoadFromSavedData(const std::string& dataKey) = 0;

protected:
    DataRecord() = default;

    std::string _key;

    // An entry of R's field table for the member M, stored and saved as
    // `name`.
    template <auto M>
    static RecordField<typename detail::MemberOf<decltype(M)>::Record> Field(std::string_view name) {
        using R = typename detail::MemberOf<decltype(M)>::Record;
        return {name,
                [](R& r, std::string_view n, const FieldDictionary& d) { LoadDictField(d, n, r.*M); },
                [](R& r, std::string_view n, const std::string& key) { LoadSavedField(key, n, r.*M); },
                [](const R& r) -> const void* { return &(r.*M); }};
    }

    // The two loads, driven by R's table (R::kFields).
    template <class R>
    void LoadFieldsFromDict(const FieldDictionary& dict) {
        R& self = static_cast<R&>(*this);
        for (const RecordField<R>& f : R::kFields) f.loadFromDict(self, f.name, dict);
    }
    template <class R>
    void LoadFieldsFromSaved(const std::string& dataKey) {
        R& self = static_cast<R&>(*this);
        for (const RecordField<R>& f : R::kFields) f.loadFromSaved(self, f.name, dataKey);
    }

    // The setter of any field in R's table: values, references and record
    // lists each by their rule below, under the table's name.
    template <class R, class V>
    void Set(V& field, const V& value) {
        const std::string_view name = NameOf<R>(&field);
        if (name.empty()) return;
        if constexpr (detail::IsRecordRef<V>::value)
            SetReference(field, value, name);
        else if constexpr (detail::IsRecordList<V>::value)
            SetRecordList(field, value, name);
        else
            SetValue(field, value, name);
    }
    // The table's name of one of R's fields; "" (logged) for one the table
    // lacks, whose setter then changes nothing.
    template <class R>
    std::string_view NameOf(const void* field) const {
        const R& self = static_cast<const R&>(*this);
        for (const RecordField<R>& f : R::kFields) {
            if (f.address(self) == field) return f.name;
        }
        LogFieldNotInTable();
        return {};
    }

    template <class V>
    void SetValue(V& field, const V& value, std::string_view name) {
        if (SameValue(field, value)) return;
        field = value;
        if (!CanSave(name)) return;
        const std::string prefKey = SavedValues::Key(_key, name);
        if constexpr (std::is_same_v<V, bool>)
            SavedValues::SaveBool(prefKey, value);
        else if constexpr (std::is_same_v<V, int32_t>)
            SavedValues::SaveInt(prefKey, value);
        else if constexpr (std::is_same_v<V, float>)
            SavedValues::SaveFloat(prefKey, value);
        else if constexpr (std::is_same_v<V, std::string>)
            SavedValues::SaveString(prefKey, value);
        else if constexpr (std::is_same_v<V, engine::Color>)
            SavedValues::SaveColor(prefKey, value);
        else
            static_assert(sizeof(V) == 0, "no saved form for this field type");
    }

    // A reference is saved as the referenced key, so it must have one: an
    // empty or missing record is refused with a logged error.
    template <class R>
    void SetReference(std::shared_ptr<R>& field, const std::shared_ptr<R>& value,
                      std::string_view name) {
        if (field == value) return;
        if (!value || value->IsEmpty()) {
            LogEmptyReference(name);
            return;
        }
        field = value;
        if (CanSave(name)) SavedValues::SaveString(SavedValues::Key(_key, name), value->Key());
    }

    template <class R>
    void SetRecordList(std::vector<std::shared_ptr<R>>& field,
                       const std::vector<std::shared_ptr<R>>& value, std::string_view name) {
        if (field == value) return;  // element-wise identity
        std::vector<std::string> keys;
        keys.reserve(value.size());
        for (const auto& record : value) {
            if (!record || record->IsEmpty()) {
                LogEmptyReference(name);
                return;
            }
            keys.push_back(record->Key());
        }
        field = value;
        if (CanSave(name)) SavedValues::SaveKeyList(SavedValues::Key(_key, name), keys);
    }

    // Lists of 3D vectors are written whole on request, never compared.
    void SaveVector3List(const std::vector<engine::Vector3>& value, std::string_view name) const;

    template <class R>
    static void ReadReference(const FieldDictionary& dict, std::string_view name,
                              std::shared_ptr<R>& field) {
        std::string key;
        if (!dict.TryGet(name, key)) return;
        field = key.empty() ? nullptr : BuildRecord<R>(key);
    }

    // Keys the asset lacks are logged by the lookup and left out.
    template <class R>
    static void ReadRecordList(const FieldDictionary& dict, std::string_view name,
                               std::vector<std::shared_ptr<R>>& field) {
        std::vector<std::string> keys;
        if (!dict.TryGet(name, keys)) return;
        field.clear();
        field.reserve(keys.size());
        for (const std::string& key : keys) {
            if (auto record = BuildRecord<R>(key)) field.push_back(std::move(record));
        }
    }

    static void LoadSavedValue(const std::string& dataKey, std::string_view name, int32_t& field);
    static void LoadSavedValue(const std::string& dataKey, std::string_view name, bool& field);
    static void LoadSavedValue(const std::string& dataKey, std::string_view name, float& field);
    static void LoadSavedValue(const std::string& dataKey, std::string_view name,
                               std::string& field);
    static void LoadSavedValue(const std::string& dataKey, std::string_view name,
                               engine::Color& field);
    static void LoadSavedValue(const std::string& dataKey, std::string_view name,
                               std::vector<engine::Vector3>& field);

    // A saved key naming another record than the current one is resolved
    // to a freshly built record; one the game data lacks is logged and the
    // asset's reference kept.
    template <class R>
    static void LoadSavedReference(const std::string& dataKey, std::string_view name,
                                   std::shared_ptr<R>& field) {
        const std::string prefKey = SavedValues::Key(dataKey, name);
        std::string saved;
        if (!SavedValues::LoadString(prefKey, saved)) return;
        if (field && field->Key() == saved) return;
        if (!HoldsRecord(saved, SchemaNameOf<R>())) {
            LogMissingSavedKey(prefKey, saved);
            return;
        }
        if (auto record = BuildRecord<R>(saved)) field = std::move(record);
    }

    template <class R>
    static void LoadSavedRecordList(const std::string& dataKey, std::string_view name,
                                    std::vector<std::shared_ptr<R>>& field) {
        const std::string prefKey = SavedValues::Key(dataKey, name);
        std::vector<std::string> saved;
        if (!SavedValues::LoadKeyList(prefKey, saved)) return;
        for (const std::string& key : saved) {
            if (!HoldsRecord(key, SchemaNameOf<R>())) {
                LogMissingSavedKey(prefKey, key);
                return;
            }
        }
        bool same = saved.size() == field.size();
        for (size_t i = 0; same && i < saved.size(); ++i)
            same = field[i] && field[i]->Key() == saved[i];
        if (same) return;
        std::vector<std::shared_ptr<R>> records;
        records.reserve(saved.size());
        for (const std::string& key : saved) {
            auto record = BuildRecord<R>(key);
            if (!record) return;
            records.push_back(std::move(record));
        }
        field = std::move(records);
    }

private:
    template <class V>
    static void LoadDictField(const FieldDictionary& dict, std::string_view name, V& field) {
        if constexpr (detail::IsRecordRef<V>::value)
            ReadReference(dict, name, field);
        else if constexpr (detail::IsRecordList<V>::value)
            ReadRecordList(dict, name, field);
        else if constexpr (std::is_same_v<V, engine::Color>)
            field = dict.GetColor(name);
        else
            dict.TryGet(name, field);
    }
    template <class V>
    static void LoadSavedField(const std::string& dataKey, std::string_view name, V& field) {
        if constexpr (detail::IsRecordRef<V>::value)
            LoadSavedReference(dataKey, name, field);
        else if constexpr (detail::IsRecordList<V>::value)
            LoadSavedRecordList(dataKey, name, field);
        else
            LoadSavedValue(dataKey, name, field);
    }
    void LogFieldNotInTable() const;

    template <class V>
    static bool SameValue(const V& a, const V& b) {
        if constexpr (std::is_same_v<V, engine::Color>)
            return a.ExactlyEquals(b);
        else
            return a == b;
    }
    // False (after logging) for a record without a key: its values would
    // land under keys no record ever reads.
    bool CanSave(std::string_view name) const;
    void LogEmptyReference(std::string_view name) const;
    static void LogMissingSavedKey(std::string_view prefKey, std::string_view savedKey);
};

}  // namespace gamedata
