# The IAB Tech Lab's reference TC string decoder (npm @iabtechlabtcf/core), at the version and
# integrity hash that tests/platform/consent/tcf-decoder/package-lock.json pins, installed once per
# build folder into <build>/tcf-decoder with `npm ci` (no install scripts run). The consent tests
# decode every TC string they write with it. Without node, npm or the registry the configure says
# so and goes on; those tests then skip, except under CI=true, where they fail.
#
# sniper_tcf_decoder(TARGET): installs the decoder if needed and gives TARGET the definitions
# SNIPER_NODE (the node program, empty when missing) and SNIPER_TCF_DECODER_DIR.
function(sniper_tcf_decoder target)
  set(source ${CMAKE_SOURCE_DIR}/tests/platform/consent/tcf-decoder)
  set(dir ${CMAKE_BINARY_DIR}/tcf-decoder)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source}/package.json ${source}/package-lock.json)
  find_program(SNIPER_NODE NAMES node nodejs)
  find_program(SNIPER_NPM npm)
  set(node "${SNIPER_NODE}")
  if(NOT SNIPER_NODE)
    set(node "")
  endif()
  target_compile_definitions(${target} PRIVATE SNIPER_NODE="${node}" SNIPER_TCF_DECODER_DIR="${dir}")

  file(SHA256 ${source}/package-lock.json lock)
  set(stamp ${dir}/installed.sha256)
  if(EXISTS ${stamp} AND EXISTS ${dir}/node_modules/@iabtechlabtcf/core/package.json)
    file(READ ${stamp} installed)
    if(installed STREQUAL lock)
      return()
    endif()
  endif()
  if(NOT SNIPER_NODE OR NOT SNIPER_NPM)
    message(WARNING "TC string decoder: node or npm is missing (scripts/deps installs them); the consent "
                    "tests that decode TC strings will be skipped, and fail under CI=true.")
    return()
  endif()
  file(REMOVE_RECURSE ${dir})
  file(COPY ${source}/package.json ${source}/package-lock.json DESTINATION ${dir})
  message(STATUS "TC string decoder: installing @iabtechlabtcf/core from the npm registry into ${dir}")
  execute_process(COMMAND ${SNIPER_NPM} ci --ignore-scripts --no-audit --no-fund --fetch-retries=1
                          --fetch-timeout=30000 --loglevel=error
                  WORKING_DIRECTORY ${dir}
                  RESULT_VARIABLE result
                  OUTPUT_VARIABLE output
                  ERROR_VARIABLE output
                  TIMEOUT 180)
  if(NOT result EQUAL 0)
    # npm's stack trace says nothing here; its error code and reason do.
    string(REGEX MATCHALL "npm (ERR!|error) (code|[A-Za-z]*Error)[^\n]*" reason "${output}")
    if(reason)
      list(JOIN reason "\n" output)
    endif()
    string(STRIP "${output}" output)
    message(WARNING "TC string decoder: npm could not install @iabtechlabtcf/core (${result}); is the npm "
                    "registry reachable? The consent tests that decode TC strings will be skipped, and fail "
                    "under CI=true. Configure again to retry. npm said:\n${output}")
    return()
  endif()
  file(WRITE ${stamp} "${lock}")
endfunction()
