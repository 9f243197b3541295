// The SCONET import of the main window's Base menu, and the windowed server's side of a SCONET import
// (`IFenetresImportSconet`, exchange/national/import_sconet.h) that the windowed server installs at its
// start (`InstallerFenetresImportSconet`):
// - the choice of the files: the import window (fiche_import_sconet.h) over the run's file objects, on
//   the remembered folder, the kind of run and its option word; the update of the pupils offered only
//   when the base holds pupils; OK sets the run's option word;
// - once the base manages its pupils after an import: the display tree brought up to date (the pupils'
//   displays become reachable), the lists of the current display refreshed and the pupil list
//   ("ZYVANNUEL" / "ELEVE" / "LISTE") opened.
//
// `ImporterSconetFenetre` runs the import of the current base as the server program's
// `--importer-sconet` does (`ImporterFichiersSconet`), its files chosen in the window; its trace goes to
// the wait window and to the journal.
//
// Threads: the GUI thread.
#pragma once

namespace nv {

// Registers the windowed side (replacing a previous one).
void InstallerFenetresImportSconet();
void RetirerFenetresImportSconet();

// The import from the Base menu; true when it went to its end.
bool ImporterSconetFenetre();

}  // namespace nv
