#pragma once

#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <functional>

// A picture button with an overlay layer above its picture (captions,
// counts, padlocks) that takes no touches and scales with the button.
// A press (a touch released over an enabled button) runs the press action.
class PrzyciskZNakladka : public platform::Sprite {
public:
    explicit PrzyciskZNakladka(platform::TextureRef up);

    platform::Button& przycisk() { return *przycisk_; }
    platform::Sprite& nakladka() { return *nakladka_; }
    bool enabled() const { return przycisk_->enabled(); }
    void setEnabled(bool v) { przycisk_->setEnabled(v); }
    void setUpTexture(platform::TextureRef t) {
        up_ = t;
        przycisk_->setUpTexture(std::move(t));
    }
    const platform::TextureRef& upTexture() const { return up_; }
    // Replaces the press action.
    void naNacisniecie(std::function<void()> akcja) { akcja_ = std::move(akcja); }

private:
    platform::Button* przycisk_;
    platform::Sprite* nakladka_;
    std::function<void()> akcja_;
    platform::TextureRef up_;
};
