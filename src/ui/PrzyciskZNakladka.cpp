#include "ui/PrzyciskZNakladka.h"

#include "platform/display/Event.h"

PrzyciskZNakladka::PrzyciskZNakladka(platform::TextureRef up) : up_(up) {
    przycisk_ = addChild(std::make_unique<platform::Button>(std::move(up)));
    nakladka_ = addChild(std::make_unique<platform::Sprite>());
    nakladka_->setTouchable(false);
    przycisk_->addEventListener(platform::events::triggered, [this](platform::Event&) {
        // A copy: the action may replace itself or end this button's screen.
        if (std::function<void()> akcja = akcja_) akcja();
    });
}
