/*
 * Turns packed pages into one PNG sheet and one XML description each. write() copies the placed
 * pictures into a blank sheet, saves it through writePng() and then stores the text from pageXml()
 * beside it. Both files share the stem atlasN, N being the page's index from 0. Placements refer
 * to their pictures by index, so the entries passed in must be the very list those indexes were
 * made for.
 */
#include "assetgen/AtlasWriter.h"

#include "assetgen/AssetError.h"

#include <SDL.h>
#include <SDL_image.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace assetgen {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

std::string AtlasWriter::pageXml(const std::string& imagePath, const std::vector<AtlasEntry>& entries,
                                 const AtlasPage& page) {
    // Sorting pointers leaves the const page untouched and makes the output order depend on names,
    // not on where the pictures were packed.
    std::vector<const AtlasPlacement*> byName;
    for (const AtlasPlacement& p : page.placements) byName.push_back(&p);
    std::sort(byName.begin(), byName.end(), [&](const AtlasPlacement* a, const AtlasPlacement* b) {
        return entries[a->entry].name < entries[b->entry].name;
    });

    pugi::xml_document doc;
    pugi::xml_node atlas = doc.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = imagePath.c_str();
    for (const AtlasPlacement* p : byName) {
        const AtlasEntry& e = entries[p->entry];
        pugi::xml_node sub = atlas.append_child("SubTexture");
        sub.append_attribute("name") = e.name.c_str();
        sub.append_attribute("x") = p->x;
        sub.append_attribute("y") = p->y;
        sub.append_attribute("width") = e.trimmed.picture.width;
        sub.append_attribute("height") = e.trimmed.picture.height;
        // Negated because the frame starts before the trimmed box: a picture that lost 3 columns
        // on its left gets frameX -3.
        sub.append_attribute("frameX") = -e.trimmed.left;
        sub.append_attribute("frameY") = -e.trimmed.top;
        sub.append_attribute("frameWidth") = e.trimmed.fullWidth;
        sub.append_attribute("frameHeight") = e.trimmed.fullHeight;
    }
    std::ostringstream out;
    doc.save(out, "  ");
    return out.str();
}

void AtlasWriter::writePng(const std::filesystem::path& file, const Picture& picture) {
    // The surface borrows the picture's pixels instead of copying them, so the picture must
    // outlive it; SurfaceFree releases only the surface. The const_cast is needed because SDL
    // takes a non-const pointer.
    std::unique_ptr<SDL_Surface, SurfaceFree> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32, picture.width * 4,
        SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw AssetError(file.string() + ": " + SDL_GetError());
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0)
        throw AssetError(file.string() + ": cannot write PNG: " + IMG_GetError());
}

void AtlasWriter::write(const std::filesystem::path& folder, const std::vector<AtlasEntry>& entries,
                        const std::vector<AtlasPage>& pages) {
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const AtlasPage& page = pages[n];
        // A new sheet is all zero bytes, so space that no placement covers stays transparent.
        Picture sheet(page.width, page.height);
        for (const AtlasPlacement& p : page.placements) {
            const Picture& pic = entries[p.entry].trimmed.picture;
            // Copies row by row because the two widths differ. On a sheet 64 wide, a picture
            // placed at x 2, y 1 has its first row at byte (1 * 64 + 2) * 4 = 264.
            for (int y = 0; y < pic.height; ++y)
                std::memcpy(&sheet.rgba[(static_cast<std::size_t>(p.y + y) * sheet.width + p.x) * 4],
                            &pic.rgba[static_cast<std::size_t>(y) * pic.width * 4],
                            static_cast<std::size_t>(pic.width) * 4);
        }
        const std::string stem = "atlas" + std::to_string(n);
        writePng(folder / (stem + ".png"), sheet);
        std::ofstream xml(folder / (stem + ".xml"), std::ios::binary);
        xml << pageXml(stem + ".png", entries, page);
        // Also catches a file that could not be opened, since writing to a failed stream leaves it
        // failed.
        if (!xml) throw AssetError((folder / (stem + ".xml")).string() + ": cannot be written");
    }
}

}  // namespace assetgen
