// Fixtures shared by the table kernel tests: small record types, an index over named fields, a hook
// that records what the table tells it, and a typed table with a current article.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/chaine_courte.h"
#include "core/infos_champs.h"
#include "core/type_info.h"
#include "kernel/index_xi.h"
#include "kernel/xi.h"
#include "kernel/xi_courant.h"

namespace nv_test_xi {

// A subject: unique code, a group and an order (plain record).
struct TypeMatiereTest {
  uint32_t Ident;
  nv::TypeChaineCourte10 Code;
  int32_t Groupe;
  int32_t Ordre;
};

// A lesson: a date (indexed descending) and a duration.
struct TypeCoursTest {
  uint32_t NumeroMatiere;
  int32_t Date;
  int32_t Duree;
};

// A note holding a variable-length text (managed record).
struct TypeNoteTest {
  uint32_t Cle;
  int32_t Groupe;
  std::string Texte;
};

inline TypeMatiereTest Matiere(const char* ACode, int32_t AGroupe = 0, int32_t AOrdre = 0) {
  return TypeMatiereTest{0, ACode, AGroupe, AOrdre};
}

// A comparison index over named fields ("!" marks a descending field).
class TIndexParChamps : public nv::TIndexComparaison_ {
 public:
  TIndexParChamps(nv::TXi& AXi, int32_t ANum, const std::vector<std::string>& AChamps, nv::TProcModeIndexation AMode)
      : TIndexComparaison_(AXi, ANum, AMode) {
    FComparateur.CreateParNoms(AChamps, AXi.GetInfosChamps());
  }
  TIndexParChamps(nv::TXi& AXi, int32_t ANum, const std::vector<std::string>& AChamps, bool AUnique)
      : TIndexParChamps(AXi, ANum, AChamps, ProcModeIndexationParDefaut(AUnique)) {}

  int ComparaisonArticles(const void* A, const void* B, int32_t ANiveau) override {
    if (FToutEgal) return 0;
    const int c = FComparateur.Comparer(A, B, ANiveau <= 0 ? 0 : ANiveau);
    return FInverse ? -c : c;
  }
  std::vector<nv::TInfoChamp*> ChampsCompares() const override { return FComparateur.GetChamps(); }
  bool ComparaisonCoherente() const override { return FComparateur.OrdreCoherent(); }

  nv::TypeComparateurChamps FComparateur;
  // Switches that break the order on purpose (order check tests).
  bool FInverse = false;
  bool FToutEgal = false;
};

// A hook that writes what it is told into a journal that outlives it, and refuses on demand.
class THookEnregistreur : public nv::THookXi {
 public:
  explicit THookEnregistreur(std::vector<std::string>& AJournal, std::string ANom = "h")
      : FJournal(AJournal), FNom(std::move(ANom)) {}

  bool HookAvantCreation(uint32_t ANumero, const void*) override {
    Noter("avantCreation", ANumero);
    return !FRefuserCreation;
  }
  void HookApresCreation(uint32_t ANumero) override { Noter("apresCreation", ANumero); }
  bool HookAvantModification(uint32_t ANumero, const void*, const void*) override {
    Noter("avantModification", ANumero);
    return !FRefuserModification;
  }
  void HookApresModification(uint32_t ANumero) override { Noter("apresModification", ANumero); }
  bool HookAvantDestruction(uint32_t ANumero, const void*) override {
    Noter("avantDestruction", ANumero);
    return !FRefuserDestruction;
  }
  void HookApresDestruction(uint32_t ANumero) override { Noter("apresDestruction", ANumero); }
  void HookVider() override { FJournal.push_back(FNom + ":vider"); }
  void HookPrevoirCreations(uint32_t ANombre) override { Noter("prevoir", ANombre); }
  nv::TObject* HookInitTrans() override {
    FJournal.push_back(FNom + ":initTrans");
    return new TSauvegarde(++FNiveaux);
  }
  void HookRollback(nv::TObject* ABackup) override {
    FJournal.push_back(FNom + ":rollback" + std::to_string(static_cast<TSauvegarde*>(ABackup)->FNiveau));
  }
  void HookCommit(nv::TObject* ABackup) override {
    FJournal.push_back(FNom + ":commit" + std::to_string(static_cast<TSauvegarde*>(ABackup)->FNiveau));
  }

  bool FRefuserCreation = false;
  bool FRefuserModification = false;
  bool FRefuserDestruction = false;

 private:
  struct TSauvegarde : nv::TObject {
    explicit TSauvegarde(int ANiveau) : FNiveau(ANiveau) {}
    int FNiveau;
  };
  void Noter(const char* AQuoi, uint32_t ANumero) { FJournal.push_back(FNom + ":" + AQuoi + std::to_string(ANumero)); }

  std::vector<std::string>& FJournal;
  std::string FNom;
  int FNiveaux = 0;
};

using TXiMatieres = nv::TXiCourantType<TypeMatiereTest>;
using TXiCours = nv::TXiCourantType<TypeCoursTest>;
using TXiNotes = nv::TXiType<TypeNoteTest>;

}  // namespace nv_test_xi

NV_RECORD(nv_test_xi::TypeMatiereTest, Ident, Code, Groupe, Ordre)
NV_RECORD(nv_test_xi::TypeCoursTest, NumeroMatiere, Date, Duree)
NV_RECORD(nv_test_xi::TypeNoteTest, Cle, Groupe, Texte)
