// GEP folders for the tests, written by python3-dbf (tests/exchange/gep/ecrire_dossier_gep.py), an
// implementation of the dBase format that is not ours.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace nv::test {

// Writes the files under the folder ("NAME[@FIELDS][=v1;v2]", names relative to it); false when the
// script failed.
inline bool EcrireDossierGEP(const std::string& ADossier, const std::vector<std::string>& AFichiers) {
  std::string commande = "/usr/bin/python3 '" + std::string(NV_RACINE_SOURCES) +
                         "/tests/exchange/gep/ecrire_dossier_gep.py' '" + ADossier + "'";
  for (const std::string& f : AFichiers) commande += " '" + f + "'";
  return std::system((commande + " 2>&1").c_str()) == 0;
}

}  // namespace nv::test
