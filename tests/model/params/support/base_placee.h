// A placed timetable base of a size given (`TaillePlacee`: 3,000 courses for the benchmarks, 300 for the
// differential tests), drawn the same on every run (`Planifier`) and written into a base
// (`RemplirBasePlacee`): a grid of 5 days of 10 places, a year of 36 weeks (odd weeks A, even weeks B),
// teachers (the first ones of two occurrences), classes of 3 parts, single rooms, groups of three rooms
// and outer groups of two of those, and courses of every week, of weeks A or of weeks B, each placed: a
// simple course holds a teacher (a two-occurrence teacher through two relations on two halves of its
// weeks), its class or one of its parts, and a single room or a room group; one family in ten is a parent
// holding a class with two children, each holding a part of it, a teacher and a room (a course that is
// not a child is its own father, as the model keeps it). Every teacher has a
// hard unavailability on a place of the week, every class a soft one, rooms wishes, courses priorities.
// The draw places each course where none of its resources is taken on its weeks (a class takes its parts,
// a room group its rooms, a teacher holds as many courses as occurrences) nor unavailable.
//
// `VerifierSansConflit` checks a base holds no resource twice at a place and honours the hard
// unavailabilities, reading only the base (so a base read back from its file is checked alike), and
// throws std::runtime_error at the first fault. The numbers of the plan are ranks within their kind: the
// base may hold articles before them (a new product base's predefined ones), and `RemplirBasePlacee`
// answers the numbers it gave. The base has the grid first (`DefinirGrillePlacee` on a bare base,
// `GrillePlacee` as the creation settings of a product base); `BasePlacee` makes a bare one placed and
// checked.
// Threads: one.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/domaine.h"
#include "core/objet.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test::base_placee {

using G = nv::TypeGenreRessource;

constexpr uint32_t PartiesParClasse = 3;

// The draw: the same sequence on every run.
struct Alea {
  uint64_t Etat = 0x9E3779B97F4A7C15ull;
  uint32_t Suivant(uint32_t ABorne) {
    Etat ^= Etat << 13;
    Etat ^= Etat >> 7;
    Etat ^= Etat << 17;
    return static_cast<uint32_t>(Etat % ABorne);
  }
};

// A course-resource relation of a plan: the course's rank, the resource and its weeks as bits.
struct Relation {
  uint32_t Cours;
  G Genre;
  uint32_t Ressource;
  uint64_t Semaines;
};

inline uint64_t SemainesDe(int ADebut, int AFin) {
  nv::TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d.ValeurMasquee();
}

struct TaillePlacee {
  uint32_t Cours;  // course articles, parents and children among them
  uint32_t Profs, ProfsDoubles, Classes, Salles, GroupesDeSalles, GroupesEnglobants;
};
// Three rooms to a group, two groups to an outer group, taken from the last single rooms.
constexpr uint32_t SallesParGroupe = 3, GroupesParEnglobant = 2;
constexpr TaillePlacee TailleBench{3000, 200, 20, 60, 130, 12, 4};
constexpr TaillePlacee TailleDifferentielle{300, 20, 2, 6, 14, 2, 1};

constexpr uint32_t JoursPlaces = 5, PlacesParJourPlaces = 10, PlacesSemainePlacee = JoursPlaces * PlacesParJourPlaces;
constexpr int SemainesPlacees = 36;

inline uint64_t SemainesDeParite(int AReste) {
  nv::TypeDomaine d;
  for (int w = 1; w <= SemainesPlacees; ++w)
    if (w % 2 == AReste) d.Inclure(w);
  return d.ValeurMasquee();
}

struct CoursPlan {
  uint32_t Pere;  // the parent's rank in the plan (from 1), 0 for none
  uint32_t Place, Duree;
  nv::TypeGenrePeriode Periode;
  uint64_t Semaines;
};
struct DispoPlan {
  nv::TypeGenreArticleDispo GenreArticle;
  uint32_t Article;  // a rank: of a teacher, class, single room or course in the plan
  nv::TypeGenreDisponibilite Genre;
  uint32_t Debut, Fin;
};
// Room ranks: the single rooms 1 to Salles, then the groups, then the outer groups.
struct Plan {
  TaillePlacee Taille;
  std::vector<CoursPlan> Cours;
  std::vector<Relation> Relations;  // Cours: a rank in Cours
  std::vector<DispoPlan> Dispos;
  uint32_t Familles = 0;
};

inline uint32_t NombreSallesPlan(const TaillePlacee& AT) {
  return AT.Salles + AT.GroupesDeSalles + AT.GroupesEnglobants;
}
// The single rooms of a room rank.
inline std::vector<uint32_t> SallesSimplesDuPlan(const TaillePlacee& AT, uint32_t ASalle) {
  if (ASalle <= AT.Salles) return {ASalle};
  const uint32_t premiere = AT.Salles - AT.GroupesDeSalles * SallesParGroupe;  // the one before the first grouped
  if (ASalle <= AT.Salles + AT.GroupesDeSalles) {
    const uint32_t g = ASalle - AT.Salles - 1;
    return {premiere + g * SallesParGroupe + 1, premiere + g * SallesParGroupe + 2, premiere + g * SallesParGroupe + 3};
  }
  std::vector<uint32_t> salles;
  const uint32_t e = ASalle - AT.Salles - AT.GroupesDeSalles - 1;
  for (uint32_t g = 0; g < GroupesParEnglobant; ++g)
    for (uint32_t s : SallesSimplesDuPlan(AT, AT.Salles + 1 + e * GroupesParEnglobant + g)) salles.push_back(s);
  return salles;
}

// Draws the courses of the size, each placed where its resources are free (see the top of this file).
inline Plan Planifier(const TaillePlacee& AT) {
  if (AT.GroupesDeSalles * SallesParGroupe > AT.Salles ||
      AT.GroupesEnglobants * GroupesParEnglobant > AT.GroupesDeSalles)
    throw std::invalid_argument("taille de base incohérente");
  Plan plan{AT, {}, {}, {}, 0};
  Alea alea;
  alea.Etat ^= 0x9A3CEull * AT.Cours;
  const uint64_t h = SemainesDe(1, SemainesPlacees), a = SemainesDeParite(1), b = SemainesDeParite(0);
  const uint32_t nbParties = AT.Classes * PartiesParClasse;
  // The weeks taken, by level of occupation: teachers (one level an occurrence), parts, single rooms.
  std::vector<std::array<uint64_t, 2>> profs(size_t{AT.Profs + 1} * PlacesSemainePlacee);
  std::vector<uint64_t> parties(size_t{nbParties + 1} * PlacesSemainePlacee),
      salles(size_t{AT.Salles + 1} * PlacesSemainePlacee);
  auto niveauxProf = [&](uint32_t AProf) { return AProf <= AT.ProfsDoubles ? 2u : 1u; };
  auto profLibre = [&](uint32_t AProf, uint32_t APlace, uint64_t ASemaines) {
    return (profs[size_t{AProf} * PlacesSemainePlacee + APlace][niveauxProf(AProf) - 1] & ASemaines) == 0;
  };
  auto prendreProf = [&](uint32_t AProf, uint32_t APlace, uint64_t ASemaines) {
    std::array<uint64_t, 2>& niveaux = profs[size_t{AProf} * PlacesSemainePlacee + APlace];
    const uint64_t monte = niveaux[0] & ASemaines;
    niveaux[0] |= ASemaines;
    niveaux[1] |= monte;
  };
  auto partiesDe = [&](G AGenre, uint32_t ANumero) {
    std::vector<uint32_t> p;
    if (AGenre == G::PartieDivision) return std::vector<uint32_t>{ANumero};
    for (uint32_t i = 1; i <= PartiesParClasse; ++i) p.push_back((ANumero - 1) * PartiesParClasse + i);
    return p;
  };
  // Hard unavailabilities: a teacher on the last place of one day, every week.
  for (uint32_t p = 1; p <= AT.Profs; ++p) {
    const uint32_t place = (p % JoursPlaces) * PlacesParJourPlaces + PlacesParJourPlaces - 1;
    plan.Dispos.push_back({nv::TypeGenreArticleDispo::GA_Professeur, p,
                           nv::TypeGenreDisponibilite::GD_IndisponibiliteDure, place, place});
    prendreProf(p, place, ~uint64_t{0});
    prendreProf(p, place, ~uint64_t{0});
  }
  for (uint32_t c = 1; c <= AT.Classes; ++c) {
    const uint32_t place = (c % JoursPlaces) * PlacesParJourPlaces;
    plan.Dispos.push_back({nv::TypeGenreArticleDispo::GA_Classe, c,
                           nv::TypeGenreDisponibilite::GD_IndisponibiliteSouple, place, place + 1});
  }
  for (uint32_t s = 1; s <= AT.Salles; s += 10)
    plan.Dispos.push_back(
        {nv::TypeGenreArticleDispo::GA_Salle, s, nv::TypeGenreDisponibilite::GD_Voeu, 0, PlacesParJourPlaces - 1});

  uint32_t echecs = 0;
  while (plan.Cours.size() < AT.Cours) {
    const bool famille = AT.Cours - plan.Cours.size() >= 3 && alea.Suivant(10) == 0;
    const uint32_t genreSemaines = alea.Suivant(4);
    const uint64_t semaines = genreSemaines < 2 ? h : genreSemaines == 2 ? a : b;
    const nv::TypeGenrePeriode periode = genreSemaines < 2    ? nv::TypeGenrePeriode::SemaineAB
                                         : genreSemaines == 2 ? nv::TypeGenrePeriode::SemaineA
                                                              : nv::TypeGenrePeriode::SemaineB;
    const uint32_t duree = 1 + alea.Suivant(2);
    // The resources: (teacher, parts, single rooms) of each course of the family, the relations after.
    struct Tenue {
      uint32_t Prof;
      std::vector<uint32_t> Parties, Salles;
    };
    std::vector<Tenue> tenues;
    std::vector<std::vector<Relation>> relations;  // by course of the family, Cours left 0
    if (famille) {
      const uint32_t classe = 1 + alea.Suivant(AT.Classes);
      tenues.push_back({0, partiesDe(G::Classe, classe), {}});
      relations.push_back({{0, G::Classe, classe, semaines}});
      const uint32_t prof1 = 1 + alea.Suivant(AT.Profs), prof2 = 1 + (prof1 + alea.Suivant(AT.Profs - 1)) % AT.Profs;
      const uint32_t salle1 = 1 + alea.Suivant(AT.Salles),
                     salle2 = 1 + (salle1 + alea.Suivant(AT.Salles - 1)) % AT.Salles;
      const uint32_t profsFils[2] = {prof1, prof2}, sallesFils[2] = {salle1, salle2};
      for (uint32_t f = 0; f < 2; ++f) {
        const uint32_t partie = (classe - 1) * PartiesParClasse + 1 + f;
        tenues.push_back({profsFils[f], {}, {sallesFils[f]}});
        relations.push_back({{0, G::PartieDivision, partie, semaines},
                             {0, G::Professeur, profsFils[f], semaines},
                             {0, G::Salle, sallesFils[f], semaines}});
      }
    } else {
      const uint32_t prof = 1 + alea.Suivant(AT.Profs);
      const bool classeEntiere = alea.Suivant(10) < 3;
      const G genre = classeEntiere ? G::Classe : G::PartieDivision;
      const uint32_t numero = 1 + alea.Suivant(classeEntiere ? AT.Classes : nbParties);
      const uint32_t salle = alea.Suivant(20) == 0
                                 ? AT.Salles + 1 + alea.Suivant(AT.GroupesDeSalles + AT.GroupesEnglobants)
                                 : 1 + alea.Suivant(AT.Salles - AT.GroupesDeSalles * SallesParGroupe);
      tenues.push_back({prof, partiesDe(genre, numero), SallesSimplesDuPlan(AT, salle)});
      std::vector<Relation> r;
      if (prof <= AT.ProfsDoubles) {
        // Two relations on two halves of the weeks.
        uint64_t premiere = 0, reste = semaines;
        for (int n = 0; n < nv::TypeDomaine::DepuisValeur(semaines).NombreSemaines() / 2; ++n) {
          const uint64_t bit = reste & (~reste + 1);
          premiere |= bit;
          reste &= ~bit;
        }
        r.push_back({0, G::Professeur, prof, premiere});
        r.push_back({0, G::Professeur, prof, reste});
      } else {
        r.push_back({0, G::Professeur, prof, semaines});
      }
      r.push_back({0, genre, numero, semaines});
      r.push_back({0, G::Salle, salle, semaines});
      relations.push_back(std::move(r));
    }
    auto libre = [&](uint32_t APlace) {
      for (const Tenue& t : tenues) {
        if (t.Prof && !profLibre(t.Prof, APlace, semaines)) return false;
        for (uint32_t p : t.Parties)
          if (parties[size_t{p} * PlacesSemainePlacee + APlace] & semaines) return false;
        for (uint32_t s : t.Salles)
          if (salles[size_t{s} * PlacesSemainePlacee + APlace] & semaines) return false;
      }
      return true;
    };
    const uint32_t depart = alea.Suivant(PlacesSemainePlacee);
    uint32_t trouvee = PlacesSemainePlacee;
    for (uint32_t i = 0; i < PlacesSemainePlacee && trouvee == PlacesSemainePlacee; ++i) {
      const uint32_t place = (depart + 7 * i) % PlacesSemainePlacee;
      if (place % PlacesParJourPlaces + duree > PlacesParJourPlaces) continue;
      bool ok = true;
      for (uint32_t d = 0; d < duree && ok; ++d) ok = libre(place + d);
      if (ok) trouvee = place;
    }
    if (trouvee == PlacesSemainePlacee) {
      if (++echecs > 100 * AT.Cours) throw std::runtime_error("base trop pleine pour placer ses cours");
      continue;
    }
    for (uint32_t d = 0; d < duree; ++d)
      for (const Tenue& t : tenues) {
        if (t.Prof) prendreProf(t.Prof, trouvee + d, semaines);
        for (uint32_t p : t.Parties) parties[size_t{p} * PlacesSemainePlacee + trouvee + d] |= semaines;
        for (uint32_t s : t.Salles) salles[size_t{s} * PlacesSemainePlacee + trouvee + d] |= semaines;
      }
    const uint32_t premier = static_cast<uint32_t>(plan.Cours.size()) + 1;
    for (size_t c = 0; c < relations.size(); ++c) {
      plan.Cours.push_back({c == 0 ? 0 : premier, c == 0 ? trouvee : 0, duree, periode, semaines});
      for (Relation r : relations[c]) {
        r.Cours = static_cast<uint32_t>(plan.Cours.size());
        plan.Relations.push_back(r);
      }
    }
    if (famille) ++plan.Familles;
    if (premier % 50 == 1)
      plan.Dispos.push_back(
          {nv::TypeGenreArticleDispo::GA_Cours, premier,
           premier % 100 == 1 ? nv::TypeGenreDisponibilite::GD_Priorite1 : nv::TypeGenreDisponibilite::GD_Priorite2,
           trouvee, trouvee + duree - 1});
  }
  return plan;
}

// The article numbers the plan's ranks were given (index: rank - 1).
struct NumerosPlaces {
  std::vector<uint32_t> Profs, Classes, Parties, Salles, Cours;
  const std::vector<uint32_t>& DuGenre(G AGenre) const {
    switch (AGenre) {
      case G::Professeur: return Profs;
      case G::Classe: return Classes;
      case G::PartieDivision: return Parties;
      case G::Salle: return Salles;
      default: throw std::logic_error("genre sans ressource dans la base générée");
    }
  }
};

// The grid of the placed base: Monday to Friday, ten places a day. A bare base takes it by
// `DefinirGrillePlacee`; a new product base is created with it (the creation's settings), so that its
// labels follow that grid from the start.
inline nv::TypeParametresGrilleNouvelleBase GrillePlacee() {
  nv::TypeParametresGrilleNouvelleBase grille;
  nv::TParametresGrille::InitialiserParametresGrilleNouvelleBase(grille);
  grille.JoursOuvres = {true, true, true, true, true, false, false};
  grille.PremierJourSemaine = nv::Lundi;
  grille.SequencesParJour = PlacesParJourPlaces;
  grille.PlacesParSequence = 1;
  return grille;
}
inline void DefinirGrillePlacee(nv::TBaseXiZYV& ABase) {
  ABase.FParametresGrille->InitialiserParametresGrille(GrillePlacee());
}

// Leaves a record with the table's defaults as it is (the references of a bare base need nothing more).
struct SansModele {
  template <class TTable, class T>
  void operator()(TTable&, T&) const {}
};

// Writes the plan into a base of the placed grid (std::logic_error otherwise): weeks A and B,
// resources, room groups, courses and their parent links, relations and availabilities; idents run on
// from AIdent, each table's ident counter following them. AModele(table, record) fills each new record
// after the table's defaults and before the plan's fields (the references that a product base requires
// of a teacher or a class, say).
template <class FModele = SansModele>
NumerosPlaces RemplirBasePlacee(nv::TBaseXiZYV& ABase, const Plan& APlan, FModele&& AModele = {},
                                uint32_t AIdent = 1'000'000) {
  const TaillePlacee& t = APlan.Taille;
  nv::TypeInfoGrilleCalcul info{};
  ABase.FParametresGrille->ExtractInfosBase(info);
  if (info.PlacesParSemaine != PlacesSemainePlacee || info.PlacesParJour != PlacesParJourPlaces)
    throw std::logic_error("la grille de la base n'est pas celle de la base placée");
  ABase.FParametresAnnee->InitialiserFrequences(
      {nv::TypeDomaine::DepuisValeur(SemainesDe(1, SemainesPlacees)),
       nv::TypeDomaine::DepuisValeur(SemainesDeParite(1)), nv::TypeDomaine::DepuisValeur(SemainesDeParite(0))},
      {}, true);

  auto creer = [&](auto& ATable, auto AModifier) {
    typename std::remove_reference_t<decltype(ATable)>::TypeArticle article;
    ATable.InitialiserArticle(article);
    AModele(ATable, article);
    article.Ident = ++AIdent;
    AModifier(article);
    const uint32_t numero = ATable.CreerArticle(article);
    if (numero == 0) throw std::runtime_error("article refusé");
    // A local creation gives no ident: the table's counter follows the one given here, that the next
    // ident the table gives be a new one.
    if (ATable.CompteurIdent() < article.Ident) ATable.SetCompteurIdent(article.Ident);
    return numero;
  };
  NumerosPlaces n;
  for (uint32_t i = 1; i <= t.Profs; ++i)
    n.Profs.push_back(creer(*ABase.FProfesseur, [&](nv::TypeProfesseur& p) {
      p.Nom = "Prof " + std::to_string(i);
      p.NombreDoccurences = i <= t.ProfsDoubles ? 2 : 1;
    }));
  for (uint32_t i = 1; i <= t.Classes; ++i)
    n.Classes.push_back(creer(*ABase.FClasse, [&](nv::TypeClasse& c) { c.Nom = "C" + std::to_string(i); }));
  for (uint32_t i = 1; i <= t.Classes * PartiesParClasse; ++i)
    n.Parties.push_back(creer(*ABase.FPartieDeClasse, [&](nv::TypePartieDeClasse& p) {
      p.Nom = "P" + std::to_string(i);
      p.NumeroClasse = n.Classes[(i - 1) / PartiesParClasse];
    }));
  for (uint32_t i = 1; i <= NombreSallesPlan(t); ++i)
    n.Salles.push_back(creer(*ABase.FSalle, [&](nv::TypeSalle& s) {
      s.Nom = (i <= t.Salles ? "S" : "GS") + std::to_string(i);
      s.NombreDOccurences = static_cast<uint32_t>(SallesSimplesDuPlan(t, i).size());
    }));
  auto membre = [&](uint32_t AGroupe, uint32_t ASalle) {
    creer(*ABase.FRelationSalles, [&](nv::TypeRelationSalles& l) {
      l.NumeroGroupe = n.Salles[AGroupe - 1];
      l.NumeroSalle = n.Salles[ASalle - 1];
    });
  };
  for (uint32_t g = 1; g <= t.GroupesDeSalles; ++g)
    for (uint32_t s : SallesSimplesDuPlan(t, t.Salles + g)) membre(t.Salles + g, s);
  for (uint32_t e = 0; e < t.GroupesEnglobants; ++e)
    for (uint32_t g = 0; g < GroupesParEnglobant; ++g)
      membre(t.Salles + t.GroupesDeSalles + 1 + e, t.Salles + 1 + e * GroupesParEnglobant + g);

  for (const CoursPlan& c : APlan.Cours) {
    const bool pere = &c != &APlan.Cours.back() && (&c + 1)->Pere == static_cast<uint32_t>(&c - APlan.Cours.data()) + 1;
    const uint32_t numero = creer(*ABase.FCours, [&](nv::TypeCours& cours) {
      cours.StatutCours = nv::TypeStatutCours::EnseignementNormal;
      cours.Etat = nv::TypeEtatCours::Pose;
      cours.Place = c.Place;
      cours.Duree = c.Duree;
      cours.Periode = c.Periode;
      cours.DomaineCours = nv::TypeDomaine::DepuisValeur(c.Semaines);
      cours.DomainePotentiel = cours.DomaineCours;
      cours.DansDomaine = true;
      cours.Parente = c.Pere ? nv::TypeParenteCours::CoursFils
                      : pere ? nv::TypeParenteCours::CoursPere
                             : nv::TypeParenteCours::CoursSimple;
      cours.NumeroCoursPere = c.Pere ? n.Cours[c.Pere - 1] : 0;
    });
    if (!c.Pere) {  // a course that is not a child is its own father
      nv::TypeCours cours = ABase.FCours->Get(numero);
      cours.NumeroCoursPere = numero;
      ABase.FCours->ModifierArticle(numero, cours);
    }
    n.Cours.push_back(numero);
    if (c.Pere)
      creer(*ABase.FRelationCours, [&](nv::TypeRelationCours& l) {
        l.NumeroCoursPere = n.Cours[c.Pere - 1];
        l.NumeroCoursFils = numero;
      });
  }
  for (const Relation& r : APlan.Relations)
    creer(*ABase.FRelationCoursRessource, [&](nv::TypeRelationCoursRessource& relation) {
      relation.NumeroCours = n.Cours[r.Cours - 1];
      relation.GenreRessource = r.Genre;
      relation.NumeroRessource = n.DuGenre(r.Genre)[r.Ressource - 1];
      relation.DomaineRelation = nv::TypeDomaine::DepuisValeur(r.Semaines);
    });
  for (const DispoPlan& d : APlan.Dispos)
    creer(*ABase.FDisponibilite, [&](nv::TypeDisponibilite& dispo) {
      dispo.GenreArticle = d.GenreArticle;
      switch (d.GenreArticle) {
        case nv::TypeGenreArticleDispo::GA_Professeur: dispo.NumeroArticle = n.Profs[d.Article - 1]; break;
        case nv::TypeGenreArticleDispo::GA_Classe: dispo.NumeroArticle = n.Classes[d.Article - 1]; break;
        case nv::TypeGenreArticleDispo::GA_Salle: dispo.NumeroArticle = n.Salles[d.Article - 1]; break;
        case nv::TypeGenreArticleDispo::GA_Cours: dispo.NumeroArticle = n.Cours[d.Article - 1]; break;
      }
      dispo.GenreDisponibilite = d.Genre;
      dispo.PlaceDebut = d.Debut;
      dispo.PlaceFin = d.Fin;
      dispo.DomaineDisponibilite = nv::TypeDomaine::DepuisValeur(SemainesDe(1, SemainesPlacees));
    });
  return n;
}

inline uint32_t NombreOccurrences(nv::TBaseXiZYV& ABase, uint32_t AProf) {
  const auto* prof = ABase.FProfesseur->GetArticle(AProf);
  return prof && prof->FContenu.NombreDoccurences > 1 ? prof->FContenu.NombreDoccurences : 1;
}

// What a check of a placed base saw.
struct BilanPlacee {
  uint32_t Cours = 0, Relations = 0, Familles = 0, Tenues = 0;
};

// Checks that no teacher holds more courses at a place on a week than its occurrences, no class part
// (a class's relation holds its parts) nor single room (a room group's relation holds its rooms, nested
// groups included) more than one, a parent and its children counting as one; and that no teacher has a
// course on a place of its hard unavailabilities. Reads the base only; std::runtime_error at the first
// fault.
inline BilanPlacee VerifierSansConflit(nv::TBaseXiZYV& ABase) {
  BilanPlacee bilan;
  // (genre, number, place) -> the weeks of each family there.
  std::map<std::tuple<G, uint32_t, uint32_t>, std::map<uint32_t, uint64_t>> tenues;
  auto sallesSimples = [&](uint32_t ASalle) {
    std::vector<uint32_t> resultat, pile{ASalle};
    while (!pile.empty()) {
      const uint32_t s = pile.back();
      pile.pop_back();
      if (!ABase.FSalle->EstUnGroupeDeSalles(s)) {
        resultat.push_back(s);
        continue;
      }
      for (uint32_t m : ABase.FRelationSalles->NumerosSallesDeGroupeNumero(s)) pile.push_back(m);
    }
    return resultat;
  };
  nv::TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  for (uint32_t n = 1; n <= relations.NumeroMax(); ++n) {
    const auto* article = relations.GetArticle(n);
    if (!article) continue;
    const nv::TypeRelationCoursRessource& r = article->FContenu;
    const auto* cours = ABase.FCours->GetArticle(r.NumeroCours);
    if (!cours || cours->FContenu.Etat != nv::TypeEtatCours::Pose) continue;
    ++bilan.Relations;
    const nv::TypeCours& c = cours->FContenu;
    const uint32_t famille = c.Parente == nv::TypeParenteCours::CoursFils ? c.NumeroCoursPere : r.NumeroCours;
    const uint32_t debut = ABase.FCours->PlaceVraie(c);
    const uint64_t semaines = (r.DomaineRelation * c.DomaineCours).ValeurMasquee();
    std::vector<std::pair<G, uint32_t>> unites;
    switch (r.GenreRessource) {
      case G::Classe:
        for (uint32_t p : ABase.FPartieDeClasse->NumerosArticlesDeClasseNumero(r.NumeroRessource))
          unites.push_back({G::PartieDivision, p});
        if (unites.empty()) unites.push_back({G::Classe, r.NumeroRessource});
        break;
      case G::Salle:
        for (uint32_t s : sallesSimples(r.NumeroRessource)) unites.push_back({G::Salle, s});
        break;
      default: unites.push_back({r.GenreRessource, r.NumeroRessource}); break;
    }
    for (uint32_t p = debut; p < debut + c.Duree; ++p)
      for (const auto& [genre, numero] : unites) tenues[{genre, numero, p}][famille] |= semaines;
  }
  for (const auto& [cle, familles] : tenues) {
    const auto& [genre, numero, place] = cle;
    const uint32_t occurrences = genre == G::Professeur ? NombreOccurrences(ABase, numero) : 1;
    std::vector<uint64_t> niveaux(occurrences);
    uint64_t reste = 0;
    for (const auto& [famille, semaines] : familles) {
      ++bilan.Tenues;
      reste = semaines;
      for (uint64_t& niveau : niveaux) {
        const uint64_t monte = niveau & reste;
        niveau |= reste;
        reste = monte;
      }
      if (reste)
        throw std::runtime_error("ressource " + std::to_string(static_cast<int>(genre)) + " " + std::to_string(numero) +
                                 " tenue deux fois à la place " + std::to_string(place));
    }
  }
  // The hard unavailabilities of the teachers.
  nv::TXiDisponibilite& dispos = *ABase.FDisponibilite;
  for (uint32_t n = 1; n <= dispos.NumeroMax(); ++n) {
    const auto* article = dispos.GetArticle(n);
    if (!article) continue;
    const nv::TypeDisponibilite& d = article->FContenu;
    if (d.GenreArticle != nv::TypeGenreArticleDispo::GA_Professeur ||
        d.GenreDisponibilite != nv::TypeGenreDisponibilite::GD_IndisponibiliteDure)
      continue;
    for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin; ++p) {
      const auto it = tenues.find({G::Professeur, d.NumeroArticle, p});
      if (it == tenues.end()) continue;
      for (const auto& [famille, semaines] : it->second)
        if (semaines & d.DomaineDisponibilite.ValeurMasquee())
          throw std::runtime_error("professeur " + std::to_string(d.NumeroArticle) + " placé sur une indisponibilité");
    }
  }
  for (uint32_t n = 1; n <= ABase.FCours->NumeroMax(); ++n) {
    const auto* cours = ABase.FCours->GetArticle(n);
    if (!cours) continue;
    ++bilan.Cours;
    if (cours->FContenu.Parente == nv::TypeParenteCours::CoursPere) ++bilan.Familles;
  }
  return bilan;
}

// A bare base placed at a size and checked: what the engine's benchmarks measure on.
struct BasePlacee {
  explicit BasePlacee(const TaillePlacee& ATaille, uint32_t ARang = 0) : B(nv::Creer<nv::TBaseXiZYV>(ARang)) {
    DefinirGrillePlacee(*B);
    Numeros = RemplirBasePlacee(*B, Planifier(ATaille));
    Bilan = VerifierSansConflit(*B);
  }
  nv::UniqueObjet<nv::TBaseXiZYV> B;
  NumerosPlaces Numeros;
  BilanPlacee Bilan;
};

}  // namespace nv::test::base_placee
