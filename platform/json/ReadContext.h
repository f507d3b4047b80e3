#pragma once
// Collects what went wrong while a JSON value is mapped onto C++ values.
// Mapping never throws and never stops at the first problem: each member
// that cannot be read keeps its previous value, and the context records a
// line naming the member's path so the caller can log it.

#include <string>
#include <string_view>
#include <vector>

namespace jsonmap {

class Importers;

class ReadContext {
public:
    // `importers` may be null (no text conversions); it must outlive the
    // context.
    explicit ReadContext(const Importers* importers = nullptr) : importers_(importers) {}

    const Importers* importers() const { return importers_; }

    // Off by default: null leaves a field as it is. On: null is accepted
    // only by text, lists, maps, optionals and shared records; null for a
    // flag, a number or an enumeration is a problem.
    void SetStrictNull(bool strict) { strictNull_ = strict; }
    bool strictNull() const { return strictNull_; }

    // Records "<path>: <message>", the path being the members entered so
    // far ("level.positions[2].x"), or just the message at the top level.
    void Problem(std::string_view message);
    const std::vector<std::string>& Problems() const { return problems_; }
    bool Ok() const { return problems_.empty(); }

    // Enters a member or an array element for the lifetime of the scope.
    class Scope {
    public:
        Scope(ReadContext& context, std::string_view member);
        Scope(ReadContext& context, size_t index);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& context_;
        size_t previousLength_;
    };

private:
    const Importers* importers_;
    bool strictNull_ = false;
    std::string path_;
    std::vector<std::string> problems_;
};

}  // namespace jsonmap
