#pragma once

#include "platform/display/Handle.h"
#include "platform/net/HttpClient.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Game;

// One picture of a news: the file's base name and the link it opens (empty: none).
struct PlikNiusa {
    std::string plik;
    std::string href;
};

struct Nius {
    std::int64_t id = 0;
    std::string dataStart;
    std::string dataEnd;
    std::vector<PlikNiusa> pliki;
};

// The news feed: fetched once per run from the news server, one second after
// the start; the news still current and never shown on this device go to
// Game::pokazNiusy. The ids shown are kept in the store "niusy". Every
// failure is silent and leaves the store as it was.
//
// The feed comes from outside and is checked before use: at most
// kMaksBajtowFeedu bytes, kMaksNiusow news and kMaksObrazkow pictures a
// news; a news without a whole-number id (an absent id is 0) or without a
// picture is left out; a picture name other than [A-Za-z0-9_-]{1,64} is
// left out (it only ever names a file on the server, never a local path);
// a link that is not a plain web address (platform::isWebLink) is dropped.
class ManagerNewsow {
public:
    static constexpr const char* kStore = "niusy";
    static constexpr const char* kKlucz = "newsyID";
    static constexpr const char* kSciezkaFeedu = "/gizmaro/news/xml/news.xml";
    static constexpr const char* kFolderObrazkow = "/gizmaro/news/pliki/";
    static constexpr std::size_t kMaksBajtowFeedu = 64u << 10;
    static constexpr std::size_t kMaksBajtowObrazka = 4u << 20;
    static constexpr int kMaksBokObrazka = 2048;  // pixels
    static constexpr std::size_t kMaksNiusow = 20;
    static constexpr std::size_t kMaksObrazkow = 10;
    // One budget for everything the news window holds, all its pictures
    // together. Decoded: 16 MiB, 4 Mi pixels, some 13,000 rows of the area's
    // width at texture scale 1 and 8,000 at 1.6 (17 screens of news and more),
    // a small part of what a phone lets the game have; a picture keeps only
    // the columns the area shows. Downloaded: as much again.
    static constexpr std::size_t kBudzetPikseli = 16u << 20;
    static constexpr std::size_t kBudzetPobierania = 16u << 20;
    static constexpr long kLimitCzasuMs = 15000;
    static constexpr long kLimitPolaczeniaMs = 10000;

    static ManagerNewsow& instance();

    // The news server's base address (the build setting GIZMARO_NEWS_SERVER);
    // empty: no news.
    std::string adresSerwera;
    // Time limits of every request, the feed's and the pictures'.
    long limitCzasuMs = kLimitCzasuMs;
    long limitPolaczeniaMs = kLimitPolaczeniaMs;

    // Starts the one fetch of this run; later calls do nothing.
    void pobierzNiusy(Game& game);
    // The ids of niusyDoPokazania follow the ids stored so far; written at once.
    void zapiszPokazane();
    // Only the first `ile` of niusyDoPokazania were shown after all: the store
    // holds the ids it held before zapiszPokazane and theirs (none: the store
    // as it was); written at once. Does nothing before zapiszPokazane.
    void ograniczPokazane(std::size_t ile);

    const std::vector<Nius>& wszystkieNiusy() const { return wszystkieNiusy_; }
    const std::vector<Nius>& niusyDoPokazania() const { return niusyDoPokazania_; }

    // The checked news of a feed text, in feed order; none for a text that is not XML.
    static std::vector<Nius> czytajFeed(const std::string& tekst);
    // Appends the news of a feed text to wszystkieNiusy.
    void parsujXML(const std::string& tekst);
    // 00:00 local time of the day "DD?MM?YYYY", in ms since the epoch; none
    // when the text is not such a date of the calendar.
    static std::optional<std::int64_t> parsujDate(const std::string& data);
    bool czyPokazany(std::int64_t id) const;
    // Appends to niusyDoPokazania the news not shown before whose end date lies after `terazMs`.
    void wybierzNiusy(std::int64_t terazMs);
    static bool poprawnaNazwaPliku(const std::string& plik);
    // The address of a picture for a texture scale (1, 1.2, 1.6 give _10, _12, _16).
    std::string adresObrazka(const std::string& plik, double skalaTekstur) const;
    platform::HttpClient::Limits limity(std::size_t maksBajtow) const;

    // As a new process would find it. Tests only.
    void zapomnij();

private:
    ManagerNewsow();
    void onComplete(const platform::HttpResponse& odpowiedz);
    // Stores the ids of the first `ile` chosen news after those stored now.
    void zapiszIdy(std::size_t ile);
    std::string baza() const;

    platform::Handle<Game> game_;
    std::unique_ptr<platform::HttpClient> klient_;
    bool pobrane_ = false;
    std::vector<Nius> wszystkieNiusy_;
    std::vector<Nius> niusyDoPokazania_;
    // newsyID as zapiszPokazane found it (null: absent); the save to undo.
    std::optional<nlohmann::json> przedZapisem_;
};
