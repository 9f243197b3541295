// For the end-to-end run of the SCONET import: the GEP records and the pupils a base a client downloaded
// holds, listed.
//
//   nv_essai_base_sconet <base téléchargée> <dossier de travail>
//       reads a base a client downloaded (its stream, as nv_client --base writes it) into a base made in the
//       empty work folder, and prints one line per record, sorted: "eleve_gep <nom>|<prénom> numero=<n>
//       division=<GEP division>", "division_gep <nom>", "matiere_gep <code>", "eleve <nom>|<prénom>" (the
//       timetable's pupils; the GEP responsibles live in the server's memory only).
//   nv_essai_base_sconet tables <dossier de données>
//       the stopped server's base: every table dumped, one record a line (verify/support/images_tables.h), to
//       compare before and after a refused import.
//
// Exit status: 0 done, 1 wrong usage or a base that cannot be read (the reason on the error output).
#include <QCoreApplication>

#include <exception>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>

#include "base_serveur_outil.h"
#include "core/flux.h"
#include "core/support/textes_erreurs.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "serveur/base_programme.h"
#include "serveur/flux_base.h"
#include "verify/support/images_tables.h"

using namespace nv;

namespace {

void Lister(TNetBase& ANetBase) {
  // varies: a downloaded base is of the class its stream names.
  auto* b = ConversionDynamique<TBaseXiZYV>(ANetBase.BaseXi());
  if (!b) throw std::runtime_error("la base n'est pas une base du produit");
  std::set<std::string> lignes;
  for (uint32_t n : b->FEleveGEP->NumerosArticles()) {
    const TypeEleveGEP e = b->FEleveGEP->Get(n);
    const std::string division =
        b->FDivisionGEP->Existe(e.NumeroDivision) ? b->FDivisionGEP->Get(e.NumeroDivision).Nom.VersChaine() : "-";
    lignes.insert("eleve_gep " + e.Nom.VersChaine() + "|" + e.Prenom.VersChaine() + " numero=" + std::to_string(n) +
                  " division=" + division);
  }
  for (uint32_t n : b->FDivisionGEP->NumerosArticles())
    lignes.insert("division_gep " + b->FDivisionGEP->Get(n).Nom.VersChaine());
  for (uint32_t n : b->FMatiereGEP->NumerosArticles())
    lignes.insert("matiere_gep " + b->FMatiereGEP->Get(n).Code.VersChaine());
  for (uint32_t n : b->FEleve->NumerosArticles()) {
    const TypeEleve e = b->FEleve->Get(n);
    lignes.insert("eleve " + e.Nom.VersChaine() + "|" + e.Prenom.VersChaine());
  }
  for (const std::string& l : lignes) std::cout << l << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage : nv_essai_base_sconet <base téléchargée> <dossier de travail>\n"
                 "        nv_essai_base_sconet tables <dossier de données>\n";
    return 1;
  }
  // The base's backup task arms a timer: the thread needs its application object.
  QCoreApplication application(argc, argv);
  test::InstallerCommeServeur();
  try {
    if (std::string(argv[1]) == "tables") {
      IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
      base->Ouvrir(test::DossierDonneesOutil(argv[2]));
      for (const std::string& image : test::Images(*base->NetBase()->BaseXi(), nullptr)) std::cout << image << "\n";
      base->Fermer();
      return 0;
    }
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    base->Ouvrir(test::DossierDonneesOutil(argv[2]));
    UniqueObjet<TFileStream> flux(Creer<TFileStream>(argv[1], fmOpenRead));
    if (!LireBaseDepuisFlux(*base->NetBase(), *flux)) throw std::runtime_error("la base téléchargée est illisible");
    Lister(*base->NetBase());
    base->Fermer();
  } catch (const std::exception& e) {
    std::cerr << "nv_essai_base_sconet : " << test::TexteException(e) << "\n";
    return 1;
  }
  return 0;
}
