# nv_subsystem(<name> FOLDER <path under src/> DEPS <targets...>)
#
# One static library per subsystem folder: every .cpp under src/<path> (its internal/ part included)
# goes into the library nv_<name>; every *_test.cpp under tests/<path> goes into one test program
# <name>_tests, registered with CTest test by test.
#
# The test doubles and helpers of a layer live in tests/<path>/support/ and make the library
# nv_<name>_test_support (an INTERFACE library while the folder holds headers only). It links the
# layer's library and the test-support libraries of the layers below, and exports tests/ as its
# include root: a test includes "core/support/...", "kernel/support/..." whatever its own layer. The
# layer's test program links its support library whole, as support code registers serialisable
# classes at static initialisation; the support libraries of the layers below are linked normally,
# and an object of theirs that a test uses comes whole with its registrations.
#
# Serialisable classes, parameters and exceptions register themselves from static initialisers that
# nothing references by name, so programs link the subsystem libraries whole (nv_link_whole): a member
# the linker would otherwise drop would be missing from the class registry.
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
  # Subsystems on Qt, and every one above them, run moc on their Q_OBJECT classes.
  set(avec_qt OFF)
  foreach(dep ${NV_DEPS})
    if(dep MATCHES "^Qt6::")
      set(avec_qt ON)
    elseif(dep MATCHES "^nv_")
      get_property(dep_qt GLOBAL PROPERTY NV_QT_${dep})
      if(dep_qt)
        set(avec_qt ON)
      endif()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY NV_QT_nv_${name} ${avec_qt})
  if(avec_qt)
    set_target_properties(nv_${name} PROPERTIES AUTOMOC ON)
  endif()

  # The subsystem libraries this one stands on, itself included, lowest first.
  set(couches "")
  foreach(dep ${NV_DEPS})
    if(dep MATCHES "^nv_")
      get_property(sous GLOBAL PROPERTY NV_COUCHES_${dep})
      list(APPEND couches ${sous})
    endif()
  endforeach()
  list(APPEND couches nv_${name})
  list(REMOVE_DUPLICATES couches)
  set_property(GLOBAL PROPERTY NV_COUCHES_nv_${name} "${couches}")

  set(test_dir "${PROJECT_SOURCE_DIR}/tests/${NV_FOLDER}")
  if(NV_BUILD_TESTS)
    # Every layer has a support library, empty or not, so that the layers above can link it.
    set(support nv_${name}_test_support)
    file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS "${test_dir}/support/*.cpp")
    file(GLOB_RECURSE support_headers CONFIGURE_DEPENDS "${test_dir}/support/*.h")
    set(support_deps nv_${name} GTest::gtest)
    foreach(dep ${NV_DEPS})
      if(dep MATCHES "^nv_")
        list(APPEND support_deps ${dep}_test_support)
      endif()
    endforeach()
    if(support_sources)
      add_library(${support} STATIC ${support_sources} ${support_headers})
      target_include_directories(${support} PUBLIC "${PROJECT_SOURCE_DIR}/tests")
      target_link_libraries(${support} PUBLIC ${support_deps})
      if(avec_qt)
        set_target_properties(${support} PROPERTIES AUTOMOC ON)
      endif()
    else()
      add_library(${support} INTERFACE)
      target_include_directories(${support} INTERFACE "${PROJECT_SOURCE_DIR}/tests")
      target_link_libraries(${support} INTERFACE ${support_deps})
    endif()
  endif()

  if(NV_BUILD_TESTS AND EXISTS "${test_dir}")
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${test_dir}/*_test.cpp")
    if(tests)
      string(REPLACE "/" "_" test_name "${NV_FOLDER}")
      add_executable(${test_name}_tests ${tests})
      nv_link_whole(${test_name}_tests nv_${name})
      if(support_sources)
        target_link_options(${test_name}_tests PRIVATE
          "LINKER:--whole-archive,$<TARGET_FILE:${support}>,--no-whole-archive")
      endif()
      target_link_libraries(${test_name}_tests PRIVATE ${support})
      if(avec_qt)
        set_target_properties(${test_name}_tests PROPERTIES AUTOMOC ON)
      endif()
      target_link_libraries(${test_name}_tests PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
      gtest_discover_tests(${test_name}_tests DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endif()
endfunction()

# nv_link_whole(<target> <nv library>): links the library and every subsystem library below it whole.
function(nv_link_whole target lib)
  get_property(couches GLOBAL PROPERTY NV_COUCHES_${lib})
  foreach(couche ${couches})
    # The whole archive is loaded ahead of the objects; the normal link below then finds nothing
    # more to take from it, and keeps the dependencies (relinks, usage requirements).
    target_link_options(${target} PRIVATE "LINKER:--whole-archive,$<TARGET_FILE:${couche}>,--no-whole-archive")
    target_link_libraries(${target} PRIVATE ${couche})
  endforeach()
endfunction()
