# Picks clang 16 unless the caller has named a compiler.
if(NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(CLANG_CXX NAMES clang++-16 clang++)
    find_program(CLANG_C NAMES clang-16 clang)
    if(CLANG_CXX AND CLANG_C)
        set(CMAKE_CXX_COMPILER ${CLANG_CXX})
        set(CMAKE_C_COMPILER ${CLANG_C})
    endif()
endif()
