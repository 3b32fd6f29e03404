#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>

// The GL stack's threads keep thread-local blocks that a sanitizer tracking
// them trips over in its leak check at exit, now and then, whatever the run
// did: this process leaves them untracked, as its children do below.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
    // Tests never open a real window or sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The headless driver these tests start unloads the GL stack at exit; a
    // sanitizer that tracks that stack's thread-local blocks then crashes its
    // own leak check, whatever the run did. Its children leave them untracked.
    setenv("ASAN_OPTIONS", "intercept_tls_get_addr=0", 0);
    // The GL stack stays mapped until exit: what it keeps is then named in a
    // leak report, and the suppressions for it match.
    for (const char* lib : {"libEGL.so.1", "libEGL_mesa.so.0", "libGLX.so.0", "libGL.so.1", "libglapi.so.0"})
        dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
