#include "managers/ManagerAnimacjiFX.h"

#include "core/Assets.h"

ManagerAnimacjiFX& ManagerAnimacjiFX::instancja() {
    static ManagerAnimacjiFX manager;
    return manager;
}

std::unique_ptr<platform::MovieClip> ManagerAnimacjiFX::pobierzAnimacje(const std::string& nazwa, double fps) {
    for (auto it = wolneAnimacje.begin(); it != wolneAnimacje.end(); ++it) {
        if ((*it)->name() != nazwa) continue;
        std::unique_ptr<platform::MovieClip> clip = std::move(*it);
        wolneAnimacje.erase(it);
        return clip;
    }
    return utworzAnimacje(nazwa, fps);
}

std::unique_ptr<platform::MovieClip> ManagerAnimacjiFX::utworzAnimacje(const std::string& nazwa, double fps) {
    platform::AssetManager* assets = Assets::assetManager();
    std::vector<platform::TextureRef> klatki = assets ? assets->textures(nazwa) : std::vector<platform::TextureRef>{};
    auto clip = std::make_unique<platform::MovieClip>(std::move(klatki), static_cast<float>(fps));
    clip->setName(nazwa);
    return clip;
}

void ManagerAnimacjiFX::oddaj(std::unique_ptr<platform::MovieClip> clip) {
    if (clip && !clip->destroyed()) wolneAnimacje.push_back(std::move(clip));
}
