# Build rules of the table units, and the tests of declarations that must not compile.
#
# Tables and their stored layouts are declared in C++ (model/shared/table_declaration.h,
# storage/shared/declaration_stockage.h) and need no generator step. Each unit is a translation unit of
# its own; the kernel headers they stand on are compiled once (cmake/NvEntetesPrecompilees.cmake).
#
# Included from the top CMakeLists.txt after the subsystems are declared.

# nv_declarations_refusees(<prefix> <source> <library> "<case>|<message>"...): declarations that must not
# compile, one case per NV_CAS_<case> of the source: each case is an object library outside the default
# build, built by a test of its own (<prefix>.<case>), which passes when the compiler's output holds the
# case's message; the control case (no message) must build. The tests share a lock with the layer probes
# (cmake/NvCouches.cmake), as each runs the build tool in the build folder.
function(nv_declarations_refusees prefixe source bibliotheque)
  foreach(cas_message ${ARGN})
    string(REPLACE "|" ";" cas_message "${cas_message}")
    list(GET cas_message 0 cas)
    list(GET cas_message 1 message)
    set(cible nv_${prefixe}_${cas})
    add_library(${cible} OBJECT EXCLUDE_FROM_ALL "${PROJECT_SOURCE_DIR}/${source}")
    target_compile_definitions(${cible} PRIVATE NV_CAS_${cas})
    target_link_libraries(${cible} PRIVATE ${bibliotheque})
    add_test(NAME ${prefixe}.${cas} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${cible})
    set_tests_properties(${prefixe}.${cas} PROPERTIES RESOURCE_LOCK nv_dossier_de_construction)
    if(message)
      set_tests_properties(${prefixe}.${cas} PROPERTIES PASS_REGULAR_EXPRESSION "${message}")
    endif()
  endforeach()
endfunction()

if(NV_BUILD_TESTS AND TARGET nv_storage_shared)
  # The stored layouts (tests/storage/shared/declarations_refusees.cpp).
  nv_declarations_refusees(DeclarationsRefusees tests/storage/shared/declarations_refusees.cpp nv_storage_shared
      "TEMOIN|"
      "CHAMP_INCONNU|no member named [^ ]*Valuer"
      "DISPOSITION_INCONNUE|Courrante[^ ]* is not a member of [^ ]*Id"
      "CHEVAUCHEMENT|fields overlap in TypeNetEssaiFautif"
      "TROU|undeclared gap between fields in TypeNetEssaiFautif"
      "TOTAL|the fields of TypeNetEssaiFautif do not end at its declared size"
      "CHAINE_DANS_BLOC|a string field in the block layout TypeNetEssaiFautif"
      "CONVERSION|no conversion between this stored value and this field")
endif()
if(NV_BUILD_TESTS AND TARGET nv_services_shared)
  # A service declaring its record numbers by rows that forget one or name a record's field amiss
  # (tests/services/shared/numeros_refuses.cpp).
  nv_declarations_refusees(NumerosRefuses tests/services/shared/numeros_refuses.cpp nv_services_shared
      "TEMOIN|"
      "NUMERO_SANS_GENRE|a record-number parameter of the interface's rows gives no kind"
      "TABLEAU_SANS_GENRE|a record-number parameter of the interface's rows gives no kind"
      "CHAMP_D_UN_AUTRE_TYPE|a field's C\\+\\+ type is its kind's"
      "CHAMP_INCONNU|NumeroInconnu[^ ]* is not a member of"
      "ACTION_INCONNUE|no interface of the service declares that method")
endif()
if(NV_BUILD_TESTS)
  # The enumeration lists that would not give the values and the names alike
  # (tests/core/enumerations_refusees.cpp).
  nv_declarations_refusees(EnumerationsRefusees tests/core/enumerations_refusees.cpp nv_core
      "TEMOIN|"
      "NOMBRE_HORS_POSITION|TypeEssaiRefusee: each value is a name, or a name and its position"
      "VIRGULE_FINALE|TypeEssaiRefusee: each value is a name, or a name and its position")
endif()
