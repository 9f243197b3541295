# nv_subsystem(<name> FOLDER <path under src/> DEPS <targets...>)
#
# One static library per subsystem folder: every .cpp under src/<path> (its internal/ part included)
# goes into the library nv_<name>; every *_test.cpp under tests/<path> goes into one test program
# <name>_tests, registered with CTest test by test. The library's sources see its own headers and those
# of the libraries in DEPS, and nothing above them (nv_dossiers_entetes).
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
  nv_dossiers_entetes(nv_${name} ${headers})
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
  # The subsystems in declaration order, and the name of each one's test program, for the rules applied
  # once all are declared (cmake/NvEntetesPrecompilees.cmake).
  set_property(GLOBAL APPEND PROPERTY NV_SOUS_SYSTEMES nv_${name})
  string(REPLACE "/" "_" programme_tests "${NV_FOLDER}")
  set_property(GLOBAL PROPERTY NV_TESTS_nv_${name} ${programme_tests}_tests)

  set(test_dir "${PROJECT_SOURCE_DIR}/tests/${NV_FOLDER}")
  if(NV_BUILD_TESTS AND EXISTS "${test_dir}")
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${test_dir}/*_test.cpp")
    file(GLOB_RECURSE test_support CONFIGURE_DEPENDS "${test_dir}/support/*.cpp")
    if(tests)
      string(REPLACE "/" "_" test_name "${NV_FOLDER}")
      add_executable(${test_name}_tests ${tests} ${test_support})
      target_include_directories(${test_name}_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
      nv_link_whole(${test_name}_tests nv_${name})
      if(avec_qt)
        set_target_properties(${test_name}_tests PROPERTIES AUTOMOC ON)
      endif()
      target_link_libraries(${test_name}_tests PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
      gtest_discover_tests(${test_name}_tests DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endif()
endfunction()

# nv_dossiers_entetes(<nv library> <headers...>): the include folders of a subsystem library.
#
# A library sees its own headers and those of the libraries it stands on, never those of a library
# above it: its headers are reachable only through folders of the build tree that hold links to them,
# under the same spellings as in src/ ("kernel/xi.h", "model/shared/table_famille.h").
#   include/<library>/            PUBLIC: every header outside an internal/ folder
#   include/<library>.internal/   PRIVATE: the headers under internal/, for the library's own sources
# src/ itself is on no include path. The links are remade at each configuration; a header added or
# removed reconfigures the build (the headers are globbed with CONFIGURE_DEPENDS).
function(nv_dossiers_entetes cible)
  set(publique "${PROJECT_BINARY_DIR}/include/${cible}")
  set(privee "${PROJECT_BINARY_DIR}/include/${cible}.internal")
  file(REMOVE_RECURSE "${publique}" "${privee}")
  file(MAKE_DIRECTORY "${publique}" "${privee}")
  foreach(entete ${ARGN})
    file(RELATIVE_PATH chemin "${PROJECT_SOURCE_DIR}/src" "${entete}")
    if("/${chemin}" MATCHES "/internal/")
      set(lien "${privee}/${chemin}")
    else()
      set(lien "${publique}/${chemin}")
    endif()
    get_filename_component(dossier "${lien}" DIRECTORY)
    file(MAKE_DIRECTORY "${dossier}")
    file(CREATE_LINK "${entete}" "${lien}" SYMBOLIC)
  endforeach()
  target_include_directories(${cible} PUBLIC "${publique}" PRIVATE "${privee}")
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
