/*
 * Distributes trimmed pictures over atlas pages with stb_rect_pack. Each round offers the waiting
 * rectangles to an empty page, records those that fit and carries the rest over to the next round,
 * until none wait.
 */
#include "assetgen/AtlasPacker.h"

#include "assetgen/AssetError.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace assetgen {

std::vector<AtlasPage> AtlasPacker::pack(const std::vector<AtlasEntry>& entries, int maxSide, int padding) {
    std::vector<stbrp_rect> waiting;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Picture& p = entries[i].trimmed.picture;
        // With the defaults a side of 2046 fits and 2047 throws. This also guarantees that an
        // empty page takes at least one rectangle, so the loop below ends.
        if (p.width + padding > maxSide || p.height + padding > maxSide)
            throw AssetError("picture \"" + entries[i].name + "\" is " + std::to_string(p.width) + "x" +
                             std::to_string(p.height) + " px after trimming; a page holds at most " +
                             std::to_string(maxSide - padding) + " px a side");
        stbrp_rect rect{};
        rect.id = static_cast<int>(i);
        rect.w = p.width + padding;
        rect.h = p.height + padding;
        waiting.push_back(rect);
    }

    std::vector<AtlasPage> pages;
    // stb_rect_pack wants at least as many nodes as the page is wide; with fewer it may round
    // widths up or run out.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(maxSide));
    while (!waiting.empty()) {
        stbrp_context context;
        stbrp_init_target(&context, maxSide, maxSide, nodes.data(), static_cast<int>(nodes.size()));
        stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

        AtlasPage page;
        std::vector<stbrp_rect> rest;
        for (const stbrp_rect& rect : waiting) {
            if (!rect.was_packed) {
                rest.push_back(rect);
                continue;
            }
            // With padding 2, a picture 10 wide reserves 12. Placed at 0 it covers pixels 1 to 10,
            // and a neighbour at 12 starts at 13, leaving two empty columns.
            page.placements.push_back({static_cast<std::size_t>(rect.id), rect.x + padding / 2, rect.y + padding / 2});
            page.width = std::max(page.width, rect.x + rect.w);
            page.height = std::max(page.height, rect.y + rect.h);
        }
        if (page.placements.empty()) throw AssetError("atlas packing made no progress");  // cannot happen: sizes checked
        std::sort(page.placements.begin(), page.placements.end(),
                  [](const AtlasPlacement& a, const AtlasPlacement& b) { return a.entry < b.entry; });
        pages.push_back(std::move(page));
        waiting = std::move(rest);
    }
    return pages;
}

}  // namespace assetgen
