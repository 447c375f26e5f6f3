# Include roots. An engine module's root is build/include/<target>/ holding one link,
# engine/<module> -> the module's source folder, so "engine/core/X.h" keeps its spelling while the
# library sees only its own folder and, through what it links, the modules below it in the module
# graph. The other layers have one root each, build/include/<layer>/ with <layer> -> the source
# folder (engine <- platform <- game <- app).
function(sniper_root_link root name source)
  if(NOT EXISTS ${root}/${name})
    get_filename_component(parent ${root}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${root}/${name} SYMBOLIC)
  endif()
endfunction()

function(sniper_layer_root layer out)
  set(root ${CMAKE_BINARY_DIR}/include/${layer})
  sniper_root_link(${root} ${layer} ${CMAKE_SOURCE_DIR}/${layer})
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# sniper_module(NAME DIR DEPS...): a static library from every .cpp under DIR.
# A folder with no sources becomes an interface library (header-only, or not written yet).
function(sniper_module name dir)
  if(dir MATCHES "^engine/[^/]+$")
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    sniper_root_link(${root} ${dir} ${CMAKE_SOURCE_DIR}/${dir})
  else()
    string(REGEX MATCH "^[^/]+" layer ${dir})
    sniper_layer_root(${layer} root)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# The engine's module graph, word for word from shared/ARCHITECTURE.md ("Module graph"): each
# module, then the modules it may include and link. The list's order is the order in which
# Engine::Init installs the modules. Every module may use base (all reach it through math).
set(SNIPER_ENGINE_GRAPH
    "base"
    "math base"
    "core math"
    "content core"
    "io math"
    "input math"
    "physics core content"
    "navigation core physics"
    "animation core content io"
    "audio core content io"
    "render core content io input"
    "ui core input render"
    "tween core ui"
    "runtime base math core content io input physics navigation animation audio render ui tween")

# The modules `module` may use directly, as the graph says.
function(sniper_engine_arrows module out)
  foreach(row ${SNIPER_ENGINE_GRAPH})
    string(REPLACE " " ";" row ${row})
    list(POP_FRONT row head)
    if(head STREQUAL module)
      set(${out} ${row} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "engine module '${module}' is not in SNIPER_ENGINE_GRAPH")
endfunction()

# Every module below `module` (what it may include, directly or through the modules it links).
function(sniper_engine_below module out)
  sniper_engine_arrows(${module} todo)
  set(seen base)
  while(todo)
    list(POP_FRONT todo m)
    if(NOT m IN_LIST seen)
      list(APPEND seen ${m})
      sniper_engine_arrows(${m} more)
      list(APPEND todo ${more})
    endif()
  endwhile()
  if(module STREQUAL "base")
    set(seen "")
  endif()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# sniper_engine_module(MODULE EXTERNAL_DEPS...): library engine_MODULE from engine/MODULE, linking
# the modules the graph gives it and the outside libraries named here.
function(sniper_engine_module module)
  sniper_engine_arrows(${module} arrows)
  list(TRANSFORM arrows PREPEND engine_)
  sniper_module(engine_${module} engine/${module} ${arrows} ${ARGN})
endfunction()

# sniper_test_program(NAME DIR DEPS...): one GoogleTest program from every .cpp under DIR.
function(sniper_test_program name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  # main comes from the test harness (tests/harness/EngineEnvironment.cpp).
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE SNIPER_SOURCE_DIR="${CMAKE_SOURCE_DIR}" SNIPER_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "SNIPER_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
