#pragma once

#include "elementy/Przeszkoda_Fizyka.h"

#include <string>

// The link body of a rope or chain: one dynamic box `szerOgniwa` wide and
// `dlugoscOgniwa` long, its length along the body's local y axis, centred on
// the body's origin. Only rope and chain builders make links; they place
// them, join them and restart them. A link is not in the scene's element
// list and has no contact type, so it is never rated for a hit and no field
// or blast acts on it; it is in every positions frame under its own id.
class Ogniwo_Fizyka : public Przeszkoda_Fizyka {
public:
    Ogniwo_Fizyka(SimulationWorker* simulationWorker, int id, double posX, double posY, double kat, double skala,
                  int idObiektPowiazany, double szerOgniwa, double dlugoscOgniwa,
                  const platform::physics::Material& material, const std::string& typ);

    double szerOgniwa;
    double dlugoscOgniwa;
};
