// The program's headless form of the exports to the outside programs (`IExportServeurProgramme` of
// app/programme_serveur.h): "gep" and "prosec" write the transfer files into the target folder, "charlemagne"
// the text file, on the whole year of the base at the current rank. Without an operator the transfer's
// question of the courses without alternation is answered No; its alerts and boxes become the reason or the
// report.
//
// State: the object registered in the extension registry. Threads: the main thread.
#pragma once

namespace nv {

void EnregistrerExportServeurProgramme();

}  // namespace nv
