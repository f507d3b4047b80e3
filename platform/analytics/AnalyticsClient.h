#pragma once
// What the game's analytics layer asks of an analytics client: the start-up
// dependency check, the collection switch, a user property and user id,
// the session time-out, and events by name with at most one named 64-bit
// integer parameter.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace analytics {

enum class DependencyStatus { Available, UnavailableOther };

// The client's standard event, parameter and user-property names, by label.
struct StandardName {
    const char* label;
    const char* value;
};
inline constexpr std::array<StandardName, 12> kStandardNames{{
    {"EventLevelUp", "level_up"},
    {"EventLogin", "login"},
    {"EventPostScore", "post_score"},
    {"EventSelectContent", "select_content"},
    {"EventShare", "share"},
    {"EventSignUp", "sign_up"},
    {"ParameterCharacter", "character"},
    {"ParameterContentType", "content_type"},
    {"ParameterItemId", "item_id"},
    {"ParameterLevel", "level"},
    {"ParameterScore", "score"},
    {"UserPropertySignUpMethod", "sign_up_method"},
}};

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    // The current world's client (the recording client in this build), made
    // on first use; null without a world.
    static AnalyticsClient* Current();

    // The answer may come on another thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // Empty clears it.
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetSessionTimeoutDuration(int64_t milliseconds) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          int64_t value) = 0;
};

}  // namespace analytics
