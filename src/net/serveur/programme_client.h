// `nv_client`, the command-line client: it connects to a server, identifies, authenticates and logs in,
// calls the two built-in services (where the published base's services are, and the proxies of that
// list), downloads the base when asked, sends a message when asked, prints what the server signals
// (begin and end of requests, messages) and leaves.
//
//   nv_client --port <port> [--hote <adresse>] [--login <nom>] [--consultation] [--base <fichier>]
//             [--message <login> <texte>] [--ecouter <secondes>] [--delai <ms>]
//   nv_client --port-udp <port> [--hote <adresse>] ...: the server found first by its presence on that
//             UDP port (at the address given, else by broadcast), then as above on the TCP port its
//             host record names.
//
// The password never comes on the command line (any user of the machine reads it there): it is read
// from the environment variable NV_MOT_DE_PASSE, else from the first line of standard input.
//
// Exit status: 0 done, 1 wrong usage, 2 no connection, 3 login refused, 4 a service or the download
// failed. Each step prints one line on standard output.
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
