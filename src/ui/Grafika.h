#pragma once

#include "platform/display/Texture.h"

#include <string>
#include <vector>

// Pictures of the loaded asset manager by name; nothing while none is loaded
// (a missing name is reported by the manager and drawn as nothing).
namespace grafika {

platform::TextureRef tekstura(const std::string& nazwa);
// Every texture whose name begins with `prefiks`, in name order.
std::vector<platform::TextureRef> tekstury(const std::string& prefiks);

}  // namespace grafika
