// The hooks of the source tree that the server program leaves as they are, each with its reason: the one
// place that says why an `Installer...` declared in a header of src/ is not installed by the server.
//
// Every other `Installer...` is called by the server program's own code: its entry point
// (src/programmes/main.cc) and the libraries it loads, among which what runs at their static
// initialisation. The test of the server's hooks (tests/serveur/crochets_serveur_test.cpp) reads the
// headers and those sources as text and fails on a hook that is neither called there nor named here, on a
// row whose hook is gone, and on a row whose hook the server installs after all.
//
// A hook of the windows stays empty in the headless server, which opens none: they belong to the windowed
// libraries (ui/), which the server program does not link. Threads: none (constants).
#pragma once

#include <string_view>

namespace nv {

struct TCrochetNonInstalle {
  std::string_view Nom;
  std::string_view Raison;
};

inline constexpr TCrochetNonInstalle CrochetsNonInstallesParLeServeur[] = {
    {"InstallerCreateurGestionSkin",
     "the maker of the skin manager of the windows, installed with them (InstallerGestionSkinServeur); the "
     "headless server draws no skinned window"},
    {"InstallerCoucheFenetree",
     "the windowed layer's makers of the graphical application (hint manager, form assistant, active main "
     "window), installed with the windows; the headless server has none"},
    {"InstallerTestSystemeFichiersReseau",
     "the test of a network file system of the parameters file: statfs by default, replaced by tests only"},
    {"InstallerCrochetsPatience", "a hook of the windows: the wait window of the engine's long treatments"},
    {"InstallerCrochetsPatienceSkinnes", "a hook of the windows: the skinned wait windows"},
    {"InstallerEcranPatienceImport", "a hook of the windows: the wait window of the XML imports"},
    {"InstallerDialoguesGestionEleve",
     "a hook of the windows: the questions and the common pupils' window of student management, installed by the "
     "main window"},
    {"InstallerEvenementsPeriodes",
     "a member of the week-domain editor, the wiring of its own period chooser; not a process hook"},
    {"InstallerFenetresImportSconet",
     "the windows of the SCONET import from the Base menu, installed by nv_serveur_fenetre; the headless "
     "import takes its files on the command line"},
    {"InstallerFenetresServeurProgramme",
     "the windows of the windowed server program (its main window), installed by nv_serveur_fenetre; the "
     "headless server opens none"},
    {"InstallerFiltreActivite",
     "a hook of the windows: the inactivity watch's filter of the operator's keys and mouse"},
    {"InstallerGestionSkinServeur", "a hook of the windows: the skin manager of the graphical server"},
    {"InstallerHorloge", "test support only: the fixed clock of the identity card's date"},
    {"InstallerPeintreEcriture", "a hook of the windows: the painter of text on the letter pictures"},
    {"InstallerRelais", "a member of the owner-drawn list, the wiring of its own signals; not a process hook"},
    {"InstallerRelaisEvenements",
     "the wiring of an owner-drawn list's signals to its events, for each list; not a process hook"},
    {"InstallerRelaisGlisser", "a member of the owner-drawn list, the wiring of its dragging; not a process hook"},
    {"InstallerRetaillageAffichage",
     "a hook of the windows: the re-layout of the display composition, which only the windowed displays "
     "have"},
};

}  // namespace nv
