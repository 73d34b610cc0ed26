# Compiler flags, the compiler cache and the precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
find_package(PkgConfig REQUIRED)

# Downloads and rendered media, shared by all checkouts. scripts/setup.sh agrees on the place.
if(DEFINED ENV{XDG_CACHE_HOME})
  set(ZOLT_CACHE_DIR $ENV{XDG_CACHE_HOME}/zolt)
else()
  set(ZOLT_CACHE_DIR $ENV{HOME}/.cache/zolt)
endif()

# glm's vectors and matrices start at zero. It is a flag, not a define in engine/base/Math.h, so
# that every file reads glm alike, whichever of its headers the file includes first.
set(ZOLT_FLAGS
    -DGLM_FORCE_CTOR_INIT -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter
    -ffp-contract=off -pthread -gline-tables-only
    -ffile-prefix-map=${CMAKE_SOURCE_DIR}/= -fdebug-compilation-dir=.
    -I${CMAKE_SOURCE_DIR}/src)
if(ZOLT_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  list(APPEND ZOLT_FLAGS -O1 -fno-omit-frame-pointer ${sanitizers})
  add_link_options(${sanitizers})
else()
  list(APPEND ZOLT_FLAGS -O2)
endif()
if(ZOLT_FUZZ)
  list(APPEND ZOLT_FLAGS -fsanitize=fuzzer-no-link)
endif()
add_compile_options(${ZOLT_FLAGS})
add_link_options(-fuse-ld=mold -pthread -Wl,--as-needed)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A precompiled header records absolute paths, so each checkout builds its own. The cache is given
# a checksum of the preprocessed text in its place, and can so share objects between checkouts.
# `zolt_precompile(NAME header target [flags])` makes ${CMAKE_BINARY_DIR}/NAME.pch.
function(zolt_precompile name header target)
  set(pch ${CMAKE_BINARY_DIR}/${name}.pch)
  set(compile_header ${CMAKE_CXX_COMPILER} -std=c++20 ${ZOLT_FLAGS} ${ARGN} -x c++-header ${header})
  add_custom_command(
    OUTPUT ${pch} ${pch}.sum
    COMMAND ${compile_header} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            -MD -MF ${pch}.d -o ${pch}
    COMMAND ${compile_header} -E -P -dD | sha256sum > ${pch}.sum
    DEPENDS ${header}
    DEPFILE ${pch}.d
    COMMENT "Precompiling ${name}")
  add_custom_target(${target} DEPENDS ${pch})
endfunction()

# `zolt_described_headers(result header)` lists the headers that `header` reads, itself or not,
# and that describe a type. Configuring again follows any change to the headers that it reads.
function(zolt_described_headers result header)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${ZOLT_FLAGS} -MM -x c++-header ${header}
                  OUTPUT_VARIABLE depends RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The headers of ${header} could not be listed")
  endif()
  string(REGEX MATCHALL "[^ \\\n:]+\\.h" headers "${depends}")
  set(described "")
  foreach(each IN LISTS headers)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${each})
    file(STRINGS ${each} uses REGEX "^[ ]*ENGINE_(TYPE|COMPONENT)\\(")
    if(uses)
      list(APPEND described ${each})
    endif()
  endforeach()
  set(${result} ${described} PARENT_SCOPE)
endfunction()

# Two common precompiled headers. A described type registers itself where its header is read by
# the header's own source file, or by its library's HeaderOnly.cpp (see Describe.h), which a
# precompiled header never is. So the engine's most read headers, some of which describe types,
# are given to every file but those homes (ZOLT_PCH_HOMES), which are given the standard library
# and the engine's core alone: ZOLT_PCH_HEADER_ONLY lists the headers whose home is a HeaderOnly.cpp.
set(ZOLT_PCH ${CMAKE_BINARY_DIR}/Precompiled.pch)
zolt_precompile(Precompiled ${CMAKE_SOURCE_DIR}/src/Precompiled.h precompiled)
zolt_described_headers(described ${CMAKE_SOURCE_DIR}/src/Precompiled.h)
if(described)
  message(FATAL_ERROR "src/Precompiled.h reads ${described}, which describe types: "
                      "their place is src/EnginePrecompiled.h")
endif()
set(ZOLT_ENGINE_PCH ${CMAKE_BINARY_DIR}/EnginePrecompiled.pch)
zolt_precompile(EnginePrecompiled ${CMAKE_SOURCE_DIR}/src/EnginePrecompiled.h precompiled-engine)
zolt_described_headers(described ${CMAKE_SOURCE_DIR}/src/EnginePrecompiled.h)
set(ZOLT_PCH_HOMES "")
set(ZOLT_PCH_HEADER_ONLY "")
foreach(header IN LISTS described)
  string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
  if(EXISTS ${source})
    list(APPEND ZOLT_PCH_HOMES ${source})
  else()
    list(APPEND ZOLT_PCH_HEADER_ONLY ${header})
  endif()
endforeach()
# The tests' own, which adds the test framework: reading it took a third of a test file's time.
pkg_check_modules(gmock REQUIRED QUIET gmock)
set(ZOLT_TESTS_PCH ${CMAKE_BINARY_DIR}/TestsPrecompiled.pch)
zolt_precompile(TestsPrecompiled ${CMAKE_SOURCE_DIR}/tests/TestsPrecompiled.h
                precompiled-tests ${gmock_CFLAGS_OTHER})
