#pragma once

#include "support/LoopbackHttpServer.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

inline constexpr const char* kNewsFeedPath = "/gizmaro/news/xml/news.xml";

// The path of a picture at texture scale 1.
inline std::string newsPicturePath(const std::string& plik) { return "/gizmaro/news/pliki/" + plik + "_10.png"; }

// The name of picture `picture` of news `news`, both counted from 0.
inline std::string newsPictureName(int news, int picture) {
    return "p" + std::to_string(news) + "_" + std::to_string(picture);
}

// A feed of `news` current news (ids 1, 2, ...), each of `perNews` pictures.
inline std::string newsFeed(int news, int perNews) {
    std::string xml = "<?xml version=\"1.0\"?><niusy>";
    for (int n = 0; n < news; ++n) {
        xml += "<news id=\"" + std::to_string(n + 1) + "\" dataStart=\"01.01.2020\" dataEnd=\"31.12.2099\">";
        for (int p = 0; p < perNews; ++p) xml += "<img plik=\"" + newsPictureName(n, p) + "\"/>";
        xml += "</news>";
    }
    return xml + "</niusy>";
}

// Serves that feed, every picture of it with the bytes `png`.
inline void serveNews(LoopbackHttpServer& server, int news, int perNews, const std::string& png) {
    server.route(kNewsFeedPath, "200 OK", newsFeed(news, perNews));
    for (int n = 0; n < news; ++n)
        for (int p = 0; p < perNews; ++p) server.route(newsPicturePath(newsPictureName(n, p)), "200 OK", png);
}

// Serves every file under `root` at its path there ("/gizmaro/news/...").
inline void serveFolder(LoopbackHttpServer& server, const std::filesystem::path& root) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        server.route("/" + std::filesystem::relative(e.path(), root).generic_string(), "200 OK", bytes.str());
    }
}

}  // namespace testsupport
