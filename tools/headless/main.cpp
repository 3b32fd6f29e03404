/*
 * Builds the driver and its option objects, parses the command line and runs the game, returning 2
 * for a bad command line and otherwise the code from run.
 */
#include "headless/BoardOptions.h"
#include "headless/ForceOptions.h"
#include "headless/GameHook.h"
#include "headless/HeadlessDriver.h"
#include "headless/ServiceOptions.h"

int main(int argc, char** argv) {
    HeadlessDriver driver;
    GameHook game(driver);
    BoardOptions board(driver, [&] { return game.game(); });
    ForceOptions forces(driver, [&] { return game.game(); });
    ServiceOptions services(driver, [&] { return game.game(); });
    if (!driver.parse(argc, argv)) return 2;
    return driver.run([&](platform::Application& app) { game.start(app); }, [&] { game.stop(); });
}
