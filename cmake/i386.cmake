# Cross build for 32-bit x86 (Debian i386); see cmake/cross.cmake.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(IXEN_CROSS_COMPILER_PREFIX i686-linux-gnu)
set(IXEN_CROSS_EMULATOR qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
