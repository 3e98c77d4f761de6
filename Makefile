# The two commands of README.md (run, test), and their helpers.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
BENCH_BUILD ?= build-bench
WIN_BUILD ?= build-win
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
# Extra CMake options for every build; CI passes -DZEM_WERROR=ON.
CMAKE_FLAGS ?=

# Any report of the sanitizers, leaks included, fails the run.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: run test deps build sanitize fuzz bench install package windows windows-test

run: build
	./$(BUILD)/app/vorgicaciones

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	$(MAKE) sanitize

deps:
	./scripts/install-deps.sh build

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$(JOBS)

# The whole test suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	./scripts/install-deps.sh sanitize
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEM_SANITIZE=ON
	$(SANITIZER_ENV) cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j$(JOBS)

# The file readers and the journal's reader under libFuzzer for FUZZ_SECONDS seconds each; any finding fails.
fuzz:
	./scripts/install-deps.sh fuzz
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DZEM_WITH_QT=OFF -DZEM_BUILD_TESTS=OFF -DZEM_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j$(JOBS)
	./fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Speed and memory figures: the core against memcpy, a grade click with its journal, start-up
# against a bare Qt program.
bench:
	./scripts/install-deps.sh bench
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DZEM_BUILD_TESTS=OFF \
		-DZEM_BUILD_BENCH=ON
	cmake --build $(BENCH_BUILD) -j$(JOBS)
	./$(BENCH_BUILD)/bench/zem_bench
	./$(BENCH_BUILD)/bench/grade_click
	./$(BENCH_BUILD)/bench/keyboard_grading
	python3 bench/startup.py --program $(BENCH_BUILD)/app/vorgicaciones \
		--bare $(BENCH_BUILD)/bench/bare_question
	python3 bench/acuerdo.py --build $(BENCH_BUILD)

install: build
	cmake --install $(BUILD)

package: build
	./scripts/install-deps.sh package
	cd $(BUILD) && cpack -G DEB

# The Windows build with mingw-w64 and a Qt built for it once (kept in ~/.cache/vorgicaciones):
# the program, its tests, a portable zip and an installer in $(WIN_BUILD)/dist.
windows:
	CMAKE_FLAGS="$(CMAKE_FLAGS)" ./windows/build.sh $(WIN_BUILD)

# The Windows tests, the installer and the program's start-up, under wine.
windows-test: windows
	./windows/test.sh $(WIN_BUILD)
