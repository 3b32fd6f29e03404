/*
 * Supplies the worker tests with small elements and forces of known size, some of which fail on
 * purpose, and with a session that plays the main side. Constructing a SesjaWorkera puts the kinds
 * into the global registry under their class name plus "_Fizyka" and then creates the worker. Its
 * methods pack arguments into messages and hand them straight to the worker on the calling thread,
 * while the answers gather in doMain until odbierz() or kody() drains them. Ramka turns the bytes
 * of a positions report back into numbers.
 */
#include "RodzajeTestowe.h"

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/RejestrFizyki.h"
#include "elementy/Sila_Fizyka.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Space.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/ScenaFizyki.h"

#include <stdexcept>

using platform::physics::BodyType;
using platform::physics::Space;

namespace {

// The corners run from (0, 0) to (w, h), so the polygon is not centred on the body; the kinds that
// use it call wysrodkujPolygony() before utworzCialo().
std::vector<cpVect> prostokat(double w, double h) { return {{0, 0}, {w, 0}, {w, h}, {0, h}}; }

// Of the kinds here this one alone calls skalujPolygony(), so its shapes carry the record's scale:
// at scale 2 the area is 200 x 20 x 4 = 16000.
class Blok : public Przeszkoda_Fizyka {
public:
    Blok(SimulationWorker* w, int id, double x, double y, double r, double s) : Przeszkoda_Fizyka(w, id, x, y, r, s) {
        szer = 200;
        wys = 20;
        materialKsztaltow.elasticity = 0.0;
        polygony = {prostokat(szer, wys)};
        typ = "statyk";
        wysrodkujPolygony();
        // Has to come before utworzCialo(), so that the body is made from the scaled polygons.
        skalujPolygony();
        utworzCialo(BodyType::Static);
    }
};

// Leaves out skalujPolygony(), so the box keeps an area of 400 whatever scale its record names.
class Skrzynka : public Przeszkoda_Fizyka {
public:
    Skrzynka(SimulationWorker* w, int id, double x, double y, double r, double s)
        : Przeszkoda_Fizyka(w, id, x, y, r, s) {
        szer = 20;
        wys = 20;
        materialKsztaltow.elasticity = 0.0;
        polygony = {prostokat(szer, wys)};
        typ = "dynamiczna";
        zniszczalny = true;
        wysrodkujPolygony();
        utworzCialo(BodyType::Dynamic);
    }
};

// Takes typ and material from the caller, so a single class serves the steel box as well as one
// kind for each typ. Elasticity and zniszczalny stay as the base class sets them.
class Dynamiczna : public Przeszkoda_Fizyka {
public:
    Dynamiczna(const std::string& rodzaj, const std::string& tworzywo, SimulationWorker* w, int id, double x, double y,
               double r, double s)
        : Przeszkoda_Fizyka(w, id, x, y, r, s) {
        szer = 20;
        wys = 20;
        polygony = {prostokat(szer, wys)};
        typ = rodzaj;
        material = tworzywo;
        wysrodkujPolygony();
        utworzCialo(BodyType::Dynamic);
    }
};

// Derives from Obiekt_Fizyczny directly, so it has no element id or record of its own. Its polygon
// is already written around (0, 0) and needs no centring.
class Ogniwo : public Obiekt_Fizyczny {
public:
    explicit Ogniwo(SimulationWorker* w) : Obiekt_Fizyczny(w) {
        nazwa = "ogniwo";
        typ = "dynamiczna";
        material = "stal";
        polygony = {{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}};
        utworzCialo(BodyType::Dynamic);
    }
};

// The second body is added to the space by this class, which is why the constructor needs the
// Space and the generic fabryka() cannot build it. The owner must also put that body back on
// reset.
class ZOgniwem : public Dynamiczna {
public:
    ZOgniwem(Space& space, SimulationWorker* w, int id, double x, double y, double r, double s)
        : Dynamiczna("przeszkoda-dynamiczna", "stal", w, id, x, y, r, s), ogniwo_(w) {
        ogniwo_.polozenieIKat(x, y + 40, 0);
        space.add(ogniwo_.body);
    }
    void reset(Space& space) override {
        Dynamiczna::reset(space);
        // The link must leave its present space before it is added to the one passed in, as a body
        // belongs to one space at a time. Its pose is restored from the start position with the
        // same 40 px offset as in the constructor, and its speed is cleared, or it would start
        // again with the motion of the last attempt.
        ogniwo_.usunCialo();
        ogniwo_.polozenieIKat(posX, posY + 40, 0);
        ogniwo_.velocity(0, 0);
        space.add(ogniwo_.body);
    }

private:
    Ogniwo ogniwo_;
};

// A kinematic body is not moved by gravity, and no velocity is set here, so a change of x can be
// read as a count of update() calls: from 100, two calls give 120.
class Ruchoma : public Przeszkoda_Fizyka {
public:
    Ruchoma(const std::string& rodzaj, SimulationWorker* w, int id, double x, double y, double r, double s)
        : Przeszkoda_Fizyka(w, id, x, y, r, s) {
        szer = 20;
        wys = 20;
        polygony = {prostokat(szer, wys)};
        typ = rodzaj;
        wysrodkujPolygony();
        utworzCialo(BodyType::Kinematic);
    }
    void update() override { polozenieIKat(body.position().x + 10, body.position().y, 0); }
};

// Throws before any base code runs, so whatever state is cleared after such a failure was cleared
// by the caller.
class ZlyReset : public Skrzynka {
public:
    using Skrzynka::Skrzynka;
    void reset(Space&) override { throw std::runtime_error("reset failed"); }
};

// takeHit() is reached from contact handling, so this exception is raised while the engine is in
// the middle of a step.
class Krucha : public Skrzynka {
public:
    using Skrzynka::Skrzynka;
    void takeHit(double) override { throw std::runtime_error("hit failed"); }
};

class Wahadlo : public Skrzynka {
public:
    Wahadlo(SimulationWorker* w, int id, double x, double y, double r, double s) : Skrzynka(w, id, x, y, r, s) {
        // The Skrzynka constructor has already created the body under typ "dynamiczna"; these two
        // assignments change how the finished object is treated afterwards.
        typ = "przeszkoda-dynamiczna";
        zniszczalny = false;
    }
    void powiazObiekty(Przeszkoda_Fizyka* partner) override {
        Przeszkoda_Fizyka::powiazObiekty(partner);
        Space& space = scenaFizyki->space();
        // The anchor point lies 40 px above the body's centre (y grows downwards) and both length
        // limits are 40, so the joint starts at its exact length and is loaded by the weight
        // alone.
        joint_ = platform::physics::Joint::distance(scenaFizyki->kotwica(), body, body.position() + cpv(0, -40),
                                                    cpvzero, 40, 40);
        joint_->setBreakForce(1.0);  // far below the weight it carries
        space.add(*joint_);
        sluchacz_ = space.addBreakListener([this](platform::physics::Joint& j) {
            // The listener hears of joints breaking anywhere in the space, so it must compare
            // addresses before it reports this one.
            if (&j == joint_.get()) {
                simulationWorker->sendToMain(MessageType::JOINT_BROKEN, {double(id), -1, double(id)});
            }
        });
    }

private:
    std::unique_ptr<platform::physics::Joint> joint_;
    platform::physics::Space::Subscription sluchacz_;
};

// The joint is already in the space when the exception leaves, which gives the caller a link that
// is half made. The element still owns the joint.
class ZleWiazanie : public Skrzynka {
public:
    using Skrzynka::Skrzynka;
    void powiazObiekty(Przeszkoda_Fizyka* partner) override {
        Przeszkoda_Fizyka::powiazObiekty(partner);
        joint_ = platform::physics::Joint::distance(scenaFizyki->kotwica(), body, body.position(), cpvzero, 0, 0);
        scenaFizyki->space().add(*joint_);
        throw std::invalid_argument("link failed half way");
    }

private:
    std::unique_ptr<platform::physics::Joint> joint_;
};

class Sprezyna : public Sila_Fizyka {
public:
    Sprezyna(SimulationWorker* w, unsigned id, double x, double y) : Sila_Fizyka(w, id, x, y) {
        szer = 40;
        wys = 10;
        nazwa = "sprezyna";
        polygony = {prostokat(szer, wys)};
        wysrodkujPolygony();
        utworzCialo(BodyType::Kinematic);
    }
    // Replaces the whole velocity, so sideways motion is lost as well; negative y is upwards.
    void odbij(platform::physics::Body& inne) override { inne.setVelocity({0, -500}); }
};

// Sets no polygons and creates no body of its own, and its one effect is the shared counter.
class Pole : public Sila_Fizyka {
public:
    using Sila_Fizyka::Sila_Fizyka;
    void utworzDeformatory() override { ++rodzaje::liczbaDeformatorow(); }
};

// Adapts a plain element constructor to the registry's signature. The space and the unnamed
// integer go unused, while the partner id is stored on the element for later linking. The
// hand-written factories below do not store it, so their elements ignore a partner named in a
// record.
template <class T>
RejestrFizyki::FabrykaPrzeszkody fabryka() {
    return [](Space&, SimulationWorker* w, int id, double x, double y, double r, double s, int, int powiazany) {
        auto p = std::make_unique<T>(w, id, x, y, r, s);
        p->idObiektPowiazany = powiazany;
        return p;
    };
}

}  // namespace

namespace rodzaje {

// One counter for the whole process: it outlives a session, so a test must set it to 0 before
// counting.
int& liczbaDeformatorow() {
    static int n = 0;
    return n;
}

// Runs for each new session against the same singleton, so registering a name again must be
// harmless.
void zarejestruj() {
    auto& r = RejestrFizyki::instance();
    r.przeszkody.zarejestruj(BLOK + "_Fizyka", fabryka<Blok>());
    r.przeszkody.zarejestruj(SKRZYNKA + "_Fizyka", fabryka<Skrzynka>());
    r.przeszkody.zarejestruj(ZLY_RESET + "_Fizyka", fabryka<ZlyReset>());
    r.przeszkody.zarejestruj(WAHADLO + "_Fizyka", fabryka<Wahadlo>());
    r.przeszkody.zarejestruj(KRUCHA + "_Fizyka", fabryka<Krucha>());
    r.przeszkody.zarejestruj(ZLE_WIAZANIE + "_Fizyka", fabryka<ZleWiazanie>());
    // The return type has to be written out: a body that only throws would be deduced as void,
    // which does not fit the factory type.
    r.przeszkody.zarejestruj(ZEPSUTA + "_Fizyka",
                             [](Space&, SimulationWorker*, int, double, double, double, double, int,
                                int) -> std::unique_ptr<Przeszkoda_Fizyka> {
                                 throw std::runtime_error("cannot build this kind");
                             });
    for (const std::string& typ : TYPY) {
        // typ is captured by value because the factory outlives the loop variable.
        r.przeszkody.zarejestruj(ruchoma(typ) + "_Fizyka", [typ](Space&, SimulationWorker* w, int id, double x,
                                                                 double y, double rot, double s, int, int) {
            return std::make_unique<Ruchoma>(typ, w, id, x, y, rot, s);
        });
    }
    r.przeszkody.zarejestruj(STALOWA + "_Fizyka", [](Space&, SimulationWorker* w, int id, double x, double y,
                                                     double rot, double s, int, int) {
        return std::make_unique<Dynamiczna>("dynamiczna", "stal", w, id, x, y, rot, s);
    });
    r.przeszkody.zarejestruj(Z_OGNIWEM + "_Fizyka", [](Space& space, SimulationWorker* w, int id, double x, double y,
                                                       double rot, double s, int, int) {
        return std::make_unique<ZOgniwem>(space, w, id, x, y, rot, s);
    });
    for (const std::string& typ : TYPY) {
        r.przeszkody.zarejestruj(dynamiczna(typ) + "_Fizyka", [typ](Space&, SimulationWorker* w, int id, double x,
                                                                    double y, double rot, double s, int, int) {
            return std::make_unique<Dynamiczna>(typ, "", w, id, x, y, rot, s);
        });
    }
    r.sily.zarejestruj(SPREZYNA + "_Fizyka", [](SimulationWorker* w, unsigned id, double x, double y) {
        return std::make_unique<Sprezyna>(w, id, x, y);
    });
    r.sily.zarejestruj(POLE + "_Fizyka", [](SimulationWorker* w, unsigned id, double x, double y) {
        return std::make_unique<Pole>(w, id, x, y);
    });
}

std::string ruchoma(const std::string& typ) { return "test.statyczne::Ruchoma_" + typ; }
std::string dynamiczna(const std::string& typ) { return "test.dynamiczne::Cialo_" + typ; }

// Fields not set here keep the record's defaults: layer 0, partner -1 and no extra action.
RekordPrzeszkody rekord(int id, const std::string& klasa, double x, double y, double rot, double skala) {
    RekordPrzeszkody r;
    r.id = id;
    r.klasa = klasa;
    r.posX = x;
    r.posY = y;
    r.posRot = rot;
    r.skala = skala;
    return r;
}

}  // namespace rodzaje

SesjaWorkera::SesjaWorkera() {
    // Registration comes first so that the kinds are known before the worker can receive a board.
    rodzaje::zarejestruj();
    worker_ = std::make_unique<SimulationWorker>(doMain, bajty);
}

ScenaFizyki& SesjaWorkera::scena() { return worker_->scenaFizyki(); }

// Searches the bodies of the space and not the element list, so it also finds a body such as
// "ogniwo". Bodies without an object are skipped; the result is null when no name matches.
platform::physics::Body* SesjaWorkera::cialo(const std::string& nazwa) {
    for (platform::physics::Body* b : scena().space().bodies()) {
        const Obiekt_Fizyczny* o = Obiekt_Fizyczny::zCiala(*b);
        if (o && o->nazwa == nazwa) {
            return b;
        }
    }
    return nullptr;
}

// The worker is called directly, with no queue in between. The values must fit in the message's
// fixed storage.
void SesjaWorkera::wyslij(int code, std::initializer_list<double> values) {
    platform::Message m;
    m.code = code;
    std::copy(values.begin(), values.end(), m.values.begin());
    m.valueCount = values.size();
    worker_->onChannelMessage(m);
}

void SesjaWorkera::wyslijRekord(int code, const platform::ByteBuffer& rekord) {
    platform::Message m;
    m.code = code;
    m.bytes.assign(rekord.bytes().begin(), rekord.bytes().end());
    worker_->onChannelMessage(m);
}

void SesjaWorkera::zbuduj(const std::vector<RekordPrzeszkody>& rekordy, double wysokosc) {
    // The height goes first, so the board is built with its own height already set.
    wyslij(MessageType::BOARD_HEIGHT, {wysokosc});
    platform::ByteBuffer b;
    Rekordy::zapiszPrzeszkody(b, rekordy);
    wyslijRekord(MessageType::BUILD_BOARD, b);
}

void SesjaWorkera::dodajSile(int id, const std::string& klasa, double x, double y) {
    platform::ByteBuffer b;
    Rekordy::zapiszSile(b, id, klasa, x, y);
    wyslijRekord(MessageType::ADD_FORCE, b);
}

void SesjaWorkera::ustawSile(int id, double x, double y, double rot) {
    platform::ByteBuffer b;
    Rekordy::zapiszPozycjeSily(b, {id, x, y, rot});
    wyslijRekord(MessageType::UPDATE_FORCE, b);
}

// Empties the channel, so two calls in a row do not return the same reports; kody() drains it too
// and keeps just the codes.
std::vector<platform::Message> SesjaWorkera::odbierz() {
    std::vector<platform::Message> out;
    platform::Message m;
    while (doMain->tryReceive(m)) {
        out.push_back(m);
    }
    return out;
}

std::vector<int> SesjaWorkera::kody() {
    std::vector<int> out;
    for (const auto& m : odbierz()) {
        out.push_back(m.code);
    }
    return out;
}

// Expects a frame to be present: 2 bytes of count, 20 for each body and 8 for the ball's velocity,
// so one body makes 30 bytes. The fields must be read in this order.
Ramka Ramka::czytaj(const platform::Message& m) {
    platform::ByteBuffer b;
    // swapBytes() exchanges contents, so it is given a copy and the const message stays whole.
    std::vector<std::uint8_t> bytes = m.bytes;
    b.swapBytes(bytes);
    Ramka r;
    const int n = b.readShort();
    for (int i = 0; i < n; ++i) {
        Cialo c{};
        c.id = b.readInt();
        c.x = b.readFloat();
        c.y = b.readFloat();
        c.rot = b.readFloat();
        c.skala = b.readFloat();
        r.ciala.push_back(c);
    }
    r.vx = b.readFloat();
    r.vy = b.readFloat();
    return r;
}

// Returns the first match when ids repeat. The pointer leads into ciala and is valid as long as
// this frame exists and its list is unchanged.
const Ramka::Cialo* Ramka::znajdz(int id) const {
    for (const Cialo& c : ciala) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}
