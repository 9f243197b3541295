// The display strings of families, GEP groups, teacher profiles and courses of the timetable base:
// - `TRequetesVisuFamille`: sub-family names of an element in a family, the families of a genre as a
//   list, the genre of resource of a family genre and back;
// - `TRequetesVisuGroupeGEP`: name and ANFF code of a GEP group (a missing non-zero group raises the
//   table's missing-article error);
// - `TRequetesVisuProfils`: labels of the teacher authorisation profiles;
// - `TRequetesVisuCours`: texts of the election modality, forecast duration kind and status of a course;
//   the state a course shows (that of its father for a child; a missing father raises) and the default
//   printing of the teachers' lessons of a split course.
//
// No state; the tables are read, not owned. Ownership: the base's list of queries. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/base_xi.h"
#include "model/params/liste_selection.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

class TRequetesCours;

// The state a course shows in the lists.
enum class TypeEtatUICours : uint8_t { uiEchec, uiNonPose, uiPose, uiVJaune, uiVRouge };

class TRequetesVisuFamille : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuFamille, TRequetesVisu)
 public:
  TRequetesVisuFamille(TXiFamille* AXiFamille, TXiRelationFamille* AXiRelationFamille, TXiSousFamille* AXiSousFamille);

  // The name of the sub-family that the relation (family, element) designates; empty when there is no
  // such relation or its sub-family does not exist.
  std::string NomSousFamille(uint32_t ANumeroElement, uint32_t ANumeroFamille) const;
  std::string NomSousFamille(uint32_t ANumeroSousFamille) const;
  // Appends the families of the genre in the order of the (genre, name) index.
  void RemplirListeFamilles(TypeGenreFamille AGenreFamille, TListeLignes& AListe) const;
  static TypeGenreRessource GenreFamilleAGenreRessource(TypeGenreFamille AGenreFamille);
  static TypeGenreFamille GenreFamilleDeGenreRessource(TypeGenreRessource AGenreRessource);

 private:
  TXiFamille* FXiFamille;
  TXiRelationFamille* FXiRelationFamille;
  TXiSousFamille* FXiSousFamille;
};

class TRequetesVisuGroupeGEP : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuGroupeGEP, TRequetesVisu)
 public:
  explicit TRequetesVisuGroupeGEP(TXiGroupeGEP* AXiGroupeGEP) : FXiGroupeGEP(AXiGroupeGEP) {}

  // Empty for 0; EExceptionArticleInexistant for another number designating no group.
  std::string StrNomGroupeGEP(uint32_t ANumeroGroupeGEP) const;
  std::string StrANFFGroupeGEP(uint32_t ANumeroGroupeGEP) const;

 private:
  TXiGroupeGEP* FXiGroupeGEP;
};

class TRequetesVisuProfils : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuProfils, TRequetesVisu)
 public:
  explicit TRequetesVisuProfils(TXiAutorisationProfesseur* AXiAutorisationProfesseur)
      : FXiAutorisationProfesseur(AXiAutorisationProfesseur) {}

  std::string StrLibelleAutorisationProfesseur(uint32_t ANumeroAutorisationProfesseur) const;
  // Appends every profile in the order of the label index.
  void RemplirListeLibelleAutorisationProfesseur(TListeLignes& AListe) const;

 private:
  TXiAutorisationProfesseur* FXiAutorisationProfesseur;
};

class TRequetesVisuCours : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuCours, TRequetesVisu)
 public:
  TRequetesVisuCours(TXiCours* AXiCours, TXiRelationCoursRessource* AXiRelationCoursRessource,
                     TRequetesCours* ARequetesCours)
      : FXiCours(AXiCours), FXiRelationCoursRessource(AXiRelationCoursRessource), FRequetesCours(ARequetesCours) {}

  // The full or abbreviated text of the modality; "??" / "?" outside the modalities.
  static std::string StrModaliteDElection(TypeModaliteDElection AModaliteDElection, bool AAvecAbbreviation);
  static std::string StrGenreDureePrev(TypeGenreDureePrev AGenreDureePrev);
  // The translated text of the status; "??" outside the statuses.
  static std::string StrStatutCours(TypeStatutCours ATypeStatutCours);
  // uiEchec for a missing course; a child course shows its father's state (EExceptionArticleInexistant
  // when the father is missing).
  TypeEtatUICours EtatUI(uint32_t ANumeroCours) const;
  // How the teachers' lessons of a father course print by default: by groups when every teacher
  // relation names its group, else by classes or parts; TISP_Aucun for a course that is not a father.
  TypeImpSeancesProfs ImpressionSeancesProfsParDefautDuCours(uint32_t ANumeroCours) const;

 private:
  TXiCours* FXiCours;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TRequetesCours* FRequetesCours;
};

}  // namespace nv
