#pragma once

#include "platform/assets/AssetManager.h"
#include "platform/display/Texture.h"
#include "platform/particles/ParticleConfig.h"

#include <optional>
#include <string>
#include <vector>

// A texture of the current asset manager; null (drawn as nothing) when it is
// missing or no manager is set.
inline platform::TextureRef tekstura(const std::string& nazwa) {
    platform::AssetManager* assets = platform::AssetManager::current();
    return assets ? assets->texture(nazwa) : nullptr;
}

// The frames of a texture sequence by its prefix, in name order; none when
// missing or no manager is set.
inline std::vector<platform::TextureRef> klatki(const std::string& prefiks) {
    platform::AssetManager* assets = platform::AssetManager::current();
    return assets ? assets->textures(prefiks) : std::vector<platform::TextureRef>{};
}

// The particle configuration of that name; none when it is missing, does not
// parse, or no manager is set.
std::optional<platform::ParticleConfig> konfiguracjaCzasteczek(const std::string& nazwa);
