/*
 * Expands one SVG source into named frames, each with its own copy of the text in which the {{ }}
 * expressions have been replaced by numbers. load reads the file and passes it to expand, which
 * takes the frame count from the opening svg tag and calls substitute once for each frame. All of
 * this works on plain text, before any XML parsing.
 */
#include "assetgen/SvgSource.h"

#include "assetgen/AssetError.h"
#include "assetgen/Expression.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

namespace assetgen {

namespace {

// The frame count of the root <svg> element, 0 when it has none.
int frameCount(const std::string& text, const std::string& file) {
    const std::size_t open = text.find("<svg");
    if (open == std::string::npos) return 0;
    const std::size_t close = text.find('>', open);
    // Only the text from the first "<svg" to the next '>' is searched, so a data-frames on a child
    // element does not count.
    const std::string tag = text.substr(open, close == std::string::npos ? std::string::npos : close - open);
    static const std::regex attribute(R"(\sdata-frames\s*=\s*["']([^"']*)["'])");
    std::smatch match;
    if (!std::regex_search(tag, match, attribute)) return 0;
    const std::string value = match[1].str();
    static const std::regex digits("[0-9]{1,4}");
    // The pattern is tested first: it refuses signs, blanks and an empty value, and its four
    // digits at most keep stoi from overflowing.
    if (!std::regex_match(value, digits) || std::stoi(value) < 1 || std::stoi(value) > SvgSource::maxFrames)
        throw AssetError(file + ": data-frames must be a whole number from 1 to " +
                         std::to_string(SvgSource::maxFrames) + ", not \"" + value + "\"");
    return std::stoi(value);
}

// Prints four decimals and trims them: 2.5000 becomes 2.5 and 100.0000 becomes 100. The decimal
// point stops the loop that drops zeros, so zeros of the whole part stay.
std::string formatNumber(double value) {
    if (std::fabs(value) < 1e-9) value = 0.0;  // no "-0" and no 1e-17 noise
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A value such as -0.00003 passes the first test but prints as -0.0000, which the trimming
    // turns into -0.
    if (text == "-0") text = "0";
    return text;
}

std::string frameName(const std::string& stem, int frame) {
    char index[16];
    // Padding keeps names in frame order when sorted as text: frame 7 ends in 0007 and frame 10 in
    // 0010.
    std::snprintf(index, sizeof index, "%04d", frame);
    return stem + index;
}

int lineOf(const std::string& text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n') ++line;
    return line;
}

}  // namespace

std::string SvgSource::substitute(const std::string& text, int frame, int frameCount, const std::string& file) {
    const Expression::Variables variables{
        {"f", frame},
        {"n", frameCount},
        {"t", frameCount > 1 ? static_cast<double>(frame) / (frameCount - 1) : 0.0},
    };
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (;;) {
        const std::size_t open = text.find("{{", at);
        if (open == std::string::npos) break;
        const std::size_t close = text.find("}}", open + 2);
        if (close == std::string::npos)
            throw AssetError(file + ":" + std::to_string(lineOf(text, open)) + ": '{{' without '}}'");
        out.append(text, at, open - at);
        try {
            out += formatNumber(Expression::evaluate(std::string_view(text).substr(open + 2, close - open - 2),
                                                     variables));
        } catch (const AssetError& e) {
            // The evaluator knows neither file nor line, so its message is wrapped with the line
            // on which the expression opens.
            throw AssetError(file + ":" + std::to_string(lineOf(text, open)) + ": " + e.what());
        }
        // The search goes on in the source text behind the braces, so a replaced value is never
        // scanned again.
        at = close + 2;
    }
    out.append(text, at, std::string::npos);
    return out;
}

std::vector<SvgFrame> SvgSource::expand(const std::string& stem, const std::string& text, const std::string& file) {
    const int count = frameCount(text, file);
    std::vector<SvgFrame> frames;
    // Without the attribute the name stays the bare stem, whereas data-frames="1" gives one frame
    // named stem plus 0000.
    if (count == 0) {
        frames.push_back({stem, substitute(text, 0, 1, file)});
        return frames;
    }
    for (int f = 0; f < count; ++f) frames.push_back({frameName(stem, f), substitute(text, f, count, file)});
    return frames;
}

std::vector<SvgFrame> SvgSource::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return expand(file.stem().string(), text.str(), file.string());
}

}  // namespace assetgen
