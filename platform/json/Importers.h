#pragma once
// Custom text-to-value importers: when a JSON member holds text but the
// field it maps to is a number, a flag, an enumeration or any other
// non-text type, the importer registered for that type turns the text into
// the value. Servers and hand-edited files often quote their numbers; an
// importer table lets a reader accept that without loosening the default.

#include <cstdint>
#include <functional>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace jsonmap {

class Importers {
public:
    // Importer for values of type T. It returns false when the text does
    // not form a T; the field then keeps its value and a problem is noted.
    // A later registration for the same type replaces the earlier one.
    template <class T>
    void Add(std::function<bool(std::string_view text, T& out)> importer) {
        table_[std::type_index(typeid(T))] = [fn = std::move(importer)](std::string_view text,
                                                                        void* out) {
            return fn(text, *static_cast<T*>(out));
        };
    }

    template <class T>
    bool Has() const {
        return table_.count(std::type_index(typeid(T))) != 0;
    }

    // Importer from a JSON integer into a field of type T that would not
    // take a number by itself (a flag, say). Same rules as Add.
    template <class T>
    void AddFromInteger(std::function<bool(int64_t value, T& out)> importer) {
        integerTable_[std::type_index(typeid(T))] = [fn = std::move(importer)](int64_t value,
                                                                              void* out) {
            return fn(value, *static_cast<T*>(out));
        };
    }
    template <class T>
    bool HasFromInteger() const {
        return integerTable_.count(std::type_index(typeid(T))) != 0;
    }
    template <class T>
    bool ImportInteger(int64_t value, T& out) const {
        auto it = integerTable_.find(std::type_index(typeid(T)));
        if (it == integerTable_.end()) return false;
        T result = out;
        if (!it->second(value, &result)) return false;
        out = std::move(result);
        return true;
    }

    // False when no importer for T is registered or the importer refuses.
    template <class T>
    bool Import(std::string_view text, T& out) const {
        auto it = table_.find(std::type_index(typeid(T)));
        if (it == table_.end()) return false;
        T value = out;
        if (!it->second(text, &value)) return false;
        out = std::move(value);
        return true;
    }

    // Importers for the arithmetic types that read plain decimal text in
    // the C locale ("12", "-3", "0.25", "1e3"; "true"/"false" for bool).
    static Importers Numeric();

private:
    std::unordered_map<std::type_index, std::function<bool(std::string_view, void*)>> table_;
    std::unordered_map<std::type_index, std::function<bool(int64_t, void*)>> integerTable_;
};

}  // namespace jsonmap
