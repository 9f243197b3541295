// Parameter objects, blocks, their dictionary, transaction backups, factories and parameter events.
#include "kernel/parametres_base.h"

#include "core/binary_formatter.h"
#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "core/meta_info.h"
#include "kernel/controle_base.h"
#include "kernel/net_base_trans.h"
#include "kernel/notificateur_reseau.h"
#include "kernel/parametres_base_donnee.h"

namespace nv {

namespace {

[[noreturn]] void LeverErreurLecture(const char* AMessage) {
  throw EExceptionLectureFichier(IPtr<IResultat>(NouvelleErreur(AMessage)));
}

// A read that falls short, whether the formatter answers -1 or raises its stream error, is a shifted
// or cut block: the caller reports it as such.
template <class F>
bool LectureComplete(F&& ALire) {
  try {
    return ALire() >= 0;
  } catch (const EReadError&) {
    return false;
  }
}

void LibererParametres(const TCustomParametres& AParametres) {
  for (TCustomParametre* parametre : AParametres)
    if (parametre) parametre->Free();
}

// The base's "PARAMBASE" datum; nil when there is no base or no such datum.
TNetDonneeParametresBase* DonneeParametres(TNetBaseTrans* ANetBase) {
  if (!ANetBase) return nullptr;
  return ConversionDynamique<TNetDonneeParametresBase>(ANetBase->NetDonneeParNom(NomNetDonneeParametresBase));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TPublisherParametresBase

TypeCheminEvenement TPublisherParametresBase::EvenementParametreBase(const TParametresBase* AParametreBase,
                                                                     TypeOperation AOperation,
                                                                     const std::string& ANomParametre) {
  TypeCheminEvenement chemin{MotGenreEvenement(evParamBase)};
  if (!AParametreBase) return chemin;
  chemin.push_back(AParametreBase->ClassName());
  if (AOperation != cNotifGenerique) {
    chemin.emplace_back(MotOperation(AOperation));
    if (!ANomParametre.empty()) chemin.push_back(ANomParametre);
  }
  return chemin;
}

void TPublisherParametresBase::NotifierParametreBase(const TParametresBase* AParametreBase, TypeOperation AOperation,
                                                     const std::string& ANomParametre, void* AArg) {
  Notifier(EvenementParametreBase(AParametreBase, AOperation, ANomParametre), AArg);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(bool AAbonner, const TypeCallbackNotification& ACallback,
                                                              const TParametresBase* AParametreBase,
                                                              const std::string& ANomParametre,
                                                              TypeOperation AOperation) {
  return AbonnerOuDesabonner(AAbonner, EvenementParametreBase(AParametreBase, AOperation, ANomParametre), ACallback);
}

// ---------------------------------------------------------------------------------------------------
// TParametresBase

TParametresBase::TParametresBase() : TObjetInterfacable(false) { DeclarerClassesParametres(); }

TParametresBase::~TParametresBase() {
  if (auto* bloc = ConversionDynamique<TNetParametresBase>(FPersistanceParametresBase))
    bloc->OublierParametresBase(this);
  FPersistanceParametresBase = nullptr;
}

void TParametresBase::DeclarerClassesParametres() {
  TVerrouMetaInfo verrou;
  TParametreBooleen::DeclarerMetaInfoClasse();
  TParametreInteger::DeclarerMetaInfoClasse();
  TParametreCardinal::DeclarerMetaInfoClasse();
  TParametreString::DeclarerMetaInfoClasse();
  TParametreReal::DeclarerMetaInfoClasse();
  TParametreDateTime::DeclarerMetaInfoClasse();
  TParametreInt64::DeclarerMetaInfoClasse();
  TParametreDomaine::DeclarerMetaInfoClasse();
}

void TParametresBase::TraiterCommandeModification(int32_t /*AIdentifiantMethode*/,
                                                  TDictionnaireParametres* /*AParametres*/) {}

void TParametresBase::CheckInitTransaction() {
  if (FPersistanceParametresBase) FPersistanceParametresBase->CheckInitTransaction();
}

bool TParametresBase::GestionLocale() {
  return !FPersistanceParametresBase || FPersistanceParametresBase->GestionLocale();
}

void TParametresBase::NetModifier(int32_t AIdentifiantMethode, const TCustomParametres& AParametres,
                                  bool AForcerEcriture) {
  if (FPersistanceParametresBase)
    FPersistanceParametresBase->NetModifier(AIdentifiantMethode, AParametres, AForcerEcriture);
  else
    LibererParametres(AParametres);
}

// ---------------------------------------------------------------------------------------------------
// Factories

namespace {
template <class P>
TCustomParametre* Fabriquer(const typename P::TypeValeur& AValeur, const std::string& ANomParametre) {
  P* parametre = TCustomParametre::CreateParNom<P>(ANomParametre, false);
  parametre->SetValeur(AValeur);
  return parametre;
}
}  // namespace

TCustomParametre* MakeBoolean(bool AValeur, const std::string& ANomParametre) {
  return Fabriquer<TParametreBooleen>(AValeur, ANomParametre);
}
TCustomParametre* MakeInteger(int32_t AValeur, const std::string& ANomParametre) {
  return Fabriquer<TParametreInteger>(AValeur, ANomParametre);
}
TCustomParametre* MakeCardinal(uint32_t AValeur, const std::string& ANomParametre) {
  return Fabriquer<TParametreCardinal>(AValeur, ANomParametre);
}
TCustomParametre* MakeChaine(const std::string& AValeur, const std::string& ANomParametre) {
  return Fabriquer<TParametreString>(AValeur, ANomParametre);
}
TCustomParametre* MakeReel(double AValeur, const std::string& ANomParametre) {
  return Fabriquer<TParametreReal>(AValeur, ANomParametre);
}
TCustomParametre* MakeDateTime(TDateTime AValeur, const std::string& ANomParametre) {
  return Fabriquer<TParametreDateTime>(AValeur, ANomParametre);
}
TCustomParametre* MakeInt64(int64_t AValeur, const std::string& ANomParametre) {
  return Fabriquer<TParametreInt64>(AValeur, ANomParametre);
}
TCustomParametre* MakeDomaine(const TypeDomaine& AValeur, const std::string& ANomParametre) {
  return Fabriquer<TParametreDomaine>(AValeur, ANomParametre);
}

void AddParametre(TCustomParametres& AParametres, int32_t& ANombre, TCustomParametre* AParametre) {
  if (ANombre < 0) ANombre = 0;
  if (AParametres.size() <= static_cast<size_t>(ANombre)) AParametres.resize(static_cast<size_t>(ANombre) + 1);
  AParametres[static_cast<size_t>(ANombre)] = AParametre;
  ++ANombre;
}

// ---------------------------------------------------------------------------------------------------
// TNetParametresBase

TNetParametresBase::TNetParametresBase(TNetBaseTrans* ANetBase, const std::string& ANom,
                                       TParametresBase* AParametresBase)
    : TObjetInterfacable(false), FNom(ANom), FNetBase(ANetBase), FParametresBase(AParametresBase) {
  if (FNetBase) FConvertisseurs = FNetBase->Convertisseurs();
  if (FParametresBase && EstProprietaireDesParametres()) FParametresBase->SetPersistanceParametresBase(this);
}

TNetParametresBase::~TNetParametresBase() {
  if (FParametresBase && FParametresBase->PersistanceParametresBase() == this)
    FParametresBase->SetPersistanceParametresBase(nullptr);
}

bool TNetParametresBase::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IPersistanceParametresBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

bool TNetParametresBase::EstProprietaireDesParametres() const {
  return !FNetBase || !FNetBase->EstDansEtat(ebCopieNonProprietaire);
}

void TNetParametresBase::OublierParametresBase(TParametresBase* AParametresBase) {
  if (FParametresBase == AParametresBase) FParametresBase = nullptr;
}

void TNetParametresBase::Lire(IFormatter* AFormatter) {
  std::string nom;
  if (!LectureComplete([&] { return AFormatter->ReadString(nom); }) ||
      ComparerChainesSelonLocale(nom, FNom, TypeComparaisonLocale::IgnorerCasse) != 0)
    LeverErreurLecture(MsgNomParametresBaseIncorrect);
}

void TNetParametresBase::Ecrire(IFormatter* AFormatter) {
  if (AFormatter->WriteString(FNom) < 0)
    throw EExceptionEcritureFichier(IPtr<IResultat>(NouvelleErreur(MsgErreurEcriture)));
}

void TNetParametresBase::EcrireCanary(IFormatter* AFormatter) {
  if (AFormatter->WriteCardinal(CanaryParametresBase) < 0)
    throw EExceptionEcritureFichier(IPtr<IResultat>(NouvelleErreur(MsgErreurEcriture)));
}

void TNetParametresBase::LireCanary(IFormatter* AFormatter) {
  uint32_t canary = 0;
  if (!LectureComplete([&] { return AFormatter->ReadCardinal(canary); }) || canary != CanaryParametresBase)
    LeverErreurLecture(MsgCanaryParametresNonVerifie);
}

TPublisherParametresBase* TNetParametresBase::GetPublisher() const {
  return FNetBase ? FNetBase->Publisher() : nullptr;
}

void TNetParametresBase::CheckInitTransaction() {
  if (!FNetBase) return;
  IPtr<ITransactionBase> transaction(FNetBase->TransactionCourante());
  while (transaction) {
    if (auto* infos =
            ConversionDynamique<TInfosRollbackParametresBase>(transaction->GetInfos(NomInfosTransParametresBase)))
      infos->AddBackupSiNecessaire(this);
    transaction = transaction->GetTransactionMere();
  }
}

void TNetParametresBase::NetModifier(int32_t AIdentifiantMethode, const TCustomParametres& AParametres,
                                     bool AForcerEcriture) {
  if (TNetDonneeParametresBase* donnee = DonneeParametres(FNetBase))
    donnee->NetModifier(FNom, AIdentifiantMethode, AParametres, AForcerEcriture);
  else
    LibererParametres(AParametres);
}

bool TNetParametresBase::GestionLocale() {
  if (!FNetBase) return true;
  IControleBase* controle = FNetBase->GetControleBase();
  // Without a control file nothing says that modifications are not saved.
  if (!controle || controle->GetSauverModifications()) return false;
  if (FNetBase->EstDansEtat(ebBaseChargee))
    if (ISessionDeTravail* session = FNetBase->SessionDeTravail()) session->DeclencherSessionModifiee();
  return true;
}

int32_t TNetParametresBase::GetRangBase() { return FNetBase ? static_cast<int32_t>(FNetBase->GetRangBase()) : 0; }

std::string TNetParametresBase::GetNomFichier() { return FNetBase ? FNetBase->GetNomBase() : std::string(); }

bool TNetParametresBase::NetBaseEstChargee() { return FNetBase && FNetBase->GetEstChargee(); }

// ---------------------------------------------------------------------------------------------------
// TDictionnaireNetParametresBase

TDictionnaireNetParametresBase::~TDictionnaireNetParametresBase() {
  for (auto& [nom, bloc] : FBlocs) bloc->Free();
  FBlocs.clear();
}

void TDictionnaireNetParametresBase::AjouterNetParametresBase(TNetParametresBase* ANetParametresBase) {
  if (!ANetParametresBase) return;
  if (!FBlocs.emplace(ANetParametresBase->Nom(), ANetParametresBase).second) {
    ANetParametresBase->Free();
    throw EListError(MsgDoublonsNonAutorises);
  }
}

TNetParametresBase* TDictionnaireNetParametresBase::GetParametre(const std::string& ANom) const {
  auto it = FBlocs.find(ANom);
  return it == FBlocs.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------------------
// TInfosRollbackParametresBase

TInfosRollbackParametresBase::TInfosRollbackParametresBase(TNetBaseTrans* ANetBase)
    : TInfosTransactionSupplementaire(NomInfosTransParametresBase), FNetBase(ANetBase) {}

bool TInfosRollbackParametresBase::AUneSauvegarde(const std::string& ANomParametres) const {
  return FAssociationNomParametreStreamBackup && FAssociationNomParametreStreamBackup->count(ANomParametres) > 0;
}

void TInfosRollbackParametresBase::AddBackupSiNecessaire(TNetParametresBase* ANetParametresBase) {
  if (!ANetParametresBase) return;
  if (!FAssociationNomParametreStreamBackup)
    FAssociationNomParametreStreamBackup = std::make_unique<std::map<std::string, IPtr<IBinaryFormatter>>>();
  if (AUneSauvegarde(ANetParametresBase->Nom())) return;
  try {
    IPtr<IBinaryFormatter> formatter(Creer<TBinaryFormatter>(nullptr, true));
    ANetParametresBase->Ecrire(formatter.get());
    FAssociationNomParametreStreamBackup->emplace(ANetParametresBase->Nom(), formatter);
  } catch (const std::exception&) {
    // The level keeps no backup of this block: a rollback leaves it as it is.
  }
}

void TInfosRollbackParametresBase::Rollback(ITransactionBase* /*ATransaction*/, IBaseTrans* /*ABase*/) {
  if (!FAssociationNomParametreStreamBackup) return;
  TNetDonneeParametresBase* donnee = DonneeParametres(FNetBase);
  if (!donnee) return;
  for (auto& [nom, formatter] : *FAssociationNomParametreStreamBackup) {
    TNetParametresBase* bloc = donnee->DictionnaireNetParametresBase()->GetParametre(nom);
    if (!bloc) continue;
    formatter->GetStream()->SetPosition(0);
    bloc->Lire(formatter.get());
  }
}

}  // namespace nv
