/*
 * Keeps named JSON objects in memory and mirrors each to its own file. open() builds a store on
 * first use; load() then takes the file through readFile(), which checks type, size and nesting
 * before anything reaches data_. set() and remove() change memory only, and flush() saves the
 * whole object through write(). The folder, both handlers and the map of open stores are
 * process-wide statics, so a read-failure handler has to be set before open() to hear of a problem
 * found while loading.
 */
#include "platform/store/Store.h"

#include "platform/clock/Clock.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Two kinds of empty: no value means the folder was not looked for yet, while an empty path means
// it was and there is none.
std::optional<fs::path>& chosenDirectory() {
    static std::optional<fs::path> dir;
    return dir;
}

Store::WriteFailureHandler& writeFailureHandler() {
    static Store::WriteFailureHandler handler;
    return handler;
}

Store::ReadFailureHandler& readFailureHandler() {
    static Store::ReadFailureHandler handler;
    return handler;
}

void toldOfReadFailure(const Store& store, const fs::path& kept) {
    if (const Store::ReadFailureHandler& handler = readFailureHandler()) handler(store, kept);
}

// Owns the stores, so a reference from Store::open() stays valid until closeAll() clears the map.
std::map<std::string, std::unique_ptr<Store>>& openStores() {
    static std::map<std::string, std::unique_ptr<Store>> stores;
    return stores;
}

// A POSIX file descriptor closed on scope exit.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close itself succeeded.
    bool close() {
        int fd = fd_;
        // Forgotten before closing, so that the destructor does not close the same number again,
        // which by then could belong to another file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// write() may take only part of the bytes, so the loop goes on from where it stopped: if 4 of 10
// bytes are taken, the next call offers the remaining 6. A call interrupted by a signal is
// repeated.
bool writeAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The containers of a value in one another (a scalar: 0), without recursion.
int nestingDepth(const nlohmann::json& value) {
    int deepest = 0;
    // Pairs each value still to visit with the depth it has if it is a container. For {"a":[1]}
    // the object counts 1 and the array 2; the number is queued with 3 but skipped as a scalar, so
    // the result is 2.
    std::vector<std::pair<const nlohmann::json*, int>> open{{&value, 1}};
    while (!open.empty()) {
        const auto [v, depth] = open.back();
        open.pop_back();
        if (!v->is_structured()) continue;
        deepest = std::max(deepest, depth);
        for (const nlohmann::json& child : *v) open.emplace_back(&child, depth + 1);
    }
    return deepest;
}

// The whole file when it is a regular file of at most Store::kMaxBytes,
// opened without waiting; otherwise why not. A file that is not there gives
// no text and no problem.
std::optional<std::string> readStoreFile(const fs::path& file, std::string& problem) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno != ENOENT) problem = std::string("cannot be examined (") + std::strerror(errno) + ")";
        return std::nullopt;  // not there, or a link to nothing
    }
    // Checked before opening, since merely opening a device can have effects of its own.
    if (!S_ISREG(st.st_mode)) {
        problem = "is not a regular file";
        return std::nullopt;
    }
    // O_NONBLOCK keeps the open from waiting if a FIFO has taken the file's place since stat();
    // the fstat() on the descriptor then checks what was really opened.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
        problem = "cannot be opened";
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        problem = "is not a regular file";
        return std::nullopt;
    }
    std::string text;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            problem = std::string("cannot be read (") + std::strerror(errno) + ")";
            return std::nullopt;
        }
        if (n == 0) break;
        // Counts the bytes actually read, so a file that grows meanwhile is still caught. Exactly
        // kMaxBytes passes; one byte more is refused before it is appended.
        if (text.size() + static_cast<std::size_t>(n) > Store::kMaxBytes) {
            problem = "is larger than " + std::to_string(Store::kMaxBytes >> 20) + " MiB";
            return std::nullopt;
        }
        text.append(chunk, static_cast<std::size_t>(n));
    }
    return text;
}

// Makes a finished rename durable; failure here does not undo the write.
void syncDirectory(const fs::path& dir) {
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd.valid()) ::fsync(fd.get());
}

}  // namespace

void Store::setDirectory(const fs::path& dir) { chosenDirectory() = dir; }

fs::path Store::directory() {
    auto& dir = chosenDirectory();
    // Looked up once. A failure is stored as an empty path, so later calls neither ask SDL again
    // nor repeat the message.
    if (!dir) {
        char* pref = SDL_GetPrefPath("zembrikon", "gizmaro");
        if (pref) {
            dir = fs::path(pref);
            SDL_free(pref);
        } else {
            std::fprintf(stderr, "store: no preference folder (%s); nothing will be saved\n", SDL_GetError());
            dir = fs::path();
        }
    }
    return *dir;
}

fs::path Store::fileBeside(const std::string& fileName) {
    const fs::path dir = directory();
    return dir.empty() ? fs::path() : dir / fileName;
}

void Store::setWriteFailureHandler(WriteFailureHandler handler) { writeFailureHandler() = std::move(handler); }

void Store::setReadFailureHandler(ReadFailureHandler handler) { readFailureHandler() = std::move(handler); }

Store& Store::open(const std::string& name) {
    auto& stores = openStores();
    auto it = stores.find(name);
    if (it == stores.end()) {
        std::unique_ptr<Store> store(new Store(name));
        store->load();
        it = stores.emplace(name, std::move(store)).first;
    }
    return *it->second;
}

void Store::closeAll() { openStores().clear(); }

Store::Store(std::string name) : name_(std::move(name)) {}

Store::~Store() = default;

fs::path Store::path() const {
    const fs::path dir = directory();
    return dir.empty() ? fs::path() : dir / (name_ + ".json");
}

Store::FileContents Store::readFile(const fs::path& file) {
    FileContents contents;
    const std::optional<std::string> text = readStoreFile(file, contents.problem);
    if (!text) return contents;
    // An entry holding containers deeper than kMaxDepth is left out whole;
    // the parser keeps none of it, so nothing deep is ever built.
    std::set<std::string> tooDeep;
    std::string entry;
    const nlohmann::json::parser_callback_t callback = [&](int depth, nlohmann::json::parse_event_t event,
                                                           nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        // The root object starts at depth 0, so keys at depth 1 are the store's own entries. The
        // latest one names the entry that any deeper container belongs to.
        if (event == Event::key && depth == 1) entry = parsed.get<std::string>();
        // The depth passed here counts the containers already open. A container starting at depth
        // 63 is the 64th and is kept; one starting at depth 64 is the 65th and is refused.
        if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxDepth) {
            tooDeep.insert(entry);
            return false;
        }
        return true;
    };
    // With exceptions turned off, bad JSON yields a discarded value. An empty file ends up there
    // too.
    nlohmann::json parsed = nlohmann::json::parse(*text, callback, false);
    if (parsed.is_discarded()) {
        contents.problem = "is not valid JSON";
    } else if (!parsed.is_object()) {
        contents.problem = "does not hold a JSON object";
    } else {
        // The callback dropped only the part that was too deep; the outer containers of the entry
        // were still built and are removed here.
        for (const std::string& key : tooDeep) parsed.erase(key);
        contents.data = std::move(parsed);
        contents.tooDeep.assign(tooDeep.begin(), tooDeep.end());
    }
    return contents;
}

// Without a file, data_ stays the empty object it was initialised with. An unreadable file is
// moved away, while one with entries that are too deep stays in place and is only copied.
void Store::load() {
    const fs::path file = path();
    if (file.empty()) return;
    FileContents contents = readFile(file);
    if (!contents.data) {
        if (!contents.problem.empty()) setAside(file, contents.problem);
        return;
    }
    data_ = std::move(*contents.data);
    // Once a copy is kept, keepUnreadable() returns at once for the remaining keys, so only the
    // first is reported. If copying fails, the next key tries again.
    for (const std::string& key : contents.tooDeep)
        keepUnreadable(key + " (nested deeper than " + std::to_string(kMaxDepth) + ")");
}

void Store::setAside(const fs::path& file, const std::string& problem) {
    // Kept for inspection (a FIFO or a link is moved, never opened); the
    // next real write starts afresh.
    std::error_code ec;
    const fs::path kept = corruptPath();
    fs::rename(file, kept, ec);
    if (ec) {
        std::fprintf(stderr, "store %s: %s %s; starting empty (could not keep it: %s)\n",
                     name_.c_str(), file.c_str(), problem.c_str(), ec.message().c_str());
        toldOfReadFailure(*this, {});
    } else {
        // The original is already kept, so a later keepUnreadable() on this store makes no second
        // copy.
        unreadableKept_ = true;
        std::fprintf(stderr, "store %s: %s %s; kept as %s, starting empty\n", name_.c_str(),
                     file.c_str(), problem.c_str(), kept.c_str());
        toldOfReadFailure(*this, kept);
    }
}

// A clock at 86400000 ms gives 86400 s and the stamp 19700102-000000; if that name exists, "-1" is
// added, then "-2", until one is free. An error from exists() counts as free and ends the search.
fs::path Store::corruptPath() const {
    // UTC time of the game's clock, and a count when that name is taken.
    const std::time_t seconds = static_cast<std::time_t>(Clock::current().wallMillis() / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::error_code ec;
    fs::path kept = directory() / (name_ + "." + stamp + ".corrupt");
    for (int n = 1; fs::exists(kept, ec); ++n)
        kept = directory() / (name_ + "." + stamp + "-" + std::to_string(n) + ".corrupt");
    return kept;
}

void Store::keepUnreadable(const std::string& what) {
    if (unreadableKept_) return;
    const fs::path file = path();
    std::error_code ec;
    // With no file on disk there is nothing that the next write could overwrite.
    if (!fs::exists(file, ec)) return;
    const fs::path kept = corruptPath();
    fs::copy_file(file, kept, ec);
    if (ec) {
        std::fprintf(stderr, "store %s: %s cannot be read, and the file could not be kept: %s\n", name_.c_str(),
                     what.c_str(), ec.message().c_str());
        toldOfReadFailure(*this, {});
        return;
    }
    // Set only after the copy succeeded, so a failed attempt leaves the next call free to try
    // again.
    unreadableKept_ = true;
    std::fprintf(stderr, "store %s: %s cannot be read; the file is kept as %s\n", name_.c_str(), what.c_str(),
                 kept.c_str());
    toldOfReadFailure(*this, kept);
}

bool Store::has(const std::string& key) const { return data_.contains(key); }

// Returns a copy, so changing the result does not change the store. An entry that holds null comes
// back as null, not as the fallback.
nlohmann::json Store::get(const std::string& key, const nlohmann::json& fallback) const {
    auto it = data_.find(key);
    return it == data_.end() ? fallback : *it;
}

void Store::set(const std::string& key, nlohmann::json value) {
    // The store's own object adds one level: a value 63 deep makes 64 and is accepted, one 64 deep
    // is refused. What is accepted here therefore also passes the depth limit in readFile().
    if (nestingDepth(value) >= kMaxDepth) {
        throw std::invalid_argument("store " + name_ + ": " + key + " nests deeper than the store holds");
    }
    data_[key] = std::move(value);
}

void Store::remove(const std::string& key) { data_.erase(key); }

bool Store::flush() {
    std::string error;
    if (directory().empty()) {
        error = "there is no preference folder";  // said once, when the folder was looked for
    } else {
        // The second write runs only when the first failed, and the reason reported is then that
        // of the second. data_ is untouched by a failure, so a later flush() can still save it.
        if (write(error) || write(error)) return true;
        std::fprintf(stderr, "store %s: %s; the previous file is unchanged\n", name_.c_str(), error.c_str());
    }
    if (const WriteFailureHandler& handler = writeFailureHandler()) handler(*this, error);
    return false;
}

bool Store::write(std::string& error) {
    const fs::path dir = directory();
    const fs::path file = path();
    // In the same folder as the target, because rename() replaces a file atomically only within
    // one file system.
    const fs::path temp = dir / (name_ + ".json.tmp");
    // Reads errno, so it has to be called straight after the step that failed, before anything
    // else can change it.
    auto fail = [&](const char* what) {
        error = std::string(what) + " " + temp.string() + " failed: " + std::strerror(errno);
        std::error_code ignored;
        // fs::remove() would also delete an empty directory, so a directory that has this name is
        // left alone.
        if (!fs::is_directory(temp, ignored)) fs::remove(temp, ignored);
        return false;
    };

    std::error_code ec;
    fs::create_directories(dir, ec);
    // dump() throws on a string that is not valid UTF-8; running it before the open means the temp
    // file is not touched in that case.
    const std::string bytes = data_.dump();
    {
        FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (!fd.valid()) return fail("opening");
        if (!writeAll(fd.get(), bytes)) return fail("writing");
        // The data must reach the disk before the rename; otherwise a crash could leave the final
        // name on an incomplete file.
        if (::fsync(fd.get()) != 0) return fail("syncing");
        // Closed by hand because close() can still report a write error, which the destructor
        // would drop.
        if (!fd.close()) return fail("closing");
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) return fail("renaming");
    syncDirectory(dir);
    return true;
}

}  // namespace platform
