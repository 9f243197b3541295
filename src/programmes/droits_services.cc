// nv_droits_services: writes the review document of the services' rights (every declared service,
// each method with its action, the subject) into the file named on the command line, or on the
// standard output without one. Exit status: 0 written; 1 a declaration without an action for one of
// its methods, or a file that cannot be written; 2 usage error.
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "net/services/droits_services.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "Usage : nv_droits_services [FICHIER]\n";
    return 2;
  }
  std::string document;
  try {
    document = nv::TDroitsServices::DocumentDroits();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  if (argc < 2) {
    std::cout << document;
    return 0;
  }
  std::ofstream fichier(argv[1], std::ios::binary | std::ios::trunc);
  fichier << document;
  fichier.close();
  if (!fichier) {
    std::cerr << "Écriture impossible : " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
