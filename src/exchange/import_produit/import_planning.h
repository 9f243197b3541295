// The weekly planning import (`TImportPlanning`, table "Planning"): a week laid out as a grid, each line
// a subject and a teacher, one column per sequence of each working day holding the classes that teacher
// teaches that subject at that sequence ("J_LU1" for Monday's first).
//
// Lines are only collected while they are read (subjects, teachers and classes found or made on the
// way, counted): each cell naming a class gives a planning course of one sequence at its place. Once the
// source is read, the planning courses of one place that share a class become one (the first absorbing
// the others: a teacher already in it keeps his entry, and each entry thus dropped counts its line
// among those not processed correctly); a course identical over consecutive sequences of one day
// becomes one longer course. Each is then created through the course service on its classes, given its
// teachers (each keeping his subject, the course taking "Matière non désignée" when they differ), its
// complex-course precisions (a class a teacher does not meet is neither shared nor split in his group)
// and its place (1 "Cours" creation each). A simulation writes nothing.
//
// Ownership: the table owns its fields and, during a run, the planning courses. Threads: the main thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/domaine.h"
#include "core/listes.h"
#include "exchange/import_produit/import_zyv.h"
#include "exchange/importexport/views_import_export.h"

namespace nv {

class TChampImportGrilleZYV;
class TChampImportString;

// One teacher of a planning course: the subject he teaches there and the classes he meets.
struct TPlanningProfesseur {
  uint32_t FNumeroProfesseur = 0, FNumeroMatiere = 0;
  std::set<uint32_t> FClasses;
  // Teacher and subject copied, every class of ASrc added.
  void Assign(const TPlanningProfesseur& ASrc);
  bool EstIdentiqueA(const TPlanningProfesseur& APlanningProf) const;
};

// A course of the grid: its teachers by number, its duration in places and its first place in the week.
class TPlanningCours {
 public:
  // A teacher without entry gets one with that subject (an existing entry keeps its own); the non-zero
  // classes are added to the entry.
  void AjouterProfesseur(uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere, const TCardinalDynArray& AClasses);
  // The union of the classes of every entry.
  void ListeClasses(std::set<uint32_t>& ATableauClasses) const;
  bool AAuMoinsUneClasseEnCommunAvec(const TPlanningCours& APlanningCours) const;
  // Each entry of a teacher without entry here is copied; the number of entries left (teachers present).
  int32_t FusionnerAvec(const TPlanningCours& APlanningCours);
  bool EstIdentiqueA(const TPlanningCours& APlanningCours) const;
  // The common subject, or "Matière non désignée" found or made (AMatiereCree) when the entries differ.
  uint32_t GetNumeroMatiere(bool& APlusieurs, bool& AMatiereCree) const;
  // The course made, given its teachers, precisions and place; false when the service made no course.
  bool CreerCours(const TypeDomaine& ADomaineImport, bool& AMatiereCree) const;

  std::map<uint32_t, TPlanningProfesseur> FProfesseurs;
  uint32_t FDureeEnPlace = 0, FPlace = 0;
  // The line of the cell the course came from (the report's line numbers).
  int32_t FLigne = 0;
};

// An entry of a place's list: a planning course, or a link to the course lengthened over that place.
struct TEntreePlanning {
  std::unique_ptr<TPlanningCours> FCours;
  TPlanningCours* FLien = nullptr;
  TPlanningCours* Cours() const { return FCours ? FCours.get() : FLien; }
};

class TImportPlanning : public TImportZYV {
  NV_CLASSE(TImportPlanning, TImportZYV)
 public:
  void DeclarerChamps() override;
  void DebuterImport(TCorrespondanceImport* ACorresp) override;
  bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;
  void ValiderEtTransfererImport(TCorrespondanceImport* ACorresp,
                                 const TypeHandlerImportExport& AHandlerErreur) override;

  // The planning frame's access to the grid fields.
  int32_t GetNbChampsGrille() const { return static_cast<int32_t>(FGrille.size()); }
  TChampImportGrilleZYV* GetChampGrille(int32_t AIndex) const;
  void GetIndiceDebutFinJour(const TChampImportExport* AChamp, int32_t& AIndiceDebut, int32_t& AIndiceFin) const;
  int32_t GetIndexChamp(const TChampImportExport* AChamp) const;

  TChampImportString *FMat = nullptr, *FProf = nullptr;
  std::vector<TChampImportGrilleZYV*> FGrille;
  TypeDomaine FDomaineImport;
  // Place number → its planning courses and links, in the order they were added.
  std::map<uint32_t, std::vector<TEntreePlanning>> FNumPlaceToPlanningCours;

 private:
  void Fusionner();
  void Allonger();
};

// The display catalogue of the planning import (its grid fields have no rows).
std::vector<TypeViewImportExportChamp> CataloguePlanning();

}  // namespace nv
