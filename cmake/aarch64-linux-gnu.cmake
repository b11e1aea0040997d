# Cross build of the arm64 Linux programs with Debian's aarch64 compiler, against Debian's arm64
# libraries installed beside the build machine's own (multiarch: /usr/lib/aarch64-linux-gnu).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(RADIX_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${RADIX_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${RADIX_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${RADIX_CROSS_TRIPLET})

# Multiarch keeps both architectures' headers and libraries under one root: the architecture's
# library folder is what tells them apart. Programs (moc, uic, rcc, the tests' Xvfb) are the build
# machine's.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# pkg-config with the arm64 search path; the build machine's would hand out amd64 libraries.
set(PKG_CONFIG_EXECUTABLE /usr/bin/${RADIX_CROSS_TRIPLET}-pkg-config CACHE FILEPATH "")

# ctest and test discovery run the programs under qemu-user, with the arm64 dynamic loader and
# libraries from this root; binfmt_misc, which would let them start directly, may be missing.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64 -L /)
