# The two everyday commands: `make run` and `make test`. Each first installs the Debian
# packages it needs that are missing (tools/packages.sh), then configures and builds.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
AARCH64_BUILD ?= build-aarch64
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
JOBS ?= $(shell nproc)
# Looked up when used, after the packages are in.
GENERATOR = $(if $(shell command -v ninja),-G Ninja,)

# What a target needs installed, and whether its build folder holds the tests: make run needs
# neither GoogleTest nor the test tools.
PACKAGE_GROUPS = build run test
TESTS = ON
run: PACKAGE_GROUPS = build run
run: TESTS = OFF
test-aarch64: PACKAGE_GROUPS = build run test aarch64
fuzz: PACKAGE_GROUPS = build fuzz

.PHONY: all run test test-aarch64 bench sanitize fuzz package clean packages configure

all: configure
	cmake --build $(BUILD) -j $(JOBS)

packages:
	@bash tools/packages.sh install $(PACKAGE_GROUPS)

# A build folder that make run configured without the tests gets them when a target needs them.
configure: packages
	@if [ ! -f $(BUILD)/CMakeCache.txt ] || { [ $(TESTS) = ON ] && \
	    grep -q '^IXEN_TESTS:BOOL=OFF$$' $(BUILD)/CMakeCache.txt; }; then \
	  echo "cmake -S . -B $(BUILD) $(GENERATOR) -DIXEN_TESTS=$(TESTS)"; \
	  cmake -S . -B $(BUILD) $(GENERATOR) -DIXEN_TESTS=$(TESTS); \
	fi

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target ixen
	./$(BUILD)/ixen

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The same tests on 64-bit ARM: a cross build with cmake/aarch64-linux-gnu.cmake whose
# programs run under qemu-user; then its Debian package, $(AARCH64_BUILD)/ixen_VERSION_arm64.deb.
AARCH64_CONFIGURE = cmake -S . -B $(AARCH64_BUILD) $(GENERATOR) \
  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/aarch64-linux-gnu.cmake
test-aarch64: packages
	@if [ ! -f $(AARCH64_BUILD)/CMakeCache.txt ]; then \
	  echo "$(AARCH64_CONFIGURE)"; $(AARCH64_CONFIGURE); \
	fi
	cmake --build $(AARCH64_BUILD) -j $(JOBS)
	ctest --test-dir $(AARCH64_BUILD) --output-on-failure -j $(JOBS)
	cmake --build $(AARCH64_BUILD) --target package

# Ixen's speed, output and memory beside a minimal curses program's; writes bench/RESULTS.md.
bench: all
	bash bench/run.sh $(BUILD)

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: packages
	cmake -S . -B $(SANITIZE_BUILD) $(GENERATOR) -DIXEN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The fuzzers, built with clang (the project's clang build), each run for FUZZ_SECONDS.
fuzz: packages
	cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) -DIXEN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DIXEN_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	bash tools/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

# A Debian package of the program, its manual page and IXEN.DOC, built with CPack into $(BUILD).
package: all
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(AARCH64_BUILD) $(FUZZ_BUILD)
