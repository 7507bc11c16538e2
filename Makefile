# Front door of the build. Every target installs missing Debian packages first (quick when all
# are present), configures CMake into $(BUILD) and builds.
BUILD    ?= build
JOBS     ?= $(shell nproc)
WERROR   ?= OFF
CMAKE    := cmake
ARGS     ?=

.PHONY: all deps configure build run test test-repeat test-asan bench clean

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
	@scripts/bench.sh $(BUILD)

clean:
	@rm -rf $(BUILD) build-asan
