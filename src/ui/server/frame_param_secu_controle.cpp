// The security control panel: its view-model and its Qt form.
#include "ui/server/frame_param_secu_controle.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "core/textes_traduits.h"
#include "kernel/verrouillage_base.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace nv {

namespace {

const char* const ClesRappel[4] = {"FichePanneauControleSecuriteClientServeurRappelNiveauSecuriteDesactive",
                                   "FichePanneauControleSecuriteClientServeurRappelNiveauSecuriteFaible",
                                   "FichePanneauControleSecuriteClientServeurRappelNiveauSecuriteMoyen",
                                   "FichePanneauControleSecuriteClientServeurRappelNiveauSecuriteEleve"};
const char* const ClesTitre[4] = {"FichePanneauControleSecuriteClientServeurDernieresConnexions60Min",
                                  "FichePanneauControleSecuriteClientServeurDernieresConnexions30Min",
                                  "FichePanneauControleSecuriteClientServeurDernieresConnexions30Min",
                                  "FichePanneauControleSecuriteClientServeurDernieresConnexions10Min"};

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

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TVueParamSecuControle

TVueParamSecuControle::TVueParamSecuControle(TParametreSecuriteClientServeur& AParametres) : FParametres(AParametres) {
  Actualiser();
}

void TVueParamSecuControle::Actualiser() {
  if (FParametres.FNiveauDeSecurite != FNiveauSecurite) {
    FNiveauSecurite = FParametres.FNiveauDeSecurite;
    const uint32_t i = std::clamp<uint32_t>(FNiveauSecurite, 1, 4) - 1;
    FTexteRappel = TexteTraduit(ClesRappel[i]);
    FTitreConnexions = TexteTraduit(ClesTitre[i]);
  }
  std::string surveillance = FParametres.GetInfosSurveillance();
  FAdressesLues.clear();
  FSaturations.clear();
  ListeDateHeureSaturation.clear();
  ListeIPPosteConnecte.clear();
  while (!surveillance.empty()) {
    const std::string nom = DecoderTexte(surveillance, '?');
    const std::string valeur = DecoderTexte(surveillance, '?');
    if (nom == "DateHeureSaturation") ListeDateHeureSaturation = valeur;
    if (nom == "IPPosteConnecte") ListeIPPosteConnecte = valeur;
  }
  for (std::string liste = ListeDateHeureSaturation; !liste.empty();) {
    const std::string item = DecoderTexte(liste, ';');
    std::string heure = item;
    const std::string date = DecoderTexte(heure, ' ');
    TDateTime jour = 0, h = 0;
    if (!TryChaineEnDate(date, jour)) jour = 0;
    if (!TexteEnHeure(heure, h)) h = 0;
    FSaturations.push_back(jour + h);
  }
  std::stable_sort(FSaturations.begin(), FSaturations.end(), std::greater<>());
  for (std::string liste = ListeIPPosteConnecte; !liste.empty();) {
    TypePointeurAffichageIPPosteConnecte r;
    r.EnBlackListe = DecoderTexte(liste, ';') == TexteEnBlackListe;
    DecomposerAdresseIP(DecoderTexte(liste, ';'), r.IP_1, r.IP_2, r.IP_3, r.IP_4);
    if (!TexteEnHeure(DecoderTexte(liste, ';'), r.Heure)) r.Heure = 0;
    if (!Nombre(DecoderTexte(liste, ';'), UINT32_MAX, r.NombreSuspension)) r.NombreSuspension = 0;
    DecoderTexte(liste, ';');
    FAdressesLues.push_back(r);
  }
  Trier();
}

void TVueParamSecuControle::Trier(uint32_t AColonne) {
  FColonneTri =
      AColonne >= ColPosteconnecteHeure && AColonne <= ColPosteconnecteNbSusp ? AColonne : ColPosteconnecteHeure;
  Trier();
}

void TVueParamSecuControle::Trier() {
  auto ip = [](const TypePointeurAffichageIPPosteConnecte& r) { return std::tie(r.IP_1, r.IP_2, r.IP_3, r.IP_4); };
  FAdresses = FAdressesLues;
  std::stable_sort(FAdresses.begin(), FAdresses.end(), [&](const auto& a, const auto& b) {
    switch (FColonneTri) {
      case ColPosteconnecteIP: return ip(a) < ip(b);
      case ColPosteconnecteEtat: return a.EnBlackListe && !b.EnBlackListe;
      case ColPosteconnecteNbSusp: return a.NombreSuspension > b.NombreSuspension;
      default: return a.Heure > b.Heure;
    }
  });
}

std::string TVueParamSecuControle::TexteHeure(const TypePointeurAffichageIPPosteConnecte& AR) {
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
  return AD == 0 ? std::string() : HeureEnChaineLongue(AD);
}

void TVueParamSecuControle::LibererLigne(size_t ARang) {
  if (ARang < FAdresses.size()) {
    const TypePointeurAffichageIPPosteConnecte r = FAdresses[ARang];
    if (FParametres.SortieManuelleDeBlackListage(r.IP_1, r.IP_2, r.IP_3, r.IP_4))
      GetDialoguesOperateur()->AfficherInformation(MsgAccesRendu);
  }
  Actualiser();
}

// ---------------------------------------------------------------------------------------------------
// TFrameParamSecuControle

TFrameParamSecuControle::TFrameParamSecuControle(TParametreSecuriteClientServeur& AParametres,
                                                 TPublisherServeur* APublisher, QWidget* AParent)
    : QWidget(AParent), FVue(AParametres), FPublisher(APublisher) {
  PanelTitreDernieresConnexions = new QLabel(this);
  LabelIPPosteConnecte =
      new QLabel(Q(TexteTraduit("FichePanneauControleSecuriteClientServeurAdressesIpConnectees")), this);
  ZyVSortedStringListIPPosteConnecte = new QTableWidget(0, 4, this);
  LabelRappelNiveauSecurite = new QLabel(this);
  PanelTitreDernieresSaturations =
      new QLabel(Q(TexteTraduit("FichePanneauControleSecuriteClientServeurDerniereSaturation")), this);
  ZyVStringListSaturation = new QTableWidget(0, 2, this);
  ZyVSpeedButtonRafraichir =
      new QPushButton(Q(TexteTraduit("FichePanneauControleSecuriteClientServeurRafraichir")), this);

  QTableWidget* a = ZyVSortedStringListIPPosteConnecte;
  a->setHorizontalHeaderLabels({Q(TexteTraduit("FichePanneauControleSecuriteClientServeurHeure")),
                                Q(TexteTraduit("FichePanneauControleSecuriteClientServeurIP")),
                                Q(TexteTraduit("FichePanneauControleSecuriteClientServeurEtat")),
                                Q(TexteTraduit("FichePanneauControleSecuriteClientServeurNbSuspensions"))});
  const char* bulles[4] = {nullptr, "FichePanneauControleSecuriteClientServeurAdresseIPHint",
                           "FichePanneauControleSecuriteClientServeurEtatHint",
                           "FichePanneauControleSecuriteClientServeurNbSuspensionsHint"};
  for (int c = 0; c < 4; ++c)
    if (bulles[c]) a->horizontalHeaderItem(c)->setToolTip(Q(TexteTraduit(bulles[c])));
  a->setColumnWidth(0, 74);
  a->setColumnWidth(2, 34);
  a->setColumnWidth(3, 48);
  a->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  a->setSelectionMode(QAbstractItemView::ExtendedSelection);
  a->setEditTriggers(QAbstractItemView::NoEditTriggers);
  a->verticalHeader()->hide();
  a->horizontalHeader()->setSectionsClickable(true);
  QTableWidget* s = ZyVStringListSaturation;
  s->setHorizontalHeaderLabels({Q(TexteTraduit("FichePanneauControleSecuriteClientServeurDate")),
                                Q(TexteTraduit("FichePanneauControleSecuriteClientServeurHeure"))});
  s->setColumnWidth(0, 220);
  s->setColumnWidth(1, 55);
  s->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  s->setEditTriggers(QAbstractItemView::NoEditTriggers);
  s->verticalHeader()->hide();
  for (QTableWidget* t : {a, s}) {
    QFont gras = t->horizontalHeader()->font();
    gras.setBold(true);
    t->horizontalHeader()->setFont(gras);
    t->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  }

  auto* bas = new QHBoxLayout();
  bas->addWidget(LabelRappelNiveauSecurite);
  bas->addStretch();
  bas->addWidget(ZyVSpeedButtonRafraichir);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(PanelTitreDernieresConnexions);
  principal->addWidget(LabelIPPosteConnecte);
  principal->addWidget(a);
  principal->addWidget(PanelTitreDernieresSaturations);
  principal->addWidget(s);
  principal->addLayout(bas);

  connect(ZyVSpeedButtonRafraichir, &QPushButton::clicked, this, [this] { Actualiser(); });
  connect(a->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int AColonne) {
    FVue.Trier(static_cast<uint32_t>(AColonne) + 1);
    Remplir();
  });
  // An entry on a state cell releases the address of that row.
  connect(a, &QTableWidget::cellDoubleClicked, this, [this](int ALigne, int AColonne) {
    if (AColonne != ColPosteconnecteEtat - 1 || ALigne < 0) return;
    FVue.LibererLigne(static_cast<size_t>(ALigne));
    Remplir();
  });
  if (FPublisher)
    FPublisher->Abonner(TPublisherServeur::EvenementServeur(ES_OnChangementClientsConnectes),
                        TypeCallbackNotification::De(this, &TFrameParamSecuControle::SurChangementClients));
  Remplir();
}

TFrameParamSecuControle::~TFrameParamSecuControle() {
  if (FPublisher)
    FPublisher->Desabonner(TPublisherServeur::EvenementServeur(ES_OnChangementClientsConnectes),
                           TypeCallbackNotification::De(this, &TFrameParamSecuControle::SurChangementClients));
}

void TFrameParamSecuControle::Actualiser() {
  FVue.Actualiser();
  Remplir();
}

void TFrameParamSecuControle::Remplir() {
  PanelTitreDernieresConnexions->setText(Q(FVue.TitreDernieresConnexions()));
  LabelRappelNiveauSecurite->setText(Q(FVue.TexteRappelNiveau()));
  QTableWidget* a = ZyVSortedStringListIPPosteConnecte;
  a->setRowCount(static_cast<int>(FVue.Adresses().size()));
  auto cellule = [](const std::string& ATexte) {
    auto* item = new QTableWidgetItem(Q(ATexte));
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
    return item;
  };
  for (size_t i = 0; i < FVue.Adresses().size(); ++i) {
    const auto& r = FVue.Adresses()[i];
    const int l = static_cast<int>(i);
    a->setItem(l, 0, cellule(TVueParamSecuControle::TexteHeure(r)));
    a->setItem(l, 1, cellule(TVueParamSecuControle::TexteIP(r)));
    QTableWidgetItem* etat = cellule(TVueParamSecuControle::TexteEtat(r));
    etat->setTextAlignment(Qt::AlignCenter);
    if (r.EnBlackListe) etat->setBackground(Qt::red);
    a->setItem(l, 2, etat);
    QTableWidgetItem* nb = cellule(TVueParamSecuControle::TexteNbSusp(r));
    if (r.NombreSuspension > 0) nb->setForeground(Qt::red);
    a->setItem(l, 3, nb);
  }
  QTableWidget* s = ZyVStringListSaturation;
  s->setRowCount(static_cast<int>(FVue.Saturations().size()));
  for (size_t i = 0; i < FVue.Saturations().size(); ++i) {
    const TDateTime d = FVue.Saturations()[i];
    s->setItem(static_cast<int>(i), 0, cellule(TVueParamSecuControle::TexteDateSaturation(d)));
    s->setItem(static_cast<int>(i), 1, cellule(TVueParamSecuControle::TexteHeureSaturation(d)));
  }
}

}  // namespace nv
