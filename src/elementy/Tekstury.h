#pragma once

#include "platform/assets/AssetManager.h"
#include "platform/display/Texture.h"

#include <string>

// A texture of the current asset manager; null (drawn as nothing) when it is
// missing or no manager is set.
inline platform::TextureRef tekstura(const std::string& nazwa) {
    platform::AssetManager* assets = platform::AssetManager::current();
    return assets ? assets->texture(nazwa) : nullptr;
}
