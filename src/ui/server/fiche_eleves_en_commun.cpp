/*
 * Shows pairs of class parts in one list and the pupils of the selected pair in another, both
 * drawn by callbacks that read the model at paint time. The gestures call the model
 * TElevesEnCommun, then Actualiser, which rebuilds FRangsEleves, the row counts, the title and the
 * state of the Valider button. FPaireCourante ties the two lists together: it selects the pupils,
 * their colour and the column headings. Both lists have one title row, so data row 0 is display
 * row 1. The last function registers the object that opens this form and answers the confirmation
 * requests.
 */
#include "ui/server/fiche_eleves_en_commun.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/affichages_listes.h"
#include "app/application_client_serveur.h"
#include "app/application_norvane.h"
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
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"

namespace nv {

namespace {

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }
std::string TexteOuDefaut(const char* ACle, const char* ADefaut) { return TexteTraduitOuDefaut(ACle, ADefaut); }

// Index of the middle column in the pairs' list; the drawing and the double click both depend on
// it, so it must follow the order of the titles in DefinirListeParties.
constexpr int32_t ColonneLien = 1;
constexpr uint32_t ListeEleves = 4;  // the list display slot of the pupils
constexpr int32_t HauteurLigneEleves = 20;
// These widths also size the lists and the form: the pairs' list takes 2 × 210 + 44 + 22 = 486
// pixels, and the form adds 16 for its two side margins of 8.
constexpr int32_t LargeurPartieEleves = 210, LargeurLienEleves = 44, LargeurNomEleves = 230, LargeurCocheEleves = 95;
// Red sits in the low byte and blue in the high one, so 0x0000FF is red and 0xF0D0A0 a light blue.
constexpr TColor NoirEleves = 0x000000, RougeEleves = 0x0000FF, SelectionEleves = 0xF0D0A0;

// Font weight and pen are set on each call and not restored. A bold title therefore cannot affect
// the next cell written through this function, but other drawing on the same canvas inherits both.
void EcrireCelluleEleves(QPainter& ACanvas, const QRect& ARect, const std::string& ATexte, TColor ACouleur, bool AGras,
                         uint16_t AFormat) {
  QFont police = ACanvas.font();
  police.setBold(AGras);
  ACanvas.setFont(police);
  ACanvas.setPen(CouleurQt(ACouleur));
  DessinerTexte(ACanvas, ARect.adjusted(3, 0, -3, 0), ATexte, static_cast<uint16_t>(AFormat | DT_VCENTER));
}

// The drawn images, centred in the cell.
void DessinerBonhomme(QPainter& ACanvas, const QRect& ARect) {
  const QPoint c = ARect.center();
  // The save and restore pair keeps the antialiasing, pen and brush from reaching the cells drawn
  // next. The figure runs from 7 pixels above the centre to 8 below, which fits the 20-pixel row.
  ACanvas.save();
  ACanvas.setRenderHint(QPainter::Antialiasing);
  ACanvas.setPen(QPen(QColor(40, 40, 40), 1.5));
  ACanvas.setBrush(QColor(250, 200, 60));
  ACanvas.drawEllipse(QPoint(c.x(), c.y() - 4), 3, 3);
  ACanvas.drawLine(c.x(), c.y() - 1, c.x(), c.y() + 4);
  ACanvas.drawLine(c.x() - 4, c.y() + 1, c.x() + 4, c.y() + 1);
  ACanvas.drawLine(c.x(), c.y() + 4, c.x() - 3, c.y() + 8);
  ACanvas.drawLine(c.x(), c.y() + 4, c.x() + 3, c.y() + 8);
  ACanvas.restore();
}

void DessinerLien(QPainter& ACanvas, const QRect& ARect, bool ASelectionne) {
  const QPoint c = ARect.center();
  ACanvas.save();
  ACanvas.setRenderHint(QPainter::Antialiasing);
  ACanvas.setPen(QPen(ASelectionne ? QColor(0, 90, 200) : QColor(90, 90, 90), 2));
  // Without a brush the selection background shows through the rings. The two rectangles share 2
  // pixels around the centre, which makes them look linked.
  ACanvas.setBrush(Qt::NoBrush);
  ACanvas.drawRoundedRect(QRect(c.x() - 9, c.y() - 3, 10, 6), 3, 3);
  ACanvas.drawRoundedRect(QRect(c.x() - 1, c.y() - 3, 10, 6), 3, 3);
  ACanvas.restore();
}

void DessinerCoche(QPainter& ACanvas, const QRect& ARect) {
  const QPoint c = ARect.center();
  ACanvas.save();
  ACanvas.setRenderHint(QPainter::Antialiasing);
  ACanvas.setPen(QPen(QColor(20, 150, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Both strokes belong to one path so that the round join applies at the corner. Since y grows
  // downwards, the mark goes down to the right and then up.
  QPainterPath coche;
  coche.moveTo(c.x() - 5, c.y());
  coche.lineTo(c.x() - 1, c.y() + 4);
  coche.lineTo(c.x() + 6, c.y() - 5);
  ACanvas.drawPath(coche);
  ACanvas.restore();
}

// The single fixed row is the title row, which is why the callbacks of both lists subtract 1 from
// the display row.
void PreparerListeEleves(TNvSkinListe& AListe) {
  AListe.SetNombreTris(0);
  TModeleListe& modele = AListe.Liste().Modele();
  modele.SetFixedCols(0);
  modele.SetFixedRows(1);
  modele.SetDefaultRowHeight(HauteurLigneEleves);
}

// One object serves two roles: it is the extension that student management asks for its dialogs,
// and a subscriber told when management by pupils changes. InstallerDialoguesGestionEleve
// registers it for both.
class TDialoguesGestionEleveFenetres : public TObjetInterfacable,
                                       public virtual IDialoguesGestionEleve,
                                       public virtual IAbonneGestionParEleves {
  NV_CLASSE(TDialoguesGestionEleveFenetres, TObjetInterfacable)
 public:
  TDialoguesGestionEleveFenetres() : TObjetInterfacable(true) {}
  bool ConfirmerOuiNon(const std::string& AMessage) override {
    // Only the result 6 counts as agreement; whatever else the message box returns gives false.
    return AfficherMessageSkinne(true, AMessage, std::string(), TZyVMsgDlgType::MDTConfirmation,
                                 {TZyVMsgDlgBtn::MDBYes, TZyVMsgDlgBtn::MDBNo}) == 6;
  }
  bool ConfirmerExtractionDonneesModifiees(const std::string& ATitre, const std::string& AMessage) override {
    return AfficherMessageSkinne(true, AMessage, ATitre, TZyVMsgDlgType::MDTConfirmation,
                                 {TZyVMsgDlgBtn::MDBYes, TZyVMsgDlgBtn::MDBNo}) == 6;
  }
  void AfficherElevesEnCommun(TElevesEnCommun& AModele) override {
    TBaseXiZYV* base = BaseZyvCourante();
    // With no current base the window is not shown and the model stays as it was.
    if (!base) return;
    // The form lives on the stack and borrows the base and the model, so both must outlive this
    // call. Its result is not passed on: the caller finds the operator's changes in the model
    // itself.
    TFichePartieElevesEnCommun fiche(*base, AModele);
    fiche.Afficher();
  }
  void AfficherDonneesExtraites(bool ACours) override {
    PermuterSurAffichageParID("ZYVANNUEL", ACours ? "COURS" : "GROUPE", std::string(), true);
  }
  void RafraichirAffichageEleves() override { ActualiserAffichageListe(ListeEleves); }
  // Without management by pupils the pupils' displays go: the current display is built again.
  void GestionParElevesModifiee(bool) override { RechargerAffichageCourant(); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // The two interfaces of this class are tried first, and the inherited lookup answers for the
    // rest.
    return TrouverInterface<IDialoguesGestionEleve>(this, iid, obj) ||
           TrouverInterface<IAbonneGestionParEleves>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

TFichePartieElevesEnCommun::TFichePartieElevesEnCommun(TBaseXiZYV& ABase, TElevesEnCommun& AModele, QWidget* AParent)
    : TNvSkinFormArrondie(AParent), FBase(ABase), FModele(AModele) {
  setObjectName("FichePartieElevesEnCommun");
  SetCaption("  " + TexteOuDefaut("FicPartieElevesEnCommunTitre", "Élèves en commun"));
  auto* disposition = new QVBoxLayout(Client());
  disposition->setContentsMargins(8, 8, 8, 8);
  // Each entry pairs a translation key with the French text used when the key has no translation;
  // the order is the reading order in the window.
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
            "l'icone"}}) {
    auto* ligne = new QLabel(Q(TexteOuDefaut(cle, defaut)), Client());
    ligne->setWordWrap(true);
    disposition->addWidget(ligne);
  }
  disposition->addWidget(
      new QLabel(Q(TexteOuDefaut("FicPartieElevesEnCommunListeDePartie", "Liste des parties")), Client()));
  FListeDeParties = new TNvSkinListe(Client());
  FListeDeParties->setObjectName("ListeDeParties");
  DefinirListeParties();
  disposition->addWidget(FListeDeParties);
  FTitreEleves = new QLabel(Client());
  FTitreEleves->setObjectName("TitreEleves");
  disposition->addWidget(FTitreEleves);
  FListeEleves = new TNvSkinListe(Client());
  FListeEleves->setObjectName("ListeEleves");
  DefinirListeEleves();
  disposition->addWidget(FListeEleves);
  auto* boutons = new QHBoxLayout;
  FBoutonValider = new TNvbsSkinButton(Client());
  FBoutonValider->setObjectName("BoutonValider");
  FBoutonValider->SetCaption("Valider");
  FBoutonValider->setMinimumSize(90, 24);
  FBoutonValider->OnClick = [this](QObject*) { Valider(); };
  FBoutonAnnuler = new TNvbsSkinButton(Client());
  FBoutonAnnuler->setObjectName("BoutonAnnuler");
  FBoutonAnnuler->SetCaption("Annuler");
  FBoutonAnnuler->setMinimumSize(90, 24);
  FBoutonAnnuler->OnClick = [this](QObject*) { done(QDialog::Rejected); };
  boutons->addStretch();
  boutons->addWidget(FBoutonValider);
  boutons->addWidget(FBoutonAnnuler);
  disposition->addLayout(boutons);

  // The first pair is selected at opening, or -1 is kept when there is none. This comes after all
  // the widgets are created, because Actualiser writes to both lists, the title and the Valider
  // button.
  FPaireCourante = NombrePaires() > 0 ? 0 : -1;
  Actualiser();
  SetClientWidth(2 * LargeurPartieEleves + LargeurLienEleves + 22 + 16);
  SetClientHeight(disposition->sizeHint().height() + 20);
}

void TFichePartieElevesEnCommun::DefinirListeParties() {
  PreparerListeEleves(*FListeDeParties);
  const char* titres[3] = {"FicPartieElevesEnCommunPartie1", "FicPartieElevesEnCommunLien",
                           "FicPartieElevesEnCommunPartie2"};
  const char* defauts[3] = {"Partie 1", "Lien", "Partie 2"};
  const int32_t largeurs[3] = {LargeurPartieEleves, LargeurLienEleves, LargeurPartieEleves};
  for (int32_t c = 0; c < 3; ++c) {
    const std::string titre = TexteOuDefaut(titres[c], defauts[c]);
    // The title is fixed text, so it is captured once by value; the pupils' list, whose headings
    // change with the pair, asks for them at each drawing.
    const auto entete = [this, titre](QObject*, int32_t, int32_t, QRect& ARect, TListZyVDrawState) {
      if (QPainter* canvas = FListeDeParties->Liste().Canvas())
        EcrireCelluleEleves(*canvas, ARect, titre, NoirEleves, true, DT_CENTER);
    };
    const auto cellule = [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
      QPainter* canvas = FListeDeParties->Liste().Canvas();
      const int32_t paire = ARow - 1;
      if (!canvas || paire < 0 || paire >= NombrePaires()) return;
      // The background goes first, otherwise it would cover the text or the image of the cell.
      if (paire == FPaireCourante) canvas->fillRect(ARect, CouleurQt(SelectionEleves));
      if (c != ColonneLien) {
        EcrireCelluleEleves(*canvas, ARect, TextePartie(paire, c == 0 ? 1 : 2), NoirEleves, false, DT_LEFT);
        return;
      }
      // Any image name other than "BONHOMME" is drawn as the link, and an empty name leaves the
      // cell blank.
      const std::string image = ImageLien(paire);
      if (image == "BONHOMME")
        DessinerBonhomme(*canvas, ARect);
      else if (!image.empty())
        DessinerLien(*canvas, ARect, paire == FPaireCourante);
    };
    FListeDeParties->Liste().DefinirColonne(std::string(titres[c]), largeurs[c], entete, nullptr, cellule, nullptr);
  }
  // The double-click event carries no position, so the column is remembered here. Selecting a
  // title cell updates the column but leaves the current pair alone.
  FListeDeParties->OnSelectCell = [this](QObject*, int32_t ACol, int32_t ARow, bool&) {
    FColonnePaires = ACol;
    if (ARow >= 1) SelectionnerPaire(ARow - 1);
  };
  FListeDeParties->OnDblClick = [this](QObject*) {
    const TModeleListe& modele = FListeDeParties->Liste().Modele();
    // Until a cell has been selected FColonnePaires is -1, and the list's own current column is
    // used. The row test keeps a double click on the title row from reaching the model.
    const int32_t colonne = FColonnePaires >= 0 ? FColonnePaires : modele.Col();
    if (colonne == ColonneLien && modele.Row() >= 1) DoubleCliquerLien(modele.Row() - 1);
  };
  // The height is set for 4 to 8 rows, title included: 1 pair gives 4 rows, 5 pairs give 6, and 20
  // pairs give 8. It is computed once, from the pairs present at construction.
  const int32_t lignes = std::clamp<int32_t>(NombrePaires() + 1, 4, 8);
  FListeDeParties->setFixedSize(2 * LargeurPartieEleves + LargeurLienEleves + 22,
                                HauteurLigneEleves * lignes + HauteurBandeauTriSkinne + 24);
}

void TFichePartieElevesEnCommun::DefinirListeEleves() {
  PreparerListeEleves(*FListeEleves);
  const int32_t largeurs[3] = {LargeurNomEleves, LargeurCocheEleves, LargeurCocheEleves};
  for (int32_t c = 0; c < 3; ++c) {
    // The column index is captured instead of the text, because columns 1 and 2 are headed by the
    // parts of whichever pair is current when the list is painted.
    const auto entete = [this, c](QObject*, int32_t, int32_t, QRect& ARect, TListZyVDrawState) {
      if (QPainter* canvas = FListeEleves->Liste().Canvas())
        EcrireCelluleEleves(*canvas, ARect, TitreColonneEleves(c), NoirEleves, true, DT_CENTER);
    };
    const auto cellule = [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
      QPainter* canvas = FListeEleves->Liste().Canvas();
      const int32_t rang = ARow - 1;
      // A row beyond the pupils shown draws nothing, so the callback stays within FRangsEleves
      // even if the list paints an extra row.
      if (!canvas || rang < 0 || rang >= NombreEleves()) return;
      if (c == 0)
        EcrireCelluleEleves(*canvas, ARect, NomEleve(rang), CouleurNomEleve(rang), false, DT_LEFT);
      else if (CocheVisible(rang, c))
        DessinerCoche(*canvas, ARect);
    };
    FListeEleves->Liste().DefinirColonne("Colonne" + std::to_string(c), largeurs[c], entete, nullptr, cellule, nullptr);
  }
  FListeEleves->OnClick = [this](QObject*) {
    const TModeleListe& modele = FListeEleves->Liste().Modele();
    // Title clicks are dropped here; CliquerEleve sorts out the columns and refuses the name
    // column.
    if (modele.Row() >= 1) CliquerEleve(modele.Row() - 1, modele.Col());
  };
  FListeEleves->setFixedSize(LargeurNomEleves + 2 * LargeurCocheEleves + 22,
                             HauteurLigneEleves * 9 + HauteurBandeauTriSkinne + 24);
}

// Without a valid current pair the part columns have an empty heading. Only the part's own name is
// given here, not the longer form with class and partition that NomPartie builds.
std::string TFichePartieElevesEnCommun::TitreColonneEleves(int32_t AColonne) const {
  if (AColonne == 0) return TexteOuDefaut("FicPartieElevesEnCommunEleves", "Élèves");
  if (FPaireCourante < 0 || FPaireCourante >= NombrePaires()) return std::string();
  const TypePartieEleveEnCommun& p = FModele.Paires()[static_cast<size_t>(FPaireCourante)];
  return std::string(FBase.FPartieDeClasse->Get(AColonne == 1 ? p.NumeroPartie1 : p.NumeroPartie2).Nom);
}

int32_t TFichePartieElevesEnCommun::NombrePaires() const { return static_cast<int32_t>(FModele.Paires().size()); }

// Puts the class in angle brackets, then the partition if there is one, then the part. Class "6A",
// partition "LV2" and part "ESP" give "<6A> LV2 ESP"; a partition number of 0 gives "<6A> ESP".
std::string TFichePartieElevesEnCommun::NomPartie(uint32_t APartie) const {
  const uint32_t classe = FBase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(APartie);
  std::string nom = "<" + std::string(FBase.FClasse->Get(classe).Nom) + "> ";
  if (const uint32_t partition = FBase.FPartieDeClasse->NumeroPartitionDePartieDeClasseNumero(APartie))
    nom += std::string(FBase.FPartition->Get(partition).Nom) + " ";
  return nom + std::string(FBase.FPartieDeClasse->Get(APartie).Nom);
}

// APartie is 1 for the first part, and any other value reads the second. A pair out of range gives
// an empty text.
std::string TFichePartieElevesEnCommun::TextePartie(int32_t APaire, int32_t APartie) const {
  if (APaire < 0 || APaire >= NombrePaires()) return std::string();
  const TypePartieEleveEnCommun& p = FModele.Paires()[static_cast<size_t>(APaire)];
  return NomPartie(APartie == 1 ? p.NumeroPartie1 : p.NumeroPartie2);
}

// The name depends on the selection as well as on the link state: the same linked pair has a
// different image name when it is the current one. No link state to show and a pair out of range
// both give an empty string.
std::string TFichePartieElevesEnCommun::ImageLien(int32_t APaire) const {
  if (APaire < 0 || APaire >= NombrePaires()) return std::string();
  switch (FModele.Paires()[static_cast<size_t>(APaire)].EtatDuLien) {
    case TypeEtatDuLien::Bonhomme: return "BONHOMME";
    case TypeEtatDuLien::Lien: return APaire == FPaireCourante ? "LienEntrePartieSelction" : "LienEntrePartie";
    case TypeEtatDuLien::Rien: break;
  }
  return std::string();
}

std::string TFichePartieElevesEnCommun::NomEleve(int32_t ARang) const {
  if (ARang < 0 || ARang >= NombreEleves()) return std::string();
  // Two indexes are chained: the displayed row finds a model row in FRangsEleves, and that row
  // finds the pupil. If FRangsEleves holds 3 and 7, displayed row 1 is Eleves()[7].
  return StrNomPrenomEleveNumero(FBase, FModele.Eleves()[FRangsEleves[static_cast<size_t>(ARang)]].NumeroEleve);
}

// The colour follows the link state of the current pair, so it is the same for all the pupils
// displayed, whichever row is asked.
TColor TFichePartieElevesEnCommun::CouleurNomEleve(int32_t) const {
  if (FPaireCourante < 0) return NoirEleves;
  return FModele.Paires()[static_cast<size_t>(FPaireCourante)].EtatDuLien == TypeEtatDuLien::Lien ? NoirEleves
                                                                                                  : RougeEleves;
}

bool TFichePartieElevesEnCommun::CocheVisible(int32_t ARang, int32_t APartie) const {
  if (ARang < 0 || ARang >= NombreEleves()) return false;
  const TypeEleveEnCommun& e = FModele.Eleves()[FRangsEleves[static_cast<size_t>(ARang)]];
  // EtatCochesEdites is a set of bits, one for each part, so a pupil can be checked in both, one
  // or neither. It holds the edited state, the one the operator's clicks are meant to show.
  return (e.EtatCochesEdites & (APartie == 1 ? CochePartie1 : CochePartie2)) != 0;
}

// Brings the widgets back in step with the model, and has to run after each change of the pair, a
// link or a check. It only reads the model, so calling it again does no harm.
void TFichePartieElevesEnCommun::Actualiser() {
  FListeDeParties->Liste().Modele().SetRowCount(NombrePaires() + 1);
  FRangsEleves.clear();
  if (FPaireCourante >= 0 && FPaireCourante < NombrePaires()) {
    const uint32_t numero = static_cast<uint32_t>(FPaireCourante);
    // The pupils are collected before the row count below, since NombreEleves is the size of this
    // vector. The title then shows those checked in both parts over the total: 2 of 5 ends in
    // "2/5".
    FRangsEleves = FModele.ElevesDePaire(numero);
    FTitreEleves->setText(Q("  " + TexteOuDefaut("FicPartieElevesEnCommunElevesConcernes", "Élèves concernés") + " : " +
                            std::to_string(FModele.NombreCochesDansLesDeux(numero)) + "/" +
                            std::to_string(FModele.NombreEleves(numero))));
  } else {
    FTitreEleves->clear();
  }
  FListeEleves->Liste().Modele().SetRowCount(NombreEleves() + 1);
  // The model decides whether validation is possible, so the button follows each link or check
  // that is toggled.
  FBoutonValider->setEnabled(FModele.ValiderPossible());
  FListeDeParties->Liste().InvaliderListe();
  FListeEleves->Liste().InvaliderListe();
}

void TFichePartieElevesEnCommun::SelectionnerPaire(int32_t APaire) {
  // A pair out of range leaves the current selection untouched, which keeps FPaireCourante usable
  // as an index.
  if (APaire < 0 || APaire >= NombrePaires()) return;
  FPaireCourante = APaire;
  Actualiser();
}

void TFichePartieElevesEnCommun::DoubleCliquerLien(int32_t APaire) {
  // The test on negative values must precede the cast, which would turn -1 into a huge unsigned
  // index. The current pair is not changed here; the list's selection event does that.
  if (APaire < 0 || APaire >= NombrePaires()) return;
  FModele.BasculerLien(static_cast<uint32_t>(APaire));
  Actualiser();
}

void TFichePartieElevesEnCommun::CliquerEleve(int32_t ARang, int32_t AColonne) {
  // Column 0 holds the name and has no check, so only columns 1 and 2 go further, where they also
  // serve as the part number given to the model.
  if (ARang < 0 || ARang >= NombreEleves() || (AColonne != 1 && AColonne != 2)) return;
  // When the model refuses the change nothing has moved, so the refresh is skipped.
  if (!FModele.BasculerCoche(FRangsEleves[static_cast<size_t>(ARang)], AColonne)) return;
  Actualiser();
}

void TFichePartieElevesEnCommun::Valider() {
  // If the model does not validate, the form stays open with the operator's edits still in place.
  if (!FModele.Valider(FBase)) return;
  done(QDialog::Accepted);
}

void InstallerDialoguesGestionEleve() {
  const IPtr<TDialoguesGestionEleveFenetres> dialogues(Creer<TDialoguesGestionEleveFenetres>());
  // The former extension is removed before the new one is added under the same identifier, so the
  // function can be run again. This part is done even when no client-server application is
  // running.
  TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesGestionEleve::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IDialoguesGestionEleve::IID,
                                                     static_cast<IDialoguesGestionEleve*>(dialogues.get()));
  // varies: the running application is of the program's class, a client-server one or none (the tests)
  auto* application = dynamic_cast<TApplicationClientServeur*>(TInstanceApplicationNorvane::Instance());
  if (!application) return;
  for (const IPtr<IInterface>& abonne : application->GetListeAbonnes(IAbonneGestionParEleves::IID))
    // varies: the subscribers are of any class; only this unit's former dialogs go
    if (dynamic_cast<TDialoguesGestionEleveFenetres*>(abonne.get())) application->SupprimerAbonne(abonne.get());
  // The new object subscribes after the loop. Added earlier, it would match the class test and be
  // removed with the former ones.
  application->AjouterAbonne(static_cast<IAbonneGestionParEleves*>(dialogues.get()));
}

}  // namespace nv
