// Towns and departments found or created, and the walks of the GEP structure, on a product base made
// current with recording doubles of the geography services.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/proxies_services.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "net/services/aides_imports.h"
#include "storage/shared/support/services_geographie_essai.h"

namespace nv {
namespace NV_FICHIER {

using test::TBaseZyvCourante;

// A product base made current with the geography doubles on its proxy list.
struct TMondeVilles {
  TBaseZyvCourante Base;
  // Filled only when the base comes without a proxy list. Ownership stays here, since the base is
  // handed the bare pointer from get().
  UniqueObjet<TListeProxiesServicesInvocables> Liste;
  test::TServicesGeographieEssai Services;

  TMondeVilles() {
    if (!Base->ListeProxies()) {
      Liste.reset(Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(Base.operator->(), Liste.get());
    }
    // The doubles register last, so that the base has a proxy list by then, its own or the one
    // made just above.
    Services.Enregistrer(Base.operator->());
  }
  // Writes a row straight into the table: "069" gives the code "069" and the label "D069". The
  // tests then ask for "69" and expect this very row, so the two spellings of the code name one
  // department.
  uint32_t Departement(const std::string& ACode) {
    return Base.Article(*Base->FDepartement, [&](TypeDepartement& d) {
      d.Code = TypeChaineCourte3(ACode);
      d.Libelle = TypeChaineCourte30("D" + ACode);
    });
  }
  // A department of 0 makes a town without one. The row is written without going through the
  // service, so preparing a case leaves Services.Appels empty.
  uint32_t Ville(const std::string& ALibelle, uint32_t ADepartement) {
    return Base.Article(*Base->FVille, [&](TypeVille& v) {
      v.Libelle = ALibelle;
      v.NumeroDepartement = ADepartement;
    });
  }
  // Gives 0 when no town is current, which is how the Aucune rows are checked.
  uint32_t Courante() const { return Base->FVille->NumArticleCourant(); }
  uint32_t NombreVilles() const { return Base->FVille->NumerosArticles().size(); }
};

// Each row on a fresh base: what exists, the call, the answer, the service calls noted, and which town is
// current afterwards ("créée": a new one, "existante": the first town the row made, "aucune": none).
TEST(AidesImportsVilles, TrouverOuCreerVilleSelonLesVillesExistantes) {
  enum Courante { Aucune, Existante, Creee };
  struct Cas {
    const char* Nom;
    std::function<uint32_t(TMondeVilles&)> Preparer;  // the town the row expects, when one exists
    const char* Libelle;
    const char* Code;
    // Copied to Services.Echec just before the call; true makes the double refuse the creation.
    bool Echec;
    bool Attendu;
    std::vector<std::string> Appels;  // "<dep>" stands for the department's number
    Courante Position;
  };
  // Compare the empty and the blank code: "" accepts the single town of that label whatever its
  // department, while "   " finds nothing to adopt and creates a town with department 0. In the
  // row of the unknown code, "Departement.Creer 69 " ends with a space because the label after it
  // is empty.
  const Cas cas[] = {
      {"libellé vide: rien, pas même le département",
       [](TMondeVilles&) { return 0u; },
       "",
       "69",
       false,
       false,
       {},
       Aucune},
      {"code inconnu: département créé sans libellé, puis la ville",
       [](TMondeVilles&) { return 0u; },
       "Lyon",
       "69",
       false,
       true,
       {"Departement.Creer 69 ", "Ville.Creer Lyon <dep>"},
       Creee},
      {"trouvée avec son département",
       [](TMondeVilles& M) { return M.Ville("Lyon", M.Departement("069")); },
       "Lyon",
       "69",
       false,
       true,
       {},
       Existante},
      {"code vide et une seule ville du libellé, quel que soit son département",
       [](TMondeVilles& M) { return M.Ville("Lyon", M.Departement("069")); },
       "Lyon",
       "",
       false,
       true,
       {},
       Existante},
      {"code vide et deux villes du libellé: une nouvelle sans département",
       [](TMondeVilles& M) {
         // Two towns share the label, so an empty code cannot choose between them. The number
         // returned is the second town's, which the Creee checks use as one the new town must
         // differ from.
         M.Ville("Lyon", M.Departement("069"));
         return M.Ville("Lyon", M.Departement("038"));
       },
       "Lyon",
       "",
       false,
       true,
       {"Ville.Creer Lyon 0"},
       Creee},
      {"ville sans département adoptée",
       [](TMondeVilles& M) {
         // The department exists beforehand, so the expected calls hold no "Departement.Creer".
         // Its number fills "<dep>" once the call is made.
         M.Departement("069");
         return M.Ville("Lyon", 0);
       },
       "Lyon",
       "69",
       false,
       true,
       {"Ville.ModifierDepartement <ville> <dep>"},
       Existante},
      {"code de blancs: pas la ville d'un autre département",
       [](TMondeVilles& M) { return M.Ville("Lyon", M.Departement("038")); },
       "Lyon",
       "   ",
       false,
       true,
       {"Ville.Creer Lyon 0"},
       Creee},
      {"libellé rogné avant la recherche",
       [](TMondeVilles& M) { return M.Ville("Lyon", M.Departement("069")); },
       "  Lyon ",
       "69",
       false,
       true,
       {},
       Existante},
      {"création refusée: faux, aucune ville courante",
       [](TMondeVilles& M) {
         M.Departement("069");
         return 0u;
       },
       "Lyon",
       "69",
       true,
       false,
       {"Ville.Creer Lyon <dep>"},
       Aucune},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TMondeVilles M;
    const uint32_t existante = c.Preparer(M);
    // Counted after the preparation, so that a Creee row can ask for exactly one town more than
    // the prepared ones.
    const uint32_t avant = M.NombreVilles();
    // Gives the table a known position before the call: the prepared town, or no town when the row
    // returned 0.
    M.Base->FVille->AccederParNumero(existante);
    M.Services.Echec = c.Echec;
    EXPECT_EQ(TrouverOuCreerVille(TypeChaineCourte30(c.Libelle), TypeChaineCourte3(c.Code)), c.Attendu);
    // Looked up after the call, because the row of the unknown code has its department created by
    // the call itself.
    const uint32_t departement = M.Base->FDepartement->NumeroArticleDeCode(TypeChaineCourte3(c.Code));
    std::vector<std::string> attendus;
    // Taken by copy: the placeholders are replaced in place and the rows are const.
    for (std::string appel : c.Appels) {
      // 7 and 5 are the lengths of "<ville>" and "<dep>". With town 4 and department 2,
      // "Ville.ModifierDepartement <ville> <dep>" becomes "Ville.ModifierDepartement 4 2".
      if (auto p = appel.find("<ville>"); p != std::string::npos) appel.replace(p, 7, std::to_string(existante));
      if (auto p = appel.find("<dep>"); p != std::string::npos) appel.replace(p, 5, std::to_string(departement));
      attendus.push_back(appel);
    }
    // Compares whole lists, so a call too many or a department created after its town fails too.
    EXPECT_EQ(M.Services.Appels, attendus);
    switch (c.Position) {
      case Aucune: EXPECT_EQ(M.Courante(), 0u); break;
      case Existante: EXPECT_EQ(M.Courante(), existante); break;
      case Creee:
        // A new town means one more row, a current number that is neither 0 nor the prepared
        // town's, and the trimmed label stored.
        EXPECT_EQ(M.NombreVilles(), avant + 1);
        EXPECT_NE(M.Courante(), 0u);
        EXPECT_NE(M.Courante(), existante);
        EXPECT_EQ(M.Base->FVille->Get(M.Courante()).Libelle, "Lyon");
        break;
    }
  }
}

TEST(AidesImportsVilles, DepartementCreeAvecUnLibelleVide) {
  TMondeVilles M;
  ASSERT_TRUE(TrouverOuCreerVille(TypeChaineCourte30("Lyon"), TypeChaineCourte3("69")));
  const uint32_t departement = M.Base->FDepartement->NumeroArticleDeCode(TypeChaineCourte3("69"));
  // Stops here on 0, as the next line reads the row of that number.
  ASSERT_NE(departement, 0u);
  EXPECT_EQ(M.Base->FDepartement->Get(departement).Libelle.VersChaine(), "");
  EXPECT_EQ(M.Base->FVille->Get(M.Courante()).NumeroDepartement, departement);
}

// The plain variant compares the label as given: an untrimmed label is another town.
TEST(AidesImportsVilles, TrouverOuCreerNumeroVilleSansRognage) {
  TMondeVilles M;
  const uint32_t departement = M.Departement("069");
  const uint32_t lyon = M.Ville("Lyon", departement);
  // The town was stored under "069" and is found with "69"; the empty call list below proves that
  // it was not created again.
  EXPECT_EQ(TrouverOuCreerNumeroVille(TypeChaineCourte30("Lyon"), TypeChaineCourte3("69")), lyon);
  EXPECT_TRUE(M.Services.Appels.empty());
  const uint32_t autre = TrouverOuCreerNumeroVille(TypeChaineCourte30(" Lyon"), TypeChaineCourte3("69"));
  EXPECT_NE(autre, 0u);
  EXPECT_NE(autre, lyon);
  // The two spaces before Lyon are the separator of the call's text and the blank kept at the head
  // of the label.
  EXPECT_EQ(M.Services.Appels, (std::vector<std::string>{"Ville.Creer  Lyon " + std::to_string(departement)}));
  // An empty label gives 0, where TrouverOuCreerVille answers false.
  EXPECT_EQ(TrouverOuCreerNumeroVille(TypeChaineCourte30(""), TypeChaineCourte3("69")), 0u);
  M.Services.Echec = true;
  // Here a refusal by the service comes out as an exception; TrouverOuCreerVille turns the same
  // refusal into false.
  EXPECT_THROW(TrouverOuCreerNumeroVille(TypeChaineCourte30("Nantes"), TypeChaineCourte3("69")), Exception);
}

// No search: the service is asked for the town even when one of that label and department exists.
TEST(AidesImportsVilles, CreerViaServiceVilleSansRecherche) {
  TMondeVilles M;
  const uint32_t departement = M.Departement("069");
  // The four-character code "0690" ends up on the department "069", as the check of
  // NumeroDepartement below shows.
  EXPECT_TRUE(CreerViaServiceVille("Lyon", "0690"));
  const uint32_t lyon = M.Courante();
  EXPECT_EQ(M.Base->FVille->Get(lyon).NumeroDepartement, departement);
  CreerViaServiceVille("Lyon", "069");
  const std::string appel = "Ville.Creer Lyon " + std::to_string(departement);
  // The second creation sends the same line again, although the first town is already in the
  // table.
  EXPECT_EQ(M.Services.Appels, (std::vector<std::string>{appel, appel}));
  M.Services.Echec = true;
  EXPECT_FALSE(CreerViaServiceVille("Nantes", "44"));
}

// The place text carries label and code together: "Lyon (69)" gives the town Lyon. The first call
// creates it and the second finds it again. "(69)" has no label and gives false.
TEST(AidesImportsVilles, AccederVilleDepuisLieu) {
  TMondeVilles M;
  EXPECT_TRUE(AccederVilleDepuisLieu("Lyon (69)"));
  const uint32_t lyon = M.Courante();
  ASSERT_NE(lyon, 0u);
  EXPECT_EQ(M.Base->FVille->Get(lyon).Libelle, "Lyon");
  // Leaves no town current, so that the second call has to position the table itself.
  M.Base->FVille->AccederParNumero(0);
  EXPECT_TRUE(AccederVilleDepuisLieu("Lyon (69)"));
  EXPECT_EQ(M.Courante(), lyon);
  EXPECT_FALSE(AccederVilleDepuisLieu("(69)"));
}

// --- GEP walks ---------------------------------------------------------------------------------------------

using GG = TypeGenreRelationRessourceGEP;

// A class with two parts, a part without class, a group of three components, an empty group.
class AidesImportsGEP : public ::testing::Test {
 protected:
  void SetUp() override {
    Classe = Division("C", false);
    P1 = Division("P1", true);
    P2 = Division("P2", true);
    Orpheline = Division("P3", true);
    Groupe = GroupeGEP("G");
    Vide = GroupeGEP("V");
    // P2 is linked to the class before P1, and to the group before the class, so the order of
    // linking differs from the order in which the walks are expected to visit. The link's number
    // is kept to have a relation outside the group to stand on.
    LienP2 = Lien(GG::tgr_ClassePartie, Classe, P2);
    Lien(GG::tgr_ClassePartie, Classe, P1);
    for (uint32_t d : {P2, Classe, Orpheline}) Lien(GG::tgr_GroupeComposante, Groupe, d);
  }
  uint32_t Division(const char* ANom, bool APartie) {
    return Base.Article(*Base->FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = ANom;
      d.Partie = APartie;
    });
  }
  uint32_t GroupeGEP(const char* ANom) {
    return Base.Article(*Base->FGroupeGEP, [&](TypeGroupeGEP& g) { g.Nom = ANom; });
  }
  // AGroupe holds the number of a class or of a group. Those come from different tables, so the
  // genre is what tells the two kinds of link apart.
  uint32_t Lien(GG AGenre, uint32_t AGroupe, uint32_t ADivision) {
    return Base.Article(*Base->FRelationGroupeDivisionGEP, [&](TypeRelationGroupeDivisionGEP& l) {
      l.GenreRelationRessourceGEP = AGenre;
      l.NumeroGroupe = AGroupe;
      l.NumeroDivision = ADivision;
    });
  }
  // The divisions visited, the walk stopping at the n-th when asked.
  std::vector<uint32_t> Visiter(bool (*AParcours)(uint32_t, const TRoutineParcoursGEP&, void*), uint32_t ANumero,
                                size_t AArret = 0, bool* AResultat = nullptr) {
    std::vector<uint32_t> vues;
    const bool r = AParcours(
        ANumero,
        [&](void* ADonnees) {
          // The walk must hand the caller's pointer through unchanged; the address of Donnee
          // serves as the token and its value is not read.
          EXPECT_EQ(ADonnees, &Donnee);
          vues.push_back(Base->FDivisionGEP->NumArticleCourant());
          // The size is at least 1 here, so an AArret of 0 never matches and the walk runs to its
          // end. With 2, the second visit returns true and stops it.
          return vues.size() == AArret;
        },
        &Donnee);
    if (AResultat) *AResultat = r;
    return vues;
  }

  TBaseZyvCourante Base;
  int Donnee = 0;
  uint32_t LienP2 = 0;
  uint32_t Classe = 0, P1 = 0, P2 = 0, Orpheline = 0, Groupe = 0, Vide = 0;
};

TEST_F(AidesImportsGEP, ComposantesEtPartiesDansLOrdreDeLIndex) {
  // Starts at true, so that the false expected below has to come from the walk.
  bool resultat = true;
  EXPECT_EQ(Visiter(&ParcoursComposantesDeGroupeGEP, Groupe, 0, &resultat),
            (std::vector<uint32_t>{Classe, P2, Orpheline}));
  EXPECT_FALSE(resultat);
  EXPECT_EQ(Visiter(&ParcoursPartiesDeDivisionGEP, Classe), (std::vector<uint32_t>{P1, P2}));
  // A part has no parts of its own, so the routine is not called.
  EXPECT_TRUE(Visiter(&ParcoursPartiesDeDivisionGEP, P1).empty());
  Base->FGroupeGEP->AccederParNumero(Groupe);
  EXPECT_EQ(NombreComposantesDeGroupeGEPCourant(), 3u);
  Base->FDivisionGEP->AccederParNumero(Classe);
  uint32_t parties = 0;
  // parties is incremented before the comparison, so it is never 0 and the walk goes through both
  // parts.
  EXPECT_FALSE(ParcoursPartiesDeDivisionGEPCourante([&](void*) { return ++parties == 0; }));
  EXPECT_EQ(parties, 2u);
}

TEST_F(AidesImportsGEP, GroupeSansComposante) {
  bool resultat = true;
  EXPECT_TRUE(Visiter(&ParcoursComposantesDeGroupeGEP, Vide, 0, &resultat).empty());
  EXPECT_FALSE(resultat);
  Base->FGroupeGEP->AccederParNumero(Vide);
  EXPECT_EQ(NombreComposantesDeGroupeGEPCourant(), 0u);
}

TEST_F(AidesImportsGEP, ArretSurLaDeuxiemeEtCourantsRestaures) {
  // Both tables stand on rows that the walk leaves for others, so the checks below can see them
  // put back, even after an early stop.
  Base->FDivisionGEP->AccederParNumero(P1);
  Base->FRelationGroupeDivisionGEP->AccederParNumero(LienP2);
  bool resultat = false;
  EXPECT_EQ(Visiter(&ParcoursComposantesDeGroupeGEP, Groupe, 2, &resultat), (std::vector<uint32_t>{Classe, P2}));
  EXPECT_TRUE(resultat);
  EXPECT_EQ(Base->FDivisionGEP->NumArticleCourant(), P1);
  EXPECT_EQ(Base->FRelationGroupeDivisionGEP->NumArticleCourant(), LienP2);
  // Empty stacks show that each position saved for the walk was also taken off again.
  EXPECT_TRUE(Base->FDivisionGEP->PileSauvegarde().EstVide());
  EXPECT_TRUE(Base->FRelationGroupeDivisionGEP->PileSauvegarde().EstVide());
}

// The routine deletes the current link and moves both tables: the walk goes on to the end.
TEST_F(AidesImportsGEP, SuppressionDuLienCourantPendantLeParcours) {
  std::vector<uint32_t> vues;
  EXPECT_FALSE(ParcoursComposantesDeGroupeGEP(Groupe, [&](void*) {
    vues.push_back(Base->FDivisionGEP->NumArticleCourant());
    EXPECT_TRUE(Base->FRelationGroupeDivisionGEP->DetruireArticleCourant());
    Base->FDivisionGEP->AccederParNumero(P1);
    Base->FRelationGroupeDivisionGEP->AccederParNumero(LienP2);
    return false;
  }));
  EXPECT_EQ(vues, (std::vector<uint32_t>{Classe, P2, Orpheline}));
  Base->FGroupeGEP->AccederParNumero(Groupe);
  // The count of 0 confirms that the three links of the group were deleted during the walk. LienP2
  // belongs to the class and is not touched.
  EXPECT_EQ(NombreComposantesDeGroupeGEPCourant(), 0u);
}

TEST_F(AidesImportsGEP, ClasseDUnePartie) {
  struct Cas {
    const char* Nom;
    uint32_t Courante;
    bool Attendu;
    // The division current after the call: the class when the part has one, otherwise the one that
    // was current before.
    uint32_t Apres;
  };
  const Cas cas[] = {
      {"une classe", Classe, false, Classe},
      {"une partie de la classe", P2, true, Classe},
      {"une partie sans classe", Orpheline, false, Orpheline},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Base->FDivisionGEP->AccederParNumero(c.Courante);
    EXPECT_EQ(AccederDivisionDePartieGEPCourante(), c.Attendu);
    EXPECT_EQ(Base->FDivisionGEP->NumArticleCourant(), c.Apres);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
