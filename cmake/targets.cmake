# px_sources(<target> [GROUP <files>] <folder>...) compiles every .cpp under the folders into the target.
#
# Neighbours in one folder are compiled GROUP at a time (6 unless given), which shares their template instances and
# makes a clean build several times faster. So names in unnamed namespaces must be unique within a folder. A smaller
# group makes the rebuild after editing one file shorter.
function(px_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "GROUP" "")
    if(NOT arg_GROUP)
        set(arg_GROUP 6)
    endif()
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${folder}" folder)
        math(EXPR batch "(0${count_${folder}}) / ${arg_GROUP}")
        math(EXPR count_${folder} "0${count_${folder}} + 1")
        set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${folder}_${batch}")
    endforeach()
    target_sources(${target} PRIVATE ${sources} "${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp")
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# px_library(<target> FOLDERS <folder>... [USES <target>...] [HIDES <target>...] [HOT] [FUZZED] [GROUP <files>])
#
# USES are dependencies that show in its headers, HIDES those that do not. HOT code runs every frame and is
# optimised even in a debug build. FUZZED code reads outside input and reports its coverage to the fuzzers. GROUP is
# px_sources' group size.
function(px_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "HOT;FUZZED" "GROUP" "FOLDERS;USES;HIDES")
    add_library(${target} STATIC)
    px_sources(${target} GROUP "${arg_GROUP}" ${arg_FOLDERS})
    target_link_libraries(${target} PUBLIC px_base ${arg_USES} PRIVATE ${arg_HIDES})
    if(arg_HOT)
        target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
        target_precompile_headers(${target} REUSE_FROM px_precompiled_hot)
    else()
        target_precompile_headers(${target} REUSE_FROM px_precompiled)
    endif()
    if(arg_FUZZED AND PX_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table)
    endif()
endfunction()

# px_program(<name> <source>... USES <target>...)
function(px_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE px_base ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM px_precompiled)
endfunction()

add_library(px_base INTERFACE)
target_include_directories(px_base INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(px_base INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

foreach(target px_precompiled px_precompiled_hot)
    add_library(${target} OBJECT cmake/precompiled.cpp)
    target_link_libraries(${target} PRIVATE px_base)
    target_precompile_headers(${target} PRIVATE cmake/precompiled.h)
endforeach()
target_compile_options(px_precompiled_hot PRIVATE $<$<CONFIG:Debug>:-O1>)
