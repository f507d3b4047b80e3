#pragma once
// The simple name of a C++ class ("GDECarData" for ::GDECarData, "Probe"
// for some::ns::Probe) and the schema name the game data derives from it:
// the class name without its first three characters and its last four
// ("GDECarData" -> "Car"). Records are matched to schemas by this rule, so
// renaming a record class renames its schema.

#include <string>
#include <string_view>
#include <typeinfo>

namespace gamedata {

// Namespaces and template arguments are dropped.
std::string SimpleClassName(const std::type_info& type);
// Empty when the name is too short to carry the prefix and the suffix.
std::string SchemaNameFromClassName(std::string_view className);

template <class T>
const std::string& ClassNameOf() {
    static const std::string name = SimpleClassName(typeid(T));
    return name;
}

template <class T>
const std::string& SchemaNameOf() {
    static const std::string name = SchemaNameFromClassName(ClassNameOf<T>());
    return name;
}

}  // namespace gamedata
