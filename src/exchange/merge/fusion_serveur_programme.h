// The merge of a base file into the served base without a window (`IFusionServeurProgramme`, the
// program's --fusionner-base, app/programme_serveur.h): the merge on a copy (fusion_sur_copie.h) with the
// record's defaults, no question asked; once the copy is written the served base is saved and closed
// through the program's base side (`IBaseServeurProgramme`) and the copy renamed over its file, one
// atomic step: the file holds the base before the merge or the whole merge, never a part of it. The
// conversion of an old base (--convertir-base) runs the same way on its hidden new base, the grid form's
// answers being the grid given as text (--grille; a refused one cancels the conversion); the blank base
// of a grid given as text (--creer-base-vierge) is made whole or not at all.
//
// Threads: the main thread.
#pragma once

namespace nv {

// Registers the merge as the program's extension.
void EnregistrerFusionServeurProgramme();

}  // namespace nv
