#pragma once

#include "BuildSettings.h"
#include "assetgen/Catalogue.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

// The built asset folder `zbudowane` as `root`, its catalogue replaced by the
// plain `katalog` enciphered as the game ships it (when given); pictures and
// sounds linked, not copied.
inline void folderAssetow(const std::filesystem::path& zbudowane, const std::filesystem::path& root,
                          const std::string& katalog, const std::string& nazwaKatalogu = "catalogue.xml") {
    namespace fs = std::filesystem;
    fs::create_directories(root / "xmls");
    for (const auto& e : fs::directory_iterator(zbudowane)) {
        if (e.path().filename() != "xmls") fs::create_directory_symlink(e.path(), root / e.path().filename());
    }
    for (const auto& e : fs::directory_iterator(zbudowane / "xmls")) {
        fs::copy_file(e.path(), root / "xmls" / e.path().filename());
    }
    if (katalog.empty()) return;
    std::ofstream(root / "xmls" / "appData.txt", std::ios::trunc)
        << assetgen::Catalogue::encipher(katalog, nazwaKatalogu, build_settings::catalogueKey);
}

}  // namespace testsupport
