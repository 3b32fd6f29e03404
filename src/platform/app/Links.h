#pragma once

#include <string>
#include <string_view>

namespace platform {

// True for an absolute http or https address with a host and no spaces or
// control characters: the only links the game hands to the browser.
bool isWebLink(std::string_view url);

// Opens a web link in the system browser (never through a shell). Anything
// else is refused with a message on stderr; returns whether it was handed on.
bool openLink(const std::string& url);

}  // namespace platform
