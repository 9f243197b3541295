// The members that look at the two bases as a whole, on two product bases storing their tables: the
// calendar test as a table of counts, the period test, the alternations and their weeks, and the
// establishments of the base. A refusal answers an error, tells the user and writes nothing in either
// base (their dumps before and after it are the same).
#include "exchange/merge/fusion_calendriers.h"

#include "exchange/merge/fusion_tables_partagees.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/textes_traduits.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/fusion_bases_zyv.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/net_base_trans.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "net/services/proxies_services_locaux.h"
#include "storage/shared/net_table_drv_calendrier.h"
#include "storage/shared/net_table_drv_etablissements.h"
#include "storage/shared/net_table_drv_pays.h"
#include "storage/shared/net_table_drv_relations.h"
#include "verify/support/images_tables.h"

namespace nv {
namespace {

using test::TBaseZyvCourante;

// The list is a function-local static shared by the whole process, because the callback that fills
// it captures nothing. Building a DeuxBasesCalendriers empties it, so messages read after a run
// belong to that run.
std::vector<std::string>& Informations() {
  static std::vector<std::string> informations;
  return informations;
}

// Inherits its constructors and overrides the declaration hook alone, so what the tests exercise
// is the base class's run with the shared table members declared on it.
class TFusionCalendriersEssai : public TCustomFusionBasesZYV {
  NV_CLASSE(TFusionCalendriersEssai, TCustomFusionBasesZYV)
 public:
  using TCustomFusionBasesZYV::TCustomFusionBasesZYV;

 protected:
  void DeclarerFusionTables() override {
    // Only the message is kept; the second string is dropped. Tests therefore compare the exact
    // list of messages, which also shows that the user is told once and not twice.
    SetInformation([](const std::string& AMessage, const std::string&) { Informations().push_back(AMessage); });
    DeclarerFusionTablesPartagees(*this);  // the establishments' own member among them
  }
};

// The cast is unchecked: it relies on the net base registered under this rank being a single-file
// one, the type that the Instancier calls take.
TNetBaseMonoFichier* NetDeBase(const TBaseZyvCourante& ABase) {
  return static_cast<TNetBaseMonoFichier*>(ListeNetBasesGlobale()->GetNetBase(ABase.Rang(), nullptr));
}

// Gives one base the storage of the six tables these tests fill or compare. The fixture calls it
// on both bases before any article is created.
void StockerCalendriers(TNetBaseMonoFichier* ABase) {
  TInstanciateurAlternance::Instancier(ABase);
  TInstanciateurCalendrier::Instancier(ABase);
  TInstanciateurPeriodeCalendrier::Instancier(ABase);
  TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::Instancier(ABase);
  TInstanciateurEtablissement::Instancier(ABase);
  TInstanciateurEtablissementBase::Instancier(ABase);
}

// Two bases with their storage ready, and one option record. The record is a member so that a test
// can set flags or weeks before the run and read afterwards the flags the run has put in it.
struct DeuxBasesCalendriers {
  DeuxBasesCalendriers() {
    StockerCalendriers(NetDeBase(Source));
    StockerCalendriers(NetDeBase(Dest));
    InitialiserParametreZYVFusion(Options);
    // Needed because the list outlives the fixture: tests that loop over cases build a new fixture
    // each time and must not see the previous case's messages.
    Informations().clear();
  }
  // Each call builds a new run and destroys it before returning; only the error, the option record
  // and the contents of the bases remain to be checked. The record is passed by address, so
  // context flags set by the run show up in Options.
  IPtr<IErreur> Fusionner(TypeModeFusion AMode) {
    UniqueObjet<TFusionCalendriersEssai> fusion(Creer<TFusionCalendriersEssai>(NetDeBase(Source), NetDeBase(Dest)));
    TNetParametresFusion parametres(AMode, &Options);
    return fusion->Fusionner(&parametres);
  }
  // Returns the number of the created article. The rank is set explicitly because it is what pairs
  // calendars of the two bases in a conversion, whatever their labels.
  uint32_t Calendrier(TBaseZyvCourante& B, uint32_t ARang, const char* ALibelle) {
    return B.Article(*B->FCalendrier, [&](TypeCalendrier& c) {
      c.Rang = ARang;
      c.Libelle = ALibelle;
    });
  }
  // Every table of the source, then of the destination, as text.
  std::vector<std::string> Images() const {
    // Both bases go into one vector, source first, so a single equality before and after a run
    // covers them both.
    std::vector<std::string> images = test::Images(*Source.operator->(), nullptr);
    for (std::string& image : test::Images(*Dest.operator->(), nullptr)) images.push_back(std::move(image));
    return images;
  }
  TBaseZyvCourante Source, Dest;
  TypeParametreZYVFusion Options;
};

// The calendar test by the counts of each base: D calendars "C1" ... in the destination, S in the source
// (the last one under another label when told).
struct CasCalendriers {
  // Becomes the suffix of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* Nom;
  TypeModeFusion Mode;
  uint32_t D, S;
  bool AutreLibelle;
  bool DatesIncompatibles;
  const char* Refus;  // the key of the refusal, nil when accepted
  // The flag the run must have set. cfNormal means that no flag is expected by the case, and the
  // flag checks are then skipped.
  TypeContexteFusion Contexte;
  uint32_t CalendriersDest;  // after the run
};

// The instantiated cases run under the suite name Cas/FusionCalendriers, so the plain TEST that
// also uses the name FusionCalendriers does not clash with them.
class FusionCalendriers : public testing::TestWithParam<CasCalendriers> {};

TEST_P(FusionCalendriers, Cas) {
  const CasCalendriers& c = GetParam();
  DeuxBasesCalendriers b;
  for (uint32_t i = 1; i <= c.D; ++i) b.Calendrier(b.Dest, i, ("C" + std::to_string(i)).c_str());
  // Ranks and labels match the destination's, except for the last label when AutreLibelle is set:
  // with D = 2 and S = 2 the source holds C1 and Autre against C1 and C2.
  for (uint32_t i = 1; i <= c.S; ++i)
    b.Calendrier(b.Source, i, (c.AutreLibelle && i == c.S ? std::string("Autre") : "C" + std::to_string(i)).c_str());
  if (c.DatesIncompatibles) b.Options.ContextesFusion.Inclure(cfAvecDatesIncompatibles);
  b.Options.ContextesFusion.Inclure(cfChoixEtablissement);  // kept by the test
  // Taken once both bases are filled and before the run, so any difference after a refusal comes
  // from the run itself.
  const std::vector<std::string> avant = b.Images();
  const IPtr<IErreur> erreur = b.Fusionner(c.Mode);
  if (c.Refus) {
    // An ASSERT and not an EXPECT: the next line dereferences the error.
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->GetMessage(), TexteTraduit(c.Refus));
    // The user and the caller receive the same translated text, once.
    EXPECT_EQ(Informations(), std::vector<std::string>{TexteTraduit(c.Refus)});
    EXPECT_EQ(b.Images(), avant);
  } else {
    EXPECT_EQ(erreur, nullptr);
    EXPECT_TRUE(Informations().empty());
  }
  EXPECT_TRUE(b.Options.ContextesFusion.Contient(cfChoixEtablissement));
  // A case that expects a context also proves that the incompatible-dates flag is absent, so the
  // two outcomes cannot be mistaken for each other.
  if (c.Contexte != cfNormal) {
    EXPECT_TRUE(b.Options.ContextesFusion.Contient(c.Contexte));
    EXPECT_FALSE(b.Options.ContextesFusion.Contient(cfAvecDatesIncompatibles));
  }
  EXPECT_EQ(b.Dest->FCalendrier->NombreArticles(), c.CalendriersDest);
}

// Equal labels are not enough in a merge: deux_dans_trois has C1 and C2 on both sides, yet the
// destination's third calendar makes it a refusal. In the conversion case the source's C1 finds
// rank 1 and Autre finds no rank 2, so one calendar is created and the destination ends with 1 + 1
// = 2.
INSTANTIATE_TEST_SUITE_P(
    Cas, FusionCalendriers,
    testing::Values(
        CasCalendriers{"sans_calendrier", MF_Fusion, 0, 0, false, false, nullptr, cfNormal, 0},
        CasCalendriers{"memes_calendriers", MF_Fusion, 2, 2, false, false, nullptr, cfNormal, 2},
        CasCalendriers{"un_libelle_different", MF_Fusion, 2, 2, true, false, "WinFusionErreurCalendrier", cfNormal, 2},
        CasCalendriers{"destination_sans_calendrier", MF_Fusion, 0, 1, false, false, nullptr, cfAvecPeriode, 1},
        CasCalendriers{"dates_incompatibles", MF_Fusion, 0, 1, false, true, "WinFusionErreurDateCalendrier", cfNormal,
                       0},
        CasCalendriers{"deux_calendriers_source", MF_Fusion, 0, 2, false, false, "WinFusionErreur2Calendriers",
                       cfNormal, 0},
        CasCalendriers{"source_sans_calendrier", MF_Fusion, 2, 0, false, false, nullptr, cfDansPeriode, 2},
        CasCalendriers{"deux_dans_trois", MF_Fusion, 3, 2, false, false, "WinFusionErreurCalendrier", cfNormal, 3},
        // A conversion tests nothing: calendars found or created by rank.
        CasCalendriers{"conversion", MF_Conversion, 1, 2, true, false, nullptr, cfNormal, 2}),
    [](const testing::TestParamInfo<CasCalendriers>& AInfo) { return std::string(AInfo.param.Nom); });

// A destination without calendar receives the source's: its classes and courses without calendar then
// take it.
TEST(FusionCalendriers, LesClassesEtCoursSansCalendrierRecoiventLeCalendrierRecu) {
  DeuxBasesCalendriers b;
  b.Calendrier(b.Source, 1, "Trimestres");
  // The class is created with no calendar assigned, as is the course below; that absence is the
  // condition under which they take the received one.
  const uint32_t classe = b.Dest.Classe();
  // A course whose references the course service accepts.
  const uint32_t cours = b.Dest.Cours();
  // The course is edited as a copy, and nothing reaches the base until ModifierArticle writes it
  // back.
  TypeCours c = b.Dest->FCours->Get(cours);
  c.NumeroMatiere = b.Dest.Article(*b.Dest->FMatiere, [](TypeMatiere& m) { m.Code = "MATHS"; });
  c.NumeroPonderation = b.Dest.Article(*b.Dest->FPonderation, [](TypePonderation&) {});
  c.NumeroAlternance = b.Dest.Article(*b.Dest->FAlternance, [](TypeAlternance& a) { a.Code = "H"; });
  c.NumeroModalite = b.Dest.Article(*b.Dest->FModalite, [](TypeModalite&) {});
  b.Dest->FCours->ModifierArticle(cours, c);
  UniqueObjet<TProxiesServicesLocauxZYV> services(
      Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(b.Dest.operator->()), nullptr));
  // The destination gets its local services before the run, since the run has to modify the course
  // through them.
  b.Dest->SetListeProxies(services.get());
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  // The services are declared after the fixture and so are destroyed before it. Detaching them
  // here keeps the base from holding a pointer to a destroyed object while it is itself torn down.
  b.Dest->SetListeProxies(nullptr);
  // Stops the test if the list would be empty, since its first item is read just below.
  ASSERT_EQ(b.Dest->FCalendrier->NombreArticles(), 1u);
  ListeCardinal calendriers;
  // The calendar's number is read from the destination's own index: it is assigned there and need
  // not equal the number the source uses.
  b.Dest->FCalendrier->IndexCreation()->ListeArticles(calendriers);
  const uint32_t recu = calendriers.GetItem(0);
  EXPECT_EQ(b.Dest->FClasse->Get(classe).NumeroCalendrier, recu);
  EXPECT_EQ(b.Dest->FCours->Get(cours).NumeroCalendrier, recu);
}

// Periods "T1" to "Tn" over weeks of their own.
uint32_t Periode(TBaseZyvCourante& B, uint32_t ARang, const char* ALibelle, bool ACloturee = false) {
  return B.Article(*B->FPeriodeCalendrier, [&](TypePeriodeCalendrier& p) {
    p.Libelle = ALibelle;
    // The period starts from an empty set and covers the single week whose number is ARang, so T1
    // to T3 occupy weeks 1 to 3 without overlapping. Later tests rely on this: a period made with
    // 4 covers exactly week 4.
    p.DomainePeriode = TypeDomaine::DomaineVide();
    p.DomainePeriode.Inclure(static_cast<int32_t>(ARang));
    p.EstCloturee = ACloturee;
  });
}

TEST(FusionPeriodes, LesPeriodesDesDeuxBasesSeCorrespondent) {
  struct Cas {
    const char* Nom;
    uint32_t D, S;
    const char* LibelleChange;
    bool ClotureeChangee;
    const char* Refus;
  };
  // A destination with a single period accepts three from the source, while two against three is
  // refused. With equal counts, the label and the closed state of each pair must both agree.
  const Cas cas[] = {
      {"une contre trois", 1, 3, nullptr, false, nullptr},
      {"memes periodes", 3, 3, nullptr, false, nullptr},
      {"un libelle change", 3, 3, "X2", false, "WinFusionErreurPeriode"},
      {"une autre cloture", 3, 3, nullptr, true, "WinFusionErreurPeriodeCloturee"},
      {"deux contre trois", 2, 3, nullptr, false, "WinFusionErreurPeriode"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    DeuxBasesCalendriers b;
    for (uint32_t i = 1; i <= c.D; ++i) Periode(b.Dest, i, ("T" + std::to_string(i)).c_str());
    // Only the second period is altered, so in a refused case of equal counts the first and third
    // pairs agree and the refusal comes from one pair in the middle.
    for (uint32_t i = 1; i <= c.S; ++i)
      Periode(b.Source, i, i == 2 && c.LibelleChange ? c.LibelleChange : ("T" + std::to_string(i)).c_str(),
              i == 2 && c.ClotureeChangee);
    const uint32_t avant = b.Dest->FPeriodeCalendrier->NombreArticles();
    const std::vector<std::string> images = b.Images();
    const IPtr<IErreur> erreur = b.Fusionner(MF_Fusion);
    // An accepted case checks only the absence of an error; what the destination then contains is
    // not examined here.
    if (!c.Refus) {
      EXPECT_EQ(erreur, nullptr);
      continue;
    }
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->GetMessage(), TexteTraduit(c.Refus));
    EXPECT_EQ(b.Dest->FPeriodeCalendrier->NombreArticles(), avant);
    EXPECT_EQ(b.Images(), images);
  }
}

TEST(FusionAlternances, LeNumerateurPlafonneEnFusionSeulement) {
  for (TypeModeFusion mode : {MF_Fusion, MF_Conversion}) {
    SCOPED_TRACE(static_cast<int>(mode));
    DeuxBasesCalendriers b;
    // The destination's year is shorter than the numerator brought by the source. In a merge 40 is
    // cut to 30, the year's number of weeks; in a conversion the 40 passes unchanged.
    b.Dest->FParametresAnnee->SetNombreSemaines(30);
    b.Source.Article(*b.Source->FAlternance, [](TypeAlternance& a) {
      a.Code = "A40";
      a.Numerateur = 40;
    });
    EXPECT_EQ(b.Fusionner(mode), nullptr);
    ListeCardinal numeros;
    b.Dest->FAlternance->IndexCreation()->ListeArticles(numeros);
    ASSERT_EQ(numeros.Count(), 1);
    EXPECT_EQ(b.Dest->FAlternance->Get(numeros.GetItem(0)).Numerateur, mode == MF_Fusion ? 30u : 40u);
  }
}

TEST(FusionAlternances, DansUnePeriodeSeulementSurLAnneeEntiere) {
  for (bool anneeEntiere : {false, true}) {
    SCOPED_TRACE(anneeEntiere);
    DeuxBasesCalendriers b;
    // This one calendar, facing none in the source, is what leads the run to set cfDansPeriode, as
    // in the source_sans_calendrier case.
    b.Calendrier(b.Dest, 1, "C1");  // the source has none: merged into a period
    b.Source.Article(*b.Source->FAlternance, [](TypeAlternance& a) { a.Code = "H"; });
    // The initial options stand for the whole year. Narrowing the domain to week 3 is the only
    // difference between the two passes of the loop.
    if (!anneeEntiere) {
      b.Options.DomaineFusion = TypeDomaine::DomaineVide();
      b.Options.DomaineFusion.Inclure(3);
    }
    EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
    // The flag is present in both passes, so it does not by itself keep alternations out: the
    // source's H is created when the domain is the whole year and left out when it is week 3.
    EXPECT_TRUE(b.Options.ContextesFusion.Contient(cfDansPeriode));
    EXPECT_EQ(b.Dest->FAlternance->NombreArticles(), anneeEntiere ? 1u : 0u);
  }
}

// After the links, an alternation takes the weeks of its periods, one without code none.
TEST(FusionAlternances, LesSemainesSontCellesDesPeriodes) {
  DeuxBasesCalendriers b;
  // Week 9 lies in no period of this test, so finding it in the destination would mean that the
  // source's stored weeks had been copied instead of worked out from the links.
  TypeDomaine quelconque = TypeDomaine::DomaineVide();
  quelconque.Inclure(9);
  const uint32_t avecCode = b.Source.Article(*b.Source->FAlternance, [&](TypeAlternance& a) {
    a.Code = "H";
    a.DomaineAlternance = quelconque;
  });
  b.Source.Article(*b.Source->FAlternance, [&](TypeAlternance& a) { a.DomaineAlternance = quelconque; });
  const uint32_t periode = Periode(b.Source, 4, "T4");
  // Only the alternation with a code is linked to the period, which gives it week 4; the one
  // without code has no link.
  b.Source.Article(*b.Source->FRelationAlternancePeriodeCalendrierCalendrier,
                   [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
                     l.NumeroAlternance = avecCode;
                     l.NumeroPeriodeCalendrier = periode;
                   });
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  ListeCardinal numeros;
  b.Dest->FAlternance->IndexCreation()->ListeArticles(numeros);
  ASSERT_EQ(numeros.Count(), 2);
  for (uint32_t n : numeros.ToArray()) {
    const TypeAlternance a = b.Dest->FAlternance->Get(n);
    TypeDomaine attendu = TypeDomaine::DomaineVide();
    // The two results are told apart by their code, so the check does not depend on the order in
    // which they were created.
    if (!std::string(a.Code).empty()) attendu.Inclure(4);
    EXPECT_EQ(a.DomaineAlternance * TypeDomaine::DomainePlein(), attendu) << std::string(a.Code);
  }
}

// The alternations' weeks are written without moving the destination's current alternation, whose window
// then holds its new weeks.
TEST(FusionAlternances, LAlternanceCouranteResteCouranteAvecSesNouvellesSemaines) {
  DeuxBasesCalendriers b;
  TypeDomaine ancien = TypeDomaine::DomaineVide();
  ancien.Inclure(9);
  // Gives an alternation the old week 9 in either base, so that a run that left the weeks alone
  // would be noticed on both sides.
  auto alternance = [&](TBaseZyvCourante& B, const char* ACode) {
    return B.Article(*B->FAlternance, [&](TypeAlternance& a) {
      a.Code = ACode;
      a.DomaineAlternance = ancien;
    });
  };
  const uint32_t h = alternance(b.Source, "H");
  const uint32_t periode = Periode(b.Source, 4, "T4");
  b.Source.Article(*b.Source->FRelationAlternancePeriodeCalendrierCalendrier,
                   [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
                     l.NumeroAlternance = h;
                     l.NumeroPeriodeCalendrier = periode;
                   });
  // Has the same code as the source's H, so the run updates this article and its number stays
  // valid for the checks.
  const uint32_t courante = alternance(b.Dest, "H");
  alternance(b.Dest, "Q");
  // Creating Q came last, so the destination is explicitly placed on H again; Q remains as another
  // alternation whose processing could move the current position.
  ASSERT_TRUE(b.Dest->FAlternance->AccederParNumero(courante));
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  EXPECT_EQ(b.Dest->FAlternance->NumArticleCourant(), courante);
  TypeDomaine attendu = TypeDomaine::DomaineVide();
  attendu.Inclure(4);
  // Reads the current article in place, with no new access by number. A window not refreshed after
  // the write would still show week 9 instead of week 4.
  EXPECT_EQ(b.Dest->FAlternance->ArticleCourant().DomaineAlternance * TypeDomaine::DomainePlein(), attendu);
}

// The labels of the weekly and fortnightly alternations as the program's dictionary gives them; no
// other key is known.
std::string LibellesAlternances(const std::string& ACle) {
  // An unknown key yields an empty string, which the caller has to treat as no label at all.
  static const std::map<std::string, std::string> libelles{
      {"WinAlternanceH", "H"}, {"WinAlternanceQ", "Q"}, {"WinAlternanceQ1", "Q1"}, {"WinAlternanceQ2", "Q2"}};
  const auto l = libelles.find(ACle);
  return l == libelles.end() ? std::string() : l->second;
}

// An alternation of 20 weeks in the source and 12 in the destination, of the same code or predefined of
// the same origin: in a conversion the destination's takes the source's definition when the source's
// code is the translated label of the weekly or a fortnightly alternation; a label the dictionary lacks
// matches no code, not even an empty one.
TEST(FusionAlternances, LesAlternancesDeSemainesPrennentLaDefinitionDeLaSourceEnConversion) {
  using O = TypeOrigineCreationAlternance;
  struct Cas {
    const char* Nom;
    TypeModeFusion Mode;
    O Origine;
    const char* Code;
    const char* CodeDest;  // nil: the source's
    bool Traduit;          // the dictionary gives the labels
    bool Remplacee;
  };
  // In the HB row the codes differ and the pair is found by the shared predefined origin; the
  // destination then takes the source's code H as well as its numerator. The last row has an empty
  // code, which must not count as equal to a missing label.
  const Cas cas[] = {
      {"H", MF_Conversion, O::OCA_Utilisateur, "H", nullptr, true, true},
      {"Q", MF_Conversion, O::OCA_Utilisateur, "Q", nullptr, true, true},
      {"Q1", MF_Conversion, O::OCA_Utilisateur, "Q1", nullptr, true, true},
      {"Q2", MF_Conversion, O::OCA_Utilisateur, "Q2", nullptr, true, true},
      {"H predefinie sous un autre code", MF_Conversion, O::OCA_Pre_H, "H", "HB", true, true},
      {"H en fusion", MF_Fusion, O::OCA_Utilisateur, "H", nullptr, true, false},
      {"alternance de l'utilisateur", MF_Conversion, O::OCA_Utilisateur, "A1", nullptr, true, false},
      {"libelle absent du dictionnaire", MF_Conversion, O::OCA_Utilisateur, "H", nullptr, false, false},
      {"sans code ni libelle", MF_Conversion, O::OCA_Utilisateur, "", nullptr, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The translation hook is global to the process, so the previous one is kept and put back as
    // soon as the run ends. Nothing between the two calls leaves the loop early, which would let
    // this dictionary reach other tests.
    const THookTexteTraduit precedent = InstallerHookTexteTraduit(c.Traduit ? &LibellesAlternances : nullptr);
    DeuxBasesCalendriers b;
    auto alternance = [&](TBaseZyvCourante& B, const char* ACode, uint32_t ANumerateur) {
      return B.Article(*B->FAlternance, [&](TypeAlternance& a) {
        a.OrigineCreation = c.Origine;
        a.Code = ACode;
        a.Numerateur = ANumerateur;
      });
    };
    const char* codeDest = c.CodeDest ? c.CodeDest : c.Code;
    alternance(b.Source, c.Code, 20);
    // The numerators 20 and 12 tell which definition survived.
    const uint32_t dest = alternance(b.Dest, codeDest, 12);
    EXPECT_EQ(b.Fusionner(c.Mode), nullptr);
    InstallerHookTexteTraduit(precedent);
    // One alternation remains in every row: the pair was matched and not duplicated, so the number
    // obtained before the run still designates the result, even when the definition was replaced.
    EXPECT_EQ(b.Dest->FAlternance->NombreArticles(), 1u);
    const TypeAlternance a = b.Dest->FAlternance->Get(dest);
    EXPECT_EQ(a.Numerateur, c.Remplacee ? 20u : 12u);
    EXPECT_EQ(std::string(a.Code), c.Remplacee ? c.Code : codeDest);
    EXPECT_EQ(a.OrigineCreation, c.Origine);
  }
}

// The establishments of each base by their codes (the first the main one).
struct CasEtablissements {
  const char* Nom;
  std::vector<std::string> D, S;
  bool Refus;
  TypeContexteFusion Contexte;  // cfNormal: none of the establishment flags
};

class FusionEtablissements : public testing::TestWithParam<CasEtablissements> {};

// Creates each establishment, then its entry in the base's own list, which refers to it by number.
// The first code gives the main establishment and the others secondary ones, so the order of the
// codes matters.
void Etablissements(TBaseZyvCourante& B, const std::vector<std::string>& ACodes) {
  for (size_t i = 0; i < ACodes.size(); ++i) {
    const uint32_t e = B.Article(*B->FEtablissement, [&](TypeEtablissement& x) {
      // The index and the code form the name, so establishments of one base have distinct names:
      // the second one with code 0750002B is named E10750002B.
      x.Nom = "E" + std::to_string(i) + ACodes[i];
      x.NumeroRNE = ACodes[i];
    });
    B.Article(*B->FEtablissementBase, [&](TypeEtablissementBase& x) {
      x.Rang = i == 0 ? TypeRangEtablissement::Et_Principal : TypeRangEtablissement::Et_Secondaire;
      x.NumeroEtablissement = e;
    });
  }
}

TEST_P(FusionEtablissements, Cas) {
  const CasEtablissements& c = GetParam();
  DeuxBasesCalendriers b;
  Etablissements(b.Dest, c.D);
  Etablissements(b.Source, c.S);
  const uint32_t avant = b.Dest->FEtablissementBase->NombreArticles();
  const std::vector<std::string> images = b.Images();
  const IPtr<IErreur> erreur = b.Fusionner(MF_Fusion);
  // Compares presence with expectation in one step, and stops on a mismatch so that the refusal
  // branch never dereferences a null error.
  ASSERT_EQ(erreur != nullptr, c.Refus);
  if (c.Refus) {
    EXPECT_EQ(erreur->GetMessage(), "AnalyseFaisabiliteFusionEtablissements : Pas faisable");
    EXPECT_EQ(b.Dest->FEtablissementBase->NombreArticles(), avant);
    EXPECT_EQ(b.Images(), images);
  }
  // All three flags are checked in every case, so an unexpected one fails as surely as a missing
  // one. With cfNormal all three must be absent, including after a refusal.
  for (TypeContexteFusion f : {cfChoixEtablissement, cfEtablissementSource, cfEtablissementDestination})
    EXPECT_EQ(b.Options.ContextesFusion.Contient(f), f == c.Contexte) << static_cast<int>(f);
}

// The empty code is treated differently by side: two source codes facing a destination without
// code are refused, while two destination codes facing a source without code are accepted and
// leave a choice of establishment.
INSTANTIATE_TEST_SUITE_P(
    Cas, FusionEtablissements,
    testing::Values(CasEtablissements{"code_source_seul", {""}, {"0750001A"}, false, cfEtablissementSource},
                    CasEtablissements{"code_destination_seul", {"0750001A"}, {""}, false, cfEtablissementDestination},
                    CasEtablissements{"plusieurs_contre_un_vide", {""}, {"0750001A", "0750002B"}, true, cfNormal},
                    CasEtablissements{
                        "trois_codes_source_vide", {"0750001A", "0750002B"}, {""}, false, cfChoixEtablissement},
                    CasEtablissements{"meme_code", {"0750001A"}, {"0750001A"}, false, cfNormal}),
    [](const testing::TestParamInfo<CasEtablissements>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(FusionEtablissements, LesCodesSeComparentSansLaCasse) {
  DeuxBasesCalendriers b;
  Etablissements(b.Dest, {"0750001A"});
  Etablissements(b.Source, {"0750001a", "0750002B"});
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  // The first maps onto the destination's main one, the second is created.
  EXPECT_EQ(b.Dest->FEtablissementBase->NombreArticles(), 2u);
}

TEST(FusionEtablissements, EnConversionLePrincipalRemplaceCeluiDeLaDestination) {
  DeuxBasesCalendriers b;
  Etablissements(b.Dest, {"0750009Z"});
  Etablissements(b.Source, {"0750001A", "0750002B"});
  // Noted before the run to show that the main entry is rewritten in place: its number stays the
  // same while its code goes from 0750009Z to 0750001A, so references to that number remain valid.
  const uint32_t principal = b.Dest->FEtablissementBase->NumeroPrincipal();
  EXPECT_EQ(b.Fusionner(MF_Conversion), nullptr);
  EXPECT_EQ(b.Dest->FEtablissementBase->NumeroPrincipal(), principal);
  EXPECT_EQ(b.Dest->FRequetesEtablissementBase->NumeroRNE(principal), "0750001A");
  // The other one is created beside it.
  EXPECT_EQ(b.Dest->FEtablissementBase->NombreArticles(), 2u);
}

// The feasibility of the establishments asked with a message holder: the reason goes to it, not to the
// user, and the refusal is the same as the conformity pass's.
TEST(FusionEtablissements, LeMotifVaAuPorteurDeMessageQuandIlEstDonne) {
  for (bool porteur : {true, false}) {
    SCOPED_TRACE(porteur ? "avec porteur" : "sans porteur");
    DeuxBasesCalendriers b;
    Etablissements(b.Dest, {""});
    Etablissements(b.Source, {"0750001A", "0750002B"});
    UniqueObjet<TFusionCalendriersEssai> fusion(Creer<TFusionCalendriersEssai>(NetDeBase(b.Source), NetDeBase(b.Dest)));
    // This test calls the feasibility function directly and not through Fusionner, so it installs
    // the message collector on the run itself.
    fusion->SetInformation([](const std::string& AMessage, const std::string&) { Informations().push_back(AMessage); });
    std::string message;
    IPtr<IErreur> erreur;
    const std::vector<std::string> images = b.Images();
    // The error comes back through the last argument in both passes; only the destination of the
    // reason depends on the pointer.
    AnalyseFaisabiliteFusionEtablissements(*fusion, b.Options, porteur ? &message : nullptr, erreur);
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(b.Images(), images);
    EXPECT_EQ(erreur->GetMessage(), "AnalyseFaisabiliteFusionEtablissements : Pas faisable");
    const std::string motif =
        TexteTraduit("WinEtablissementFusionImpossibleEtablissementDansSourceEtAucunDansDestination");
    EXPECT_EQ(message, porteur ? motif : "");
    // Each pass checks both channels, so a reason sent to the holder and to the user at once would
    // fail.
    EXPECT_EQ(Informations(), porteur ? std::vector<std::string>{} : std::vector<std::string>{motif});
  }
}

}  // namespace
}  // namespace nv
