// The old precisions turned into complex-course precisions.
#include "storage/timetable/corrections_anciennes_precisions.h"

#include <string>
#include <vector>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/precisions_cours_complexe.h"
#include "engine/domain/repartiteur_cours_complexe.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_anciennes_precisions.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// Turns the old precisions of simple courses, or their distribution mode, into complex-course
// precisions and splits the courses by them. For each course, ConvertirAnciennesPrecisions first
// empties the relation subjects that merely repeat the course's, then ConvertirPrecisionsDuCours
// builds the precisions, saves them and runs the split. Building starts from defaults and applies
// the old precisions one by one in index order, so the rooms given by earlier ones affect which
// rows later ones take. The table of old precisions may be null, and the callers of this accessor
// test for it.
TXiPrecision* TableAnciennesPrecisions(TBaseXiZYV& ABase) { return ABase.TableDeClasse<TXiPrecision>(); }

// The old precisions of a course, in the order of the (course, genre, resource, teacher) index.
std::vector<uint32_t> AnciennesPrecisionsDuCours(TXiPrecision& ATable, uint32_t ACours) {
  TypePrecision masque{};
  masque.NumeroCours = ACours;
  ListeCardinal numeros;
  // The 1 limits the comparison to the first part of the key, the course, so the other fields of
  // the mask play no part.
  ATable.FIndexParCoursRessourceEtProf->TrouverNumeros_(&masque, 1, numeros);
  std::vector<uint32_t> lignes;
  for (uint32_t n : numeros) lignes.push_back(n);
  return lignes;
}

// The one call of the direct relation service this conversion makes: the subject of a relation (the
// precision set 1 names the subject only; the other values go with it as the service takes them).
void ModifierPrecisionDeRelationViaServiceRessourceCoursDirect(TBaseXiZYV& ABase, uint32_t ARelation,
                                                               TypePrecisionsRelation APrecisions, uint32_t AMatiere,
                                                               uint32_t AAlternance, uint32_t APonderation,
                                                               const std::string& ANomGroupe) {
  // A missing service raises here, and ConvertirAnciennesPrecisions does not catch it: the whole
  // conversion stops, unlike a failure while building one course's precisions.
  IPtr<IServiceRessourceCoursDirect> service = ABase.GetService<IServiceRessourceCoursDirect>();
  if (!service) throw Exception("Service des relations de cours absent");
  service->ModifierPrecisionDeRelation(ARelation, APrecisions, AMatiere, AAlternance, APonderation, ANomGroupe);
}

}  // namespace

// ANiveau is the number of leading key parts compared: 1 finds every relation of the course and
// disregards the genre and resource passed, 3 finds only the rows of that resource in the course.
// The result is a separate vector, so callers can modify relations while walking it.
std::vector<uint32_t> RelationsDeCle(TBaseXiZYV& ABase, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                                     int32_t ANiveau) {
  TypeRelationCoursRessource masque{};
  masque.NumeroCours = ACours;
  masque.GenreRessource = AGenre;
  masque.NumeroRessource = ARessource;
  ListeCardinal numeros;
  ABase.FRelationCoursRessource->FIndexParCoursEtRessource->TrouverNumeros_(&masque, ANiveau, numeros);
  std::vector<uint32_t> lignes;
  for (uint32_t n : numeros) lignes.push_back(n);
  return lignes;
}

// The base and the map of modes are borrowed, not copied, and must outlive this object. The map
// may be null.
TConversionAnciennesPrecisions::TConversionAnciennesPrecisions(TBaseXiZYV& ABase,
                                                               const TModesRepartitionCharges* AModesCharges)
    : FBase(ABase), FModesCharges(AModesCharges) {}

// A mode supplied in the map wins over the one stored in the course, even when it is Aucun. A
// course that is in neither place counts as Aucun.
TypeModeRepartition TConversionAnciennesPrecisions::ModeRepartitionCharge(uint32_t ACours) const {
  if (FModesCharges) {
    const auto trouve = FModesCharges->find(ACours);
    if (trouve != FModesCharges->end()) return trouve->second;
  }
  const auto* cours = FBase.FCours->GetArticle(ACours);
  return cours ? cours->FContenu.ModeRepartition : TypeModeRepartition::Aucun;
}

TypeModeRepartitionCours TConversionAnciennesPrecisions::ModeDecoupage(TypeModeRepartition AMode) {
  using M = TypeModeRepartition;
  using C = TypeModeRepartitionCours;
  switch (AMode) {
    case M::Aucun:
    case M::Simple: return C::rModeRepartitionStd;
    case M::Alterne:
    case M::AUnProf: return C::rModeRepartitionAlternance;
    case M::SimpleQ:
    case M::QUnProf: return C::rModeRepartitionQuinzaines;
    case M::AlterneQ: return C::rModeRepartitionAlternanceQuinzaines;
    case M::Personnalise: return C::rModeRepartitionQuelconque;
  }
  // Reached only by a value outside the enumerators, which is then split in the standard way.
  return C::rModeRepartitionStd;
}

// The two flags are independent, and ConstruirePrecisionsDuCours goes on when at least one is set:
// a course without old precisions is still handled if it has a distribution mode.
uint32_t TConversionAnciennesPrecisions::AnalyserCoursPourPrecisions(uint32_t ACours) {
  uint32_t drapeaux = 0;
  if (TXiPrecision* anciennes = TableAnciennesPrecisions(FBase);
      anciennes && !AnciennesPrecisionsDuCours(*anciennes, ACours).empty())
    drapeaux |= CoursAvecAnciennesPrecisions;
  if (ModeRepartitionCharge(ACours) != TypeModeRepartition::Aucun) drapeaux |= CoursAvecModeRepartition;
  return drapeaux;
}

void TConversionAnciennesPrecisions::AppliquerAnciennePrecision(TPrecisionsCoursComplexe& APrecisions,
                                                                uint32_t AAnciennePrecision) {
  TXiPrecision* anciennes = TableAnciennesPrecisions(FBase);
  const auto* article = anciennes ? anciennes->GetArticle(AAnciennePrecision) : nullptr;
  if (!article) return;
  // The content is copied, so the lookups that follow work from stable values.
  const TypePrecision p = article->FContenu;
  TXiRelationCoursRessource& relations = *FBase.FRelationCoursRessource;

  // The group name of the teacher's relation.
  const auto* relationProf = relations.GetArticle(p.NumeroRelationCours);
  const std::string nomGroupe = relationProf ? relationProf->FContenu.NomGroupe.VersChaine() : std::string();

  // The relations of the precised resource in the course, in index order; the first is r.
  const std::vector<uint32_t> lignes = RelationsDeCle(FBase, p.NumeroCours, p.GenreRessource, p.NumeroRessource, 3);
  // A precision whose resource is no longer in the course is dropped here, before anything is
  // changed.
  if (lignes.empty()) return;
  size_t curseur = 0;
  uint32_t r = lignes[0];

  uint32_t occurrences = 0;
  // The count stays 0 for other genres and for a room that is not found, which turns off the
  // search for a free row below.
  if (p.GenreRessource == G::Salle)
    if (const auto* salle = FBase.FSalle->GetArticle(p.NumeroRessource))
      occurrences = salle->FContenu.NombreDOccurences;

  // A negative index means that no group holds this teacher's relation; neither the group name nor
  // the resource is then applied.
  const int32_t g = APrecisions.IndiceGroupeDeRProf(p.NumeroRelationCours);
  if (g < 0) return;
  if (!nomGroupe.empty()) APrecisions.PreciserNomGroupe(g, nomGroupe);

  switch (p.GenreRessource) {
    case G::Groupe:
    case G::PartieDivision:
      APrecisions.PreciserRRessource(r, g, TypeOperationPrecisionExclusive::pOldPrecSaufSalle);
      break;
    case G::Classe:
      APrecisions.PreciserRClasseAPartager(r, g, false);
      APrecisions.PreciserRClasseADedoubler(r, g, false);
      break;
    case G::Salle:
      // Gives up to NbRessources rows of the room to the teacher. Example: rows 40, 41, 42, two
      // wanted, room of 3 occurrences, 40 already given. For k = 1 the search leaves 40 and takes
      // 41; the cursor then moves to 42, which k = 2 takes. The loop also ends when the rows run
      // out, so fewer may be given.
      for (uint32_t k = 1; k <= p.NbRessources; ++k) {
        uint32_t s = r;
        // A room of several occurrences: the next row of the same room not given to a teacher yet.
        if (occurrences >= 2)
          while (APrecisions.RProfParRSalle().CleEstPresente(s)) {
            if (++curseur < lignes.size()) {
              s = lignes[curseur];
            } else {
              // No free row is left: the row this pass started from is used, although it already
              // has a teacher.
              s = r;
              break;
            }
          }
        APrecisions.PreciserRProfDeRSalle(s, p.NumeroRelationCours);
        if (k == p.NbRessources || ++curseur >= lignes.size()) break;
        r = lignes[curseur];
      }
      break;
    case G::Professeur: break;
  }
}

// Answers null for a course that is missing or not simple, that has neither old precisions nor a
// mode, or whose building raised a standard exception. The caller owns the result, and nothing is
// saved here.
std::unique_ptr<TPrecisionsCoursComplexe> TConversionAnciennesPrecisions::ConstruirePrecisionsDuCours(uint32_t ACours) {
  const auto* cours = FBase.FCours->GetArticle(ACours);
  if (!cours || cours->FContenu.Parente != TypeParenteCours::CoursSimple) return nullptr;
  if ((AnalyserCoursPourPrecisions(ACours) & (CoursAvecAnciennesPrecisions | CoursAvecModeRepartition)) == 0)
    return nullptr;
  TXiPrecision* anciennes = TableAnciennesPrecisions(FBase);
  TSauvegardeCourants sauvegarde{FBase.FCours, anciennes, FBase.FRelationCoursRessource};
  try {
    auto precisions = std::make_unique<TPrecisionsCoursComplexe>(ACours, TypeDomaine::DomainePlein());
    // The defaults must come first, since the old precisions are applied on top of them.
    precisions->AffecterPrecisionsParDefaut();
    if (anciennes)
      for (uint32_t ancienne : AnciennesPrecisionsDuCours(*anciennes, ACours))
        AppliquerAnciennePrecision(*precisions, ancienne);
    precisions->RendreExclusivesLesClassesMonoPartagees();
    // This pass takes the name from each group's primary teacher, so it also reaches groups that
    // no old precision touched. Empty names are skipped and so do not replace one given earlier.
    for (int32_t i = 0; i < precisions->NbGroupesDePrecisions(); ++i) {
      const auto* relationProf =
          FBase.FRelationCoursRessource->GetArticle(precisions->GroupeDePrecision(i).FRProfPrimaire);
      if (relationProf && !relationProf->FContenu.NomGroupe.VersChaine().empty())
        precisions->PreciserNomGroupe(i, relationProf->FContenu.NomGroupe.VersChaine());
    }
    return precisions;
  } catch (const std::exception&) {
    return nullptr;  // the course stays as it is
  }
}

// True means that the split ran and ended complete or incomplete. False does not mean that nothing
// changed: the precisions may already have been saved.
bool TConversionAnciennesPrecisions::ConvertirPrecisionsDuCours(uint32_t ACours) {
  TSauvegardeCourants sauvegarde{FBase.FCours};
  const auto* cours = FBase.FCours->GetArticle(ACours);
  if (!cours || cours->FContenu.Parente != TypeParenteCours::CoursSimple) return false;
  std::unique_ptr<TPrecisionsCoursComplexe> precisions = ConstruirePrecisionsDuCours(ACours);
  if (!precisions) return false;
  precisions->Sauvegarder(false);
  const TypeModeRepartition mode = ModeRepartitionCharge(ACours);
  // With one primary teacher and no mode the split is not run, but the precisions saved just above
  // remain.
  if (mode == TypeModeRepartition::Aucun && precisions->NbProfsPrimaires() == 1) return false;
  const TypeResultatRepartition resultat = RepartirCoursComplexe(*precisions, ModeDecoupage(mode), true, false);
  return resultat == TypeResultatRepartition::rRepartitionOK ||
         resultat == TypeResultatRepartition::rRepartitionIncomplete;
}

// Without a table of old precisions nothing is converted, not even the courses that have only a
// distribution mode.
void TConversionAnciennesPrecisions::ConvertirAnciennesPrecisions() {
  if (!TableAnciennesPrecisions(FBase)) return;
  TSauvegardeCourants sauvegarde{FBase.FCours};
  TypePrecisionsRelation matiereSeule;
  matiereSeule.Inclure(TypePrecisionRelation::cccMatiereRelation);
  const uint32_t matiereVide = FBase.FMatiere->NumeroArticleVide();
  // The courses as they were read: the splitting adds child courses, which are not converted.
  for (uint32_t numero : FBase.FCours->NumerosArticles()) {
    const auto* cours = FBase.FCours->GetArticle(numero);
    if (!cours) continue;
    const uint32_t matiereCours = cours->FContenu.NumeroMatiere;
    const TypeDomaine annee = TypeDomaine::DomainePlein();
    // Every relation of the course (the key on the course alone).
    for (uint32_t relation : RelationsDeCle(FBase, numero, G::Professeur, 0, 1)) {
      const auto* r = FBase.FRelationCoursRessource->GetArticle(relation);
      // Only a subject equal to the course's is emptied. For a course of subject 12, a relation
      // with 12 gets the empty subject and one with 15 keeps it. Relations whose domain does not
      // meet the full year are left alone.
      if (!r || (r->FContenu.DomaineRelation * annee).EstVide() || r->FContenu.NumeroMatiere != matiereCours) continue;
      ModifierPrecisionDeRelationViaServiceRessourceCoursDirect(FBase, relation, matiereSeule, matiereVide, 0, 0,
                                                                std::string());
    }
    // The result is ignored on purpose of the loop: a course that cannot be converted does not
    // stop the next ones. The subjects are emptied before this call, so the precisions are built
    // on the updated relations.
    ConvertirPrecisionsDuCours(numero);
  }
}

// The temporary converter lives until the end of this statement, so the borrowed base and map need
// to last only for the call.
void ConvertirAnciennesPrecisions(TBaseXiZYV& ABase, const TModesRepartitionCharges* AModesCharges) {
  TConversionAnciennesPrecisions(ABase, AModesCharges).ConvertirAnciennesPrecisions();
}

}  // namespace nv
