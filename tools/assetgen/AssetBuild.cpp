/*
 * Builds a complete asset folder from a content folder and swaps it in for the previous one. run
 * checks the target folders, fills a sibling ".new" folder with art, sounds, fonts, particles and
 * XML, and renames it into place as the last stage. Rendering and sound synthesis are spread over
 * threads by parallelFor, where each job writes only to its own slot or file, so no locking is
 * needed. Failures travel as exceptions, and one thrown before the swap leaves the existing output
 * folder untouched.
 */
#include "assetgen/AssetBuild.h"

#include "assetgen/AssetError.h"
#include "assetgen/AtlasPacker.h"
#include "assetgen/AtlasWriter.h"
#include "assetgen/Catalogue.h"
#include "assetgen/FontTable.h"
#include "assetgen/SoundRecipe.h"
#include "assetgen/SvgRenderer.h"
#include "assetgen/SvgSource.h"
#include "assetgen/WavWriter.h"
#include "assetgen/XmlCheck.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// run writes this file into each folder it builds, and checkReplaceable looks for it before a
// later build may delete or move that folder.
const char* const markerFile = ".assetgen";

// Runs work(0..count-1) on up to `jobs` threads. When some fail, the error of
// the lowest index is thrown, so the message does not depend on timing.
void parallelFor(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work) {
    // One slot per index. The atomic counter hands each index to a single thread, so the slots are
    // written without a lock.
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        for (std::size_t i; (i = next++) < count;) {
            try {
                work(i);
            } catch (...) {
                // The thread carries on with further indexes after a failure. Stopping early would
                // make the set of recorded errors depend on timing.
                errors[i] = std::current_exception();
            }
        }
    };
    // The calling thread works too: 8 jobs for 3 items give 3 threads, two of them in the pool.
    // Zero jobs or zero items still give one.
    const unsigned threads = std::max(1u, std::min<unsigned>(jobs, static_cast<unsigned>(count)));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
}

// A missing folder counts as empty, not as an error. Extensions are compared exactly, with their
// dot and letter case.
std::vector<fs::path> filesUnder(const fs::path& folder, const std::vector<std::string>& extensions,
                                 bool recursive) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    const auto take = [&](const fs::directory_entry& e) {
        if (!e.is_regular_file()) return;
        const std::string ext = e.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end()) files.push_back(e.path());
    };
    if (recursive)
        for (const auto& e : fs::recursive_directory_iterator(folder)) take(e);
    else
        for (const auto& e : fs::directory_iterator(folder)) take(e);
    // Directory iteration has no defined order. Sorting fixes the indexes that later decide the
    // entry order and which error is reported first.
    std::sort(files.begin(), files.end());
    return files;
}

void copyFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error) throw AssetError(from.string() + ": cannot be copied to " + to.string() + ": " + error.message());
}

void writeText(const fs::path& file, const std::string& text) {
    // Binary mode keeps the bytes as given, without newline translation on Windows.
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw AssetError(file.string() + ": cannot be written");
}

// A folder the tool may replace: absent, empty, or made by the tool before.
void checkReplaceable(const fs::path& folder) {
    if (!fs::exists(folder)) return;
    if (!fs::is_directory(folder)) throw AssetError(folder.string() + " exists and is not a folder");
    if (fs::is_empty(folder) || fs::exists(folder / markerFile)) return;
    throw AssetError(folder.string() + " holds files the asset tool did not make; not replacing it");
}

}  // namespace

// Exact comparison works because buildArt passes the elements of scales, written with the same
// literals. Any other value ends up as "x1.6".
const char* AssetBuild::scaleFolder(double scale) {
    if (scale == 1.0) return "x1";
    if (scale == 1.2) return "x1.2";
    return "x1.6";
}

AssetBuild::Summary AssetBuild::buildArt(const fs::path& artFolder, const fs::path& folder, unsigned jobs) {
    Summary summary;
    const std::vector<fs::path> sources = filesUnder(artFolder, {".svg"}, true);
    summary.sources = sources.size();

    std::vector<std::vector<SvgFrame>> expanded(sources.size());
    parallelFor(sources.size(), jobs, [&](std::size_t i) { expanded[i] = SvgSource::load(sources[i]); });

    std::vector<SvgFrame> frames;
    // Runs parallel to frames: one SVG may expand into several frames, and this leads from a frame
    // back to its file for error messages.
    std::vector<std::size_t> sourceOf;
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        for (SvgFrame& f : expanded[i]) {
            // emplace keeps the first owner of a name, so on a clash at->second is the index of
            // the source that claimed it earlier. The name is copied into the map before the frame
            // is moved away.
            const auto [at, fresh] = seen.emplace(f.name, i);
            if (!fresh)
                throw AssetError(sources[i].string() + ": texture \"" + f.name + "\" is also made by " +
                                 sources[at->second].string());
            frames.push_back(std::move(f));
            sourceOf.push_back(i);
        }
    }
    summary.pictures = frames.size();

    constexpr std::size_t scaleCount = std::size(scales);
    std::vector<std::vector<AtlasEntry>> entries(scaleCount, std::vector<AtlasEntry>(frames.size()));
    // One flat index covers each frame at each scale. With three scales, job 7 is frame 2 at scale
    // 1. The entries are sized beforehand, so threads never grow a shared vector.
    parallelFor(frames.size() * scaleCount, jobs, [&](std::size_t job) {
        const std::size_t frame = job / scaleCount, scale = job % scaleCount;
        const std::string file = sources[sourceOf[frame]].string();
        const Picture picture = SvgRenderer::render(frames[frame].svg, scales[scale], file);
        entries[scale][frame] = {frames[frame].name, TrimmedPicture::trim(picture)};
    });

    for (std::size_t s = 0; s < scaleCount; ++s) {
        const fs::path out = folder / scaleFolder(scales[s]);
        fs::create_directories(out);
        std::vector<AtlasPage> pages;
        try {
            pages = AtlasPacker::pack(entries[s]);
        } catch (const AssetError& e) {
            throw AssetError(std::string(e.what()) + " (at scale " + scaleFolder(scales[s]) + ")");
        }
        // The placements hold indexes into entries[s], so the writer must get the very vector that
        // was packed.
        AtlasWriter::write(out, entries[s], pages);
        summary.pagesPerScale.push_back(pages.size());
    }
    return summary;
}

AssetBuild::Summary AssetBuild::run(const Options& o) {
    if (o.catalogueKey.empty()) throw AssetError("the catalogue key text is empty");
    if (!fs::is_directory(o.content)) throw AssetError(o.content.string() + ": no such content folder");
    checkReplaceable(o.out);
    // For an output of "build/assets" these are "build/assets.new" and "build/assets.old",
    // siblings that a rename can exchange without copying files.
    const fs::path fresh = o.out.string() + ".new";
    const fs::path old = o.out.string() + ".old";
    // Leftovers of an interrupted build pass this check through their marker; anything else stops
    // the run before a folder is deleted.
    checkReplaceable(fresh);
    checkReplaceable(old);
    fs::remove_all(fresh);
    fs::create_directories(fresh);
    // Written before any content, so a build that fails halfway leaves a folder the next run is
    // allowed to clear.
    writeText(fresh / markerFile, "Made by assetgen; replaced on every build.\n");
    for (const char* sub : {"xmls", "particles", "sounds", "fonts"}) fs::create_directories(fresh / sub);

    Summary summary = buildArt(o.content / "art", fresh, o.jobs);

    // Sounds.
    const std::vector<fs::path> sounds = filesUnder(o.content / "sounds", {".sfx", ".song"}, false);
    std::map<std::string, fs::path> soundIds;
    // The file stem is the id, so "hit.sfx" and "hit.song" would both write "hit.wav", possibly
    // from two threads at once.
    for (const fs::path& s : sounds)
        if (!soundIds.emplace(s.stem().string(), s).second)
            throw AssetError(s.string() + ": sound id \"" + s.stem().string() + "\" has two recipes");
    parallelFor(sounds.size(), o.jobs, [&](std::size_t i) {
        WavWriter::write(fresh / "sounds" / (sounds[i].stem().string() + ".wav"), SoundRecipe::renderFile(sounds[i]));
    });
    summary.sounds = sounds.size();

    // Fonts.
    const std::vector<FontTable::Entry> fonts = FontTable::load(o.content / "fonts.txt");
    for (const FontTable::Entry& f : fonts) copyFile(f.file, fresh / "fonts" / (f.name + f.file.extension().string()));
    summary.fonts = fonts.size();

    // Particle configurations.
    for (const fs::path& p : filesUnder(o.content / "particles", {".pex"}, false)) {
        pugi::xml_document doc;
        // The parsed document serves only as a check and is dropped; the original file is what
        // gets copied.
        XmlCheck::parse(doc, XmlCheck::readFile(p), p.string(), "particleEmitterConfig");
        copyFile(p, fresh / "particles" / p.filename());
        ++summary.particles;
    }

    // The catalogue and the board extras.
    const fs::path catalogue = o.content / "catalogue.xml";
    writeText(fresh / "xmls" / "appData.txt",
              Catalogue::encipher(XmlCheck::readFile(catalogue), catalogue.string(), o.catalogueKey));
    const fs::path extras = o.content / "planszeDodatki.xml";
    {
        pugi::xml_document doc;
        XmlCheck::parse(doc, XmlCheck::readFile(extras), extras.string(), "applicationData");
    }
    copyFile(extras, fresh / "xmls" / "planszeDodatki.xml");

    // Everything is ready: swap it in.
    fs::remove_all(old);
    // The previous output has to move aside first, since a directory cannot be renamed onto one
    // that has content. On a first build there is nothing to move.
    if (fs::exists(o.out)) fs::rename(o.out, old);
    fs::rename(fresh, o.out);
    // The previous assets are deleted only once the new folder carries the final name.
    fs::remove_all(old);
    return summary;
}

}  // namespace assetgen
