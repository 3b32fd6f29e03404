#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <string>

// One card of the obstacle gallery: its picture and, while its board is not
// available, a padlock over it. Touching it does nothing.
class ObstacleSprite : public platform::Sprite {
public:
    explicit ObstacleSprite(const std::string& nazwa);

    void zablokuj();

    platform::Image* klodkaImg = nullptr;
};
