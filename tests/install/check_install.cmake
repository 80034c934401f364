# Installs the build in BUILD_DIR into a fresh prefix, checks that the program, the libraries,
# the headers and the CMake package are there, then configures, builds and runs the example
# program of examples/embed against the installed package alone. Run by CTest with
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... [-DFLAGS=...] -P check_install.cmake
cmake_minimum_required(VERSION 3.20)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")

# LIBDIR and INCLUDEDIR: where the build installs its libraries and headers.
set(CMAKE_INSTALL_LIBDIR "${LIBDIR}")
set(CMAKE_INSTALL_INCLUDEDIR "${INCLUDEDIR}")
foreach(file
    "bin/korva"
    "${CMAKE_INSTALL_LIBDIR}/librovida8.so"
    "${CMAKE_INSTALL_LIBDIR}/libkorva_core.a"
    "${CMAKE_INSTALL_INCLUDEDIR}/korva/run/entry_point.h"
    "${CMAKE_INSTALL_INCLUDEDIR}/korva/input/input_reader.h"
    "${CMAKE_INSTALL_LIBDIR}/cmake/korva/korvaConfig.cmake"
    "${CMAKE_INSTALL_LIBDIR}/cmake/korva/korvaConfigVersion.cmake"
    "${CMAKE_INSTALL_LIBDIR}/cmake/korva/korvaTargets.cmake")
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
# The host's own pieces are not part of the engine's headers.
if(EXISTS "${prefix}/${CMAKE_INSTALL_INCLUDEDIR}/korva/cli")
  message(FATAL_ERROR "the install holds the host's headers")
endif()

run("${prefix}/bin/korva" --version)
if(NOT last_output MATCHES "^korva [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "the installed korva says: ${last_output}")
endif()

# The example program, configured with the installed package as its only source of korva.
set(embed_build "${WORK_DIR}/embed-build")
set(configure ${CMAKE_COMMAND} -S "${SOURCE_DIR}/examples/embed" -B "${embed_build}"
  -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
if(GENERATOR)
  list(APPEND configure -G "${GENERATOR}")
endif()
if(FLAGS)
  list(APPEND configure "-DCMAKE_CXX_FLAGS=${FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${FLAGS}")
endif()
run(${configure})
run(${CMAKE_COMMAND} --build "${embed_build}")

file(MAKE_DIRECTORY "${WORK_DIR}/run")
run("${embed_build}/korva_embed" "${SOURCE_DIR}/examples/single-pile.dat" "${WORK_DIR}/run")
message(STATUS "${last_output}")
foreach(expected
    "title: SINGLE 24-IN STEEL PIPE PILE IN SOFT CLAY"
    "piles: 1, load cases: 1"
    "status: 0")
  string(FIND "${last_output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the example program did not say \"${expected}\":\n${last_output}")
  endif()
endforeach()
if(NOT EXISTS "${WORK_DIR}/run/single-pile.out")
  message(FATAL_ERROR "the example program's run wrote no output report")
endif()
