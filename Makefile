# Front door of the build. Every target installs missing Debian packages first (quick when all
# are present), configures CMake into $(BUILD) and builds.
BUILD    ?= build
JOBS     ?= $(shell nproc)
WERROR   ?= OFF
CMAKE    := cmake
ARGS     ?=
BENCH    ?=
GL       ?= core

# Only what matters: no "Entering directory" lines from the build tool underneath.
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build run test test-repeat test-asan bench gallery fuzz clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@$(CMAKE) -S . -B $(BUILD) -DPAW_WERROR=$(WERROR) $(EXTRA_CMAKE) >/dev/null

build: configure
	@$(CMAKE) --build $(BUILD) -j$(JOBS)

# Starts the game: a window when there is a display, the headless demo otherwise. Builds only the
# program it runs.
run: configure
	@$(CMAKE) --build $(BUILD) -j$(JOBS) --target pawvella
	@scripts/run.sh $(BUILD) $(ARGS)

# Every test, then each benchmark once in a short smoke mode.
test: build
	@scripts/test.sh $(BUILD) $(JOBS)

# The whole suite three times in a row: a test that passes only sometimes fails here.
test-repeat: build
	@scripts/test.sh $(BUILD) $(JOBS) 3

test-asan:
	@$(MAKE) --no-print-directory test BUILD=build-asan EXTRA_CMAKE="-DPAW_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"

bench: build
	@scripts/bench.sh $(BUILD) full $(BENCH)

# Every scene at three window shapes, and the main menu with each panel open, drawn in the window
# into $(BUILD)/gallery/$(GL)/<shape>/ with an index.html: GL=core (default) or GL=es.
gallery: configure
	@$(CMAKE) --build $(BUILD) -j$(JOBS) --target pawvella
	@scripts/gallery.sh $(BUILD) $(GL)

# Each parser's libFuzzer program (clang, ASan, UBSan) for FUZZ_SECONDS (60) from the seed corpus.
fuzz:
	@scripts/install-deps.sh fuzz
	@$(CMAKE) -S . -B build-fuzz -DPAW_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
	@$(CMAKE) --build build-fuzz -j$(JOBS) --target fuzz_SceneFile fuzz_WavFile fuzz_StoredValues fuzz_AnimatorFiles \
	  fuzz_PromoDescriptor fuzz_Picture
	@scripts/fuzz.sh build-fuzz

clean:
	@rm -rf $(BUILD) build-asan build-fuzz
