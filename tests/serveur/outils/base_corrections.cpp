// For the end-to-end run of the corrections made after an older base is read: a base of the data folder
// made older (what a version before 16.0.3.11 could hold, and the version of such a file), and what the
// corrections change in it, read back.
//
//   nv_essai_base_corrections ancienne <dossier de données>
//       opens the base of the folder as the server does, gives its empty alternation the weeks 1 to 10
//       (older versions left weeks on it), saves the whole base, then writes the version 16.0.2.0 in the
//       file's header (a 16 file of that version has the current layouts). Prints
//       "alternance_vide=<ident> semaines=<weeks>".
//   nv_essai_base_corrections lister <dossier de données>
//       prints "alternance_vide=<ident> semaines=<weeks>" of the base of the folder, opened as the server
//       does (a base of the current version: no correction of the older versions runs).
//   nv_essai_base_corrections telechargee <base téléchargée> <dossier de travail>
//       the same of a base a client downloaded (its stream, as nv_client --base writes it), read into a
//       base made in the empty work folder.
//
// Exit status: 0 done, 1 wrong usage or a base that cannot be opened, changed or saved (the reason on the
// error output).
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "app/information_application.h"
#include "base_serveur_outil.h"
#include "core/conversion_dynamique.h"
#include "core/extensions.h"
#include "core/flux.h"
#include "core/support/textes_erreurs.h"
#include "model/shared/table_drv_alternance.h"
#include "model/timetable/base_xi_zyv.h"
#include "serveur/base_programme.h"
#include "serveur/flux_base.h"
#include "users/chiffrement_identifiants.h"

namespace {

using namespace nv;

// The version numbers of the file's header: four little-endian 32-bit numbers after the signature, two
// bytes and the application's 256-byte short string.
constexpr size_t PositionVersionEntete = 260;

void Afficher(TBaseXiZYV& ABase) {
  const uint32_t vide = ABase.FAlternance->NumeroArticleVide();
  if (vide == 0 || !ABase.FAlternance->Existe(vide)) throw std::runtime_error("pas d'alternance vide");
  const TypeAlternance alternance = ABase.FAlternance->Get(vide);
  std::cout << "alternance_vide=" << alternance.Ident << " semaines=" << alternance.DomaineAlternance.ToString()
            << "\n";
}

void EcrireVersion(const std::string& AFichier, const uint32_t (&ANumeros)[4]) {
  std::fstream fichier(AFichier, std::ios::binary | std::ios::in | std::ios::out);
  if (!fichier) throw std::runtime_error("ouverture de " + AFichier + " impossible");
  fichier.seekp(static_cast<std::streamoff>(PositionVersionEntete));
  for (uint32_t numero : ANumeros) {
    const char octets[4] = {static_cast<char>(numero & 0xFF), static_cast<char>(numero >> 8 & 0xFF),
                            static_cast<char>(numero >> 16 & 0xFF), static_cast<char>(numero >> 24 & 0xFF)};
    fichier.write(octets, 4);
  }
  if (!fichier) throw std::runtime_error("écriture de " + AFichier + " impossible");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc >= 2 ? argv[1] : "";
  if (!((mode == "ancienne" || mode == "lister") && argc == 3) && !(mode == "telechargee" && argc == 4)) {
    std::cerr << "Usage : nv_essai_base_corrections ancienne|lister <dossier de données> | telechargee <base "
                 "téléchargée> <dossier de travail>\n";
    return 1;
  }
  const std::string dossier = test::DossierDonneesOutil(argv[argc - 1]);
  test::InstallerCommeServeur();
  try {
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    base->Ouvrir(dossier);
    if (mode == "telechargee") {
      UniqueObjet<TFileStream> flux(Creer<TFileStream>(argv[2], fmOpenRead));
      if (!LireBaseDepuisFlux(*base->NetBase(), *flux)) throw std::runtime_error("la base téléchargée est illisible");
    }
    auto* baseXi = ConversionDynamique<TBaseXiZYV>(base->NetBase()->BaseXi());
    if (!baseXi) throw std::runtime_error("la base n'est pas une base du produit");
    if (mode == "ancienne") {
      const uint32_t vide = baseXi->FAlternance->NumeroArticleVide();
      if (vide == 0) throw std::runtime_error("pas d'alternance vide");
      TypeAlternance alternance = baseXi->FAlternance->Get(vide);
      TypeDomaine semaines;
      for (int s = 1; s <= 10; ++s) semaines.Inclure(s);
      alternance.DomaineAlternance = semaines;
      baseXi->FAlternance->ModifierArticle(vide, alternance);
    }
    Afficher(*baseXi);
    base->Fermer();
    if (mode == "ancienne") EcrireVersion(dossier + NomFichierBaseServeur, {16, 0, 2, 0});
  } catch (const std::exception& e) {
    std::cerr << "nv_essai_base_corrections : " << test::TexteException(e) << "\n";
    return 1;
  }
  return 0;
}
