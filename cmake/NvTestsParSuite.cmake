# The tests of a test program for CTest: one CTest test per GoogleTest suite, named
# "<program without _tests>:<suite>" (kernel:ChiffrementIdentifiants, storage_shared:StockageLettres),
# which runs the program with --gtest_filter=<suite>.* in the build folder.
#
# One process per suite rather than per test: starting a test program (a large executable whose
# relocations the loader writes into its pages at each start) costs far more than most of its tests, so
# a process per test spent most of the suite's time starting programs. A suite's tests share one process
# as they do when the program is run by hand. A failing suite's output names the failing tests; one test
# alone is run by the program itself (`build/kernel_tests --gtest_filter=Suite.Test`). A test skipped
# with GTEST_SKIP shows in its suite's output, the suite passing on its other tests; disabled tests
# (DISABLED_) are not run, as before.
#
# The suites are listed after each link (--gtest_list_tests) by cmake/NvListerSuites.cmake, into
# <build>/<program>_suites.cmake, which CTest includes; a program not built yet shows as one failing
# test "<program>_NOT_BUILT".

set(NV_SCRIPT_LISTER_SUITES "${CMAKE_CURRENT_LIST_DIR}/NvListerSuites.cmake")

# The tests that run longest, with their seconds in scripts/test on 2 cores. CTest running tests in
# parallel starts the costliest first (the COST property); without it a clean build's first run starts
# them in the order they are declared, and one that starts last runs on alone while the other cores are
# idle. CTest writes its own costs after a run (Testing/Temporary/CTestCostData.txt), which then take
# over; these stand for the first run. A suite's cost is given by the lister of its program, the other
# tests' by nv_couts_tests() once they are declared.
set(NV_COUTS_TESTS
    Couches.BasesVoitBases=19 pannes_bout_en_bout=16 cours_bout_en_bout=15 kernel:Cas/IndexSerieTest=14
    app:Tailles/JournalChromiumTest=12 conformite_fil:ConformiteFil=9 serveur_fenetre_xvfb=9)

function(nv_couts_tests)
  foreach(paire ${NV_COUTS_TESTS})
    string(REPLACE "=" ";" paire "${paire}")
    list(GET paire 0 test)
    list(GET paire 1 cout)
    if(TEST ${test})
      set_tests_properties(${test} PROPERTIES COST ${cout})
    endif()
  endforeach()
endfunction()

function(nv_tests_par_suite cible)
  set(liste "${CMAKE_CURRENT_BINARY_DIR}/${cible}_suites.cmake")
  set(inclusion "${CMAKE_CURRENT_BINARY_DIR}/${cible}_suites_include.cmake")
  string(REGEX REPLACE "_tests$" "" prefixe "${cible}")
  string(REPLACE ";" "," couts "${NV_COUTS_TESTS}")
  add_custom_command(
    TARGET ${cible} POST_BUILD
    BYPRODUCTS "${liste}"
    COMMAND "${CMAKE_COMMAND}" -D "PROGRAMME=$<TARGET_FILE:${cible}>" -D "PREFIXE=${prefixe}"
            -D "DOSSIER=${CMAKE_CURRENT_BINARY_DIR}" -D "FICHIER=${liste}" -D "COUTS=${couts}"
            -P "${NV_SCRIPT_LISTER_SUITES}"
    VERBATIM)
  file(WRITE "${inclusion}"
       "if(EXISTS \"${liste}\")\n"
       "  include(\"${liste}\")\n"
       "else()\n"
       "  add_test(${cible}_NOT_BUILT ${cible}_NOT_BUILT)\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${inclusion}")
endfunction()
