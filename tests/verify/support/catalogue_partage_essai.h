// The base of the shared tables' catalogue tests: a product base made current, its year set, with the
// local proxies a server gives it (the real shared-table services behind the guarded wrappers and the
// verifiers' own calls), and the verifier tree over it; makers of the calendar articles the checks read,
// their idents above the tables' next ones; and the runs of one verifier or one
// check on one table, as report lines.
// Ownership: the fixture owns the tree and the proxies it installs. Header only; one thread.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/liste_net_bases.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/proxies_services_locaux.h"
#include "verify/verificateurs_base.h"
#include "verify/verifications_declarees.h"

namespace nv::test {

struct CataloguePartageEssai : ::testing::Test {
  TBaseZyvCourante Base;
  TNetBase* Net = ListeNetBasesGlobale()->GetNetBase(Base.Rang(), nullptr);
  UniqueObjet<TVerificateurBaseZYV> Arbre;

  CataloguePartageEssai() {
    DefinirSemaineEtAnneeEssai(Base);
    Net->SetProxiesServicesLocaux(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(Base.operator->()), Net));
    Arbre.reset(Creer<TVerificateurBaseZYV>(static_cast<TBaseXi*>(Base.operator->())));
  }
  ~CataloguePartageEssai() override {
    Arbre.reset();
    Net->SetProxiesServicesLocaux(nullptr);
  }

  TBaseXiZYV& B() { return *Base.operator->(); }

  static inline const TypeOptionsVerification Sans{OV_AvecMessage};
  static inline const TypeOptionsVerification Avec{OV_AvecCorrection, OV_AvecMessage};

  // The tree's verifier of the table, run alone.
  std::vector<std::string> Verifier(TXiClientServeur_* ATable, TypeOptionsVerification AOptions) {
    UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(AOptions, false));
    return LignesDuRapport(Arbre->GetVerificateurTable(ATable)->Verifier(options.get()));
  }
  // One check alone on the table.
  std::vector<std::string> VerifierSeul(TXiClientServeur_* ATable, TVerificationArticle* ACheck,
                                        TypeOptionsVerification AOptions) {
    UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(AOptions, false));
    return LignesDuRapport(
        TVerificateurTable::VerifierUnitaire(&static_cast<TBaseXi&>(B()), ATable, options.get(), ACheck));
  }
  static std::string Num(const std::string& ATexte, uint32_t ANumero) {
    return ATexte + " Numero = " + std::to_string(ANumero);
  }
  static std::string Std(const std::string& ATexte, const std::string& ATable, uint32_t ANumero) {
    return ATexte + " (Table " + ATable + " ArticleNumero " + std::to_string(ANumero) + ")";
  }

  // A record of the table with its defaults and an ident above the table's next one.
  template <class T, class F>
  uint32_t Article(T& ATable, F AModifier) {
    return Base.Article(ATable, AModifier);
  }
  static TypeDomaine Semaines(int ADebut, int AFin) {
    TypeDomaine d;
    d.InclureIntervalle(ADebut, AFin);
    return d;
  }
  // An alternation; one of a predefined origin is recorded in its slot.
  uint32_t Alternance(const std::string& ACode,
                      TypeOrigineCreationAlternance AOrigine = TypeOrigineCreationAlternance::OCA_Utilisateur,
                      TypeChoixFrequencePlace AChoix = TypeChoixFrequencePlace{TypeFrequencePlace::H},
                      const TypeDomaine& ASemaines = TypeDomaine::DomaineVide()) {
    const uint32_t a = Article(*B().FAlternance, [&](TypeAlternance& x) {
      x.Code = TypeChaineCourte3(ACode);
      x.OrigineCreation = AOrigine;
      x.ChoixFrequence = AChoix;
      x.DomaineAlternance = ASemaines;
    });
    if (AOrigine != TypeOrigineCreationAlternance::OCA_Utilisateur)
      B().FAlternance->_AffecterAlternanceStd(AOrigine, a);
    return a;
  }
  uint32_t Periode(const std::string& ALibelle, const TypeDomaine& ASemaines) {
    return Article(*B().FPeriodeCalendrier, [&](TypePeriodeCalendrier& p) {
      p.Libelle = TypeChaineCourte25(ALibelle);
      p.DomainePeriode = ASemaines;
    });
  }
  // The whole-year period, recorded as such.
  uint32_t AnneeComplete() {
    const uint32_t annee = Periode("Année complète", Semaines(1, 52));
    B().FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(annee);
    return annee;
  }
  uint32_t Calendrier(const std::string& ALibelle) {
    return Article(*B().FCalendrier, [&](TypeCalendrier& c) {
      c.Libelle = TypeChaineCourte25(ALibelle);
      c.Rang = B().FCalendrier->NombreArticles() + 1;
    });
  }
  uint32_t Relier(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
    return Article(*B().FRelationAlternancePeriodeCalendrierCalendrier,
                   [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
                     l.NumeroAlternance = AAlternance;
                     l.NumeroPeriodeCalendrier = APeriode;
                     l.NumeroCalendrier = ACalendrier;
                   });
  }
};

}  // namespace nv::test
