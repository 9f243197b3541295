// A small parameter object and its stored block for the tests of the base parameter blocks.
//
// `TParametresEssai` holds two values (a duration in minutes and a label). Its setters follow the
// pattern of every parameter object: unchanged value -> nothing; save the block for the open
// transactions; store; unless the change stays local, journal it with its method identifier; then
// announce it to the subscribers of the base's publisher. `TNetParametresEssai` writes the block's
// name, the two values and the marker. `TNetDonneeParametresEssai` writes every block of the datum.
//
// `TAbonneEssai` subscribes to a publisher and writes down each notification, its words joined by "/".
//
// Ownership: the test or the base of tables owns the parameter object; the datum owns its blocks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "kernel/chemins_evenements.h"
#include "kernel/net_base_trans.h"
#include "kernel/parametres_base.h"
#include "kernel/parametres_base_donnee.h"

namespace nv::test {

class TParametresEssai : public TParametresBase {
  NV_CLASSE(TParametresEssai, TParametresBase)
 public:
  enum : int32_t { idSetDuree = 1, idSetLibelle = 2 };
  static constexpr const char* NomDuree = "Duree";
  static constexpr const char* NomLibelle = "Libelle";

  void Initialiser() override {
    FDuree = 55;
    FLibelle = "Matin";
  }
  int32_t Duree() const { return FDuree; }
  const std::string& Libelle() const { return FLibelle; }

  void SetDuree(int32_t AValeur) {
    if (AValeur == FDuree) return;
    CheckInitTransaction();
    FDuree = AValeur;
    if (!GestionLocale()) {
      TCustomParametres parametres;
      int32_t nombre = 0;
      AddParametre(parametres, nombre, MakeInteger(AValeur, NomDuree));
      NetModifier(idSetDuree, parametres);
    }
    Annoncer(NomDuree);
  }
  void SetLibelle(const std::string& AValeur) {
    if (AValeur == FLibelle) return;
    CheckInitTransaction();
    FLibelle = AValeur;
    if (!GestionLocale()) {
      TCustomParametres parametres;
      int32_t nombre = 0;
      AddParametre(parametres, nombre, MakeChaine(AValeur, NomLibelle));
      NetModifier(idSetLibelle, parametres);
    }
    Annoncer(NomLibelle);
  }

  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override {
    if (!AParametres) return;
    if (AIdentifiantMethode == idSetDuree) FDuree = AParametres->GetInteger(NomDuree);
    if (AIdentifiantMethode == idSetLibelle) FLibelle = AParametres->GetChaine(NomLibelle);
  }

  // What the block reads and writes.
  int32_t FDuree = 55;
  std::string FLibelle = "Matin";

 private:
  void Annoncer(const std::string& ANomParametre) {
    if (Publisher()) Publisher()->NotifierParametreBase(this, cNotifApresModification, ANomParametre, nullptr);
  }
};

// Name, duration (Integer), label (String), marker.
class TNetParametresEssai : public TNetParametresBase {
  NV_CLASSE(TNetParametresEssai, TNetParametresBase)
 public:
  using TNetParametresBase::TNetParametresBase;

  void Lire(IFormatter* AFormatter) override {
    TNetParametresBase::Lire(AFormatter);
    int32_t duree = 0;
    std::string libelle;
    AFormatter->ReadInteger(duree);
    AFormatter->ReadString(libelle);
    LireCanary(AFormatter);
    // varies: the net block serves any block; only the test's carries the canary
    if (auto* p = dynamic_cast<TParametresEssai*>(ParametresBase())) {
      p->FDuree = duree;
      p->FLibelle = libelle;
    }
  }
  void Ecrire(IFormatter* AFormatter) override {
    TNetParametresBase::Ecrire(AFormatter);
    // varies: the net block serves any block; only the test's carries the canary
    auto* p = dynamic_cast<TParametresEssai*>(ParametresBase());
    AFormatter->WriteInteger(p ? p->FDuree : 0);
    AFormatter->WriteString(p ? p->FLibelle : std::string());
    EcrireCanary(AFormatter);
  }
};

// The datum of the test bases: each block in name order (the test bases have one).
class TNetDonneeParametresEssai : public TNetDonneeParametresBase {
  NV_CLASSE(TNetDonneeParametresEssai, TNetDonneeParametresBase)
 public:
  using TNetDonneeParametresBase::TNetDonneeParametresBase;
  static constexpr const char* NomBloc = "ESSAI";

  void LireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    if (TNetParametresBase* bloc = DictionnaireNetParametresBase()->GetParametre(NomBloc)) bloc->Lire(AFormatter);
  }
  void EcrireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    if (TNetParametresBase* bloc = DictionnaireNetParametresBase()->GetParametre(NomBloc)) bloc->Ecrire(AFormatter);
  }
};

// A single-file base's parameter datum for a (re)instantiation: a new datum holding the block "ESSAI"
// over AParametres (nil: none), declared to the base; the former datum AAncienne is freed. Answers the
// new one, which the base's owner frees.
inline TNetDonneeParametresEssai* NouvelleDonneeParametresEssai(TNetBaseMonoFichier* ANetBase,
                                                                TNetDonneeParametresEssai* AAncienne,
                                                                TParametresEssai* AParametres) {
  TNetDonneeParametresEssai* donnee = Creer<TNetDonneeParametresEssai>(ANetBase);
  donnee->AjouterNetParametresBase(
      Creer<TNetParametresEssai>(ANetBase, TNetDonneeParametresEssai::NomBloc, AParametres));
  ANetBase->DeclarerNetDonneeParametresBase(donnee);
  Liberer(AAncienne);
  return donnee;
}

// A subscriber that writes down each notification it receives: its words joined by "/".
struct TAbonneEssai {
  std::vector<std::string> Recus;
  void Recevoir(TPublisher*, std::span<const std::string> AMots, void*) {
    std::string ligne;
    for (size_t i = 0; i < AMots.size(); ++i) ligne += (i ? "/" : "") + AMots[i];
    Recus.push_back(ligne);
  }
  TypeCallbackNotification Methode() { return TypeCallbackNotification::De(this, &TAbonneEssai::Recevoir); }
};

}  // namespace nv::test
