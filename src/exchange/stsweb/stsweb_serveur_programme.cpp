// The STS-Web viewer and export assistant of the program's headless forms (stsweb_serveur_programme.h).
#include "exchange/stsweb/stsweb_serveur_programme.h"

#include <chrono>

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "exchange/national/import_export.h"
#include "exchange/stsweb/assistant_stsweb.h"
#include "exchange/stsweb/visionneur_stsweb.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

using enum TypePageAssistantSTSWEB;

// The object has no fields: each call builds its viewer, or its engine and assistant, as locals,
// so one registered instance serves successive calls with nothing carried over.
class TSTSWebServeurProgramme : public TObjetInterfacable, public virtual ISTSWebServeurProgramme {
  NV_CLASSE(TSTSWebServeurProgramme, TObjetInterfacable)
 public:
  TSTSWebServeurProgramme() : TObjetInterfacable(true) {}

  bool Visionner(const std::string& AFichier, const std::string& AAssocie, std::vector<std::string>& APages,
                 std::string& ARaison) override {
    TVisionneurSTSWeb visionneur;
    IPtr<IErreurStatut> erreur;
    visionneur.FFichierAVisionner = AFichier;
    // An error set here skips both the association and the viewing below and comes out as ARaison.
    visionneur.FIsFichierImport = TVisionneurSTSWeb::isFichierImport(AFichier, erreur);
    if (!erreur && !AAssocie.empty()) {
      if (visionneur.FIsFichierImport) {
        ARaison = "Le fichier " + AFichier + " est un fichier d'import : aucune association possible";
        return false;
      }
      IPtr<IErreurStatut> erreurAssocie;
      // The roles are opposite: the viewed file must not be an import file, the associated one
      // must be. When the check itself fails, its own message replaces the general one.
      if (!TVisionneurSTSWeb::isFichierImport(AAssocie, erreurAssocie)) {
        ARaison = erreurAssocie ? erreurAssocie->GetMessage() : "Le fichier séléctionné n'est pas un fichier d'import";
        return false;
      }
      visionneur.FFichierImportAssocie = AAssocie;
    }
    if (!erreur) erreur = visionneur.Visionner({});
    if (erreur) {
      ARaison = erreur->GetMessage();
      return false;
    }
    APages = {visionneur.FPageMenu, visionneur.FPageDonnees};
    return true;
  }

  bool Assistant(const std::string& AFichier, int32_t AAttenteSecondes,
                 const std::function<void(const std::string&)>& ALigne) override {
    uint32_t principal = 0;
    if (!EtablissementPrincipalBaseCourante(principal)) {
      ALigne("Aucune base ouverte");
      return false;
    }
    // An empty path means sending to the service, any other means writing that file; the engine's
    // kind and the assistant's mode both follow from this one choice.
    const bool envoyer = AFichier.empty();
    const TypeTraitementGEP genre =
        envoyer ? TypeTraitementGEP::TG_AssistantSynchroSTS : TypeTraitementGEP::TG_ExporterAvecAssistant;
    sts::TImportExport moteur(genre);
    moteur.Exporter(TypeImportExport::IE_STSWEB, genre, principal, std::string());
    TAssistantExportSTSWEB assistant(moteur, principal);
    assistant.SetPourSynchroSTSWEB(envoyer);
    assistant.InitialiserPages();
    assistant.FFilePathToExport = AFichier;
    assistant.FParametresEnvoi = ParametresEnvoiSTSWEBInstalles();
    // At least one second is passed, because the wait object takes zero as no limit: 0 or -5
    // becomes 1. The time runs from this line, so the pages before the sending use it up too.
    IPtr<IAttenteRetourAsynchrone> attente =
        CreerAttenteRetourAsynchrone(std::chrono::seconds(AAttenteSecondes > 0 ? AAttenteSecondes : 1));
    assistant.FAttente = attente.get();
    const bool ok = Derouler(assistant, ALigne);
    moteur.LibererCompactagesCours();
    return ok;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<ISTSWebServeurProgramme>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  // The result is that of the last page alone: a run that printed findings on PA_CtrlMEF and went
  // on still returns true if the file is then written or sent. Pages that pass before the last
  // print nothing.
  static bool Derouler(TAssistantExportSTSWEB& AAssistant, const std::function<void(const std::string&)>& ALigne) {
    AAssistant.FormShow();
    // The bound makes the loop end even if the pages were to cycle; running out of turns counts as
    // a failure.
    for (int32_t tours = 0; tours < 64 && !AAssistant.Ferme(); ++tours) {
      const TDefinitionComportementPage* page = AAssistant.PageAffichee();
      if (!page) return false;
      const TypePageAssistantSTSWEB p = page->FPageAssistant;
      const bool derniere = p == PA_EcritureFichier || p == PA_EnvoieDonnees;
      if (AAssistant.EnEchec(p) || derniere) {
        if (!page->FTitre.empty()) ALigne(page->FTitre);
        for (const std::string& l : AAssistant.Constats(p)) ALigne(l);
      }
      if (derniere) return !AAssistant.EnEchec(p);
      const bool continuer = !AAssistant.EnEchec(p) ||
                             (p == PA_CtrlDate && AAssistant.Bouton(TypeGenreBoutonEtape::Suivant).Visible) ||
                             p == PA_CtrlMEF || p == PA_CtrlGroupe;
      if (!continuer) return false;
      const int32_t avant = AAssistant.PanelCourant();
      AAssistant.AllerALaPage(1);
      // A panel that did not change means the assistant refused to advance; trying again would
      // only print the same findings again.
      if (AAssistant.PanelCourant() == avant) return false;
    }
    return false;
  }
};

}  // namespace

void EnregistrerSTSWebServeurProgramme() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      ISTSWebServeurProgramme::IID, static_cast<ISTSWebServeurProgramme*>(Creer<TSTSWebServeurProgramme>()));
}

}  // namespace nv
