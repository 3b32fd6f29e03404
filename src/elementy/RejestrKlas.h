#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Classes by qualified class-name text. Element texts separate the package
// from the class with "::", force texts with "."; both forms of one name find
// the same entry.
template <class Fabryka>
class RejestrKlas {
public:
    void zarejestruj(std::string_view nazwa, Fabryka fabryka) { klasy_[normalizuj(nazwa)] = std::move(fabryka); }
    bool ma(std::string_view nazwa) const { return klasy_.count(normalizuj(nazwa)) > 0; }
    // Throws std::out_of_range naming the text when nothing is registered.
    const Fabryka& znajdz(std::string_view nazwa) const {
        const auto found = klasy_.find(normalizuj(nazwa));
        if (found == klasy_.end()) {
            throw std::out_of_range("no class registered as " + std::string(nazwa));
        }
        return found->second;
    }

    // Every registered name, in the "." form, in name order.
    std::vector<std::string> nazwy() const {
        std::vector<std::string> out;
        for (const auto& [nazwa, fabryka] : klasy_) out.push_back(nazwa);
        return out;
    }

    static std::string normalizuj(std::string_view nazwa) {
        std::string out;
        out.reserve(nazwa.size());
        for (std::size_t i = 0; i < nazwa.size(); ++i) {
            if (nazwa[i] == ':' && i + 1 < nazwa.size() && nazwa[i + 1] == ':') {
                out += '.';
                ++i;
            } else {
                out += nazwa[i];
            }
        }
        return out;
    }

private:
    std::map<std::string, Fabryka> klasy_;
};
