// The wait window of the XML imports over the skinned processing form, and its maker.
#include "ui/server/ecran_patience_import.h"

#include "app/application_commune.h"
#include "core/extensions.h"
#include "ui/controls/dialogs/fiche_patience.h"

namespace nv {

namespace {

// Makes a new wait window for each request, so that the import code only needs the interface and
// not the form behind it.
class TFabriqueEcranPatienceImportFiche : public TObjetInterfacable, public virtual IFabriqueEcranPatienceImport {
  NV_CLASSE(TFabriqueEcranPatienceImportFiche, TObjetInterfacable)
 public:
  TFabriqueEcranPatienceImportFiche() : TObjetInterfacable(true) {}
  IPtr<IEcranPatienceImport> CreerEcranPatience() override {
    return IPtr<IEcranPatienceImport>(Creer<TEcranPatienceImportFiche>());
  }

 protected:
  // The identifier of the maker's interface is answered here; any other goes to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFabriqueEcranPatienceImport>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

// The form is created with the caption "Importation" and an empty text; the import sets its own
// through SetTitre and SetTexte. Creating the window does not call Afficher.
TEcranPatienceImportFiche::TEcranPatienceImportFiche()
    : TObjetInterfacable(true),
      FFiche(CreerFichePatience(nullptr, "Importation", std::string(), true, false, true, false)) {}

// Defined here and not in the header, where TFichePatience is only declared: deleting the form
// needs its complete type. A pointer obtained from Fiche is invalid after this.
TEcranPatienceImportFiche::~TEcranPatienceImportFiche() { delete FFiche; }

void TEcranPatienceImportFiche::SetTitre(const std::string& ATitre) { FFiche->SetCaption(ATitre); }
void TEcranPatienceImportFiche::SetTexte(const std::string& ATexte) { FFiche->SetTexte(ATexte); }
void TEcranPatienceImportFiche::SetNombreOperations(int32_t ANombre) { FFiche->SetNombreOperations(ANombre); }
// Read back from the form, which holds the counter; this class keeps no copy that could drift from
// what is displayed.
int32_t TEcranPatienceImportFiche::NumeroOperation() { return FFiche->NumeroOperation(); }
void TEcranPatienceImportFiche::SetNumeroOperation(int32_t ANumero) { FFiche->SetNumeroOperation(ANumero); }
void TEcranPatienceImportFiche::SetPourcentage(int32_t APourcentage) {
  FFiche->SetPourcentageProgression(APourcentage);
}
void TEcranPatienceImportFiche::Tracer(const std::string& ALigne) { FFiche->Tracer(ALigne); }
void TEcranPatienceImportFiche::Afficher() { FFiche->show(); }
// Hiding keeps the form with its texts and progress, so Afficher can show it again.
void TEcranPatienceImportFiche::Masquer() { FFiche->hide(); }
bool TEcranPatienceImportFiche::EstVisible() { return FFiche->isVisible(); }
void TEcranPatienceImportFiche::TerminerTraitement() { FFiche->TerminerTraitement(); }
// Goes to the operator's message box with an empty title instead of the form, so it does not
// depend on the wait window being visible.
void TEcranPatienceImportFiche::AfficherMessage(const std::string& AMessage) {
  AfficherMessageOperateur(std::string(), AMessage);
}

bool TEcranPatienceImportFiche::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IEcranPatienceImport>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void InstallerEcranPatienceImport() {
  // The local pointer keeps the maker alive while it is being registered.
  const IPtr<IFabriqueEcranPatienceImport> fabrique(Creer<TFabriqueEcranPatienceImportFiche>());
  TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueEcranPatienceImport::IID, fabrique.get());
}

}  // namespace nv
