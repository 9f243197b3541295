// A recording form assistant (`TMonsieurFicheEssai`): it keeps the identifiers of the calls it was
// made, in order, and answers `TitreAide` from a table (empty for an identifier it does not know).
// `TEnregistrementMonsieurFiche` registers one in the extension registry for its lifetime (the test's
// scope) and removes it after.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "ui/controls/skins/monsieur_fiche.h"

namespace nv::test {

class TMonsieurFicheEssai : public TObjetInterfacable, public virtual IMonsieurFiche {
 public:
  TMonsieurFicheEssai() : TObjetInterfacable(true) {}

  void AfficherMessageFormate(const std::string& AIdentifiant) override {
    Appels.push_back("AfficherMessageFormate " + AIdentifiant);
  }
  std::string TitreMessageFormate(const std::string& AIdentifiant) override {
    Appels.push_back("TitreMessageFormate " + AIdentifiant);
    return Titre(AIdentifiant);
  }
  void AfficherAide(const std::string& AIdentifiant) override { Appels.push_back("AfficherAide " + AIdentifiant); }
  std::string TitreAide(const std::string& AIdentifiant) override {
    Appels.push_back("TitreAide " + AIdentifiant);
    return Titre(AIdentifiant);
  }

  std::map<std::string, std::string> Titres;
  std::vector<std::string> Appels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IMonsieurFiche>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::string Titre(const std::string& AIdentifiant) const {
    auto it = Titres.find(AIdentifiant);
    return it == Titres.end() ? std::string() : it->second;
  }
};

class TEnregistrementMonsieurFiche {
 public:
  TEnregistrementMonsieurFiche() : FAssistant(Creer<TMonsieurFicheEssai>()), FReference(FAssistant) {
    TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID, static_cast<IMonsieurFiche*>(FAssistant));
  }
  ~TEnregistrementMonsieurFiche() { TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID); }
  TEnregistrementMonsieurFiche(const TEnregistrementMonsieurFiche&) = delete;
  TEnregistrementMonsieurFiche& operator=(const TEnregistrementMonsieurFiche&) = delete;
  TMonsieurFicheEssai& Assistant() { return *FAssistant; }

 private:
  TMonsieurFicheEssai* FAssistant;
  IPtr<IMonsieurFiche> FReference;  // keeps it alive while registered
};

}  // namespace nv::test
