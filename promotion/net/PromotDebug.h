#pragma once
// The promotion library's one door to the engine log: every line is framed
// with "PromotSystem:" before and the seconds since start after, so the
// library's lines can be told apart and timed. Debug lines obey one switch;
// information, warnings and errors are always written.

#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace PromotSystem {

class PromotDebug {
public:
    static constexpr const char* additionInfoFormat = "PromotSystem:\t{0} -> Time:{1}";
    static constexpr const char* WaitForLastOneRequest = "Wait For Last One Request";
    static constexpr const char* HasDisablePromot = "Has Disable Promot";
    static constexpr const char* HasReachTheEnd = "Has Reach The End";

    static bool showDebugLog() { return _showDebugLog; }
    static void SetDebug(bool flag) { _showDebugLog = flag; }

    static std::string AppendInfo(std::string_view message);

    // The context forms name a scene object; the engine log has no place
    // for it, so they write the same line.
    static void Log(std::string_view message);
    static void Log(std::string_view message, const engine::Object* context);
    static void PrintMessage(std::string_view message);
    static void PrintMessage(std::string_view message, const engine::Object* context);
    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, const engine::Object* context);
    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const engine::Object* context);
    static void LogToDoTestInfo(std::string_view message);
    static void LogToDoTestInfo(std::string_view message, const engine::Object* context);

private:
    friend void ResetPromotSystemStatics();
    static inline bool _showDebugLog = false;
};

}  // namespace PromotSystem
