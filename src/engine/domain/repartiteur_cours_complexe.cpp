// The splitter of complex courses (repartiteur_cours_complexe.h): its option, the modes possible for a
// course, the splitting of a course's precisions and the creation of its lessons. The sharing search is
// in repartiteur_cours_complexe_partage.cpp, what the other lessons of a part say in
// repartiteur_cours_complexe_parties.cpp, the solver's steps in repartiteur_cours_complexe_resolution.cpp,
// the analysis of a parent course in repartiteur_cours_complexe_cours_pere.cpp.
#include "engine/domain/repartiteur_cours_complexe.h"

#include "engine/domain/info_generation_seances.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/precisions_cours_complexe.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

TypeOptionsCoursComplexes OptionsCoursComplexesCourantes = OptionsCoursComplexesParDefaut;

void LierOptionsCoursComplexes(TOptionsWrapper& AOptions, TypeModeLiaison AMode) {
  TypeOptionsCoursComplexes& o = OptionsCoursComplexesCourantes;
  const TypeOptionsCoursComplexes& d = OptionsCoursComplexesParDefaut;
  AOptions.AddSubTree("CoursComplexes");
  AOptions.Bind("CoursComplexes.LimiteNbPartiesCompletantPartition", o.LimiteNbPartiesCompletantPartition,
                d.LimiteNbPartiesCompletantPartition,
                "Ne pas réutiliser une partition s'il faut y créer plus de N nouvelles parties", AMode);
}

using R = TRepartiteurCoursComplexe;

// --- Modes ---

TypeModesRepartitionCours R::ModesRepartitionPossibles(TypeGenrePeriode APeriode, uint32_t ADuree, int32_t ANbGroupes,
                                                       int32_t ANbProfsPrimaires) {
  using M = TypeModeRepartitionCours;
  TypeModesRepartitionCours modes{M::rModeRepartitionStd, M::rModeRepartitionAlternance};
  if (APeriode == TypeGenrePeriode::SemaineAB && ANbGroupes == 2)
    modes = {M::rModeRepartitionStd, M::rModeRepartitionQuinzaines, M::rModeRepartitionAlternance,
             M::rModeRepartitionAlternanceQuinzaines};
  if (!(ADuree > 1 && static_cast<int64_t>(ADuree) >= ANbGroupes)) {
    modes.Exclure(M::rModeRepartitionAlternance);
    modes.Exclure(M::rModeRepartitionAlternanceQuinzaines);
  }
  if (ANbProfsPrimaires == 1) modes.Exclure(M::rModeRepartitionAlternanceQuinzaines);
  return modes;
}

TypeModesRepartitionCours R::ModesRepartitionPossibles(const TPrecisionsCoursComplexe& APrecisions) {
  TBaseXiZYV* base = BaseZyvCourante();
  const auto* article = base ? base->FCours->GetArticle(APrecisions.CoursARepartir()) : nullptr;
  // A missing course reads as an empty record (no duration): the standard mode only.
  const TypeCours cours = article ? article->FContenu : TypeCours{};
  return ModesRepartitionPossibles(cours.Periode, cours.Duree, APrecisions.NbGroupesDePrecisions(),
                                   APrecisions.NbProfsPrimaires());
}

// --- Splitting ---

TypeResultatRepartition R::Repartir(TPrecisionsCoursComplexe& APrecisions, TypeModeRepartitionCours AMode,
                                    TypeOptionsRepartition AOptions, TObject* AProgression) {
  using Res = TypeResultatRepartition;
  Res resultat = Res::rRepartitionOK;
  try {
    const TypeRepartissabilites diagnostic = APrecisions.AnalyserRepartissabilite();
    if (!diagnostic.EstVide())
      resultat = diagnostic == TypeRepartissabilites{TypeRepartissabilite::rRessourceSansProf}
                     ? Res::rRepartitionIncomplete
                     : Res::rRepartitionImpossibleMauvaisesPrecisions;
    if (!ModesRepartitionPossibles(APrecisions).Contient(AMode)) resultat = Res::rRepartitionImpossibleModeInterdit;
    if (resultat == Res::rRepartitionImpossibleMauvaisesPrecisions ||
        resultat == Res::rRepartitionImpossibleModeInterdit)
      return resultat;
    FOptions = AOptions;
    FPrecisions = &APrecisions;
    FMode = AMode;
    FProgression = AProgression;
    if (!FOptions.Contient(TypeOptionRepartition::rIgnorerCousins)) CalculerCompatibilites();
    if (!Resoudre()) resultat = Res::rRepartitionIncomplete;
  } catch (...) {
    resultat = Res::rRepartitionImpossibleException;
  }
  FPrecisions = nullptr;
  return resultat;
}

// --- Splitting and creating the lessons ---

namespace {

// Puts the course table back and, when the lessons were to be created, resets the real mode of division
// of a course left simple; whatever the way out.
class TFinRepartition {
 public:
  TFinRepartition(TBaseXiZYV* ABase, uint32_t ACours, bool ACreerSeances)
      : FBase(ABase), FCours(ACours), FCreerSeances(ACreerSeances), FSauvegarde{ABase ? ABase->FCours : nullptr} {}
  ~TFinRepartition() {
    if (!FBase || !FCreerSeances) return;
    try {
      const auto* cours = FBase->FCours->GetArticle(FCours);
      if (!cours || cours->FContenu.Parente != TypeParenteCours::CoursSimple) return;
      if (IPtr<IServiceCours> service = FBase->GetService<IServiceCours>())
        service->ModifierModeRepartitionReel(FCours, TypeModeRepartition::Aucun);
    } catch (...) {
      // The reset is a tidying: an exception already passing, or the split's result, comes first.
    }
  }
  TFinRepartition(const TFinRepartition&) = delete;
  TFinRepartition& operator=(const TFinRepartition&) = delete;

 private:
  TBaseXiZYV* FBase;
  uint32_t FCours;
  bool FCreerSeances;
  TSauvegardeCourants FSauvegarde;
};

}  // namespace

TypeResultatRepartition RepartirCoursComplexe(TPrecisionsCoursComplexe& APrecisions, TypeModeRepartitionCours AMode,
                                              bool ACreerSeances, bool AOptionCreation) {
  using Res = TypeResultatRepartition;
  TBaseXiZYV* base = BaseZyvCourante();
  TFinRepartition fin(base, APrecisions.CoursARepartir(), ACreerSeances);
  TypeOptionsRepartition options;
  if (AOptionCreation) options.Inclure(TypeOptionRepartition::rTracerToutesSolutions);
  Res resultat;
  {
    TRepartiteurCoursComplexe repartiteur;
    resultat = repartiteur.Repartir(APrecisions, AMode, options);
  }
  if (!base || (resultat != Res::rRepartitionOK && resultat != Res::rRepartitionIncomplete)) return resultat;
  const TInfoGenerationFromPrecisions info(*base, APrecisions, AMode);
  if (!ValiderInfoGeneration(*base, info)) return Res::rRepartitionImpossibleException;
  if (ACreerSeances) {
    bool creees = false;
    try {
      creees = CreerSeancesDepuisInfo(*base, info, APrecisions);
    } catch (...) {
      creees = false;
    }
    if (!creees) return Res::rRepartitionImpossibleException;
  }
  return resultat;
}

}  // namespace nv
