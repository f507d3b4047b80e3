#pragma once
// Maps the public fields of a C++ type to JSON members by name, in the
// order they are declared, for reading and writing. A type lists its
// fields once (usually in a static JsonFields()) and every reader and
// writer of that type shares the list.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "json/ValueConvert.h"

namespace jsonmap {

template <class V>
void WriteAsciiMember(const V& value, std::string& out);
void WriteAsciiKey(const std::string& name, std::string& out);

template <class T>
class FieldMap {
public:
    template <class V>
    FieldMap& Field(std::string name, V T::*member) {
        Entry entry;
        entry.name = std::move(name);
        entry.read = [member](const nlohmann::json& j, T& out, ReadContext& ctx) {
            return ReadValue(j, out.*member, ctx);
        };
        entry.readOrdered = [member](const nlohmann::ordered_json& j, T& out, ReadContext& ctx) {
            return ReadValue(j, out.*member, ctx);
        };
        entry.write = [member](const T& value) { return WriteValue(value.*member); };
        entry.writeText = [member](const T& value, std::string& out) { WriteAsciiMember(value.*member, out); };
        entries_.push_back(std::move(entry));
        return *this;
    }

    // Reads every listed member that `j` holds; members `j` lacks, and
    // members that are not listed, leave the fields as they are. False when
    // `j` is not an object or some member could not be read.
    template <class J>
    bool Read(const J& j, T& out, ReadContext& ctx) const {
        if (!j.is_object()) {
            ctx.Problem(detail::KindMismatch("an object", j));
            return false;
        }
        bool ok = true;
        for (const Entry& entry : entries_) {
            auto it = j.find(entry.name);
            if (it == j.end()) continue;
            ReadContext::Scope scope(ctx, entry.name);
            bool read;
            if constexpr (std::is_same_v<J, nlohmann::ordered_json>)
                read = entry.readOrdered(*it, out, ctx);
            else
                read = entry.read(*it, out, ctx);
            ok = ok && read;
        }
        return ok;
    }

    nlohmann::ordered_json Write(const T& value) const {
        auto object = nlohmann::ordered_json::object();
        for (const Entry& entry : entries_) object[entry.name] = entry.write(value);
        return object;
    }

    // The object as compact ASCII JSON text, appended to `out` (see
    // AsciiWriter).
    void WriteText(const T& value, std::string& out) const {
        out += '{';
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (i) out += ',';
            WriteAsciiKey(entries_[i].name, out);
            entries_[i].writeText(value, out);
        }
        out += '}';
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& entry : entries_) names.push_back(entry.name);
        return names;
    }

private:
    struct Entry {
        std::string name;
        std::function<bool(const nlohmann::json&, T&, ReadContext&)> read;
        std::function<bool(const nlohmann::ordered_json&, T&, ReadContext&)> readOrdered;
        std::function<nlohmann::ordered_json(const T&)> write;
        std::function<void(const T&, std::string&)> writeText;
    };
    std::vector<Entry> entries_;
};

}  // namespace jsonmap

#include "json/AsciiWriter.h"

namespace jsonmap {

template <class V>
void WriteAsciiMember(const V& value, std::string& out) {
    AsciiWriter::Value(out, value);
}

inline void WriteAsciiKey(const std::string& name, std::string& out) {
    AsciiWriter::String(out, name);
    out += ':';
}

}  // namespace jsonmap
