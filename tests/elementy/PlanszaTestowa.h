/*
 * Gives views a board to act on with no game behind it. Most calls append their name, in call
 * order, to one shared log, while a request for an extra obstacle keeps its whole record in a list
 * of its own. The two queries answer from public fields that a test sets beforehand; by default no
 * reset is running and the communicator is null.
 */
#pragma once

#include "core/WorkerKomunikator.h"
#include "interfaces/IPlanszaWidokow.h"
#include "managers/DanePlansz.h"
#include "platform/display/Sprite.h"

#include <string>
#include <vector>

// A board stand-in that records what the views ask of it.
class PlanszaTestowa : public platform::Sprite, public IPlanszaWidokow {
public:
    bool czyTrwaReset() const override { return trwaReset; }
    void stopGry() override { wywolania.push_back("stopGry"); }
    void chwycSile(Sila_Widok&) override { wywolania.push_back("chwycSile"); }
    void pokazPierscien(Sila_Widok&) override { wywolania.push_back("pokazPierscien"); }
    void przesunPierscien(double x, double y) override {
        // The casts cut the fraction toward zero, so (12.9, -3.5) is logged as "przesunPierscien
        // 12 -3".
        wywolania.push_back("przesunPierscien " + std::to_string(static_cast<int>(x)) + " " +
                            std::to_string(static_cast<int>(y)));
    }
    WorkerKomunikator* komunikator() override { return link; }
    void odbijPilke() override { wywolania.push_back("odbijPilke"); }
    void odswiezBaterie() override { wywolania.push_back("odswiezBaterie"); }
    void utworzPrzeszkodeBezWarstwy(const DanePrzeszkody& rekord) override { dodatkowe.push_back(rekord); }
    void zdejmijZniszczony(Przeszkoda_Widok&) override { wywolania.push_back("zdejmijZniszczony"); }

    bool trwaReset = false;
    WorkerKomunikator* link = nullptr;
    std::vector<std::string> wywolania;
    std::vector<DanePrzeszkody> dodatkowe;
};
