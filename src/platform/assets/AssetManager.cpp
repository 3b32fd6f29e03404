#include "platform/assets/AssetManager.h"

#include "platform/assets/AssetFolders.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/sound/AudioDevice.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {

namespace fs = std::filesystem;

namespace {

AssetManager* currentManager = nullptr;

std::string lowerExtension(const fs::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// Regular files of a folder, sorted by name so every run loads alike.
std::vector<fs::path> filesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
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

std::unique_ptr<pugi::xml_document> readXml(const fs::path& file) {
    auto document = std::make_unique<pugi::xml_document>();
    // pugixml reads no DTD and resolves no external entity.
    pugi::xml_parse_result parsed = document->load_file(file.c_str());
    if (!parsed) {
        std::fprintf(stderr, "xml %s: %s at offset %lld\n", file.string().c_str(), parsed.description(),
                     static_cast<long long>(parsed.offset));
        return nullptr;
    }
    return document;
}

}  // namespace

std::unique_ptr<AssetManager> AssetManager::create(float textureScale, const fs::path& root,
                                                   SDL_Renderer* renderer) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        std::fprintf(stderr, "asset folder not found: %s\n", root.string().c_str());
        return nullptr;
    }
    std::unique_ptr<AssetManager> manager(new AssetManager(textureScale, root, renderer));
    manager->plan();
    return manager;
}

AssetManager::AssetManager(float textureScale, fs::path root, SDL_Renderer* renderer)
    : scale_(textureScale), root_(std::move(root)), renderer_(renderer) {}

AssetManager::~AssetManager() {
    if (currentManager == this) currentManager = nullptr;
}

AssetManager* AssetManager::current() { return currentManager; }
void AssetManager::setCurrent(AssetManager* manager) { currentManager = manager; }

void AssetManager::plan() {
    planFolder("xmls", [this](const fs::path& f) { loadXmlFolderFile(f); });
    planFolder("particles", [this](const fs::path& f) { loadParticle(f); });
    planFolder("sounds", [this](const fs::path& f) { loadSound(f); });
    planFolder("fonts", [this](const fs::path& f) { fonts_.emplace(f.stem().string(), f); });
    const std::string textureFolder = textureFolderName(scale_);
    planFolder(textureFolder, [this](const fs::path& f) { loadPage(f); }, ".png");
    // An atlas description needs its page.
    for (const fs::path& file : filesOf(root_ / textureFolder)) {
        if (lowerExtension(file) != ".xml") continue;
        fs::path png = file;
        png.replace_extension(".png");
        std::error_code ec;
        if (!fs::exists(png, ec))
            std::fprintf(stderr, "atlas %s: no page %s\n", file.string().c_str(), png.filename().string().c_str());
    }
}

void AssetManager::planFolder(const std::string& folder, const std::function<void(const fs::path&)>& load,
                              const std::string& onlyExtension) {
    const fs::path dir = root_ / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::fprintf(stderr, "asset folder not found: %s\n", dir.string().c_str());
        return;
    }
    for (const fs::path& file : filesOf(dir)) {
        if (!onlyExtension.empty() && lowerExtension(file) != onlyExtension) continue;
        work_.push_back([load, file] { load(file); });
    }
}

bool AssetManager::loadStep() {
    if (next_ < work_.size()) {
        // Take the step out first: a failing load must not be retried.
        std::function<void()> step = std::move(work_[next_++]);
        step();
    }
    return next_ < work_.size();
}

void AssetManager::loadAll() {
    while (loadStep()) {
    }
}

float AssetManager::progress() const {
    if (work_.empty()) return 1.0f;
    return static_cast<float>(next_) / static_cast<float>(work_.size());
}

void AssetManager::loadXmlFolderFile(const fs::path& file) {
    const std::string stem = file.stem().string();
    if (lowerExtension(file) == ".xml") {
        if (auto document = readXml(file)) xmls_[stem] = std::move(document);
        return;
    }
    std::vector<std::uint8_t> data;
    if (!readFile(file, data)) {
        std::fprintf(stderr, "asset %s: %s\n", file.string().c_str(), std::strerror(errno));
        return;
    }
    bytes_[stem] = std::move(data);
}

void AssetManager::loadParticle(const fs::path& file) {
    if (lowerExtension(file) != ".pex") return;
    if (auto document = readXml(file)) particles_[file.stem().string()] = std::move(document);
}

void AssetManager::loadSound(const fs::path& file) {
    const std::string ext = lowerExtension(file);
    if (ext != ".wav" && ext != ".ogg") return;
    if (!AudioDevice::current()) {
        // No audio output: the sound exists but plays nothing.
        silentSounds_.insert(file.stem().string());
        return;
    }
    if (auto clip = SoundClip::load(file)) sounds_[file.stem().string()] = std::move(clip);
}

void AssetManager::loadPage(const fs::path& png) {
    const std::string stem = png.stem().string();
    SurfacePtr surface(IMG_Load(png.c_str()));
    if (!surface) {
        std::fprintf(stderr, "texture %s: %s\n", png.string().c_str(), IMG_GetError());
        return;
    }
    std::shared_ptr<TexturePage> page = TexturePage::fromSurface(renderer_, surface.get(), scale_, png.string());
    if (!page) return;

    fs::path xmlFile = png;
    xmlFile.replace_extension(".xml");
    std::error_code ec;
    if (!fs::exists(xmlFile, ec)) {
        addTexture(Texture::whole(page, stem), png);
        return;
    }
    std::string error;
    auto entries = TextureAtlas::parseFile(xmlFile, page->widthPx(), page->heightPx(), error);
    if (!entries) {
        std::fprintf(stderr, "atlas %s: %s\n", xmlFile.string().c_str(), error.c_str());
        return;
    }
    for (AtlasEntry& entry : *entries) {
        auto texture = std::make_shared<Texture>();
        texture->page = page;
        texture->name = std::move(entry.name);
        texture->region = entry.region;
        texture->frameX = entry.frameX;
        texture->frameY = entry.frameY;
        texture->frameWidth = entry.frameWidth;
        texture->frameHeight = entry.frameHeight;
        addTexture(std::move(texture), xmlFile);
    }
}

void AssetManager::addTexture(TextureRef texture, const fs::path& from) {
    const std::string name = texture->name;
    if (!textures_.emplace(name, std::move(texture)).second)
        std::fprintf(stderr, "texture %s in %s: name already taken, kept the first\n", name.c_str(),
                     from.string().c_str());
}

void AssetManager::noteMissing(const std::string& kind, const std::string& name) const {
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
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix); ++it)
        found.push_back(it->second);
    if (found.empty()) noteMissing("texture sequence", prefix);
    return found;
}

std::shared_ptr<SoundClip> AssetManager::sound(const std::string& id) const {
    auto it = sounds_.find(id);
    if (it != sounds_.end()) return it->second;
    if (!silentSounds_.count(id)) noteMissing("sound", id);
    return nullptr;
}

const pugi::xml_document* AssetManager::xml(const std::string& name) const {
    auto it = xmls_.find(name);
    if (it != xmls_.end()) return it->second.get();
    noteMissing("xml", name);
    return nullptr;
}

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

fs::path AssetManager::fontPath(const std::string& name) const {
    auto it = fonts_.find(name);
    if (it != fonts_.end()) return it->second;
    noteMissing("font", name);
    return {};
}

SurfacePtr AssetManager::pixels(const std::string& name) const {
    TextureRef tex = texture(name);
    if (!tex || !tex->page || !tex->page->pixels()) return nullptr;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, tex->frameWidth, tex->frameHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    SDL_memset(out->pixels, 0, static_cast<std::size_t>(out->pitch) * out->h);
    const SDL_Surface* page = tex->page->pixels();
    // Region pixel (rx, ry) lands on frame pixel (rx - frameX, ry - frameY).
    for (int ry = 0; ry < tex->region.h; ++ry) {
        const int fy = ry - tex->frameY;
        const int sy = tex->region.y + ry;
        if (fy < 0 || fy >= out->h || sy < 0 || sy >= page->h) continue;
        const int rx0 = std::max({0, tex->frameX, -tex->region.x});
        const int rx1 = std::min({tex->region.w, out->w + tex->frameX, page->w - tex->region.x});
        if (rx1 <= rx0) continue;
        const auto* src = static_cast<const std::uint8_t*>(page->pixels) + sy * page->pitch +
                          (tex->region.x + rx0) * 4;
        auto* dst = static_cast<std::uint8_t*>(out->pixels) + fy * out->pitch + (rx0 - tex->frameX) * 4;
        std::memcpy(dst, src, static_cast<std::size_t>(rx1 - rx0) * 4);
    }
    return out;
}

}  // namespace platform
