# The two commands of the README: `make run` and `make test`.
# Everything else here is a step they share.

BUILD      ?= build
BUILD_SAN  ?= build-san
DIR        ?= $(HOME)/Kelvaro
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: run demo test deps configure build check-format test-main test-sanitized bench bench-cli clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Builds the program and starts it with its working directory outside the
# checkout (DIR, created when missing; the data are in its folder DATEN).
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target kelvaro
	@mkdir -p "$(DIR)"
	@cd "$(DIR)" && "$(CURDIR)/$(BUILD)/src/shell/kelvaro"

# Writes a small generated league (a dozen players, a season of competition
# days up to today) into DEMO and starts the program there, so that every
# window has something to show. DEMO is rewritten each time; a folder with
# tables that make demo did not write is refused.
DEMO      ?= $(CURDIR)/$(BUILD)/demo
DEMO_MARK := .kelvaro-demo
demo: configure
	@cmake --build $(BUILD) -j $(JOBS) --target kelvaro kelvaro-generate
	@if [ -n "$$(find "$(DEMO)" -maxdepth 1 -iname daten 2>/dev/null)" ] && [ ! -f "$(DEMO)/$(DEMO_MARK)" ]; then \
	  echo "make demo: $(DEMO) holds tables that make demo did not write; choose another DEMO=folder" >&2; exit 1; fi
	@mkdir -p "$(DEMO)" && touch "$(DEMO)/$(DEMO_MARK)"
	@$(BUILD)/bench/generator/kelvaro-generate "$(DEMO)" --players 12 --games 400 --rounds 3 \
	  --reference-date $$(date +%Y%m%d) --overwrite
	@cd "$(DEMO)" && "$(CURDIR)/$(BUILD)/src/shell/kelvaro"

test: check-format test-main test-sanitized

# The C++ lines this branch changed (or the last commit did), held to
# .clang-format; see scripts/check-format.
check-format: deps
	@scripts/check-format

test-main: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The core tests again, built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of every fuzz target.
test-sanitized: deps
	@cmake -S . -B $(BUILD_SAN) -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
	  -DKELVARO_CORE_ONLY=ON -DKELVARO_SANITIZE=ON -DKELVARO_FUZZ=ON >/dev/null
	@cmake --build $(BUILD_SAN) -j $(JOBS)
	@cd $(BUILD_SAN) && ctest --output-on-failure -j $(JOBS)

# The storage, statistics, ranking, rescoring and transfer benchmarks beside
# shapelib and the floor, then peak memory and read calls per case (never
# part of `make test`). BENCH_ARGS passes options, e.g.
# BENCH_ARGS=--benchmark_filter=FindNext.
BENCH_ARGS ?=
bench: build
	@$(BUILD)/bench/kelvaro-bench $(BENCH_ARGS)

# kelvaro-cli top20, ranking and stats as whole processes beside shapelib's
# loops (hyperfine), with their peak memory.
bench-cli: build
	@bench/cli-processes $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
