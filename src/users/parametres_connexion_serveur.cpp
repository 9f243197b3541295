// The server's connection parameters in the application parameters file.
#include "users/parametres_connexion_serveur.h"

#include "app/utilitaires_xml.h"
#include "core/extensions.h"
#include "core/garde_echec.h"

namespace nv {

namespace {

// Saves a server's connection parameters as one element under the root of the application
// parameters document, and loads them back into a server. Ecrire builds the whole element outside
// the tree, swaps it for the old one, then has the file written. Lire sets the parameters it finds
// and leaves the others as the server had them. Both directions share these element names, so a
// renamed one no longer matches the files already written.
const char* const ElementActivationUdp = "ActivationUDP";
const char* const ElementPortUdp = "PortUDP";
const char* const ElementPortTcp = "PortTCP";
const char* const ElementClients = "ClientsAContacter";
const char* const ElementClient = "ClientAContacter";
const char* const ElementNomMachine = "NomMachine";
const char* const ElementPort = "Port";
const char* const ElementNom = "Nom";
const char* const ElementChargementBase = "ChargementBase";
const char* const ElementNomBase = "NomBase";

const char* TexteBooleen(bool AValeur) { return AValeur ? "true" : "false"; }

// The node type is tested first, so text nodes such as the indentation between elements never
// match.
bool NomEst(const xmlNode* ANoeud, const char* ANom) {
  return ANoeud->type == XML_ELEMENT_NODE && xmlStrcmp(ANoeud->name, BAD_CAST ANom) == 0;
}

// The first child element of that name, or nil.
xmlNode* Enfant(xmlNode* AParent, const char* ANom) {
  // A null parent gives null, which lets Lire pass on a missing root without a test of its own.
  for (xmlNode* n = AParent ? AParent->children : nullptr; n; n = n->next)
    if (NomEst(n, ANom)) return n;
  return nullptr;
}

// The whole text of an element (its text and entity children joined).
std::string Texte(xmlNode* ANoeud) {
  // libxml2 returns an allocated copy, which has to be released with xmlFree once the string is
  // built.
  xmlChar* contenu = xmlNodeGetContent(ANoeud);
  std::string r = contenu ? reinterpret_cast<const char*>(contenu) : "";
  xmlFree(contenu);
  return r;
}

// Turns a failed creation into an exception, so that Ecrire can chain its calls and leave the
// cleaning up to its guard.
xmlNode* Ajouter(xmlNode* AParent, const char* ANom, const std::string& ATexte) {
  xmlNode* n = AjouterElementXml(AParent, ANom, ATexte);
  if (!n) throw EStockageParametresConnexion(std::string("Création de l'élément ") + ANom + " impossible");
  return n;
}

// The caller's AReference holds the counted reference; the raw pointer returned is to be used only
// while it lives.
IServeurParametresStockes* Composant(IServeur* AServeur, IPtr<IServeurParametresStockes>& AReference) {
  AReference = As<IServeurParametresStockes>(AServeur);
  if (!AReference) throw EStockageParametresConnexion(MsgParametresConnexionSansServeur);
  return AReference.get();
}

}  // namespace

TStockageParametresConnexionServeur::TStockageParametresConnexionServeur(IPersistanceParametresApplicatif* APersistance)
    : TObjetInterfacable(true), FPersistance(APersistance) {}

bool TStockageParametresConnexionServeur::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IStockageParametresConnexionServeur>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TStockageParametresConnexionServeur::Ecrire(IServeur* AServeur) {
  IPtr<IServeurParametresStockes> reference;
  IServeurParametresStockes* serveur = Composant(AServeur, reference);
  xmlNode* racine = FPersistance ? FPersistance->GetNodeRoot() : nullptr;
  if (!racine) throw EStockageParametresConnexion(MsgParametresConnexionSansDocument);
  // Created for the root's document but not linked to it, so a failure while filling it leaves the
  // existing parameters untouched.
  xmlNode* element = xmlNewDocNode(racine->doc, nullptr, BAD_CAST NomElementParametresConnexionServeur, nullptr);
  if (!element) throw EStockageParametresConnexion("Création de l'élément ParametresConnexionServeur impossible");
  {
    // Frees the partly built element if a call below throws. The block closes before the element
    // joins the tree, because from then on the document owns it.
    auto liberation = EnCasDEchec([&] { xmlFreeNode(element); });
    Ajouter(element, ElementActivationUdp, TexteBooleen(serveur->GetServeurUdp()));
    Ajouter(element, ElementPortUdp, serveur->GetPortUdpLocal());
    Ajouter(element, ElementPortTcp, serveur->GetPortTcpLocal());
    const std::vector<TypeDefClientAContacter> clients = serveur->ClientsAContacter();
    // Without clients the list element is left out, and as the whole element is replaced, clients
    // saved earlier disappear.
    if (!clients.empty()) {
      xmlNode* liste = Ajouter(element, ElementClients, {});
      for (const TypeDefClientAContacter& c : clients) {
        xmlNode* client = Ajouter(liste, ElementClient, {});
        Ajouter(client, ElementNomMachine, c.Adresse.VersChaine());
        Ajouter(client, ElementPort, c.Port.VersChaine());
        Ajouter(client, ElementNom, c.Nom.VersChaine());
      }
    }
    Ajouter(element, ElementChargementBase, TexteBooleen(serveur->GetChargementBase()));
    Ajouter(element, ElementNomBase, serveur->GetNomBase());
  }
  if (xmlNode* ancien = Enfant(racine, NomElementParametresConnexionServeur)) {
    // xmlReplaceNode only unlinks the old element, so it is freed separately.
    xmlReplaceNode(ancien, element);
    xmlFreeNode(ancien);
  } else {
    xmlAddChild(racine, element);
  }
  // If the writing fails, this throws while the document in memory already holds the new element.
  if (!FPersistance->EcrireFichier()) throw EStockageParametresConnexion(MsgParametresConnexionNonEcrits);
}

void TStockageParametresConnexionServeur::Lire(IServeur* AServeur) {
  IPtr<IServeurParametresStockes> reference;
  IServeurParametresStockes* serveur = Composant(AServeur, reference);
  xmlNode* racine = FPersistance ? FPersistance->GetNodeRoot() : nullptr;
  xmlNode* element = Enfant(racine, NomElementParametresConnexionServeur);
  // A missing store, root or element all end here, with the server unchanged.
  if (!element) return;
  // Any text but "false" turns UDP on, whereas ChargementBase below needs exactly "true": "1"
  // gives true here and false there.
  if (xmlNode* n = Enfant(element, ElementActivationUdp)) serveur->SetServeurUdp(Texte(n) != "false");
  // An empty port is ignored, so the server keeps the one it has.
  if (xmlNode* n = Enfant(element, ElementPortUdp); n && !Texte(n).empty()) serveur->SetPortUdpLocal(Texte(n));
  if (xmlNode* n = Enfant(element, ElementPortTcp); n && !Texte(n).empty()) serveur->SetPortTcpLocal(Texte(n));
  // Goes through every list element, not just the first, and adds the clients without clearing
  // those the server already has.
  for (xmlNode* liste = element->children; liste; liste = liste->next) {
    if (!NomEst(liste, ElementClients)) continue;
    for (xmlNode* client = liste->children; client; client = client->next) {
      if (!NomEst(client, ElementClient)) continue;
      xmlNode* machine = Enfant(client, ElementNomMachine);
      xmlNode* port = Enfant(client, ElementPort);
      xmlNode* nom = Enfant(client, ElementNom);
      // An entry lacking one of its three elements is skipped whole; an element that is present
      // but empty still counts.
      if (!machine || !port || !nom) continue;
      TypeDefClientAContacter c;
      c.Adresse = Texte(machine);
      c.Port = Texte(port);
      c.Nom = Texte(nom);
      serveur->AjouterClientAContacter(c);
    }
  }
  if (xmlNode* n = Enfant(element, ElementChargementBase)) serveur->SetChargementBase(Texte(n) == "true");
  // Unlike the ports, an empty name is passed on to the server.
  if (xmlNode* n = Enfant(element, ElementNomBase)) serveur->SetNomBase(Texte(n));
}

// Returns a null pointer when no such extension is registered, so callers have to test it.
IPtr<IStockageParametresConnexionServeur> GetStockageParametresConnexionServeur() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IStockageParametresConnexionServeur::IID);
  return extension ? Supports<IStockageParametresConnexionServeur>(extension.get())
                   : IPtr<IStockageParametresConnexionServeur>();
}

}  // namespace nv
