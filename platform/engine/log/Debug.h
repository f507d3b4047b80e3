#pragma once
// The engine's log: every line the system writes goes through Debug, and
// from there to each registered sink. Tests register a CapturedLog and
// compare exact texts, since many lines are part of the game's contract.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
};

// A destination for log lines. Sinks are called on the main thread, in the
// order they were added; a sink must outlive its registration.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e);
    static void LogException(std::string_view message);
    static void Write(LogType type, std::string_view message);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);

    // The console sink writes to stderr; tests switch it off to keep their
    // output readable. On by default.
    static void SetConsoleEnabled(bool enabled);
    static bool ConsoleEnabled();
};

// Captures every line written while it lives. Used by tests and by tools
// that show the log in game.
class CapturedLog : public LogSink {
public:
    CapturedLog();
    ~CapturedLog() override;
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    void Write(const LogEntry& entry) override;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    std::vector<std::string> Lines() const;
    std::vector<std::string> Lines(LogType type) const;
    // Number of lines whose text equals `message` exactly.
    int Count(std::string_view message) const;
    // True when some line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    bool Contains(LogType type, std::string_view fragment) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
};

}  // namespace engine
