// The four look-up tables the teacher-service lines keep beside their table: teachers and classes of
// services by name (`TXiProfesseurService`, `TXiClasseService`), subjects of services by name and code
// (`TXiMatiereService`) and a second table of disciplines by name (`TXiDisciplineBis`). Nothing in the
// program fills them; they stand ready for the national exchanges.
//
// Indexes (text keys in locale order without case): teachers 1 (unique) name; classes 1 (unique) mother's
// name, kind, name and 2 kind, name; subjects 1 (unique) name, code; disciplines 1 (unique) name.
//
// State: process-wide, made empty on first use and freed by the unit's finaliser. Threads: the main
// thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "core/duree.h"
#include "kernel/xi_courant.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_drv_discipline.h"

namespace nv {

struct TypeRessourceService {
  TypeChaineCourte50 Nom;
  TypeChaineCourte50 NomDeLaMere;
  uint32_t NoCivilite = 0;
  TypeDuree AHEProf;
  TypeDuree HeuresEtabA;
  TypeDuree HeuresEtabH;
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t NoRessource = 0;
};

struct TypeMatiereService {
  std::string Code;
  std::string Nom;
};

class TXiProfesseurService : public TXiCourantType<TypeRessourceService> {
  NV_CLASSE(TXiProfesseurService, TXiCourant)
 public:
  TXiProfesseurService();
};

class TXiClasseService : public TXiCourantType<TypeRessourceService> {
  NV_CLASSE(TXiClasseService, TXiCourant)
 public:
  TXiClasseService();
};

class TXiMatiereService : public TXiCourantType<TypeMatiereService> {
  NV_CLASSE(TXiMatiereService, TXiCourant)
 public:
  TXiMatiereService();
};

class TXiDisciplineBis : public TXiCourantType<TypeDiscipline> {
  NV_CLASSE(TXiDisciplineBis, TXiCourant)
 public:
  TXiDisciplineBis();
};

TXiProfesseurService& TableProfesseursService();
TXiClasseService& TableClassesService();
TXiMatiereService& TableMatieresService();
TXiDisciplineBis& TableDisciplinesBis();

}  // namespace nv
