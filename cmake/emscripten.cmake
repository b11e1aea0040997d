# Debian's emscripten: its own toolchain, with C++ exceptions caught (the window shows them in a
# box, the converter prints them) and the programs run under Node wherever the build runs one.
find_program(RADIX_NODE NAMES node nodejs REQUIRED)
# Node's own fetch cannot load the .wasm from a file path; without it the programs read the file.
set(CMAKE_CROSSCOMPILING_EMULATOR "${RADIX_NODE};--no-experimental-fetch" CACHE STRING
    "Runs the built programs")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# Emscripten's own symbol lister, as for ar and ranlib: the system's nm reads no WebAssembly
# object and lists nothing.
set(CMAKE_NM "emnm${EMCC_SUFFIX}" CACHE FILEPATH "Emscripten nm")

set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1")
# The linker runs an optimiser written for Node that needs acorn, which Debian installs where
# NodeSource's Node does not look.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
