# make        build the game, its tools and the tests (plain build)
# make check  build and run the plain suite only, for the edit loop
# make play   build and start the game in a window
# make test   build and run every test (plain, ASan+UBSan, TSan)
# make bench  build and run the benchmarks
# make hashes replay every recorded solution and rewrite content/solutions/final_states.json
# make fuzz   build the libFuzzer harnesses (clang) and run each for FUZZ_SECONDS
#             (or FUZZ_RUNS inputs)
# make soak   10,000 attempts on the heaviest board and 1,000 kills while saving
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 300
FUZZ_RUNS ?= 0
SOAK_ATTEMPTS ?= 10000
SOAK_KILLS ?= 1000

.PHONY: setup setup-clang build check play test bench hashes fuzz soak ci clean FORCE
.DEFAULT_GOAL := build

setup:
	@scripts/setup

# Configures build folder $(1) with the options $(2): the first time, and
# again whenever CMAKE_FLAGS is given and differs from the flags the folder
# was last configured with (kept in $(1)/.cmake_flags). Flags set once stay
# in the folder's cache, so later runs without CMAKE_FLAGS keep them.
configure = @if [ ! -f $(1)/build.ninja ] || \
	  { [ -n "$(strip $(CMAKE_FLAGS))" ] && [ "$$(cat $(1)/.cmake_flags 2>/dev/null)" != "$(strip $(CMAKE_FLAGS))" ]; }; then \
	  $(3) cmake -S . -B $(1) -G Ninja $(2) $(CMAKE_FLAGS) && echo "$(strip $(CMAKE_FLAGS))" > $(1)/.cmake_flags; \
	fi

build/build.ninja: FORCE
	$(call configure,build,-DCMAKE_BUILD_TYPE=RelWithDebInfo)

build-asan/build.ninja: FORCE
	$(call configure,build-asan,-DCMAKE_BUILD_TYPE=Debug -DGIZMARO_SANITIZE=ON)

build-fuzz/build.ninja: FORCE
	$(call configure,build-fuzz,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGIZMARO_SANITIZE=ON -DGIZMARO_FUZZ=ON -DGIZMARO_BENCH=OFF,CC=clang CXX=clang++)

build-tsan/build.ninja: FORCE
	$(call configure,build-tsan,-DCMAKE_BUILD_TYPE=Debug -DGIZMARO_TSAN=ON)

build: setup build/build.ninja
	cmake --build build -j $(JOBS)

check: build
	cd build && ctest --output-on-failure -j $(JOBS)

play: build
	./build/gizmaro

test: setup build/build.ninja build-asan/build.ninja build-tsan/build.ninja
	cmake --build build -j $(JOBS)
	cd build && ctest --output-on-failure -j $(JOBS)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)
	cmake --build build-tsan -j $(JOBS) --target gizmaro_tests
	cd build-tsan && ctest --output-on-failure -j $(JOBS)

setup-clang:
	@scripts/setup clang

fuzz: setup-clang build-fuzz/build.ninja
	cmake --build build-fuzz -j $(JOBS)
	JOBS=$(JOBS) scripts/fuzz build-fuzz $(FUZZ_SECONDS) $(FUZZ_RUNS)

soak: build
	cmake --build build -j $(JOBS) --target gizmaro_tests
	cd build && GIZMARO_SOAK_ATTEMPTS=$(SOAK_ATTEMPTS) SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
		./tests/gizmaro_tests --gtest_filter='HeadlessSoak.*'
	cd build && GIZMARO_KILLS=$(SOAK_KILLS) ./tests/gizmaro_tests --gtest_filter='StoreKillTest.*'

# What CI runs: every test in the three builds, then each fuzz harness for 30 s.
ci: test
	$(MAKE) fuzz FUZZ_SECONDS=30 JOBS=$(JOBS)

bench: build
	cmake --build build -j $(JOBS) --target gizmaro_bench
	./build/bench/gizmaro_bench

hashes: build
	./build/gizmaro-search hashes

clean:
	rm -rf build build-asan build-tsan build-fuzz
