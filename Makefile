# Thin front over CMake. `make run` builds and starts the viewer; `make test`
# builds and runs every test, once normally and once under the sanitizers.
JOBS      ?= $(shell nproc)
BUILD     ?= build
SAN_BUILD ?= build-san
GEN       := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

# Where `make install` puts the programs; DESTDIR, if set, is put before it
# (staged installs, packaging): make install PREFIX=/usr DESTDIR=/tmp/stage
PREFIX ?= /usr/local

FUZZ_BUILD   ?= build-fuzz
WEB_BUILD    ?= build-web
SERVE_PORT   ?= 8000
# Emscripten's JavaScript tools need Debian's node modules (node-acorn).
WEB_ENV      := NODE_PATH=/usr/share/nodejs
FUZZ_SECONDS ?= 60

.PHONY: all build build-san run install package lupdate web serve test test-web bench-web test-release test-san test-quick soak bench fuzz-build fuzz \
  fuzz-surface fuzz-full fuzz-options test-fuzz clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Release

$(SAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(SAN_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DVORN_SANITIZE=ON

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

build-san: $(SAN_BUILD)/CMakeCache.txt
	cmake --build $(SAN_BUILD) -j $(JOBS)

# Builds only what the viewer needs, then starts it.
run: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target vorn
	$(BUILD)/viewer/qt/vorn

# The release build's programs, desktop entry, icons, metainfo, manual pages
# and documents under PREFIX.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package of the same files under /usr: $(BUILD)/vorn_VERSION_ARCH.deb
package: build
	cd $(BUILD) && cpack

# The texts of the code (every TTexts::tr) into translations/vorn_en.ts, where
# new ones wait, unfinished, to be translated; the test TranslationsComplete
# fails until they are.
lupdate: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target lupdate

# The browser edition in $(WEB_BUILD)/site/, a folder any static web server
# serves; `make serve` serves it on 127.0.0.1.
$(WEB_BUILD)/CMakeCache.txt:
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Release -DVORN_QT=OFF -DVORN_WEB=ON

web: $(WEB_BUILD)/CMakeCache.txt
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

serve: web
	node web/tools/serve.mjs $(WEB_BUILD)/site $(SERVE_PORT)

# Every test, the full soak (label soak) included, in both builds, the
# browser edition's tests in Chromium and Firefox, and a short round of
# each fuzzer from its seeds, so that a rule gone stale fails at once: what
# CI runs.
test: test-release test-san test-web test-fuzz

test-release: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-san: build-san
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# The page in two real browsers, against vorn-render's pixels (web/tests/).
test-web: build web
	cd web && VORN_SITE=$(CURDIR)/$(WEB_BUILD)/site VORN_RENDER=$(CURDIR)/$(BUILD)/tools/vorn-render \
	  node --test --test-reporter=spec tests/

# The browser edition's figures against the native frame (web/tools/bench.mjs).
# BENCH_PARTS="first frames" (of first, frames, size, busy, save) measures those alone.
bench-web: build web
	cd web && node tools/bench.mjs $(CURDIR)/$(WEB_BUILD)/site $(CURDIR)/$(BUILD)/bench/vorn_bench $(BENCH_PARTS)

# The everyday short round: the release build without the full soak.
test-quick: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE soak

# A full orbit cycle of every solid, in the release and the sanitizer build.
soak: build build-san
	cd $(BUILD) && ctest --output-on-failure -L soak
	cd $(SAN_BUILD) && ctest --output-on-failure -L soak

bench: build
	$(BUILD)/bench/vorn_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# `make fuzz` runs both fuzz targets, one after the other, each for
# FUZZ_SECONDS, with clang's libFuzzer, ASan and UBSan: the drawing surface
# in its light mode (fuzz-surface), then vorn-render's command line
# (fuzz-options). `make fuzz-full` runs the surface's full mode alone.
#
# The drawing surface: the light mode has pictures of at most 96 x 96 and
# narrow pens (hundreds of inputs a second); the full mode the window's
# 525 x 500, sizes up to 1024 and any pen (a few dozen a second). Every call
# is checked against a plain reference of the canvas rules, and inputs run
# twice; a call that makes more memory accesses than its arguments and the
# picture size allow is a finding (counted, not timed, so a busy machine
# raises no false alarm; -timeout only catches an input stuck outside the
# counted code). Each mode grows its own copy of fuzz/corpus in
# $(FUZZ_BUILD)/corpus-MODE; findings go to $(FUZZ_BUILD)/findings/MODE-*,
# and the run ends with a table of the pen modes, styles and widths its
# checked lines reached.
# Nothing lands in the repository by itself. To keep a good input:
#   minimise a finding: $(FUZZ_BUILD)/fuzz/vorn_surface_fuzz -minimize_crash=1 -runs=20000 FILE
#   read it call by call: VORN_FUZZ_TRACE=1 $(FUZZ_BUILD)/fuzz/vorn_surface_fuzz FILE
#   (a full-mode finding needs VORN_FUZZ_MODE=full in front of both)
#   then copy it to fuzz/corpus/ under a name that says what it shows, and commit
#   it with the fix and its test; every build's `make test` replays fuzz/corpus
#   in both modes.
# Inputs that only reach new code are best left in $(FUZZ_BUILD)/corpus-MODE; to
# keep some, merge them: $(FUZZ_BUILD)/fuzz/vorn_surface_fuzz -merge=1 fuzz/corpus $(FUZZ_BUILD)/corpus-light
#
# vorn-render's command line (option parser, frame file names, suffix rules)
# grows a copy of fuzz/options-corpus in $(FUZZ_BUILD)/options-corpus; a
# broken rule prints the arguments and goes to findings/options-* as a crash.
# Replay one: $(FUZZ_BUILD)/fuzz/vorn_options_fuzz FILE
SURFACE_FUZZ = UBSAN_OPTIONS=print_stacktrace=1 $(FUZZ_BUILD)/fuzz/vorn_surface_fuzz \
  -max_total_time=$(FUZZ_SECONDS) -max_len=1024 -print_final_stats=1

fuzz-build:
	cmake -S . -B $(FUZZ_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DVORN_FUZZ=ON -DVORN_QT=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target vorn_surface_fuzz vorn_options_fuzz
	mkdir -p $(FUZZ_BUILD)/corpus-light $(FUZZ_BUILD)/corpus-full $(FUZZ_BUILD)/options-corpus $(FUZZ_BUILD)/findings
	cp fuzz/corpus/* $(FUZZ_BUILD)/corpus-light/
	cp fuzz/corpus/* $(FUZZ_BUILD)/corpus-full/
	cp fuzz/options-corpus/* $(FUZZ_BUILD)/options-corpus/

fuzz: fuzz-surface fuzz-options

# Each fuzz target TEST_FUZZ_SECONDS (20) from its seeds; a finding fails.
TEST_FUZZ_SECONDS ?= 20
test-fuzz:
	$(MAKE) fuzz FUZZ_SECONDS=$(TEST_FUZZ_SECONDS)

fuzz-surface: fuzz-build
	$(SURFACE_FUZZ) -timeout=25 -artifact_prefix=$(FUZZ_BUILD)/findings/light- $(FUZZ_BUILD)/corpus-light

fuzz-full: fuzz-build
	VORN_FUZZ_MODE=full $(SURFACE_FUZZ) -timeout=120 -artifact_prefix=$(FUZZ_BUILD)/findings/full- \
	  $(FUZZ_BUILD)/corpus-full

fuzz-options: fuzz-build
	UBSAN_OPTIONS=print_stacktrace=1 $(FUZZ_BUILD)/fuzz/vorn_options_fuzz -max_total_time=$(FUZZ_SECONDS) \
	  -max_len=512 -dict=fuzz/options.dict -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/findings/options- \
	  $(FUZZ_BUILD)/options-corpus

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
