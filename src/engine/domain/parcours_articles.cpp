// The traversals' current base, their saving of positions, the occurrences of a resource, the gathering
// of the courses of a subject and the buffers a base keeps for its walks.
#include "engine/domain/parcours_articles.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "kernel/liste_net_bases.h"
#include "kernel/objets_transactionnels.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

// The result is null both for a rank without a base and for a base of another kind, so callers
// must test it.
TBaseXiZYV* BaseZyvDeRang(uint32_t ARang) {
  // varies: a rank of the kernel's list holds a base of any product, or none
  return dynamic_cast<TBaseXiZYV*>(BaseXiDeRang(ARang));
}

TBaseXiZYV* BaseZyvCourante() { return BaseZyvDeRang(RangBaseCourante()); }

TSauvegardeCourants::TSauvegardeCourants(std::initializer_list<TXiCourant*> ATables) {
  // The size is tested before the first save: a constructor that throws does not get its
  // destructor run, so positions already saved would never be restored.
  if (ATables.size() > Capacite) throw std::length_error("TSauvegardeCourants: too many tables");
  for (TXiCourant* table : ATables) {
    if (!table) continue;
    table->SauverCourant();
    // A table is recorded only after its position is saved, so the destructor restores just what
    // was saved; null tables are skipped and take no slot.
    FTables[FNombre++] = table;
  }
}

// Positions are restored in the reverse of the saving order, so that for a table listed twice the
// later save is undone first.
TSauvegardeCourants::~TSauvegardeCourants() {
  while (FNombre > 0) FTables[--FNombre]->RestaurerCourant();
}

uint32_t NombreOccurrencesRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      // A missing article counts as one occurrence, and so does a stored count of 0, which the
      // maximum raises to 1.
      if (const auto* article = ABase.FProfesseur->GetArticle(ANumero))
        return std::max<uint32_t>(article->FContenu.NombreDoccurences, 1);
      return 1;
    case TypeGenreRessource::Salle:
      if (const auto* article = ABase.FSalle->GetArticle(ANumero))
        return std::max<uint32_t>(article->FContenu.NombreDOccurences, 1);
      return 1;
    default: return 1;
  }
}

namespace parcours_detail {

namespace {

// The walks' buffers of a base (see EmprunterTampon); no transactional state: nothing to back up.
class TTamponsParcours : public TObjetTransactionnel {
  // FTous owns the buffers for the life of the object and FLibres lists those not lent out. Each
  // vector sits behind its own pointer, so a lent reference stays valid when FTous grows.
  NV_CLASSE(TTamponsParcours, TObjetTransactionnel)
 public:
  std::vector<uint32_t>& Emprunter() {
    if (FLibres.empty()) {
      FTous.push_back(std::make_unique<std::vector<uint32_t>>());
      // Room for every buffer to come back without allocating.
      FLibres.reserve(FTous.size());
      return *FTous.back();
    }
    std::vector<uint32_t>* tampon = FLibres.back();
    FLibres.pop_back();
    return *tampon;
  }
  // Clearing empties the buffer but in practice keeps its memory for the next walk. The push
  // cannot allocate, thanks to the room reserved in Emprunter, and noexcept relies on that. A
  // buffer must be returned once only: listed twice, it would be lent to two walks at the same
  // time.
  void Rendre(std::vector<uint32_t>& ATampon) noexcept {
    ATampon.clear();
    FLibres.push_back(&ATampon);
  }

 private:
  std::vector<std::unique_ptr<std::vector<uint32_t>>> FTous;
  std::vector<std::vector<uint32_t>*> FLibres;
};

}  // namespace

// Each call lends a buffer that no other walk holds, so nested walks do not overwrite one another.
// The singleton is obtained here, which is why RendreTampon can look it up without a test.
std::vector<uint32_t>& EmprunterTampon(TBaseXiZYV& ABase) {
  return ABase.ObjetsTransactionnels().Singleton<TTamponsParcours>()->Emprunter();
}

void RendreTampon(TBaseXiZYV& ABase, std::vector<uint32_t>& ATampon) noexcept {
  // The base's buffers exist: this one was taken from them.
  static_cast<TTamponsParcours*>(ABase.ObjetsTransactionnels().Trouver(TTamponsParcours::ClasseStatique()))
      ->Rendre(ATampon);
}

// The sort must come first, because std::unique drops only neighbouring duplicates: {7, 3, 7}
// becomes {3, 7, 7}, then {3, 7}.
TCardinalDynArray Croissants(TCardinalDynArray ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return ANumeros;
}

// Gathers the normal courses from two sources, each switched by its flag: the teacher relations
// bearing the subject, and the courses of the subject itself. With both flags false the result is
// empty.
TCardinalDynArray NumerosCoursDeMatiere(TBaseXiZYV& ABase, uint32_t ANumeroMatiere, bool AAvecCoursDeLaMatiere,
                                        bool AAvecRelations) {
  TCardinalDynArray cours;
  if (AAvecRelations) {
    TypeRelationCoursRessource masque{};
    masque.GenreRessource = TypeGenreRessource::Professeur;
    masque.NumeroMatiere = ANumeroMatiere;
    TypeIter<TypeRelationCoursRessource> iter =
        ABase.FRelationCoursRessource->FIndexParGenreRessourceEtMatiere->InitSearch(masque, 2);
    while (iter.Suivant()) {
      const TypeRelationCoursRessource& relation = iter.FArticle->FContenu;
      // The index keeps matching relations together, so the first one with another genre or
      // subject ends the walk.
      if (relation.GenreRessource != TypeGenreRessource::Professeur || relation.NumeroMatiere != ANumeroMatiere) break;
      const auto* article = ABase.FCours->GetArticle(relation.NumeroCours);
      if (article && article->FContenu.StatutCours == TypeStatutCours::EnseignementNormal)
        cours.push_back(relation.NumeroCours);
    }
  }
  if (AAvecCoursDeLaMatiere) {
    const TCardinalDynArray propres = ABase.FCours->NumerosArticlesDeStatutNormalDeMatiereNumero(ANumeroMatiere);
    cours.insert(cours.end(), propres.begin(), propres.end());
  }
  // A course may have several teacher relations in the subject, or come from both sources; this
  // leaves its number once, in ascending order.
  return Croissants(std::move(cours));
}

void RelationsDuCours(TXiRelationCoursRessource& ARelations, uint32_t ANumeroCours, bool AAvecGenre,
                      TypeGenreRessource AGenre, TNumerosDuParcours& ANumeros) {
  TypeRelationCoursRessource masque{};
  masque.NumeroCours = ANumeroCours;
  masque.GenreRessource = AGenre;
  // The second argument is the number of leading index fields compared: the course alone, or the
  // course and the genre. Without a genre, the AGenre placed in the mask plays no part.
  TypeIter<TypeRelationCoursRessource> iter =
      ARelations.FIndexParCoursEtRessource->InitSearch(masque, AAvecGenre ? 2 : 1);
  while (iter.Suivant()) {
    const TypeRelationCoursRessource& relation = iter.FArticle->FContenu;
    if (relation.NumeroCours != ANumeroCours || (AAvecGenre && relation.GenreRessource != AGenre)) break;
    ANumeros.Ajouter(iter.Numero());
  }
}

// Tells whether the resource is in the child course on the domain, and counts in ANombre the run
// of relations that starts at the one found. ANombre is left untouched when the answer is false.
bool RessourceDansFils(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroFils,
                       const TypeDomaine& ADomaine, uint32_t& ANombre) {
  auto* requetes = ABase.FRequetesRessource;
  if (!requetes) throw std::logic_error("The base has no resource queries");
  uint32_t trouvee = 0;
  if (!requetes->ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(trouvee, AGenre, ANumero, ANumeroFils, ADomaine,
                                                                    false, false, false))
    return false;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  const auto* article = relations.GetArticle(trouvee);
  if (!article) return false;
  // The genre and resource are taken from the relation found, not from the arguments, so the list
  // is the one for the resource that relation names.
  const TCardinalDynArray liste = relations.NumerosArticlesDuCoursDeRessource(
      ANumeroFils, article->FContenu.GenreRessource, article->FContenu.NumeroRessource);
  ANombre = 0;
  for (auto it = std::find(liste.begin(), liste.end(), trouvee); it != liste.end(); ++it) {
    const auto* relation = relations.GetArticle(*it);
    // The product of two domains is their common weeks. The run stops at the first relation
    // sharing none: with a list {4, 9, 12, 15}, 9 found, 12 sharing a week and 15 none, the count
    // is 2.
    if (!relation || (relation->FContenu.DomaineRelation * ADomaine).EstVide()) break;
    ++ANombre;
  }
  return true;
}

}  // namespace parcours_detail

// Uses the number of the table's current article, so the caller must have placed the table on the
// resource first; a genre without a table gives 1.
uint32_t NombreOccurrencesRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre) {
  TXiClientServeur_* table = ABase.TableDuGenreRessource(AGenre);
  return table ? NombreOccurrencesRessource(ABase, AGenre, table->NumArticleCourant()) : 1;
}

}  // namespace nv
