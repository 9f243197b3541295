// The course import (`TImportCours`, table "Cours"): each line one course of a subject over the week
// domain of the current calendar period, the teachers, classes, class parts, groups and rooms attending
// it, its duration and period, and optionally its weighting, alternation, modality, co-teaching, site
// and place in the week.
//
// Every record a line names is found or created on the way (subjects, teachers, rooms and groups of
// rooms, sites, classes, partitions, parts, groups and their components; each creation counted as
// made). The course is created through the course service on the first kind that has resources among
// teachers, classes, class parts and rooms (groups never); a line without any is refused with the
// no-resource message, though what it named was made. Then, each when given: the alternation, the
// modality, the co-teaching, the weighting, the other resources added, the co-teaching switched off
// when the course cannot be co-taught, the place ("JOUR" and "HRDEBUT" both), the site. A refusal of the
// course service after the creation leaves the course as the service left it and counts the line among
// those not processed correctly; the line stays accepted and the course counted (1 "Cours" creation).
// "PROF_NOM" and "PROF_PRENOM" given with different numbers of values take no teacher.
//
// Ownership: the table owns its fields. Threads: the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/listes.h"
#include "exchange/import_produit/import_zyv.h"
#include "exchange/importexport/views_import_export.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TChampImportAlternanceZYV;
class TChampImportBoolean;
class TChampImportDureeZYV;
class TChampImportEnumere;
class TChampImportHeureCoursZYV;
class TChampImportJourOuvresZYV;
class TChampImportListe;
class TChampImportPonderationZYV;
class TChampImportSalles;
class TChampImportSitesZYV;
class TChampImportString;
class TChampImportStructuresZYV;

class TImportCours : public TImportZYV {
  NV_CLASSE(TImportCours, TImportZYV)
 public:
  void DeclarerChamps() override;
  void DebuterImport(TCorrespondanceImport* ACorresp) override;
  bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;
  // The class-subject relations and the course weights refreshed from the courses.
  void ValiderEtTransfererImport(TCorrespondanceImport* ACorresp,
                                 const TypeHandlerImportExport& AHandlerErreur) override;

  TChampImportHeureCoursZYV* FHeure = nullptr;
  TChampImportDureeZYV* FDuree = nullptr;
  TChampImportPonderationZYV* FPonderation = nullptr;
  TChampImportAlternanceZYV* FAlternance = nullptr;
  TChampImportEnumere* FFrequence = nullptr;
  TChampImportJourOuvresZYV* FJour = nullptr;
  TChampImportString *FModalite = nullptr, *FMatiereNom = nullptr, *FMatiereCode = nullptr;
  TChampImportSitesZYV* FSite = nullptr;
  TChampImportBoolean* FCoEns = nullptr;
  TChampImportListe *FProfNom = nullptr, *FProfPrenom = nullptr;
  TChampImportSalles* FSalleNom = nullptr;
  TChampImportStructuresZYV* FDiplomeNom = nullptr;

 private:
  // The resources of the line by kind (`Professeur`, `Groupe`, `Classe`, `PartieDivision`, `Salle`),
  // each without duplicates.
  std::array<TCardinalDynArray, 5> FRessources;
  TCardinalDynArray& Ressources(TypeGenreRessource AGenre);
  void Ajouter(TypeGenreRessource AGenre, uint32_t ANumero);
  void CollecterRessources(TCorrespondanceImport* ACorresp);
  // Finds or makes with AFaire, counting a creation under that secondary entity.
  template <class F>
  uint32_t Compter(const char* AEntite, F&& AFaire);
};

// The display catalogue and the categories of the course import, in the language of the moment.
std::vector<TypeViewImportExportChamp> CatalogueCours();
std::vector<TypeViewImportExportChampCategorie> CategoriesCours();

}  // namespace nv
