/*
 * Prepares a one-shot clip that stands stopped in the juggler until animuj() plays it; its
 * complete event then removes the whole object.
 */
#include "elementy/grafiki/PekniecieLiny.h"

#include "core/Tekstury.h"
#include "platform/display/Event.h"
#include "platform/tween/Juggler.h"

#include <memory>

PekniecieLiny::PekniecieLiny() {
    auto clip = std::make_unique<platform::MovieClip>(klatki(PREFIKS), static_cast<float>(szybkoscAnimacji));
    clip->setLoop(false);
    clip->setPivot(clip->width() / 2, clip->height() / 2);
    animacja = addChild(std::move(clip));
    platform::Juggler::main().add(*animacja);
    animacja->stop();
    animacja->addEventListener(platform::events::complete, [this](platform::Event&) {
        // Taken out before destroy(), so the juggler does not go on advancing it.
        platform::Juggler::main().remove(*animacja);
        destroy();
    });
}

void PekniecieLiny::animuj() { animacja->play(); }
