# googletest built from Debian's source package for a cross build, where the host's prebuilt
# libraries cannot be linked. Its build defines the same GTest:: targets as find_package(GTest).
set(RADIX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "googletest sources for cross builds")
if(NOT EXISTS ${RADIX_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "googletest sources not found in ${RADIX_GOOGLETEST_SOURCE} (package googletest)")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${RADIX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Third-party code: our warning flags and warnings-as-errors are not its rules.
foreach(target gtest gtest_main gmock gmock_main)
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
    target_compile_options(${target} PRIVATE -w)
endforeach()

# The test programs list their tests under the emulator when ctest starts rather than after each
# link, so building needs no wine.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
