# The two everyday commands: `make run` and `make test`. Each first installs the Debian
# packages it needs that are missing (tools/packages.sh), then configures and builds.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
RELEASE_BUILD ?= build-release
WEB_BUILD ?= build-web
FUZZ_SECONDS ?= 30
JOBS ?= $(shell nproc)
# make test-cross ARCH=...: the Debian architectures it builds for, and its build folder.
ARCH ?= arm64
CROSS_ARCHES = arm64 armhf i386 ppc64el
CROSS_BUILD = build-cross-$(ARCH)
ifneq ($(filter test-cross,$(MAKECMDGOALS)),)
  ifeq ($(filter $(ARCH),$(CROSS_ARCHES)),)
    $(error ARCH=$(ARCH): choose one of $(CROSS_ARCHES))
  endif
endif
# Looked up when used, after the packages are in.
GENERATOR = $(if $(shell command -v ninja),-G Ninja,)

# What a target needs installed, and whether its build folder holds the tests: make run needs
# neither GoogleTest nor the test tools.
PACKAGE_GROUPS = build run test package
TESTS = ON
run: PACKAGE_GROUPS = build run
run: TESTS = OFF
test-cross: PACKAGE_GROUPS = build run test package $(ARCH)
package: PACKAGE_GROUPS = build package
package: TESTS = OFF
fuzz: PACKAGE_GROUPS = build fuzz
web: PACKAGE_GROUPS = web
bench-web: PACKAGE_GROUPS = web
test-web: PACKAGE_GROUPS = build run test web
fuzz: TESTS = OFF

.PHONY: all run test test-cross bench sanitize release fuzz package web test-web bench-web \
  clean packages configure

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

# $(call run_tests,DIR): runs the tests of build folder DIR; ctest's summary names the skipped
# tests, and their reasons follow it.
run_tests = @status=0; ctest --test-dir $(1) --output-on-failure -j $(JOBS) \
    --output-junit $(abspath $(1))/Testing/report.xml || status=$$?; \
  bash tools/skip_reasons.sh $(1)/Testing/report.xml; exit $$status

configure: packages
	$(call configure_once,$(BUILD))

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target ixen
	./$(BUILD)/ixen

test: all
	$(call run_tests,$(BUILD))

# The same tests on another Debian architecture, ARCH=arm64, armhf, i386 or ppc64el: a cross
# build with cmake/$(ARCH).cmake in $(CROSS_BUILD)/, whose programs run under qemu-user; then
# its Debian package, $(CROSS_BUILD)/ixen_VERSION_$(ARCH).deb.
test-cross: packages
	$(call configure_once,$(CROSS_BUILD),-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/$(ARCH).cmake)
	cmake --build $(CROSS_BUILD) -j $(JOBS)
	$(call run_tests,$(CROSS_BUILD))
	cmake --build $(CROSS_BUILD) --target package

# Ixen's speed, output and memory beside a minimal curses program's; writes bench/RESULTS.md.
bench: all
	bash bench/run.sh $(BUILD)

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: packages
	$(call configure_once,$(SANITIZE_BUILD),-DIXEN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	$(call run_tests,$(SANITIZE_BUILD))

# The Release build a user may choose (-O3), the tests built but not run; and the sanitizer
# build without the tests, configured.
release: packages
	$(call configure_once,$(RELEASE_BUILD),-DCMAKE_BUILD_TYPE=Release)
	cmake --build $(RELEASE_BUILD) -j $(JOBS)
	cmake -S . -B $(RELEASE_BUILD)/sanitize-only -DIXEN_SANITIZE=ON -DIXEN_TESTS=OFF >/dev/null

# The fuzzers, built with clang (the project's clang build), each run for FUZZ_SECONDS.
fuzz: packages
	$(call configure_once,$(FUZZ_BUILD),-DIXEN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	bash tools/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

# Ixen in a web page: $(WEB_BUILD)/site/, an index.html and the files it loads, built with
# emscripten (GMP and MPFR for WebAssembly are built once and kept in ~/.cache/ixen).
web: packages
	bash tools/build_web.sh $(WEB_BUILD)

# The page in headless Chromium against the native program, which is built too.
test-web: configure
	cmake --build $(BUILD) -j $(JOBS) --target ixen vt_first_screen
	bash tools/build_web.sh $(WEB_BUILD)
	cd browser && IXEN_SITE=$(abspath $(WEB_BUILD))/site IXEN_NATIVE=$(abspath $(BUILD))/ixen \
	  IXEN_FIRST_SCREEN=$(abspath $(BUILD))/tests/support/vt_first_screen \
	  IXEN_SHOTS=$(abspath $(WEB_BUILD))/screenshots node --test check/ixen_page_test.js

# The page's size, first frame and key times in headless Chromium, into bench/RESULTS.md.
bench-web: web
	bash bench/web.sh $(WEB_BUILD)/site

# A Debian package of the program with its manual page, IXEN.DOC, changelog, copyright and bash
# completion, built with CPack into $(BUILD).
package: configure
	cmake --build $(BUILD) -j $(JOBS) --target package

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(RELEASE_BUILD) $(FUZZ_BUILD) $(WEB_BUILD) $(CROSS_ARCHES:%=build-cross-%)
