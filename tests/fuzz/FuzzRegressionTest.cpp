// Every input that once broke a fuzz harness, replayed through it
// (tests/data/fuzz/<harness>/): none may crash, hang or raise a sanitizer report.
#include "Harnesses.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class FuzzRegression : public testing::TestWithParam<fuzz::Entry> {};

TEST_P(FuzzRegression, EveryKeptInputPassesItsHarness) {
    // GetParam().name serves as both the harness name and its folder name, so a harness listed in
    // fuzz::all needs a folder spelled the same way.
    const std::filesystem::path folder = std::filesystem::path(GIZMARO_TEST_DATA) / "fuzz" / GetParam().name;
    std::error_code ec;
    int inputs = 0;
    // With an error code, a missing folder gives an empty range instead of an exception; the count
    // after the loop then fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Whatever the harness prints is dropped. Each capture ends within its own pass, since
        // only one stderr capture can be open at a time.
        testing::internal::CaptureStderr();
        GetParam().run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        testing::internal::GetCapturedStderr();
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no kept inputs in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Harnesses, FuzzRegression, testing::ValuesIn(fuzz::all),
                         [](const testing::TestParamInfo<fuzz::Entry>& info) { return std::string(info.param.name); });

}  // namespace
