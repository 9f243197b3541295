/*
 * Prepares the mail that sends a ZYV base to the support service, by specialising
 * TCourrierAssistance. Init gathers the client number, the versions, the contact address and the
 * file filter; PreparerBasePourEnvoi settles which file goes out, and AjouterBaseAuZip archives
 * it, straight from the loaded base when its flag is set. FNomBase is the shared state: it names
 * the file to send and moves to the temporary copy once that copy has succeeded. The extension
 * registered at the end launches the same mail through an interface.
 */
#include "exchange/merge/courrier_assistance_zyv.h"

#include <filesystem>

#include "app/application_commune.h"
#include "app/application_norvane.h"
#include "app/fenetres_attente.h"
#include "app/information_application.h"
#include "app/programme_serveur.h"
#include "core/erreur.h"
#include "core/extensions.h"
#include "core/journaux_evenements.h"
#include "core/objet_interfacable.h"
#include "core/registre.h"
#include "core/textes_traduits.h"
#include "engine/domain/parcours_articles.h"
#include "kernel/fichiers_partages.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "model/params/requetes_visu_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace fs = std::filesystem;

namespace {

TNetBase* BaseChargee() { return NetBaseDeRang(RangBaseCourante()); }

std::string RepertoireTempApplication() {
  TApplicationNorvane* application = TInstanceApplicationNorvane::Instance();
  // File names are appended directly to a directory like this one, hence the separator added to
  // the system's own temporary path.
  return application ? application->RepertoireUserTemp() : fs::temp_directory_path().string() + "/";
}

}  // namespace

std::string NumeroClientInstallation() {
  TRegistre registre;
  registre.SetRacine("Assistance");
  return registre.LireMachineClefStr("NumeroClient", std::string());
}

std::string AdresseServiceAssistance() {
  TRegistre registre;
  registre.SetRacine("Assistance");
  // The translated text serves as the default address when the machine key holds none.
  return registre.LireMachineClefStr("EMail", TexteTraduit("CourrierAssistanceEMailService"));
}

TCourrierAssistanceZYV::TCourrierAssistanceZYV() : TCourrierAssistance(RepertoireTempApplication()) {}
TCourrierAssistanceZYV::TCourrierAssistanceZYV(const std::string& ARepertoireTempUtilisateur)
    : TCourrierAssistance(ARepertoireTempUtilisateur) {}

std::string TCourrierAssistanceZYV::GetStrVersionLogiciel() { return VersionEnChaine(FVersionLogiciel, true, 4); }
std::string TCourrierAssistanceZYV::GetStrVersionBase() { return VersionEnChaine(FVersionBase, true, 4); }

std::string TCourrierAssistanceZYV::GetStrNomLogiciel() {
  IPtr<IInformationApplication> information = GetInformationApplication();
  // Without the information service, the name recorded in the software version is used, converted
  // from its ANSI form.
  return information ? information->GetNomApplication() : FVersionLogiciel.NomApplication.AnsiVersChaine();
}

void TCourrierAssistanceZYV::Init() {
  TCourrierAssistance::Init();
  FInformationClient.NumeroClient = NumeroClientInstallation();
  // Must come before ActualiserVersionBase, which compares the base's version with this one.
  FVersionLogiciel = VersionApplicationCourante();
  ActualiserVersionBase();
  FEMailContact = AdresseServiceAssistance();
  FExtensionBase = ".zyv";
  FEmplacementBaseParDefaut.clear();
  const std::string t = TexteTraduitOuDefaut("FicAffEnvoiBaseAssistanceBases", "Bases");
  // The filter alternates labels and patterns separated by bars, as in "Bases ZYV (*.zyv)|*.zyv".
  FFiltreRecherche = t + " ZYV (*.zyv)|*.zyv|" + t + " ZYV (*.bak)|*.bak|" + t + " ZYV (*.tmp)|*.tmp";
}

void TCourrierAssistanceZYV::ActualiserVersionBase() {
  ReinitialiserVersionBase();
  TNetBase* base = BaseChargee();
  // Only an empty name is filled in, so a file already chosen is kept.
  if (base && FNomBase.empty()) FNomBase = NomBaseDeRang(RangBaseCourante());
  FNomEtablissement.clear();
  if (base) {
    if (TBaseXiZYV* xi = BaseZyvCourante(); xi && xi->FEtablissementBase && xi->FRequetesVisuEtablissementBase)
      FNomEtablissement = xi->FRequetesVisuEtablissementBase->StrNom(xi->FEtablissementBase->NumeroPrincipal());
    FVersionBase = base->GetVersion();
  }
  // The base's version is worth mentioning only when it is known (NoVersion other than 0) and
  // differs from the software's.
  FAvecVersionBase = FVersionBase.NoVersion != 0 && !VersionsEgales(FVersionBase, FVersionLogiciel, 4);
}

bool TCourrierAssistanceZYV::CreerCopieBaseChargee() {
  TNetBase* base = BaseChargee();
  if (!base) return false;
  // The copy keeps the base's file name without its directory: /data/ecole.zyv becomes ecole.zyv
  // in the temporary directory.
  const std::string copie = FRepertoireTemp + fs::path(NomBaseDeRang(RangBaseCourante())).filename().string();
  IPtr<IErreur> erreur;
  // The callback captures erreur by reference and erreur is tested right after, so the copy must
  // be finished when Patienter returns.
  Patienter(TexteTraduitOuDefaut("WinMenusCommunsCopieDeLaBasePourEnvoi", "Copie de la base pour l'envoi"),
            [&] { base->EnregistrerUneCopieSous(copie, TNetBase::ExtensionsIgnorees(), true, false, false, erreur); });
  if (erreur) {
    AfficherMessageOperateur(std::string(),
                             TexteTraduitOuDefaut("WinMenusCommunsCopieDeLaBasePourEnvoiImpossible",
                                                  "La copie de la base pour l'envoi est impossible."),
                             TypeMessageOperateur::Alerte);
    return false;
  }
  // Changed only after success; a failed copy leaves the previous name in place.
  FNomBase = copie;
  return true;
}

// Returns false when the copy it needs fails. The base in memory is saved to a copy; a file other
// than the loaded base goes as it is; the loaded base's own file is either zipped through the
// base, with ABaseChargee true, or copied first when it is open in exclusive mode.
bool TCourrierAssistanceZYV::PreparerBasePourEnvoi(bool AEnvoiBaseEnMemoire, bool& ABaseChargee) {
  ABaseChargee = false;
  if (AEnvoiBaseEnMemoire) return CreerCopieBaseChargee();
  TNetBase* base = BaseChargee();
  if (!base || FNomBase != NomBaseDeRang(RangBaseCourante())) return true;  // another base's file
  if (base->ModeOuvertureFichier() != GOF_LectureEcritureExclusive) {
    ABaseChargee = true;
    return true;
  }
  const std::string copie = FRepertoireTemp + fs::path(FNomBase).filename().string();
  IPtr<IErreur> erreur;
  // Unlike CreerCopieBaseChargee, a failure here shows no message and is reported only by the
  // result.
  base->CopierBase(copie, TNetBase::ExtensionsIgnorees(), true, false, erreur);
  if (erreur) return false;
  FNomBase = copie;
  return true;
}

bool TCourrierAssistanceZYV::AjouterBaseAuZip(TCompresseurZip& ACompresseur, bool ABaseChargee) {
  TNetBase* base = BaseChargee();
  // The base is tested again because the flag alone does not prove that one is still loaded;
  // without one, the parent's method takes over with the flag off.
  if (ABaseChargee && base) return base->ZipperBase(&ACompresseur, TNetBase::ExtensionsIgnorees(), true, false);
  return TCourrierAssistance::AjouterBaseAuZip(ACompresseur, false);
}

// Returns an empty name when there is no journal service or when a standard exception occurs, so
// such a failure does not reach the caller.
std::string TCourrierAssistanceZYV::FichierJournal() {
  try {
    IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
    std::string nom;
    if (journaux) journaux->GetNomFichier(TypeGenreJournalEvenement::GJE_HTML, nom);
    return nom;
  } catch (const std::exception&) {
    return {};
  }
}

bool TCourrierAssistanceZYV::Lancer(bool AEnvoiBaseEnMemoire) {
  TCourrierAssistanceZYV courrier;
  return LancerCourrierAssistance(courrier, AEnvoiBaseEnMemoire);
}

namespace {

class TAssistanceServeurProgramme : public TObjetInterfacable, public virtual IAssistanceServeurProgramme {
  NV_CLASSE(TAssistanceServeurProgramme, TObjetInterfacable)
 public:
  TAssistanceServeurProgramme() : TObjetInterfacable(true) {}
  // Passes false, so the mail starts from the base's file and not from a copy of the base in
  // memory.
  bool EnvoyerAssistance() override { return TCourrierAssistanceZYV::Lancer(false); }

 protected:
  // The class's own interface is tried first, then those of the parent.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAssistanceServeurProgramme>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

// Each call creates a new object. The cast hands the dictionary a pointer to the interface part,
// matching the IID it is filed under.
void EnregistrerAssistanceServeurProgramme() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IAssistanceServeurProgramme::IID,
      static_cast<IAssistanceServeurProgramme*>(Creer<TAssistanceServeurProgramme>()));
}

}  // namespace nv
