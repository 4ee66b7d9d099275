# The two set-up commands of the README, and the developer's helpers.
#   make run    install what is missing, build, start the game (a headless demo without a display)
#   make test   install what is missing, build, run the whole suite through ctest
#   make package  the release build as a .deb (CPack), in build/release
#   make test-asan   the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer
#   make fuzz   each libFuzzer target for FUZZ_SECONDS (tests/fuzz)
#   make soak   the long soak: ten hours of plant game time and 20 000 planet frames (bench/soak)
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: deps build run test test-asan fuzz soak bench package format lint clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	@scripts/start-game build/release/app/fission

test: deps
	@cmake --preset ci >/dev/null
	@cmake --build --preset ci -j $(JOBS)
	@ctest --preset ci -j $(JOBS)

package: build
	@cmake --build --preset release --target package

# The asan preset's test environment (CMakePresets.json) halts on the first report and reads the
# leak suppressions of tests/sanitizers/lsan.supp. It leaves the dynamic thread-local blocks of
# loaded libraries to the leak check's own scan (intercept_tls_get_addr=0): with Mesa's libraries
# kept loaded, following them made the checker's thread-stopping tracer crash at exit in some
# memory layouts. That can only add leak reports, never hide one. ASAN_CTEST_ARGS picks a part of
# the suite (for example -L gpu).
ASAN_CTEST_ARGS ?=
test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS) $(ASAN_CTEST_ARGS)

fuzz: deps
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang (scripts/install-deps installs it)"; exit 1; }
	@cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build/fuzz -j $(JOBS)
	@scripts/run-fuzzers build/fuzz $(FUZZ_SECONDS)

soak: build
	@build/release/bench/soak/fission_soak

bench: build
	@for b in $$(find build/release/bench -type f -executable -name '*_bench'); do echo "== $$b"; $$b; done

format:
	@command -v clang-format >/dev/null || { echo "make format needs clang-format (apt-get install clang-format)"; exit 1; }
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# clang-tidy reads build/lint/compile_commands.json: the debug build's, without the GCC-only
# warning flags clang does not know. It checks every tracked .cpp that the build compiles (the
# fuzz targets build only with clang's fuzzer preset). Any finding fails (.clang-tidy says which
# checks are off and why).
lint:
	@command -v clang-tidy >/dev/null || { echo "make lint needs clang-tidy (apt-get install clang-tidy)"; exit 1; }
	@cmake --preset debug >/dev/null
	@mkdir -p build/lint
	@sed -E 's/ -W(shadow=local|no-restrict)//g' build/debug/compile_commands.json >build/lint/compile_commands.json
	@sed -nE 's|.*"file": "$(CURDIR)/([^"]*)".*|\1|p' build/lint/compile_commands.json | sort -u >build/lint/files
	@git ls-files '*.cpp' | grep -F -x -f build/lint/files | xargs -P $(JOBS) -n 4 clang-tidy -p build/lint --quiet \
	  --warnings-as-errors='*' || { echo "make lint: clang-tidy has findings (above)"; exit 1; }

clean:
	@rm -rf build
