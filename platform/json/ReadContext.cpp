/*
 * Keeps one path string that nested scopes lengthen on entry and cut back on exit, so scopes must
 * end in the reverse order of their creation.
 */
#include "json/ReadContext.h"

namespace jsonmap {

void ReadContext::Problem(std::string_view message) {
    if (path_.empty()) {
        problems_.emplace_back(message);
        return;
    }
    std::string line = path_;
    line += ": ";
    line += message;
    problems_.push_back(std::move(line));
}

ReadContext::Scope::Scope(ReadContext& context, std::string_view member)
    : context_(context), previousLength_(context.path_.size()) {
    // The first member gets no dot, so "a" and then "b" gives "a.b".
    if (!context_.path_.empty()) context_.path_ += '.';
    context_.path_ += member;
}

ReadContext::Scope::Scope(ReadContext& context, size_t index)
    : context_(context), previousLength_(context.path_.size()) {
    context_.path_ += '[';
    context_.path_ += std::to_string(index);
    context_.path_ += ']';
}

ReadContext::Scope::~Scope() {
    context_.path_.resize(previousLength_);
}

}  // namespace jsonmap
