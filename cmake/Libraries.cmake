# fernhollow_library(<folder> [USES <folder>...] [PEERS <folder>...] [EXCLUDE <name>...]
#                    [PUBLIC <target>...] [PRIVATE <target>...])
#
# Builds everything under src/<folder>, less the files and subfolders in EXCLUDE. It may include only its own
# headers, those of its PEERS and those of what it USES, directly or not; any other include fails the build.
function(fernhollow_library folder)
    cmake_parse_arguments(ARG "" "" "USES;PEERS;EXCLUDE;PUBLIC;PRIVATE" ${ARGN})
    string(REPLACE "/" "_" name ${folder})

    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(FILTER files EXCLUDE REGEX "/src/${folder}/${excluded}(/|$)")
    endforeach()

    set(allowed ${folder} ${ARG_PEERS})
    foreach(used IN LISTS ARG_USES)
        get_property(inherited GLOBAL PROPERTY FERNHOLLOW_ALLOWED_${used})
        list(APPEND allowed ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set_property(GLOBAL PROPERTY FERNHOLLOW_ALLOWED_${folder} ${allowed})

    set(checked ${CMAKE_CURRENT_BINARY_DIR}/${name}_includes_checked.cpp)
    add_custom_command(
        OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} "-DFILES=${files}" "-DALLOWED=${allowed}" -DSTAMP=${checked}
                "-DFOLDERS=$<TARGET_PROPERTY:fernhollow_folders,FOLDERS>"
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMENT "Checking the includes of ${folder}"
        VERBATIM)
    set_property(TARGET fernhollow_folders APPEND PROPERTY FOLDERS ${folder})

    add_library(${name} STATIC ${files} ${checked})
    set(neighbours ${ARG_USES} ${ARG_PEERS})
    list(TRANSFORM neighbours REPLACE "/" "_")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${neighbours} ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    # Components register themselves and are named only in content, so the linker must not drop them.
    target_link_options(${name} INTERFACE "LINKER:--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive")
endfunction()

add_library(fernhollow_folders INTERFACE)
