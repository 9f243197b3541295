// The command-line client.
#include "serveur/programme_client.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "core/formatter.h"
#include "kernel/comportements_reseau.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/ordres_tcp.h"
#include "net/transport/sockets_qt.h"
#include "serveur/appel_par_nom.h"
#include "serveur/client_serveur.h"
#include "serveur/copie_base_client.h"
#include "serveur/recherche_serveur.h"
#include "serveur/services_integres.h"
#include "users/chiffrement_identifiants.h"

#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>

namespace nv {

namespace {

constexpr const char* UsageClient =
    "Usage : nv_client --port <port> [options]\n"
    "        nv_client --port-udp <port> [options]\n"
    "  --hote <adresse>         le serveur (127.0.0.1 par défaut)\n"
    "  --port <port>            son port TCP\n"
    "  --port-udp <port>        trouver le serveur par sa présence sur ce port UDP (à l'adresse --hote,\n"
    "                           sinon par diffusion sur le réseau local)\n"
    "  --login <nom>            se connecter sous ce compte (mot de passe : variable NV_MOT_DE_PASSE,\n"
    "                           sinon première ligne de l'entrée standard)\n"
    "  --consultation           demander la consultation (la modification par défaut)\n"
    "  --base <fichier>         télécharger la base dans ce fichier\n"
    "  --message <login> <texte> envoyer un message aux connexions de cet utilisateur\n"
    "  --ecouter <secondes>     afficher ce que le serveur signale pendant ce temps avant de partir\n"
    "  --ordres <n>             avec --ecouter, partir dès le n-ième ordre de la base reçu\n"
    "  --jusqu-au-message       avec --ecouter, partir dès le premier message reçu\n"
    "  --delai <ms>             attente maximale d'une réponse (10000 par défaut)\n"
    "  --appeler <Interface.Methode> [argument...]\n"
    "                           appeler cette méthode d'un service de la base (dernière option : les mots\n"
    "                           suivants sont ses arguments, un par paramètre d'entrée, dans l'ordre) ;\n"
    "                           texte tel quel, entier 12 ou 0x0C, booléen vrai/faux, énumération par son\n"
    "                           nom, réel 1.5, date 2026-09-01[T08:30], GUID {...}, tableau ou ensemble\n"
    "                           [a,b], record {champ1,champ2}, login en clair (chiffré ici), mot de passe\n"
    "                           « - » (lu sur l'entrée standard), interface ou objet nil, autre #octets\n"
    "                           en hexadécimal ; « \\ » protège , [ ] { } dans un texte ; un numéro\n"
    "                           d'article se donne par son ident, et de même, dans l'article entier d'une\n"
    "                           table, chaque champ qui désigne un article (la base est d'abord copiée\n"
    "                           du serveur : un ident qu'elle n'a pas est refusé)\n";

struct TOptionsClient {
  std::string Hote = "127.0.0.1";
  bool HoteDonne = false;
  uint16_t Port = 0;
  uint16_t PortUdp = 0;
  std::string Login;
  bool Consultation = false;
  std::string FichierBase;
  std::string DestinataireMessage, TexteMessage;
  uint32_t EcouterSecondes = 0;
  // --ordres: the listening ends at that many orders received (0: at the end of its seconds only).
  uint32_t OrdresAttendus = 0;
  // --jusqu-au-message: the listening ends at the first message received.
  bool JusquAuMessage = false;
  uint32_t DelaiMs = 10000;
  // --appeler: "Interface.Methode" and its arguments.
  std::string Appel;
  std::vector<std::string> ArgumentsAppel;
};

bool LireEntier(const std::string& ATexte, uint64_t AMax, uint64_t& AValeur) {
  if (ATexte.empty() || ATexte.size() > 10) return false;
  AValeur = 0;
  for (char c : ATexte) {
    if (c < '0' || c > '9') return false;
    AValeur = AValeur * 10 + static_cast<uint64_t>(c - '0');
  }
  return AValeur <= AMax;
}

// The options; false with the message to print.
bool LireOptions(const std::vector<std::string>& AArguments, TOptionsClient& AOptions, std::string& AErreur) {
  for (size_t i = 1; i < AArguments.size(); ++i) {
    const std::string& a = AArguments[i];
    auto valeur = [&](std::string& AValeur) {
      if (i + 1 >= AArguments.size()) return false;
      AValeur = AArguments[++i];
      return true;
    };
    std::string v;
    uint64_t n = 0;
    if (a == "--hote") {
      if (!valeur(AOptions.Hote)) return AErreur = "L'option --hote attend une adresse", false;
      AOptions.HoteDonne = true;
    } else if (a == "--port-udp") {
      if (!valeur(v) || !LireEntier(v, 65535, n) || n == 0)
        return AErreur = "L'option --port-udp attend un port", false;
      AOptions.PortUdp = static_cast<uint16_t>(n);
    } else if (a == "--port") {
      if (!valeur(v) || !LireEntier(v, 65535, n) || n == 0) return AErreur = "L'option --port attend un port", false;
      AOptions.Port = static_cast<uint16_t>(n);
    } else if (a == "--login") {
      if (!valeur(AOptions.Login)) return AErreur = "L'option --login attend un nom", false;
    } else if (a == "--consultation") {
      AOptions.Consultation = true;
    } else if (a == "--base") {
      if (!valeur(AOptions.FichierBase)) return AErreur = "L'option --base attend un fichier", false;
    } else if (a == "--message") {
      if (!valeur(AOptions.DestinataireMessage) || !valeur(AOptions.TexteMessage))
        return AErreur = "L'option --message attend un login et un texte", false;
    } else if (a == "--ecouter") {
      if (!valeur(v) || !LireEntier(v, 3600, n)) return AErreur = "L'option --ecouter attend des secondes", false;
      AOptions.EcouterSecondes = static_cast<uint32_t>(n);
    } else if (a == "--ordres") {
      if (!valeur(v) || !LireEntier(v, 1000000, n) || n == 0)
        return AErreur = "L'option --ordres attend un nombre d'ordres", false;
      AOptions.OrdresAttendus = static_cast<uint32_t>(n);
    } else if (a == "--jusqu-au-message") {
      AOptions.JusquAuMessage = true;
    } else if (a == "--delai") {
      if (!valeur(v) || !LireEntier(v, 3600000, n) || n == 0)
        return AErreur = "L'option --delai attend des millisecondes", false;
      AOptions.DelaiMs = static_cast<uint32_t>(n);
    } else if (a == "--appeler") {
      if (!valeur(AOptions.Appel)) return AErreur = "L'option --appeler attend Interface.Methode", false;
      try {
        LireDesignationAppel(AOptions.Appel);
      } catch (const EArgumentAppel& e) {
        return AErreur = e.Message(), false;
      }
      AOptions.ArgumentsAppel.assign(AArguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, AArguments.end());
      break;
    } else {
      return AErreur = "Option inconnue : " + a, false;
    }
  }
  if (AOptions.Port == 0 && AOptions.PortUdp == 0)
    return AErreur = "Le port du serveur manque (--port ou --port-udp)", false;
  if (AOptions.Login.empty() && (!AOptions.FichierBase.empty() || !AOptions.TexteMessage.empty()))
    return AErreur = "--base et --message demandent --login", false;
  if (AOptions.Login.empty() && !AOptions.Appel.empty()) return AErreur = "--appeler demande --login", false;
  return true;
}

// One line of the standard input, not echoed when it is a terminal (asked with AInvite on the error
// output); never written anywhere.
std::string LigneSecrete(const char* AInvite) {
  termios avant{};
  const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &avant) == 0;
  if (terminal) {
    termios sansEcho = avant;
    sansEcho.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &sansEcho);
    std::cerr << AInvite << std::flush;
  }
  std::string ligne;
  std::getline(std::cin, ligne);
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &avant);
    std::cerr << std::endl;
  }
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  return ligne;
}

std::string MotDePasse() {
  if (const char* e = std::getenv("NV_MOT_DE_PASSE")) return e;
  return LigneSecrete("Mot de passe : ");
}

const char* TexteResultat(uint8_t AResultat) {
  switch (AResultat) {
    case LoginOk: return "accepté";
    case UtilisateurDejaLogue: return "utilisateur déjà connecté";
    case LoginDejaConnecte: return "login déjà connecté";
    case MotDePasseIncorrect: return "mot de passe incorrect";
    case LoginInconnu: return "login inconnu";
    case GroupeInconnu: return "groupe inconnu";
    case ConnexionInternetInterdite: return "connexion interdite à ce groupe";
    case ConnexionRefusee: return "connexion refusée";
    case ConnexionPointNetRefusee: return "connexion refusée à ce poste";
    case ResultatSansReponse: return "sans réponse du serveur";
    default: return "refus inconnu";
  }
}

// An order the server sends on its own (a change of the base, of the users base...): its class. True
// when it was read as an order ("Ordre reçu").
bool AfficherOrdreReseau(const TypeOrdreServeur& AOrdre) {
  TypeOrdreReseauLu lu;
  const bool reconnu = LireOrdreReseauTcp(AOrdre.Donnees.data(), static_cast<uint32_t>(AOrdre.Donnees.size()), lu);
  if (reconnu) std::cout << "Ordre reçu : " << lu.Nom << std::endl;
  // A change of the server's users base: said, and applied to this process's copy when it holds one.
  std::string ligne;
  if (ModificationBaseUtilisateursRecue(AOrdre, ligne)) std::cout << ligne << std::endl;
  return reconnu;
}

// What the listening has received: the orders and the messages shown.
struct TRecus {
  uint32_t Ordres = 0;
  uint32_t Messages = 0;
};

// What the server signals beside the answers, counted in ARecus.
void Afficher(const TypeOrdreServeur& AOrdre, TRecus& ARecus) {
  switch (AOrdre.Code) {
    case CM_SIGNALER_DEBUT_REQUETE: std::cout << "Début de requête" << std::endl; break;
    case CM_SIGNALER_FIN_REQUETE: std::cout << "Fin de requête" << std::endl; break;
    case CM_ENVOYER_MESSAGE:
      if (AOrdre.Donnees.size() == sizeof(TypeMessageStr)) {
        TypeMessageStr m;
        std::memcpy(&m, AOrdre.Donnees.data(), sizeof m);
        std::cout << "Message de la connexion " << m.Emetteur << " : " << m.Msg.AnsiVersChaine() << std::endl;
        ++ARecus.Messages;
      }
      break;
    case CM_DECONNEXION: std::cout << "Le serveur met fin à la connexion" << std::endl; break;
    case CM_ENVOYER_OrdreReseau:
      if (AfficherOrdreReseau(AOrdre)) ++ARecus.Ordres;
      break;
    default: break;
  }
}

// The server found by presence: its address and TCP port put in the options; false when none answered.
bool TrouverServeur(TOptionsClient& O) {
  TRechercheServeurUdp recherche;
  TSocketUdpQt socket(recherche);
  TypeServeurTrouve trouve;
  const bool ok = recherche.Chercher(O.HoteDonne ? O.Hote : std::string(), O.PortUdp, O.DelaiMs, trouve);
  recherche.Desactiver(MDA_Aucun, true);
  if (!ok || trouve.Hote.PortTCP == 0) {
    std::cout << "Aucun serveur ne répond sur le port UDP " << O.PortUdp << std::endl;
    return false;
  }
  O.Hote = trouve.Ip();
  O.Port = trouve.Hote.PortTCP;
  std::cout << "Serveur trouvé : " << O.Hote << ":" << O.Port << " (" << trouve.Hote.Host.AnsiVersChaine() << ")"
            << std::endl;
  return true;
}

// The proxies of a list of the server, and the interlocutor their calls go through (that of the list's
// base); AListe is set to the list's identifier.
using TProxiesDeListe = std::function<TypeTableauProxies(TGUID& AListe, TInterlocuteurReseau*& AInterlocuteur)>;

// --appeler: the interface found among the published base's proxies, else the users base's; the call,
// its outputs printed one per line, or its error. The exit status.
int AppelerMethode(const TOptionsClient& O, TInterlocuteurReseau* AInterlocuteur, const TGUID& AListe,
                   const TypeTableauProxies& AProxies, const TProxiesDeListe& AProxiesUtilisateurs) {
  try {
    const TDesignationAppel designation = LireDesignationAppel(O.Appel);
    TGUID liste = AListe;
    TInterlocuteurReseau* interlocuteur = AInterlocuteur;
    TypeTableauProxies autres;
    TProxyGeneriqueServiceInvocable* proxy = ChercherProxyParNom(AProxies, designation.Interface);
    if (!proxy) {
      autres = AProxiesUtilisateurs(liste, interlocuteur);
      proxy = ChercherProxyParNom(autres, designation.Interface);
    }
    if (!proxy) throw EArgumentAppel(FormaterMessage(MsgInterfaceAppelInconnue, {designation.Interface}));
    proxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurReseau>(interlocuteur, liste)));
    const std::vector<TSortieAppel> sorties = AppelerParNom(*proxy, designation.Methode, O.ArgumentsAppel,
                                                            [] { return LigneSecrete("Mot de passe (argument) : "); });
    bool erreur = false;
    for (const TSortieAppel& s : sorties) {
      std::cout << s.Nom << " = " << s.Texte << std::endl;
      erreur = erreur || s.Erreur;
    }
    std::cout << "Appel de " << O.Appel << (erreur ? " : erreur" : " : réussi") << std::endl;
    return erreur ? SortieClientService : SortieClientOk;
  } catch (const EArgumentAppel& e) {
    std::cout << "Appel impossible : " << e.Message() << std::endl;
    return SortieClientUsage;
  } catch (const std::exception& e) {
    std::cout << "Erreur : " << TexteErreurAppel(e) << std::endl;
    return SortieClientService;
  }
}

// The credentials the client handles (the rows of the peers met, a message's addressee) are enciphered as
// the users database does it, for the whole run; the previous enciphering is put back at the end.
struct TChiffrementClient {
  IPtr<IChiffrementIdentifiants> FPrecedent = InstallerChiffrementReel();
  ~TChiffrementClient() { InstallerChiffrementIdentifiants(FPrecedent.get()); }
};

// Identification, authentication and login under O.Login, each result printed: whether the login was
// granted.
bool Loguer(TNvClientServeur& AClient, const TOptionsClient& O) {
  uint8_t r = AClient.Identifier(O.Login, MotDePasse());
  std::cout << "Identification : " << TexteResultat(r) << std::endl;
  if (r == LoginOk) {
    r = AClient.Authentifier();
    std::cout << "Authentification : " << TexteResultat(r) << (AClient.Authentifie() ? " (échanges chiffrés)" : "")
              << std::endl;
  }
  TypeReponseLogin login{NonAutorise, r};
  if (r == LoginOk) {
    login = AClient.Loguer(O.Consultation ? DemandeConsult : DemandeModif);
    std::cout << "Login : " << TexteResultat(login.Resultat) << ", statut " << static_cast<int>(login.Statut)
              << std::endl;
  }
  return login.Resultat == LoginOk;
}

// The served base copied into ACopie, for a call: false when it could not be (said).
bool CopierBase(TNvClientServeur& AClient, TCopieBaseClient& ACopie) {
  std::string flux, erreur;
  if (AClient.Telecharger(StreamBase, flux, erreur) && ACopie.Lire(flux, erreur)) {
    std::cout << "Base copiée : " << flux.size() << " octets" << std::endl;
    return true;
  }
  std::cout << "Copie de la base : " << erreur << std::endl;
  return false;
}

// The published base's services listed, then --appeler's call, while ASortie (the steps before) is
// still SortieClientOk: the exit status.
int AppelerServices(TNvClientServeur& AClient, const TOptionsClient& O, const TCopieBaseClient& ACopie, int ASortie) {
  // Two interlocutors over the one link: the published base's services are read and called in the
  // copy's context; the program's own services and the users base's in none (the users base's
  // tables are not in the copy).
  IPtr<TLienClient> lien = AClient.Lien();
  UniqueObjet<TInterlocuteurClientUnique> interlocuteur(
      Creer<TInterlocuteurClientUnique>(IPtr<ICommuniquantReseau>(lien.get()), 0));
  UniqueObjet<TInterlocuteurClientUnique> interlocuteurBase(
      Creer<TInterlocuteurClientUnique>(IPtr<ICommuniquantReseau>(lien.get()), 0));
  if (ACopie.Chargee()) interlocuteurBase->SetContexteSerialisation(ACopie.Contexte());
  auto distant = [&](auto* AType, const TGUID& AListe, TInterlocuteurReseau* AInterlocuteur) {
    using I = std::remove_pointer_t<decltype(AType)>;
    IPtr<TProxyAutoServiceInvocable> proxy = NouveauProxyAuto<I>();
    proxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurReseau>(AInterlocuteur, AListe)));
    return As<I>(proxy.get());
  };
  auto identifiantListe = [&](uint32_t ABase) {
    return distant(static_cast<IServiceBasePubliee*>(nullptr), TListeProxiesExecutable::IdentifiantExecutable,
                   interlocuteur.get())
        ->IdentifiantReseauBasePubliee(ABase);
  };
  int sortie = ASortie;
  TGUID liste;
  TypeTableauProxies proxies;
  if (sortie == SortieClientOk) {
    try {
      liste = identifiantListe(1);
      std::cout << "Base publiée : liste " << liste.ToString() << std::endl;
      proxies = distant(static_cast<IServiceGestionProxies*>(nullptr), liste, interlocuteurBase.get())
                    ->TableauProxies(VisibiliteProduit);
      std::cout << "Services de la base : " << proxies.size() << std::endl;
    } catch (const std::exception& e) {
      std::cout << "Service refusé : " << e.what() << std::endl;
      sortie = SortieClientService;
    }
  }
  if (!O.Appel.empty() && sortie == SortieClientOk) {
    // The users base's services, asked for only when the published base has not the interface.
    auto utilisateurs = [&](TGUID& AListe, TInterlocuteurReseau*& AInterlocuteur) {
      AListe = identifiantListe(2);
      AInterlocuteur = interlocuteur.get();
      return distant(static_cast<IServiceGestionProxies*>(nullptr), AListe, AInterlocuteur)
          ->TableauProxies(VisibiliteBaseUtilisateurs);
    };
    sortie = AppelerMethode(O, interlocuteurBase.get(), liste, proxies, utilisateurs);
  }
  return sortie;
}

// --base: the served base written to its file: false when it could not be (said).
bool TelechargerBase(TNvClientServeur& AClient, const std::string& AFichier) {
  std::string base, erreur;
  if (!AClient.Telecharger(StreamBase, base, erreur)) {
    std::cout << "Téléchargement de la base : " << erreur << std::endl;
    return false;
  }
  std::ofstream f(AFichier, std::ios::binary | std::ios::trunc);
  f.write(base.data(), static_cast<std::streamsize>(base.size()));
  if (f.good())
    std::cout << "Base téléchargée : " << base.size() << " octets" << std::endl;
  else
    std::cout << "Écriture de " << AFichier << " impossible" << std::endl;
  return f.good();
}

// --message: the text sent to the addressee's connections: false when the server refused it (said).
bool EnvoyerMessage(TNvClientServeur& AClient, const TOptionsClient& O) {
  try {
    AClient.EnvoyerMessage(O.DestinataireMessage, O.TexteMessage);
    std::cout << "Message envoyé à " << O.DestinataireMessage << std::endl;
    return true;
  } catch (const std::exception& e) {
    std::cout << "Message non envoyé : " << e.what() << std::endl;
    return false;
  }
}

// What a client logged in does, in order: the base copied for a call, the services listed and the
// call, the download, the message. The exit status: the last failure's.
int TravaillerConnecte(TNvClientServeur& AClient, const TOptionsClient& O) {
  int sortie = SortieClientOk;
  // A call takes the base's copy as the context of its proxies' descriptions and of its values, so
  // that the whole records of a table are written in the table's stored layout; the copy outlives
  // the interlocutor and the proxies.
  TCopieBaseClient copie;
  if (!O.Appel.empty() && !CopierBase(AClient, copie)) sortie = SortieClientService;
  sortie = AppelerServices(AClient, O, copie, sortie);
  if (!O.FichierBase.empty() && !TelechargerBase(AClient, O.FichierBase)) sortie = SortieClientService;
  if (!O.TexteMessage.empty() && !EnvoyerMessage(AClient, O)) sortie = SortieClientService;
  return sortie;
}

// The run: the server found when asked by presence, connected, the session's work when a login is
// given, the listening; the exit status.
int Executer(TOptionsClient O) {
  TChiffrementClient chiffrement;
  if (O.Port == 0 && !TrouverServeur(O)) return SortieClientConnexion;
  TNvClientServeur client;
  client.FDelaiMs = O.DelaiMs;
  TRecus recus;
  client.Tcp().FSurOrdreRecu = [&recus](const TypeOrdreServeur& AOrdre) { Afficher(AOrdre, recus); };
  std::string erreur;
  if (!client.Connecter(O.Hote, O.Port, erreur)) {
    std::cout << "Connexion à " << O.Hote << ":" << O.Port << " impossible : " << erreur << std::endl;
    return SortieClientConnexion;
  }
  std::cout << "Connecté à " << O.Hote << ":" << O.Port << std::endl;
  int sortie = SortieClientOk;
  if (!O.Login.empty()) {
    if (!Loguer(client, O)) {
      client.Deconnecter();
      return SortieClientLogin;
    }
    sortie = TravaillerConnecte(client, O);
  }
  if (O.EcouterSecondes > 0) {
    client.FDelaiMs = O.EcouterSecondes * 1000;
    // Without --ordres or --jusqu-au-message the condition never holds: the listening lasts its seconds.
    client.Attendre([&] {
      return (O.OrdresAttendus > 0 && recus.Ordres >= O.OrdresAttendus) || (O.JusquAuMessage && recus.Messages > 0);
    });
  }
  client.Deconnecter();
  std::cout << "Déconnecté" << std::endl;
  return sortie;
}

}  // namespace

int ProgrammeClient(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
  TOptionsClient options;
  std::string erreur;
  if (arguments.size() == 2 && (arguments[1] == "--help" || arguments[1] == "-h")) {
    std::cout << UsageClient;
    return SortieClientOk;
  }
  if (!LireOptions(arguments, options, erreur)) {
    std::cerr << erreur << "\n" << UsageClient;
    return SortieClientUsage;
  }
  QCoreApplication application(argc, argv);
  try {
    return Executer(options);
  } catch (const std::exception& e) {
    std::cout << "Erreur : " << e.what() << std::endl;
    return SortieClientService;
  }
}

}  // namespace nv
