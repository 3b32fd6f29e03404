#pragma once

// Where each text of the tutorial's third bubble stands in it (from the
// bubble's top-left), on ordinary screens and on small ones ("_big"). The
// art script reads this table to fit each text to the room it has.
struct MiejsceTekstu {
    const char* nazwa;
    float x, y, xBig, yBig;
};

inline constexpr MiejsceTekstu MIEJSCA_TEKSTOW[] = {
    {"manual_tekst_1", 140, 80, 175, 100},
    {"manual_tekst_2", 144, 82, 178, 102},
    {"manual_tekst_3", 135, 66, 150, 80},
    {"manual_tekst_4", 137, 55, 165, 66},
};
