#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The fuzz harnesses: each takes one input as the game would meet it and
// must return without a crash, a hang or a sanitizer report, whatever the
// bytes. The libFuzzer targets call them; the regression test replays every
// input that once broke one (tests/data/fuzz/<name>/).
namespace fuzz {

using Harness = int (*)(const std::uint8_t* data, std::size_t size);

// The plain catalogue and the extras file, as the catalogue loader reads them.
int catalogue(const std::uint8_t* data, std::size_t size);
// The enciphered catalogue text (hex), deciphered.
int cipher(const std::uint8_t* data, std::size_t size);
// One store file, as the game reads it at start: the first byte picks the store.
int stores(const std::uint8_t* data, std::size_t size);
// The record decoders of the worker messages.
int records(const std::uint8_t* data, std::size_t size);
// A run of messages handled by the worker's dispatch, inline.
int worker(const std::uint8_t* data, std::size_t size);
// A particle configuration, parsed and run for a few frames.
int particles(const std::uint8_t* data, std::size_t size);
// An atlas description against a page whose size the first four bytes give.
int atlas(const std::uint8_t* data, std::size_t size);
// A news feed, read and chosen from as the game does on its arrival.
int feed(const std::uint8_t* data, std::size_t size);
// A downloaded news picture, its header checked and decoded as the news
// window does; the first byte picks the texture scale.
int picture(const std::uint8_t* data, std::size_t size);

struct Entry {
    std::string_view name;
    Harness run;
};
inline constexpr Entry all[] = {{"catalogue", catalogue}, {"cipher", cipher},       {"stores", stores},
                                {"records", records},     {"worker", worker},       {"particles", particles},
                                {"atlas", atlas},         {"feed", feed},           {"picture", picture}};

}  // namespace fuzz
