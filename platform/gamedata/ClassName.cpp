/*
 * Derives class and schema names by cutting text from the run-time type name.
 */
#include "gamedata/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace gamedata {

std::string SimpleClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free. If it fails, the mangled name is
    // used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Cut template arguments first: they may hold "::" of their own.
    if (auto open = name.find('<'); open != std::string::npos) name.resize(open);
    // "ns::Box<a::B>" is "ns::Box" by now and ends as "Box".
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

std::string SchemaNameFromClassName(std::string_view className) {
    constexpr size_t kPrefix = 3;  // "GDE"
    constexpr size_t kSuffix = 4;  // "Data"
    // Only length is checked, not the letters cut: "MyPlayerInfo" gives "layer", and seven
    // characters or fewer give an empty name.
    if (className.size() <= kPrefix + kSuffix) return {};
    return std::string(className.substr(kPrefix, className.size() - kPrefix - kSuffix));
}

}  // namespace gamedata
