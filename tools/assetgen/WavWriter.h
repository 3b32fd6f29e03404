#pragma once

#include <filesystem>
#include <vector>

namespace assetgen {

// 16-bit mono PCM WAV at 44.1 kHz. Samples are clamped to -1..1.
class WavWriter {
public:
    static std::vector<unsigned char> encode(const std::vector<double>& samples);
    static void write(const std::filesystem::path& file, const std::vector<double>& samples);
};

}  // namespace assetgen
