# make play   build and start the game in a window
# make test   build and run every test (plain, ASan+UBSan, TSan)
# make bench  build and run the benchmarks
# make hashes replay every recorded solution and rewrite content/solutions/final_states.json
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: setup build play test bench hashes clean

setup:
	@scripts/setup

build/build.ninja:
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build-asan/build.ninja:
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGIZMARO_SANITIZE=ON $(CMAKE_FLAGS)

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

bench: build
	cmake --build build -j $(JOBS) --target gizmaro_bench
	./build/bench/gizmaro_bench

hashes: build
	./build/gizmaro-search hashes

clean:
	rm -rf build build-asan build-tsan
