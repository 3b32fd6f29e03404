/*
 * Packs samples into a WAV file image, a 44-byte header followed by two bytes per sample. encode
 * builds it all in memory and write stores those bytes. The put helpers append the low byte first,
 * as RIFF requires, whatever the byte order of the machine.
 */
#include "assetgen/WavWriter.h"

#include "assetgen/AssetError.h"
#include "assetgen/Voice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace assetgen {

namespace {

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void putTag(std::vector<unsigned char>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

}  // namespace

std::vector<unsigned char> WavWriter::encode(const std::vector<double>& samples) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts what follows this field: 36 more header bytes plus the data, so 88236 for one second.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, Voice::sampleRate);
    // Bytes per second, then bytes per sample and bits per sample; all three must change together
    // with the sample format.
    put32(out, Voice::sampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (double s : samples) {
        // Clamping first keeps a loud sample from wrapping round to the opposite sign. The scale
        // is symmetric: -1 gives -32767, and 0.5 gives 16384.
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

void WavWriter::write(const std::filesystem::path& file, const std::vector<double>& samples) {
    const std::vector<unsigned char> bytes = encode(samples);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open as well, since writing to such a stream leaves it in the failed state.
    if (!out) throw AssetError(file.string() + ": cannot be written");
}

}  // namespace assetgen
