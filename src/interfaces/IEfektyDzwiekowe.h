#pragma once

#include <string>

// Effect sounds as the element views play them: the sound manager in the
// game, a recorder in tests.
class IEfektyDzwiekowe {
public:
    virtual ~IEfektyDzwiekowe() = default;
    // The effects volume (the sound manager's soundsVOL).
    virtual double soundsVOL() const = 0;
    // Registers `id` as an effect made from the asset sound of that name
    // (once) and plays it once at `glosnosc`.
    virtual void zagrajEfekt(const std::string& id, double glosnosc) = 0;
};
