// Next school year's forecast teachers seen from the model (previsionnel.h): their subject alignments,
// services, courses and classes, and the links between a father teacher and its children.
#include <algorithm>
#include <string>

#include "engine/domain/acces_articles.h"
#include "engine/domain/internal/previsionnel_outils.h"
#include "engine/domain/previsionnel.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv {

using namespace previsionnel;

namespace {

// The classes of a forecast teacher: its subject alignment's services', or its children's (each child
// followed once, so that a cycle of links ends).
void ClassesDeProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur, EnsembleCardinal& AClasses, EnsembleCardinal& AVus) {
  // The teacher is marked before its links are followed. With links 1 to 2 and 2 to 1, teacher 1
  // leads to 2, then 1 is refused and the descent ends. A child reached through two fathers is
  // also read once.
  if (!AVus.Add(AProfesseur)) return;
  const auto* professeur = Article(ABase.FProfesseurPrevisionnel, AProfesseur);
  if (!professeur) return;
  // A teacher's own subject alignment takes precedence: when it has one, its children are not
  // looked at, even if that alignment has no service.
  if (professeur->FContenu.NumeroAlignementMatiere != 0) {
    if (ABase.FServicePrevisionnel)
      for (uint32_t s : ABase.FServicePrevisionnel->NumerosArticlesDAlignementMatiereNumero(
               professeur->FContenu.NumeroAlignementMatiere))
        AClasses.Add(ABase.FServicePrevisionnel->GetArticle(s)->FContenu.NumeroClassePrev);
    return;
  }
  if (!ABase.FRelationProfesseurPrevisionnel) return;
  // The descent goes through all generations, and both sets are shared by the whole recursion:
  // AClasses gathers the result while AVus carries the marks from one branch to the next.
  for (uint32_t fils : ABase.FRelationProfesseurPrevisionnel->NumerosFilssDePereNumero(AProfesseur))
    ClassesDeProfesseur(ABase, fils, AClasses, AVus);
}

}  // namespace

// --- Forecast teachers ---

uint32_t TProfesseurPrevisionnel::NombreProfesseurPrevisionnelDAlignementMatiereNumero(TBaseXiZYV& ABase,
                                                                                       uint32_t AAlignementMatiere) {
  // Counts the same list from which EnsembleProfesseurPrevisionnelDeServicePrevNumero builds its
  // set, here for a subject alignment the caller already knows.
  return ABase.FProfesseurPrevisionnel
             ? static_cast<uint32_t>(
                   ABase.FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(AAlignementMatiere).size())
             : 0;
}

EnsembleCardinal TProfesseurPrevisionnel::EnsembleProfesseurPrevisionnelDeServicePrevNumero(TBaseXiZYV& ABase,
                                                                                            uint32_t AService) {
  const auto* service = Article(ABase.FServicePrevisionnel, AService);
  // A service and its teachers hold no direct link; they meet through the same subject alignment.
  // Number 0 means none and must be turned away here, otherwise a service without alignment would
  // be matched with the teachers that have none either.
  if (!service || !ABase.FProfesseurPrevisionnel || service->FContenu.NumeroAlignementMatiere == 0) return {};
  return Ensemble(ABase.FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(
      service->FContenu.NumeroAlignementMatiere));
}

EnsembleCardinal TProfesseurPrevisionnel::EnsembleRangsClassesPrevParNom(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  EnsembleCardinal classes, vus, rangs;
  ClassesDeProfesseur(ABase, AProfesseur, classes, vus);
  if (!ABase.FClassePrev) return rangs;
  // Class numbers were collected from the services unchecked, so those without an article are
  // dropped before the name index is asked for their rank. The ranks hold only while that index
  // stays unchanged: adding or renaming a class can shift them.
  for (uint32_t classe : classes.ToArray())
    if (ABase.FClassePrev->Existe(classe)) rangs.Add(ABase.FClassePrev->FIndexParNom->RangDuNumero(classe));
  return rangs;
}

std::string TProfesseurPrevisionnel::StrNomClassesPrev(TBaseXiZYV& ABase, uint32_t AProfesseur,
                                                       const std::string& ASeparateur) {
  std::string texte;
  bool premier = true;
  // Going through ranks and not class numbers is what lets the names follow the index by name. The
  // class table needs no test inside the loop: without it the set of ranks is empty and the body
  // does not run.
  for (uint32_t rang : EnsembleRangsClassesPrevParNom(ABase, AProfesseur).ToArray()) {
    if (!premier) texte += ASeparateur;
    premier = false;
    texte += TClassePrev::StrNom(ABase, ABase.FClassePrev->FIndexParNom->NumeroDuRang(rang));
  }
  return texte;
}

EnsembleCardinal TProfesseurPrevisionnel::EnsembleCoursPrevisionnel(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  EnsembleCardinal cours;
  const TCardinalDynArray fils = ABase.FRelationProfesseurPrevisionnel
                                     ? ABase.FRelationProfesseurPrevisionnel->NumerosFilssDePereNumero(AProfesseur)
                                     : TCardinalDynArray();
  // Once there are children, the father's own course is left out and theirs stand for it. Unlike
  // the search for classes, this goes down one generation: a child's own children are not
  // followed. Children sharing an alignment give the same course, kept once by the set.
  for (uint32_t p : fils.empty() ? TCardinalDynArray{AProfesseur} : fils)
    if (const uint32_t c = NumeroCoursPrevisionnel(ABase, p); c != 0) cours.Add(c);
  return cours;
}

EnsembleCardinal TProfesseurPrevisionnel::EnsembleServicesPrevDeProfSouhaite(TBaseXiZYV& ABase,
                                                                             uint32_t AProfesseurSouhaite) {
  EnsembleCardinal services;
  if (!ABase.FProfesseurPrevisionnel || !ABase.FServicePrevisionnel) return services;
  for (uint32_t p : ABase.FProfesseurPrevisionnel->NumerosArticlesDeProfSouhaiteNumero(AProfesseurSouhaite)) {
    const uint32_t alignement = ABase.FProfesseurPrevisionnel->GetArticle(p)->FContenu.NumeroAlignementMatiere;
    // A need not yet placed on a subject alignment has no service to offer. Looking up alignment 0
    // would bring in services that have none.
    if (alignement == 0) continue;
    // Two needs of the same wished teacher may share a subject alignment; the set keeps each of
    // its services once.
    for (uint32_t s : ABase.FServicePrevisionnel->NumerosArticlesDAlignementMatiereNumero(alignement)) services.Add(s);
  }
  return services;
}

uint32_t TProfesseurPrevisionnel::NumeroAlignementPrevisionnel(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  const auto* professeur = Article(ABase.FProfesseurPrevisionnel, AProfesseur);
  // Two steps lead from the teacher to its subject alignment, then to the alignment above it. A
  // break at either step gives 0, the same answer as a subject alignment attached to no alignment.
  const auto* alignement =
      professeur ? Article(ABase.FAlignementMatierePrevisionnel, professeur->FContenu.NumeroAlignementMatiere)
                 : nullptr;
  return alignement ? alignement->FContenu.NumeroAlignementPrev : 0;
}

uint32_t TProfesseurPrevisionnel::NumeroCoursPrevisionnel(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  const auto* professeur = Article(ABase.FProfesseurPrevisionnel, AProfesseur);
  // The course found is the common one of the alignment, stored under service 0. A course
  // belonging to a single service is not found this way, so 0 does not prove that the teacher's
  // services have no course.
  return professeur && professeur->FContenu.NumeroAlignementMatiere != 0
             ? TCoursPrevisionnel::NumeroCoursParAlignementMatierePrev(ABase,
                                                                       professeur->FContenu.NumeroAlignementMatiere)
             : 0;
}

EnsembleCardinal TProfesseurPrevisionnel::EnsembleProfesseursPrevisionnelDeClassePrevNumero(TBaseXiZYV& ABase,
                                                                                            uint32_t AClassePrev) {
  EnsembleCardinal professeurs;
  if (!ABase.FServicePrevisionnel || !ABase.FProfesseurPrevisionnel) return professeurs;
  for (uint32_t s : ABase.FServicePrevisionnel->NumerosArticlesDeClassePrevNumero(AClassePrev)) {
    const uint32_t alignement = ABase.FServicePrevisionnel->GetArticle(s)->FContenu.NumeroAlignementMatiere;
    if (alignement == 0) continue;
    // This finds the teachers that carry the subject alignment themselves. A father that reaches
    // the class solely through its children is not added, although StrNomClassesPrev would name
    // the class for it.
    for (uint32_t p : ABase.FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(alignement))
      professeurs.Add(p);
  }
  return professeurs;
}

EnsembleCardinal TProfesseurPrevisionnel::EnsembleProfesseursPrevisionnelDeDisciplineNumero(TBaseXiZYV& ABase,
                                                                                            uint32_t ADiscipline,
                                                                                            bool AAvecLesFils) {
  EnsembleCardinal professeurs;
  if (!ABase.FProfesseurPrevisionnel) return professeurs;
  for (uint32_t p : ABase.FProfesseurPrevisionnel->NumerosArticlesDeDisciplineNumero(ADiscipline)) {
    // A teacher is a child as soon as one link names it as such. Without the link table nobody
    // counts as a child, and the whole discipline is returned whatever AAvecLesFils says.
    const bool estFils = ABase.FRelationProfesseurPrevisionnel &&
                         ABase.FRelationProfesseurPrevisionnel->NumeroArticleDeFilsNumero(p) != 0;
    if (AAvecLesFils || !estFils) professeurs.Add(p);
  }
  return professeurs;
}

uint32_t TRelationProfesseurPrevisionnel::NumeroRelationParPereEtFils(TBaseXiZYV& ABase, uint32_t APere,
                                                                      uint32_t AFils) {
  // Link numbers start above 0 for the callers, so 0 stands both for two teachers that are not
  // linked and for an absent link table.
  return ABase.FRelationProfesseurPrevisionnel
             ? ABase.FRelationProfesseurPrevisionnel->NumeroArticleDePereEtFils(APere, AFils)
             : 0;
}

uint32_t TRelationProfesseurPrevisionnel::NombreFilsDeProfesseurPrevisionnel(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  // Links are counted here, not distinct teachers: the figure equals the number of children as
  // long as each child is linked once to this father.
  return ABase.FRelationProfesseurPrevisionnel
             ? static_cast<uint32_t>(
                   ABase.FRelationProfesseurPrevisionnel->NumerosArticlesDePereNumero(AProfesseur).size())
             : 0;
}

uint32_t TRelationProfesseurPrevisionnel::RemplirTableauDeProfesseursPrevisionnelDeTousLesFilsDeProfesseurPrevisionnel(
    TBaseXiZYV& ABase, TCardinalDynArray& ATableau, uint32_t AProfesseur) {
  // Direct children only, added after what the array already holds. The result is the size of the
  // whole array: with 2 entries on arrival and 3 children it is 5, so a caller wanting the
  // children alone must pass an empty array.
  if (ABase.FRelationProfesseurPrevisionnel)
    for (uint32_t fils : ABase.FRelationProfesseurPrevisionnel->NumerosFilssDePereNumero(AProfesseur))
      ATableau.push_back(fils);
  return static_cast<uint32_t>(ATableau.size());
}

uint32_t TRelationProfesseurPrevisionnel::RemplirTableauDeRelationsDeProfesseurPrevisionnelPere(
    TBaseXiZYV& ABase, TCardinalDynArray& ATableau, uint32_t AProfesseur) {
  if (ABase.FRelationProfesseurPrevisionnel) {
    TCardinalDynArray relations = ABase.FRelationProfesseurPrevisionnel->NumerosArticlesDePereNumero(AProfesseur);
    // The sort is done on a separate list so that the entries already in the caller's array keep
    // their places. An array holding 9 that receives links 5 and 3 becomes 9, 3, 5, and the result
    // is 3.
    std::sort(relations.begin(), relations.end());
    ATableau.insert(ATableau.end(), relations.begin(), relations.end());
  }
  return static_cast<uint32_t>(ATableau.size());
}

}  // namespace nv
