/*
 * Builds a card from the texture of its own name and adds the padlock image at most once.
 */
#include "screens/ObstacleSprite.h"

#include "core/Tekstury.h"

ObstacleSprite::ObstacleSprite(const std::string& nazwa) {
    setName(nazwa);
    addChild(std::make_unique<platform::Image>(tekstura(nazwa)));
}

void ObstacleSprite::zablokuj() {
    if (klodkaImg) return;
    klodkaImg = addChild(std::make_unique<platform::Image>(tekstura("obstacles_klodka")));
}
