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

function(nv_tests_par_suite cible)
  set(liste "${CMAKE_CURRENT_BINARY_DIR}/${cible}_suites.cmake")
  set(inclusion "${CMAKE_CURRENT_BINARY_DIR}/${cible}_suites_include.cmake")
  string(REGEX REPLACE "_tests$" "" prefixe "${cible}")
  add_custom_command(
    TARGET ${cible} POST_BUILD
    BYPRODUCTS "${liste}"
    COMMAND "${CMAKE_COMMAND}" -D "PROGRAMME=$<TARGET_FILE:${cible}>" -D "PREFIXE=${prefixe}"
            -D "DOSSIER=${CMAKE_CURRENT_BINARY_DIR}" -D "FICHIER=${liste}" -P "${NV_SCRIPT_LISTER_SUITES}"
    VERBATIM)
  file(WRITE "${inclusion}"
       "if(EXISTS \"${liste}\")\n"
       "  include(\"${liste}\")\n"
       "else()\n"
       "  add_test(${cible}_NOT_BUILT ${cible}_NOT_BUILT)\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${inclusion}")
endfunction()
