# Checks, run by CTest, that the build keeps the layers apart.
#
# A library's sources see only the include folders of that library and of the libraries it stands on
# (nv_dossiers_entetes in NvSubsystem.cmake). Two holes remain that the include path cannot close: a
# quoted include is first looked for beside the including file, so "../kernel/xi.h" written in
# src/core/ would reach the kernel; Couches.SansRemonteeRelative (src/) and
# Couches.SansRemonteeRelativeTests (tests/) refuse any include path that climbs with "..", and
# Couches.RemonteeRelativeVue shows that the check finds one.
#
# nv_sonde_inclusion(<name> <nv library> <header> ADMISE|REFUSEE) compiles a one-line source,
# `#include "<header>"`, with the include folders the library's own sources have (a target of its own,
# outside the default build) and tests that it builds (ADMISE) or that the compiler does not find the
# header (REFUSEE: its "No such file" for that very header, so that a failure for any other reason does
# not pass). Each refusal goes with an admission built the same way, so that a broken probe cannot pass
# for a refusal. What is probed is which headers the library sees: the source is only preprocessed (-E),
# which finds every header the probed one includes as a compilation would, without parsing them (the
# bases' header took 19 s to compile, the 41 probes 68 s, each in turn as they share the build folder).
#
# Included from the top CMakeLists.txt after the subsystems are declared, when the tests are built.

add_test(NAME Couches.SansRemonteeRelative
         COMMAND ${CMAKE_COMMAND} -DDOSSIER=${PROJECT_SOURCE_DIR}/src -P ${CMAKE_CURRENT_LIST_DIR}/NvInclusionsRelatives.cmake)
add_test(NAME Couches.SansRemonteeRelativeTests
         COMMAND ${CMAKE_COMMAND} -DDOSSIER=${PROJECT_SOURCE_DIR}/tests -P ${CMAKE_CURRENT_LIST_DIR}/NvInclusionsRelatives.cmake)

set(nv_remontee "${PROJECT_BINARY_DIR}/sondes/remontee")
file(CONFIGURE OUTPUT "${nv_remontee}/core/remontee.cpp" CONTENT "#include \"../kernel/xi.h\"\n")
add_test(NAME Couches.RemonteeRelativeVue
         COMMAND ${CMAKE_COMMAND} -DDOSSIER=${nv_remontee} -P ${CMAKE_CURRENT_LIST_DIR}/NvInclusionsRelatives.cmake)
set_tests_properties(Couches.RemonteeRelativeVue PROPERTIES PASS_REGULAR_EXPRESSION
                     "core/remontee.cpp: #include \"\\.\\./kernel/xi\\.h\"")

function(nv_sonde_inclusion nom bibliotheque entete attendu)
  set(source "${PROJECT_BINARY_DIR}/sondes/${nom}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${entete}\"\n")
  set(cible nv_sonde_${nom})
  add_library(${cible} OBJECT EXCLUDE_FROM_ALL "${source}")
  target_include_directories(${cible} PRIVATE "$<TARGET_PROPERTY:${bibliotheque},INCLUDE_DIRECTORIES>")
  target_compile_options(${cible} PRIVATE -E)
  set(test Couches.${nom})
  add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${cible})
  # One build of the tree at a time: ninja keeps one log and one dependency file per build folder.
  set_tests_properties(${test} PROPERTIES RESOURCE_LOCK nv_dossier_de_construction)
  if(attendu STREQUAL "REFUSEE")
    string(REGEX REPLACE "([][.+*?^$()|\\\\])" "\\\\\\1" motif "${entete}")
    # gcc: "kernel/xi.h: No such file or directory"; clang: "'kernel/xi.h' file not found".
    set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION
                         "${motif}: No such file or directory;'${motif}' file not found")
  elseif(NOT attendu STREQUAL "ADMISE")
    message(FATAL_ERROR "nv_sonde_inclusion: ADMISE or REFUSEE expected, not ${attendu}")
  endif()
endfunction()

# Each refusal has its header admitted one layer up, so that a renamed header cannot pass for a refused
# one; the kernel's sources see the core's.
nv_sonde_inclusion(KernelVoitCore nv_kernel "core/objet.h" ADMISE)
nv_sonde_inclusion(CoreNeVoitPasKernel nv_core "kernel/xi.h" REFUSEE)
nv_sonde_inclusion(KernelVoitKernel nv_kernel "kernel/xi.h" ADMISE)
nv_sonde_inclusion(KernelNeVoitPasInterneCore nv_kernel "core/internal/montages.h" REFUSEE)
nv_sonde_inclusion(CoreVoitInterneCore nv_core "core/internal/montages.h" ADMISE)
nv_sonde_inclusion(KernelNeVoitPasApp nv_kernel "app/options.h" REFUSEE)
nv_sonde_inclusion(AppVoitApp nv_app "app/options.h" ADMISE)
# The tables stand on the kernel beside the application layer, which none of the three model libraries
# sees, nor Qt; the domain model above them sees both. What they take of the users' rights, of the clock
# and of the distribution country, they find in the kernel and the core.
nv_sonde_inclusion(ModeleCommunNeVoitPasApp nv_model_shared "app/options.h" REFUSEE)
nv_sonde_inclusion(EmploiDuTempsNeVoitPasApp nv_model_timetable "app/options.h" REFUSEE)
nv_sonde_inclusion(ParametresNeVoitPasApp nv_model_params "app/options.h" REFUSEE)
nv_sonde_inclusion(DomaineVoitApp nv_engine_domain "app/options.h" ADMISE)
nv_sonde_inclusion(ModeleCommunNeVoitPasQt nv_model_shared "QtCore/qobject.h" REFUSEE)
nv_sonde_inclusion(ParametresNeVoitPasQt nv_model_params "QtCore/qobject.h" REFUSEE)
nv_sonde_inclusion(DomaineVoitQt nv_engine_domain "QtCore/qobject.h" ADMISE)
nv_sonde_inclusion(ModeleCommunVoitDroitsKernel nv_model_shared "kernel/utilisateurs_droits.h" ADMISE)
nv_sonde_inclusion(ParametresVoitIdentifiantsKernel nv_model_params "kernel/identifiants_cryptes.h" ADMISE)
nv_sonde_inclusion(ModeleCommunVoitHorlogeCore nv_model_shared "core/horloge.h" ADMISE)
nv_sonde_inclusion(ModeleCommunVoitPaysCore nv_model_shared "core/pays_distribution.h" ADMISE)
nv_sonde_inclusion(AppNeVoitPasModeleCommun nv_app "model/shared/table_famille.h" REFUSEE)
nv_sonde_inclusion(ModeleCommunVoitModeleCommun nv_model_shared "model/shared/table_famille.h" ADMISE)
nv_sonde_inclusion(ModeleCommunNeVoitPasEmploiDuTemps nv_model_shared
                   "model/timetable/collections_genre_ressource.h" REFUSEE)
nv_sonde_inclusion(EmploiDuTempsVoitEmploiDuTemps nv_model_timetable "model/timetable/collections_genre_ressource.h"
                   ADMISE)
nv_sonde_inclusion(EmploiDuTempsNeVoitPasStockage nv_model_timetable "storage/shared/declaration_stockage.h" REFUSEE)
nv_sonde_inclusion(StockageVoitStockage nv_storage_shared "storage/shared/declaration_stockage.h" ADMISE)
# The parameter blocks stand above the tables, the domain model above the parameter blocks.
nv_sonde_inclusion(EmploiDuTempsNeVoitPasParametres nv_model_timetable "model/params/parametres_grille.h" REFUSEE)
nv_sonde_inclusion(ParametresVoitParametres nv_model_params "model/params/parametres_grille.h" ADMISE)
nv_sonde_inclusion(ParametresNeVoitPasDomaine nv_model_params "engine/domain/outil_duree.h" REFUSEE)
nv_sonde_inclusion(DomaineVoitDomaine nv_engine_domain "engine/domain/outil_duree.h" ADMISE)
nv_sonde_inclusion(DomaineNeVoitPasStockage nv_engine_domain "storage/shared/declaration_stockage.h" REFUSEE)
# The storage of the shared tables stands on the parameter blocks beside the domain model, and below the
# application layer.
nv_sonde_inclusion(StockageNeVoitPasDomaine nv_storage_shared "engine/domain/outil_duree.h" REFUSEE)
nv_sonde_inclusion(StockageNeVoitPasApp nv_storage_shared "app/options.h" REFUSEE)
nv_sonde_inclusion(StockageNeVoitPasQt nv_storage_shared "QtCore/qobject.h" REFUSEE)
# The transport stands on the application layer alone: the storage of the tables does not see it.
nv_sonde_inclusion(StockageNeVoitPasTransport nv_storage_shared "net/transport/communication_ip.h" REFUSEE)
nv_sonde_inclusion(TransportVoitTransport nv_net_transport "net/transport/communication_ip.h" ADMISE)
nv_sonde_inclusion(TransportNeVoitPasModeleCommun nv_net_transport "model/shared/table_famille.h" REFUSEE)
nv_sonde_inclusion(TransportVoitApp nv_net_transport "app/options.h" ADMISE)
nv_sonde_inclusion(StockageNeVoitPasServices nv_storage_shared "net/services/proxies_generiques.h" REFUSEE)
nv_sonde_inclusion(ServicesVoitServices nv_net_services "net/services/proxies_generiques.h" ADMISE)
# The server component stands on both the transport and the remote services, which do not see it.
nv_sonde_inclusion(ServicesNeVoitPasServeur nv_net_services "serveur/composant_serveur.h" REFUSEE)
nv_sonde_inclusion(TransportNeVoitPasServeur nv_net_transport "serveur/composant_serveur.h" REFUSEE)
nv_sonde_inclusion(ServeurVoitServeur nv_serveur_composant "serveur/composant_serveur.h" ADMISE)
nv_sonde_inclusion(ServeurVoitTransport nv_serveur_composant "net/transport/communication_tcp.h" ADMISE)
# The bases' manifests stand above everything they name: the model, the storage, the services and the
# server component do not see them (their tests link the library without its headers).
nv_sonde_inclusion(ModeleNeVoitPasBases nv_model_timetable "bases/manifeste_zyv.h" REFUSEE)
nv_sonde_inclusion(ServeurNeVoitPasBases nv_serveur_composant "bases/manifeste_zyv.h" REFUSEE)
nv_sonde_inclusion(UtilisateursNeVoitPasBases nv_users "bases/manifeste_utilisateurs.h" REFUSEE)
nv_sonde_inclusion(BasesVoitBases nv_bases "bases/manifeste_zyv.h" ADMISE)
# The school-year tools stand above the services they fill a hook of: the services do not see them.
nv_sonde_inclusion(ServicesNeVoientPasAnneeScolaire nv_services_shared "schoolyear/utilitaire_annee_scolaire.h" REFUSEE)
nv_sonde_inclusion(AnneeScolaireVoitAnneeScolaire nv_schoolyear "schoolyear/utilitaire_annee_scolaire.h" ADMISE)

# The test-support libraries keep the same order: a layer's tests and doubles see the support of the
# layers below, not of those above, nor the internal/ headers of another layer's library.
nv_sonde_inclusion(SupportCoreNeVoitPasSupportKernel nv_core_test_support "kernel/support/xi_fixtures.h" REFUSEE)
nv_sonde_inclusion(SupportKernelVoitSupportKernel nv_kernel_test_support "kernel/support/xi_fixtures.h" ADMISE)
nv_sonde_inclusion(SupportKernelVoitSupportCore nv_kernel_test_support "core/support/octets.h" ADMISE)
nv_sonde_inclusion(SupportKernelNeVoitPasInterneCore nv_kernel_test_support "core/internal/montages.h" REFUSEE)
nv_sonde_inclusion(SupportCoreVoitInterneCore nv_core_test_support "core/internal/montages.h" ADMISE)
# The model's tests find the credential doubles in the kernel's support, not in the application's,
# which stands beside the model.
nv_sonde_inclusion(SupportModeleCommunVoitSupportKernel nv_model_shared_test_support
                   "kernel/support/identifiants_doubles.h" ADMISE)
nv_sonde_inclusion(SupportModeleCommunNeVoitPasSupportApp nv_model_shared_test_support
                   "app/support/utilisateurs_doubles.h" REFUSEE)
nv_sonde_inclusion(SupportAppVoitSupportApp nv_app_test_support "app/support/utilisateurs_doubles.h" ADMISE)
# The application layer decodes pictures with Qt's images, and stands below every window: it sees Qt's
# images but neither Qt's widgets nor the control library; the tables see neither. The control library
# stands on the application layer with Qt's widgets, below the server's windows, which stand on it.
# (Qt's own folder is on the path of every library on Qt, so the probes name a module's header as its
# users write it, found only through that module's folder.)
nv_sonde_inclusion(AppVoitImagesQt nv_app "QImage" ADMISE)
nv_sonde_inclusion(AppNeVoitPasWidgetsQt nv_app "QWidget" REFUSEE)
nv_sonde_inclusion(ModeleCommunNeVoitPasImagesQt nv_model_shared "QImage" REFUSEE)
nv_sonde_inclusion(AppNeVoitPasControles nv_app "ui/controls/skins/gestion_skin.h" REFUSEE)
nv_sonde_inclusion(ControlesVoientControles nv_ui_controls "ui/controls/skins/gestion_skin.h" ADMISE)
nv_sonde_inclusion(ControlesVoientWidgetsQt nv_ui_controls "QWidget" ADMISE)
nv_sonde_inclusion(ControlesVoientApp nv_ui_controls "app/cache_images.h" ADMISE)
nv_sonde_inclusion(ControlesNeVoientPasFenetresServeur nv_ui_controls "ui/server/fiche_protocole.h" REFUSEE)
nv_sonde_inclusion(FenetresServeurVoientFenetresServeur nv_ui_server "ui/server/fiche_protocole.h" ADMISE)
nv_sonde_inclusion(FenetresServeurVoientControles nv_ui_server "ui/controls/skins/gestion_skin.h" ADMISE)
nv_sonde_inclusion(ControlesNeVoientPasBases nv_ui_controls "bases/manifeste_zyv.h" REFUSEE)
# The display engines stand on the application layer without Qt's widgets, below the controls and the
# windows; the application layer does not see them.
nv_sonde_inclusion(AppNeVoitPasAffichage nv_app "ui/display/moteur_affichage.h" REFUSEE)
nv_sonde_inclusion(AffichageVoitAffichage nv_ui_display "ui/display/moteur_affichage.h" ADMISE)
nv_sonde_inclusion(AffichageVoitApp nv_ui_display "app/options.h" ADMISE)
nv_sonde_inclusion(AffichageNeVoitPasWidgetsQt nv_ui_display "QWidget" REFUSEE)
# The server's windows stand on the display engines: the main window implements the controls they drive.
nv_sonde_inclusion(FenetresServeurVoientAffichage nv_ui_server "ui/display/controles_affichage.h" ADMISE)
# The import/export engine stands on the application layer without Qt's widgets, so that the headless
# server imports; the application layer does not see it.
nv_sonde_inclusion(AppNeVoitPasImportExport nv_app "exchange/importexport/import_export.h" REFUSEE)
nv_sonde_inclusion(ImportExportVoitImportExport nv_exchange_importexport "exchange/importexport/import_export.h" ADMISE)
nv_sonde_inclusion(ImportExportVoitApp nv_exchange_importexport "app/proprietes.h" ADMISE)
nv_sonde_inclusion(ImportExportNeVoitPasWidgetsQt nv_exchange_importexport "QWidget" REFUSEE)
