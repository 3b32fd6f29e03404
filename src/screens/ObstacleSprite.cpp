#include "screens/ObstacleSprite.h"

#include "ui/Grafika.h"

ObstacleSprite::ObstacleSprite(const std::string& nazwa) {
    setName(nazwa);
    addChild(std::make_unique<platform::Image>(grafika::tekstura(nazwa)));
}

void ObstacleSprite::zablokuj() {
    if (klodkaImg) return;
    klodkaImg = addChild(std::make_unique<platform::Image>(grafika::tekstura("obstacles_klodka")));
}
