/*
 * Drives the list of forces placed on a board and checks both of its outputs: the views it puts on
 * a layer and the messages it sends for the worker. The fixture owns the layer, the channel and
 * the byte buffer the list works with. No worker runs here, so wyslane() takes the sent messages
 * off the channel and rekord() decodes them. Since wyslane() empties the channel, a test calls it
 * at the point from which it wants to count anew.
 */
#include "elementy/PostawioneSily.h"

#include "elementy/RejestrWidokow.h"
#include "elementy/Sila_Widok.h"
#include "elementy/sily/Pochylnia_Widok.h"
#include "elementy/sily/Sprezyna_Widok.h"
#include "platform/display/DisposalQueue.h"
#include "platform/worker/ByteBuffer.h"
#include "platform/worker/Channel.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/Rekordy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string SPREZYNA = Sprezyna_Widok::KLASA;
const std::string POCHYLNIA = Pochylnia_Widok::KLASA;

struct PostawioneSilyNaPlanszy : ::testing::Test {
    PostawioneSilyNaPlanszy() {
        auto& sily = RejestrWidokow::instance().sily;
        const std::string pole = std::string(PostawioneSily::SPOWALNIACZ) + "_Widok";
        // The registry is shared by the whole process while this constructor runs for each test,
        // so a plain Sila_Widok is registered for the slowing field just once, and not at all if a
        // view is already there under that name.
        if (!sily.ma(pole)) {
            sily.zarejestruj(pole, [](std::uint32_t id) { return std::make_unique<Sila_Widok>(id); });
        }
    }
    ~PostawioneSilyNaPlanszy() override {
        // Runs while the layer and the channel are still alive. The list is emptied first and the
        // process-wide disposal queue flushed after it, so nothing queued by the clearing is
        // carried into the next test.
        lista.wyczysc();
        platform::DisposalQueue::instance().flush();
    }
    std::vector<platform::Message> wyslane() {
        std::vector<platform::Message> out;
        platform::Message m;
        while (kanal.tryReceive(m)) {
            out.push_back(m);
        }
        return out;
    }
    static RekordSily rekord(const platform::Message& m) {
        platform::ByteBuffer b;
        // swapBytes works on a vector it may change, so the bytes of the constant message are
        // copied first.
        std::vector<std::uint8_t> bytes = m.bytes;
        b.swapBytes(bytes);
        return Rekordy::czytajSile(b);
    }

    platform::Sprite warstwa;
    platform::Channel kanal;
    platform::ByteBuffer bajty;
    // Declared last because it is built from the three members above, which must exist before it
    // and outlive it.
    PostawioneSily lista{warstwa, &kanal, &bajty};
};

}  // namespace

// Ids are the smallest free ones: reused after a removal, from 0 again once
// the board is empty.
TEST_F(PostawioneSilyNaPlanszy, ForceIdsAreReusedSmallestFirst) {
    Sila_Widok* a = lista.dodajSile(SPREZYNA, 10, 10);
    Sila_Widok* b = lista.dodajSile(POCHYLNIA, 20, 10);
    Sila_Widok* c = lista.dodajSile(SPREZYNA, 30, 10);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ((std::vector<std::uint32_t>{a->id, b->id, c->id}), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_TRUE(lista.usunSile(b));
    Sila_Widok* d = lista.dodajSile(POCHYLNIA, 40, 10);
    // Ids 0 and 2 are in use and 1 came free with b; simply counting on would have given 3.
    EXPECT_EQ(d->id, 1u);
    EXPECT_EQ(lista.lista(), (std::vector<Sila_Widok*>{a, c, d}));  // drop order, not id order
    EXPECT_EQ(lista.pierwszaSila(), a);
    EXPECT_EQ(lista.znajdzSile(1), d);
    for (Sila_Widok* s : {a, c, d}) {
        lista.usunSile(s);
    }
    EXPECT_EQ(lista.pierwszaSila(), nullptr);
    EXPECT_EQ(lista.dodajSile(SPREZYNA, 0, 0)->id, 0u);
}

// ADD_FORCE carries the id, the class text and the drop point in board
// coordinates; only a slowing field adds CREATE_DEFORMERS with its id.
TEST_F(PostawioneSilyNaPlanszy, DroppingSendsTheRecordInBoardCoordinates) {
    lista.dodajSile(SPREZYNA, 250, 120, -300, 0);  // the board panned by (-300, 0)
    lista.dodajSile(PostawioneSily::SPOWALNIACZ, 100, 200, 10, 20);
    const auto m = wyslane();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].code, MessageType::ADD_FORCE);
    const RekordSily r0 = rekord(m[0]);
    EXPECT_EQ(r0.id, 0);
    EXPECT_EQ(r0.klasa, SPREZYNA);
    // The drop point less the pan: 250 - (-300) = 550. The second force gives 100 - 10 = 90 and
    // 200 - 20 = 180.
    EXPECT_EQ(r0.x, 550);
    EXPECT_EQ(r0.y, 120);
    EXPECT_EQ(m[1].code, MessageType::ADD_FORCE);
    EXPECT_EQ(rekord(m[1]).x, 90);
    EXPECT_EQ(rekord(m[1]).y, 180);
    EXPECT_EQ(m[2].code, MessageType::CREATE_DEFORMERS);
    EXPECT_EQ(m[2].value(0), 1);
    EXPECT_EQ(lista.znajdzSile(0)->nazwaKlasy, SPREZYNA);
    EXPECT_EQ(lista.znajdzSile(0)->x(), 550);
}

// Only a force that is still placed is taken off (and REMOVE_FORCE sent with
// its id); a second removal, a stranger and an unknown class send nothing.
TEST_F(PostawioneSilyNaPlanszy, RemovingSendsItsIdOnceAndUnknownInputChangesNothing) {
    lista.dodajSile(SPREZYNA, 0, 0);
    Sila_Widok* b = lista.dodajSile(SPREZYNA, 0, 0);
    // Drops the two ADD_FORCE messages, so the next call returns just what the removal sent.
    wyslane();
    ASSERT_TRUE(lista.usunSile(b));
    auto m = wyslane();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].code, MessageType::REMOVE_FORCE);
    platform::ByteBuffer buf;
    std::vector<std::uint8_t> bytes = m[0].bytes;
    buf.swapBytes(bytes);
    EXPECT_EQ(Rekordy::czytajUsunSile(buf), 1);

    // Shares id 0 with the spring still placed, so refusing it shows that a force is matched by
    // object and not by id.
    Sila_Widok obca(0);
    EXPECT_FALSE(lista.usunSile(b));  // already gone
    EXPECT_FALSE(lista.usunSile(&obca));
    EXPECT_FALSE(lista.usunSile(nullptr));
    EXPECT_EQ(lista.dodajSile("com.zembrikon.elementy.sily.Nieznana", 0, 0), nullptr);
    EXPECT_TRUE(wyslane().empty());
    EXPECT_EQ(warstwa.numChildren(), 1);
}
