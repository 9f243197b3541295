# Build rules of the table units.
#
# Tables and their stored layouts are declared in C++ (model/shared/table_declaration.h,
# storage/shared/declaration_stockage.h) and need no generator step. What they
# cost to build is mostly the parsing of the table kernel's headers (about two seconds per translation
# unit) against about half a second of code per table, so the libraries of tables compile their units
# in batches: one translation unit per NV_TABLES_BATCH units of a folder. A table unit must therefore
# keep file-local names (anonymous namespaces, static helpers) unique within its library.
#
# Included from the top CMakeLists.txt after the subsystems are declared.

set(NV_TABLES_BATCH 12 CACHE STRING "Table units compiled per translation unit (0: one per unit)")

if(NV_TABLES_BATCH)
  foreach(cible nv_model_shared nv_model_timetable nv_storage_shared)
    if(TARGET ${cible})
      set_target_properties(${cible} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                                                UNITY_BUILD_BATCH_SIZE ${NV_TABLES_BATCH})
    endif()
  endforeach()
endif()
