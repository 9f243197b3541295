// The connected users list: its view-model, the list frame and its two hosts.
#include "ui/server/frame_utilisateur_connecte.h"

#include <algorithm>
#include <cmath>

#include "app/genres_connexion.h"
#include "core/adresses.h"
#include "core/extensions.h"
#include "core/textes_traduits.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace nv {

namespace {

// The constant's own name, turned into text by #Nom, is the second argument given to
// DeclarerChaineRessource, so renaming a constant also changes the name its string is declared
// under.
#define NV_TEXTE(Nom, Texte) \
  const TChaineRessource& Nom = DeclarerChaineRessource("FrameUtilisateurConnecte", #Nom, Texte);
NV_TEXTE(GColPoste, "Poste")
NV_TEXTE(GColIdentifiant, "Identifiant")
NV_TEXTE(GBulleIdentifiant, "Identifiant de connection")
NV_TEXTE(GColUtilisateur, "Utilisateur")
NV_TEXTE(GColEtat, "État de la connexion")
NV_TEXTE(GColDuree, "Durée")
NV_TEXTE(GRelaisAucune, "Relais (aucune connexion)")
NV_TEXTE(GRelaisUne, "Relais (1 connexion)")
NV_TEXTE(GRelaisPlusieurs, "Relais (%d connexions)")
NV_TEXTE(GServeurHttp, "ZYV.net")
NV_TEXTE(GRelais, "Relais")
NV_TEXTE(GChoixBase, "Choix d'une base")
NV_TEXTE(GConnecte, "Connecté")
NV_TEXTE(GChargementBase, "Chargement base en cours ...")
NV_TEXTE(GModeExclusif, "Connecté en mode exclusif")
NV_TEXTE(GConsultationTemporaire, "En consultation temporaire")
NV_TEXTE(GJours, "%0:d jours")
NV_TEXTE(GJour, "%0:d jour")
NV_TEXTE(GQuestionUtilisateur, "Voulez-vous vraiment déconnecter l'utilisateur")
NV_TEXTE(GQuestionServeurHttp, "Voulez-vous vraiment déconnecter le Serveur HTTP ?")
NV_TEXTE(GQuestionRelais, "Voulez-vous vraiment déconnecter le Relais ?")
NV_TEXTE(GQuestionPlusieurs, "Voulez-vous vraiment déconnecter les utilisateurs sélectionnés ?")
NV_TEXTE(GMenuDeconnecter, "déconnecter ")
NV_TEXTE(GMenuLe, "le ")
NV_TEXTE(GMenuUtilisateur, "l'utilisateur ")
NV_TEXTE(GMenuPlusieurs, "déconnecter les utilisateurs sélectionnés")
NV_TEXTE(GTitreListe, "Liste des utilisateurs connectés")
#undef NV_TEXTE

std::string R(const TChaineRessource& AChaine) { return ChargerChaineRessource(AChaine); }

// Replaces only the first occurrence of the marker and returns the template unchanged when the
// marker is absent. With "%0:d jours", the marker "%0:d" and 3 it gives "3 jours". The template is
// taken by value, so the caller's string is not altered.
std::string AvecNombreUtilisateurConnecte(std::string AModele, const std::string& AMarque, int64_t ANombre) {
  const size_t p = AModele.find(AMarque);
  if (p != std::string::npos) AModele.replace(p, AMarque.size(), std::to_string(ANombre));
  return AModele;
}

std::string TexteAdresse(uint32_t AAdresse) {
  return std::to_string(AAdresse & 0xFF) + "." + std::to_string((AAdresse >> 8) & 0xFF) + "." +
         std::to_string((AAdresse >> 16) & 0xFF) + "." + std::to_string(AAdresse >> 24);
}

// Widths in pixels, in the column order of Cellule. The modal window also adds them up for its
// minimum width, so a change here moves both.
constexpr int LargeursColonnesUtilisateurConnecte[5] = {191, 115, 195, 190, 60};

}  // namespace

// The whole days are split off and the remaining fraction goes to HeureEnChaineLongue: an age of
// 2.5 gives 2 days and a rest of 0.5, which is twelve hours.
std::string TexteDureeConnexion(TDateTime AAge) {
  // A connection time ahead of the clock counts as age zero. Without this, floor would turn -0.1
  // into -1 day with a rest of 0.9.
  if (AAge < 0) AAge = 0;
  const int64_t jours = static_cast<int64_t>(std::floor(AAge));
  std::string t;
  if (jours >= 2) t = AvecNombreUtilisateurConnecte(R(GJours), "%0:d", jours);
  if (jours == 1) t = AvecNombreUtilisateurConnecte(R(GJour), "%0:d", jours);
  return t + HeureEnChaineLongue(AAge - static_cast<double>(jours));
}

// ---------------------------------------------------------------------------------------------------
// TVueUtilisateurConnecte

TVueUtilisateurConnecte::TVueUtilisateurConnecte(IClientsServeurListe& AClients,
                                                 std::function<bool(const std::string&)> AConfirmer)
    : FClients(AClients), FConfirmer(std::move(AConfirmer)) {
  Actualiser();
}

// Rebuilds the rows from nothing, present machines first and TCP connections after them. A rank
// therefore holds only until the next call, and so does a reference obtained from Ligne.
void TVueUtilisateurConnecte::Actualiser() {
  FLignes.clear();
  FNombreClientsPresents = FNombreClientsConnectes = 0;
  for (const TypeLigneClient& l : FClients.ClientsPresents()) {
    if (!l.Affiche) continue;
    FLignes.push_back(l);
    // The flag is set from the table the row came from, whatever the source put in it; the other
    // methods rely on it to tell the two sorts of rows apart.
    FLignes.back().Udp = true;
    ++FNombreClientsPresents;
  }
  // The full TCP list is kept, hidden rows included. NombreConnexionsRelais and Modifier need the
  // connections of a collapsed relay, which are missing from FLignes.
  FTousConnectes = FClients.ClientsConnectes();
  for (const TypeLigneClient& l : FTousConnectes) {
    if (!l.Affiche) continue;
    FLignes.push_back(l);
    FLignes.back().Udp = false;
    ++FNombreClientsConnectes;
  }
}

uint32_t TVueUtilisateurConnecte::NombreConnexionsRelais(int32_t AIdentRelais) const {
  // The second test leaves out the relay itself: a direct connection has its own identifier as its
  // parent, so a relay connected directly would otherwise be counted among its own connections.
  return static_cast<uint32_t>(std::count_if(FTousConnectes.begin(), FTousConnectes.end(), [&](const auto& c) {
    return c.IdentConnexionParent == AIdentRelais && c.IdentConnexion != AIdentRelais;
  }));
}

std::string TVueUtilisateurConnecte::LibelleUtilisateur(const TypeLigneClient& AL) {
  // A login other than the guest's is looked up first, whatever the kind of client. An unknown one
  // gives an empty label here, whereas Cellule shows "-" in the user column.
  if (AL.Login != LoginInvite) return FClients.NomUtilisateur(AL.Login).value_or(std::string());
  if (AL.GenreClient == GP_ServeurHttp) {
    // The web server's label depends on the product name the application reports; when no
    // application information is available, the default label is used.
    IPtr<IInformationApplication> info = GetInformationApplication();
    if (info && info->GetNomProduit() == "TAMBRIX") return TexteTraduit("TbxConstTambrixNet");
    return R(GServeurHttp);
  }
  if (AL.GenreClient == GP_Relais) return R(GRelais);
  return AL.Information;
}

// The rank is not checked here, nor in Progression or Cellule: the caller must pass one below
// NombreLignes().
bool TVueUtilisateurConnecte::EnGras(size_t ARang) const { return FLignes[ARang].Udp || FLignes[ARang].EstDirect(); }

std::optional<double> TVueUtilisateurConnecte::Progression(size_t ARang) const {
  const TypeLigneClient& l = FLignes[ARang];
  // A base of size zero is excluded before the division, and a finished transfer gives nothing, so
  // a returned fraction is below 1. With 250 sent out of 1000 the result is 0.25.
  if (l.Udp || !l.EstAccorde() || l.TailleBase == 0 || l.TailleEnvoyee >= l.TailleBase) return std::nullopt;
  return static_cast<double>(l.TailleEnvoyee) / static_cast<double>(l.TailleBase);
}

std::string TVueUtilisateurConnecte::Cellule(size_t ARang, int AColonne) {
  const TypeLigneClient& l = FLignes[ARang];
  // A TCP row whose parent is another connection came through a relay. Present machines are
  // excluded first, since their identifiers say nothing about a relay.
  const bool viaRelais = !l.Udp && !l.EstDirect();
  const std::string retrait = viaRelais ? "  " : "";
  switch (AColonne) {
    case 0: {
      std::string poste = !l.Host.empty() ? l.Host + " : " + std::to_string(l.Port)
                                          : TexteAdresse(l.Adresse) + ":" + std::to_string(l.Port);
      if (viaRelais) poste = poste.substr(0, poste.find(':'));
      return retrait + poste;
    }
    case 1:
      if (l.Udp) return "-";
      {
        const std::string login = l.Login == LoginInvite ? l.LoginEtendu : l.Login;
        return login.empty() ? "-" : login;
      }
    case 2: {
      // Tested before the login, so a relay shows its connection count even when its login belongs
      // to a known user. Hidden connections count too, so collapsing the relay does not change the
      // number.
      if (!l.Udp && l.GenreClient == GP_Relais) {
        const uint32_t n = NombreConnexionsRelais(l.IdentConnexion);
        // Zero and one have their own texts; only the plural one contains "%d", for example
        // "Relais (3 connexions)".
        return retrait + (n == 0   ? R(GRelaisAucune)
                          : n == 1 ? R(GRelaisUne)
                                   : AvecNombreUtilisateurConnecte(R(GRelaisPlusieurs), "%d", n));
      }
      if (!l.Udp && l.Login != LoginInvite)
        if (std::optional<std::string> nom = FClients.NomUtilisateur(l.Login)) return retrait + *nom;
      return retrait + "-";
    }
    case 3: {
      // The order of the tests sets the priority. The web server and relays show as connected
      // whatever their status; a base being sent hides exclusive mode; a row holding exclusive
      // mode is tested before the server-wide mode, which concerns the other rows with status 0 or
      // 1. The remaining rows get the general label of their status.
      std::string etat;
      if (l.Udp)
        etat = R(GChoixBase);
      else if (l.GenreClient == GP_ServeurHttp || l.GenreClient == GP_Relais)
        etat = R(GConnecte);
      else if (Progression(ARang))
        etat = R(GChargementBase);
      else if (l.ModeExclusif)
        etat = R(GModeExclusif);
      else if (FClients.GetModeExclusif() && (l.Statut == 0 || l.Statut == 1))
        etat = R(GConsultationTemporaire);
      else
        etat = LibelleEtatConnexion(l.Statut);
      return retrait + etat;
    }
    case 4:
      if (l.Udp) return "-";
      // A connection not yet granted has a blank duration, unlike the "-" of a present machine.
      if (!l.EstAccorde()) return {};
      // Computed at each call from the current clock, in days. The text shown in the table
      // therefore advances only when the frame is refreshed.
      return TexteDureeConnexion(FHorloge() - l.HeureConnexion);
    default: return {};
  }
}

std::string TVueUtilisateurConnecte::TexteFantome(const std::vector<size_t>& ASelection) {
  // Covers both an empty selection and a rank that no longer exists after the rows were rebuilt.
  if (ASelection.empty() || ASelection.front() >= FLignes.size()) return "???";
  return LibelleUtilisateur(FLignes[ASelection.front()]);
}

// The entry is put together from the verb, an article chosen by kind, and the label: a guest relay
// gives "déconnecter le Relais". The web server takes no article, and several rows share one fixed
// text without their ranks being looked at.
std::string TVueUtilisateurConnecte::EntreeMenu(const std::vector<size_t>& ASelection) {
  if (ASelection.empty()) return {};
  if (ASelection.size() > 1) return R(GMenuPlusieurs);
  if (ASelection.front() >= FLignes.size()) return {};
  const TypeLigneClient& l = FLignes[ASelection.front()];
  std::string t = R(GMenuDeconnecter);
  if (l.GenreClient == GP_Relais)
    t += R(GMenuLe);
  else if (l.GenreClient != GP_ServeurHttp)
    t += R(GMenuUtilisateur);
  return t + LibelleUtilisateur(l);
}

void TVueUtilisateurConnecte::Deconnecter(const std::vector<size_t>& ASelection) {
  // Used for the single row before the question and for each row in the final loop. The bounds
  // test comes first, so FLignes is not read beyond its end.
  auto accorde = [this](size_t r) { return r < FLignes.size() && !FLignes[r].Udp && FLignes[r].EstAccorde(); };
  if (ASelection.empty()) return;
  std::string question;
  if (ASelection.size() == 1) {
    // A single row that cannot be disconnected ends here without a question. With several rows the
    // question is asked first and unsuitable rows are skipped afterwards.
    if (!accorde(ASelection.front())) return;
    const TypeLigneClient& l = FLignes[ASelection.front()];
    switch (l.GenreClient) {
      case GP_Client: question = R(GQuestionUtilisateur) + " '" + LibelleUtilisateur(l) + "' ?"; break;
      case GP_ServeurHttp: question = R(GQuestionServeurHttp); break;
      case GP_Relais: question = R(GQuestionRelais); break;
      // A kind without a question of its own cannot be disconnected by selecting it alone.
      default: return;
    }
  } else {
    question = R(GQuestionPlusieurs);
  }
  // Without a confirmation routine the answer counts as No, so nothing is disconnected.
  if (!FConfirmer || !FConfirmer(question)) return;
  // Sorted on a copy and walked backwards. Since parents come before the connections through them,
  // a relay's selected connections are disconnected before the relay itself.
  std::vector<size_t> rangs = ASelection;
  std::sort(rangs.begin(), rangs.end());
  for (auto it = rangs.rbegin(); it != rangs.rend(); ++it)
    if (accorde(*it)) FClients.DeconnecterClient(FLignes[*it].IdentConnexion, MDA_DeconnexionParAdministrateur);
  Actualiser();
}

void TVueUtilisateurConnecte::Modifier(size_t ARang) {
  if (ARang >= FLignes.size()) return;
  const TypeLigneClient& l = FLignes[ARang];
  if (l.Udp || l.GenreClient != GP_Relais) return;
  // The new state and the identifier are held in locals, so the calls below do not depend on the
  // reference into FLignes, which a refresh empties.
  const bool deploye = !l.Deploye;
  const int32_t relais = l.IdentConnexion;
  FClients.SetDeploye(relais, deploye);
  // Walks the full list because the connections to show again are absent from FLignes while the
  // relay is collapsed. The relay's own row is left out so that it stays visible and can be
  // expanded again.
  for (const TypeLigneClient& c : FTousConnectes)
    if (c.IdentConnexionParent == relais && c.IdentConnexion != relais) FClients.SetAffiche(c.IdentConnexion, deploye);
  // The flags were changed in the server's tables, not in the rows held here; reading them again
  // makes the change appear in this view.
  Actualiser();
}

// ---------------------------------------------------------------------------------------------------
// The frame and its hosts

TFrameUtilisateurConnecte::TFrameUtilisateurConnecte(IClientsServeurListe& AClients, TPublisherServeur* APublisher,
                                                     std::function<bool(const std::string&)> AConfirmer,
                                                     QWidget* AParent)
    : QWidget(AParent), FVue(AClients, std::move(AConfirmer)), FPublisher(APublisher) {
  PanelUtilisateursConnectes = new QWidget(this);
  ListeConnections = new QTableWidget(0, 5, PanelUtilisateursConnectes);
  ListeConnections->setHorizontalHeaderLabels(
      {QString::fromStdString(R(GColPoste)), QString::fromStdString(R(GColIdentifiant)),
       QString::fromStdString(R(GColUtilisateur)), QString::fromStdString(R(GColEtat)),
       QString::fromStdString(R(GColDuree))});
  // The header item exists only once the labels have been set, so this must follow
  // setHorizontalHeaderLabels.
  ListeConnections->horizontalHeaderItem(1)->setToolTip(QString::fromStdString(R(GBulleIdentifiant)));
  for (int c = 0; c < 5; ++c) ListeConnections->setColumnWidth(c, LargeursColonnesUtilisateurConnecte[c]);
  QFont gras = ListeConnections->horizontalHeader()->font();
  gras.setBold(true);
  ListeConnections->horizontalHeader()->setFont(gras);
  ListeConnections->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeConnections->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // With editing off, a double click does not open a cell editor and is left to the expand and
  // collapse handler below.
  ListeConnections->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Sends the table's key presses through eventFilter, where the Delete key is handled.
  ListeConnections->installEventFilter(this);
  auto* panneau = new QVBoxLayout(PanelUtilisateursConnectes);
  panneau->setContentsMargins(0, 0, 0, 0);
  panneau->addWidget(ListeConnections);
  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(0, 0, 0, 0);
  principal->addWidget(PanelUtilisateursConnectes);
  // Modifier refreshes only the view-model's rows; the frame's Actualiser is then needed to refill
  // the table. Table rows and view-model ranks are the same numbers.
  connect(ListeConnections, &QTableWidget::cellDoubleClicked, this, [this](int ALigne, int) {
    FVue.Modifier(static_cast<size_t>(ALigne));
    Actualiser();
  });
  // Without a publisher the frame still works, but follows the server only when Actualiser is
  // called.
  if (FPublisher)
    for (TypeEvenementServeur e : {ES_OnChangementClientsPresents, ES_OnChangementClientsConnectes})
      FPublisher->Abonner(TPublisherServeur::EvenementServeur(e),
                          TypeCallbackNotification::De(this, &TFrameUtilisateurConnecte::SurChangementClients));
  Actualiser();
}

TFrameUtilisateurConnecte::~TFrameUtilisateurConnecte() {
  // The callbacks refer to this object, so the same two subscriptions made by the constructor are
  // removed here. The publisher, when given, must therefore outlive the frame.
  if (FPublisher)
    for (TypeEvenementServeur e : {ES_OnChangementClientsPresents, ES_OnChangementClientsConnectes})
      FPublisher->Desabonner(TPublisherServeur::EvenementServeur(e),
                             TypeCallbackNotification::De(this, &TFrameUtilisateurConnecte::SurChangementClients));
}

// Reads the server's rows again and rebuilds the table in the same order, so that table row r is
// rank r of the view-model. Selection and the double click depend on this match.
void TFrameUtilisateurConnecte::Actualiser() {
  FVue.Actualiser();
  ListeConnections->clearContents();
  ListeConnections->setRowCount(static_cast<int>(FVue.NombreLignes()));
  for (size_t r = 0; r < FVue.NombreLignes(); ++r) {
    for (int c = 0; c < 5; ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(FVue.Cellule(r, c)));
      QFont f = item->font();
      f.setBold(FVue.EnGras(r));
      item->setFont(f);
      // The fraction sent is stored beside the state text, under Qt::UserRole. Items are created
      // anew at each refresh, so a finished transfer leaves no old value behind.
      if (c == 3)
        if (std::optional<double> p = FVue.Progression(r)) item->setData(Qt::UserRole, *p);
      // The table takes ownership of the item and deletes it when it is cleared or replaced.
      ListeConnections->setItem(static_cast<int>(r), c, item);
    }
  }
}

std::vector<size_t> TFrameUtilisateurConnecte::Selection() const {
  std::vector<size_t> r;
  for (const QModelIndex& i : ListeConnections->selectionModel()->selectedRows())
    r.push_back(static_cast<size_t>(i.row()));
  // Qt does not promise the order of the selected rows. Sorting makes front() the topmost one, the
  // row that TexteFantome describes.
  std::sort(r.begin(), r.end());
  return r;
}

bool TFrameUtilisateurConnecte::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == ListeConnections && AEvenement->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_Delete) {
    // Deconnecter does its own checks and asks the question, so an empty selection is harmless to
    // pass. The table is refilled afterwards even when the operator refuses.
    FVue.Deconnecter(Selection());
    Actualiser();
    // The key is consumed whatever the outcome, so the table does not process it as well.
    return true;
  }
  return QWidget::eventFilter(AObjet, AEvenement);
}

TFicheZYVUtilisateursConnectes::TFicheZYVUtilisateursConnectes(IClientsServeurListe& AClients,
                                                               TPublisherServeur* APublisher,
                                                               std::function<bool(const std::string&)> AConfirmer,
                                                               QWidget* AParent)
    : QDialog(AParent) {
  setWindowTitle(QString::fromStdString(TexteTraduit("FicheZYV_UtilisateursConnectesTitreFiche")));
  PanelListeConnections = new QWidget(this);
  // The frame is a child of the panel, so Qt deletes it with the window, and its destructor then
  // ends the subscriptions.
  FFrame = new TFrameUtilisateurConnecte(AClients, APublisher, std::move(AConfirmer), PanelListeConnections);
  auto* panneau = new QVBoxLayout(PanelListeConnections);
  panneau->setContentsMargins(0, 0, 0, 0);
  panneau->addWidget(FFrame);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(PanelListeConnections);
  // The sum is 191 + 115 + 195 + 190 + 60 = 751 pixels, which keeps the panel at least as wide as
  // the five columns together.
  int largeur = 0;
  for (int l : LargeursColonnesUtilisateurConnecte) largeur += l;
  PanelListeConnections->setMinimumWidth(largeur);
}

// Hosts the same list frame as the modal window, under a title label and without a minimum width.
// Each host creates its own frame, so the selections and subscriptions are separate, while the
// expanded state of relays lives in the shared client tables.
TFicheUtilisateursConnectes::TFicheUtilisateursConnectes(IClientsServeurListe& AClients, TPublisherServeur* APublisher,
                                                         std::function<bool(const std::string&)> AConfirmer,
                                                         QWidget* AParent)
    : QWidget(AParent) {
  PanelTitreConnections = new QLabel(QString::fromStdString(R(GTitreListe)), this);
  PanelListe = new QWidget(this);
  FFrame = new TFrameUtilisateurConnecte(AClients, APublisher, std::move(AConfirmer), PanelListe);
  auto* liste = new QVBoxLayout(PanelListe);
  liste->setContentsMargins(0, 0, 0, 0);
  liste->addWidget(FFrame);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(PanelTitreConnections);
  principal->addSpacing(6);
  principal->addWidget(PanelListe);
}

}  // namespace nv
