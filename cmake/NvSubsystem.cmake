# nv_subsystem(<name> FOLDER <path under src/> DEPS <targets...>)
#
# One static library per subsystem folder: every .cpp under src/<path> (its internal/ part included)
# goes into the library nv_<name>; every *_test.cpp under tests/<path> goes into one test program
# <name>_tests, registered with CTest test by test.
function(nv_subsystem name)
  cmake_parse_arguments(NV "" "FOLDER" "DEPS" ${ARGN})
  set(src_dir "${PROJECT_SOURCE_DIR}/src/${NV_FOLDER}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${src_dir}/*.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${src_dir}/*.h")
  if(NOT sources)
    # A subsystem whose first sources are not written yet.
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/nv_${name}_vide.cpp" "// no sources yet\n")
    set(sources "${CMAKE_CURRENT_BINARY_DIR}/nv_${name}_vide.cpp")
  endif()
  add_library(nv_${name} STATIC ${sources} ${headers})
  target_include_directories(nv_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(nv_${name} PUBLIC ${NV_DEPS})

  set(test_dir "${PROJECT_SOURCE_DIR}/tests/${NV_FOLDER}")
  if(NV_BUILD_TESTS AND EXISTS "${test_dir}")
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${test_dir}/*_test.cpp")
    file(GLOB_RECURSE test_support CONFIGURE_DEPENDS "${test_dir}/support/*.cpp")
    if(tests)
      string(REPLACE "/" "_" test_name "${NV_FOLDER}")
      add_executable(${test_name}_tests ${tests} ${test_support})
      target_include_directories(${test_name}_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
      target_link_libraries(${test_name}_tests PRIVATE nv_${name} GTest::gtest GTest::gtest_main GTest::gmock)
      gtest_discover_tests(${test_name}_tests DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endif()
endfunction()
