// The construction report of a base built from an STS-Web file, as its window lists it: one line per
// heading of what the build took, in a fixed order: the establishment, then the MEFs, subjects, teachers
// and classes each with its count (the articles the build created in the base), then the complementary
// data read (AHE types, civilities, indemnities of the MEFSTAT4, weighting rates, course modalities,
// contracts) as sub-headings. A heading whose table is missing or counted 0 is left out; the classes'
// line adds the services' text when a service of the file is given to a class.
//
// The titles are the translated texts of their keys, looked up as the report is made.
// Threads: the main thread.
#pragma once

#include <string>
#include <vector>

namespace nv {

namespace sts {
class TImportExport;
}

inline constexpr const char* TitreRapportSTSWEB = "Rapport de construction";
inline constexpr const char* EnteteRapportSTSWEB =
    "A l'issue de la construction à partir de STSWEB, ZYV a récupéré les données suivantes :";

struct TLigneRapportSTSWEB {
  std::string Texte;
  bool Principal = false;    // bold
  bool EspaceApres = false;  // 5 more pixels after it
  bool operator==(const TLigneRapportSTSWEB&) const = default;
};

std::vector<TLigneRapportSTSWEB> LignesRapportSTSWEB(const sts::TImportExport& AMoteur);

}  // namespace nv
