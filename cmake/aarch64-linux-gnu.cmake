# Cross build for 64-bit ARM Linux on a Debian machine: Debian's cross compiler
# (g++-aarch64-linux-gnu), the arm64 libraries and headers of multiarch (/usr/lib/aarch64-linux-gnu,
# /usr/include/aarch64-linux-gnu), and the test programs run under qemu-user.
#   cmake -S . -B build-aarch64 --toolchain cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Libraries, headers and packages of the target only; programs (tmux, perl, dpkg-deb) of the
# build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# pkg-config reads the arm64 .pc files only.
find_program(IXEN_CROSS_PKG_CONFIG aarch64-linux-gnu-pkg-config)
if(IXEN_CROSS_PKG_CONFIG)
  set(PKG_CONFIG_EXECUTABLE ${IXEN_CROSS_PKG_CONFIG} CACHE FILEPATH "pkg-config for arm64")
else()
  set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
endif()

# ctest, gtest_discover_tests and the shell tests start the aarch64 programs through this. No
# -L /usr/aarch64-linux-gnu: the loader would come from the cross compiler's C library while
# the arm64 libraries bring their own libc.so.6 from multiarch, two builds that need not match
# (a forked child hangs with them). The multiarch loader, /lib/ld-linux-aarch64.so.1, comes
# with the arm64 libraries and matches their C library.
find_program(IXEN_QEMU qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${IXEN_QEMU})
