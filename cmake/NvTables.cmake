# Build rules of the table units.
#
# Tables and their stored layouts are declared in C++ (model/shared/table_declaration.h,
# storage/shared/declaration_stockage.h) and need no generator step. Each unit is a translation unit of
# its own; the kernel headers they stand on are compiled once (cmake/NvEntetesPrecompilees.cmake).
#
# Included from the top CMakeLists.txt after the subsystems are declared.

# The declarations of stored layouts that must not compile (tests/storage/shared/declarations_refusees.cpp):
# each case is an object library outside the default build, built by a test of its own, which passes
# when the compiler's output holds the case's message; the control case must build. The tests share a
# lock with the layer probes (cmake/NvCouches.cmake), as each runs the build tool in the build folder.
if(NV_BUILD_TESTS AND TARGET nv_storage_shared)
  set(nv_declarations_refusees
      "TEMOIN|"
      "CHAMP_INCONNU|no member named [^ ]*Valuer"
      "DISPOSITION_INCONNUE|Courrante[^ ]* is not a member of [^ ]*Id"
      "CHEVAUCHEMENT|fields overlap in TypeNetEssaiFautif"
      "TROU|undeclared gap between fields in TypeNetEssaiFautif"
      "TOTAL|the fields of TypeNetEssaiFautif do not end at its declared size"
      "CHAINE_DANS_BLOC|a string field in the block layout TypeNetEssaiFautif"
      "CONVERSION|no conversion between this stored value and this field")
  foreach(cas_message ${nv_declarations_refusees})
    string(REPLACE "|" ";" cas_message "${cas_message}")
    list(GET cas_message 0 cas)
    list(GET cas_message 1 message)
    set(cible nv_declarations_refusees_${cas})
    add_library(${cible} OBJECT EXCLUDE_FROM_ALL "${PROJECT_SOURCE_DIR}/tests/storage/shared/declarations_refusees.cpp")
    target_compile_definitions(${cible} PRIVATE NV_CAS_${cas})
    target_link_libraries(${cible} PRIVATE nv_storage_shared)
    add_test(NAME DeclarationsRefusees.${cas} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${cible})
    set_tests_properties(DeclarationsRefusees.${cas} PROPERTIES RESOURCE_LOCK nv_dossier_de_construction)
    if(message)
      set_tests_properties(DeclarationsRefusees.${cas} PROPERTIES PASS_REGULAR_EXPRESSION "${message}")
    endif()
  endforeach()
endif()
