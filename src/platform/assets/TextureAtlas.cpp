/*
 * Turns atlas XML into a list of entries checked against the page size. parseFile() reads the
 * whole file and passes its text to parse(), which reads each SubTexture through readInt() and
 * then checks the region and the frame. The first bad entry fails the whole page, so a caller gets
 * either a full list or nullopt with a reason in error.
 */
#include "platform/assets/TextureAtlas.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// Reads an integer attribute; absent gives `fallback`, anything but a whole
// number (surrounding spaces allowed) fails.
bool readInt(const pugi::xml_node& node, const char* name, std::optional<int> fallback, int& out,
             std::string& error) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        if (fallback) {
            out = *fallback;
            return true;
        }
        error = std::string("missing attribute ") + name;
        return false;
    }
    std::string_view text = attribute.value();
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars stops at the first character that is not part of the number, so the end check
    // turns away "12px" and "1.5". Text that is empty after trimming, starts with a plus sign or
    // does not fit an int fails too.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size()) {
        error = std::string("attribute ") + name + " is not a whole number: \"" + attribute.value() + "\"";
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<AtlasEntry>> TextureAtlas::parse(const std::string& xmlText, int pageWidth,
                                                           int pageHeight, std::string& error) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(xmlText.data(), xmlText.size());
    if (!parsed) {
        error = std::string("not well-formed XML at offset ") + std::to_string(parsed.offset) + ": " +
                parsed.description();
        return std::nullopt;
    }
    pugi::xml_node root = document.child("TextureAtlas");
    if (!root) {
        error = "no TextureAtlas element";
        return std::nullopt;
    }
    std::vector<AtlasEntry> entries;
    for (pugi::xml_node sub : root.children("SubTexture")) {
        AtlasEntry entry;
        // pugixml gives an empty string for an absent attribute, so a missing name and an empty
        // one are treated alike.
        entry.name = sub.attribute("name").value();
        std::string why;
        // The chain stops at the first failure, which leaves its reason in why. The region must be
        // read before the frame, since its size is the fallback: width 21 without frameWidth gives
        // a frameWidth of 21.
        const bool ok = !entry.name.empty() &&
                        readInt(sub, "x", std::nullopt, entry.region.x, why) &&
                        readInt(sub, "y", std::nullopt, entry.region.y, why) &&
                        readInt(sub, "width", std::nullopt, entry.region.w, why) &&
                        readInt(sub, "height", std::nullopt, entry.region.h, why) &&
                        readInt(sub, "frameX", 0, entry.frameX, why) &&
                        readInt(sub, "frameY", 0, entry.frameY, why) &&
                        readInt(sub, "frameWidth", entry.region.w, entry.frameWidth, why) &&
                        readInt(sub, "frameHeight", entry.region.h, entry.frameHeight, why);
        if (entry.name.empty()) why = "SubTexture without a name";
        if (!ok) {
            error = why + (entry.name.empty() ? "" : " (SubTexture \"" + entry.name + "\")");
            return std::nullopt;
        }
        // 64-bit sums: extreme values cannot wrap around past the checks.
        const SDL_Rect& r = entry.region;
        // Widening comes before the sum and before std::abs below, because the smallest int has no
        // positive counterpart in int.
        const auto wide = [](int v) { return static_cast<std::int64_t>(v); };
        // A region may touch the page edge: on a page 128 wide, x 100 with width 28 passes and
        // width 29 fails.
        if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || wide(r.x) + r.w > pageWidth ||
            wide(r.y) + r.h > pageHeight) {
            error = "SubTexture \"" + entry.name + "\" lies outside its page";
            return std::nullopt;
        }
        if (entry.frameWidth <= 0 || entry.frameHeight <= 0) {
            error = "SubTexture \"" + entry.name + "\" has an empty frame";
            return std::nullopt;
        }
        // The frame holds at most a page's worth of pixels around its region.
        if (entry.frameWidth > maxFrameSide || entry.frameHeight > maxFrameSide ||
            std::abs(wide(entry.frameX)) > maxFrameSide || std::abs(wide(entry.frameY)) > maxFrameSide) {
            error = "SubTexture \"" + entry.name + "\" has a frame past " + std::to_string(maxFrameSide) + " pixels";
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    // A TextureAtlas without SubTexture elements gives an empty list, not a failure, and entries
    // that share a name are all kept.
    return entries;
}

std::optional<std::vector<AtlasEntry>> TextureAtlas::parseFile(const std::filesystem::path& file,
                                                               int pageWidth, int pageHeight,
                                                               std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::string("cannot read: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives empty text, which parse() reports as XML that is not well-formed.
    text << in.rdbuf();
    return parse(text.str(), pageWidth, pageHeight, error);
}

}  // namespace platform
