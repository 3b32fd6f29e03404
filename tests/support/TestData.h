#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

// The text of a fixture in tests/data.
inline std::string testData(const std::string& name) {
    std::ifstream in(std::string(GIZMARO_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testsupport
