/*
 * Pins down the byte layout spoken between the main side and the worker, in both directions, and
 * the way reports turn into calls on the board. Records are written into a dirty buffer, compared
 * with hand-written bytes and read back from that same buffer. A real worker must then produce the
 * frame kept in kRamkaPilki, and WorkerKomunikator is fed that same constant, so producer and
 * consumer are held to one layout. The calls made on the board are logged as text, which lets one
 * list comparison check their order and arguments.
 */
#include "RodzajeTestowe.h"

#include "core/WorkerKomunikator.h"
#include "interfaces/IOdbiorcaWorkera.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/Rekordy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

namespace {

// Takes the left operand by value, so a chain such as prefix + tekst(name) + fields appends to a
// temporary and leaves the named parts unchanged for reuse.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gives the bare characters, with neither length nor terminator; the two length bytes before a
// name are spelled out by hand in the expected values.
Bytes tekst(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes zBufora(const platform::ByteBuffer& b) { return Bytes(b.bytes().begin(), b.bytes().end()); }

}  // namespace

// Each record written byte for byte against hand-written bytes, then read back.
TEST(RekordyCodec, EveryRecordMatchesItsHandWrittenBytesAndReadsBack) {
    const std::string pilka = rodzaje::PILKA;  // 40 characters
    // The length prefix in ballBytes is the literal 40, so a changed name must stop the test here
    // and not show up as a puzzling byte mismatch.
    ASSERT_EQ(pilka.size(), 40u);

    RekordPrzeszkody ball = rodzaje::rekord(0, pilka, 258, 100);
    // Uses non-default values throughout, so two swapped fields cannot cancel out as they could
    // with zeros.
    RekordPrzeszkody kick = rodzaje::rekord(3, "a::B", -1.5, 2, 0.5, 2);
    kick.warstwa = 2;
    kick.dodatkowaAkcja = true;
    kick.dodatkowaWartoscX = 100;
    kick.dodatkowaWartoscY = -1;
    // A negative id shows that the 16-bit id is signed: -2 is written as FF FE and has to come
    // back as -2, not 65534.
    RekordPrzeszkody linked = rodzaje::rekord(-2, "c", 0, 0);
    linked.idObiektPowiazany = 5;

    // Numbers are big-endian and coordinates are 32-bit floats. For 258 = 1.0078125 x 2^8 the
    // exponent field is 127 + 8 = 135, which gives 43 81 00 00.
    const Bytes ballBytes = Bytes{0x00, 0x00, 0x00, 40} + tekst(pilka) +
                            Bytes{0x43, 0x81, 0x00, 0x00,   // 258
                                  0x42, 0xC8, 0x00, 0x00,   // 100
                                  0x00, 0x00, 0x00, 0x00,   // rotation 0
                                  0x3F, 0x80, 0x00, 0x00,   // scale 1
                                  0x00, 0x00,               // layer
                                  0xFF, 0xFF,               // no linked element
                                  0x00, 0x00};              // no extra action
    // 2 for the id, 2 + 40 for the name, 4 x 4 for the floats and 3 x 2 for the closing shorts
    // make 66.
    ASSERT_EQ(ballBytes.size(), 66u);
    // The flag 00 01 is followed by two more floats that the other two records lack, so a record's
    // length depends on its flag. Another record follows this one on the board, so a reader that
    // misjudges the flag loses its place there.
    const Bytes kickBytes = Bytes{0x00, 0x03, 0x00, 0x04} + tekst("a::B") +
                            Bytes{0xBF, 0xC0, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00,
                                  0x40, 0x00, 0x00, 0x00, 0x00, 0x02, 0xFF, 0xFF, 0x00, 0x01,
                                  0x42, 0xC8, 0x00, 0x00,   // start vx 100
                                  0xBF, 0x80, 0x00, 0x00};  // start vy -1
    const Bytes linkedBytes = Bytes{0xFF, 0xFE, 0x00, 0x01, 'c'} +
                              Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x3F, 0x80, 0, 0, 0, 0, 0x00, 0x05, 0, 0};

    struct Case {
        const char* name;
        std::function<void(platform::ByteBuffer&)> write;
        Bytes bytes;
        std::function<void(platform::ByteBuffer&)> readBack;
    };
    // A board opens with a 16-bit count, so three elements start with 00 03 and an empty board is
    // exactly two zero bytes.
    const std::vector<Case> cases = {
        {"BUILD_BOARD",
         [&](platform::ByteBuffer& b) { Rekordy::zapiszPrzeszkody(b, std::vector{ball, kick, linked}); },
         Bytes{0x00, 0x03} + ballBytes + kickBytes + linkedBytes,
         [&](platform::ByteBuffer& b) {
             std::vector<RekordPrzeszkody> r;
             Rekordy::czytajPrzeszkody(b, r);
             // A failed ASSERT returns from this lambda alone; it protects the indexing below,
             // while the loop still runs its remaining checks and cases.
             ASSERT_EQ(r.size(), 3u);
             EXPECT_EQ(r[0].klasa, pilka);
             // Exact comparison works because the numbers chosen here, such as 258, -1 and -0.5,
             // have exact 32-bit float forms and lose nothing on the way.
             EXPECT_EQ(r[0].posX, 258);
             EXPECT_EQ(r[0].idObiektPowiazany, -1);
             EXPECT_FALSE(r[0].dodatkowaAkcja);
             EXPECT_TRUE(r[1].dodatkowaAkcja);
             EXPECT_EQ(r[1].dodatkowaWartoscX, 100);
             EXPECT_EQ(r[1].dodatkowaWartoscY, -1);
             EXPECT_EQ(r[1].skala, 2);
             EXPECT_EQ(r[2].id, -2);
             EXPECT_EQ(r[2].idObiektPowiazany, 5);
         }},
        {"BUILD_BOARD empty", [](platform::ByteBuffer& b) { Rekordy::zapiszPrzeszkody(b, {}); }, Bytes{0, 0},
         [](platform::ByteBuffer& b) {
             std::vector<RekordPrzeszkody> r;
             Rekordy::czytajPrzeszkody(b, r);
             EXPECT_TRUE(r.empty());
         }},
        {"ADD_FORCE",
         [](platform::ByteBuffer& b) { Rekordy::zapiszSile(b, 2, "com.zembrikon.elementy.sily.Sprezyna", 300, -4); },
         Bytes{0x00, 0x02, 0x00, 36} + tekst("com.zembrikon.elementy.sily.Sprezyna") +
             Bytes{0x43, 0x96, 0x00, 0x00, 0xC0, 0x80, 0x00, 0x00},
         [](platform::ByteBuffer& b) {
             const RekordSily r = Rekordy::czytajSile(b);
             EXPECT_EQ(r.id, 2);
             EXPECT_EQ(r.klasa, "com.zembrikon.elementy.sily.Sprezyna");
             EXPECT_EQ(r.x, 300);
             EXPECT_EQ(r.y, -4);
         }},
        {"REMOVE_FORCE", [](platform::ByteBuffer& b) { Rekordy::zapiszUsunSile(b, 7); }, Bytes{0x00, 0x07},
         [](platform::ByteBuffer& b) { EXPECT_EQ(Rekordy::czytajUsunSile(b), 7); }},
        {"UPDATE_FORCE", [](platform::ByteBuffer& b) { Rekordy::zapiszPozycjeSily(b, {1, 1, 2, -0.5}); },
         Bytes{0x00, 0x01, 0x3F, 0x80, 0, 0, 0x40, 0x00, 0, 0, 0xBF, 0x00, 0, 0},
         [](platform::ByteBuffer& b) {
             const PozycjaSily p = Rekordy::czytajPozycjeSily(b);
             EXPECT_EQ(p.id, 1);
             EXPECT_EQ(p.x, 1);
             EXPECT_EQ(p.y, 2);
             EXPECT_EQ(p.rotation, -0.5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ByteBuffer b;
        b.writeInt(0x55555555);  // earlier content never shows in a record
        // With the integer this leaves more than 200 bytes, longer than the largest record here (2
        // + 66 + 38 + 27 = 133), so a writer that failed to empty the buffer would leave a visible
        // tail.
        b.writeName(std::string(200, 'z'));
        c.write(b);
        EXPECT_EQ(zBufora(b), c.bytes);
        c.readBack(b);
        // The reader must stop exactly at the end: a smaller position means a field was left
        // unread.
        EXPECT_EQ(b.position(), b.length());
    }
}

namespace {

// The frame of a lone ball at (258, 100) after one STEP of two 1/120 s
// sub-steps, each two engine steps of 1/240 s, under gravity 600 (the engine
// moves by the velocity before adding gravity): y 100 + 6 x 2.5 / 240, vy 10.
const Bytes kRamkaPilki = Bytes{0x00, 0x01,               // one body
                                0x00, 0x00, 0x00, 0x00,   // id 0
                                0x43, 0x81, 0x00, 0x00,   // x 258
                                0x42, 0xC8, 0x20, 0x00,   // y 100.0625
                                0x00, 0x00, 0x00, 0x00,   // rotation 0
                                0x3F, 0x80, 0x00, 0x00,   // scale 1
                                0x00, 0x00, 0x00, 0x00,   // ball vx 0
                                0x41, 0x20, 0x00, 0x00};  // ball vy 10

// Logs calls in the order they arrive. std::to_string prints a double with six decimals, so a
// strength of 0.35 appears as "0.350000" in the expected list.
struct Zapis : IOdbiorcaWorkera {
    std::vector<std::string> wywolania;
    void ustawPrzeszkode(int id, double x, double y, double o, double s) override {
        wywolania.push_back("ustaw " + std::to_string(id) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                            std::to_string(o) + " " + std::to_string(s));
    }
    void ustawPredkoscPilki(double vx, double vy) override {
        wywolania.push_back("pilka " + std::to_string(vx) + " " + std::to_string(vy));
    }
    void odswiezPrzeszkody() override { wywolania.push_back("odswiez"); }
    void zniszczPrzeszkode(int id) override { wywolania.push_back("zniszcz " + std::to_string(id)); }
    void uderzPrzeszkode(int id, double s) override {
        wywolania.push_back("uderz " + std::to_string(id) + " " + std::to_string(s));
    }
    void usunJointsa(int w, int a, int b) override {
        wywolania.push_back("joint " + std::to_string(w) + " " + std::to_string(a) + " " + std::to_string(b));
    }
    void odbijSprezyne(int id) override { wywolania.push_back("sprezyna " + std::to_string(id)); }
    void resetujPlansze() override { wywolania.push_back("reset"); }
    std::string nazwa() const override { return "set 0 board 1"; }
};

}  // namespace

// In the height worked out above, the 6 is 0 + 1 + 2 + 3: the four engine steps move with 0, 1, 2
// and 3 shares of 600 / 240 = 2.5.
TEST(RekordyCodec, PositionsFrameOfTheWorkerMatchesItsHandWrittenBytes) {
    SesjaWorkera sesja;
    sesja.zbuduj({rodzaje::rekord(0, rodzaje::PILKA, 258, 100)});
    // Discards whatever building reported, so the next call returns the answer to STEP alone.
    sesja.odbierz();
    sesja.wyslij(MessageType::STEP);
    const auto raporty = sesja.odbierz();
    ASSERT_EQ(raporty.size(), 1u);
    EXPECT_EQ(raporty[0].code, MessageType::POSITIONS);
    EXPECT_EQ(raporty[0].bytes, kRamkaPilki);
}

TEST(WorkerKomunikator, RoutesEveryReportToTheBoardAndDropsTheRest) {
    WorkerKomunikator link(platform::Worker::Mode::Inline);
    Zapis plansza;
    // std::copy checks no bound, so the list must fit in the message's values. valueCount keeps
    // how many were given, which is what sets HIT {7} apart from a complete HIT.
    auto wiadomosc = [](int code, std::initializer_list<double> values = {}, Bytes bytes = {}) {
        platform::Message m;
        m.code = code;
        std::copy(values.begin(), values.end(), m.values.begin());
        m.valueCount = values.size();
        m.bytes = std::move(bytes);
        return m;
    };
    // Without a board every report is dropped.
    auto early = wiadomosc(MessageType::HIT, {7, 0.35});
    // If this report were kept for later, an extra "uderz 7 0.350000" would head the log.
    link.onChannelMessage(early);
    link.odbierzWiadomosci();  // the worker's start-up marks
    link.ustawPlansze(&plansza);

    std::vector<platform::Message> raporty;
    raporty.push_back(wiadomosc(MessageType::POSITIONS, {}, kRamkaPilki));
    // No bodies, then the ball's velocity (1, 0): the velocity and the refresh are still passed
    // on, without any "ustaw" call.
    raporty.push_back(wiadomosc(MessageType::POSITIONS, {}, Bytes{0, 0, 0x3F, 0x80, 0, 0, 0, 0, 0, 0}));
    raporty.push_back(wiadomosc(MessageType::POSITIONS));  // no frame: nothing changes
    raporty.push_back(wiadomosc(MessageType::HIT, {7, 0.35}));
    raporty.push_back(wiadomosc(MessageType::DESTROYED, {4}));
    raporty.push_back(wiadomosc(MessageType::JOINT_BROKEN, {1, 2, 3}));
    raporty.push_back(wiadomosc(MessageType::SPRING_BOUNCE, {2}));
    raporty.push_back(wiadomosc(MessageType::RESET_DONE));
    platform::Message error = wiadomosc(MessageType::ERROR);
    error.text = "trace";
    raporty.push_back(error);
    raporty.push_back(wiadomosc(MessageType::FPS, {60}));
    raporty.push_back(wiadomosc(MessageType::HIT, {7}));  // malformed: reported, not applied
    for (auto& m : raporty) {
        link.onChannelMessage(m);
    }
    // Eleven messages give ten calls. A frame sets its bodies, then the ball's velocity, then
    // refreshes once. The POSITIONS without bytes, ERROR, FPS and the short HIT add nothing.
    const std::vector<std::string> expected = {
        "ustaw 0 258.000000 100.062500 0.000000 1.000000",
        "pilka 0.000000 10.000000",
        "odswiez",
        "pilka 1.000000 0.000000",
        "odswiez",
        "uderz 7 0.350000",
        "zniszcz 4",
        "joint 1 2 3",
        "sprezyna 2",
        "reset",
    };
    EXPECT_EQ(plansza.wywolania, expected);
    // plansza is declared after link and so is destroyed first; clearing the pointer keeps link
    // from holding a dead board during its own destruction.
    link.ustawPlansze(nullptr);
}
