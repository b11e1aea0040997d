# The ctest entries of GoogleTest programs, each of which fails when it ran no test.
#
# A GoogleTest program whose filter selects nothing (a test renamed, a suite removed) still exits
# 0, and the GoogleTest of Debian 12 (1.12) has no flag that says otherwise; its summary line
# " 0 tests from 0 test suites ran." (printed in full and in brief output) fails the entry instead.
#
#   radix_gtest_entries(DISCOVER <target> [option of gtest_discover_tests...])
#       one entry per test of <target>; a program that lists no test at all gets a failing
#       entry <target>_lists_no_test in their place.
#   radix_gtest_entries(TEST <name> COMMAND <command> [argument...])
#       one entry running the command (a GoogleTest program, or a launcher that runs one and
#       passes its output on); set its other properties with set_tests_properties afterwards.
set(RADIX_NO_TEST_RAN " 0 tests from 0 test suites ran")

function(radix_gtest_entries mode name)
    if(mode STREQUAL "DISCOVER")
        gtest_discover_tests(${name} ${ARGN} TEST_LIST ${name}_TESTS
            PROPERTIES FAIL_REGULAR_EXPRESSION "${RADIX_NO_TEST_RAN}")
        # Read by ctest after the file that gtest_discover_tests registers, which sets the list.
        set(guard ${CMAKE_CURRENT_BINARY_DIR}/${name}_lists_a_test.cmake)
        file(WRITE ${guard}
            "if(NOT ${name}_TESTS)\n"
            "    add_test(${name}_lists_no_test \"${CMAKE_COMMAND}\" -E false)\n"
            "endif()\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${guard})
    elseif(mode STREQUAL "TEST")
        cmake_parse_arguments(PARSE_ARGV 2 entry "" "" "COMMAND")
        add_test(NAME ${name} COMMAND ${entry_COMMAND})
        set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "${RADIX_NO_TEST_RAN}")
    else()
        message(FATAL_ERROR "radix_gtest_entries: DISCOVER or TEST, not '${mode}'")
    endif()
endfunction()
