// Network objects and their registry.
#include "kernel/objets_reseau.h"

#include <unordered_map>

#include "core/conversion_dynamique.h"
#include "core/extensions.h"

namespace nv {

namespace {

using TDictionnaireObjetsReseau = std::unordered_map<TGUID, TObject*, HachageGuid>;

// The registry: created on first declaration, freed by Finaliser.
TDictionnaireObjetsReseau* GObjetsReseau = nullptr;

TDictionnaireObjetsReseau& Dictionnaire() {
  if (!GObjetsReseau) {
    GObjetsReseau = new TDictionnaireObjetsReseau();
    TClasseFinalisable::AjouterClasse<TGestionnaireIdentificationReseau>();
  }
  return *GObjetsReseau;
}

IPtr<IIdentificationReseau> Identification(TObject* AObjet) {
  return Supports<IIdentificationReseau>(ConversionDynamique<IInterface>(AObjet));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TObjetReseau

TObjetReseau::~TObjetReseau() { TGestionnaireIdentificationReseau::OublierObjetReseau(this, FIdentifiant); }

void TObjetReseau::AfterConstruction() {
  TSerializable::AfterConstruction();
  // No interface query here: a counted object asked for an interface before anyone holds it would
  // die at the query's release.
  if (FIdentifiant.EstNul()) FIdentifiant = TNvFactoryGUID::CreateTGUID();
  TGestionnaireIdentificationReseau::DeclarerObjetReseau(this, FIdentifiant);
}

bool TObjetReseau::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IIdentificationReseau, ISerialisationDeclarationObjet>(this, iid, obj) ||
         TSerializable::ObtenirInterface(iid, obj);
}

void TObjetReseau::SerialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->WriteGUID(FIdentifiant);
}

void TObjetReseau::DeserialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  TGUID identifiant;
  if (AFormatter->ReadGUID(identifiant) >= 0) FIdentifiant = identifiant;
}

// ---------------------------------------------------------------------------------------------------
// TGestionnaireIdentificationReseau

bool TGestionnaireIdentificationReseau::DeclarerObjetReseau(TObject* AObjetReseau) {
  IPtr<IIdentificationReseau> identification = Identification(AObjetReseau);
  if (!identification) return false;
  TGUID identifiant = identification->GetIdentifiantReseau();
  if (identifiant.EstNul()) {
    identifiant = TNvFactoryGUID::CreateTGUID();
    identification->SetIdentifiantReseau(identifiant);
  }
  return DeclarerObjetReseau(AObjetReseau, identifiant);
}

bool TGestionnaireIdentificationReseau::DeclarerObjetReseau(TObject* AObjetReseau, const TGUID& AIdentifiant) {
  return Dictionnaire().emplace(AIdentifiant, AObjetReseau).second;
}

void TGestionnaireIdentificationReseau::EnleverObjetReseau(const TGUID& AIdentifiant) {
  if (GObjetsReseau) GObjetsReseau->erase(AIdentifiant);
}

bool TGestionnaireIdentificationReseau::EnleverObjetReseau(TObject* AObjetReseau) {
  if (!GObjetsReseau) return false;
  IPtr<IIdentificationReseau> identification = Identification(AObjetReseau);
  if (!identification) return false;
  const TGUID identifiant = identification->GetIdentifiantReseau();
  if (identifiant.EstNul()) return false;
  bool enleve = false;
  auto it = GObjetsReseau->find(identifiant);
  if (it != GObjetsReseau->end() && it->second == AObjetReseau) {
    GObjetsReseau->erase(it);
    enleve = true;
  }
  identification->SetIdentifiantReseau(TGUID{});
  return enleve;
}

TObject* TGestionnaireIdentificationReseau::AccederObjetReseau(const TGUID& AIdentifiant) {
  if (!GObjetsReseau) return nullptr;
  auto it = GObjetsReseau->find(AIdentifiant);
  return it == GObjetsReseau->end() ? nullptr : it->second;
}

int32_t TGestionnaireIdentificationReseau::NombreObjetsReseau() {
  return GObjetsReseau ? static_cast<int32_t>(GObjetsReseau->size()) : 0;
}

void TGestionnaireIdentificationReseau::OublierObjetReseau(const TObject* AObjetReseau, const TGUID& AIdentifiant) {
  if (!GObjetsReseau) return;
  auto it = GObjetsReseau->find(AIdentifiant);
  if (it != GObjetsReseau->end() && it->second == AObjetReseau) {
    GObjetsReseau->erase(it);
    return;
  }
  // The identity changed after the declaration (set by hand or read from a stream): the entry that
  // still names the object is found by a scan, so that no entry outlives its object.
  std::erase_if(*GObjetsReseau, [&](const auto& entree) { return entree.second == AObjetReseau; });
}

void TGestionnaireIdentificationReseau::Finaliser() {
  delete GObjetsReseau;
  GObjetsReseau = nullptr;
}

}  // namespace nv

NV_SERIALISABLE(nv::TObjetReseau)
