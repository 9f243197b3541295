// Table units of the resources' absences:
// - `TXiMotifAbsenceRessource`: the catalogue of absence reasons, each with a status per genre of
//   resource; the 15 standard reasons (created by their initial-articles manager, which records their
//   numbers with `_AffecterMotifStandard`) can be neither modified nor deleted.
// - `TXiAbsenceRessource`: one absence of a teacher, group, class, class part or room over an interval
//   of annual places (both bounds included: (week - 1) x places per full week + day x places per day +
//   place in the day), for a required reason; the resource is a reference by genre.
// - `TXiRelationAbsenceProf`: the teachers linked to an absence (those accompanying an absent class
//   or group), at most once each.
//
// Invariants: the 16 standard slots are 0 after construction and Vider and follow rollbacks. The tables
// given to the constructors are borrowed. Threads: the base's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/listes.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_declaration.h"
#include "model/shared/table_drv_etiquette_cours.h"  // TypeStatutMotif, a reason's status for one genre

namespace nv {

NV_ENUM(TypeStatutDEP, uint8_t, depAucun, depFormationContinue, depSystemeEducatif, depRaisonIndividuelle)
// The standard reasons; madAucun marks a reason created by a user.
NV_ENUM(TypeMotifAbsenceParDefaut, uint8_t, madAucun, madMaladie, madGardeEnfant, madEvenementFamilial,
        madConvenancePersonnel, madExamens, madAutres, madFormationEtConcours, madSyndicat, madFunctionsElectives,
        madReunionsInternes, madSortiePedagogique, madActiviteSportive, madActiviteCulturelle, madMetierama, madStage)
inline constexpr size_t NombreMotifsParDefaut = 16;
using TypeTableauStatutsMotifs = TTableauEnum<TypeGenreRessource, TypeStatutMotif, NombreGenresRessource>;

#define NV_TABLE_MotifAbsenceRessource(E)          \
  E(Champ, uint32_t, Ident)                        \
  E(Champ, TColor, CouleurMotif)                   \
  E(Champ, TypeTableauStatutsMotifs, StatutMotif)  \
  E(Champ, TypeChaineCourte25, Libelle)            \
  E(Champ, TypeStatutDEP, StatutDEP)               \
  E(Champ, TypeMotifAbsenceParDefaut, GenreDefaut) \
  E(Index, Libelle, Unique, "Libelle")             \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)

NV_TABLE(MotifAbsenceRessource)

class TXiMotifAbsenceRessource : public TXiMotifAbsenceRessource_Base {
  NV_CLASSE(TXiMotifAbsenceRessource, TXiMotifAbsenceRessource_Base)
 public:
  using TXiMotifAbsenceRessource_Base::TXiMotifAbsenceRessource_Base;

  // Records the article of a standard reason (the initial-articles manager, once per reason).
  void _AffecterMotifStandard(TypeMotifAbsenceParDefaut AFlag, uint32_t ANumero) {
    AvantChangementEtatPropre();
    FMotifsStandard[static_cast<size_t>(AFlag)] = ANumero;
  }
  uint32_t MotifStandard(TypeMotifAbsenceParDefaut AFlag) const { return FMotifsStandard[static_cast<size_t>(AFlag)]; }
  // The article exists and is a standard reason (its GenreDefaut is not madAucun).
  bool EstUnMotifStandard(uint32_t ANumero) const;
  bool EstModifiable(uint32_t ANumero) override {
    return !EstUnMotifStandard(ANumero) && TXiMotifAbsenceRessource_Base::EstModifiable(ANumero);
  }
  bool EstSupprimable(uint32_t ANumero) override {
    return !EstUnMotifStandard(ANumero) && TXiMotifAbsenceRessource_Base::EstSupprimable(ANumero);
  }
  // The reason's status for the genre; SMAucun when the article does not exist.
  TypeStatutMotif StatutMotif(uint32_t ANumero, TypeGenreRessource AGenreRessource) const;

  void Vider() override {
    TXiMotifAbsenceRessource_Base::Vider();
    FMotifsStandard.fill(0);
  }

  std::array<uint32_t, NombreMotifsParDefaut> FMotifsStandard{};

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override {
    TXiMotifAbsenceRessource_Base::SauverEtatPropre(ARestaurations);
    auto* table = const_cast<TXiMotifAbsenceRessource*>(this);
    ARestaurations.push_back([table, motifs = FMotifsStandard] { table->FMotifsStandard = motifs; });
  }
};

#define NV_TABLE_AbsenceRessource(E)                                                                                \
  E(Champ, uint32_t, Ident)                                                                                         \
  E(Champ, uint32_t, PlaceDebut)                                                                                    \
  E(Champ, uint32_t, PlaceFin)                                                                                      \
  E(Champ, uint32_t, NumeroMotif)                                                                                   \
  E(Champ, TypeGenreRessource, GenreRessource)                                                                      \
  E(Champ, uint32_t, NumeroRessource)                                                                               \
  E(Champ, std::string, MemoAbsence)                                                                                \
  E(Table, Classe)                                                                                                  \
  E(Table, MotifAbsenceRessource)                                                                                   \
  E(Table, Professeur)                                                                                              \
  E(Index, RessourceMotifEtDebut, Unique, "GenreRessource", "NumeroRessource", "NumeroMotif", "PlaceDebut")         \
  E(Index, RessourceDebutEtMotif, NonUnique, "GenreRessource", "NumeroRessource", "PlaceDebut", "NumeroMotif")      \
  E(Index, RessourceEtFin, NonUnique, "GenreRessource", "NumeroRessource", "PlaceFin")                              \
  E(Index, GenreEtDebut, NonUnique, "GenreRessource", "PlaceDebut")                                                 \
  E(Index, GenreEtFin, NonUnique, "GenreRessource", "PlaceFin")                                                     \
  E(Reference, "NumeroMotif", MotifAbsenceRessource, NullInterdit)                                                  \
  E(ReferenceDuGenre, "NumeroRessource", GenreRessource, NullInterdit)                                              \
  E(Cle, NumeroArticleDeRessourceMotifEtDebut, RessourceMotifEtDebut, GenreRessource, NumeroRessource, NumeroMotif, \
    PlaceDebut)                                                                                                     \
  E(Liste, NumerosArticlesDeMotifNumero, NumeroMotif)

NV_TABLE(AbsenceRessource)

class TXiAbsenceRessource : public TXiAbsenceRessource_Base {
  NV_CLASSE(TXiAbsenceRessource, TXiAbsenceRessource_Base)
 public:
  using TXiAbsenceRessource_Base::TXiAbsenceRessource_Base;

  // Every field zero, the memo empty: no reason until the caller sets one.
  void InitialiserArticle(TypeAbsenceRessource& AAbsence) override;

  // The resource's absences by increasing last place (index 4).
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);
  // The resource's absences by increasing first place, then reason (index 3).
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenreParDebut(uint32_t ANumero, TypeGenreRessource AGenre);
  // Every absence of the genre by increasing first place (index 5).
  TCardinalDynArray NumerosArticlesDuGenre(TypeGenreRessource AGenre);

  // The interval APlaceDebut..APlaceFin lies wholly inside the absence (unsigned, bounds included);
  // EExceptionArticleInexistant for a missing absence.
  bool ContientPlaces(uint32_t ANumeroAbsence, uint32_t APlaceDebut, uint32_t APlaceFin) const;
  // False for no absence; otherwise whether every absence has the first one's reason (each read, so a
  // missing one raises EExceptionArticleInexistant).
  bool ToutesLesAbsencesOntLeMemeMotif(const TCardinalDynArray& ANumerosAbsences) const;
};

#define NV_TABLE_RelationAbsenceProf(E)                                          \
  E(Champ, uint32_t, Ident)                                                      \
  E(Champ, uint32_t, NumeroAbsence)                                              \
  E(Champ, uint32_t, NumeroProf)                                                 \
  E(Table, AbsenceRessource)                                                     \
  E(Table, Professeur)                                                           \
  E(Index, AbsenceEtProf, Unique, "NumeroAbsence", "NumeroProf")                 \
  E(Index, ProfEtAbsence, Unique, "NumeroProf", "NumeroAbsence")                 \
  E(Reference, "NumeroAbsence", AbsenceRessource, NullInterdit)                  \
  E(Reference, "NumeroProf", Professeur, NullInterdit)                           \
  E(Cle, NumeroArticleDAbsenceEtProf, AbsenceEtProf, NumeroAbsence, NumeroProf)  \
  E(Cle, NumeroArticleDeProfEtAbsence, ProfEtAbsence, NumeroProf, NumeroAbsence) \
  E(Liste, NumerosArticlesDAbsenceNumero, NumeroAbsence)                         \
  E(Liste, NumerosArticlesDeProfNumero, NumeroProf)

NV_TABLE(RelationAbsenceProf)

class TXiRelationAbsenceProf : public TXiRelationAbsenceProf_Base {
  NV_CLASSE(TXiRelationAbsenceProf, TXiRelationAbsenceProf_Base)
 public:
  using TXiRelationAbsenceProf_Base::TXiRelationAbsenceProf_Base;

  // The teachers of an absence, ascending; the absences of a teacher, ascending.
  TCardinalDynArray NumerosProfsDAbsenceNumero(uint32_t ANumero);
  TCardinalDynArray NumerosAbsencesDeProfNumero(uint32_t ANumero);
  // The teachers linked to the absence of a group, class or class part, ascending; nothing for a
  // teacher's or a room's absence. EExceptionArticleInexistant (the list left empty) for a missing
  // absence.
  void ListeDesProfsAssociesAAbsenceClasseNumero(uint32_t ANumeroAbsence, ListeCardinal& AListe);
};

}  // namespace nv
