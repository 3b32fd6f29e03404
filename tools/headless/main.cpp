#include "demo/DemoScene.h"
#include "headless/HeadlessDriver.h"

int main(int argc, char** argv) {
    HeadlessDriver driver;
    if (!driver.parse(argc, argv)) return 2;
    return driver.run([](platform::Application& app) { demo::build(app); });
}
