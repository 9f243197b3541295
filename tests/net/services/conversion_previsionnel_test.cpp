// The forecast conversion of old bases on a product base made current, with doubles of the services it
// calls that note each call, make it on the in-memory tables, or refuse it (raise) when the test asks.
#include "net/services/conversion_previsionnel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/domain/outil_duree.h"
#include "engine/domain/previsionnel.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/services_previsionnel_essai.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "net/services/support/doubles_relations_essai.h"

namespace nv {
namespace {

using test::N;
using test::TDoubleAide;
using test::TJournalAppels;
using test::TNonAttendu;

class TRelationMatiereMEFEssai : public TDoubleAide,
                                 public virtual TNonAttendu<IServiceRelationMatiereMEF>,
                                 public virtual TNonAttendu<IServiceRelationRelationsMatiereMEF> {
  NV_CLASSE(TRelationMatiereMEFEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  void ModifierRelationMere(uint32_t ARelation, uint32_t AMere) override {
    Journal.Noter("ModifierRelationMere " + N(ARelation) + " " + N(AMere));
    TypeRelationMatiereMEF r = Base.FRelationMatiereMEF->Get(ARelation);
    r.NumeroRelationMere = AMere;
    Base.FRelationMatiereMEF->ModifierArticle(ARelation, r);
  }
  void CreerSiNecessaireStructurePRVPourDureesDuGenre(uint32_t ARelation, TypeGenresDureePrev AGenres) override {
    Journal.Noter("CreerSiNecessaireStructurePRV " + N(ARelation) + " " + N(AGenres.Octets[0]));
  }
  void Supprimer(uint32_t ALien) override {
    Journal.Noter("SupprimerLienRelations " + N(ALien));
    // The daughter becomes its own mother, then the link goes.
    const TypeRelationRelationsMatiereMEF lien = Base.FRelationRelationsMatiereMEF->Get(ALien);
    TypeRelationMatiereMEF fille = Base.FRelationMatiereMEF->Get(lien.NumeroRelationFille);
    fille.NumeroRelationMere = lien.NumeroRelationFille;
    Base.FRelationMatiereMEF->ModifierArticle(lien.NumeroRelationFille, fille);
    Base.FRelationRelationsMatiereMEF->DetruireArticle(ALien);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationMatiereMEF>(this, iid, obj) ||
           TrouverInterface<IServiceRelationRelationsMatiereMEF>(this, iid, obj) ||
           TDoubleAide::ObtenirInterface(iid, obj);
  }
};

class TStructuresPRVEssai : public TDoubleAide,
                            public virtual TNonAttendu<IServiceStructurePRV>,
                            public virtual TNonAttendu<IServiceRelationDisciplineStructurePRV> {
  NV_CLASSE(TStructuresPRVEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  void Supprimer(uint32_t AStructure) override {
    Journal.Noter("StructurePRV.Supprimer " + N(AStructure));
    Base.FStructurePRV->DetruireArticle(AStructure);
  }
  void Creer(uint32_t AStructure, uint32_t AIndice, uint32_t ADiscipline, TypeGenreStructure AGenre,
             uint32_t& ANumeroCree) override {
    Journal.Noter("DisciplineStructurePRV.Creer " + N(AStructure) + " " + N(AIndice) + " " + N(ADiscipline) + " " +
                  N(static_cast<uint32_t>(AGenre)));
    TypeRelationDisciplineStructurePRV r;
    Base.FRelationDisciplineStructurePRV->InitialiserArticle(r);
    r.NumeroStructure = AStructure;
    r.IndiceStructure = AIndice;
    r.NumeroDiscipline = ADiscipline;
    r.GenreStructure = AGenre;
    r.Ident = ++FIdent;  // idents are unique
    ANumeroCree = Base.FRelationDisciplineStructurePRV->CreerArticle(r);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceStructurePRV>(this, iid, obj) ||
           TrouverInterface<IServiceRelationDisciplineStructurePRV>(this, iid, obj) ||
           TDoubleAide::ObtenirInterface(iid, obj);
  }

 private:
  uint32_t FIdent = 100000;
};

// The steps in order as noted by a conversion whose steps are replaced: one step can raise.
class TConversionEtapesEssai : public TConversionPrevisionnelAvantV15 {
 public:
  TConversionEtapesEssai(TBaseXiZYV& ABase, std::string AEtapeEnEchec)
      : TConversionPrevisionnelAvantV15(ABase, {}), EtapeEnEchec(std::move(AEtapeEnEchec)) {}
  std::vector<std::string> Etapes;
  std::string EtapeEnEchec;

 protected:
  bool Noter(const std::string& AEtape) {
    Etapes.push_back(AEtape);
    if (AEtape == EtapeEnEchec) throw Exception("échec de " + AEtape);
    return true;
  }
  bool ReparerRelationsMatiereMEF() override { return Noter("RelationsMatiereMEF"); }
  bool ConvertirServicesClassePrev() override { return Noter("ConvertirServicesClassePrev"); }
  bool ReparerServicesSansClassePrev() override { return Noter("ServicesSansClassePrev"); }
  bool ReparerStructuresPRV() override { return Noter("StructuresPRV"); }
  bool ReparerRelationsStructureMatiereMEF() override { return Noter("RelationsStructureMatiereMEF"); }
  bool CompleterRelationsProfNiveau() override { return Noter("ProfNiveau"); }
  bool CompleterRelationsProfMatiere() override { return Noter("ProfMatiere"); }
};

class ConversionPrevisionnel : public ::testing::Test, public test::TBaseAvecProxiesEssai {
 protected:
  void SetUp() override {
    Proxy<IServiceRelationMatiereMEF>(&RelationsMEF);
    Proxy<IServiceRelationRelationsMatiereMEF>(&RelationsMEF);
    Proxy<IServiceRelationProfNiveau>(&ProfNiveau);
    Proxy<IServiceRelationProfMatiere>(&ProfMatiere);
    Proxy<IServiceStructurePRV>(&Structures);
    Proxy<IServiceRelationDisciplineStructurePRV>(&Structures);
    ServicesPrev.Enregistrer(Base.operator->());
    Place = Base.Grille()->DureePlace();
    Matiere = Base.Article(*Base->FMatiere, [](TypeMatiere& m) { m.Code = "MA"; });
    Niveau = Base.Article(*Base->FNiveau, [](TypeNiveau& n) { n.Libelle = "6E"; });
    MEF = Base.Article(*Base->FMEF, [&](TypeMEF& m) { m.NumeroNiveau = Niveau; });
  }
  TypeDuree Places(double ANombre) const { return TOutilDuree::NombrePlacesEnDuree(Place, ANombre); }
  uint32_t RelationMEF(uint32_t AMere = 0) {
    const uint32_t n = Base.Article(*Base->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMatiere = Matiere;
      r.NumeroMEF = MEF;
    });
    TypeRelationMatiereMEF r = Base->FRelationMatiereMEF->Get(n);
    r.NumeroRelationMere = AMere == 0 ? n : AMere;
    Base->FRelationMatiereMEF->ModifierArticle(n, r);
    return n;
  }
  uint32_t Lien(uint32_t AMere, uint32_t AFille) {
    return Base.Article(*Base->FRelationRelationsMatiereMEF, [&](TypeRelationRelationsMatiereMEF& l) {
      l.NumeroRelationMere = AMere;
      l.NumeroRelationFille = AFille;
    });
  }
  uint32_t StructurePRV(uint32_t ANiveau, uint32_t AClasses, uint32_t AGroupes) {
    return Base.Article(*Base->FStructurePRV, [&](TypeStructurePRV& s) {
      s.NumeroNiveau = ANiveau;
      s.NumeroMatiere = Matiere;
      s.NombreClasses = AClasses;
      s.NombreGroupes = AGroupes;
      s.DureeMEF = Places(++FCompteur);  // the key of a structure is unique
    });
  }
  uint32_t LienDiscipline(uint32_t AStructure, TypeGenreStructure AGenre, uint32_t AIndice) {
    return Base.Article(*Base->FRelationDisciplineStructurePRV, [&](TypeRelationDisciplineStructurePRV& r) {
      r.NumeroStructure = AStructure;
      r.GenreStructure = AGenre;
      r.IndiceStructure = AIndice;
    });
  }
  void LienStructure(uint32_t AStructure, uint32_t ARelation) {
    Base.Article(*Base->FRelationStructureMatiereMEF, [&](TypeRelationStructureMatiereMEF& r) {
      r.NumeroStructure = AStructure;
      r.NumeroRelationMatiereMEF = ARelation;
    });
  }
  uint32_t Mere(uint32_t ARelation) { return Base->FRelationMatiereMEF->Get(ARelation).NumeroRelationMere; }
  uint32_t Prof() {
    return Base.Article(*Base->FProfesseur, [&](TypeProfesseur& p) { p.Nom = "P" + N(++FCompteur); });
  }
  uint32_t ClassePrev(uint32_t ANiveau) {
    return Base.Article(*Base->FClassePrev, [&](TypeClassePrev& c) {
      c.Nom = "CP" + N(++FCompteur);
      c.NumeroNiveau = ANiveau;
    });
  }

 public:
  TJournalAppels Journal;
  TRelationMatiereMEFEssai RelationsMEF{Journal, *Base.B};
  test::TRelationProfNiveauEssai ProfNiveau{Journal, *Base.B};
  test::TRelationProfMatiereEssai ProfMatiere{Journal, *Base.B};
  TStructuresPRVEssai Structures{Journal, *Base.B};
  test::TServicesPrevisionnelEssai ServicesPrev;
  test::TRelationsMEFEssai RelationsNationales;
  TypeDuree Place;
  uint32_t Matiere = 0, Niveau = 0, MEF = 0;

 private:
  uint32_t FCompteur = 0;
};

// The forecast-classes table holds its empty article alone: the path without forecast classes; one real
// class: the path that rebuilds the services. A step that raises ends the conversion with false, the
// later steps not run, its message kept.
TEST_F(ConversionPrevisionnel, OrdreDesEtapesEtChoixDuChemin) {
  if (Base->FClassePrev->NombreArticles() == 0) Base.Article(*Base->FClassePrev, [](TypeClassePrev&) {});
  ASSERT_EQ(Base->FClassePrev->NombreArticles(), 1u);
  const std::vector<std::string> suite{"StructuresPRV", "RelationsStructureMatiereMEF", "ProfNiveau", "ProfMatiere"};
  {
    TConversionEtapesEssai conversion(*Base.B, "");
    EXPECT_TRUE(conversion.Executer());
    std::vector<std::string> attendu{"RelationsMatiereMEF", "ServicesSansClassePrev"};
    attendu.insert(attendu.end(), suite.begin(), suite.end());
    EXPECT_EQ(conversion.Etapes, attendu);
    EXPECT_EQ(conversion.Erreur(), "");
  }
  {
    TConversionEtapesEssai conversion(*Base.B, "ServicesSansClassePrev");
    EXPECT_FALSE(conversion.Executer());
    EXPECT_EQ(conversion.Etapes, (std::vector<std::string>{"RelationsMatiereMEF", "ServicesSansClassePrev"}));
    EXPECT_EQ(conversion.Erreur(), "échec de ServicesSansClassePrev");
  }
  ClassePrev(Niveau);
  {
    TConversionEtapesEssai conversion(*Base.B, "");
    EXPECT_TRUE(conversion.Executer());
    std::vector<std::string> attendu{"RelationsMatiereMEF", "ConvertirServicesClassePrev"};
    attendu.insert(attendu.end(), suite.begin(), suite.end());
    EXPECT_EQ(conversion.Etapes, attendu);
  }
  {
    TConversionEtapesEssai conversion(*Base.B, "ConvertirServicesClassePrev");
    EXPECT_FALSE(conversion.Executer());
    EXPECT_EQ(conversion.Etapes.size(), 2u);
  }
}

// The walk skips an article deleted by the action of an earlier one.
TEST_F(ConversionPrevisionnel, ParcoursSauteLesArticlesDisparus) {
  const uint32_t a = RelationMEF(), b = RelationMEF(), c = RelationMEF();
  std::vector<uint32_t> vus;
  TConversionPrevisionnelAvantV15::Parcourir(*Base->FRelationMatiereMEF, [&](uint32_t n) {
    vus.push_back(n);
    if (n == a) Base->FRelationMatiereMEF->DetruireArticle(b);
  });
  EXPECT_EQ(vus, (std::vector<uint32_t>{a, c}));
}

// Durations rounded to the place step (down, and up below one step); mothers made coherent: a recorded
// daughter without link becomes its own mother, a relation with daughters recorded as a daughter becomes
// its own mother and loses its link as a daughter, the others are left. Current articles put back.
TEST_F(ConversionPrevisionnel, ReparerRelationsMatiereMEF) {
  const uint32_t a = RelationMEF();  // mother of b
  const uint32_t b = RelationMEF(a);
  const uint32_t lienAB = Lien(a, b);
  const uint32_t c = RelationMEF(a);  // says a is its mother, no link
  const uint32_t d = RelationMEF(a);  // mother of e and recorded as a's daughter
  const uint32_t e = RelationMEF(d);
  Lien(d, e);
  const uint32_t lienAD = Lien(a, d);
  const uint32_t f = RelationMEF(a);  // no link either
  {
    TypeRelationMatiereMEF r = Base->FRelationMatiereMEF->Get(a);
    r.DureeMinimum = Places(1.5);
    r.DureeMaximum = Places(0.4);
    r.DureeDedoublee = Places(2);
    r.DureeClasseEtablissement = Places(3.9);
    r.DureeDedoubleeEtablissement = TypeDuree{};
    r.DureeReduiteEtablissement = Places(1);
    Base->FRelationMatiereMEF->ModifierArticle(a, r);
  }
  Base->FRelationMatiereMEF->AccederParNumero(e);
  Base->FRelationRelationsMatiereMEF->AccederParNumero(lienAB);

  struct TConversionRelations : TConversionPrevisionnelAvantV15 {
    using TConversionPrevisionnelAvantV15::ReparerRelationsMatiereMEF;
    using TConversionPrevisionnelAvantV15::TConversionPrevisionnelAvantV15;
  } conversion(*Base.B, {});
  EXPECT_TRUE(conversion.ReparerRelationsMatiereMEF());
  const std::vector<std::string> attendu{
      "ModifierRelationMere " + N(c) + " " + N(c), "ModifierRelationMere " + N(d) + " " + N(d),
      "SupprimerLienRelations " + N(lienAD), "ModifierRelationMere " + N(f) + " " + N(f)};
  EXPECT_EQ(Journal.Appels, attendu);
  EXPECT_EQ(Mere(a), a);
  EXPECT_EQ(Mere(b), a);
  EXPECT_EQ(Mere(c), c);
  EXPECT_EQ(Mere(d), d);
  EXPECT_EQ(Mere(e), d);
  EXPECT_FALSE(Base->FRelationRelationsMatiereMEF->Existe(lienAD));
  EXPECT_TRUE(Base->FRelationRelationsMatiereMEF->Existe(lienAB));
  const TypeRelationMatiereMEF r = Base->FRelationMatiereMEF->Get(a);
  EXPECT_EQ(r.DureeMinimum, Places(1));
  EXPECT_EQ(r.DureeMaximum, Places(1));
  EXPECT_EQ(r.DureeDedoublee, Places(2));
  EXPECT_EQ(r.DureeClasseEtablissement, Places(3));
  EXPECT_EQ(r.DureeDedoubleeEtablissement, TypeDuree{});
  EXPECT_EQ(r.DureeReduiteEtablissement, Places(1));
  EXPECT_EQ(Base->FRelationMatiereMEF->NumArticleCourant(), e);
  EXPECT_EQ(Base->FRelationRelationsMatiereMEF->NumArticleCourant(), lienAB);
}

// Refused service calls are failed calls: the walk goes on with the next relation and the step ends.
TEST_F(ConversionPrevisionnel, ReparerRelationsMatiereMEFRefus) {
  const uint32_t a = RelationMEF();
  const uint32_t d = RelationMEF(a);
  const uint32_t e = RelationMEF(d);
  Lien(d, e);
  const uint32_t lienAD = Lien(a, d);
  const uint32_t f = RelationMEF(a);
  Journal.Refus = {"ModifierRelationMere", "SupprimerLienRelations"};
  TConversionPrevisionnelAvantV15 conversion(*Base.B, {});
  EXPECT_TRUE(conversion.Executer()) << conversion.Erreur();
  const std::vector<std::string> attendu{"ModifierRelationMere " + N(d) + " " + N(d),
                                         "SupprimerLienRelations " + N(lienAD),
                                         "ModifierRelationMere " + N(f) + " " + N(f)};
  EXPECT_EQ(std::vector<std::string>(Journal.Appels.begin(), Journal.Appels.begin() + 3), attendu);
  EXPECT_EQ(Mere(d), a);
  EXPECT_EQ(Mere(f), a);
}

// Without any forecast service the dependent forecast tables are emptied.
TEST_F(ConversionPrevisionnel, SansServicePrevisionnelLesTablesDependantesSontVidees) {
  const uint32_t alignement = Base.Article(*Base->FAlignementPrevisionnel, [](TypeAlignementPrevisionnel&) {});
  Base.Article(*Base->FAlignementMatierePrevisionnel, [&](TypeAlignementMatierePrevisionnel& a) {
    a.NumeroMatiere = Matiere;
    a.NumeroAlignementPrev = alignement;
  });
  Base.Article(*Base->FCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) { c.NumeroAlignementPrev = alignement; });
  ASSERT_EQ(Base->FServicePrevisionnel->NombreArticles(), 0u);
  TConversionPrevisionnelAvantV15 conversion(*Base.B, {});
  EXPECT_TRUE(conversion.Executer()) << conversion.Erreur();
  EXPECT_EQ(Base->FCoursPrevisionnel->NombreArticles(), 0u);
  EXPECT_EQ(Base->FAlignementPrevisionnel->NombreArticles(), 0u);
  EXPECT_EQ(Base->FAlignementMatierePrevisionnel->NombreArticles(), 0u);
  EXPECT_EQ(Base->FRelationServicePrevisionnelMatiereMEF->NombreArticles(), 0u);
}

// Teacher-level links of the wished teachers of forecast teachers, one per level of the services of
// their subject alignment: a manual link keeps its order, an automatic one gets order 1, a missing one is
// created with order 1; a teacher that does not exist gives nothing. With links already there, no default
// links.
TEST_F(ConversionPrevisionnel, CompleterRelationsProfNiveau) {
  const uint32_t prof = Prof();
  const uint32_t n2 = Base.Article(*Base->FNiveau, [](TypeNiveau& n) { n.Libelle = "5E"; });
  const uint32_t n3 = Base.Article(*Base->FNiveau, [](TypeNiveau& n) { n.Libelle = "4E"; });
  const uint32_t alignement = Base.Article(*Base->FAlignementMatierePrevisionnel,
                                           [&](TypeAlignementMatierePrevisionnel& a) { a.NumeroMatiere = Matiere; });
  for (uint32_t niveau : {n3, Niveau, n2, n3}) {
    const uint32_t classe = ClassePrev(niveau);
    Base.Article(*Base->FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
      s.NumeroClassePrev = classe;
      s.NumeroMatiere = Matiere;
      s.NumeroAlignementMatiere = alignement;
    });
  }
  const uint32_t manuel = Base.Article(*Base->FRelationProfNiveau, [&](TypeRelationProfNiveau& r) {
    r.NumeroProf = prof;
    r.NumeroNiveau = Niveau;
    r.Ordre = 3;
    r.CreationManuelle = true;
  });
  const uint32_t automatique = Base.Article(*Base->FRelationProfNiveau, [&](TypeRelationProfNiveau& r) {
    r.NumeroProf = prof;
    r.NumeroNiveau = n2;
    r.Ordre = 2;
  });
  for (uint32_t souhaite : {prof, 999u})
    Base.Article(*Base->FProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& p) {
      p.NumeroAlignementMatiere = alignement;
      p.NumeroProfSouhaite = souhaite;
    });
  TConversionPrevisionnelAvantV15 conversion(*Base.B, {});
  ASSERT_TRUE(conversion.Executer()) << conversion.Erreur();
  std::vector<std::string> niveaux;
  for (const std::string& appel : Journal.Appels)
    if (appel.rfind("ProfNiveau.", 0) == 0) niveaux.push_back(appel);
  EXPECT_EQ(niveaux, (std::vector<std::string>{"ProfNiveau.ModifierOrdre " + N(automatique) + " 1",
                                               "ProfNiveau.Creer " + N(prof) + " " + N(n3) + " 1 0"}));
  EXPECT_EQ(Base->FRelationProfNiveau->Get(manuel).Ordre, 3u);
  EXPECT_EQ(Base->FRelationProfNiveau->Get(automatique).Ordre, 1u);
}

// An empty teacher-level table: the default links of each real teacher (not the empty one).
TEST_F(ConversionPrevisionnel, RelationsProfNiveauParDefaut) {
  const uint32_t p1 = Prof(), p2 = Prof();
  TConversionPrevisionnelAvantV15 conversion(*Base.B, {});
  ASSERT_TRUE(conversion.Executer()) << conversion.Erreur();
  std::vector<std::string> defauts;
  for (const std::string& appel : Journal.Appels)
    if (appel.rfind("ProfNiveau.CreerDefaut", 0) == 0) defauts.push_back(appel);
  std::vector<std::string> attendu;
  for (uint32_t p : Base->FProfesseur->NumerosArticles())
    if (Base->FProfesseur->EstUnProfReel(p)) attendu.push_back("ProfNiveau.CreerDefaut " + N(p));
  EXPECT_EQ(defauts, attendu);
  EXPECT_NE(std::find(attendu.begin(), attendu.end(), "ProfNiveau.CreerDefaut " + N(p1)), attendu.end());
  EXPECT_NE(std::find(attendu.begin(), attendu.end(), "ProfNiveau.CreerDefaut " + N(p2)), attendu.end());
}

// Teacher-subject links: the preferred subject of a teacher, main and manual, unless it is the empty
// subject or already linked; the subject of a forecast teacher for its wished teacher, automatic.
TEST_F(ConversionPrevisionnel, CompleterRelationsProfMatiere) {
  const uint32_t m2 = Base.Article(*Base->FMatiere, [](TypeMatiere& m) { m.Code = "M2"; });
  const uint32_t m3 = Base.Article(*Base->FMatiere, [](TypeMatiere& m) { m.Code = "M3"; });
  const uint32_t vide = Base->FMatiere->NumeroArticleVide();
  const uint32_t sansPreference = Prof(), preference = Prof(), dejaLie = Prof(), souhaite = Prof();
  for (auto [prof, matiere] : {std::pair{sansPreference, vide}, std::pair{preference, Matiere}, std::pair{dejaLie, m2},
                               std::pair{souhaite, 0u}}) {
    TypeProfesseur p = Base->FProfesseur->Get(prof);
    p.NumeroMatierePref = matiere;
    Base->FProfesseur->ModifierArticle(prof, p);
  }
  ProfMatiere.CreerLien(dejaLie, m2, false, false);
  const uint32_t alignement = Base.Article(*Base->FAlignementMatierePrevisionnel,
                                           [&](TypeAlignementMatierePrevisionnel& a) { a.NumeroMatiere = m3; });
  Base.Article(*Base->FProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& p) {
    p.NumeroAlignementMatiere = alignement;
    p.NumeroProfSouhaite = souhaite;
  });
  // A service keeps the subject alignments (a base without any has them emptied).
  Base.Article(*Base->FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
    s.NumeroMatiere = m3;
    s.NumeroAlignementMatiere = alignement;
  });
  TConversionPrevisionnelAvantV15 conversion(*Base.B, {});
  ASSERT_TRUE(conversion.Executer()) << conversion.Erreur();
  std::vector<std::string> matieres;
  for (const std::string& appel : Journal.Appels)
    if (appel.rfind("ProfMatiere.", 0) == 0) matieres.push_back(appel);
  EXPECT_EQ(matieres,
            (std::vector<std::string>{"ProfMatiere.CreerSurModele " + N(preference) + " " + N(Matiere) + " 1 1",
                                      "ProfMatiere.Creer " + N(souhaite) + " " + N(m3) + " 0"}));
}

// Structure links of the subject-MEF relations: detached in one call from a relation that must not have
// any, asked for all three duration kinds for one that must and has none; current relation put back.
TEST_F(ConversionPrevisionnel, ReparerRelationsStructureMatiereMEF) {
  const uint32_t sansDroit = RelationMEF(), sansLien = RelationMEF(), enRegle = RelationMEF(), libre = RelationMEF();
  const uint32_t s1 = StructurePRV(Niveau, 1, 0), s2 = StructurePRV(Niveau, 1, 0);
  LienStructure(s1, sansDroit);
  LienStructure(s2, sansDroit);
  LienStructure(s1, enRegle);
  const TCardinalDynArray liens =
      Base->FRelationStructureMatiereMEF->NumerosArticlesDeRelationMatiereMEFNumero(sansDroit);
  ASSERT_EQ(liens.size(), 2u);
  RelationsNationales.RelationsAvecStructure = {sansLien, enRegle};
  Base->FRelationMatiereMEF->AccederParNumero(libre);
  TConversionPrevisionnelAvantV15 conversion(*Base.B, {});
  ASSERT_TRUE(conversion.Executer()) << conversion.Erreur();
  EXPECT_EQ(ServicesPrev.Appels, (std::vector<std::string>{"RelationStructureMatiereMEF.DetacherStructureTableau " +
                                                           N(liens[0]) + " " + N(liens[1]) + " / 1"}));
  EXPECT_EQ(Journal.AppelsDe("CreerSiNecessaireStructurePRV"),
            (std::vector<std::string>{"CreerSiNecessaireStructurePRV " + N(sansLien) + " 7"}));
  EXPECT_EQ(Base->FRelationMatiereMEF->NumArticleCourant(), libre);
}

// The plain repairs of a base without forecast classes: durations rounded; a father without discipline
// takes the one its relations agree on (0, 7, 7 gives 7; 7, 0 gives nothing); the links of sons move to
// their ancestor, or go when it already has the relation; a course takes the level of its service's class.
TEST_F(ConversionPrevisionnel, ReparationsSimplesSansClassePrev) {
  const uint32_t d7 = Base.Article(*Base->FDiscipline, [](TypeDiscipline& d) { d.Nom = "D7"; });
  auto relation = [&](uint32_t ADiscipline) {
    const uint32_t r = RelationMEF();
    TypeRelationMatiereMEF article = Base->FRelationMatiereMEF->Get(r);
    article.NumeroDiscipline = ADiscipline;
    Base->FRelationMatiereMEF->ModifierArticle(r, article);
    return r;
  };
  const uint32_t r0 = relation(0), r7 = relation(d7), r7b = relation(d7), r7c = relation(d7), r0b = relation(0);
  const uint32_t rFils = relation(0);
  auto service = [&](bool APere, uint32_t APereNumero, TypeDuree ADuree) {
    const uint32_t s = Base.Article(*Base->FServicePrevisionnel, [&](TypeServicePrevisionnel& a) {
      a.EstPere = APere;
      a.NumeroMatiere = Matiere;
      a.DureeClasse = ADuree;
      a.DureeDedoublee = Places(0.5);
    });
    TypeServicePrevisionnel a = Base->FServicePrevisionnel->Get(s);
    a.NumeroServicePere = APereNumero == 0 ? s : APereNumero;
    Base->FServicePrevisionnel->ModifierArticle(s, a);
    return s;
  };
  auto lien = [&](uint32_t AService, uint32_t ARelation) {
    return Base.Article(*Base->FRelationServicePrevisionnelMatiereMEF,
                        [&](TypeRelationServicePrevisionnelMatiereMEF& l) {
                          l.NumeroServicePrev = AService;
                          l.NumeroRelationMatiereMEF = ARelation;
                        });
  };
  const uint32_t accord = service(true, 0, Places(1.5));
  const uint32_t desaccord = service(true, 0, Places(2));
  const uint32_t fils = service(false, accord, Places(1));
  const uint32_t petitFils = service(false, fils, Places(1));
  lien(accord, r0);
  lien(accord, r7);
  lien(accord, r7b);
  lien(desaccord, r7c);
  lien(desaccord, r0b);
  const uint32_t lienDeplace = lien(fils, rFils);
  const uint32_t lienEnDouble = lien(petitFils, r7);
  const uint32_t cours = Base.Article(*Base->FCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) {
    c.NumeroServicePrev = fils;
    c.NumeroNiveau = Niveau;
  });
  if (Base->FClassePrev->NombreArticles() == 0) Base.Article(*Base->FClassePrev, [](TypeClassePrev&) {});
  TConversionPrevisionnelAvantV15 conversion(*Base.B, {});
  ASSERT_TRUE(conversion.Executer()) << conversion.Erreur();
  EXPECT_EQ(Base->FServicePrevisionnel->Get(accord).NumeroDiscipline, d7);
  EXPECT_EQ(Base->FServicePrevisionnel->Get(desaccord).NumeroDiscipline, 0u);
  EXPECT_EQ(Base->FServicePrevisionnel->Get(fils).NumeroDiscipline, 0u);
  EXPECT_EQ(Base->FServicePrevisionnel->Get(accord).DureeClasse, Places(1));
  EXPECT_EQ(Base->FServicePrevisionnel->Get(accord).DureeDedoublee, Places(1));
  EXPECT_EQ(Base->FServicePrevisionnel->Get(desaccord).DureeClasse, Places(2));
  EXPECT_EQ(Base->FRelationServicePrevisionnelMatiereMEF->Get(lienDeplace).NumeroServicePrev, accord);
  EXPECT_FALSE(Base->FRelationServicePrevisionnelMatiereMEF->Existe(lienEnDouble));
  EXPECT_EQ(Base->FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(accord),
            (TCardinalDynArray{r0, r7, r7b, rFils}));
  EXPECT_EQ(Base->FCoursPrevisionnel->Get(cours).NumeroNiveau, 0u);
}

// A structure's discipline links of one genre, by rank.
TEST_F(ConversionPrevisionnel, RelationsDisciplineDeStructureParGenre) {
  using G = TypeGenreStructure;
  const uint32_t s = StructurePRV(Niveau, 2, 1), autre = StructurePRV(Niveau, 1, 0);
  const uint32_t c2 = LienDiscipline(s, G::GS_Classe, 2), g1 = LienDiscipline(s, G::GS_Groupe, 1);
  const uint32_t c1 = LienDiscipline(s, G::GS_Classe, 1);
  LienDiscipline(autre, G::GS_Classe, 1);
  TCardinalDynArray liens{99};
  EXPECT_EQ(TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
                *Base.B, s, G::GS_Classe, liens),
            2u);
  EXPECT_EQ(liens, (TCardinalDynArray{c1, c2}));
  TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
      *Base.B, s, G::GS_Groupe, liens);
  EXPECT_EQ(liens, (TCardinalDynArray{g1}));
  EXPECT_EQ(TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
                *Base.B, 77, G::GS_Groupe, liens),
            0u);
  EXPECT_TRUE(liens.empty());
}

// Level structures: one whose level takes no MEF of its subject is deleted, one without subject-MEF
// relation (none to tie it to) too; the discipline links follow the declared counts: 3 classes with 5
// links lose the last two, 4 with 2 get ranks 3 and 4 with the discipline of the first subject-MEF
// relation, the groups likewise; a refused creation is a failed call.
TEST_F(ConversionPrevisionnel, ReparerStructuresPRV) {
  using G = TypeGenreStructure;
  const uint32_t discipline = Base.Article(*Base->FDiscipline, [](TypeDiscipline& d) { d.Nom = "D7"; });
  const uint32_t autreNiveau = Base.Article(*Base->FNiveau, [](TypeNiveau& n) { n.Libelle = "TLE"; });
  const uint32_t r1 = RelationMEF(), r2 = RelationMEF();
  for (uint32_t r : {r1, r2}) {
    TypeRelationMatiereMEF relation = Base->FRelationMatiereMEF->Get(r);
    relation.NumeroDiscipline = r == r1 ? discipline : 0;
    Base->FRelationMatiereMEF->ModifierArticle(r, relation);
  }
  RelationsNationales.MEFsDeMatiere[Matiere] = {MEF};
  const uint32_t horsNiveau = StructurePRV(autreNiveau, 1, 0);
  LienStructure(horsNiveau, r1);
  const uint32_t sansRelation = StructurePRV(Niveau, 1, 0);
  const uint32_t troisPourCinq = StructurePRV(Niveau, 3, 0);
  LienStructure(troisPourCinq, r1);
  std::vector<uint32_t> cinq;
  for (uint32_t i = 1; i <= 5; ++i) cinq.push_back(LienDiscipline(troisPourCinq, G::GS_Classe, i));
  const uint32_t quatrePourDeux = StructurePRV(Niveau, 4, 1);
  ASSERT_NE(quatrePourDeux, 0u);
  ASSERT_NE(troisPourCinq, 0u);
  LienStructure(quatrePourDeux, r2);
  LienStructure(quatrePourDeux, r1);
  LienDiscipline(quatrePourDeux, G::GS_Classe, 2);
  LienDiscipline(quatrePourDeux, G::GS_Classe, 1);
  TConversionPrevisionnelAvantV15 conversion(*Base.B, {});
  ASSERT_TRUE(conversion.Executer()) << conversion.Erreur();
  EXPECT_EQ(Journal.AppelsDe("StructurePRV."), (std::vector<std::string>{"StructurePRV.Supprimer " + N(horsNiveau),
                                                                         "StructurePRV.Supprimer " + N(sansRelation)}));
  const std::string d = N(discipline);
  const std::string q = N(quatrePourDeux);
  EXPECT_EQ(Journal.AppelsDe("DisciplineStructurePRV."),
            (std::vector<std::string>{"DisciplineStructurePRV.Creer " + q + " 3 " + d + " 0",
                                      "DisciplineStructurePRV.Creer " + q + " 4 " + d + " 0",
                                      "DisciplineStructurePRV.Creer " + q + " 1 " + d + " 1"}));
  // (the numbers of deleted links may be taken again by the links created)
  TCardinalDynArray restants;
  TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
      *Base.B, troisPourCinq, G::GS_Classe, restants);
  EXPECT_EQ(restants, (TCardinalDynArray{cinq[0], cinq[1], cinq[2]}));
  TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
      *Base.B, quatrePourDeux, G::GS_Classe, restants);
  EXPECT_EQ(restants.size(), 4u);
  Journal.Appels.clear();
  Journal.Refus = {"DisciplineStructurePRV.Creer"};
  TypeStructurePRV s = Base->FStructurePRV->Get(troisPourCinq);
  s.NombreGroupes = 2;
  Base->FStructurePRV->ModifierArticle(troisPourCinq, s);
  EXPECT_TRUE(conversion.Executer()) << conversion.Erreur();
  EXPECT_EQ(Journal.AppelsDe("DisciplineStructurePRV."),
            (std::vector<std::string>{"DisciplineStructurePRV.Creer " + N(troisPourCinq) + " 1 " + d + " 1",
                                      "DisciplineStructurePRV.Creer " + N(troisPourCinq) + " 2 " + d + " 1"}));
}

}  // namespace
}  // namespace nv
