// The users list of one group: its view-model, its Qt form and its dialog.
#include "ui/server/frame_admin_utilisateurs.h"

#include <exception>

#include "core/chaines.h"
#include "core/encodage.h"
#include "core/textes_traduits.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/proxies_services.h"
#include "kernel/verrouillage_base.h"
#include "users/instanciateur_base_utilisateurs.h"
#include "users/interfaces_services_utilisateurs.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

namespace {

void InformationAdmin(const std::string& AMessage) { GetDialoguesOperateur()->AfficherInformation(AMessage); }

TBaseXiUtilisateurs* BaseUTIAdmin() {
  IPtr<IGestionBaseUtilisateurs> gestion = GetExtensionGestionBaseUtilisateurs();
  return gestion ? gestion->GetBaseXiUTI() : nullptr;
}

template <class I, class F>
bool AppelService(F AAppel) {
  try {
    TBaseXiUtilisateurs* base = BaseUTIAdmin();
    if (!base) return false;
    IPtr<I> service;
    GetService(base->ListeProxies(), service);
    if (!service) return false;
    AAppel(*service);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::string Login(const TypeAffichageBaseUtilisateur& A) {
  try {
    return LoginCrypteVersChaine(A.Article.Utilisateur.LoginUtilisateur);
  } catch (const std::exception&) {
    return {};
  }
}

bool AMotDePasse(const TypeUtilisateur& AUtilisateur) {
  try {
    return !MotDePasseCrypteVersChaine(AUtilisateur.MotDePasse).empty();
  } catch (const std::exception&) {
    return true;
  }
}

constexpr int NombreColonnes = 4;
constexpr int LargeursColonnes[NombreColonnes] = {160, 200, 120, 20};

}  // namespace

bool CreerAffectationUtilisateur(uint32_t AProfil, uint32_t AUtilisateur, uint32_t AGroupe) {
  return AppelService<IServiceAffectationUtilisateur>([&](IServiceAffectationUtilisateur& AService) {
    uint32_t cree = 0;
    AService.Creer(AProfil, AUtilisateur, AGroupe, cree);
  });
}

bool AffecterUtilisateurAuGroupe(uint32_t AUtilisateur, uint32_t AGroupe, uint32_t AProfil) {
  TXiAffectationUtilisateur* affectations = GetTableAffectationsUtilisateurs();
  if (!affectations) return false;
  TypeAffectationUtilisateur affectation;
  const uint32_t numero =
      affectations->TrouverAffectationDeLUtilisateurPourLeProfil(AUtilisateur, AProfil, affectation);
  if (numero == 0) return CreerAffectationUtilisateur(AProfil, AUtilisateur, AGroupe);
  if (affectation.NumeroGroupeUtilisateurs == AGroupe) return true;
  return AppelService<IServiceAffectationUtilisateur>(
      [&](IServiceAffectationUtilisateur& AService) { AService.ModifierGroupe(numero, AGroupe); });
}

std::string LoginSaisi(const std::string& ATexte) {
  std::string login = MajusculesLocale(ATexte);
  std::erase_if(login, [](char c) { return EstBlanc(c); });
  return login;
}

size_t NombreCaracteres(const std::string& ATexte) { return NombreCaracteresUtf8(ATexte); }

// ---------------------------------------------------------------------------------------------------
// TVueAdminUtilisateurs

TVueAdminUtilisateurs::TVueAdminUtilisateurs(TInfosAffichageBaseUtilisateur& AInfosAffichage,
                                             std::function<void()> AActualisable, TQuestionOperateur AQuestion,
                                             std::function<void()> ABip)
    : FInfosAffichage(AInfosAffichage),
      FActualisable(std::move(AActualisable)),
      FQuestion(std::move(AQuestion)),
      FBip(std::move(ABip)),
      FLectureSeule(!AInfosAffichage.IAdminBU() || !AInfosAffichage.IAdminBU()->Modifiable()) {
  TInfosAffichageBaseUtilisateur::InitialiserAffichageEtArticleParDefaut(tbuUtilisateur,
                                                                         FAffichageUtilisateurDeGroupeCourant);
  TInfosAffichageBaseUtilisateur::InitialiserAffichageEtArticleParDefaut(tbuGroupeUtilisateurs,
                                                                         FAffichageGroupeCourant);
}

void TVueAdminUtilisateurs::SetGroupeUtilisateur(const TypeAffichageBaseUtilisateur& AAffichageGroupe) {
  FAffichageGroupeCourant = AAffichageGroupe;
  FInfosAffichage.GroupeCourant(FAffichageGroupeCourant);
}

void TVueAdminUtilisateurs::Actualisation() {
  FInfosAffichage.GroupeCourant(FAffichageGroupeCourant);
  if (FRangSelectionne > NbLignes()) FRangSelectionne = 0;
  if (FActualisable) FActualisable();
}

uint32_t TVueAdminUtilisateurs::NbLignes() {
  return ListeVisible() ? FInfosAffichage.GetNbSousLignes(FAffichageGroupeCourant) : 0;
}

bool TVueAdminUtilisateurs::UtilisateurDeRang(uint32_t ARang, TypeAffichageBaseUtilisateur& AUtilisateur) {
  return FInfosAffichage.GetUtilisateurDeGroupeUtilisateurDeRang(FAffichageGroupeCourant, ARang, AUtilisateur);
}

std::string TVueAdminUtilisateurs::TexteCellule(uint32_t ARang, int AColonne) {
  TypeAffichageBaseUtilisateur u;
  if (!UtilisateurDeRang(ARang, u)) return {};
  switch (AColonne) {
    case 0: return Login(u);
    case 1: return u.Article.Utilisateur.NomUtilisateur;
    case 2: return AMotDePasse(u.Article.Utilisateur) ? MasqueMotDePasse : "";
    default: return {};
  }
}

bool TVueAdminUtilisateurs::Verrouille(uint32_t ARang) {
  TypeAffichageBaseUtilisateur u;
  return UtilisateurDeRang(ARang, u) && !u.Article.Utilisateur.MDPModifiable;
}

void TVueAdminUtilisateurs::ChangeSelectionUtilisateurDeGroupeUtilisateur(uint32_t ARang) {
  TypeAffichageBaseUtilisateur u;
  if (UtilisateurDeRang(ARang, u)) {
    FRangSelectionne = ARang;
    FInfosAffichage.SetSousSelection(u.NumeroAffichage);
  } else {
    FRangSelectionne = 0;
    FInfosAffichage.SetSousSelection(0);
  }
  FInfosAffichage.GetUtilisateurDeGroupeCourant(FAffichageUtilisateurDeGroupeCourant);
}

bool TVueAdminUtilisateurs::Rafraichir(TypeAffichageBaseUtilisateur& AUtilisateur) {
  TXiUtilisateur* table = GetTableUtilisateursUTI();
  return table && table->TryGet(AUtilisateur.Article.NumeroArticle, AUtilisateur.Article.Utilisateur);
}

bool TVueAdminUtilisateurs::CommencerCreation() {
  IAdministrationBaseUtilisateur* admin = FInfosAffichage.IAdminBU();
  if (FLectureSeule || !admin || !ListeVisible()) return false;
  if (!admin->AdministrationParSPR() && (TInfosAffichageBaseUtilisateur::EstSuper(FAffichageGroupeCourant.Article) ||
                                         !admin->Modifiable(FAffichageGroupeCourant.Article)))
    return false;
  FInfosAffichage.InitUtilisateurPourGroupe(FAffichageGroupeCourant, FAffichageUtilisateurDeGroupeCourant);
  FAffichageUtilisateurDeGroupeCourant.EstEnCreation = true;
  return true;
}

std::string TVueAdminUtilisateurs::LoginEnCreation() const {
  return EnCreation() ? Login(FAffichageUtilisateurDeGroupeCourant) : std::string();
}

bool TVueAdminUtilisateurs::LoginAcceptable(const std::string& ALogin, uint32_t AUtilisateurCourant) {
  if (NombreCaracteres(ALogin) < 2) {
    InformationAdmin(MsgCodeTropCourt);
    return false;
  }
  TypeArticleBaseUtilisateur existant;
  if (TInfosAffichageBaseUtilisateur::GetArticleSiExiste(tbuUtilisateur, ALogin, existant) &&
      existant.NumeroArticle != AUtilisateurCourant) {
    InformationAdmin(MsgUtilisateurExistant);
    return false;
  }
  return true;
}

TypeSaisieUtilisateur TVueAdminUtilisateurs::SaisirLoginCreation(const std::string& ATexte) {
  if (!EnCreation()) return TypeSaisieUtilisateur::Echec;
  const std::string login = LoginSaisi(ATexte);
  if (!LoginAcceptable(login, 0)) return TypeSaisieUtilisateur::Refusee;
  try {
    ChaineVersLoginCrypte(FAffichageUtilisateurDeGroupeCourant.Article.Utilisateur.LoginUtilisateur, login);
  } catch (const std::exception&) {
    return TypeSaisieUtilisateur::Refusee;
  }
  return TypeSaisieUtilisateur::Acceptee;
}

TypeSaisieUtilisateur TVueAdminUtilisateurs::SaisirNomCreation(const std::string& ATexte) {
  if (!EnCreation()) return TypeSaisieUtilisateur::Echec;
  const std::string nom(Rogner(ATexte));
  TXiUtilisateur* table = GetTableUtilisateursUTI();
  if (!nom.empty() && table) {
    TypeUtilisateur masque{};
    masque.NomUtilisateur = nom;
    if (table->FIndexParNom->TrouverNumero(masque) != 0) {
      InformationAdmin(MsgUtilisateurMemeNom);
      return TypeSaisieUtilisateur::Refusee;
    }
  }
  FAffichageUtilisateurDeGroupeCourant.Article.Utilisateur.NomUtilisateur = nom;
  FAffichageUtilisateurDeGroupeCourant.EstEnCreation = false;
  if (CreerUtilisateur()) {
    FInfosAffichage.MettreAJourAffichage(FAffichageUtilisateurDeGroupeCourant);
  } else {
    TypeAffichageBaseUtilisateur vide;
    FInfosAffichage.InitUtilisateurPourGroupe(FAffichageGroupeCourant, vide);
    FAffichageUtilisateurDeGroupeCourant = vide;
    if (FBip) FBip();
  }
  const bool cree = FAffichageUtilisateurDeGroupeCourant.NumeroAffichage != 0;
  FInfosAffichage.GroupeCourant(FAffichageGroupeCourant);
  if (cree)
    ChangeSelectionUtilisateurDeGroupeUtilisateur(
        FInfosAffichage.SousLigneNumeroDeAffichage(FAffichageGroupeCourant, FAffichageUtilisateurDeGroupeCourant));
  else
    ChangeSelectionUtilisateurDeGroupeUtilisateur(0);
  Actualisation();
  return cree ? TypeSaisieUtilisateur::Acceptee : TypeSaisieUtilisateur::Echec;
}

bool TVueAdminUtilisateurs::CreerUtilisateur() {
  TypeAffichageBaseUtilisateur& u = FAffichageUtilisateurDeGroupeCourant;
  uint32_t numero = 0;
  if (!AppelService<IServiceUtilisateur>([&](IServiceUtilisateur& AService) {
        AService.Creer(u.Article.Utilisateur.NomUtilisateur, u.Article.Utilisateur.LoginUtilisateur, GU_Standard,
                       numero);
      }))
    return false;
  u.Article.NumeroArticle = numero;
  if (numero == 0 || !Rafraichir(u)) {
    u.Article.NumeroArticle = 0;
    return false;
  }
  const bool administration = TInfosAffichageBaseUtilisateur::EstSuper(FAffichageGroupeCourant.Article);
  if (u.Article.Utilisateur.AdminPotentiel != administration &&
      ModifierAdminPotentielUtilisateur(numero, administration))
    Rafraichir(u);
  if (!CreerAffectationUtilisateur(FInfosAffichage.AffichageProfilServeur().Article.NumeroArticle, numero,
                                   FAffichageGroupeCourant.Article.NumeroArticle)) {
    SupprimerUtilisateur(numero);
    u.Article.NumeroArticle = 0;
    return false;
  }
  return true;
}

void TVueAdminUtilisateurs::AbandonnerCreation() {
  if (!EnCreation()) return;
  TInfosAffichageBaseUtilisateur::InitialiserAffichageEtArticleParDefaut(tbuUtilisateur,
                                                                         FAffichageUtilisateurDeGroupeCourant);
  FInfosAffichage.ConstruireAffichage();
  Actualisation();
}

TypeSaisieUtilisateur TVueAdminUtilisateurs::ModifierLogin(uint32_t ARang, const std::string& ATexte) {
  TypeAffichageBaseUtilisateur u;
  IAdministrationBaseUtilisateur* admin = FInfosAffichage.IAdminBU();
  if (FLectureSeule || !admin || !UtilisateurDeRang(ARang, u)) return TypeSaisieUtilisateur::Echec;
  if (!admin->Modifiable(u.Article)) {
    InformationAdmin(MsgModificationUtilisateurParDefaut);
    return TypeSaisieUtilisateur::Echec;
  }
  const std::string login = LoginSaisi(ATexte);
  if (!LoginAcceptable(login, u.Article.NumeroArticle)) return TypeSaisieUtilisateur::Refusee;
  if (login == Login(u)) return TypeSaisieUtilisateur::Acceptee;
  TypeLoginCrypte crypte;
  ChaineVersLoginCrypte(crypte, login);
  if (ModifierLoginUtilisateur(u.Article.NumeroArticle, crypte)) u.Article.Utilisateur.LoginUtilisateur = crypte;
  FInfosAffichage.MettreAJourAffichage(u);
  Actualisation();
  return TypeSaisieUtilisateur::Acceptee;
}

TypeSaisieUtilisateur TVueAdminUtilisateurs::ModifierNom(uint32_t ARang, const std::string& ATexte) {
  TypeAffichageBaseUtilisateur u;
  IAdministrationBaseUtilisateur* admin = FInfosAffichage.IAdminBU();
  if (FLectureSeule || !admin || !UtilisateurDeRang(ARang, u)) return TypeSaisieUtilisateur::Echec;
  if (!admin->Modifiable(u.Article)) {
    InformationAdmin(MsgModificationUtilisateurParDefaut);
    return TypeSaisieUtilisateur::Echec;
  }
  const std::string nom(Rogner(ATexte));
  if (nom.empty() || nom == u.Article.Utilisateur.NomUtilisateur) return TypeSaisieUtilisateur::Acceptee;
  const bool reussi = ModifierNomUtilisateur(u.Article.NumeroArticle, nom);
  if (reussi) u.Article.Utilisateur.NomUtilisateur = nom;
  FInfosAffichage.MettreAJourAffichage(u);
  Actualisation();
  return reussi ? TypeSaisieUtilisateur::Acceptee : TypeSaisieUtilisateur::Echec;
}

bool TVueAdminUtilisateurs::MotDePasseModifiable(const TypeAffichageBaseUtilisateur& AUtilisateur, bool AAvecMessage) {
  IAdministrationBaseUtilisateur* admin = FInfosAffichage.IAdminBU();
  if (FLectureSeule || !admin) return false;
  const bool spr = admin->AdministrationParSPR();
  if (TInfosAffichageBaseUtilisateur::EstSuper(AUtilisateur.Article) && !spr) {
    if (AAvecMessage) InformationAdmin(MsgSeulLeSPR);
    return false;
  }
  if (!AUtilisateur.Article.Utilisateur.MDPModifiable && !spr) {
    if (AAvecMessage) InformationAdmin(std::string(MsgSeulLeSPR) + " " + MsgMotDePasseUtilisateurVerrouille);
    return false;
  }
  return true;
}

bool TVueAdminUtilisateurs::EditionMotDePassePossible(uint32_t ARang) {
  TypeAffichageBaseUtilisateur u;
  return UtilisateurDeRang(ARang, u) && MotDePasseModifiable(u, true);
}

TypeSaisieUtilisateur TVueAdminUtilisateurs::ModifierMotDePasse(uint32_t ARang, const std::string& ATexte) {
  TypeAffichageBaseUtilisateur u;
  if (!UtilisateurDeRang(ARang, u) || !MotDePasseModifiable(u, true)) return TypeSaisieUtilisateur::Echec;
  // The entry starts empty: leaving it empty keeps the stored password.
  if (ATexte.empty()) return TypeSaisieUtilisateur::Acceptee;
  const std::string texte = MajusculesLocale(ATexte);
  if (NombreCaracteres(texte) < LongueurMinMotDePasse) {
    InformationAdmin("Le mot de passe doit comporter au moins " + std::to_string(LongueurMinMotDePasse) +
                     " caractères !");
    return TypeSaisieUtilisateur::Refusee;
  }
  bool reussi = false;
  try {
    TypeMotDePasseCrypte crypte;
    ChaineVersMotDePasseCrypte(crypte, texte);
    reussi = ModifierMotDePasseUtilisateur(u.Article.NumeroArticle, crypte, true) && Rafraichir(u) &&
             MotDePasseCrypteVersChaine(u.Article.Utilisateur.MotDePasse) == texte;
  } catch (const std::exception&) {
    reussi = false;
  }
  if (reussi)
    FInfosAffichage.MettreAJourAffichage(u);
  else
    InformationAdmin(MsgMotDePasseNonModifie);
  Actualisation();
  return reussi ? TypeSaisieUtilisateur::Acceptee : TypeSaisieUtilisateur::Echec;
}

void TVueAdminUtilisateurs::CliquerVerrou(uint32_t ARang) {
  TypeAffichageBaseUtilisateur u;
  if (FLectureSeule || !UtilisateurDeRang(ARang, u)) return;
  if (TInfosAffichageBaseUtilisateur::EstSuper(u.Article)) {
    InformationAdmin(MsgUtilisateurSPRParDefaut);
    return;
  }
  const bool valeur = !u.Article.Utilisateur.MDPModifiable;
  if (ModifierMDPModifiableUtilisateur(u.Article.NumeroArticle, valeur)) u.Article.Utilisateur.MDPModifiable = valeur;
  FInfosAffichage.MettreAJourAffichage(u);
  Actualisation();
}

void TVueAdminUtilisateurs::SupprimerUtilisateurSelectionne() {
  TypeAffichageBaseUtilisateur u;
  IAdministrationBaseUtilisateur* admin = FInfosAffichage.IAdminBU();
  if (!admin || !UtilisateurDeRang(FRangSelectionne, u)) return;
  if (FLectureSeule || !admin->Supprimable(u.Article) || !admin->AdministrationParSPR()) {
    InformationAdmin(MsgSuppressionInterdite);
    return;
  }
  if (!FQuestion || !FQuestion(std::string(QuestionSupprimerUtilisateur) + " '" + Login(u) + "'?")) return;
  if (SupprimerUtilisateur(u.Article.NumeroArticle)) {
    u.Article.NumeroArticle = 0;
    FInfosAffichage.MettreAJourAffichage(u);
    ChangeSelectionUtilisateurDeGroupeUtilisateur(0);
  }
  Actualisation();
}

// ---------------------------------------------------------------------------------------------------
// TFrameAdminUtilisateurUtilisateurs

TFrameAdminUtilisateurUtilisateurs::TFrameAdminUtilisateurUtilisateurs(TInfosAffichageBaseUtilisateur& AInfosAffichage,
                                                                       std::function<void()> AActualisable,
                                                                       TQuestionOperateur AQuestion, QWidget* AParent)
    : QWidget(AParent),
      FVue(AInfosAffichage, std::move(AActualisable), std::move(AQuestion), [] { QApplication::beep(); }) {
  ListeUtilisateurs = new QTableWidget(this);
  ListeUtilisateurs->setColumnCount(NombreColonnes);
  ListeUtilisateurs->setHorizontalHeaderLabels({QString::fromStdString("Identifiant de connexion"),
                                                QString::fromStdString(TexteTraduitOuDefaut("WinConstNom", "Nom")),
                                                QString::fromStdString("Mot de passe"), QString::fromStdString("V")});
  ListeUtilisateurs->horizontalHeaderItem(3)->setToolTip(
      QString::fromStdString("Verrou : pour interdire la modification du mot de passe par l'utilisateur"));
  QFont gras = ListeUtilisateurs->horizontalHeader()->font();
  gras.setBold(true);
  ListeUtilisateurs->horizontalHeader()->setFont(gras);
  for (int c = 0; c < NombreColonnes; ++c) ListeUtilisateurs->setColumnWidth(c, LargeursColonnes[c]);
  ListeUtilisateurs->verticalHeader()->setVisible(false);
  ListeUtilisateurs->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ListeUtilisateurs->verticalHeader()->setDefaultSectionSize(19);
  ListeUtilisateurs->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeUtilisateurs->setSelectionMode(QAbstractItemView::SingleSelection);
  ListeUtilisateurs->setEditTriggers(FVue.LectureSeule()
                                         ? QAbstractItemView::NoEditTriggers
                                         : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(ListeUtilisateurs);
  connect(ListeUtilisateurs, &QTableWidget::cellChanged, this, [this](int l, int c) { SurCelluleModifiee(l, c); });
  connect(ListeUtilisateurs, &QTableWidget::cellClicked, this, [this](int l, int c) { SurCelluleCliquee(l, c); });
  connect(ListeUtilisateurs, &QTableWidget::itemSelectionChanged, this, [this] {
    if (FRemplissage) return;
    const int ligne = ListeUtilisateurs->currentRow();
    // The creation line is no user: selecting it leaves a creation going on.
    if (ligne >= 0 && static_cast<uint32_t>(ligne) >= FVue.NbLignes()) return;
    FVue.ChangeSelectionUtilisateurDeGroupeUtilisateur(ligne >= 0 ? static_cast<uint32_t>(ligne + 1) : 0);
  });
  Remplir();
}

void TFrameAdminUtilisateurUtilisateurs::Remplir() {
  FRemplissage = true;
  const uint32_t n = FVue.NbLignes();
  const bool creation = !FVue.LectureSeule() && FVue.ListeVisible();
  ListeUtilisateurs->setRowCount(static_cast<int>(n) + (creation ? 1 : 0));
  for (uint32_t r = 1; r <= n; ++r) {
    for (int c = 0; c < NombreColonnes; ++c) {
      auto* item =
          new QTableWidgetItem(QString::fromStdString(c == 3 && FVue.Verrouille(r) ? "V" : FVue.TexteCellule(r, c)));
      if (c == 3) item->setForeground(QColor(200, 0, 0));
      if (c >= 2 || FVue.LectureSeule()) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      if (c == 3) item->setTextAlignment(Qt::AlignCenter);
      ListeUtilisateurs->setItem(static_cast<int>(r - 1), c, item);
    }
  }
  if (creation) {
    const int l = static_cast<int>(n);
    auto* nouveau =
        new QTableWidgetItem(QString::fromStdString(FVue.EnCreation() ? FVue.LoginEnCreation() : "Nouveau"));
    nouveau->setToolTip(QString::fromStdString("Cliquez ici pour créer un utilisateur"));
    ListeUtilisateurs->setItem(l, 0, nouveau);
    for (int c = 1; c < NombreColonnes; ++c) {
      auto* item = new QTableWidgetItem();
      if (c >= 2) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      ListeUtilisateurs->setItem(l, c, item);
    }
  }
  if (FVue.RangSelectionne() != 0)
    ListeUtilisateurs->selectRow(static_cast<int>(FVue.RangSelectionne() - 1));
  else
    ListeUtilisateurs->clearSelection();
  setVisible(FVue.ListeVisible());
  FRemplissage = false;
}

void TFrameAdminUtilisateurUtilisateurs::SetGroupeUtilisateur(const TypeAffichageBaseUtilisateur& AAffichageGroupe) {
  FVue.SetGroupeUtilisateur(AAffichageGroupe);
  Remplir();
}

void TFrameAdminUtilisateurUtilisateurs::ChangeSelectionUtilisateurDeGroupeUtilisateur(uint32_t ARang) {
  FVue.ChangeSelectionUtilisateurDeGroupeUtilisateur(ARang);
  Remplir();
}

void TFrameAdminUtilisateurUtilisateurs::Actualisation() {
  FVue.Actualisation();
  Remplir();
}

void TFrameAdminUtilisateurUtilisateurs::MettreEnCreation() {
  if (!FVue.CommencerCreation()) return;
  Remplir();
  const int l = ListeUtilisateurs->rowCount() - 1;
  if (l < 0) return;
  FRemplissage = true;
  ListeUtilisateurs->setCurrentCell(l, 0);
  QTableWidgetItem* item = ListeUtilisateurs->item(l, 0);
  if (item) item->setText(QString());
  FRemplissage = false;
  if (item) ListeUtilisateurs->editItem(item);
}

void TFrameAdminUtilisateurUtilisateurs::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  // Wider than the columns: each column widened in proportion, the last one taking what remains.
  const int disponible = width() - 2 * ListeUtilisateurs->frameWidth() - 4;
  int total = 0;
  for (int largeur : LargeursColonnes) total += largeur;
  if (disponible <= total) return;
  int utilise = 0;
  for (int c = 0; c < NombreColonnes - 1; ++c) {
    const int largeur = LargeursColonnes[c] * disponible / total;
    ListeUtilisateurs->setColumnWidth(c, largeur);
    utilise += largeur;
  }
  ListeUtilisateurs->setColumnWidth(NombreColonnes - 1, disponible - utilise);
}

int TFrameAdminUtilisateurUtilisateurs::GetLargeurMin() const {
  int largeur = 0;
  for (int c = 0; c < NombreColonnes; ++c) largeur += LargeursColonnes[c];
  return largeur + ListeUtilisateurs->x() + 2 * ListeUtilisateurs->frameWidth();
}

void TFrameAdminUtilisateurUtilisateurs::SurCelluleModifiee(int ALigne, int AColonne) {
  if (FRemplissage || ALigne < 0) return;
  const std::string texte = ListeUtilisateurs->item(ALigne, AColonne)->text().toStdString();
  const uint32_t rang = static_cast<uint32_t>(ALigne + 1);
  if (rang > FVue.NbLignes()) {
    // The creation line.
    if (AColonne == 0) {
      if (!FVue.EnCreation() && !FVue.CommencerCreation()) {
        Remplir();
        return;
      }
      if (FVue.SaisirLoginCreation(texte) == TypeSaisieUtilisateur::Acceptee) {
        Remplir();
        if (QTableWidgetItem* nom = ListeUtilisateurs->item(ALigne, 1)) ListeUtilisateurs->editItem(nom);
        return;
      }
    } else if (AColonne == 1 && FVue.EnCreation()) {
      FVue.SaisirNomCreation(texte);
    }
    Remplir();
    return;
  }
  if (AColonne == 0)
    FVue.ModifierLogin(rang, texte);
  else if (AColonne == 1)
    FVue.ModifierNom(rang, texte);
  Remplir();
}

void TFrameAdminUtilisateurUtilisateurs::SurCelluleCliquee(int ALigne, int AColonne) {
  const uint32_t rang = static_cast<uint32_t>(ALigne + 1);
  if (rang > FVue.NbLignes() || FVue.LectureSeule()) return;
  if (AColonne == 3) {
    FVue.CliquerVerrou(rang);
    Remplir();
  } else if (AColonne == 2 && FVue.EditionMotDePassePossible(rang)) {
    for (;;) {
      bool ok = false;
      // A masked entry that starts empty: the stored password is never put back.
      const QString texte =
          QInputDialog::getText(this, QString::fromStdString("Mot de passe"), QString::fromStdString("Mot de passe"),
                                QLineEdit::Password, QString(), &ok);
      if (!ok || FVue.ModifierMotDePasse(rang, texte.left(LongueurMaxMotDePasseUtilisateur).toStdString()) !=
                     TypeSaisieUtilisateur::Refusee)
        break;
    }
    Remplir();
  }
}

// ---------------------------------------------------------------------------------------------------
// TCadreAdminListeUtilisateurs

std::string TCadreAdminListeUtilisateurs::Titre(const TypeAffichageBaseUtilisateur& AGroupe) {
  return std::string("Administration des utilisateurs") + " du groupe " + AGroupe.Article.GroupeUtilisateurs.Nom;
}

void TCadreAdminListeUtilisateurs::AdministrerListeUtilisateursDuGroupe(
    const TypeAffichageBaseUtilisateur& AGroupe, TInfosAffichageBaseUtilisateur& ADonneesAffichage,
    std::function<void()> AActualisable, TQuestionOperateur AQuestion, QWidget* AParent) {
  QDialog dialogue(AParent);
  dialogue.setWindowTitle(QString::fromStdString(Titre(AGroupe)));
  auto* disposition = new QVBoxLayout(&dialogue);
  auto* frame = new TFrameAdminUtilisateurUtilisateurs(ADonneesAffichage, std::move(AActualisable),
                                                       std::move(AQuestion), &dialogue);
  frame->SetGroupeUtilisateur(AGroupe);
  frame->setMinimumWidth(frame->GetLargeurMin() + 6);
  disposition->addWidget(frame);
  auto* fermer = new QPushButton(QString::fromStdString(TexteTraduitOuDefaut("WinConstFermer", "Fermer")), &dialogue);
  QObject::connect(fermer, &QPushButton::clicked, &dialogue, &QDialog::reject);
  disposition->addWidget(fermer);
  frame->MettreEnCreation();
  dialogue.exec();
}

}  // namespace nv
