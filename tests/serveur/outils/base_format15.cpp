// For the end-to-end runs of the server: a base file of the 15 format made from a base file of the
// current format (the tests' own synthesis, storage/timetable/support/base_format15_essai.h).
//
//   nv_essai_base_format15 <base du format courant> <base 15 écrite> [<version, 15.0.1.0 par défaut>]
//
// Exit status: 0 written, 1 wrong usage or a file that cannot be read or written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "core/support/versions.h"
#include "storage/timetable/support/base_format15_essai.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "Usage : nv_essai_base_format15 <base du format courant> <base 15 écrite> [15.x.y.z]\n";
    return 1;
  }
  unsigned numeros[4] = {15, 0, 1, 0};
  if (argc == 4) {
    char reste = 0;
    if (std::sscanf(argv[3], "%u.%u.%u.%u%c", &numeros[0], &numeros[1], &numeros[2], &numeros[3], &reste) != 4 ||
        numeros[0] != 15) {
      std::cerr << "Version attendue : 15.x.y.z\n";
      return 1;
    }
  }
  std::ifstream entree(argv[1], std::ios::binary);
  const std::string courant((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
  if (!entree.good() && !entree.eof()) {
    std::cerr << "Lecture de " << argv[1] << " impossible\n";
    return 1;
  }
  if (courant.size() < 280) {
    std::cerr << argv[1] << " n'est pas une base du format courant\n";
    return 1;
  }
  const std::string ancien =
      nv::test::FichierFormat15(courant, nv::test::Version("ZYV", numeros[0], numeros[1], numeros[2], numeros[3]));
  std::ofstream sortie(argv[2], std::ios::binary | std::ios::trunc);
  sortie.write(ancien.data(), static_cast<std::streamsize>(ancien.size()));
  sortie.close();
  if (!sortie) {
    std::cerr << "Écriture de " << argv[2] << " impossible\n";
    return 1;
  }
  return 0;
}
