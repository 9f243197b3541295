// The product's user bases and logged-in user (see bases_utilisateurs_zyv.h).
#include "users/bases_utilisateurs_zyv.h"

#include <algorithm>
#include <utility>

#include "core/extensions.h"
#include "kernel/identifiants_cryptes.h"

namespace nv {

namespace {

// Logs the supervisor in on the application or on an opened database, keeps the rights of the
// logged-in user current, and answers what the administration screens may do with the users base.
// Both bases give their parent the factory from Classe(), so the users they create recompute their
// rights when announced, switched or refreshed. A supervisor login first settles a status, then
// hands it to AjouterLoginSuperviseur or FinLoginDialogSPR, refusals included. The administration
// answers combine the rights object of the current work with TBasesUtilisateurs, both fetched
// afresh at each call rather than kept.
inline constexpr int32_t NbEssaisMotDePasseSuperviseur = 3;

// The operator's rights object: the one registered, never a remote call's.
IPtr<IDroitDeZYV> DroitsOperateur() {
  return Supports<IDroitDeZYV>(TSingletonDictionnaireExtensions::GetExtension(IDroitDeZYV::IID));
}

}  // namespace

IPtr<IAdministrationBaseUtilisateur> GetExtensionAdministrationBaseUtilisateur() {
  return Supports<IAdministrationBaseUtilisateur>(
      TSingletonDictionnaireExtensions::GetExtension(IAdministrationBaseUtilisateur::IID));
}

TypeStatutConnection StatutLoginLocalSuperviseur(bool AEnConsultation) {
  TypeUtilisateur superviseur;
  if (TBasesUtilisateurs::UtilisateurSPR(superviseur) == 0) return NonAutorise;
  return TBaseUtilisateur::LoginDirectLocal(superviseur.LoginUtilisateur, AEnConsultation);
}

// ---- logged-in user ---------------------------------------------------------------------------------

TInfoUtilisateurLogueOperateur::~TInfoUtilisateurLogueOperateur() = default;

// The lambda captures nothing, so the factory can outlive whoever asked for it; the base and the
// login details reach it as arguments at each creation.
TypeClasseInfoUtilisateurLogue TInfoUtilisateurLogueOperateur::Classe() {
  return [](TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos) -> TInfoUtilisateurLogue* {
    return Creer<TInfoUtilisateurLogueOperateur>(ABase, AInfos);
  };
}

// The parent goes first: MettreAJourDroits reads the login state, which must already be settled.
void TInfoUtilisateurLogueOperateur::SignalerLogin() {
  TInfoUtilisateurLogue::SignalerLogin();
  MettreAJourDroits();
}

// Same order as in SignalerLogin: the rights depend on ConnexionObtenue(), read after the parent
// has made the switch.
void TInfoUtilisateurLogueOperateur::BasculeConsult(bool AbModification) {
  TInfoUtilisateurLogue::BasculeConsult(AbModification);
  MettreAJourDroits();
}

// Builds a new TInfoUtilisateurLogueZyV from two sets of facts: who the user is (source) and under
// which connection and mode he works (contexte). Nothing is patched in the old object, so a
// pointer obtained from Droits() dangles after the next update.
void TInfoUtilisateurLogueOperateur::MettreAJourDroits() {
  TSourceDroitsInitiaux source;
  source.Reussi = Reussi();
  source.Enseignant = IsEnseignant();
  // A failed login never counts as supervisor, whatever IsSuperUtilisateur() would answer.
  source.Superviseur = source.Reussi && IsSuperUtilisateur();
  TypeGroupeUtilisateurs groupe;
  // A teacher gets no group, and a user for whom no group is found leaves source.Groupe as it was
  // constructed.
  if (!source.Enseignant && GetGroupeUtilisateursUtilisateurConnecte(NumeroMonoProfil(), groupe)) {
    TSourceDroitsInitiaux::TGroupe g;
    g.Genre = groupe.Autorisations;
    // The two arrays are sized independently, so the copy stops at the shorter one; bytes of
    // g.Droits beyond it keep their initial value.
    std::copy_n(groupe.Droits.begin(), std::min(groupe.Droits.size(), g.Droits.size()), g.Droits.begin());
    source.Groupe = g;
  }
  TContexteDroitsEffectifs contexte;
  contexte.Statut = ConnexionObtenue();
  contexte.NumeroAccesBaseConsult = FInfosLoginUtilisateur.NumeroAccesBaseConsult;
  // Slots below IxBaseUtilisateurPartagee count as opened databases.
  contexte.BaseDeDonnees = FIxBaseUtilisateurPorteuse < IxBaseUtilisateurPartagee;
  TBaseXiUtilisateurs* base = TBasesUtilisateurs::BaseXiUtilisateurs();
  contexte.ModeMono = base && base->Mode() == modeMono;
  // The mode in force follows the status: a refreshed login keeps the exclusive mode it knew.
  if (FDroits) contexte.ModeExclusif = FDroits->Contexte().ModeExclusif;
  // May be null when nothing is registered; the raw pointer is handed on as it is. The exclusive
  // mode has to be read from the old FDroits before the assignment below destroys it.
  IPtr<IDroitDeZYV> droits = DroitsOperateur();
  FDroits =
      std::make_unique<TInfoUtilisateurLogueZyV>(source, LoginUtilisateurConnecte(), NumeroEnseignant(), droits.get());
  FDroits->SignalerLogin(contexte);
}

// ---- application user base ------------------------------------------------------------------------

TBaseUtilisateurDApplicationZYV::TBaseUtilisateurDApplicationZYV(TSaisieMotDePasseSuperviseur ASaisie)
    : TBaseUtilisateurDApplication(TInfoUtilisateurLogueOperateur::Classe()), FSaisie(std::move(ASaisie)) {
  // Removing before adding makes the newest instance the registered one when another was there
  // already.
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationBaseUtilisateur::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationBaseUtilisateur::IID,
                                                     static_cast<IAdministrationBaseUtilisateur*>(this));
}

TBaseUtilisateurDApplicationZYV::~TBaseUtilisateurDApplicationZYV() {
  IPtr<IInterface> enregistree = TSingletonDictionnaireExtensions::GetExtension(IAdministrationBaseUtilisateur::IID);
  // Unregisters only itself: if a second base was built meanwhile, the entry is that one's and
  // must stay. Both sides are compared as IInterface pointers, since the address of an interface
  // subobject can differ from that of the object.
  if (enregistree.get() == static_cast<IInterface*>(static_cast<IAdministrationBaseUtilisateur*>(this))) {
    // Gives up the local reference before the registry entry is removed.
    enregistree = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationBaseUtilisateur::IID);
  }
}

// Tries the administration interface first, then whatever the parent offers.
bool TBaseUtilisateurDApplicationZYV::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IAdministrationBaseUtilisateur>(this, iid, obj) ||
         TBaseUtilisateurDApplication::ObtenirInterface(iid, obj);
}

// A refusal is recorded too: AjouterLoginSuperviseur receives NonAutorise when there is no
// supervisor.
TInfoUtilisateurLogue* TBaseUtilisateurDApplicationZYV::LoginDirectSPRAppli(bool AEnConsultation) {
  const TypeStatutConnection statut = StatutLoginLocalSuperviseur(AEnConsultation);
  TInfoUtilisateurLogue* info = AjouterLoginSuperviseur(statut);
  if (statut != NonAutorise && AEnConsultation) info->SetConnexionDemandee(DemandeConsult);
  return info;
}

// The status starts as a refusal and is raised in two cases: a supervisor exists and the call is
// silent, or the prompt answers true. No supervisor, no prompt function or an empty stored
// password all end as NonAutorise.
TInfoUtilisateurLogue* TBaseUtilisateurDApplicationZYV::LoginDialogSPR(bool AVerifMDPSeulement,
                                                                       const std::string& AStrMessage,
                                                                       bool ASilencieuxEtPasse) {
  TypeStatutConnection statut = NonAutorise;
  TypeUtilisateur superviseur;
  if (TBasesUtilisateurs::UtilisateurSPR(superviseur) != 0) {
    statut = AutoriseModif;
    if (!ASilencieuxEtPasse) {
      statut = NonAutorise;
      const TypeMotDePasseCrypte attendu = superviseur.MotDePasse;
      // An empty password would let anyone in: it never passes the prompt.
      if (FSaisie && !MotDePasseCrypteVersChaine(attendu).empty()) {
        // Compared as stored passwords are: enciphered the same way, deciphered, case ignored.
        auto verifier = [&attendu](const std::string& ASaisie) {
          // An empty entry is refused before any comparison. The lambda holds attendu by
          // reference, so the prompt must not keep it after returning.
          return !ASaisie.empty() && MotsDePasseCryptesEgaux(attendu, MotDePasseCrypteDe(ASaisie));
        };
        if (FSaisie(AStrMessage, LoginCrypteVersChaine(superviseur.LoginUtilisateur), verifier,
                    NbEssaisMotDePasseSuperviseur))
          statut = AutoriseModif;
      }
    }
  }
  return FinLoginDialogSPR(AVerifMDPSeulement, statut);
}

bool TBaseUtilisateurDApplicationZYV::AdministrationParSPR() {
  IPtr<IDroitDeZYV> droits = GetExtensionDroitDeZYV();
  return droits && droits->EstSuperviseur();
}

// Without a rights object the answer is true, the reverse of the other queries here: nothing can
// be edited, so the non-editable colour applies.
bool TBaseUtilisateurDApplicationZYV::AvecCouleurNonEditable() {
  IPtr<IDroitDeZYV> droits = GetExtensionDroitDeZYV();
  return !droits || droits->NePeutPasModifier(TypeDroitQuoi::DQ_NonGere);
}

bool TBaseUtilisateurDApplicationZYV::Modifiable() {
  IPtr<IDroitDeZYV> droits = GetExtensionDroitDeZYV();
  return droits && droits->PeutModifier(TypeDroitQuoi::DQ_UtilisateursServeur);
}

// The server profile stays read-only even for someone who may modify everything else.
bool TBaseUtilisateurDApplicationZYV::Modifiable(TypeEnumTableDeBaseUtilisateur ATableBaseUtilisateur) {
  return Modifiable() && ATableBaseUtilisateur != tbuProfilServeur;
}

// Goes from the general to the particular: right, table, article, then display. Users and groups
// must also be accepted by their own index; an assignment has no such test. Ending on Affichable
// keeps the guest from being modified.
bool TBaseUtilisateurDApplicationZYV::Modifiable(const TypeArticleBaseUtilisateur& AArticle) {
  if (!Modifiable(AArticle.TableBaseUtilisateur)) return false;
  TBaseXiUtilisateurs* base = TBasesUtilisateurs::BaseXiUtilisateurs();
  if (AArticle.TableBaseUtilisateur == tbuUtilisateur &&
      (!base || !base->FXiUtilisateur || !base->FXiUtilisateur->EstModifiable(AArticle.NumeroArticle)))
    return false;
  if (AArticle.TableBaseUtilisateur == tbuGroupeUtilisateurs &&
      (!base || !base->FXiGroupeUtilisateurs || !base->FXiGroupeUtilisateurs->EstModifiable(AArticle.NumeroArticle)))
    return false;
  return Affichable(AArticle);
}

bool TBaseUtilisateurDApplicationZYV::Affichable(const TypeArticleBaseUtilisateur& AArticle) {
  IPtr<IDroitDeZYV> droits = GetExtensionDroitDeZYV();
  if (!droits || !droits->PeutVoir(TypeDroitQuoi::DQ_UtilisateursServeur)) return false;
  // The guest is never shown.
  return AArticle.TableBaseUtilisateur != tbuUtilisateur ||
         AArticle.NumeroArticle != TBasesUtilisateurs::UtilisateurInvite();
}

// Does not go through Affichable: the delete right is asked for alone, then the table's index
// decides. Without an open users base nothing can be deleted.
bool TBaseUtilisateurDApplicationZYV::Supprimable(const TypeArticleBaseUtilisateur& AArticle) {
  IPtr<IDroitDeZYV> droits = GetExtensionDroitDeZYV();
  if (!droits || !droits->PeutSupprimer(TypeDroitQuoi::DQ_UtilisateursServeur)) return false;
  TBaseXiUtilisateurs* base = TBasesUtilisateurs::BaseXiUtilisateurs();
  if (!base) return false;
  switch (AArticle.TableBaseUtilisateur) {
    case tbuProfilServeur: return false;
    case tbuUtilisateur: return base->FXiUtilisateur && base->FXiUtilisateur->EstSupprimable(AArticle.NumeroArticle);
    case tbuGroupeUtilisateurs:
      return base->FXiGroupeUtilisateurs && base->FXiGroupeUtilisateurs->EstSupprimable(AArticle.NumeroArticle);
    // An assignment follows its user: if assignment 7 belongs to user 3, the answer is whether
    // user 3 can be deleted. An assignment that cannot be read is refused.
    case tbuAffectationUtilisateur: {
      TypeAffectationUtilisateur affectation;
      if (!base->FXiAffectationUtilisateur || !base->FXiUtilisateur ||
          !base->FXiAffectationUtilisateur->TryGet(AArticle.NumeroArticle, affectation))
        return false;
      return base->FXiUtilisateur->EstSupprimable(affectation.NumeroUtilisateur);
    }
  }
  return false;
}

// Goes through the typed record because the defaults are defined on it; the kind is needed again
// for the conversion to bytes.
void TBaseUtilisateurDApplicationZYV::DroitsParDefaut(TypeGenreAutorisation AGenreAutorisation,
                                                      TypeOctetsDroits& ADroits) {
  TypeDroitsFonctionnelsZYV droits;
  DroitsParDefautDuGenreAutorisation(droits, AGenreAutorisation);
  DroitsVersOctets(droits, AGenreAutorisation, ADroits);
}

// ---- database user base ---------------------------------------------------------------------------

TInfoUtilisateurLogue* TBaseUtilisateurDeBaseZYV::LoginDialogSPR(bool AVerifMDPSeulement, const std::string&, bool) {
  return FinLoginDialogSPR(AVerifMDPSeulement, TBasesUtilisateurs::UtilisateurSPR() != 0 ? AutoriseModif : NonAutorise);
}

// Passing false asks for modification rather than consultation; the message is not used.
TInfoUtilisateurLogue* TBaseUtilisateurDeBaseZYV::LoginLocalBase(const std::string&) {
  return AjouterLoginSuperviseur(StatutLoginLocalSuperviseur(false));
}

}  // namespace nv
