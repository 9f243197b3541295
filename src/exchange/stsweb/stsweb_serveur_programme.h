// The STS-Web viewer and export assistant of the program's headless forms (--visionner-stsweb,
// --assistant-stsweb): the viewer's pages written without opening them; the assistant's pages run in
// order on the main establishment, a failing page's findings printed, the run going on past a page
// whose "Suivant >" goes on (the dates of old STS-Web data that match their schemas, the courses
// against the MEF, the groups' names) and stopping at any other, then the file written or sent, the
// polling ended by the total wait given.
//
// Registration: once, at start-up, by the program (programmes/enregistrement_serveur.cc). Threads: main.
#pragma once

namespace nv {

void EnregistrerSTSWebServeurProgramme();

}  // namespace nv
