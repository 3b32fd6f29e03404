/*
 * Opens fonts on first request and keeps them by name and size. The library owns each font, so
 * callers must not close the pointers they get.
 */
#include "platform/display/FontLibrary.h"

#include <cstdio>
#include <filesystem>

namespace platform {

FontLibrary::FontLibrary(std::string folder) : folder_(std::move(folder)) {
    ready_ = TTF_Init() == 0;
    if (!ready_) std::fprintf(stderr, "fonts: %s\n", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit, but members are destroyed only after this body.
    fonts_.clear();
    if (ready_) TTF_Quit();
}

void FontLibrary::setFolder(std::string folder) {
    folder_ = std::move(folder);
    // Closes the fonts, so pointers handed out earlier are no longer valid.
    fonts_.clear();
    reported_.clear();
}

TTF_Font* FontLibrary::font(const std::string& name, int pixelSize) {
    if (!ready_ || pixelSize <= 0) return nullptr;
    const auto key = std::make_pair(name, pixelSize);
    // Only opened fonts are kept; a missing one is looked for on disk again at each call.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    // Names are plain file names; anything that could leave the folder is refused.
    const bool plain = !name.empty() && name.find('/') == std::string::npos &&
                       name.find('\\') == std::string::npos && name != "." && name != "..";
    TTF_Font* opened = nullptr;
    if (plain) {
        // A .ttf wins over an .otf of the same name.
        for (const char* ext : {".ttf", ".otf"}) {
            const auto path = std::filesystem::path(folder_) / (name + ext);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path, ec)) continue;
            opened = TTF_OpenFont(path.string().c_str(), pixelSize);
            if (opened) break;
        }
    }
    if (!opened) {
        // insert() reports true only for a new name, so other sizes of a missing font add no
        // message.
        if (reported_.insert(name).second)
            std::fprintf(stderr, "font %s: not found in %s\n", name.c_str(), folder_.c_str());
        return nullptr;
    }
    fonts_.emplace(key, std::unique_ptr<TTF_Font, Closer>(opened));
    return opened;
}

}  // namespace platform
