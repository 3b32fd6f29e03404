#include "core/Assets.h"

#include "Gizmaro.h"

std::unique_ptr<platform::AssetManager> Assets::manager_;

bool Assets::init(const std::filesystem::path& root, SDL_Renderer* renderer) {
    zwolnij();
    manager_ = platform::AssetManager::create(static_cast<float>(Gizmaro::skalaTekstur), root, renderer);
    platform::AssetManager::setCurrent(manager_.get());
    return manager_ != nullptr;
}

double Assets::krok() {
    if (!manager_) return 1.0;
    if (!manager_->loaded()) manager_->loadStep();
    return manager_->progress();
}

bool Assets::zaladowane() { return !manager_ || manager_->loaded(); }

void Assets::zwolnij() {
    platform::AssetManager::setCurrent(nullptr);
    manager_.reset();
}
