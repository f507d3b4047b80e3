/*
 * Reports facts about the device, each from a value that was set or else worked out from the host.
 * Model, name and system are asked of uname on each call while their setting is empty. The
 * identifier has a longer path: the set value, then the one remembered for the current data
 * folder, then the stored file, and last a new random one written to that file. Setters store into
 * the current world's state and do nothing without one.
 */
#include "engine/device/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/device/Application.h"
#include "engine/core/WorldService.h"
#include "engine/log/Debug.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct SystemInfoState {
    std::string identifier;     // set by a setting or a test
    std::string remembered;     // read or made this run
    // A change of persistentDataPath makes `remembered` stale, so the identifier of the new folder
    // is looked up instead.
    std::string rememberedFor;  // the folder `remembered` belongs to
    std::string model;
    std::string name;
    std::string system;
    std::string decimalSeparator = ".";
};

SystemInfoState* State() {
    return CurrentService<SystemInfoState>("SystemInfo");
}

// Reads answer from the defaults when no world is current.
const SystemInfoState& Read() {
    return CurrentServiceOrDefaults<SystemInfoState>("SystemInfo");
}

// Accepts 16 to 64 hex digits of either case, so a stored identifier need not have the 32 digits
// that MakeIdentifier gives. Empty text fails on length, which is how a missing file leads to a
// new identifier.
bool IsIdentifier(const std::string& text) {
    if (text.size() < 16 || text.size() > 64) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string MakeIdentifier() {
    std::random_device entropy;
    std::string id;
    const char* digits = "0123456789abcdef";
    // The mask keeps the low four bits, an index from 0 to 15: a value of 0x2b picks digits[11],
    // which is 'b'.
    for (int i = 0; i < 32; ++i) id.push_back(digits[entropy() & 0xf]);
    return id;
}

std::string ReadStored(const fs::path& file) {
    std::ifstream in(file);
    std::string text;
    // A missing file leaves `text` empty. The trim below drops a trailing carriage return or blank
    // that would fail IsIdentifier.
    std::getline(in, text);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

bool WriteStored(const fs::path& file, const std::string& id) {
    std::error_code ec;
    // The error is not examined here: without the folder the temporary file fails to open, and the
    // flush below reports that.
    fs::create_directories(file.parent_path(), ec);
    // Write beside and rename, so a kill mid-write never leaves half an id
    // that the next run would replace with a new one.
    fs::path temp = file;
    temp += ".tmp";
    {
        // The enclosing block ends the stream's life, so the file is closed before it is renamed.
        std::ofstream out(temp, std::ios::trunc);
        out << id << '\n';
        if (!out.flush()) return false;
    }
    // A successful rename clears `ec`, so an earlier folder error does not leak into the result.
    fs::rename(temp, file, ec);
    return !ec;
}

utsname Host() {
    utsname host{};
    uname(&host);
    return host;
}

}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    SystemInfoState* state = State();
    // Without a world there is nowhere to remember an identifier, so the result is empty and no
    // file is touched.
    if (!state) return {};
    SystemInfoState& s = *state;
    if (!s.identifier.empty()) return s.identifier;
    std::string folder = Application::persistentDataPath();
    if (!s.remembered.empty() && s.rememberedFor == folder) return s.remembered;

    fs::path file = fs::path(folder) / kIdentifierFileName;
    std::string id = ReadStored(file);
    if (!IsIdentifier(id)) {
        std::error_code ec;
        // A first run has no file and stays silent; the warning is for a file whose content was
        // rejected.
        if (fs::exists(file, ec))
            Debug::LogWarning("Device identifier in " + file.string() +
                              " is unreadable; making a new one");
        id = MakeIdentifier();
        if (!WriteStored(file, id))
            Debug::LogError("Cannot store the device identifier in " + file.string() +
                            "; it lasts for this run only");
    }
    // Remembered even when storing failed; otherwise each later call would make a different
    // identifier.
    s.remembered = id;
    s.rememberedFor = folder;
    return id;
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string identifier) {
    if (SystemInfoState* s = State()) s->identifier = std::move(identifier);
}

std::string SystemInfo::deviceModel() {
    if (!Read().model.empty()) return Read().model;
    return std::string("PC (") + Host().machine + ")";
}
void SystemInfo::SetDeviceModel(std::string model) {
    if (SystemInfoState* s = State()) s->model = std::move(model);
}

std::string SystemInfo::deviceName() {
    if (!Read().name.empty()) return Read().name;
    return Host().nodename;
}
void SystemInfo::SetDeviceName(std::string name) {
    if (SystemInfoState* s = State()) s->name = std::move(name);
}

std::string SystemInfo::operatingSystem() {
    if (!Read().system.empty()) return Read().system;
    utsname host = Host();
    return std::string(host.sysname) + " " + host.release;
}
void SystemInfo::SetOperatingSystem(std::string system) {
    if (SystemInfoState* s = State()) s->system = std::move(system);
}

// Gives a reference into the state, so a later SetDecimalSeparator changes what a kept reference
// shows.
const std::string& SystemInfo::decimalSeparator() { return Read().decimalSeparator; }
void SystemInfo::SetDecimalSeparator(std::string separator) {
    if (SystemInfoState* s = State())
        s->decimalSeparator = separator.empty() ? std::string(".") : std::move(separator);
}

}  // namespace engine
