# make run   installs what is missing, builds and starts Zentor Timer
# make test  the same, then the whole test suite
# make asan  the test suite built with AddressSanitizer and UBSan
# make bench builds and runs the benchmarks
# make install       installs into PREFIX (default /usr/local; DESTDIR is honoured)
# make deb           the Debian package in $(BUILD)/ (same as make package)
# make fuzz          builds the fuzz targets with clang and runs each FUZZ_SECONDS
# make screenshots   retakes the README's pictures under Xvfb into docs/screenshots/
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60

.PHONY: all deps build run test asan bench install package deb fuzz screenshots clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) > $(BUILD).configure.log 2>&1 || (cat $(BUILD).configure.log; exit 1)
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD)/bin/zentor-timer

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

asan:
	@$(MAKE) --no-print-directory test BUILD=build-asan CMAKE_FLAGS="-DZT_SANITIZE=ON -DZT_BENCH=OFF"

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done; true

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

package deb: build
	@cd $(BUILD) && cpack -G DEB

fuzz: deps
	@scripts/fuzz.sh $(FUZZ_SECONDS)

screenshots: build
	@cmake --build $(BUILD) --target main_window_screenshot_test
	@ZT_SCREENSHOT_DIR=$(CURDIR)/docs/screenshots $(BUILD)/tests/e2e/install_screenshot/main_window_screenshot_test

clean:
	rm -rf build build-asan build-fuzz build.configure.log build-asan.configure.log build-fuzz.configure.log
