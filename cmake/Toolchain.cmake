# Compiler flags, the linker, the compiler cache and the precompiled header.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ before 13 frees temporaries twice in co_await expressions. Use clang 19 (cmake --preset release).")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(GRUBBIN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(GRUBBIN_THREAD_SANITIZE "Build with the thread sanitizer" OFF)
option(GRUBBIN_FUZZ "Add the coverage counters that libFuzzer steers by, and build grubbin-fuzz" OFF)

# Contraction is off so that every build computes the same floats and a seeded run repeats.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror -ffp-contract=off
                    -Wno-range-loop-construct -pthread)
# Vectors start at zero. That gives them a copy constructor, which the range-loop warning above takes for costly.
add_compile_definitions(GLM_FORCE_EXPLICIT_CTOR GLM_FORCE_CTOR_INIT FMT_SHARED)

if(GRUBBIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

if(GRUBBIN_THREAD_SANITIZE)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(GRUBBIN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, and a precompiled header by its .sum file (its bytes hold absolute
# paths), so a second checkout reuses the first one's objects.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Builds src/precompiled.h once. CMake's own support names the header by its absolute path, which defeats the cache.
set(GRUBBIN_PCH_SOURCE ${PROJECT_SOURCE_DIR}/src/precompiled.h)
set(GRUBBIN_PCH ${PROJECT_BINARY_DIR}/precompiled.pch)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  separate_arguments(pch_flags NATIVE_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
  get_directory_property(options COMPILE_OPTIONS)
  get_directory_property(definitions COMPILE_DEFINITIONS)
  list(TRANSFORM definitions PREPEND -D)
  list(APPEND pch_flags -std=c++20 ${options} ${definitions})
  add_custom_command(
    OUTPUT ${GRUBBIN_PCH}
    COMMAND ${CMAKE_CXX_COMPILER} ${pch_flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            -MD -MF ${GRUBBIN_PCH}.d -x c++-header ${GRUBBIN_PCH_SOURCE} -o ${GRUBBIN_PCH}
    COMMAND ${CMAKE_CXX_COMPILER} ${pch_flags} -E -P -x c++-header ${GRUBBIN_PCH_SOURCE} | sha256sum > ${GRUBBIN_PCH}.sum
    DEPENDS ${GRUBBIN_PCH_SOURCE}
    DEPFILE ${GRUBBIN_PCH}.d
    COMMENT "Precompiling the common headers")
  add_custom_target(precompiled_header DEPENDS ${GRUBBIN_PCH})
endif()

function(grubbin_use_precompiled_header target)
  if(TARGET precompiled_header)
    add_dependencies(${target} precompiled_header)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch precompiled.pch")
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${GRUBBIN_PCH})
  endif()
endfunction()
