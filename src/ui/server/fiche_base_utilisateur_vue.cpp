// The users administration dialog's view-model (`TVueBaseUtilisateur`) and the changes of groups it
// makes through the users base's group service (fiche_base_utilisateur.h); the Qt form and the dialog
// are in fiche_base_utilisateur.cpp.
#include "ui/server/fiche_base_utilisateur.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/chaines.h"
#include "core/textes_traduits.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/proxies_services.h"
#include "kernel/transaction_gardee.h"
#include "kernel/verrouillage_base.h"
#include "users/instanciateur_base_utilisateurs.h"
#include "users/interfaces_services_utilisateurs.h"

namespace nv {

namespace {

void Information(const std::string& AMessage) { GetDialoguesOperateur()->AfficherInformation(AMessage); }

// The result is null when the users base extension is not available, so AppelGroupes and
// SupprimerGroupeUtilisateurs both test it before they use it.
TBaseXiUtilisateurs* BaseUTI() {
  IPtr<IGestionBaseUtilisateurs> gestion = GetExtensionGestionBaseUtilisateurs();
  return gestion ? gestion->GetBaseXiUTI() : nullptr;
}

// A missing service raises an exception instead of giving a null pointer, which lets callers use
// the result directly. It therefore has to be called inside a try block: AppelGroupes and
// SupprimerGroupeUtilisateurs turn the exception into false.
template <class I>
IPtr<I> Service(TBaseXiUtilisateurs& ABase) {
  IPtr<I> service;
  GetService(ABase.ListeProxies(), service);
  if (!service) throw std::runtime_error("service absent");
  return service;
}

// The call on the group service; false when it raises or the users base is missing.
template <class F>
bool AppelGroupes(F AAppel) {
  try {
    TBaseXiUtilisateurs* base = BaseUTI();
    if (!base) return false;
    // The service pointer is a temporary that lives until the end of this statement, so the
    // service is held for the whole of AAppel. AAppel must not keep the reference it receives.
    AAppel(*Service<IServiceGroupeUtilisateurs>(*base));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Number 0 means "no group" and is refused before the table is read. The callers use the result to
// compare the stored group with what is asked, and so avoid needless service calls.
bool LireGroupe(uint32_t ANumero, TypeGroupeUtilisateurs& AGroupe) {
  TXiGroupeUtilisateurs* table = GetTableGroupesUtilisateurs();
  return ANumero != 0 && table && table->TryGet(ANumero, AGroupe);
}

// A login that cannot be decrypted gives an empty text, so that one damaged record does not stop
// the list from being drawn: its row then shows the dash and the user's name alone.
std::string LoginBaseUtilisateur(const TypeAffichageBaseUtilisateur& A) {
  try {
    return LoginCrypteVersChaine(A.Article.Utilisateur.LoginUtilisateur);
  } catch (const std::exception&) {
    return {};
  }
}

// The array always has the full length of TypeOctetsDroits. ModifierDroitsGroupeUtilisateurs
// compares that length with the length of the stored rights and refuses a difference.
TByteDynArray VersTableau(const TypeOctetsDroits& ADroits) { return TByteDynArray(ADroits.begin(), ADroits.end()); }

std::string TexteLongGenre(TypeGenreAutorisation AGenre) {
  switch (AGenre) {
    case TypeGenreAutorisation::GA_Admin: return TexteGenreAdmin;
    case TypeGenreAutorisation::GA_Modif: return TexteGenreModif;
    default: return TexteGenreConsult;
  }
}

}  // namespace

// These short codes appear in the list's second column and in the title. Any kind other than
// GA_Admin and GA_Modif is shown as CONSULT, as in TexteLongGenre.
std::string TexteTypeGroupe(TypeGenreAutorisation AGenre) {
  switch (AGenre) {
    case TypeGenreAutorisation::GA_Admin: return "ADMIN";
    case TypeGenreAutorisation::GA_Modif: return "MODIF";
    default: return "CONSULT";
  }
}

// An unchanged name counts as a success and costs no service call. When the group cannot be read,
// the call is still made and the service decides.
bool ModifierNomGroupeUtilisateurs(uint32_t AGroupe, const std::string& ANom) {
  TypeGroupeUtilisateurs groupe;
  if (LireGroupe(AGroupe, groupe) && groupe.Nom == ANom) return true;
  return AppelGroupes([&](IServiceGroupeUtilisateurs& S) { S.ModifierNom(AGroupe, ANom); });
}

// Unlike the change of name, asking for the kind already stored returns false without a call, as
// does an administration group or one that cannot be read. For a stored GA_Modif, GA_Consult goes
// to the service while GA_Modif gives false.
bool ModifierAutorisationsGroupeUtilisateurs(uint32_t AGroupe, TypeGenreAutorisation AGenre) {
  TypeGroupeUtilisateurs groupe;
  if (!LireGroupe(AGroupe, groupe) || groupe.Autorisations == AGenre ||
      groupe.Autorisations == TypeGenreAutorisation::GA_Admin)
    return false;
  return AppelGroupes([&](IServiceGroupeUtilisateurs& S) { S.ModifierAutorisations(AGroupe, AGenre); });
}

// The new rights must have exactly as many bytes as the stored ones, and an administration group's
// rights are not changed here. Once these tests have passed, identical bytes give true without a
// call.
bool ModifierDroitsGroupeUtilisateurs(uint32_t AGroupe, const TByteDynArray& ADroits) {
  TypeGroupeUtilisateurs groupe;
  if (!LireGroupe(AGroupe, groupe) || groupe.Autorisations == TypeGenreAutorisation::GA_Admin ||
      groupe.Droits.size() != ADroits.size())
    return false;
  if (groupe.Droits == ADroits) return true;
  return AppelGroupes([&](IServiceGroupeUtilisateurs& S) { S.ModifierDroits(AGroupe, ADroits); });
}

// The service takes the switch and the delay together, so a caller that changes one must pass the
// current value of the other. The delay is in seconds here, whereas the dialog shows and reads
// minutes.
bool ModifierDeconnexionAutoGroupeUtilisateurs(uint32_t AGroupe, bool AActive, uint32_t ADelaiSecondes) {
  TypeGroupeUtilisateurs groupe;
  if (LireGroupe(AGroupe, groupe) && groupe.DeconnexionAuto == AActive && groupe.DelaiDeconnexion == ADelaiSecondes)
    return true;
  return AppelGroupes([&](IServiceGroupeUtilisateurs& S) {
    S.ModifierOptionsDeconnexionAutomatique(AGroupe, AActive, static_cast<int32_t>(ADelaiSecondes));
  });
}

// Deletes the group and, on request, the users assigned to it. The users are listed before
// anything is deleted, while the assignments still link them to the group. Users that
// EstSupprimable refuses are left out of the list and do not block the rest.
bool SupprimerGroupeUtilisateurs(uint32_t AGroupe, bool AAvecUtilisateurs) {
  try {
    TBaseXiUtilisateurs* base = BaseUTI();
    if (!base || !base->FXiAffectationUtilisateur || !base->FXiUtilisateur) return false;
    std::vector<uint32_t> utilisateurs;
    if (AAvecUtilisateurs)
      for (uint32_t a : base->FXiAffectationUtilisateur->NumerosArticlesDeGroupeUtilisateurNumero(AGroupe)) {
        const uint32_t u = base->FXiAffectationUtilisateur->Get(a).NumeroUtilisateur;
        // Two assignments to this group can name the same user, since an assignment also depends
        // on a profile. Without the search, that user would be passed twice to Supprimer, and a
        // refusal of the second call would undo the whole deletion.
        if (base->FXiUtilisateur->EstSupprimable(u) &&
            std::find(utilisateurs.begin(), utilisateurs.end(), u) == utilisateurs.end())
          utilisateurs.push_back(u);
      }
    // One transaction: a refused call leaves the group and every user as they were.
    TTransactionGardee transaction(*base, false);
    Service<IServiceGroupeUtilisateurs>(*base)->Supprimer(AGroupe);
    IPtr<IServiceUtilisateur> service = Service<IServiceUtilisateur>(*base);
    for (uint32_t u : utilisateurs) service->Supprimer(u);
    // Reached only if no deletion has raised. With five users, an exception on the third skips
    // this line and the function returns false.
    transaction.Valider();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// ---------------------------------------------------------------------------------------------------
// TVueBaseUtilisateur

TVueBaseUtilisateur::TVueBaseUtilisateur(TypeAffichage AAffichage, TEtatAdministration& AEtat,
                                         TQuestionOperateur AQuestion, std::function<void()> ABip)
    : FAffichage(AAffichage), FEtat(AEtat), FQuestion(std::move(AQuestion)), FBip(std::move(ABip)) {}

// Must run before the other methods that use the list: FInfosAffichage is created here and they
// dereference it without a test. It raises an exception when the administration interface or the
// current server profile is missing, so the caller has to be ready for a dialog that cannot open.
void TVueBaseUtilisateur::Initialiser() {
  FIAdminBU = GetExtensionAdministrationBaseUtilisateur();
  if (!FIAdminBU) throw std::runtime_error(MsgPasDInterfaceAdministration);
  FAdministrationParSPR = FIAdminBU->AdministrationParSPR();
  FLectureSeule = !FIAdminBU->Modifiable();
  FAvecCouleurNonEditable = FIAdminBU->AvecCouleurNonEditable();
  TInfosAffichageBaseUtilisateur::InitialiserAffichageEtArticleParDefaut(tbuProfilServeur,
                                                                         FAffichageProfilServeurCourant);
  // The profile's article is needed later on: it limits the search for assigned users and gives
  // the profile number under which Deplacer assigns a user.
  if (!TInfosAffichageBaseUtilisateur::GetArticleSiExiste(tbuProfilServeur, FIAdminBU->NomProfilServeurCourant(),
                                                          FAffichageProfilServeurCourant.Article))
    throw std::runtime_error(MsgPasDeProfilServeur);
  // The last argument is the opening level, 2 for an unfolded list and 1 for a folded one, as in
  // SetListeDeployee. It comes from FEtat, which belongs to the caller.
  FInfosAffichage = std::make_unique<TInfosAffichageBaseUtilisateur>(FIAdminBU, FAffichageProfilServeurCourant, 2,
                                                                     FEtat.ListeGroupesDeployee ? 2 : 1);
  // Both current rows are prepared before Actualiser is called, because it searches the list for
  // their articles when nothing is selected.
  FInfosAffichage->InitialiserAffichage(tbuGroupeUtilisateurs, FAffichageGroupeCourant);
  FInfosAffichage->InitialiserAffichage(tbuUtilisateur, FAffichageUtilisateurCourant);
  FInfosAffichage->ConstruireAffichage();
  Actualiser();
}

// A group row gives its name in column 0 and its kind in any other column; a user row fills column
// 0 alone, with three spaces to set it under its group. A line that is not in the list gives an
// empty text.
std::string TVueBaseUtilisateur::TexteCellule(uint32_t ALigne, int AColonne) {
  TypeAffichageBaseUtilisateur a;
  if (!FInfosAffichage->ExisteAffichageDeLigneNumero(ALigne, a)) return {};
  if (a.Article.TableBaseUtilisateur == tbuGroupeUtilisateurs)
    return AColonne == 0 ? a.Article.GroupeUtilisateurs.Nom
                         : TexteTypeGroupe(a.Article.GroupeUtilisateurs.Autorisations);
  if (a.Article.TableBaseUtilisateur == tbuUtilisateur && AColonne == 0)
    return "   " + LoginBaseUtilisateur(a) + "-" + a.Article.Utilisateur.NomUtilisateur;
  return {};
}

bool TVueBaseUtilisateur::EstLigneGroupe(uint32_t ALigne) {
  TypeAffichageBaseUtilisateur a;
  return FInfosAffichage->ExisteAffichageDeLigneNumero(ALigne, a) && TInfosAffichageBaseUtilisateur::CEstUnGroupe(a);
}

// The two current rows are copies derived from the selection, and nearly every action and text of
// the dialog reads them. Call this after any change of selection, or an action would apply to the
// row selected before.
void TVueBaseUtilisateur::RecalculerCourants() {
  FInfosAffichage->GroupeCourant(FAffichageGroupeCourant);
  FInfosAffichage->UtilisateurCourant(FAffichageUtilisateurCourant);
}

// A line outside the list clears the selection, because display number 0 means "nothing selected".
void TVueBaseUtilisateur::SelectionnerLigne(uint32_t ALigne) {
  TypeAffichageBaseUtilisateur a;
  FInfosAffichage->SetSelection(FInfosAffichage->ExisteAffichageDeLigneNumero(ALigne, a) ? a.NumeroAffichage : 0);
  RecalculerCourants();
}

// The selection is kept as a display number, which is not a line number: a row hidden under a
// folded group has the first but no line on screen. Such a row gives 0, like an empty selection.
uint32_t TVueBaseUtilisateur::LigneSelectionnee() {
  TypeAffichageBaseUtilisateur a;
  if (FInfosAffichage->GetSelection(a) == 0) return 0;
  return a.EstVisible ? FInfosAffichage->LigneNumeroDeAffichage(a) : 0;
}

// Brings the selection back to a visible row, then derives the current rows from it. The other
// methods call this after they have changed, folded or rebuilt the list.
void TVueBaseUtilisateur::Actualiser() {
  TypeAffichageBaseUtilisateur selection, trouve;
  if (FInfosAffichage->GetSelection(selection) == 0) {
    uint32_t numero = 0;
    // With nothing selected, the copies of the former current rows serve as a memory: the user is
    // tried first, then the group. This is why RecalculerCourants, which overwrites them, has to
    // come last.
    if (FInfosAffichage->ExisteAffichageDeArticleBaseUtilisateur(FAffichageUtilisateurCourant.Article, trouve) &&
        trouve.EstVisible)
      numero = trouve.NumeroAffichage;
    else if (FInfosAffichage->ExisteAffichageDeArticleBaseUtilisateur(FAffichageGroupeCourant.Article, trouve) &&
             trouve.EstVisible)
      numero = trouve.NumeroAffichage;
    FInfosAffichage->SetSelection(numero);
  } else if (!selection.EstVisible) {
    TypeAffichageBaseUtilisateur groupe;
    // A selected user hidden by the folding of a group hands the selection to that group. If the
    // group is not visible either, the selection is cleared.
    FInfosAffichage->SetSelection(FInfosAffichage->GroupeDeUtilisateurCourant(selection, groupe) != 0 &&
                                          groupe.EstVisible
                                      ? groupe.NumeroAffichage
                                      : 0);
  }
  RecalculerCourants();
}

// In the Groupes display, a group named Accueil of kind GA_Modif gives " Accueil - MODIF -
// Autorisations", with its leading space. The other display ends in "Utilisateurs" and has no
// leading space.
std::string TVueBaseUtilisateur::TitreDroit() {
  if (!IlYaUnGroupeCourant()) return {};
  const TypeGroupeUtilisateurs& g = FAffichageGroupeCourant.Article.GroupeUtilisateurs;
  if (FAffichage == TypeAffichage::Groupes)
    return " " + g.Nom + " - " + TexteTypeGroupe(g.Autorisations) + " - Autorisations";
  return g.Nom + " - " + TexteTypeGroupe(g.Autorisations) + " - Utilisateurs";
}

std::string TVueBaseUtilisateur::TexteLabel() {
  if (FAffichage == TypeAffichage::Groupes)
    return IlYaUnGroupeCourant() ? TexteLongGenre(FAffichageGroupeCourant.Article.GroupeUtilisateurs.Autorisations)
                                 : TexteSelectionnerGroupeDroits;
  return IlYaUnGroupeCourant() ? std::string() : TexteSelectionnerGroupeUtilisateurs;
}

// The switch can be used only when a group is selected without a user and the base can be
// modified; the delay also needs the switch to be on. The division drops incomplete minutes: 600
// seconds show as "10" and 90 as "1".
TypeEtatDeconnexion TVueBaseUtilisateur::EtatDeconnexion() const {
  TypeEtatDeconnexion etat;
  if (!IlYaUnGroupeCourant()) return etat;
  const TypeGroupeUtilisateurs& g = FAffichageGroupeCourant.Article.GroupeUtilisateurs;
  etat.Actif = !IlYaUnUtilisateurCourant() && !FLectureSeule;
  etat.Coche = g.DeconnexionAuto;
  etat.ValeurActive = etat.Actif && etat.Coche;
  etat.Valeur = std::to_string(g.DelaiDeconnexion / 60);
  return etat;
}

void TVueBaseUtilisateur::CliquerDeconnexion() {
  if (!EtatDeconnexion().Actif) return;
  TypeGroupeUtilisateurs& g = FAffichageGroupeCourant.Article.GroupeUtilisateurs;
  // The delay is sent back unchanged. The copy is toggled only if the service accepts; the row is
  // refreshed in both cases, so that after a refusal the box returns to the stored state.
  if (ModifierDeconnexionAutoGroupeUtilisateurs(FAffichageGroupeCourant.Article.NumeroArticle, !g.DeconnexionAuto,
                                                g.DelaiDeconnexion))
    g.DeconnexionAuto = !g.DeconnexionAuto;
  FInfosAffichage->MettreAJourAffichage(FAffichageGroupeCourant);
  Actualiser();
}

// Entries that are empty, longer than four characters, not made of digits, or equal to zero are
// dropped without a message, and the stored delay stays.
void TVueBaseUtilisateur::SaisirDelai(const std::string& AMinutes) {
  if (!EtatDeconnexion().ValeurActive) return;
  const std::string texte(Rogner(AMinutes));
  if (texte.empty() || texte.size() > 4 ||
      !std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return;
  // The checks above keep the conversion within range: at most 9999 minutes, which is 599940
  // seconds and fits the 32-bit integer given to the service.
  const uint32_t minutes = static_cast<uint32_t>(std::stoul(texte));
  if (minutes == 0) return;
  TypeGroupeUtilisateurs& g = FAffichageGroupeCourant.Article.GroupeUtilisateurs;
  if (ModifierDeconnexionAutoGroupeUtilisateurs(FAffichageGroupeCourant.Article.NumeroArticle, g.DeconnexionAuto,
                                                minutes * 60))
    g.DelaiDeconnexion = minutes * 60;
  FInfosAffichage->MettreAJourAffichage(FAffichageGroupeCourant);
  Actualiser();
}

// Tells whether the current row may be edited. With no group, or in read-only mode, the refusal is
// silent even if a message was asked for. The tests after that concern the group alone, so a
// selected user is accepted before them.
bool TVueBaseUtilisateur::ModificationPermise(bool AAvecMessage) {
  if (!IlYaUnGroupeCourant() || FLectureSeule) return false;
  if (IlYaUnUtilisateurCourant()) return true;
  auto refus = [&](const char* AMessage) {
    if (AAvecMessage) Information(AMessage);
    return false;
  };
  if (TInfosAffichageBaseUtilisateur::EstSuper(FAffichageGroupeCourant.Article)) return refus(MsgGroupeAdministration);
  // A group that has users in the current profile can be modified only under SPR administration.
  if (!FAdministrationParSPR && TInfosAffichageBaseUtilisateur::IlYaDesUtilisateursAffectes(
                                    FAffichageProfilServeurCourant.Article, FAffichageGroupeCourant.Article))
    return refus(MsgGroupeAvecUtilisateurs);
  if (!FIAdminBU->Modifiable(FAffichageGroupeCourant.Article)) return refus(MsgModificationGroupeImpossible);
  return true;
}

bool TVueBaseUtilisateur::RelireGroupe(TypeAffichageBaseUtilisateur& AGroupe) {
  return LireGroupe(AGroupe.Article.NumeroArticle, AGroupe.Article.GroupeUtilisateurs);
}

bool TVueBaseUtilisateur::RelireUtilisateur(TypeAffichageBaseUtilisateur& AUtilisateur) {
  TXiUtilisateur* table = GetTableUtilisateursUTI();
  return table && table->TryGet(AUtilisateur.Article.NumeroArticle, AUtilisateur.Article.Utilisateur);
}

// Echec means that editing is not allowed, Refusee that the text must be corrected. Acceptee means
// that the entry is finished, not that the base has changed: when a creation fails, the bell
// sounds and Acceptee is still returned.
TypeSaisieUtilisateur TVueBaseUtilisateur::SaisirNomGroupe(bool ACreation, const std::string& ATexte) {
  if (FLectureSeule) return TypeSaisieUtilisateur::Echec;
  if (ACreation) {
    FInfosAffichage->InitialiserAffichage(tbuGroupeUtilisateurs, FAffichageGroupeCourant);
  } else if (!IlYaUnGroupeCourant() || IlYaUnUtilisateurCourant() || !ModificationPermise(true)) {
    return TypeSaisieUtilisateur::Echec;
  }
  const std::string nom(Rogner(ATexte));
  if (nom.empty()) {
    Information(MsgNomGroupeVide);
    return TypeSaisieUtilisateur::Refusee;
  }
  if (!ACreation && nom == FAffichageGroupeCourant.Article.GroupeUtilisateurs.Nom)
    return TypeSaisieUtilisateur::Acceptee;
  TypeArticleBaseUtilisateur existant;
  // The numbers are compared because the search may find the very group being renamed, which is
  // not a duplicate.
  if (TInfosAffichageBaseUtilisateur::GetArticleSiExiste(tbuGroupeUtilisateurs, nom, existant) &&
      existant.NumeroArticle != FAffichageGroupeCourant.Article.NumeroArticle) {
    Information(MsgGroupeExistant);
    return TypeSaisieUtilisateur::Refusee;
  }
  if (ACreation) {
    TypeOctetsDroits droits{};
    // A new group starts as GA_Modif with the default rights of that kind; CliquerType can change
    // the kind afterwards.
    FIAdminBU->DroitsParDefaut(TypeGenreAutorisation::GA_Modif, droits);
    // The result of AppelGroupes is not looked at: the number tells whether a group was created,
    // and it stays 0 if the call never reached the service.
    uint32_t numero = 0;
    AppelGroupes([&](IServiceGroupeUtilisateurs& S) {
      S.Creer(TypeGenreAutorisation::GA_Modif, nom, VersTableau(droits), numero);
    });
    FAffichageGroupeCourant.Article.NumeroArticle = numero;
    // The group is read back from its table, so the new row shows what was stored and not what was
    // typed.
    if (numero != 0 && RelireGroupe(FAffichageGroupeCourant)) {
      FInfosAffichage->MettreAJourAffichage(FAffichageGroupeCourant);
    } else {
      FAffichageGroupeCourant.Article.NumeroArticle = 0;
    }
    if (FAffichageGroupeCourant.NumeroAffichage != 0)
      FInfosAffichage->SetSelection(FAffichageGroupeCourant.NumeroAffichage);
    else if (FBip)
      FBip();
  } else {
    if (ModifierNomGroupeUtilisateurs(FAffichageGroupeCourant.Article.NumeroArticle, nom))
      FAffichageGroupeCourant.Article.GroupeUtilisateurs.Nom = nom;
    FInfosAffichage->MettreAJourAffichage(FAffichageGroupeCourant);
    FInfosAffichage->SetSelection(FAffichageGroupeCourant.NumeroAffichage);
  }
  Actualiser();
  return TypeSaisieUtilisateur::Acceptee;
}

// Switches a group between GA_Modif and GA_Consult; any other kind is left alone. Permission is
// checked before the question, so the operator is not asked to confirm something that would then
// be refused.
void TVueBaseUtilisateur::CliquerType() {
  if (!IlYaUnGroupeCourant() || IlYaUnUtilisateurCourant()) return;
  const TypeGenreAutorisation genre = FAffichageGroupeCourant.Article.GroupeUtilisateurs.Autorisations;
  if (genre != TypeGenreAutorisation::GA_Modif && genre != TypeGenreAutorisation::GA_Consult) return;
  if (!ModificationPermise(true)) return;
  if (!FQuestion || !FQuestion(QuestionConfirmerModification)) return;
  const TypeGenreAutorisation nouveau =
      genre == TypeGenreAutorisation::GA_Modif ? TypeGenreAutorisation::GA_Consult : TypeGenreAutorisation::GA_Modif;
  const uint32_t numero = FAffichageGroupeCourant.Article.NumeroArticle;
  // The rights follow the kind: those set by hand are replaced by the new kind's defaults. Each
  // part of the copy changes only after its own call succeeds, and the rights are not touched if
  // the kind was refused.
  if (ModifierAutorisationsGroupeUtilisateurs(numero, nouveau)) {
    FAffichageGroupeCourant.Article.GroupeUtilisateurs.Autorisations = nouveau;
    TypeOctetsDroits droits{};
    FIAdminBU->DroitsParDefaut(nouveau, droits);
    if (ModifierDroitsGroupeUtilisateurs(numero, VersTableau(droits)))
      FAffichageGroupeCourant.Article.GroupeUtilisateurs.Droits = VersTableau(droits);
  }
  FInfosAffichage->MettreAJourAffichage(FAffichageGroupeCourant);
  FInfosAffichage->SetSelection(FAffichageGroupeCourant.NumeroAffichage);
  Actualiser();
}

// Acts on the user if one is current, otherwise on the group. It works on copies of the rows,
// whose article number can be cleared without touching the current ones.
void TVueBaseUtilisateur::SupprimerLigneCourante() {
  if (!IlYaUnGroupeCourant() || FLectureSeule) return;
  if (IlYaUnUtilisateurCourant()) {
    TypeAffichageBaseUtilisateur u = FAffichageUtilisateurCourant;
    if (!FIAdminBU->Supprimable(u.Article) || !FAdministrationParSPR) {
      Information(MsgSuppressionInterdite);
      return;
    }
    // Without a question function there is no confirmation, so nothing is deleted. The same holds
    // for groups below and for CliquerType.
    if (!FQuestion || !FQuestion(std::string(QuestionSupprimerUtilisateur) + " '" + LoginBaseUtilisateur(u) + "'?"))
      return;
    if (SupprimerUtilisateur(u.Article.NumeroArticle)) {
      // The article number is cleared but the display number is kept, so the list can find the row
      // and see that it no longer has an article.
      u.Article.NumeroArticle = 0;
      FInfosAffichage->MettreAJourAffichage(u);
    }
    Actualiser();
    return;
  }
  TypeAffichageBaseUtilisateur g = FAffichageGroupeCourant;
  // The list's silent check before a deletion.
  if (TInfosAffichageBaseUtilisateur::EstSuper(g.Article) || !FIAdminBU->Modifiable(g.Article)) return;
  const std::string& nom = g.Article.GroupeUtilisateurs.Nom;
  const bool avecUtilisateurs =
      TInfosAffichageBaseUtilisateur::IlYaDesUtilisateursAffectes(FAffichageProfilServeurCourant.Article, g.Article);
  std::string question;
  if (avecUtilisateurs) {
    if (!FAdministrationParSPR) {
      Information(std::string(MsgDesUtilisateursAffectes) + " '" + nom + "'.\n" + MsgReaffecter);
      return;
    }
    question = std::string(QuestionSupprimerGroupe) + " '" + nom + " " + TexteEtUtilisateursAffectes + "'?";
  } else {
    question = std::string(QuestionSupprimerGroupe) + " '" + nom + "'?";
  }
  if (!FQuestion || !FQuestion(question)) return;
  if (SupprimerGroupeUtilisateurs(g.Article.NumeroArticle, avecUtilisateurs)) {
    g.Article.NumeroArticle = 0;
    // When users were deleted with the group, several rows are out of date and the whole list is
    // rebuilt. Otherwise updating the group's row is enough.
    if (avecUtilisateurs)
      FInfosAffichage->ConstruireAffichage();
    else
      FInfosAffichage->MettreAJourAffichage(g);
  }
  Actualiser();
}

// The refusals for read-only mode or a missing user are silent; the two about administration show
// a message. Leaving the administration group requires SPR administration, and Deplacer applies
// the same rule to entering it.
bool TVueBaseUtilisateur::DeplacementPermis() {
  if (FLectureSeule || !IlYaUnGroupeCourant() || !IlYaUnUtilisateurCourant()) return false;
  if (TInfosAffichageBaseUtilisateur::EstSuper(FAffichageUtilisateurCourant.Article)) {
    Information(MsgUtilisateurSPRParDefaut);
    return false;
  }
  if (TInfosAffichageBaseUtilisateur::EstSuper(FAffichageGroupeCourant.Article) && !FAdministrationParSPR) {
    Information(MsgGroupeAdministration);
    return false;
  }
  return true;
}

void TVueBaseUtilisateur::Deplacer(uint32_t ALigneCible) {
  if (!DeplacementPermis()) return;
  TypeAffichageBaseUtilisateur cible, groupe;
  if (!FInfosAffichage->ExisteAffichageDeLigneNumero(ALigneCible, cible)) return;
  // The target may be a group's row or a user's row: dropping onto a user moves into that user's
  // group. A line that leads to no group cancels the move.
  if (FInfosAffichage->GroupeDeUtilisateurCourant(cible, groupe) == 0 ||
      !TInfosAffichageBaseUtilisateur::CEstUnGroupe(groupe))
    return;
  if (groupe.Article.NumeroArticle == FAffichageGroupeCourant.Article.NumeroArticle) return;
  const bool versAdministration = TInfosAffichageBaseUtilisateur::EstSuper(groupe.Article);
  if (versAdministration && !FAdministrationParSPR) {
    Information(MsgGroupeAdministration);
    return;
  }
  TypeAffichageBaseUtilisateur u = FAffichageUtilisateurCourant;
  const uint32_t profil = FAffichageProfilServeurCourant.Article.NumeroArticle;
  TypeArticleBaseUtilisateur affectation;
  if (TInfosAffichageBaseUtilisateur::GetArticleAffectationSiExiste(
          FAffichageProfilServeurCourant.Article, FAffichageGroupeCourant.Article, affectation, u.Article)) {
    // The order depends on the direction. AdminPotentiel is raised before the user enters an
    // administration group, but lowered only after the assignment to an ordinary group has
    // succeeded, so a refused departure keeps the flag.
    if (versAdministration && !u.Article.Utilisateur.AdminPotentiel &&
        ModifierAdminPotentielUtilisateur(u.Article.NumeroArticle, true))
      u.Article.Utilisateur.AdminPotentiel = true;
    if (AffecterUtilisateurAuGroupe(u.Article.NumeroArticle, groupe.Article.NumeroArticle, profil) &&
        !versAdministration && u.Article.Utilisateur.AdminPotentiel &&
        ModifierAdminPotentielUtilisateur(u.Article.NumeroArticle, false))
      u.Article.Utilisateur.AdminPotentiel = false;
  } else {
    // No assignment links the user to the current group in this profile, so one is created for the
    // target group instead of being changed.
    CreerAffectationUtilisateur(profil, u.Article.NumeroArticle, groupe.Article.NumeroArticle);
  }
  RelireUtilisateur(u);
  // Storing the user again gives Actualiser an article to search for if the rebuilt list comes
  // back without a selection.
  FAffichageUtilisateurCourant = u;
  FInfosAffichage->ConstruireAffichage();
  Actualiser();
}

bool TVueBaseUtilisateur::Deployer(uint32_t ALigne) {
  const bool resultat = FInfosAffichage->DeployerLigneNumero(ALigne);
  Actualiser();
  return resultat;
}

// Folding can hide the selected user; Actualiser then moves the selection up to the group. The
// result tells what the list answered and not whether the selection moved.
bool TVueBaseUtilisateur::Replier(uint32_t ALigne) {
  const bool resultat = FInfosAffichage->ReplierLigneNumero(ALigne);
  Actualiser();
  return resultat;
}

void TVueBaseUtilisateur::SetListeDeployee(bool ADeployee) {
  FEtat.ListeGroupesDeployee = ADeployee;
  FInfosAffichage->SetNiveau(ADeployee ? 2 : 1);
  Actualiser();
}

std::string TVueBaseUtilisateur::NomGroupe() const {
  return IlYaUnGroupeCourant() ? FAffichageGroupeCourant.Article.GroupeUtilisateurs.Nom : std::string();
}

TypeGenreAutorisation TVueBaseUtilisateur::GenreAutorisation() const {
  return IlYaUnGroupeCourant() ? FAffichageGroupeCourant.Article.GroupeUtilisateurs.Autorisations
                               : TypeGenreAutorisation::GA_Consult;
}

// With no current group, the default rights of GA_Consult are returned, or zeros if Initialiser
// has not yet obtained the administration interface.
TypeOctetsDroits TVueBaseUtilisateur::Droits() const {
  TypeOctetsDroits droits{};
  if (!IlYaUnGroupeCourant()) {
    if (FIAdminBU) FIAdminBU->DroitsParDefaut(TypeGenreAutorisation::GA_Consult, droits);
    return droits;
  }
  const TypeDroitsGroupe& stockes = FAffichageGroupeCourant.Article.GroupeUtilisateurs.Droits;
  // The smaller of the two lengths is copied. Stored rights that are two bytes too short leave the
  // last two at 0, and bytes in excess are ignored.
  std::copy_n(stockes.begin(), std::min(stockes.size(), droits.size()), droits.begin());
  return droits;
}

// Rights belong to the group, so they are locked while a user is selected, and also for an
// administration group.
bool TVueBaseUtilisateur::LectureSeuleDroits() const {
  return FLectureSeule || !IlYaUnGroupeCourant() || IlYaUnUtilisateurCourant() ||
         TInfosAffichageBaseUtilisateur::EstSuper(FAffichageGroupeCourant.Article);
}

bool TVueBaseUtilisateur::AppliquerDroits(const TypeOctetsDroits& ADroits) {
  if (LectureSeuleDroits()) return false;
  const bool reussi =
      ModifierDroitsGroupeUtilisateurs(FAffichageGroupeCourant.Article.NumeroArticle, VersTableau(ADroits));
  if (reussi) FAffichageGroupeCourant.Article.GroupeUtilisateurs.Droits = VersTableau(ADroits);
  // The selection is saved and put back around the update, so applying rights leaves the operator
  // on the same row. For that reason RecalculerCourants is called directly, without the search
  // that Actualiser makes.
  const uint32_t selection = FInfosAffichage->NumeroAffichageSelection();
  FInfosAffichage->MettreAJourAffichage(FAffichageGroupeCourant);
  FInfosAffichage->SetSelection(selection);
  RecalculerCourants();
  return reussi;
}

}  // namespace nv
