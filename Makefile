# The two set-up commands of the README, and the developer's helpers.
#   make run    install what is missing, build, start the game (a headless demo without a display)
#   make test   install what is missing, build, run the whole suite through ctest
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench format lint clean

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

bench: build
	@for b in $$(find build/release/bench -type f -executable -name '*_bench'); do echo "== $$b"; $$b; done

format:
	@command -v clang-format >/dev/null || { echo "make format needs clang-format (apt-get install clang-format)"; exit 1; }
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

lint:
	@command -v clang-tidy >/dev/null || { echo "make lint needs clang-tidy (apt-get install clang-tidy)"; exit 1; }
	@cmake --preset debug >/dev/null
	@git ls-files '*.cpp' | grep -v '^tests/\|^bench/' | xargs -P $(JOBS) -n 8 clang-tidy -p build/debug --quiet

clean:
	@rm -rf build
