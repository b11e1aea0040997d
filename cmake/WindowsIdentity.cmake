# Who makes Radix and what the programs are called, for the Windows version resources and the
# installer.
set(RADIX_PRODUCT_NAME "Radix")
set(RADIX_DISPLAY_NAME "Radix — перевод чисел")
set(RADIX_PUBLISHER "The Radix developers")
set(RADIX_COPYRIGHT "© 2026 The Radix developers")

# Gives a Windows program the version resource that Explorer's properties and the task manager
# show: the product, the publisher, the program's own description in Russian and the version of
# this project.
function(radix_version_resource target file_name description)
    set(RADIX_FILE_NAME ${file_name})
    set(RADIX_FILE_DESCRIPTION ${description})
    get_filename_component(RADIX_INTERNAL_NAME ${file_name} NAME_WE)
    set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionInfo.rc.in ${resource} @ONLY)
    target_sources(${target} PRIVATE ${resource})
endfunction()
