// Subjects and the course editing sheet.
//
// Subjects (`TMatiere` and plain routines): existence by label and code (exactly, case included), label
// and code of a number, the pick list of subjects (the empty article left out), the empty articles of
// the subjects and classes.
//
// The course editing sheet: the form in which one course or several at once are built or changed. Its
// content is a list of rubrics (`TRubrique`), one per subject or resource shown; a rubric kind maps to a
// resource kind and back (a subject line has no resource kind of its own and answers `Professeur`).
// `TEditionCours` is the interface every sheet implementation provides (the forms of the application
// make the one in use); every operation is abstract here.
//
// Missing articles give 0 or the empty text; nothing raises. No state. Threads: the thread that works
// on the base.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/domaine.h"
#include "core/duree.h"
#include "core/tableau_indices.h"
#include "engine/domain/zyv_annuel.h"
#include "model/params/requetes_visu_cours.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

class TBaseXiZYV;

struct TMatiere {
  // The subject of exactly that label and code; ANumMatiere 0 when none.
  static bool Existe(TBaseXiZYV& ABase, const std::string& ALibelle, const std::string& ACode, uint32_t& ANumMatiere);
  static std::string StrLibelle(TBaseXiZYV& ABase, uint32_t ANumero);
  static std::string StrCode(TBaseXiZYV& ABase, uint32_t ANumero);
  // Appends every subject but the empty article, in label-then-code order, as (label, number).
  static void RemplirListeMatieres(TBaseXiZYV& ABase, TListeLignes& AListe);
};
bool AccederMatiereParCodeEtLibelle(TBaseXiZYV& ABase, const std::string& ACode, const std::string& ALibelle);
std::string StrCodeMatiereCourante(TBaseXiZYV& ABase);
std::string StrCodeMatiereNumero(TBaseXiZYV& ABase, uint32_t ANumero);
std::string StrLibelleMatiereNumero(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t NumeroMatiereVide(TBaseXiZYV& ABase);
uint32_t NumeroClasseVide(TBaseXiZYV& ABase);

// The kinds of line of the sheet.
enum class TypeGenreRubrique : uint8_t { RubMatiere, RubProfesseur, RubGroupe, RubClasse, RubPartie, RubSalle };

// RubGroupe, RubClasse, RubPartie and RubSalle (and any value above) name their resource kind; RubMatiere
// and RubProfesseur give Professeur.
TypeGenreRessource GenreRessourceDeGenreRubrique(TypeGenreRubrique AGenre);
// Professeur, Groupe, Classe, PartieDivision name their rubric kind; any other gives RubSalle.
TypeGenreRubrique GenreRubriqueDeGenreRessource(TypeGenreRessource AGenre);

// One line of the sheet.
class TRubrique {
 public:
  TRubrique() = default;

  // The line's resource kind (from its rubric kind) and number.
  TypeGenreRessourceEtNumero GetRessource() const {
    return {GenreRessourceDeGenreRubrique(GenreRubrique), NumeroRessource};
  }

  uint32_t NumeroRessource = 0;
  uint32_t InfoComplementaire = 0;
  TypeGenreRubrique GenreRubrique = TypeGenreRubrique::RubMatiere;
  // How many of the sheet's courses hold this resource.
  int32_t NombreCoursAssocies = 0;
  // The resource's timetable for the sheet, one week of cells per fortnight week.
  TypeZYVRessource ZYVRubrique{};
  bool SurRemplacementRessource = false;
  std::vector<int64_t> RessourcesAssociees;
};

// The state of a sheet.
enum class TypeModeEdition : uint8_t { EnConsultation, EnCreation, EnModification, EnExtraction, EnRegroupement };

// The interface of a course editing sheet. The rubrics returned belong to the sheet.
class TEditionCours {
 public:
  virtual ~TEditionCours() = default;

  int32_t NombreRubriques() { return GetNombreRubriques(); }

  virtual int32_t GetNombreRubriques() = 0;
  virtual int32_t NombreRubriquesDuGenre(TypeGenreRubrique AGenre) = 0;
  virtual void ReinitialiserFicheCours() = 0;
  virtual std::vector<TRubrique*> Rubriques() = 0;
  virtual std::vector<TRubrique*> RubriquesDuGenre(TypeGenreRubrique AGenre) = 0;
  virtual bool ContientRubrique(TypeGenreRubrique AGenreRubrique, uint32_t ANoRessource, uint32_t ANoModalite) = 0;
  virtual bool ContientRubrique(TypeGenreRessource AGenreRubrique, uint32_t ANoRessource, uint32_t ANoModalite) = 0;
  virtual TRubrique* Get_TRubriqueNumeroDansLeGenre(int32_t ANumero, TypeGenreRubrique AGenre) = 0;
  virtual TRubrique* Get_TRubriqueDeLaRessourceNumeroDuGenre(TypeGenreRessource AGenre, uint32_t ANumero) = 0;
  virtual uint32_t Get_NumeroPremiereMatiere() = 0;
  virtual TRubrique* Get_PremiereTRubriqueMatiere() = 0;
  virtual TRubrique* Get_TRubriquePremiereRessource() = 0;
  virtual TRubrique* ExtraireTRubriqueNumeroDansLeGenre(int32_t ANumero, TypeGenreRubrique AGenre) = 0;
  virtual void MAJDisponibilitesRessourcesDansLaFiche() = 0;
  virtual void MAJDisponibilites() = 0;
  virtual void ChangerDeRessourceSelonLaFiche() = 0;
  virtual void RemplirRessourcesAssociees() = 0;
  virtual void SupprimerRubriquesMatiere() = 0;
  virtual void LibererInfos() = 0;
  virtual void AjouterCoursDansLaFiche(uint32_t ANumeroDuCours, bool AActualiserDisponibilites,
                                       const TypeDomaine& ADomaine) = 0;
  virtual void AjouterCoursCourant(bool EstControl, bool ActualiserDisponibilites, const TypeDomaine& ADomaine) = 0;
  virtual void SupprimerCoursDeLaFiche(uint32_t ANumeroDuCours, bool ActualiserDisponibilites,
                                       const TypeDomaine& ADomaine) = 0;
  virtual void SupprimerRubrique(TypeGenreRubrique AGenre, uint32_t ANoRessource, bool ASuppressionGlobale) = 0;
  virtual TRubrique* AjouterRubrique(TypeGenreRubrique AGenreRubrique, uint32_t ANoRessource, uint32_t ANoModalite) = 0;

  TypeGenrePeriode PeriodeDesCours{};
  TypeChoixSemaine ChoixSemaineCours{};
  int32_t DureeDesCours = 0;
  TypeDuree DureeSelection{};
  TypeTableauIndices Cours{};
  // The intersection of the availabilities of the sheet's resources (the implementation's).
  TypeZYVRessource* PtrIntersectionDispo = nullptr;
  int32_t NbRessourcesIndispo = 0;
  bool Impossibilites = false;
  bool GroupeComplet = false;
  bool AvecInterClasse = false;
  bool Fractionnable = false;
  bool UniquementCoursFils = false;
  bool bCoursAvecMajIndispoDsFiche = false;
  TypeDomaine DomaineFiche{};
};

}  // namespace nv
