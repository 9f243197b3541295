// Pupil memberships, guardians, meetings and civilities over a small timetable base: positioning on a
// membership, the walks of a pupil's classes, parts, resources and groups (tables put back), counts,
// the last class's establishment, whether a pupil may join a part (its own part, no part, another class,
// a part sharing a group with its part); a guardian's pupils (twice when first and second guardian),
// meetings of a teacher or guardian in a session, guardians who all met a teacher, meeting counts, and
// the civility names.
#include "engine/domain/eleves_responsables.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_civilite.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using V = std::vector<uint32_t>;

// Class X (establishment 1) with parts X1 and X2 and pupils a (in X1), b (in X2) and c; class Y
// (establishment 2) with pupil d; pupil e has no class. Group GX holds X, group G12 holds X1 and X2,
// group G1 holds X1.
class ElevesResponsables : public ::testing::Test {
 protected:
  // Creation order matters, because the expected lists in the tests give pupils, parts and groups
  // in the order made here. Resources and pupils must also exist before the memberships and
  // compositions that store their numbers.
  ElevesResponsables() {
    X = B.Classe();
    Y = B.Classe();
    Etablissement(X, 1);
    Etablissement(Y, 2);
    X1 = B.Partie(X);
    X2 = B.Partie(X);
    // Goes through the members' addresses so that the five pupils are created in the order A to E.
    // E then gets no membership at all and serves as the pupil without class.
    for (uint32_t* e : {&A, &Bb, &C, &D, &E}) *e = Eleve();
    Membre(G::Classe, X, A);
    Membre(G::Classe, X, Bb);
    Membre(G::Classe, X, C);
    Membre(G::Classe, Y, D);
    // Belonging to a part is a second row beside the class row. C has a class row only, which
    // makes it the pupil with a class but no part.
    Membre(G::PartieDivision, X1, A);
    Membre(G::PartieDivision, X2, Bb);
    GX = B.Groupe();
    G12 = B.Groupe();
    G1 = B.Groupe();
    B.Composante(GX, G::Classe, X);
    // G12 takes both parts of the class; this shared group is what later forbids A, who is in X1,
    // from joining X2.
    B.Composante(G12, G::PartieDivision, X1);
    B.Composante(G12, G::PartieDivision, X2);
    B.Composante(G1, G::PartieDivision, X1);
  }
  // Works on a copy: changing c has no effect on the table until ModifierArticle writes it back
  // under the same number.
  void Etablissement(uint32_t AClasse, uint32_t AEtablissement) {
    TypeClasse c = B->FClasse->Get(AClasse);
    c.NumeroEtablissement = AEtablissement;
    B->FClasse->ModifierArticle(AClasse, c);
  }
  uint32_t Eleve() {
    return B.Article(B->FEleve, [&](TypeEleve& e) { e.Nom = "E" + std::to_string(B.FIdent); });
  }
  // ARessource is read according to AGenre, so the two must be given together and agree.
  void Membre(G AGenre, uint32_t ARessource, uint32_t AEleve) {
    B.Article(B->FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.NumeroEleve = AEleve;
    });
  }
  // Collects the current article of the table at each visit.
  template <class TTable>
  static auto Noter(TTable& ATable, V& AVus) {
    // Both captures are references, so the table and the list must outlive the walk. Answering
    // false lets the walk go on to its end, which is why tests using this visitor expect false
    // from the walk.
    return [&ATable, &AVus] {
      AVus.push_back(ATable.NumArticleCourant());
      return false;
    };
  }

  TBaseZyvEssai B;
  // 0 until the constructor fills them. The letters stand for article numbers, not for the
  // articles themselves.
  uint32_t X = 0, Y = 0, X1 = 0, X2 = 0, A = 0, Bb = 0, C = 0, D = 0, E = 0, GX = 0, G12 = 0, G1 = 0;
};

TEST_F(ElevesResponsables, MembershipsAndTheirWalks) {
  EXPECT_TRUE(AccederRelationRessourceEleve(*B, G::PartieDivision, X1, A));
  const uint32_t ligne = B->FRelationRessourceEleve->NumArticleCourant();
  EXPECT_EQ(B->FRelationRessourceEleve->Get(ligne).NumeroEleve, A);
  // A is in X1, not X2. The row found before must stay current, which the next check compares with
  // ligne.
  EXPECT_FALSE(AccederRelationRessourceEleve(*B, G::PartieDivision, X2, A));
  EXPECT_EQ(B->FRelationRessourceEleve->NumArticleCourant(), ligne) << "not moved when not found";
  // The same kind of row, searched with the pupil first and the resource after.
  EXPECT_TRUE(AccederRelationEleveRessource(*B, Bb, G::PartieDivision, X2));
  EXPECT_TRUE(AccederPremiereRelationDEleveDuGenre(*B, G::Classe, D));
  EXPECT_EQ(B->FRelationRessourceEleve->Get(B->FRelationRessourceEleve->NumArticleCourant()).NumeroRessource, Y);
  // E has no class row, so there is no first relation to stand on.
  EXPECT_FALSE(AccederPremiereRelationDEleveDuGenre(*B, G::Classe, E));

  B->FEleve->AccederParNumero(E);
  EXPECT_TRUE(EleveCourantSansClasse(*B));
  B->FEleve->AccederParNumero(C);
  EXPECT_TRUE(EleveCourantAUneClasse(*B));

  // Y and X2 are chosen because the walks below visit X and X1: if the tables were not put back,
  // the checks at the end would see it.
  B->FClasse->AccederParNumero(Y);
  B->FPartieDeClasse->AccederParNumero(X2);
  V vus;
  EXPECT_FALSE(ParcoursClassesDEleveCourant(*B, Noter(*B->FClasse, vus)));
  EXPECT_EQ(vus, V{X});
  vus.clear();
  EXPECT_FALSE(ParcoursPartiesDEleve(*B, A, Noter(*B->FPartieDeClasse, vus)));
  EXPECT_EQ(vus, V{X1});
  vus.clear();
  // X holds A, Bb and C. The visitor answers true at its second call, so C is not reached and the
  // walk itself returns true.
  EXPECT_TRUE(ParcoursElevesDeRessource(*B, G::Classe, X, [&] {
    vus.push_back(B->FEleve->NumArticleCourant());
    return vus.size() == 2;
  }));
  EXPECT_EQ(vus, (V{A, Bb})) << "the second visit stops the walk";
  // The fixture writes memberships for classes and parts only. Asking for a group's pupils through
  // this table therefore visits nobody, even though GX contains class X.
  EXPECT_FALSE(ParcoursElevesDeRessource(*B, G::Groupe, GX, RoutineExiste()));
  EXPECT_EQ(B->FClasse->NumArticleCourant(), Y);
  EXPECT_EQ(B->FPartieDeClasse->NumArticleCourant(), X2);
  EXPECT_EQ(B->FEleve->NumArticleCourant(), C);

  vus.clear();
  std::vector<G> genres;
  int donnees = 0;
  // The address given last must reach the visitor unchanged in Donnees. At each call the genre
  // tells which table has been positioned: the class table for X, then the part table for X1.
  EXPECT_FALSE(ParcoursRessourcesDEleve(
      *B, A,
      [&](TypeRessourceParcourue& r) {
        EXPECT_EQ(r.Donnees, &donnees);
        EXPECT_TRUE(r.Domaine.EstVide());
        genres.push_back(r.Genre);
        vus.push_back(r.Genre == G::Classe ? B->FClasse->NumArticleCourant() : B->FPartieDeClasse->NumArticleCourant());
        return false;
      },
      &donnees));
  EXPECT_EQ(vus, (V{X, X1}));
  EXPECT_EQ(genres, (std::vector<G>{G::Classe, G::PartieDivision}));

  B->FClasse->AccederParNumero(X);
  // A, Bb and C are in X, A alone is in X1, and no membership row is of the group genre: 3, 1 and
  // 0.
  EXPECT_EQ(NombreElevesDeRessourceCourante(*B, G::Classe), 3u);
  B->FPartieDeClasse->AccederParNumero(X1);
  EXPECT_EQ(NombreElevesDeRessourceCourante(*B, G::PartieDivision), 1u);
  EXPECT_EQ(NombreElevesDeRessourceCourante(*B, G::Groupe), 0u);
}

TEST_F(ElevesResponsables, GroupsAndEstablishmentOfAPupil) {
  EnsembleCardinal groupes;
  // A reaches GX through class X, and both G12 and G1 through part X1.
  GroupesDEleve(*B, A, groupes);
  V vus;
  for (uint32_t g : groupes) vus.push_back(g);
  EXPECT_EQ(vus, (V{GX, G12, G1}));
  // Bb has GX through the class and G12 through X2. D's class Y is in no group. The maximum over
  // the pupils is thus A's 3.
  EXPECT_EQ(NombreGroupesDEleve(*B, Bb), 2u);
  EXPECT_EQ(NombreGroupesDEleve(*B, D), 0u);
  EXPECT_EQ(NombreMaxGroupesParEleve(*B), 3u);
  vus.clear();
  // Without a part, C keeps only the group that holds the whole class.
  EXPECT_FALSE(ParcoursGroupesDEleve(*B, C, Noter(*B->FGroupe, vus)));
  EXPECT_EQ(vus, V{GX});

  struct TCas {
    uint32_t Eleve, Etablissement;
    bool Defaut, Attendu;
  };
  // Defaut answers for a pupil without class, as the two rows for E show. It has no say when a
  // class exists: D is in establishment 2, so asking for 1 gives false despite a default of true.
  // An unknown pupil gives false as well, whatever the default.
  for (const TCas& c : {TCas{A, 1, false, true}, TCas{D, 1, true, false}, TCas{D, 2, false, true},
                        TCas{E, 1, true, true}, TCas{E, 1, false, false}, TCas{999, 1, true, false}}) {
    SCOPED_TRACE(c.Eleve);
    EXPECT_EQ(DerniereClasseEleveDansEtablissement(*B, c.Eleve, c.Etablissement, c.Defaut), c.Attendu);
  }
  B->FEleve->AccederParNumero(E);
  EXPECT_TRUE(DerniereClasseEleveCouranteDansEtablissement(*B, 1, true));
}

TEST_F(ElevesResponsables, APupilMayJoinAPartUnlessOneOfItsPartsConflicts) {
  // x3 is in class X but in no group, and y1 is in the other class; neither has pupils.
  const uint32_t x3 = B.Partie(X);
  const uint32_t y1 = B.Partie(Y);
  struct TCas {
    const char* Nom;
    uint32_t Partie, Eleve;
    bool Attendu;
  };
  // The pupil must have the part's class, and the part the pupil is already in must not share a
  // group with the new one. A may take x3, which is in no group, but not X2, since G12 holds both
  // X1 and X2. Staying in its own part is accepted.
  for (const TCas& c : {TCas{"its own part", X1, A, true}, TCas{"no part yet", X1, C, true},
                        TCas{"a part of another class", y1, C, false}, TCas{"a pupil without class", X1, E, false},
                        TCas{"its part shares a group with the part", X2, A, false},
                        TCas{"no group shared, no course", x3, A, true}, TCas{"a missing part", 999, A, false}}) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(ElevePeutEtreDansPartie(*B, c.Partie, c.Eleve), c.Attendu);
  }
}

TEST_F(ElevesResponsables, GuardiansAndMeetings) {
  // Guardian 50 is first and second guardian of a, first of b; c has guardians 60 and 61; d none.
  const auto responsables = [&](uint32_t AEleve, uint32_t AR1, uint32_t AR2) {
    // One row per pupil carries both guardians; 0 in the second place means there is none.
    return B.Article(B->FResponsablesEleve, [&](TypeResponsablesEleve& r) {
      r.NumeroEleve = AEleve;
      r.NumeroResponsable1 = AR1;
      r.NumeroResponsable2 = AR2;
    });
  };
  const uint32_t ligneA = responsables(A, 50, 50);
  responsables(Bb, 50, 0);
  responsables(C, 60, 61);
  V vus;
  // Guardian 50 is searched as first guardian, which gives A and Bb, then as second, which gives A
  // again. Callers who want distinct pupils must remove the repeat themselves.
  EXPECT_FALSE(ParcoursElevesDeResponsable(*B, 50, Noter(*B->FEleve, vus)));
  EXPECT_EQ(vus, (V{A, Bb, A}));

  // The current pupil is D while A's row is asked by number: the guardians table must move and the
  // pupils table must not. The search for the current pupil then concerns D, who has no row.
  B->FEleve->AccederParNumero(D);
  EXPECT_TRUE(AccederResponsablesEleveNumero(*B, A));
  EXPECT_EQ(B->FResponsablesEleve->NumArticleCourant(), ligneA);
  EXPECT_EQ(B->FEleve->NumArticleCourant(), D);
  EXPECT_FALSE(AccederResponsablesEleveCourant(*B));
  TypeResponsablesEleve r;
  ResponsablesDEleve(*B, C, r);
  EXPECT_EQ(r.NumeroResponsable2, 61u);
  // r still holds C's guardians from the call before, so reading 0 here shows that the function
  // clears it when there is no row.
  ResponsablesDEleve(*B, D, r);
  EXPECT_EQ(r.NumeroResponsable1, 0u);

  // Session 1: teacher 7 meets c with 60 (indispensable, 20 min) and with 61 (10 min); teacher 8 meets
  // c with 60 only (indispensable, 15 min). Session 2: teacher 7 meets c with 60 (indispensable).
  const auto rencontre = [&](uint32_t ASession, uint32_t AProf, uint32_t AResponsable, uint32_t ADuree,
                             bool AIndispensable) {
    const uint32_t m = B.Article(B->FRencontre, [&](TypeRencontre& x) {
      x.NumeroSessionRencontre = ASession;
      x.NumeroEleve = C;
      x.NumeroProfesseur = AProf;
      x.Duree = ADuree;
      x.EstIndispensable = AIndispensable;
      x.VoeuEleve = TypeVoeuRencontre::Souhaite;
    });
    // The meeting does not name its guardian; this second row links the two, and the checks by
    // guardian depend on it.
    B.Article(B->FRelationRencontreResponsable, [&](TypeRelationRencontreResponsable& l) {
      l.NumeroRencontre = m;
      l.NumeroResponsable = AResponsable;
    });
    return m;
  };
  const uint32_t m1 = rencontre(1, 7, 60, 20, true), m2 = rencontre(1, 7, 61, 10, false);
  const uint32_t m3 = rencontre(1, 8, 60, 15, true), m4 = rencontre(2, 7, 60, 30, true);
  // In session 1 teacher 7 has 20 minutes indispensable and 10 that are not, so the sum is 20, not
  // 30. Session 2 is counted apart.
  EXPECT_EQ(DureeRencontresIndispensablesDeProfesseur(*B, 7, 1), 20u);
  EXPECT_EQ(DureeRencontresIndispensablesDeProfesseur(*B, 7, 2), 30u);
  // Teacher 7 saw 60 and 61, both guardians of C, in two separate meetings. Teacher 8 saw 60 only,
  // which is not enough.
  EXPECT_TRUE(TousResponsablesOntRencontre(*B, 1, 7, C));
  EXPECT_FALSE(TousResponsablesOntRencontre(*B, 1, 8, C));
  EXPECT_FALSE(TousResponsablesOntRencontre(*B, 1, 7, D)) << "no guardian";
  EXPECT_TRUE(RencontreExisteAvecResponsable(*B, 1, 61, 7, C));
  EXPECT_FALSE(RencontreExisteAvecResponsable(*B, 2, 61, 7, C));
  vus.clear();
  // m3 is left out for its teacher and m4 for its session.
  EXPECT_FALSE(ParcoursRencontresDeProfesseurDansSession(*B, 1, 7, Noter(*B->FRencontre, vus)));
  EXPECT_EQ(vus, (V{m1, m2}));
  vus.clear();
  // No session is given here, so guardian 60's meetings come from both sessions.
  EXPECT_FALSE(ParcoursRencontresDeResponsablePourEleve(*B, 60, C, Noter(*B->FRencontre, vus)));
  EXPECT_EQ(vus, (V{m1, m3, m4}));
  EXPECT_EQ(NombreRencontresIndispensables(*B), 3u);
  // Supplies the state and the teacher's wish that the meetings received by default, so the test
  // does not need to know these values. All four meetings share them.
  const TypeRencontre modele = B->FRencontre->Get(m2);
  // Meetings are made extracted.
  EXPECT_EQ(NombreRencontresSelonEtat(*B, modele.Etat, TypeVoeuRencontre::Souhaite, modele.VoeuProfesseur, true), 4u);
  EXPECT_EQ(NombreRencontresSelonEtat(*B, modele.Etat, TypeVoeuRencontre::Souhaite, modele.VoeuProfesseur, false), 0u);

  B.Article(B->FRelationClasseSessionRencontre, [&](TypeRelationClasseSessionRencontre& l) {
    l.NumeroSession = 1;
    l.NumeroClasse = Y;
  });
  vus.clear();
  EXPECT_FALSE(ParcoursClassesDeSessionRencontre(*B, 1, Noter(*B->FClasse, vus)));
  EXPECT_EQ(vus, V{Y});
}

TEST_F(ElevesResponsables, CivilityNames) {
  const uint32_t mme = B.Article(B->FCivilite, [](TypeCivilite& c) { c.Nom = "Mme"; });
  // A number of 0 and an unknown number both give an empty name.
  EXPECT_EQ(StrNomCiviliteNumero(*B, mme), "Mme");
  EXPECT_EQ(StrNomCiviliteNumero(*B, 0), "");
  EXPECT_EQ(StrNomCiviliteNumero(*B, 999), "");
  B->FCivilite->AccederParNumero(mme);
  EXPECT_EQ(StrNomCiviliteCourante(*B), "Mme");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
