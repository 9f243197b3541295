// Pupils and the people around them: the classes and class parts a pupil belongs to (the pupil-resource
// relations, genres Classe and PartieDivision), the groups containing them, whether a pupil may join a
// class part; the pupils of a guardian and a guardian's delegate flag; the meetings of a teacher or a
// guardian in a meeting session and the classes of a session; the names of civilities.
//
// The walks follow the other traversals (parcours_articles.h): the visited article is the current article
// of its table while the routine (`bool()` or `bool(void*)`, given the caller's data) runs, the first
// true stops the walk, which answers it (false when nothing stopped it); every moved table is put back,
// whatever the way out. The Acceder routines leave their table on the row found and answer whether it
// was found; they do not move the table otherwise. Numbers that designate nothing give false, 0 or
// nothing visited.
//
// A pupil may join a class part (`ElevePeutEtreDansPartie`) when its last class is the part's class and
// none of its parts conflicts with the part: another part conflicts when a group has both as components,
// or else when a normal-teaching course of the part is incompatible with it.
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "engine/domain/parcours_ressources.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"

namespace nv {

// --- Pupil memberships ---

bool AccederRelationRessourceEleve(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                   uint32_t ANumeroEleve);
bool AccederRelationEleveRessource(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                   uint32_t ANumeroRessource);
bool AccederPremiereRelationDEleveDuGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroEleve);
bool EleveCourantAUneClasse(TBaseXiZYV& ABase);
bool EleveCourantSansClasse(TBaseXiZYV& ABase);

namespace eleves_detail {
TCardinalDynArray RessourcesDEleve(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeGenreRessource AGenre);
TCardinalDynArray ElevesDeRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource);
TXiCourant* TableDuGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenre);
template <class TTable, class F>
bool Visiter(TTable& ATable, const TCardinalDynArray& ANumeros, F& ARoutine, void* ADonnees) {
  return parcours_detail::VisiterArticles(ATable, ANumeros, parcours_detail::Tous, ARoutine, ADonnees);
}
}  // namespace eleves_detail

// The pupil's classes, the classes table on each.
template <class F>
bool ParcoursClassesDEleve(TBaseXiZYV& ABase, uint32_t ANumeroEleve, F&& ARoutine, void* ADonnees = nullptr) {
  return eleves_detail::Visiter(*ABase.FClasse,
                                eleves_detail::RessourcesDEleve(ABase, ANumeroEleve, TypeGenreRessource::Classe),
                                ARoutine, ADonnees);
}
template <class F>
bool ParcoursClassesDEleveCourant(TBaseXiZYV& ABase, F&& ARoutine, void* ADonnees = nullptr) {
  return ParcoursClassesDEleve(ABase, ABase.FEleve->NumArticleCourant(), ARoutine, ADonnees);
}
// The pupil's class parts, the parts table on each.
template <class F>
bool ParcoursPartiesDEleve(TBaseXiZYV& ABase, uint32_t ANumeroEleve, F&& ARoutine, void* ADonnees = nullptr) {
  return eleves_detail::Visiter(
      *ABase.FPartieDeClasse, eleves_detail::RessourcesDEleve(ABase, ANumeroEleve, TypeGenreRessource::PartieDivision),
      ARoutine, ADonnees);
}
template <class F>
bool ParcoursPartiesDEleveCourant(TBaseXiZYV& ABase, F&& ARoutine, void* ADonnees = nullptr) {
  return ParcoursPartiesDEleve(ABase, ABase.FEleve->NumArticleCourant(), ARoutine, ADonnees);
}
// The pupils of a class or a class part, the pupils table on each; false at once for another genre.
template <class F>
bool ParcoursElevesDeRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource, F&& ARoutine,
                               void* ADonnees = nullptr) {
  return eleves_detail::Visiter(*ABase.FEleve, eleves_detail::ElevesDeRessource(ABase, AGenre, ANumeroRessource),
                                ARoutine, ADonnees);
}
template <class F>
bool ParcoursElevesDeRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre, F&& ARoutine,
                                       void* ADonnees = nullptr) {
  TXiCourant* table = eleves_detail::TableDuGenre(ABase, AGenre);
  return table && ParcoursElevesDeRessource(ABase, AGenre, table->NumArticleCourant(), ARoutine, ADonnees);
}
template <class F>
bool ParcoursElevesDePartie(TBaseXiZYV& ABase, uint32_t ANumeroPartie, F&& ARoutine, void* ADonnees = nullptr) {
  return ParcoursElevesDeRessource(ABase, TypeGenreRessource::PartieDivision, ANumeroPartie, ARoutine, ADonnees);
}
template <class F>
bool ParcoursElevesDePartieCourante(TBaseXiZYV& ABase, F&& ARoutine, void* ADonnees = nullptr) {
  return ParcoursElevesDePartie(ABase, ABase.FPartieDeClasse->NumArticleCourant(), ARoutine, ADonnees);
}
// The pupils of the current class or class part; 0 for another genre.
uint32_t NombreElevesDeRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre);
// Every membership of the pupil, the classes or parts table on its resource; the routine gets the data,
// the genre, the number, one occurrence and the empty week set.
bool ParcoursRessourcesDEleve(TBaseXiZYV& ABase, uint32_t ANumeroEleve, const TRoutineRessource& ARoutine,
                              void* ADonnees = nullptr);
// The groups having one of the pupil's classes or parts as a component (added to the set).
void GroupesDEleve(TBaseXiZYV& ABase, uint32_t ANumeroEleve, EnsembleCardinal& AGroupes);
template <class F>
bool ParcoursGroupesDEleve(TBaseXiZYV& ABase, uint32_t ANumeroEleve, F&& ARoutine, void* ADonnees = nullptr) {
  EnsembleCardinal groupes;
  GroupesDEleve(ABase, ANumeroEleve, groupes);
  TCardinalDynArray numeros;
  for (uint32_t groupe : groupes) numeros.push_back(groupe);
  return eleves_detail::Visiter(*ABase.FGroupe, numeros, ARoutine, ADonnees);
}
uint32_t NombreGroupesDEleve(TBaseXiZYV& ABase, uint32_t ANumeroEleve);
uint32_t NombreGroupesDEleveCourant(TBaseXiZYV& ABase);
// The highest number of groups of a pupil, over all pupils.
uint32_t NombreMaxGroupesParEleve(TBaseXiZYV& ABase);
// The pupil's last class belongs to the establishment; ADefaut when the pupil has no class, false when
// the class cannot be read (or, by number, when the pupil does not exist).
bool DerniereClasseEleveCouranteDansEtablissement(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement, bool ADefaut);
bool DerniereClasseEleveDansEtablissement(TBaseXiZYV& ABase, uint32_t ANumeroEleve, uint32_t ANumeroEtablissement,
                                          bool ADefaut);
bool ElevePeutEtreDansPartie(TBaseXiZYV& ABase, uint32_t ANumeroPartie, uint32_t ANumeroEleve);

// --- Guardians ---

bool AccederResponsablesEleveCourant(TBaseXiZYV& ABase);
// The pupils table's position is kept.
bool AccederResponsablesEleveNumero(TBaseXiZYV& ABase, uint32_t ANumeroEleve);
// The pupil's guardians row; the table's initial record when it has none.
void ResponsablesDEleve(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeResponsablesEleve& AResponsables);
// The pupils whose first guardian is the person, then, unless stopped, those whose second guardian it
// is (a pupil of whom it is both comes twice); the pupils table on each.
template <class F>
bool ParcoursElevesDeResponsable(TBaseXiZYV& ABase, uint32_t ANumeroResponsable, F&& ARoutine,
                                 void* ADonnees = nullptr) {
  return eleves_detail::Visiter(*ABase.FEleve,
                                ABase.FResponsablesEleve->NumerosElevesDeResponsableNumero(ANumeroResponsable),
                                ARoutine, ADonnees);
}
template <class F>
bool ParcoursElevesDeResponsableCourant(TBaseXiZYV& ABase, F&& ARoutine, void* ADonnees = nullptr) {
  return ParcoursElevesDeResponsable(ABase, ABase.FResponsable->NumArticleCourant(), ARoutine, ADonnees);
}
bool ResponsableCourantEstDelegue(TBaseXiZYV& ABase);

// --- Meetings and sessions ---

// The classes of a meeting session, the classes table on each.
template <class F>
bool ParcoursClassesDeSessionRencontre(TBaseXiZYV& ABase, uint32_t ANumeroSession, F&& ARoutine,
                                       void* ADonnees = nullptr) {
  return eleves_detail::Visiter(*ABase.FClasse,
                                ABase.FRelationClasseSessionRencontre->NumerosClassesDeSessionNumero(ANumeroSession),
                                ARoutine, ADonnees);
}
// The guardian's meetings about the pupil, the meetings table on each.
template <class F>
bool ParcoursRencontresDeResponsablePourEleve(TBaseXiZYV& ABase, uint32_t ANumeroResponsable, uint32_t ANumeroEleve,
                                              F&& ARoutine, void* ADonnees = nullptr) {
  return parcours_detail::VisiterArticles(
      *ABase.FRencontre, ABase.FRelationRencontreResponsable->NumerosRencontresDeResponsableNumero(ANumeroResponsable),
      [ANumeroEleve](const TypeRencontre& ARencontre) { return ARencontre.NumeroEleve == ANumeroEleve; }, ARoutine,
      ADonnees);
}
// The teacher's meetings of the session, the meetings table on each.
template <class F>
bool ParcoursRencontresDeProfesseurDansSession(TBaseXiZYV& ABase, uint32_t ANumeroSession, uint32_t ANumeroProfesseur,
                                               F&& ARoutine, void* ADonnees = nullptr) {
  return parcours_detail::VisiterArticles(
      *ABase.FRencontre, ABase.FRencontre->NumerosArticlesDeProfesseurNumero(ANumeroProfesseur),
      [ANumeroSession](const TypeRencontre& ARencontre) { return ARencontre.NumeroSessionRencontre == ANumeroSession; },
      ARoutine, ADonnees);
}
// The total duration of the teacher's indispensable meetings of the session.
uint32_t DureeRencontresIndispensablesDeProfesseur(TBaseXiZYV& ABase, uint32_t ANumeroProfesseur,
                                                   uint32_t ANumeroSession);
// One of the guardian's meetings of the session is with the teacher about the pupil.
bool RencontreExisteAvecResponsable(TBaseXiZYV& ABase, uint32_t ANumeroSession, uint32_t ANumeroResponsable,
                                    uint32_t ANumeroProfesseur, uint32_t ANumeroEleve);
// The pupil has a guardian and each of its guardians has such a meeting.
bool TousResponsablesOntRencontre(TBaseXiZYV& ABase, uint32_t ANumeroSession, uint32_t ANumeroProfesseur,
                                  uint32_t ANumeroEleve);
uint32_t NombreRencontresIndispensables(TBaseXiZYV& ABase);
uint32_t NombreRencontresSelonEtat(TBaseXiZYV& ABase, TypeEtatCours AEtat, TypeVoeuRencontre AVoeuEleve,
                                   TypeVoeuRencontre AVoeuProfesseur, bool AEstExtraite);

// --- Civilities ---

std::string StrNomCiviliteCourante(TBaseXiZYV& ABase);
// Empty for 0 or a missing number.
std::string StrNomCiviliteNumero(TBaseXiZYV& ABase, uint32_t ANumeroCivilite);

}  // namespace nv
