// What the other lessons of a part say, for the splitter of complex courses
// (repartiteur_cours_complexe.h): the subjects seen in them and the teachers who meet the part, from which
// the compatibility levels of the parts of the shared classes follow, and the measures that order the two
// parts of a split partition.
#include <bit>
#include <map>
#include <set>

#include "engine/domain/internal/repartiteur_cours_complexe_outils.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parties_de_classe.h"
#include "engine/domain/precisions_cours_complexe.h"
#include "engine/domain/repartiteur_cours_complexe.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

using namespace repartition;
using R = TRepartiteurCoursComplexe;

namespace {

using M = TypeModeRepartitionCours;

// Both 0 and the subject table's empty article count as no subject. CalculerCompatibilites relies
// on this to fall back from a relation's subject to the lesson's own.
bool MatiereRenseignee(TBaseXiZYV& ABase, uint32_t AMatiere) {
  return AMatiere != 0 && AMatiere != ABase.FMatiere->NumeroArticleVide();
}

// In these modes CalculerCompatibilites adds the subjects of all the precisions' teachers to each
// candidate part, as soon as there are two teachers.
bool ModeParAlternanceOuQuinzaines(M AMode) {
  return AMode == M::rModeRepartitionQuinzaines || AMode == M::rModeRepartitionAlternance ||
         AMode == M::rModeRepartitionAlternanceQuinzaines;
}

}  // namespace

// --- Subjects of a part ---

void UTDiagnosticPartie::InclureMatiere(const TypeMatiereEtendue& AMatiere) {
  // Folds the subjects seen into one value: the first is kept, an equal one changes nothing, a
  // different one turns the value into Plusieurs. Seeing 7, 7 leaves 7; a following 9 gives
  // Plusieurs, which then equals no single teacher's subject.
  if (MatiereExclusive.EstVide())
    MatiereExclusive = AMatiere;
  else if (!(MatiereExclusive == AMatiere))
    MatiereExclusive = TypeMatiereEtendue::Plusieurs();
}

// Both outputs are overwritten on each call. They can both be true, since the bits accumulate over
// lessons, and both are false for a teacher never recorded.
void UTDiagnosticPartie::GetVisibiliteProf(uint32_t AProf, bool& AMemeMatiere, bool& AAutreMatiere) const {
  const auto it = FVisibiliteParProf.find(AProf);
  const uint32_t bits = it == FVisibiliteParProf.end() ? 0 : it->second;
  AMemeMatiere = (bits & VoitMemeMatiere) != 0;
  AAutreMatiere = (bits & VoitAutreMatiere) != 0;
}

// Rebuilds the compatibility levels from nothing: gathers the teachers and candidate parts from
// the precisions, builds one diagnostic per part from its other lessons, then turns it into at
// most one level per teacher and part. The old levels are cleared before the base is tested, so
// without a base the result is empty.
void R::CalculerCompatibilites() {
  ViderCompatibilites();
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  const bool generiques = FOptions.Contient(TypeOptionRepartition::rUtiliserMatieresGeneriques);
  const uint32_t coursARepartir = FPrecisions->CoursARepartir();
  const TypeCours& cours = base->FCours->Get(coursARepartir);
  const TypeDomaine& semaines = FPrecisions->Domaine();

  // Teacher -> extended subject, and the candidate parts: every part of every shared class.
  std::map<uint32_t, TypeMatiereEtendue> profs;
  // A set, because several groups can share the same class and each part must be diagnosed once.
  std::set<uint32_t> candidates;
  for (int32_t i = 0; i < FPrecisions->NbGroupesDePrecisions(); ++i) {
    const TGroupeDePrecision& groupe = FPrecisions->GroupeDePrecision(i);
    // A group without a teacher adds no entry here, yet its classes still supply candidate parts
    // below. A teacher named by several groups keeps the subject of the last one.
    const uint32_t prof = RessourceDeRelation(*base, groupe.FRProfPrimaire);
    if (prof != 0)
      profs[prof] = {generiques ? static_cast<int32_t>(cours.NumeroMatiere) : 0,
                     static_cast<int32_t>(FPrecisions->MatiereDuGroupe(i))};
    for (uint32_t rclasse : groupe.FRClassesAPartager)
      for (uint32_t partie : base->FPartieDeClasse->NumerosArticlesDeClasseNumero(RessourceDeRelation(*base, rclasse)))
        candidates.insert(partie);
  }
  // Tells whether a subject belongs to a single teacher of the course, which the exclusive level
  // without a meeting requires.
  const auto nombreProfsDeMatiere = [&](const TypeMatiereEtendue& AMatiere) {
    return std::count_if(profs.begin(), profs.end(), [&](const auto& AProf) { return AProf.second == AMatiere; });
  };

  TXiCours& tableCours = *base->FCours;
  TXiRelationCoursRessource& relations = *base->FRelationCoursRessource;
  for (uint32_t partie : candidates) {
    UTDiagnosticPartie diagnostic;
    // The lesson numbers are gathered before any is examined, each once; the routine returns false
    // so that the walk goes on to the end.
    std::set<uint32_t> lecons;
    ParcoursCoursDeRessourceSurDomaine(*base, TypeGenreRessource::PartieDivision, partie,
                                       TypeStatutCours::EnseignementNormal, semaines, {}, [&] {
                                         lecons.insert(tableCours.NumArticleCourant());
                                         return false;
                                       });
    for (uint32_t numero : lecons) {
      const TypeCours& lecon = tableCours.Get(numero);
      // A parent course is skipped because its children are examined one by one, each with its own
      // relations.
      if (lecon.Parente == TypeParenteCours::CoursPere) continue;
      const uint32_t pereOuLecon = lecon.Parente == TypeParenteCours::CoursFils ? lecon.NumeroCoursPere : numero;
      // The course being split, reached directly or through a child, must not weigh on its own
      // compatibilities.
      if (pereOuLecon == coursARepartir) continue;
      const auto* pere = tableCours.GetArticle(pereOuLecon);
      // The generic half comes from the parent, or from the lesson itself when it has none. With
      // the option on, a course of subject 5 and a group of subject 7, the teacher holds {5, 7}: a
      // child lesson of 7 under a parent of 5 matches, a simple lesson of 7 gives {7, 7} and does
      // not. With the option off both halves are 0 and both lessons match.
      const int32_t generique = generiques && pere ? static_cast<int32_t>(pere->FContenu.NumeroMatiere) : 0;
      for (uint32_t numeroRelation : relations.NumerosArticlesDeCoursNumero(numero)) {
        const TypeRelationCoursRessource& relation = relations.Get(numeroRelation);
        if (relation.GenreRessource != TypeGenreRessource::Professeur ||
            (relation.DomaineRelation * semaines).EstVide())
          continue;
        // Lessons given by teachers outside the precisions are ignored entirely, so they do not
        // break a part's exclusive subject either.
        const auto prof = profs.find(relation.NumeroRessource);
        if (prof == profs.end()) continue;
        const uint32_t matiere =
            MatiereRenseignee(*base, relation.NumeroMatiere) ? relation.NumeroMatiere : lecon.NumeroMatiere;
        const TypeMatiereEtendue vue{generique, static_cast<int32_t>(matiere)};
        diagnostic.InclureMatiere(vue);
        diagnostic.Inclure(prof->first, vue == prof->second ? UTDiagnosticPartie::VoitMemeMatiere
                                                            : UTDiagnosticPartie::VoitAutreMatiere);
      }
    }
    // With teachers of subjects 7 and 9, each part becomes Plusieurs and both teachers get the
    // other-subject mark, so only a real meeting in the same subject can still make a part
    // compatible. Teachers who all share one subject add no mark.
    if (ModeParAlternanceOuQuinzaines(FMode) && profs.size() >= 2)
      for (const auto& [prof, matiere] : profs) {
        diagnostic.InclureMatiere(matiere);
        for (const auto& [autre, matiereAutre] : profs)
          if (autre != prof && !(matiereAutre == matiere))
            diagnostic.Inclure(autre, UTDiagnosticPartie::VoitAutreMatiere);
      }
    const bool generee =
        GenerationAutomatiqueDePartieNumero(partie) == TypeGenreGenerationAutomatiquePartie::GAPMatiere;
    const uint32_t valeurGeneration = ValeurGenerationDePartieNumero(partie);
    for (const auto& [prof, matiere] : profs) {
      bool meme = false, autre = false;
      diagnostic.GetVisibiliteProf(prof, meme, autre);
      const bool exclusive = diagnostic.MatiereExclusive == matiere;
      // The first test that holds decides, so the order ranks the levels. A teacher who does not
      // meet the part gets the exclusive level only if no other teacher has that subject. Having
      // met the part in the same subject outweighs having met it in another. When no test holds,
      // no level is recorded for the pair.
      if (exclusive && meme)
        AjouterCompatibilite(prof, partie, rCompatibleMatiereExclusiveVoyantProf);
      else if (exclusive && nombreProfsDeMatiere(matiere) <= 1)
        AjouterCompatibilite(prof, partie, rCompatibleMatiereExclusive);
      else if (meme)
        AjouterCompatibilite(prof, partie, rCompatibleVoyantProfMemeMatiere);
      else if (autre)
        AjouterCompatibilite(prof, partie, rIncompatibleVoyantAutreMatiere);
      else if (generee && valeurGeneration == static_cast<uint32_t>(matiere.MatiereProf))
        AjouterCompatibilite(prof, partie, rCompatibleNomDeMatiere);
    }
  }
}

// --- The two parts of a split partition ---

bool R::EchangerPartiesDedoublement(const TypeMesurePartieDedoublement& AP1, const TypeMesurePartieDedoublement& AP2) {
  // True asks the caller to swap the parts. Subjects come first: the part with more weeks of
  // subject 1, and no more of subject 2, goes to the second group. P1 with S1=10, S2=0 against P2
  // with 0 and 0 swaps. If one part leads in both subjects, or both are equal, the teachers
  // decide.
  if (AP1.S1 > AP2.S1 && AP1.S2 <= AP2.S2) return true;
  if (AP2.S2 > AP1.S2 && AP2.S1 <= AP1.S1) return true;
  if (AP1.S2 > AP2.S2 && AP1.S1 <= AP2.S1) return false;
  if (AP2.S1 > AP1.S1 && AP2.S2 <= AP1.S2) return false;
  // A part that meets just one of the two teachers is steered to that teacher's group. These tests
  // on zero precede the comparison of totals, which is reached when none of them settles the
  // matter.
  if (AP1.T1 == 0 && AP1.T2 > 0) return true;
  if (AP2.T2 == 0 && AP2.T1 > 0) return true;
  if (AP1.T2 == 0 && AP1.T1 > 0) return false;
  if (AP2.T1 == 0 && AP2.T2 > 0) return false;
  // Equal measures give false, so the parts then keep the order they came in.
  return AP1.T1 > AP2.T1 && AP1.T2 <= AP2.T2;
}

// Adds up, over the part's lessons outside the course being split, the weeks of each subject (S1,
// S2) and each teacher (T1, T2). A teacher or subject passed as 0 is not measured, which is how a
// missing second group is expressed.
TypeMesurePartieDedoublement R::MesurerPartieDedoublement(uint32_t APartie, const TypeDomaine& ASemaines,
                                                          uint32_t ACoursARepartir, uint32_t AProf1, uint32_t AMatiere1,
                                                          uint32_t AProf2, uint32_t AMatiere2) {
  TypeMesurePartieDedoublement mesure;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return mesure;
  TXiCours& tableCours = *base->FCours;
  TXiRelationCoursRessource& relations = *base->FRelationCoursRessource;
  std::set<uint32_t> lecons;
  ParcoursCoursDeRessourceSurDomaine(*base, TypeGenreRessource::PartieDivision, APartie,
                                     TypeStatutCours::EnseignementNormal, ASemaines, {}, [&] {
                                       lecons.insert(tableCours.NumArticleCourant());
                                       return false;
                                     });
  for (uint32_t numero : lecons) {
    const TypeCours& lecon = tableCours.Get(numero);
    if (lecon.Parente == TypeParenteCours::CoursPere) continue;
    if (lecon.Parente == TypeParenteCours::CoursFils && lecon.NumeroCoursPere == ACoursARepartir) continue;
    const bool quinzaine = lecon.Periode != TypeGenrePeriode::SemaineAB;
    // A lesson whose period is not SemaineAB counts for half its weeks, rounded down at each
    // addition: 9 weeks give 4.
    const auto nombre = [quinzaine](const TypeDomaine& AW) {
      const int n = std::popcount(AW.ValeurMasquee());
      return static_cast<uint32_t>(quinzaine ? n / 2 : n);
    };
    const TypeDomaine semainesLecon = ASemaines * lecon.DomainePotentiel;
    // Weeks already credited through a relation's own subject, kept so that the lesson's subject
    // is not credited for them again.
    TypeDomaine comptees;
    for (uint32_t relation : relations.NumerosArticlesDeCoursNumero(numero)) {
      const TypeRelationCoursRessource& r = relations.Get(relation);
      if (r.GenreRessource != TypeGenreRessource::Professeur) continue;
      const TypeDomaine w = semainesLecon * r.DomaineRelation;
      if (AProf1 != 0 && r.NumeroRessource == AProf1) mesure.T1 += nombre(w);
      if (AProf2 != 0 && r.NumeroRessource == AProf2) mesure.T2 += nombre(w);
      const bool matiere1 = AMatiere1 != 0 && r.NumeroMatiere == AMatiere1;
      const bool matiere2 = AMatiere2 != 0 && r.NumeroMatiere == AMatiere2;
      if (matiere1) mesure.S1 += nombre(w);
      if (matiere2) mesure.S2 += nombre(w);
      if (matiere1 || matiere2) comptees = comptees + w;
    }
    // Remaining weeks go to the lesson's subject. A SemaineAB lesson of subject 1 over 10 weeks,
    // with a teacher relation of subject 2 on 4 of them, adds 4 to S2 and 6 to S1.
    const TypeDomaine reste = semainesLecon - comptees;
    if (AMatiere1 != 0 && lecon.NumeroMatiere == AMatiere1) mesure.S1 += nombre(reste);
    if (AMatiere2 != 0 && lecon.NumeroMatiere == AMatiere2) mesure.S2 += nombre(reste);
  }
  return mesure;
}

}  // namespace nv
