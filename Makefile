# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
EXAMPLE ?= examples/single-pile.dat

.PHONY: run test tsan configure build build-asan clean

configure:
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKORVA_BENCH=ON

build: configure
	cmake --build build/release -j $(JOBS)

# Only the host is needed to run the example; its report is shown at the end.
run: configure
	cmake --build build/release -j $(JOBS) --target korva
	build/release/korva run $(EXAMPLE) --out out/$(basename $(notdir $(EXAMPLE)))
	@cat out/$(basename $(notdir $(EXAMPLE)))/$(basename $(notdir $(EXAMPLE))).out

build-asan:
	cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DKORVA_SANITIZE=ON -DKORVA_BENCH=OFF
	cmake --build build/asan -j $(JOBS)

test: build build-asan
	cd build/release && ctest --output-on-failure --no-tests=error -j $(JOBS)
	cd build/asan && ctest --output-on-failure --no-tests=error -j $(JOBS)

# The threaded tests (the piles of a group on several threads, the worker pool) built with
# ThreadSanitizer: a data race fails the step.
tsan:
	cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVA_TSAN=ON -DKORVA_BENCH=OFF
	cmake --build build/tsan -j $(JOBS) --target korva_thread_tests
	TSAN_OPTIONS="halt_on_error=1" build/tsan/korva_thread_tests

clean:
	rm -rf build out
