# What every cross build for Linux on a Debian machine shares; each cmake/ARCH.cmake names its
# processor, GNU triplet and emulator, then includes this. The compilers are Debian's cross
# compilers (g++-TRIPLET, and gcc-TRIPLET for a benchmark in C); the target's libraries and
# headers are multiarch's (/usr/lib/TRIPLET, /usr/include/TRIPLET); the test programs run under
# qemu-user.
#   cmake -S . -B build-cross-armhf --toolchain cmake/armhf.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${IXEN_CROSS_COMPILER_PREFIX}-g++)
set(CMAKE_C_COMPILER ${IXEN_CROSS_COMPILER_PREFIX}-gcc)

# Libraries, headers and packages of the target only; programs (tmux, perl, dpkg-deb) of the
# build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# pkg-config reads the target's .pc files only.
find_program(IXEN_CROSS_PKG_CONFIG ${CMAKE_LIBRARY_ARCHITECTURE}-pkg-config)
if(IXEN_CROSS_PKG_CONFIG)
  set(PKG_CONFIG_EXECUTABLE ${IXEN_CROSS_PKG_CONFIG} CACHE FILEPATH "pkg-config for the target")
else()
  set(ENV{PKG_CONFIG_LIBDIR}
      /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/pkgconfig:/usr/share/pkgconfig)
endif()

# ctest, gtest_discover_tests and the shell tests start the target's programs through this. No
# -L /usr/TRIPLET: the loader would come from the cross compiler's C library while the
# target's libraries bring their own libc.so.6 from multiarch, two builds that need not match
# (a forked child hangs with them). The multiarch loader (/lib/ld-linux-aarch64.so.1 and the
# like) comes with the target's libraries and matches their C library.
find_program(IXEN_QEMU ${IXEN_CROSS_EMULATOR} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${IXEN_QEMU})
