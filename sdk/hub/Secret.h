#pragma once
// A setting that must never be written anywhere: an ad network's app key, a
// signing secret. It has no text form of its own (no conversion, no stream
// output), so it cannot end up in a log line by accident; the one way to the
// value is Reveal(), called only where the value is handed to its client.

#include <string>
#include <utility>

class Secret {
public:
    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}

    bool empty() const { return value_.empty(); }
    // Only for handing the value to the service it belongs to.
    const std::string& Reveal() const { return value_; }

    friend bool operator==(const Secret& a, const Secret& b) { return a.value_ == b.value_; }

private:
    std::string value_;
};
