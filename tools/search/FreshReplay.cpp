/*
 * Runs each job in a child process with its own temporary folder for the store, the report and
 * stderr. The main loop fills the free slots, then blocks until some child ends; finish turns that
 * exit into the job's report or error and frees the slot. Errors are kept per job, so one failed
 * start does not stop the others.
 */
#include "search/FreshReplay.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// At least one slot is needed: with zero the start loop could launch nothing and run would spin
// without end.
FreshReplay::FreshReplay(fs::path headless, std::string size, int parallel)
    : headless_(std::move(headless)), size_(std::move(size)), parallel_(std::max(1, parallel)) {}

void FreshReplay::run(std::vector<Job>& jobs) const {
    using Clock = std::chrono::steady_clock;
    struct Running {
        std::size_t job;
        fs::path dir;
        Clock::time_point start;
    };
    std::map<pid_t, Running> running;
    std::size_t next = 0;
    // Looks the child up by pid, because the wait below accepts a child of any origin; a pid that
    // is not in the map is ignored.
    auto finish = [&](pid_t pid, int status) {
        auto it = running.find(pid);
        if (it == running.end()) return;
        Job& j = jobs[it->second.job];
        j.seconds = std::chrono::duration<double>(Clock::now() - it->second.start).count();
        const fs::path dir = it->second.dir;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            std::ifstream in(dir / "report.json");
            // Exceptions are off, so a missing or broken report gives a discarded value, which is
            // not an object and ends as "no report".
            j.report = nlohmann::json::parse(in, nullptr, false);
            if (!j.report.is_object()) j.error = "no report";
        } else {
            std::ifstream err(dir / "stderr.txt");
            std::stringstream s;
            s << err.rdbuf();
            j.error = "gizmaro-headless failed: " + s.str();
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
        running.erase(it);
    };
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < parallel_) {
            Job& j = jobs[next];
            std::string pattern = (fs::temp_directory_path() / "gizmaro-replay-XXXXXX").string();
            // mkdtemp writes the real folder name over the X's in `pattern`, which is why the
            // string is read again afterwards.
            if (!mkdtemp(pattern.data())) {
                j.error = "no temporary folder";
                ++next;
                continue;
            }
            const fs::path dir = pattern;
            seedStore(dir / "stores", j.solution.set, j.solution.board);
            std::vector<std::string> args{headless_.string(), "--size", size_, "--worker", j.worker, "--store-dir",
                                          (dir / "stores").string(), "--report", (dir / "report.json").string()};
            for (const std::string& a : j.solution.headlessArgs()) args.push_back(a);
            const pid_t pid = ::fork();
            if (pid == 0) {
                const int out = ::open("/dev/null", O_WRONLY);
                const int err = ::open((dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (out >= 0) ::dup2(out, STDOUT_FILENO);
                if (err >= 0) ::dup2(err, STDERR_FILENO);
                // The pointers refer to the strings in args, which stay in place until execv
                // replaces the process; the list must end with a null.
                std::vector<char*> argv;
                for (std::string& a : args) argv.push_back(a.data());
                argv.push_back(nullptr);
                ::execv(argv[0], argv.data());
                // Reached only when execv fails. _exit skips the exit handlers and stdio buffers
                // copied from the parent, and the code 127 makes finish report a failure.
                _exit(127);
            }
            if (pid < 0) {
                j.error = "cannot start gizmaro-headless";
                std::error_code ec;
                fs::remove_all(dir, ec);
            } else {
                running[pid] = {next, dir, Clock::now()};
            }
            ++next;
        }
        // Reached with nothing running when the last starts failed: there is no child to wait for,
        // and the outer condition then ends the loop.
        if (running.empty()) continue;
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, 0);
        if (pid > 0) finish(pid, status);
    }
}
