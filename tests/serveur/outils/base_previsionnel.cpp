// For the end-to-end runs of the forecast: what the server's base needs before a forecast service or a
// subject-MEF relation can be made over the network, written into the base of a data folder while no server
// holds it, and the forecast services and relations the base holds, read back. The forecast classes have no
// real service yet, so nothing a client sends can make them. The courses' run reads back the courses.
//
//   nv_essai_base_previsionnel preparer <dossier de données>
//       opens the base of the folder as the server does, gives its grid sequences of one hour when it has
//       none, and adds a level (the first predefined one when there is one), a weighting (the neutral one
//       when there is one), a discipline, a subject, a MEF of
//       25 pupils, the forecast class "6A" of that level
//       with its 25 pupils in the MEF, and the subject's relation to the MEF (3 h whole class at the school,
//       25 pupils), each with its table's next ident; then saves the whole base. Prints
//       "relation=<ident> classe=<ident>" (a client names an article by its ident).
//   nv_essai_base_previsionnel mef <dossier de données>
//       the same without the relation. Prints "matiere=<ident> mef=<ident> classe=<ident>".
//   nv_essai_base_previsionnel services <dossier de données>
//       prints one line per forecast service of the base in ident order:
//       "service <ident> pere=<ident> effectif=<n> fils=<n> desactive=<0|1> durees=<minutes>,<minutes>,<minutes>".
//   nv_essai_base_previsionnel relations <dossier de données>
//       prints one line per subject-MEF relation of the base in ident order, with the level structures and
//       the forecast services it is linked to, by ident:
//       "relation <ident> mere=<ident> matiere=<ident> mef=<ident> manuelle=<0|1> duree=<minutes>
//       structures=<ident>,... services=<ident>,..." (on one line).
//   nv_essai_base_previsionnel cours <dossier de données>
//       prints one line per course of the base in ident order, its subject and father by ident, with its
//       number of resource relations, its state (its ordinal) and place: "cours <ident> matiere=<ident>
//       duree=<places> pere=<ident> relations=<n> etat=<state> place=<place>".
//
//   nv_essai_base_previsionnel ressources <dossier de données>
//       prints one line per course of the base in ident order with its alternation by ident ("cours <ident>
//       alternance=<ident>"), then one line per course-resource relation in ident order, its course,
//       resource and alternation by ident, its genre (its ordinal) and its weeks: "ressource <ident>
//       cours=<ident> genre=<genre> ressource=<ident> alternance=<ident> semaines=<weeks>" (weeks as
//       "[1..10]").
//
//   nv_essai_base_previsionnel substituts <dossier de données>
//       prints one line per course cancellation in ident order, its course by ident, its cause (its
//       ordinal) and weeks: "annulation <ident> cours=<ident> cause=<cause> semaines=<weeks>"; then one line
//       per substitution in ident order, the normal course and its substitute by ident, the substitute's
//       status (its ordinal), place and weeks: "substitution <ident> cours=<ident> substitut=<ident>
//       statut=<status> place=<place> semaines=<weeks>".
//
//   nv_essai_base_previsionnel endommager <dossier de données>
//       gives a letter template (the first one, or "Modèle endommagé" made) a next template of an ident no
//       template has, written below the tables' reference checks as an old file can carry it (for the
//       database verifiers' end-to-end run); then saves the whole base. Prints "modele=<numero>" and, on a
//       line of its own, "ident=<ident>" (the template's own ident, which a downloaded base keeps).
//   nv_essai_base_previsionnel modeles <base téléchargée> <dossier de travail>
//       reads a base a client downloaded (its stream, as nv_client --base writes it) into a base made in the
//       empty work folder, and prints one line per letter template in ident order with its next template by
//       ident: "modele <ident> suivante=<ident>".
//
//   nv_essai_base_previsionnel journal <dossier de données> <copie endommagée>
//       commits a half-board control (a record of a fixed size) into the journal of the folder's base, as the
//       server journals a change, and closes the base without its save: the file keeps its journal. Writes
//       to <copie endommagée> that file up to its journal's end followed by a modification of the control
//       whose article block is one byte longer than its record (for the file checker's end-to-end run).
//       Prints "fin=<offset>", where the modification begins.
//
//   nv_essai_base_previsionnel droits [<premier> <dernier>]
//       prints the rights of a group of the modification kind that holds its kind's default rights and
//       the transversal rights from <premier> to <dernier> (by default the pre-start-of-year ones, 46 to
//       51: see, create, modify, delete the forecast; 31 to 45 are the class councils'), as the byte array
//       a client gives the users groups' service ("[1,2,...]").
//
// Exit status: 0 done, 1 wrong usage or a base that cannot be opened, changed or saved (the reason on the
// error output).
#include <cmath>
#include <exception>
#include <iostream>
#include <map>
#include <string>

#include "app/information_application.h"
#include "base_previsionnel_journal.h"
#include "base_serveur_outil.h"
#include "core/extensions.h"
#include "core/flux.h"
#include "core/support/textes_erreurs.h"
#include "model/params/droits_fonctionnels.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "serveur/base_programme.h"
#include "serveur/flux_base.h"
#include "users/chiffrement_identifiants.h"

namespace {

using namespace nv;

// A new article of the table, as AModifier fills it, with the table's next ident: written in memory, it
// reaches the file with the whole base saved at the end.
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

std::string Minutes(TypeDuree ADuree) { return std::to_string(std::lround(ADuree.FValeur * 1440)); }

// The articles a relation is made between.
struct TArticlesMEF {
  uint32_t Ponderation = 0;
  uint32_t Discipline = 0;
  uint32_t Matiere = 0;
  uint32_t MEF = 0;
  uint32_t Classe = 0;
};

TBaseXiZYV& BaseProduit(TNetBase& ANetBase) {
  auto* base = ConversionDynamique<TBaseXiZYV>(ANetBase.BaseXi());
  if (!base) throw std::runtime_error("la base n'est pas une base du produit");
  return *base;
}

TArticlesMEF PreparerMEF(TBaseXiZYV& b) {
  uint32_t niveau = 0;
  for (uint32_t n : b.FNiveau->NumerosArticles())
    if (b.FNiveau->Get(n).OrigineCreation != TypeOrigineCreationNiveau::OCN_Utilisateur) {
      niveau = n;
      break;
    }
  if (niveau == 0) niveau = Ajouter(*b.FNiveau, [](TypeNiveau& n) { n.Libelle = "6E"; });
  TArticlesMEF a;
  // The base's neutral weighting (the weightings' service makes it in a new base), or one of its own in a
  // base without it: a relation starts with it.
  a.Ponderation = b.FPonderation->NumeroPonderationNeutre();
  if (a.Ponderation == 0)
    a.Ponderation = Ajouter(*b.FPonderation, [](TypePonderation& p) {
      p.Numerateur = 1;
      p.Denominateur = 1;
    });
  a.Discipline = Ajouter(*b.FDiscipline, [](TypeDiscipline& d) {
    d.Nom = "LETTRES";
    d.Libelle = "LETTRES";
  });
  a.Matiere = Ajouter(*b.FMatiere, [&](TypeMatiere& m) {
    m.Code = "FRPREV";
    m.Libelle = "FRANCAIS PREV";
    m.NumeroDiscipline = a.Discipline;
  });
  a.MEF = Ajouter(*b.FMEF, [&](TypeMEF& m) {
    m.Code = "6GEN";
    m.Libelle = "6GEN";
    m.NumeroNiveau = niveau;
    m.EffectifMEF = 25;
  });
  a.Classe = Ajouter(*b.FClassePrev, [&](TypeClassePrev& c) {
    c.Nom = "6A";
    c.NumeroNiveau = niveau;
  });
  Ajouter(*b.FRelationClassePrevMef, [&](TypeRelationClassePrevMef& r) {
    r.NumeroClassePrev = a.Classe;
    r.NumeroMef = a.MEF;
    r.Effectif = 25;
  });
  return a;
}

void Preparer(TNetBase& ANetBase) {
  TBaseXiZYV& b = BaseProduit(ANetBase);
  const TArticlesMEF a = PreparerMEF(b);
  const uint32_t relation = Ajouter(*b.FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
    r.NumeroPonderation = a.Ponderation;
    r.NumeroMatiere = a.Matiere;
    r.NumeroMEF = a.MEF;
    r.NumeroDiscipline = a.Discipline;
    r.Effectif = 25;
    r.DureeClasseEtablissement = TypeDuree{3.0 / 24};
  });
  // Its own mother.
  TypeRelationMatiereMEF mere = b.FRelationMatiereMEF->Get(relation);
  mere.NumeroRelationMere = relation;
  b.FRelationMatiereMEF->ModifierArticle(relation, mere);
  std::cout << "relation=" << b.FRelationMatiereMEF->NumeroEnIdent(relation)
            << " classe=" << b.FClassePrev->NumeroEnIdent(a.Classe) << "\n";
}

void PreparerSansRelation(TNetBase& ANetBase) {
  TBaseXiZYV& b = BaseProduit(ANetBase);
  const TArticlesMEF a = PreparerMEF(b);
  std::cout << "matiere=" << b.FMatiere->NumeroEnIdent(a.Matiere) << " mef=" << b.FMEF->NumeroEnIdent(a.MEF)
            << " classe=" << b.FClassePrev->NumeroEnIdent(a.Classe) << "\n";
}

// The idents of the numbers, in ident order, separated by commas.
template <class X>
std::string Idents(X& ATable, const TCardinalDynArray& ANumeros) {
  std::map<uint32_t, bool> idents;
  for (uint32_t n : ANumeros) idents[ATable.NumeroEnIdent(n)] = true;
  std::string texte;
  for (const auto& [ident, _] : idents) texte += (texte.empty() ? "" : ",") + std::to_string(ident);
  return texte;
}

// One line per article of the table, as ALigne (number, article) writes it, printed in ident order.
template <class X, class F>
void ListerParIdent(X& ATable, F ALigne) {
  std::map<uint32_t, std::string> lignes;
  for (uint32_t n : ATable.NumerosArticles()) {
    const typename X::TypeArticle article = ATable.Get(n);
    lignes[article.Ident] = ALigne(n, article);
  }
  for (const auto& [ident, ligne] : lignes) std::cout << ligne << "\n";
}

// The ident of an article of the table (a father, a mother), 0 when there is none.
template <class X>
uint32_t IdentSiExiste(X& ATable, uint32_t ANumero) {
  return ATable.Existe(ANumero) ? ATable.NumeroEnIdent(ANumero) : 0;
}

void ListerRelations(TNetBase& ANetBase) {
  TBaseXiZYV& b = BaseProduit(ANetBase);
  TXiRelationMatiereMEF& relations = *b.FRelationMatiereMEF;
  ListerParIdent(relations, [&](uint32_t n, const TypeRelationMatiereMEF& r) {
    return "relation " + std::to_string(r.Ident) +
           " mere=" + std::to_string(IdentSiExiste(relations, r.NumeroRelationMere)) +
           " matiere=" + std::to_string(b.FMatiere->NumeroEnIdent(r.NumeroMatiere)) +
           " mef=" + std::to_string(b.FMEF->NumeroEnIdent(r.NumeroMEF)) +
           " manuelle=" + (r.CreationManuelle ? "1" : "0") + " duree=" + Minutes(r.DureeClasseEtablissement) +
           " structures=" +
           Idents(*b.FStructurePRV, b.FRelationStructureMatiereMEF->NumerosStructuresDeRelationMatiereMEFNumero(n)) +
           " services=" +
           Idents(*b.FServicePrevisionnel,
                  b.FRelationServicePrevisionnelMatiereMEF->NumerosServicePrevsDeRelationMatiereMEFNumero(n));
  });
}

void Lister(TNetBase& ANetBase) {
  TXiServicePrevisionnel& services = *BaseProduit(ANetBase).FServicePrevisionnel;
  ListerParIdent(services, [&](uint32_t, const TypeServicePrevisionnel& s) {
    return "service " + std::to_string(s.Ident) +
           " pere=" + std::to_string(IdentSiExiste(services, s.NumeroServicePere)) +
           " effectif=" + std::to_string(s.Effectif) + " fils=" + std::to_string(s.NombreDeFils) +
           " desactive=" + (s.Desactive ? "1" : "0") + " durees=" + Minutes(s.DureeClasse) + "," +
           Minutes(s.DureeDedoublee) + "," + Minutes(s.DureeReduite);
  });
}

void ListerCours(TNetBase& ANetBase) {
  TBaseXiZYV& b = BaseProduit(ANetBase);
  TXiCours& cours = *b.FCours;
  ListerParIdent(cours, [&](uint32_t n, const TypeCours& c) {
    return "cours " + std::to_string(c.Ident) +
           " matiere=" + std::to_string(b.FMatiere->NumeroEnIdent(c.NumeroMatiere)) +
           " duree=" + std::to_string(c.Duree) + " pere=" + std::to_string(IdentSiExiste(cours, c.NumeroCoursPere)) +
           " relations=" + std::to_string(b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(n).size()) +
           " etat=" + std::to_string(static_cast<int>(c.Etat)) + " place=" + std::to_string(c.Place);
  });
}

void ListerRessources(TNetBase& ANetBase) {
  TBaseXiZYV& b = BaseProduit(ANetBase);
  ListerParIdent(*b.FCours, [&](uint32_t, const TypeCours& c) {
    return "cours " + std::to_string(c.Ident) +
           " alternance=" + std::to_string(b.FAlternance->NumeroEnIdent(c.NumeroAlternance));
  });
  ListerParIdent(*b.FRelationCoursRessource, [&](uint32_t, const TypeRelationCoursRessource& r) {
    return "ressource " + std::to_string(r.Ident) + " cours=" + std::to_string(b.FCours->NumeroEnIdent(r.NumeroCours)) +
           " genre=" + std::to_string(static_cast<int>(r.GenreRessource)) +
           " ressource=" + std::to_string(b.TableDuGenreRessource(r.GenreRessource)->NumeroEnIdent(r.NumeroRessource)) +
           " alternance=" + std::to_string(b.FAlternance->NumeroEnIdent(r.NumeroAlternance)) +
           " semaines=" + r.DomaineRelation.ToString();
  });
}

void ListerSubstituts(TNetBase& ANetBase) {
  TBaseXiZYV& b = BaseProduit(ANetBase);
  ListerParIdent(*b.FAnnulationCours, [&](uint32_t, const TypeAnnulationCours& a) {
    return "annulation " + std::to_string(a.Ident) +
           " cours=" + std::to_string(b.FCours->NumeroEnIdent(a.NumeroCours)) +
           " cause=" + std::to_string(static_cast<int>(a.GenreCauseAnnulation)) +
           " semaines=" + a.DomaineAnnulation.ToString();
  });
  ListerParIdent(*b.FRelationCoursSubstitut, [&](uint32_t, const TypeRelationCoursSubstitut& r) {
    const TypeCours substitut = b.FCours->Get(r.NumeroCoursSubstitut);
    return "substitution " + std::to_string(r.Ident) +
           " cours=" + std::to_string(b.FCours->NumeroEnIdent(r.NumeroCoursNormal)) +
           " substitut=" + std::to_string(substitut.Ident) +
           " statut=" + std::to_string(static_cast<int>(substitut.StatutCours)) +
           " place=" + std::to_string(substitut.Place) + " semaines=" + substitut.DomaineCours.ToString();
  });
}

void Droits(uint8_t APremier, uint8_t ADernier) {
  TypeDroitsFonctionnelsZYV droits;
  DroitsParDefautDuGenreAutorisation(droits, TypeGenreAutorisation::GA_Modif);
  InclureDroits(droits, TypeEnsembleDroits::Transversaux, APremier, ADernier);
  TypeOctetsDroits octets{};
  DroitsVersOctets(droits, TypeGenreAutorisation::GA_Modif, octets);
  std::string texte;
  for (uint8_t o : octets) texte += (texte.empty() ? "[" : ",") + std::to_string(o);
  std::cout << texte << "]\n";
}

// A letter template (the first one, or one made) whose next template is an ident no template has: the
// file keeps the ident as it is, so the base read back carries the broken reference.
void Endommager(TNetBase& ANetBase) {
  TBaseXiZYV& b = BaseProduit(ANetBase);
  TXiLettreType& modeles = *b.FLettreType;
  const TCardinalDynArray numeros = modeles.NumerosArticles();
  const uint32_t modele =
      !numeros.empty() ? numeros.front() : Ajouter(modeles, [](TypeLettreType& l) { l.Libelle = "Modèle endommagé"; });
  TypeLettreType article = modeles.Get(modele);
  article.IdentLettreTypeSuivante = modeles.CompteurIdent() + 1000;
  if (!modeles.ModifierArticle_Untyped(modele, &article)) throw std::runtime_error("modification refusée");
  std::cout << "modele=" << modele << "\nident=" << article.Ident << "\n";
}

void ListerModeles(TNetBase& ANetBase) {
  ListerParIdent(*BaseProduit(ANetBase).FLettreType, [](uint32_t, const TypeLettreType& l) {
    return "modele " + std::to_string(l.Ident) + " suivante=" + std::to_string(l.IdentLettreTypeSuivante);
  });
}

}  // namespace

int main(int argc, char** argv) {
  if ((argc == 2 || argc == 4) && std::string(argv[1]) == "droits") {
    const unsigned long premier = argc == 4 ? std::stoul(argv[2]) : 46, dernier = argc == 4 ? std::stoul(argv[3]) : 51;
    if (premier > dernier || dernier > 255) {
      std::cerr << "Droits invalides : " << premier << " à " << dernier << "\n";
      return 1;
    }
    Droits(static_cast<uint8_t>(premier), static_cast<uint8_t>(dernier));
    return 0;
  }
  const std::string mode =
      argc == 3 || (argc == 4 && (std::string(argv[1]) == "modeles" || std::string(argv[1]) == "journal")) ? argv[1]
                                                                                                           : "";
  if (mode != "modeles" && mode != "journal" && mode != "preparer" && mode != "mef" && mode != "services" &&
      mode != "relations" && mode != "cours" && mode != "ressources" && mode != "substituts" && mode != "endommager") {
    std::cerr << "Usage : nv_essai_base_previsionnel "
                 "preparer|mef|services|relations|cours|ressources|substituts|endommager "
                 "<dossier de données> | modeles <base téléchargée> <dossier de travail> | journal <dossier de "
                 "données> <copie endommagée> | droits [<premier> "
                 "<dernier>]\n";
    return 1;
  }
  const std::string dossier = test::DossierDonneesOutil(argv[mode == "journal" ? 2 : argc - 1]);
  test::InstallerCommeServeur();
  try {
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    base->Ouvrir(dossier);
    if (mode == "journal") {
      // Released without Fermer: its save would rewrite the file whole, without the journal.
      test::Journaliser(*base->NetBase(), BaseProduit(*base->NetBase()), base->NomFichier(), argv[3]);
      return 0;
    }
    if (mode == "modeles") {
      UniqueObjet<TFileStream> flux(Creer<TFileStream>(argv[2], fmOpenRead));
      if (!LireBaseDepuisFlux(*base->NetBase(), *flux)) throw std::runtime_error("la base téléchargée est illisible");
      ListerModeles(*base->NetBase());
    } else if (mode == "preparer")
      Preparer(*base->NetBase());
    else if (mode == "mef")
      PreparerSansRelation(*base->NetBase());
    else if (mode == "relations")
      ListerRelations(*base->NetBase());
    else if (mode == "cours")
      ListerCours(*base->NetBase());
    else if (mode == "ressources")
      ListerRessources(*base->NetBase());
    else if (mode == "substituts")
      ListerSubstituts(*base->NetBase());
    else if (mode == "endommager")
      Endommager(*base->NetBase());
    else
      Lister(*base->NetBase());
    base->Fermer();
  } catch (const std::exception& e) {
    std::cerr << "nv_essai_base_previsionnel : " << test::TexteException(e) << "\n";
    return 1;
  }
  return 0;
}
