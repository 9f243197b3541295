// Teachers and their AHE entries (an activity counted in a teacher's service, of genre `Etablissement`
// or `Academie`, with a duration per teacher): finding an entry or a relation, visiting a teacher's
// entries or an entry's teachers, and a teacher's totals by genre.
//
// The Acceder routines leave the table on the article found (true only for exactly that key). The
// walks position the relation table and the other side's table on each visited article while the
// caller's routine runs, stop at the first true answer (returned), and put every table they move back
// afterwards, also when the routine throws. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/duree.h"
#include "core/listes.h"

namespace nv {

class TBaseXiZYV;

using TRoutineParcoursAHE = std::function<bool(void* ADonnees)>;

bool AccederAHEParCodeEtLibelle(TBaseXiZYV& ABase, const std::string& ACode, const std::string& ALibelle);
std::string StrCodeAHECourante(TBaseXiZYV& ABase);
std::string StrLibelleAHECourante(TBaseXiZYV& ABase);
bool AccederRelationProfAHE(TBaseXiZYV& ABase, uint32_t ANumeroAHE, uint32_t ANumeroProfesseur);
bool AccederRelationProfAHEDuProfesseurCourant(TBaseXiZYV& ABase, uint32_t ANumeroAHE);

// The teacher's relations in AHE order, with the relation and AHE tables on each.
bool ParcoursAHEDuProfesseur(TBaseXiZYV& ABase, uint32_t ANumeroProfesseur, const TRoutineParcoursAHE& ARoutine,
                             void* ADonnees = nullptr);
bool ParcoursAHEDuProfesseurCourant(TBaseXiZYV& ABase, const TRoutineParcoursAHE& ARoutine, void* ADonnees = nullptr);
// The relations of the entry in the relation table's order, with the teacher table on each teacher.
bool ParcoursProfesseursDeAHE(TBaseXiZYV& ABase, uint32_t ANumeroAHE, const TRoutineParcoursAHE& ARoutine,
                              void* ADonnees = nullptr);
bool ParcoursProfesseursDeAHECourante(TBaseXiZYV& ABase, const TRoutineParcoursAHE& ARoutine, void* ADonnees = nullptr);

// The collecting routines of those walks (they answer false): the current entry's number added to the
// TCardinalDynArray of ADonnees; the current relation's number added to the EnsembleCardinal of
// ADonnees.
bool AjouterAHECouranteAuTableau(TBaseXiZYV& ABase, void* ADonnees);
bool AjouterRelationCouranteAuTableau(TBaseXiZYV& ABase, void* ADonnees);

// The sums of the current teacher's durations whose entry has that genre, from the zero duration.
TypeDuree DureeAHEEtablissementDuProfesseurCourant(TBaseXiZYV& ABase);
TypeDuree DureeAHEAcademieDuProfesseurCourant(TBaseXiZYV& ABase);

}  // namespace nv
