// Displayed weeks of a base and the week label of a course.
#include "engine/domain/semaines_libelles.h"

#include "engine/domain/acces_articles.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/questions_cours.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

TSemainesAffichees::TSemainesAffichees()
    : DomaineSemaineAffichee(TypeDomaine::DeSemaine(1)), DomaineAbsences(TypeDomaine::DeSemaine(1)) {}

TSemainesAffichees& SemainesAffichees(TBaseXiZYV& ABase) {
  return *ABase.ObjetsTransactionnels().Singleton<TSemainesAffichees>();
}

void ReinitialiserDomainesAffiches(TBaseXiZYV& ABase) {
  TSemainesAffichees& etat = SemainesAffichees(ABase);
  // The absence views' domain is left alone; only the model's weeks and their marks go back to the
  // start.
  etat.Marques.fill(0);
  etat.DomaineSemaineAffichee = TypeDomaine::DeSemaine(1);
}

void ChoisirDomaineSemaineAffichee(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, bool ALimiter) {
  // A reference into the base's state, so the assignments below take effect at once.
  TypeDomaine& affichee = SemainesAffichees(ABase).DomaineSemaineAffichee;
  if (!ALimiter) {
    affichee = ADomaine;
    return;
  }
  if (affichee == ADomaine || ADomaine.EstVide() || affichee.Rencontre(ADomaine)) return;
  // With week 10 displayed, weeks 12 to 14 give week 12 alone; with weeks 10 and 11 displayed they
  // give 12 to 14 whole. With week 13 displayed nothing changes, since the domains meet.
  if (ADomaine.NombreSemaines() > 1 && affichee.NombreSemaines() < 2)
    affichee = TypeDomaine::DeSemaine(ADomaine.PremiereSemaine());
  else
    affichee = ADomaine;
}

void StrPeriodeCours(TBaseXiZYV& ABase, const TypeCours& ACours, std::string& ALibelle, bool& AIndicateur) {
  using P = TypeGenrePeriode;
  const P periode = TCours::GetPeriode(ABase, ACours);
  const TypeChoixSemaine s1 = TypeChoixSemaine{TypeSemaineFrequence::S1};
  const TypeChoixSemaine s2 = TypeChoixSemaine{TypeSemaineFrequence::S2};
  // Places below this bound are placed. Without grid parameters the bound is 0, so every course is
  // treated as unplaced.
  const uint32_t nonPlace = ABase.FParametresGrille ? ABase.FParametresGrille->PlacesParSemaine() : 0;
  ALibelle = LibelleGenrePeriode(periode);
  if (ACours.Place < nonPlace) {
    AIndicateur =
        (ACours.ChoixSemaine == s1 && periode == P::SemaineA) || (ACours.ChoixSemaine == s2 && periode == P::SemaineB);
    return;
  }
  // The flag and the label can part here: [S1] with period AB gives "Q1" and a false flag, while
  // [S1] with another period gives "Q1" and a true one.
  AIndicateur = (ACours.ChoixSemaine == s1 || ACours.ChoixSemaine == s2) && periode != P::SemaineAB;
  if (ACours.ChoixSemaine == s1)
    ALibelle = "Q1";
  else if (ACours.ChoixSemaine == s2)
    ALibelle = "Q2";
}

void StrPeriodeCoursCourant(TBaseXiZYV& ABase, std::string& ALibelle, bool& AIndicateur) {
  const auto* cours = Courant(ABase.FCours);
  if (!cours) {
    // Both outputs are written on this way out too, so the caller never keeps the values of an
    // earlier course.
    ALibelle.clear();
    AIndicateur = false;
    return;
  }
  StrPeriodeCours(ABase, cours->FContenu, ALibelle, AIndicateur);
}

}  // namespace nv
