// The school's base of the server program.
#include "serveur/base_programme.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <filesystem>
#include <utility>

#include "app/application_norvane.h"
#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/formatter.h"
#include "core/garde_echec.h"
#include "engine/domain/jours_feries.h"
#include "engine/domain/parametrage_creation_base.h"
#include "engine/placement/classes_violation.h"
#include "kernel/controle_base.h"
#include "kernel/fichiers_partages.h"
#include "kernel/journaux_tronques.h"
#include "kernel/liste_net_bases.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/service_fichier_externe.h"
#include "serveur/conversion_previsionnel_serveur.h"
#include "serveur/extraction_salles_simples.h"
#include "serveur/infos_fichiers_serveur.h"
#include "serveur/proxies_services_locaux_serveur.h"
#include "storage/timetable/net_base_serveur.h"
#include "storage/timetable/tache_backup.h"

namespace nv {

void TInstanciateurBaseServeur::InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) {
  TMulticastEventsManager* evenements = nullptr;
  if (TApplicationNorvane* application = TInstanceApplicationNorvane::Instance())
    evenements = application->GestionnaireEvenements();
  TBaseXiZYV* baseXi = nullptr;
  TWinNetBaseServeur* netBase =
      CreerNetBaseServeur(ARang, baseXi, static_cast<IPersonnalisationNetBase*>(this), evenements);
  auto liberation = EnCasDEchec([&] {
    Liberer(netBase);
    Liberer(baseXi);
  });
  baseXi->FFichierExterne->SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(
      Creer<TInstanciateurConfigurationFichierExterneDRV>(baseXi, FDossierDonnees)));
  ABaseXi = baseXi;
  ANetBase = netBase;
}

void TInstanciateurBaseServeur::SetNetBasePubliee(TNetBase* Value) {
  IPtr<IReseauServeurProgramme> reseau =
      Supports<IReseauServeurProgramme>(TSingletonDictionnaireExtensions::GetExtension(IReseauServeurProgramme::IID));
  if (!Value && reseau) reseau->ServirNetBase(nullptr);
  TCustomInstanciateurBase::SetNetBasePubliee(Value);
  if (Value && reseau) reseau->ServirNetBase(Value);
}

void TInstanciateurBaseServeur::DefinirProxiesServicesLocaux(TNetBase* ANetBase) {
  ANetBase->SetProxiesServicesLocaux(
      ListeProxiesServicesLocauxDeBase(ANetBase->GetRangBase(), ANetBase->BaseXi(), ANetBase));
}

TTachesAutoServeur::TTachesAutoServeur(TTacheBackup* ATacheBackup)
    : TObjetInterfacable(true),
      FTacheBackup(ATacheBackup ? ATacheBackup : Creer<TTacheBackup>(nullptr, PeriodeBackupServeurMinutes)),
      FGardeTache(static_cast<ITacheBackup*>(FTacheBackup)) {}

bool TTachesAutoServeur::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ITachesAutoZYV>(this, iid, obj) ||
         TrouverInterface<IRetenueTachesAutoServeur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

IPtr<ITacheBackup> TTachesAutoServeur::GetTachePlanifieeBackup() {
  return IPtr<ITacheBackup>(static_cast<ITacheBackup*>(FTacheBackup));
}

void TTachesAutoServeur::DesactiveTachesAuto() {
  FActiveDemandee = false;
  FTacheBackup->SetActive(false);
}

void TTachesAutoServeur::ChargerParametresPourTachesAuto(bool AForcerInactives) {
  FActiveDemandee = !AForcerInactives;
  if (FRetenues == 0) FTacheBackup->SetActive(FActiveDemandee);
}

void TTachesAutoServeur::Retenir() {
  if (FRetenues++ == 0) {
    FActiveDemandee = FTacheBackup->GetActive();
    FTacheBackup->SetActive(false);
  }
}

void TTachesAutoServeur::Relacher() {
  if (FRetenues == 0) return;
  if (--FRetenues == 0) FTacheBackup->SetActive(FActiveDemandee);
}

TBaseServeurProgramme::~TBaseServeurProgramme() {
  try {
    Liberer();
  } catch (...) {
    // A destructor reports nothing: Fermer is where the stop learns of a failure.
  }
}

bool TBaseServeurProgramme::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IBaseServeurProgramme>(this, iid, obj) ||
         TrouverInterface<IChangementBaseServeur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

TNetBase* TBaseServeurProgramme::NetBase() const {
  return FOuverte ? ListeNetBasesGlobale()->GetNetBase(0, nullptr) : nullptr;
}

namespace {

void SupprimerCopiesCachees(const std::string& AFichier) {
  for (const char* suffixe : SuffixesCopiesCachees) {
    const std::string copie = NomCopieCachee(AFichier, suffixe);
    std::error_code code;
    if (!std::filesystem::remove(copie, code)) continue;
    if (TApplicationNorvane* application = TInstanceApplicationNorvane::Instance())
      application->Tracer(1, FormaterMessage(MsgCopieCacheeSupprimee, {copie}));
  }
}

}  // namespace

bool TBaseServeurProgramme::Ouvrir(const std::string& ADossierDonnees) {
  return OuvrirFichier(ADossierDonnees, ADossierDonnees + NomFichierBaseServeur);
}

bool TBaseServeurProgramme::OuvrirFichier(const std::string& ADossierDonnees, const std::string& ANomFichier) {
  if (FOuverte) throw Exception("La base du serveur est déjà ouverte : " + FNomFichier);
  // The base holds reversible credentials: what the server creates from now on is its owner's alone.
  ::umask(077);
  const std::string& nom = ANomFichier;
  FDossierDonnees = ADossierDonnees;
  const bool creee = !std::filesystem::exists(nom);
  // The automatic tasks are there before the base: it stops them when it is created and starts them
  // once it is loaded.
  FTachesAuto = Creer<TTachesAutoServeur>();
  TSingletonDictionnaireExtensions::AjouterExtension(ITachesAutoZYV::IID,
                                                     static_cast<ITachesAutoZYV*>(FTachesAuto.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IRetenueTachesAutoServeur::IID,
                                                     static_cast<IRetenueTachesAutoServeur*>(FTachesAuto.get()));
  FInstanciateur = Creer<TInstanciateurBaseServeur>(ADossierDonnees);
  TListeNetBases* liste = ListeNetBasesGlobale();
  liste->SetInstanciateurBase(FInstanciateur.get());
  IPtr<IErreur> erreur;
  TNetBase* base = nullptr;
  {
    auto liberation = EnCasDEchec([&] { Liberer(); });
    base = liste->GetNetBase(0);
    FOuverte = base != nullptr;
    FNomFichier = nom;
    base->SetNomBase(nom);
    if (creee) {
      // A new base starts on the grid of a new base and every other block's defaults.
      TParametrageCreationBaseZYV parametrage(false);
      base->CreerBaseAvecFichiers(nom, {GOF_LectureEcritureExclusive}, &parametrage, nullptr, 0, 0, nullptr, erreur);
    } else
      base->LireBaseDepuisFichiers(nom, {GOF_LectureEcritureExclusive}, nullptr, 0, 0, nullptr, erreur);
  }
  // A journal torn by a crash is the one fault the opening goes on after: its cut is journalled.
  FJournauxTronques.clear();
  if (erreur && !JournauxTronquesAcceptes(*base, erreur.get(), FJournauxTronques)) {
    Liberer();
    throw EExceptionNet(IPtr<IResultat>(erreur));
  }
  if (TApplicationNorvane* application = TInstanceApplicationNorvane::Instance())
    for (const std::string& ligne : FJournauxTronques) application->Tracer(1, ligne);
  // What a merge or a conversion left beside the file, killed before its end: never read, deleted now
  // that the base is held (a run under way on it would hold it).
  SupprimerCopiesCachees(nom);
  // The year's whole-holiday weeks follow the bank holidays and the year's dates from now on.
  if (TBaseXiZYV* baseXi = ConversionDynamique<TBaseXiZYV>(base->BaseXi())) {
    InstallerSuiviSemainesFeriees(*baseXi);
    // A base read holds rooms an operator set up: its groups of one occurrence are shown first.
    if (!creee) ExtraireSallesSimplesApresChargement(*baseXi);
  }
  FInstanciateur->PublierNetBase(base);
  return creee;
}

void TBaseServeurProgramme::Fermer() {
  TNetBase* base = NetBase();
  if (!base) return;
  // A base closed meanwhile (a failed flush closes it) holds nothing any more: saved, it would empty
  // the file of what the file still holds.
  if (!base->GetEstChargee()) {
    const std::string nom = FNomFichier;
    Liberer();
    throw Exception(FormaterMessage(MsgBaseServeurNonChargee, {nom}));
  }
  IPtr<IErreur> erreur;
  {
    auto liberation = EnCasDEchec([&] { Liberer(); });
    base->EcrireBase(nullptr, nullptr, nullptr, erreur);
  }
  Liberer();
  if (erreur) throw EExceptionNet(IPtr<IResultat>(erreur));
}

namespace {

void Journaliser(const std::string& ALigne) {
  if (TApplicationNorvane* application = TInstanceApplicationNorvane::Instance()) application->Tracer(1, ALigne);
}

}  // namespace

bool TBaseServeurProgramme::ChangerBase(const std::string& AFichierACharger,
                                        const std::string& AFichierEnregistrerSous) {
  if (!FOuverte || FChangementEnAttente || AFichierEnregistrerSous.empty() || !QCoreApplication::instance())
    return false;
  std::error_code erreur;
  if (!std::filesystem::is_regular_file(AFichierACharger, erreur)) return false;
  // A base whose parameters read; the served base's own file is open, and is saved before the change.
  std::string carte;
  if (!std::filesystem::equivalent(AFichierACharger, FNomFichier, erreur) &&
      !LireCarteIdentiteBase(AFichierACharger, carte, std::string()))
    return false;
  FChangementEnAttente = true;
  IPtr<TBaseServeurProgramme> moi(this);
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [moi, AFichierACharger, AFichierEnregistrerSous] { moi->Changer(AFichierACharger, AFichierEnregistrerSous); },
      Qt::QueuedConnection);
  return true;
}

void TBaseServeurProgramme::Changer(const std::string& AFichierACharger, const std::string& AFichierEnregistrerSous) {
  namespace fs = std::filesystem;
  FChangementEnAttente = false;
  if (!FOuverte) return;
  Journaliser(FormaterMessage(MsgChangementBaseServeur, {AFichierACharger, AFichierEnregistrerSous}));
  const std::string dossier = FDossierDonnees;
  const std::string ancien = FNomFichier;
  // The file served before, opened again when the change cannot be made.
  const auto rouvrir = [&](const std::string& ARaison) {
    Journaliser(FormaterMessage(MsgChangementBaseServeurImpossible, {ARaison}));
    try {
      OuvrirFichier(dossier, ancien);
    } catch (const std::exception& e) {
      Journaliser(FormaterMessage(MsgChangementBaseServeurImpossible, {e.what()}));
    }
  };
  IPtr<IReseauServeurProgramme> reseau =
      Supports<IReseauServeurProgramme>(TSingletonDictionnaireExtensions::GetExtension(IReseauServeurProgramme::IID));
  if (reseau) reseau->DeconnecterClients();
  try {
    Fermer();
  } catch (const std::exception& e) {
    rouvrir(e.what());
    return;
  }
  std::error_code erreur;
  const bool meme = fs::equivalent(AFichierACharger, AFichierEnregistrerSous, erreur);
  std::string aCote;
  bool copie = false;
  try {
    if (!meme) {
      if (fs::exists(AFichierEnregistrerSous)) {
        aCote = AFichierEnregistrerSous + ".~chg";
        fs::rename(AFichierEnregistrerSous, aCote);
      }
      fs::copy_file(AFichierACharger, AFichierEnregistrerSous);
      copie = true;
      fs::permissions(AFichierEnregistrerSous, fs::perms::owner_read | fs::perms::owner_write);
    }
    OuvrirFichier(dossier, AFichierEnregistrerSous);
  } catch (const std::exception& e) {
    if (copie) fs::remove(AFichierEnregistrerSous, erreur);
    if (!aCote.empty()) fs::rename(aCote, AFichierEnregistrerSous, erreur);
    rouvrir(e.what());
    return;
  }
  // The file replaced is kept beside the new one, the last replaced only: a build or a conversion that
  // takes the served base's own name leaves the former base on disk, as closing it would have.
  if (!aCote.empty()) {
    fs::rename(aCote, AFichierEnregistrerSous + ExtensionBaseRemplacee, erreur);
    if (erreur) {
      Journaliser(FormaterMessage(MsgChangementBaseServeurImpossible, {erreur.message()}));
      fs::remove(aCote, erreur);
    }
  }
  // Written at once in the current format, under its new name.
  IPtr<IErreur> ecriture;
  try {
    NetBase()->EcrireBase(nullptr, nullptr, nullptr, ecriture);
  } catch (const std::exception& e) {
    Journaliser(FormaterMessage(MsgChangementBaseServeurImpossible, {e.what()}));
  }
  if (ecriture) Journaliser(FormaterMessage(MsgChangementBaseServeurImpossible, {ecriture->GetMessage()}));
  Journaliser(FormaterMessage(MsgChangementBaseServeurEffectue, {FNomFichier}));
}

void TBaseServeurProgramme::Liberer() {
  if (FTachesAuto) {
    FTachesAuto->DesactiveTachesAuto();
    TSingletonDictionnaireExtensions::SupprimerExtension(ITachesAutoZYV::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IRetenueTachesAutoServeur::IID);
    FTachesAuto = nullptr;
  }
  TListeNetBases* liste = ListeNetBasesGlobale();
  TNetBase* base = NetBase();
  FOuverte = false;
  if (base) {
    FNomFichier.clear();
    FInstanciateur->DepublierNetBase(base);
    base->FermerBase();
    base->FermerFichiers();
    liste->FreeNetBase(0);
  }
  if (FInstanciateur) {
    liste->SetInstanciateurBase(nullptr);
    FInstanciateur = nullptr;
  }
}

void EnregistrerBaseServeurProgramme() {
  auto* base = Creer<TBaseServeurProgramme>();
  TSingletonDictionnaireExtensions::AjouterExtension(IBaseServeurProgramme::IID,
                                                     static_cast<IBaseServeurProgramme*>(base));
  TSingletonDictionnaireExtensions::AjouterExtension(IChangementBaseServeur::IID,
                                                     static_cast<IChangementBaseServeur*>(base));
  EnregistrerConversionPrevisionnelApresChargement();
  DeclarerClassesViolation();
}

}  // namespace nv
