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
fuzz: TESTS = OFF

.PHONY: all run test test-aarch64 bench sanitize fuzz package clean packages configure

all: configure
	cmake --build $(BUILD) -j $(JOBS)

packages:
	@bash tools/packages.sh install $(PACKAGE_GROUPS)

# $(call configure_once,DIR,OPTIONS): configures build folder DIR once; again only when make run
# configured it without the tests and the target needs them.
configure_once = @if [ ! -f $(1)/CMakeCache.txt ] || { [ $(TESTS) = ON ] && \
    grep -q '^IXEN_TESTS:BOOL=OFF$$' $(1)/CMakeCache.txt; }; then \
  echo "$(strip cmake -S . -B $(1) $(GENERATOR) -DIXEN_TESTS=$(TESTS) $(2))"; \
  cmake -S . -B $(1) $(GENERATOR) -DIXEN_TESTS=$(TESTS) $(2); \
fi

configure: packages
	$(call configure_once,$(BUILD))

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target ixen
	./$(BUILD)/ixen

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The same tests on 64-bit ARM: a cross build with cmake/aarch64-linux-gnu.cmake whose
# programs run under qemu-user; then its Debian package, $(AARCH64_BUILD)/ixen_VERSION_arm64.deb.
test-aarch64: packages
	$(call configure_once,$(AARCH64_BUILD),-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/aarch64-linux-gnu.cmake)
	cmake --build $(AARCH64_BUILD) -j $(JOBS)
	ctest --test-dir $(AARCH64_BUILD) --output-on-failure -j $(JOBS)
	cmake --build $(AARCH64_BUILD) --target package

# Ixen's speed, output and memory beside a minimal curses program's; writes bench/RESULTS.md.
bench: all
	bash bench/run.sh $(BUILD)

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: packages
	$(call configure_once,$(SANITIZE_BUILD),-DIXEN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The fuzzers, built with clang (the project's clang build), each run for FUZZ_SECONDS.
fuzz: packages
	$(call configure_once,$(FUZZ_BUILD),-DIXEN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	bash tools/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

# A Debian package of the program, its manual page and IXEN.DOC, built with CPack into $(BUILD).
package: all
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(AARCH64_BUILD) $(FUZZ_BUILD)
