// The constraint, contract, availability and absence queries of the timetable base.
//
// `TRequetesContraintes`: a resource's timetable constraints in one record. A teacher has every value of
// its constraints article; a class the same less the guaranteed free days and half-days; a class part
// its class's values under its own genre and number with one occurrence; a group and a room only their
// occurrences. A teacher or class whose constraints article cannot be read gets the table's defaults; a
// missing resource a cleared record.
//
// `TRequetesContrat`: a group's contract agrees with the contract common to the national divisions of
// its classes; the contract of code "3" stands in for any common one.
//
// `TRequetesDisponibilite`: the availability rows that do not fit a calendar (neither a whole fortnight
// nor made of whole periods of the calendar), the article that carries a resource's rows, and the
// resources having rows of each kind at a place, per fortnight.
//
// `TRequetesAbsenceRessource`: accompanying absences (a teacher's absence covering a class's with the
// same reason, whose status for teachers is accompanying), whether two absences can be joined (nothing
// but days off between them), the timetable limits and weeks of an absence, the half-days a teacher is
// absent, whether a resource is absent at a date (at a place of its day, or the whole day).
//
// Days are counted from the first day of week 1 and are working days by the grid's working weekdays of
// (day mod 7). A grid without any working day joins no absences. The half-days of a teacher are looked
// for within the weeks of a year (53 weeks at most), whatever the places stored.
//
// No state; the tables are not owned. No operation changes a table or moves a current article.
// Ownership: the base's list of queries. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "core/mappings.h"
#include "kernel/base_xi.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_places.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

struct TypeContraintesRessource {
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t NumeroArticle = 0;
  uint32_t NombreDOccurences = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t JoursLibresGarantis = 0;
  uint32_t DemiJoursLibresGarantis = 0;
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension{};
};

class TRequetesContraintes : public TRequetesXi {
  NV_CLASSE(TRequetesContraintes, TRequetesXi)
 public:
  TRequetesContraintes(TXiProfesseur* AXiProfesseur, TXiContraintesProfesseur* AXiContraintesProfesseur,
                       TXiClasse* AXiClasse, TXiContraintesClasse* AXiContraintesClasse,
                       TXiPartieDeClasse* AXiPartieDeClasse, TXiGroupe* AXiGroupe, TXiSalle* AXiSalle);

  TypeContraintesProfesseur ContraintesProfesseur(uint32_t ANumero) const;
  TypeContraintesClasse ContraintesClasse(uint32_t ANumero) const;
  TypeContraintesRessource ContraintesRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) const;

  bool TravailEnDemiJournee(TypeGenreRessource AGenre, uint32_t ANumero) const;
  uint32_t MaxHeuresParJour(TypeGenreRessource AGenre, uint32_t ANumero) const;
  uint32_t MaxHeuresMatin(TypeGenreRessource AGenre, uint32_t ANumero) const;
  uint32_t MaxHeuresApresMidi(TypeGenreRessource AGenre, uint32_t ANumero) const;
  uint32_t MaxMatinsTravailles(TypeGenreRessource AGenre, uint32_t ANumero) const;
  uint32_t MaxApresMidisTravailles(TypeGenreRessource AGenre, uint32_t ANumero) const;
  uint32_t JoursLibresGarantis(TypeGenreRessource AGenre, uint32_t ANumero) const;
  uint32_t DemiJoursLibresGarantis(TypeGenreRessource AGenre, uint32_t ANumero) const;
  uint32_t JoursEcourtesAuPlusTotGarantis(TypeGenreRessource AGenre, uint32_t ANumero) const;
  uint32_t NombreHeuresEcourteesAuPlusTot(TypeGenreRessource AGenre, uint32_t ANumero) const;
  uint32_t JoursEcourtesAuPlusTardGarantis(TypeGenreRessource AGenre, uint32_t ANumero) const;
  uint32_t NombreHeuresEcourteesAuPlusTard(TypeGenreRessource AGenre, uint32_t ANumero) const;
  TypeJoursSemaine JoursConcernesDemiPension(TypeGenreRessource AGenre, uint32_t ANumero) const;

 private:
  TXiProfesseur* FXiProfesseur;
  TXiContraintesProfesseur* FXiContraintesProfesseur;
  TXiClasse* FXiClasse;
  TXiContraintesClasse* FXiContraintesClasse;
  TXiPartieDeClasse* FXiPartieDeClasse;
  TXiGroupe* FXiGroupe;
  TXiSalle* FXiSalle;
};

class TRequetesContrat : public TRequetesXi {
  NV_CLASSE(TRequetesContrat, TRequetesXi)
 public:
  TRequetesContrat(TXiClasse* AXiClasse, TXiContrat* AXiContrat, TXiDivisionGEP* AXiDivisionGEP, TXiGroupe* AXiGroupe,
                   TXiRelationGroupeComposante* AXiRelationGroupeComposante);

  // ANumeroContratOK: the contract common to the divisions of the group's classes (the empty contract
  // when they differ or a class has no division); left as it is for a missing group.
  bool LeContratDuGroupeNumeroEstValide(uint32_t ANumeroGroupe, uint32_t& ANumeroContratOK) const;
  bool LeContratDuGroupeNumeroEstModifiable(uint32_t ANumeroGroupe) const;

 private:
  uint32_t NumeroContratCode3() const;

  TXiClasse* FXiClasse;
  TXiContrat* FXiContrat;
  TXiDivisionGEP* FXiDivisionGEP;
  TXiGroupe* FXiGroupe;
  TXiRelationGroupeComposante* FXiRelationGroupeComposante;
};

// Availability kind to the ascending set of the articles having rows of that kind.
using TMappingGenreDisponibiliteRessources = TEMPLATE_MAPPING<TypeGenreDisponibilite, EnsembleCardinal>;

class TRequetesDisponibilite : public TRequetesXi {
  NV_CLASSE(TRequetesDisponibilite, TRequetesXi)
 public:
  TRequetesDisponibilite(TXiProfesseur* AXiProfesseur, TXiClasse* AXiClasse, TXiSalle* AXiSalle, TXiCours* AXiCours,
                         TXiDisponibilite* AXiDisponibilite, TXiPartieDeClasse* AXiPartieDeClasse,
                         TXiRelationSalles* AXiRelationSalles, TParametresAnnee* AParametresAnnee,
                         TRequetesDomaines* ARequetesDomaines);

  // A row of a resource (not of a course) whose weeks are neither a whole fortnight nor, with a
  // calendar, whole periods of the calendar on one of the fortnights; false for a missing row.
  bool LaDisponibiliteRessourceNumeroEstIncompatibleAvecLeCalendrierNumero(uint32_t ANumeroDisponibilite,
                                                                           uint32_t ANumeroCalendrier) const;
  TCardinalDynArray NumerosIndisponibilitesIncompatiblesAvecCalendrierNumero(
      TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle, uint32_t ANumeroCalendrier, bool ATout,
      const TypeDomaine& ADomaineDeReference) const;
  // A part's class; a room's root group of rooms (the room when in none); the resource otherwise.
  uint32_t NumeroArticleDisponibilitesPourRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                                 uint32_t ANumeroRessource) const;
  // The articles of the kind having a row at the place, per availability kind, for the weeks of ADomaine
  // in the first and in the second fortnight; with a selection, each of the five kinds cut to it.
  void MappingsGenreDisponibiliteRessourcesPourGenreArticleDispoSurPlace(
      TypeGenreArticleDispo AGenreArticleDispo, const TypeDomaine& ADomaine, uint32_t APlace,
      TMappingGenreDisponibiliteRessources& AMappingQ1, TMappingGenreDisponibiliteRessources& AMappingQ2,
      const EnsembleCardinal* ASelectionNumerosArticles = nullptr) const;

 private:
  TypeDomaine Quinzaine(TypeFrequencePlace AFrequence) const;

  TXiProfesseur* FXiProfesseur;
  TXiClasse* FXiClasse;
  TXiSalle* FXiSalle;
  TXiCours* FXiCours;
  TXiDisponibilite* FXiDisponibilite;
  TXiPartieDeClasse* FXiPartieDeClasse;
  TXiRelationSalles* FXiRelationSalles;
  TParametresAnnee* FParametresAnnee;
  TRequetesDomaines* FRequetesDomaines;
};

class TRequetesAbsenceRessource : public TRequetesXi {
  NV_CLASSE(TRequetesAbsenceRessource, TRequetesXi)
 public:
  TRequetesAbsenceRessource(TXiAbsenceRessource* AXiAbsenceRessource, TXiRelationAbsenceProf* AXiRelationAbsenceProf,
                            TXiMotifAbsenceRessource* AXiMotifAbsenceRessource, TParametresGrille* AParametresGrille,
                            TParametresAnnee* AParametresTemps, TXiJourFerie* AXiJourFerie,
                            TRequetesPlaces* ARequetesPlaces);

  // Both absences are read strictly (EExceptionArticleInexistant). With ATenirCompteAssociations the
  // teacher must also be associated with the accompanied absence.
  bool LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(uint32_t ANumeroAbsenceAccompagnante, uint32_t ANumeroAbsence,
                                                      bool ATenirCompteAssociations) const;
  bool LAbsenceNumeroEstAccompagnanteUniquementDeLAbsenceNumero(uint32_t ANumeroAbsenceAccompagnante,
                                                                uint32_t ANumeroAbsence,
                                                                bool ATenirCompteAssociations) const;
  TCardinalDynArray NumerosAbsenceAccompagnantUniquementAbsenceNumero(
      uint32_t ANumeroAbsence, const TCardinalDynArray& AAccompagnateursAIgnorer) const;
  // The new absence can be joined to the stored one ANumeroRessource (an absence number).
  bool UnionPossibleAvecAbsenceNumero(uint32_t ANumeroRessource, const TypeAbsenceRessource& AAbsence) const;
  bool LimitesDeLAbsenceNumero(uint32_t ANumeroAbsence, uint32_t& ADebut, uint32_t& AFin, uint32_t& ASemaineDebut,
                               uint32_t& ASemaineFin) const;
  // The days (from the first day of week 1) the teacher is absent in the morning, in the afternoon.
  void DemiJourneesAbsenceProfesseurNumero(uint32_t ANumeroProfesseur, EnsembleCardinal& AListeJoursAbsencesMatin,
                                           EnsembleCardinal& AListeJoursAbsencesApresMidi) const;
  TypeStatutMotif StatutMotifDeAbsenceNumero(uint32_t ANumeroAbsence) const;
  TypeDomaine DomaineDeLAbsenceNumero(uint32_t ANumeroAbsenceRessource) const;
  // Absent at place APlaceDansJour of the date's day; for APlaceDansJour at or beyond the places of a
  // day, absent on every place of that day.
  bool LaRessourceNumeroDuGenreEstAbsenteALaDate(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                                 TDateTime ADate, uint32_t APlaceDansJour) const;

 private:
  bool JourOuvre(int64_t AJour) const;

  TXiAbsenceRessource* FXiAbsenceRessource;
  TXiRelationAbsenceProf* FXiRelationAbsenceProf;
  TXiMotifAbsenceRessource* FXiMotifAbsenceRessource;
  TParametresGrille* FParametresGrille;
  TParametresAnnee* FParametresAnnee;
  TXiJourFerie* FXiJourFerie;
  TRequetesPlaces* FRequetesPlaces;
};

}  // namespace nv
