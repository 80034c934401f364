# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
EXAMPLE ?= examples/single-pile.dat

.PHONY: run test tsan configure build build-asan fuzz-build fuzz clean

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

# The fuzz targets of the input reader and of Names.dat (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer), each run for FUZZ_SECONDS from the seed corpus; any finding fails.
# New inputs go to build/fuzz/corpus-*, findings to build/fuzz/findings/.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = input_reader names_file

fuzz-build:
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVA_FUZZ=ON -DKORVA_BENCH=OFF
	cmake --build build/fuzz -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))

fuzz: fuzz-build
	@mkdir -p build/fuzz/findings
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus-$$t; \
	  seeds=fuzz/corpus/$$t; [ $$t = input_reader ] && seeds="$$seeds examples"; \
	  echo "fuzz_$$t: $(FUZZ_SECONDS) s"; \
	  build/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    -print_final_stats=1 -artifact_prefix=build/fuzz/findings/$$t- \
	    build/fuzz/corpus-$$t $$seeds 2>build/fuzz/fuzz_$$t.log \
	    || { tail -n 60 build/fuzz/fuzz_$$t.log; exit 1; }; \
	  grep -E '^(stat::number_of_executed_units|Done)' build/fuzz/fuzz_$$t.log || true; \
	done

# The threaded tests (the piles of a group on several threads, the worker pool) built with
# ThreadSanitizer: a data race fails the step.
tsan:
	cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVA_TSAN=ON -DKORVA_BENCH=OFF
	cmake --build build/tsan -j $(JOBS) --target korva_thread_tests
	TSAN_OPTIONS="halt_on_error=1" build/tsan/korva_thread_tests

clean:
	rm -rf build out
