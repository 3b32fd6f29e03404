#pragma once

#include <string>
#include <vector>

// The hit sounds several kinds share; a hit above 0.5 plays one of its
// kind's list at random.
class DzwiekiUderzen {
public:
    // Wood: the wooden boxes, the pallet, both explosives, the bear balloon
    // and the hook.
    static inline const std::vector<std::string> DREWNO = {"64933517", "42073566", "42073580", "42073581"};
    // Metal: the steel boxes.
    static inline const std::vector<std::string> METAL = {"Metal_Barrel_Impact", "METAL-CRASH"};
};
