#include "Harnesses.h"
#include "Input.h"

#include "managers/ManagerNewsow.h"
#include "platform/display/PngDecoder.h"
#include "ui/OknoNewsy.h"

#include <string>
#include <string_view>

namespace fuzz {

int feed(const std::uint8_t* data, std::size_t size) {
    ManagerNewsow& newsy = ManagerNewsow::instance();
    newsy.zapomnij();
    newsy.parsujXML(std::string(data, data + size));
    for (const Nius& n : newsy.wszystkieNiusy()) {
        ManagerNewsow::parsujDate(n.dataStart);
        ManagerNewsow::parsujDate(n.dataEnd);
    }
    // The news chosen as on 1 January 2030, and the addresses of their pictures.
    newsy.wybierzNiusy(1'893'456'000'000);
    for (const Nius& n : newsy.niusyDoPokazania())
        for (const PlikNiusa& p : n.pliki)
            for (double skala : {1.0, 1.2, 1.6}) newsy.adresObrazka(p.plik, skala);
    newsy.zapomnij();
    return 0;
}

int picture(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    static constexpr double kSkale[] = {1.0, 1.2, 1.6};
    const double skala = kSkale[in.byte() % 3];
    const auto bytes = in.bytes(size);
    const std::string_view png(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // As the news window takes a downloaded picture: its header, the columns it keeps, then the decoding.
    std::string blad;
    const std::optional<platform::PngHeader> naglowek =
        platform::readPngHeader(png, ManagerNewsow::kMaksBokObrazka, blad);
    if (!naglowek) return 0;
    platform::decodePng(png, ManagerNewsow::kMaksBokObrazka, OknoNewsy::widoczneKolumny(naglowek->width, skala), blad);
    return 0;
}

}  // namespace fuzz
