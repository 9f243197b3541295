// The security settings window: its view-model and its Qt form.
#include "ui/server/frame_param_secu_gestion.h"

#include <algorithm>

#include "core/textes_traduits.h"
#include "kernel/verrouillage_base.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace nv {

namespace {

// Index 0 is level 1, so level n uses entry n - 1 here, in `FNomsNiveaux` and in `FDescriptions`.
// The three tables must keep the same order.
const char* const ClesNomsNiveaux[4] = {
    "FicheParametreSecuriteClientServeurDesactive", "FicheParametreSecuriteClientServeurNiveauFaible",
    "FicheParametreSecuriteClientServeurNiveauMoyen", "FicheParametreSecuriteClientServeurNiveauEleve"};

// Recognises the two rules that the window shows as check boxes instead of list rows: no
// addresses, the client as second kind, and the HTTP server or the relay as first kind.
// `ConstruireTexte` skips such records and writes them from the two flags, so clearing a box
// really drops its rule and a set box does not write it twice.
bool EstRegleApplicationDeFenetre(const TypeEnregistrementParametreSecuriteClientServeur& AE) {
  return AE.IP1.empty() && AE.IP2.empty() && AE.Interdiction == ParametreSecuriteClientServeur_AdresseClient &&
         (AE.TypeAdresse == ParametreSecuriteClientServeur_AdresseServeurHttp ||
          AE.TypeAdresse == ParametreSecuriteClientServeur_AdresseRelais);
}

// Applied both to addresses read from the settings and to typed ones, so records are compared and
// stored at the same maximum length. A shorter text comes back whole, an empty one empty.
std::string Couper(const std::string& ATexte) { return ATexte.substr(0, LongueurMaxAdresseSaisie); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TVueParamSecuGestion

TVueParamSecuGestion::TVueParamSecuGestion(TParametreSecuriteClientServeur& AParametres,
                                           std::function<bool()> AServeurActif)
    : FParametres(AParametres), FServeurActif(std::move(AServeurActif)) {
  // The translations are read once here and kept, so the level texts do not follow a later change
  // of language while this view lives.
  for (int i = 0; i < 4; ++i) FNomsNiveaux[i] = TexteTraduit(ClesNomsNiveaux[i]);
  const std::string protection =
      TexteTraduit("FicheParametreSecuriteClientServeurProtectionIdentifiantsMotPasseUtilisateurs");
  const std::string limitation = TexteTraduit("FicheParametreSecuriteClientServeurLimitationNombreTentatives");
  // Each description holds three lines in a fixed order: protection of the identifiers, logging of
  // saturations, limit on attempts. `MontrerNiveau` puts them in its three labels by index.
  FDescriptions[0] = {
      TexteTraduit("FicheParametreSecuriteClientServeurSRVAucuneProtectionIdentifiantsMotsPasse"),
      TexteTraduit("FicheParametreSecuriteClientServeurSRVAucuneJournalisationSaturationServeur"),
      TexteTraduit("FicheParametreSecuriteClientServeurSRVAucuneProtectionContreTentativesSaturationServeur")};
  // The figures appended in parentheses, 200, 100 and 50 for levels 2, 3 and 4, are display text.
  // Changing them here changes what the operator reads, not a limit that is applied.
  FDescriptions[1] = {protection + " " + TexteTraduit("FicheParametreSecuriteClientServeur1MinuteBlocage5essais"),
                      TexteTraduit("FicheParametreSecuriteClientServeurJournalisationSaturationServeur30"),
                      limitation + " (200)"};
  FDescriptions[2] = {protection + " " + TexteTraduit("FicheParametreSecuriteClientServeur1MinuteBlocage3essais"),
                      TexteTraduit("FicheParametreSecuriteClientServeurJournalisationSaturationServeur30"),
                      limitation + " (100)"};
  FDescriptions[3] = {protection + " " + TexteTraduit("FicheParametreSecuriteClientServeur5MinuteBlocage3essais"),
                      TexteTraduit("FicheParametreSecuriteClientServeurJournalisationSaturationServeur10"),
                      limitation + " (50)"};
  Charger(FParametres.GetParametres());
  // Last: opening the window never rewrites the file.
  FSurModification = [this](const std::string& ATexte) {
    // Runs for each change the view accepts and receives the complete settings text, not a
    // difference. The text is handed over first, then the timer is set up again.
    FParametres.Initialiser(ATexte);
    FParametres.InitialiserTimer();
  };
}

// Levels count from 1: level 3 reads `FNomsNiveaux[2]`. A level outside 1 to 4, which `Charger`
// can store as read, gives an empty name.
std::string TVueParamSecuGestion::NomNiveau(uint32_t ANiveau) const {
  return ANiveau >= 1 && ANiveau <= 4 ? FNomsNiveaux[ANiveau - 1] : std::string();
}

// Unlike `NomNiveau`, an out-of-range level is brought to the nearest one, because a reference to
// an existing entry must be returned: 0 gives the texts of level 1, 9 those of level 4. The
// reference is valid as long as the view.
const std::array<std::string, 3>& TVueParamSecuGestion::DescriptionNiveau(uint32_t ANiveau) const {
  return FDescriptions[std::clamp<uint32_t>(ANiveau, 1, 4) - 1];
}

// Cuts the text into tokens at ";" and each token into fields at ":", the first field choosing how
// the rest is read. Tokens may come in any order and an unknown key is passed over. `DecoderTexte`
// consumes what it returns, so the work is done on copies and the order of the calls is the order
// of the fields.
void TVueParamSecuGestion::Charger(const std::string& ATexte) {
  FPointNetInterdireClient = FRelaisInterdireClient = false;
  std::string texte = ATexte;
  // With another version marker nothing more is read: both client flags are false and the other
  // settings keep the values they had.
  if (DecoderTexte(texte, ';') == VersionParametreSecurite) {
    // The first empty token ends the loop. `ConstruireTexte` produces one on purpose with its
    // doubled ";" at the end, so an empty token in the middle would hide all that follows it.
    for (std::string token = DecoderTexte(texte, ';'); !token.empty(); token = DecoderTexte(texte, ';')) {
      std::string reste = token;
      const std::string cle = DecoderTexte(reste, ':');
      if (cle == CleBooleen) {
        const std::string nom = DecoderTexte(reste, ':');
        const std::string valeur = DecoderTexte(reste, ':');
        if (nom == NomFiltrageDesApplications) FFiltrage = valeur == "1";
        if (nom == NomGererParInterdiction) FParInterdiction = valeur == "1";
      } else if (cle == CleRegleIP) {
        TypeEnregistrementParametreSecuriteClientServeur e;
        e.IP1 = Couper(DecoderTexte(reste, ':'));
        e.IP2 = Couper(DecoderTexte(reste, ':'));
        e.TypeAdresse = GenreAdresseDeNom(DecoderTexte(reste, ':'));
        e.Interdiction = GenreAdresseDeNom(DecoderTexte(reste, ':'));
        // The two application rules with a check box also set their flag here. The record is still
        // added below, but from then on the flag alone decides whether the rule is written.
        if (e.IP1.empty() && e.IP2.empty() && e.Interdiction == ParametreSecuriteClientServeur_AdresseClient) {
          if (e.TypeAdresse == ParametreSecuriteClientServeur_AdresseServeurHttp) FPointNetInterdireClient = true;
          if (e.TypeAdresse == ParametreSecuriteClientServeur_AdresseRelais) FRelaisInterdireClient = true;
        }
        FEnregistrements.push_back(std::move(e));
      } else if (cle == CleNiveauSecurite) {
        // Stored without bringing it into 1 to 4, so code that uses the level as an index or a
        // slider position has to check the range itself.
        FNiveau = static_cast<uint32_t>(EntierParametreSecurite(reste, token));
      }
    }
  }
  FPremiereIPSaisie.clear();
}

// Gives the rows of one list, as copies: the records of that kind without a second kind, so
// application rules are left out. The position in this result is the rank that `Supprimer` expects
// and that `RemplirListe` shows one row lower, so filter and order must stay the same for both.
std::vector<TypeEnregistrementParametreSecuriteClientServeur> TVueParamSecuGestion::Lignes(uint32_t AGenre) const {
  std::vector<TypeEnregistrementParametreSecuriteClientServeur> r;
  for (const auto& e : FEnregistrements)
    if (e.TypeAdresse == AGenre && e.Interdiction == ParametreSecuriteClientServeur_Aucune) r.push_back(e);
  std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
    return std::tie(a.IP1, a.IP2, a.TypeAdresse, a.Interdiction) <
           std::tie(b.IP1, b.IP2, b.TypeAdresse, b.Interdiction);
  });
  return r;
}

// Writes the whole state in the form `Charger` reads: version, level, the two booleans, the rules,
// then an empty token. With level 3 and one range A to B, the level token ends in ":3;" and the
// rule token reads key, A, B, kind, second kind. Field order must match the reading order in
// `Charger`.
std::string TVueParamSecuGestion::ConstruireTexte() const {
  std::string t = std::string(VersionParametreSecurite) + ";";
  t += std::string(CleNiveauSecurite) + ":" + std::to_string(FNiveau) + ";";
  t += std::string(CleBooleen) + ":" + NomGererParInterdiction + ":" + (FParInterdiction ? "1" : "0") + ";";
  t += std::string(CleBooleen) + ":" + NomFiltrageDesApplications + ":" + (FFiltrage ? "1" : "0") + ";";
  // Sorting pointers leaves `FEnregistrements` in its own order. They stay valid because nothing
  // is added to or removed from the vector during this call.
  std::vector<const TypeEnregistrementParametreSecuriteClientServeur*> parGenre;
  for (const auto& e : FEnregistrements) parGenre.push_back(&e);
  // Rules are grouped by the numeric value of their kind; the stable sort keeps the order of entry
  // inside a group.
  std::stable_sort(parGenre.begin(), parGenre.end(),
                   [](const auto* a, const auto* b) { return a->TypeAdresse < b->TypeAdresse; });
  auto regle = [](const std::string& A1, const std::string& A2, uint32_t AGenre, uint32_t ASecond) {
    return std::string(CleRegleIP) + ":" + A1 + ":" + A2 + ":" + NomGenreAdresse(AGenre) + ":" +
           NomGenreAdresse(ASecond) + ";";
  };
  for (const auto* e : parGenre) {
    // A range needs both addresses. A record with exactly one of them matches neither condition
    // and is left out of the text.
    const bool plage = !e->IP1.empty() && !e->IP2.empty();
    // Application rules no control shows are kept as they were read.
    const bool autreRegle = e->IP1.empty() && e->IP2.empty() && !EstRegleApplicationDeFenetre(*e);
    if (plage || autreRegle) t += regle(e->IP1, e->IP2, e->TypeAdresse, e->Interdiction);
  }
  if (FPointNetInterdireClient)
    t += regle("", "", ParametreSecuriteClientServeur_AdresseServeurHttp, ParametreSecuriteClientServeur_AdresseClient);
  if (FRelaisInterdireClient)
    t += regle("", "", ParametreSecuriteClientServeur_AdresseRelais, ParametreSecuriteClientServeur_AdresseClient);
  // The last rule already ends with ";", so this one adds the empty token that stops the loop in
  // `Charger`.
  return t + ";";
}

// The handler is still empty while the constructor loads the settings. After that, every setter
// that changes the state must end here, or the change stays in the window and does not reach the
// settings.
void TVueParamSecuGestion::Signaler() {
  if (FSurModification) FSurModification(ConstruireTexte());
}

// A refused edit leaves the level as it is and reports nothing. Otherwise the value is brought
// into 1 to 4, 0 becoming 1 and 7 becoming 4, and is reported even when it equals the level in
// force.
void TVueParamSecuGestion::ChangerLeNiveauDeSecurite(uint32_t ANiveau) {
  if (!EditionPossible()) return;
  FNiveau = std::clamp<uint32_t>(ANiveau, 1, 4);
  Signaler();
}

// A half-entered range is dropped with the change of mode, since the controlled list may then
// stand for another kind of address and the pending start was typed for the former one.
void TVueParamSecuGestion::SetParInterdiction(bool AValeur) {
  if (!EditionPossible()) return;
  FParInterdiction = AValeur;
  FPremiereIPSaisie.clear();
  Signaler();
}

void TVueParamSecuGestion::SetFiltrage(bool AValeur) {
  if (!EditionPossible()) return;
  FFiltrage = AValeur;
  FPremiereIPSaisie.clear();
  Signaler();
}

// This setter and the relay one below depend on the filtering edit condition, not on the general
// one that guards `SetFiltrage`. `Actualiser` enables their check boxes by the same condition.
void TVueParamSecuGestion::SetPointNetInterdireClient(bool AValeur) {
  if (!EditionFiltragePossible()) return;
  FPointNetInterdireClient = AValeur;
  FPremiereIPSaisie.clear();
  Signaler();
}

void TVueParamSecuGestion::SetRelaisInterdireClient(bool AValeur) {
  if (!EditionFiltragePossible()) return;
  FRelaisInterdireClient = AValeur;
  FPremiereIPSaisie.clear();
  Signaler();
}

bool TVueParamSecuGestion::EntrerAdresse(uint32_t AGenre, int AColonne, const std::string& ATexte,
                                         bool* APremiereEnAttente) {
  bool valide = true;
  if (EditionPossible()) {
    const std::string texte = Couper(ATexte);
    if (!AdresseIPValide(texte)) {
      valide = false;
      // An invalid address in either column cancels the range under way, so the operator starts
      // again from the first address.
      FPremiereIPSaisie.clear();
      GetDialoguesOperateur()->AfficherInformation(TexteTraduit("FicheParametreSecuriteClientServeurAdresseInvalide"));
    } else if (AColonne == 0) {
      FPremiereIPSaisie = texte;
    } else if (!FPremiereIPSaisie.empty()) {
      // The view holds a single pending address, not one per list; the kind recorded is that of
      // the list where the second address is entered.
      FEnregistrements.push_back({FPremiereIPSaisie, texte, AGenre, ParametreSecuriteClientServeur_Aucune});
      FPremiereIPSaisie.clear();
      Signaler();
    }
  }
  if (APremiereEnAttente) *APremiereEnAttente = !FPremiereIPSaisie.empty();
  return valide;
}

// The rank counts in the sorted rows of `Lignes`, not in `FEnregistrements`, so the row is found
// again by comparing its four fields. With duplicates the first equal record goes; as they are
// identical, the remaining rows look the same whichever is removed.
void TVueParamSecuGestion::Supprimer(uint32_t AGenre, size_t ARang) {
  if (!EditionPossible()) return;
  const auto lignes = Lignes(AGenre);
  // A rank past the end, from an outdated row for instance, is ignored without a report.
  if (ARang >= lignes.size()) return;
  const auto& cible = lignes[ARang];
  auto it = std::find_if(FEnregistrements.begin(), FEnregistrements.end(), [&](const auto& e) {
    return e.IP1 == cible.IP1 && e.IP2 == cible.IP2 && e.TypeAdresse == cible.TypeAdresse &&
           e.Interdiction == cible.Interdiction;
  });
  if (it == FEnregistrements.end()) return;
  FEnregistrements.erase(it);
  FPremiereIPSaisie.clear();
  Signaler();
}

// ---------------------------------------------------------------------------------------------------
// TFrameParamSecuGestion

namespace {

// Starts with the entry row alone, row 0, and two columns for the start and end of a range. The
// kind lives in the "tag" property, which `GenreDe` reads back each time the list is filled,
// edited or searched for.
QTableWidget* NouvelleListe(QWidget* AParent, uint32_t AGenre) {
  auto* l = new QTableWidget(1, 2, AParent);
  l->setProperty("tag", AGenre);
  l->setHorizontalHeaderLabels({QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurDe")),
                                QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurA"))});
  QFont gras = l->horizontalHeader()->font();
  gras.setBold(true);
  l->horizontalHeader()->setFont(gras);
  l->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  l->setColumnWidth(0, 100);
  l->setColumnWidth(1, 100);
  l->verticalHeader()->hide();
  l->setSelectionBehavior(QAbstractItemView::SelectRows);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  return l;
}

QColor CouleurGenre(uint32_t AGenre, bool AFiltrage) {
  switch (AGenre) {
    case ParametreSecuriteClientServeur_AdresseControlee: return Qt::green;
    case ParametreSecuriteClientServeur_AdressePrivilegiee: return Qt::blue;
    case ParametreSecuriteClientServeur_AdresseInderdite: return Qt::red;
    // The application lists end up here: dark green while filtering is on, gray while it is off,
    // which shows that their ranges are kept but not in use.
    default: return AFiltrage ? Qt::darkGreen : Qt::gray;
  }
}

}  // namespace

// The order matters: the view is loaded first because the lists take their kind from it, the
// widgets exist before the layouts use them, and the state is shown before `Relier` connects the
// signals, so that filling the controls is not taken for operator input.
TFrameParamSecuGestion::TFrameParamSecuGestion(TParametreSecuriteClientServeur& AParametres,
                                               std::function<bool()> AServeurActif, QWidget* AParent)
    : QWidget(AParent), FVue(AParametres, std::move(AServeurActif)) {
  ZyVPanelTitre = new QLabel(
      QString::fromStdString(" " + TexteTraduit("FicheParametreSecuriteClientServeurParametreDeSecurite")), this);
  CreerAdressesPrivilegiees();
  CreerAdressesControlees();
  CreerNiveauSecurite();
  CreerFiltrageApplications();
  auto* listes = new QHBoxLayout();
  listes->addWidget(GroupBoxPrivilegiees);
  listes->addWidget(GroupBoxAddressesControlees);
  listes->addWidget(CheckBoxFiltrageDesApplications);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(ZyVPanelTitre);
  principal->addWidget(GroupBoxNiveauSecurite);
  principal->addLayout(listes);

  // The state loaded, shown without reporting anything.
  FRemplissage = true;
  // The slider has no position outside 1 to 4, whereas the level read from the settings may lie
  // outside; it is then shown at the nearest end and the view's own value is not changed.
  TrackBarNiveauSecurite->setValue(static_cast<int>(std::clamp<uint32_t>(FVue.Niveau(), 1, 4)));
  RadioButtonadresseinterdiction->setChecked(FVue.ParInterdiction());
  RadioButtonadresseautorisation->setChecked(!FVue.ParInterdiction());
  CheckBoxFiltrageDesApplications->setChecked(FVue.Filtrage());
  CheckBoxPointNetInterdireClient->setChecked(FVue.PointNetInterdireClient());
  CheckBoxRelaisInterdireClient->setChecked(FVue.RelaisInterdireClient());
  FRemplissage = false;
  MontrerNiveau();
  ReconstruireListes();
  Relier();
  Actualiser();
}

void TFrameParamSecuGestion::CreerAdressesPrivilegiees() {
  GroupBoxPrivilegiees = new QGroupBox(
      QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurAdressesPrivilegiees")), this);
  ZyVStringListAdressesPrivilegieesClient =
      NouvelleListe(GroupBoxPrivilegiees, ParametreSecuriteClientServeur_AdressePrivilegiee);
  auto* privilegiees = new QVBoxLayout(GroupBoxPrivilegiees);
  privilegiees->addWidget(ZyVStringListAdressesPrivilegieesClient);
}

void TFrameParamSecuGestion::CreerAdressesControlees() {
  GroupBoxAddressesControlees = new QGroupBox(
      QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurAdressesControlees")), this);
  RadioButtonadresseinterdiction = new QRadioButton(
      QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurGereradressesParInterdiction")),
      GroupBoxAddressesControlees);
  RadioButtonadresseautorisation = new QRadioButton(
      QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurGereradressesParAutorisation")),
      GroupBoxAddressesControlees);
  // The one list whose kind can change: the tag set here is refreshed by `ReconstruireListes`
  // after a change of mode.
  ZyVStringListAdresseInterditeCLient = NouvelleListe(GroupBoxAddressesControlees, FVue.GenreListeControlee());
  auto* controlees = new QVBoxLayout(GroupBoxAddressesControlees);
  controlees->addWidget(RadioButtonadresseinterdiction);
  controlees->addWidget(RadioButtonadresseautorisation);
  controlees->addWidget(ZyVStringListAdresseInterditeCLient);
}

void TFrameParamSecuGestion::CreerNiveauSecurite() {
  GroupBoxNiveauSecurite = new QGroupBox(
      QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurControleAdresseIPNonPrivilegiees")),
      this);
  TrackBarNiveauSecurite = new QSlider(Qt::Horizontal, GroupBoxNiveauSecurite);
  // The same bounds as in `ChangerLeNiveauDeSecurite`, so a slider position is directly a level
  // number.
  TrackBarNiveauSecurite->setRange(1, 4);
  TrackBarNiveauSecurite->setSingleStep(1);
  TrackBarNiveauSecurite->setPageStep(1);
  LabelNiveauDesactive = new QLabel(
      QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurDesactive")), GroupBoxNiveauSecurite);
  LabelNiveauFaible = new QLabel(QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurFaible")),
                                 GroupBoxNiveauSecurite);
  LabelNiveauMoyen = new QLabel(QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurMoyen")),
                                GroupBoxNiveauSecurite);
  LabelNiveauEleve = new QLabel(QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurEleve")),
                                GroupBoxNiveauSecurite);
  LabelTitreTexteNiveauSecurite = new QLabel(GroupBoxNiveauSecurite);
  LabelProtectionDesIdentifiants = new QLabel(GroupBoxNiveauSecurite);
  LabeljournalisationSaturation = new QLabel(GroupBoxNiveauSecurite);
  LabelLimitationDuNombreDeTentative = new QLabel(GroupBoxNiveauSecurite);
  auto* niveau = new QVBoxLayout(GroupBoxNiveauSecurite);
  niveau->addWidget(TrackBarNiveauSecurite);
  auto* etiquettes = new QHBoxLayout();
  for (QLabel* l : {LabelNiveauDesactive, LabelNiveauFaible, LabelNiveauMoyen, LabelNiveauEleve})
    etiquettes->addWidget(l);
  niveau->addLayout(etiquettes);
  for (QLabel* l : {LabelTitreTexteNiveauSecurite, LabelProtectionDesIdentifiants, LabeljournalisationSaturation,
                    LabelLimitationDuNombreDeTentative})
    niveau->addWidget(l);
}

void TFrameParamSecuGestion::CreerFiltrageApplications() {
  CheckBoxFiltrageDesApplications = new QGroupBox(
      QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurFiltragesDesApplications")), this);
  CheckBoxFiltrageDesApplications->setCheckable(true);
  // A child hidden explicitly stays hidden when its parent is shown, so this group needs its own
  // call to become visible. Its state is loaded and written back all the same.
  CheckBoxFiltrageDesApplications->hide();
  auto* labelNet = new QLabel(
      QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurConnecterZovidiUniquementDepuis")),
      CheckBoxFiltrageDesApplications);
  ZyVStringListSaisissezIPPosteNet =
      NouvelleListe(CheckBoxFiltrageDesApplications, ParametreSecuriteClientServeur_AdresseServeurHttp);
  CheckBoxPointNetInterdireClient = new QCheckBox(
      QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurInterdireAdressesZyvClient")),
      CheckBoxFiltrageDesApplications);
  auto* labelRelais = new QLabel(
      QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurConnecterZyvRelaisUniquement")),
      CheckBoxFiltrageDesApplications);
  ZyVStringListSaisissezIPPosteRelais =
      NouvelleListe(CheckBoxFiltrageDesApplications, ParametreSecuriteClientServeur_AdresseRelais);
  CheckBoxRelaisInterdireClient = new QCheckBox(
      QString::fromStdString(TexteTraduit("FicheParametreSecuriteClientServeurInterdireAdressesZyvClient")),
      CheckBoxFiltrageDesApplications);
  auto* filtrage = new QVBoxLayout(CheckBoxFiltrageDesApplications);
  filtrage->addWidget(labelNet);
  filtrage->addWidget(ZyVStringListSaisissezIPPosteNet);
  filtrage->addWidget(CheckBoxPointNetInterdireClient);
  filtrage->addWidget(labelRelais);
  filtrage->addWidget(ZyVStringListSaisissezIPPosteRelais);
  filtrage->addWidget(CheckBoxRelaisInterdireClient);
}

// The radio buttons and check boxes use `clicked`, which Qt emits for a user action and not for
// `setChecked`, so they need no guard. `valueChanged` and `cellChanged` also fire when the code
// sets a value, which is why their handlers look at `FRemplissage`.
void TFrameParamSecuGestion::Relier() {
  connect(TrackBarNiveauSecurite, &QSlider::valueChanged, this, [this](int AValeur) {
    if (FRemplissage) return;
    FVue.ChangerLeNiveauDeSecurite(static_cast<uint32_t>(AValeur));
    MontrerNiveau();
  });
  auto radio = [this](bool AInterdiction) {
    FVue.SetParInterdiction(AInterdiction);
    // The rebuild gives the controlled list its new kind and shows that kind's rows; it also
    // removes from the entry rows the pending address that the setter has just cleared.
    ReconstruireListes();
    Actualiser();
  };
  connect(RadioButtonadresseinterdiction, &QRadioButton::clicked, this, [radio] { radio(true); });
  connect(RadioButtonadresseautorisation, &QRadioButton::clicked, this, [radio] { radio(false); });
  connect(CheckBoxFiltrageDesApplications, &QGroupBox::clicked, this, [this](bool AValeur) {
    FVue.SetFiltrage(AValeur);
    // Filtering changes the colour of the application rows as well as which controls are enabled,
    // so both a rebuild and `Actualiser` are needed.
    ReconstruireListes();
    Actualiser();
  });
  connect(CheckBoxPointNetInterdireClient, &QCheckBox::clicked, this, [this](bool AValeur) {
    FVue.SetPointNetInterdireClient(AValeur);
    // No row depends on this flag, but the setter clears the pending address, which the entry rows
    // would otherwise go on showing.
    ReconstruireListes();
  });
  connect(CheckBoxRelaisInterdireClient, &QCheckBox::clicked, this, [this](bool AValeur) {
    FVue.SetRelaisInterdireClient(AValeur);
    ReconstruireListes();
  });
  for (QTableWidget* l : {ZyVStringListAdressesPrivilegieesClient, ZyVStringListAdresseInterditeCLient,
                          ZyVStringListSaisissezIPPosteNet, ZyVStringListSaisissezIPPosteRelais}) {
    connect(l, &QTableWidget::cellChanged, this,
            [this, l](int ALigne, int AColonne) { SurSaisie(l, ALigne, AColonne); });
    // The Delete key is caught in `eventFilter`, which must see it before the table does.
    l->installEventFilter(this);
  }
}

// Searches by the current tag, so the controlled list is found only under the kind it shows at
// that moment. A kind that no list shows gives nullptr.
QTableWidget* TFrameParamSecuGestion::Liste(uint32_t AGenre) const {
  for (QTableWidget* l : {ZyVStringListAdressesPrivilegieesClient, ZyVStringListAdresseInterditeCLient,
                          ZyVStringListSaisissezIPPosteNet, ZyVStringListSaisissezIPPosteRelais})
    if (GenreDe(l) == AGenre) return l;
  return nullptr;
}

uint32_t TFrameParamSecuGestion::GenreDe(const QTableWidget* AListe) const { return AListe->property("tag").toUInt(); }

// Changes only what is enabled, not values or rows. The application controls sit inside the
// filtering group, so while that group is disabled they stay disabled too, whatever the second
// loop sets.
void TFrameParamSecuGestion::Actualiser() {
  const bool edition = FVue.EditionPossible();
  for (QWidget* w : std::initializer_list<QWidget*>{TrackBarNiveauSecurite, ZyVStringListAdressesPrivilegieesClient,
                                                    ZyVStringListAdresseInterditeCLient, RadioButtonadresseinterdiction,
                                                    RadioButtonadresseautorisation, CheckBoxFiltrageDesApplications})
    w->setEnabled(edition);
  const bool filtrage = FVue.EditionFiltragePossible();
  for (QWidget* w :
       std::initializer_list<QWidget*>{ZyVStringListSaisissezIPPosteNet, ZyVStringListSaisissezIPPosteRelais,
                                       CheckBoxPointNetInterdireClient, CheckBoxRelaisInterdireClient})
    w->setEnabled(filtrage);
}

void TFrameParamSecuGestion::MontrerNiveau() {
  const uint32_t v = FVue.Niveau();
  QLabel* etiquettes[4] = {LabelNiveauDesactive, LabelNiveauFaible, LabelNiveauMoyen, LabelNiveauEleve};
  for (uint32_t i = 0; i < 4; ++i) {
    QFont f = etiquettes[i]->font();
    // Labels count from 0 and levels from 1: level 3 makes the label at index 2 bold. With a level
    // outside 1 to 4 no label is bold and the title is empty.
    f.setBold(i + 1 == v);
    etiquettes[i]->setFont(f);
  }
  LabelNiveauDesactive->setStyleSheet(v == 1 ? "color: red" : "color: black");
  LabelTitreTexteNiveauSecurite->setText(QString::fromStdString(FVue.NomNiveau(v)));
  const auto& lignes = FVue.DescriptionNiveau(v);
  LabelProtectionDesIdentifiants->setText(QString::fromStdString("- " + lignes[0]));
  LabeljournalisationSaturation->setText(QString::fromStdString("- " + lignes[1]));
  LabelLimitationDuNombreDeTentative->setText(QString::fromStdString("- " + lignes[2]));
}

void TFrameParamSecuGestion::ReconstruireListes() {
  // Must come before the filling, because `RemplirListe` takes both the rows and their colour from
  // the kind in the tag.
  ZyVStringListAdresseInterditeCLient->setProperty("tag", FVue.GenreListeControlee());
  for (QTableWidget* l : {ZyVStringListAdressesPrivilegieesClient, ZyVStringListAdresseInterditeCLient,
                          ZyVStringListSaisissezIPPosteNet, ZyVStringListSaisissezIPPosteRelais})
    RemplirListe(l);
}

// Rebuilds one list from the view: row 0 for entry, then the record of rank i in row i + 1, so
// three records make four rows. The previous value of `FRemplissage` is put back at the end rather
// than false, so a call made during a wider filling does not lift the guard early.
void TFrameParamSecuGestion::RemplirListe(QTableWidget* AListe) {
  const bool avant = FRemplissage;
  // `setItem` emits `cellChanged`; without the flag, filling row 0 would pass for typed input, and
  // `SurSaisie` would rebuild the lists again from inside the rebuild.
  FRemplissage = true;
  const uint32_t genre = GenreDe(AListe);
  const auto lignes = FVue.Lignes(genre);
  AListe->clearContents();
  AListe->setRowCount(static_cast<int>(lignes.size()) + 1);
  // The entry row: the pending first address, if any.
  AListe->setItem(0, 0, new QTableWidgetItem(QString::fromStdString(FVue.PremiereIPSaisie())));
  AListe->setItem(0, 1, new QTableWidgetItem(QString()));
  const QColor couleur = CouleurGenre(genre, FVue.Filtrage());
  for (size_t i = 0; i < lignes.size(); ++i) {
    for (int c = 0; c < 2; ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(c == 0 ? lignes[i].IP1 : lignes[i].IP2));
      // Leaving out `ItemIsEditable` makes the recorded rows read-only. The items of row 0 keep
      // the default flags and can be typed into.
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      QFont f = item->font();
      f.setBold(true);
      item->setFont(f);
      item->setForeground(couleur);
      AListe->setItem(static_cast<int>(i) + 1, c, item);
    }
  }
  FRemplissage = avant;
}

// Only the entry row takes input. Blanks around the address are removed before it is checked.
void TFrameParamSecuGestion::SurSaisie(QTableWidget* AListe, int ALigne, int AColonne) {
  if (FRemplissage || ALigne != 0) return;
  const QTableWidgetItem* item = AListe->item(ALigne, AColonne);
  if (!item) return;
  FVue.EntrerAdresse(GenreDe(AListe), AColonne, item->text().trimmed().toStdString());
  // The lists are rebuilt whatever the outcome: an accepted first address is shown again, a
  // completed range moves to its sorted row, and a rejected text disappears. The rebuild deletes
  // the edited item, so `item` must not be used after this line.
  ReconstruireListes();
}

bool TFrameParamSecuGestion::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_Delete) {
    // Row 0 is the entry row and -1 means no current row, so deletion starts at row 1. Row 3 is
    // rank 2 in `Lignes`, hence the subtraction below.
    if (auto* l = qobject_cast<QTableWidget*>(AObjet); l && l->currentRow() >= 1) {
      FVue.Supprimer(GenreDe(l), static_cast<size_t>(l->currentRow() - 1));
      l->clearSelection();
      ReconstruireListes();
      // The key counts as handled here even if the view refused the deletion, so the table does
      // not process it as well.
      return true;
    }
  }
  return QWidget::eventFilter(AObjet, AEvenement);
}

}  // namespace nv
