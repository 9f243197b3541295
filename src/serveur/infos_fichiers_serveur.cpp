// The server-file information service over the base folders of the server program.
#include "serveur/infos_fichiers_serveur.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/application_norvane.h"
#include "app/programme_serveur.h"
#include "core/chaines.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/objet_interfacable.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_proprietes.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/proxies_generiques.h"
#include "serveur/utilitaire_parametres_base.h"
#include "storage/timetable/carte_identite_zyv.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceInfosFichiersServeur)

namespace fs = std::filesystem;

namespace {

using V = TypeExisteAVerifier;
using C = TypeExisteCptr;

constexpr const char* NomInterface = "IServiceInfosFichiersServeur";

// The folder part of a name (up to its last delimiter, included) and its name part.
std::string PartieRepertoire(const std::string& ANom) {
  // "/bases/a.x" gives "/bases/", and a bare "a.x" gives an empty string, which the callers treat
  // as no folder. PartieNom gives "a.x" in both cases.
  const size_t fin = ANom.rfind('/');
  return fin == std::string::npos ? std::string() : ANom.substr(0, fin + 1);
}
std::string PartieNom(const std::string& ANom) {
  const size_t fin = ANom.rfind('/');
  return fin == std::string::npos ? ANom : ANom.substr(fin + 1);
}

// The folder with its trailing delimiter.
std::string AvecDelimiteur(std::string ADossier) {
  if (ADossier.empty() || ADossier.back() != '/') ADossier += '/';
  return ADossier;
}

// A check that creates its folder manages the server; any other sees it.
void VerifierDroitExistence(bool ACreation) {
  // The right asked for depends on the call's argument, which a fixed entry in the Actions table
  // cannot express.
  IPtr<IDroitsAppelService> droits = TDroitsServices::DroitsDeLaRequete();
  if (!droits) return;
  const TypeDroitDe action = ACreation ? TypeDroitDe::DE_Gerer : TypeDroitDe::DE_Voir;
  if (!droits->AutoriseAction(action, TypeDroitQuoi::DQ_UtilisateursServeur))
    TDroitsServices::RefuserAppel(*droits, NomInterface, "ExisteRepertoireOuFichier");
}

// False as well when there is no application instance.
bool EnService() {
  TApplicationNorvane* application = TInstanceApplicationNorvane::Instance();
  return application && application->EstLanceCommeServiceNT();
}

}  // namespace

// --- base folders and cards ---------------------------------------------------------------------------

std::vector<std::string> DossiersBasesServeur() {
  // The list holds at most one folder, that of the published base's file. When it is empty,
  // CheminDansDossiers accepts no path, so the service lists nothing and refuses base changes.
  IPtr<IBaseServeurProgramme> base =
      Supports<IBaseServeurProgramme>(TSingletonDictionnaireExtensions::GetExtension(IBaseServeurProgramme::IID));
  if (!base) return {};
  const std::string fichier = base->NomFichier();
  if (fichier.empty()) return {};
  std::error_code erreur;
  // Links are resolved here because CheminDansDossiers compares against resolved paths; a folder
  // left under its link's name would match nothing. A folder that does not exist gives an error,
  // and so an empty list.
  const fs::path dossier = fs::canonical(fs::path(fichier).parent_path(), erreur);
  if (erreur || dossier.empty()) return {};
  return {AvecDelimiteur(dossier.string())};
}

// Returns the resolved path when it lies in one of the folders or is one of them, and an empty
// string otherwise. With "/srv/bases/" allowed, "/srv/bases/../x" resolves to "/srv/x" and is
// refused. Callers must go on with the returned path, since that is the one that was checked.
std::string CheminDansDossiers(const std::string& APath, const std::vector<std::string>& ADossiers) {
  if (APath.empty()) return {};
  std::error_code erreur;
  const fs::path absolu = fs::absolute(fs::path(APath), erreur);
  if (erreur) return {};
  // The weak form accepts a path whose end does not exist yet, which is needed for a folder about
  // to be created or a file about to be saved.
  const fs::path chemin = fs::weakly_canonical(absolu, erreur).lexically_normal();
  if (erreur) return {};
  for (const std::string& d : ADossiers) {
    fs::path racine(d);
    // The folders arrive with a trailing delimiter, which would count as an extra empty component
    // and prevent any match; the parent path of "/srv/bases/" is "/srv/bases".
    if (!racine.has_filename()) racine = racine.parent_path();
    if (racine.empty()) continue;
    // Component by component: "/bases-bis" is not inside "/bases".
    const auto fin = std::mismatch(racine.begin(), racine.end(), chemin.begin(), chemin.end());
    // The root was used up without a difference, so the path is inside it. A path shorter than the
    // root stops the comparison earlier and does not match.
    if (fin.first == racine.end()) return chemin.string();
  }
  return {};
}

bool CarteIdentiteConvient(const std::string& ACarte, const std::string& ANomBase) {
  // No name asked for, or no card to compare, counts as a match; so does a card that holds no
  // original name, below. Only two known and different names reject a file.
  if (ANomBase.empty() || ACarte.empty()) return true;
  TCarteIdentiteZYV carte;
  carte.ChargerLaCarteIdentite(ACarte);
  return carte.FNomBaseOriginal.empty() || EgauxSansCasse(carte.FNomBaseOriginal, ANomBase);
}

// False covers a missing file, unreadable parameters, a missing properties block, any exception
// and a card of another base. In that last case ACarte stays filled, so callers must go by the
// result and not by the text.
bool LireCarteIdentiteBase(const std::string& AFichier, std::string& ACarte, const std::string& ANomBase) {
  ACarte.clear();
  if (!TFile::Exists(AFichier)) return false;
  try {
    TUtilitaireParametresBase lecteur(AFichier);
    if (!lecteur.LireParametres()) return false;
    TParametresProprietes* proprietes = BlocParametresDeClasse<TParametresProprietes>(lecteur.BaseXiZYV());
    if (!proprietes) return false;
    ACarte = proprietes->CarteIdentite();
    return CarteIdentiteConvient(ACarte, ANomBase);
  } catch (...) {
    ACarte.clear();
    return false;
  }
}

// --- the service ----------------------------------------------------------------------------------------

const TActionDeclaree TServiceInfosFichiersServeur::Actions[4] = {
    {MethodeDe<IServiceInfosFichiersServeur>("CarteIdentiteBasesZYV"), TypeDroitDe::DE_Voir},
    {MethodeDe<IServiceInfosFichiersServeur>("ExisteRepertoireOuFichier"), TypeDroitDe::DE_Voir},
    {MethodeDe<IServiceInfosFichiersServeur>("NomExecutable"), TypeDroitDe::DE_Voir},
    {MethodeDe<IServiceInfosFichiersServeur>("ChangerBaseServeurEnService"), TypeDroitDe::DE_Gerer}};
// This method's required right varies with its arguments: the table above declares the viewing
// right, and VerifierDroitExistence asks for the managing right when a folder is to be created.
const char* const TServiceInfosFichiersServeur::ReglesPropres[1] = {
    MethodeDe<IServiceInfosFichiersServeur>("ExisteRepertoireOuFichier")};

// The service's own interface is tried first, then those of the base class.
bool TServiceInfosFichiersServeur::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceInfosFichiersServeur>(this, iid, obj) || TServiceZYV::ObtenirInterface(iid, obj);
}

void TServiceInfosFichiersServeur::DefinirProxies() {
  IPtr<TProxyAutoServiceInvocable> proxy = ProxyAuto<IServiceInfosFichiersServeur>();
  // All four actions get the same authorisations, so an action added to the table receives them
  // without a change here.
  for (const TActionDeclaree& a : Actions)
    DefinirAutorisations(proxy.get(), a.Methode, AutorisationConsultTemporaire | AutorisationModeExclusif);
  AjouterProxy(IServiceInfosFichiersServeur::IID, proxy, VisibiliteProduit);
}

// The four output arrays run in parallel: position i of each describes the same file.
// ATabIndiceMasque links a file to its mask: if masks 0 and 2 match one file each and mask 1 none,
// it holds 0 and 2.
void TServiceInfosFichiersServeur::CarteIdentiteBasesZYV(const TStringDynArray& ATabMasqueFichierComplet,
                                                         const TStringDynArray& ATabNomBase,
                                                         TStringDynArray& ATabCarteIdentite,
                                                         TIntegerDynArray& ATabIndiceMasque,
                                                         TStringDynArray& ATabNomFichierComplet,
                                                         TDoubleDynArray& ATabDateHeureFichier) {
  // Cleared before any work, so nothing the caller left in the arrays mixes with the results.
  ATabCarteIdentite.clear();
  ATabIndiceMasque.clear();
  ATabNomFichierComplet.clear();
  ATabDateHeureFichier.clear();
  const std::vector<std::string> dossiers = DossiersBasesServeur();
  for (size_t m = 0; m < ATabMasqueFichierComplet.size(); ++m) {
    try {
      const std::string& masque = ATabMasqueFichierComplet[m];
      const std::string repertoire = PartieRepertoire(masque);
      // A mask without a folder part is skipped rather than searched in a default folder.
      if (repertoire.empty()) continue;
      const std::string dossier = CheminDansDossiers(repertoire, dossiers);
      if (dossier.empty() || !TDirectory::Exists(dossier)) continue;
      std::string nom = PartieNom(masque);
      if (nom.empty()) nom = "*.*";
      // The array of names may be shorter than the array of masks; a missing name becomes empty,
      // which CarteIdentiteConvient takes as no restriction.
      const std::string& nomBase = m < ATabNomBase.size() ? ATabNomBase[m] : std::string();
      for (const std::string& entree : TDirectory::GetFiles(dossier, nom)) {
        // Entries whose name starts with a dot are left out.
        if (entree.empty() || entree.front() == '.') continue;
        // The name as the mask gives its folder; a link inside that leads outside is not followed.
        const std::string fichier = repertoire + entree;
        const std::string cible = CheminDansDossiers(AvecDelimiteur(dossier) + entree, dossiers);
        // Reading goes on with the resolved target, while the client gets back the name built from
        // its own mask.
        if (cible.empty() || !TFile::Exists(cible)) continue;
        const TDateTime creation = TFile::CreationTime(cible);
        std::string carte;
        if (!LireCarteIdentiteBase(cible, carte, nomBase)) continue;
        // Additions start only once the date and card have been read, so a file that fails on the
        // way leaves no partial row. Rows already added for the mask stay if a later entry raises
        // an exception.
        ATabIndiceMasque.push_back(static_cast<int32_t>(m));
        ATabCarteIdentite.push_back(std::move(carte));
        ATabNomFichierComplet.push_back(fichier);
        ATabDateHeureFichier.push_back(creation);
      }
    } catch (...) {
      // A mask the server cannot walk lists nothing.
    }
  }
}

void TServiceInfosFichiersServeur::ExisteRepertoireOuFichier(const TypesExisteAVerifier& AVerifier,
                                                             const std::string& ANomFichierCompletOuRepertoire,
                                                             TypesExisteCptr& ACptr) {
  // Done before any file access and outside the try block, so that an exception raised here
  // reaches the caller instead of becoming eTEC_ErreurLorsDuTraitement.
  VerifierDroitExistence(AVerifier.Contient(V::eTAV_CreerRepertoire));
  // The answer if the function stops at the empty-folder test below; later steps replace it.
  ACptr = {C::eTEC_NomRepertoireVide};
  const std::string repertoire = AVerifier.Contient(V::eTAV_NomFichierComplet)
                                     ? PartieRepertoire(ANomFichierCompletOuRepertoire)
                                     : ANomFichierCompletOuRepertoire;
  if (repertoire.empty()) return;
  try {
    const std::vector<std::string> dossiers = DossiersBasesServeur();
    const std::string chemin = CheminDansDossiers(repertoire, dossiers);
    if (chemin.empty()) {
      // A folder outside the base folders gets the general error, without saying whether it
      // exists.
      ACptr = {C::eTEC_ErreurLorsDuTraitement};
      return;
    }
    // A copy, because the flags are edited below while the parameter is constant.
    TypesExisteAVerifier verifier = AVerifier;
    // Starts from the unfavourable answer; it is withdrawn only when the folder is found, or is
    // created and then seen to exist.
    ACptr = {C::eTEC_RepertoireNotExiste};
    if (TDirectory::Exists(chemin)) {
      ACptr = {};
      if (verifier.Contient(V::eTAV_ExisteFichier)) {
        // The full name is resolved on its own: the file may be a link that leads out of a folder
        // that was accepted.
        const std::string fichier = CheminDansDossiers(ANomFichierCompletOuRepertoire, dossiers);
        if (fichier.empty() || !TFile::Exists(fichier)) ACptr.Inclure(C::eTEC_FichierNotExiste);
      }
    } else if (verifier.Contient(V::eTAV_CreerRepertoire)) {
      if (TDirectory::CreateDirectory(chemin) && TDirectory::Exists(chemin)) ACptr.Exclure(C::eTEC_RepertoireNotExiste);
    }
    // This flag decides the local test by itself and overrides the caller's eTAV_Local: in service
    // mode a path that is not UNC must be local, and in the other cases the test is dropped.
    if (verifier.Contient(V::eTAV_UNCOuLocalSiEnServiceWindows)) {
      verifier.Exclure(V::eTAV_UNCOuLocalSiEnServiceWindows);
      if (EnService() && !TFile::EstCheminUNC(repertoire))
        verifier.Inclure(V::eTAV_Local);
      else
        verifier.Exclure(V::eTAV_Local);
    }
    // The UNC form is looked for in the name as the client wrote it, the remote disk on the
    // resolved path.
    if (verifier.Contient(V::eTAV_Local) && (TFile::EstCheminUNC(repertoire) || TNvPartition::EstDisqueDistant(chemin)))
      ACptr.Inclure(C::eTEC_NotLocal);
    // Tested only on an existing folder, so a missing one is reported as missing and not also as
    // unwritable.
    if (verifier.Contient(V::eTAV_DroitReelDEcrire) && TDirectory::Exists(chemin) &&
        !TFile::DroitReelDEcrireDansRepertoire(chemin))
      ACptr.Inclure(C::eTEC_PasDroitEcriture);
  } catch (...) {
    // Adds to what was already found, so the earlier findings are still returned.
    ACptr.Inclure(C::eTEC_ErreurLorsDuTraitement);
  }
}

void TServiceInfosFichiersServeur::NomExecutable(std::string& AParamStr0) {
  std::error_code erreur;
  // On Linux this link leads to the running program's file, whatever the command line or current
  // folder. An error gives an empty name.
  const fs::path programme = fs::canonical("/proc/self/exe", erreur);
  AParamStr0 = erreur ? std::string() : programme.string();
}

// Both names must resolve inside the base folders before the change is requested.
void TServiceInfosFichiersServeur::ChangerBaseServeurEnService(std::string ANomFichierCompletACharger,
                                                               std::string ANomFichierSeulOuCompletAEnregistrerSous) {
  // Both names inside the base folders: a name alone is in the first one.
  const std::vector<std::string> dossiers = DossiersBasesServeur();
  const std::string charger = CheminDansDossiers(ANomFichierCompletACharger, dossiers);
  std::string enregistrer = ANomFichierSeulOuCompletAEnregistrerSous;
  // With "/srv/bases/" as first folder, "copie" becomes "/srv/bases/copie". The plain
  // concatenation relies on the trailing delimiter that DossiersBasesServeur adds. An empty name
  // is left empty and is refused below.
  if (!enregistrer.empty() && enregistrer.find('/') == std::string::npos && !dossiers.empty())
    enregistrer = dossiers.front() + enregistrer;
  // The completed name is checked like any other, so a bare ".." does not pass: it resolves to the
  // parent folder, outside the list.
  enregistrer = CheminDansDossiers(enregistrer, dossiers);
  IPtr<IChangementBaseServeur> changement =
      Supports<IChangementBaseServeur>(TSingletonDictionnaireExtensions::GetExtension(IChangementBaseServeur::IID));
  // The tests stop at the first failure, so ChangerBase is called only with two accepted paths and
  // a registered handler. Every failure raises the same message, which does not tell the client
  // the cause.
  if (charger.empty() || enregistrer.empty() || !changement || !changement->ChangerBase(charger, enregistrer))
    throw Exception(MsgActionRefuseeParLeServeur);
}

}  // namespace nv
