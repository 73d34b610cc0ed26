# What a folder's CMakeLists.txt calls. A library is named by its path below src/.
#
#   zolt_library(USES engine/scene core PACKAGES sdl2 LINK -lunibreak [TEST_USES tools/media])
#   zolt_program(zolt-service MAIN Main.cpp USES service)
#
# USES names other libraries; `*` in a name matches any text, so `games/*` is every game. PACKAGES
# are pkg-config names. A library's tests are the files at the same path below tests/.
#
# Libraries are object libraries, so that components which nothing names still register themselves.

# Sources below `folder`, less those that a nested folder's own CMakeLists.txt claims.
function(zolt_glob result root folder extension)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/${folder}/*.${extension})
  file(GLOB_RECURSE nested RELATIVE ${CMAKE_SOURCE_DIR}/src
       ${CMAKE_SOURCE_DIR}/src/${folder}/*/CMakeLists.txt)
  foreach(other IN LISTS nested)
    cmake_path(GET other PARENT_PATH other)
    list(FILTER files EXCLUDE REGEX "/${other}/")
  endforeach()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# Sources get the engine's precompiled header, or the common one alone if they are at home to a
# type that it describes (see Toolchain.cmake); TESTS gives them the tests' instead.
function(zolt_compile target)
  cmake_parse_arguments(arg "TESTS" "" "SOURCES;USES;PACKAGES;LINK" ${ARGN})
  target_sources(${target} PRIVATE ${arg_SOURCES})
  # Test files are compiled eight at a time, which spares reading the same headers again for
  # each. One that is home to a header's described types stays alone, where they register.
  if(arg_TESTS)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${ZOLT_TESTS_PCH}")
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    foreach(source IN LISTS arg_SOURCES)
      set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${ZOLT_TESTS_PCH})
      string(REGEX REPLACE "\\.cpp$" ".h" header ${source})
      if(EXISTS ${header})
        file(STRINGS ${header} describes REGEX "^[ ]*ENGINE_(TYPE|COMPONENT)\\(")
        if(describes)
          set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endif()
    endforeach()
    set(arg_SOURCES "")
  endif()
  foreach(source IN LISTS arg_SOURCES)
    get_filename_component(path ${source} ABSOLUTE)
    if(arg_TESTS)
      set(header ${ZOLT_TESTS_PCH})
    elseif(path IN_LIST ZOLT_PCH_HOMES)
      set(header ${ZOLT_PCH})
    else()
      set(header ${ZOLT_ENGINE_PCH})
    endif()
    set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS "-include-pch;${header}"
                                                     OBJECT_DEPENDS ${header})
  endforeach()
  if(arg_TESTS)
    add_dependencies(${target} precompiled-tests)
  else()
    add_dependencies(${target} precompiled precompiled-engine)
  endif()
  foreach(package IN LISTS arg_PACKAGES)
    pkg_check_modules(${package} REQUIRED QUIET ${package})
    target_include_directories(${target} SYSTEM PRIVATE ${${package}_INCLUDE_DIRS})
    target_compile_options(${target} PRIVATE ${${package}_CFLAGS_OTHER})
    list(APPEND arg_LINK ${${package}_LDFLAGS})
  endforeach()
  set_target_properties(${target} PROPERTIES ZOLT_USES "${arg_USES}" ZOLT_LINK "${arg_LINK}")
endfunction()

function(zolt_program name)
  cmake_parse_arguments(arg "" "" "MAIN" ${ARGN})
  add_executable(${name})
  zolt_compile(${name} SOURCES ${arg_MAIN} ${arg_UNPARSED_ARGUMENTS})
  set_property(GLOBAL APPEND PROPERTY ZOLT_PROGRAMS ${name})
endfunction()

# A GoogleTest program whose cases run one to a process, labelled for `ctest -L`. COST makes
# `ctest --parallel` start them before others that have not run yet: long ones, so that they do
# not finish alone at the end. RUNS_WITH names targets that the cases need when they run, such as
# the app they drive: they are built before the program is linked, while its files compile.
function(zolt_tests label)
  cmake_parse_arguments(arg "" "COST" "RUNS_WITH" ${ARGN})
  if(NOT arg_COST)
    set(arg_COST 0)
  endif()
  string(REPLACE "/" "-" name test-${label})
  if(arg_RUNS_WITH)
    # A target's files wait for all that it depends on; a program of objects made apart does not.
    cmake_parse_arguments(program "" "" "MAIN" ${arg_UNPARSED_ARGUMENTS})
    add_library(${name}-objects OBJECT)
    zolt_compile(${name}-objects SOURCES ${program_MAIN} ${program_UNPARSED_ARGUMENTS} TESTS
                 PACKAGES gmock gtest_main)
    target_include_directories(${name}-objects PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    add_executable(${name} $<TARGET_OBJECTS:${name}-objects>)
    get_target_property(uses ${name}-objects ZOLT_USES)
    get_target_property(link ${name}-objects ZOLT_LINK)
    set_target_properties(${name} PROPERTIES ZOLT_USES "${uses}" ZOLT_LINK "${link}")
    set_property(GLOBAL APPEND PROPERTY ZOLT_PROGRAMS ${name})
    add_dependencies(${name} ${arg_RUNS_WITH})
  else()
    zolt_program(${name} ${arg_UNPARSED_ARGUMENTS} TESTS PACKAGES gmock gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR} PROPERTIES LABELS ${label} TIMEOUT 600 COST ${arg_COST})
endfunction()

function(zolt_library)
  cmake_parse_arguments(arg "" "NAME" "TEST_USES;TEST_PACKAGES" ${ARGN})
  file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX MATCH "^([^/]+)/(.+)$" unused ${path})
  set(root ${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1})
  set(folder ${CMAKE_MATCH_2})
  string(REPLACE "/" "-" target ${folder})

  zolt_glob(sources ${root} ${folder} cpp)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")

  # A described type registers itself in the source file of its own name (see Describe.h).
  # Headers that have none are compiled together here.
  zolt_glob(headers ${root} ${folder} h)
  set(includes "")
  foreach(header IN LISTS headers)
    string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
    if(NOT source IN_LIST sources)
      if(header IN_LIST ZOLT_PCH_HEADER_ONLY)
        list(APPEND ZOLT_PCH_HOMES ${CMAKE_CURRENT_BINARY_DIR}/HeaderOnly.cpp)
      endif()
      file(RELATIVE_PATH header ${root} ${header})
      string(APPEND includes "#include \"${header}\"\n")
    endif()
  endforeach()
  file(CONFIGURE OUTPUT HeaderOnly.cpp CONTENT "${includes}")

  add_library(${target} OBJECT)
  zolt_compile(${target} SOURCES ${sources} ${CMAKE_CURRENT_BINARY_DIR}/HeaderOnly.cpp
               ${arg_UNPARSED_ARGUMENTS})
  set_property(GLOBAL APPEND PROPERTY ZOLT_LIBRARIES ${folder})

  if(root STREQUAL ${CMAKE_SOURCE_DIR}/src)
    zolt_glob(tests ${CMAKE_SOURCE_DIR}/tests ${folder} cpp)
    if(tests)
      zolt_tests(${folder} MAIN ${tests} USES ${folder} ${arg_TEST_USES}
                 PACKAGES ${arg_TEST_PACKAGES})
    endif()
  else()
    target_include_directories(${target} PRIVATE ${root})
  endif()
endfunction()

# Gives every program the objects and packages of all that it uses, directly or not.
function(zolt_link_programs)
  get_property(programs GLOBAL PROPERTY ZOLT_PROGRAMS)
  get_property(libraries GLOBAL PROPERTY ZOLT_LIBRARIES)
  foreach(program IN LISTS programs)
    get_target_property(pending ${program} ZOLT_USES)
    get_target_property(link ${program} ZOLT_LINK)
    set(seen "")
    while(pending)
      list(POP_FRONT pending name)
      if(name MATCHES "\\*")
        string(REPLACE "*" ".*" pattern ${name})
        set(matches ${libraries})
        list(FILTER matches INCLUDE REGEX "^${pattern}$")
        list(APPEND pending ${matches})
      elseif(NOT name IN_LIST libraries)
        message(FATAL_ERROR "${program} uses '${name}', which is not a library")
      elseif(NOT name IN_LIST seen)
        list(APPEND seen ${name})
        string(REPLACE "/" "-" target ${name})
        target_sources(${program} PRIVATE $<TARGET_OBJECTS:${target}>)
        get_target_property(uses ${target} ZOLT_USES)
        get_target_property(packages ${target} ZOLT_LINK)
        list(APPEND pending ${uses})
        list(APPEND link ${packages})
      endif()
    endwhile()
    list(REMOVE_DUPLICATES link)
    target_link_libraries(${program} PRIVATE ${link})
  endforeach()
endfunction()
