#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// A named key-value store kept as one JSON file (NAME.json) in the store
// directory. One object per name for the whole process. Writes replace the
// file atomically (temp file, fsync, rename); a write that fails is tried
// once more, and a second failure goes to the write-failure handler. A file
// that cannot be read is kept as NAME.corrupt; the store then starts empty
// and says so on stderr. Without a store directory the stores live in memory
// only and every flush fails.
class Store {
public:
    // Told, with the store and the reason, when a write has failed twice.
    using WriteFailureHandler = std::function<void(const Store&, const std::string& reason)>;

    // The folder for every store; the platform's preference folder unless set.
    // Call before the first open (tests and the headless driver do).
    static void setDirectory(const std::filesystem::path& dir);
    // Empty when the platform gives no preference folder (and none was set):
    // never the working folder.
    static std::filesystem::path directory();
    // A file of that name beside the stores; empty when there is no store directory.
    static std::filesystem::path fileBeside(const std::string& fileName);
    static void setWriteFailureHandler(WriteFailureHandler handler);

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
    // Changes memory only; flush() writes.
    void set(const std::string& key, nlohmann::json value);
    void remove(const std::string& key);
    // Writes the whole store. False (a line on stderr and the write-failure
    // handler) when it fails twice; the previous file is then left untouched.
    bool flush();

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

private:
    explicit Store(std::string name);
    void load();
    // One attempt; the reason in `error` when it fails.
    bool write(std::string& error);

    std::string name_;
    nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace platform
