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
FUZZ_SECONDS ?= 60

.PHONY: all build build-san run install package test test-release test-san test-quick soak bench fuzz fuzz-options clean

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
	$(BUILD)/viewer/vorn

# The release build's programs, desktop entry, icons, metainfo, manual pages
# and documents under PREFIX.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package of the same files under /usr: $(BUILD)/vorn_VERSION_ARCH.deb
package: build
	cd $(BUILD) && cpack

# Every test, the full soak (label soak) included, in both builds: what CI runs.
test: test-release test-san

test-release: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-san: build-san
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# The everyday short round: the release build without the full soak.
test-quick: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE soak

# A full orbit cycle of every solid, in the release and the sanitizer build.
soak: build build-san
	cd $(BUILD) && ctest --output-on-failure -L soak
	cd $(SAN_BUILD) && ctest --output-on-failure -L soak

bench: build
	$(BUILD)/bench/vorn_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# Fuzzes the drawing surface for FUZZ_SECONDS with clang's libFuzzer, ASan and
# UBSan, on a copy of fuzz/corpus in $(FUZZ_BUILD)/corpus that grows from run
# to run; crashes, slow calls and broken rules go to $(FUZZ_BUILD)/findings/.
# Each call has its own time limit (in the target); -timeout only catches an
# input that hangs between calls (128 calls, each within its limit, fit).
# Nothing lands in the repository by itself. To keep a good input:
#   minimise a finding: $(FUZZ_BUILD)/fuzz/vorn_surface_fuzz -minimize_crash=1 -runs=20000 FILE
#   read it call by call: VORN_FUZZ_TRACE=1 $(FUZZ_BUILD)/fuzz/vorn_surface_fuzz FILE
#   then copy it to fuzz/corpus/ under a name that says what it shows, and commit
#   it with the fix and its test; every build's `make test` replays fuzz/corpus.
# Inputs that only reach new code are best left in $(FUZZ_BUILD)/corpus; to keep
# some, merge them: $(FUZZ_BUILD)/fuzz/vorn_surface_fuzz -merge=1 fuzz/corpus $(FUZZ_BUILD)/corpus
fuzz:
	cmake -S . -B $(FUZZ_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DVORN_FUZZ=ON -DVORN_QT=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target vorn_surface_fuzz
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/findings
	cp fuzz/corpus/* $(FUZZ_BUILD)/corpus/
	UBSAN_OPTIONS=print_stacktrace=1 $(FUZZ_BUILD)/fuzz/vorn_surface_fuzz -max_total_time=$(FUZZ_SECONDS) \
	  -max_len=1024 -timeout=60 -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/findings/ $(FUZZ_BUILD)/corpus

# Fuzzes vorn-render's command line (option parser, frame file names, suffix
# rules) for FUZZ_SECONDS, on a copy of fuzz/options-corpus that grows from
# run to run; a broken rule prints the arguments and goes to findings/ as a
# crash. Replay one: $(FUZZ_BUILD)/fuzz/vorn_options_fuzz FILE
fuzz-options:
	cmake -S . -B $(FUZZ_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DVORN_FUZZ=ON -DVORN_QT=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target vorn_options_fuzz
	mkdir -p $(FUZZ_BUILD)/options-corpus $(FUZZ_BUILD)/findings
	cp fuzz/options-corpus/* $(FUZZ_BUILD)/options-corpus/
	UBSAN_OPTIONS=print_stacktrace=1 $(FUZZ_BUILD)/fuzz/vorn_options_fuzz -max_total_time=$(FUZZ_SECONDS) \
	  -max_len=512 -dict=fuzz/options.dict -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/findings/ \
	  $(FUZZ_BUILD)/options-corpus

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
