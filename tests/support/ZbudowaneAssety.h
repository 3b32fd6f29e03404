#pragma once

#include "managers/ManagerAnimacjiFX.h"
#include "platform/assets/AssetManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace testsupport {

// The built assets at scale 1 as the current asset manager, for the life of
// the object; the effect-clip pool is emptied on both ends, so that no clip
// outlives the textures it was made from.
class ZbudowaneAssety {
public:
    ZbudowaneAssety() {
        ManagerAnimacjiFX::instancja().wyczysc();
        assets_ = platform::AssetManager::create(1.0f, std::filesystem::path(GIZMARO_BUILD_DIR) / "assets", nullptr);
        EXPECT_NE(assets_, nullptr);
        if (assets_) assets_->loadAll();
        poprzedni_ = platform::AssetManager::current();
        platform::AssetManager::setCurrent(assets_.get());
    }
    ~ZbudowaneAssety() {
        ManagerAnimacjiFX::instancja().wyczysc();
        platform::AssetManager::setCurrent(poprzedni_);
    }
    ZbudowaneAssety(const ZbudowaneAssety&) = delete;
    ZbudowaneAssety& operator=(const ZbudowaneAssety&) = delete;

private:
    std::unique_ptr<platform::AssetManager> assets_;
    platform::AssetManager* poprzedni_ = nullptr;
};

}  // namespace testsupport
