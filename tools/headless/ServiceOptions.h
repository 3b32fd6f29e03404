#pragma once

#include "headless/HeadlessDriver.h"

#include <functional>

class Game;

// The outside services in a headless run:
//   --news-server URL   the news feed comes from URL instead of the build setting
//   --adverts fill|none whether the local advert stand-in ever has an advert
// and the report fields "news" (the news window: open, visible, pictures)
// and "adverts" (a rewarded advert ready, an advert showing).
class ServiceOptions {
public:
    ServiceOptions(HeadlessDriver& driver, std::function<Game*()> game);

private:
    std::function<Game*()> game_;
};
