// The graphical steps of the application chain (see application_client_serveur_graphique.h).
#include "app/application_client_serveur_graphique.h"

#include <sys/vfs.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/erreur_statut.h"
#include "app/information_application.h"
#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/document_xml.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/textes_traduits.h"
#include "core/valeurs_session.h"
#include "kernel/service_verification.h"

namespace nv {

namespace {

// Runs the graphical life of the application through replaceable hooks: a window layer and a set
// of display engines, both made of functions that may be empty, so the same steps also run without
// any window. Initialize, LancerApplication and Finalize extend the lower layers, setting up after
// them and taking down before them. The object also keeps a queue of windows to free later, and a
// parameters file whose path derives from the data folder. The more derived class adds the display
// engines and the mail folders on top.
TCoucheFenetree& CoucheFenetree() {
  static TCoucheFenetree couche;
  return couche;
}

// The object the maker makes; nil without a maker.
UniqueObjet<TObject> Fabriquer(const TFabriqueAffichage& AFabrique, TObject* AOwner) {
  // An absent maker gives an empty owner, not an error, so the callers' release() then hands nil
  // to the engines.
  return UniqueObjet<TObject>(AFabrique ? AFabrique(AOwner) : nullptr);
}

// Holds the replacement for the network file system test; while empty, EcrireParametresApplication
// uses the real one.
TTestSystemeFichiersReseau& TestSystemeFichiersReseau() {
  static TTestSystemeFichiersReseau test;
  return test;
}

// The statfs kinds of the network file systems: NFS, SMB, CIFS, SMB2, AFS, Coda, NCP, 9P, Ceph.
constexpr int64_t TypesSystemesReseau[] = {0x6969,     0x517B, 0xFF534D42, 0xFE534D42, 0x5346414F,
                                           0x73757245, 0x564C, 0x01021997, 0x00C36400};

std::string VersionEnTexte() {
  TypeVersion version;
  if (IPtr<IInformationApplication> information = GetInformationApplication()) information->GetVersion(version);
  char texte[64];
  std::snprintf(texte, sizeof(texte), "%u.%u.%u.%u", version.NoVersion, version.NoSousVersion, version.NoRelease,
                version.NoSousRelease);
  return texte;
}

IPtr<IErreur> ErreurStatut(const std::string& AMessage) {
  return IPtr<IErreur>(Creer<TErreurStatut>(AMessage, TypeErreurStatuts{TS_ERREUR}));
}

}  // namespace

TCoucheFenetree InstallerCoucheFenetree(TCoucheFenetree ACouche) {
  // The previous layer is returned so that a caller can put it back. Initialize reads the layer
  // while it runs, so a layer must be in place before it to supply the hint manager or the
  // assistant.
  return std::exchange(CoucheFenetree(), std::move(ACouche));
}

bool EstSurSystemeFichiersReseau(const std::string& AChemin) {
  std::string chemin = AChemin;
  // The file may not exist yet, so the path is shortened to its nearest existing ancestor. If only
  // /mnt exists, "/mnt/Base/p.xml" becomes "/mnt/Base", then "/mnt".
  while (!chemin.empty() && !TPath::Exists(chemin)) {
    // The search starts one character before the end, to step over a trailing slash: "/a/b/" gives
    // "/a", not "/a/b".
    const size_t barre = chemin.find_last_of('/', chemin.size() > 1 ? chemin.size() - 2 : 0);
    // Keeping at least one character turns "/a" into "/" and not into an empty path. A relative
    // path with no slash left becomes empty, and statfs is then asked about the current folder.
    chemin = barre == std::string::npos ? std::string() : chemin.substr(0, std::max<size_t>(barre, 1));
  }
  struct statfs infos {};
  // A failed query counts as a local file system, so the parameters are still written.
  if (statfs(chemin.empty() ? "." : chemin.c_str(), &infos) != 0) return false;
  // Passing through 32 unsigned bits drops any sign extension; a kind such as 0xFF534D42 would
  // otherwise turn negative and miss its entry in the table.
  const auto genre = static_cast<int64_t>(static_cast<uint32_t>(infos.f_type));
  return std::find(std::begin(TypesSystemesReseau), std::end(TypesSystemesReseau), genre) !=
         std::end(TypesSystemesReseau);
}

TTestSystemeFichiersReseau InstallerTestSystemeFichiersReseau(TTestSystemeFichiersReseau ATest) {
  return std::exchange(TestSystemeFichiersReseau(), std::move(ATest));
}

// Frees the windows still queued when Finalize was not run, or queued after it.
TApplicationClientServeurGraphique::~TApplicationClientServeurGraphique() { TraiterFenetresADetruire(); }

void TApplicationClientServeurGraphique::Initialize() {
  TApplicationClientServeur::Initialize();
  InitialiserSkin();
  // Each hook is tested before its call, because calling an empty std::function throws.
  if (CoucheFenetree().CreerHintManager) FHintManager = CoucheFenetree().CreerHintManager();
  // Removing before adding leaves a single image cache registered when Initialize runs again.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionCacheImages::IID, Creer<TGestionCacheImages>());
  if (CoucheFenetree().CreerMonsieurFiche) {
    if (IPtr<IInterface> assistant = CoucheFenetree().CreerMonsieurFiche()) {
      // The identity is kept in the object because the window layer can be exchanged before
      // Finalize, which must remove the extension under the identity used here.
      FIdentiteMonsieurFiche = CoucheFenetree().IdentiteMonsieurFiche;
      TSingletonDictionnaireExtensions::SupprimerExtension(FIdentiteMonsieurFiche);
      TSingletonDictionnaireExtensions::AjouterExtension(FIdentiteMonsieurFiche, assistant.get());
      FMonsieurFicheEnregistre = true;
    }
  }
}

void TApplicationClientServeurGraphique::LancerApplication() {
  TApplicationClientServeur::LancerApplication();
  EnregistrerImages();
  EnregistrerTraitementsImages();
  LireParametresApplication();
  // Hints are set up after the parameters are read, with the manager made in Initialize.
  InitialiserHints();
  if (IPtr<IInformationApplicationZYV> information = GetInformationApplicationZYV())
    EcrireValeurSession(NomValeurSessionVersionExecutable, information->CoderVersionEnChaine());
  // In the graphical programs verifications report without correcting.
  TSingletonVerifiables::SetOptionsVerification(TSingletonVerifiables::GetOptionsVerification() -
                                                TypeOptionsVerification{OV_AvecCorrection});
}

void TApplicationClientServeurGraphique::Finalize() {
  // Queued windows are freed first, while the hint manager, the image cache and the assistant are
  // still in place for their destructors.
  TraiterFenetresADetruire();
  FHintManager.reset();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
  // The flag stops Finalize from removing an extension that this object never registered, and
  // clearing it makes a second Finalize harmless on this point.
  if (FMonsieurFicheEnregistre) TSingletonDictionnaireExtensions::SupprimerExtension(FIdentiteMonsieurFiche);
  FMonsieurFicheEnregistre = false;
  TApplicationClientServeur::Finalize();
}

void TApplicationClientServeurGraphique::AfficherMessage(const std::string& ATitre, const std::string& AMessage) {
  // An installed debug procedure replaces the normal display entirely.
  if (FProcAfficherMessageDebug)
    FProcAfficherMessageDebug(ATitre, AMessage);
  else
    TApplicationClientServeur::AfficherMessage(ATitre, AMessage);
}

void TApplicationClientServeurGraphique::LireOptionsParametres(xmlNodePtr ARacine, const std::string&, IPtr<IErreur>&) {
  for (xmlNodePtr noeud = ARacine ? ARacine->children : nullptr; noeud; noeud = noeud->next)
    if (noeud->type == XML_ELEMENT_NODE && xmlStrcmp(noeud->name, BAD_CAST NoeudOptionsParametres) == 0) break;
}

void TApplicationClientServeurGraphique::EcrireOptionsParametres(xmlNodePtr ARacine, IPtr<IErreur>&) {
  xmlNewChild(ARacine, nullptr, BAD_CAST NoeudOptionsParametres, nullptr);
}

TApplicationClientServeurGraphique& TApplicationClientServeurGraphique::GetApplicationClientServeurGraphique() {
  // The nv:: qualifier selects the free function; the bare name would find this member and call
  // itself without end.
  return nv::GetApplicationClientServeurGraphique();
}

std::string TApplicationClientServeurGraphique::DossierDonnees() {
  // An empty folder means "not set" and gives the default under the user's data. Both results are
  // meant to be joined directly to a file name.
  if (FDossierDonnees.empty()) return RepertoireUserApplicationData() + "Base/";
  return FDossierDonnees;
}

void TApplicationClientServeurGraphique::SetDossierDonnees(const std::string& ADossier) {
  FDossierDonnees = ADossier;
  // Adds the missing final slash, so "/srv/x" is kept as "/srv/x/". An empty name stays empty,
  // which restores the default folder.
  if (!FDossierDonnees.empty() && FDossierDonnees.back() != '/') FDossierDonnees += '/';
}

std::string TApplicationClientServeurGraphique::CheminFichierParametres() {
  return DossierDonnees() + NomFichierParametres();
}

void TApplicationClientServeurGraphique::LireParametresApplication() {
  const std::string chemin = CheminFichierParametres();
  // A missing file is normal, as on a first start, and reports nothing.
  if (!TFile::Exists(chemin)) return;
  IPtr<IErreur> erreur;
  try {
    TDocumentXML document;
    document.ChargerFichier(chemin);
    xmlNodePtr racine = document.Racine();
    std::string version;
    // xmlGetProp returns an allocated copy, so the text is copied into the string and then freed
    // with xmlFree.
    if (xmlChar* valeur = racine ? xmlGetProp(racine, BAD_CAST AttributVersionParametres) : nullptr) {
      version = reinterpret_cast<const char*>(valeur);
      xmlFree(valeur);
    }
    // A missing root, a missing attribute and an empty attribute all arrive here as an empty
    // version; the options are then not read.
    if (version.empty())
      erreur = ErreurStatut(MsgErreurLectureVersionParametres);
    else
      LireOptionsParametres(racine, version, erreur);
  } catch (const Exception& e) {
    erreur = ErreurStatut(e.Message());
  }
  // Errors of every origin in the block above meet here, so at most one message is shown and the
  // program continues with what it has.
  if (erreur) AfficherMessageSimple(TexteTraduit(CleTitreErreurLectureParametres), erreur->GetMessage());
}

bool TApplicationClientServeurGraphique::EcrireParametresApplication() {
  const std::string chemin = CheminFichierParametres();
  const TTestSystemeFichiersReseau& test = TestSystemeFichiersReseau();
  // On a network file system nothing is written and the answer is still true: callers cannot take
  // true as proof that the file exists. An installed test replaces the real one.
  if (test ? test(chemin) : EstSurSystemeFichiersReseau(chemin)) return true;
  IPtr<IErreur> erreur;
  try {
    TDocumentXML document;
    xmlNodePtr racine = document.CreerRacine(RacineParametresApplication);
    xmlNewProp(racine, BAD_CAST AttributVersionParametres, BAD_CAST VersionEnTexte().c_str());
    EcrireOptionsParametres(racine, erreur);
    // The document is built in memory and saved last, so an error while writing the options leaves
    // the previous file untouched.
    if (!erreur) document.SauverFichier(chemin);
  } catch (const Exception& e) {
    erreur = ErreurStatut(e.Message());
  }
  if (!erreur) return true;
  AfficherMessageSimple(TexteTraduit(CleTitreErreurEcritureParametres), erreur->GetMessage());
  return false;
}

bool TApplicationClientServeurGraphique::AjouterFenetreADetruire(TObject* AFenetre, TObject** AAdressePtrFenetre) {
  if (!AFenetre) return false;
  // The two lists are created together and stay parallel: entry i of the second is the address of
  // the variable to clear for window i, or nil.
  if (!FListeFenetresADetruire) {
    FListeFenetresADetruire = std::make_unique<std::vector<TObject*>>();
    FListePtrFenetresADetruire = std::make_unique<std::vector<TObject**>>();
  }
  std::vector<TObject*>& fenetres = *FListeFenetresADetruire;
  // A window already queued is refused, since it would be freed twice. The address given the first
  // time stays in force.
  if (std::find(fenetres.begin(), fenetres.end(), AFenetre) != fenetres.end()) return false;
  fenetres.push_back(AFenetre);
  FListePtrFenetresADetruire->push_back(AAdressePtrFenetre);
  return true;
}

bool TApplicationClientServeurGraphique::EnleverFenetreADetruire(TObject* AFenetre) {
  if (!AFenetre || !FListeFenetresADetruire) return false;
  std::vector<TObject*>& fenetres = *FListeFenetresADetruire;
  const auto position = std::find(fenetres.begin(), fenetres.end(), AFenetre);
  if (position == fenetres.end()) return false;
  // The address goes first because its index is computed from position, which erasing from the
  // window list would invalidate.
  FListePtrFenetresADetruire->erase(FListePtrFenetresADetruire->begin() + (position - fenetres.begin()));
  fenetres.erase(position);
  // Dropping the empty lists lets the other methods take an existing list as meaning that at least
  // one window is queued.
  if (fenetres.empty()) {
    FListeFenetresADetruire.reset();
    FListePtrFenetresADetruire.reset();
  }
  return true;
}

void TApplicationClientServeurGraphique::TraiterFenetresADetruire() {
  if (!FListeFenetresADetruire) return;
  // The lists leave the object first: a window destroyed may queue or take out another.
  std::unique_ptr<std::vector<TObject*>> fenetres = std::move(FListeFenetresADetruire);
  // With both members now nil, a window queued during the loop goes into new lists and waits for
  // the next call.
  std::unique_ptr<std::vector<TObject**>> adresses = std::move(FListePtrFenetresADetruire);
  for (size_t i = 0; i < fenetres->size(); ++i) {
    (*fenetres)[i]->Free();
    // The variable is cleared after the window is freed, so it must outlive the window and cannot
    // be one of its fields.
    if (TObject** adresse = (*adresses)[i]) *adresse = nullptr;
  }
}

bool TApplicationClientServeurGraphique::FenetrePrincipaleActive() {
  // Without a window layer the main window counts as inactive.
  return CoucheFenetree().FenetrePrincipaleActive && CoucheFenetree().FenetrePrincipaleActive();
}

void TApplicationClientServeurGraphique::InitialiserHints() {
  // Needs both the manager made by Initialize and the layer's installer; if either is missing,
  // nothing is done.
  if (FHintManager && CoucheFenetree().InstallerHints) CoucheFenetree().InstallerHints(FHintManager.get());
}

void TApplicationClientServeurGraphiqueZYV::Initialize() {
  TApplicationClientServeurGraphique::Initialize();
  // The engines come after the graphical layer is initialised, and Finalize removes them before
  // that layer goes.
  EnregistrerMoteurAffichage();
}

void TApplicationClientServeurGraphiqueZYV::LancerApplication() {
  TApplicationClientServeurGraphique::LancerApplication();
  // Done after the lower layer's launch, which has read the parameters; the folders depend on the
  // data folder in force at this moment.
  InitialiserRepertoiresCourrier();
  if (IPtr<IInformationApplicationZYV> information = GetInformationApplicationZYV()) {
    SetNom(information->Str_Nom_Logiciel_Avec_Version(false, false, 0));
    FTitreFenetre = information->Str_Nom_Logiciel_Avec_Version(true, false, 0);
  }
}

void TApplicationClientServeurGraphiqueZYV::Finalize() {
  RetirerMoteursAffichage();
  TApplicationClientServeurGraphique::Finalize();
}

TFabriqueAffichage TApplicationClientServeurGraphiqueZYV::ClasseCompositionAffichage() {
  // Read from the installed set at each call; an empty maker is accepted, since Fabriquer turns it
  // into nil.
  return MoteursAffichageInstalles().CompositionAffichage;
}

TFabriqueAffichage TApplicationClientServeurGraphiqueZYV::ClasseGroupesDeTravail() {
  return MoteursAffichageInstalles().GroupesDeTravail;
}

TFabriqueAffichage TApplicationClientServeurGraphiqueZYV::ClasseGroupesParametres() {
  return MoteursAffichageInstalles().GroupesParametres;
}

TFabriqueAffichage TApplicationClientServeurGraphiqueZYV::ClasseGroupesParametresPref() {
  return MoteursAffichageInstalles().GroupesParametresPref;
}

void TApplicationClientServeurGraphiqueZYV::EnregistrerMoteurAffichage() {
  const TMoteursAffichageApplication& moteurs = MoteursAffichageInstalles();
  // Without a registering function no engine is made at all. The counter test limits the work to a
  // single level of initialisation, so a nested one does not register the engines twice.
  if (!moteurs.EnregistrerMoteurAffichage || CompteurInitialisations() != 1) return;
  // Both objects are held by owners until the call, so the first is freed if making the second
  // throws. The composition gets no owner object, while the groups are given this application.
  UniqueObjet<TObject> composition = Fabriquer(ClasseCompositionAffichage(), nullptr);
  UniqueObjet<TObject> groupes = Fabriquer(ClasseGroupesDeTravail(), this);
  // release() hands both objects to the registering function, groups first although the
  // composition was made first.
  moteurs.EnregistrerMoteurAffichage(groupes.release(), composition.release());
}

void TApplicationClientServeurGraphiqueZYV::CreerMoteursAffichageParametres() {
  const TMoteursAffichageApplication& moteurs = MoteursAffichageInstalles();
  // Same conditions as for the main engines, but Initialize and LancerApplication here do not call
  // this method: its caller picks the moment, while the counter is 1.
  if (!moteurs.CreerMoteursAffichageParametres || CompteurInitialisations() != 1) return;
  UniqueObjet<TObject> parametres = Fabriquer(ClasseGroupesParametres(), this);
  UniqueObjet<TObject> preferences = Fabriquer(ClasseGroupesParametresPref(), this);
  moteurs.CreerMoteursAffichageParametres(parametres.release(), preferences.release());
}

void TApplicationClientServeurGraphiqueZYV::RetirerMoteursAffichage() {
  // The same counter test as at registration, so the end of a nested initialisation leaves the
  // engines in place.
  if (MoteursAffichageInstalles().SupprimerMoteursAffichage && CompteurInitialisations() == 1)
    MoteursAffichageInstalles().SupprimerMoteursAffichage();
}

void TApplicationClientServeurGraphiqueZYV::InitialiserRepertoiresCourrier() {
  const std::string dossier = DossierDonnees();
  // The data folder already ends with a slash, and each mail folder gets its own, so file names
  // can be appended directly.
  FRepertoireModeleCourrier = dossier + SousRepertoireTraduit(CleRepertoireLettreType, "LettresTypes") + "/";
  FRepertoireArchiveCourrier = dossier + SousRepertoireTraduit(CleRepertoireLettreEnvoyee, "LettresEnvoyees") + "/";
  // Creates the folders that are missing and leaves existing ones alone.
  for (const std::string& repertoire : {FRepertoireModeleCourrier, FRepertoireArchiveCourrier})
    if (!TDirectory::Exists(repertoire)) TDirectory::CreateDirectory(repertoire);
}

TApplicationClientServeurGraphiqueZYV&
TApplicationClientServeurGraphiqueZYV::GetApplicationClientServeurGraphiqueZYV() {
  // Qualified for the same reason as in the parent class: the bare name would call this member
  // again.
  return nv::GetApplicationClientServeurGraphiqueZYV();
}

TApplicationClientServeurGraphique& GetApplicationClientServeurGraphique() {
  // varies: the running application is of whichever class the program made
  auto* application = ConversionDynamique<TApplicationClientServeurGraphique>(&ApplicationCourante());
  if (!application) throw EInvalidCast(MsgTranstypageIncorrect);
  return *application;
}

// Stricter than the function above: a plain TApplicationClientServeurGraphique is accepted there
// but throws EInvalidCast here.
TApplicationClientServeurGraphiqueZYV& GetApplicationClientServeurGraphiqueZYV() {
  // varies: the running application is of whichever class the program made
  auto* application = ConversionDynamique<TApplicationClientServeurGraphiqueZYV>(&ApplicationCourante());
  if (!application) throw EInvalidCast(MsgTranstypageIncorrect);
  return *application;
}

}  // namespace nv
