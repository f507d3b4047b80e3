/*
 * Sends each log line to stderr and then to the registered sinks. The sink list and console switch
 * are not held here: every call asks the installed source for the current ones, so the same call
 * can reach different lists at different times. Without a source, or when it returns null, lines
 * go to the console alone and changes to sinks or switch have no effect. CapturedLog is a sink
 * tied to its own lifetime.
 */
#include "engine/log/Debug.h"

#include "engine/log/LogSinks.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

logrouting::SinkSource sinkSource = nullptr;

LogSinks* Sinks() {
    return sinkSource ? sinkSource() : nullptr;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Log: return "";
        case LogType::Warning: return "[warning] ";
        case LogType::Error: return "[error] ";
        case LogType::Exception: return "[exception] ";
    }
    return "";
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }
void Debug::LogException(std::string_view message) { Write(LogType::Exception, message); }

void Debug::Write(LogType type, std::string_view message) {
    LogSinks* sinks = Sinks();
    if (!sinks || sinks->console) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()),
                     message.data());
    }
    if (!sinks || sinks->sinks.empty()) return;
    LogEntry entry{type, std::string(message)};
    // A sink may remove itself while it writes; walk a copy.
    std::vector<LogSink*> copy = sinks->sinks;
    for (LogSink* sink : copy) {
        // An earlier sink may have removed, and even destroyed, this one during the same line.
        // Only the pointer is compared before the call. A sink added meanwhile gets its first line
        // with the next write.
        if (std::find(sinks->sinks.begin(), sinks->sinks.end(), sink) != sinks->sinks.end())
            sink->Write(entry);
    }
}

// Duplicates are kept: a sink added twice receives each line twice, and one RemoveSink drops both
// entries.
void Debug::AddSink(LogSink* sink) {
    if (LogSinks* sinks = Sinks(); sinks && sink) sinks->sinks.push_back(sink);
}

void Debug::RemoveSink(LogSink* sink) {
    if (LogSinks* sinks = Sinks()) std::erase(sinks->sinks, sink);
}

void Debug::SetConsoleEnabled(bool enabled) {
    if (LogSinks* sinks = Sinks()) sinks->console = enabled;
}
bool Debug::ConsoleEnabled() {
    LogSinks* sinks = Sinks();
    // Uses the same rule as Write: with no list, the console counts as on.
    return !sinks || sinks->console;
}

void logrouting::SetSinkSource(SinkSource source) { sinkSource = source; }

CapturedLog::CapturedLog() { Debug::AddSink(this); }
// RemoveSink searches the current list only, so the one that was current at construction must be
// current again here.
CapturedLog::~CapturedLog() { Debug::RemoveSink(this); }

void CapturedLog::Write(const LogEntry& entry) { entries_.push_back(entry); }

std::vector<std::string> CapturedLog::Lines() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.message);
    return out;
}

std::vector<std::string> CapturedLog::Lines(LogType type) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.type == type) out.push_back(e.message);
    return out;
}

// Compares the bare message; prefixes such as "[error] " exist only in the console output.
int CapturedLog::Count(std::string_view message) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& e) { return e.message == message; }));
}

// An empty fragment is found in every message, so it gives true once anything has been captured.
bool CapturedLog::Contains(std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.message.find(fragment) != std::string::npos;
    });
}

bool CapturedLog::Contains(LogType type, std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.type == type && e.message.find(fragment) != std::string::npos;
    });
}

}  // namespace engine
