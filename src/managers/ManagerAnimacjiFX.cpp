/*
 * Lends out frame clips by name and takes them back into one shared list, ownership moving with
 * the pointer both ways.
 */
#include "managers/ManagerAnimacjiFX.h"

#include "core/Tekstury.h"

ManagerAnimacjiFX& ManagerAnimacjiFX::instancja() {
    static ManagerAnimacjiFX manager;
    return manager;
}

// `fps` matters only when a clip has to be made; a reused clip is handed over without applying it.
std::unique_ptr<platform::MovieClip> ManagerAnimacjiFX::pobierzAnimacje(const std::string& nazwa, double fps) {
    for (auto it = wolneAnimacje.begin(); it != wolneAnimacje.end(); ++it) {
        if ((*it)->name() == nazwa) {
            std::unique_ptr<platform::MovieClip> animacja = std::move(*it);
            wolneAnimacje.erase(it);
            return animacja;
        }
    }
    return utworzAnimacje(nazwa, fps);
}

std::unique_ptr<platform::MovieClip> ManagerAnimacjiFX::utworzAnimacje(const std::string& nazwa, double fps) {
    auto animacja = std::make_unique<platform::MovieClip>(klatki(nazwa), static_cast<float>(fps));
    // The name is the key the pool search compares, so a renamed clip would no longer be found
    // under its prefix.
    animacja->setName(nazwa);
    return animacja;
}

void ManagerAnimacjiFX::oddaj(std::unique_ptr<platform::MovieClip> animacja) {
    if (!animacja || animacja->destroyed()) {
        return;
    }
    wolneAnimacje.push_back(std::move(animacja));
}
