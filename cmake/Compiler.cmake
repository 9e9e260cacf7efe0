set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# No contraction: the same input must give the same race on every build.
add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Wno-missing-field-initializers
                    -ffp-contract=off -ffunction-sections -fdata-sections -pthread)
add_link_options(-fuse-ld=lld -pthread LINKER:--as-needed LINKER:--gc-sections)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_compile_definitions(precompiled PRIVATE FMT_SHARED)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <limits> <map>
    <memory> <mutex> <numeric> <optional> <set> <span> <sstream> <stdexcept> <string> <string_view> <thread>
    <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h>)

function(use_precompiled_header target)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# add_program(name SOURCES ... LIBRARIES ...)
function(add_program name)
    cmake_parse_arguments(PROGRAM "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${PROGRAM_SOURCES})
    target_link_libraries(${name} PRIVATE fmt::fmt ${PROGRAM_LIBRARIES})
    use_precompiled_header(${name})
endfunction()
