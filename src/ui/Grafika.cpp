/*
 * Looks pictures up in whichever asset manager is current at the moment of the call, giving a null
 * texture or an empty list without one.
 */
#include "ui/Grafika.h"

#include "platform/assets/AssetManager.h"

namespace grafika {

platform::TextureRef tekstura(const std::string& nazwa) {
    platform::AssetManager* assets = platform::AssetManager::current();
    return assets ? assets->texture(nazwa) : nullptr;
}

std::vector<platform::TextureRef> tekstury(const std::string& prefiks) {
    platform::AssetManager* assets = platform::AssetManager::current();
    return assets ? assets->textures(prefiks) : std::vector<platform::TextureRef>{};
}

}  // namespace grafika
