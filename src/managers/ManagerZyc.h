#pragma once

#include <functional>
#include <optional>
#include <vector>

class IWidokZyc;

// One battery pick-up of one board; two records name the same battery when
// all four fields are equal, the position as a pick-up on the board holds it
// (32 bits): records are made from the pick-up's position, and stores of
// every version hold such values, widened or not.
struct RekordBaterii {
    unsigned bateriaPlansza = 0;  // 1-based board number
    unsigned bateriaSet = 0;
    double bateriaX = 0.0;
    double bateriaY = 0.0;

    bool operator==(const RekordBaterii& o) const {
        return bateriaPlansza == o.bateriaPlansza && bateriaSet == o.bateriaSet &&
               static_cast<float>(bateriaX) == static_cast<float>(o.bateriaX) &&
               static_cast<float>(bateriaY) == static_cast<float>(o.bateriaY);
    }
};

// The player's energy (0..80), regenerating one unit per 6 minutes from the
// saved time stamp, in the store "lifes". Nothing happens before the load.
class ManagerZyc {
public:
    static constexpr double kPierwszeZycia = 60.0;
    static constexpr double kMaksZycia = 80.0;
    static constexpr double kMsNaJednostke = 6.0 * 60000.0;

    static ManagerZyc& instance();

    // The current screen, when it shows energy; set by the load.
    using BiezacyWidok = std::function<IWidokZyc*()>;

    // Loads the store (once, one second after the game starts).
    void wczytajIleZyc(BiezacyWidok biezacyWidok);
    // Regeneration up to now, then saves and refreshes the play screen.
    void aktualizujZycia();
    // In memory only, kept in 0..80; saved by the next update.
    void dodajZycia(double ile);
    // Pays the batteries of the won attempt, once each ever.
    void zatwierdzZebrane();

    bool wczytane() const { return life.has_value(); }
    // 0 before the load.
    double ileZyc() const { return life.value_or(0.0); }

    std::optional<double> life;
    double lifeCzasZapisu = 0.0;
    std::vector<RekordBaterii> zuzyteBaterie;
    std::vector<RekordBaterii> zebraneBaterie;
    double zebraneZycia = 0.0;

    // Forgets the loaded state, as a new process would. Tests only.
    void zapomnij();

private:
    ManagerZyc() = default;

    BiezacyWidok _game;
};
