/*
 * Sends the promotion library's messages to the engine log, each passed through AppendInfo to
 * combine it with the time since start-up. Only Log depends on _showDebugLog; the other calls
 * write whatever the switch says. The overloads that take an object ignore it and forward the
 * text.
 */
#include "promotion/net/PromotDebug.h"

#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"

namespace PromotSystem {

std::string PromotDebug::AppendInfo(std::string_view message) {
    return engine::text::Format(additionInfoFormat, message, engine::Time::realtimeSinceStartup());
}

// Callers build their text before the switch is tested, so a silent Log still costs the
// formatting.
void PromotDebug::Log(std::string_view message) {
    if (_showDebugLog) engine::Debug::Log(AppendInfo(message));
}
void PromotDebug::Log(std::string_view message, const engine::Object*) { Log(message); }

void PromotDebug::PrintMessage(std::string_view message) { engine::Debug::Log(AppendInfo(message)); }
void PromotDebug::PrintMessage(std::string_view message, const engine::Object*) { PrintMessage(message); }

void PromotDebug::LogWarning(std::string_view message) { engine::Debug::LogWarning(AppendInfo(message)); }
void PromotDebug::LogWarning(std::string_view message, const engine::Object*) { LogWarning(message); }

void PromotDebug::LogError(std::string_view message) { engine::Debug::LogError(AppendInfo(message)); }
void PromotDebug::LogError(std::string_view message, const engine::Object*) { LogError(message); }

void PromotDebug::LogToDoTestInfo(std::string_view message) {
    // The marker goes in front of the finished line, outside the additionInfoFormat pattern.
    engine::Debug::LogWarning(std::string(" <- todo test log -> ") + AppendInfo(message));
}
void PromotDebug::LogToDoTestInfo(std::string_view message, const engine::Object*) {
    LogToDoTestInfo(message);
}

}  // namespace PromotSystem
