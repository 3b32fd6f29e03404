/*
 * Turns elements, forces and force poses into bytes and back. The bytes carry no field tags, so
 * the order of the calls is the format: a writer and its reader must change together. The two
 * force readers check their reals before returning, while czytajPrzeszkody leaves that to its
 * caller. jakPoPrzeslaniu runs the element pair back to back, so a sender can work with the very
 * values the receiver gets.
 */
#include "workerSystem/Rekordy.h"

#include "math/Konwersja.h"
#include "platform/physics/Finite.h"

#include <string>

namespace {

// The text handed on names the record, its id and the field, as in "element 7 posX".
void skonczona(double v, const char* rekord, std::int32_t id, const char* pole) {
    platform::physics::finite(v, std::string(rekord) + " " + std::to_string(id) + " " + pole);
}

}  // namespace

#include <cfloat>
#include <cmath>

namespace {

// Past the float range a value travels as an infinite float, which the
// receiving side refuses; the cast itself would be undefined there.
float naFloat(double v) {
    // Infinities and NaN skip this branch, since casting them to float is defined and keeps them.
    // A finite 1e39 lands here and becomes infinity.
    if (std::isfinite(v) && std::fabs(v) > double(FLT_MAX)) return (v > 0 ? HUGE_VALF : -HUGE_VALF);
    return static_cast<float>(v);
}

}  // namespace

double Rekordy::jakWRekordzie(double v) { return naFloat(v); }

void Rekordy::zapiszPrzeszkody(platform::ByteBuffer& bufor, std::span<const RekordPrzeszkody> przeszkody) {
    bufor.clear();
    // The count must go first: records differ in length, through the class name and the optional
    // pair, so it cannot be worked out from the size.
    bufor.writeShort(static_cast<std::int32_t>(przeszkody.size()));
    for (const RekordPrzeszkody& r : przeszkody) {
        bufor.writeShort(r.id);
        bufor.writeName(r.klasa);
        bufor.writeFloat(naFloat(r.posX));
        bufor.writeFloat(naFloat(r.posY));
        bufor.writeFloat(naFloat(r.posRot));
        bufor.writeFloat(naFloat(r.skala));
        bufor.writeShort(r.warstwa);
        bufor.writeShort(r.idObiektPowiazany);
        // This flag tells the reader whether two more floats follow. Writing them without it would
        // shift every later record.
        bufor.writeShort(r.dodatkowaAkcja ? 1 : 0);
        if (r.dodatkowaAkcja) {
            bufor.writeFloat(static_cast<float>(r.dodatkowaWartoscX));
            bufor.writeFloat(static_cast<float>(r.dodatkowaWartoscY));
        }
    }
}

// Appends to the vector without clearing it, so records already there stay in front.
void Rekordy::czytajPrzeszkody(platform::ByteBuffer& bufor, std::vector<RekordPrzeszkody>& przeszkody) {
    bufor.setPosition(0);
    const int n = bufor.readShort();
    for (int i = 0; i < n; ++i) {
        // A fresh record each turn leaves the extra values at 0 when the flag is unset, and they
        // then pass sprawdz.
        RekordPrzeszkody r;
        r.id = bufor.readShort();
        bufor.readName(r.klasa);
        r.posX = bufor.readFloat();
        r.posY = bufor.readFloat();
        r.posRot = bufor.readFloat();
        r.skala = bufor.readFloat();
        r.warstwa = bufor.readShort();
        r.idObiektPowiazany = bufor.readShort();
        r.dodatkowaAkcja = bufor.readShort() == 1;
        if (r.dodatkowaAkcja) {
            r.dodatkowaWartoscX = bufor.readFloat();
            r.dodatkowaWartoscY = bufor.readFloat();
        }
        przeszkody.push_back(std::move(r));
    }
}

// For example, an id of 70000 comes back as 4464 (70000 - 65536), and 0.1 as about 0.1000000015.
std::vector<RekordPrzeszkody> Rekordy::jakPoPrzeslaniu(std::span<const RekordPrzeszkody> przeszkody) {
    platform::ByteBuffer bufor;
    zapiszPrzeszkody(bufor, przeszkody);
    std::vector<RekordPrzeszkody> przeczytane;
    czytajPrzeszkody(bufor, przeczytane);
    return przeczytane;
}

void Rekordy::zapiszSile(platform::ByteBuffer& bufor, std::int32_t id, std::string_view klasa, double x, double y) {
    bufor.clear();
    bufor.writeShort(id);
    bufor.writeName(klasa);
    bufor.writeFloat(static_cast<float>(x));
    bufor.writeFloat(static_cast<float>(y));
}

RekordSily Rekordy::czytajSile(platform::ByteBuffer& bufor) {
    bufor.setPosition(0);
    RekordSily r;
    r.id = bufor.readShort();
    bufor.readName(r.klasa);
    r.x = bufor.readFloat();
    r.y = bufor.readFloat();
    // A real that is not finite throws here, so the caller never receives the record.
    sprawdz(r);
    return r;
}

void Rekordy::zapiszUsunSile(platform::ByteBuffer& bufor, std::int32_t id) {
    bufor.clear();
    bufor.writeShort(id);
}

std::int32_t Rekordy::czytajUsunSile(platform::ByteBuffer& bufor) {
    bufor.setPosition(0);
    return bufor.readShort();
}

void Rekordy::zapiszPozycjeSily(platform::ByteBuffer& bufor, const PozycjaSily& p) {
    bufor.clear();
    bufor.writeShort(p.id);
    bufor.writeFloat(static_cast<float>(p.x));
    bufor.writeFloat(static_cast<float>(p.y));
    bufor.writeFloat(static_cast<float>(p.rotation));
}

PozycjaSily Rekordy::czytajPozycjeSily(platform::ByteBuffer& bufor) {
    bufor.setPosition(0);
    PozycjaSily p;
    p.id = bufor.readShort();
    p.x = bufor.readFloat();
    p.y = bufor.readFloat();
    p.rotation = bufor.readFloat();
    sprawdz(p);
    return p;
}

// The extra values are checked whether or not dodatkowaAkcja is set. The first bad field throws,
// so only that one is named.
void Rekordy::sprawdz(const RekordPrzeszkody& r) {
    skonczona(r.posX, "element", r.id, "posX");
    skonczona(r.posY, "element", r.id, "posY");
    skonczona(r.posRot, "element", r.id, "posRot");
    skonczona(r.skala, "element", r.id, "skala");
    skonczona(r.dodatkowaWartoscX, "element", r.id, "dodatkowaWartoscX");
    skonczona(r.dodatkowaWartoscY, "element", r.id, "dodatkowaWartoscY");
}

void Rekordy::sprawdz(const RekordSily& r) {
    skonczona(r.x, "force", r.id, "x");
    skonczona(r.y, "force", r.id, "y");
}

void Rekordy::sprawdz(const PozycjaSily& p) {
    skonczona(p.x, "force", p.id, "x");
    skonczona(p.y, "force", p.id, "y");
    skonczona(p.rotation, "force", p.id, "rotation");
}
