# nv_subsystem(<name> FOLDER <paths under src/...> DEPS <targets...> [FICHIERS_PAR_UNITE <n>])
#
# One static library per subsystem: every .cpp under src/<path> of each of its folders (their internal/
# parts included) goes into the library nv_<name>; every *_test.cpp under tests/<path> of each goes into
# one test program
# <name>_tests, registered with CTest test by test. The library's sources see its own headers and those
# of the libraries in DEPS, and nothing above them (nv_dossiers_entetes).
#
# The test doubles and helpers of a layer live in tests/<path>/support/ and make the library
# nv_<name>_test_support (an INTERFACE library while the folder holds headers only), declared in a build
# with the tests or the benchmarks. It links the layer's library and the test-support libraries of the
# layers below, and exports its headers as the subsystem libraries do, from tests/: a test includes
# "core/support/...", "kernel/support/..." of its own layer and those below, never of a layer above. The
# support and the tests of a layer also see its library's internal/ headers. The layer's test program links
# its support library whole, as support code registers serialisable classes at static initialisation; the
# support libraries of the layers below are linked normally, and an object of theirs that a test uses comes
# whole with its registrations.
#
# Serialisable classes, parameters and exceptions register themselves from static initialisers that
# nothing references by name, so programs link the subsystem libraries whole (nv_link_whole): a member
# the linker would otherwise drop would be missing from the class registry.
# nv_options_code_de_test(<target>): the code generation of test programs; nv_options_code_de_support(<target>)
# that of their support libraries.
#
# The libraries keep the build type's optimisation; the test programs' own code is compiled without
# optimisation (-O0), with line tables only (-g1) in a build with debugging information: a failure still
# shows its file and line, and a debugger session wants a Debug build anyway. The tests' translation
# units are most of the build's time, spent generating the code of assertion macros and of the templates
# they instantiate, and what they run is the libraries' code. Measured with gcc 12, user time: a unit of
# eight domain test files 23.5 s at -O1, 22.3 s at -Og, 12.8 s at -O0, at the same memory; every test run
# at once, 166 s of CPU with the tests at -O1, 241 s at -O0, in the same 70 s. The support libraries
# (fixtures and bases that the benchmarks build too) stay at -O1, a tenth of the tests' time. Earlier, at
# -O2 -g / -O1 -g1: the shared tables' former per-table conformance test 127 / 56 s. The test build of
# scripts/test is a Release build without debugging information (its libraries at -O1).
#
# The files of a test program are compiled thirty-two at a time, each thirty-two as one translation unit
# (a unity build, -DNV_UNITE=OFF for one unit a file): a test file reads the same heavy headers as its
# neighbours (the bases and their tables, the services), which takes most of its time, and they are read
# once for thirty-two files. Measured with gcc 12, user time: eight service test files 106 s one by one,
# 31 s as one unit (1.8 GB at most, at -O1); at -O0, two units of eight domain test files 15.1 + 13.0 s,
# one unit of the sixteen 20.7 s (2.0 GB at most); two units of sixteen 22.7 + 20.6 s, one unit of the
# thirty-two 30.0 s (2.5 GB at most; forty-eight 37.7 s, 3.0 GB). What a file keeps to itself goes in
# `namespace NV_FICHIER { }` (or in an anonymous namespace inside a namespace of the file's own):
# NV_FICHIER is empty (an anonymous namespace) when the file is compiled alone, and a name of the file's
# own within a unit of several files, so that two files' helpers of the same name never meet. The
# heaviest units of thirty-two take about three times the memory of a file alone.
#
# Every compilation takes one job of a pool of one job per 3 GB of the memory the build may use: the
# machine's, or less where the build runs in a control group with a memory limit (a container). The
# heaviest units take 2.2 to 2.9 GB each (gcc 12: the record units, the verifiers' catalogue, the bases'
# and the services' test units, the benchmarks of the server); without the pool, a build with a job per
# core on a machine of many cores and little memory was stopped by the kernel's out-of-memory killer.
#
# The libraries' files are compiled several to a unit too, for the same reason: a library's files read
# the same headers (the tables, the bases, the services' interfaces) and generate the same inline code of
# them, once per unit instead of once per file. A library's files keep their anonymous namespaces: two
# files of one unit must not keep a name of the same spelling to themselves (a helper, a constant, an
# alias of another type), which the compiler says when the two clash and scripts/check-unites says in
# every case, overloads included. Which files make a unit is written in cmake/unites/<library>.txt, so that
# a file added to a library changes no other file's unit (nv_unites_de_bibliotheque below).
# FICHIERS_PAR_UNITE <n> in nv_subsystem sets how many files a unit takes (eight by
# default, fewer where each file generates much code of its own); the files of NV_SOURCES_HORS_UNITE are
# compiled alone, each over 30 s by itself. Measured with gcc 12, -O2, the libraries alone on 15 cores,
# steps' times summed: kernel 418 / 130 s, core 226 / 101 s, shared tables 210 / 85 s one file a unit /
# eight.
option(NV_UNITE "Compile the test programs' and the libraries' files several to a translation unit" ON)
set(NV_SOURCES_HORS_UNITE src/bases/enregistrements.cpp src/verify/verificateurs_base.cpp)
cmake_host_system_information(RESULT nv_memoire_mo QUERY TOTAL_PHYSICAL_MEMORY)
foreach(nv_limite_cgroupe /sys/fs/cgroup/memory.max /sys/fs/cgroup/memory/memory.limit_in_bytes)
  if(EXISTS ${nv_limite_cgroupe})
    file(STRINGS ${nv_limite_cgroupe} nv_limite_octets LIMIT_COUNT 1)
    # "max", or a number of bytes; a number of more than 18 digits is no limit (and beyond CMake's integers).
    if(nv_limite_octets MATCHES "^[0-9]+$")
      string(LENGTH "${nv_limite_octets}" nv_chiffres)
      if(nv_chiffres LESS 19)
        math(EXPR nv_limite_mo "${nv_limite_octets} / 1048576")
        if(nv_limite_mo LESS nv_memoire_mo)
          set(nv_memoire_mo ${nv_limite_mo})
        endif()
      endif()
    endif()
  endif()
endforeach()
math(EXPR nv_travaux_compilation "${nv_memoire_mo} / 3072")
if(nv_travaux_compilation LESS 1)
  set(nv_travaux_compilation 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS nv_compilation=${nv_travaux_compilation})
set(CMAKE_JOB_POOL_COMPILE nv_compilation)

function(nv_options_code_de_test cible)
  target_compile_options(${cible} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0 -g1> $<$<CONFIG:Release>:-O0>)
  target_compile_definitions(${cible} PRIVATE NV_FICHIER=)
  nv_programme_d_essai(${cible})
  nv_compilation_sans_optimisation(${cible})
endfunction()

# nv_compilation_sans_optimisation(<target>): a program compiled without optimisation (the test
# programs' own code; the benchmarks and fuzz targets of a build that only checks that they compile and
# link) is compiled by clang where it is installed (scripts/install-deps installs it), in a build by gcc.
# The libraries, which the tests run, and the tests' support libraries stay gcc's; the programs link them
# as before (the same C++ library and calling conventions). At -O0 these units are mostly parsing and
# template instantiation, where clang spends less time and half the memory. Measured with gcc 12 and
# clang 14, user time, interleaved runs on one core: a unit of thirty-two test files of the shared tables
# 23.8 / 13.7 s (1.7 / 0.8 GB at most), of the services' tests 28.1 / 17.8 s (2.7 / 1.2 GB), of the
# domain's tests 42.9 / 26.0 s (3.7 / 1.5 GB); serveur_charge_bench 12.9 and 13.6 / 10.4 and 11.0 s
# (2.0 / 1.1 GB). Left to gcc: the sanitized build (the two compilers' sanitizer run-times do not mix);
# -DNV_CLANG_ESSAIS=OFF keeps gcc for everything.
option(NV_CLANG_ESSAIS "Compile the programs built without optimisation with clang (gcc builds)" ON)
set(NV_CLANGXX_ESSAIS "")
if(NV_CLANG_ESSAIS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT NV_SANITIZE)
  find_program(NV_CLANGXX clang++)
  if(NV_CLANGXX)
    set(NV_CLANGXX_ESSAIS "${NV_CLANGXX}")
  endif()
endif()
function(nv_compilation_sans_optimisation cible)
  if(NV_CLANGXX_ESSAIS)
    # The target's launcher puts clang in the compiler's place, in front of the build's launcher (ccache).
    set(lanceur "${PROJECT_SOURCE_DIR}/cmake/lanceur-clang" "${NV_CLANGXX_ESSAIS}" "${CMAKE_CXX_COMPILER}"
                ${CMAKE_CXX_COMPILER_LAUNCHER})
    set_target_properties(${cible} PROPERTIES NV_PAR_CLANG ON CXX_COMPILER_LAUNCHER "${lanceur}")
    # clang's -Wall also warns of a test double overriding one overload of a method of several (453 in
    # the tests' doubles, each meant) and of a type declared struct and defined class; gcc's -Wall, which
    # the libraries keep, does not.
    target_compile_options(${cible} PRIVATE -Wno-overloaded-virtual -Wno-mismatched-tags)
  endif()
endfunction()

function(nv_options_code_de_support cible)
  target_compile_options(${cible} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1 -g1> $<$<CONFIG:Release>:-O1>)
  target_compile_definitions(${cible} PRIVATE NV_FICHIER=)
endfunction()

# nv_programme_d_essai(<target>): a test, benchmark or fuzz program, which is never installed, is linked
# at a fixed address (the top CMakeLists.txt says why).
function(nv_programme_d_essai cible)
  target_link_options(${cible} PRIVATE -no-pie)
endfunction()

# The test files compiled alone, each for its reason.
# They use, outside the namespace of what they keep to themselves, names that they keep there.
set(NV_TESTS_HORS_UNITE_NOMS
    tests/bases/appel_par_nom_articles_test.cpp
    tests/net/services/appels_services_test.cpp
    tests/net/services/creation_professeur_test.cpp
    tests/services/shared/services_references_professeurs_test.cpp
    tests/verify/verifications_declarees_test.cpp)
# It calls a helper whose name a support header of another file of its unit declares for other types.
set(NV_TESTS_HORS_UNITE_SURCHARGES tests/storage/timetable/references_genre_zyv_test.cpp)

# nv_unite_de_test(<target>): the target's files compiled thirty-two to a unit (see above).
function(nv_unite_de_test cible)
  if(NV_UNITE)
    foreach(fichier ${NV_TESTS_HORS_UNITE_NOMS} ${NV_TESTS_HORS_UNITE_SURCHARGES})
      set_source_files_properties("${PROJECT_SOURCE_DIR}/${fichier}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endforeach()
    set_target_properties(${cible} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 32 UNITY_BUILD_UNIQUE_ID NV_FICHIER)
    # gcc takes a file a unit includes for a header, and says of a type of its anonymous namespace used by
    # a type of another namespace (a fixture under its test) what would be true of a header read by
    # several units.
    get_target_property(par_clang ${cible} NV_PAR_CLANG)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT par_clang)
      target_compile_options(${cible} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# nv_fichiers_des_dossiers(<out> <pattern> <folders...>): the files matching the pattern anywhere under
# the folders, found again at each build (CONFIGURE_DEPENDS).
function(nv_fichiers_des_dossiers sortie motif)
  list(TRANSFORM ARGN APPEND "/${motif}" OUTPUT_VARIABLE motifs)
  file(GLOB_RECURSE fichiers CONFIGURE_DEPENDS ${motifs})
  set(${sortie} "${fichiers}" PARENT_SCOPE)
endfunction()

# nv_unites_de_bibliotheque(<library> <files per unit> <sources...>): the library's units, as its list
# cmake/unites/<library>.txt writes them, a line "<unit> <file>" a file. A unit's make-up changes only when
# that list is written: a file added to the library never moves the others into new neighbours (CMake's
# own grouping, by batches in the files' order, would shift every unit after it, and two files whose
# names kept to themselves never met before would meet). A file the list does not name yet is compiled
# alone, so the build still succeeds; scripts/check-unites names it, and `scripts/check-unites --placer`
# writes it into the list (into the library's last unit while it has room, then into new ones), where
# the check of its unit's names sees it. A library without a list (a new one) is grouped by CMake, <files
# per unit> to a unit, until `--placer` writes its list.
file(WRITE "${PROJECT_BINARY_DIR}/unites_a_placer.txt" "")
function(nv_unites_de_bibliotheque cible par_unite)
  set(liste "${PROJECT_SOURCE_DIR}/cmake/unites/${cible}.txt")
  set(a_placer "")
  if(EXISTS "${liste}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${liste}")
    file(STRINGS "${liste}" lignes REGEX "^[0-9]+ ")
    foreach(ligne ${lignes})
      if(ligne MATCHES "^([0-9]+) (.+)$")
        set("nv_unite_${CMAKE_MATCH_2}" ${CMAKE_MATCH_1})
      endif()
    endforeach()
    foreach(source ${ARGN})
      get_source_file_property(seul "${source}" SKIP_UNITY_BUILD_INCLUSION)
      if(seul)
        continue()
      endif()
      file(RELATIVE_PATH chemin "${PROJECT_SOURCE_DIR}" "${source}")
      if(DEFINED "nv_unite_${chemin}")
        set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${nv_unite_${chemin}}")
      else()
        string(APPEND a_placer "${cible} ${par_unite} ${chemin}\n")
      endif()
    endforeach()
    set_target_properties(${cible} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  else()
    set_target_properties(${cible} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${par_unite})
    foreach(source ${ARGN})
      get_source_file_property(seul "${source}" SKIP_UNITY_BUILD_INCLUSION)
      if(NOT seul)
        file(RELATIVE_PATH chemin "${PROJECT_SOURCE_DIR}" "${source}")
        string(APPEND a_placer "${cible} ${par_unite} ${chemin}\n")
      endif()
    endforeach()
  endif()
  file(APPEND "${PROJECT_BINARY_DIR}/unites_a_placer.txt" "${a_placer}")
endfunction()

function(nv_subsystem name)
  cmake_parse_arguments(NV "" "FICHIERS_PAR_UNITE" "FOLDER;DEPS" ${ARGN})
  if(NOT NV_FICHIERS_PAR_UNITE)
    set(NV_FICHIERS_PAR_UNITE 8)
  endif()
  # A subsystem may hold several folders (the engine's domain model and its placement engine): their
  # sources make one library, their tests one test program.
  list(TRANSFORM NV_FOLDER PREPEND "${PROJECT_SOURCE_DIR}/src/" OUTPUT_VARIABLE src_dirs)
  nv_fichiers_des_dossiers(sources "*.cpp" ${src_dirs})
  nv_fichiers_des_dossiers(headers "*.h" ${src_dirs})
  if(NOT sources)
    # A subsystem whose first sources are not written yet.
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/nv_${name}_vide.cpp" "// no sources yet\n")
    set(sources "${CMAKE_CURRENT_BINARY_DIR}/nv_${name}_vide.cpp")
  endif()
  add_library(nv_${name} STATIC ${sources} ${headers})
  if(NV_UNITE AND NV_FICHIERS_PAR_UNITE GREATER 1)
    foreach(fichier ${NV_SOURCES_HORS_UNITE})
      set_source_files_properties("${PROJECT_SOURCE_DIR}/${fichier}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endforeach()
    nv_unites_de_bibliotheque(nv_${name} ${NV_FICHIERS_PAR_UNITE} ${sources})
  endif()
  nv_dossiers_entetes(nv_${name} src ${headers})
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
  # The subsystems in declaration order, for the rules applied once all are declared
  # (cmake/NvEntetesPrecompilees.cmake).
  set_property(GLOBAL APPEND PROPERTY NV_SOUS_SYSTEMES nv_${name})

  list(TRANSFORM NV_FOLDER PREPEND "${PROJECT_SOURCE_DIR}/tests/" OUTPUT_VARIABLE test_dirs)
  if(NV_BUILD_TESTS OR NV_BUILD_BENCH)
    # Every layer has a support library, empty or not, so that the layers above can link it. A build of
    # the benchmarks without the tests declares them too, for the benchmarks that make their records
    # with them, and builds only those a benchmark links.
    set(support nv_${name}_test_support)
    nv_fichiers_des_dossiers(support_sources "support/*.cpp" ${test_dirs})
    nv_fichiers_des_dossiers(support_headers "support/*.h" ${test_dirs})
    set(support_deps nv_${name} GTest::gtest)
    foreach(dep ${NV_DEPS})
      if(dep MATCHES "^nv_")
        list(APPEND support_deps ${dep}_test_support)
      endif()
    endforeach()
    if(support_sources)
      add_library(${support} STATIC ${support_sources} ${support_headers})
      if(NOT NV_BUILD_TESTS)
        set_target_properties(${support} PROPERTIES EXCLUDE_FROM_ALL TRUE)
      endif()
      nv_options_code_de_support(${support})
      target_include_directories(${support} PRIVATE "${PROJECT_BINARY_DIR}/include/nv_${name}.internal")
      target_link_libraries(${support} PUBLIC ${support_deps})
      if(avec_qt)
        set_target_properties(${support} PROPERTIES AUTOMOC ON)
      endif()
    else()
      add_library(${support} INTERFACE)
      target_link_libraries(${support} INTERFACE ${support_deps})
    endif()
    nv_dossiers_entetes(${support} tests ${support_headers})
  endif()

  if(NV_BUILD_TESTS)
    nv_fichiers_des_dossiers(tests "*_test.cpp" ${test_dirs})
    if(tests)
      add_executable(${name}_tests ${tests})
      nv_options_code_de_test(${name}_tests)
      nv_unite_de_test(${name}_tests)
      nv_link_whole(${name}_tests nv_${name})
      if(support_sources)
        target_link_options(${name}_tests PRIVATE
          "LINKER:--whole-archive,$<TARGET_FILE:${support}>,--no-whole-archive")
      endif()
      target_link_libraries(${name}_tests PRIVATE ${support})
      target_include_directories(${name}_tests PRIVATE "${PROJECT_BINARY_DIR}/include/nv_${name}.internal")
      if(avec_qt)
        set_target_properties(${name}_tests PROPERTIES AUTOMOC ON)
      endif()
      target_link_libraries(${name}_tests PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
      nv_tests_par_suite(${name}_tests)
    endif()
  endif()
endfunction()

# nv_dossiers_entetes(<library> <root> <headers...>): the include folders of a subsystem library (root
# src) or of a test-support library (root tests).
#
# A library sees its own headers and those of the libraries it stands on, never those of a library
# above it: its headers are reachable only through folders of the build tree that hold links to them,
# under the same spellings as under the root ("kernel/xi.h", "model/shared/table_famille.h",
# "core/support/octets.h").
#   include/<library>/            PUBLIC: every header outside an internal/ folder
#   include/<library>.internal/   PRIVATE: the headers under internal/, for the library's own sources
# src/ and tests/ themselves are on no include path. The links are remade at each configuration; a
# header added or removed reconfigures the build (the headers are globbed with CONFIGURE_DEPENDS).
function(nv_dossiers_entetes cible racine)
  set(publique "${PROJECT_BINARY_DIR}/include/${cible}")
  set(privee "${PROJECT_BINARY_DIR}/include/${cible}.internal")
  file(REMOVE_RECURSE "${publique}" "${privee}")
  file(MAKE_DIRECTORY "${publique}" "${privee}")
  foreach(entete ${ARGN})
    file(RELATIVE_PATH chemin "${PROJECT_SOURCE_DIR}/${racine}" "${entete}")
    if("/${chemin}" MATCHES "/internal/")
      set(lien "${privee}/${chemin}")
    else()
      set(lien "${publique}/${chemin}")
    endif()
    get_filename_component(dossier "${lien}" DIRECTORY)
    file(MAKE_DIRECTORY "${dossier}")
    file(CREATE_LINK "${entete}" "${lien}" SYMBOLIC)
  endforeach()
  get_target_property(genre ${cible} TYPE)
  if(genre STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${cible} INTERFACE "${publique}")
  else()
    target_include_directories(${cible} PUBLIC "${publique}" PRIVATE "${privee}")
  endif()
endfunction()

# nv_link_whole(<target> <nv library>...): links each library and every subsystem library below it
# whole. A library already linked whole into the target (by this call or an earlier one) is loaded
# once only, so that two libraries sharing their lower layers can be given to one program.
function(nv_link_whole target)
  get_property(chargees TARGET ${target} PROPERTY NV_COUCHES_CHARGEES)
  set(couches "")
  foreach(lib ${ARGN})
    get_property(sous GLOBAL PROPERTY NV_COUCHES_${lib})
    list(APPEND couches ${sous})
  endforeach()
  list(REMOVE_DUPLICATES couches)
  if(chargees)
    list(REMOVE_ITEM couches ${chargees})
  endif()
  set_property(TARGET ${target} APPEND PROPERTY NV_COUCHES_CHARGEES ${couches})
  foreach(couche ${couches})
    # The whole archive is loaded ahead of the objects; the normal link below then finds nothing
    # more to take from it, and keeps the dependencies (relinks, usage requirements).
    target_link_options(${target} PRIVATE "LINKER:--whole-archive,$<TARGET_FILE:${couche}>,--no-whole-archive")
    target_link_libraries(${target} PRIVATE ${couche})
  endforeach()
endfunction()
