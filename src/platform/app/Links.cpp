/*
 * Checks an address and hands it on: openLink gives what isWebLink accepts to the replacement
 * opener when one is set, else to SDL_OpenURL.
 */
#include "platform/app/Links.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>

namespace platform {

namespace {

LinkOpener& opener() {
    static LinkOpener fn;
    return fn;
}

}  // namespace

void replaceLinkOpener(LinkOpener fn) { opener() = std::move(fn); }

bool isWebLink(std::string_view url) {
    if (url.size() > 2048) return false;
    std::string_view rest;
    auto startsWith = [&](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        rest = url.substr(scheme.size());
        return true;
    };
    if (!startsWith("https://") && !startsWith("http://")) return false;
    for (size_t i = 0; i < url.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(url[i]);
        if (ch <= 0x20 || ch == 0x7F) return false;
        // U+0080..U+009F, the C1 controls, in UTF-8.
        if (ch == 0xC2 && i + 1 < url.size() && static_cast<unsigned char>(url[i + 1]) <= 0x9F) return false;
    }
    // Without '/', '?' or '#' hostEnd is npos and substr takes all of `rest`. If `rest` is "/x",
    // the host is empty and the address is refused.
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    return !host.empty() && host.front() != ':' && host.front() != '@';
}

bool openLink(const std::string& url) {
    if (!isWebLink(url)) {
        std::fprintf(stderr, "link refused (only http and https addresses open): %s\n", url.c_str());
        return false;
    }
    if (opener()) return opener()(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::fprintf(stderr, "link %s: %s\n", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
