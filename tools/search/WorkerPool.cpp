/*
 * Plays attempts in parallel by forking one headless game per worker and passing JSON lines
 * through a pair of pipes to each. The constructor forks the children and then waits for a ready
 * line from each, dropping those that end without one. play hands a child one attempt at a time
 * and gives it the next when its result line arrives. A child runs out of attempts once the write
 * end of its input pipe is closed, which is how drop stops it.
 */
#include "search/WorkerPool.h"

#include "headless/BoardOptions.h"
#include "headless/GameHook.h"
#include "headless/HeadlessDriver.h"
#include "managers/ManagerPlansz.h"
#include "search/SolutionFile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A pipe may take only part of the text, so the loop goes on from where the last write stopped; a
// signal only repeats the call.
bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A line from a blocking descriptor; false at its end.
bool readLineFrom(int fd, std::string& buffer, std::string& line) {
    for (;;) {
        // One read can bring part of a line or more than one. The rest stays in buffer for the
        // next call, so each descriptor needs a buffer of its own that outlives the call.
        const auto nl = buffer.find('\n');
        if (nl != std::string::npos) {
            line = buffer.substr(0, nl);
            buffer.erase(0, nl + 1);
            return true;
        }
        char chunk[65536];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

// The child: a headless game on the board, attempts from `in`, results to `out`.
[[noreturn]] void child(const WorkerPool::Options& o, int in, int out) {
    if (!o.verbose) {
        const int nul = ::open("/dev/null", O_WRONLY);
        if (nul >= 0) {
            ::dup2(nul, STDOUT_FILENO);
            ::dup2(nul, STDERR_FILENO);
        }
    }
    // A folder of its own for each child, so games running side by side do not share a store.
    // mkdtemp writes the final name into pattern in place.
    std::string pattern = (fs::temp_directory_path() / "gizmaro-search-XXXXXX").string();
    if (!mkdtemp(pattern.data())) _exit(3);
    const fs::path dir = pattern;
    seedStore(dir / "stores", o.set, o.board);

    HeadlessDriver driver;
    GameHook game(driver);
    // The game is asked for through a lambda at each use, since it is started only inside
    // driver.run below.
    BoardOptions board(driver, [&] { return game.game(); });
    std::string buffer;
    Playtester tester(
        driver, [&] { return game.game(); },
        [&](const nlohmann::json& info) { writeAll(out, nlohmann::json{{"ready", info}}.dump() + "\n"); },
        [&]() -> std::optional<Playtester::Attempt> {
            std::string line;
            while (readLineFrom(in, buffer, line)) {
                if (auto a = Playtester::attemptFromJson(nlohmann::json::parse(line, nullptr, false))) return a;
                writeAll(out, "{}\n");  // not an attempt: an empty result keeps the count
            }
            return std::nullopt;
        },
        [&](const Playtester::Result& r) { writeAll(out, Playtester::toJson(r).dump() + "\n"); });
    std::vector<std::string> args{"gizmaro-search", "--size",  o.size, "--worker", o.worker, "--store-dir",
                                  (dir / "stores").string(), "--play", std::to_string(o.set),
                                  std::to_string(o.board), "--frames", "2000000000"};
    if (!o.assets.empty()) {
        args.push_back("--assets");
        args.push_back(o.assets);
    }
    // argv points into the strings of args, so args must not change from here on.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    driver.keepFrameTimes(false);
    int rc = 2;
    if (driver.parse(static_cast<int>(argv.size()), argv.data()))
        rc = driver.run([&](platform::Application& app) { game.start(app); }, [&] { game.stop(); });
    std::error_code ec;
    fs::remove_all(dir, ec);
    // _exit skips the exit handlers copied from the parent by fork, and with them the flush of
    // stdio, so that is done by hand.
    std::fflush(nullptr);
    _exit(rc);
}

}  // namespace

WorkerPool::WorkerPool(const Options& o) {
    // By default a write to a child that has died would kill this process; with the signal
    // ignored, write fails and writeAll returns false.
    std::signal(SIGPIPE, SIG_IGN);
    // At least one child is tried. When a pipe or a fork fails, the pool goes on with the children
    // it already has.
    for (int i = 0; i < std::max(1, o.workers); ++i) {
        int down[2], up[2];
        if (::pipe(down) != 0) break;
        if (::pipe(up) != 0) {
            ::close(down[0]);
            ::close(down[1]);
            break;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(down[1]);
            ::close(up[0]);
            // The fork also copies the parent's ends of the earlier children's pipes. Left open
            // here, they would keep an earlier child from seeing the end of its input, and drop
            // would wait for it without end.
            for (const Child& c : children_) {
                ::close(c.to);
                ::close(c.from);
            }
            child(o, down[0], up[1]);
        }
        ::close(down[0]);
        ::close(up[1]);
        if (pid < 0) {
            ::close(down[1]);
            ::close(up[0]);
            break;
        }
        Child c;
        c.pid = pid;
        c.to = down[1];
        c.from = up[0];
        children_.push_back(c);
    }
    // Each child tells the board once it has loaded it.
    for (auto it = children_.begin(); it != children_.end();) {
        // The children load side by side while this waits for them in order. One that ended early
        // gives the end of the pipe, which leaves j null.
        std::string line;
        const nlohmann::json j = readLine(*it, line) ? nlohmann::json::parse(line, nullptr, false) : nlohmann::json();
        if (j.is_object() && j.contains("ready")) {
            if (board_.is_null()) board_ = j["ready"];
            ++it;
        } else {
            // Child has no destructor, so the pipes are closed and the process reaped before the
            // entry goes.
            drop(*it);
            it = children_.erase(it);
        }
    }
    if (children_.empty())
        std::fprintf(stderr, "gizmaro-search: no game could load %s\n", ManagerPlansz::nazwaPlanszy(o.set, o.board).c_str());
}

WorkerPool::~WorkerPool() {
    for (Child& c : children_) drop(c);
}

void WorkerPool::drop(Child& c) {
    // The input must close before waitpid, which blocks until the child has exited. The fields are
    // reset at the end, so a second call does nothing.
    if (c.to >= 0) ::close(c.to);
    if (c.from >= 0) ::close(c.from);
    c.to = c.from = -1;
    if (c.pid > 0) {
        int status = 0;
        ::waitpid(c.pid, &status, 0);
    }
    c.pid = -1;
}

bool WorkerPool::readLine(Child& c, std::string& line) { return readLineFrom(c.from, c.buffer, line); }

std::vector<Playtester::Result> WorkerPool::play(const std::vector<Playtester::Attempt>& attempts) {
    std::vector<Playtester::Result> results(attempts.size());
    // Ids are set in advance, so a lost attempt still carries its own.
    for (std::size_t i = 0; i < attempts.size(); ++i) results[i].id = attempts[i].id;
    // next is the first attempt not yet handed out. With 3 children and 10 attempts, 0, 1 and 2 go
    // out first, and the child that answers first gets 3.
    std::size_t next = 0, left = attempts.size();
    auto give = [&](Child& c) {
        while (next < attempts.size()) {
            const std::size_t i = next++;
            if (writeAll(c.to, Playtester::toJson(attempts[i]).dump() + "\n")) {
                c.busy = static_cast<long>(i);
                return;
            }
            --left;  // the child is gone; the attempt stays not placed
            c.busy = -1;
            return;
        }
        c.busy = -1;
    };
    for (Child& c : children_) give(c);
    while (left > 0) {
        std::vector<pollfd> fds;
        std::vector<Child*> who;
        for (Child& c : children_)
            if (c.busy >= 0 && c.from >= 0) {
                fds.push_back({c.from, POLLIN, 0});
                who.push_back(&c);
            }
        // No child is working any more; attempts not handed out keep their default result.
        if (fds.empty()) break;
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (std::size_t k = 0; k < fds.size(); ++k) {
            // A hang-up counts as ready too: the read below then finds the end of the pipe and the
            // child is taken out of use.
            if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Child& c = *who[k];
            std::string line;
            // Kept in i because give overwrites busy; results are filed by this index, not in the
            // order they arrive.
            const std::size_t i = static_cast<std::size_t>(c.busy);
            --left;
            ++played_;
            if (!readLine(c, line)) {
                std::fprintf(stderr, "gizmaro-search: a game ended early; its attempt counts as lost\n");
                ::close(c.from);
                c.from = -1;
                c.busy = -1;
                continue;
            }
            Playtester::Result r = Playtester::resultFromJson(nlohmann::json::parse(line, nullptr, false));
            r.id = attempts[i].id;
            results[i] = std::move(r);
            give(c);
        }
    }
    return results;
}
