#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/DisposalQueue.h"
#include "platform/display/Sprite.h"

#include <memory>

// Takes a pooled display object out of its container and gives it back to
// its pool (`obiekt.manager`); without a pool it is simply disposed of. An
// object in no container is owned elsewhere and stays as it is.
template <class T>
void oddajDoPuli(T& obiekt) {
    platform::Sprite* rodzic = obiekt.parent();
    if (!rodzic) return;
    std::unique_ptr<platform::DisplayObject> wyjety = rodzic->removeChild(&obiekt);
    if (!wyjety) return;
    if (!obiekt.manager) {
        platform::DisposalQueue::instance().add(std::move(wyjety));
        return;
    }
    obiekt.manager->oddaj(std::unique_ptr<T>(static_cast<T*>(wyjety.release())));
}
