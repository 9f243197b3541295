// Temporary courses and relations written straight into the tables, and the direct changes of a
// course's resources.
#include "engine/placement/enregistrements_directs.h"

#include <vector>

#include "engine/domain/parcours_ressources.h"
#include "engine/placement/cle_tables.h"
#include "model/params/requetes_alternance.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

// Probes downward one lookup at a time, so the cost grows with the unbroken run of identifiers
// already taken at the top. With 0xFFFFFFFF and 0xFFFFFFFE held, the third probe returns
// 0xFFFFFFFD. The result is 0 only if the countdown runs out without finding a free one.
uint32_t PremierIdentTemporaireLibre(TXiClientServeur_& ATable) {
  uint32_t ident = 0xFFFFFFFFu;
  // Ident 0 is never given: it means "no ident" to the tables.
  while (ident != 0 && ATable.IdentEnNumero(ident) != 0) --ident;
  return ident;
}

// The record is taken by value, so replacing its identifier leaves the caller's copy as it was. 0
// also comes back when the base has no relation table.
uint32_t CreerRelationTemporaire(TBaseXiZYV& ABase, TypeRelationCoursRessource ARelation) {
  if (!ABase.FRelationCoursRessource) return 0;
  ARelation.Ident = PremierIdentTemporaireLibre(*ABase.FRelationCoursRessource);
  return ABase.FRelationCoursRessource->CreerArticle(ARelation);
}

uint32_t CreerRelationCoursRessource(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                     TypeGenreRessource AGenreRessource, uint32_t ANumeroProfesseurProprietaire,
                                     const TypeDomaine& ADomaine) {
  if (!ABase.FRelationCoursRessource) return 0;
  TypeRelationCoursRessource relation;
  // The table's defaults go in first, since the assignments below must override them. A field not
  // assigned here keeps its default.
  ABase.FRelationCoursRessource->InitialiserArticle(relation);
  relation.NumeroCours = ANumeroCours;
  relation.NumeroRessource = ANumeroRessource;
  relation.GenreRessource = AGenreRessource;
  relation.NumeroProfesseurProprietaire = ANumeroProfesseurProprietaire;
  relation.DomaineRelation = ADomaine;
  return CreerRelationTemporaire(ABase, relation);
}

// Two writes are needed because the course's number exists only once the table has created the
// article, and the father field must hold that number. The first write carries the caller's father
// and alternation flag, and the second replaces both.
uint32_t CreerCoursTemporaire(TBaseXiZYV& ABase, TypeCours ACours) {
  if (!ABase.FCours) return 0;
  ACours.Ident = PremierIdentTemporaireLibre(*ABase.FCours);
  const uint32_t numero = ABase.FCours->CreerArticle(ACours);
  if (numero == 0) return 0;
  ACours.NumeroCoursPere = numero;
  // Worked out after the father is set, on the record as it will be written back. Without the
  // alternation queries the flag is false.
  ACours.AlternanceAutomatique =
      ABase.FRequetesAlternance &&
      ABase.FRequetesAlternance->DeterminerNumeroAlternanceDuCours(ACours) == ACours.NumeroAlternance;
  ABase.FCours->ModifierArticle(numero, ACours, {TypeOptionVerificationXiCS::autoriserModifReferencement});
  return numero;
}

// The relations go first, found through the course number, so that none is left pointing to a
// deleted course. A number whose course is already gone still has its relations cleared, and 0
// does nothing.
void SupprimerCoursTemporaire(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  if (ANumeroCours == 0 || !ABase.FCours) return;
  if (ABase.FRelationCoursRessource)
    for (uint32_t relation : ABase.FRelationCoursRessource->NumerosArticlesDeCoursNumero(ANumeroCours))
      ABase.FRelationCoursRessource->DetruireArticle(relation);
  if (ABase.FCours->GetArticle(ANumeroCours)) ABase.FCours->DetruireArticle(ANumeroCours);
}

void SupprimerRelationTemporaire(TBaseXiZYV& ABase, uint32_t ANumeroRelation) {
  if (ANumeroRelation == 0 || !ABase.FRelationCoursRessource) return;
  if (ABase.FRelationCoursRessource->GetArticle(ANumeroRelation))
    ABase.FRelationCoursRessource->DetruireArticle(ANumeroRelation);
}

// The weeks only select the relations: one that is selected is deleted whole, its weeks outside
// the domain included.
void SupprimerRelationsDeRessourcesDuCours(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                           TypeEnsemblesRessources& ARessources, const TypeDomaine& ADomaine) {
  TXiRelationCoursRessource* table = ABase.FRelationCoursRessource;
  if (!table) return;
  for (uint32_t numero : table->NumerosArticlesDuCoursSurDomaine(ANumeroCours, ADomaine)) {
    const auto* article = table->GetArticle(numero);
    if (!article) continue;
    int32_t position = 0;
    // Only the answer of the search counts here; the position it fills in is not used.
    if (ARessources[article->FContenu.GenreRessource].Find(article->FContenu.NumeroRessource, position))
      table->DetruireArticle(numero);
  }
}

void CompleterRelationsComposantesDeGroupe(TBaseXiZYV& ABase, const TypeRelationCoursRessource& ARelation) {
  if (ARelation.GenreRessource != TypeGenreRessource::Groupe || !ABase.FRelationGroupeComposante ||
      !ABase.FRelationCoursRessource)
    return;
  try {
    ListeGenreRessourceEtNumero composantes;
    ABase.FRelationGroupeComposante->ListeComposantesDuGroupe(ARelation.NumeroRessource, composantes);
    for (const TypeGenreRessourceEtNumero& composante : composantes) {
      // This test takes no weeks. If the group's relation covers weeks 1 to 10 and the class is
      // already on the course for week 3 alone, the class gets no new relation for the other
      // weeks.
      if (!ABase.FRelationCoursRessource
               ->NumerosArticlesDuCoursDeRessource(ARelation.NumeroCours, composante.Genre, composante.Numero)
               .empty())
        continue;
      if (CreerRelationCoursRessource(ABase, ARelation.NumeroCours, composante.Numero, composante.Genre, 0,
                                      ARelation.DomaineRelation) == 0)
        return;
    }
  } catch (const std::exception&) {
    // The relations made until the failure stay: the caller completes what it can.
  }
}

void SupprimerRelationEtLiees(TBaseXiZYV& ABase, uint32_t ANumeroRelation) {
  TXiRelationCoursRessource* table = ABase.FRelationCoursRessource;
  if (!table || ANumeroRelation == 0) return;
  const auto* article = table->GetArticle(ANumeroRelation);
  if (!article) return;
  // Copied before the deletion because the genre, resource and course are still needed below, when
  // the article can no longer be read.
  const TypeRelationCoursRessource relation = article->FContenu;
  table->DetruireArticle(ANumeroRelation);

  // Looks the relation up by course and resource, without regard to weeks, and deletes the one
  // number it is given. 0 means that the course has no such relation.
  auto supprimerRelationDe = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
    const uint32_t liee = table->NumeroArticleDuCoursDeRessource(relation.NumeroCours, AGenre, ANumero);
    if (liee != 0) table->DetruireArticle(liee);
  };
  switch (relation.GenreRessource) {
    case TypeGenreRessource::Groupe: {
      if (!ABase.FRelationGroupeComposante) return;
      for (TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
        for (uint32_t composante :
             ABase.FRelationGroupeComposante->NumerosComposantesDuGenreDeGroupeNumero(genre, relation.NumeroRessource))
          supprimerRelationDe(genre, composante);
      return;
    }
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision: {
      // The groups are gathered first and the relations deleted once the walk is over, so nothing
      // is deleted while the walk is moving the group table's current article.
      std::vector<uint32_t> groupes;
      ParcoursGroupesDeComposante(ABase, relation.GenreRessource, relation.NumeroRessource, [&] {
        groupes.push_back(ABase.FGroupe->NumArticleCourant());
        return false;
      });
      for (uint32_t groupe : groupes) supprimerRelationDe(TypeGenreRessource::Groupe, groupe);
      return;
    }
    default: return;
  }
}

namespace {
// The stamps of the course and relation tables (0 for a missing one).
std::array<uint64_t, 2> EstampillesCoursRelations(TBaseXiZYV& ABase) {
  return {ABase.FCours ? ABase.FCours->Estampille() : 0,
          ABase.FRelationCoursRessource ? ABase.FRelationCoursRessource->Estampille() : 0};
}
}  // namespace

// Members are initialised in the order of their declaration, not of this list. `FNumero` must stay
// declared after `FEstampillesAvant`, or the stamps would be read with the course already created.
TCoursTemporaire::TCoursTemporaire(TBaseXiZYV& ABase, const TypeCours& ACours)
    : FBase(ABase), FEstampillesAvant(EstampillesCoursRelations(ABase)), FNumero(CreerCoursTemporaire(ABase, ACours)) {}

void TCoursTemporaire::EcrituresTerminees() {
  FEstampillesApres = EstampillesCoursRelations(FBase);
  FEcrituresTerminees = true;
}

TCoursTemporaire::~TCoursTemporaire() {
  try {
    // Must be worked out before the deletion below, which itself changes the tables. A write made
    // after `EcrituresTerminees` shows as a stamp differing from the one kept then, and the
    // equivalence is given up while the deletion still takes place.
    const bool inchangees = FEcrituresTerminees && FNumero != 0 && FBase.FCours && FBase.FRelationCoursRessource &&
                            !FBase.FCours->EnTransaction() && !FBase.FRelationCoursRessource->EnTransaction() &&
                            EstampillesCoursRelations(FBase) == FEstampillesApres;
    SupprimerCoursTemporaire(FBase, FNumero);
    // The stamps may be matched only if the course and its relations are really gone; otherwise a
    // cache would be taken as valid for tables that still hold them.
    if (inchangees && !FBase.FCours->Existe(FNumero) &&
        FBase.FRelationCoursRessource->NumerosArticlesDeCoursNumero(FNumero).empty()) {
      const std::array<uint64_t, 2> apres = EstampillesCoursRelations(FBase);
      // Each table is matched with its own earlier stamp. If the stamps were 10 and 20 before the
      // course and are 13 and 25 after its deletion, 13 is noted as standing for 10 and 25 for 20.
      for (size_t i = 0; i < apres.size(); ++i) TEstampillesEquivalentes::Noter(apres[i], FEstampillesAvant[i]);
    }
  } catch (...) {
    // A destructor lets nothing out; the course stays in a base already failing.
  }
}

}  // namespace nv
