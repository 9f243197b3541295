// The users administration dialog: the view-model of its displays, their Qt form and the dialog.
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

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace nv {

namespace {

void Information(const std::string& AMessage) { GetDialoguesOperateur()->AfficherInformation(AMessage); }

// The translation of a key, or the French text when no translation is loaded.
std::string Traduction(const std::string& ACle, const char* ADefaut) {
  std::string texte = TexteTraduit(ACle);
  return texte.empty() || texte == ACle ? ADefaut : texte;
}

TBaseXiUtilisateurs* BaseUTI() {
  IPtr<IGestionBaseUtilisateurs> gestion = GetExtensionGestionBaseUtilisateurs();
  return gestion ? gestion->GetBaseXiUTI() : nullptr;
}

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
    AAppel(*Service<IServiceGroupeUtilisateurs>(*base));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool LireGroupe(uint32_t ANumero, TypeGroupeUtilisateurs& AGroupe) {
  TXiGroupeUtilisateurs* table = GetTableGroupesUtilisateurs();
  return ANumero != 0 && table && table->TryGet(ANumero, AGroupe);
}

std::string LoginBaseUtilisateur(const TypeAffichageBaseUtilisateur& A) {
  try {
    return LoginCrypteVersChaine(A.Article.Utilisateur.LoginUtilisateur);
  } catch (const std::exception&) {
    return {};
  }
}

TByteDynArray VersTableau(const TypeOctetsDroits& ADroits) { return TByteDynArray(ADroits.begin(), ADroits.end()); }

std::string TexteLongGenre(TypeGenreAutorisation AGenre) {
  switch (AGenre) {
    case TypeGenreAutorisation::GA_Admin: return TexteGenreAdmin;
    case TypeGenreAutorisation::GA_Modif: return TexteGenreModif;
    default: return TexteGenreConsult;
  }
}

constexpr int LargeurColonneNom = 173;
constexpr int LargeurColonneType = 74;

}  // namespace

std::string TexteTypeGroupe(TypeGenreAutorisation AGenre) {
  switch (AGenre) {
    case TypeGenreAutorisation::GA_Admin: return "ADMIN";
    case TypeGenreAutorisation::GA_Modif: return "MODIF";
    default: return "CONSULT";
  }
}

bool ModifierNomGroupeUtilisateurs(uint32_t AGroupe, const std::string& ANom) {
  TypeGroupeUtilisateurs groupe;
  if (LireGroupe(AGroupe, groupe) && groupe.Nom == ANom) return true;
  return AppelGroupes([&](IServiceGroupeUtilisateurs& S) { S.ModifierNom(AGroupe, ANom); });
}

bool ModifierAutorisationsGroupeUtilisateurs(uint32_t AGroupe, TypeGenreAutorisation AGenre) {
  TypeGroupeUtilisateurs groupe;
  if (!LireGroupe(AGroupe, groupe) || groupe.Autorisations == AGenre ||
      groupe.Autorisations == TypeGenreAutorisation::GA_Admin)
    return false;
  return AppelGroupes([&](IServiceGroupeUtilisateurs& S) { S.ModifierAutorisations(AGroupe, AGenre); });
}

bool ModifierDroitsGroupeUtilisateurs(uint32_t AGroupe, const TByteDynArray& ADroits) {
  TypeGroupeUtilisateurs groupe;
  if (!LireGroupe(AGroupe, groupe) || groupe.Autorisations == TypeGenreAutorisation::GA_Admin ||
      groupe.Droits.size() != ADroits.size())
    return false;
  if (groupe.Droits == ADroits) return true;
  return AppelGroupes([&](IServiceGroupeUtilisateurs& S) { S.ModifierDroits(AGroupe, ADroits); });
}

bool ModifierDeconnexionAutoGroupeUtilisateurs(uint32_t AGroupe, bool AActive, uint32_t ADelaiSecondes) {
  TypeGroupeUtilisateurs groupe;
  if (LireGroupe(AGroupe, groupe) && groupe.DeconnexionAuto == AActive && groupe.DelaiDeconnexion == ADelaiSecondes)
    return true;
  return AppelGroupes([&](IServiceGroupeUtilisateurs& S) {
    S.ModifierOptionsDeconnexionAutomatique(AGroupe, AActive, static_cast<int32_t>(ADelaiSecondes));
  });
}

bool SupprimerGroupeUtilisateurs(uint32_t AGroupe, bool AAvecUtilisateurs) {
  try {
    TBaseXiUtilisateurs* base = BaseUTI();
    if (!base || !base->FXiAffectationUtilisateur || !base->FXiUtilisateur) return false;
    std::vector<uint32_t> utilisateurs;
    if (AAvecUtilisateurs)
      for (uint32_t a : base->FXiAffectationUtilisateur->NumerosArticlesDeGroupeUtilisateurNumero(AGroupe)) {
        const uint32_t u = base->FXiAffectationUtilisateur->Get(a).NumeroUtilisateur;
        if (base->FXiUtilisateur->EstSupprimable(u) &&
            std::find(utilisateurs.begin(), utilisateurs.end(), u) == utilisateurs.end())
          utilisateurs.push_back(u);
      }
    // One transaction: a refused call leaves the group and every user as they were.
    TTransactionGardee transaction(*base, false);
    Service<IServiceGroupeUtilisateurs>(*base)->Supprimer(AGroupe);
    IPtr<IServiceUtilisateur> service = Service<IServiceUtilisateur>(*base);
    for (uint32_t u : utilisateurs) service->Supprimer(u);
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

void TVueBaseUtilisateur::Initialiser() {
  FIAdminBU = GetExtensionAdministrationBaseUtilisateur();
  if (!FIAdminBU) throw std::runtime_error(MsgPasDInterfaceAdministration);
  FAdministrationParSPR = FIAdminBU->AdministrationParSPR();
  FLectureSeule = !FIAdminBU->Modifiable();
  FAvecCouleurNonEditable = FIAdminBU->AvecCouleurNonEditable();
  TInfosAffichageBaseUtilisateur::InitialiserAffichageEtArticleParDefaut(tbuProfilServeur,
                                                                         FAffichageProfilServeurCourant);
  if (!TInfosAffichageBaseUtilisateur::GetArticleSiExiste(tbuProfilServeur, FIAdminBU->NomProfilServeurCourant(),
                                                          FAffichageProfilServeurCourant.Article))
    throw std::runtime_error(MsgPasDeProfilServeur);
  FInfosAffichage = std::make_unique<TInfosAffichageBaseUtilisateur>(FIAdminBU, FAffichageProfilServeurCourant, 2,
                                                                     FEtat.ListeGroupesDeployee ? 2 : 1);
  FInfosAffichage->InitialiserAffichage(tbuGroupeUtilisateurs, FAffichageGroupeCourant);
  FInfosAffichage->InitialiserAffichage(tbuUtilisateur, FAffichageUtilisateurCourant);
  FInfosAffichage->ConstruireAffichage();
  Actualiser();
}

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

void TVueBaseUtilisateur::RecalculerCourants() {
  FInfosAffichage->GroupeCourant(FAffichageGroupeCourant);
  FInfosAffichage->UtilisateurCourant(FAffichageUtilisateurCourant);
}

void TVueBaseUtilisateur::SelectionnerLigne(uint32_t ALigne) {
  TypeAffichageBaseUtilisateur a;
  FInfosAffichage->SetSelection(FInfosAffichage->ExisteAffichageDeLigneNumero(ALigne, a) ? a.NumeroAffichage : 0);
  RecalculerCourants();
}

uint32_t TVueBaseUtilisateur::LigneSelectionnee() {
  TypeAffichageBaseUtilisateur a;
  if (FInfosAffichage->GetSelection(a) == 0) return 0;
  return a.EstVisible ? FInfosAffichage->LigneNumeroDeAffichage(a) : 0;
}

void TVueBaseUtilisateur::Actualiser() {
  TypeAffichageBaseUtilisateur selection, trouve;
  if (FInfosAffichage->GetSelection(selection) == 0) {
    uint32_t numero = 0;
    if (FInfosAffichage->ExisteAffichageDeArticleBaseUtilisateur(FAffichageUtilisateurCourant.Article, trouve) &&
        trouve.EstVisible)
      numero = trouve.NumeroAffichage;
    else if (FInfosAffichage->ExisteAffichageDeArticleBaseUtilisateur(FAffichageGroupeCourant.Article, trouve) &&
             trouve.EstVisible)
      numero = trouve.NumeroAffichage;
    FInfosAffichage->SetSelection(numero);
  } else if (!selection.EstVisible) {
    TypeAffichageBaseUtilisateur groupe;
    FInfosAffichage->SetSelection(FInfosAffichage->GroupeDeUtilisateurCourant(selection, groupe) != 0 &&
                                          groupe.EstVisible
                                      ? groupe.NumeroAffichage
                                      : 0);
  }
  RecalculerCourants();
}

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
  if (ModifierDeconnexionAutoGroupeUtilisateurs(FAffichageGroupeCourant.Article.NumeroArticle, !g.DeconnexionAuto,
                                                g.DelaiDeconnexion))
    g.DeconnexionAuto = !g.DeconnexionAuto;
  FInfosAffichage->MettreAJourAffichage(FAffichageGroupeCourant);
  Actualiser();
}

void TVueBaseUtilisateur::SaisirDelai(const std::string& AMinutes) {
  if (!EtatDeconnexion().ValeurActive) return;
  const std::string texte(Rogner(AMinutes));
  if (texte.empty() || texte.size() > 4 ||
      !std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return;
  const uint32_t minutes = static_cast<uint32_t>(std::stoul(texte));
  if (minutes == 0) return;
  TypeGroupeUtilisateurs& g = FAffichageGroupeCourant.Article.GroupeUtilisateurs;
  if (ModifierDeconnexionAutoGroupeUtilisateurs(FAffichageGroupeCourant.Article.NumeroArticle, g.DeconnexionAuto,
                                                minutes * 60))
    g.DelaiDeconnexion = minutes * 60;
  FInfosAffichage->MettreAJourAffichage(FAffichageGroupeCourant);
  Actualiser();
}

bool TVueBaseUtilisateur::ModificationPermise(bool AAvecMessage) {
  if (!IlYaUnGroupeCourant() || FLectureSeule) return false;
  if (IlYaUnUtilisateurCourant()) return true;
  auto refus = [&](const char* AMessage) {
    if (AAvecMessage) Information(AMessage);
    return false;
  };
  if (TInfosAffichageBaseUtilisateur::EstSuper(FAffichageGroupeCourant.Article)) return refus(MsgGroupeAdministration);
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
  if (TInfosAffichageBaseUtilisateur::GetArticleSiExiste(tbuGroupeUtilisateurs, nom, existant) &&
      existant.NumeroArticle != FAffichageGroupeCourant.Article.NumeroArticle) {
    Information(MsgGroupeExistant);
    return TypeSaisieUtilisateur::Refusee;
  }
  if (ACreation) {
    TypeOctetsDroits droits{};
    FIAdminBU->DroitsParDefaut(TypeGenreAutorisation::GA_Modif, droits);
    uint32_t numero = 0;
    AppelGroupes([&](IServiceGroupeUtilisateurs& S) {
      S.Creer(TypeGenreAutorisation::GA_Modif, nom, VersTableau(droits), numero);
    });
    FAffichageGroupeCourant.Article.NumeroArticle = numero;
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

void TVueBaseUtilisateur::CliquerType() {
  if (!IlYaUnGroupeCourant() || IlYaUnUtilisateurCourant()) return;
  const TypeGenreAutorisation genre = FAffichageGroupeCourant.Article.GroupeUtilisateurs.Autorisations;
  if (genre != TypeGenreAutorisation::GA_Modif && genre != TypeGenreAutorisation::GA_Consult) return;
  if (!ModificationPermise(true)) return;
  if (!FQuestion || !FQuestion(QuestionConfirmerModification)) return;
  const TypeGenreAutorisation nouveau =
      genre == TypeGenreAutorisation::GA_Modif ? TypeGenreAutorisation::GA_Consult : TypeGenreAutorisation::GA_Modif;
  const uint32_t numero = FAffichageGroupeCourant.Article.NumeroArticle;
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

void TVueBaseUtilisateur::SupprimerLigneCourante() {
  if (!IlYaUnGroupeCourant() || FLectureSeule) return;
  if (IlYaUnUtilisateurCourant()) {
    TypeAffichageBaseUtilisateur u = FAffichageUtilisateurCourant;
    if (!FIAdminBU->Supprimable(u.Article) || !FAdministrationParSPR) {
      Information(MsgSuppressionInterdite);
      return;
    }
    if (!FQuestion || !FQuestion(std::string(QuestionSupprimerUtilisateur) + " '" + LoginBaseUtilisateur(u) + "'?"))
      return;
    if (SupprimerUtilisateur(u.Article.NumeroArticle)) {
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
    if (avecUtilisateurs)
      FInfosAffichage->ConstruireAffichage();
    else
      FInfosAffichage->MettreAJourAffichage(g);
  }
  Actualiser();
}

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
    if (versAdministration && !u.Article.Utilisateur.AdminPotentiel &&
        ModifierAdminPotentielUtilisateur(u.Article.NumeroArticle, true))
      u.Article.Utilisateur.AdminPotentiel = true;
    if (AffecterUtilisateurAuGroupe(u.Article.NumeroArticle, groupe.Article.NumeroArticle, profil) &&
        !versAdministration && u.Article.Utilisateur.AdminPotentiel &&
        ModifierAdminPotentielUtilisateur(u.Article.NumeroArticle, false))
      u.Article.Utilisateur.AdminPotentiel = false;
  } else {
    CreerAffectationUtilisateur(profil, u.Article.NumeroArticle, groupe.Article.NumeroArticle);
  }
  RelireUtilisateur(u);
  FAffichageUtilisateurCourant = u;
  FInfosAffichage->ConstruireAffichage();
  Actualiser();
}

bool TVueBaseUtilisateur::Deployer(uint32_t ALigne) {
  const bool resultat = FInfosAffichage->DeployerLigneNumero(ALigne);
  Actualiser();
  return resultat;
}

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

TypeOctetsDroits TVueBaseUtilisateur::Droits() const {
  TypeOctetsDroits droits{};
  if (!IlYaUnGroupeCourant()) {
    if (FIAdminBU) FIAdminBU->DroitsParDefaut(TypeGenreAutorisation::GA_Consult, droits);
    return droits;
  }
  const TypeDroitsGroupe& stockes = FAffichageGroupeCourant.Article.GroupeUtilisateurs.Droits;
  std::copy_n(stockes.begin(), std::min(stockes.size(), droits.size()), droits.begin());
  return droits;
}

bool TVueBaseUtilisateur::LectureSeuleDroits() const {
  return FLectureSeule || !IlYaUnGroupeCourant() || IlYaUnUtilisateurCourant() ||
         TInfosAffichageBaseUtilisateur::EstSuper(FAffichageGroupeCourant.Article);
}

bool TVueBaseUtilisateur::AppliquerDroits(const TypeOctetsDroits& ADroits) {
  if (LectureSeuleDroits()) return false;
  const bool reussi =
      ModifierDroitsGroupeUtilisateurs(FAffichageGroupeCourant.Article.NumeroArticle, VersTableau(ADroits));
  if (reussi) FAffichageGroupeCourant.Article.GroupeUtilisateurs.Droits = VersTableau(ADroits);
  const uint32_t selection = FInfosAffichage->NumeroAffichageSelection();
  FInfosAffichage->MettreAJourAffichage(FAffichageGroupeCourant);
  FInfosAffichage->SetSelection(selection);
  RecalculerCourants();
  return reussi;
}

// ---------------------------------------------------------------------------------------------------
// TFrameBaseUtilisateur

namespace {

// The press and release of the left button on the tree's lines, turned into a move.
class TFiltreDeplacement : public QObject {
 public:
  TFiltreDeplacement(QTableWidget* AListe, std::function<void(int, int)> ADeplacer)
      : QObject(AListe), FListe(AListe), FDeplacer(std::move(ADeplacer)) {}

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::MouseButtonPress) {
      FLignePressee = FListe->rowAt(static_cast<QMouseEvent*>(AEvenement)->position().toPoint().y());
    } else if (AEvenement->type() == QEvent::MouseButtonRelease) {
      const int ligne = FListe->rowAt(static_cast<QMouseEvent*>(AEvenement)->position().toPoint().y());
      if (FLignePressee >= 0 && ligne >= 0 && ligne != FLignePressee) FDeplacer(FLignePressee, ligne);
      FLignePressee = -1;
    }
    return QObject::eventFilter(AObjet, AEvenement);
  }

 private:
  QTableWidget* FListe;
  std::function<void(int, int)> FDeplacer;
  int FLignePressee = -1;
};

}  // namespace

TFrameBaseUtilisateur::TFrameBaseUtilisateur(TVueBaseUtilisateur::TypeAffichage AAffichage, TEtatAdministration& AEtat,
                                             TQuestionOperateur AQuestion, QWidget* AParent)
    : QWidget(AParent), FVue(AAffichage, AEtat, AQuestion, [] { QApplication::beep(); }) {
  FVue.Initialiser();
  const bool groupes = AAffichage == TVueBaseUtilisateur::TypeAffichage::Groupes;

  auto* gauche = new QWidget(this);
  auto* dispositionGauche = new QVBoxLayout(gauche);
  dispositionGauche->setContentsMargins(0, 0, 0, 0);
  dispositionGauche->setSpacing(6);
  TitreListeProfils = new QLabel(QString::fromStdString(" Groupes d'utilisateurs"), gauche);
  QFont gras = TitreListeProfils->font();
  gras.setBold(true);
  TitreListeProfils->setFont(gras);
  ListeProfilsUtilisateurs = new QTableWidget(gauche);
  ListeProfilsUtilisateurs->setColumnCount(2);
  ListeProfilsUtilisateurs->setHorizontalHeaderLabels(
      {QString::fromStdString(Traduction("WinConstNom", "Nom")), QString::fromStdString("Type")});
  ListeProfilsUtilisateurs->horizontalHeader()->setFont(gras);
  ListeProfilsUtilisateurs->setColumnWidth(0, LargeurColonneNom);
  ListeProfilsUtilisateurs->setColumnWidth(1, LargeurColonneType);
  ListeProfilsUtilisateurs->verticalHeader()->setVisible(false);
  ListeProfilsUtilisateurs->verticalHeader()->setDefaultSectionSize(19);
  ListeProfilsUtilisateurs->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeProfilsUtilisateurs->setSelectionMode(QAbstractItemView::SingleSelection);
  ListeProfilsUtilisateurs->setEditTriggers(FVue.LectureSeule()
                                                ? QAbstractItemView::NoEditTriggers
                                                : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  ListeProfilsUtilisateurs->setContextMenuPolicy(Qt::CustomContextMenu);
  const int largeurListe = LargeurColonneNom + LargeurColonneType + 2 * ListeProfilsUtilisateurs->frameWidth() + 2;
  gauche->setFixedWidth(largeurListe);
  dispositionGauche->addWidget(TitreListeProfils);
  dispositionGauche->addWidget(ListeProfilsUtilisateurs, 1);

  GBDeconnexionAutomatique = new QGroupBox(QString::fromStdString("Déconnexion automatique"), gauche);
  auto* dispositionDeconnexion = new QHBoxLayout(GBDeconnexionAutomatique);
  const std::string texte = TexteDeconnexionAuto;
  const size_t marque = texte.find(" %d ");
  // The box's text wraps in a label beside it (the box keeps it as its accessible name); a click on
  // either label toggles the box.
  const QString debut = QString::fromStdString(marque == std::string::npos ? texte : texte.substr(0, marque));
  CBDeconnexionAutomatique = new QCheckBox;
  CBDeconnexionAutomatique->setAccessibleName(debut);
  LabelDebutDeconnexionAutomatique = new QLabel(debut);
  LabelDebutDeconnexionAutomatique->setWordWrap(true);
  EditDelaiDeconnexion = new QLineEdit;
  EditDelaiDeconnexion->setMaxLength(4);
  EditDelaiDeconnexion->setFixedWidth(40);
  LabelFinDeconnexionAutomatique =
      new QLabel(QString::fromStdString(marque == std::string::npos ? "" : texte.substr(marque + 4)));
  auto* ligneCase = new QHBoxLayout;
  ligneCase->addWidget(CBDeconnexionAutomatique, 0, Qt::AlignTop);
  ligneCase->addWidget(LabelDebutDeconnexionAutomatique, 1);
  auto* ligneDelai = new QHBoxLayout;
  ligneDelai->addWidget(EditDelaiDeconnexion);
  ligneDelai->addWidget(LabelFinDeconnexionAutomatique, 1);
  auto* lignes = new QVBoxLayout;
  lignes->addLayout(ligneCase);
  lignes->addLayout(ligneDelai);
  dispositionDeconnexion->addLayout(lignes);
  for (QLabel* label : {LabelDebutDeconnexionAutomatique, LabelFinDeconnexionAutomatique})
    label->installEventFilter(this);
  dispositionGauche->addSpacing(6);
  dispositionGauche->addWidget(GBDeconnexionAutomatique);
  GBDeconnexionAutomatique->setVisible(groupes);

  auto* droite = new QWidget(this);
  auto* dispositionDroite = new QVBoxLayout(droite);
  dispositionDroite->setContentsMargins(0, 0, 0, 0);
  dispositionDroite->setSpacing(6);
  PanelTitreAutorisations = new QLabel(droite);
  PanelTitreAutorisations->setFont(gras);
  PanelDetailsAutorisations = new QWidget(droite);
  PanelUtilisateurs = new QWidget(droite);
  LabelProblemeAffichageDroit = new QLabel(QString::fromStdString("Problème d'affichage"), droite);
  LabelProblemeAffichageDroit->setAlignment(Qt::AlignCenter);
  LabelProblemeAffichageDroit->setWordWrap(true);
  dispositionDroite->addWidget(PanelTitreAutorisations);
  dispositionDroite->addWidget(PanelDetailsAutorisations, 1);
  dispositionDroite->addWidget(PanelUtilisateurs, 1);
  dispositionDroite->addWidget(LabelProblemeAffichageDroit, 1);
  LabelProblemeAffichageDroit->hide();

  auto* disposition = new QHBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(10);
  disposition->addWidget(gauche);
  disposition->addWidget(droite, 1);

  auto* dispositionUtilisateurs = new QVBoxLayout(PanelUtilisateurs);
  dispositionUtilisateurs->setContentsMargins(0, 0, 0, 0);
  FFrameAdminUtilisateurs = new TFrameAdminUtilisateurUtilisateurs(
      FVue.Infos(), [this] { Actualiser(); }, AQuestion, PanelUtilisateurs);
  dispositionUtilisateurs->addWidget(FFrameAdminUtilisateurs);
  PanelUtilisateurs->setVisible(!groupes);
  PanelDetailsAutorisations->setVisible(false);

  connect(ListeProfilsUtilisateurs, &QTableWidget::itemSelectionChanged, this, [this] { SurSelection(); });
  connect(ListeProfilsUtilisateurs, &QTableWidget::cellChanged, this,
          [this](int l, int c) { SurCelluleModifiee(l, c); });
  connect(ListeProfilsUtilisateurs, &QTableWidget::cellClicked, this,
          [this](int l, int c) { SurCelluleCliquee(l, c); });
  connect(ListeProfilsUtilisateurs, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& APoint) {
    const int ligne = ListeProfilsUtilisateurs->rowAt(APoint.y());
    if (ligne < 0 || !FVue.EstLigneGroupe(static_cast<uint32_t>(ligne + 1))) return;
    TypeAffichageBaseUtilisateur a;
    FVue.Infos().ExisteAffichageDeLigneNumero(static_cast<uint32_t>(ligne + 1), a);
    QMenu menu(this);
    QAction* deployer = menu.addAction(QString::fromStdString("&Déployer"));
    QAction* replier = menu.addAction(QString::fromStdString("&Replier"));
    deployer->setEnabled(!a.EstDeploye);
    replier->setEnabled(a.EstDeploye);
    QAction* choix = menu.exec(ListeProfilsUtilisateurs->viewport()->mapToGlobal(APoint));
    if (choix == deployer) FVue.Deployer(static_cast<uint32_t>(ligne + 1));
    if (choix == replier) FVue.Replier(static_cast<uint32_t>(ligne + 1));
    Actualiser();
  });
  connect(CBDeconnexionAutomatique, &QCheckBox::clicked, this, [this] {
    FVue.CliquerDeconnexion();
    Actualiser();
  });
  connect(EditDelaiDeconnexion, &QLineEdit::editingFinished, this, [this] {
    FVue.SaisirDelai(EditDelaiDeconnexion->text().toStdString());
    Actualiser();
  });
  ListeProfilsUtilisateurs->viewport()->installEventFilter(
      new TFiltreDeplacement(ListeProfilsUtilisateurs, [this](int ASource, int ACible) {
        if (FVue.LigneSelectionnee() != static_cast<uint32_t>(ASource + 1) || !FVue.IlYaUnUtilisateurCourant()) return;
        FVue.Deplacer(static_cast<uint32_t>(ACible + 1));
        Actualiser();
      }));
  Actualiser();
}

TFrameBaseUtilisateur::~TFrameBaseUtilisateur() {
  // The children that read the model or pilot the rights go before the model.
  delete FFrameDroits;
  FFrameDroits = nullptr;
  delete FFrameAdminUtilisateurs;
  FFrameAdminUtilisateurs = nullptr;
}

bool TFrameBaseUtilisateur::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::MouseButtonRelease &&
      (AObjet == LabelDebutDeconnexionAutomatique || AObjet == LabelFinDeconnexionAutomatique) &&
      CBDeconnexionAutomatique->isEnabled()) {
    FVue.CliquerDeconnexion();
    Actualiser();
    return true;
  }
  return QWidget::eventFilter(AObjet, AEvenement);
}

void TFrameBaseUtilisateur::Remplir() {
  FRemplissage = true;
  const uint32_t n = FVue.NbLignes();
  const bool creation = !FVue.LectureSeule();
  ListeProfilsUtilisateurs->clearSpans();
  ListeProfilsUtilisateurs->setRowCount(static_cast<int>(n) + (creation ? 1 : 0));
  for (uint32_t l = 1; l <= n; ++l) {
    const bool groupe = FVue.EstLigneGroupe(l);
    for (int c = 0; c < 2; ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(FVue.TexteCellule(l, c)));
      QFont police = item->font();
      police.setBold(groupe);
      police.setItalic(!groupe);
      item->setFont(police);
      if (!groupe || c == 1) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      ListeProfilsUtilisateurs->setItem(static_cast<int>(l - 1), c, item);
    }
    if (!groupe) ListeProfilsUtilisateurs->setSpan(static_cast<int>(l - 1), 0, 1, 2);
  }
  if (creation) {
    auto* nouveau = new QTableWidgetItem(QString::fromStdString("Nouveau"));
    nouveau->setToolTip(QString::fromStdString("Cliquez ici pour créer un groupe"));
    ListeProfilsUtilisateurs->setItem(static_cast<int>(n), 0, nouveau);
    auto* type = new QTableWidgetItem();
    type->setFlags(type->flags() & ~Qt::ItemIsEditable);
    ListeProfilsUtilisateurs->setItem(static_cast<int>(n), 1, type);
  }
  const uint32_t selection = FVue.LigneSelectionnee();
  if (selection != 0) {
    ListeProfilsUtilisateurs->selectRow(static_cast<int>(selection - 1));
    if (FVue.IlYaUnGroupeCourant())
      ListeProfilsUtilisateurs->scrollToItem(ListeProfilsUtilisateurs->item(static_cast<int>(selection - 1), 0));
  } else {
    ListeProfilsUtilisateurs->clearSelection();
  }
  FRemplissage = false;
}

void TFrameBaseUtilisateur::Actualiser() {
  FVue.Actualiser();
  Remplir();
  const TypeEtatDeconnexion etat = FVue.EtatDeconnexion();
  GBDeconnexionAutomatique->setEnabled(etat.Actif);
  CBDeconnexionAutomatique->setChecked(etat.Coche);
  EditDelaiDeconnexion->setEnabled(etat.ValeurActive);
  EditDelaiDeconnexion->setText(QString::fromStdString(etat.Valeur));
  const bool groupe = FVue.IlYaUnGroupeCourant();
  PanelTitreAutorisations->setText(QString::fromStdString(FVue.TitreDroit()));
  PanelTitreAutorisations->setVisible(groupe);
  const std::string label = FVue.TexteLabel();
  LabelProblemeAffichageDroit->setText(QString::fromStdString(label));
  if (FVue.Affichage() == TVueBaseUtilisateur::TypeAffichage::Groupes) {
    PanelDetailsAutorisations->setVisible(false);
    LabelProblemeAffichageDroit->setVisible(true);
    if (groupe) {
      std::string message;
      AffichageEditionDroitsDansFrame(FFrameDroits, this, message);
      if (FFrameDroits)
        LabelProblemeAffichageDroit->setVisible(false);
      else if (!message.empty())
        LabelProblemeAffichageDroit->setText(QString::fromStdString(message));
    }
  } else {
    LabelProblemeAffichageDroit->setVisible(!groupe);
    PanelUtilisateurs->setVisible(groupe);
    if (FFrameAdminUtilisateurs) {
      FFrameAdminUtilisateurs->SetGroupeUtilisateur(FVue.GroupeCourant());
      if (FVue.IlYaUnUtilisateurCourant())
        FFrameAdminUtilisateurs->ChangeSelectionUtilisateurDeGroupeUtilisateur(
            FVue.Infos().SousLigneNumeroDeAffichage(FVue.GroupeCourant(), FVue.UtilisateurCourant()));
    }
  }
}

void TFrameBaseUtilisateur::SurSelection() {
  if (FRemplissage) return;
  const int ligne = ListeProfilsUtilisateurs->currentRow();
  FVue.SelectionnerLigne(ligne >= 0 ? static_cast<uint32_t>(ligne + 1) : 0);
  Actualiser();
}

void TFrameBaseUtilisateur::SurCelluleModifiee(int ALigne, int AColonne) {
  if (FRemplissage || AColonne != 0) return;
  const std::string texte = ListeProfilsUtilisateurs->item(ALigne, 0)->text().toStdString();
  const bool creation = static_cast<uint32_t>(ALigne) >= FVue.NbLignes();
  if (!creation) FVue.SelectionnerLigne(static_cast<uint32_t>(ALigne + 1));
  FVue.SaisirNomGroupe(creation, texte);
  Actualiser();
}

void TFrameBaseUtilisateur::SurCelluleCliquee(int ALigne, int AColonne) {
  if (AColonne != 1 || ALigne < 0 || !FVue.EstLigneGroupe(static_cast<uint32_t>(ALigne + 1))) return;
  FVue.SelectionnerLigne(static_cast<uint32_t>(ALigne + 1));
  FVue.CliquerType();
  Actualiser();
}

// ---------------------------------------------------------------------------------------------------
// TFicheBaseUtilisateur

TFicheBaseUtilisateur::TFicheBaseUtilisateur(TEtatAdministration& AEtat, TQuestionOperateur AQuestion, QWidget* AParent)
    : QDialog(AParent) {
  setWindowTitle(QString::fromStdString("Administration des utilisateurs"));
  resize(824, 518);
  ControleOnglets = new QTabWidget(this);
  const struct {
    TVueBaseUtilisateur::TypeAffichage Affichage;
    const char* Nom;
    const char* Description;
  } affichages[] = {
      {TVueBaseUtilisateur::TypeAffichage::Groupes, "Groupes d'utilisateurs",
       "Afficher les groupes d'utilisateurs et les autorisations"},
      {TVueBaseUtilisateur::TypeAffichage::Utilisateurs, "Utilisateurs", "Afficher les Utilisateurs"},
  };
  for (const auto& a : affichages) {
    TFrameBaseUtilisateur* frame = nullptr;
    QWidget* page = nullptr;
    try {
      frame = new TFrameBaseUtilisateur(a.Affichage, AEtat, AQuestion);
      page = frame;
    } catch (const std::exception&) {
      // The page stays empty.
      page = new QWidget;
    }
    const int onglet = ControleOnglets->addTab(page, QString::fromStdString(a.Nom));
    ControleOnglets->setTabToolTip(onglet, QString::fromStdString(a.Description));
    (a.Affichage == TVueBaseUtilisateur::TypeAffichage::Groupes ? FGroupes : FUtilisateurs) = frame;
  }
  // Each display shows the users base as it is when it is activated.
  connect(ControleOnglets, &QTabWidget::currentChanged, this, [this](int AOnglet) {
    if (TFrameBaseUtilisateur* frame = Frame(AOnglet)) {
      frame->Vue().Infos().ConstruireAffichage();
      frame->Actualiser();
    }
  });
  BtnFermer = new QPushButton(QString::fromStdString(Traduction("WinConstFermer", "Fermer")), this);
  connect(BtnFermer, &QPushButton::clicked, this, &QDialog::reject);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(8, 8, 8, 8);
  disposition->addWidget(ControleOnglets, 1);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(BtnFermer);
  disposition->addLayout(boutons);
}

void TFicheBaseUtilisateur::Actualiser() {
  try {
    if (TFrameBaseUtilisateur* frame = Frame(ControleOnglets->currentIndex())) frame->Actualiser();
  } catch (const std::exception&) {
    // A refresh that fails leaves the display as it was.
  }
}

bool TFicheBaseUtilisateur::AdministrerBaseUtilisateur(TEtatAdministration& AEtat, QWidget* AParent) {
  try {
    TFicheBaseUtilisateur fiche(
        AEtat,
        [AParent](const std::string& AQuestion) {
          return QMessageBox::question(AParent, QString::fromStdString("Administration des utilisateurs"),
                                       QString::fromStdString(AQuestion),
                                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        },
        AParent);
    fiche.exec();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace nv
