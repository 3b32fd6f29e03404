#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A named key-value store kept as one JSON file (NAME.json) in the store
// directory. One object per name for the whole process. Writes replace the
// file atomically (temp file, fsync, rename); a write that fails is tried
// once more, and a second failure goes to the write-failure handler. Only a
// regular file of at most kMaxBytes is read, and opening it never waits (a
// FIFO or a device is not read at all). A file that cannot be read is set
// aside as a dated NAME.<time>.corrupt; the store then starts empty, says so
// on stderr and tells the read-failure handler. An entry nested deeper than
// kMaxDepth is left out at load like an entry no reader can use, so nothing
// held recurses deeper when it is copied or written. Without a store
// directory the stores live in memory only and every flush fails.
class Store {
public:
    // A store the game writes holds a few kilobytes (the progress of every
    // board is about 6 KiB); a larger file is none of ours, and reading it
    // whole would only cost memory and start-up time.
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;
    // Containers in one another, the store's own object counted: the game
    // stores at most 3; copying and writing a value recurse on its depth.
    static constexpr int kMaxDepth = 64;

    // Told, with the store and the reason, when a write has failed twice.
    using WriteFailureHandler = std::function<void(const Store&, const std::string& reason)>;
    // Told, with the store and where the file as it was is kept (empty when
    // it could not be kept), when the file or an entry of it cannot be read.
    using ReadFailureHandler = std::function<void(const Store&, const std::filesystem::path& kept)>;

    // The folder for every store; the platform's preference folder unless set.
    // Call before the first open (tests and the headless driver do).
    static void setDirectory(const std::filesystem::path& dir);
    // Empty when the platform gives no preference folder (and none was set):
    // never the working folder.
    static std::filesystem::path directory();
    // A file of that name beside the stores; empty when there is no store directory.
    static std::filesystem::path fileBeside(const std::string& fileName);
    static void setWriteFailureHandler(WriteFailureHandler handler);
    static void setReadFailureHandler(ReadFailureHandler handler);

    // A store file as the stores read it: a regular file of at most kMaxBytes,
    // opened without waiting, holding a JSON object, its entries nested
    // deeper than kMaxDepth left out and named. With no file: no data and no
    // problem; with one that cannot be read: no data and why.
    struct FileContents {
        std::optional<nlohmann::json> data;
        std::string problem;
        std::vector<std::string> tooDeep;
    };
    static FileContents readFile(const std::filesystem::path& file);

    // The store of that name, loaded from disk on first use.
    static Store& open(const std::string& name);
    // Forgets every open store (their files stay). Tests only.
    static void closeAll();

    const std::string& name() const { return name_; }
    std::filesystem::path path() const;

    // The whole store: always a JSON object.
    const nlohmann::json& data() const { return data_; }
    bool has(const std::string& key) const;
    nlohmann::json get(const std::string& key, const nlohmann::json& fallback = nullptr) const;
    // Changes memory only; flush() writes. A value nested deeper than the
    // store can hold is refused with std::invalid_argument.
    void set(const std::string& key, nlohmann::json value);
    void remove(const std::string& key);
    // A reader found an entry it cannot use: the file as it is now is copied
    // to a dated NAME.<time>.corrupt (once per process), so that the next
    // write, which replaces the entry, loses nothing. `what` names the entry.
    void keepUnreadable(const std::string& what);
    // Writes the whole store. False (a line on stderr and the write-failure
    // handler) when it fails twice; the previous file is then left untouched.
    bool flush();

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

private:
    explicit Store(std::string name);
    void load();
    // Sets the unreadable file aside, saying why.
    void setAside(const std::filesystem::path& file, const std::string& problem);
    // One attempt; the reason in `error` when it fails.
    bool write(std::string& error);

    std::filesystem::path corruptPath() const;

    std::string name_;
    bool unreadableKept_ = false;
    nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace platform
