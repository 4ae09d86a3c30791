# Fails when one of FILES, which make up the library FOLDER, includes a header of a library outside ALLOWED, or a
# third-party header that is reserved for other folders.
cmake_minimum_required(VERSION 3.25)

foreach(file IN LISTS FILES)
    file(STRINGS ${file} includes REGEX "^#include")
    foreach(line IN LISTS includes)
        set(permitted TRUE)
        if(line MATCHES "\"(.*)\"")
            # A header belongs to the innermost library whose folder holds it.
            cmake_path(GET CMAKE_MATCH_1 PARENT_PATH owner)
            while(owner AND NOT owner IN_LIST FOLDERS)
                cmake_path(GET owner PARENT_PATH owner)
            endwhile()
            if(NOT owner IN_LIST ALLOWED OR line MATCHES "\\.\\./")
                set(permitted FALSE)
            endif()
        elseif(line MATCHES "<(SDL|GLES|EGL)" AND NOT FOLDER MATCHES "^engine/(host|render|audio)$")
            set(permitted FALSE)
        elseif(line MATCHES "<(SQLiteCpp|sqlite3|curl)" AND NOT FOLDER STREQUAL "platform/local")
            set(permitted FALSE)
        endif()
        if(NOT permitted)
            message(FATAL_ERROR "${file}: ${FOLDER} may not have `${line}` (see src/CMakeLists.txt)")
        endif()
    endforeach()
endforeach()

file(WRITE ${STAMP} "")
