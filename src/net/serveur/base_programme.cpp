// The school's base of the server program.
#include "net/serveur/base_programme.h"

#include <sys/stat.h>

#include <filesystem>

#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "kernel/controle_base.h"
#include "kernel/fichiers_partages.h"
#include "kernel/liste_net_bases.h"
#include "model/shared/base_xi_drv.h"
#include "net/serveur/conversion_previsionnel_serveur.h"
#include "net/serveur/proxies_services_locaux_serveur.h"
#include "net/services/service_fichier_externe.h"
#include "storage/timetable/formatteurs_zyv.h"
#include "storage/timetable/net_base_drv.h"

namespace nv {

void TInstanciateurBaseServeur::InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) {
  auto* baseXi = Creer<TBaseXiDrv>(ARang);
  auto* netBase = Creer<TNetBaseCommune>(ARang, baseXi, TypeEtatsBase{}, static_cast<IPersonnalisationNetBase*>(this),
                                         nullptr, &TNetControleBaseDrv::CreateControleBase);
  netBase->SetBaseXi(baseXi);
  netBase->AffecterListeNetFormatterClass(Creer<TListeNetFormatterClassZYV>());
  baseXi->FFichierExterne->SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(
      Creer<TInstanciateurConfigurationFichierExterneDRV>(baseXi, FDossierDonnees)));
  // The two results are set last, so an exception in the steps above leaves the caller's pointers
  // as they were.
  ABaseXi = baseXi;
  ANetBase = netBase;
}

void TInstanciateurBaseServeur::DefinirProxiesServicesLocaux(TNetBase* ANetBase) {
  ANetBase->SetProxiesServicesLocaux(
      ListeProxiesServicesLocauxDeBase(ANetBase->GetRangBase(), ANetBase->BaseXi(), ANetBase, &NoterTableauProxies));
}

TBaseServeurProgramme::~TBaseServeurProgramme() {
  try {
    Liberer();
  } catch (...) {
    // A destructor reports nothing: Fermer is where the stop learns of a failure.
  }
}

bool TBaseServeurProgramme::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IBaseServeurProgramme>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

// Returns true when the base had to be created, false when it was read from its file. The file
// mask set here applies to the whole process and stays after the call: a file requested with mode
// 0666 comes out as 0600.
bool TBaseServeurProgramme::Ouvrir(const std::string& ADossierDonnees) {
  if (FNetBase) throw Exception("La base du serveur est déjà ouverte : " + FNomFichier);
  // The base holds reversible credentials: what the server creates from now on is its owner's alone.
  ::umask(077);
  const std::string nom = ADossierDonnees + NomFichierBaseServeur;
  // Asked before the base is opened, because afterwards the file would exist in both cases; the
  // answer decides the branch below and the result.
  const bool creee = !std::filesystem::exists(nom);
  FInstanciateur = Creer<TInstanciateurBaseServeur>(ADossierDonnees);
  TListeNetBases* liste = ListeNetBasesGlobale();
  liste->SetInstanciateurBase(FInstanciateur.get());
  FNetBase = liste->GetNetBase(0);
  FNomFichier = nom;
  IPtr<IErreur> erreur;
  try {
    FNetBase->SetNomBase(nom);
    if (creee)
      FNetBase->CreerBaseAvecFichiers(nom, {GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0, nullptr, erreur);
    else
      FNetBase->LireBaseDepuisFichiers(nom, {GOF_LectureEcritureExclusive}, nullptr, 0, 0, nullptr, erreur);
  } catch (...) {
    // FNetBase is set before this try, otherwise `Liberer` would return at once and leave the list
    // with its instantiator.
    Liberer();
    throw;
  }
  // A failure can arrive in two ways, thrown or returned in erreur; both release the base before
  // the caller hears of it.
  if (erreur) {
    Liberer();
    throw EExceptionNet(IPtr<IResultat>(erreur));
  }
  FInstanciateur->PublierNetBase(FNetBase);
  return creee;
}

// The base is released whether the write succeeds, throws or returns an error; only then is the
// failure reported. Without an open base the call does nothing.
void TBaseServeurProgramme::Fermer() {
  if (!FNetBase) return;
  IPtr<IErreur> erreur;
  try {
    FNetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
  } catch (...) {
    Liberer();
    throw;
  }
  Liberer();
  if (erreur) throw EExceptionNet(IPtr<IResultat>(erreur));
}

void TBaseServeurProgramme::Liberer() {
  if (!FNetBase) return;
  TNetBase* base = FNetBase;
  // Cleared before the steps that may throw, so that the destructor does not run the release again
  // after `Fermer`. This also serves an `Ouvrir` that failed before the base was published.
  FNetBase = nullptr;
  FNomFichier.clear();
  FInstanciateur->DepublierNetBase(base);
  base->FermerBase();
  base->FermerFichiers();
  TListeNetBases* liste = ListeNetBasesGlobale();
  liste->FreeNetBase(0);
  liste->SetInstanciateurBase(nullptr);
  // Let go last, after the list has stopped pointing to it.
  FInstanciateur = nullptr;
}

void EnregistrerBaseServeurProgramme() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IBaseServeurProgramme::IID, static_cast<IBaseServeurProgramme*>(Creer<TBaseServeurProgramme>()));
  EnregistrerConversionPrevisionnelApresChargement();
}

}  // namespace nv
