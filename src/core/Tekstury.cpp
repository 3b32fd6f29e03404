/*
 * Looks up a named particle XML in the current asset manager and parses it afresh on every call.
 */
#include "core/Tekstury.h"

std::optional<platform::ParticleConfig> konfiguracjaCzasteczek(const std::string& nazwa) {
    platform::AssetManager* assets = platform::AssetManager::current();
    const pugi::xml_document* xml = assets ? assets->particleConfig(nazwa) : nullptr;
    if (!xml) return std::nullopt;
    return platform::ParticleConfig::read(*xml, nazwa);
}
