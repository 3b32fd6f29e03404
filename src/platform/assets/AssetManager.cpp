/*
 * Loads the asset folders in two halves and answers lookups by name. plan() lists the files and
 * gives a LoadQueue one FileJob for each; prepare() reads and decodes into the job's own members,
 * then finish() moves the result into the manager's maps. loadStep, loadFor and loadAll all go
 * through finishNext, which also advances the count behind progress(). The lookups read the same
 * maps, so a name asked for before its file is finished counts as missing.
 */
#include "platform/assets/AssetManager.h"

#include "platform/assets/AssetFolders.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/sound/AudioDevice.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Not owned; the destructor resets it when the manager it points to goes away.
AssetManager* currentManager = nullptr;

// The result keeps its dot, as in ".png". The lambda takes unsigned char because tolower is
// undefined for negative values.
std::string lowerExtension(const fs::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// Regular files of a folder, sorted by name so every run loads alike.
std::vector<fs::path> filesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With `ec` a folder that cannot be opened gives an empty list instead of an exception.
    // Subfolders are not entered.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool readFile(const fs::path& file, std::vector<std::uint8_t>& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Null, with a line for stderr in `error`, when the file is no XML.
std::unique_ptr<pugi::xml_document> readXml(const fs::path& file, std::string& error) {
    auto document = std::make_unique<pugi::xml_document>();
    // pugixml reads no DTD and resolves no external entity.
    pugi::xml_parse_result parsed = document->load_file(file.c_str());
    if (!parsed) {
        error = "xml " + file.string() + ": " + parsed.description() + " at offset " + std::to_string(parsed.offset);
        return nullptr;
    }
    return document;
}

// An atlas page decoded to RGBA32, with its description when it has one.
// Null, with a line for stderr in `error`, when either cannot be read.
SurfacePtr readPage(const fs::path& png, std::optional<std::vector<AtlasEntry>>& entries, std::string& error) {
    SurfacePtr decoded(IMG_Load(png.c_str()));
    // framePicture copies four bytes per pixel and relies on this format. A failed conversion
    // leaves `decoded` null as well, so the one check below covers both failures.
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32)
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!decoded) {
        error = "texture " + png.string() + ": " + SDL_GetError();
        return nullptr;
    }
    fs::path xml = png;
    xml.replace_extension(".xml");
    std::error_code ec;
    // `entries` stays without a value here, which tells addPage to make one texture of the whole
    // page.
    if (!fs::exists(xml, ec)) return decoded;
    std::string why;
    entries = TextureAtlas::parseFile(xml, decoded->w, decoded->h, why);
    // A page whose description cannot be parsed is dropped, not stored as one big texture.
    if (!entries) {
        error = "atlas " + xml.string() + ": " + why;
        return nullptr;
    }
    return decoded;
}

// A texture's untrimmed picture cut from its page's RGBA32 pixels.
SurfacePtr framePicture(const SDL_Surface& page, const Texture& tex) {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, tex.frameWidth, tex.frameHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    // Clears to transparent, so the trimmed margin around the region stays empty.
    SDL_memset(out->pixels, 0, static_cast<std::size_t>(out->pitch) * out->h);
    // Region pixel (rx, ry) lands on frame pixel (rx - frameX, ry - frameY).
    for (int ry = 0; ry < tex.region.h; ++ry) {
        const int fy = ry - tex.frameY;
        const int sy = tex.region.y + ry;
        if (fy < 0 || fy >= out->h || sy < 0 || sy >= page.h) continue;
        // Clips the row once against region, frame and page, so one memcpy can copy it. With
        // region.x 20, region.w 10, frameX -3, frameWidth 16 and a page 64 wide, rx0 is max(0, -3,
        // -20) = 0 and rx1 is min(10, 13, 44) = 10. The ten pixels land in frame columns 3 to 12,
        // with three empty columns on either side.
        const int rx0 = std::max({0, tex.frameX, -tex.region.x});
        const int rx1 = std::min({tex.region.w, out->w + tex.frameX, page.w - tex.region.x});
        if (rx1 <= rx0) continue;
        // Rows are stepped by pitch, which is in bytes and may include padding, and columns by
        // four bytes per pixel.
        const auto* src = static_cast<const std::uint8_t*>(page.pixels) + sy * page.pitch + (tex.region.x + rx0) * 4;
        auto* dst = static_cast<std::uint8_t*>(out->pixels) + fy * out->pitch + (rx0 - tex.frameX) * 4;
        std::memcpy(dst, src, static_cast<std::size_t>(rx1 - rx0) * 4);
    }
    return out;
}

}  // namespace

// One file of the asset folders: read, decoded and parsed by prepare() off
// the main thread, stored (a page uploaded) by finish() on it.
class AssetManager::FileJob : public LoadQueue::Job {
public:
    enum class Kind { FolderXml, Particle, Sound, Font, Page };

    FileJob(AssetManager& owner, Kind kind, fs::path file) : owner_(owner), kind_(kind), file_(std::move(file)) {}

    // Writes to this job's members and leaves the manager alone, so the maps need no lock. A file
    // with an extension its kind does not handle leaves them empty; finish() then stores nothing,
    // but the file still counts towards progress.
    void prepare() override {
        const std::string ext = lowerExtension(file_);
        switch (kind_) {
            case Kind::FolderXml:
                if (ext == ".xml") xml_ = readXml(file_, error_);
                else if (!readFile(file_, bytes_)) error_ = "asset " + file_.string() + ": " + std::strerror(errno);
                break;
            case Kind::Particle:
                if (ext == ".pex") xml_ = readXml(file_, error_);
                break;
            case Kind::Sound:
                if (ext != ".wav" && ext != ".ogg") break;
                // No audio output: the sound exists but plays nothing.
                silent_ = !AudioDevice::current();
                if (!silent_) sound_ = SoundClip::load(file_);
                break;
            // Nothing is read for a font: finish() records its path.
            case Kind::Font: break;
            case Kind::Page: pixels_ = readPage(file_, entries_, error_); break;
        }
    }

    void finish() override {
        if (!error_.empty()) std::fprintf(stderr, "%s\n", error_.c_str());
        // The stem is the lookup name, so "theme.ogg" and "theme.wav" share the key "theme" and
        // the sound stored later replaces the earlier one.
        const std::string stem = file_.stem().string();
        switch (kind_) {
            case Kind::FolderXml:
                // An empty file that is not XML is still stored, as zero bytes. A file that could
                // not be read has error_ set and is left out.
                if (xml_) owner_.xmls_[stem] = std::move(xml_);
                else if (error_.empty() && lowerExtension(file_) != ".xml") owner_.bytes_[stem] = std::move(bytes_);
                break;
            case Kind::Particle:
                if (xml_) owner_.particles_[stem] = std::move(xml_);
                break;
            case Kind::Sound:
                // Remembering the name lets sound() tell a clip muted for want of audio output
                // from a missing one. A clip that failed to load enters neither container and is
                // reported when asked for.
                if (silent_) owner_.silentSounds_.insert(stem);
                else if (sound_) owner_.sounds_[stem] = std::move(sound_);
                break;
            case Kind::Font: owner_.fonts_.emplace(stem, file_); break;
            case Kind::Page:
                if (pixels_) addPage();
                break;
        }
    }

private:
    // Uploads the decoded page, then makes one texture for the whole of it or one per atlas entry,
    // all of them sharing the page. If the upload fails, none of its names are added.
    void addPage() {
        std::shared_ptr<TexturePage> page = TexturePage::fromSurface(owner_.renderer_, pixels_.get(), owner_.scale_,
                                                                     file_.string(), TexturePage::CpuPixels::Drop);
        if (!page) return;
        std::vector<TextureRef> made;
        fs::path from = file_;
        if (!entries_) {
            made.push_back(Texture::whole(page, file_.stem().string()));
        } else {
            from.replace_extension(".xml");
            for (AtlasEntry& entry : *entries_) {
                auto texture = std::make_shared<Texture>();
                texture->page = page;
                texture->name = std::move(entry.name);
                texture->region = entry.region;
                texture->frameX = entry.frameX;
                texture->frameY = entry.frameY;
                texture->frameWidth = entry.frameWidth;
                texture->frameHeight = entry.frameHeight;
                made.push_back(std::move(texture));
            }
        }
        for (TextureRef& texture : made) {
            // The decoded page goes with this job: the pixels kept are copied out now.
            const std::string& name = texture->name;
            // The first picture of a name is kept, matching addTexture, so the pixels belong to
            // the texture that lookups return.
            if (owner_.keepPixelsOf_.count(name) && !owner_.keptPixels_.count(name))
                if (SurfacePtr picture = framePicture(*pixels_, *texture)) owner_.keptPixels_[name] = std::move(picture);
            // `name` refers into the texture being moved, so it must not be used after this call.
            owner_.addTexture(std::move(texture), from);
        }
    }

    // Must outlive the job; the manager's destructor sees to that by dropping the queue first.
    AssetManager& owner_;
    const Kind kind_;
    const fs::path file_;
    std::string error_;  // a line for stderr, printed in order on the main thread
    std::unique_ptr<pugi::xml_document> xml_;
    std::vector<std::uint8_t> bytes_;
    std::shared_ptr<SoundClip> sound_;
    bool silent_ = false;
    SurfacePtr pixels_;
    std::optional<std::vector<AtlasEntry>> entries_;
};

// Null when the root is no folder; a missing subfolder is merely reported. The manager comes back
// with its files listed but none stored, so loadStep, loadFor or loadAll has to follow.
std::unique_ptr<AssetManager> AssetManager::create(float textureScale, const fs::path& root, SDL_Renderer* renderer,
                                                   std::set<std::string> keepPixelsOf) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        std::fprintf(stderr, "asset folder not found: %s\n", root.string().c_str());
        return nullptr;
    }
    std::unique_ptr<AssetManager> manager(new AssetManager(textureScale, root, renderer, std::move(keepPixelsOf)));
    manager->plan();
    return manager;
}

AssetManager::AssetManager(float textureScale, fs::path root, SDL_Renderer* renderer, std::set<std::string> keepPixelsOf)
    : scale_(textureScale), root_(std::move(root)), renderer_(renderer), keepPixelsOf_(std::move(keepPixelsOf)) {}

AssetManager::~AssetManager() {
    queue_.reset();  // before the maps its jobs fill
    // Leaves the pointer alone if another manager has been made current meanwhile.
    if (currentManager == this) currentManager = nullptr;
}

AssetManager* AssetManager::current() { return currentManager; }
void AssetManager::setCurrent(AssetManager* manager) { currentManager = manager; }

namespace {
// Prepared files waiting for the main thread, at most; a page waits alone.
constexpr std::size_t filesAhead = 8;
}  // namespace

// The order of the folder() calls below is the order of the jobs, with texture pages last and
// files sorted by name within each folder.
void AssetManager::plan() {
    using Kind = FileJob::Kind;
    std::vector<LoadQueue::Entry> jobs;
    std::error_code ec;
    auto folder = [&](const std::string& name, Kind kind) {
        const fs::path dir = root_ / name;
        if (!fs::is_directory(dir, ec)) {
            std::fprintf(stderr, "asset folder not found: %s\n", dir.string().c_str());
            return;
        }
        for (const fs::path& file : filesOf(dir)) {
            // In the texture folder only .png files become jobs. An atlas description is read
            // along with its page by readPage, so it adds nothing to total_.
            if (kind == Kind::Page && lowerExtension(file) != ".png") {
                // An atlas description needs its page.
                fs::path png = file;
                png.replace_extension(".png");
                if (lowerExtension(file) == ".xml" && !fs::exists(png, ec))
                    std::fprintf(stderr, "atlas %s: no page %s\n", file.string().c_str(), png.filename().string().c_str());
                continue;
            }
            jobs.push_back({std::make_unique<FileJob>(*this, kind, file), kind == Kind::Page});
        }
    };
    folder("xmls", Kind::FolderXml);
    folder("particles", Kind::Particle);
    folder("sounds", Kind::Sound);
    folder("fonts", Kind::Font);
    folder(textureFolderName(scale_), Kind::Page);
    // Has to be taken before `jobs` is moved into the queue.
    total_ = jobs.size();
    // The decoder's one-time set-up, here rather than on two threads at once.
    IMG_Init(IMG_INIT_PNG);
    // With no files queue_ stays null, and progress() reports 1.
    if (total_ > 0) queue_ = std::make_unique<LoadQueue>(std::move(jobs), filesAhead);
}

// Callers ask loaded() first, because queue_ is null when nothing was planned and again after the
// last file. False means that no job was handed over by `until`; the count is then unchanged and a
// later call can go on from there.
bool AssetManager::finishNext(LoadQueue::Clock::time_point until) {
    std::unique_ptr<LoadQueue::Job> job = queue_->next(until);
    if (!job) return false;
    ++next_;  // counted first: a file that fails is never tried again
    job->finish();
    if (loaded()) queue_.reset();  // its thread has nothing left to do
    return true;
}

// Finishes one file, waiting for it without a time limit. True while more files remain, so it can
// drive a loop.
bool AssetManager::loadStep() {
    if (!loaded()) finishNext(LoadQueue::Clock::time_point::max());
    return !loaded();
}

// Spends about `seconds` on finishing files and returns true while some remain. A file already
// being finished is not cut short, so a call can overrun.
bool AssetManager::loadFor(double seconds) {
    using Clock = LoadQueue::Clock;
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, seconds)));
    for (bool first = true; !loaded(); first = false) {
        // The first file is tried whatever its kind and even with no time left, otherwise a page
        // or a zero budget would stall loading for good. After that a page ends the call. With
        // sound, sound, page queued, one call may finish both sounds and the next begins with the
        // page.
        if (!first && (queue_->nextIsHeavy() || Clock::now() >= until)) break;
        if (!finishNext(until)) break;
    }
    return !loaded();
}

void AssetManager::loadAll() {
    while (loadStep()) {
    }
}

// Failed files count too, so the value still reaches 1; 3 of 12 files give 0.25. An empty plan is
// complete at once, which also avoids dividing by zero.
float AssetManager::progress() const {
    if (total_ == 0) return 1.0f;
    return static_cast<float>(next_) / static_cast<float>(total_);
}

void AssetManager::addTexture(TextureRef texture, const fs::path& from) {
    // A copy, since the texture is moved away before the message needs its name.
    const std::string name = texture->name;
    if (!textures_.emplace(name, std::move(texture)).second)
        std::fprintf(stderr, "texture %s in %s: name already taken, kept the first\n", name.c_str(),
                     from.string().c_str());
}

void AssetManager::noteMissing(const std::string& kind, const std::string& name) const {
    // The key joins kind and name, so each pair is printed once however often it is asked for. A
    // name missing both as a texture and as a sound prints two lines but enters missing_ once.
    if (!missingSeen_.insert(kind + '\n' + name).second) return;
    std::fprintf(stderr, "missing %s: %s\n", kind.c_str(), name.c_str());
    if (std::find(missing_.begin(), missing_.end(), name) == missing_.end()) missing_.push_back(name);
}

TextureRef AssetManager::texture(const std::string& name) const {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    noteMissing("texture", name);
    return nullptr;
}

std::vector<TextureRef> AssetManager::textures(const std::string& prefix) const {
    std::vector<TextureRef> found;
    // Names are sorted, so those sharing the prefix lie side by side from lower_bound on. The
    // order is that of text: "walk_10" comes before "walk_2", so numbered frames need leading
    // zeros to play in sequence. An empty prefix matches every texture.
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix); ++it)
        found.push_back(it->second);
    if (found.empty()) noteMissing("texture sequence", prefix);
    return found;
}

// Null can mean missing or silent, so callers must accept it even for a sound that exists; just
// the missing one is reported.
std::shared_ptr<SoundClip> AssetManager::sound(const std::string& id) const {
    auto it = sounds_.find(id);
    if (it != sounds_.end()) return it->second;
    if (!silentSounds_.count(id)) noteMissing("sound", id);
    return nullptr;
}

// The document stays owned by the manager. The pointer is good while the manager lives and no file
// with the same stem is finished later and replaces it.
const pugi::xml_document* AssetManager::xml(const std::string& name) const {
    auto it = xmls_.find(name);
    if (it != xmls_.end()) return it->second.get();
    noteMissing("xml", name);
    return nullptr;
}

// Owned by the manager like the documents of xml(). An empty file gives a pointer to an empty
// vector, not null.
const std::vector<std::uint8_t>* AssetManager::bytes(const std::string& name) const {
    auto it = bytes_.find(name);
    if (it != bytes_.end()) return &it->second;
    noteMissing("data", name);
    return nullptr;
}

const pugi::xml_document* AssetManager::particleConfig(const std::string& name) const {
    auto it = particles_.find(name);
    if (it != particles_.end()) return it->second.get();
    noteMissing("particle configuration", name);
    return nullptr;
}

// Gives the path as listed, without opening the font; an empty path means the name is unknown.
fs::path AssetManager::fontPath(const std::string& name) const {
    auto it = fonts_.find(name);
    if (it != fonts_.end()) return it->second;
    noteMissing("font", name);
    return {};
}

SurfacePtr AssetManager::pixels(const std::string& name) const {
    TextureRef tex = texture(name);
    if (!tex) return nullptr;
    // Looked up first because addPage asks for pages with CpuPixels::Drop. The duplicate belongs
    // to the caller, who can change or free it without touching the kept picture.
    if (auto kept = keptPixels_.find(name); kept != keptPixels_.end()) return SurfacePtr(SDL_DuplicateSurface(kept->second.get()));
    if (tex->page && tex->page->pixels()) return framePicture(*tex->page->pixels(), *tex);
    // Reached when the texture exists but its pixels were not kept: the name has to be in
    // keepPixelsOf when the manager is created.
    noteMissing("pixels", name);
    return nullptr;
}

}  // namespace platform
