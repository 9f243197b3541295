// The course labels: the sixteen standard origins, the standard-label getters (origin 0 without a
// look-up, GetCodeStd raising for a missing label), the origin of a reason status, and the reason
// search with or without accents (past the end of the index too).
#include "model/shared/table_drv_etiquette_cours.h"

#include <gtest/gtest.h>

#include <string>

#include "model/shared/base_xi_drv.h"
#include "model/shared/genres_ressource.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOrigineCreationEtiquetteCours;
using G = TypeGenreRessource;

// Google Test builds a new fixture object for each test, so every test has its own base and labels
// created in one never show in another. The tests create what they need through Etiquette and
// compare the numbers it returns with what the table finds again.
class EtiquettesCours : public ::testing::Test {
 protected:
  EtiquettesCours() : FBase(Creer<TBaseXiDrv>(0)), FEtiquettes(*FBase->FEtiquetteCours) {}

  // Returns the number given by CreerCS, 0 when the label is refused. Only the Professeur and
  // Classe wordings are filled; the others stay as InitialiserArticle left them, which the empty
  // Salle wording checked further down relies on.
  uint32_t Etiquette(const std::string& ARaison, O AOrigine = O::OCEC_Utilisateur, const std::string& ACode = "") {
    TypeEtiquetteCours e;
    FEtiquettes.InitialiserArticle(e);
    e.Raison = ARaison;
    e.Code = ACode;
    e.OrigineCreation = AOrigine;
    e.Libelles[G::Professeur] = ARaison + " (professeur)";
    e.Libelles[G::Classe] = ARaison + " (classe)";
    return FEtiquettes.CreerCS(e);
  }

  // Must stay declared before FEtiquettes: members are initialised in declaration order, and the
  // reference is bound through this pointer.
  UniqueObjet<TBaseXiDrv> FBase;
  TXiEtiquetteCours& FEtiquettes;
};

TEST_F(EtiquettesCours, TheSixteenPredefinedOrigins) {
  int nombre = 0;
  // Tries every origin value one by one, so a value added to or dropped from the predefined set
  // changes the count.
  for (size_t o = 0; o < NombreOriginesCreationEtiquetteCours; ++o)
    if (OriginesCreationEtiquetteCoursPredefinies.Contient(static_cast<O>(o))) ++nombre;
  EXPECT_EQ(nombre, 16);
  EXPECT_FALSE(OriginesCreationEtiquetteCoursPredefinies.Contient(O::OCEC_Utilisateur));
  EXPECT_TRUE(OriginesCreationEtiquetteCoursPredefinies.Contient(O::OCEC_Pre_ReservationSalle));

  // One standard label per origin; user labels are not indexed by origin.
  const uint32_t annule = Etiquette("Annulé", O::OCEC_Pre_Annule, "ANN");
  const uint32_t salle = Etiquette("Réservation de salle", O::OCEC_Pre_ReservationSalle, "RES");
  Etiquette("Sortie");
  // The reason is new but the origin is already taken by "Annulé", so creation is refused with 0
  // and the earlier label stays the one found for that origin.
  EXPECT_EQ(Etiquette("Annulé bis", O::OCEC_Pre_Annule), 0u);
  EXPECT_EQ(FEtiquettes.NumeroEtiquetteStd(O::OCEC_Pre_Annule), annule);
  EXPECT_EQ(FEtiquettes.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCEC_Pre_ReservationSalle), salle);
  EXPECT_EQ(FEtiquettes.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCEC_Utilisateur), 0u);
  EXPECT_EQ(FEtiquettes.NumerosEtiquettesStandards(), (TCardinalDynArray{annule, salle}));
  // A label of a damaged origin byte stays out of the origin index.
  TypeEtiquetteCours abimee;
  // The value 200 is forced in by a cast. Creation still succeeds; only the index ignores the
  // label, so it keeps its 2 entries, annule and salle.
  FEtiquettes.InitialiserArticle(abimee);
  abimee.Raison = "Abîmée";
  abimee.OrigineCreation = static_cast<O>(200);
  EXPECT_NE(FEtiquettes.CreerCS(abimee), 0u);
  EXPECT_EQ(FEtiquettes.IndexParOrigineCreationSaufUtilisateur()->NombreArticlesIndex(), 2u);

  TypeEtiquetteCours defaut;
  defaut.Raison = "reste";
  defaut.OrigineCreation = O::OCEC_Pre_Report;
  // Called after the fields are set, to show that it overwrites old content instead of only
  // completing an empty article.
  FEtiquettes.InitialiserArticle(defaut);
  EXPECT_EQ(defaut.OrigineCreation, O::OCEC_Utilisateur);
  EXPECT_TRUE(defaut.Raison.empty());
}

TEST_F(EtiquettesCours, StandardListIsEmptyWithUserLabelsOnly) {
  Etiquette("Sortie");
  Etiquette("Voyage");
  EXPECT_TRUE(FEtiquettes.NumerosEtiquettesStandards().empty());
}

TEST_F(EtiquettesCours, GettersOfLabelsAndOfStandardLabels) {
  const uint32_t deplace = Etiquette("Déplacé", O::OCEC_Pre_Deplace, "DEP");
  // One above the highest number in use, so no article has it; the getters by number then answer
  // an empty string and do not raise.
  const uint32_t absente = FEtiquettes.NumeroMax() + 1;
  EXPECT_EQ(FEtiquettes.GetRaison(deplace), "Déplacé");
  EXPECT_EQ(FEtiquettes.GetCode(deplace), "DEP");
  EXPECT_EQ(FEtiquettes.GetLibelle(deplace, G::Classe), "Déplacé (classe)");
  EXPECT_EQ(FEtiquettes.GetLibelle(deplace, G::Salle), "");
  EXPECT_EQ(FEtiquettes.GetRaison(absente), "");
  EXPECT_EQ(FEtiquettes.GetCode(absente), "");
  EXPECT_EQ(FEtiquettes.GetLibelle(absente, G::Professeur), "");

  struct Cas {
    const char* nom;
    O origine;
    const char* raison;
    const char* libelle;  // for the teachers
    bool codeLeve;
    const char* code;
  };
  const Cas cas[] = {
      {"origin 0: empty, no look-up", O::OCEC_Utilisateur, "", "", false, ""},
      {"a standard label", O::OCEC_Pre_Deplace, "Déplacé", "Déplacé (professeur)", false, "DEP"},
      {"a missing standard label: GetCodeStd raises", O::OCEC_Pre_Maintenu, "", "", true, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(FEtiquettes.GetRaisonStd(c.origine), c.raison);
    EXPECT_EQ(FEtiquettes.GetLibelleStd(c.origine, G::Professeur), c.libelle);
    // For a standard label that does not exist, the reason and the wording come back empty while
    // the code raises. The code column is not read for such a row.
    if (c.codeLeve)
      EXPECT_THROW(FEtiquettes.GetCodeStd(c.origine), EExceptionArticleInexistant);
    else
      EXPECT_EQ(FEtiquettes.GetCodeStd(c.origine), c.code);
  }
  // Origin 0 answers empty even when a user label has an empty reason.
  Etiquette("");
  EXPECT_EQ(FEtiquettes.GetRaisonStd(O::OCEC_Utilisateur), "");
  EXPECT_EQ(FEtiquettes.GetCodeStd(O::OCEC_Utilisateur), "");
}

TEST_F(EtiquettesCours, StandardOriginOfAReasonStatus) {
  struct Cas {
    TypeStatutMotif statut;
    O origine;
  };
  const Cas cas[] = {
      {TypeStatutMotif::Administratif, O::OCEC_Pre_AbsProfMotifAdmn},
      {TypeStatutMotif::Personnel, O::OCEC_Pre_AbsProfMotifPerso},
      {TypeStatutMotif::Accompagnateur, O::OCEC_Pre_AbsProfMotifAcc},
      {TypeStatutMotif::AbsEleve, O::OCEC_Pre_AbsenceClasse},
      {TypeStatutMotif::SMAucun, O::OCEC_Pre_ATraiter},
      {static_cast<TypeStatutMotif>(9), O::OCEC_Pre_ATraiter},
  };
  // The method is static and needs no table. The forced value 9 gets the same answer as SMAucun,
  // OCEC_Pre_ATraiter, which is thus the fallback for an unknown status.
  for (const Cas& c : cas)
    EXPECT_EQ(TXiEtiquetteCours::OrigineCreationStandardDeStatutMotif(c.statut), c.origine)
        << static_cast<int>(c.statut);
}

TEST_F(EtiquettesCours, SearchOfAReason) {
  const uint32_t eleve = Etiquette("Absence élève");
  const uint32_t conseil = Etiquette("Conseil de classe");
  // Stored with two trailing blanks, for the row that searches "remplace" without any.
  const uint32_t remplace = Etiquette("Remplacé  ");
  struct Cas {
    const char* nom;
    const char* raison;
    bool accents;
    uint32_t attendu;
  };
  // An expected 0 means not found. "Absence" is only the beginning of "Absence élève": the search
  // may land on that label, but the whole text must match, so the answer is 0. "Zénith" sorts
  // after the three stored reasons, so there is no label at the place where the search lands.
  const Cas cas[] = {
      {"exact, case ignored", "ABSENCE ÉLÈVE", false, eleve},
      {"exact needs the accents", "Absence eleve", false, 0},
      {"accents aside", "absence ELEVE", true, eleve},
      {"accents aside, blanks around", "  Absence élève ", true, eleve},
      {"the stored reason's trailing blanks do not count", "remplace", true, remplace},
      {"accents aside, the first label after the key only", "Absence", true, 0},
      {"accents aside, another text", "Conseil d'administration", true, 0},
      {"accents aside, past every reason", "Zénith", true, 0},
      {"exact, absent", "Zénith", false, 0},
      {"a second label", "conseil de classe", true, conseil},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(FEtiquettes.TrouverNumeroDeRaison(c.raison, c.accents), c.attendu);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
