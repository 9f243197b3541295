// Next school year's forecast seen from the model.
#include "engine/domain/previsionnel.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/extensions.h"
#include "engine/domain/acces_articles.h"
#include "engine/domain/eleves_mef.h"
#include "engine/domain/internal/previsionnel_outils.h"
#include "engine/domain/matieres_fiche_cours.h"
#include "engine/domain/outil_duree.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/relations_mef_gep.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"

namespace nv {

using namespace previsionnel;

namespace {

// The largest 32-bit value, so the first size met replaces it in a std::min. A result still equal
// to it means that nothing was read. The service functions turn it into 0, while
// TStructurePRV::EffectifParClasse and EffectifParGroupe hand it out as it is.
constexpr uint32_t AucunMinimum = 4294967295u;

// Gives the establishment's duration for one genre of hours. The class duration also answers for a
// genre outside the two named. Callers compare the result with zero, to know whether the relation
// has hours of that genre at all.
TypeDuree DureeEtablissementDuGenre(const TypeRelationMatiereMEF& ARelation, TypeGenreDureePrev AGenre) {
  switch (AGenre) {
    case TypeGenreDureePrev::gdpDedoublee: return ARelation.DureeDedoubleeEtablissement;
    case TypeGenreDureePrev::gdpReduite: return ARelation.DureeReduiteEtablissement;
    default: return ARelation.DureeClasseEtablissement;
  }
}

// Visits the numbers with ATable on each (numbers gone meanwhile skipped).
template <class TTable>
bool Visiter(TTable& ATable, const TCardinalDynArray& ANumeros, const TRoutineParcoursPrevisionnel& ARoutine,
             void* ADonnees) {
  // The list is fixed before the walk starts, so a routine that adds or removes rows does not
  // change which numbers are tried.
  for (uint32_t numero : ANumeros) {
    // The move comes before the call because the routine receives only ADonnees: it finds the
    // visited row by reading the table's current position.
    if (!ATable.AccederParNumero(numero)) continue;
    if (ARoutine(ADonnees)) return true;
  }
  return false;
}

}  // namespace

namespace {

// What the base's own tables tell of the subject-MEF relations, when the national exchanges have registered nothing:
// the MEFs of the relations of a service's ancestor or of a subject, and the rule of a relation's structure link.
class TRelationsMEFDesTables : public TObjetInterfacable, public virtual IRelationsMEFPrevisionnel {
  NV_CLASSE(TRelationsMEFDesTables, TObjetInterfacable)
 public:
  TRelationsMEFDesTables() : TObjetInterfacable(true) {}
  // Goes from the service to its ancestor, from there to the linked relations, then to the MEF of
  // each. A MEF reached through several relations appears once, and a missing table gives an empty
  // set.
  EnsembleCardinal EnsembleMEFsDeServicePrevNumeroParAncetre(TBaseXiZYV& ABase, uint32_t AService) override {
    EnsembleCardinal mefs;
    if (!ABase.FServicePrevisionnel || !ABase.FRelationServicePrevisionnelMatiereMEF || !ABase.FRelationMatiereMEF)
      return mefs;
    // The links are looked up under the ancestor's number, so a service derived from another one
    // answers with its ancestor's MEFs.
    const uint32_t ancetre = ABase.FServicePrevisionnel->NumeroAncetre(AService);
    for (uint32_t r :
         ABase.FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(ancetre))
      if (const auto* relation = ABase.FRelationMatiereMEF->GetArticle(r)) mefs.Add(relation->FContenu.NumeroMEF);
    return mefs;
  }
  // Reads the subject's relations directly, whatever service uses them. A relation number that no
  // longer has a row is passed over.
  EnsembleCardinal EnsembleMEFsDeMatiereNumero(TBaseXiZYV& ABase, uint32_t AMatiere) override {
    EnsembleCardinal mefs;
    if (!ABase.FRelationMatiereMEF) return mefs;
    for (uint32_t r : ABase.FRelationMatiereMEF->NumerosArticlesDeMatiereNumero(AMatiere))
      if (const auto* relation = ABase.FRelationMatiereMEF->GetArticle(r)) mefs.Add(relation->FContenu.NumeroMEF);
    return mefs;
  }
  bool DoitAvoirUneRelationStructureMatiereMEF(TBaseXiZYV& ABase, uint32_t ARelation) override {
    return TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(ABase, ARelation);
  }

 protected:
  // Offers the forecast interface first, then whatever the base class knows. Without the first
  // test a query for IRelationsMEFPrevisionnel would not be answered by this class itself.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IRelationsMEFPrevisionnel>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

// Looks for the provider in the extension dictionary by its interface identifier. The result can
// be null, so a caller tests it or goes through RelationsMEFEnregistreesOuDesTables.
IPtr<IRelationsMEFPrevisionnel> GetRelationsMEFPrevisionnel() {
  return Supports<IRelationsMEFPrevisionnel>(
      TSingletonDictionnaireExtensions::GetExtension(IRelationsMEFPrevisionnel::IID));
}

// A registered provider wins. Otherwise a new table-reading object is made at each call and
// belongs to the pointer returned; it keeps no data of its own, so nothing has to be shared
// between calls.
IPtr<IRelationsMEFPrevisionnel> RelationsMEFEnregistreesOuDesTables() {
  if (IPtr<IRelationsMEFPrevisionnel> enregistrees = GetRelationsMEFPrevisionnel()) return enregistrees;
  return IPtr<IRelationsMEFPrevisionnel>(static_cast<IRelationsMEFPrevisionnel*>(Creer<TRelationsMEFDesTables>()));
}

// --- Forecast classes ---

uint32_t TClassePrev::NumeroNiveau(TBaseXiZYV& ABase, uint32_t ANumero) {
  // A class not found gives 0, which EnsembleClassesPrevDuNiveau takes as "all levels". Test for 0
  // before passing this result on, or a missing class widens the question to the whole table.
  const auto* classe = Article(ABase.FClassePrev, ANumero);
  return classe ? classe->FContenu.NumeroNiveau : 0;
}

std::string TClassePrev::StrNom(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* classe = Article(ABase.FClassePrev, ANumero);
  return classe ? classe->FContenu.Nom : std::string();
}

std::string TClassePrev::StrNiveau(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* classe = Article(ABase.FClassePrev, ANumero);
  return classe ? StrLibelleNiveauNumero(ABase, classe->FContenu.NumeroNiveau) : std::string();
}

uint32_t TClassePrev::Effectif(TBaseXiZYV& ABase, uint32_t ANumero) {
  return ABase.FRelationClassePrevMef ? ABase.FRelationClassePrevMef->EffectifDeLaClassePrevNumero(ANumero) : 0;
}

// Level 0 selects the classes of all levels, another number those of that level alone.
EnsembleCardinal TClassePrev::EnsembleClassesPrevDuNiveau(TBaseXiZYV& ABase, uint32_t ANumeroNiveau) {
  EnsembleCardinal classes;
  if (!ABase.FClassePrev) return classes;
  // The table's empty article has a number like the others, and it is removed whichever list was
  // taken, so that counts and displays hold real classes only.
  const uint32_t vide = ABase.FClassePrev->NumeroArticleVide();
  const TCardinalDynArray numeros = ANumeroNiveau == 0
                                        ? ABase.FClassePrev->NumerosArticles()
                                        : ABase.FClassePrev->NumerosArticlesDeNiveauNumero(ANumeroNiveau);
  for (uint32_t numero : numeros)
    if (numero != vide) classes.Add(numero);
  return classes;
}

// Counts the set above, so the same conventions apply: level 0 counts the classes of all levels,
// and the empty article is not counted.
uint32_t TClassePrev::NombreClassesPrevNiveauNumero(TBaseXiZYV& ABase, uint32_t ANumeroNiveau) {
  return static_cast<uint32_t>(EnsembleClassesPrevDuNiveau(ABase, ANumeroNiveau).Count());
}

// Sorts by name without comparing strings: each number becomes its rank in the name index, the set
// orders the ranks, and each rank is turned back into a number. With classes 7, 3 and 7 at ranks
// 2, 1 and 2, the set holds 1 and 2, and the text names class 3, then class 7 once.
std::string TClassePrev::StrNomsParRangNom(TBaseXiZYV& ABase, const TCardinalDynArray& ANumeros,
                                           const std::string& ASeparateur) {
  if (!ABase.FClassePrev) return {};
  TXiClassePrev& classes = *ABase.FClassePrev;
  EnsembleCardinal rangs;
  // Numbers without a row are dropped here, before the index is asked for a rank they do not have.
  for (uint32_t numero : ANumeros)
    if (classes.Existe(numero)) rangs.Add(classes.FIndexParNom->RangDuNumero(numero));
  std::string texte;
  // A flag, not a test on the text being empty: a first class with an empty name must still be
  // followed by a separator.
  bool premier = true;
  for (uint32_t rang : rangs.ToArray()) {
    if (!premier) texte += ASeparateur;
    premier = false;
    texte += StrNom(ABase, classes.FIndexParNom->NumeroDuRang(rang));
  }
  return texte;
}

// --- Forecast services ---

uint32_t TServicePrevisionnel::Niveau(TBaseXiZYV& ABase, uint32_t ANumero) {
  // Follows the service to its class and the class to its level. Either one missing gives 0.
  const auto* service = Article(ABase.FServicePrevisionnel, ANumero);
  return service ? TClassePrev::NumeroNiveau(ABase, service->FContenu.NumeroClassePrev) : 0;
}

EnsembleCardinal TServicePrevisionnel::EnsembleServicesDeClassePrevNumero(TBaseXiZYV& ABase,
                                                                          uint32_t ANumeroClassePrev) {
  return ABase.FServicePrevisionnel
             ? Ensemble(ABase.FServicePrevisionnel->NumerosArticlesDeClassePrevNumero(ANumeroClassePrev))
             : EnsembleCardinal();
}

// Keeps, among the services linked to the relation, those that the link table judges to conform to
// it. The count returned is the size of the array.
uint32_t TServicePrevisionnel::RemplirTableauDeServicesPourModificationRelationMatiereMEFNumero(
    TBaseXiZYV& ABase, TCardinalDynArray& ATableau, uint32_t ANumeroRelation) {
  // Emptied before the table is tested, so the caller never keeps numbers from an earlier call,
  // even when the answer is 0.
  ATableau.clear();
  if (!ABase.FRelationServicePrevisionnelMatiereMEF) return 0;
  TXiRelationServicePrevisionnelMatiereMEF& liens = *ABase.FRelationServicePrevisionnelMatiereMEF;
  for (uint32_t service : liens.NumerosServicePrevsDeRelationMatiereMEFNumero(ANumeroRelation))
    if (liens.LeServiceEstConformeALaRelationMatiereMefNumero(service, ANumeroRelation)) ATableau.push_back(service);
  return static_cast<uint32_t>(ATableau.size());
}

// The smallest group size among the relations of the service's ancestor: sizes 24, 18 and 20 give
// 18. The result 0 covers a missing table, an unknown service and no readable relation, but also a
// relation whose own size is 0.
uint32_t TServicePrevisionnel::ValeurEffectifReduit(TBaseXiZYV& ABase, uint32_t ANumero) {
  if (!ABase.FServicePrevisionnel || !ABase.FRelationServicePrevisionnelMatiereMEF || !ABase.FRelationMatiereMEF ||
      !ABase.FServicePrevisionnel->Existe(ANumero))
    return 0;
  // As for the MEFs above, the relations are linked to the ancestor, so a derived service is
  // judged on the ancestor's links.
  const uint32_t ancetre = ABase.FServicePrevisionnel->NumeroAncetre(ANumero);
  uint32_t minimum = AucunMinimum;
  for (uint32_t r :
       ABase.FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(ancetre))
    if (const auto* relation = ABase.FRelationMatiereMEF->GetArticle(r))
      minimum = std::min(minimum, relation->FContenu.EffectifParGroupe);
  return minimum == AucunMinimum ? 0 : minimum;
}

// The smallest class size among the MEFs of the service. The ancestor is not looked up here: the
// provider does it, as the name of its method says.
uint32_t TServicePrevisionnel::ValeurEffectifClasseMEF(TBaseXiZYV& ABase, uint32_t ANumero) {
  // Only a registered provider is asked. The fallback on the tables is not used here, so without a
  // registration the answer is 0.
  IPtr<IRelationsMEFPrevisionnel> relations = GetRelationsMEFPrevisionnel();
  if (!relations || !ABase.FMEF) return 0;
  uint32_t minimum = AucunMinimum;
  for (uint32_t m : relations->EnsembleMEFsDeServicePrevNumeroParAncetre(ABase, ANumero).ToArray())
    if (const auto* mef = ABase.FMEF->GetArticle(m)) minimum = std::min(minimum, mef->FContenu.EffectifParClasse);
  return minimum == AucunMinimum ? 0 : minimum;
}

// The size of the class the service belongs to, as opposed to the two limits above, which come
// from the relations and the MEFs.
uint32_t TServicePrevisionnel::ValeurEffectifClasse(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* service = Article(ABase.FServicePrevisionnel, ANumero);
  return service ? TClassePrev::Effectif(ABase, service->FContenu.NumeroClassePrev) : 0;
}

std::string TServicePrevisionnel::StrClassePrev(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* service = Article(ABase.FServicePrevisionnel, ANumero);
  return service ? TClassePrev::StrNom(ABase, service->FContenu.NumeroClassePrev) : std::string();
}

std::string TServicePrevisionnel::StrMatiere(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* service = Article(ABase.FServicePrevisionnel, ANumero);
  return service ? TMatiere::StrLibelle(ABase, service->FContenu.NumeroMatiere) : std::string();
}

std::string TServicePrevisionnel::StrDureeDuGenre(TBaseXiZYV& ABase, uint32_t ANumero, TypeGenreDureePrev AGenre) {
  const auto* service = Article(ABase.FServicePrevisionnel, ANumero);
  if (!service) return {};
  switch (AGenre) {
    case TypeGenreDureePrev::gdpClasse: return TOutilDuree::DureeEnChaine(service->FContenu.DureeClasse);
    case TypeGenreDureePrev::gdpDedoublee: return TOutilDuree::DureeEnChaine(service->FContenu.DureeDedoublee);
    case TypeGenreDureePrev::gdpReduite: return TOutilDuree::DureeEnChaine(service->FContenu.DureeReduite);
  }
  // Reached when the genre is none of the three values of the switch; it then reads as an empty
  // text, like a missing service.
  return {};
}

// The duration is worked out from the whole row by TXiServicePrevisionnel::Duree, where
// StrDureeDuGenre shows one stored field.
std::string TServicePrevisionnel::StrDureeEleve(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* service = Article(ABase.FServicePrevisionnel, ANumero);
  return service ? TOutilDuree::DureeEnChaine(TXiServicePrevisionnel::Duree(service->FContenu)) : std::string();
}

uint32_t TRelationStructureServiceClassePrev::NumeroRelationStructureServiceClassePrevParStructureEtService(
    TBaseXiZYV& ABase, uint32_t AStructure, uint32_t AService) {
  return ABase.FRelationStructureServiceClassePrev
             ? ABase.FRelationStructureServiceClassePrev
                   ->NumeroArticleDeRelationsStructureServiceClasseParStructureEtService(AStructure, AService)
             : 0;
}

// "First" is the order in which the link table lists the services, with no sorting here. A
// structure without services gives 0.
uint32_t TRelationStructureServiceClassePrev::NumeroPremierServicePrevDeStructureNumero(TBaseXiZYV& ABase,
                                                                                        uint32_t AStructure) {
  if (!ABase.FRelationStructureServiceClassePrev) return 0;
  const TCardinalDynArray services =
      ABase.FRelationStructureServiceClassePrev->NumerosServicesDeStructureNumero(AStructure);
  return services.empty() ? 0 : services.front();
}

// Finds the first link of the relation whose structure has the genre asked. Both outputs are set
// to 0 at the start, so on false they hold 0 and not values from an earlier call.
bool TRelationStructureMatiereMEF::ExisteStructurePRVConformeAvecRelationMatiereMEFNumero(
    TBaseXiZYV& ABase, uint32_t ARelation, TypeGenreDureePrev AGenre, uint32_t& ALien, uint32_t& AStructure) {
  ALien = 0;
  AStructure = 0;
  const auto* relation = Article(ABase.FRelationMatiereMEF, ARelation);
  if (!relation || !ABase.FRelationStructureMatiereMEF || !ABase.FStructurePRV) return false;
  // The relation must have hours of this genre before its links are looked at. A relation with a
  // reduced duration of zero gives false for gdpReduite, even when it is linked to a reduced
  // structure.
  if (!(DureeEtablissementDuGenre(relation->FContenu, AGenre) > TypeDuree{})) return false;
  TXiRelationStructureMatiereMEF& liens = *ABase.FRelationStructureMatiereMEF;
  for (uint32_t lien : liens.NumerosArticlesDeRelationMatiereMEFNumero(ARelation)) {
    // The link's number has just been listed by this same table, so its row is read directly; the
    // structure belongs to another table and is tested below.
    const uint32_t structure = liens.GetArticle(lien)->FContenu.NumeroStructure;
    const auto* article = ABase.FStructurePRV->GetArticle(structure);
    if (article && article->FContenu.GenreDuree == AGenre) {
      ALien = lien;
      AStructure = structure;
      return true;
    }
  }
  return false;
}

// Gives the numbers of the links themselves; EnsembleStructurePRVDeRelationMatiereMEFNumero gives
// the structures at their other end. The two kinds of number must not be mixed.
EnsembleCardinal TRelationStructureMatiereMEF::EnsembleRelationsDeRelationMatiereMEFNumero(TBaseXiZYV& ABase,
                                                                                           uint32_t ARelation) {
  return ABase.FRelationStructureMatiereMEF
             ? Ensemble(ABase.FRelationStructureMatiereMEF->NumerosArticlesDeRelationMatiereMEFNumero(ARelation))
             : EnsembleCardinal();
}

EnsembleCardinal TRelationStructureMatiereMEF::EnsembleStructurePRVDeRelationMatiereMEFNumero(TBaseXiZYV& ABase,
                                                                                              uint32_t ARelation) {
  return ABase.FRelationStructureMatiereMEF
             ? Ensemble(ABase.FRelationStructureMatiereMEF->NumerosStructuresDeRelationMatiereMEFNumero(ARelation))
             : EnsembleCardinal();
}

// Asks for the links of the service number given, without going up to its ancestor as
// ValeurEffectifReduit does.
EnsembleCardinal
TRelationServicePrevisionnelMatiereMEF::EnsembleRelationsServicePrevisionnelMatiereMEFDeServicePrevNumero(
    TBaseXiZYV& ABase, uint32_t AService) {
  return ABase.FRelationServicePrevisionnelMatiereMEF
             ? Ensemble(ABase.FRelationServicePrevisionnelMatiereMEF->NumerosArticlesDeServicePrevNumero(AService))
             : EnsembleCardinal();
}

// Lists the structure's discipline links of one genre in the order of their rank, and returns how
// many there are. The array is emptied first, also when the table is missing.
uint32_t TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
    TBaseXiZYV& ABase, uint32_t AStructure, TypeGenreStructure AGenre, TCardinalDynArray& ATableau) {
  ATableau.clear();
  if (!ABase.FRelationDisciplineStructurePRV) return 0;
  std::vector<std::pair<uint32_t, uint32_t>> parRang;  // (rank, link)
  for (uint32_t lien : ABase.FRelationDisciplineStructurePRV->NumerosArticlesDeStructureNumero(AStructure)) {
    const auto* article = Article(ABase.FRelationDisciplineStructurePRV, lien);
    if (article && article->FContenu.GenreStructure == AGenre)
      parRang.emplace_back(article->FContenu.IndiceStructure, lien);
  }
  // Pairs compare by rank, then by link number, so equal ranks still come out in a fixed order.
  // The pairs (2, 10), (1, 14) and (1, 12) give the links 12, 14, 10.
  std::sort(parRang.begin(), parRang.end());
  for (const auto& [rang, lien] : parRang) ATableau.push_back(lien);
  return static_cast<uint32_t>(ATableau.size());
}

// Takes the links of all genres, without the order by rank that the array above gives.
EnsembleCardinal TRelationDisciplineStructurePRV::EnsembleRelationsDisciplineStructurePRVDeStructurePRVNumero(
    TBaseXiZYV& ABase, uint32_t AStructure) {
  return ABase.FRelationDisciplineStructurePRV
             ? Ensemble(ABase.FRelationDisciplineStructurePRV->NumerosArticlesDeStructureNumero(AStructure))
             : EnsembleCardinal();
}

uint32_t TStructurePRV::NombreStructureDuGenre(TBaseXiZYV& ABase, uint32_t ANumero, TypeGenreStructure AGenre) {
  return ABase.FStructurePRV ? ABase.FStructurePRV->NombreStructureDuGenre(ANumero, AGenre) : 0;
}

// Adds up the pupils of the relations linked to the structure, keeping those that have hours of
// the structure's own genre. For a class structure with relations of 30 and 12 pupils, the second
// having no class duration, the total is 30.
uint32_t TStructurePRV::Effectif(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* structure = Article(ABase.FStructurePRV, ANumero);
  if (!structure || !ABase.FRelationStructureMatiereMEF || !ABase.FRelationMatiereMEF) return 0;
  uint32_t total = 0;
  for (uint32_t r : ABase.FRelationStructureMatiereMEF->NumerosRelationsMatiereMEFDeStructureNumero(ANumero)) {
    const auto* relation = ABase.FRelationMatiereMEF->GetArticle(r);
    if (relation && DureeEtablissementDuGenre(relation->FContenu, structure->FContenu.GenreDuree) > TypeDuree{})
      total += relation->FContenu.Effectif;
  }
  return total;
}

// The smallest class size among the MEFs of the structure. With no table or no MEF it returns
// 4294967295, not 0 as the service functions do, so a caller must test for that value before
// showing it or computing with it.
uint32_t TStructurePRV::EffectifParClasse(TBaseXiZYV& ABase, uint32_t ANumero) {
  uint32_t minimum = AucunMinimum;
  if (!ABase.FRelationStructureMatiereMEF || !ABase.FMEF) return minimum;
  for (uint32_t m : ABase.FRelationStructureMatiereMEF->NumerosMEFDeStructurePRVNumero(ANumero))
    if (const auto* mef = ABase.FMEF->GetArticle(m)) minimum = std::min(minimum, mef->FContenu.EffectifParClasse);
  return minimum;
}

// The same search on group sizes, which are read from the relations and not from the MEFs. It
// gives the same 4294967295 when nothing is found.
uint32_t TStructurePRV::EffectifParGroupe(TBaseXiZYV& ABase, uint32_t ANumero) {
  uint32_t minimum = AucunMinimum;
  if (!ABase.FRelationStructureMatiereMEF || !ABase.FRelationMatiereMEF) return minimum;
  for (uint32_t r : ABase.FRelationStructureMatiereMEF->NumerosRelationsMatiereMEFDeStructureNumero(ANumero))
    if (const auto* relation = ABase.FRelationMatiereMEF->GetArticle(r))
      minimum = std::min(minimum, relation->FContenu.EffectifParGroupe);
  return minimum;
}

// True when at least one MEF that has the subject is at the structure's level. The level is read
// from structure ANumero and the subject from the row the structure table stands on, so the answer
// depends on that position as well as on the arguments.
bool TStructurePRV::NiveauStructurePRVConforme(TBaseXiZYV& ABase, uint32_t ANumero,
                                               IRelationsMEFPrevisionnel* ARelations) {
  const auto* structure = Article(ABase.FStructurePRV, ANumero);
  const auto* courante = Courant(ABase.FStructurePRV);
  // A caller that asks about many structures can pass its provider; with null one is looked up, or
  // created, at each call.
  IPtr<IRelationsMEFPrevisionnel> relations =
      ARelations ? IPtr<IRelationsMEFPrevisionnel>(ARelations) : RelationsMEFEnregistreesOuDesTables();
  if (!structure || !courante || !relations || !ABase.FMEF) return false;
  for (uint32_t m : relations->EnsembleMEFsDeMatiereNumero(ABase, courante->FContenu.NumeroMatiere).ToArray()) {
    const auto* mef = ABase.FMEF->GetArticle(m);
    if (mef && mef->FContenu.NumeroNiveau == structure->FContenu.NumeroNiveau) return true;
  }
  return false;
}

// --- Walks ---

bool ParcoursAlignementsMatiereDeAlignementPrev(TBaseXiZYV& ABase, uint32_t AAlignement,
                                                const TRoutineParcoursPrevisionnel& ARoutine, void* ADonnees) {
  if (!ABase.FAlignementMatierePrevisionnel) return false;
  TXiAlignementMatierePrevisionnel& alignements = *ABase.FAlignementMatierePrevisionnel;
  // The numbers are taken before the table moves, then the position is saved, then the visit
  // starts. The guard must come before Visiter, or it would keep a position the walk has already
  // changed.
  const TCardinalDynArray numeros = alignements.NumerosArticlesDAlignementPrevNumero(AAlignement);
  TSauvegardeCourants sauvegarde{&alignements};
  return Visiter(alignements, numeros, ARoutine, ADonnees);
}

bool ParcoursServicesDeAlignementMatiere(TBaseXiZYV& ABase, uint32_t AAlignementMatiere,
                                         const TRoutineParcoursPrevisionnel& ARoutine, void* ADonnees) {
  // Number 0 on a service means that it has no subject alignment. Without this test the walk would
  // be asked for the services that are not aligned at all.
  if (!ABase.FServicePrevisionnel || AAlignementMatiere == 0) return false;
  TXiServicePrevisionnel& services = *ABase.FServicePrevisionnel;
  const TCardinalDynArray numeros = services.NumerosArticlesDAlignementMatiereNumero(AAlignementMatiere);
  TSauvegardeCourants sauvegarde{&services};
  return Visiter(services, numeros, ARoutine, ADonnees);
}

// Nests two walks: the subject alignments of the alignment, then the services of each. While the
// routine runs, both tables stand on the visited rows. The inner answer is returned to the outer
// walk, so a stop ends both: with services 4 and 5 under one subject and 9 under the next, a stop
// on 5 means 9 is not visited.
bool ParcoursServicesDeAlignementPrev(TBaseXiZYV& ABase, uint32_t AAlignement,
                                      const TRoutineParcoursPrevisionnel& ARoutine, void* ADonnees) {
  return ParcoursAlignementsMatiereDeAlignementPrev(
      ABase, AAlignement,
      [&](void* ADonneesRoutine) {
        // Visiter has just placed the table on the subject alignment, so its current number is the
        // one to go through. It is read at each call for that reason.
        return ParcoursServicesDeAlignementMatiere(ABase, ABase.FAlignementMatierePrevisionnel->NumArticleCourant(),
                                                   ARoutine, ADonneesRoutine);
      },
      ADonnees);
}

bool ParcoursServicesDeAlignementPrevCourant(TBaseXiZYV& ABase, const TRoutineParcoursPrevisionnel& ARoutine,
                                             void* ADonnees) {
  return ABase.FAlignementPrevisionnel &&
         ParcoursServicesDeAlignementPrev(ABase, ABase.FAlignementPrevisionnel->NumArticleCourant(), ARoutine,
                                          ADonnees);
}

// A course stands either for a whole alignment or for one service, and the alignment is looked at
// first. The course table is not moved, so the routine can still read the current course.
bool ParcoursServicesDuCoursPrevisionnelCourant(TBaseXiZYV& ABase, const TRoutineParcoursPrevisionnel& ARoutine,
                                                void* ADonnees) {
  const auto* cours = Courant(ABase.FCoursPrevisionnel);
  if (!cours || !ABase.FServicePrevisionnel) return false;
  if (cours->FContenu.NumeroAlignementPrev != 0)
    return ParcoursServicesDeAlignementPrev(ABase, cours->FContenu.NumeroAlignementPrev, ARoutine, ADonnees);
  TSauvegardeCourants sauvegarde{ABase.FServicePrevisionnel};
  // A list of one number gives the single service the same treatment as the others, including
  // being skipped when it has no row.
  return Visiter(*ABase.FServicePrevisionnel, {cours->FContenu.NumeroServicePrev}, ARoutine, ADonnees);
}

// Goes up from the current service to its subject alignment and then to the alignment, and walks
// the services below. The starting service is not filtered out: a routine that wants only the
// others must exclude it. A service with no alignment gives false and the routine is not called.
bool ParcoursServicesAlignesDuServiceCourant(TBaseXiZYV& ABase, const TRoutineParcoursPrevisionnel& ARoutine,
                                             void* ADonnees) {
  const auto* service = Courant(ABase.FServicePrevisionnel);
  if (!service || service->FContenu.NumeroAlignementMatiere == 0 || !ABase.FAlignementMatierePrevisionnel ||
      !ABase.FAlignementPrevisionnel)
    return false;
  const auto* alignementMatiere =
      ABase.FAlignementMatierePrevisionnel->GetArticle(service->FContenu.NumeroAlignementMatiere);
  if (!alignementMatiere) return false;
  // Copied before the tables move, so the alignment visited does not depend on the current
  // position any more.
  const uint32_t alignement = alignementMatiere->FContenu.NumeroAlignementPrev;
  TSauvegardeCourants sauvegarde{ABase.FAlignementMatierePrevisionnel, ABase.FAlignementPrevisionnel};
  ABase.FAlignementMatierePrevisionnel->AccederParNumero(service->FContenu.NumeroAlignementMatiere);
  // The alignment table stays on this row for the whole walk, so the routine can read the
  // alignment as the current one. The subject alignment table, placed just above, is moved again
  // by the walk.
  ABase.FAlignementPrevisionnel->AccederParNumero(alignement);
  return ParcoursServicesDeAlignementPrev(ABase, alignement, ARoutine, ADonnees);
}

// The structure's links give the relation numbers, then the relation table itself is moved. The
// link table is not placed on the matching link, so the routine reads the relation and not the
// link.
bool ParcoursRelationsMatiereMEFDeStructure(TBaseXiZYV& ABase, uint32_t AStructure,
                                            const TRoutineParcoursPrevisionnel& ARoutine, void* ADonnees) {
  if (!ABase.FRelationStructureMatiereMEF || !ABase.FRelationMatiereMEF) return false;
  const TCardinalDynArray relations =
      ABase.FRelationStructureMatiereMEF->NumerosRelationsMatiereMEFDeStructureNumero(AStructure);
  TSauvegardeCourants sauvegarde{ABase.FRelationMatiereMEF};
  return Visiter(*ABase.FRelationMatiereMEF, relations, ARoutine, ADonnees);
}

bool ParcoursRelationsMatiereMEFDeStructureCourante(TBaseXiZYV& ABase, const TRoutineParcoursPrevisionnel& ARoutine,
                                                    void* ADonnees) {
  return ABase.FStructurePRV &&
         ParcoursRelationsMatiereMEFDeStructure(ABase, ABase.FStructurePRV->NumArticleCourant(), ARoutine, ADonnees);
}

// Counts the numbers listed without moving a table. A number without a row is counted here but
// skipped by the walk, so the routine may be called fewer times than this count.
uint32_t NombreRelationsMatiereMEFDeStructureCourante(TBaseXiZYV& ABase) {
  if (!ABase.FStructurePRV || !ABase.FRelationStructureMatiereMEF) return 0;
  return static_cast<uint32_t>(
      ABase.FRelationStructureMatiereMEF
          ->NumerosRelationsMatiereMEFDeStructureNumero(ABase.FStructurePRV->NumArticleCourant())
          .size());
}

IPtr<IServiceRelationStructureMatiereMEF> GetServiceRelationStructureMatiereMEF(TBaseXiZYV& ABase) {
  return ABase.GetService<IServiceRelationStructureMatiereMEF>();
}

// Creates one link through the base's service. True means that the service was there and threw no
// standard exception; an exception of another type is not caught.
bool CreerRelationStructureMatiereMEF(TBaseXiZYV& ABase, uint32_t AStructure, uint32_t ARelation) {
  IPtr<IServiceRelationStructureMatiereMEF> service = GetServiceRelationStructureMatiereMEF(ABase);
  if (!service) return false;
  uint32_t cree = 0;
  try {
    service->Creer(AStructure, ARelation, cree);
  } catch (const std::exception&) {
    return false;
  }
  // Leaves the link table on the new link, unlike the walks, which save their position: a caller
  // that needs the former row must save it itself. When the service gives back 0, the table is not
  // moved but the answer is still true.
  if (ABase.FRelationStructureMatiereMEF && cree != 0) ABase.FRelationStructureMatiereMEF->AccederParNumero(cree);
  return true;
}

bool DetacherStructuresDeRelationsStructureMatiereMEF(TBaseXiZYV& ABase, const TCardinalDynArray& ALiens) {
  // Nothing to detach is a success, decided before the service is looked for, so it is true even
  // on a base without that service.
  if (ALiens.empty()) return true;
  IPtr<IServiceRelationStructureMatiereMEF> service = GetServiceRelationStructureMatiereMEF(ABase);
  if (!service) return false;
  try {
    // The option asks the service to go on with the other links after an error, so false can mean
    // that part of them were detached. No result object at all counts as a success.
    IPtr<IResultat> resultat =
        service->DetacherStructureTableau(ALiens, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    return !resultat || !resultat->GetEstUneErreur();
  } catch (const std::exception&) {
    return false;
  }
}

// Links to the structure the relations at its level that have its subject and its election
// modality and that the provider's rule requires to be linked. Nothing is reported to the caller.
void RattacherRelationsMatiereMEFAStructure(TBaseXiZYV& ABase, uint32_t AStructure,
                                            IRelationsMEFPrevisionnel* ARelations) {
  const auto* article = Article(ABase.FStructurePRV, AStructure);
  IPtr<IRelationsMEFPrevisionnel> relations =
      ARelations ? IPtr<IRelationsMEFPrevisionnel>(ARelations) : RelationsMEFEnregistreesOuDesTables();
  if (!article || !ABase.FMEF || !ABase.FRelationMatiereMEF) return;
  // A copy, so the level, subject and modality compared stay the same while links are being
  // created in the loop.
  const TypeStructurePRV structure = article->FContenu;
  TypeMEF masque{};
  // Only the level is filled in the search mask, so the MEFs are found by level alone, whatever
  // their code.
  masque.NumeroNiveau = structure.NumeroNiveau;
  // The MEFs of the structure's level, by code.
  for (uint32_t mef : ABase.FMEF->FIndexParsParNiveauEtCode->TrouverNumeros(masque, 1).ToArray())
    for (uint32_t r : ABase.FRelationMatiereMEF->NumerosArticlesDeMEFNumero(mef)) {
      const TypeRelationMatiereMEF& relation = ABase.FRelationMatiereMEF->GetArticle(r)->FContenu;
      if (relation.NumeroMatiere != structure.NumeroMatiere || relation.ModaliteDElection != structure.Modalite)
        continue;
      // The answer of the creation is not used: a link that fails does not keep the following
      // relations from being tried. After the loop the link table stands on the last link created,
      // if there was one.
      if (relations && relations->DoitAvoirUneRelationStructureMatiereMEF(ABase, r))
        CreerRelationStructureMatiereMEF(ABase, AStructure, r);
    }
}

// Without a weighting table the answer is 0, so 0 must be read as "no neutral weighting known".
uint32_t NumeroPonderationNeutre(TBaseXiZYV& ABase) {
  return ABase.FPonderation ? ABase.FPonderation->NumeroPonderationNeutre() : 0;
}

}  // namespace nv
