#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// True for an absolute http or https address of at most 2048 bytes with a
// host and no spaces or control characters: the only links the game hands
// to the browser.
bool isWebLink(std::string_view url);

// Opens a web link in the system browser (never through a shell). Anything
// else is refused with a message on stderr; returns whether it was handed on.
bool openLink(const std::string& url);
// Replaces what hands a checked link to the browser (tests record links
// instead); an empty function restores the system browser.
using LinkOpener = std::function<bool(const std::string& url)>;
void replaceLinkOpener(LinkOpener opener);

}  // namespace platform
