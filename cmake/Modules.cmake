# Include roots, one per layer: build/include/<layer>/ holds a single link, <layer> -> the source
# folder, so "engine/core/X.h" keeps its spelling while a library sees only the top folders of its
# own layer and, through what it links, of the layers below (engine <- platform <- game <- app).
function(sniper_layer_root layer out)
  set(root ${CMAKE_BINARY_DIR}/include/${layer})
  if(NOT EXISTS ${root}/${layer})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# sniper_module(NAME DIR DEPS...): a static library from every .cpp under DIR.
# A folder with no sources yet becomes an interface library so the layering still links.
function(sniper_module name dir)
  string(REGEX MATCH "^[^/]+" layer ${dir})
  sniper_layer_root(${layer} root)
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
