// nv_inspecter_base: checks one database file and prints its structure (header fields, the blocks
// with their names, offsets and sizes, the journal's commands by class name), as readable text or,
// with --json, as one JSON document for scripts.
//
// An article block of the journal is judged by the class of its datum's net table: exactly as long as its
// record for a class of fixed-size records, at least as long for one written field by field. The tool
// knows the product's classes: before it checks the file it builds the product's net tables once over an
// in-memory base (no file, no setting, no network), each noting its class's layout, and drops them. A
// class the product does not have (another product's file) stays unknown, held to the looser rule.
//
// Exit status: 0 sound file; 1 damaged file (the reason goes to stderr in text mode, inside the
// document in JSON mode); 2 usage error, or a file that cannot be read (missing, unreadable, or held
// exclusively by the server: the file is opened read-only under the sharing rules of the base files),
// or the product's net tables that could not be built; 3 a file whose signature selects a formatter class with a layout
// of its own, which this tool maps by guess but does not verify. The file is only read; nothing in it is executed or
// changed.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "kernel/inspection_fichier_base.h"
#include "storage/timetable/dispositions_net_tables_zyv.h"

namespace {

constexpr int SortieSain = 0;
constexpr int SortieEndommage = 1;
constexpr int SortieUsage = 2;
constexpr int SortieNonVerifie = 3;

void Usage(std::ostream& ASortie) {
  ASortie << "Usage : nv_inspecter_base [--json] FICHIER\n"
             "Vérifie un fichier de base de données et affiche sa structure : en-tête, blocs (nom, offset,\n"
             "taille) et commandes du journal.\n"
             "  --json     un document JSON sur la sortie standard\n"
             "  --help     cette aide\n"
             "Code de sortie : 0 fichier sain, 1 fichier endommagé (raison indiquée), 2 usage ou fichier\n"
             "illisible (absent, sans droit de lecture, tenu en exclusivité par le serveur), 3 fichier d'une\n"
             "disposition propre à sa classe, que l'outil ne vérifie pas.\n";
}

}  // namespace

int main(int argc, char** argv) {
  bool json = false;
  std::string fichier;
  bool finOptions = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (!finOptions && (argument == "--help" || argument == "-h")) {
      Usage(std::cout);
      return SortieSain;
    }
    if (!finOptions && argument == "--json") {
      json = true;
    } else if (!finOptions && argument == "--") {
      finOptions = true;
    } else if (!finOptions && argument.size() > 1 && argument[0] == '-') {
      std::cerr << "nv_inspecter_base : option inconnue " << argument << "\n";
      Usage(std::cerr);
      return SortieUsage;
    } else if (fichier.empty()) {
      fichier = argument;
    } else {
      std::cerr << "nv_inspecter_base : un seul fichier à la fois\n";
      Usage(std::cerr);
      return SortieUsage;
    }
  }
  if (fichier.empty()) {
    Usage(std::cerr);
    return SortieUsage;
  }

  std::string octets;
  std::string erreur;
  if (!nv::LireFichierBase(fichier, octets, erreur)) {
    std::cerr << "nv_inspecter_base : " << erreur << "\n";
    return SortieUsage;
  }
  try {
    nv::NoterDispositionsNetTablesZYV();
  } catch (const std::exception& e) {
    std::cerr << "nv_inspecter_base : tables du produit impossibles à construire : " << e.what() << "\n";
    return SortieUsage;
  }
  const nv::TResultatInspection resultat = nv::InspecterFichierBase(octets, fichier);
  if (json) {
    std::cout << nv::InspectionEnJson(resultat);
  } else {
    std::cout << nv::InspectionEnTexte(resultat);
    if (!resultat.EstSain()) std::cerr << "nv_inspecter_base : " << nv::RaisonInspection(resultat) << "\n";
  }
  std::cout.flush();
  if (resultat.Verdict == nv::TypeVerdictInspection::NonVerifie) return SortieNonVerifie;
  return resultat.EstSain() ? SortieSain : SortieEndommage;
}
