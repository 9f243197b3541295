// The school-year utility: the shift of a week domain case by case (the whole old year, a domain wholly
// outside, weeks leaving the new year, the completions at the start and at the end, the whole new year
// made full, parameters that leave a year without weeks, 32-bit extremes); and the calendar periods'
// service moving the dates of the year with the maker the server program installs: periods shifted or
// deleted, an alternation shifted, the period that ended the old year run on to the end of the new one.
#include "schoolyear/utilitaire_annee_scolaire.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "model/params/parametres_annee.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/params/support/parametres_drv_essai.h"
#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "services/shared/support/services_partages_essai.h"

namespace nv::test {
namespace NV_FICHIER {

TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.Inclure(s);
  return d;
}

TEST(UtilitaireAnneeScolaire, ShiftsADomainToTheNewNumbering) {
  constexpr int32_t Max = std::numeric_limits<int32_t>::max(), Min = std::numeric_limits<int32_t>::min();
  const TypeDomaine plein = TypeDomaine::DomainePlein(), vide = TypeDomaine::DomaineVide();
  struct TCas {
    const char* Quoi;
    bool Actif;
    int32_t A, D, N;  // old last week, shift, old week of the new last week
    TypeDomaine Domaine;
    bool Completer, AnneeComplete;
    TypeDomaine Attendu;
    bool Reponse;
  };
  const TCas cas[] = {
      {"inactive", false, 36, 2, 40, SemainesEssai(5, 9), true, true, SemainesEssai(5, 9), true},
      {"full domain", true, 36, 2, 40, plein, true, false, plein, true},
      {"whole old year", true, 36, 2, 40, SemainesEssai(1, 36), false, false, SemainesEssai(1, 38), true},
      {"whole old year made full", true, 36, 2, 40, SemainesEssai(1, 36), false, true, plein, true},
      {"whole old year before the outside test", true, 36, 40, 45, SemainesEssai(1, 36), true, false,
       SemainesEssai(1, 5), true},
      {"before the new start", true, 36, 2, 40, Semaines({1, 2}), true, false, vide, false},
      {"after the new end", true, 36, 2, 30, SemainesEssai(31, 36), true, false, vide, false},
      {"empty domain", true, 36, 2, 40, vide, true, false, vide, false},
      {"weeks with holes", true, 36, 2, 40, Semaines({5, 7, 9}), true, false, Semaines({3, 5, 7}), true},
      {"weeks before the new start dropped", true, 36, 2, 40, SemainesEssai(1, 5), true, false, SemainesEssai(1, 3),
       true},
      {"completed at the start", true, 36, -2, 34, SemainesEssai(1, 10), true, false, SemainesEssai(1, 12), true},
      {"not completed at the start", true, 36, -2, 34, SemainesEssai(1, 10), false, false, SemainesEssai(3, 12), true},
      {"completed at the end", true, 36, 0, 40, SemainesEssai(30, 36), true, false, SemainesEssai(30, 40), true},
      {"not completed at the end", true, 36, 0, 40, SemainesEssai(30, 36), false, false, SemainesEssai(30, 36), true},
      {"completed at the end, shifted", true, 36, 2, 40, SemainesEssai(25, 36), true, false, SemainesEssai(23, 38),
       true},
      {"no week survives", true, 52, 5, 40, Semaines({1, 50}), true, false, vide, true},
      {"never above week 52", true, 36, -20, 40, SemainesEssai(30, 36), true, false, SemainesEssai(50, 52), true},
      {"whole new year made full", true, 36, 2, 30, SemainesEssai(3, 36), false, true, plein, true},
      {"whole new year kept without the option", true, 36, 2, 30, SemainesEssai(3, 36), false, false,
       SemainesEssai(1, 28), true},
      {"an old year without weeks", true, 0, 0, 10, vide, true, true, vide, false},
      {"a new year without weeks", true, 36, 10, 5, Semaines({3, 20}), true, true, vide, true},
      {"32-bit extremes", true, Max, Min, Max, SemainesEssai(30, 36), true, false, vide, true},
  };
  for (const TCas& c : cas) {
    TUtilitaireAnneeScolaire utilitaire(c.Actif, c.A, c.D, c.N);
    TypeDomaine domaine = c.Domaine;
    EXPECT_EQ(utilitaire.DecalerDomaineSiPossible(domaine, c.Completer, c.AnneeComplete), c.Reponse) << c.Quoi;
    EXPECT_EQ(domaine.ToString(), c.Attendu.ToString()) << c.Quoi;
  }
}

// A product base with the empty alternation and the whole year, a school year of 36 weeks from Monday 2
// September 2024, and a calendar of the user's own model.
class TEssaiMouvementAnnee {
 public:
  TEssaiMouvementAnnee() : Z(*S.B.B) {
    using OA = TypeOrigineCreationAlternance;
    Vide = S.B.Article(*Z.FAlternance, [this](TypeAlternance& a) {
      a.Ident = ++IdentEssai;
      a.OrigineCreation = OA::OCA_Vide;
      a.Code = "V";
    });
    Z.FAlternance->_AffecterAlternanceStd(OA::OCA_Vide, Vide);
    AnneeComplete = S.B.Article(*Z.FPeriodeCalendrier, [this](TypePeriodeCalendrier& p) {
      p.Ident = ++IdentEssai;
      p.OrigineCreation = TypeOrigineCreationPeriodeCalendrier::OCPC_Pre_AnneeComplete;
      p.Libelle = "Année complète";
      p.DomainePeriode = TypeDomaine::DomainePlein();
    });
    Z.FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(AnneeComplete);
    Calendrier = S.B.Article(*Z.FCalendrier, [this](TypeCalendrier& c) {
      c.Ident = ++IdentEssai;
      c.Libelle = "Calendrier";
      c.ModeleCalendrier = TypeModeleCalendrier::Personnalise;
      c.Rang = 1;
    });
    for (uint32_t calendrier : {0u, Calendrier})
      S.B.Article(*Z.FRelationAlternancePeriodeCalendrierCalendrier,
                  [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
                    l.Ident = ++IdentEssai;
                    l.NumeroAlternance = Vide;
                    l.NumeroPeriodeCalendrier = AnneeComplete;
                    l.NumeroCalendrier = calendrier;
                  });
    TParametresAnnee* annee = Z.FParametresAnnee;
    annee->SetHorloge(&MaintenantEssai);
    annee->SetFichierVacances("/nonexistent/vacances.xml");
    Premiere = JourEssai(2024, 9, 2);
    Derniere = Premiere + 7.0 * 36 - 3;
    annee->SetPremiereEtDerniereDate(Premiere, Derniere, true);
    annee->SetNombreSemaines(36);
    TypeDomaine a, b;
    for (int w = 1; w <= 36; ++w) (w % 2 == 1 ? a : b).Inclure(w);
    Domaines = {SemainesEssai(1, 36), a, b};
  }

  // A user period of those weeks on the calendar.
  uint32_t Periode(const std::string& ALibelle, const TypeDomaine& ADomaine) {
    uint32_t p = 0;
    Service()->Creer(TypeOrigineCreationPeriodeCalendrier::OCPC_Utilisateur, ALibelle, ADomaine.EnDomaineHebdomadaire(),
                     Calendrier, p);
    return p;
  }
  IPtr<IServicePeriodeCalendrier> Service() { return S.Service<IServicePeriodeCalendrier>(); }

  TServicesPartagesEssai S;
  TBaseXiZYV& Z;
  uint32_t IdentEssai = 100000;
  uint32_t Vide = 0, AnneeComplete = 0, Calendrier = 0;
  TDateTime Premiere = 0, Derniere = 0;
  TDomaineDynArray Domaines;
};

// The maker installed as the server program installs it, and the previous one put back.
class TDecalageDuServeur {
 public:
  TDecalageDuServeur() : FPrecedente(InstallerFabriqueDecalageAnneeScolaire(&FabriqueDecalageAnneeScolaire)) {}
  ~TDecalageDuServeur() { InstallerFabriqueDecalageAnneeScolaire(FPrecedente); }
  TDecalageDuServeur(const TDecalageDuServeur&) = delete;
  TDecalageDuServeur& operator=(const TDecalageDuServeur&) = delete;

 private:
  TFabriqueDecalageAnneeScolaire FPrecedente;
};

class UtilitaireAnneeScolaireService : public ::testing::Test, public TEssaiMouvementAnnee {};

TEST_F(UtilitaireAnneeScolaireService, MovingTheDatesShiftsThePeriodsAndAlternations) {
  const uint32_t debut = Periode("Debut", SemainesEssai(1, 2));
  const uint32_t milieu = Periode("Milieu", SemainesEssai(13, 24));
  const uint32_t fin = Periode("Fin", SemainesEssai(25, 36));
  const uint32_t alternance = S.B.Article(*Z.FAlternance, [this](TypeAlternance& a) {
    a.Ident = ++IdentEssai;
    a.Code = "AB";
    a.Numerateur = 1;
    a.DomaineAlternance = SemainesEssai(13, 24);
  });

  // The year starts two weeks later (old week 3) and ends at old week 40.
  TDecalageDuServeur decalage;
  Service()->MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours(3, 40, 36, Premiere, Derniere,
                                                                                 Domaines);
  EXPECT_FALSE(Z.FPeriodeCalendrier->Existe(debut));
  EXPECT_EQ(Z.FPeriodeCalendrier->Get(milieu).DomainePeriode.ToString(), "[11..22]");
  // The period that ended the old year runs on to the new year's end, 38 weeks.
  EXPECT_EQ(Z.FPeriodeCalendrier->Get(fin).DomainePeriode.ToString(), "[23..38]");
  EXPECT_EQ(Z.FAlternance->Get(alternance).DomaineAlternance.ToString(), "[11..22]");
  EXPECT_EQ(Z.FPeriodeCalendrier->Get(AnneeComplete).DomainePeriode, TypeDomaine::DomainePlein());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
