#pragma once

#include "platform/store/Store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

    std::filesystem::path dir;
};

}  // namespace testsupport
