// The STS-Web import without a window (`IImportSTSWEBServeurProgramme`, the server program's
// --importer-stsweb <file> --traitement <kind>, app/programme_serveur.h): one run of the import
// (import_stsweb.h) on the opened base, its questions answered as the windows open them: the file given,
// every data kind of the choice as the frame starts, both teachers' options as their dialog starts (the
// update only when the base has teachers to update); a build's base saved once made. Each message of the
// run and each line of its trace goes to the program's output; a run that fails answers the message it
// showed.
//
// The kinds, by name: construire-base, base-supplementaire, correspondances, vs-enseignants,
// fichier-sts-edt.
//
// Threads: the main thread.
#pragma once

#include <optional>
#include <string>

#include "exchange/gep/modele_gep.h"

namespace nv {

std::optional<TypeTraitementGEP> TraitementSTSWEBDeNom(const std::string& ANom);

void EnregistrerImportSTSWEBServeurProgramme();

}  // namespace nv
