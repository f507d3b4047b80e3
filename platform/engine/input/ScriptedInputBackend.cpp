#include "engine/input/ScriptedInputBackend.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"

namespace engine {
namespace {

using nlohmann::json;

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

// Appends the events one script object stands for; an error text when it
// cannot be read.
std::string ReadEntry(const json& j, std::vector<ScriptedInputEvent>& out) {
    if (!j.is_object()) return "expected an object";
    ScriptedInputEvent base;
    if (j.contains("frame")) {
        if (!j["frame"].is_number_integer()) return "\"frame\" must be a whole number";
        base.frame = j["frame"].get<int64_t>();
    } else if (j.contains("t")) {
        if (!j["t"].is_number()) return "\"t\" must be a number";
        base.time = j["t"].get<double>();
    }
    auto key = [&](const char* field) -> std::optional<KeyCode> {
        if (!j[field].is_string()) return std::nullopt;
        return ParseKeyCode(j[field].get<std::string>());
    };
    if (j.contains("key")) {
        auto code = key("key");
        if (!code || *code == KeyCode::None) return "unknown key " + j["key"].dump();
        if (!j.contains("down") || !j["down"].is_boolean())
            return "\"key\" needs \"down\": true or false";
        base.event = InputEvent::KeyEvent(*code, j["down"].get<bool>());
        out.push_back(base);
    } else if (j.contains("press")) {
        auto code = key("press");
        if (!code || *code == KeyCode::None) return "unknown key " + j["press"].dump();
        base.event = InputEvent::KeyEvent(*code, true);
        out.push_back(base);
        base.event.down = false;
        out.push_back(base);
    } else if (j.contains("mouse")) {
        Vector2 p;
        if (!ReadVector2(j["mouse"], p)) return "\"mouse\" must be [x, y]";
        base.event = InputEvent::MouseMoveEvent(p);
        out.push_back(base);
    } else if (j.contains("scroll")) {
        Vector2 s;
        if (!ReadVector2(j["scroll"], s)) return "\"scroll\" must be [x, y]";
        base.event = InputEvent::ScrollEvent(s);
        out.push_back(base);
    } else if (j.contains("touch")) {
        if (!j["touch"].is_number_integer()) return "\"touch\" must be a finger id";
        static const std::pair<const char*, TouchAction> kActions[] = {
            {"down", TouchAction::Down},
            {"move", TouchAction::Move},
            {"up", TouchAction::Up},
            {"cancel", TouchAction::Cancel}};
        const std::string action = j.value("action", std::string());
        const TouchAction* found = nullptr;
        for (const auto& [name, value] : kActions) {
            if (action == name) found = &value;
        }
        if (!found) return "\"action\" must be down, move, up or cancel";
        Vector2 p;
        if (!ReadVector2(j.value("pos", json()), p)) return "\"pos\" must be [x, y]";
        base.event = InputEvent::TouchEvent(j["touch"].get<int>(), *found, p);
        out.push_back(base);
    } else if (j.contains("accel")) {
        Vector3 a;
        if (!ReadVector3(j["accel"], a)) return "\"accel\" must be [x, y, z]";
        base.event = InputEvent::AccelerationEvent(a);
        out.push_back(base);
    } else {
        return "no key, press, mouse, scroll, touch or accel";
    }
    return {};
}

void ReportLine(std::string_view origin, int line, const std::string& what) {
    Debug::LogError("Input script " + std::string(origin) + " line " + std::to_string(line) + ": " +
                    what);
}

}  // namespace

std::unique_ptr<ScriptedInputBackend> ScriptedInputBackend::FromFile(const std::string& path) {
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
    if (first != std::string_view::npos && text[first] == '[') {
        json all = json::parse(text, nullptr, false);
        if (all.is_discarded() || !all.is_array()) {
            Debug::LogError("Input script " + std::string(origin) +
                            " is not a valid JSON array; no input will play.");
            return backend;
        }
        int index = 0;
        for (const json& entry : all) {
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
            ++line;
            start = end + 1;
            if (row.find_first_not_of(" \t\r") == std::string_view::npos) {
                if (end == text.size()) break;
                continue;
            }
            json entry = json::parse(row, nullptr, false);
            std::string error = entry.is_discarded() ? "not valid JSON" : ReadEntry(entry, events);
            if (!error.empty()) ReportLine(origin, line, error);
            if (end == text.size()) break;
        }
    }
    for (const ScriptedInputEvent& e : events) backend->Add(e);
    return backend;
}

void ScriptedInputBackend::BeforeApply(double unscaledTime, int64_t frame) {
    // A little slack so a time written as 0.5 is due in the frame whose
    // clock reads 0.49999997 after float rounding.
    constexpr double kSlack = 1e-6;
    for (auto it = script_.begin(); it != script_.end();) {
        bool due = it->frame >= 0 ? it->frame <= frame : it->time <= unscaledTime + kSlack;
        if (!due) {
            ++it;
            continue;
        }
        Push(it->event);
        it = script_.erase(it);
    }
}

}  // namespace engine
