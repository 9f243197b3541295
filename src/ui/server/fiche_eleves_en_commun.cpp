#include "ui/server/fiche_eleves_en_commun.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/affichages_listes.h"
#include "app/navigation_affichage.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "core/textes_traduits.h"
#include "engine/domain/eleves_mef.h"
#include "engine/domain/gestion_eleve.h"
#include "engine/domain/parcours_articles.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "ui/controls/dialogs/messages.h"

namespace nv {

namespace {

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }
std::string TexteOuDefaut(const char* ACle, const char* ADefaut) { return TexteTraduitOuDefaut(ACle, ADefaut); }

constexpr int ColonneLien = 1;
constexpr uint32_t ListeEleves = 4;  // the list display slot of the pupils

class TDialoguesGestionEleveFenetres : public TObjetInterfacable, public virtual IDialoguesGestionEleve {
  NV_CLASSE(TDialoguesGestionEleveFenetres, TObjetInterfacable)
 public:
  TDialoguesGestionEleveFenetres() : TObjetInterfacable(true) {}
  bool ConfirmerOuiNon(const std::string& AMessage) override {
    return AfficherMessageSkinne(true, AMessage, std::string(), TZyVMsgDlgType::MDTConfirmation,
                                 {TZyVMsgDlgBtn::MDBYes, TZyVMsgDlgBtn::MDBNo}) == 6;
  }
  bool ConfirmerExtractionDonneesModifiees(const std::string& ATitre, const std::string& AMessage) override {
    return AfficherMessageSkinne(true, AMessage, ATitre, TZyVMsgDlgType::MDTConfirmation,
                                 {TZyVMsgDlgBtn::MDBYes, TZyVMsgDlgBtn::MDBNo}) == 6;
  }
  void AfficherElevesEnCommun(TElevesEnCommun& AModele) override {
    TBaseXiZYV* base = BaseZyvCourante();
    if (!base) return;
    TFichePartieElevesEnCommun fiche(*base, AModele);
    fiche.exec();
  }
  void AfficherDonneesExtraites(bool ACours) override {
    PermuterSurAffichageParID("ZYVANNUEL", ACours ? "COURS" : "GROUPE", std::string(), true);
  }
  void RafraichirAffichageEleves() override { ActualiserAffichageListe(ListeEleves); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IDialoguesGestionEleve>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

TFichePartieElevesEnCommun::TFichePartieElevesEnCommun(TBaseXiZYV& ABase, TElevesEnCommun& AModele, QWidget* AParent)
    : QDialog(AParent), FBase(ABase), FModele(AModele) {
  setObjectName("FichePartieElevesEnCommun");
  setWindowTitle(Q("  " + TexteOuDefaut("FicPartieElevesEnCommunTitre", "Élèves en commun")));
  auto* disposition = new QVBoxLayout(this);
  for (auto [cle, defaut] : std::initializer_list<std::pair<const char*, const char*>>{
           {"FicPartieElevesEnCommunPremiereLigne",
            "L'activation de la gestion des élèves a mis en évidence que des parties sans lien ont des élèves en "
            "commun"},
           {"FicPartieElevesEnCommunDeuxiemeLigne", "Pour pouvoir activer la gestion des élèves vous devez ;"},
           {"FicPartieElevesEnCommunTroisiemeLigne", "- soit rétablir le lien "},
           {"FicPartieElevesEnCommunTroisiemeLigneSuite", "d'un double clic."},
           {"FicPartieElevesEnCommunQuatriemeLigne",
            "  ( si celà engendre des problémes relatifs à la place des cours, ZYV vous préviendra avant de les "
            "dépositionner )"},
           {"FicPartieElevesEnCommunCinquiemeLigne",
            "- soit enlever tous les élèves en commun d'une des parties en les décochant pour faire disparaitre "
            "l'icone"}})
    disposition->addWidget(new QLabel(Q(TexteOuDefaut(cle, defaut)), this));
  disposition->addWidget(
      new QLabel(Q(TexteOuDefaut("FicPartieElevesEnCommunListeDePartie", "Liste des parties")), this));
  FListeDeParties = new QTableWidget(0, 3, this);
  FListeDeParties->setObjectName("ListeDeParties");
  FListeDeParties->setHorizontalHeaderLabels({Q(TexteOuDefaut("FicPartieElevesEnCommunPartie1", "Partie 1")),
                                              Q(TexteOuDefaut("FicPartieElevesEnCommunLien", "Lien")),
                                              Q(TexteOuDefaut("FicPartieElevesEnCommunPartie2", "Partie 2"))});
  FListeDeParties->setSelectionBehavior(QAbstractItemView::SelectRows);
  FListeDeParties->setSelectionMode(QAbstractItemView::SingleSelection);
  FListeDeParties->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FListeDeParties->horizontalHeader()->setStretchLastSection(true);
  disposition->addWidget(FListeDeParties);
  FTitreEleves = new QLabel(this);
  disposition->addWidget(FTitreEleves);
  FListeEleves = new QTableWidget(0, 3, this);
  FListeEleves->setObjectName("ListeEleves");
  FListeEleves->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FListeEleves->horizontalHeader()->setStretchLastSection(true);
  disposition->addWidget(FListeEleves);
  auto* boutons = new QHBoxLayout;
  FBoutonValider = new QPushButton(Q("Valider"), this);
  FBoutonAnnuler = new QPushButton(Q("Annuler"), this);
  boutons->addStretch();
  boutons->addWidget(FBoutonValider);
  boutons->addWidget(FBoutonAnnuler);
  disposition->addLayout(boutons);

  connect(FListeDeParties, &QTableWidget::cellDoubleClicked, this, [this](int ARang, int AColonne) {
    if (AColonne == ColonneLien) DoubleCliquerLien(ARang);
  });
  connect(FListeDeParties, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) { RemplirEleves(); });
  connect(FListeEleves, &QTableWidget::cellClicked, this,
          [this](int ARang, int AColonne) { CliquerEleve(ARang, AColonne); });
  connect(FBoutonValider, &QPushButton::clicked, this, [this] { Valider(); });
  connect(FBoutonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  RemplirParties();
  if (FListeDeParties->rowCount() > 0) FListeDeParties->setCurrentCell(0, 0);
  RemplirEleves();
  resize(640, 520);
}

std::string TFichePartieElevesEnCommun::NomPartie(uint32_t APartie) const {
  const uint32_t classe = FBase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(APartie);
  std::string nom = "<" + std::string(FBase.FClasse->Get(classe).Nom) + "> ";
  if (const uint32_t partition = FBase.FPartieDeClasse->NumeroPartitionDePartieDeClasseNumero(APartie))
    nom += std::string(FBase.FPartition->Get(partition).Nom) + " ";
  return nom + std::string(FBase.FPartieDeClasse->Get(APartie).Nom);
}

void TFichePartieElevesEnCommun::RemplirParties() {
  const auto& paires = FModele.Paires();
  const int courant = FListeDeParties->currentRow();
  FListeDeParties->setRowCount(static_cast<int>(paires.size()));
  for (int r = 0; r < static_cast<int>(paires.size()); ++r) {
    const TypePartieEleveEnCommun& p = paires[static_cast<size_t>(r)];
    const char* lien = "";
    if (p.EtatDuLien == TypeEtatDuLien::Bonhomme)
      lien = "BONHOMME";
    else if (p.EtatDuLien == TypeEtatDuLien::Lien)
      lien = r == courant ? "LienEntrePartieSelction" : "LienEntrePartie";
    FListeDeParties->setItem(r, 0, new QTableWidgetItem(Q(NomPartie(p.NumeroPartie1))));
    FListeDeParties->setItem(r, ColonneLien, new QTableWidgetItem(Q(lien)));
    FListeDeParties->setItem(r, 2, new QTableWidgetItem(Q(NomPartie(p.NumeroPartie2))));
  }
  FBoutonValider->setEnabled(FModele.ValiderPossible());
}

void TFichePartieElevesEnCommun::RemplirEleves() {
  const int paire = FListeDeParties->currentRow();
  FRangsEleves.clear();
  if (paire < 0 || paire >= static_cast<int>(FModele.Paires().size())) {
    FListeEleves->setRowCount(0);
    FTitreEleves->clear();
    return;
  }
  const uint32_t numero = static_cast<uint32_t>(paire);
  const TypePartieEleveEnCommun& p = FModele.Paires()[numero];
  FTitreEleves->setText(Q("  " + TexteOuDefaut("FicPartieElevesEnCommunElevesConcernes", "Élèves concernés") + " : " +
                          std::to_string(FModele.NombreCochesDansLesDeux(numero)) + "/" +
                          std::to_string(FModele.NombreEleves(numero))));
  FListeEleves->setHorizontalHeaderLabels({Q(TexteOuDefaut("FicPartieElevesEnCommunEleves", "Élèves")),
                                           Q(std::string(FBase.FPartieDeClasse->Get(p.NumeroPartie1).Nom)),
                                           Q(std::string(FBase.FPartieDeClasse->Get(p.NumeroPartie2).Nom))});
  FRangsEleves = FModele.ElevesDePaire(numero);
  FListeEleves->setRowCount(static_cast<int>(FRangsEleves.size()));
  const QColor couleur = p.EtatDuLien == TypeEtatDuLien::Lien ? Qt::black : Qt::red;
  for (int r = 0; r < static_cast<int>(FRangsEleves.size()); ++r) {
    const TypeEleveEnCommun& e = FModele.Eleves()[FRangsEleves[static_cast<size_t>(r)]];
    auto* nom = new QTableWidgetItem(Q(StrNomPrenomEleveNumero(FBase, e.NumeroEleve)));
    nom->setForeground(couleur);
    FListeEleves->setItem(r, 0, nom);
    FListeEleves->setItem(r, 1, new QTableWidgetItem(Q((e.EtatCochesEdites & CochePartie1) ? "COCHEVERTE" : "")));
    FListeEleves->setItem(r, 2, new QTableWidgetItem(Q((e.EtatCochesEdites & CochePartie2) ? "COCHEVERTE" : "")));
  }
}

void TFichePartieElevesEnCommun::DoubleCliquerLien(int ARangPaire) {
  if (ARangPaire < 0) return;
  FModele.BasculerLien(static_cast<uint32_t>(ARangPaire));
  RemplirParties();
  RemplirEleves();
}

void TFichePartieElevesEnCommun::CliquerEleve(int ARang, int AColonne) {
  if (ARang < 0 || ARang >= static_cast<int>(FRangsEleves.size()) || (AColonne != 1 && AColonne != 2)) return;
  if (!FModele.BasculerCoche(FRangsEleves[static_cast<size_t>(ARang)], AColonne)) return;
  RemplirParties();
  RemplirEleves();
}

void TFichePartieElevesEnCommun::Valider() {
  if (!FModele.Valider(FBase)) return;
  accept();
}

void InstallerDialoguesGestionEleve() {
  const IPtr<IDialoguesGestionEleve> dialogues(Creer<TDialoguesGestionEleveFenetres>());
  // Again at each start-up of the main window: the former registration goes.
  TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesGestionEleve::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IDialoguesGestionEleve::IID, dialogues.get());
}

}  // namespace nv
