# Every third-party library, as Lib::<name>. scripts/packages.txt lists the Debian packages behind them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Only the link line is taken over. Each library's own defines and include folders would give every
# target different flags, and they could no longer share one precompiled header.
function(brivolt_library name)
    add_library(Lib::${name} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(Lib::${name} INTERFACE ${ARGN})
endfunction()

function(brivolt_package name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    brivolt_library(${name} ${${name}_LINK_LIBRARIES})
    target_include_directories(Lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
endfunction()

brivolt_package(ares libcares)
brivolt_package(crypto libcrypto)
brivolt_package(curl libcurl)
brivolt_package(egl egl)
brivolt_package(fmt fmt)
brivolt_package(freetype freetype2)
brivolt_package(gles glesv2)
brivolt_package(harfbuzz harfbuzz)
brivolt_package(openal openal)
brivolt_package(sdl sdl2)
brivolt_package(spdlog spdlog)
brivolt_package(sqlite sqlite3)
brivolt_package(stb stb)
brivolt_package(utf8proc libutf8proc)
brivolt_package(vorbis vorbisenc vorbis ogg)
brivolt_package(yaml yaml-cpp)
brivolt_library(box2d box2d)

if(BRIVOLT_TESTS)
    brivolt_package(benchmark benchmark)
    brivolt_package(gtest gmock gtest_main)
    brivolt_package(httplib cpp-httplib)
endif()

add_compile_definitions(SPDLOG_COMPILED_LIB SPDLOG_SHARED_LIB SPDLOG_FMT_EXTERNAL
                        BRIVOLT_VERSION="${PROJECT_VERSION}")
link_libraries(Lib::fmt Threads::Threads)
