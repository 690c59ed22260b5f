# Cross build for little-endian 64-bit POWER (Debian ppc64el); see cmake/cross.cmake.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CMAKE_LIBRARY_ARCHITECTURE powerpc64le-linux-gnu)
set(IXEN_CROSS_COMPILER_PREFIX powerpc64le-linux-gnu)
set(IXEN_CROSS_EMULATOR qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
