// The cousin search over the course-resource relations.
#include "engine/placement/cousins.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <vector>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
constexpr size_t NombreGenres = 5;
// The kinds searched, in order; groups are gathered but never searched.
constexpr G GenresCherches[] = {G::Professeur, G::Classe, G::PartieDivision, G::Salle};

size_t Indice(G AGenre) { return static_cast<size_t>(AGenre); }

// Asks for the first two cache lines of a record (the fields a search reads) ahead of their use.
template <class T>
void Demander(const T* ARecord) {
  __builtin_prefetch(ARecord);
  __builtin_prefetch(reinterpret_cast<const char*>(ARecord) + 64);
}

// The course current when a search starts: its record when there is one.
const TypeCours* CoursCourant(TBaseXiZYV& ABase) { return ABase.FCours->Contenu(ABase.FCours->NumArticleCourant()); }

class TRechercheCousins {
 public:
  // ACoursReference: the course whose potential weeks bound the weeks added to a visit's (nil: none).
  TRechercheCousins(TBaseXiZYV& ABase, TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                    const TypeCours* ACoursReference, bool AAvecGroupeSalles)
      : FBase(ABase), FStatuts(AStatuts), FAvecCousinsParGroupeSalles(AAvecGroupeSalles) {
    FDomaineAAjouter = ADomaine - (ACoursReference ? ACoursReference->DomainePotentiel : TypeDomaine());
    FBitsParcoursCousins = ADomaine.ValeurMasquee();
    FBitsAAjouter = FDomaineAAjouter.ValeurMasquee();
  }

  // The resources linked to the current article of the genre's table that a search looks at:
  // AAjouter(genre, number) for each. A teacher, a class or a room alone; a class part after its class
  // (when both exist); with room-group expansion, a room's whole tree (the room table moves). The groups
  // holding a class or a part, and a group itself, are never searched: they are not gathered.
  template <class F>
  void CollecterRessourcesLiees(G AGenre, F&& AAjouter) {
    TXiClientServeur_* table = FBase.TableDuGenreRessource(AGenre);
    if (!table) return;
    CollecterRessourcesLieesDe(AGenre, table->NumArticleCourant(), AAjouter);
  }

  // The same for the resource of that number.
  template <class F>
  void CollecterRessourcesLieesDe(G AGenre, uint32_t numero, F&& AAjouter) {
    switch (AGenre) {
      case G::Professeur:
      case G::Classe: AAjouter(AGenre, numero); return;
      case G::PartieDivision: {
        if (const auto* partie = FBase.FPartieDeClasse->GetArticle(numero))
          if (FBase.FClasse->GetArticle(partie->FContenu.NumeroClasse))
            AAjouter(G::Classe, partie->FContenu.NumeroClasse);
        AAjouter(G::PartieDivision, numero);
        return;
      }
      case G::Salle: break;
      default: return;
    }
    if (!FAvecCousinsParGroupeSalles) {
      AAjouter(G::Salle, numero);
      return;
    }
    uint32_t racine = FBase.FRelationSalles->NumeroGroupeDeSallesRacine(numero);
    if (racine == 0) racine = numero;
    ParcoursSallesDeGroupeDeSalles(
        FBase, racine,
        [&] {
          AAjouter(G::Salle, FBase.FSalle->NumArticleCourant());
          return false;
        },
        SallesSimples | GroupesDeSalles | Recursion);
    AAjouter(G::Salle, racine);
  }

  // The cousins of one resource on the weeks, one relation at a time: AVisiter(relation number,
  // relation, course number, course record) for each relation of an allowed course whose weeks meet
  // them, until it answers true. ARelations receives the relation numbers first.
  template <class F>
  bool ParcourirCousinsDe(G AGenre, uint32_t ANumero, const TypeDomaine& ADomaine, TCardinalDynArray& ARelations,
                          F&& AVisiter) {
    // Weeks as bits on this hot path (a search visits every relation of every linked resource).
    const uint64_t semaines = ADomaine.ValeurMasquee();
    if (semaines == 0) return false;
    TXiRelationCoursRessource& relations = *FBase.FRelationCoursRessource;
    TXiCours& cours = *FBase.FCours;
    relations.NumerosArticlesDeRessourceNumeroEtGenre(ANumero, AGenre, ARelations);
    for (uint32_t numeroRelation : ARelations) {
      const auto* relation = relations.GetArticle(numeroRelation);
      if (!relation || relation->FContenu.GenreRessource != AGenre || relation->FContenu.NumeroRessource != ANumero ||
          (relation->FContenu.DomaineRelation.ValeurMasquee() & semaines) == 0)
        continue;
      const auto* article = cours.GetArticle(relation->FContenu.NumeroCours);
      if (!article || !FStatuts.Contient(article->FContenu.StatutCours)) continue;
      if (AVisiter(numeroRelation, relation->FContenu, relation->FContenu.NumeroCours, article->FContenu)) return true;
    }
    return false;
  }

  // The same walk over the relation index read in place (the visit must not change the relations).
  // The relations of the resource lie anywhere in memory, and their courses too: every relation of the
  // run is asked for first, then the courses of those on the weeks, before any is read, so that the
  // reads overlap instead of waiting one after the other. ACandidats: the caller's storage.
  // ARelations, when given, holds the resource's relations in the index's order: no relation record is
  // read, the courses of those on the weeks are asked for at once.
  template <class F>
  bool ParcourirCousinsDeEnPlace(G AGenre, uint32_t ANumero, const TypeDomaine& ADomaine,
                                 std::vector<TypeCandidatCousin>& ACandidats,
                                 const std::vector<TypeRelationDeRessource>* ARelations, F&& AVisiter) {
    const uint64_t semaines = ADomaine.ValeurMasquee();
    if (semaines == 0) return false;
    TXiRelationCoursRessource& relations = *FBase.FRelationCoursRessource;
    TXiCours& cours = *FBase.FCours;
    ACandidats.clear();
    if (ARelations) {
      for (const TypeRelationDeRessource& r : *ARelations) {
        if ((r.Semaines & semaines) == 0) continue;
        const auto* relation = relations.GetArticle(r.NumeroRelation);
        const auto* article = relation ? cours.GetArticle(r.NumeroCours) : nullptr;
        if (!article) continue;
        Demander(&article->FContenu);
        ACandidats.push_back({r.NumeroRelation, &relation->FContenu, &article->FContenu, r.NumeroCours, r.Semaines});
      }
    } else {
      TypeRelationCoursRessource masque{};
      masque.GenreRessource = AGenre;
      masque.NumeroRessource = ANumero;
      for (uint32_t numero : relations.FIndexParRessourceEtCours->NumerosEgaux(&masque, 2))
        if (const auto* relation = relations.GetArticle(numero)) {
          Demander(&relation->FContenu);
          ACandidats.push_back({numero, &relation->FContenu, nullptr});
        }
      size_t retenus = 0;
      for (const TypeCandidatCousin& candidat : ACandidats) {
        const uint64_t semainesRelation = candidat.Relation->DomaineRelation.ValeurMasquee();
        if ((semainesRelation & semaines) == 0) continue;
        const uint32_t numeroCours = candidat.Relation->NumeroCours;
        const auto* article = cours.GetArticle(numeroCours);
        if (!article) continue;
        Demander(&article->FContenu);
        ACandidats[retenus++] = {candidat.NumeroRelation, candidat.Relation, &article->FContenu, numeroCours,
                                 semainesRelation};
      }
      ACandidats.resize(retenus);
    }
    for (const TypeCandidatCousin& candidat : ACandidats) {
      if (!FStatuts.Contient(candidat.Cours->StatutCours)) continue;
      if (AVisiter(candidat)) return true;
    }
    return false;
  }

  // The same walk one relation after the other, for a visit that often stops early (it reads no
  // further than a few relations past the cousin it stops at). The records lie anywhere in memory: each
  // relation is asked for Avance relations ahead, and the course of a relation on the weeks half as far
  // ahead, so that the reads overlap the visits. ASemaines: the weeks as bits.
  template <class F>
  bool ParcourirCousinsDeUnParUn(G AGenre, uint32_t ANumero, uint64_t ASemaines, F&& AVisiter) {
    if (ASemaines == 0) return false;
    TXiRelationCoursRessource& relations = *FBase.FRelationCoursRessource;
    TXiCours& cours = *FBase.FCours;
    TypeRelationCoursRessource masque{};
    masque.GenreRessource = AGenre;
    masque.NumeroRessource = ANumero;
    const std::span<const uint32_t> numeros = relations.FIndexParRessourceEtCours->NumerosEgaux(&masque, 2);
    constexpr size_t Avance = 8, AvanceCours = Avance / 2;
    std::array<const TArticleXi<TypeRelationCoursRessource>*, Avance> relationsDevant{};
    std::array<const TArticleXi<TypeCours>*, Avance> coursDevant{};
    const size_t n = numeros.size();
    auto demanderRelation = [&](size_t i) {
      const auto* relation = relations.GetArticle(numeros[i]);
      if (relation) Demander(&relation->FContenu);
      relationsDevant[i % Avance] = relation;
    };
    // The course of relation i, nil when the relation is missing or off the weeks.
    auto demanderCours = [&](size_t i) {
      const auto* relation = relationsDevant[i % Avance];
      const auto* article = relation && (relation->FContenu.DomaineRelation.ValeurMasquee() & ASemaines) != 0
                                ? cours.GetArticle(relation->FContenu.NumeroCours)
                                : nullptr;
      if (article) Demander(&article->FContenu);
      coursDevant[i % Avance] = article;
    };
    for (size_t i = 0; i < std::min(n, Avance); ++i) demanderRelation(i);
    for (size_t i = 0; i < std::min(n, AvanceCours); ++i) demanderCours(i);
    for (size_t i = 0; i < n; ++i) {
      const auto* relation = relationsDevant[i % Avance];
      const auto* article = coursDevant[i % Avance];
      if (i + AvanceCours < n) demanderCours(i + AvanceCours);
      if (i + Avance < n) demanderRelation(i + Avance);
      if (!article || !FStatuts.Contient(article->FContenu.StatutCours)) continue;
      if (AVisiter(numeros[i], relation->FContenu, relation->FContenu.NumeroCours, article->FContenu)) return true;
    }
    return false;
  }

  // The same walk reading only the relations to the resource of the courses given (ascending): each
  // course's relations to it in the index order, which is the walk's order among them.
  // ARelationsDe(course), when given, answers the course's relation numbers in that index's order.
  template <class F, class R>
  bool ParcourirCousinsDesCours(G AGenre, uint32_t ANumero, uint64_t ASemaines, const std::vector<uint32_t>& ACours,
                                R&& ARelationsDe, F&& AVisiter) {
    if (ASemaines == 0) return false;
    TXiRelationCoursRessource& relations = *FBase.FRelationCoursRessource;
    for (uint32_t numeroCours : ACours) {
      const auto* article = FBase.FCours->GetArticle(numeroCours);
      if (!article || !FStatuts.Contient(article->FContenu.StatutCours)) continue;
      if (const std::vector<uint32_t>* numeros = ARelationsDe(numeroCours)) {
        for (uint32_t numeroRelation : *numeros) {
          const auto* relation = relations.GetArticle(numeroRelation);
          if (!relation || relation->FContenu.GenreRessource != AGenre ||
              relation->FContenu.NumeroRessource != ANumero ||
              (relation->FContenu.DomaineRelation.ValeurMasquee() & ASemaines) == 0)
            continue;
          if (AVisiter(numeroRelation, relation->FContenu, numeroCours, article->FContenu)) return true;
        }
        continue;
      }
      if (relations.ParcourirRelationsDuCours(
              numeroCours, AGenre, ANumero, 3,
              [&](uint32_t ANumeroRelation, const TypeRelationCoursRessource& ARelation) {
                return (ARelation.DomaineRelation.ValeurMasquee() & ASemaines) != 0 &&
                       AVisiter(ANumeroRelation, ARelation, numeroCours, article->FContenu);
              }))
        return true;
    }
    return false;
  }

  // The weeks a visit gets: the searched weeks within the relation's, plus the weeks to add.
  TypeDomaine SemainesVisitees(const TypeRelationCoursRessource& ARelation) const {
    return SemainesVisitees(ARelation.DomaineRelation.ValeurMasquee());
  }
  TypeDomaine SemainesVisitees(uint64_t ASemainesRelation) const {
    return TypeDomaine::DepuisValeur((FBitsParcoursCousins & ASemainesRelation) | FBitsAAjouter);
  }

  // The searched weeks outside the potential weeks of the course of reference.
  const TypeDomaine& DomaineAAjouter() const { return FDomaineAAjouter; }

 private:
  TBaseXiZYV& FBase;
  TypeEnsembleStatut FStatuts;
  bool FAvecCousinsParGroupeSalles;
  TypeDomaine FDomaineAAjouter;
  uint64_t FBitsParcoursCousins = 0, FBitsAAjouter = 0;
};

// The visit of a search by number: the cousin made of the relation and course met, with the weeks the
// search gives it, handed to the caller's visit.
struct TVisiteParNumero {
  const TRechercheCousins& Recherche;
  TypeVisiteCousinTrouve Visite;
  void* Param;
  TypeCousinTrouve Cousin{};

  bool operator()(uint32_t ANumeroRelation, const TypeRelationCoursRessource& ARelation, uint32_t ANumeroCours,
                  const TypeCours& ACours) {
    return Visiter(ANumeroRelation, ARelation, ARelation.DomaineRelation.ValeurMasquee(), ANumeroCours, ACours);
  }
  // A candidate of the walk in place, its relation's course and weeks read already.
  bool operator()(const TypeCandidatCousin& ACandidat) {
    return Visiter(ACandidat.NumeroRelation, *ACandidat.Relation, ACandidat.SemainesRelation, ACandidat.NumeroCours,
                   *ACandidat.Cours);
  }
  bool Visiter(uint32_t ANumeroRelation, const TypeRelationCoursRessource& ARelation, uint64_t ASemainesRelation,
               uint32_t ANumeroCours, const TypeCours& ACours) {
    Cousin.NumeroRelation = ANumeroRelation;
    Cousin.Relation = &ARelation;
    Cousin.NumeroCours = ANumeroCours;
    Cousin.Cours = &ACours;
    Cousin.Semaines = Recherche.SemainesVisitees(ASemainesRelation);
    return Visite(Param, Cousin);
  }
};

// The tables a search moves.
TSauvegardeCourants SauvegardeRecherche(TBaseXiZYV& ABase) {
  return TSauvegardeCourants{ABase.FCours,  ABase.FRelationCoursRessource, ABase.FProfesseur, ABase.FClasse,
                             ABase.FGroupe, ABase.FPartieDeClasse,         ABase.FSalle};
}

// A visit that positions the relation, the course and the resource's table on the cousin first.
struct TVisitePositionnee {
  TBaseXiZYV& Base;
  const TRechercheCousins& Recherche;
  const TypeMethodeParcoursGenreDomaine& Methode;
  void* Param;
  TXiClientServeur_* Table;
  uint32_t NumeroRessource;

  bool operator()(uint32_t ANumeroRelation, const TypeRelationCoursRessource& ARelation, uint32_t ANumeroCours,
                  const TypeCours&) const {
    Base.FRelationCoursRessource->AccederParNumero(ANumeroRelation);
    Base.FCours->AccederParNumero(ANumeroCours);
    if (Table && Table->NumArticleCourant() != NumeroRessource) Table->AccederParNumero(NumeroRessource);
    return Methode(Base, ARelation.GenreRessource, Recherche.SemainesVisitees(ARelation), Param);
  }
};

// Each resource of the lists, kind by kind and ascending, searched with the visit of that resource.
template <class FVisite>
bool ParcourirListes(std::array<std::vector<uint32_t>, NombreGenres>& AListes, FVisite&& AChercher) {
  for (G genre : GenresCherches) {
    std::vector<uint32_t>& liste = AListes[Indice(genre)];
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    for (uint32_t numero : liste)
      if (AChercher(genre, numero)) return true;
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Filters

bool TFiltreCousin::FiltreNonPerePlace(TBaseXiZYV& ABase, TypeGenreRessource, const TypeDomaine& ADomaine, void*) {
  const TypeCours* c = CoursCourant(ABase);
  return c && c->Parente != TypeParenteCours::CoursPere && EstPlace(c->Etat) && c->DomaineCours.Rencontre(ADomaine);
}

bool TFiltreCousin::FiltreNonPere(TBaseXiZYV& ABase, TypeGenreRessource, const TypeDomaine& ADomaine, void*) {
  const TypeCours* c = CoursCourant(ABase);
  return c && c->Parente != TypeParenteCours::CoursPere && c->DomainePotentiel.Rencontre(ADomaine);
}

bool TFiltreCousin::FiltreNonFils(TBaseXiZYV& ABase, TypeGenreRessource, const TypeDomaine& ADomaine, void*) {
  const TypeCours* c = CoursCourant(ABase);
  return c && c->Parente != TypeParenteCours::CoursFils && c->DomainePotentiel.Rencontre(ADomaine);
}

bool TFiltreCousin::FiltreNonFilsNonPlace(TBaseXiZYV& ABase, TypeGenreRessource, const TypeDomaine& ADomaine, void*) {
  const TypeCours* c = CoursCourant(ABase);
  return c && c->Parente != TypeParenteCours::CoursFils && !c->DomaineCours.Rencontre(ADomaine);
}

// ---------------------------------------------------------------------------------------------------
// Searches

bool ParcoursCousinsRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre, TypeEnsembleStatut AStatuts,
                                      const TypeDomaine& ADomaine, const TypeMethodeParcoursGenreDomaine& AMethode,
                                      void* AParam, bool AAvecGroupeSalles) {
  TSauvegardeCourants sauvegarde = SauvegardeRecherche(ABase);
  TRechercheCousins recherche(ABase, AStatuts, ADomaine, CoursCourant(ABase), AAvecGroupeSalles);
  std::array<std::vector<uint32_t>, NombreGenres> listes;
  recherche.CollecterRessourcesLiees(AGenre, [&](G AGenreLie, uint32_t ANumero) {
    if (ANumero != 0) listes[Indice(AGenreLie)].push_back(ANumero);
  });
  TCardinalDynArray relations;
  return ParcourirListes(listes, [&](G AGenreCherche, uint32_t ANumero) {
    // Every cousin found here holds this resource: its table stands on it for each visit.
    TXiClientServeur_* table = ABase.TableDuGenreRessource(AGenreCherche);
    TSauvegardeCourants sauvegardeTable{table};
    return recherche.ParcourirCousinsDe(AGenreCherche, ANumero, ADomaine, relations,
                                        TVisitePositionnee{ABase, recherche, AMethode, AParam, table, ANumero});
  });
}

bool ParcoursCousinsRessourceCouranteParNumero(TBaseXiZYV& ABase, TypeGenreRessource AGenre,
                                               TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                                               uint32_t ANumeroCoursReference, TypeVisiteCousinTrouve AVisite,
                                               void* AParam, bool AAvecGroupeSalles, TypeTamponsCousins& ATampons,
                                               const TypeAidesCousins& AAides) {
  // Only a room group's tree moves a table (the rooms').
  TSauvegardeCourants sauvegarde{AGenre == G::Salle && AAvecGroupeSalles ? ABase.FSalle : nullptr};
  TRechercheCousins recherche(ABase, AStatuts, ADomaine, ABase.FCours->Contenu(ANumeroCoursReference),
                              AAvecGroupeSalles);
  for (std::vector<uint32_t>& liste : ATampons.Ressources) liste.clear();
  recherche.CollecterRessourcesLiees(AGenre, [&](G AGenreLie, uint32_t ANumero) {
    if (ANumero != 0) ATampons.Ressources[Indice(AGenreLie)].push_back(ANumero);
  });
  TVisiteParNumero visiter{recherche, AVisite, AParam};
  return ParcourirListes(ATampons.Ressources, [&](G AGenreCherche, uint32_t ANumero) {
    const std::vector<TypeRelationDeRessource>* gardees =
        AAides.RelationsDeRessource ? &AAides.RelationsDeRessource(AParam, AGenreCherche, ANumero) : nullptr;
    return recherche.ParcourirCousinsDeEnPlace(AGenreCherche, ANumero, ADomaine, ATampons.Candidats, gardees, visiter);
  });
}

bool ParcoursCousinsCoursCourant(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts,
                                 void* AParam, const TypeMethodeParcoursGenreDomaine& AMethode,
                                 bool AAvecGroupeSalles) {
  TSauvegardeCourants sauvegarde = SauvegardeRecherche(ABase);
  TRechercheCousins recherche(ABase, AStatuts, ADomaine, CoursCourant(ABase), AAvecGroupeSalles);
  const TypeDomaine& aAjouter = recherche.DomaineAAjouter();
  std::array<std::map<uint32_t, TypeDomaine>, NombreGenres> associations;
  ParcoursRessourcesDistinctesDuCoursCourant(ABase, TypeDomaine::DomainePlein(), [&](TypeRessourceParcourue& R) {
    const TypeDomaine semaines = R.Domaine + aAjouter;
    recherche.CollecterRessourcesLiees(R.Genre, [&](G AGenreLie, uint32_t ANumero) {
      if (ANumero == 0) return;
      TypeDomaine& valeur = associations[Indice(AGenreLie)][ANumero];
      valeur = valeur + semaines;
    });
    return false;
  });
  TCardinalDynArray relations;
  for (G genre : GenresCherches)
    for (const auto& [numero, semaines] : associations[Indice(genre)]) {
      TXiClientServeur_* table = ABase.TableDuGenreRessource(genre);
      TSauvegardeCourants sauvegardeTable{table};
      if (recherche.ParcourirCousinsDe(genre, numero, semaines * ADomaine, relations,
                                       TVisitePositionnee{ABase, recherche, AMethode, AParam, table, numero}))
        return true;
    }
  return false;
}

bool ParcoursCousinsCoursParNumero(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                   TypeEnsembleStatut AStatuts, TypeVisiteCousinTrouve AVisite, void* AParam,
                                   bool AAvecGroupeSalles, TypeTamponsCousins& ATampons,
                                   const TypeAidesCousins& AAides) {
  // Only a room group's tree moves a table (the rooms'), and not when the caller gives the trees.
  TSauvegardeCourants sauvegarde{AAvecGroupeSalles && !AAides.SallesDeLArbre ? ABase.FSalle : nullptr};
  TRechercheCousins recherche(ABase, AStatuts, ADomaine, ABase.FCours->Contenu(ANumeroCours), AAvecGroupeSalles);
  const uint64_t aAjouter = recherche.DomaineAAjouter().ValeurMasquee();
  const uint64_t cherchees = ADomaine.ValeurMasquee();
  for (auto& liste : ATampons.RessourcesEtSemaines) liste.clear();

  // Each resource of the course that exists, on its relation's weeks, and what it reaches.
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  TypeRelationCoursRessource masque{};
  masque.NumeroCours = ANumeroCours;
  const std::span<const uint32_t> duCours = AAides.RelationsDuCours
                                                ? *AAides.RelationsDuCours
                                                : relations.FIndexParCoursEtRessource->NumerosEgaux(&masque, 1);
  std::array<TXiClientServeur_*, NombreGenres> tables{};
  std::array<bool, NombreGenres> tablesCherchees{};
  for (uint32_t numeroRelation : duCours) {
    const auto* article = relations.GetArticle(numeroRelation);
    if (!article || article->FContenu.NumeroCours != ANumeroCours) continue;
    const TypeRelationCoursRessource& relation = article->FContenu;
    const size_t genre = Indice(relation.GenreRessource);
    if (genre >= NombreGenres) continue;
    const uint64_t semainesRelation = relation.DomaineRelation.ValeurMasquee();
    if (semainesRelation == 0) continue;
    if (!tablesCherchees[genre]) {
      tables[genre] = ABase.TableDuGenreRessource(relation.GenreRessource);
      tablesCherchees[genre] = true;
    }
    if (!tables[genre] || !tables[genre]->GetArticle_(relation.NumeroRessource)) continue;
    const uint64_t semaines = semainesRelation | aAjouter;
    if (relation.GenreRessource == G::Salle && AAvecGroupeSalles && AAides.SallesDeLArbre) {
      for (uint32_t salle : AAides.SallesDeLArbre(AParam, relation.NumeroRessource))
        if (salle != 0) ATampons.RessourcesEtSemaines[Indice(G::Salle)].emplace_back(salle, semaines);
      continue;
    }
    recherche.CollecterRessourcesLieesDe(
        relation.GenreRessource, relation.NumeroRessource, [&](G AGenreLie, uint32_t ANumero) {
          if (ANumero != 0) ATampons.RessourcesEtSemaines[Indice(AGenreLie)].emplace_back(ANumero, semaines);
        });
  }

  TVisiteParNumero visiter{recherche, AVisite, AParam};
  for (G genre : GenresCherches) {
    auto& liste = ATampons.RessourcesEtSemaines[Indice(genre)];
    std::sort(liste.begin(), liste.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    size_t i = 0;
    while (i < liste.size()) {
      const uint32_t numero = liste[i].first;
      uint64_t semaines = 0;
      for (; i < liste.size() && liste[i].first == numero; ++i) semaines |= liste[i].second;
      semaines &= cherchees;
      if (semaines == 0) continue;
      const TypeChoixRessource choix =
          AAides.Choix ? AAides.Choix(AParam, genre, numero, ATampons.CoursChoisis) : TypeChoixRessource::Parcourir;
      if (choix == TypeChoixRessource::Laisser) continue;
      if (choix == TypeChoixRessource::CoursDonnes
              ? recherche.ParcourirCousinsDesCours(
                    genre, numero, semaines, ATampons.CoursChoisis,
                    [&](uint32_t ACours) -> const std::vector<uint32_t>* {
                      return AAides.RelationsDeCours ? &AAides.RelationsDeCours(AParam, ACours) : nullptr;
                    },
                    visiter)
              : recherche.ParcourirCousinsDeUnParUn(genre, numero, semaines, visiter))
        return true;
    }
  }
  return false;
}

void CousinsDeRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
                        const TypeDomaine& ADomaine, TypeTableauIndices& AListe,
                        const TypeMethodeParcoursGenreDomaine& AFiltre, void* AParamFiltre, bool ARelations,
                        bool AAvecGroupeSalles) {
  TXiClientServeur_* table = ABase.TableDuGenreRessource(AGenre);
  if (!table) return;
  TSauvegardeCourants sauvegarde{table};
  if (ANumero == 0 || !table->AccederParNumero(ANumero)) return;
  const TypeMethodeParcoursGenreDomaine collecter = [&](TBaseXiZYV& ABaseVisitee, TypeGenreRessource AGenreVisite,
                                                        const TypeDomaine& ASemaines, void*) {
    if (!AFiltre || AFiltre(ABaseVisitee, AGenreVisite, ASemaines, AParamFiltre))
      AjouterIndiceDansTableau(ARelations ? ABaseVisitee.FRelationCoursRessource->NumArticleCourant()
                                          : ABaseVisitee.FCours->NumArticleCourant(),
                               AListe);
    return false;
  };
  ParcoursCousinsRessourceCourante(ABase, AGenre, AStatuts, ADomaine, collecter, nullptr, AAvecGroupeSalles);
}

TCardinalDynArray CousinsDeRessourceEnTableau(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                              TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                                              const TypeMethodeParcoursGenreDomaine& AFiltre, void* AParamFiltre,
                                              bool ARelations, bool AAvecGroupeSalles) {
  TypeTableauIndices liste{};
  InitTableauIndices(liste);
  struct TLiberer {
    TypeTableauIndices& L;
    ~TLiberer() { LibererTableauIndices(L); }
  } liberer{liste};
  CousinsDeRessource(ABase, AGenre, ANumero, AStatuts, ADomaine, liste, AFiltre, AParamFiltre, ARelations,
                     AAvecGroupeSalles);
  return TableauIndicesEnTableauCardinal(liste);
}

}  // namespace nv
