/*
 * Holds the single asset manager and registers it as the platform's current one; init replaces an
 * earlier manager, krok advances its loading and zwolnij lets it go.
 */
#include "core/Assets.h"

#include "Gizmaro.h"
#include "ui/Przeciaganie.h"

std::unique_ptr<platform::AssetManager> Assets::manager_;

bool Assets::init(const std::filesystem::path& root, SDL_Renderer* renderer) {
    zwolnij();
    // Only the pixel-exact hit tests read pixels back.
    manager_ = platform::AssetManager::create(static_cast<float>(Gizmaro::skalaTekstur), root, renderer,
                                              {Przeciaganie::OBRAZY.begin(), Przeciaganie::OBRAZY.end()});
    platform::AssetManager::setCurrent(manager_.get());
    return manager_ != nullptr;
}

double Assets::krok(double budzet) {
    // Without a manager there is nothing left to load, so the share is complete.
    if (!manager_) return 1.0;
    if (!manager_->loaded()) {
        if (budzet > 0) manager_->loadFor(budzet);
        else manager_->loadStep();
    }
    return manager_->progress();
}

bool Assets::zaladowane() { return !manager_ || manager_->loaded(); }

void Assets::zwolnij() {
    // The current pointer is cleared first so that it never refers to a deleted manager.
    platform::AssetManager::setCurrent(nullptr);
    manager_.reset();
}
