// The program's headless form of the exports to the outside programs (`IExportServeurProgramme` of
// app/programme_serveur.h): "gep" and "prosec" write the transfer files into the target folder, "charlemagne"
// the text file, on the whole year of the base at the current rank; "dbase" and "ent" the whole base sealed
// into the folder (for the marks product, or for the automatic ENT export's partner), "heberge" uploaded to
// the hosted service at the https:// address given, by the export engine (exportation_serveur_programme.cpp),
// the hosted export's "BaseZyV.ini" in the data folder. Without an operator the questions are answered No;
// the alerts and boxes become the reason or the report.
//
// State: the object registered in the extension registry. Threads: the main thread.
#pragma once

#include <string>

namespace nv {

void EnregistrerExportServeurProgramme();

// "dbase", "ent" or "heberge" of the current base to ACible (a folder, or the service's address), the
// hosted export's check file in ADossierDonnees; false with the reason in AMessage.
bool ExporterBaseServeurProgramme(const std::string& AGenre, const std::string& ACible,
                                  const std::string& ADossierDonnees, std::string& ABilan, std::string& AMessage);

}  // namespace nv
