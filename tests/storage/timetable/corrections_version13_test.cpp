// The corrections of version 13 bases: the table of the old AHE codes, the AHE renamed or merged (a
// teacher holding two old codes of one national code keeps one entry with the summed duration; an AHE of
// the academy untouched; a refusing service stops the walk with the AHE unchanged), the exclusive room
// precisions made primary, and the distribution modes of simple courses reset with their loaded values
// given back. The doubles write into the tables.
#include "storage/timetable/corrections_version13.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/cours_complexe_essai.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/support/services_corrections_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using M = TypeModeRepartition;

TEST(CodesAHE, TableDesAnciensCodes) {
  // A set keeps one copy of equal codes, so its size falls below the expected number as soon as an
  // old code is repeated.
  std::set<std::string_view> anciens;
  for (const TypeConversionCodeAHE& c : ConversionsCodesAHE) {
    anciens.insert(c.AncienCode);
    // The limits of 4, 10 and 40 characters are those of the short strings that hold the code, the
    // label and the long label of an AHE.
    EXPECT_LE(c.NouveauCode.size(), 4u) << c.AncienCode;
    EXPECT_LE(c.Libelle.size(), 10u) << c.AncienCode;
    EXPECT_LE(c.LibelleLong.size(), 40u) << c.AncienCode;
  }
  EXPECT_EQ(anciens.size(), NombreAnciensCodesAHE) << "each old code once";
  // Several old codes may lead to one national code, as 050 and 055 do to 2412, while the
  // neighbouring 056 leads to 2422. A range of old codes therefore cannot be assumed to share a
  // target.
  const struct {
    const char* Ancien;
    const char* Nouveau;
    const char* Libelle;
  } cas[] = {{"010", "6212", "EFF.FAIBLE"}, {"050", "2412", "RES.R"},     {"055", "2412", "RES.R"},
             {"056", "2422", "RES.R.1D"},   {"153", "2112", "FCT.LABO"},  {"155", "2122", "SUP.PED"},
             {"240", "3412", "FORM.TICE"},  {"200", "2212", "COOR.DISC"}, {"230", "2612", "U.P.TICE"}};
  for (const auto& c : cas) {
    const TypeConversionCodeAHE* conversion = ConversionDeCodeAHE(c.Ancien);
    // Stops the test here when the code is unknown, because the next lines read through the
    // pointer.
    ASSERT_NE(conversion, nullptr) << c.Ancien;
    EXPECT_EQ(conversion->NouveauCode, c.Nouveau);
    EXPECT_EQ(conversion->Libelle, c.Libelle);
  }
  // The search wants the exact code: the empty text and the shortened "05" find nothing. Nor does
  // 2412, a national code, so an AHE already converted is not converted again.
  for (const char* autre : {"", "2412", "057", "210", "05"}) EXPECT_EQ(ConversionDeCodeAHE(autre), nullptr) << autre;
}

// The helpers create AHE, teachers and the entries that link them with a duration, and read them
// back as plain text or hours for the comparisons.
class CorrectionsVersion13 : public ::testing::Test {
 protected:
  CorrectionsVersion13() { Services.Enregistrer(B.B); }

  // The long label is built from the code, "ancien 050" for 050, so a test can tell whether the
  // conversion replaced it or left it. The default kind is that of the school; the academy's kind
  // must be asked for.
  uint32_t AHE(const std::string& ACode, const std::string& ALibelle,
               TypeGenreAHE AGenre = TypeGenreAHE::Etablissement) {
    return B.Article(*B->FAHE, [&](TypeAHE& a) {
      a.Code = TypeChaineCourte4(ACode);
      a.Libelle = TypeChaineCourte10(ALibelle);
      a.LibelleLong = TypeChaineCourte40("ancien " + ACode);
      a.Genre = AGenre;
    });
  }
  uint32_t Prof() {
    return B.Article(*B->FProfesseur, [&](TypeProfesseur& p) { p.Nom = "P" + std::to_string(++FNoms); });
  }
  // A duration is created as a fraction of a day, hence the division by 24: 6 hours become 0.25.
  uint32_t Entree(uint32_t AProf, uint32_t AAHE, double AHeures) {
    return B.Article(*B->FRelationProfAHE, [&](TypeRelationProfAHE& r) {
      r.NumeroProfesseur = AProf;
      r.NumeroAHE = AAHE;
      r.DureeAHE = TypeDuree::Create(AHeures / 24);
    });
  }
  // Gives -1 when the teacher has no entry for this AHE, so a missing entry cannot be confused
  // with an entry of zero hours.
  double Heures(uint32_t AProf, uint32_t AAHE) {
    const uint32_t r = B->FRelationProfAHE->NumeroArticleDeProfEtAHE(AProf, AAHE);
    return r ? B->FRelationProfAHE->Get(r).DureeAHE.EnReel(TypeDuree::UnitesHeures) : -1;
  }
  std::string Texte(uint32_t AAHE) {
    const TypeAHE a = B->FAHE->Get(AAHE);
    return a.Code.VersChaine() + "|" + a.Libelle.VersChaine() + "|" + a.LibelleLong.VersChaine();
  }

  TBaseZyvCourante B;
  TServicesCorrectionsEssai Services;

 private:
  uint32_t FNoms = 0;
};

TEST_F(CorrectionsVersion13, CodesAHE050Et051FusionnesDureesSommees) {
  const uint32_t a050 = AHE("050", "RR1"), a051 = AHE("051", "RR2"),
                 academie = AHE("052", "RR3", TypeGenreAHE::Academie);
  const uint32_t autre = AHE("999", "AUTRE");
  const uint32_t t1 = Prof(), t2 = Prof();
  Entree(t1, a050, 2);
  // The first teacher now holds 050 for 2 hours and 051 for 3, which must become one entry of 5.
  // The second holds only 051, so there is no entry to add to and one of 1 hour has to be created.
  const uint32_t e1 = Entree(t1, a051, 3), e2 = Entree(t2, a051, 1);
  Entree(t1, academie, 4);

  ConvertirCodesAHE(*B.B);

  EXPECT_EQ(Texte(a050), "2412|RES.R|RES. REUSSITE") << "the first becomes the national code";
  EXPECT_EQ(Heures(t1, a050), 5) << "one entry, durations summed";
  EXPECT_EQ(Heures(t2, a050), 1);
  EXPECT_EQ(Heures(t1, a051), -1);
  EXPECT_EQ(Heures(t2, a051), -1);
  EXPECT_EQ(Texte(academie), "052|RR3|ancien 052") << "an AHE of the academy is never touched";
  EXPECT_EQ(Heures(t1, academie), 4);
  EXPECT_EQ(Texte(autre), "999|AUTRE|ancien 999");
  // Read after the conversion, since this entry does not exist before it.
  const uint32_t t2Nouvelle = B->FRelationProfAHE->NumeroArticleDeProfEtAHE(t2, a050);
  const uint32_t t1Entree = B->FRelationProfAHE->NumeroArticleDeProfEtAHE(t1, a050);
  // The order matters to the data: the AHE that is kept gets its new code and labels first, then
  // the durations are added or recreated under it, and the old entries are deleted last, in one
  // call. No duration is dropped before it has been carried over.
  EXPECT_EQ(Services.Appels,
            (std::vector<std::string>{
                "AHE.ModifierCode " + std::to_string(a050) + " 2412",
                "AHE.ModifierLibelle " + std::to_string(a050) + " RES.R",
                "AHE.ModifierLibelleLong " + std::to_string(a050) + " RES. REUSSITE",
                "RelationProfAHE.ModifierDuree " + std::to_string(t1Entree) + " 5",
                "RelationProfAHE.Creer " + std::to_string(t2) + " " + std::to_string(a050) + " 1",
                "RelationProfAHE.SupprimerTableau [" + std::to_string(e1) + "," + std::to_string(e2) + "]",
            }));
  EXPECT_NE(t2Nouvelle, 0u);
  EXPECT_EQ(Texte(a051), "051|RR2|ancien 051") << "the old AHE itself stays, without entries";
}

// The national code already exists in the base, so the old AHE is not renamed, which would give
// two AHE the same code. Its entry moves to the existing one, with its 2 hours.
TEST_F(CorrectionsVersion13, CodeAHEVersUneCibleExistante) {
  const uint32_t cible = AHE("2412", "RES.R"), ancien = AHE("053", "X");
  const uint32_t t = Prof();
  Entree(t, ancien, 2);
  ConvertirCodesAHE(*B.B);
  EXPECT_EQ(Heures(t, cible), 2);
  EXPECT_EQ(Texte(cible), "2412|RES.R|ancien 2412") << "the target keeps its labels";
  EXPECT_EQ(Texte(ancien), "053|X|ancien 053");
}

TEST_F(CorrectionsVersion13, ServiceQuiRefuseInterromptSansRienChanger) {
  const uint32_t a = AHE("010", "EF");
  Services.Echec = true;
  // The refusal must come out of the conversion. The code, the label and the long label are then
  // all compared, so a partly renamed AHE would be noticed.
  EXPECT_THROW(ConvertirCodesAHE(*B.B), Exception);
  EXPECT_EQ(Texte(a), "010|EF|ancien 010");
}

TEST(CorrectionsVersion13Precisions, PrecisionsSallesExclusivesDeviennentPrimaires) {
  TCoursComplexeEssai E;
  const uint32_t cours = E.Cours(E.MatiereVide);
  const uint32_t rSalle = E.Relation(cours, G::Salle, E.Salle()), rProf = E.Relation(cours, G::Professeur, E.Prof());
  // Gives each entry a group index of its own, 0, 1 then 2, so that the two entries of the room
  // relation are not put in the same group.
  int32_t groupe = 0;
  const auto saisie = [&](uint32_t ARelation, TypeFormePrecision AForme) {
    return E.B.Article(*E.B->FSaisiePrecision, [&](TypeSaisiePrecision& s) {
      s.NumeroRelationCoursRessource = ARelation;
      s.IndiceGroupePrecision = groupe++;
      s.FormePrecision = AForme;
      s.DomainePrecise = TypeDomaine::DomainePlein();
      s.NumeroMatierePrecisee = E.MatiereVide;
      s.NumeroAlternancePrecisee = E.AlternanceVide;
      s.NumeroPonderationPrecisee = E.PonderationNeutre;
    });
  };
  // The three entries separate the two conditions: an exclusive room is changed, an exclusive
  // teacher is not because of the resource, and a room with another form is not because of the
  // form.
  const uint32_t salleExclusive = saisie(rSalle, TypeFormePrecision::fpRessourceExclusive);
  const uint32_t profExclusive = saisie(rProf, TypeFormePrecision::fpRessourceExclusive);
  const uint32_t sallePartagee = saisie(rSalle, TypeFormePrecision::fpClasseAPartager);
  CorrigerPrecisionsSallesExclusives(*E.B.B);
  EXPECT_EQ(E.B->FSaisiePrecision->Get(salleExclusive).FormePrecision, TypeFormePrecision::fpRessourcePrimaire);
  EXPECT_EQ(E.B->FSaisiePrecision->Get(profExclusive).FormePrecision, TypeFormePrecision::fpRessourceExclusive);
  EXPECT_EQ(E.B->FSaisiePrecision->Get(sallePartagee).FormePrecision, TypeFormePrecision::fpClasseAPartager);
  // One call only: the entries left alone are not sent to the service with their old form.
  EXPECT_EQ(E.Saisies.Appels, std::vector<std::string>{"SaisiePrecision.ModifierFormePrecision " +
                                                       std::to_string(salleExclusive) + " 0"});
}

TEST_F(CorrectionsVersion13, ModesDeRepartitionDesCoursSimplesRemisAZero) {
  // Sets the requested mode and the real mode separately, since the correction has to look at
  // both.
  const auto cours = [&](TypeParenteCours AParente, M AMode, M AReel) {
    const uint32_t c = B.Cours(AParente);
    TypeCours article = B->FCours->Get(c);
    article.ModeRepartition = AMode;
    article.ModeRepartitionReel = AReel;
    B->FCours->ModifierArticle(c, article);
    return c;
  };
  const uint32_t alterne = cours(TypeParenteCours::CoursSimple, M::Alterne, M::Alterne);
  // Only the real mode is set here. The course must still be reset, and so must still be listed
  // among the loaded values.
  const uint32_t reelSeul = cours(TypeParenteCours::CoursSimple, M::Aucun, M::SimpleQ);
  const uint32_t sans = cours(TypeParenteCours::CoursSimple, M::Aucun, M::Aucun);
  const uint32_t pere = cours(TypeParenteCours::CoursPere, M::Simple, M::Simple);
  const uint32_t fils = cours(TypeParenteCours::CoursFils, M::Simple, M::Simple);

  const TModesRepartitionCharges charges = ReinitialiserModesRepartition(*B.B);

  // The list gives back the requested mode as it was loaded, not the real one: reelSeul is paired
  // with Aucun although its real mode was SimpleQ. The course sans, with nothing to reset, is
  // absent.
  EXPECT_EQ(charges, (TModesRepartitionCharges{{alterne, M::Alterne}, {reelSeul, M::Aucun}}));
  for (const uint32_t c : {alterne, reelSeul, sans}) {
    EXPECT_EQ(B->FCours->Get(c).ModeRepartition, M::Aucun) << c;
    EXPECT_EQ(B->FCours->Get(c).ModeRepartitionReel, M::Aucun) << c;
  }
  // Fathers and sons keep both modes; only simple courses are concerned.
  for (const uint32_t c : {pere, fils}) {
    EXPECT_EQ(B->FCours->Get(c).ModeRepartition, M::Simple) << c;
    EXPECT_EQ(B->FCours->Get(c).ModeRepartitionReel, M::Simple) << c;
  }
  EXPECT_TRUE(ReinitialiserModesRepartition(*B.B).empty()) << "nothing left to reset";
}

TEST_F(CorrectionsVersion13, AffichageElevesParNiveauDevientParClasse) {
  // This double is registered on its own, so the display call is counted apart from those of the
  // fixture's services.
  TServiceConfigurationEssai configuration;
  configuration.Enregistrer(B.B);
  auto* bloc = BlocParametresDeClasse<TParametresConfiguration>(B.B);
  ASSERT_NE(bloc, nullptr);
  using A = TypeGenreAffichageRessourceEleve;
  bloc->SetGenreAffichageEtRangRessourceEleve(A::greElevesDeNiveau, 3);
  // With true as second argument the correction changes nothing, although the display is the one
  // it looks for.
  CorrigerAffichageElevesParNiveau(*B.B, true);
  EXPECT_EQ(bloc->GenreAffichageRessourceEleve(), A::greElevesDeNiveau) << "forbidden by the application";
  CorrigerAffichageElevesParNiveau(*B.B);
  EXPECT_EQ(bloc->GenreAffichageRessourceEleve(), A::greElevesDeClasse);
  // The rank goes back to 0 along with the display; the 3 set above must not survive under the new
  // kind.
  EXPECT_EQ(bloc->RangRessourceEleve(), 0);
  bloc->SetGenreAffichageEtRangRessourceEleve(A::greElevesDeGroupe, 2);
  CorrigerAffichageElevesParNiveau(*B.B);
  EXPECT_EQ(bloc->GenreAffichageRessourceEleve(), A::greElevesDeGroupe) << "only the display by level changes";
  // Of the three runs only the second changes the display, so the two others must not call the
  // service.
  EXPECT_EQ(configuration.Appels.size(), 1u);
}

// Each row: a father and its son with a teacher relation on the year; what the son and the relation
// carry afterwards. A1 is the empty alternation, X and Y two others, W1 and W2 two weightings.
TEST_F(CorrectionsVersion13, PonderationsEtAlternancesDesFils) {
  const uint32_t a1 = B.Article(*B->FAlternance, [](TypeAlternance& a) { a.Code = "V"; });
  // The correction has to know which alternation is the empty one, since it is the value left on a
  // relation that has lost its own.
  B->FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, a1);
  const uint32_t x = B.Article(*B->FAlternance, [](TypeAlternance& a) { a.Code = "X"; });
  const uint32_t y = B.Article(*B->FAlternance, [](TypeAlternance& a) { a.Code = "Y"; });
  const uint32_t w1 = B.Article(*B->FPonderation, [](TypePonderation& p) {
    p.Numerateur = 1;
    p.Denominateur = 2;
  });
  const uint32_t w2 = B.Article(*B->FPonderation, [](TypePonderation& p) {
    p.Numerateur = 3;
    p.Denominateur = 2;
  });
  using P = TypeGenrePeriode;
  // The relation's value passes to the son only if the son has none of its own. In the first row
  // son and father share w2, so the son takes the relation's w1; in the second the father has 0,
  // so the son's w2 is its own and w1 is dropped. Alternations follow the same idea, but a
  // differing week kind also lets the relation's pass, except for a son in A under a father in Q,
  // which keeps the empty one.
  const struct Cas {
    const char* Nom;
    P PerePeriode;
    uint32_t PereAlternance, PerePonderation;
    P FilsPeriode;
    uint32_t FilsAlternance, FilsPonderation, RelationAlternance, RelationPonderation;
    uint32_t AttenduFilsAlternance, AttenduFilsPonderation;
  } cas[] = {
      {"weighting taken: same as the father's", P::SemaineAB, a1, w2, P::SemaineAB, a1, w2, a1, w1, a1, w1},
      {"weighting kept: the son's own", P::SemaineAB, a1, 0, P::SemaineAB, a1, w2, a1, w1, a1, w2},
      {"alternation taken: same as the father's", P::SemaineAB, y, 0, P::SemaineAB, y, 0, x, 0, x, 0},
      {"alternation taken: week kinds differ", P::SemaineAB, y, 0, P::SemaineB, a1, 0, x, 0, x, 0},
      {"alternation dropped: A under Q", P::SemaineQ, y, 0, P::SemaineA, a1, 0, x, 0, a1, 0},
      {"alternation dropped: the son's own", P::SemaineAB, y, 0, P::SemaineAB, x, 0, y, 0, x, 0},
  };
  std::vector<std::pair<uint32_t, uint32_t>> filsEtRelations;
  for (const Cas& c : cas) {
    const uint32_t pere = B.Cours(TypeParenteCours::CoursPere);
    TypeCours p = B->FCours->Get(pere);
    p.Periode = c.PerePeriode;
    p.NumeroAlternance = c.PereAlternance;
    p.NumeroPonderation = c.PerePonderation;
    B->FCours->ModifierArticle(pere, p);
    // The son is created under its father with values of its own, written from the row of the
    // table; nothing is left to be inherited at creation.
    const uint32_t fils = B.Cours(TypeParenteCours::CoursFils, pere);
    TypeCours f = B->FCours->Get(fils);
    f.Periode = c.FilsPeriode;
    f.NumeroAlternance = c.FilsAlternance;
    f.NumeroPonderation = c.FilsPonderation;
    B->FCours->ModifierArticle(fils, f);
    const uint32_t relation = B.Relation(fils, G::Professeur, Prof());
    TypeRelationCoursRessource r = B->FRelationCoursRessource->Get(relation);
    r.NumeroAlternance = c.RelationAlternance;
    r.NumeroPonderation = c.RelationPonderation;
    B->FRelationCoursRessource->ModifierArticle(relation, r);
    // The numbers are kept in the order of the rows, so the check below can pair entry i with row
    // i after a single correction of the whole base.
    filsEtRelations.emplace_back(fils, relation);
  }
  // A son whose teacher relation holds no week of the year: left as it is.
  const uint32_t pereSans = B.Cours(TypeParenteCours::CoursPere);
  const uint32_t filsSans = B.Cours(TypeParenteCours::CoursFils, pereSans);
  // An empty domain, where the other relations use the default one. The weighting w1 set on it
  // would be moved or cleared if the relation were treated.
  const uint32_t relationSans = B.Relation(filsSans, G::Professeur, Prof(), TypeDomaine::DomaineVide());
  TypeRelationCoursRessource rs = B->FRelationCoursRessource->Get(relationSans);
  rs.NumeroPonderation = w1;
  B->FRelationCoursRessource->ModifierArticle(relationSans, rs);

  CorrigerPonderationsEtAlternancesDesFils(*B.B);

  for (size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(cas[i].Nom);
    const TypeCours f = B->FCours->Get(filsEtRelations[i].first);
    const TypeRelationCoursRessource r = B->FRelationCoursRessource->Get(filsEtRelations[i].second);
    EXPECT_EQ(f.NumeroAlternance, cas[i].AttenduFilsAlternance);
    EXPECT_EQ(f.NumeroPonderation, cas[i].AttenduFilsPonderation);
    // The same end is expected in all the rows, whether the value was taken by the son or dropped:
    // the empty alternation and no weighting.
    EXPECT_EQ(r.NumeroAlternance, a1) << "the relation keeps no alternation of its own";
    EXPECT_EQ(r.NumeroPonderation, 0u) << "nor weighting";
  }
  // The weighting is still there, which shows that the relation without weeks was passed over
  // rather than cleared.
  EXPECT_EQ(B->FRelationCoursRessource->Get(relationSans).NumeroPonderation, w1);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
