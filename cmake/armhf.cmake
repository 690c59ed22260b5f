# Cross build for 32-bit ARM with hardware floating point (Debian armhf); see cmake/cross.cmake.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(IXEN_CROSS_COMPILER_PREFIX arm-linux-gnueabihf)
set(IXEN_CROSS_EMULATOR qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
