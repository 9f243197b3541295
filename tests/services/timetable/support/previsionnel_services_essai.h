// What the tests of the forecast services share (`PrevisionnelServicesEssai`): a product base made current
// with the product's local proxy lists, where every forecast service is the real one, the services of the
// subject-MEF relations and of their links among them. With the neutral weighting, makers of the
// forecast's articles (levels, disciplines, subjects, teachers, MEFs, forecast classes and their MEFs,
// subject-MEF relations), of services through the forecast-service service (a root father, its automatic
// sons), durations in hours, the forecast tables and the subject-MEF relations with their links read back
// as a snapshot compared field by field (`TInstantanePrevisionnel`), and hooks refusing one write of any of
// them (`TRefusEcriture`: the n-th creation, change or deletion of those tables together, counting from 1),
// with which an operation is refused at each of its writes in turn (`VerifierRefusPartoutSansTrace`).
// Threads: one.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/requetes_previsionnels.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/support/conformite_tables.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/service_table.h"

namespace nv::test {

// A duration of so many hours, in days as the services take them.
inline double H(double AHeures) { return AHeures / 24.0; }
inline TypeDuree DH(double AHeures) { return TypeDuree{H(AHeures)}; }

// The writes of the watched tables, counted together, and the one to refuse (from 1; 0: none).
struct TCompteurEcritures {
  uint32_t Rang = 0;
  uint32_t Ecritures = 0;
};

// A table's hook that counts each creation, change and deletion and refuses the one of the rank.
class TRefusEcriture : public THookXi {
  NV_CLASSE(TRefusEcriture, THookXi)
 public:
  explicit TRefusEcriture(TCompteurEcritures& ACompteur) : FCompteur(ACompteur) {}
  bool HookAvantCreation(uint32_t, const void*) override { return Accepter(); }
  bool HookAvantModification(uint32_t, const void*, const void*) override { return Accepter(); }
  bool HookAvantDestruction(uint32_t, const void*) override { return Accepter(); }
  TObject* HookInitTrans() override { return nullptr; }
  void HookRollback(TObject*) override {}
  void HookCommit(TObject*) override {}

 private:
  bool Accepter() { return ++FCompteur.Ecritures != FCompteur.Rang; }
  TCompteurEcritures& FCompteur;
};

// The forecast tables and what the forecast services write besides, as copies of their live articles.
struct TInstantanePrevisionnel {
  explicit TInstantanePrevisionnel(TBaseXiZYV& B)
      : Services(Articles(*B.FServicePrevisionnel)),
        Liens(Articles(*B.FRelationServicesPrevisionnels)),
        LiensMEF(Articles(*B.FRelationServicePrevisionnelMatiereMEF)),
        LiensStructures(Articles(*B.FRelationStructureServiceClassePrev)),
        StructuresClasse(Articles(*B.FStructureClassePrev)),
        Cours(Articles(*B.FCoursPrevisionnel)),
        Alignements(Articles(*B.FAlignementPrevisionnel)),
        AlignementsMatiere(Articles(*B.FAlignementMatierePrevisionnel)),
        Postes(Articles(*B.FProfesseurPrevisionnel)),
        LiensPostes(Articles(*B.FRelationProfesseurPrevisionnel)),
        Structures(Articles(*B.FStructurePRV)),
        Disciplines(Articles(*B.FRelationDisciplineStructurePRV)),
        ProfNiveaux(Articles(*B.FRelationProfNiveau)),
        ProfMatieres(Articles(*B.FRelationProfMatiere)),
        RelationsMEF(Articles(*B.FRelationMatiereMEF)),
        MeresFilles(Articles(*B.FRelationRelationsMatiereMEF)),
        StructuresMEF(Articles(*B.FRelationStructureMatiereMEF)) {}

  void VerifierEgal(const TInstantanePrevisionnel& A) const {
    VerifierMemesArticles(A.Services, Services);
    VerifierMemesArticles(A.Liens, Liens);
    VerifierMemesArticles(A.LiensMEF, LiensMEF);
    VerifierMemesArticles(A.LiensStructures, LiensStructures);
    VerifierMemesArticles(A.StructuresClasse, StructuresClasse);
    VerifierMemesArticles(A.Cours, Cours);
    VerifierMemesArticles(A.Alignements, Alignements);
    VerifierMemesArticles(A.AlignementsMatiere, AlignementsMatiere);
    VerifierMemesArticles(A.Postes, Postes);
    VerifierMemesArticles(A.LiensPostes, LiensPostes);
    VerifierMemesArticles(A.Structures, Structures);
    VerifierMemesArticles(A.Disciplines, Disciplines);
    VerifierMemesArticles(A.ProfNiveaux, ProfNiveaux);
    VerifierMemesArticles(A.ProfMatieres, ProfMatieres);
    VerifierMemesArticles(A.RelationsMEF, RelationsMEF);
    VerifierMemesArticles(A.MeresFilles, MeresFilles);
    VerifierMemesArticles(A.StructuresMEF, StructuresMEF);
  }

  std::vector<std::pair<uint32_t, TypeServicePrevisionnel>> Services;
  std::vector<std::pair<uint32_t, TypeRelationServicesPrevisionnels>> Liens;
  std::vector<std::pair<uint32_t, TypeRelationServicePrevisionnelMatiereMEF>> LiensMEF;
  std::vector<std::pair<uint32_t, TypeRelationStructureServiceClassePrev>> LiensStructures;
  std::vector<std::pair<uint32_t, TypeStructureClassePrev>> StructuresClasse;
  std::vector<std::pair<uint32_t, TypeCoursPrevisionnel>> Cours;
  std::vector<std::pair<uint32_t, TypeAlignementPrevisionnel>> Alignements;
  std::vector<std::pair<uint32_t, TypeAlignementMatierePrevisionnel>> AlignementsMatiere;
  std::vector<std::pair<uint32_t, TypeProfesseurPrevisionnel>> Postes;
  std::vector<std::pair<uint32_t, TypeRelationProfesseurPrevisionnel>> LiensPostes;
  std::vector<std::pair<uint32_t, TypeStructurePRV>> Structures;
  std::vector<std::pair<uint32_t, TypeRelationDisciplineStructurePRV>> Disciplines;
  std::vector<std::pair<uint32_t, TypeRelationProfNiveau>> ProfNiveaux;
  std::vector<std::pair<uint32_t, TypeRelationProfMatiere>> ProfMatieres;
  std::vector<std::pair<uint32_t, TypeRelationMatiereMEF>> RelationsMEF;
  std::vector<std::pair<uint32_t, TypeRelationRelationsMatiereMEF>> MeresFilles;
  std::vector<std::pair<uint32_t, TypeRelationStructureMatiereMEF>> StructuresMEF;
};

class PrevisionnelServicesEssai : public ::testing::Test {
 protected:
  using TReglageService = std::function<void(TypeServicePrevisionnel&)>;

  void SetUp() override {
    Neutre = B.Article(*B->FPonderation, [](TypePonderation& p) {
      p.Numerateur = 1;
      p.Denominateur = 1;
    });
    B->FPonderation->SetNumeroPonderationNeutre(Neutre);
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    Sixieme = Niveau("6E");
    Lettres = Discipline("LET");
    Francais = Matiere("FR", Lettres);
    Classe = ClassePrev("6A", Sixieme);
  }
  void TearDown() override {
    for (auto& [table, hook] : FHooks) table->EnleverHook(hook.get());
  }

  template <class I>
  IPtr<I> Service() {
    return ServiceDeListe<I>(Liste.get());
  }
  IPtr<IServiceServicePrevisionnel> Services() { return Service<IServiceServicePrevisionnel>(); }

  uint32_t Niveau(const std::string& ALibelle) {
    return B.Article(*B->FNiveau, [&](TypeNiveau& n) { n.Libelle = ALibelle; });
  }
  // A discipline of that name and label (the name is unique).
  uint32_t Discipline(const std::string& ALibelle) {
    return B.Article(*B->FDiscipline, [&](TypeDiscipline& d) {
      d.Nom = ALibelle;
      d.Libelle = ALibelle;
    });
  }
  uint32_t Matiere(const std::string& ACode, uint32_t ADiscipline = 0) {
    return B.Article(*B->FMatiere, [&](TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ACode;
      m.NumeroDiscipline = ADiscipline;
    });
  }
  uint32_t Professeur(const std::string& ANom, uint32_t ADiscipline = 0) {
    return B.Article(*B->FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = ANom;
      p.NumeroDiscipline = ADiscipline;
    });
  }
  uint32_t ClassePrev(const std::string& ANom, uint32_t ANiveau) {
    return B.Article(*B->FClassePrev, [&](TypeClassePrev& c) {
      c.Nom = ANom;
      c.NumeroNiveau = ANiveau;
    });
  }
  uint32_t MEF(const std::string& ACode, uint32_t ANiveau, uint32_t AEffectifMEF) {
    return B.Article(*B->FMEF, [&](TypeMEF& m) {
      m.Code = ACode;
      m.NumeroNiveau = ANiveau;
      m.EffectifMEF = AEffectifMEF;
    });
  }
  uint32_t ClassePrevMEF(uint32_t AClasse, uint32_t AMEF, uint32_t AEffectif) {
    return B.Article(*B->FRelationClassePrevMef, [&](TypeRelationClassePrevMef& r) {
      r.NumeroClassePrev = AClasse;
      r.NumeroMef = AMEF;
      r.Effectif = AEffectif;
    });
  }
  // A subject-MEF relation, its own mother, of the test's subject and the neutral weighting unless
  // AReglage says otherwise.
  uint32_t RelationMEF(uint32_t AMEF, const std::function<void(TypeRelationMatiereMEF&)>& AReglage = {}) {
    const uint32_t numero = B.Article(*B->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMEF = AMEF;
      r.NumeroMatiere = Francais;
      r.NumeroPonderation = Neutre;
      if (AReglage) AReglage(r);
    });
    TypeRelationMatiereMEF r = B->FRelationMatiereMEF->Get(numero);
    r.NumeroRelationMere = numero;
    B->FRelationMatiereMEF->ModifierArticle(numero, r);
    return numero;
  }

  // A root father of the test's class and subject (its own father) created on its model, then AReglage;
  // no son.
  uint32_t Racine(const TReglageService& AReglage = {}) {
    TypeServicePrevisionnel service;
    B->FServicePrevisionnel->InitialiserArticle(service);
    service.NumeroClassePrev = Classe;
    service.NumeroMatiere = Francais;
    if (AReglage) AReglage(service);
    uint32_t numero = 0;
    Services()->CreerSurModele(service, numero);
    Services()->ModifierPere(numero, true, numero);
    return numero;
  }
  // A root father of these durations (hours) with its automatic sons.
  uint32_t PereAvecFils(double AClasse, double ADedoublee, double AReduite, const TReglageService& AReglage = {}) {
    const uint32_t pere = Racine([&](TypeServicePrevisionnel& s) {
      s.DureeClasse = DH(AClasse);
      s.DureeDedoublee = DH(ADedoublee);
      s.DureeReduite = DH(AReduite);
      if (AReglage) AReglage(s);
    });
    Services()->CreerServicesPrevFilsDePere(pere, false);
    return pere;
  }
  std::vector<uint32_t> Fils(uint32_t APere) {
    return B->FRelationServicesPrevisionnels->EnsembleServicesFilsDeServicePrevNumero(APere, false).ToArray();
  }
  TypeServicePrevisionnel Lu(uint32_t AService) { return B->FServicePrevisionnel->Get(AService); }
  uint32_t CoursDe(uint32_t AService) {
    return B->FRequetesPrevisionnels->NumeroCoursPrevisionnelDeServicePrev(AService);
  }

  // AOperation run once, counting its writes (undone by a transaction of the test), then once for each of
  // them with that write refused: each refused run raises and leaves every forecast table as it was; then
  // run whole. The number of its writes.
  uint32_t VerifierRefusPartoutSansTrace(const std::function<void()>& AOperation) {
    Surveiller();
    const TInstantanePrevisionnel avant(*B.operator->());
    Compteur = {};
    {
      IPtr<ITransactionBase> essai = B->CreerTransaction(false);
      try {
        AOperation();
      } catch (...) {
        essai->Rollback();
        throw;
      }
      essai->Rollback();
    }
    const uint32_t ecritures = Compteur.Ecritures;
    TInstantanePrevisionnel(*B.operator->()).VerifierEgal(avant);
    for (uint32_t rang = 1; rang <= ecritures; ++rang) {
      SCOPED_TRACE("write " + std::to_string(rang) + " of " + std::to_string(ecritures) + " refused");
      Compteur = {rang, 0};
      EXPECT_THROW(AOperation(), std::exception);
      TInstantanePrevisionnel(*B.operator->()).VerifierEgal(avant);
    }
    Compteur = {};
    AOperation();
    return ecritures;
  }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t Neutre = 0;
  uint32_t Sixieme = 0;
  uint32_t Lettres = 0;
  uint32_t Francais = 0;
  uint32_t Classe = 0;

 private:
  // The forecast tables watched by one refusal hook each, sharing the counter (removed at the test's end).
  void Surveiller() {
    if (!FHooks.empty()) return;
    for (TXi* table : std::initializer_list<TXi*>{
             B->FServicePrevisionnel, B->FRelationServicesPrevisionnels, B->FRelationServicePrevisionnelMatiereMEF,
             B->FRelationStructureServiceClassePrev, B->FStructureClassePrev, B->FCoursPrevisionnel,
             B->FAlignementPrevisionnel, B->FAlignementMatierePrevisionnel, B->FProfesseurPrevisionnel,
             B->FRelationProfesseurPrevisionnel, B->FStructurePRV, B->FRelationDisciplineStructurePRV,
             B->FRelationProfNiveau, B->FRelationProfMatiere, B->FRelationMatiereMEF, B->FRelationRelationsMatiereMEF,
             B->FRelationStructureMatiereMEF}) {
      auto hook = std::make_unique<TRefusEcriture>(Compteur);
      table->AjouterHook(hook.get());
      FHooks.emplace_back(table, std::move(hook));
    }
  }

  TCompteurEcritures Compteur;
  std::vector<std::pair<TXi*, std::unique_ptr<TRefusEcriture>>> FHooks;
};

}  // namespace nv::test
