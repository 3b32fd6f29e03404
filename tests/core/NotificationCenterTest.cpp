/*
 * Checks that a post reaches the observers registered under its name, in order of registration,
 * and skips removed ones. Observers are identified by address, so two plain ints of the fixture
 * stand in for them.
 */
#include "core/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    // The centre is a singleton that outlives the fixture, while the callbacks capture the
    // fixture's members by reference; one left registered could write to a destroyed string.
    void TearDown() override {
        centrum.usunObserwatora(&a);
        centrum.usunObserwatora(&b);
    }
    NotificationCenter& centrum = NotificationCenter::pobierzInstancje();
    int a = 0, b = 0;
    std::string calls;
};

TEST_F(NotificationCenterTest, CallsObserversOfTheNameOnceInRegistrationOrder) {
    centrum.dodajObserwatora(&b, "Koniec", [&] { calls += "b"; });
    centrum.dodajObserwatora(&a, "Koniec", [&] { calls += "a"; });
    centrum.dodajObserwatora(&b, "Koniec", [&] { calls += "B"; });  // same pair: kept once
    centrum.dodajObserwatora(&a, "Start", [&] { calls += "s"; });
    centrum.powiadom("Koniec");
    EXPECT_EQ(calls, "ba");
    centrum.powiadom("Nikt");
    EXPECT_EQ(calls, "ba");
}

TEST_F(NotificationCenterTest, RemovedObserversAreNotCalled) {
    centrum.dodajObserwatora(&a, "Koniec", [&] {
        calls += "a";
        centrum.usunObserwatora(&b, "Koniec");
    });
    centrum.dodajObserwatora(&b, "Koniec", [&] { calls += "b"; });
    centrum.powiadom("Koniec");
    EXPECT_EQ(calls, "a") << "removed during the same post";
    centrum.usunObserwatora(&a, "Koniec");
    centrum.powiadom("Koniec");
    EXPECT_EQ(calls, "a");
}

}  // namespace
