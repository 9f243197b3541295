// Table units of the groups (`TXiGroupe`) and of their components (`TXiRelationGroupeComposante`).
// A group gathers pupils of several classes or class parts into one teaching unit; its name is unique
// (case-insensitive). A component record says that a group is made of a class (`Classe`) or a class part
// (`PartieDivision`): the component is a reference by genre, resolved through the base's association of
// resource genres to tables; each (group, genre, component) is recorded once. The classes a group
// concerns are derived from its components, never stored.
//
// The reserved empty group (`FNumeroArticleVide`: the group with an empty name) is registered by the
// initial-articles manager after a load (0 until then), has no components and can be neither modified
// nor deleted; `Vider` clears it and a rollback gives it back.
// The tables given to the constructors are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "core/listes.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"
#include "model/timetable/collections_genre_ressource.h"

namespace nv {

#define NV_TABLE_Groupe(E)                                    \
  E(Champ, uint32_t, Ident)                                   \
  E(Champ, TypeChaineCourte16, Nom)                           \
  E(Champ, uint32_t, Effectif)                                \
  E(Champ, bool, CreeParRepartition)                          \
  E(Champ, uint32_t, NumeroNiveau)                            \
  E(Champ, uint32_t, NumeroGroupeGEP)                         \
  E(Champ, TypeChaineCourte16, NomGroupeGEP)                  \
  E(Champ, bool, EstExtrait)                                  \
  E(Champ, uint32_t, NumeroContrat)                           \
  E(Champ, TypeChaineCourte16, NomTAMBRIX)                    \
  E(Table, Contrat)                                           \
  E(Table, GroupeGEP)                                         \
  E(Table, Niveau)                                            \
  E(Index, Nom, Unique, "Nom")                                \
  E(Index, ExtraitEtNom, NonUnique, "!EstExtrait", "Nom")     \
  E(Index, GroupeGEP, NonUnique, "NumeroGroupeGEP")           \
  E(Reference, "NumeroContrat", Contrat, NullAutorise)        \
  E(Reference, "NumeroGroupeGEP", GroupeGEP, NullAutorise)    \
  E(Reference, "NumeroNiveau", Niveau, NullAutorise)          \
  E(Cle, NumeroArticleDeNom, Nom, Nom)                        \
  E(Liste, NumerosArticlesDeContratNumero, NumeroContrat)     \
  E(Liste, NumerosArticlesDeGroupeGEPNumero, NumeroGroupeGEP) \
  E(Liste, NumerosArticlesDeNiveauNumero, NumeroNiveau)

NV_TABLE(Groupe)

class TXiGroupe : public TAvecArticleVide<TXiGroupe_Base> {
  NV_CLASSE(TXiGroupe, TXiGroupe_Base)
 public:
  using TAvecArticleVide<TXiGroupe_Base>::TAvecArticleVide;

  // Emptied record; no level, no national group, the contract table's empty article (0 while unknown).
  void InitialiserArticle(TypeGroupe& AArticle) override;
  uint32_t NumeroParNom(const TypeChaineCourte16& ANom) { return NumeroArticleDeNom(ANom); }
};

#define NV_TABLE_RelationGroupeComposante(E)                                                                     \
  E(Champ, uint32_t, Ident)                                                                                      \
  E(Champ, uint32_t, NumeroGroupe)                                                                               \
  E(Champ, uint32_t, NumeroComposante)                                                                           \
  E(Champ, TypeGenreRessource, GenreComposante)                                                                  \
  E(Table, Classe)                                                                                               \
  E(Table, Groupe)                                                                                               \
  E(Table, PartieDeClasse)                                                                                       \
  E(Index, GroupeEtComposante, Unique, "NumeroGroupe", "GenreComposante", "NumeroComposante")                    \
  E(Index, ComposanteEtGroupe, NonUnique, "GenreComposante", "NumeroComposante", "NumeroGroupe")                 \
  E(Reference, "NumeroGroupe", Groupe, NullInterdit)                                                             \
  E(ReferenceDuGenre, "NumeroComposante", GenreComposante, NullInterdit)                                         \
  E(Cle, NumeroArticleDeGroupeEtComposante, GroupeEtComposante, NumeroGroupe, GenreComposante, NumeroComposante) \
  E(Liste, NumerosArticlesDeGroupeNumero, NumeroGroupe)

NV_TABLE(RelationGroupeComposante)

class TXiRelationGroupeComposante : public TXiRelationGroupeComposante_Base {
  NV_CLASSE(TXiRelationGroupeComposante, TXiRelationGroupeComposante_Base)
 public:
  using TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base;

  // The component records of a component, by group.
  TCardinalDynArray NumerosArticlesDeComposanteNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);
  // The components of a group, by genre (classes before parts), then by number; the result is
  // emptied first.
  void ListeComposantesDuGroupe(uint32_t ANumeroGroupe, ListeGenreRessourceEtNumero& AListe);
  void EnsembleComposantesDuGroupe(uint32_t ANumeroGroupe, EnsembleGenreRessourceEtNumero& AEnsemble);
  // The components of one genre of a group, ascending.
  TCardinalDynArray NumerosComposantesDuGenreDeGroupeNumero(TypeGenreRessource AGenre, uint32_t ANumeroGroupe);
  TCardinalDynArray NumerosClassesDeGroupeNumero(uint32_t ANumeroGroupe) {
    return NumerosComposantesDuGenreDeGroupeNumero(TypeGenreRessource::Classe, ANumeroGroupe);
  }
  TCardinalDynArray NumerosPartiesDeGroupeNumero(uint32_t ANumeroGroupe) {
    return NumerosComposantesDuGenreDeGroupeNumero(TypeGenreRessource::PartieDivision, ANumeroGroupe);
  }
  // The classes the group concerns: its class components and the classes of its part components.
  void EnsembleClassesDeComposantesDeGroupeNumero(uint32_t ANumeroGroupe, EnsembleCardinal& AEnsemble);
  // The groups having this component, ascending; the same as (Groupe, number) pairs.
  TCardinalDynArray ListeGroupesDeComposante(TypeGenreRessource AGenre, uint32_t ANumero);
  void ListeGroupesDeComposanteNumeroDuGenre(TypeGenreRessource AGenreComposante, uint32_t ANumeroComposante,
                                             ListeGenreRessourceEtNumero& AListe);
  // No component record names the group.
  bool EstGroupeVide(uint32_t ANumeroGroupe);
  bool LeGroupeNumeroALaComposanteDuGenreNumero(uint32_t ANumeroGroupe, TypeGenreRessource AGenreComposante,
                                                uint32_t ANumeroComposante) {
    return NumeroArticleDeGroupeEtComposante(ANumeroGroupe, AGenreComposante, ANumeroComposante) != 0;
  }
};

}  // namespace nv
