// The wait window of the XML imports over the skinned processing form (ui/controls/dialogs/fiche_patience.h):
// the text, the count of operations, the gauge and the log of an import (exchange/national/base_db_xml.h),
// and its failure in the operator's message box. `InstallerEcranPatienceImport` registers its maker in the
// extension registry, where the imports find it; the windowed server installs it at start-up.
//
// Ownership: the window owns its form. Threads: the main thread, as the windows.
#pragma once

#include "exchange/national/base_db_xml.h"

namespace nv {

class TFichePatience;

class TEcranPatienceImportFiche : public TObjetInterfacable, public virtual IEcranPatienceImport {
  NV_CLASSE(TEcranPatienceImportFiche, TObjetInterfacable)
 public:
  TEcranPatienceImportFiche();
  ~TEcranPatienceImportFiche() override;

  void SetTitre(const std::string& ATitre) override;
  void SetTexte(const std::string& ATexte) override;
  void SetNombreOperations(int32_t ANombre) override;
  int32_t NumeroOperation() override;
  void SetNumeroOperation(int32_t ANumero) override;
  void SetPourcentage(int32_t APourcentage) override;
  void Tracer(const std::string& ALigne) override;
  void Afficher() override;
  void Masquer() override;
  bool EstVisible() override;
  void TerminerTraitement() override;
  void AfficherMessage(const std::string& AMessage) override;

  TFichePatience* Fiche() const { return FFiche; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TFichePatience* FFiche;  // owned
};

// Registers the maker of the window (replacing a previous one).
void InstallerEcranPatienceImport();

}  // namespace nv
