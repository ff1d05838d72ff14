# Precompiles the standard headers that nearly every file of `target` includes, and any given after it.
function(wickerlore_precompile target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <functional> <map> <memory> <optional>
                              <string> <unordered_map> <variant> <vector> ${ARGN})
endfunction()

# Declares a static library of the sources under FOLDERS, less those that match EXCLUDE.
#
# The library's include path holds links to its own folders and nothing else. It therefore sees only itself
# and what it USES, and an include that crosses the layers the wrong way fails to build.
function(wickerlore_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "FOLDERS;USES;PRIVATELY_USES;PRECOMPILE")
    set(includeRoot "${PROJECT_BINARY_DIR}/include/${name}")
    set(sources "")
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp")
        list(APPEND sources ${found})
        get_filename_component(parent "${includeRoot}/${folder}" DIRECTORY)
        file(MAKE_DIRECTORY "${parent}")
        file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" "${includeRoot}/${folder}" SYMBOLIC)
    endforeach()
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()

    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${includeRoot}")
        target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY_USES})
        wickerlore_precompile(${name} ${arg_PRECOMPILE})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${includeRoot}")
        target_link_libraries(${name} INTERFACE ${arg_USES})
    endif()
endfunction()
