#pragma once

#include "platform/assets/LoadQueue.h"
#include "platform/display/Surface.h"
#include "platform/display/Texture.h"
#include "platform/sound/SoundClip.h"

#include <SDL.h>
#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

// Loads the game's asset folders and answers queries by name (a file's name
// without its extension). Under the root folder:
//   xmls/       *.xml as XML documents; any other file as raw bytes
//   particles/  *.pex particle configurations (XML)
//   sounds/     *.wav, *.ogg
//   fonts/      font files (only their paths are kept)
//   x1/ x1.2/ x1.6/  (the one for the texture scale) atlas pages NAME.png
//               with NAME.xml (Starling TextureAtlas); a PNG without XML is
//               one texture named by its stem
// Loading runs in steps, one file each, so that a loading bar can be drawn
// between them: one step per loadStep(), or as many as fit in a time budget
// per loadFor(). Files are read, decoded and parsed on a thread of their own
// from the start, in order; a step on the main thread only stores what was
// read, or uploads an atlas page. Once uploaded, a page keeps only its texture: CPU pixels are kept for the
// pictures named at creation alone (pixel-exact hit tests read them). A name
// asked for and not loaded is logged once on stderr and listed in
// missingNames(). Unreadable files are logged (one line naming the file) and
// left out. Main thread only.
class AssetManager {
public:
    // Checks that `root` is a folder; when not, prints one line naming it on
    // stderr and returns null (the program then exits with code 1).
    // `renderer` may be null: pages then keep only their CPU pixels, all of
    // them. `keepPixelsOf` names the pictures whose pixels() are asked for.
    // Sounds load only while an AudioDevice is open.
    static std::unique_ptr<AssetManager> create(float textureScale, const std::filesystem::path& root,
                                                SDL_Renderer* renderer, std::set<std::string> keepPixelsOf = {});

    // Loads the next file, waiting for its page to be decoded if need be.
    // True while files remain after this one.
    bool loadStep();
    // Loads files for about `seconds` of main-thread work, and at least one
    // when it is ready: never waits for a page still being decoded, and
    // uploads a page only as the first file of a call. True while files remain.
    bool loadFor(double seconds);
    // Loads whatever remains.
    void loadAll();
    // Share of the files loaded, 0..1 (1 when there was nothing to load).
    float progress() const;
    bool loaded() const { return next_ >= total_; }
    // How many files there are to load.
    std::size_t fileCount() const { return total_; }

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
    // transparent) in RGBA32; null when the texture is missing or its pixels
    // were not kept (named at creation, or every picture without a renderer),
    // logged as a missing name.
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
    class FileJob;

    AssetManager(float textureScale, std::filesystem::path root, SDL_Renderer* renderer,
                 std::set<std::string> keepPixelsOf);
    void plan();
    // Finishes the next file when it is read by `until`; false when it is not.
    bool finishNext(LoadQueue::Clock::time_point until);
    void addTexture(TextureRef texture, const std::filesystem::path& from);
    void noteMissing(const std::string& kind, const std::string& name) const;

    float scale_;
    std::filesystem::path root_;
    SDL_Renderer* renderer_;
    const std::set<std::string> keepPixelsOf_;

    std::unique_ptr<LoadQueue> queue_;  // until every file is finished
    std::size_t total_ = 0;
    std::size_t next_ = 0;

    std::map<std::string, TextureRef> textures_;
    std::map<std::string, SurfacePtr> keptPixels_;  // frame pictures of keepPixelsOf_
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
