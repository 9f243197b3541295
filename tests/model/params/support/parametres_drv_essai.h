// Test support of the shared parameter blocks.
//
// `TPersistanceEspion` stands where a block's storage object stands and writes down each change the
// block sends: its identifier, each parameter as "key:CLASS" in the order sent, and the parameters
// themselves in a dictionary (for a replay on another block); it counts the transaction saves and
// can make the block manage its changes locally.
//
// `TBlocsDrv` holds the five shared blocks made by their registered constructors (the year block
// given the grid), each initialised with the defaults of a new base (the year's clock on 15 March
// 2024, no holiday file), optionally each with its own spy. `ImageBloc` gives the stored form of a
// block (through its storage object, its persistence put back afterwards); `ImagesBlocs` those of the
// five.
//
// `TBaseParametresDrv`: a base of tables holding the five blocks and a single-file network base whose
// "PARAMBASE" datum holds their storage objects, loaded, in version "FIXTURE" 1.2.3.4 (product and
// version can be changed for the older layouts).
//
// Ownership: each holder owns what it makes; the network base is freed before the base of tables.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/flux.h"
#include "core/octets.h"
#include "core/support/aller_retour.h"
#include "core/support/application_essai.h"
#include "core/support/versions.h"
#include "kernel/controle_base.h"
#include "kernel/net_base_trans.h"
#include "model/params/net_parametres_drv.h"

namespace nv::test {

// 15 March 2024 at noon.
inline TDateTime MaintenantEssai() { return EncoderDate(2024, 3, 15) + 0.5; }

// The 8 bytes of a Double (or TDateTime) as the formatters write it, low byte first.
inline std::string OctetsDouble(double AValeur) {
  uint64_t bits = 0;
  std::memcpy(&bits, &AValeur, sizeof bits);
  std::string octets;
  AjouterPetitBoutiste(octets, bits);
  return octets;
}

struct TCommandeEspion {
  int32_t Id = 0;
  std::vector<std::string> Cles;
  std::shared_ptr<TDictionnaireParametres> Parametres;
};

class TPersistanceEspion : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  NV_CLASSE(TPersistanceEspion, TObjetInterfacable)
 public:
  TPersistanceEspion() : TObjetInterfacable(false) {}

  void CheckInitTransaction() override { ++Sauvegardes; }
  void NetModifier(int32_t AIdentifiantMethode, const TCustomParametres& AParametres, bool) override {
    TCommandeEspion commande;
    commande.Id = AIdentifiantMethode;
    commande.Parametres.reset(Creer<TDictionnaireParametres>(true, false),
                              [](TDictionnaireParametres* d) { d->Free(); });
    for (TCustomParametre* parametre : AParametres) {
      if (!parametre) continue;
      commande.Cles.push_back(parametre->Nom() + ":" + parametre->ClassName());
      commande.Parametres->AjouterParametre(parametre);
    }
    Commandes.push_back(std::move(commande));
  }
  bool GestionLocale() override { return Locale; }
  int32_t GetRangBase() override { return 0; }
  std::string GetNomFichier() override { return {}; }
  bool NetBaseEstChargee() override { return true; }

  bool Locale = false;
  int Sauvegardes = 0;
  std::vector<TCommandeEspion> Commandes;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IPersistanceParametresBase>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The stored form of a block, written by a storage object of class TNet made for the occasion.
template <class TNet, class P>
std::string ImageBloc(P& ABloc) {
  IPersistanceParametresBase* persistance = ABloc.PersistanceParametresBase();
  std::string octets;
  {
    UniqueObjet<TNet> net(Creer<TNet>(nullptr, &ABloc));
    octets = Ecrit([&](IBinaryFormatter& f) { net->Ecrire(&f); });
  }
  ABloc.SetPersistanceParametresBase(persistance);
  return octets;
}

// Reads the stored form into the block through a storage object of class TNet made for the occasion.
template <class TNet, class P>
void LireBloc(P& ABloc, const std::string& AOctets) {
  IPersistanceParametresBase* persistance = ABloc.PersistanceParametresBase();
  {
    UniqueObjet<TNet> net(Creer<TNet>(nullptr, &ABloc));
    TStringStream flux(AOctets);
    IPtr<IBinaryFormatter> f = FormatterSur(flux);
    net->Lire(f.get());
  }
  ABloc.SetPersistanceParametresBase(persistance);
}

// Makes the five blocks of a base, in the base's order.
inline std::vector<TParametresBase*> CreerBlocsDrv() {
  auto* grille = Creer<TParametresGrille>();
  return {grille, Creer<TParametresAnnee>(grille), Creer<TParametresPrevisionnel>(), Creer<TParametresContact>(),
          Creer<TParametresRessources>()};
}

// The new-base defaults of the five blocks (the year's clock fixed, no holiday file).
inline void InitialiserBlocsDrv(const std::vector<TParametresBase*>& ABlocs) {
  for (TParametresBase* bloc : ABlocs) {
    // varies: the blocks handed are of every class
    if (auto* annee = dynamic_cast<TParametresAnnee*>(bloc)) {
      annee->SetHorloge(&MaintenantEssai);
      annee->SetFichierVacances("/nonexistent/vacances.xml");
    }
    bloc->Initialiser();
  }
}

struct TBlocsDrv {
  explicit TBlocsDrv(bool AAvecEspions = true) {
    std::vector<TParametresBase*> blocs = CreerBlocsDrv();
    InitialiserBlocsDrv(blocs);
    Grille.reset(static_cast<TParametresGrille*>(blocs[0]));
    Annee.reset(static_cast<TParametresAnnee*>(blocs[1]));
    Previsionnel.reset(static_cast<TParametresPrevisionnel*>(blocs[2]));
    Contact.reset(static_cast<TParametresContact*>(blocs[3]));
    Ressources.reset(static_cast<TParametresRessources*>(blocs[4]));
    if (!AAvecEspions) return;
    for (size_t i = 0; i < 5; ++i) {
      Espions[i].reset(Creer<TPersistanceEspion>());
      Bloc(i)->SetPersistanceParametresBase(Espions[i].get());
    }
  }
  ~TBlocsDrv() {
    for (size_t i = 0; i < 5; ++i)
      if (Bloc(i)) Bloc(i)->SetPersistanceParametresBase(nullptr);
  }

  TParametresBase* Bloc(size_t i) const {
    switch (i) {
      case 0: return Grille.get();
      case 1: return Annee.get();
      case 2: return Previsionnel.get();
      case 3: return Contact.get();
      default: return Ressources.get();
    }
  }
  // The commands of every spy, in block order.
  std::vector<const TCommandeEspion*> Commandes() const {
    std::vector<const TCommandeEspion*> commandes;
    for (const auto& espion : Espions)
      if (espion)
        for (const TCommandeEspion& commande : espion->Commandes) commandes.push_back(&commande);
    return commandes;
  }
  void OublierCommandes() {
    for (auto& espion : Espions)
      if (espion) espion->Commandes.clear();
  }
  // The stored forms of the five blocks, and the whole public-holiday weeks that no form holds.
  std::vector<std::string> Images() {
    return {ImageBloc<TNetParametresGrille>(*Grille),
            ImageBloc<TNetParametresAnnee>(*Annee),
            ImageBloc<TNetParametresPrevisionnel>(*Previsionnel),
            ImageBloc<TNetParametresContact>(*Contact),
            ImageBloc<TNetParametresRessources>(*Ressources),
            Annee->SemainesCompletesFeriees().ToString()};
  }

  UniqueObjet<TParametresGrille> Grille;
  UniqueObjet<TParametresAnnee> Annee;
  UniqueObjet<TParametresPrevisionnel> Previsionnel;
  UniqueObjet<TParametresContact> Contact;
  UniqueObjet<TParametresRessources> Ressources;
  std::array<UniqueObjet<TPersistanceEspion>, 5> Espions;
};

// --- a network base holding the five blocks -----------------------------------------------------------

class TBaseXiParametresDrv : public TBaseXi {
  NV_CLASSE(TBaseXiParametresDrv, TBaseXi)
 public:
  using TBaseXi::TBaseXi;
  TParametresGrille* Grille() const { return static_cast<TParametresGrille*>(ParametresBaseDIndice(0)); }
  TParametresAnnee* Annee() const { return static_cast<TParametresAnnee*>(ParametresBaseDIndice(1)); }
  TParametresPrevisionnel* Previsionnel() const {
    return static_cast<TParametresPrevisionnel*>(ParametresBaseDIndice(2));
  }
  TParametresContact* Contact() const { return static_cast<TParametresContact*>(ParametresBaseDIndice(3)); }
  TParametresRessources* Ressources() const { return static_cast<TParametresRessources*>(ParametresBaseDIndice(4)); }

 protected:
  void InstancierParametresBase() override {
    std::vector<TParametresBase*> blocs = CreerBlocsDrv();
    InitialiserBlocsDrv(blocs);
    for (TParametresBase* bloc : blocs) AjouterParametresBase(bloc);
  }
  void InstancierTables() override {}
};

class TNetBaseParametresDrv : public TNetBaseMonoFichier {
  NV_CLASSE(TNetBaseParametresDrv, TNetBaseMonoFichier)
 public:
  explicit TNetBaseParametresDrv(TBaseXiParametresDrv* ABaseXi, uint32_t ARang = 0)
      : TNetBaseMonoFichier(ARang, ABaseXi, {}, &TBinaryFormatter::ClasseStatique(), nullptr, nullptr,
                            &TNetControleBase::CreateControleBase) {}
  ~TNetBaseParametresDrv() override { Liberer(FDonnee); }

  void InstancierNetDonneeParametresBase() override {
    auto* donnee = Creer<TNetDonneeParametresBaseDravon>(this);
    auto* base = static_cast<TBaseXiParametresDrv*>(BaseXi());
    donnee->AjouterNetParametresBase(Creer<TNetParametresGrille>(this, base->Grille()));
    donnee->AjouterNetParametresBase(Creer<TNetParametresAnnee>(this, base->Annee()));
    donnee->AjouterNetParametresBase(Creer<TNetParametresPrevisionnel>(this, base->Previsionnel()));
    donnee->AjouterNetParametresBase(Creer<TNetParametresContact>(this, base->Contact()));
    donnee->AjouterNetParametresBase(Creer<TNetParametresRessources>(this, base->Ressources()));
    DeclarerNetDonneeParametresBase(donnee);
    Liberer(FDonnee);
    FDonnee = donnee;
  }
  TNetDonneeParametresBaseDravon* Donnee() const { return FDonnee; }
  template <class TNet>
  TNet* Bloc(const std::string& ANom) const {
    // varies: the dictionary names its net blocks, each of its own class
    return dynamic_cast<TNet*>(FDonnee->DictionnaireNetParametresBase()->GetParametre(ANom));
  }

 private:
  TNetDonneeParametresBaseDravon* FDonnee = nullptr;  // owned
};

struct TBaseParametresDrv {
  explicit TBaseParametresDrv(uint32_t ARang = 0)
      : BaseXi(Creer<TBaseXiParametresDrv>(ARang)), NetBase(Creer<TNetBaseParametresDrv>(BaseXi, ARang)) {
    NetBase->SetVersion(VersionFixture(), false);
    NetBase->ActiverEtatBase(ebBaseChargee);
  }
  ~TBaseParametresDrv() {
    Liberer(NetBase);
    Liberer(BaseXi);
  }
  TBaseParametresDrv(const TBaseParametresDrv&) = delete;
  TBaseParametresDrv& operator=(const TBaseParametresDrv&) = delete;

  ApplicationEnregistree Application;
  TBaseXiParametresDrv* BaseXi;
  TNetBaseParametresDrv* NetBase;
};

}  // namespace nv::test
