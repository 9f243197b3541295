# Precompiled headers of the table units.
#
# A table unit (model/shared/table_drv_matiere.cpp) is a small file over the kernel's tables: without
# help, most of its time goes into parsing the kernel headers it stands on. Those headers are compiled
# once for the library of the shared tables and reused by every table unit, of that library and of the
# libraries above it. Each table unit stays a translation unit of its own, so file-local names need not
# be unique in a library.
#
# What was measured (gcc 12, -O2 -g, one core, CPU time, interleaved runs): a table unit costs 10 to 15 %
# less with its compiled header (table_drv_matiere.cpp: 3.2 s against 3.6 s), and the header costs
# 5.6 s once, which a dozen table units pay back. Elsewhere a compiled header does not pay: the kernel's
# and the core's files and the test programs spend their time generating code, not parsing, and loading
# a compiled header of 100 to 200 MB (with its debugging information), and instantiating the templates
# that its inline functions use, costs what the parsing saved or more. A header of the kernel's and
# GoogleTest's for the model test programs saved nothing measurable per file and cost 13 s to build;
# broader headers (e.g. kernel/net_base.h) made a table unit slower than none. So the first family is the
# tables'; its header holds only what a table unit includes, and only kernel and core headers: the
# tables' own headers change as tables are written.
#
# The second is the services': a service unit reads the services' own base (service_table.h), the
# declared interfaces and the local proxies before its own code, nine units in ten the same headers, and
# spends most of its time parsing them. Measured with gcc 12 on 15 cores, every unit compiled at once:
# the 110 service units 1,214 s summed with the tables' header, 868 s with theirs (which costs 11 s
# once); services_violations_precisions.cpp alone, 7.9 s against 6.6 s. The libraries above the
# services (the bases, the verifiers, the school-year tools) take it too.
#
# The third is the controls': a control unit reads Qt's widgets, painter and events, most of its time.
# Measured the same way: the 93 control units 429 s summed with the tables' header, 173 s with theirs
# (8 s once). The server's windows, above the controls, take it. A family of the domain's headers
# (the product base, the course table, the grid) saved the domain's units 13 % but cost the storage and
# network libraries above it as much: it was left out.
#
# nv_famille_pch(<library> <headers...>) declares a family: <library> compiles the header; every
# subsystem library declared after it that stands on it, with the same code generation options (Qt asks
# for -fPIC), reuses it (REUSE_FROM). The libraries of the family with the other options (the tables
# stand below Qt, most libraries above them on it) have a twin of the header: the first of them, in
# declaration order, compiles it, and the later ones reuse that one, whether or not they stand on it
# (the twin's library is then only built before them). A compiled header holds only headers that every
# member may include, so the layers stay apart. gcc refuses a compiled header built with other options,
# and -Winvalid-pch (added by CMake) says so.
#
# Its headers reach every translation unit of the family without an #include: a build with
# -DNV_PCH=OFF checks that each file includes what it uses.
#
# Warnings: CMake would open the compiled header with "#pragma GCC system_header", which silences the
# warnings of every header it includes, ours too; the prologue is emptied so that they keep theirs. gcc 12
# loses track of the standard library's headers being system headers when they come from a compiled
# header, and then reports its own false -Warray-bounds and -Wstringop-overflow inside std::string
# (char_traits.h): these two are turned off for the members of a family, and stay on with -DNV_PCH=OFF.
#
# ccache caches these compilations when it is told to be sloppy about the definitions and time macros it
# cannot see through a compiled header (pch_defines, time_macros): cmake/lanceur-ccache does, and
# compiles the header itself outside ccache.
#
# nv_entetes_precompilees() applies the families; the top CMakeLists.txt calls it once every subsystem
# is declared.

option(NV_PCH "Compile the kernel headers of the table units once (precompiled headers)" ON)
set(CMAKE_PCH_PROLOGUE "")

function(nv_famille_pch bibliotheque)
  set_property(GLOBAL APPEND PROPERTY NV_FAMILLES_PCH ${bibliotheque})
  set_property(GLOBAL PROPERTY NV_PCH_ENTETES_${bibliotheque} ${ARGN})
endfunction()

nv_famille_pch(nv_model_shared <algorithm> <cstdint> <cstring> <functional> <map> <memory> <string> <string_view>
               <utility> <vector> [["core/chaine_courte.h"]] [["core/infos_champs.h"]] [["core/listes.h"]]
               [["core/type_info.h"]] [["kernel/index_xi.h"]] [["kernel/xi.h"]] [["kernel/xi_client_serveur.h"]]
               [["kernel/xi_courant.h"]])
nv_famille_pch(nv_services_shared <algorithm> <cstdint> <cstring> <functional> <map> <memory> <string> <string_view>
               <utility> <vector> [["core/chaine_courte.h"]] [["core/infos_champs.h"]] [["core/listes.h"]]
               [["core/type_info.h"]] [["kernel/index_xi.h"]] [["kernel/xi.h"]] [["kernel/xi_client_serveur.h"]]
               [["kernel/xi_courant.h"]] [["model/params/services_parametres_zyv.h"]]
               [["net/services/interfaces_declarees.h"]] [["net/services/proxies_services_locaux.h"]]
               [["net/services/service_dravon.h"]] [["net/services/services_parametres_zyv.h"]]
               [["services/shared/service_table.h"]])
nv_famille_pch(nv_ui_controls <algorithm> <cstdint> <cstring> <functional> <map> <memory> <string> <string_view>
               <utility> <vector> <QApplication> <QFontMetrics> <QKeyEvent> <QMouseEvent> <QPainter> <QPointer>
               <QRect> <QWidget> [["core/couleurs.h"]] [["core/objet.h"]] [["core/type_info.h"]]
               [["app/graphiques.h"]])
set(NV_PCH_TESTS <gmock/gmock.h> <gtest/gtest.h>)

function(nv_entetes_precompilees)
  if(NOT NV_PCH)
    return()
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(avertissements -Wno-array-bounds -Wno-stringop-overflow)
  endif()
  get_property(familles GLOBAL PROPERTY NV_FAMILLES_PCH)
  get_property(bibliotheques GLOBAL PROPERTY NV_SOUS_SYSTEMES)
  foreach(bibliotheque ${bibliotheques})
    # The family: the nearest library below (or equal) that declares one.
    get_property(couches GLOBAL PROPERTY NV_COUCHES_${bibliotheque})
    set(famille "")
    foreach(couche ${couches})
      if(couche IN_LIST familles)
        set(famille ${couche})
      endif()
    endforeach()
    if(NOT famille)
      continue()
    endif()
    # Who compiles the header this library uses: the family's library, or the twin of its Qt-ness.
    get_property(avec_qt GLOBAL PROPERTY NV_QT_${bibliotheque})
    get_property(famille_qt GLOBAL PROPERTY NV_QT_${famille})
    if("${famille_qt}" STREQUAL "${avec_qt}")
      set(compilateur ${famille})
    else()
      get_property(compilateur GLOBAL PROPERTY NV_PCH_JUMEAU_${famille})
      if(NOT compilateur)
        set(compilateur ${bibliotheque})
        set_property(GLOBAL PROPERTY NV_PCH_JUMEAU_${famille} ${bibliotheque})
      endif()
    endif()

    target_compile_options(${bibliotheque} PRIVATE ${avertissements})
    if(compilateur STREQUAL bibliotheque)
      get_property(entetes GLOBAL PROPERTY NV_PCH_ENTETES_${famille})
      target_precompile_headers(${bibliotheque} PRIVATE ${entetes})
    else()
      target_precompile_headers(${bibliotheque} REUSE_FROM ${compilateur})
    endif()
  endforeach()
endfunction()
