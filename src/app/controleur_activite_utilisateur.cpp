// The user-activity controller (see controleur_activite_utilisateur.h).
#include "app/controleur_activite_utilisateur.h"

#include <libxml/tree.h>

#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/controleur_etat_application.h"
#include "app/utilitaires_xml.h"
#include "core/horloge.h"

namespace nv {

namespace {

// Not an owning reference: the constructor sets it and the destructor clears it.
TControleurActiviteUtilisateur*& ControleurCourant() {
  static TControleurActiviteUtilisateur* courant = nullptr;
  return courant;
}

// A TDateTime counts days, so seconds are divided by this to be added to one.
constexpr double SecondesParJour = 86400.0;

class THorlogeActiviteQt : public THorlogeActivite {
 public:
  THorlogeActiviteQt() {
    // The timer repeats by itself; SurTimer disarms it, which is what limits the reaction to one.
    FTimer.setSingleShot(false);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      if (SurEcheance) SurEcheance();
    });
  }
  TDateTime Maintenant() override { return MaintenantLocal(); }
  // QTimer takes an int: the interval must not exceed INT32_MAX, a bound that Relancer applies.
  void Armer(uint32_t AMillisecondes) override { FTimer.start(static_cast<int>(AMillisecondes)); }
  void Desarmer() override { FTimer.stop(); }
  bool Arme() override { return FTimer.isActive(); }

 private:
  QTimer FTimer;
};

// Looks at direct children only and skips text nodes such as indentation. A null parent gives
// null, so lookups can be chained without a test between them.
xmlNode* Enfant(xmlNode* AParent, const char* ANom) {
  for (xmlNode* n = AParent ? AParent->children : nullptr; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST ANom) == 0) return n;
  return nullptr;
}

}  // namespace

std::unique_ptr<THorlogeActivite> CreerHorlogeActiviteQt() { return std::make_unique<THorlogeActiviteQt>(); }

TControleurActiviteUtilisateur::TControleurActiviteUtilisateur(IPersistanceParametresApplicatif* APersistance,
                                                               uint32_t ADelai,
                                                               std::unique_ptr<THorlogeActivite> AHorloge)
    : TObjetInterfacable(true),
      FPersistanceParametresApplicatif(APersistance),
      FHorloge(AHorloge ? std::move(AHorloge) : CreerHorlogeActiviteQt()) {
  // The latest controller built becomes the current one, in place of an earlier one.
  ControleurCourant() = this;
  FFinInactivite = FHorloge->Maintenant();
  FHorloge->Desarmer();
  FHorloge->SurEcheance = [this] { SurTimer(); };
  if (ADelai != 0)
    FDelaiInactiviteParDefaut = ADelai;
  else
    FDelaiInactiviteParDefaut = DelaiInactiviteParDefaut;
  // Comes last so that a saved delay replaces the one just chosen. The watch is not started: that
  // takes a call to Demarrer.
  LireDelai();
}

TControleurActiviteUtilisateur::~TControleurActiviteUtilisateur() {
  // A controller built later may have taken the place; it must stay current when this one goes.
  if (ControleurCourant() == this) ControleurCourant() = nullptr;
  // The callback captures this, so it is dropped before the object goes.
  FHorloge->SurEcheance = nullptr;
  FHorloge->Desarmer();
}

TControleurActiviteUtilisateur* TControleurActiviteUtilisateur::Courant() { return ControleurCourant(); }

bool TControleurActiviteUtilisateur::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IControleurActiviteUtilisateur>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TControleurActiviteUtilisateur::LireDelai() {
  xmlNode* racine = FPersistanceParametresApplicatif ? FPersistanceParametresApplicatif->GetNodeRoot() : nullptr;
  xmlNode* delai = Enfant(Enfant(racine, NomElementControleurActivite), NomElementDelaiActivite);
  if (!delai) return;
  // libxml2 allocates this text for the caller: it is copied into a string, then released with
  // xmlFree.
  xmlChar* contenu = xmlNodeGetContent(delai);
  const std::string texte = contenu ? reinterpret_cast<const char*>(contenu) : "";
  xmlFree(contenu);
  // A delay is a count of seconds: a negative or unreadable text keeps the delay.
  if (std::optional<int32_t> valeur = TexteEnEntier(texte); valeur && *valeur >= 0)
    FDelaiInactiviteParDefaut = static_cast<uint32_t>(*valeur);
}

void TControleurActiviteUtilisateur::Arreter() {
  if (FHorloge->Arme()) FHorloge->Desarmer();
}

// Counts the full delay again from now. For 180 seconds the timer gets 180000 ms and the end is
// now plus 180 / 86400, about 0.00208 day.
void TControleurActiviteUtilisateur::Relancer() {
  FHorloge->Desarmer();
  const uint32_t delai = GetDelaiInactivite();
  // The product is made in 64 bits, since 32 bits would overflow from 4294968 seconds; it is then
  // capped at INT32_MAX ms, about 24.8 days.
  FHorloge->Armer(static_cast<uint32_t>(std::min<uint64_t>(uint64_t{delai} * 1000u, INT32_MAX)));
  FFinInactivite = FHorloge->Maintenant() + delai / SecondesParJour;
}

void TControleurActiviteUtilisateur::Demarrer() {
  const uint32_t delai = GetDelaiInactivite();
  if (delai == 0) {
    Arreter();
    return;
  }
  // A watch already running keeps its deadline; only an input moves it.
  if (!FHorloge->Arme()) Relancer();
}

bool TControleurActiviteUtilisateur::EstActif() { return FHorloge->Arme(); }

// The disarming follows the reaction, so a Demarrer made inside SurInactivite does not last: the
// watch is stopped on return.
void TControleurActiviteUtilisateur::SurTimer() {
  SurInactivite();
  FHorloge->Desarmer();
}

void TControleurActiviteUtilisateur::SignalerEntree(TypeEntreeActivite AGenre, int16_t AX, int16_t AY,
                                                    bool AApplicationActive) {
  // Input never starts a watch: after the reaction or Arreter, only Demarrer does.
  if (!FHorloge->Arme()) return;
  if (AGenre == TypeEntreeActivite::DeplacementSouris) {
    if (!AApplicationActive) return;
    // A move event may come without the cursor having moved, and would keep the watch alive.
    // FPositionVue lets the first move count even at (0, 0), the initial value of the stored
    // position.
    if (FPositionVue && AX == FDernierX && AY == FDernierY) return;
    FPositionVue = true;
    FDernierX = AX;
    FDernierY = AY;
  }
  Relancer();
}

// The delay is kept in memory even when there is no document to save it in. A running timer is not
// touched: the new value serves from the next Relancer.
void TControleurActiviteUtilisateur::SetDelaiInactivite(uint32_t ADelai) {
  FDelaiInactiviteParDefaut = ADelai;
  xmlNode* racine = FPersistanceParametresApplicatif ? FPersistanceParametresApplicatif->GetNodeRoot() : nullptr;
  if (!racine) return;
  // Built apart from the tree and attached once complete, so a failure leaves the former saved
  // element in place.
  xmlNode* element = xmlNewDocNode(racine->doc, nullptr, BAD_CAST NomElementControleurActivite, nullptr);
  if (!element) return;
  if (!AjouterElementXml(element, NomElementDelaiActivite, std::to_string(ADelai))) {
    xmlFreeNode(element);
    return;
  }
  if (xmlNode* ancien = Enfant(racine, NomElementControleurActivite)) {
    // xmlReplaceNode only detaches the old node; it has to be freed separately.
    xmlReplaceNode(ancien, element);
    xmlFreeNode(ancien);
  } else {
    xmlAddChild(racine, element);
  }
  FPersistanceParametresApplicatif->EcrireFichier();
}

}  // namespace nv
