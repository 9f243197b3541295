// `nv_client`, the command-line client: it connects to a server, identifies, authenticates and logs in,
// calls the two built-in services (where the published base's services are, and the proxies of that
// list), downloads the base when asked, sends a message when asked, calls one method of a service by
// name when asked, prints what the server signals (begin and end of requests, messages, the class of an
// order it sends on its own: "Ordre reçu : TCommandeModificationParametreBase") and leaves.
//
//   nv_client --port <port> [--hote <adresse>] [--login <nom>] [--consultation] [--base <fichier>]
//             [--message <login> <texte>] [--ecouter <secondes>] [--delai <ms>]
//             [--appeler <Interface.Methode> [argument...]]
//   --appeler comes last: every word after it is an argument (syntax in serveur/appel_par_nom.h).
//   The published base is downloaded first and read in memory as the client's copy
//   (serveur/copie_base_client.h, "Base copiée : n octets"), the context in which the published base's
//   services are read and called (the users base's and the built-in ones in none: their tables are
//   not in it), so that a whole record of a table travels in its stored layout, its references given
//   and printed as idents; a copy that cannot be read ends there ("Copie de la base : ...", exit 4).
//   The interface is looked for among the published base's services, then the users base's; the result
//   and the out parameters are printed as "Nom = texte", then "Appel de I.M : réussi" (or ": erreur"
//   for a result that is an error); a refusal prints "Erreur : <classe> : <message>".
//   nv_client --port-udp <port> [--hote <adresse>] ...: the server found first by its presence on that
//             UDP port (at the address given, else by broadcast), then as above on the TCP port its
//             host record names.
//
// The password never comes on the command line (any user of the machine reads it there): it is read
// from the environment variable NV_MOT_DE_PASSE, else from the first line of standard input (not
// echoed on a terminal); a password argument of --appeler ("-") from the next line.
//
// Exit status: 0 done, 1 wrong usage (a call's arguments included), 2 no connection, 3 login refused,
// 4 a service, the call or the download failed. Each step prints one line on standard output.
//
// Threads: the main thread, on its own Qt event loop.
#pragma once

namespace nv {

inline constexpr int SortieClientOk = 0;
inline constexpr int SortieClientUsage = 1;
inline constexpr int SortieClientConnexion = 2;
inline constexpr int SortieClientLogin = 3;
inline constexpr int SortieClientService = 4;

int ProgrammeClient(int argc, char** argv);

}  // namespace nv
