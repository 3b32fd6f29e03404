#pragma once

#include "platform/store/Store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// A fresh store folder for one test; every store is forgotten afterwards.
class TempStoreDir : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "gizmaro-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        platform::Store::closeAll();
        platform::Store::setDirectory(dir);
    }
    void TearDown() override {
        platform::Store::closeAll();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Forgets the open stores, as a restart of the game would.
    void restart() { platform::Store::closeAll(); }

    std::string readFile(const std::string& fileName) const {
        std::ifstream in(dir / fileName, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void writeFile(const std::string& fileName, const std::string& text) const {
        std::ofstream(dir / fileName, std::ios::binary) << text;
    }
    // The contents of the store's kept copies (NAME.<time>.corrupt), sorted.
    std::vector<std::string> corruptCopies(const std::string& name) const {
        std::vector<std::string> texts;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().extension() == ".corrupt" && e.path().filename().string().starts_with(name + "."))
                texts.push_back(readFile(e.path().filename().string()));
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    std::filesystem::path dir;
};

}  // namespace testsupport
