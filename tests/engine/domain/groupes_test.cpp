// Groups and related resources over a small timetable base: the truth tables of the incompatible kinds
// and of resources in relation (a group and its direct components only, a class and its parts, related
// parts, rooms inside groups of groups either way), group containment through parts, class and related
// parts, a visited group sharing a component, the group routines (exported name, national group, state
// flags, same components, size text, ranks by name), the collecting routines and the two service calls
// through a recording double (the failing one swallowed, a missing base or service answering nothing).
#include "engine/domain/groupes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/domain/parcours_articles.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/support/services_cours_essai.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using V = std::vector<uint32_t>;

// Copies the set in the order it is walked, so a test can compare it with a plain list of numbers.
V Valeurs(const EnsembleCardinal& AEnsemble) {
  V v;
  for (uint32_t n : AEnsemble) v.push_back(n);
  return v;
}

TEST(GenresIncompatibles, TruthTable) {
  const G genres[] = {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle};
  // Families: teacher 0; group, class, part 1; room 2.
  const int famille[] = {0, 1, 1, 1, 2};
  // Goes through all 25 ordered pairs, so both directions and each kind against itself are
  // covered. Two kinds are expected to be compatible exactly when their family number is the same.
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      SCOPED_TRACE(std::to_string(i) + "/" + std::to_string(j));
      EXPECT_EQ(GenresRessourcesIncompatibles(genres[i], genres[j]), famille[i] != famille[j]);
    }
  // A value outside the five kinds is incompatible even with itself: it belongs to no family, so
  // equality alone must not make it compatible.
  const G horsEnumeration = static_cast<G>(7);
  EXPECT_TRUE(GenresRessourcesIncompatibles(horsEnumeration, horsEnumeration));
  EXPECT_TRUE(GenresRessourcesIncompatibles(G::Classe, horsEnumeration));
  EXPECT_EQ(StrGenreRessource(G::PartieDivision), "PartieDivision");
  EXPECT_EQ(StrGenreRessource(horsEnumeration), "???");
  EXPECT_EQ(NumeroIndexNomDuGenre(G::Salle), 2);
  EXPECT_EQ(NumeroIndexNomDuGenre(horsEnumeration), 0);
}

// Class X with parts X1, X2 (related to each other) and X3; class Y with part Y1; group GX of X, group
// G1 of X1 only; room R1 in room group RG, itself in the group of groups RGG; room R2 alone; teachers
// P and Q.
class Groupes : public ::testing::Test {
 public:
  Groupes() {
    X = B.Classe();
    X1 = B.Partie(X);
    X2 = B.Partie(X);
    X3 = B.Partie(X);
    Y = B.Classe();
    Y1 = B.Partie(Y);
    // The relation between parts is stored once in each direction, so both articles are needed for
    // X1 and X2 to be found related from either side.
    B.LienParties(X1, X2);
    B.LienParties(X2, X1);
    GX = B.Groupe();
    G1 = B.Groupe();
    // The two groups differ in what they hold directly: GX holds the class itself and none of its
    // parts by name, while G1 holds a single part. Most of the expected answers below rest on this
    // difference.
    B.Composante(GX, G::Classe, X);
    B.Composante(G1, G::PartieDivision, X1);
    R1 = B.Salle();
    RG = B.Salle();
    RGG = B.Salle();
    R2 = B.Salle();
    // The rooms form two levels, R1 in RG and RG in RGG, so that finding R1 from RGG needs more
    // than one step.
    B.MembreDeGroupeDeSalles(RG, R1);
    B.MembreDeGroupeDeSalles(RGG, RG);
    P = B.Professeur();
    // Q is the teacher with several occurrences, and P the one without.
    Q = B.Professeur(3);
  }

  TBaseZyvEssai B;
  uint32_t X = 0, X1 = 0, X2 = 0, X3 = 0, Y = 0, Y1 = 0, GX = 0, G1 = 0, R1 = 0, RG = 0, RGG = 0, R2 = 0, P = 0, Q = 0;
};

TEST_F(Groupes, ResourcesInRelationTruthTable) {
  // The rows name fixture fields through pointers to members, since the article numbers exist only
  // once the fixture is built; this->*c.N1 reads them for the running test.
  struct TCas {
    const char* Nom;
    G Genre1;
    uint32_t Groupes::*N1;
    G Genre2;
    uint32_t Groupes::*N2;
    bool Attendu;
  };
  using T = Groupes;
  const TCas cas[] = {
      {"same teacher", G::Professeur, &T::P, G::Professeur, &T::P, true},
      {"two teachers", G::Professeur, &T::P, G::Professeur, &T::Q, false},
      {"teacher and room", G::Professeur, &T::P, G::Salle, &T::R1, false},
      {"teacher and class", G::Professeur, &T::P, G::Classe, &T::X, false},
      {"group and its class", G::Groupe, &T::GX, G::Classe, &T::X, true},
      {"class and its group", G::Classe, &T::X, G::Groupe, &T::GX, true},
      {"group of the class, not of its part", G::Groupe, &T::GX, G::PartieDivision, &T::X1, false},
      {"group holding one part and the class", G::Groupe, &T::G1, G::Classe, &T::X, false},
      {"group and its part", G::Groupe, &T::G1, G::PartieDivision, &T::X1, true},
      {"two groups", G::Groupe, &T::GX, G::Groupe, &T::G1, false},
      {"class and its part", G::Classe, &T::X, G::PartieDivision, &T::X3, true},
      {"part and its class", G::PartieDivision, &T::X3, G::Classe, &T::X, true},
      {"class and another class's part", G::Classe, &T::X, G::PartieDivision, &T::Y1, false},
      {"two classes", G::Classe, &T::X, G::Classe, &T::Y, false},
      {"same class", G::Classe, &T::Y, G::Classe, &T::Y, true},
      {"related parts", G::PartieDivision, &T::X1, G::PartieDivision, &T::X2, true},
      {"unrelated parts", G::PartieDivision, &T::X1, G::PartieDivision, &T::X3, false},
      {"room in its group", G::Salle, &T::R1, G::Salle, &T::RG, true},
      {"group of groups and a room", G::Salle, &T::RGG, G::Salle, &T::R1, true},
      {"two rooms", G::Salle, &T::R1, G::Salle, &T::R2, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The relation is symmetrical, so each row is also checked with its two resources swapped.
    EXPECT_EQ(RessourcesEnRelation(*B, c.Genre1, this->*c.N1, c.Genre2, this->*c.N2), c.Attendu);
    EXPECT_EQ(RessourcesEnRelation(*B, c.Genre2, this->*c.N2, c.Genre1, this->*c.N1), c.Attendu) << "reversed";
  }
  // Every pair of kinds, both ways: only the pairs above are in relation.
  const std::pair<G, uint32_t> ressources[] = {
      {G::Professeur, P}, {G::Groupe, G1}, {G::Classe, Y}, {G::PartieDivision, X3}, {G::Salle, R2}};
  // The five resources are picked so that no two of them are related: Y rather than X because X3
  // is a part of X, and G1 because it holds X1 and not X3. Each is then in relation only with
  // itself.
  for (const auto& [genre1, numero1] : ressources)
    for (const auto& [genre2, numero2] : ressources) {
      SCOPED_TRACE(StrGenreRessource(genre1) + "/" + StrGenreRessource(genre2));
      EXPECT_EQ(RessourcesEnRelation(*B, genre1, numero1, genre2, numero2), genre1 == genre2);
    }
}

// Containment goes further than the direct relation tested above. GX against a part of X, and G1
// against class X, are false there but true here, because the search passes through classes, their
// parts and related parts.
TEST_F(Groupes, ContainmentAndCommonComponents) {
  struct TCas {
    const char* Nom;
    G Genre;
    uint32_t Numero, Groupe;
    bool Attendu;
  };
  for (const TCas& c :
       {TCas{"a part of the group's class", G::PartieDivision, X3, GX, true},
        TCas{"the group's part", G::PartieDivision, X1, G1, true},
        TCas{"a part related to the group's part", G::PartieDivision, X2, G1, true},
        TCas{"an unrelated part", G::PartieDivision, X3, G1, false},
        TCas{"a class through one of its parts", G::Classe, X, G1, true},
        TCas{"another class", G::Classe, Y, GX, false}, TCas{"a teacher", G::Professeur, P, GX, false}}) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(GroupeContientRessource(*B, c.Genre, c.Numero, c.Groupe), c.Attendu);
  }
  // G2 holds X2: GX contains it (through X), so does G1 (X2 is related to X1).
  const uint32_t g2 = B.Groupe();
  B.Composante(g2, G::PartieDivision, X2);
  // Holds the base, the reference group and the flag that skips this group when the walk meets it.
  TypeDonneesComposanteCommune donnees{&*B, G1, true};
  // Builds by hand what a walk over resources would pass to its callback. The data travels through
  // an untyped pointer, so it must point to a TypeDonneesComposanteCommune.
  const auto visite = [&](G AGenre, uint32_t ANumero) {
    TypeRessourceParcourue r;
    r.Donnees = &donnees;
    r.Genre = AGenre;
    r.Numero = ANumero;
    return GroupeVisiteAComposanteCommune(r);
  };
  // g2 holds X2 and G1 holds X1: no component is identical, but the two parts are related, which
  // is enough.
  EXPECT_TRUE(visite(G::Groupe, g2));
  EXPECT_FALSE(visite(G::Groupe, G1)) << "the reference group skipped";
  // Only groups are examined, so class X gives false even though G1 contains it through X1.
  EXPECT_FALSE(visite(G::Classe, X));
  donnees.IgnorerLeGroupe = false;
  // Once the flag is off, the reference group is compared with itself and naturally shares its own
  // component.
  EXPECT_TRUE(visite(G::Groupe, G1));
}

TEST_F(Groupes, GroupRoutines) {
  TypeGroupe g = B->FGroupe->Get(GX);
  // Without an exported name the group's own name is used instead.
  EXPECT_EQ(TGroupe::StrNomTAMBRIXexporte(g), g.Nom.VersChaine()) << "empty exported name";
  g.NomTAMBRIX = "Export";
  g.NumeroGroupeGEP = 40;
  g.Effectif = 23;
  B->FGroupe->ModifierArticle(GX, g);
  TypeGroupe g1 = B->FGroupe->Get(G1);
  // G1 receives the same national number as GX, so the search by number has two candidates and
  // must give GX, the first. The walk further down must find both.
  g1.NumeroGroupeGEP = 40;
  B->FGroupe->ModifierArticle(G1, g1);
  EXPECT_EQ(TGroupe::StrNomTAMBRIXexporte(*B, GX), "Export");
  // No group has number 999, and the answer is an empty name rather than an error.
  EXPECT_EQ(TGroupe::StrNomTAMBRIXexporte(*B, 999), "");
  EXPECT_EQ(TGroupe::DeGroupeGEP(*B, 40), GX);
  EXPECT_EQ(TGroupe::DeGroupeGEP(*B, 41), 0u);
  EXPECT_TRUE(TGroupe::ExisteAuMoinsUneComposante(*B, G1));
  // Has no component, size or course. It serves first as an ordinary group and later as the
  // table's empty article.
  const uint32_t vide = B.Groupe();
  EXPECT_FALSE(TGroupe::ExisteAuMoinsUneComposante(*B, vide));
  EXPECT_EQ(NombreGroupes(*B), 3u);
  EXPECT_EQ(NombreClassesDeGroupe(*B, GX), 1u);

  B->FGroupe->AccederParNumero(vide);
  // A size that was never entered is shown as a dash.
  EXPECT_EQ(StrEffectifGroupeCourant(*B), "-");
  EXPECT_EQ(EtatGroupeCourant(*B, EtatGroupeVide | EtatGroupeAvecCours), 0) << "no course, not the empty article";
  EXPECT_EQ(NombreComposantesDuGroupeCourant(*B), 0u);
  EXPECT_TRUE(AccederGroupeDeGroupeGEP(*B, 40));
  EXPECT_EQ(B->FGroupe->NumArticleCourant(), GX);
  EXPECT_EQ(StrEffectifGroupeCourant(*B), "23");
  const uint32_t cours = B.Cours();
  // The relation has no week at all, yet the group still counts as having a course, since the
  // state does not look at the weeks.
  B.Relation(cours, G::Groupe, GX, TypeDomaine::DomaineVide());
  EXPECT_EQ(EtatGroupeCourant(*B, EtatGroupeAvecCours), EtatGroupeAvecCours) << "any weeks, relations forced";
  // Only the flags asked for are returned: the group has a course, but the question was about the
  // empty state alone.
  EXPECT_EQ(EtatGroupeCourant(*B, EtatGroupeVide), 0);
  // The same article as before becomes the table's empty article, and this alone turns its state
  // from 0 to EtatGroupeVide.
  B->FGroupe->SetNumeroArticleVide(vide);
  B->FGroupe->AccederParNumero(vide);
  EXPECT_EQ(EtatGroupeCourant(*B, EtatGroupeVide | EtatGroupeAvecCours), EtatGroupeVide);

  V vus;
  // The cursor is parked on a group outside the walk, to check afterwards that the walk puts it
  // back.
  B->FGroupe->AccederParNumero(vide);
  // The callback sees each group as the current article. It answers false each time, so the walk
  // goes to the end and answers false itself.
  EXPECT_FALSE(ParcoursGroupesDeGroupeGEP(*B, 40, [&] {
    vus.push_back(B->FGroupe->NumArticleCourant());
    return false;
  }));
  EXPECT_EQ(vus, (V{GX, G1}));
  EXPECT_EQ(B->FGroupe->NumArticleCourant(), vide);

  EXPECT_FALSE(AccederGroupeDeNom(*B, TypeChaineCourte16("inconnu")));
  EXPECT_TRUE(AccederGroupeDeNom(*B, g1.Nom));
  EXPECT_EQ(B->FGroupe->NumArticleCourant(), G1);
  TypeEnsemblesRessources composantes;
  // The comparison is on the exact sets: {X1} alone matches G1, and adding class X breaks the
  // match although G1 still has X1.
  composantes[G::PartieDivision].Add(X1);
  EXPECT_TRUE(GroupeCourantAMemesComposantes(*B, composantes));
  composantes[G::Classe].Add(X);
  EXPECT_FALSE(GroupeCourantAMemesComposantes(*B, composantes));
  EXPECT_TRUE(AccederRelationGroupeComposante(*B, X1, G::PartieDivision, G1));
  // X1 is the number of a part. Asked for as a class it must not be found, so the kind counts in
  // the search as much as the number.
  EXPECT_FALSE(AccederRelationGroupeComposante(*B, X1, G::Classe, G1));

  TypeClasse classe = B->FClasse->Get(X);
  // Only X is put in establishment 5. GX holds X, so it has a class there and none in
  // establishment 6.
  classe.NumeroEtablissement = 5;
  B->FClasse->ModifierArticle(X, classe);
  B->FGroupe->AccederParNumero(GX);
  // Y is made current because the search has to read class X, and must then give the cursor back.
  B->FClasse->AccederParNumero(Y);
  EXPECT_TRUE(GroupeCourantAUneClasseDeLEtablissement(*B, 5));
  EXPECT_FALSE(GroupeCourantAUneClasseDeLEtablissement(*B, 6));
  EXPECT_EQ(B->FClasse->NumArticleCourant(), Y);
}

TEST_F(Groupes, CurrentArticlesRanksAndOccurrences) {
  B->FProfesseur->AccederParNumero(Q);
  EXPECT_TRUE(RessourceCouranteAPlusieursOccurrences(*B, G::Professeur));
  B->FProfesseur->AccederParNumero(P);
  EXPECT_FALSE(RessourceCouranteAPlusieursOccurrences(*B, G::Professeur));
  B->FClasse->AccederParNumero(Y);
  // A kind without occurrences, such as a class, simply answers false.
  EXPECT_FALSE(RessourceCouranteAPlusieursOccurrences(*B, G::Classe));
  EXPECT_EQ(NumeroArticleCourantDuGenre(*B, G::Classe), Y);
  // Rooms by name: "S<ident>" (two-digit idents) sorts R1, RG, RGG, R2 in creation order.
  const uint32_t rangRGG = RangNumeroDuGenre(*B, G::Salle, RGG);
  EXPECT_GT(rangRGG, 0u);
  EXPECT_EQ(RangNumeroDuGenre(*B, G::Salle, R2), rangRGG + 1);
  // The rank of the current article and the rank looked up by number must agree for the same room.
  B->FSalle->AccederParNumero(R2);
  EXPECT_EQ(RangArticleCourantDuGenre(*B, G::Salle), rangRGG + 1);
}

TEST_F(Groupes, CollectingRoutines) {
  EnsembleCardinal groupes;
  B->FPartieDeClasse->AccederParNumero(X1);
  // The false means that the walk over the groups was not stopped, not that nothing was found: G1
  // has been added.
  EXPECT_FALSE(AjouterGroupesDeRessourceCourante(*B, G::PartieDivision, groupes));
  EXPECT_EQ(Valeurs(groupes), V{G1});
  B->FGroupe->AccederParNumero(GX);
  AjouterGroupeCourant(*B, groupes);
  // GX was added after G1 but comes out first, since the set is walked in increasing number and
  // not in order of insertion.
  EXPECT_EQ(Valeurs(groupes), (V{GX, G1}));
  TCardinalDynArray tableau;
  AjouterGroupeCourantAuTableau(*B, tableau);
  // The second call adds GX again: the array keeps duplicates, which the set would have merged.
  AjouterGroupeCourantAuTableau(*B, tableau);
  EXPECT_EQ(tableau, (V{GX, GX}));

  // The part's class first: the group's classes join it.
  EnsembleCardinal classes;
  TypeRessourceParcourue r;
  r.Donnees = &classes;
  // The same record serves for the three visits. Part Y1 brings its class Y, group G1 brings X
  // through its part X1, and a room has no class and adds nothing. The answer stays false so that
  // a walk would go on.
  for (auto [genre, numero] : {std::pair{G::PartieDivision, Y1}, std::pair{G::Groupe, G1}, std::pair{G::Salle, R1}}) {
    r.Genre = genre;
    r.Numero = numero;
    EXPECT_FALSE(AjouterClassesDeRessourceParcourue(*B, r));
  }
  EXPECT_EQ(Valeurs(classes), (V{X, Y}));

  TypeEnsemblesRessources cinq;
  AjouterAuxCinqEnsembles(cinq, G::Salle, 4);
  // Adding the same number twice leaves one entry in the set.
  AjouterAuxCinqEnsembles(cinq, G::Salle, 4);
  // Kind 9 is outside the five sets, and the addition is ignored instead of writing out of bounds.
  AjouterAuxCinqEnsembles(cinq, static_cast<G>(9), 4);
  EXPECT_EQ(Valeurs(cinq[G::Salle]), V{4});
}

// Records the weeks of the relation the service is asked to create.
class ServicesNotantLeDomaine : public TServicesCoursEssai {
 public:
  void CreerSurModele(TypeRelationCoursRessource& AContenuRelation, uint32_t& ANumeroCree) override {
    // The parent class notes the call and fills in the number created. Its log line shows the
    // course, the kind and the resource but not the weeks, hence the copy kept here.
    TServicesCoursEssai::CreerSurModele(AContenuRelation, ANumeroCree);
    Domaine = AContenuRelation.DomaineRelation;
  }
  TypeDomaine Domaine;
};
class ServicesQuiEchouent : public TServicesCoursEssai {
 public:
  void ModifierPrecisionDeRelation(uint32_t, TypePrecisionsRelation, uint32_t, uint32_t, uint32_t,
                                   const std::string&) override {
    // Simulates a service that refuses, so that the test can see what the caller does with the
    // exception.
    throw Exception("service refusé");
  }
};

TEST_F(Groupes, ServiceCallsThroughTheBaseOfARank) {
  const uint32_t rang = 11;
  // The steps run from least to most available: no base at this rank, then a base without service,
  // then a service. The first two give 0, meaning that no relation was created.
  EXPECT_EQ(CreerRelationCoursRessourceParService(rang, 5, G::Classe, X, SemainesEssai(1, 4)), 0u) << "no base";
  // Makes the fixture's base the current one of this rank while the object lives. It has to come
  // before BaseZyvDeRang, which would otherwise find nothing.
  TBaseZyvCouranteEssai courante(B, rang);
  TBaseXiZYV* base = BaseZyvDeRang(rang);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(CreerRelationCoursRessourceParService(rang, 5, G::Classe, X, SemainesEssai(1, 4)), 0u) << "no service";
  {
    ServicesNotantLeDomaine services;
    // A value chosen by the test: finding it as the result proves that the number comes from the
    // service.
    services.NumeroCree = 77;
    services.Enregistrer(base);
    EXPECT_TRUE(GetServiceCours(*base));
    EXPECT_EQ(CreerRelationCoursRessourceParService(rang, 5, G::Classe, X, SemainesEssai(1, 4)), 77u);
    // The weeks given by the caller must reach the model handed to the service unchanged.
    EXPECT_EQ(services.Domaine, SemainesEssai(1, 4));
    EXPECT_TRUE(AppelServiceRessourceCoursDirect_ModifierPrecisionDeRelation(
        rang, 12, {TypePrecisionRelation::cccPonderationRelation}, 1, 2, 3, "gr"));
    ASSERT_EQ(services.Appels.size(), 2u);
    EXPECT_EQ(services.Appels[0], "RessourceCours.CreerSurModele 5 2 " + std::to_string(X));
    // Only the start and the end of the line are checked; how the set of precisions is written
    // between them is left free.
    EXPECT_EQ(services.Appels[1].rfind("RessourceCours.ModifierPrecisionDeRelation 12 ", 0), 0u);
    EXPECT_NE(services.Appels[1].find(" 1 2 3 gr"), std::string::npos);
  }
  // The block above has ended, so the first double is gone and this one can be registered on the
  // same base.
  ServicesQuiEchouent echec;
  echec.Enregistrer(base);
  // The exception must not leave the function; the caller learns of the failure only through
  // false.
  EXPECT_FALSE(AppelServiceRessourceCoursDirect_ModifierPrecisionDeRelation(rang, 12, {}, 0, 0, 0, ""));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
