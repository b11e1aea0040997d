# radix_warnings: the warnings our own code is built with, an interface target that each of our
# targets links PRIVATE. Third-party code built here (googletest's sources) keeps its own.
add_library(radix_warnings INTERFACE)
if(MSVC)
    target_compile_options(radix_warnings INTERFACE /W4)
else()
    target_compile_options(radix_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast)
endif()
# GCC before 13 reports a false -Wrestrict inside libstdc++'s std::string assignment once it
# inlines deeply, as at -O3 (GCC bug 105651); it is off for those compilers only, at every level,
# since the optimisation flags may also come from outside (CMAKE_CXX_FLAGS of a distribution).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(radix_warnings INTERFACE -Wno-restrict)
endif()
