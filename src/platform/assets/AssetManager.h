#pragma once

#include "platform/display/Texture.h"
#include "platform/sound/SoundClip.h"

#include <SDL.h>
#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

// An owned SDL surface.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Loads the game's asset folders and answers queries by name (a file's name
// without its extension). Under the root folder:
//   xmls/       *.xml as XML documents; any other file as raw bytes
//   particles/  *.pex particle configurations (XML)
//   sounds/     *.wav, *.ogg
//   fonts/      font files (only their paths are kept)
//   x1/ x1.2/ x1.6/  (the one for the texture scale) atlas pages NAME.png
//               with NAME.xml (Starling TextureAtlas); a PNG without XML is
//               one texture named by its stem
// Loading runs one file per loadStep(), so a loading bar can be drawn
// between steps. A name asked for and not loaded is logged once on stderr
// and listed in missingNames(). Unreadable files are logged (one line
// naming the file) and left out. Main thread only.
class AssetManager {
public:
    // Checks that `root` is a folder; when not, prints one line naming it on
    // stderr and returns null (the program then exits with code 1).
    // `renderer` may be null: pages then keep only their CPU pixels.
    // Sounds load only while an AudioDevice is open.
    static std::unique_ptr<AssetManager> create(float textureScale, const std::filesystem::path& root,
                                                SDL_Renderer* renderer);

    // Loads the next file. True while files remain after this one.
    bool loadStep();
    // Loads whatever remains.
    void loadAll();
    // Share of the files loaded, 0..1 (1 when there was nothing to load).
    float progress() const;
    bool loaded() const { return next_ >= work_.size(); }

    float textureScale() const { return scale_; }
    // What textures are uploaded to (may be null).
    SDL_Renderer* renderer() const { return renderer_; }
    const std::filesystem::path& root() const { return root_; }

    // Null when missing.
    TextureRef texture(const std::string& name) const;
    // Every texture whose name begins with `prefix`, sorted by name; empty
    // (and `prefix` logged as missing) when there is none.
    std::vector<TextureRef> textures(const std::string& prefix) const;
    // Null when missing, and also (without counting as missing) for a sound
    // file found while no audio device was open.
    std::shared_ptr<SoundClip> sound(const std::string& id) const;
    // Parsed XML document of xmls/NAME.xml; null when missing.
    const pugi::xml_document* xml(const std::string& name) const;
    // Raw bytes of a non-XML file of xmls/; null when missing.
    const std::vector<std::uint8_t>* bytes(const std::string& name) const;
    // Particle configuration particles/NAME.pex; null when missing.
    const pugi::xml_document* particleConfig(const std::string& name) const;
    // Path of fonts/NAME.*; empty when missing.
    std::filesystem::path fontPath(const std::string& name) const;
    // A copy of a texture's untrimmed picture (frame size, trimmed margins
    // transparent) in RGBA32; null when the texture or its pixels are missing.
    SurfacePtr pixels(const std::string& name) const;

    // Every name asked for and missing, in the order first asked.
    const std::vector<std::string>& missingNames() const { return missing_; }

    // The process-wide manager (the game's Assets sets it), or null.
    static AssetManager* current();
    static void setCurrent(AssetManager* manager);

    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;
    ~AssetManager();

private:
    AssetManager(float textureScale, std::filesystem::path root, SDL_Renderer* renderer);
    void plan();
    void planFolder(const std::string& folder, const std::function<void(const std::filesystem::path&)>& load,
                    const std::string& onlyExtension = {});
    void loadPage(const std::filesystem::path& png);
    void loadXmlFolderFile(const std::filesystem::path& file);
    void loadParticle(const std::filesystem::path& file);
    void loadSound(const std::filesystem::path& file);
    void addTexture(TextureRef texture, const std::filesystem::path& from);
    void noteMissing(const std::string& kind, const std::string& name) const;

    float scale_;
    std::filesystem::path root_;
    SDL_Renderer* renderer_;

    std::vector<std::function<void()>> work_;
    std::size_t next_ = 0;

    std::map<std::string, TextureRef> textures_;
    std::map<std::string, std::shared_ptr<SoundClip>> sounds_;
    std::set<std::string> silentSounds_;  // found while no audio device was open
    std::map<std::string, std::unique_ptr<pugi::xml_document>> xmls_;
    std::map<std::string, std::vector<std::uint8_t>> bytes_;
    std::map<std::string, std::unique_ptr<pugi::xml_document>> particles_;
    std::map<std::string, std::filesystem::path> fonts_;

    mutable std::set<std::string> missingSeen_;
    mutable std::vector<std::string> missing_;
};

}  // namespace platform
