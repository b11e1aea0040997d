# Cross build of the 32-bit Windows programs with Debian's mingw-w64 (i686), run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(RADIX_MINGW_TRIPLET i686-w64-mingw32)
# The posix thread model: the win32 one of GCC 12 has no std::mutex, which googletest needs.
set(CMAKE_C_COMPILER ${RADIX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RADIX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${RADIX_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${RADIX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained executable: no libgcc, libstdc++ or winpthread DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest and test discovery run the .exe files through wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
