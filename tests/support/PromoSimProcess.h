// promo_sim_server run as a child process for the end-to-end tests: started
// with a scenario and a request log, its URL and certificate authority read
// from its first line, stopped with SIGTERM.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace testsupport {

class PromoSimProcess {
public:
    PromoSimProcess(const std::string& scenario, const std::string& log) {
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::execl(PROMO_SIM_SERVER, PROMO_SIM_SERVER, "--scenario", scenario.c_str(), "--log", log.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        FILE* in = ::fdopen(out[0], "r");
        char line[1024] = {};
        if (in && std::fgets(line, sizeof line, in)) first_ = line;
        if (in) std::fclose(in);
        // "promo_sim_server: listening on URL ca FILE"
        size_t on = first_.find(" on "), ca = first_.find(" ca ");
        if (on != std::string::npos && ca != std::string::npos) {
            url_ = first_.substr(on + 4, ca - on - 4);
            caFile_ = first_.substr(ca + 4);
            while (!caFile_.empty() && (caFile_.back() == '\n' || caFile_.back() == '\r')) caFile_.pop_back();
        }
    }
    ~PromoSimProcess() { Stop(); }
    PromoSimProcess(const PromoSimProcess&) = delete;
    PromoSimProcess& operator=(const PromoSimProcess&) = delete;

    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    const std::string& url() const { return url_; }
    const std::string& caFile() const { return caFile_; }

private:
    pid_t pid_ = -1;
    std::string first_, url_, caFile_;
};

}  // namespace testsupport
