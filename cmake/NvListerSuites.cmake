# Run by cmake -P after a test program is linked (see NvTestsParSuite.cmake): lists the program's
# GoogleTest suites and writes, into FICHIER, one CTest test per suite.
#   PROGRAMME  the test program       PREFIXE  the start of the tests' names
#   DOSSIER    the folder the tests run in
#   COUTS      the tests' costs, "<test>=<seconds>" separated by commas (NV_COUTS_TESTS)
execute_process(
  COMMAND "${PROGRAMME}" --gtest_list_tests
  WORKING_DIRECTORY "${DOSSIER}"
  OUTPUT_VARIABLE sortie
  ERROR_VARIABLE erreurs
  RESULT_VARIABLE statut
  TIMEOUT 60)
if(NOT statut EQUAL 0)
  file(REMOVE "${FICHIER}")
  message(FATAL_ERROR "${PROGRAMME} --gtest_list_tests failed (${statut}):\n${sortie}${erreurs}")
endif()

# A suite's line starts at the margin and ends with a dot, before an optional comment
# ("Prefixe/Suite/0.  # TypeParam = int"); its tests follow, indented.
string(REPLACE ";" "\\;" sortie "${sortie}")
string(REPLACE "\n" ";" lignes "${sortie}")
string(REPLACE "," ";" couts "${COUTS}")
foreach(paire IN LISTS couts)
  if(paire MATCHES "^(.+)=([0-9]+)$")
    set("cout_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  endif()
endforeach()
set(contenu "")
set(nombre 0)
foreach(ligne IN LISTS lignes)
  if(ligne MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND contenu
           "add_test([==[${PREFIXE}:${suite}]==] [==[${PROGRAMME}]==] [==[--gtest_filter=${suite}.*]==])\n"
           "set_tests_properties([==[${PREFIXE}:${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${DOSSIER}]==]"
           " ENVIRONMENT QT_QPA_PLATFORM=offscreen")
    set(cle "cout_${PREFIXE}:${suite}")
    if(DEFINED "${cle}")
      string(APPEND contenu " COST ${${cle}}")
    endif()
    string(APPEND contenu ")\n")
    math(EXPR nombre "${nombre} + 1")
  endif()
endforeach()
if(nombre EQUAL 0)
  message(FATAL_ERROR "${PROGRAMME} lists no test suite:\n${sortie}")
endif()
file(WRITE "${FICHIER}" "${contenu}")
