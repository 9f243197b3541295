// The conversions of a product base older than 16 that run first after its tables are read, each through
// the services of the base's list (checked and journalled like a client's):
//   - `ConvertirLieuxEtElevesConseilAvant14` (files older than 14): the old pupils' birthplaces become
//     their towns (the places table's conversion, which forgets what it did: run twice it changes
//     nothing), then each pupil that an old council pupil named by name only, with a class, becomes a pupil
//     of that class (`IServiceRelationRessourceEleve::Creer`, genre `Classe`) when the class exists and the
//     pupil is not in it yet;
//   - `CreerRelationsAbsenceProfAvant15` (files older than 15, which did not store the teachers who go
//     with an absent group, class or class part): each such absence gets a link to every teacher whose own
//     absence the absence queries say goes with it (`IServiceRelationAbsenceProf::Creer`), a link already
//     there kept;
//   - `SupprimerAnciensArticlesVidesAvant16` (files older than 16.0.0.0): the old course labels that the
//     read collected are deleted (`TPreparationEtiquettesCours`), then the articles that stood for "none"
//     in those files: the civility of empty name, the pupils' regime of empty long label and the
//     discipline of empty name, each through its table's service (which clears it where it is used first).
// A refused service call leaves that article as it was and the others go on (the server's load must not
// fail on what an older file left behind); an exception of a table read passes.
//
// No state. Threads: the thread that works on the base.
#pragma once

namespace nv {

class TBaseXiZYV;

void ConvertirLieuxEtElevesConseilAvant14(TBaseXiZYV& ABase);
void CreerRelationsAbsenceProfAvant15(TBaseXiZYV& ABase);
void SupprimerAnciensArticlesVidesAvant16(TBaseXiZYV& ABase);

}  // namespace nv
