// The checks of the shared tables over several articles or tables, over the real services: a predefined
// origin held once passes (the tables keep out a second one); an address, a
// login or a teacher's constraints record referred to by nothing is deleted, one referred to by several
// reported once and left while the other checks still run; a login's kinds within their ranges; a
// national division part that no class-part relation names is deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "verify/catalogue_partage_a_l.h"
#include "verify/support/catalogue_partage_essai.h"

namespace nv {
namespace NV_FICHIER {

// The factory works on the fixture's own base, which is ready because the base class is built
// before this member. Creer stores an article and returns its number; Nouveau gives a record to
// fill in and store by hand.
struct OriginesPartage : test::CataloguePartageEssai {
  test::TFabriqueArticles Fabrique{B()};
};

// The tables' unique index of predefined origins keeps a second article of one origin out of memory,
// even written below the services: the checks pass every table the base can hold.
TEST_F(OriginesPartage, OriginesPredefiniesUniquesDansLesTables) {
  auto civilite = [&](const std::string& ANom) {
    TypeCivilite c;
    B().FCivilite->InitialiserArticle(c);
    c.Nom = ANom;
    c.OrigineCreation = TypeOrigineCreationCivilite::OCC_Pre_Madame;
    // Each attempt takes the next ident and moves the counter on, so the second civility differs
    // from the first in both name and ident. What the two still share is the origin, which is why
    // the second is refused.
    c.Ident = B().FCivilite->CompteurIdent() + 1;
    B().FCivilite->SetCompteurIdent(c.Ident);
    return B().FCivilite->CreerArticle(c);
  };
  EXPECT_NE(civilite("Madame"), 0u);
  // CreerArticle returns 0 when the table turns the article down; the count of 1 below confirms
  // that nothing was stored.
  EXPECT_EQ(civilite("Mme"), 0u);
  Article(*B().FExamenScolaire, [&](TypeExamenScolaire& e) {
    e.Abreviation = TypeChaineCourte20("BR");
    e.OrigineCreation = static_cast<TypeOrigineCreationExamenScolaire>(1);
  });
  EXPECT_EQ(B().FCivilite->NombreArticles(), 1u);
  EXPECT_TRUE(Verifier(B().FCivilite, Avec).empty());
  EXPECT_TRUE(Verifier(B().FExamenScolaire, Avec).empty());
}

TEST_F(OriginesPartage, AdresseNonReferenceeSupprimeeMultireferenceeLaissee) {
  const uint32_t seule = Article(*B().FCoordonnees, [](TypeCoordonnees& c) { c.Adresse1 = "Seule"; });
  const uint32_t partagee = Article(*B().FCoordonnees, [](TypeCoordonnees& c) { c.Adresse1 = "Partagee"; });
  // Two establishments point at partagee, while seule gets no referrer. The reference is set on
  // the copied record before CreerCS stores it.
  for (int i = 0; i < 2; ++i) {
    test::TEnregistrementEssai etablissement = Fabrique.Nouveau("TXiEtablissement");
    TypeEtablissement e = etablissement.Copie<TypeEtablissement>();
    e.NumeroCoordonnees = partagee;
    B().FEtablissement->CreerCS(e);
  }
  const std::string t = "TXiCoordonnees";
  // Even with correction, the deletion of seule adds no second line, unlike the check of division
  // parts below, which prints "Suppression article effectuée".
  EXPECT_EQ(Verifier(B().FCoordonnees, Avec),
            (std::vector<std::string>{
                Std("Article n'est pas reference!!!", t, seule),
                Std("Article est trop reference!!!Il faut penser à mettre dans le modifercordonnees des tables "
                    "referencantes pour empecher le multireferencement",
                    t, partagee)}));
  EXPECT_FALSE(B().FCoordonnees->Existe(seule));
  EXPECT_TRUE(B().FCoordonnees->Existe(partagee));
}

TEST_F(OriginesPartage, LoginMultireferenceSignaleUneFoisEtContraintesSeulesSupprimees) {
  const uint32_t login = Fabrique.Creer("TXiAuthentifiant");
  {
    TypeAuthentifiant a = B().FAuthentifiant->Get(login);
    // 7 is outside the range the coherence check accepts, so the login ends up with two faults at
    // once: this kind and, after the loop below, two teachers sharing it.
    a.GenreModifMDP = static_cast<TypeModificationMotDePasse>(7);
    B().FAuthentifiant->ModifierArticle(login, a);
  }
  for (int i = 0; i < 2; ++i) {
    TypePersonnel p = Fabrique.Nouveau("TXiPersonnel").Copie<TypePersonnel>();
    p.NumeroAuthentifiant = login;
    B().FPersonnel->CreerCS(p);
  }
  // Reported once and left; the range check still runs on it.
  const std::vector<std::string> lignes = Verifier(B().FAuthentifiant, Avec);
  const std::string trop =
      Std("Article est trop reference!!!Il faut penser à mettre dans le modiferAuthentifiant des tables referencantes "
          "pour empecher le multireferencement",
          "TXiAuthentifiant", login);
  // Two teachers refer to the login, yet the line must come once, not once per referrer.
  EXPECT_EQ(std::count(lignes.begin(), lignes.end(), trop), 1);
  const auto ici = std::find(lignes.begin(), lignes.end(), trop);
  // The following lines are read through ici + 1 and ici + 2, so the test has to stop if the line
  // is not found or if fewer than three lines remain from it on.
  ASSERT_NE(ici, lignes.end());
  ASSERT_GE(lignes.end() - ici, 3);
  EXPECT_EQ(*(ici + 1), Num("Auhtentifiant avec valeurs incohérentes ", login));
  EXPECT_EQ(*(ici + 2), Std("Modification article effectuée", "TXiAuthentifiant", login));
  EXPECT_TRUE(B().FAuthentifiant->Existe(login));
  EXPECT_EQ(B().FAuthentifiant->Get(login).GenreModifMDP, TypeModificationMotDePasse::TMMDP_Initialisation);

  const uint32_t contraintes = Fabrique.Creer("TXiContraintesProfesseur");
  EXPECT_EQ(Verifier(B().FContraintesProfesseur, Avec),
            std::vector<std::string>{Std("Article n'est pas reference!!!", "TXiContraintesProfesseur", contraintes)});
  EXPECT_FALSE(B().FContraintesProfesseur->Existe(contraintes));
}

TEST_F(OriginesPartage, LoginHorsDesBornes) {
  // Each row breaks one thing: the kind of change, the date of change or the kind of connection.
  // Repare is true when the pass after the correction must find nothing; it is false for {0, 9},
  // where that pass still has something to report.
  struct Cas {
    uint8_t Modif, Connexion;
    bool Futur;
    bool Repare;
  };
  for (const Cas& c : std::vector<Cas>{{5, 0, false, true}, {0, 0, true, true}, {0, 9, false, false}}) {
    SCOPED_TRACE(std::to_string(c.Modif) + "/" + std::to_string(c.Connexion));
    const uint32_t login = Fabrique.Creer("TXiAuthentifiant");
    TypeAuthentifiant a = B().FAuthentifiant->Get(login);
    a.GenreModifMDP = static_cast<TypeModificationMotDePasse>(c.Modif);
    a.GenreConnexion = static_cast<TypeGenreConnexion>(c.Connexion);
    if (c.Futur) a.DateModifMDP = 1e9;
    B().FAuthentifiant->ModifierArticle(login, a);
    const std::vector<std::string> lignes =
        VerifierSeul(B().FAuthentifiant, Creer<TVerificateurCoherenceAuthentifiant>(nullptr), Avec);
    EXPECT_EQ(lignes, (std::vector<std::string>{Num("Auhtentifiant avec valeurs incohérentes ", login),
                                                Std("Modification article effectuée", "TXiAuthentifiant", login)}));
    const TypeAuthentifiant apres = B().FAuthentifiant->Get(login);
    EXPECT_EQ(apres.GenreModifMDP, TypeModificationMotDePasse::TMMDP_Initialisation);
    // The 1e9 set for the second row must have been brought below 1e6; the other rows set no date
    // and must meet the same bound.
    EXPECT_LT(apres.DateModifMDP, 1e6);
    EXPECT_EQ(VerifierSeul(B().FAuthentifiant, Creer<TVerificateurCoherenceAuthentifiant>(nullptr), Sans).empty(),
              c.Repare);
    // Removing the login leaves the next row's pass with its own login alone; the exact comparison
    // with two lines depends on it.
    B().FAuthentifiant->DetruireArticle(login);
  }
}

TEST_F(OriginesPartage, PartieDeDivisionGEPSansRelationSupprimee) {
  const uint32_t classe = Fabrique.Creer("TXiDivisionGEP");
  // Both parts start from a record of the same factory. The name keeps them apart, and Partie is
  // set because an ordinary division such as classe is not subject to this check.
  auto partie = [&](const std::string& ANom) {
    TypeDivisionGEP d = Fabrique.Nouveau("TXiDivisionGEP").Copie<TypeDivisionGEP>();
    d.Nom = TypeChaineCourte16(ANom);
    d.Partie = true;
    return B().FDivisionGEP->CreerCS(d);
  };
  const uint32_t liee = partie("P1");
  const uint32_t seule = partie("P2");
  // The relation is of kind tgr_ClassePartie, with the class in NumeroGroupe and the part in
  // NumeroDivision, and it is what saves P1. P2 has none and is deleted.
  Article(*B().FRelationGroupeDivisionGEP, [&](TypeRelationGroupeDivisionGEP& r) {
    r.GenreRelationRessourceGEP = TypeGenreRelationRessourceGEP::tgr_ClassePartie;
    r.NumeroGroupe = classe;
    r.NumeroDivision = liee;
  });
  EXPECT_EQ(VerifierSeul(B().FDivisionGEP, Creer<TVerificateurDivisionGEPSiPartie>(nullptr), Avec),
            (std::vector<std::string>{Num("Partie de DivisionGEP sans divisionGEP ", seule),
                                      Std("Suppression article effectuée", "TXiDivisionGEP", seule)}));
  EXPECT_TRUE(B().FDivisionGEP->Existe(classe));
  EXPECT_TRUE(B().FDivisionGEP->Existe(liee));
  EXPECT_FALSE(B().FDivisionGEP->Existe(seule));
}

}  // namespace NV_FICHIER
}  // namespace nv
