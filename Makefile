# make run   installs what is missing, builds and starts Zentor Timer
# make test  the same, then the whole test suite
# make asan  the test suite built with AddressSanitizer and UBSan
# make bench builds and runs the benchmarks
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build run test asan bench clean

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

clean:
	rm -rf build build-asan build.configure.log build-asan.configure.log
