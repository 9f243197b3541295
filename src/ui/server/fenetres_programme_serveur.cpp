// The windows of the windowed server program: the supervisor's first password, the main window.
#include "ui/server/fenetres_programme_serveur.h"

#include <string>
#include <utility>

#include "core/erreur.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "kernel/options_verification.h"
#include "kernel/verificateurs.h"
#include "serveur/reseau_programme.h"
#include "ui/server/fenetres_composant_serveur.h"
#include "ui/server/form_serveur_principal.h"

namespace nv {

namespace {

TVerificateurBase* VerificateurBaseCourante() {
  TNetBase* netBase = NetBaseDeRang(RangBaseCourante());
  return netBase ? netBase->Verifiable() : nullptr;
}

void CreerFenetres(IReseauServeurProgramme* AReseau, IBaseServeurProgramme* ABase,
                   std::function<void()> ADemanderArret) {
  // varies: the network side comes from the extension registry, the program's own or a test's.
  auto* reseau = dynamic_cast<TReseauServeurProgramme*>(AReseau);
  if (!reseau || !reseau->Serveur())
    throw Exception("Le serveur n'écoute pas : la fenêtre principale ne peut être créée");
  if (!MotDePasseSPRNonVide()) {
    TFenetresOperateurServeur fenetres(*reseau->Serveur(), reseau->ParametreSecurite());
    fenetres.ChangerMotDePasse();
  }
  TContexteFormServeurPrincipal contexte;
  contexte.Serveur = reseau->Serveur();
  contexte.ParametresSecurite = reseau->ParametreSecurite();
  if (ABase) contexte.NomFichierBase = [ABase] { return ABase->NomFichier(); };
  contexte.Commandes[TypeCommandeOperateur::VerifierBase] = &BasculerVerificationBaseCourante;
  contexte.Commandes[TypeCommandeOperateur::CorrigerBase] = &CorrigerBaseCourante;
  contexte.SurQuitter = std::move(ADemanderArret);
  CreerFichesApplication(std::move(contexte))->show();
}

}  // namespace

void BasculerVerificationBaseCourante() {
  if (TVerificateurBase* arbre = VerificateurBaseCourante())
    arbre->SetVerificationActive(!arbre->GetVerificationActive());
}

void CorrigerBaseCourante() {
  TVerificateurBase* arbre = VerificateurBaseCourante();
  if (!arbre) return;
  arbre->SetVerificationActive(true);
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(
      TypeOptionsVerification{OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}, false));
  // The report was shown as the run went (its messages): what it answers is released unread.
  arbre->Verifier(options.get());
}

TFenetresServeurProgramme FenetresServeurProgramme() {
  TFenetresServeurProgramme fenetres;
  fenetres.CreerFichesApplication = &CreerFenetres;
  fenetres.LibererFichesApplication = [] { LibererFichesApplication(); };
  return fenetres;
}

}  // namespace nv
