# Cross build for 64-bit ARM (Debian arm64); see cmake/cross.cmake.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(IXEN_CROSS_COMPILER_PREFIX aarch64-linux-gnu)
set(IXEN_CROSS_EMULATOR qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
