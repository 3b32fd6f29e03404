/*
 * Downloads one XML feed, turns it into checked records and picks the news to put in front of the
 * player. pobierzNiusy sends the request; its answer runs parsujXML, wybierzNiusy and
 * Game::pokazNiusy in that order, each working on the list the step before it filled. Choosing
 * writes nothing: ids reach the store through zapiszPokazane, and ograniczPokazane can then take
 * back part of that save from the snapshot in przedZapisem_.
 */
#include "managers/ManagerNewsow.h"

#include "BuildSettings.h"
#include "core/Game.h"
#include "math/Konwersja.h"
#include "platform/app/Links.h"
#include "platform/clock/Clock.h"
#include "platform/store/Store.h"

#include <pugixml.hpp>

#include <cmath>
#include <ctime>

namespace {

platform::Store& zapisLokalny() { return platform::Store::open(ManagerNewsow::kStore); }

// The caller must keep od + ile within the text. An empty range gives true, which is why calkowita
// tests for missing digits itself.
bool cyfry(const std::string& s, std::size_t od, std::size_t ile) {
    for (std::size_t i = od; i < od + ile; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

int liczba(const std::string& s, std::size_t od, std::size_t ile) { return std::stoi(s.substr(od, ile)); }

// A whole number of at most 15 digits with an optional minus: exact in the
// store's JSON numbers.
std::optional<std::int64_t> calkowita(const std::string& s) {
    const std::size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
    // An empty text and a lone "-" both have a size equal to start and are refused. Fifteen digits
    // stay below 2^53, so the comparison as double in czyPokazany is exact and std::stoll cannot
    // overflow.
    if (s.size() == start || s.size() - start > 15 || !cyfry(s, start, s.size() - start)) return std::nullopt;
    return std::stoll(s);
}

}  // namespace

ManagerNewsow& ManagerNewsow::instance() {
    static ManagerNewsow manager;
    return manager;
}

ManagerNewsow::ManagerNewsow() { zapomnij(); }

// The constructor runs this too, so a fresh and a reset manager start alike. Address and limits
// return to their defaults, so a test sets its own after this call; the stored ids are not
// touched.
void ManagerNewsow::zapomnij() {
    klient_.reset();
    game_ = {};
    pobrane_ = false;
    wszystkieNiusy_.clear();
    niusyDoPokazania_.clear();
    przedZapisem_.reset();
    adresSerwera = build_settings::newsServer;
    limitCzasuMs = kLimitCzasuMs;
    limitPolaczeniaMs = kLimitPolaczeniaMs;
}

std::string ManagerNewsow::baza() const {
    std::string b = adresSerwera;
    while (!b.empty() && b.back() == '/') b.pop_back();
    return b;
}

platform::HttpClient::Limits ManagerNewsow::limity(std::size_t maksBajtow) const {
    platform::HttpClient::Limits l;
    l.timeoutMs = limitCzasuMs;
    l.connectTimeoutMs = limitPolaczeniaMs;
    l.maxBytes = maksBajtow;
    return l;
}

void ManagerNewsow::pobierzNiusy(Game& game) {
    if (pobrane_) return;
    // Set before the address is checked, so an empty or refused address also uses up the one fetch
    // of the run.
    pobrane_ = true;
    game_ = game.handle<Game>();
    zapisLokalny();
    const std::string adres = baza() + kSciezkaFeedu;
    if (adresSerwera.empty() || !platform::isWebLink(adres)) return;
    klient_ = std::make_unique<platform::HttpClient>(limity(kMaksBajtowFeedu));
    // The callback keeps a bare this, which holds because the manager is a function-local static;
    // the game may be gone by then and is asked for through its handle.
    klient_->get(adres, [this](const platform::HttpResponse& odpowiedz) { onComplete(odpowiedz); });
}

void ManagerNewsow::onComplete(const platform::HttpResponse& odpowiedz) {
    if (!odpowiedz.ok()) return;
    parsujXML(odpowiedz.body);
    wybierzNiusy(platform::Clock::current().wallMillis());
    if (niusyDoPokazania_.empty()) return;
    if (Game* g = game_.get()) g->pokazNiusy(niusyDoPokazania_);
}

bool ManagerNewsow::poprawnaNazwaPliku(const std::string& plik) {
    if (plik.empty() || plik.size() > 64) return false;
    for (char c : plik)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

std::vector<Nius> ManagerNewsow::czytajFeed(const std::string& tekst) {
    std::vector<Nius> niusy;
    if (tekst.size() > kMaksBajtowFeedu) return niusy;
    pugi::xml_document dokument;
    // pugixml reads no DTD and resolves no entity beyond the five of XML.
    if (!dokument.load_buffer(tekst.data(), tekst.size(), pugi::parse_default)) return niusy;
    const pugi::xml_node korzen = dokument.document_element();
    // The limit counts accepted news, so left-out ones take no place.
    for (pugi::xml_node n = korzen.child("news"); n && niusy.size() < kMaksNiusow; n = n.next_sibling("news")) {
        Nius nius;
        if (const pugi::xml_attribute id = n.attribute("id")) {
            const std::optional<std::int64_t> wartosc = calkowita(id.value());
            if (!wartosc) continue;
            nius.id = *wartosc;
        }
        nius.dataStart = n.attribute("dataStart").value();
        nius.dataEnd = n.attribute("dataEnd").value();
        for (pugi::xml_node img = n.child("img"); img && nius.pliki.size() < kMaksObrazkow;
             img = img.next_sibling("img")) {
            PlikNiusa plik{img.attribute("plik").value(), img.attribute("href").value()};
            if (!poprawnaNazwaPliku(plik.plik)) continue;
            if (!platform::isWebLink(plik.href)) plik.href.clear();
            nius.pliki.push_back(std::move(plik));
        }
        if (!nius.pliki.empty()) niusy.push_back(std::move(nius));
    }
    return niusy;
}

void ManagerNewsow::parsujXML(const std::string& tekst) {
    std::vector<Nius> niusy = czytajFeed(tekst);
    wszystkieNiusy_.insert(wszystkieNiusy_.end(), niusy.begin(), niusy.end());
}

std::optional<std::int64_t> ManagerNewsow::parsujDate(const std::string& data) {
    if (data.size() != 10 || !cyfry(data, 0, 2) || !cyfry(data, 3, 2) || !cyfry(data, 6, 4)) return std::nullopt;
    std::tm dzien{};
    dzien.tm_mday = liczba(data, 0, 2);
    dzien.tm_mon = liczba(data, 3, 2) - 1;
    dzien.tm_year = liczba(data, 6, 4) - 1900;
    dzien.tm_isdst = -1;
    // mktime rewrites its argument, so the copy keeps what the text said: "31.02.2023" comes back
    // as day 3 of month index 2 and fails the comparison.
    const std::tm podany = dzien;
    const std::time_t t = std::mktime(&dzien);
    // mktime carries day 32 or month 13 over; such a text is no date.
    if (t == static_cast<std::time_t>(-1) || dzien.tm_mday != podany.tm_mday || dzien.tm_mon != podany.tm_mon ||
        dzien.tm_year != podany.tm_year)
        return std::nullopt;
    return static_cast<std::int64_t>(t) * 1000;
}

bool ManagerNewsow::czyPokazany(std::int64_t id) const {
    const nlohmann::json pokazane = zapisLokalny().get(kKlucz);
    if (!pokazane.is_array()) return false;
    for (const nlohmann::json& v : pokazane)
        if (v.is_number() && v.get<double>() == static_cast<double>(id)) return true;
    return false;
}

// The end is 00:00 of dataEnd, so a news is last chosen on the day before it; a missing or
// malformed end date leaves it out. A second call with no save in between would add the same news
// again.
void ManagerNewsow::wybierzNiusy(std::int64_t terazMs) {
    for (const Nius& n : wszystkieNiusy_) {
        const std::optional<std::int64_t> koniec = parsujDate(n.dataEnd);
        if (koniec && *koniec > terazMs && !czyPokazany(n.id)) niusyDoPokazania_.push_back(n);
    }
}

void ManagerNewsow::zapiszPokazane() { zapiszIdy(niusyDoPokazania_.size()); }

// With [4] stored and 7, 8, 9 chosen, zapiszPokazane stores [4, 7, 8, 9]; ile = 2 then puts [4]
// back and appends again, giving [4, 7, 8].
void ManagerNewsow::ograniczPokazane(std::size_t ile) {
    if (!przedZapisem_ || ile >= niusyDoPokazania_.size()) return;
    platform::Store& zapis = zapisLokalny();
    if (ile == 0) {
        // Null stands for an absent key, so undoing removes the key instead of storing a null.
        if (przedZapisem_->is_null()) zapis.remove(kKlucz);
        else zapis.set(kKlucz, *przedZapisem_);
        przedZapisem_.reset();
        zapis.flush();
        return;
    }
    // zapiszIdy appends to what is stored and takes a new snapshot, so the earlier value must be
    // back first.
    zapis.set(kKlucz, *przedZapisem_);
    zapiszIdy(ile);
}

void ManagerNewsow::zapiszIdy(std::size_t ile) {
    platform::Store& zapis = zapisLokalny();
    nlohmann::json pokazane = zapis.get(kKlucz);
    przedZapisem_ = pokazane;
    if (!pokazane.is_array()) {
        if (!pokazane.is_null()) zapis.keepUnreadable(kKlucz);
        pokazane = nlohmann::json::array();
    }
    for (std::size_t i = 0; i < ile && i < niusyDoPokazania_.size(); ++i) pokazane.push_back(niusyDoPokazania_[i].id);
    zapis.set(kKlucz, std::move(pokazane));
    zapis.flush();
}

std::string ManagerNewsow::adresObrazka(const std::string& plik, double skalaTekstur) const {
    return baza() + kFolderObrazkow + plik + "_" + std::to_string(Konwersja::naInt32(std::round(skalaTekstur * 10))) +
           ".png";
}
