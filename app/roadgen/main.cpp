// roadgen: runs a layout's road generation with a chosen seed and stores
// the new road in the layout file. Only the builder's three road lists
// change; every other byte of the file stays as it was. The file is
// replaced through a temporary file and a rename, so it is either the old
// layout or the new one, never half of each.
//
//   roadgen --seed N [--assets DIR] LAYOUT.json
//
// Exit 0 written, 1 refused or failed (file untouched), 2 usage.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneReader.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/map/RoadLayoutFile.h"
#include "game/map/RoadMapCreator.h"
#include "game/shell/GameRuntime.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage = "usage: roadgen --seed N [--assets DIR] LAYOUT.json\n";

struct Args {
    int seed = 0;
    std::string assets = PARKING_ASSETS_DIR;
    std::string layout;
};

// A --seed or --assets with nothing after it falls through to the last branch and is refused, as
// is a second layout name. The seed may be negative; "+3", "3x" and values outside int are
// refused.
std::optional<Args> ParseArgs(int argc, char** argv) {
    Args a;
    bool seeded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--seed" || arg == "--assets") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--assets") {
                a.assets = value;
                continue;
            }
            const char* end = value.data() + value.size();
            auto [p, ec] = std::from_chars(value.data(), end, a.seed);
            if (ec != std::errc() || p != end) return std::nullopt;
            seeded = true;
        } else if (!arg.empty() && arg[0] != '-' && a.layout.empty()) {
            a.layout = arg;
        } else {
            return std::nullopt;
        }
    }
    // The seed needs its own flag because 0 is a valid seed and also the default.
    if (!seeded || a.layout.empty()) return std::nullopt;
    return a;
}

// Returns the exit status, so main can return it directly or keep it in status until the cleanup
// has run.
int Refuse(const std::string& why) {
    std::fprintf(stderr, "roadgen: refused: %s\n", why.c_str());
    return 1;
}

// Counts the errors logged while the generation runs: a generation that
// stopped early is not stored.
class ErrorCount : public engine::LogSink {
public:
    void Write(const engine::LogEntry& entry) override {
        if (entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception)
            ++errors;
    }
    int errors = 0;
};

std::string Cell(const engine::Vector2& v) {
    return "(" + RoadLayoutFile::Number(v.x) + ", " + RoadLayoutFile::Number(v.y) + ")";
}

std::string Point(const engine::Vector3& v) {
    return "(" + RoadLayoutFile::Number(v.x) + ", " + RoadLayoutFile::Number(v.y) + ", " +
           RoadLayoutFile::Number(v.z) + ")";
}

// Compares the squared distance, so the tolerance is 0.001 in length: a gap of 0.0005 counts as
// the same, one of 0.002 does not. Angles get the same plain test, so 0 and 360 differ.
bool Same(const engine::Vector3& a, const engine::Vector3& b) {
    return (a - b).sqrMagnitude() < 1e-6f;
}

// The temporary file stands in the layout's own folder because a rename works only within one file
// system. For "maps/a.json" the pattern is "maps/.a.json.roadgen-XXXXXX"; mkstemp fills in the X's
// in place, hence the writable, null-terminated copy.
bool WriteReplacing(const fs::path& target, const std::string& text, std::string& error) {
    std::string pattern =
        (target.parent_path() / ("." + target.filename().string() + ".roadgen-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error =
            std::string("cannot make a temporary file beside the layout: ") + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    bool ok = true;
    // One write may take fewer bytes than asked, so the loop goes on from done. An interrupted
    // call is repeated.
    while (ok && done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    // The file keeps the mode the layout had.
    std::error_code ec;
    const fs::perms perms = fs::status(target, ec).permissions();
    // mkstemp creates the file for its owner alone, so without this other users could lose access
    // to the layout. A failure here does not stop the write.
    if (!ec) ::fchmod(fd, static_cast<mode_t>(perms));
    // The data is flushed to disk before the rename, so that a crash does not leave the layout's
    // name on unfinished contents.
    if (ok && ::fsync(fd) != 0) ok = false;
    // Not guarded by ok, so the descriptor is closed after a failed write too.
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(name.data(), target.c_str()) != 0) ok = false;
    if (!ok) {
        error = std::string("cannot write the layout: ") + std::strerror(errno);
        ::unlink(name.data());
    }
    return ok;
}

// The layout the command line names, which may stand anywhere.
std::optional<std::string> ReadLayout(const fs::path& path) {
    // 64u << 20 is 67,108,864 bytes. The size is checked before the buffer is allocated, and a
    // file that has since become shorter fails the read. An empty file gives an empty string,
    // which is left to Scan.
    constexpr std::uintmax_t kMaxBytes = 64u << 20;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(static_cast<size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Args> args = ParseArgs(argc, argv);
    if (!args) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const fs::path layout = args->layout;
    const std::optional<std::string> text = ReadLayout(layout);
    if (!text) return Refuse("cannot read " + layout.string() + " (or it is larger than 64 MB)");
    RoadLayoutFile file;
    std::string error;
    // Patched builds the new text from this same object at the end, so the scan has to succeed
    // first.
    if (!file.Scan(*text, error)) return Refuse(layout.string() + ": " + error);

    // A world of its own, with the game's types, to build the layout off
    // stage and run the generation.
    const fs::path dataDir = fs::temp_directory_path() / ("roadgen-" + std::to_string(::getpid()));
    std::error_code ec;
    // The process id in the name keeps two runs at the same time out of each other's folder.
    fs::create_directories(dataDir, ec);
    // The refusals inside the block set status instead of returning, so that the root and the data
    // folder are still cleaned up.
    int status = 0;
    {
        // Declared before the world, which is given its address, and therefore destroyed after it.
        engine::ManualClock clock;
        engine::WorldSettings ws;
        ws.manualClock = &clock;
        ws.dataDir = dataDir.string();
        ws.randomSeed = 1;
        engine::World world(ws);
        RegisterAllTypes(world.types());
        InstallGameServices(world, dataDir.string());
        engine::Resources::SetRoot(args->assets);

        engine::SceneReader reader(engine::DocumentKind::Template, layout.filename().string());
        engine::GameObject* root = nullptr;
        // If the text does not parse or build, root stays null, the list of creators is empty and
        // the count test below refuses the layout.
        if (reader.Parse(*text) && reader.Build()) {
            reader.ApplyFields();
            root = reader.TakeTemplateRoot();
        }
        std::vector<RoadMapCreator*> creators =
            root ? root->GetComponentsInChildren<RoadMapCreator>(true)
                 : std::vector<RoadMapCreator*>{};
        // None and several are both refused, since the lists of exactly one builder are written
        // back.
        if (creators.size() != 1) {
            status = Refuse(layout.string() + ": the layout does not build one RoadMapCreator");
        } else if (RoadMapCreator* c = creators.front();
                   c->easyCount < 0 || c->mediumCount < 0 || c->hardCount < 0) {
            status = Refuse(layout.string() + ": a negative budget (easyCount " +
                            std::to_string(c->easyCount) + ", mediumCount " +
                            std::to_string(c->mediumCount) + ", hardCount " +
                            std::to_string(c->hardCount) + "); no road is generated");
        } else {
            // Copied before the generation runs, as it may overwrite these fields; the copies are
            // compared with the new values afterwards.
            const engine::Vector3 storedStart = c->startMapPosition, storedEnd = c->endMapPosition;
            const engine::Vector3 storedStartAngle = c->startMapAngle,
                                  storedEndAngle = c->endMapAngle;
            // Seeded right before the generation, so random numbers drawn while the world and
            // layout were built cannot shift the sequence.
            engine::Random::InitState(args->seed);
            ErrorCount count;
            // The sink is a local object, so it has to be removed before it goes out of scope.
            // Errors logged before this point are not counted.
            engine::Debug::AddSink(&count);
            c->CrearWorld();
            engine::Debug::RemoveSink(&count);
            if (count.errors > 0) {
                status = Refuse(layout.string() +
                                ": the generation stopped on an error; the layout is kept");
            } else {
                // Maps each cell to the first tile that used it, by exact coordinates. If tiles 2,
                // 5 and 9 share a cell, the warnings name 2 and 5, then 2 and 9. The road is
                // stored all the same.
                std::map<std::pair<float, float>, size_t> seen;
                for (size_t i = 0; i < c->mapIndex.size(); ++i) {
                    const engine::Vector2& cell = c->mapIndex[i];
                    auto [it, fresh] = seen.try_emplace({cell.x, cell.y}, i);
                    if (!fresh)
                        std::fprintf(stderr,
                                     "roadgen: warning: tiles %zu and %zu both use cell %s\n",
                                     it->second, i, Cell(cell).c_str());
                }
                const struct {
                    const char* what;
                    engine::Vector3 made, stored;
                } ends[] = {{"start tile position", c->startMapPosition, storedStart},
                            {"start tile angles", c->startMapAngle, storedStartAngle},
                            {"end tile position", c->endMapPosition, storedEnd},
                            {"end tile angles", c->endMapAngle, storedEndAngle}};
                // The start and end tiles are not among the three lists handed to Patched, so a
                // difference is reported here and not stored.
                for (const auto& e : ends)
                    if (!Same(e.made, e.stored))
                        std::fprintf(
                            stderr,
                            "roadgen: warning: the new road wants the %s %s; the layout keeps %s\n",
                            e.what, Point(e.made).c_str(), Point(e.stored).c_str());
                const std::string patched =
                    file.Patched(c->mapsName, c->mapsPosition, c->mapsAnlge);
                // The one step that touches the layout, reached after all the refusals above have
                // been passed.
                if (!WriteReplacing(layout, patched, error)) {
                    status = Refuse(layout.string() + ": " + error);
                } else {
                    std::printf("roadgen: %zu tiles stored in %s (seed %d)\n", c->mapsName.size(),
                                layout.string().c_str(), args->seed);
                }
            }
        }
        // Destroyed inside the block, while the world it was built in still exists.
        if (root) engine::Object::DestroyImmediate(root);
    }
    // Runs once the world is gone, so nothing of it still uses the folder. With ec passed in, a
    // failed removal neither throws nor changes the exit status.
    fs::remove_all(dataDir, ec);
    return status;
}
