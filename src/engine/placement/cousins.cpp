// The cousin search over the course-resource relations.
#include "engine/placement/cousins.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
constexpr size_t NombreGenres = 5;
// The kinds searched, in order; groups are gathered but never searched.
constexpr G GenresCherches[] = {G::Professeur, G::Classe, G::PartieDivision, G::Salle};

size_t Indice(G AGenre) { return static_cast<size_t>(AGenre); }

// The course current when a search starts: its record when there is one.
const TypeCours* CoursCourant(TBaseXiZYV& ABase) { return ABase.FCours->Contenu(ABase.FCours->NumArticleCourant()); }

class TRechercheCousins {
 public:
  TRechercheCousins(TBaseXiZYV& ABase, TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                    const TypeMethodeParcoursGenreDomaine& AMethode, void* AParam, bool AAvecGroupeSalles)
      : FBase(ABase),
        FStatuts(AStatuts),
        FDomaineParcoursCousins(ADomaine),
        FAvecCousinsParGroupeSalles(AAvecGroupeSalles),
        FMethodeFaire(AMethode),
        FParam(AParam) {
    const TypeCours* cours = CoursCourant(ABase);
    FDomaineAAjouter = ADomaine - (cours ? cours->DomainePotentiel : TypeDomaine());
    FBitsParcoursCousins = ADomaine.ValeurMasquee();
    FBitsAAjouter = FDomaineAAjouter.ValeurMasquee();
  }

  // The resources linked to the current article of the genre's table: AAjouter(genre, number) for each.
  template <class F>
  void CollecterRessourcesLiees(G AGenre, F&& AAjouter) {
    TXiClientServeur_* table = FBase.TableDuGenreRessource(AGenre);
    if (!table) return;
    const uint32_t numero = table->NumArticleCourant();
    if (AGenre == G::Salle) {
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
      return;
    }
    TypeOptionsParcoursRessource options;
    options.AvecGroupesContenants = true;
    options.AvecParents = true;
    ParcoursRessourceCourante(
        FBase, AGenre,
        [&](TypeRessourceParcourue& ARessource) {
          AAjouter(ARessource.Genre, ARessource.Numero);
          return false;
        },
        nullptr, options);
  }

  // The cousins of one resource on the weeks, visited one relation at a time.
  bool ParcourirCousinsDe(G AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
    // Weeks as bits on this hot path (a search visits every relation of every linked resource).
    const uint64_t semaines = ADomaine.ValeurMasquee();
    if (semaines == 0) return false;
    TXiRelationCoursRessource& relations = *FBase.FRelationCoursRessource;
    TXiCours& cours = *FBase.FCours;
    // Every cousin found here holds this resource: its table stands on it for each visit.
    TXiClientServeur_* table = FBase.TableDuGenreRessource(AGenre);
    TSauvegardeCourants sauvegarde{table};
    for (uint32_t numeroRelation : relations.NumerosArticlesDeRessourceNumeroEtGenre(ANumero, AGenre)) {
      const auto* relation = relations.GetArticle(numeroRelation);
      if (!relation || relation->FContenu.GenreRessource != AGenre || relation->FContenu.NumeroRessource != ANumero ||
          (relation->FContenu.DomaineRelation.ValeurMasquee() & semaines) == 0)
        continue;
      const auto* article = cours.GetArticle(relation->FContenu.NumeroCours);
      if (!article || !FStatuts.Contient(article->FContenu.StatutCours)) continue;
      relations.AccederParNumero(numeroRelation);
      cours.AccederParNumero(relation->FContenu.NumeroCours);
      if (table && table->NumArticleCourant() != ANumero) table->AccederParNumero(ANumero);
      if (VisiterCousin(relation->FContenu)) return true;
    }
    return false;
  }

  // The searched weeks outside the potential weeks of the course current when the search began.
  const TypeDomaine& DomaineAAjouter() const { return FDomaineAAjouter; }

  TypeDomaine FDomaineRessource;

 private:
  bool VisiterCousin(const TypeRelationCoursRessource& ARelation) {
    const TypeDomaine semaines =
        TypeDomaine::DepuisValeur((FBitsParcoursCousins & ARelation.DomaineRelation.ValeurMasquee()) | FBitsAAjouter);
    return FMethodeFaire(FBase, ARelation.GenreRessource, semaines, FParam);
  }

  TBaseXiZYV& FBase;
  TypeEnsembleStatut FStatuts;
  TypeDomaine FDomaineParcoursCousins;
  bool FAvecCousinsParGroupeSalles;
  const TypeMethodeParcoursGenreDomaine& FMethodeFaire;
  void* FParam;
  TypeDomaine FDomaineAAjouter;
  uint64_t FBitsParcoursCousins = 0, FBitsAAjouter = 0;
};

// The tables a search moves.
TSauvegardeCourants SauvegardeRecherche(TBaseXiZYV& ABase) {
  return TSauvegardeCourants{ABase.FCours,  ABase.FRelationCoursRessource, ABase.FProfesseur, ABase.FClasse,
                             ABase.FGroupe, ABase.FPartieDeClasse,         ABase.FSalle};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Filters

bool TFiltreCousin::FiltreNonPerePlace(TBaseXiZYV& ABase, TypeGenreRessource, const TypeDomaine& ADomaine, void*) {
  const TypeCours* c = CoursCourant(ABase);
  return c && c->Parente != TypeParenteCours::CoursPere &&
         (c->Etat == TypeEtatCours::Impose || c->Etat == TypeEtatCours::Pose) && c->DomaineCours.Rencontre(ADomaine);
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
  TRechercheCousins recherche(ABase, AStatuts, ADomaine, AMethode, AParam, AAvecGroupeSalles);
  std::array<std::vector<uint32_t>, NombreGenres> listes;
  recherche.CollecterRessourcesLiees(AGenre, [&](G AGenreLie, uint32_t ANumero) {
    if (ANumero != 0) listes[Indice(AGenreLie)].push_back(ANumero);
  });
  for (G genre : GenresCherches) {
    std::vector<uint32_t>& liste = listes[Indice(genre)];
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    for (uint32_t numero : liste)
      if (recherche.ParcourirCousinsDe(genre, numero, ADomaine)) return true;
  }
  return false;
}

bool ParcoursCousinsCoursCourant(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts,
                                 void* AParam, const TypeMethodeParcoursGenreDomaine& AMethode,
                                 bool AAvecGroupeSalles) {
  TSauvegardeCourants sauvegarde = SauvegardeRecherche(ABase);
  TRechercheCousins recherche(ABase, AStatuts, ADomaine, AMethode, AParam, AAvecGroupeSalles);
  const TypeDomaine& aAjouter = recherche.DomaineAAjouter();
  std::array<std::map<uint32_t, TypeDomaine>, NombreGenres> associations;
  ParcoursRessourcesDistinctesDuCoursCourant(ABase, TypeDomaine::DomainePlein(), [&](TypeRessourceParcourue& R) {
    recherche.FDomaineRessource = R.Domaine;
    const TypeDomaine semaines = R.Domaine + aAjouter;
    recherche.CollecterRessourcesLiees(R.Genre, [&](G AGenreLie, uint32_t ANumero) {
      if (ANumero == 0) return;
      TypeDomaine& valeur = associations[Indice(AGenreLie)][ANumero];
      valeur = valeur + semaines;
    });
    return false;
  });
  for (G genre : GenresCherches)
    for (const auto& [numero, semaines] : associations[Indice(genre)])
      if (recherche.ParcourirCousinsDe(genre, numero, semaines * ADomaine)) return true;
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
