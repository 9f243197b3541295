// The precision queries of a timetable base: one case per kind of search and genre of row (teacher,
// group or class, room), the course's own values when the resource has no row on the weeks, the subject
// of a row that names the empty subject, the standard alternation of a weekly and of a week-A course,
// the course's site against the room's, the classes outside the course's groups, the group name of a
// child course, a pupil seen through its part or its last class, and the teaching staffs.
#include "model/params/requetes_precisions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using K = TypeGenreRecherchePrecision;
using AP = TypeAutrePrecision;
using V = std::vector<uint32_t>;

TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
const TypeDomaine Plein = TypeDomaine::DomainePlein();

// Course K (normal, weekly, every week; subject 101, weighting 102, alternation AC, site 104, label 105)
// holds: teacher P1 (weeks 1-52, group name "grp", own subject M, weighting 7, alternation U), teacher P2
// (weeks 30-40, the empty subject, alternation H), teacher group PG of two occurrences (weeks 1-52),
// group GX whose component is class X, class X, class Y (weeks 1-20), part X2 of X and room R1 (site
// 9). Class Z holds nothing.
class RequetesPrecisions : public ::testing::Test {
 protected:
  RequetesPrecisions() : Q(B->FRequetesPrecisions) {
    using O = TypeOrigineCreationAlternance;
    H = B.Alternance("H");
    QZ = B.Alternance("Q");
    Q1 = B.Alternance("Q1");
    Q2 = B.Alternance("Q2");
    AV = B.Alternance("");
    U = B.Alternance("U");
    AC = B.Alternance("AC");
    B->FAlternance->_AffecterAlternanceStd(O::OCA_Pre_H, H);
    B->FAlternance->_AffecterAlternanceStd(O::OCA_Pre_Q, QZ);
    B->FAlternance->_AffecterAlternanceStd(O::OCA_Pre_Q1, Q1);
    B->FAlternance->_AffecterAlternanceStd(O::OCA_Pre_Q2, Q2);
    B->FAlternance->_AffecterAlternanceStd(O::OCA_Vide, AV);
    B->FMatiere->SetNumeroArticleVide(MV);

    P1 = B.Professeur();
    P2 = B.Professeur();
    PG = B.Professeur(2);
    X = B.Classe();
    X2 = B.Partie(X);
    Y = B.Classe();
    Z = B.Classe();
    GX = B.Groupe();
    B.Composante(GX, G::Classe, X);
    R1 = B.Salle();
    TypeSalle salle = B->FSalle->Get(R1);
    salle.NumeroSite = 9;
    B->FSalle->ModifierArticle(R1, salle);

    K1 = NouveauCours(TypeGenrePeriode::SemaineAB, 104);
    TypeRelationCoursRessource r = B.NouvelleRelation(K1, G::Professeur, P1);
    r.DomaineRelation = S(1, 52);
    r.NomGroupe = "grp";
    r.NumeroMatiere = M;
    r.NumeroPonderation = 7;
    r.NumeroAlternance = U;
    RP1 = B.CreerRelation(r);
    r = B.NouvelleRelation(K1, G::Professeur, P2);
    r.DomaineRelation = S(30, 40);
    r.NumeroMatiere = MV;
    r.NumeroAlternance = H;
    RP2 = B.CreerRelation(r);
    B.Relation(K1, G::Professeur, PG, S(1, 52));
    RG = B.Relation(K1, G::Groupe, GX, S(1, 52));
    RX = B.Relation(K1, G::Classe, X, S(1, 52));
    RY = B.Relation(K1, G::Classe, Y, S(1, 20));
    RX2 = B.Relation(K1, G::PartieDivision, X2, S(1, 52));
    RR = B.Relation(K1, G::Salle, R1, S(1, 52));
  }

  uint32_t NouveauCours(TypeGenrePeriode APeriode, uint32_t ASite,
                        TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
    TypeCours c = B.NouveauCours();
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    c.Parente = AParente;
    c.Periode = APeriode;
    c.DomainePotentiel = Plein;
    c.NumeroMatiere = 101;
    c.NumeroPonderation = 102;
    c.NumeroAlternance = AC;
    c.NumeroSite = ASite;
    c.NumeroLibelle = 105;
    return B.CreerCours(c);
  }

  TBaseZyvEssai B;
  TRequetesPrecisions* Q;
  const uint32_t M = 50, MV = 51;
  uint32_t H = 0, QZ = 0, Q1 = 0, Q2 = 0, AV = 0, U = 0, AC = 0;
  uint32_t P1 = 0, P2 = 0, PG = 0, X = 0, X2 = 0, Y = 0, Z = 0, GX = 0, R1 = 0, K1 = 0;
  uint32_t RP1 = 0, RP2 = 0, RG = 0, RX = 0, RY = 0, RX2 = 0, RR = 0;
};

// What one search gave: the five resource sets, the five other sets, the group name, the flag.
struct TResultat {
  std::vector<V> Ressources;
  std::vector<V> Autres;
  std::string Nom;
  bool Precision;
};
TResultat Lire(const TypePrecisionsDuCours& APrecisions) {
  TResultat r;
  for (G g : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle})
    r.Ressources.push_back(APrecisions.Ressources(g));
  for (AP a : {AP::apMatiere, AP::apPonderation, AP::apAlternance, AP::apSite, AP::apLibelleCours})
    r.Autres.push_back(APrecisions.Autres(a));
  r.Nom = APrecisions.NomDuGroupe;
  r.Precision = APrecisions.SiPrecision;
  return r;
}

TEST_F(RequetesPrecisions, EachKindOfSearchOnEachGenreOfRow) {
  B->FParametresSite->SetGenreActivation(TypeGenreActivation::ToutMoment);
  struct Cas {
    const char* Nom;
    K Genre;
    uint32_t Relation;
    V Profs, Groupes, Classes, Parties, Salles, Autres;
    std::string NomGroupe;
    bool Precision;
  };
  const std::vector<Cas> cas = {
      {"teachers from a teacher's row", K::RP_Professeur, RP1, {}, {}, {}, {}, {}, {}, "", false},
      {"teachers from a class's row on its weeks", K::RP_Professeur, RY, {P1, PG}, {}, {}, {}, {}, {}, "", false},
      {"teachers from a room's row", K::RP_Professeur, RR, {P1, P2, PG}, {}, {}, {}, {}, {}, "", false},
      {"groups from a teacher's row", K::RP_Groupe, RP1, {}, {GX}, {}, {}, {}, {}, "grp", false},
      {"groups from a class's row", K::RP_Groupe, RX, {}, {GX}, {}, {}, {}, {}, "", false},
      {"groups from a room's row", K::RP_Groupe, RR, {}, {}, {}, {}, {}, {}, "", false},
      {"classes from a teacher's row", K::RP_Classe, RP1, {}, {GX}, {Y}, {X2}, {}, {}, "grp", false},
      {"classes from a group's row", K::RP_Classe, RG, {}, {}, {}, {}, {}, {}, "", false},
      {"classes from a room's row", K::RP_Classe, RR, {}, {GX}, {Y}, {X2}, {}, {}, "", false},
      {"rooms from a teacher's row", K::RP_Salle, RP1, {}, {}, {}, {}, {R1}, {}, "", false},
      {"rooms from a part's row", K::RP_Salle, RX2, {}, {}, {}, {}, {R1}, {}, "", false},
      {"rooms from a room's row", K::RP_Salle, RR, {}, {}, {}, {}, {}, {}, "", false},
      {"a teacher's own subject", K::RP_Matiere, RP1, {}, {}, {}, {}, {}, {M}, "", true},
      {"a teacher's empty subject", K::RP_Matiere, RP2, {}, {}, {}, {}, {}, {}, "", false},
      {"a class's subject is the course's", K::RP_Matiere, RX, {}, {}, {}, {}, {}, {101}, "", false},
      {"a room's subject is the course's", K::RP_Matiere, RR, {}, {}, {}, {}, {}, {101}, "", false},
      {"a teacher's own weighting", K::RP_Ponderation, RP1, {}, {}, {}, {}, {}, {7}, "", true},
      {"a teacher without weighting", K::RP_Ponderation, RP2, {}, {}, {}, {}, {}, {}, "", false},
      {"a class's weighting is the course's", K::RP_Ponderation, RX, {}, {}, {}, {}, {}, {102}, "", false},
      {"a teacher's own alternation", K::RP_Alternance, RP1, {}, {}, {}, {}, {}, {U}, "", true},
      {"the weekly alternation of a weekly course", K::RP_Alternance, RP2, {}, {}, {}, {}, {}, {}, "", false},
      {"a class's alternation (the empty one)", K::RP_Alternance, RX, {}, {}, {}, {}, {}, {AV}, "", false},
      {"a teacher's sites: the course's, its rooms'", K::RP_Site, RP1, {}, {}, {}, {}, {}, {9, 104}, "", true},
      {"a class's sites", K::RP_Site, RX, {}, {}, {}, {}, {}, {9, 104}, "", true},
      {"a room's site: the course's wins", K::RP_Site, RR, {}, {}, {}, {}, {}, {104}, "", false},
      {"the label from a teacher's row", K::RP_LibelleCours, RP1, {}, {}, {}, {}, {}, {105}, "", false},
      {"the label from a room's row", K::RP_LibelleCours, RR, {}, {}, {}, {}, {}, {105}, "", false},
  };
  const std::vector<AP> autre = {AP::apMatiere,     AP::apMatiere,    AP::apMatiere, AP::apMatiere,     AP::apMatiere,
                                 AP::apPonderation, AP::apAlternance, AP::apSite,    AP::apLibelleCours};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypePrecisionsDuCours p;
    p.SiPrecision = true;  // emptied by the opening
    Q->ChercherPrecisionsDeLaRelationCoursRessourceNumero(c.Relation, c.Genre, Plein, p, true);
    const TResultat r = Lire(p);
    EXPECT_EQ(r.Ressources, (std::vector<V>{c.Profs, c.Groupes, c.Classes, c.Parties, c.Salles}));
    std::vector<V> autres(5);
    if (c.Genre >= K::RP_Matiere) autres[static_cast<size_t>(autre[static_cast<size_t>(c.Genre)])] = c.Autres;
    EXPECT_EQ(r.Autres, autres);
    EXPECT_EQ(r.Nom, c.NomGroupe);
    EXPECT_EQ(r.Precision, c.Precision);
  }
}

TEST_F(RequetesPrecisions, AStandardAlternationCountsOnlyOnItsWeekKind) {
  // The same teacher row with the weekly alternation: none on the weekly course, itself on a week-A one.
  const uint32_t coursA = NouveauCours(TypeGenrePeriode::SemaineA, 0);
  TypeRelationCoursRessource r = B.NouvelleRelation(coursA, G::Professeur, P1);
  r.DomaineRelation = S(1, 52);
  r.NumeroAlternance = H;
  const uint32_t rA = B.CreerRelation(r);
  TypePrecisionsDuCours p;
  Q->ChercherPrecisionsDeLaRelationCoursRessourceNumero(RP2, K::RP_Alternance, Plein, p, true);
  EXPECT_EQ(p.Autres(AP::apAlternance), V{});
  Q->ChercherPrecisionsDeLaRelationCoursRessourceNumero(rA, K::RP_Alternance, Plein, p, true);
  EXPECT_EQ(p.Autres(AP::apAlternance), V{H});
  EXPECT_TRUE(p.SiPrecision);
  // The first fortnight's alternation on a week-A course is standard; a course of part of the year has
  // no standard alternation.
  r.NumeroAlternance = Q1;
  const uint32_t rQ1 = B.CreerRelation(r);
  Q->ChercherPrecisionsDeLaRelationCoursRessourceNumero(rQ1, K::RP_Alternance, Plein, p, true);
  EXPECT_EQ(p.Autres(AP::apAlternance), V{});
  TypeCours cours = B->FCours->Get(coursA);
  cours.DomainePotentiel = S(1, 30);
  B->FCours->ModifierArticle(coursA, cours);
  Q->ChercherPrecisionsDeLaRelationCoursRessourceNumero(rQ1, K::RP_Alternance, Plein, p, true);
  EXPECT_EQ(p.Autres(AP::apAlternance), V{Q1});
}

TEST_F(RequetesPrecisions, ARoomRowTakesItsRoomsSiteWhenTheCourseHasNone) {
  const uint32_t cours = NouveauCours(TypeGenrePeriode::SemaineAB, 0);
  const uint32_t ligne = B.Relation(cours, G::Salle, R1, S(1, 52));
  TypePrecisionsDuCours p;
  Q->ChercherPrecisionsDeLaRelationCoursRessourceNumero(ligne, K::RP_Site, Plein, p, true);
  EXPECT_EQ(p.Autres(AP::apSite), V{9});
  EXPECT_FALSE(p.SiPrecision);  // a room's row has no precision of its own
}

TEST_F(RequetesPrecisions, ACourseSeenFromAResourceWalksItsLinkedResources) {
  TypePrecisionsDuCours p;
  // The class and its part both hold rows: both give their teachers (P2 is on weeks 30-40, out of D).
  Q->ChercherPrecisionsDuCours(K::RP_Professeur, K1, X, G::Classe, S(1, 20), p, true);
  EXPECT_EQ(p.Ressources(G::Professeur), (V{P1, PG}));
  // Class Y has no row on weeks 30-40: the course's own subject, whatever the record held.
  Q->ChercherPrecisionsDuCours(K::RP_Matiere, K1, Y, G::Classe, S(30, 40), p, true);
  EXPECT_EQ(p.Autres(AP::apMatiere), V{101});
  // Without opening, the sets add up.
  Q->ChercherPrecisionsDuCours(K::RP_Ponderation, K1, Z, G::Classe, Plein, p, false);
  EXPECT_EQ(p.Autres(AP::apMatiere), V{101});
  EXPECT_EQ(p.Autres(AP::apPonderation), V{102});
  // A kind without a course value leaves the record as it is.
  Q->ChercherPrecisionsDuCours(K::RP_Salle, K1, Z, G::Classe, Plein, p, true);
  EXPECT_EQ(p.Ressources(G::Salle), V{});
  // From a part: itself, then (with the mother) its class.
  Q->ChercherPrecisionsDuCours(K::RP_Salle, K1, X2, G::PartieDivision, Plein, p, true);
  EXPECT_EQ(p.Ressources(G::Salle), V{R1});
}

TEST_F(RequetesPrecisions, AChildCourseGivesNoGroupName) {
  const uint32_t pere = NouveauCours(TypeGenrePeriode::SemaineAB, 0, TypeParenteCours::CoursPere);
  const uint32_t fils = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  TypeRelationCoursRessource r = B.NouvelleRelation(fils, G::Professeur, P1);
  r.DomaineRelation = S(1, 52);
  r.NomGroupe = "grp";
  B.CreerRelation(r);
  B.Relation(fils, G::Groupe, GX, S(1, 52));
  TypePrecisionsDuCours p;
  Q->ChercherPrecisionsDuCours(K::RP_Groupe, fils, P1, G::Professeur, Plein, p, true);
  EXPECT_EQ(p.NomDuGroupe, "");
  EXPECT_EQ(p.Ressources(G::Groupe), V{GX});
}

TEST_F(RequetesPrecisions, APupilIsSeenThroughItsPartOrItsLastClass) {
  auto membre = [&](uint32_t AEleve, G AGenre, uint32_t ARessource) {
    TypeRelationRessourceEleve m;
    B->FRelationRessourceEleve->InitialiserArticle(m);
    m.Ident = ++B.FIdent;
    m.NumeroEleve = AEleve;
    m.GenreRessource = AGenre;
    m.NumeroRessource = ARessource;
    B->FRelationRessourceEleve->CreerArticle(m);
  };
  const uint32_t e1 = 1, e2 = 2, e3 = 3;
  const uint32_t autrePartie = B.Partie(Z);
  membre(e1, G::Classe, X);
  membre(e1, G::PartieDivision, autrePartie);
  membre(e1, G::PartieDivision, X2);
  membre(e2, G::Classe, Y);
  membre(e2, G::PartieDivision, autrePartie);
  membre(e3, G::Classe, Z);
  TypePrecisionsDuCours p;
  Q->ChercherPrecisionsDuCoursPourLEleveNumero(e1, K::RP_Professeur, K1, S(30, 40), p);
  EXPECT_EQ(p.Ressources(G::Professeur), (V{P1, P2, PG}));  // through X2 only
  Q->ChercherPrecisionsDuCoursPourLEleveNumero(e2, K::RP_Professeur, K1, Plein, p);
  EXPECT_EQ(p.Ressources(G::Professeur), (V{P1, PG}));  // through class Y, weeks 1-20
  Q->ChercherPrecisionsDuCoursPourLEleveNumero(e3, K::RP_Matiere, K1, Plein, p);
  EXPECT_EQ(Lire(p).Autres, std::vector<V>(5));
}

TEST_F(RequetesPrecisions, TeachingStaffsListSingleTeachersOnce) {
  // A second course of class X with P2 and P1 again; a father course with a third teacher is left out.
  const uint32_t p3 = B.Professeur();
  const uint32_t k2 = NouveauCours(TypeGenrePeriode::SemaineAB, 0);
  B.Relation(k2, G::Classe, X, S(1, 52));
  B.Relation(k2, G::Professeur, P2, S(1, 52));
  B.Relation(k2, G::Professeur, P1, S(1, 52));
  const uint32_t pere = NouveauCours(TypeGenrePeriode::SemaineAB, 0, TypeParenteCours::CoursPere);
  B.Relation(pere, G::Classe, X, S(1, 52));
  B.Relation(pere, G::Professeur, p3, S(1, 52));
  EXPECT_EQ(Q->ChercherEquipePedagogiqueDeLaRessourceNumeroDuGenre(G::Classe, X, Plein), (V{P1, P2}));
  EXPECT_EQ(Q->ChercherEquipePedagogiqueDeLaRessourceNumeroDuGenre(G::Classe, Y, Plein), (V{P1}));
  EXPECT_EQ(Q->EquipePedagogiqueDeClasses({Y, X}, Plein, 0), (V{P1, P2}));
  EXPECT_EQ(Q->EquipePedagogiqueDeClasses({Y, X}, Plein, P1), (V{P2}));
  EXPECT_EQ(Q->EquipePedagogiqueDeClasses({Z}, Plein, 0), V{});
}

TEST_F(RequetesPrecisions, AMissingCourseOrRowIsAnError) {
  TypePrecisionsDuCours p;
  EXPECT_ANY_THROW(Q->ChercherPrecisionsDuCours(K::RP_Matiere, 999, X, G::Classe, Plein, p, true));
  EXPECT_ANY_THROW(Q->ChercherPrecisionsDeLaRelationCoursRessourceNumero(999, K::RP_Matiere, Plein, p, true));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
