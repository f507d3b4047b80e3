/*
 * Defines records that keep each field in private storage and pass every assignment through a
 * helper of the base class, which gets the member, the new value and the field's name as text.
 * That name ties three places together: the setter, the asset loader and the saved-data loader
 * must all use the same string, or a saved value would not be found again. Loading writes the
 * members directly instead of going through the setters.
 */
#pragma once
// Small record classes for testing the store on its own: one field of each
// saved type, a reference, a record list, and a self-referencing node for
// reference chains. Their schemas follow the class-name rule: "Probe",
// "Part" and "Node".

#include <string>
#include <vector>

#include "gamedata/DataRecord.h"
#include "gamedata/GameDataStore.h"

class GDEPartData : public gamedata::DataRecord {
public:
    int32_t size() const { return _size; }
    // The value lands in the member even when the record has no key; only the saving is left out
    // then.
    void set_size(int32_t value) { SetValue(_size, value, "size"); }

    void LoadFromDict(const std::string&, const gamedata::FieldDictionary& dict) override {
        dict.TryGet("size", _size);
    }
    void LoadFromSavedData(const std::string& dataKey) override {
        LoadSavedValue(dataKey, "size", _size);
    }

private:
    int32_t _size = 0;
};

class GDEProbeData : public gamedata::DataRecord {
public:
    using PartRef = std::shared_ptr<GDEPartData>;

    int32_t count() const { return _count; }
    void set_count(int32_t v) { SetValue(_count, v, "count"); }
    bool flag() const { return _flag; }
    void set_flag(bool v) { SetValue(_flag, v, "flag"); }
    float ratio() const { return _ratio; }
    void set_ratio(float v) { SetValue(_ratio, v, "ratio"); }
    const std::string& label() const { return _label; }
    void set_label(const std::string& v) { SetValue(_label, v, "label"); }
    const engine::Color& tint() const { return _tint; }
    void set_tint(const engine::Color& v) { SetValue(_tint, v, "tint"); }
    const PartRef& part() const { return _part; }
    // References are compared by object, not by key, and a null or keyless record is refused with
    // the old one kept.
    void set_part(const PartRef& v) { SetReference(_part, v, "part"); }
    const std::vector<PartRef>& parts() const { return _parts; }
    void set_parts(const std::vector<PartRef>& v) { SetRecordList(_parts, v, "parts"); }
    // This hands out the list itself, so edits through it change the record at once but reach the
    // preferences only when Set_points() is called.
    std::vector<engine::Vector3>& points() { return _points; }
    void Set_points() { SaveVector3List(_points, "points"); }

    void LoadFromDict(const std::string&, const gamedata::FieldDictionary& dict) override {
        dict.TryGet("count", _count);
        dict.TryGet("flag", _flag);
        dict.TryGet("ratio", _ratio);
        dict.TryGet("label", _label);
        // The color is returned and assigned, where the other fields are passed in to be filled;
        // an asset color may leave out channels.
        _tint = dict.GetColor("tint");
        ReadReference(dict, "part", _part);
        ReadRecordList(dict, "parts", _parts);
        dict.TryGet("points", _points);
    }
    void LoadFromSavedData(const std::string& dataKey) override {
        LoadSavedValue(dataKey, "count", _count);
        LoadSavedValue(dataKey, "flag", _flag);
        LoadSavedValue(dataKey, "ratio", _ratio);
        LoadSavedValue(dataKey, "label", _label);
        LoadSavedValue(dataKey, "tint", _tint);
        LoadSavedReference(dataKey, "part", _part);
        LoadSavedRecordList(dataKey, "parts", _parts);
        LoadSavedValue(dataKey, "points", _points);
    }

private:
    int32_t _count = 0;
    bool _flag = false;
    float _ratio = 0.0f;
    std::string _label;
    engine::Color _tint;
    PartRef _part;
    std::vector<PartRef> _parts;
    std::vector<engine::Vector3> _points;
};

class GDENodeData : public gamedata::DataRecord {
public:
    // There is no setter for this link, so only the two load methods ever change it.
    const std::shared_ptr<GDENodeData>& next() const { return _next; }

    void LoadFromDict(const std::string&, const gamedata::FieldDictionary& dict) override {
        ReadReference(dict, "next", _next);
    }
    void LoadFromSavedData(const std::string& dataKey) override {
        LoadSavedReference(dataKey, "next", _next);
    }

private:
    std::shared_ptr<GDENodeData> _next;
};
