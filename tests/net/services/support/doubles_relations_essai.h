// Recording doubles of the services that the helpers of imports and conversions call, on a product base
// made current: each call is noted as one line ("ProfNiveau.Creer 3 2 1 0"), then made on the in-memory
// table, or refused (raised, after being noted) when the journal says so: every call with `Echec`, the
// methods named in `Refus` (the line's first word).
//
// `TBaseAvecProxiesEssai` gives the base a proxy list of its own (when it has none) and puts doubles on it.
// Ownership: the test owns the doubles; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv::test {

inline std::string N(uint32_t ANombre) { return std::to_string(ANombre); }

struct TJournalAppels {
  std::vector<std::string> Appels;
  bool Echec = false;
  std::set<std::string> Refus;
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echec || Refus.count(AAppel.substr(0, AAppel.find(' ')))) throw Exception("service en échec");
  }
  // The lines that begin with the prefix.
  std::vector<std::string> AppelsDe(const std::string& APrefixe) const {
    std::vector<std::string> appels;
    for (const std::string& appel : Appels)
      if (appel.rfind(APrefixe, 0) == 0) appels.push_back(appel);
    return appels;
  }
};

class TDoubleAide : public TObjetInterfacable {
  NV_CLASSE(TDoubleAide, TObjetInterfacable)
 public:
  TDoubleAide(TJournalAppels& AJournal, TBaseXiZYV& ABase)
      : TObjetInterfacable(false), Journal(AJournal), Base(ABase) {}
  TJournalAppels& Journal;
  TBaseXiZYV& Base;
};

class TBaseAvecProxiesEssai {
 public:
  TBaseAvecProxiesEssai() {
    if (!Base->ListeProxies()) {
      Liste.reset(::nv::Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(Base.operator->(), Liste.get());
    }
  }
  template <class I>
  void Proxy(I* AService) {
    Base->ListeProxies()->SetProxy(I::IID, NouveauProxy(I::IID, AService));
  }

  TBaseZyvCourante Base;
  UniqueObjet<TListeProxiesServicesInvocables> Liste;
};

class TRelationProfNiveauEssai : public TDoubleAide, public virtual TNonAttendu<IServiceRelationProfNiveau> {
  NV_CLASSE(TRelationProfNiveauEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  void Creer(uint32_t AProf, uint32_t ANiveau, uint32_t AOrdre, bool AManuelle, uint32_t& ANumeroCree) override {
    Journal.Noter("ProfNiveau.Creer " + N(AProf) + " " + N(ANiveau) + " " + N(AOrdre) + " " + (AManuelle ? "1" : "0"));
    TypeRelationProfNiveau r;
    Base.FRelationProfNiveau->InitialiserArticle(r);
    r.NumeroProf = AProf;
    r.NumeroNiveau = ANiveau;
    r.Ordre = AOrdre;
    r.CreationManuelle = AManuelle;
    ANumeroCree = Base.FRelationProfNiveau->CreerCS(r);
  }
  void ModifierOrdre(uint32_t ALien, uint32_t AOrdre) override {
    Journal.Noter("ProfNiveau.ModifierOrdre " + N(ALien) + " " + N(AOrdre));
    TypeRelationProfNiveau r = Base.FRelationProfNiveau->Get(ALien);
    r.Ordre = AOrdre;
    Base.FRelationProfNiveau->ModifierCS(ALien, r);
  }
  void CreerDefautDuProfesseur(uint32_t AProf) override { Journal.Noter("ProfNiveau.CreerDefaut " + N(AProf)); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationProfNiveau>(this, iid, obj) || TDoubleAide::ObtenirInterface(iid, obj);
  }
};

class TRelationProfMatiereEssai : public TDoubleAide, public virtual TNonAttendu<IServiceRelationProfMatiere> {
  NV_CLASSE(TRelationProfMatiereEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  void Creer(uint32_t AProf, uint32_t AMatiere, bool AManuelle, uint32_t& ANumeroCree) override {
    Journal.Noter("ProfMatiere.Creer " + N(AProf) + " " + N(AMatiere) + " " + (AManuelle ? "1" : "0"));
    ANumeroCree = CreerLien(AProf, AMatiere, false, AManuelle);
  }
  void CreerSurModele(TypeRelationProfMatiere& ARelation, uint32_t& ANumeroCree) override {
    Journal.Noter("ProfMatiere.CreerSurModele " + N(ARelation.NumeroProf) + " " + N(ARelation.NumeroMatiere) + " " +
                  (ARelation.MatierePrincipale ? "1" : "0") + " " + (ARelation.CreationManuelle ? "1" : "0"));
    ANumeroCree = Base.FRelationProfMatiere->CreerCS(ARelation);
  }
  // A link written directly (no journal).
  uint32_t CreerLien(uint32_t AProf, uint32_t AMatiere, bool APrincipale, bool AManuelle) {
    TypeRelationProfMatiere r;
    Base.FRelationProfMatiere->InitialiserArticle(r);
    r.NumeroProf = AProf;
    r.NumeroMatiere = AMatiere;
    r.MatierePrincipale = APrincipale;
    r.CreationManuelle = AManuelle;
    return Base.FRelationProfMatiere->CreerCS(r);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationProfMatiere>(this, iid, obj) || TDoubleAide::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv::test
