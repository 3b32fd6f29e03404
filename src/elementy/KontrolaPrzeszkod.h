#pragma once

#include "workerSystem/Rekordy.h"

#include <cstddef>
#include <string>
#include <vector>

// The one check of a board's element records that both halves run before
// they build anything, so that they refuse the same elements for the same
// reasons: the main side refuses a board with any refused element (naming
// the first), the worker leaves each one out with ERROR. A refused element
// is one that either half could not build, or would build as something the
// other half does not show:
// - a real that is not finite (the engine aborts on it);
// - a scale of 0 or less (scenery has no shape then, a box is not drawn);
// - a partner that is the element itself (no joint ties a body to itself);
// - a chimney whose smoke id (id x 100000) is 0 or does not fit 32 bits;
// - a beam or a hook whose partner is not on the board or is refused (it
//   would fall loose on one half and hang on the other).
// The records are taken as the worker reads them (Rekordy::jakPoPrzeslaniu).
class KontrolaPrzeszkod {
public:
    struct Odrzucona {
        std::size_t indeks;  // in the records given
        std::int32_t id;
        std::string powod;   // one line, naming the element
    };

    // The refused records in record order; empty when every one may be built.
    static std::vector<Odrzucona> sprawdz(const std::vector<RekordPrzeszkody>& rekordy);
};
