#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Name of the texture folder for a texture scale: 1 -> "x1", 1.2 -> "x1.2",
// 1.6 -> "x1.6" (the shortest decimal that reads back as the same float).
std::string textureFolderName(float scale);

// Where the asset folders live: `explicitRoot` when not empty (the headless
// driver's --assets), else the environment setting GIZMARO_ASSETS when set,
// else the folder "assets" next to the executable. The path is not checked.
std::filesystem::path assetRoot(const std::filesystem::path& explicitRoot = {});

}  // namespace platform
