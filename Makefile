# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
EXAMPLE ?= examples/single-pile.dat

.PHONY: run test build build-asan clean

build:
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKORVA_BENCH=ON
	cmake --build build/release -j $(JOBS)

run: build
	build/release/korva run $(EXAMPLE) --out out/$(basename $(notdir $(EXAMPLE)))

build-asan:
	cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DKORVA_SANITIZE=ON -DKORVA_BENCH=OFF
	cmake --build build/asan -j $(JOBS)

test: build build-asan
	cd build/release && ctest --output-on-failure -j $(JOBS)
	cd build/asan && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build out
