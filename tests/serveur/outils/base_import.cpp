// For the end-to-end run of the imports: the subjects, classes, class parts, rooms, groups of rooms and teachers a
// base a client downloaded holds, listed, or what a SCONET import left in it; a stopped server's tables dumped.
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
//       GEP division and GEP group, "division_gep <nom>", "groupe_gep <nom>", each class of a GEP division,
//       group and course's subject, "classe <nom>", "groupe <nom>", "cours <matière>", sorted.
//   nv_essai_base_import sts <base téléchargée> <dossier de travail>
//       the same reading, then what an STS-Web export stands on, sorted: "classe <nom> numero=<n>
//       division=<GEP division>" per class of a GEP division, "matiere <code> numero=<n>" per subject of a
//       GEP subject, "professeur <nom>|<prénom> numero=<n>" per teacher of a GEP teacher, "division_gep <nom>
//       numero=<n>" and "matiere_gep <code>|<matricule> numero=<n>" per GEP division and subject.
//   nv_essai_base_import sconet <base téléchargée> <dossier de travail>
//       the same reading, then what a SCONET import leaves, sorted: "eleve_gep <nom>|<prénom> numero=<n>
//       division=<GEP division>", "division_gep <nom>", "matiere_gep <code>", "eleve <nom>|<prénom>" (the
//       timetable's pupils; the GEP responsibles live in the server's memory only).
//   nv_essai_base_import tables <dossier de données>
//       every table of the stopped server's base dumped, one record a line (verify/support/images_tables.h),
//       to compare before and after a refused import.
//   nv_essai_base_import annee <dossier de données>
//       the year of the stopped server's base's first day of the school year.
//   nv_essai_base_import preparer-sts <dossier de données>
//       on the stopped server's base after an STS-Web build and teachers' import, what those leave for the
//       timetable to export: a subject FRANC of a new GEP subject 020100 (one the received file does not name), the
//       class 2A of the GEP division 2A (made when the build did not), the modality CG of the GEP modality CG, and two
//       courses of one place of that subject, class and the first teacher of a GEP teacher; prints
//       "cours=<ident>,<ident>"; the base saved.
//
// Exit status: 0 done, 1 wrong usage or a base that cannot be read (the reason on the error output).
#include <QCoreApplication>

#include <exception>
#include <iostream>
#include <set>
#include <string>

#include "base_serveur_outil.h"
#include "core/date_heure.h"
#include "core/flux.h"
#include "core/support/textes_erreurs.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_professeur.h"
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
  // The classes of a national division, the groups, and the courses by their subject.
  for (uint32_t n : b->FClasse->NumerosArticles())
    if (const TypeClasse c = b->FClasse->Get(n); c.NumeroDivisionGEP != 0)
      lignes.insert("classe " + std::string(c.Nom));
  for (uint32_t n : b->FGroupe->NumerosArticles())
    if (const std::string nom = std::string(b->FGroupe->Get(n).Nom); !nom.empty()) lignes.insert("groupe " + nom);
  for (uint32_t n : b->FCours->NumerosArticles())
    if (const uint32_t m = b->FCours->Get(n).NumeroMatiere; m != 0 && b->FMatiere->Existe(m))
      lignes.insert("cours " + b->FMatiere->Get(m).Libelle);
  for (const std::string& l : lignes) std::cout << l << "\n";
}

void ListerSTS(TNetBase& ANetBase) {
  // varies: a downloaded base is of the class its stream names.
  auto* b = ConversionDynamique<TBaseXiZYV>(ANetBase.BaseXi());
  if (!b) throw std::runtime_error("la base n'est pas une base du produit");
  std::set<std::string> lignes;
  for (uint32_t n : b->FClasse->NumerosArticles()) {
    const TypeClasse c = b->FClasse->Get(n);
    if (c.NumeroDivisionGEP == 0 || !b->FDivisionGEP->Existe(c.NumeroDivisionGEP)) continue;
    lignes.insert("classe " + std::string(c.Nom) + " numero=" + std::to_string(n) +
                  " division=" + b->FDivisionGEP->Get(c.NumeroDivisionGEP).Nom.VersChaine());
  }
  for (uint32_t n : b->FMatiere->NumerosArticles())
    if (!b->FRelationMatiereMatiereGEP->NumerosMatieresGEPDeMatiereNumero(n).empty())
      lignes.insert("matiere " + std::string(b->FMatiere->Get(n).Code) + " numero=" + std::to_string(n));
  for (uint32_t n : b->FProfesseur->NumerosArticles())
    if (!b->FRelationProfesseurProfesseurGEP->NumerosProfesseursGEPDeProfesseurNumero(n).empty()) {
      const TypeProfesseur p = b->FProfesseur->Get(n);
      lignes.insert("professeur " + std::string(p.Nom) + "|" + std::string(p.Prenom) + " numero=" + std::to_string(n));
    }
  for (uint32_t n : b->FDivisionGEP->NumerosArticles())
    lignes.insert("division_gep " + b->FDivisionGEP->Get(n).Nom.VersChaine() + " numero=" + std::to_string(n));
  for (uint32_t n : b->FMatiereGEP->NumerosArticles()) {
    const TypeMatiereGEP m = b->FMatiereGEP->Get(n);
    lignes.insert("matiere_gep " + std::string(m.Code) + "|" + std::string(m.Matricule) +
                  " numero=" + std::to_string(n));
  }
  for (const std::string& l : lignes) std::cout << l << "\n";
}

void ListerSconet(TNetBase& ANetBase) {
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

// A new article of the table, as AModifier fills it, with the table's next ident.
template <class X, class F>
uint32_t Ajouter(X& ATable, F AModifier) {
  typename X::TypeArticle article;
  ATable.InitialiserArticle(article);
  AModifier(article);
  article.Ident = ATable.CompteurIdent() + 1;
  const uint32_t numero = ATable.CreerArticle(article);
  if (numero == 0) throw std::runtime_error("création refusée");
  ATable.SetCompteurIdent(article.Ident);
  return numero;
}

void PreparerSTS(TNetBase& ANetBase) {
  // varies: the data folder's base is the product's.
  auto* b = ConversionDynamique<TBaseXiZYV>(ANetBase.BaseXi());
  if (!b) throw std::runtime_error("la base n'est pas une base du produit");
  uint32_t professeur = 0, etablissement = 0;
  for (uint32_t n : b->FProfesseur->NumerosArticles())
    for (uint32_t gep : b->FRelationProfesseurProfesseurGEP->NumerosProfesseursGEPDeProfesseurNumero(n))
      if (gep != 0 && professeur == 0) {
        professeur = n;
        etablissement = b->FProfesseurGEP->Get(gep).NumeroEtablissementBase;
      }
  uint32_t division = 0;
  for (uint32_t n : b->FDivisionGEP->NumerosArticles())
    if (b->FDivisionGEP->Get(n).Nom.VersChaine() == "2A") division = n;
  if (professeur == 0 || division == 0) throw std::runtime_error("ni professeur national ni division 2A");
  const uint32_t matiereGEP = Ajouter(*b->FMatiereGEP, [&](TypeMatiereGEP& m) {
    m.Matricule = "020100";
    m.Code = "FRANC";
    m.Libelle = "FRANCAIS";
    m.NumeroEtablissementBase = etablissement;
  });
  const uint32_t matiere = Ajouter(*b->FMatiere, [](TypeMatiere& m) {
    m.Code = "FRANC";
    m.Libelle = "FRANCAIS";
  });
  Ajouter(*b->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
    r.NumeroMatiere = matiere;
    r.NumeroMatiereGEP = matiereGEP;
  });
  // The build makes the classes of the national divisions; a base without them gets its own.
  uint32_t classe = b->FClasse->NumeroArticleDeNom(TypeChaineCourte16("2A"));
  if (classe == 0) {
    const uint32_t contraintes = Ajouter(*b->FContraintesClasse, [](TypeContraintesClasse&) {});
    classe = Ajouter(*b->FClasse, [&](TypeClasse& c) {
      c.Nom = "2A";
      c.NumeroContraintes = contraintes;
      c.NumeroProfPrincipal = c.NumeroProfPrincipal2 = b->FProfesseur->NumeroArticleVide();
      c.NumeroDivisionGEP = division;
      c.NumeroEtablissement = etablissement;
    });
  }
  uint32_t cg = b->FModaliteGEP->NumeroArticleDeCode(TypeChaineCourte2("CG"));
  if (cg == 0) cg = Ajouter(*b->FModaliteGEP, [](TypeModaliteGEP& m) { m.Code = "CG"; });
  uint32_t modalite = b->FModalite->GetNumeroParCode(TypeChaineCourte2("CG"));
  if (modalite == 0) modalite = Ajouter(*b->FModalite, [](TypeModalite& m) { m.Code = "CG"; });
  TypeModalite m = b->FModalite->Get(modalite);
  m.NumeroModaliteGEP = cg;
  b->FModalite->ModifierArticle(modalite, m);
  uint32_t alternance = 0;
  for (uint32_t n : b->FAlternance->NumerosArticles())
    if (alternance == 0 && !b->FAlternance->Get(n).DomaineAlternance.EstVide()) alternance = n;
  std::string idents;
  for (int i = 0; i < 2; ++i) {
    const uint32_t cours = Ajouter(*b->FCours, [&](TypeCours& c) {
      c.StatutCours = TypeStatutCours::EnseignementNormal;
      c.Etat = TypeEtatCours::APoser;
      c.Duree = 1;
      c.Periode = TypeGenrePeriode::SemaineAB;
      c.DomaineCours = TypeDomaine::DomainePlein();
      c.DomainePotentiel = TypeDomaine::DomainePlein();
      c.DansDomaine = true;
      c.NumeroModalite = modalite;
      c.NumeroPonderation = b->FPonderation->NumeroPonderationNeutre();
      c.NumeroMatiere = matiere;
      c.NumeroAlternance = alternance;
    });
    for (const std::pair<TypeGenreRessource, uint32_t>& ressource :
         {std::pair{TypeGenreRessource::Classe, classe}, std::pair{TypeGenreRessource::Professeur, professeur}})
      Ajouter(*b->FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
        r.NumeroCours = cours;
        r.GenreRessource = ressource.first;
        r.NumeroRessource = ressource.second;
        r.DomaineRelation = TypeDomaine::DomainePlein();
        r.NumeroMatiere = matiere;
        r.NumeroAlternance = alternance;
      });
    idents += (idents.empty() ? "" : ",") + std::to_string(b->FCours->NumeroEnIdent(cours));
  }
  std::cout << "cours=" << idents << "\n";
}

// The year of the base's first day of the school year, as the exchanges compare it.
int AnneeScolaire(TNetBase& ANetBase) {
  // varies: the data folder's base is the product's.
  auto* b = ConversionDynamique<TBaseXiZYV>(ANetBase.BaseXi());
  if (!b || !b->FParametresAnnee) throw std::runtime_error("la base n'a pas d'année scolaire");
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(b->FParametresAnnee->PremiereDate(), annee, mois, jour);
  return annee;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 &&
      (std::string(argv[1]) == "preparer-sts" || std::string(argv[1]) == "annee" || std::string(argv[1]) == "tables")) {
    QCoreApplication application(argc, argv);
    test::InstallerCommeServeur();
    try {
      IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
      base->Ouvrir(test::DossierDonneesOutil(argv[2]));
      if (std::string(argv[1]) == "annee")
        std::cout << AnneeScolaire(*base->NetBase()) << "\n";
      else if (std::string(argv[1]) == "tables")
        for (const std::string& image : test::Images(*base->NetBase()->BaseXi(), nullptr)) std::cout << image << "\n";
      else
        PreparerSTS(*base->NetBase());
      base->Fermer();
    } catch (const std::exception& e) {
      std::cerr << "nv_essai_base_import : " << test::TexteException(e) << "\n";
      return 1;
    }
    return 0;
  }
  const std::string commande = argc == 4 ? argv[1] : "";
  if (commande != "lister" && commande != "professeurs" && commande != "sts" && commande != "sconet") {
    std::cerr << "Usage : nv_essai_base_import lister|professeurs|sts|sconet <base téléchargée> <dossier de travail>\n";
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
    else if (commande == "professeurs")
      ListerProfesseurs(*base->NetBase());
    else if (commande == "sconet")
      ListerSconet(*base->NetBase());
    else
      ListerSTS(*base->NetBase());
    base->Fermer();
  } catch (const std::exception& e) {
    std::cerr << "nv_essai_base_import : " << test::TexteException(e) << "\n";
    return 1;
  }
  return 0;
}
