// The merge and conversion commands of the Base menu (commandes_fusion.h).
#include "ui/server/commandes_fusion.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include <QCoreApplication>

#include "app/fenetres_attente.h"
#include "app/navigation_affichage.h"
#include "app/programme_serveur.h"
#include "core/erreur.h"
#include "core/extensions.h"
#include "core/journaux_evenements.h"
#include "core/textes_traduits.h"
#include "core/valeurs_session.h"
#include "exchange/merge/fusion_sur_copie.h"
#include "exchange/merge/options_fusion.h"
#include "exchange/merge/rafraichissement_fusion.h"
#include "exchange/merge/rapport_fusion.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "ui/controls/dialogs/dialogue_fichiers.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/server/fiche_parametres_grille.h"
#include "ui/server/fiches_fusion.h"

namespace nv {

namespace fs = std::filesystem;

namespace {

// Runs the merge of a base file into the served base and the conversion of an old base, talking to
// the operator only through IDialoguesFusion. The exchange functions do the work and call back
// through TypeFenetresFusion for the options, the report, the refresh and the change of served
// base. A failure comes back as an IErreur, nil meaning success, and a standard exception is
// turned into one so that both kinds end the same way.
constexpr const char* CleTitreFusionImpossible = "WinFusionImpossible";

std::string ChoisirBase(const std::string& ANomPropose, const std::string& AFiltre) {
  // The proposed path is split in two: "/bases/a.zyv" opens the dialog on folder "/bases" with the
  // name "a.zyv". The variable nom carries the proposal in and the chosen file out, and a cancel
  // gives an empty string whatever was proposed.
  std::string nom = ANomPropose.empty() ? std::string() : fs::path(ANomPropose).filename().string();
  const std::string dossier = ANomPropose.empty() ? std::string() : fs::path(ANomPropose).parent_path().string();
  return TNvDialogueFichiers::ChoisirFichier(nom, AFiltre, "zyv", dossier, std::string(), {}, {}) ? nom : std::string();
}

// The operator's windows of the command under way, which the run's messages go to.
IDialoguesFusion* GDialoguesFusionEnCours = nullptr;

void InformerDialogues(const std::string& AMessage, const std::string& ATitre) {
  if (GDialoguesFusionEnCours) GDialoguesFusionEnCours->Informer(AMessage, ATitre);
}

void Journaliser(const std::string& ATexte) {
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement("Application", PrioriteAnomalie, ATexte, std::string(), 1);
}

}  // namespace

std::string TDialoguesFusionFenetres::ChoisirBaseAFusionner(const std::string& ANomPropose) {
  return ChoisirBase(ANomPropose, TexteTraduit(CleFiltreFusion));
}

std::string TDialoguesFusionFenetres::ChoisirBaseAConvertir(const std::string& ANomPropose) {
  return ChoisirBase(ANomPropose, TexteTraduitOuDefaut("FicZipFichiersZyv", "Fichiers de base") + " (*.zyv)|*.zyv");
}

bool TDialoguesFusionFenetres::ChoisirOptions(TVueChoixOptionsFusion& AVue) {
  TFicheChoixOptionsFusion fiche(AVue);
  return fiche.exec() == QDialog::Accepted;
}

// The form only chooses the grid: the conversion makes the new base itself, under a hidden name.
bool TDialoguesFusionFenetres::ChoisirGrille(TModeleParametresGrille& AModele) {
  TFicheParametresGrille forme(AModele);
  forme.ChoisirFichier = [](std::string&) { return true; };
  forme.CreerBase = [](const std::string&, const TypeParametresGrilleNouvelleBase&, std::string&) { return true; };
  return forme.exec() == QDialog::Accepted;
}

void TDialoguesFusionFenetres::AfficherRapport(const TRapportFusion& ARapport) {
  TFicheRapportFusion fiche(ARapport);
  fiche.exec();
}

void TDialoguesFusionFenetres::Informer(const std::string& ATexte, const std::string& ATitre) {
  AfficherMessageSkinne(true, ATexte, ATitre, TZyVMsgDlgType::MDTAlerte, TZyVMsgDlgButtons{TZyVMsgDlgBtn::MDBOK});
}

namespace {

// The change of the served base loads its file when the loop next turns, from a copy of its own: the
// hidden copy goes once it is loaded, by an event posted after the change's.
bool ChangerBaseServie(const std::string& ACopie, const std::string& AFichierServi) {
  IPtr<IChangementBaseServeur> changement =
      Supports<IChangementBaseServeur>(TSingletonDictionnaireExtensions::GetExtension(IChangementBaseServeur::IID));
  // Without the extension, or when it refuses the change, the copy is not deleted here.
  if (!changement || !changement->ChangerBase(ACopie, AFichierServi)) return false;
  // The lambda runs after this function has returned, so it holds its own copy of the path. The
  // removal takes an error code because an exception must not leave an event handler, and a file
  // that cannot be removed is passed over.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [ACopie] {
        std::error_code code;
        fs::remove(ACopie, code);
      },
      Qt::QueuedConnection);
  return true;
}

}  // namespace

bool LancerFusionDeBase(IDialoguesFusion& ADialogues, TNetBase* ABaseServie) {
  TNetBase* servie = ABaseServie ? ABaseServie : ListeNetBasesGlobale()->GetNetBase(RangBaseCourante(), nullptr);
  if (!servie) return false;
  const std::string fichier = ADialogues.ChoisirBaseAFusionner(servie->GetNomBase());
  if (fichier.empty()) return false;
  if (EstFichierStructurePrevisionnel(fichier)) {
    ADialogues.Informer(TexteTraduit(MsgFusionPrevisionnel), TexteTraduit(CleTitreFusionImpossible));
    return false;
  }
  TypeParametreZYVFusion options;
  InitialiserParametreZYVFusion(options);
  std::unique_ptr<TRapportFusion> rapport;
  // Tells a refusal in the options step from a real failure: both come back as an error, but the
  // operator must not be told again of the first.
  bool refusTenu = false;
  TypeFenetresFusion fenetres;
  fenetres.Information = &InformerDialogues;
  // Makes ADialogues the target of InformerDialogues until the function returns, by whatever path.
  // The destructor puts back the former pointer, not nil, so a command started inside another
  // leaves the outer one its windows.
  struct TEnCours {
    explicit TEnCours(IDialoguesFusion& A) : FPrecedent(std::exchange(GDialoguesFusionEnCours, &A)) {}
    ~TEnCours() { GDialoguesFusionEnCours = FPrecedent; }
    IDialoguesFusion* FPrecedent;
  } enCours(ADialogues);
  fenetres.ChoixOptions = [&](TFusionBasesZYV& AFusion, TypeParametreZYVFusion& AOptions) {
    const bool ok = ChoisirOptionsFusion(AFusion, AOptions,
                                         [&](TVueChoixOptionsFusion& AVue) { return ADialogues.ChoisirOptions(AVue); });
    refusTenu = !ok;
    return ok;
  };
  // The report is made while the merge has both bases at hand, but it is kept outside the callback
  // because it is completed in ApresFusion and shown once the merge has returned.
  fenetres.CreationRapport = [&](TFusionBasesZYV& AFusion) {
    rapport = std::make_unique<TRapportFusion>(*AFusion.NetBaseDest(), *AFusion.NetBaseSrc(), options, false);
  };
  fenetres.ApresFusion = [&](TFusionBasesZYV& AFusion) {
    if (rapport) rapport->ActualiserApresConversion(options);
    RafraichirApresFusion(AFusion.BaseZyvDest());
    // The period update is made only for a merge whose contexts include cfAvecPeriode, and after
    // the general refresh.
    if (options.ContextesFusion.Contient(cfAvecPeriode)) MettreAJourSurChangementPeriodes(AFusion.BaseZyvDest(), true);
  };
  fenetres.Changement = &ChangerBaseServie;
  IPtr<IErreur> erreur;
  // An exception caught here becomes an ordinary error, so the display reload, the message and the
  // release of the option lists below still take place.
  try {
    Patienter(TexteTraduit(CleFusionEnCours),
              [&] { erreur = FusionnerBaseSurCopie(*servie, fichier, options, fenetres); });
  } catch (const std::exception& e) {
    erreur = NouvelleErreur(e.what());
  }
  RechargerAffichageCourant();
  const bool reussie = !erreur;
  if (reussie && rapport) ADialogues.AfficherRapport(*rapport);
  // The failure is journalled and shown only if the operator has not already met it: a refused
  // options step sets refusTenu, and the conformity refusal is recognised by comparing its message
  // text with MsgErreurAvantFusionner.
  if (erreur && !refusTenu && erreur->GetMessage() != MsgErreurAvantFusionner) {
    Journaliser(erreur->GetMessage());
    ADialogues.Informer(erreur->GetMessage(), TexteTraduit(CleTitreFusionImpossible));
  }
  LibererListesParametreZYVFusion(options);
  // True says that the merge was attempted: a failure or a cancelled options window also ends
  // here. False is kept for the earlier exits, which are no served base, no file chosen or a
  // forecast file.
  return true;
}

// Journals a failure but does not show it: the reason is returned and the caller decides how to
// tell the operator. An empty string means success, so the missing served base needs a text of its
// own.
std::string ConvertirBaseChoisie(const std::string& AFichierAncien, IDialoguesFusion& ADialogues,
                                 TNetBase* ABaseServie) {
  TNetBase* servie = ABaseServie ? ABaseServie : ListeNetBasesGlobale()->GetNetBase(RangBaseCourante(), nullptr);
  if (!servie) return MsgConversionIndisponible;
  TypeParametreZYVFusion options;
  InitialiserParametreZYVFusion(options);
  TypeFenetresFusion fenetres;
  fenetres.Information = &InformerDialogues;
  fenetres.Changement = &ChangerBaseServie;
  const TFicheGrilleModale fiche = [&](TModeleParametresGrille& AModele) { return ADialogues.ChoisirGrille(AModele); };
  IPtr<IErreur> erreur;
  try {
    erreur = ConvertirBaseSurCopie(*servie, AFichierAncien, fiche, options, fenetres);
  } catch (const std::exception& e) {
    erreur = NouvelleErreur(e.what());
  }
  // Released before the result is examined, so that success and failure both free the lists.
  LibererListesParametreZYVFusion(options);
  if (!erreur) return {};
  Journaliser(erreur->GetMessage());
  return erreur->GetMessage();
}

bool ConvertirBase(IDialoguesFusion& ADialogues, TNetBase* ABaseServie) {
  const std::string fichier = ADialogues.ChoisirBaseAConvertir(CheminDerniereBase(".zyv", std::string(), false));
  if (fichier.empty()) return false;
  // Filled by reference inside the wait window's function and read just after it, to choose both
  // the message and the result.
  std::string raison;
  Patienter(TexteTraduit(CleConversionEnCours),
            [&] { raison = ConvertirBaseChoisie(fichier, ADialogues, ABaseServie); });
  RechargerAffichageCourant();
  if (!raison.empty()) ADialogues.Informer(raison, TexteTraduit(CleTitreFusionImpossible));
  return raison.empty();
}

}  // namespace nv
