/*
 * Plays a script of timed input events through the queued back end. Text is parsed into events,
 * and Add files each one under its time or its frame together with a running number that records
 * its place in the script. At every poll BeforeApply takes what has become due and pushes it into
 * the queue, which the base class then drains in the same poll. Unreadable entries are logged and
 * skipped, and loading gives back a usable back end even when nothing could be read.
 */
#include "engine/input/ScriptedInputBackend.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"

namespace engine {
namespace {

using nlohmann::json;

// Leaves `out` untouched on failure. The size check comes first, so the indexing never goes past
// the array.
bool ReadVector2(const json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = Vector2(j[0].get<float>(), j[1].get<float>());
    return true;
}

bool ReadVector3(const json& j, Vector3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (const auto& v : j) {
        if (!v.is_number()) return false;
    }
    out = Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    return true;
}

// A whole JSON number that V holds: unsigned ones past int64 included.
template <class V>
bool WholeFits(const json& v) {
    // Unsigned values are compared as uint64_t because reading a huge one as int64_t would wrap:
    // 18446744073709551615 would turn into -1 and seem to fit.
    if (v.is_number_unsigned()) return std::in_range<V>(v.get<uint64_t>());
    return v.is_number_integer() && std::in_range<V>(v.get<int64_t>());
}

// The pointer refers into `j` and lives only as long as it does. A member that is present but null
// still gives a non-null pointer, so {"key": null} is reported as an unknown key, not as a missing
// action.
const json* Member(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// Appends the events one script object stands for; an error text when it
// cannot be read. Every member is type-checked before it is read, so no
// line can throw.
std::string ReadEntry(const json& j, std::vector<ScriptedInputEvent>& out) {
    if (!j.is_object()) return "expected an object";
    ScriptedInputEvent base;
    // "frame" wins when both times are given, and "t" is then not even checked. With neither, the
    // defaults stay (time 0, no frame), so the event is due as soon as the clock is at 0.
    if (const json* frame = Member(j, "frame")) {
        // 30.0 is refused too, since JSON numbers with a fraction part are stored as floating
        // point.
        if (!WholeFits<int64_t>(*frame) || frame->get<int64_t>() < 0)
            return "\"frame\" must be a whole number";
        base.frame = frame->get<int64_t>();
    } else if (const json* t = Member(j, "t")) {
        if (!t->is_number()) return "\"t\" must be a number";
        base.time = t->get<double>();
    }
    auto key = [&](const json& name) -> std::optional<KeyCode> {
        if (!name.is_string()) return std::nullopt;
        return ParseKeyCode(name.get<std::string>());
    };
    // The first action found in this chain is the one used: an object with both "key" and "mouse"
    // yields just the key event.
    if (const json* k = Member(j, "key")) {
        auto code = key(*k);
        // None is refused here because Poll would silently discard it.
        if (!code || *code == KeyCode::None) return "unknown key " + JsonInput::Excerpt(*k);
        const json* down = Member(j, "down");
        if (!down || !down->is_boolean()) return "\"key\" needs \"down\": true or false";
        base.event = InputEvent::KeyEvent(*code, down->get<bool>());
        out.push_back(base);
    } else if (const json* press = Member(j, "press")) {
        auto code = key(*press);
        if (!code || *code == KeyCode::None) return "unknown key " + JsonInput::Excerpt(*press);
        base.event = InputEvent::KeyEvent(*code, true);
        out.push_back(base);
        // Both halves carry the same due time. Being appended second gives the release the higher
        // running number, so it follows the press into the queue, where Poll holds it back until
        // the next frame.
        base.event.down = false;
        out.push_back(base);
    } else if (const json* mouse = Member(j, "mouse")) {
        Vector2 p;
        if (!ReadVector2(*mouse, p)) return "\"mouse\" must be [x, y]";
        base.event = InputEvent::MouseMoveEvent(p);
        out.push_back(base);
    } else if (const json* scroll = Member(j, "scroll")) {
        Vector2 s;
        if (!ReadVector2(*scroll, s)) return "\"scroll\" must be [x, y]";
        base.event = InputEvent::ScrollEvent(s);
        out.push_back(base);
    } else if (const json* touch = Member(j, "touch")) {
        if (!WholeFits<int>(*touch)) return "\"touch\" must be a finger id";
        static constexpr std::pair<const char*, TouchAction> kActions[] = {
            {"down", TouchAction::Down},
            {"move", TouchAction::Move},
            {"up", TouchAction::Up},
            {"cancel", TouchAction::Cancel}};
        const json* action = Member(j, "action");
        // Points into the static table, so it stays valid after the loop; null covers a missing,
        // non-string and unknown action alike.
        const TouchAction* found = nullptr;
        if (action && action->is_string()) {
            for (const auto& [name, value] : kActions) {
                if (action->get_ref<const std::string&>() == name) found = &value;
            }
        }
        if (!found) return "\"action\" must be down, move, up or cancel";
        Vector2 p;
        const json* pos = Member(j, "pos");
        if (!pos || !ReadVector2(*pos, p)) return "\"pos\" must be [x, y]";
        base.event = InputEvent::TouchEvent(touch->get<int>(), *found, p);
        out.push_back(base);
    } else if (const json* accel = Member(j, "accel")) {
        Vector3 a;
        if (!ReadVector3(*accel, a)) return "\"accel\" must be [x, y, z]";
        base.event = InputEvent::AccelerationEvent(a);
        out.push_back(base);
    } else {
        return "no key, press, mouse, scroll, touch or accel";
    }
    return {};
}

// For an array script `line` is the position of the element, counted from 1, not a line of the
// text.
void ReportLine(std::string_view origin, int line, const std::string& what) {
    Debug::LogError("Input script " + std::string(origin) + " line " + std::to_string(line) + ": " +
                    what);
}

}  // namespace

std::unique_ptr<ScriptedInputBackend> ScriptedInputBackend::FromFile(const std::string& path) {
    // Binary mode leaves line ends as they are in the file; FromText and the JSON parser both
    // treat a carriage return as blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Input script " + path + " cannot be read; no input will play.");
        return std::make_unique<ScriptedInputBackend>();
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return FromText(buffer.str(), path);
}

std::unique_ptr<ScriptedInputBackend> ScriptedInputBackend::FromText(std::string_view text,
                                                                     std::string_view origin) {
    auto backend = std::make_unique<ScriptedInputBackend>();
    std::vector<ScriptedInputEvent> events;
    size_t first = text.find_first_not_of(" \t\r\n");
    // The first non-blank character picks the format. An array is parsed as a whole, so one syntax
    // error loses the entire script, whereas in the line format it costs a single line.
    if (first != std::string_view::npos && text[first] == '[') {
        std::string why;
        auto all = JsonInput::Parse(text, &why);
        if (!all || !all->is_array()) {
            Debug::LogError("Input script " + std::string(origin) +
                            " is not a valid JSON array; no input will play." +
                            (all ? std::string() : " (" + why + ")"));
            return backend;
        }
        int index = 0;
        for (const json& entry : *all) {
            ++index;
            std::string error = ReadEntry(entry, events);
            if (!error.empty()) ReportLine(origin, index, error);
        }
    } else {
        int line = 0;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view row = text.substr(start, end - start);
            // Counted before the blank check, so blank lines are included and the logged number
            // matches the file.
            ++line;
            start = end + 1;
            if (row.find_first_not_of(" \t\r") == std::string_view::npos) {
                if (end == text.size()) break;
                continue;
            }
            std::string why;
            auto entry = JsonInput::Parse(row, &why);
            std::string error = entry ? ReadEntry(*entry, events) : "not valid JSON: " + why;
            if (!error.empty()) ReportLine(origin, line, error);
            if (end == text.size()) break;
        }
    }
    // Adding in reading order is what makes the running numbers follow the script.
    for (const ScriptedInputEvent& e : events) backend->Add(e);
    return backend;
}

void ScriptedInputBackend::Add(const ScriptedInputEvent& event) {
    // One counter serves both maps. It keeps keys unique, so two events at the same time are both
    // stored, and it lets TakeDue merge the maps back into script order.
    const uint64_t order = added_++;
    if (event.frame >= 0)
        byFrame_.emplace(std::make_pair(event.frame, order), event.event);
    else
        byTime_.emplace(std::make_pair(event.time, order), event.event);
}

// Each event comes out once. With a frame 30 event on the first line and a 0.5 second event on the
// second, both due now, the time map is emptied first and yields numbers 1, 0; the sort restores
// 0, 1. Script order also beats due time: if 0.6 is written before 0.5 and one poll reaches both,
// the 0.6 event applies first.
std::vector<InputEvent> ScriptedInputBackend::TakeDue(double unscaledTime, int64_t frame) {
    // A little slack so a time written as 0.5 is due in the frame whose
    // clock reads 0.49999997 after float rounding.
    constexpr double kSlack = 1e-6;
    // A member and not a local so that its capacity is reused from frame to frame.
    due_.clear();
    // The map is sorted by time, so the first entry that is not yet due ends the search.
    while (!byTime_.empty() && byTime_.begin()->first.first <= unscaledTime + kSlack) {
        due_.emplace_back(byTime_.begin()->first.second, byTime_.begin()->second);
        byTime_.erase(byTime_.begin());
    }
    while (!byFrame_.empty() && byFrame_.begin()->first.first <= frame) {
        due_.emplace_back(byFrame_.begin()->first.second, byFrame_.begin()->second);
        byFrame_.erase(byFrame_.begin());
    }
    // Events due together apply in script order.
    std::sort(due_.begin(), due_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<InputEvent> due;
    due.reserve(due_.size());
    for (auto& entry : due_) due.push_back(std::move(entry.second));
    return due;
}

// Due events line up behind those an earlier poll held back, so a late release still precedes
// newer input.
void ScriptedInputBackend::BeforeApply(double unscaledTime, int64_t frame) {
    for (InputEvent& e : TakeDue(unscaledTime, frame)) Push(e);
}

}  // namespace engine
