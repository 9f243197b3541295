// Next school year's forecast courses seen from the model (previsionnel.h): their compositions, weekly
// durations and decomposition texts, the default compositions of a duration.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/domain/acces_articles.h"
#include "engine/domain/internal/previsionnel_outils.h"
#include "engine/domain/outil_duree.h"
#include "engine/domain/previsionnel.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv {

using namespace previsionnel;

// --- Forecast courses ---

void TCoursPrevisionnel::ReinitialiserCoursPrevisionnel(TypeCoursPrevisionnel& ACours) {
  // Only the composition list is emptied; the alignment number kept in the same record stays as it
  // was.
  ACours.ListeCompositions.Clear();
}

uint32_t TCoursPrevisionnel::NumeroCoursParAlignementMatierePrev(TBaseXiZYV& ABase, uint32_t AAlignementMatiere) {
  // An alignment's common course is stored under service 0 and the alignment's number, the reverse
  // of a service's own course, stored under the service's number and alignment 0. The subject
  // alignment is therefore read first to get the alignment it belongs to.
  const auto* alignement = Article(ABase.FAlignementMatierePrevisionnel, AAlignementMatiere);
  return alignement && ABase.FCoursPrevisionnel ? ABase.FCoursPrevisionnel->NumeroArticleParServiceEtAlignement(
                                                      0, alignement->FContenu.NumeroAlignementPrev)
                                                : 0;
}

bool TCoursPrevisionnel::CompositionCompatible(const TypeCoursPrevisionnel& ACours,
                                               const TypeCompositionCoursPrev& AComposition, int32_t& APosition) {
  const TypeListeCompositionCoursPrev& compositions = ACours.ListeCompositions;
  for (int32_t i = 0; i < compositions.Count(); ++i)
    if (CompositionsCompatibles(compositions.GetItem(i), AComposition)) {
      APosition = i;
      return true;
    }
  // The position is written on failure too, so a value left from an earlier search cannot be taken
  // for a match.
  APosition = -1;
  return false;
}

bool TCoursPrevisionnel::AjouterComposition(TypeCoursPrevisionnel& ACours,
                                            const TypeCompositionCoursPrev& AComposition) {
  // Both refusals come before the list is touched. A composition of zero courses would add nothing
  // to the weekly duration and would be passed over by the decomposition text.
  if (AComposition.NombreCours == 0 || !(AComposition.DureeCours > TypeDuree{})) return false;
  int32_t position = -1;
  if (CompositionCompatible(ACours, AComposition, position)) {
    // Length and flags are already equal here, so the count is the one field to change. A list
    // holding 2 courses of 1 h that receives 1 more of 1 h ends with a single entry of 3, at its
    // old place.
    TypeCompositionCoursPrev composition = ACours.ListeCompositions.GetItem(position);
    composition.NombreCours += AComposition.NombreCours;
    ACours.ListeCompositions.SetItem(position, composition);
  } else {
    ACours.ListeCompositions.Add(AComposition);
  }
  return true;
}

bool TCoursPrevisionnel::CoursPrevisionnelLieAuNiveau(TBaseXiZYV& ABase, uint32_t ACours, uint32_t ANiveau) {
  const auto* cours = Article(ABase.FCoursPrevisionnel, ACours);
  if (!cours || !ABase.FServicePrevisionnel) return false;
  // The course itself carries no level: it is reached through the services of its alignment and
  // the class of each one. One class of the level is enough, and a service whose class does not
  // exist is passed over.
  for (uint32_t s :
       ABase.FServicePrevisionnel->NumerosArticlesDeAlignementPrevNumero(cours->FContenu.NumeroAlignementPrev)) {
    const auto* classe =
        Article(ABase.FClassePrev, ABase.FServicePrevisionnel->GetArticle(s)->FContenu.NumeroClassePrev);
    if (classe && classe->FContenu.NumeroNiveau == ANiveau) return true;
  }
  return false;
}

TypeDuree TCoursPrevisionnel::DureeHebdomadaire(const TypeCoursPrevisionnel& ACours) {
  TypeDuree total{};
  const TypeListeCompositionCoursPrev& compositions = ACours.ListeCompositions;
  for (int32_t i = 0; i < compositions.Count(); ++i) {
    const TypeCompositionCoursPrev& composition = compositions.GetItem(i);
    if (composition.NombreCours == 0) continue;
    TypeDuree duree = composition.DureeCours * static_cast<double>(composition.NombreCours);
    // A split course is given twice, so it weighs double. With 2 courses of 1 h unsplit and 1
    // course of 1.5 h split, the total is 2 + 3 = 5 h.
    if (composition.Dedoublement) duree = duree * 2.0;
    total = total + duree;
  }
  return total;
}

TypeDuree TCoursPrevisionnel::DureeHebdomadaire(TBaseXiZYV& ABase, uint32_t ACours) {
  const auto* cours = Article(ABase.FCoursPrevisionnel, ACours);
  // A missing course and a course without compositions both give a zero duration; a caller that
  // must tell them apart has to test the article itself.
  return cours ? DureeHebdomadaire(cours->FContenu) : TypeDuree{};
}

std::string TCoursPrevisionnel::StrDecompositionCours(const TypeCoursPrevisionnel& ACours,
                                                      const std::string& ASeparateur) {
  std::string texte;
  bool premiere = true;
  const TypeListeCompositionCoursPrev& compositions = ACours.ListeCompositions;
  for (int32_t i = 0; i < compositions.Count(); ++i) {
    const TypeCompositionCoursPrev& composition = compositions.GetItem(i);
    if (composition.NombreCours == 0) continue;
    // The separator goes before each written composition except the first. Testing a flag and not
    // the index keeps a skipped zero-count entry at the head from leaving a stray separator.
    if (!premiere) texte += ASeparateur;
    premiere = false;
    std::string duree = TOutilDuree::DureeEnChaine(composition.DureeCours);
    // A length written "1h00" is shortened to "1h". The size test comes first because subtracting
    // 2 from a shorter text's unsigned size would wrap around.
    if (duree.size() >= 2 && duree.compare(duree.size() - 2, 2, "00") == 0) duree.resize(duree.size() - 2);
    // The doubled count agrees with DureeHebdomadaire: 1 split course of 1 h is shown with a count
    // of 2, and weighs 2 h there.
    texte +=
        std::to_string(composition.Dedoublement ? 2 * composition.NombreCours : composition.NombreCours) + "*" + duree;
    if (composition.Quinzaine) texte += "(Q)";
  }
  return texte;
}

std::string TCoursPrevisionnel::StrDecompositionCours(TBaseXiZYV& ABase, uint32_t ACours,
                                                      const std::string& ASeparateur) {
  const auto* cours = Article(ABase.FCoursPrevisionnel, ACours);
  return cours ? StrDecompositionCours(cours->FContenu, ASeparateur) : std::string();
}

EnsembleCardinal TCoursPrevisionnel::EnsembleDAlignementPrevisionnelNumero(TBaseXiZYV& ABase, uint32_t AAlignement) {
  return ABase.FCoursPrevisionnel
             ? Ensemble(ABase.FCoursPrevisionnel->NumerosArticlesDAlignementPrevNumero(AAlignement))
             : EnsembleCardinal();
}

EnsembleCardinal TCoursPrevisionnel::EnsembleDeNiveauNumero(TBaseXiZYV& ABase, uint32_t ANiveau) {
  return ABase.FCoursPrevisionnel ? Ensemble(ABase.FCoursPrevisionnel->NumerosArticlesDeNiveauNumero(ANiveau))
                                  : EnsembleCardinal();
}

void CalculerCompositionsParDefaut(TypeDuree ADuree, TypeDuree ADureeSequence, TypeCoursPrevisionnel& ACours,
                                   bool ADedoublement) {
  TypeListeCompositionCoursPrev& compositions = ACours.ListeCompositions;
  // The old pattern goes before the duration is tested, so a zero or negative duration leaves the
  // course with no composition at all.
  compositions.Clear();
  if (!(ADuree > TypeDuree{})) return;
  // Entries are appended without the merging done by AjouterComposition, so equal lengths must be
  // joined by hand below. The lengths add up to ADuree before any doubling: with ADedoublement,
  // DureeHebdomadaire of the result gives twice ADuree.
  auto ajouter = [&](uint32_t ANombre, TypeDuree ALongueur) {
    compositions.Add(TypeCompositionCoursPrev{ANombre, ALongueur, false, ADedoublement});
  };
  const TypeDuree u = ADureeSequence;
  // A grid without a sequence length has no pattern to follow: the whole duration in one course.
  if (!(u > TypeDuree{}) || ADuree < u * 2.0) {
    ajouter(1, ADuree);
    return;
  }
  TypeDuree reste{};
  if (ADuree >= u * 8.0) {
    // From 8 U on, the duration is cut into courses of 3 U plus one course for what is left,
    // always shorter than 3 U. 8 U gives 2 courses of 3 U and one of 2 U; 9 U gives 3 courses of 3
    // U and nothing more.
    uint32_t fois = static_cast<uint32_t>(std::floor(ADuree / (u * 3.0)));
    if (ADuree >= u * (3.0 * (fois + 1))) ++fois;  // against a quotient just under a whole number
    while (fois > 0 && ADuree < u * (3.0 * fois)) --fois;
    ajouter(fois, u * 3.0);
    reste = ADuree - u * (3.0 * fois);
    if (reste > TypeDuree{}) ajouter(1, reste);
    return;
  }
  struct Motif {
    double Jusqua;
    uint32_t NombreU, Nombre2U;
  };
  // Each row holds an upper bound in U, excluded, then the number of courses of U and of 2 U. Rows
  // must stay in ascending order since the first that fits is taken. A row places one U less than
  // its range starts at, so the rest lies between U and just under 2 U. For 5.5 U the row bounded
  // by 6 places 2 x U and 1 x 2 U, leaving 1.5 U.
  static constexpr Motif motifs[] = {{3, 1, 0}, {4, 2, 0}, {5, 3, 0}, {6, 2, 1}, {7, 3, 1}, {8, 2, 2}};
  for (const Motif& motif : motifs) {
    if (!(ADuree < u * motif.Jusqua)) continue;
    ajouter(motif.NombreU, u);
    if (motif.Nombre2U != 0) ajouter(motif.Nombre2U, u * 2.0);
    reste = ADuree - u * static_cast<double>(motif.NombreU + 2 * motif.Nombre2U);
    break;
  }
  if (!(reste > TypeDuree{})) return;
  // A rest of exactly U joins the courses of U, which are always entry 0 because they are added
  // first. 5 U thus becomes 3 x U and 1 x 2 U, instead of two separate entries of length U.
  if (reste == u) {
    TypeCompositionCoursPrev premiere = compositions.GetItem(0);
    ++premiere.NombreCours;
    compositions.SetItem(0, premiere);
  } else {
    ajouter(1, reste);
  }
}

void CalculerCompositionsParDefaut(TBaseXiZYV& ABase, TypeDuree ADuree, TypeCoursPrevisionnel& ACours,
                                   bool ADedoublement) {
  const auto* grille = ABase.FParametresGrille;
  // Without grid parameters the sequence duration is zero, which leads to the single course
  // holding the whole duration.
  CalculerCompositionsParDefaut(ADuree, grille ? grille->DureeSequence() : TypeDuree{}, ACours, ADedoublement);
}

void FusionnerCompositionsDeCoursPrevisionnels(const TypeCoursPrevisionnel& ACours1,
                                               const TypeCoursPrevisionnel& ACours2,
                                               const TypeCoursPrevisionnel& ACours3, TypeCoursPrevisionnel& ACible) {
  // Read the sources before the target is emptied: the target may be one of them.
  std::vector<TypeCompositionCoursPrev> compositions;
  for (const TypeCoursPrevisionnel* cours : {&ACours1, &ACours2, &ACours3})
    for (int32_t i = 0; i < cours->ListeCompositions.Count(); ++i)
      compositions.push_back(cours->ListeCompositions.GetItem(i));
  ACible.ListeCompositions.Clear();
  // Passing through AjouterComposition merges equal compositions across the courses and drops
  // those it refuses. 1 x 1 h from the first course and 2 x 1 h from the third end as 3 x 1 h, at
  // the place the first one took.
  for (const TypeCompositionCoursPrev& composition : compositions)
    TCoursPrevisionnel::AjouterComposition(ACible, composition);
}

void SupprimerCoursPrevisionnelsDeServicesAlignes(TBaseXiZYV& ABase, bool& ASupprime) {
  if (!ABase.FCoursPrevisionnel || !ABase.FServicePrevisionnel) return;
  IPtr<IServiceCoursPrevisionnel> service = ABase.GetService<IServiceCoursPrevisionnel>();
  if (!service) return;
  TXiCoursPrevisionnel& cours = *ABase.FCoursPrevisionnel;
  TCardinalDynArray alignes;
  // The numbers of the alignment courses are gathered before anything is deleted, because the
  // deletions below change the table being read.
  for (uint32_t numero : cours.FIndexCreation->NumerosArticles())
    if (cours.GetArticle(numero)->FContenu.NumeroAlignementPrev != 0) alignes.push_back(numero);
  TSauvegardeCourants sauvegarde{&cours};
  for (uint32_t numero : alignes) {
    // The walk below works on the current course, so the table must be positioned first. A course
    // that can no longer be reached is passed over.
    if (!cours.AccederParNumero(numero)) continue;
    TCardinalDynArray services;
    // The routine just notes the service and answers false, since true would stop the walk at the
    // first one. Deleting waits until the walk has ended.
    ParcoursServicesDuCoursPrevisionnelCourant(ABase, [&](void*) {
      services.push_back(ABase.FServicePrevisionnel->NumArticleCourant());
      return false;
    });
    for (uint32_t s : services) {
      // Alignment 0 selects the service's own course, so the common course of the alignment is not
      // the one deleted.
      const uint32_t propre = cours.NumeroArticleParServiceEtAlignement(s, 0);
      if (propre == 0) continue;
      service->Supprimer(propre);
      // The flag is raised here and lowered nowhere, so the caller must set it to false beforehand
      // to learn whether this call deleted something.
      ASupprime = true;
    }
  }
}

}  // namespace nv
