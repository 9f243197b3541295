// The resource queries of the timetable base (`TRequetesRessource`): what the engine, the course services
// and the other queries ask of a resource of any genre (teacher, group, class, class part, room): its
// occurrences, its calendar, the resources linked to it, its absences, whether it takes part in a course
// and how many of its occurrences a course needs, the subjects it teaches in a course.
//
// Linked resources of a resource (the list most answers start from; insertion order, repeats kept):
//   teacher      itself
//   group        itself; with the linked parts, its components (by genre, then number)
//   class        with the groups, the groups holding it; itself; with the linked parts, its parts
//   class part   with the groups, the groups holding it; with the mother, its class; itself; with the
//                linked parts, the parts related to it (as first part)
//   room         a room in no group and no group itself: itself alone; else with every room, its root
//                group (the outermost one climbing, or itself) then the members of that root (single
//                rooms, member groups each followed by their single rooms, by member number); else with
//                the mother, its direct group when in one; then, with the linked parts, when it is a
//                group itself and its members, or with the mother the members of its group; else
//                itself.
//
// A resource's relation in a course on weeks: the first relation of (course, resource) in the relation
// table's course order whose weeks meet the weeks and which is not among the relations to ignore.
//
// A missing article: `NombreOccurrences`, `NumeroCalendrier` and
// `ChercherSiRessourceNumeroDuGenreEstDansCoursNumero` answer 0 or false, `EstUnGroupeDeRessources` false
// for a missing room; the other operations taking a course or a class part read it strictly
// (EExceptionArticleInexistant).
//
// No state; the tables are not owned (`TablesLues` lists them, for a cache of the answers kept while
// their change stamps are unchanged). No operation changes a table or moves a current article.
// Ownership: the base's list of queries. Threads: the base's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/domaine.h"
#include "core/listes.h"
#include "kernel/base_xi.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

// The order of a resource's absences: by (resource, reason, first place) or (resource, first place,
// reason).
NV_ENUM(TypeOrdreParcoursAbsence, uint8_t, opaParMotif, opaParPlaceDebut)
// Which linked resources' absences count with the resource's: its components or parts (not for a class
// part), its mother class.
NV_ENUM(TypeOptionParcoursAbsenceRessource, uint8_t, opaAvecComposantes, opaAvecClasseMere)
using TypeOptionsParcoursAbsenceRessource = TEnsemble<TypeOptionParcoursAbsenceRessource, 2>;

class TRequetesRessource : public TRequetesXi {
  NV_CLASSE(TRequetesRessource, TRequetesXi)
 public:
  TRequetesRessource(TXiProfesseur* AXiProfesseur, TXiGroupe* AXiGroupe, TXiClasse* AXiClasse,
                     TXiPartieDeClasse* AXiPartieDeClasse, TXiSalle* AXiSalle,
                     TXiRelationGroupeComposante* AXiRelationGroupeComposante, TXiCalendrier* AXiCalendrier,
                     TXiRelationPartiesDeClasse* AXiRelationPartiesDeClasse, TXiRelationSalles* AXiRelationSalles,
                     TXiAbsenceRessource* AXiAbsenceRessource, TXiRelationCoursRessource* AXiRelationCoursRessource,
                     TXiCours* AXiCours, TXiMatiere* AXiMatiere, TXiPartition* AXiPartition,
                     TAssocParGenreValeurEtTable* AInfoParGenre);

  // A teacher's or a room's occurrences, 1 for another genre; 0 for a missing article.
  uint32_t NombreOccurrences(TypeGenreRessource AGenre, uint32_t ANumero) const;
  // A teacher of more than one occurrence, a room of two or more (false when missing); never another
  // genre.
  bool EstUnGroupeDeRessources(TypeGenreRessource AGenre, uint32_t ANumero) const;
  // The reserved empty article of the genre's table; 0 for a value outside the genres.
  uint32_t NumeroArticleVideDuGenre(TypeGenreRessource AGenreRessource) const;
  // A class's calendar, a part's class's, a group's first component's (0 without components); 0 for a
  // missing article and the other genres.
  uint32_t NumeroCalendrier(TypeGenreRessource AGenre, uint32_t ANumero) const;

  ListeGenreRessourceEtNumero ListeRessourcesLiees(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                   bool AAussiLesPartiesLiees, bool AAussiLaMere, bool AAussiLesGroupes,
                                                   bool AToutesLesSalles) const;
  // The same resources, in the same order, given to AFaire(genre, number) one by one until it answers
  // true; whether it did. A class's parts, a part's class and the rooms of a group are read in place
  // (nothing allocated); the groups and a part's linked parts are read as lists. AFaire must not change
  // the resource tables.
  template <class F>
  bool ParcourirRessourcesLiees(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                bool AAussiLesPartiesLiees, bool AAussiLaMere, bool AAussiLesGroupes,
                                bool AToutesLesSalles, F&& AFaire) const;

  // The absences of the resource and of its linked resources (components with opaAvecComposantes, except
  // for a class part; the mother class with opaAvecClasseMere), in the order asked; an absence appears
  // once per listed resource that owns it.
  TCardinalDynArray NumerosAbsencesDeRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                               TypeOrdreParcoursAbsence AOrdreParcoursAbsence,
                                               TypeOptionsParcoursAbsenceRessource AOptionsParcoursAbsences) const;
  // One of the resource's own absences covers the whole annual interval; else, for a class part with
  // AAvecClasseMere, one of its class's.
  bool LaRessourceNumeroDuGenreEstAbsenteEntrePlaces(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                     uint32_t APlaceDebut, uint32_t APlaceFin,
                                                     bool AAvecClasseMere) const;
  // The courses of the resource and of its linked parts and mother on the domain (statuses given,
  // parentages refused), ascending, each once.
  TCardinalDynArray NumerosCoursDeRessourcesLieesNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                               uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                                               const TypeEnsembleStatut& AStatutsCours,
                                                               const TypeEnsembleParenteCours& AParentesRefusees) const;

  // The resource's relation in the course; failing that, with AAussiCoursFils, the relation in a child
  // course of one of its linked resources (a class's parts, a part's class). ANoRelationResultat: the
  // relation found, 0 when none.
  bool LaRessourceNumeroDuGenreEstDansLeCoursNumero(uint32_t& ANoRelationResultat, TypeGenreRessource AGenreRessource,
                                                    uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                                    const TypeDomaine& ADomaineDeReference, bool AAussiCoursFils,
                                                    const TCardinalDynArray& ARelationsAIgnorer = {}) const;
  bool LaRessourceNumeroDuGenreEstDansLeCoursNumero(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                    uint32_t ANumeroCours, const TypeDomaine& ADomaineDeReference,
                                                    bool AAussiCoursFils,
                                                    const TCardinalDynArray& ARelationsAIgnorer = {}) const;
  // The relation of the resource or of one of its linked resources in the course (or only in its
  // children, for a father with AUniquementDansCoursFils). With AAvecGroupe the linked resources are the
  // mother and the parts (the parts of a part unless AIgnorerLesPartiesLiees; none for a room), else a
  // class's parts and a part's class. False, and 0, for a missing course.
  bool ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(uint32_t& ANoRelationCoursRessourceTrouvee,
                                                          TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                          uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                          bool AAvecGroupe, bool AIgnorerLesPartiesLiees,
                                                          bool AUniquementDansCoursFils,
                                                          const TCardinalDynArray& ARelationsAIgnorer = {}) const;
  bool ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                          uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                          bool AAvecGroupe, bool AIgnorerLesPartiesLiees,
                                                          bool AUniquementDansCoursFils,
                                                          const TCardinalDynArray& ARelationsAIgnorer = {}) const;
  // The greatest number, over the weeks of the domain, of the course's relations of the genre held by the
  // resource (or, with AAvecRessourcesLiees, by a part related to it or a room of its group) on that
  // week; 0 for an empty domain.
  uint32_t NombreDOccurencesNecessairesPourCoursNumero(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                       uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                       bool AAvecRessourcesLiees) const;
  // Walks the linked resources in order, skipping the genres excepted; the first with a relation in the
  // course on the domain gives true and that relation (ANumeroRelation 0 otherwise).
  bool IlExisteUneRelationCoursRessourceParmisRessourcesLiees(
      uint32_t& ANumeroRelation, uint32_t ANumeroCours, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
      const TypeDomaine& ADomaine, bool AAussiLesPartiesLiees, bool AAussiLaMere, bool AAussiLesGroupes,
      bool AToutesLesSalles, TypeGenresRessource AExcepteGenresLies) const;
  // Appends the subjects the resource teaches in the course (repeats possible): a father's children's,
  // then with AAvecMatierePere its own; a child's (and its father's with AAvecMatierePere) when the
  // resource is in it; in a simple course, the subjects of its teacher relations for a group, class or
  // part, its own relation's subject for a teacher, the course's when none was given or with
  // AAvecMatierePere.
  void ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(uint32_t ANumeroCours,
                                                                 TypeGenreRessource AGenreRessource,
                                                                 uint32_t ANumeroRessource, bool AAvecMatierePere,
                                                                 const TypeDomaine& ADomaine,
                                                                 ListeCardinal& AListeMatieres) const;
  // The tables the queries read (every answer follows from them).
  static constexpr size_t NombreTablesLues = 14;
  std::array<const TXi*, NombreTablesLues> TablesLues() const;
  // Only for a father course: a room whose occurrences in the children fall short of the father's, or
  // another resource found in none of its children.
  bool LaRessourceNumeroDuGenreEstMalPreciseDansLeCoursNumero(TypeGenreRessource AGenreRessource,
                                                              uint32_t ANumeroRessource, uint32_t ANumeroCours) const;
  // A class of set 1 among the classes of set 2, a part of set 1 among its parts, or the class of a part
  // of set 1 among its classes (the classes of the parts of set 2 are not compared).
  bool ClasseOuPartiePresenteDans(const TypeEnsemblesRessources& AClassesEtParties1,
                                  const TypeEnsemblesRessources& AClassesEtParties2) const;

 private:
  // The first relation of the resource in the course meeting the domain and not ignored; 0 when none.
  uint32_t RelationDansCours(uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ANumero,
                             const TypeDomaine& ADomaine, const TCardinalDynArray& ARelationsAIgnorer) const;
  // The members of a room group: single rooms, member groups and their single rooms.
  TCardinalDynArray SallesDuGroupe(uint32_t ANumeroGroupe) const;
  // The row's resource is linked to ANumero for algorithm-7 counting (related part, room's group).
  bool RessourceLieePourOccurrences(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ARessourceRelation) const;

  TXiProfesseur* FXiProfesseur;
  TXiGroupe* FXiGroupe;
  TXiClasse* FXiClasse;
  TXiPartieDeClasse* FXiPartieDeClasse;
  TXiSalle* FXiSalle;
  TXiRelationGroupeComposante* FXiRelationGroupeComposante;
  TXiCalendrier* FXiCalendrier;
  TXiRelationPartiesDeClasse* FXiRelationPartiesDeClasse;
  TXiRelationSalles* FXiRelationSalles;
  TXiAbsenceRessource* FXiAbsenceRessource;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TXiCours* FXiCours;
  TXiMatiere* FXiMatiere;
  TXiPartition* FXiPartition;
  TAssocParGenreValeurEtTable* FInfoParGenre;
};

template <class F>
bool TRequetesRessource::ParcourirRessourcesLiees(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                  bool AAussiLesPartiesLiees, bool AAussiLaMere, bool AAussiLesGroupes,
                                                  bool AToutesLesSalles, F&& AFaire) const {
  using G = TypeGenreRessource;
  const uint32_t n = ANumeroRessource;
  const auto groupesDe = [&](G AGenre) {
    for (uint32_t groupe : FXiRelationGroupeComposante->ListeGroupesDeComposante(AGenre, n))
      if (AFaire(G::Groupe, groupe)) return true;
    return false;
  };
  // The members SallesDuGroupe lists, read in place.
  const auto sallesDe = [&](uint32_t AGroupe) {
    using O = TypeOptionGroupeDeSalle;
    return FXiRelationSalles->ParcourirMembres(
        AGroupe, {O::TOGS_Racine, O::TOGS_Filles, O::TOGS_PetitesFilles},
        [&](uint32_t ALien) { return AFaire(G::Salle, FXiRelationSalles->GetArticle(ALien)->FContenu.NumeroSalle); });
  };
  switch (AGenreRessource) {
    case G::Professeur: return AFaire(G::Professeur, n);
    case G::Groupe:
      if (AFaire(G::Groupe, n)) return true;
      if (AAussiLesPartiesLiees) {
        ListeGenreRessourceEtNumero composantes;
        FXiRelationGroupeComposante->ListeComposantesDuGroupe(n, composantes);
        for (const TypeGenreRessourceEtNumero& r : composantes)
          if (AFaire(r.Genre, r.Numero)) return true;
      }
      return false;
    case G::Classe:
      if (AAussiLesGroupes && groupesDe(G::Classe)) return true;
      if (AFaire(G::Classe, n)) return true;
      return AAussiLesPartiesLiees && FXiPartieDeClasse->ParcourirPartiesDeClasse(
                                          n, [&](uint32_t APartie) { return AFaire(G::PartieDivision, APartie); });
    case G::PartieDivision:
      if (AAussiLesGroupes && groupesDe(G::PartieDivision)) return true;
      if (AAussiLaMere && AFaire(G::Classe, FXiPartieDeClasse->Get(n).NumeroClasse)) return true;
      if (AFaire(G::PartieDivision, n)) return true;
      if (AAussiLesPartiesLiees)
        for (uint32_t partie : FXiRelationPartiesDeClasse->ListePartiesLiees(n))
          if (AFaire(G::PartieDivision, partie)) return true;
      return false;
    case G::Salle: {
      using S = TypeGenreSalle;
      const TypeGenresSalle genres = FXiRelationSalles->GenresSalle(n);
      if (genres == TypeGenresSalle{S::GS_SalleSimple}) return AFaire(G::Salle, n);
      if (AToutesLesSalles) {
        const uint32_t racine = FXiRelationSalles->NumeroSalleRacineDeSalleNumero(n);
        return AFaire(G::Salle, racine) || sallesDe(racine);
      }
      const uint32_t groupe = FXiRelationSalles->NumeroGroupeDeSalles(n);
      if (AAussiLaMere && genres.Contient(S::GS_EstDansUnGroupe) && AFaire(G::Salle, groupe)) return true;
      if (AAussiLesPartiesLiees && (genres.Contient(S::GS_Groupe) || AAussiLaMere)) {
        if (genres.Contient(S::GS_Groupe)) return AFaire(G::Salle, n) || sallesDe(n);
        return sallesDe(groupe);
      }
      return AFaire(G::Salle, n);
    }
  }
  return false;
}

}  // namespace nv
