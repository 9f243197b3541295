// Results, errors, the sub-error helpers and the database results.
#include "core/erreur.h"

#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TResultat

TResultat::TResultat(bool) : TObjetSerialisable(true) {}

bool TResultat::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IResultat>(this, iid, obj) || TObjetSerialisable::ObtenirInterface(iid, obj);
}

IResultats TResultat::Descendants() {
  IResultats r;
  for (const IPtr<IResultat>& fils : FFils) {
    r.push_back(fils);
    IResultats d = fils->Descendants();
    r.insert(r.end(), d.begin(), d.end());
  }
  return r;
}

void TResultat::DeclencherException() {
  const IPtr<IResultat> moi(this);
  if (GetEstAnnulation()) throw EResultatAnnulation(moi);
  throw EResultat(moi);
}

void TResultat::Add(const IPtr<IResultat>& AResultat) {
  if (AResultat) FFils.push_back(AResultat);
}

void TResultat::AddTo(const IPtr<IResultat>& AResultat) {
  if (AResultat) AResultat->Add(IPtr<IResultat>(this));
}

void TResultat::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(NombreFils());
  for (const IPtr<IResultat>& fils : FFils) AFormatter->SerialiserInterface(fils.get(), AFormat);
}

void TResultat::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  // The flag is read but not applied: a counted result must not be handed to the collector, which
  // would free it under the references that hold it.
  bool temporaire = false;
  AFormatter->ReadBool(temporaire);
  int32_t nombre = 0;
  if (AFormatter->ReadInteger(nombre) < 0) return;
  // Every child takes at least its class name's 4-byte length: a count the rest of the stream cannot
  // hold reads nothing (a reader without exceptions would otherwise turn through it to the end).
  const int64_t reste = OctetsRestants(AFormatter);
  if (nombre < 0 || static_cast<int64_t>(nombre) * 4 > reste) {
    if (AFormatter->GetWithExceptions()) throw EReadError(MsgErreurLectureFlux);
    return;
  }
  for (int32_t i = 0; i < nombre; ++i) Add(LireResultat(AFormatter, AFormat));
}

// ---------------------------------------------------------------------------------------------------
// Errors

bool TErreur_::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IErreur>(this, iid, obj) || TResultat::ObtenirInterface(iid, obj);
}

void TErreur_::AjouterAErreur(IPtr<IErreur>& AErreur, const std::string& AMessage) {
  const IPtr<IResultat> moi(this);
  if (!AErreur) AErreur = NouvelleErreur(AMessage);
  AErreur->Add(moi);
}

void TErreur::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TErreur_::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FMessage);
}

void TErreur::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TErreur_::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadString(FMessage);
}

// ---------------------------------------------------------------------------------------------------
// Sub-errors

namespace {

// The sub-error as a result, checked before anything changes.
IPtr<IResultat> CommeResultat(IInterface* ASousErreur) { return As<IResultat>(ASousErreur); }

}  // namespace

void AjouterSousErreur(IInterface* ASousErreur, IPtr<IErreur>& AErreur, const std::string& AMessage) {
  if (!ASousErreur) return;
  const IPtr<IResultat> sousErreur = CommeResultat(ASousErreur);
  if (!AErreur) AErreur = NouvelleErreur(AMessage);
  AErreur->Add(sousErreur);
}

void AjouterSousErreur(IInterface* ASousErreur, IPtr<IResultat>& AErreur, const std::string& AMessage) {
  if (!ASousErreur) return;
  const IPtr<IResultat> sousErreur = CommeResultat(ASousErreur);
  if (!AErreur) AErreur = NouvelleErreur(AMessage);
  AErreur->Add(sousErreur);
}

// ---------------------------------------------------------------------------------------------------
// Reading back

void LibererObjetLu(TObject* AObjet) {
  if (!AObjet) return;
  auto* interfacable = ConversionDynamique<TObjetInterfacable>(AObjet);
  if (interfacable && interfacable->DetruireSiNonReference())
    IPtr<IInterface>::Adopter(static_cast<IInterface*>(interfacable)).reset();
  else
    AObjet->Free();
}

IPtr<IResultat> LireResultat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObject* objet = AFormatter->DeserialiserObjet(AFormat);
  if (!objet) return nullptr;
  auto* interfacable = ConversionDynamique<TObjetInterfacable>(objet);
  if (interfacable && interfacable->DetruireSiNonReference()) {
    // The reader handed us its reference: adopt it, so that an object that is no result dies here.
    const IPtr<IInterface> lu = IPtr<IInterface>::Adopter(static_cast<IInterface*>(interfacable));
    return Supports<IResultat>(lu);
  }
  LibererObjetLu(objet);
  return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Database results

void TResultatBaseInfosIndex::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultatBaseOperationTable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FIdentifiantIndexErreur);
}

void TResultatBaseInfosIndex::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultatBaseOperationTable::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadString(FIdentifiantIndexErreur);
}

void DeclarerResultats() {
  TResultat::DeclarerMetaInfoClasse();
  TErreur_::DeclarerMetaInfoClasse();
  TErreur::DeclarerMetaInfoClasse();
  TErreurAnnulation::DeclarerMetaInfoClasse();
  TResultatBase::DeclarerMetaInfoClasse();
  TResultatBaseOperationTable::DeclarerMetaInfoClasse();
  TResultatBaseArticleInexistant::DeclarerMetaInfoClasse();
  TResultatBaseInfosIndex::DeclarerMetaInfoClasse();
  TResultatBaseCreationImpossible::DeclarerMetaInfoClasse();
  TResultatBaseModificationImpossible::DeclarerMetaInfoClasse();
  TResultatBaseSuppressionImpossible::DeclarerMetaInfoClasse();
  TResultatBaseArticleParDefaut::DeclarerMetaInfoClasse();
  TResultatBaseDroitsInsuffisants::DeclarerMetaInfoClasse();
  TResultatBaseAnnulationTraitementAvecErreur::DeclarerMetaInfoClasse();
}

namespace {
[[maybe_unused]] const bool GResultatsDeclares = (DeclarerResultats(), true);
}  // namespace

}  // namespace nv
