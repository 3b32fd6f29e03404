#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace platform {

// Fonts by name: `<folder>/<Name>.ttf` or `.otf`, opened once per size.
// A font that cannot be found is reported once and yields null.
class FontLibrary {
public:
    explicit FontLibrary(std::string folder = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    void setFolder(std::string folder);
    const std::string& folder() const { return folder_; }
    // Pixel size; null when missing.
    TTF_Font* font(const std::string& name, int pixelSize);

private:
    struct Closer {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    std::string folder_;
    bool ready_ = false;
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, Closer>> fonts_;
    std::set<std::string> reported_;
};

}  // namespace platform
