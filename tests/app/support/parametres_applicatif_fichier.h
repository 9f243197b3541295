// A test store of the application parameters XML file: the document read from its file (or a new one
// with the root "PARAMETRES"), written back on demand and counting its writes.
#pragma once

#include <filesystem>
#include <string>

#include "app/controleur_etat_application.h"
#include "core/document_xml.h"

namespace nv::test {

class TParametresApplicatifFichier : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif {
  NV_CLASSE(TParametresApplicatifFichier, TObjetInterfacable)
 public:
  explicit TParametresApplicatifFichier(std::string ANomFichier)
      : TObjetInterfacable(true), FNomFichier(std::move(ANomFichier)) {
    if (std::filesystem::exists(FNomFichier))
      FDocument.ChargerFichier(FNomFichier);
    else
      FDocument.CreerRacine("PARAMETRES");
  }

  void LireFichier() override {}
  bool EcrireFichier() override {
    FDocument.SauverFichier(FNomFichier);
    ++NombreEcritures;
    return true;
  }
  xmlNodePtr GetNodeRoot() override { return FDocument.Racine(); }
  TDocumentXML& Document() { return FDocument; }

  int NombreEcritures = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IPersistanceParametresApplicatif>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::string FNomFichier;
  TDocumentXML FDocument;
};

}  // namespace nv::test
