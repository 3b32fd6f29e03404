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

.PHONY: setup setup-clang build play test bench hashes fuzz soak ci clean

setup:
	@scripts/setup

build/build.ninja:
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build-asan/build.ninja:
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGIZMARO_SANITIZE=ON $(CMAKE_FLAGS)

build-fuzz/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGIZMARO_SANITIZE=ON -DGIZMARO_FUZZ=ON -DGIZMARO_BENCH=OFF $(CMAKE_FLAGS)

build-tsan/build.ninja:
	cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGIZMARO_TSAN=ON $(CMAKE_FLAGS)

build: setup build/build.ninja
	cmake --build build -j $(JOBS)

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
