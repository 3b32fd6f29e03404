#pragma once

#include "BuildSettings.h"
#include "platform/crypto/TextCipher.h"
#include "support/TestData.h"

#include <filesystem>
#include <fstream>

namespace testsupport {

// A small asset folder: the fixture catalogue enciphered as the game ships
// it, the fixture extras and an empty texture folder.
inline void writeFixtureAssets(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "xmls");
    for (const char* scale : {"x1", "x1.2", "x1.6"}) std::filesystem::create_directories(root / scale);
    std::ofstream(root / "xmls" / "appData.txt", std::ios::binary)
        << platform::TextCipher(build_settings::catalogueKey).encipher(testData("catalogue.xml"));
    std::ofstream(root / "xmls" / "planszeDodatki.xml") << testData("planszeDodatki.xml");
}

}  // namespace testsupport
