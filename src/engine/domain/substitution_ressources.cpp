// Substitutions of resources.
#include "engine/domain/substitution_ressources.h"

#include "core/flux.h"
#include "core/formatter.h"
#include "engine/domain/parcours_articles.h"
#include "kernel/liste_net_bases.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

// Looks up without inserting, so nil (no vector at all) stays distinct from a vector full of
// zeros; `Vecteur` would create the entry. The pointer leads into the map and lasts as long as
// that entry does.
const TVecteurSemaineCardinal* TSubstitutionRessources::TrouverVecteur(uint32_t ANumeroRelation) const {
  auto it = FVecteurs.find(ANumeroRelation);
  return it == FVecteurs.end() ? nullptr : &it->second;
}

void TSubstitutionRessources::AjouterNumerosSubstituesPar(uint32_t AValeur, const TypeDomaine& ADomaine,
                                                          EnsembleCardinal& ATab) const {
  // The product is an intersection: bits of ADomaine outside the valid weeks are dropped before
  // the comparison.
  const TypeDomaine semaines = ADomaine * TypeDomaine::DomainePlein();
  // With AValeur 0 this selects the relations whose vector leaves at least one of those weeks
  // without a substitution; a relation with no vector is not listed.
  for (const auto& [relation, vecteur] : FVecteurs)
    if (!(vecteur.OuEstEgal(AValeur) * semaines).EstVide()) ATab.Add(relation);
}

TypeDomaine TSubstitutionRessources::DomainePresence(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                     uint32_t ANumeroCours) const {
  auto* base = BaseZyvDeRang(FIBase);
  return base ? DomainePresence(*base, AGenre, ANumeroRessource, ANumeroCours) : TypeDomaine();
}

TypeDomaine TSubstitutionRessources::DomainePresence(TBaseXiZYV& ABase, TypeGenreRessource AGenre,
                                                     uint32_t ANumeroRessource, uint32_t ANumeroCours) const {
  TypeDomaine resultat;
  if (!ABase.FCours || !ABase.FRelationCoursRessource) return resultat;
  TXiCours& cours = *ABase.FCours;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  // Taken before either table moves, so the positions come back on each return below and when an
  // exception passes.
  TSauvegardeCourants sauvegarde{&cours, &relations};
  const auto* articleCours = cours.GetArticle(ANumeroCours);
  if (!articleCours) return resultat;
  cours.AccederParNumero(ANumeroCours);
  const TypeDomaine potentiel = articleCours->FContenu.DomainePotentiel;
  for (uint32_t numero : relations.NumerosArticlesDuCoursDuGenre(ANumeroCours, AGenre)) {
    const TypeRelationCoursRessource& relation = relations.GetArticle(numero)->FContenu;
    if (relation.NumeroCours != ANumeroCours || relation.GenreRessource != AGenre) continue;
    // `d` holds the weeks still to be attributed for this relation: those of the filter on which
    // the course may also take place. An empty filter therefore gives an empty answer.
    TypeDomaine d = FDomaineFiltre * potentiel;
    const TVecteurSemaineCardinal* vecteur = TrouverVecteur(numero);
    // Without a vector the planned resource holds the relation on all of its own weeks within `d`.
    if (!vecteur) {
      if (relation.NumeroRessource == ANumeroRessource) resultat = resultat + relation.DomaineRelation * d;
      continue;
    }
    // Each distinct value is handled once, with all its weeks together. For weeks 1 to 4 holding
    // 7, 7, 0, 9: week 1 takes {1, 2} for resource 7 and removes them from `d`, week 2 is then
    // skipped, week 3 takes {3} for the planned resource, and week 4 takes {4} for resource 9.
    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
      if (!d.Contient(w)) continue;
      const uint32_t v = vecteur->GetValeur(w);
      const TypeDomaine semaines = vecteur->OuEstEgal(v) * d;
      d = d - semaines;
      // A substitute counts on all the weeks where its number stands, while the planned resource,
      // kept where the value is 0, is also limited to `DomaineRelation`.
      if (v == ANumeroRessource)
        resultat = resultat + semaines;
      else if (v == 0 && relation.NumeroRessource == ANumeroRessource)
        resultat = resultat + relation.DomaineRelation * semaines;
    }
  }
  return resultat;
}

void TSubstitutionRessources::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteCardinal(FIBase);
  // The 64 bits travel through a signed type and the reader casts them back, so no week is lost.
  AFormatter->WriteInt64(static_cast<int64_t>(FDomaineFiltre.Valeur()));
  AFormatter->WriteInteger(static_cast<int32_t>(FVecteurs.size()));
  for (const auto& [relation, vecteur] : FVecteurs) {
    AFormatter->WriteCardinal(relation);
    for (int w = 1; w <= TVecteurSemaineCardinal::NombreSemaines; ++w) AFormatter->WriteCardinal(vecteur.GetValeur(w));
  }
}

void TSubstitutionRessources::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  // The previous vectors go first; a read that raises later leaves the object partly filled.
  FVecteurs.clear();
  AFormatter->ReadCardinal(FIBase);
  int64_t filtre = 0;
  AFormatter->ReadInt64(filtre);
  FDomaineFiltre = TypeDomaine::DepuisValeur(static_cast<uint64_t>(filtre));
  int32_t nombre = 0;
  AFormatter->ReadInteger(nombre);
  // Each vector takes 53 Cardinals: a count the rest of the stream cannot hold allocates nothing.
  constexpr int64_t TailleVecteur = 4 * (TVecteurSemaineCardinal::NombreSemaines + 1);
  // The product is made in 64 bits, so a huge count cannot wrap round and pass. With 52 weeks a
  // vector takes 212 bytes: a count of 3 needs 636 bytes still to be read.
  if (nombre < 0 || static_cast<int64_t>(nombre) * TailleVecteur > OctetsRestants(AFormatter))
    throw EReadError(MsgErreurLectureFlux);
  for (int32_t k = 0; k < nombre; ++k) {
    uint32_t relation = 0;
    AFormatter->ReadCardinal(relation);
    // Tested before the `[]` below, which would return the existing vector and let the second one
    // overwrite it silently.
    if (FVecteurs.count(relation)) throw EReadError(MsgErreurLectureFlux);
    TVecteurSemaineCardinal& vecteur = FVecteurs[relation];
    for (int w = 1; w <= TVecteurSemaineCardinal::NombreSemaines; ++w) {
      uint32_t valeur = 0;
      AFormatter->ReadCardinal(valeur);
      vecteur.AffecterSurDomaine(TypeDomaine::DeSemaine(w), valeur);
    }
  }
}

}  // namespace nv

NV_SERIALISABLE(nv::TSubstitutionRessources)
