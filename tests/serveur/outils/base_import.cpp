// For the end-to-end run of the imports: the subjects, classes, class parts, rooms, groups of rooms and teachers a
// base a client downloaded holds, listed.
//
//   nv_essai_base_import lister <base téléchargée> <dossier de travail>
//       reads a base a client downloaded (its stream, as nv_client --base writes it) into a base made in the
//       empty work folder, and prints one line per record, sorted:
//       "matiere <libellé>|<code> couleur=<colour>", "classe <nom> effectif=<n>", "partie <classe>|<nom>",
//       "salle <nom> capacite=<n> occurrences=<n> infos=<text>", "groupe_salles <groupe>|<salle>",
//       "professeur <nom>|<prénom> individu=<n>" (the teachers of an individual number); with
//       pupils, "eleves <n> responsables <n> liens <n> en_classe <n> gestion_par_eleves <0|1>".
//   nv_essai_base_import professeurs <base téléchargée> <dossier de travail>
//       the same reading, then one line per named teacher, "professeur <nom>|<prénom> numero=<n>", and per
//       GEP division and GEP group, "division_gep <nom>", "groupe_gep <nom>", sorted.
//
// Exit status: 0 done, 1 wrong usage or a base that cannot be read (the reason on the error output).
#include <QCoreApplication>

#include <exception>
#include <iostream>
#include <set>
#include <string>

#include "base_serveur_outil.h"
#include "core/flux.h"
#include "core/support/textes_erreurs.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "serveur/base_programme.h"
#include "serveur/flux_base.h"

using namespace nv;

namespace {

void Lister(TNetBase& ANetBase) {
  // varies: a downloaded base is of the class its stream names.
  auto* b = ConversionDynamique<TBaseXiZYV>(ANetBase.BaseXi());
  if (!b) throw std::runtime_error("la base n'est pas une base du produit");
  std::set<std::string> lignes;
  for (uint32_t n : b->FMatiere->NumerosArticles()) {
    const TypeMatiere m = b->FMatiere->Get(n);
    if (m.Libelle.empty()) continue;
    lignes.insert("matiere " + m.Libelle + "|" + m.Code + " couleur=" + std::to_string(m.CouleurMatiere));
  }
  for (uint32_t n : b->FClasse->NumerosArticles()) {
    const TypeClasse c = b->FClasse->Get(n);
    if (std::string(c.Nom).empty()) continue;
    lignes.insert("classe " + std::string(c.Nom) + " effectif=" + std::to_string(c.Effectif));
  }
  for (uint32_t n : b->FPartieDeClasse->NumerosArticles()) {
    const TypePartieDeClasse p = b->FPartieDeClasse->Get(n);
    if (std::string(p.Nom).empty() || !b->FClasse->Existe(p.NumeroClasse)) continue;
    lignes.insert("partie " + std::string(b->FClasse->Get(p.NumeroClasse).Nom) + "|" + std::string(p.Nom));
  }
  // The teachers of an individual number (a GEP import's).
  for (uint32_t n : b->FProfesseur->NumerosArticles()) {
    const TypeProfesseur p = b->FProfesseur->Get(n);
    if (p.NumeroIndividu.VersChaine().empty()) continue;
    lignes.insert("professeur " + p.Nom.VersChaine() + "|" + p.Prenom.VersChaine() +
                  " individu=" + p.NumeroIndividu.VersChaine());
  }
  for (uint32_t n : b->FSalle->NumerosArticles()) {
    const TypeSalle s = b->FSalle->Get(n);
    if (s.Nom.empty()) continue;
    lignes.insert("salle " + s.Nom + " capacite=" + std::to_string(s.Capacite) +
                  " occurrences=" + std::to_string(s.NombreDOccurences) + " infos=" + s.Infos);
  }
  for (uint32_t n : b->FRelationSalles->NumerosArticles()) {
    const TypeRelationSalles r = b->FRelationSalles->Get(n);
    if (!b->FSalle->Existe(r.NumeroGroupe) || !b->FSalle->Existe(r.NumeroSalle)) continue;
    lignes.insert("groupe_salles " + b->FSalle->Get(r.NumeroGroupe).Nom + "|" + b->FSalle->Get(r.NumeroSalle).Nom);
  }
  // The pupils, counted: their responsibles, their links to them and their memberships of classes.
  const auto compte = [](auto& ATable) { return ATable.NumerosArticles().size(); };
  if (const size_t eleves = compte(*b->FEleve)) {
    size_t dansClasse = 0;
    for (uint32_t n : b->FRelationRessourceEleve->NumerosArticles())
      dansClasse += b->FRelationRessourceEleve->Get(n).GenreRessource == TypeGenreRessource::Classe;
    lignes.insert("eleves " + std::to_string(eleves) + " responsables " + std::to_string(compte(*b->FResponsable)) +
                  " liens " + std::to_string(b->FResponsablesEleve->NumerosArticles().size()) + " en_classe " +
                  std::to_string(dansClasse) + " gestion_par_eleves " +
                  std::to_string(b->FParametresConfiguration->GestionParEleves()));
  }
  for (const std::string& l : lignes) std::cout << l << "\n";
}

void ListerProfesseurs(TNetBase& ANetBase) {
  // varies: a downloaded base is of the class its stream names.
  auto* b = ConversionDynamique<TBaseXiZYV>(ANetBase.BaseXi());
  if (!b) throw std::runtime_error("la base n'est pas une base du produit");
  std::set<std::string> lignes;
  for (uint32_t n : b->FProfesseur->NumerosArticles()) {
    const TypeProfesseur p = b->FProfesseur->Get(n);
    if (std::string(p.Nom).empty()) continue;
    lignes.insert("professeur " + std::string(p.Nom) + "|" + std::string(p.Prenom) + " numero=" + std::to_string(n));
  }
  for (uint32_t n : b->FDivisionGEP->NumerosArticles())
    if (const std::string nom = b->FDivisionGEP->Get(n).Nom.VersChaine(); !nom.empty())
      lignes.insert("division_gep " + nom);
  for (uint32_t n : b->FGroupeGEP->NumerosArticles())
    if (const std::string nom = b->FGroupeGEP->Get(n).Nom.VersChaine(); !nom.empty())
      lignes.insert("groupe_gep " + nom);
  for (const std::string& l : lignes) std::cout << l << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string commande = argc == 4 ? argv[1] : "";
  if (commande != "lister" && commande != "professeurs") {
    std::cerr << "Usage : nv_essai_base_import lister|professeurs <base téléchargée> <dossier de travail>\n";
    return 1;
  }
  // The base's backup task arms a timer: the thread needs its application object.
  QCoreApplication application(argc, argv);
  test::InstallerCommeServeur();
  try {
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    base->Ouvrir(test::DossierDonneesOutil(argv[3]));
    UniqueObjet<TFileStream> flux(Creer<TFileStream>(argv[2], fmOpenRead));
    if (!LireBaseDepuisFlux(*base->NetBase(), *flux)) throw std::runtime_error("la base téléchargée est illisible");
    if (commande == "lister")
      Lister(*base->NetBase());
    else
      ListerProfesseurs(*base->NetBase());
    base->Fermer();
  } catch (const std::exception& e) {
    std::cerr << "nv_essai_base_import : " << test::TexteException(e) << "\n";
    return 1;
  }
  return 0;
}
