// The class correspondence on a fixture base of national divisions and timetable classes, with a
// recording class service that also writes the class table: the divisions of the same name (blanks
// aside) matched at once, the others ignored, class parts and processed divisions left out, the rows in
// name order with their pupils counted; a class given to a second division leaving the first, a class
// linked to a division without row bringing that division in; the kept name toggled only in
// correspondence; the commit's call log (the division's other classes unlinked, the link, the rename
// under `NomGEP`, the linked class's head-count zeroed by its number whatever class is current, the
// creation with level, first calendar and extraction, a refused creation linking nothing, the ignored
// division unlinked) and the pupils' display reset in mode 3.
#include "ui/server/correspondance_classe.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/parametres_configuration.h"
#include "model/params/services_parametres_zyv.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/support/services_non_attendus_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "net/services/proxies_services_locaux.h"

namespace nv::test {
namespace NV_FICHIER {

using C = TypeCorrespondance;
using N = TypeNomUtilise;

std::string T(uint32_t A) { return std::to_string(A); }

// One object answers for both services, so their calls land in a single list whose order the
// commit test can compare whole. The calls that change a link, a name or a head-count also write
// the class table, because the test reads the rows afterwards.
class TClassesEnregistrees : public TObjetInterfacable,
                             public virtual TNonAttendu<IServiceClasse>,
                             public virtual TNonAttendu<IServiceParametresConfiguration> {
  NV_CLASSE(TClassesEnregistrees, TObjetInterfacable)
 public:
  explicit TClassesEnregistrees(TBaseXiZYV& ABase) : TObjetInterfacable(false), B(ABase) {}
  // The call is logged before anything can fail, so a refused creation still leaves its entry. The
  // identifier comes from the log's length after that entry: a creation that is the fifth call
  // gives identifier 5005.
  void Creer(const std::string& ANom, uint32_t& ANumeroCree, bool ADefaut) override {
    Appels.push_back("Creer " + ANom + " " + T(ADefaut));
    // Thrown before the row is made: the table stays as it was and `ANumeroCree` is not written.
    if (ANom == "REFUS") throw std::runtime_error("refusée");
    TypeClasse c;
    B.FClasse->InitialiserArticle(c);
    c.Nom = ANom;
    c.Ident = 5000 + static_cast<uint32_t>(Appels.size());
    ANumeroCree = B.FClasse->CreerArticle(c);
    // The table's current row becomes the new class, so a caller cannot count on the cursor it had
    // before the call.
    B.FClasse->AccederParNumero(ANumeroCree);
  }
  void ModifierDivisionGEP(uint32_t AClasse, uint32_t ADivision) override {
    Appels.push_back("Division " + Nom(AClasse) + " " + T(ADivision));
    Changer(AClasse, [&](TypeClasse& c) { c.NumeroDivisionGEP = ADivision; });
  }
  // The entry takes the name from the table before the change, so a rename shows the old name
  // first and later calls show the new one: "Nom PREMIERE 1S", then "Effectif 1S 0".
  void ModifierNom(uint32_t AClasse, const std::string& ANom) override {
    Appels.push_back("Nom " + Nom(AClasse) + " " + ANom);
    Changer(AClasse, [&](TypeClasse& c) { c.Nom = ANom; });
  }
  void ModifierEffectif(uint32_t AClasse, uint32_t AEffectif) override {
    Appels.push_back("Effectif " + Nom(AClasse) + " " + T(AEffectif));
    Changer(AClasse, [&](TypeClasse& c) { c.Effectif = AEffectif; });
  }
  // Level and calendar calls are logged without touching the table, so only the log can prove
  // them.
  void ModifierNiveau(uint32_t AClasse, uint32_t ANiveau, bool AGroupes) override {
    Appels.push_back("Niveau " + Nom(AClasse) + " " + T(ANiveau) + " " + T(AGroupes));
  }
  void ModifierCalendrier(uint32_t AClasse, uint32_t ACalendrier) override {
    Appels.push_back("Calendrier " + Nom(AClasse) + " " + T(ACalendrier));
  }
  // The rank is signed and skips `T`, which would turn -1 into 4294967295.
  void ModifierGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenre, int32_t ARang) override {
    Appels.push_back("Affichage " + T(static_cast<uint32_t>(AGenre)) + " " + std::to_string(ARang));
  }
  // A number with no row gives a mark such as "?42" instead of an exception, so a wrong number
  // shows up in the compared log.
  std::string Nom(uint32_t AClasse) {
    TypeClasse c;
    return B.FClasse->TryGet(AClasse, c) ? std::string(c.Nom) : "?" + T(AClasse);
  }
  // Reads the whole row, changes the copy and writes it back by number, which keeps the other
  // fields and does not depend on the table's current row. An unknown number throws.
  template <class F>
  void Changer(uint32_t AClasse, F AChangement) {
    TypeClasse c;
    if (!B.FClasse->TryGet(AClasse, c)) throw std::runtime_error("classe inconnue");
    AChangement(c);
    B.FClasse->ModifierArticle(AClasse, c);
  }
  TBaseXiZYV& B;
  std::vector<std::string> Appels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceClasse>(this, iid, obj) ||
           TrouverInterface<IServiceParametresConfiguration>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class CorrespondanceEssai : public ::testing::Test {
 protected:
  // `Liste` and `Service` are built from the base, so `B` must stay declared before them.
  CorrespondanceEssai()
      : Liste(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr)),
        Service(*B.operator->()) {
    B->SetListeProxies(Liste.get());
    // The list must already be attached, since the proxy is set through the base. The cast picks
    // the subobject of this one interface, as the service implements two.
    B->ListeProxies()->SetProxy(IServiceClasse::IID,
                                NouveauProxy(IServiceClasse::IID, static_cast<IServiceClasse*>(&Service)));
    B->ListeProxies()->SetProxy(
        IServiceParametresConfiguration::IID,
        NouveauProxy(IServiceParametresConfiguration::IID, static_cast<IServiceParametresConfiguration*>(&Service)));
  }
  // This body runs before the members are destroyed: the proxies to `Service` go first, then the
  // base lets go of the list, which is destroyed before the base.
  ~CorrespondanceEssai() override {
    B->ListeProxies()->SetProxy(IServiceClasse::IID, nullptr);
    B->ListeProxies()->SetProxy(IServiceParametresConfiguration::IID, nullptr);
    B->SetListeProxies(nullptr);
  }
  uint32_t Division(const std::string& ANom, bool APartie = false, bool ATraite = false) {
    return B.Article(*B->FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = ANom;
      d.Partie = APartie;
      d.Traite = ATraite;
    });
  }
  uint32_t Classe(const std::string& ANom, uint32_t ADivision = 0, uint32_t AEffectif = 0) {
    return B.Article(*B->FClasse, [&](TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroDivisionGEP = ADivision;
      c.Effectif = AEffectif;
    });
  }
  // The counter gives each pupil of a test its own name, E1, E2 and so on; the division number is
  // what links it to a row's count.
  void Eleve(uint32_t ADivision) {
    B.Article(*B->FEleveGEP, [&](TypeEleveGEP& e) {
      e.Nom = "E" + std::to_string(++FEleves);
      e.NumeroDivision = ADivision;
    });
  }
  // Rows are numbered from 1. The cells are joined by colons as division name, pupils, class name,
  // kept name, so an ignored row ends in two empty cells, as in "4B:1::".
  std::vector<std::string> Lignes(const TTableAff_CorrespondanceClasse& ATable) {
    std::vector<std::string> r;
    for (uint32_t l = 1; l <= ATable.NombreLignes(); ++l)
      r.push_back(ATable.TexteCellule(l, "ColNomGEP") + ":" + ATable.TexteCellule(l, "ColEffectifGEP") + ":" +
                  ATable.TexteCellule(l, "ColNomZyV") + ":" + ATable.TexteCellule(l, "ColNomChoisi"));
    return r;
  }
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  TClassesEnregistrees Service;
  int FEleves = 0;
};

TEST_F(CorrespondanceEssai, LesDivisionsDeMemeNomSontMisesEnCorrespondance) {
  const uint32_t d3a = Division(" 3A ");
  const uint32_t d4b = Division("4B");
  Division("3A-G1", true);
  Division("5C", false, true);
  // The 25 differs from the two pupils of the division, so a mix-up of the two head-counts would
  // show.
  Classe("3A", 0, 25);
  Eleve(d3a);
  Eleve(d3a);
  Eleve(d4b);
  TTableAff_CorrespondanceClasse table(*B.operator->());
  EXPECT_EQ(Lignes(table), (std::vector<std::string>{" 3A :2:3A:3A", "4B:1::"}));
  EXPECT_EQ(table.LigneDeDivision(d3a)->Correspondance, C::CORR_Correspondance);
  EXPECT_EQ(table.LigneDeDivision(d3a)->EffectifClasseZYV, 25u);
  EXPECT_EQ(table.LigneDeDivision(d4b)->Correspondance, C::CORR_Ignorer);
  // Toggling the kept name: only in correspondence.
  table.ToggleFlagNomUtilise(1);
  EXPECT_EQ(table.TexteCellule(1, "ColNomChoisi"), " 3A ");
  table.ToggleFlagNomUtilise(2);
  EXPECT_EQ(table.LigneDeDivision(d4b)->NomUtilise, N::NomZYV);
  EXPECT_EQ(table.ClassesEnCorrespondance().size(), 1u);
}

TEST_F(CorrespondanceEssai, UneClasseDonneeAUneSecondeDivisionQuitteLaPremiere) {
  const uint32_t d6a = Division("6A");
  const uint32_t d6b = Division("6B");
  const uint32_t d6z = Division("6Z", false, true);
  const uint32_t c6a = Classe("6A");
  const uint32_t c6x = Classe("6X", d6z);
  TTableAff_CorrespondanceClasse table(*B.operator->());
  table.SetCorrespondance(d6b, c6a, N::NomGEP, C::CORR_Correspondance);
  // A class serves one row at a time: 6A falls back to ignored with class number 0.
  EXPECT_EQ(table.LigneDeDivision(d6a)->Correspondance, C::CORR_Ignorer);
  EXPECT_EQ(table.LigneDeDivision(d6a)->NumeroClasseZYV, 0u);
  EXPECT_EQ(table.LigneDeDivision(d6b)->NumeroClasseZYV, c6a);
  EXPECT_EQ(table.LigneDeDivision(d6b)->NomUtilise, N::NomGEP);
  // A class linked to a processed division: that division gets a row, with no class.
  EXPECT_EQ(table.LigneDeDivision(d6z), nullptr);
  table.SetCorrespondance(d6a, c6x, N::NomZYV, C::CORR_Correspondance);
  ASSERT_NE(table.LigneDeDivision(d6z), nullptr);
  EXPECT_EQ(table.LigneDeDivision(d6z)->NumeroClasseZYV, 0u);
  EXPECT_EQ(table.NombreLignes(), 3u);
  // A creation has no class yet, hence number 0, and the class cell starts with the division's
  // name. Row 1 is 6A in name order.
  table.SetCorrespondance(d6a, 0, N::NomZYV, C::CORR_Creation);
  EXPECT_EQ(table.TexteCellule(1, "ColNomZyV"), "6A FicCorrespondanceClasseIssue");
}

TEST_F(CorrespondanceEssai, LaValidationAppliqueChaqueLigneParLeService) {
  const uint32_t d1 = Division("1S");
  const uint32_t d2 = Division("2NDE");
  const uint32_t d3 = Division("TERM");
  const uint32_t d4 = Division("REFUS");
  const uint32_t c1 = Classe("PREMIERE", 0, 30);
  Classe("ANCIENNE", d1);
  Classe("TERM-OLD", d3);
  // A witness linked to nothing: its 12 must survive the commit.
  const uint32_t autre = Classe("AUTRE", 0, 12);
  const uint32_t calendrier = B.Article(*B->FCalendrier, [](TypeCalendrier& c) { c.Libelle = "Trimestres"; });
  TTableAff_CorrespondanceClasse table(*B.operator->());
  // Each row gets its outcome by hand: a link that also keeps the division's name, a creation, an
  // ignored division and a creation that the service will refuse.
  table.SetCorrespondance(d1, c1, N::NomGEP, C::CORR_Correspondance);
  table.SetCorrespondance(d2, 0, N::NomZYV, C::CORR_Creation);
  table.SetCorrespondance(d3, 0, N::NomZYV, C::CORR_Ignorer);
  table.SetCorrespondance(d4, 0, N::NomZYV, C::CORR_Creation);
  // The class table's cursor on another class: its head-count stays.
  B->FClasse->AccederParNumero(autre);
  Service.Appels.clear();
  table.CommitModifications();
  const std::string niveau2 = T(B->FNiveau->GetNiveauPourNom("2NDE"));
  // The rows are applied in name order, so REFUS comes before TERM although it was created after
  // it. For 1S, the class already linked is freed before the new link. The refusal ends its own
  // row with no link, level or calendar call, and the next row still runs.
  std::vector<std::string> attendus = {"Division ANCIENNE 0",
                                       "Division PREMIERE " + T(d1),
                                       "Nom PREMIERE 1S",
                                       "Effectif 1S 0",
                                       "Creer 2NDE 0",
                                       "Division 2NDE " + T(d2),
                                       "Niveau 2NDE " + niveau2 + " 0",
                                       "Calendrier 2NDE " + T(calendrier),
                                       "Creer REFUS 0",
                                       "Division TERM-OLD 0"};
  // Then the pupils' display reset, unconditionally (mode 3), to the personal resource.
  attendus.push_back("Affichage " + T(static_cast<uint32_t>(TypeGenreAffichageRessourceEleve::grePersonnalise)) +
                     " -1");
  EXPECT_EQ(Service.Appels, attendus);
  TypeClasse c;
  ASSERT_TRUE(B->FClasse->TryGet(autre, c));
  EXPECT_EQ(c.Effectif, 12u);
  ASSERT_TRUE(B->FClasse->TryGet(c1, c));
  EXPECT_EQ(c.Effectif, 0u);
  const uint32_t creee = B->FClasse->NumeroArticleDeNom(TypeChaineCourte16("2NDE"));
  ASSERT_TRUE(B->FClasse->TryGet(creee, c));
  // No logged call carries the extraction mark, so it is checked on the row.
  EXPECT_TRUE(c.EstExtraite);
  EXPECT_EQ(c.NumeroDivisionGEP, d2);
  // Number 0 means no class of that name: the refused creation left no row.
  EXPECT_EQ(B->FClasse->NumeroArticleDeNom(TypeChaineCourte16("REFUS")), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
