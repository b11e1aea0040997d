# Compiles BindingRows.cpp as it is, which must succeed, and with a key filter bound to a button,
# which must fail for that binding: -DCOMPILER=... -DSOURCE=... -DINCLUDE=...
set(command ${COMPILER} -std=c++20 -fsyntax-only -I${INCLUDE} ${SOURCE})
execute_process(COMMAND ${command} RESULT_VARIABLE right ERROR_VARIABLE rightErrors)
if(NOT right EQUAL 0)
    message(FATAL_ERROR "the rightly bound rows do not compile:\n${rightErrors}")
endif()
execute_process(COMMAND ${command} -DRADIX_WRONG_BINDING RESULT_VARIABLE wrong
                ERROR_VARIABLE wrongErrors)
if(wrong EQUAL 0)
    message(FATAL_ERROR "a key filter bound to a button compiles")
endif()
if(NOT wrongErrors MATCHES "OnKeyPress")
    message(FATAL_ERROR "the wrong binding fails for another reason:\n${wrongErrors}")
endif()
message(STATUS "a key filter bound to a button does not compile:\n${wrongErrors}")
