set(BRIVOLT_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(BRIVOLT_BAKED ${PROJECT_BINARY_DIR}/assets)

# The standard headers, GLM and fmt, compiled once for every target.
set(BRIVOLT_COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map>
    <memory> <optional> <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CommonHeaders.cpp CONTENT "")
add_library(brivolt-common-headers OBJECT ${PROJECT_BINARY_DIR}/CommonHeaders.cpp)
target_precompile_headers(brivolt-common-headers PRIVATE ${BRIVOLT_COMMON_HEADERS})

# Gives a target every source below the named folders of the current one. A library gets no main.cpp.
function(brivolt_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL STATIC_LIBRARY)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM brivolt-common-headers)
endfunction()

# One step of the bake: builds the program in tools/bake/<step> and runs it as
# "program <assets> <baked assets>" whenever it, or a file matching INPUTS, has changed.
add_custom_target(bake ALL)
function(brivolt_bake_step step)
    cmake_parse_arguments(arg "" "" "INPUTS;LIBRARIES" ${ARGN})
    add_executable(bake-${step})
    brivolt_sources(bake-${step} ${step})
    target_link_libraries(bake-${step} PRIVATE brivolt-bake-common ${arg_LIBRARIES})
    set_target_properties(bake-${step} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

    list(TRANSFORM arg_INPUTS PREPEND ${BRIVOLT_ASSETS}/)
    if(arg_INPUTS)
        file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${arg_INPUTS})
    endif()
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${step}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND bake-${step} ${BRIVOLT_ASSETS} ${BRIVOLT_BAKED}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS bake-${step} ${inputs}
        COMMENT "Baking ${step}")
    add_custom_target(baked-${step} DEPENDS ${stamp})
    add_dependencies(bake baked-${step})
endfunction()
