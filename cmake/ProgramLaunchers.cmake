# How a test or a script starts a program of this build. Cross-built for another Linux
# processor, a program runs only under the emulator (binfmt_misc, which would start it directly,
# may be missing); ctest adds the emulator only where a test's first word is a built program, so
# a program started by a script or by another program goes through a launcher: a shell script of
# the program's own file name (as the program's window class is) that runs it under the emulator.
#
#   radix_program_path(<variable> <target>)
#       sets <variable> to the path to start <target> by: its file, or its launcher.
function(radix_program_path variable target)
    if(NOT (CMAKE_CROSSCOMPILING_EMULATOR AND CMAKE_SYSTEM_NAME STREQUAL "Linux"))
        set(${variable} $<TARGET_FILE:${target}> PARENT_SCOPE)
        return()
    endif()
    set(launcher ${CMAKE_BINARY_DIR}/launchers/$<TARGET_FILE_NAME:${target}>)
    get_property(written GLOBAL PROPERTY RADIX_LAUNCHER_${target})
    if(NOT written)
        set(command "")
        foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
            string(APPEND command "'${word}' ")
        endforeach()
        file(GENERATE OUTPUT ${launcher}
            CONTENT "#!/bin/sh\nexec ${command}'$<TARGET_FILE:${target}>' \"$@\"\n"
            FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                             WORLD_READ WORLD_EXECUTE)
        set_property(GLOBAL PROPERTY RADIX_LAUNCHER_${target} TRUE)
    endif()
    set(${variable} ${launcher} PARENT_SCOPE)
endfunction()
