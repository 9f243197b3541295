// Options of a verification, their text, and the errors of the framework.
#include "kernel/options_verification.h"

#include <iterator>

#include "core/erreur.h"
#include "core/parametres.h"
#include "core/tableaux_instances.h"

namespace nv {

namespace {

constexpr const char* NomsOptions[] = {"OV_AvecCorrection", "OV_ArretSurErreur", "OV_AvecTrace", "OV_AvecMessage"};
constexpr int NbOptions = 5;

}  // namespace

IPtr<IErreur> NouvelleErreurVerification(const std::string& AMessage) { return NouvelleErreur(AMessage); }

std::string TracerParagrapheVerifiable(const std::string& ANomClasse, TCustomTraceur* ATraceur,
                                       const std::function<std::string(TCustomTraceur*)>& AContenu) {
  return TracerParagrapheClasse(ANomClasse, ATraceur, AContenu);
}

// ---------------------------------------------------------------------------------------------------
// Options

std::string TChaineVerification::StrOptionVerification(TypeOptionVerification AOption) {
  const auto n = static_cast<size_t>(AOption);
  return n < std::size(NomsOptions) ? NomsOptions[n] : "Inconnu";
}

std::string TChaineVerification::StrOptionsVerification(TypeOptionsVerification AOptions) {
  std::string r = "[";
  bool premier = true;
  for (int v = 0; v < NbOptions;) {
    if (!AOptions.Contient(static_cast<TypeOptionVerification>(v))) {
      ++v;
      continue;
    }
    int fin = v;
    while (fin + 1 < NbOptions && AOptions.Contient(static_cast<TypeOptionVerification>(fin + 1))) ++fin;
    if (!premier) r += ",";
    premier = false;
    r += StrOptionVerification(static_cast<TypeOptionVerification>(v));
    if (fin > v) r += ".." + StrOptionVerification(static_cast<TypeOptionVerification>(fin));
    v = fin + 1;
  }
  return r + "]";
}

TOptionsVerification::TOptionsVerification(TypeOptionsVerification AOptionsVerification, bool AEstTemporaire)
    : TObjetTemporaire(false), FOptionsVerification(AOptionsVerification), FACreerTemporaire(AEstTemporaire) {}

void TOptionsVerification::AfterConstruction() {
  TObjetTemporaire::AfterConstruction();
  if (FACreerTemporaire) SetEstTemporaire(true);
}

TOptionsVerificationBase::TOptionsVerificationBase(TypeOptionsVerification AOptionsVerification, bool AEstTemporaire,
                                                   TBaseXi* ABaseXi)
    : TOptionsVerification(AOptionsVerification, AEstTemporaire),
      FBaseXi(ABaseXi),
      FTablesEnErreur(Creer<TArrayOfInteger>(0, 100)) {}

TOptionsVerificationBase::~TOptionsVerificationBase() { Liberer(FTablesEnErreur); }

void TOptionsVerificationBase::SetTableEnErreur(int32_t ATable) { FTablesEnErreur->AjouterElement(ATable); }

int32_t TOptionsVerificationBase::NombreTablesEnErreur() const { return FTablesEnErreur->GetNombreElements(); }

int32_t TOptionsVerificationBase::TableEnErreur(int32_t APosition) const {
  return FTablesEnErreur->Elements(APosition);
}

}  // namespace nv
