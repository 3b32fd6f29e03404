#pragma once

#include "platform/worker/ByteBuffer.h"
#include "platform/worker/Channel.h"
#include "platform/worker/Message.h"
#include "workerSystem/Rekordy.h"
#include "workerSystem/SimulationWorker.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace platform::physics {
class Body;
}

// Small element and force kinds registered for the worker tests only.
namespace rodzaje {
inline const std::string PILKA = "com.zembrikon.elementy.dynamiczne::Pilka";
inline const std::string BLOK = "test.statyczne::Blok";          // static 200 x 20, dead surface
inline const std::string SKRZYNKA = "test.dynamiczne::Skrzynka";  // dynamic 20 x 20, destructible at 50
inline const std::string ZEPSUTA = "test.dynamiczne::Zepsuta";    // constructor throws
inline const std::string ZLY_RESET = "test.dynamiczne::ZlyReset"; // reset throws
inline const std::string KRUCHA = "test.dynamiczne::Krucha";      // a box whose takeHit throws
inline const std::string WAHADLO = "test.dynamiczne::Wahadlo";    // hangs from the anchor by a weak joint once linked
inline const std::string ZLE_WIAZANIE = "test.dynamiczne::ZleWiazanie";  // its link adds a joint, then throws
inline const std::string SPREZYNA = "test.sily.Sprezyna";         // kinematic box, throws what touches it up
inline const std::string POLE = "test.sily.Pole";                 // shapeless; counts its deformer builds
inline const std::string STALOWA = "test.dynamiczne::Stalowa";    // dynamic 20 x 20 steel box
// Dynamic steel "przeszkoda-dynamiczna" 20 x 20 that owns one link body
// (dynamic, steel, "dynamiczna", named "ogniwo") 40 px below it: in the space,
// never in the element list, as the links of ropes and chains are.
inline const std::string Z_OGNIWEM = "test.dynamiczne::ZOgniwem";

// A kinematic 20 x 20 box of the given typ whose update moves it 10 px right.
std::string ruchoma(const std::string& typ);
// A dynamic 20 x 20 box of the given typ, not steel.
std::string dynamiczna(const std::string& typ);
inline const std::vector<std::string> TYPY = {"przeszkoda", "statyk", "dynamiczna", "przeszkoda-dynamiczna", "noHit"};

void zarejestruj();
int& liczbaDeformatorow();

RekordPrzeszkody rekord(int id, const std::string& klasa, double x, double y, double rot = 0, double skala = 1);
}  // namespace rodzaje

// A worker end driven directly on the test thread: messages in, reports out.
class SesjaWorkera {
public:
    SesjaWorkera();

    void wyslij(int code, std::initializer_list<double> values = {});
    void wyslijRekord(int code, const platform::ByteBuffer& rekord);
    void zbuduj(const std::vector<RekordPrzeszkody>& rekordy, double wysokosc = 480);
    void dodajSile(int id, const std::string& klasa, double x, double y);
    // UPDATE_FORCE: the force's new pose (the rotation travels as a 32-bit float).
    void ustawSile(int id, double x, double y, double rot);
    // Every report sent since the last call.
    std::vector<platform::Message> odbierz();
    std::vector<int> kody();

    SimulationWorker& worker() { return *worker_; }
    // The first body in the space whose object is named `nazwa`.
    platform::physics::Body* cialo(const std::string& nazwa);
    ScenaFizyki& scena();

    std::shared_ptr<platform::Channel> doMain = std::make_shared<platform::Channel>();
    std::shared_ptr<platform::ByteBuffer> bajty = std::make_shared<platform::ByteBuffer>();

private:
    std::unique_ptr<SimulationWorker> worker_;
};

// One decoded positions frame.
struct Ramka {
    struct Cialo {
        int id;
        float x, y, rot, skala;
    };
    std::vector<Cialo> ciala;
    float vx = 0, vy = 0;
    static Ramka czytaj(const platform::Message& m);
    const Cialo* znajdz(int id) const;
};
