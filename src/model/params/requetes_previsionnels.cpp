// The forecast queries of the timetable base.
#include "model/params/requetes_previsionnels.h"

#include <span>

namespace nv {

// The constructor only stores the pointers and checks none of them. The queries below therefore
// test each table for null before reading it and still return a value when one is absent, so a new
// query has to keep the same guard.
TRequetesPrevisionnels::TRequetesPrevisionnels(
    TXiCoursPrevisionnel* AXiCoursPrevisionnel, TXiPonderation* AXiPonderation,
    TXiServicePrevisionnel* AXiServicePrevisionnel, TXiProfesseurPrevisionnel* AXiProfesseurPrevisionnel,
    TXiRelationProfesseurPrevisionnel* AXiRelationProfesseurPrevisionnel,
    TXiAlignementMatierePrevisionnel* AXiAlignementMatierePrevisionnel, TXiClassePrev* AXiClassePrev,
    TXiRelationClassePrevMef* AXiRelationClassePrevMEF,
    TXiRelationServicePrevisionnelMatiereMEF* AXiRelationServicePrevisionnelMatiereMEF,
    TXiRelationMatiereMEF* AXiRelationMatiereMEF, TXiMEF* AXiMEF, TXiStructurePRV* AXiStructurePRV,
    TXiDiscipline* AXiDiscipline, TXiProfesseur* AXiProfesseur, TXiMatiere* AXiMatiere)
    : FXiCoursPrevisionnel(AXiCoursPrevisionnel),
      FXiPonderation(AXiPonderation),
      FXiServicePrevisionnel(AXiServicePrevisionnel),
      FXiProfesseurPrevisionnel(AXiProfesseurPrevisionnel),
      FXiRelationProfesseurPrevisionnel(AXiRelationProfesseurPrevisionnel),
      FXiAlignementMatierePrevisionnel(AXiAlignementMatierePrevisionnel),
      FXiClassePrev(AXiClassePrev),
      FXiRelationClassePrevMEF(AXiRelationClassePrevMEF),
      FXiRelationServicePrevisionnelMatiereMEF(AXiRelationServicePrevisionnelMatiereMEF),
      FXiRelationMatiereMEF(AXiRelationMatiereMEF),
      FXiMEF(AXiMEF),
      FXiStructurePRV(AXiStructurePRV),
      FXiDiscipline(AXiDiscipline),
      FXiProfesseur(AXiProfesseur),
      FXiMatiere(AXiMatiere) {}

// Sums the compositions, each worth its count times its duration, corrected by its two flags. The
// weighting, when asked for, comes last and applies once to the whole sum, not to each
// composition.
TypeDuree TRequetesPrevisionnels::DureeAnnualise(const TypeCoursPrevisionnel& ACoursPrevisionnel,
                                                 bool ADureePonderee) const {
  TypeDuree total{};
  const TypeListeCompositionCoursPrev& compositions = ACoursPrevisionnel.ListeCompositions;
  for (int32_t i = 0; i < compositions.Count(); ++i) {
    const TypeCompositionCoursPrev& composition = compositions.GetItem(i);
    if (composition.NombreCours == 0) continue;
    TypeDuree duree = composition.DureeCours * static_cast<double>(composition.NombreCours);
    // The two flags are independent and cancel out when both are set. Three courses of duration d
    // give 3d plain, 1.5d with Quinzaine alone, 6d with Dedoublement alone and 3d with both.
    if (composition.Quinzaine) duree = duree / 2.0;
    if (composition.Dedoublement) duree = duree * 2.0;
    total = total + duree;
  }
  // The weighting number is asked of the course table, so both tables are needed. If either is
  // null the unweighted total is returned even though ADureePonderee is true.
  if (ADureePonderee && FXiCoursPrevisionnel && FXiPonderation)
    total = FXiPonderation->DureePonderee(total, FXiCoursPrevisionnel->NumeroPonderation(ACoursPrevisionnel));
  return total;
}

// An unknown course number gives the default duration instead of an error, which a caller cannot
// tell from a course without compositions when no weighting is asked for.
TypeDuree TRequetesPrevisionnels::DureeAnnualise(uint32_t ANumeroCoursPrev, bool ADureePonderee) const {
  const auto* cours = FXiCoursPrevisionnel ? FXiCoursPrevisionnel->GetArticle(ANumeroCoursPrev) : nullptr;
  return cours ? DureeAnnualise(cours->FContenu, ADureePonderee) : TypeDuree{};
}

// A teacher that exists decides alone: the subject alignment is read only when no teacher row is
// found, so a teacher whose discipline is 0 gives 0 without falling back on the alignment.
// Otherwise the result is the one discipline shared by the subjects of the alignment's services: 7
// and 7 give 7, 7 and 9 give 0.
uint32_t TRequetesPrevisionnels::GetNumeroDisciplineParDefaut(uint32_t ANumeroProfesseur,
                                                              uint32_t ANumeroAlignementMatiere) const {
  uint32_t discipline = 0;
  if (const auto* professeur = FXiProfesseur ? FXiProfesseur->GetArticle(ANumeroProfesseur) : nullptr) {
    discipline = professeur->FContenu.NumeroDiscipline;
  } else if (FXiAlignementMatierePrevisionnel && FXiServicePrevisionnel && FXiMatiere &&
             FXiAlignementMatierePrevisionnel->Existe(ANumeroAlignementMatiere)) {
    // The flag marks the first subject read, because 0 is also a possible discipline. Subjects
    // with 0 then 7 count as a disagreement and give 0; testing discipline for 0 instead would let
    // the 7 through.
    bool premiere = true;
    for (uint32_t s : FXiServicePrevisionnel->NumerosArticlesDAlignementMatiereNumero(ANumeroAlignementMatiere)) {
      const auto* matiere = FXiMatiere->GetArticle(FXiServicePrevisionnel->GetArticle(s)->FContenu.NumeroMatiere);
      // A service whose subject has no row takes no part in the comparison, so it neither sets the
      // discipline nor breaks the agreement.
      if (!matiere) continue;
      if (premiere) {
        discipline = matiere->FContenu.NumeroDiscipline;
        premiere = false;
      } else if (discipline != matiere->FContenu.NumeroDiscipline) {
        return 0;
      }
    }
  }
  // Both branches end here: a number is returned only if the discipline table holds it, so a
  // non-zero result always names an existing discipline.
  return discipline != 0 && FXiDiscipline && FXiDiscipline->Existe(discipline) ? discipline : 0;
}

// Lists each class once, in the order its first service is met: services of classes 4, 2, 4 give
// 4, 2. A class number of 0 is not filtered out.
TCardinalDynArray TRequetesPrevisionnels::NumerosClassesPrevDAlignementMatiere(
    uint32_t ANumeroAlignementMatiere) const {
  TCardinalDynArray classes;
  // Alignment 0 means that there is none, as in the other queries, so it never reaches the service
  // lookup.
  if (!FXiServicePrevisionnel || ANumeroAlignementMatiere == 0) return classes;
  for (uint32_t s : FXiServicePrevisionnel->NumerosArticlesDAlignementMatiereNumero(ANumeroAlignementMatiere)) {
    const uint32_t classe = FXiServicePrevisionnel->GetArticle(s)->FContenu.NumeroClassePrev;
    if (std::find(classes.begin(), classes.end(), classe) == classes.end()) classes.push_back(classe);
  }
  return classes;
}

// Walks down the teacher relation depth first. A teacher with a subject alignment contributes that
// alignment's classes; one without passes the question on to its children. Both sets are shared by
// the whole descent and filled in place.
void TRequetesPrevisionnels::AjouterClassesDeProfesseur(uint32_t ANumeroProfesseurPrev, EnsembleCardinal& AClasses,
                                                        EnsembleCardinal& AVus) const {
  // A teacher already visited is left at once. This ends the recursion if the relation loops, and
  // saves reading a child reached through two parents twice.
  if (!AVus.Add(ANumeroProfesseurPrev)) return;
  const auto* professeur =
      FXiProfesseurPrevisionnel ? FXiProfesseurPrevisionnel->GetArticle(ANumeroProfesseurPrev) : nullptr;
  if (!professeur) return;
  if (professeur->FContenu.NumeroAlignementMatiere != 0) {
    for (uint32_t classe : NumerosClassesPrevDAlignementMatiere(professeur->FContenu.NumeroAlignementMatiere))
      AClasses.Add(classe);
    // An alignment of its own ends the descent: the children of such a teacher are not read.
    return;
  }
  if (!FXiRelationProfesseurPrevisionnel) return;
  for (uint32_t fils : FXiRelationProfesseurPrevisionnel->NumerosFilssDePereNumero(ANumeroProfesseurPrev))
    AjouterClassesDeProfesseur(fils, AClasses, AVus);
}

// With an alignment of its own the teacher's classes come in the order of the services; otherwise
// they are collected through the children and come in the set's order. Callers should not rely on
// one order for both cases.
TCardinalDynArray TRequetesPrevisionnels::NumerosClassesPrevDeProfesseurPrevisionnel(
    uint32_t ANumeroProfesseurPrev) const {
  const auto* professeur =
      FXiProfesseurPrevisionnel ? FXiProfesseurPrevisionnel->GetArticle(ANumeroProfesseurPrev) : nullptr;
  if (professeur && professeur->FContenu.NumeroAlignementMatiere != 0)
    return NumerosClassesPrevDAlignementMatiere(professeur->FContenu.NumeroAlignementMatiere);
  // The visited set starts empty on each call, so an earlier query cannot hide a teacher from this
  // one.
  EnsembleCardinal classes, vus;
  AjouterClassesDeProfesseur(ANumeroProfesseurPrev, classes, vus);
  return classes.ToArray();
}

// Turns the teacher's classes into their distinct levels. Classes without a row and classes of
// level 0 are left out, whereas NiveauxDAlignementMatiere keeps level 0.
TCardinalDynArray TRequetesPrevisionnels::NumerosNiveauxDeProfesseurPrevisionnel(uint32_t ANumeroProfesseurPrev) const {
  EnsembleCardinal niveaux;
  for (uint32_t classe : NumerosClassesPrevDeProfesseurPrevisionnel(ANumeroProfesseurPrev)) {
    const auto* article = FXiClassePrev ? FXiClassePrev->GetArticle(classe) : nullptr;
    if (article && article->FContenu.NumeroNiveau != 0) niveaux.Add(article->FContenu.NumeroNiveau);
  }
  return niveaux.ToArray();
}

// Looks only one step down the relation, unlike the recursive search for classes: the children's
// own subjects are taken, not those of their children.
TCardinalDynArray TRequetesPrevisionnels::NumerosMatieresDeProfesseurPrevisionnel(
    uint32_t ANumeroProfesseurPrev) const {
  EnsembleCardinal matieres;
  if (!FXiProfesseurPrevisionnel) return matieres.ToArray();
  const TCardinalDynArray fils =
      FXiRelationProfesseurPrevisionnel
          ? FXiRelationProfesseurPrevisionnel->NumerosFilssDePereNumero(ANumeroProfesseurPrev)
          : TCardinalDynArray();
  // The teacher's own subject counts only when there are no children, and a null relation table is
  // treated as having none. With children, the parent's subject is not added.
  if (fils.empty())
    matieres.Add(FXiProfesseurPrevisionnel->NumeroMatiere(ANumeroProfesseurPrev));
  else
    for (uint32_t f : fils) matieres.Add(FXiProfesseurPrevisionnel->NumeroMatiere(f));
  return matieres.ToArray();
}

// Level 0 is kept here, so a class without a level still shows up in the set that
// IlExisteUnProfSouhaiteDuNiveau searches.
EnsembleCardinal TRequetesPrevisionnels::NiveauxDAlignementMatiere(uint32_t ANumeroAlignementMatiere) const {
  EnsembleCardinal niveaux;
  for (uint32_t classe : NumerosClassesPrevDAlignementMatiere(ANumeroAlignementMatiere)) {
    const auto* article = FXiClassePrev ? FXiClassePrev->GetArticle(classe) : nullptr;
    if (article) niveaux.Add(article->FContenu.NumeroNiveau);
  }
  return niveaux;
}

// Goes through the forecast teachers that name this teacher as the wished one and stops at the
// first whose alignment reaches the level. With alignments of levels 3, then 5, a search for 5
// succeeds on the second.
bool TRequetesPrevisionnels::IlExisteUnProfSouhaiteDuNiveau(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau) const {
  if (!FXiProfesseurPrevisionnel) return false;
  EnsembleCardinal niveaux;
  for (uint32_t p : FXiProfesseurPrevisionnel->NumerosArticlesDeProfSouhaiteNumero(ANumeroProfesseur)) {
    const uint32_t alignement = FXiProfesseurPrevisionnel->GetArticle(p)->FContenu.NumeroAlignementMatiere;
    if (alignement == 0) continue;
    const EnsembleCardinal siens = NiveauxDAlignementMatiere(alignement);
    niveaux.AddValues(siens.ToArray());
    // Find needs somewhere to write the position; only its yes or no answer is used.
    int32_t position = 0;
    if (niveaux.Find(ANumeroNiveau, position)) return true;
  }
  return false;
}

// Adds up, over the service's subject relations, the number of pupils its class has in each MEF:
// 12 and 15 give 27. The sum holds only if every relation covers its whole MEF; a single partial
// one makes the result 0, as does a service without relations.
uint32_t TRequetesPrevisionnels::ValeurEffectifParDefautDeService(uint32_t ANumeroServicePrev) const {
  const auto* service = FXiServicePrevisionnel ? FXiServicePrevisionnel->GetArticle(ANumeroServicePrev) : nullptr;
  if (!service || !FXiRelationServicePrevisionnelMatiereMEF || !FXiRelationMatiereMEF || !FXiMEF ||
      !FXiRelationClassePrevMEF)
    return 0;
  uint32_t total = 0;
  for (uint32_t r :
       FXiRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(ANumeroServicePrev)) {
    const auto* relation = FXiRelationMatiereMEF->GetArticle(r);
    const auto* mef = relation ? FXiMEF->GetArticle(relation->FContenu.NumeroMEF) : nullptr;
    // A missing relation has already made mef null, so this first test also protects the reading
    // of relation that follows. Returning here drops what was summed so far.
    if (!mef || mef->FContenu.EffectifMEF != relation->FContenu.Effectif) return 0;
    total += FXiRelationClassePrevMEF->EffectifDeLaClassePrevNumeroDansLeMefNumero(service->FContenu.NumeroClassePrev,
                                                                                   relation->FContenu.NumeroMEF);
  }
  return total;
}

// Compares the stored number with the computed default. A default of 0 is not set apart, so a
// service holding 0 matches it.
bool TRequetesPrevisionnels::LeServiceEstEnEffectifComplet(uint32_t ANumeroServicePrev) const {
  const auto* service = FXiServicePrevisionnel ? FXiServicePrevisionnel->GetArticle(ANumeroServicePrev) : nullptr;
  return service && service->FContenu.Effectif == ValeurEffectifParDefautDeService(ANumeroServicePrev);
}

// Builds the search key from the relation and from the level of its MEF, then asks the structure
// table for the matching row. The result is true exactly when ANumeroTrouve is not 0.
bool TRequetesPrevisionnels::TrouverStructurePrvCompatibleAvecRelationMatiereMEFNumero(
    uint32_t ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree, uint32_t& ANumeroTrouve) const {
  // Cleared before any early return, so the caller never keeps a number from a previous search.
  ANumeroTrouve = 0;
  const auto* relation = FXiRelationMatiereMEF ? FXiRelationMatiereMEF->GetArticle(ANumeroRelationMatiereMEF) : nullptr;
  const auto* mef = relation && FXiMEF ? FXiMEF->GetArticle(relation->FContenu.NumeroMEF) : nullptr;
  if (!mef || !FXiStructurePRV) return false;
  const TypeRelationMatiereMEF& r = relation->FContenu;
  uint32_t matiere = 0, sousMatiere = 0;
  FXiRelationMatiereMEF->MatieresDeRelationMatiereMEF(ANumeroRelationMatiereMEF, matiere, sousMatiere);
  // The class duration serves for every kind other than the two tested below, and the kind itself
  // is passed to the search along with the duration chosen.
  TypeDuree duree = r.DureeClasseEtablissement;
  if (AGenreDuree == TypeGenreDureePrev::gdpDedoublee) duree = r.DureeDedoubleeEtablissement;
  if (AGenreDuree == TypeGenreDureePrev::gdpReduite) duree = r.DureeReduiteEtablissement;
  ANumeroTrouve = FXiStructurePRV->NumeroArticleDeNiveauEtMatiere(mef->FContenu.NumeroNiveau, matiere,
                                                                  r.ModaliteDElection, sousMatiere, r.NumeroDiscipline,
                                                                  AGenreDuree, duree, r.NumeroPonderation);
  return ANumeroTrouve != 0;
}

// Gives the level shared by the classes of the alignment's services: 3 and 3 give 3, 3 and 4 give
// 0. No service at all also gives 0, while services of which no class could be read give
// 0xFFFFFFFF. Callers must test for that value before using the result as a level number.
uint32_t TRequetesPrevisionnels::NiveauDeLAlignementPrevNumero(uint32_t ANumeroAlignementPrev) const {
  if (!FXiServicePrevisionnel) return 0;
  const TCardinalDynArray services =
      FXiServicePrevisionnel->NumerosArticlesDeAlignementPrevNumero(ANumeroAlignementPrev);
  if (services.empty()) return 0;
  // Kept apart from niveau because 0 can be a class's level; without it, a first class of level 0
  // would look as if nothing had been read.
  bool trouve = false;
  uint32_t niveau = 0;
  for (uint32_t s : services) {
    const auto* service = FXiServicePrevisionnel->GetArticle(s);
    const auto* classe =
        service && FXiClassePrev ? FXiClassePrev->GetArticle(service->FContenu.NumeroClassePrev) : nullptr;
    if (!classe) continue;
    if (!trouve) {
      niveau = classe->FContenu.NumeroNiveau;
      trouve = true;
    } else if (niveau != classe->FContenu.NumeroNiveau) {
      return 0;
    }
  }
  return trouve ? niveau : 0xFFFFFFFFu;
}

// Goes from the course to its alignment, then to that alignment's subject alignments and their
// teachers. The set keeps a teacher once, and a course without an alignment gives an empty list.
TCardinalDynArray TRequetesPrevisionnels::NumerosProfesseursPrevisionnelDeCoursPrevisionnelNumero(
    uint32_t ANumeroCoursPrev) const {
  EnsembleCardinal professeurs;
  const auto* cours = FXiCoursPrevisionnel ? FXiCoursPrevisionnel->GetArticle(ANumeroCoursPrev) : nullptr;
  if (!cours || cours->FContenu.NumeroAlignementPrev == 0 || !FXiAlignementMatierePrevisionnel ||
      !FXiProfesseurPrevisionnel)
    return professeurs.ToArray();
  for (uint32_t a :
       FXiAlignementMatierePrevisionnel->NumerosArticlesDAlignementPrevNumero(cours->FContenu.NumeroAlignementPrev))
    for (uint32_t p : FXiProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(a)) professeurs.Add(p);
  return professeurs.ToArray();
}

// A course is looked up either by service or by alignment, with 0 for the other key. An unaligned
// service 12 searches for (12, 0); a service whose subject alignment belongs to alignment 5
// searches for (0, 5).
uint32_t TRequetesPrevisionnels::NumeroCoursPrevisionnelDeServicePrev(uint32_t ANumeroServicePrev) const {
  const auto* service = FXiServicePrevisionnel ? FXiServicePrevisionnel->GetArticle(ANumeroServicePrev) : nullptr;
  if (!service || !FXiCoursPrevisionnel) return 0;
  if (service->FContenu.NumeroAlignementMatiere != 0) {
    const auto* alignement =
        FXiAlignementMatierePrevisionnel
            ? FXiAlignementMatierePrevisionnel->GetArticle(service->FContenu.NumeroAlignementMatiere)
            : nullptr;
    // An alignment number without a row gives 0; the search does not fall back on the service's
    // own number.
    return alignement
               ? FXiCoursPrevisionnel->NumeroArticleParServiceEtAlignement(0, alignement->FContenu.NumeroAlignementPrev)
               : 0;
  }
  return FXiCoursPrevisionnel->NumeroArticleParServiceEtAlignement(ANumeroServicePrev, 0);
}

// Each service is measured against its own default, computed from its MEF relations, not against
// one number for the class.
EnsembleCardinal TRequetesPrevisionnels::EnsembleServicesDEffectifCompletDeClassePrevNumero(
    uint32_t ANumeroClassePrev) const {
  EnsembleCardinal services;
  if (!FXiServicePrevisionnel) return services;
  for (uint32_t s : FXiServicePrevisionnel->NumerosArticlesDeClassePrevNumero(ANumeroClassePrev))
    if (LeServiceEstEnEffectifComplet(s)) services.Add(s);
  return services;
}

// Here the yardstick is the headcount of the whole class, read once before the loop, and only
// services marked EstPere can qualify. A service can thus be in this set and not in the one above,
// or the reverse.
EnsembleCardinal TRequetesPrevisionnels::EnsembleServicesDeMemeEffectifDeClassePrevNumero(
    uint32_t ANumeroClassePrev) const {
  EnsembleCardinal services;
  if (!FXiServicePrevisionnel || !FXiRelationClassePrevMEF) return services;
  const uint32_t effectif = FXiRelationClassePrevMEF->EffectifDeLaClassePrevNumero(ANumeroClassePrev);
  for (uint32_t s : FXiServicePrevisionnel->NumerosArticlesDeClassePrevNumero(ANumeroClassePrev)) {
    const TypeServicePrevisionnel& service = FXiServicePrevisionnel->GetArticle(s)->FContenu;
    if (service.EstPere && service.Effectif == effectif) services.Add(s);
  }
  return services;
}

}  // namespace nv
