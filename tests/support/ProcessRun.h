// Runs a shell command line to its end for the end-to-end tests and keeps
// what it printed (standard output and error together) and its exit status.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testsupport {

struct ProcessRun {
    int status = -1;  // the exit status, or -1 when the process did not exit normally
    std::string output;
};

inline ProcessRun RunCommand(const std::string& command) {
    ProcessRun run;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace testsupport
