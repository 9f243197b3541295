// The corrections of the course identifiers and resource relations of version 13 bases, on the course
// services' doubles that write into the tables: the children carrying their father's identifier
// renumbered by the writer and the matching children of the other pieces following, row by row; the
// repeated or invalid relations of substitute courses and the groups that no longer fit them emptied,
// normal courses left alone; and the version gate of rows 5 and 10 on the server's steps.
#include "storage/timetable/corrections_version13_cours.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/etapes_choisies_essai.h"
#include "storage/timetable/support/services_corrections_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using P = TypeParenteCours;

// The service doubles are registered on the base as soon as the fixture is built, so each test
// only fills the tables, runs a correction, then compares rows and noted calls.
class CorrectionsCoursVersion13 : public ::testing::Test {
 protected:
  CorrectionsCoursVersion13() { Services.Enregistrer(B.B); }

  // Creates a course with a chosen identifier and status. The base helper creates the row first;
  // its copy is then completed and written back.
  uint32_t Cours(P AParente, uint32_t APere, uint32_t AIdentifiant,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    const uint32_t n = B.Cours(AParente, APere);
    TypeCours c = B->FCours->Get(n);
    c.IdentifiantCours = AIdentifiant;
    c.StatutCours = AStatut;
    B->FCours->ModifierArticle(n, c);
    // The counter must learn of identifiers set by hand, otherwise the writer could give out one
    // already in use. With 21 as the highest identifier fed in the first test, the next ones are
    // 22, 23 and 24.
    B->FCours->NourrirCompteurIdentifiant(AIdentifiant);
    return n;
  }
  uint32_t Identifiant(uint32_t ACours) { return B->FCours->Get(ACours).IdentifiantCours; }
  std::string N(uint32_t A) { return std::to_string(A); }

  TBaseZyvCourante B;
  TServicesCorrectionsEssai Services;
};

TEST_F(CorrectionsCoursVersion13, RenumeroterCoursFilsParLigne) {
  // F1 and its later piece F2 share the identifier 7, as do some of their children.
  const uint32_t f1 = Cours(P::CoursPere, 0, 7);
  const uint32_t s1 = Cours(P::CoursFils, f1, 7), s2 = Cours(P::CoursFils, f1, 9), s3 = Cours(P::CoursFils, f1, 7);
  const uint32_t f2 = Cours(P::CoursPere, 0, 7);
  // The children of F2 are matched to those of F1 by position. After F1's turn the list is 22, 9,
  // 23: t1 takes 22, t2 takes 9, t3 stands opposite 23 but does not carry 7 and keeps 5, and t4,
  // in fourth place, has no counterpart and gets a new identifier.
  const uint32_t t1 = Cours(P::CoursFils, f2, 7), t2 = Cours(P::CoursFils, f2, 7), t3 = Cours(P::CoursFils, f2, 5),
                 t4 = Cours(P::CoursFils, f2, 7);
  const uint32_t simple = Cours(P::CoursSimple, 0, 7);
  const uint32_t f3 = Cours(P::CoursPere, 0, 20);
  // This child differs from its father's 20, so nothing is done to it; its 21 is also the highest
  // identifier in the base and sets where the new ones start.
  const uint32_t u1 = Cours(P::CoursFils, f3, 21);

  RenumeroterCoursFils(*B.B);

  // The writer gives the next identifiers: 22 and 23 to F1's children, 24 to the child of F2 beyond the list.
  const struct {
    const char* Ligne;
    uint32_t Cours, Attendu;
  } lignes[] = {
      {"a child of F1 carrying 7: a new one from the writer", s1, 22},
      {"a child of F1 with its own identifier keeps it", s2, 9},
      {"the next child of F1 carrying 7", s3, 23},
      {"F2's first child carrying 7 takes the first listed", t1, 22},
      {"F2's second takes the second listed (F1's own child's 9)", t2, 9},
      {"F2's child not carrying 7 is left", t3, 5},
      {"F2's child beyond the list is renumbered as F2's own", t4, 24},
      {"the fathers keep theirs", f1, 7},
      {"", f2, 7},
      {"a simple course carrying 7 is no child", simple, 7},
      {"a father whose children carry their own", u1, 21},
  };
  for (const auto& l : lignes) EXPECT_EQ(Identifiant(l.Cours), l.Attendu) << l.Ligne;
  // t1 and t2 change as well but do not appear here: identifiers copied from the first piece are
  // written without the writer. Only children needing a new identifier reach it, in the order of
  // the fathers.
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"Direct.DoModifierCours " + N(s1) + " 0",
                                                       "Direct.DoModifierCours " + N(s3) + " 0",
                                                       "Direct.DoModifierCours " + N(t4) + " 0"}))
      << "only the children carrying their father's identifier go through the writer";
}

TEST_F(CorrectionsCoursVersion13, RelationsDesSubstitutsRepeteesOuInvalidesVidees) {
  const uint32_t classe = B.Classe(), autreClasse = B.Classe();
  const uint32_t groupe = B.Groupe(), groupeSansComposante = B.Groupe();
  // Each group has one class. Only classe is attached to the substitute course below, so groupe
  // fits that course and groupeSansComposante does not.
  B.Composante(groupe, G::Classe, classe);
  B.Composante(groupeSansComposante, G::Classe, autreClasse);
  const uint32_t partie = B.Partie(classe), partieDetruite = B.Partie(classe);
  // The part is destroyed before the relation to it is created, so p2 carries a number that no row
  // answers to.
  B->FPartieDeClasse->DetruireArticle(partieDetruite);

  const uint32_t substitut = Cours(P::CoursSimple, 0, 0, TypeStatutCours::EnseignementRemplacement);
  const uint32_t g1 = B.Relation(substitut, G::Groupe, groupe), g2 = B.Relation(substitut, G::Groupe, groupe);
  const uint32_t k1 = B.Relation(substitut, G::Classe, classe);
  const uint32_t p1 = B.Relation(substitut, G::PartieDivision, partie),
                 p2 = B.Relation(substitut, G::PartieDivision, partieDetruite);
  const uint32_t h = B.Relation(substitut, G::Groupe, groupeSansComposante);
  // The same room twice would count as a repetition if rooms were compared; both relations must
  // remain.
  const uint32_t salle = B.Relation(substitut, G::Salle, 5), salleBis = B.Relation(substitut, G::Salle, 5);
  // A cancelled course goes through the same correction as a replacement: of its two equal class
  // relations, the first goes and the last stays.
  const uint32_t annule = Cours(P::CoursSimple, 0, 0, TypeStatutCours::EnseignementAnnule);
  const uint32_t a1 = B.Relation(annule, G::Classe, classe), a2 = B.Relation(annule, G::Classe, classe);
  const uint32_t normal = Cours(P::CoursSimple, 0, 0);
  const uint32_t n1 = B.Relation(normal, G::Groupe, groupe), n2 = B.Relation(normal, G::Groupe, groupe);

  CorrigerRelationsDesSubstituts(*B.B);

  TXiRelationCoursRessource& r = *B->FRelationCoursRessource;
  EXPECT_FALSE(r.Existe(g1)) << "the group relation a later one repeats";
  EXPECT_TRUE(r.Existe(g2)) << "the last of the repeated ones stays, its group's class in the course";
  EXPECT_TRUE(r.Existe(k1));
  EXPECT_TRUE(r.Existe(p1));
  EXPECT_FALSE(r.Existe(p2)) << "a part that no longer exists";
  EXPECT_FALSE(r.Existe(h)) << "a group whose class is not in the course";
  EXPECT_TRUE(r.Existe(salle) && r.Existe(salleBis)) << "rooms are not examined";
  EXPECT_FALSE(r.Existe(a1));
  EXPECT_TRUE(r.Existe(a2));
  EXPECT_TRUE(r.Existe(n1) && r.Existe(n2)) << "a normal course is not a substitute";
  // The order shows two passes: repeated and invalid relations are removed first over all the
  // courses, then the groups that do not fit. That is why h comes after a1, although h belongs to
  // the earlier course.
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{
                                 "Cours.SetDomaineRelationCoursRessource " + N(g1),
                                 "Cours.SetDomaineRelationCoursRessource " + N(p2),
                                 "Cours.SetDomaineRelationCoursRessource " + N(a1),
                                 "Cours.SetDomaineRelationCoursRessource " + N(h),
                             }));
}

TEST_F(CorrectionsCoursVersion13, DomainesSallesUneSalleDeFilsSansHomologueCreeeSurLePere) {
  B.Article(*B->FPeriodeCalendrier, [](TypePeriodeCalendrier& p) {
    p.Libelle = "P1";
    p.DomainePeriode = TypeDomaine::DomainePlein();
  });
  const uint32_t pere = Cours(P::CoursPere, 0, 1);
  const uint32_t fils = Cours(P::CoursFils, pere, 2), autreFils = Cours(P::CoursFils, pere, 3);
  const TypeDomaine semaines = TypeDomaine::DomainePlein();
  // The father already has room 11, so the child's relation to the same room must create nothing.
  B.Relation(pere, G::Salle, 11, semaines);
  B.Relation(fils, G::Salle, 11, semaines);
  B.Relation(fils, G::Salle, 12, semaines);
  B.Relation(autreFils, G::Salle, 13, semaines);
  // A teacher the father lacks, on the same weeks as the rooms, to show that only rooms are
  // carried up.
  B.Relation(fils, G::Professeur, 14, semaines);

  CorrigerDomainesSalles(*B.B);

  // One creation is expected for each missing room, 12 from the first child and 13 from the
  // second, both on the father.
  EXPECT_EQ(Services.Appels,
            (std::vector<std::string>{"RessourceCours.CreerSurModele " + N(pere) + " 4 12 " + semaines.ToString(),
                                      "RessourceCours.CreerSurModele " + N(pere) + " 4 13 " + semaines.ToString()}))
      << "the rooms the father lacks, on the child's weeks; neither the room it has nor the teacher";
  EXPECT_NE(B->FRelationCoursRessource->NumeroArticleDuCoursDeRessource(pere, G::Salle, 12), 0u);
}

TEST_F(CorrectionsCoursVersion13, NomsDeGroupesPartagesParDeuxRelationsEffaces) {
  // Gives the course a teacher relation bearing a group name. The name is set on a copy of the
  // row, which is then written back.
  auto nommee = [&](uint32_t ACours, uint32_t ARessource, const std::string& ANom) {
    const uint32_t r = B.Relation(ACours, G::Professeur, ARessource);
    TypeRelationCoursRessource rel = B->FRelationCoursRessource->Get(r);
    rel.NomGroupe = ANom;
    B->FRelationCoursRessource->ModifierArticle(r, rel);
    return r;
  };
  const uint32_t cours = Cours(P::CoursSimple, 0, 0);
  const uint32_t r1 = nommee(cours, 1, "G1"), r2 = nommee(cours, 2, "G2"), r3 = nommee(cours, 3, "G1"),
                 r4 = nommee(cours, 4, "");
  const uint32_t autre = Cours(P::CoursSimple, 0, 0);
  const uint32_t a1 = nommee(autre, 1, "G1");
  // Two relations without a name share the same empty text, yet this course must not be returned
  // as corrected: an empty name is not a shared one.
  const uint32_t vide1 = nommee(autre, 2, ""), vide2 = nommee(autre, 3, "");
  // The substitute has G1 twice, as the normal course does, but it is left out of both the
  // returned list and the calls.
  const uint32_t substitut = Cours(P::CoursSimple, 0, 0, TypeStatutCours::EnseignementRemplacement);
  nommee(substitut, 1, "G1");
  nommee(substitut, 2, "G1");

  // The course is returned once although two of its relations, r1 and r3, lose their name.
  EXPECT_EQ(CorrigerNomsDeGroupesDesPrecisions(*B.B), (TCardinalDynArray{cours}));

  auto nom = [&](uint32_t r) { return B->FRelationCoursRessource->Get(r).NomGroupe.VersChaine(); };
  EXPECT_EQ(nom(r1), "");
  EXPECT_EQ(nom(r3), "");
  EXPECT_EQ(nom(r2), "G2") << "a name no other relation of the course carries";
  EXPECT_EQ(nom(r4), "");
  EXPECT_EQ(nom(a1), "G1") << "the same name in another course";
  (void)vide1, (void)vide2;
  EXPECT_EQ(Services.Appels,
            (std::vector<std::string>{"RessourceCours.ModifierPrecisionDeRelation " + N(r1) + " 8 0 0 0 ",
                                      "RessourceCours.ModifierPrecisionDeRelation " + N(r3) + " 8 0 0 0 "}))
      << "the group name alone: precision value 8";
}

TEST_F(CorrectionsCoursVersion13, LignesCinqEtDixSelonVersion) {
  using E = TypeEtapeApresChargement;
  const struct {
    TypeVersion V;
    bool Ligne5, Ligne10;
  } cas[] = {
      {VersionZYV(13, 0, 1, 2), true, true},   {VersionZYV(13, 0, 1, 3), false, true},
      {VersionZYV(13, 0, 4, 0), false, true},  {VersionZYV(13, 0, 4, 9), false, true},
      {VersionZYV(13, 0, 5, 0), false, false}, {VersionZYV(16, 0, 3, 0), false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(VersionEnChaine(c.V, false, 4));
    Services.Appels.clear();
    // Father and child share the identifier 40, the situation row 10 corrects. The substitute
    // below has the same class twice, the one row 5 corrects, so both rows have work in each turn
    // and only the version decides.
    const uint32_t pere = Cours(P::CoursPere, 0, 40);
    const uint32_t fils = Cours(P::CoursFils, pere, 40);
    const uint32_t substitut = Cours(P::CoursSimple, 0, 0, TypeStatutCours::EnseignementPermanence);
    const uint32_t classe = B.Classe();
    const uint32_t repetee = B.Relation(substitut, G::Classe, classe);
    B.Relation(substitut, G::Classe, classe);
    EtapesChoisies etapes(*B.B, {E::L05_RelationsSubstituts, E::L10_DomainesSallesEtNumerotationFils});
    TCorrectionsApresChargement corrections(etapes, TContexteApresChargement{});
    corrections.CorrigerSelonVersion(c.V);
    EXPECT_EQ(Identifiant(fils) != 40, c.Ligne10) << "row 10: the child renumbered";
    EXPECT_EQ(!B->FRelationCoursRessource->Existe(repetee), c.Ligne5) << "row 5: the repeated class emptied";
    // The base is shared by all the turns. A father with identifier 40 left behind would count as
    // an earlier piece of the next turn's father and change how its child is numbered, so the
    // child and then the father are removed.
    B->FCours->DetruireArticle(fils);
    B->FCours->DetruireArticle(pere);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
