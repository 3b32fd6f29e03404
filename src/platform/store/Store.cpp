#include "platform/store/Store.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path>& chosenDirectory() {
    static std::optional<fs::path> dir;
    return dir;
}

Store::WriteFailureHandler& writeFailureHandler() {
    static Store::WriteFailureHandler handler;
    return handler;
}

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
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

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

// Makes a finished rename durable; failure here does not undo the write.
void syncDirectory(const fs::path& dir) {
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd.valid()) ::fsync(fd.get());
}

}  // namespace

void Store::setDirectory(const fs::path& dir) { chosenDirectory() = dir; }

fs::path Store::directory() {
    auto& dir = chosenDirectory();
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

void Store::load() {
    const fs::path file = path();
    if (file.empty()) return;
    std::error_code ec;
    if (!fs::exists(file, ec)) return;

    std::string problem;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot be opened";
    } else {
        std::ostringstream text;
        text << in.rdbuf();
        nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
        if (parsed.is_discarded()) problem = "is not valid JSON";
        else if (!parsed.is_object()) problem = "does not hold a JSON object";
        else data_ = std::move(parsed);
    }
    if (problem.empty()) return;
    in.close();

    // Keep the unreadable file for inspection; the next real write starts afresh.
    fs::path kept = directory() / (name_ + ".corrupt");
    fs::rename(file, kept, ec);
    if (ec) {
        std::fprintf(stderr, "store %s: %s %s; starting empty (could not keep it: %s)\n",
                     name_.c_str(), file.c_str(), problem.c_str(), ec.message().c_str());
    } else {
        std::fprintf(stderr, "store %s: %s %s; kept as %s, starting empty\n", name_.c_str(),
                     file.c_str(), problem.c_str(), kept.c_str());
    }
}

bool Store::has(const std::string& key) const { return data_.contains(key); }

nlohmann::json Store::get(const std::string& key, const nlohmann::json& fallback) const {
    auto it = data_.find(key);
    return it == data_.end() ? fallback : *it;
}

void Store::set(const std::string& key, nlohmann::json value) { data_[key] = std::move(value); }

void Store::remove(const std::string& key) { data_.erase(key); }

bool Store::flush() {
    std::string error;
    if (directory().empty()) {
        error = "there is no preference folder";  // said once, when the folder was looked for
    } else {
        if (write(error) || write(error)) return true;
        std::fprintf(stderr, "store %s: %s; the previous file is unchanged\n", name_.c_str(), error.c_str());
    }
    if (const WriteFailureHandler& handler = writeFailureHandler()) handler(*this, error);
    return false;
}

bool Store::write(std::string& error) {
    const fs::path dir = directory();
    const fs::path file = path();
    const fs::path temp = dir / (name_ + ".json.tmp");
    auto fail = [&](const char* what) {
        error = std::string(what) + " " + temp.string() + " failed: " + std::strerror(errno);
        std::error_code ignored;
        if (!fs::is_directory(temp, ignored)) fs::remove(temp, ignored);
        return false;
    };

    std::error_code ec;
    fs::create_directories(dir, ec);
    const std::string bytes = data_.dump();
    {
        FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (!fd.valid()) return fail("opening");
        if (!writeAll(fd.get(), bytes)) return fail("writing");
        if (::fsync(fd.get()) != 0) return fail("syncing");
        if (!fd.close()) return fail("closing");
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) return fail("renaming");
    syncDirectory(dir);
    return true;
}

}  // namespace platform
