// The eleven temporary tables the GEP teacher readers fill and the GEP import reads (grades, echelons,
// inspections, supports, functions, assignment and service modalities of each agent, the activities other
// than teaching, and pupils' MEF relations), and the detection of the GEP version of a folder's files.
//
// Each table has one unique index, number 1, so that the first record of a key wins: a second creation
// with that key is refused. Texts of the keys are compared without case in locale order.
//
// Ownership: a `TTablesTemporairesGEP` owns its tables, created empty in the order of its members by
// `Creer` (which frees the previous ones first) and freed by `Liberer` or its destructor; they belong to
// no base and are never stored. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "core/duree.h"
#include "exchange/gep/modele_gep.h"
#include "kernel/xi_courant.h"
#include "model/params/parametres_configuration.h"

namespace nv {

struct TypeInfosProfTemp {
  uint32_t NumeroProfGEP = 0;
  TChaineCourte<30> NomJeuneFille;
  TChaineCourte<32> Adresse1;
  TChaineCourte<32> Adresse2;
  TChaineCourte<20> Tel1;
  TChaineCourte<20> Tel2;
  TChaineCourte<5> CodePostal;
  uint32_t Numeroville = 0;
  // A `TypeSupport`, or 3 for a support whose occupation is not known yet.
  uint8_t Support = 0;
  TChaineCourte<8> NomDisciplineGEP;
  uint32_t CodeGrade = 0;
  uint32_t NumeroNatureSupport = 0;
  uint32_t NumeroEchelon = 0;
  uint32_t NumeroModaliteAffectation = 0;
  uint32_t NumeroModaliteService = 0;
  uint32_t NumeroFonction = 0;
  TypeDuree Apport;
  TDateTime DateGrade = 0;
  TDateTime DateInspection = 0;
  TDateTime DateAffectation = 0;
  TDateTime DateNaissance = 0;
};

struct TypeRelProfAHETemp {
  uint32_t NumeroProfGEP = 0;
  uint32_t NumeroAHE = 0;
  TypeDuree Duree;
};

struct TypeGradeProfTemp {
  TChaineCourte<25> Libelle;
  uint32_t Code = 0;
};

struct TypeModaliteAffectationTemp {
  TChaineCourte<25> Libelle;
  TChaineCourte<6> Code;
};

struct TypeEchelonTemp {
  // The echelon's number.
  uint32_t Libelle = 0;
  uint32_t NumAgent = 0;
  TDateTime Date = 0;
};

struct TypeDateInspectionTemp {
  TDateTime Date = 0;
  uint32_t NumAgent = 0;
};

struct TypeSupportTemp {
  // A `TypeSupport`, or 3 for a support whose occupation is not known yet.
  uint8_t Libelle = 0;
  TChaineCourte<25> Nature;
  uint32_t Numero = 0;
  TypeDuree Apport;
  TDateTime DateSupport = 0;
};

struct TypeFonctionTemp {
  TChaineCourte<16> Libelle;
  TChaineCourte<4> Code;
};

struct TypeModaliteServiceTemp {
  TChaineCourte<25> Libelle;
  TChaineCourte<2> Code;
};

struct TypeRelatModaliteServiceAgentTemp {
  TChaineCourte<25> Libelle;
  TDateTime Date = 0;
  uint32_t NumAgent = 0;
};

struct TypeRelationEleveMEFTemp {
  TChaineCourte<6> CodeMEF;
  TChaineCourte<5> CodeMEF2;
  uint32_t NumeroEleve = 0;
};

// Index 1 (unique) of each: the professor; professor then activity (level 1 the professor); code; code
// text; agent; agent; number; code text; code text; agent; MEF code then second code (unless level 1)
// then pupil (unless level 2).
#define NV_TABLE_TEMPORAIRE_GEP(NOM)                  \
  class TXi##NOM : public TXiCourantType<Type##NOM> { \
    NV_CLASSE(TXi##NOM, TXiCourant)                   \
                                                      \
   public:                                            \
    TXi##NOM();                                       \
  };
NV_TABLE_TEMPORAIRE_GEP(InfosProfTemp)
NV_TABLE_TEMPORAIRE_GEP(RelProfAHETemp)
NV_TABLE_TEMPORAIRE_GEP(GradeProfTemp)
NV_TABLE_TEMPORAIRE_GEP(ModaliteAffectationTemp)
NV_TABLE_TEMPORAIRE_GEP(EchelonTemp)
NV_TABLE_TEMPORAIRE_GEP(DateInspectionTemp)
NV_TABLE_TEMPORAIRE_GEP(SupportTemp)
NV_TABLE_TEMPORAIRE_GEP(FonctionTemp)
NV_TABLE_TEMPORAIRE_GEP(ModaliteServiceTemp)
NV_TABLE_TEMPORAIRE_GEP(RelatModaliteServiceAgentTemp)
NV_TABLE_TEMPORAIRE_GEP(RelationEleveMEFTemp)
#undef NV_TABLE_TEMPORAIRE_GEP

class TTablesTemporairesGEP {
 public:
  TTablesTemporairesGEP() = default;
  ~TTablesTemporairesGEP() { Liberer(); }
  TTablesTemporairesGEP(const TTablesTemporairesGEP&) = delete;
  TTablesTemporairesGEP& operator=(const TTablesTemporairesGEP&) = delete;

  // Frees the tables held, then creates the eleven empty ones.
  void Creer();
  void Liberer();
  bool Creees() const { return InfosProfTemp != nullptr; }

  TXiInfosProfTemp* InfosProfTemp = nullptr;
  TXiRelProfAHETemp* RelProfAHETemp = nullptr;
  TXiGradeProfTemp* GradeProfTemp = nullptr;
  TXiModaliteAffectationTemp* ModaliteAffectationTemp = nullptr;
  TXiEchelonTemp* EchelonTemp = nullptr;
  TXiDateInspectionTemp* DateInspectionTemp = nullptr;
  TXiSupportTemp* SupportTemp = nullptr;
  TXiFonctionTemp* FonctionTemp = nullptr;
  TXiModaliteServiceTemp* ModaliteServiceTemp = nullptr;
  TXiRelatModaliteServiceAgentTemp* RelatModaliteServiceAgentTemp = nullptr;
  TXiRelationEleveMEFTemp* RelationEleveMEFTemp = nullptr;
};

// The version of the GEP files of the folder (names found without regard to case, in the folder only):
// `PROSEC` in the PROSEC mode; else `GEP13`, `GEP9` without "X_TIH.DBF", then `GEP8NGM` when the
// "X_PRG.DBF" (else "F_PRG.DBF") lacks `PRGELE`, `GEP7` when neither exists, and `GEP8` from `GEP8NGM`
// when the "X_ALT.DBF" lacks `ALTCOD` or has it of another width than 3. A file that cannot be opened
// changes nothing (its opening shows its own message).
TypeVersionImportGEP DeterminerVersionImportGEP(const std::string& ADossier, TypeModeImportExport AMode);

}  // namespace nv
