// The security control panel: its view-model and its Qt form.
#include "ui/server/frame_param_secu_controle.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "core/textes_traduits.h"
#include "kernel/verrouillage_base.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/regles_tri.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nv {

namespace {

// Both tables are indexed by the security level minus 1, the level being held between 1 and 4.
const char* const ClesRappel[4] = {"FichePanneauControleSecuriteClientServeurRappelNiveauSecuriteDesactive",
                                   "FichePanneauControleSecuriteClientServeurRappelNiveauSecuriteFaible",
                                   "FichePanneauControleSecuriteClientServeurRappelNiveauSecuriteMoyen",
                                   "FichePanneauControleSecuriteClientServeurRappelNiveauSecuriteEleve"};
// The title names the period covered, which depends on the level: 60 minutes for the first, 30 for
// the second and third, 10 for the fourth.
const char* const ClesTitre[4] = {"FichePanneauControleSecuriteClientServeurDernieresConnexions60Min",
                                  "FichePanneauControleSecuriteClientServeurDernieresConnexions30Min",
                                  "FichePanneauControleSecuriteClientServeurDernieresConnexions30Min",
                                  "FichePanneauControleSecuriteClientServeurDernieresConnexions10Min"};

// Reads an unsigned decimal number of 1 to 10 digits, with no sign or blank. Ten digits cannot
// overflow the 64-bit total, so the bound can be tested once at the end. AValeur is left untouched
// on failure.
bool Nombre(std::string_view ATexte, uint32_t AMax, uint32_t& AValeur) {
  if (ATexte.empty() || ATexte.size() > 10) return false;
  uint64_t n = 0;
  for (char c : ATexte) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<uint64_t>(c - '0');
  }
  if (n > AMax) return false;
  AValeur = static_cast<uint32_t>(n);
  return true;
}

// "h:n:s" as a fraction of a day; false when it is no time of day.
bool TexteEnHeure(std::string_view ATexte, TDateTime& AHeure) {
  // Each of the first two parts ends at a colon and the third takes all the rest, so a fourth part
  // makes the digits check fail. "12:30:00" gives 45000 / 86400, about 0.5208. AHeure is written
  // only when all three parts are valid.
  uint32_t parties[3] = {};
  const uint32_t max[3] = {23, 59, 59};
  for (int i = 0; i < 3; ++i) {
    const size_t fin = i < 2 ? ATexte.find(':') : ATexte.size();
    if (fin == std::string_view::npos || !Nombre(ATexte.substr(0, fin), max[i], parties[i])) return false;
    ATexte.remove_prefix(i < 2 ? fin + 1 : fin);
  }
  AHeure = (parties[0] * 3600.0 + parties[1] * 60.0 + parties[2]) / 86400.0;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TVueParamSecuControle

TVueParamSecuControle::TVueParamSecuControle(TParametreSecuriteClientServeur& AParametres) : FParametres(AParametres) {
  Actualiser();
}

// Reads the monitoring text again and rebuilds both lists from nothing, so ranks and references
// taken from the lists before the call no longer hold. The level's two texts are translated again
// only when the level has changed.
void TVueParamSecuControle::Actualiser() {
  if (FParametres.FNiveauDeSecurite != FNiveauSecurite) {
    FNiveauSecurite = FParametres.FNiveauDeSecurite;
    // A level outside 1 to 4 takes the texts of the nearest one: 0 gives index 0, and 7 gives
    // index 3.
    const uint32_t i = std::clamp<uint32_t>(FNiveauSecurite, 1, 4) - 1;
    FTexteRappel = TexteTraduit(ClesRappel[i]);
    FTitreConnexions = TexteTraduit(ClesTitre[i]);
  }
  std::string surveillance = FParametres.GetInfosSurveillance();
  FAdressesLues.clear();
  FSaturations.clear();
  ListeDateHeureSaturation.clear();
  ListeIPPosteConnecte.clear();
  // The text is a run of name and value pairs, all separated by '?'. DecoderTexte takes the piece
  // it returns off the front, which is what ends the loop. The order of the names does not matter,
  // other names are skipped, and a repeated name keeps its last value.
  while (!surveillance.empty()) {
    const std::string nom = DecoderTexte(surveillance, '?');
    const std::string valeur = DecoderTexte(surveillance, '?');
    if (nom == "DateHeureSaturation") ListeDateHeureSaturation = valeur;
    if (nom == "IPPosteConnecte") ListeIPPosteConnecte = valeur;
  }
  // The loop eats a copy, so ListeDateHeureSaturation keeps the whole text received. The address
  // loop below does the same.
  for (std::string liste = ListeDateHeureSaturation; !liste.empty();) {
    const std::string item = DecoderTexte(liste, ';');
    // Cutting the date off at the first space leaves the time in heure.
    std::string heure = item;
    const std::string date = DecoderTexte(heure, ' ');
    TDateTime jour = 0, h = 0;
    // An unreadable half counts as 0 without losing the entry. The sum below holds the day plus
    // the time as a fraction of it; when both halves fail it is 0, which is displayed as blank.
    if (!TryChaineEnDate(date, jour)) jour = 0;
    if (!TexteEnHeure(heure, h)) h = 0;
    FSaturations.push_back(jour + h);
  }
  // Latest first, so entries at 0 fall to the end.
  std::stable_sort(FSaturations.begin(), FSaturations.end(), std::greater<>());
  for (std::string liste = ListeIPPosteConnecte; !liste.empty();) {
    TypePointeurAffichageIPPosteConnecte r;
    // Each address has five fields separated by ';': state, IP, time, number of suspensions, and
    // one that is not used. They must be taken in this order, since each call removes its field.
    // Any state text other than TexteEnBlackListe means not blacklisted.
    r.EnBlackListe = DecoderTexte(liste, ';') == TexteEnBlackListe;
    DecomposerAdresseIP(DecoderTexte(liste, ';'), r.IP_1, r.IP_2, r.IP_3, r.IP_4);
    // A time or number that cannot be read becomes 0, which the text functions show as blank; the
    // row itself is kept.
    if (!TexteEnHeure(DecoderTexte(liste, ';'), r.Heure)) r.Heure = 0;
    if (!Nombre(DecoderTexte(liste, ';'), UINT32_MAX, r.NombreSuspension)) r.NombreSuspension = 0;
    // The fifth field is read only to be discarded; without this call it would be taken as the
    // state of the next address.
    DecoderTexte(liste, ';');
    FAdressesLues.push_back(r);
  }
  // Applies the sort column in force, so a refresh keeps the operator's choice.
  Trier();
}

// Columns are numbered from 1 here. A number outside the known columns falls back to the time,
// including a negative one, which becomes very large once cast to uint32_t by the caller.
void TVueParamSecuControle::Trier(uint32_t AColonne) {
  FColonneTri =
      AColonne >= ColPosteconnecteHeure && AColonne <= ColPosteconnecteNbSusp ? AColonne : ColPosteconnecteHeure;
  Trier();
}

void TVueParamSecuControle::Trier() {
  auto ip = [](const TypePointeurAffichageIPPosteConnecte& r) { return std::tie(r.IP_1, r.IP_2, r.IP_3, r.IP_4); };
  // Sorting starts again from the order read, not from the previous sort. With the stable sort,
  // equal rows therefore stay in the order the server gave them.
  FAdresses = FAdressesLues;
  std::stable_sort(FAdresses.begin(), FAdresses.end(), [&](const auto& a, const auto& b) {
    // Only the IP sorts in ascending order. The other columns put first what matters most:
    // blacklisted addresses, the highest numbers of suspensions, the latest times.
    switch (FColonneTri) {
      case ColPosteconnecteIP: return ip(a) < ip(b);
      case ColPosteconnecteEtat: return a.EnBlackListe && !b.EnBlackListe;
      case ColPosteconnecteNbSusp: return a.NombreSuspension > b.NombreSuspension;
      default: return a.Heure > b.Heure;
    }
  });
}

std::string TVueParamSecuControle::TexteHeure(const TypePointeurAffichageIPPosteConnecte& AR) {
  // 0 stands for no time, so a time of exactly 00:00:00 is blank as well.
  return AR.Heure == 0 ? std::string() : HeureEnChaineLongue(AR.Heure);
}

std::string TVueParamSecuControle::TexteIP(const TypePointeurAffichageIPPosteConnecte& AR) {
  if (AR.IP_1 == 0 && AR.IP_2 == 0 && AR.IP_3 == 0 && AR.IP_4 == 0) return {};
  return std::to_string(AR.IP_1) + "." + std::to_string(AR.IP_2) + "." + std::to_string(AR.IP_3) + "." +
         std::to_string(AR.IP_4);
}

std::string TVueParamSecuControle::TexteNbSusp(const TypePointeurAffichageIPPosteConnecte& AR) {
  return AR.NombreSuspension > 0 ? std::to_string(AR.NombreSuspension) : std::string();
}

std::string TVueParamSecuControle::TexteDateSaturation(TDateTime AD) {
  return AD == 0 ? std::string() : DateEnChaineCourte(AD);
}

std::string TVueParamSecuControle::TexteHeureSaturation(TDateTime AD) {
  // The test is on date and time together: a saturation with a date but an unreadable time still
  // shows a time, that of midnight.
  return AD == 0 ? std::string() : HeureEnChaineLongue(AD);
}

// ARang is a rank in the sorted list, as displayed. The view is read again in every case, even
// when the rank is out of range or the release is refused; the caller then has to refill its
// lists.
void TVueParamSecuControle::LibererLigne(size_t ARang) {
  if (ARang < FAdresses.size()) {
    // A copy, because a refresh during the call would rebuild FAdresses and leave a reference
    // dangling.
    const TypePointeurAffichageIPPosteConnecte r = FAdresses[ARang];
    if (FParametres.SortieManuelleDeBlackListage(r.IP_1, r.IP_2, r.IP_3, r.IP_4))
      GetDialoguesOperateur()->AfficherInformation(MsgAccesRendu);
  }
  Actualiser();
}

// ---------------------------------------------------------------------------------------------------
// TFrameParamSecuControle

namespace {

// The drawing of a column's title: centred in bold.
auto TitreColonne(TNvSkinListe* AListe, const char* ATexte) {
  // The key is kept as a pointer, so it must outlive the list, as a string literal does. It is
  // translated at each drawing rather than once here.
  return [AListe, ATexte](QObject*, int32_t, int32_t, QRect& ARect, TListZyVDrawState) {
    QPainter* canvas = AListe->Liste().Canvas();
    if (!canvas) return;
    QFont gras = canvas->font();
    gras.setBold(true);
    canvas->setFont(gras);
    DessinerTexte(*canvas, ARect, TexteTraduit(ATexte), DT_CENTER | DT_VCENTER);
  };
}

// A cell drawn in bold from the view's row: its ground, its text's colour and alignment.
void DessinerCellule(QPainter& ACanvas, QRect ARect, const TFrameParamSecuControle::TCellule& ACellule) {
  // The ground fills the whole cell, while the text is held 2 pixels in from the left and right
  // edges. Font and pen stay changed on the painter, so each cell sets its own.
  ACanvas.fillRect(ARect, CouleurQt(ACellule.Fond));
  QFont gras = ACanvas.font();
  gras.setBold(true);
  ACanvas.setFont(gras);
  ACanvas.setPen(CouleurQt(ACellule.Police));
  DessinerTexte(ACanvas, ARect.adjusted(2, 0, -2, 0), ACellule.Texte,
                static_cast<uint16_t>(DT_VCENTER | (ACellule.Centre ? DT_CENTER : DT_LEFT)));
}

}  // namespace

TFrameParamSecuControle::TFrameParamSecuControle(TParametreSecuriteClientServeur& AParametres,
                                                 TPublisherServeur* APublisher, QWidget* AParent)
    : QWidget(AParent), FVue(AParametres), FPublisher(APublisher) {
  PanelTitreDernieresConnexions = new QLabel(this);
  LabelIPPosteConnecte = new QLabel(
      QString::fromStdString(TexteTraduit("FichePanneauControleSecuriteClientServeurAdressesIpConnectees")), this);
  ZyVSortedStringListIPPosteConnecte = new TNvSkinListe(this);
  LabelRappelNiveauSecurite = new QLabel(this);
  PanelTitreDernieresSaturations = new QLabel(
      QString::fromStdString(TexteTraduit("FichePanneauControleSecuriteClientServeurDerniereSaturation")), this);
  ZyVStringListSaturation = new TNvSkinListe(this);
  ZyVSpeedButtonRafraichir = new QPushButton(
      QString::fromStdString(TexteTraduit("FichePanneauControleSecuriteClientServeurRafraichir")), this);
  // The two lists must exist before their columns are defined, and the columns before Remplir asks
  // for rows.
  DefinirColonnesAdresses();
  DefinirColonnesSaturations();

  auto* bas = new QHBoxLayout();
  bas->addWidget(LabelRappelNiveauSecurite);
  bas->addStretch();
  bas->addWidget(ZyVSpeedButtonRafraichir);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(PanelTitreDernieresConnexions);
  principal->addWidget(LabelIPPosteConnecte);
  principal->addWidget(ZyVSortedStringListIPPosteConnecte);
  principal->addWidget(PanelTitreDernieresSaturations);
  principal->addWidget(ZyVStringListSaturation);
  principal->addLayout(bas);

  connect(ZyVSpeedButtonRafraichir, &QPushButton::clicked, this, [this] { Actualiser(); });
  // The publisher is optional; without one, no notice of a change in the connected clients reaches
  // the panel, and the refresh button remains.
  if (FPublisher)
    FPublisher->Abonner(TPublisherServeur::EvenementServeur(ES_OnChangementClientsConnectes),
                        TypeCallbackNotification::De(this, &TFrameParamSecuControle::SurChangementClients));
  // Remplir is enough here, since FVue has already read the parameters in its own constructor.
  Remplir();
}

void TFrameParamSecuControle::DefinirColonnesAdresses() {
  TNvSkinListe* a = ZyVSortedStringListIPPosteConnecte;
  // The first column, the time, has no hint; its null entry becomes an empty text below.
  const char* bulles[4] = {nullptr, "FichePanneauControleSecuriteClientServeurAdresseIPHint",
                           "FichePanneauControleSecuriteClientServeurEtatHint",
                           "FichePanneauControleSecuriteClientServeurNbSuspensionsHint"};
  const int largeurs[4] = {74, 150, 34, 48};
  a->Liste().Modele().SetFixedCols(0);
  a->Liste().Modele().SetZyVOptions(AvecMultiSelec | AvecModification);
  for (int c = 0; c < 4; ++c) {
    // An entry on a state cell releases the address of that row.
    TZyVEditCellProc liberer = nullptr;
    // The column constants count from 1 and c from 0, hence the minus 1. The other columns keep a
    // null routine.
    if (c == ColPosteconnecteEtat - 1)
      liberer = [this](TZyVStringList*, int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) {
        // Cleared before the row is tested, so the answer is the same on a title row.
        AContinuer = false;
        // List rows include the title rows, the view's ranks do not: with one fixed row, row 3 is
        // rank 2. The negative case must leave before the cast to size_t, which would turn it into
        // a huge rank.
        const int32_t rang = ARow - ZyVSortedStringListIPPosteConnecte->Liste().Modele().FixedRows();
        if (rang < 0) return;
        FVue.LibererLigne(static_cast<size_t>(rang));
        // LibererLigne has rebuilt the view, so the row counts and texts must follow.
        Remplir();
      };
    a->Liste().DefinirColonne(
        NomsColonnesAdresses[c], largeurs[c], TitreColonne(a, TitresColonnesAdresses[c]), nullptr,
        [this, a](QObject*, int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState) {
          // The cell's content is taken from FVue at the moment of drawing; title rows give a
          // negative rank and draw nothing here.
          const int32_t rang = ARow - a->Liste().Modele().FixedRows();
          if (QPainter* canvas = a->Liste().Canvas(); canvas && rang >= 0)
            DessinerCellule(*canvas, ARect, CelluleAdresse(ACol, static_cast<size_t>(rang)));
        },
        liberer, bulles[c] ? TexteTraduit(bulles[c]) : std::string());
  }
  // A single sort column at a time, starting with the time, which is also the view's fallback
  // column.
  a->SetNombreTris(1);
  a->SetNomColonneTri(1, NomsColonnesAdresses[0]);
  // Set after the initial sort column, so choosing that one does not call it. The view does the
  // sorting of the addresses, which keeps a displayed row's rank equal to the rank LibererLigne
  // expects.
  a->SurTrierColonnes = [this](void*, TypeTrisChanges) {
    FVue.Trier(static_cast<uint32_t>(ZyVSortedStringListIPPosteConnecte->Regles().NumeroColonne(1)));
    Remplir();
  };
}

// This list gets no sort routine and no entry routine: its rows stay in the view's order, latest
// first, and its cells do nothing on entry.
void TFrameParamSecuControle::DefinirColonnesSaturations() {
  TNvSkinListe* s = ZyVStringListSaturation;
  s->Liste().Modele().SetFixedCols(0);
  const char* titresSaturation[2] = {"FichePanneauControleSecuriteClientServeurDate",
                                     "FichePanneauControleSecuriteClientServeurHeure"};
  const char* nomsSaturation[2] = {"Date", "Heure"};
  const int largeursSaturation[2] = {220, 55};
  for (int c = 0; c < 2; ++c)
    s->Liste().DefinirColonne(
        nomsSaturation[c], largeursSaturation[c], TitreColonne(s, titresSaturation[c]), nullptr,
        [this, s](QObject*, int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState) {
          // Same conversion as for the addresses. Only the text of the cell is given, so its
          // colours and alignment are the defaults of TCellule.
          const int32_t rang = ARow - s->Liste().Modele().FixedRows();
          if (QPainter* canvas = s->Liste().Canvas(); canvas && rang >= 0)
            DessinerCellule(*canvas, ARect, {TexteCelluleSaturation(ACol, static_cast<size_t>(rang))});
        },
        nullptr);
}

// Removes the subscription made in the constructor, with the same event, object and method.
// Without it the publisher would keep a callback to a destroyed panel. The publisher must
// therefore outlive this panel.
TFrameParamSecuControle::~TFrameParamSecuControle() {
  if (FPublisher)
    FPublisher->Desabonner(TPublisherServeur::EvenementServeur(ES_OnChangementClientsConnectes),
                           TypeCallbackNotification::De(this, &TFrameParamSecuControle::SurChangementClients));
}

// Reads the server's parameters again, then displays them. Remplir alone shows what FVue already
// holds, as after a change of sort.
void TFrameParamSecuControle::Actualiser() {
  FVue.Actualiser();
  Remplir();
}

void TFrameParamSecuControle::Remplir() {
  PanelTitreDernieresConnexions->setText(QString::fromStdString(FVue.TitreDernieresConnexions()));
  LabelRappelNiveauSecurite->setText(QString::fromStdString(FVue.TexteRappelNiveau()));
  for (TNvSkinListe* liste : {ZyVSortedStringListIPPosteConnecte, ZyVStringListSaturation}) {
    TModeleListe& modele = liste->Liste().Modele();
    const size_t lignes =
        liste == ZyVSortedStringListIPPosteConnecte ? FVue.Adresses().size() : FVue.Saturations().size();
    // The count includes the title rows: one fixed row and five addresses make six.
    modele.SetRowCount(modele.FixedRows() + static_cast<int32_t>(lignes));
    // Needed even when the count has not changed, because the cells are drawn from FVue and their
    // content may differ.
    liste->Liste().InvaliderListe();
  }
}

// Columns count from 0 here, unlike the sort columns. A rank beyond the view gives an empty cell,
// which covers a drawing made while the list still has its former row count.
TFrameParamSecuControle::TCellule TFrameParamSecuControle::CelluleAdresse(int32_t AColonne, size_t ARang) const {
  TCellule cellule;
  if (ARang >= FVue.Adresses().size()) return cellule;
  const auto& r = FVue.Adresses()[ARang];
  switch (AColonne) {
    case 0: cellule.Texte = TVueParamSecuControle::TexteHeure(r); break;
    case 1: cellule.Texte = TVueParamSecuControle::TexteIP(r); break;
    case 2:
      cellule.Texte = TVueParamSecuControle::TexteEtat(r);
      cellule.Centre = true;
      // A blacklisted address has a red ground in its state cell, while a number of suspensions
      // above 0 is written in red on the ordinary ground.
      if (r.EnBlackListe) cellule.Fond = clRed;
      break;
    case 3:
      cellule.Texte = TVueParamSecuControle::TexteNbSusp(r);
      if (r.NombreSuspension > 0) cellule.Police = clRed;
      break;
    default: break;
  }
  return cellule;
}

// Column 0 is the date and any other the time, both taken from the same value. A rank past the end
// gives an empty text, as for the addresses.
std::string TFrameParamSecuControle::TexteCelluleSaturation(int32_t AColonne, size_t ARang) const {
  if (ARang >= FVue.Saturations().size()) return {};
  const TDateTime d = FVue.Saturations()[ARang];
  return AColonne == 0 ? TVueParamSecuControle::TexteDateSaturation(d) : TVueParamSecuControle::TexteHeureSaturation(d);
}

}  // namespace nv
