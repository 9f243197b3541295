// Class parts and partitions over a current timetable base: the search by partition and exact name
// (case counts), the linked parts in one direction, the sister parts of every partition, the counts, the
// sizes (entered, computed, retained), the name forms of the display modes with their indents, the
// generation texts (a deleted subject gives an empty text), the reasons a part is in use and the state
// of a partition, the partition reached by class and name, the link of two parts reached in its direction only; the
// national group of a course and the group name precised on its single teacher.
#include "engine/domain/parties_de_classe.h"

#include <gtest/gtest.h>

#include "engine/domain/effectifs.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_service_gep.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using GAP = TypeGenreGenerationAutomatiquePartie;
using AP = TypeAffichagePartieDeClasse;

// Class 5A with partition "Langues" (parts "Anglais", "Allemand") and partition "Moitiés" made by halves
// (parts "G1", "G2"); class 5B with one part; Anglais is linked to G1 (that direction only).
class PartiesDeClasse : public ::testing::Test {
 protected:
  // The rows are made in order of need: the class first, then its partitions, then their parts,
  // then the link. Each step stores a number returned by an earlier one, and a part made before
  // its partition would be stored under partition 0.
  PartiesDeClasse() {
    A = B.Article(*B->FClasse, [](TypeClasse& c) { c.Nom = "5A"; });
    Bc = B.Classe();
    Langues = Partition(A, "Langues", GAP::GAPAucun);
    Moities = Partition(A, "Moitiés", GAP::GAPDedoublement);
    // Parts entered by hand carry the value 0, while the halves below carry 1 and 2; that value is
    // what later tells the first half from the second in the generation text.
    Anglais = Partie(A, Langues, "Anglais", GAP::GAPAucun, 0);
    Allemand = Partie(A, Langues, "Allemand", GAP::GAPAucun, 0);
    G1 = Partie(A, Moities, "G1", GAP::GAPDedoublement, 1);
    G2 = Partie(A, Moities, "G2", GAP::GAPDedoublement, 2);
    AutreB = B.Partie(Bc);
    // One row is written, with Anglais as the first part and G1 as the second. No mirrored row is
    // added, so a search starting from G1 finds nothing.
    B.Article(*B->FRelationPartiesDeClasse, [&](TypeRelationPartiesDeClasse& l) {
      l.NumeroPartie1 = Anglais;
      l.NumeroPartie2 = G1;
    });
  }
  uint32_t Partition(uint32_t AClasse, const std::string& ANom, GAP AGeneration) {
    return B.Article(*B->FPartition, [&](TypePartition& p) {
      p.NumeroClasse = AClasse;
      p.Nom = ANom;
      p.GenerationAutomatique = AGeneration;
    });
  }
  // AValeur is read according to AGeneration: 1 or 2 for a half, a subject number for GAPMatiere,
  // 1 for boys and 2 for girls under GAPFillesGarcons. APartition may be 0, which makes a part
  // outside any partition.
  uint32_t Partie(uint32_t AClasse, uint32_t APartition, const std::string& ANom, GAP AGeneration, uint32_t AValeur) {
    return B.Article(*B->FPartieDeClasse, [&](TypePartieDeClasse& p) {
      p.NumeroClasse = AClasse;
      p.NumeroPartition = APartition;
      p.Nom = ANom;
      p.GenerationAutomatique = AGeneration;
      p.ValeurGeneration = AValeur;
    });
  }

  TBaseZyvCourante B;
  // Zero is also what the searches answer when nothing is found, so a number left unset here would
  // look like a failed search.
  uint32_t A = 0, Bc = 0, Langues = 0, Moities = 0, Anglais = 0, Allemand = 0, G1 = 0, G2 = 0, AutreB = 0;
};

TEST_F(PartiesDeClasse, SearchesLinksSistersAndCounts) {
  // The search takes the rank of a base. The rank of the current one finds the part, and the next
  // rank, where no base is open, answers 0 instead of failing.
  const uint32_t rang = RangBaseCourante();
  EXPECT_EQ(TPartieDeClasse::RechercherPartieParPartitionEtNom(Langues, "Anglais", rang), Anglais);
  EXPECT_EQ(TPartieDeClasse::RechercherPartieParPartitionEtNom(Langues, "anglais", rang), 0u) << "case counts";
  // The name exists in the class but under the other partition, so the partition has to match as
  // well as the name.
  EXPECT_EQ(TPartieDeClasse::RechercherPartieParPartitionEtNom(Moities, "Anglais", rang), 0u);
  EXPECT_EQ(TPartieDeClasse::RechercherPartieParPartitionEtNom(Langues, "Anglais", rang + 1), 0u) << "no base";
  EXPECT_TRUE(TPartieDeClasse::EnsemblePartiesLiees(Anglais).EqualsValues({G1}));
  EXPECT_EQ(TPartieDeClasse::EnsemblePartiesLiees(G1).Count(), 0) << "links are read in one direction";
  // The sisters are the other parts of the same class, whatever their partition: Allemand gets
  // Anglais from its own partition and both halves from the other, but not itself. The comparison
  // also fixes their order.
  EXPECT_EQ(TPartieDeClasse::ListePartiesSoeurs(Allemand), (TCardinalDynArray{Anglais, G1, G2}));
  EXPECT_TRUE(TPartieDeClasse::ListePartiesSoeurs(9999).empty());
  // Two parts in each of the two partitions make 4; the part of class 5B is not counted.
  EXPECT_EQ(TPartieDeClasse::NombrePartiesDeClasse(A), 4);
  EXPECT_TRUE(TPartieDeClasse::ExisteAuMoinsUnePartieDeClasse(Bc));
  EXPECT_FALSE(TPartieDeClasse::ExisteAuMoinsUnePartieDeClasse(9999));
  // For a missing part these three readers answer neutral values: 0, GAPAucun and 0. Parts entered
  // by hand also have GAPAucun and the value 0, so a caller cannot tell from those two answers
  // that the part is missing.
  EXPECT_EQ(PartitionDePartieNumero(G2), Moities);
  EXPECT_EQ(PartitionDePartieNumero(9999), 0u);
  EXPECT_EQ(GenerationAutomatiqueDePartieNumero(G2), GAP::GAPDedoublement);
  EXPECT_EQ(GenerationAutomatiqueDePartieNumero(9999), GAP::GAPAucun);
  EXPECT_EQ(ValeurGenerationDePartieNumero(G2), 2u);
  EXPECT_EQ(ValeurGenerationDePartieNumero(9999), 0u);
  // A successful search moves the partition table to the row found. The count two lines below
  // reads that current partition, so it has to come after this call; it finds G1 and G2.
  EXPECT_TRUE(AccederPartitionParClasseEtNom(A, "Moitiés"));
  EXPECT_EQ(B->FPartition->NumArticleCourant(), Moities);
  EXPECT_EQ(NombrePartiesDePartitionCourante(), 2);
  // The partition name belongs to class 5A, so the same name asked for 5B gives nothing.
  EXPECT_FALSE(AccederPartitionParClasseEtNom(Bc, "Moitiés"));
}

TEST_F(PartiesDeClasse, TheLinkOfTwoPartsInItsDirection) {
  const uint32_t lien = B->FRelationPartiesDeClasse->NumeroDePartie1Et2(Anglais, G1);
  ASSERT_NE(lien, 0u);
  // The table is moved off the link first. Otherwise the next check could pass on a position left
  // by an earlier call.
  B->FRelationPartiesDeClasse->AccederParNumero(0);
  EXPECT_TRUE(AccederRelationPartiesDeClasse(Anglais, G1));
  EXPECT_EQ(B->FRelationPartiesDeClasse->NumArticleCourant(), lien);
  // This second link makes G2 a second part in some row, as Anglais is already a first part in
  // another. The pair Anglais and G2 must still fail, because both numbers have to match within
  // one row.
  const uint32_t autre = B.Article(*B->FRelationPartiesDeClasse, [&](TypeRelationPartiesDeClasse& l) {
    l.NumeroPartie1 = Allemand;
    l.NumeroPartie2 = G2;
  });
  // Starting from a known row makes it possible to check below that two failed searches leave the
  // table where it was.
  B->FRelationPartiesDeClasse->AccederParNumero(autre);
  EXPECT_FALSE(AccederRelationPartiesDeClasse(G1, Anglais)) << "the other direction";
  EXPECT_FALSE(AccederRelationPartiesDeClasse(Anglais, G2));
  EXPECT_EQ(B->FRelationPartiesDeClasse->NumArticleCourant(), autre) << "the table not moved";
}

TEST_F(PartiesDeClasse, Sizes) {
  B->FParametresConfiguration->SetGestionParEleves(true);
  B.Membre(G::PartieDivision, Anglais, 1);
  B.Membre(G::PartieDivision, Anglais, 2);
  // The entered size, 11, is chosen different from the single pupil added below, so that the
  // retained size shows which of the two was taken.
  TypePartieDeClasse allemand = B->FPartieDeClasse->Get(Allemand);
  allemand.Effectif = 11;
  B->FPartieDeClasse->ModifierArticle(Allemand, allemand);
  B.Membre(G::PartieDivision, Allemand, 3);
  // The computing comes after the members and the entered size are written, so that it works on
  // the final rows.
  CreerTableEffectifs();
  RecalculerEffectifs();
  // The retained size is the entered one when it is not zero, else the computed one. Allemand has
  // 1 pupil and 11 entered, so 11 is retained; Anglais has 2 pupils and nothing entered, so 2 is.
  // A missing part gives 0 for all three.
  const struct {
    uint32_t Partie, Calcule, Saisi, Retenu;
  } cas[] = {{Anglais, 2, 0, 2}, {Allemand, 1, 11, 11}, {G1, 0, 0, 0}, {9999, 0, 0, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Partie);
    EXPECT_EQ(TPartieDeClasse::NombreEleves(c.Partie), c.Calcule);
    EXPECT_EQ(TPartieDeClasse::EffectifSaisi(c.Partie), c.Saisi);
    EXPECT_EQ(TPartieDeClasse::EffectifRetenu(c.Partie), c.Retenu);
  }
}

TEST_F(PartiesDeClasse, NamesAndGenerationTexts) {
  // The mode decides what goes before the part's name. AP_Complet adds the class and the
  // partition, AP_Partiel the class alone and AP_Aucun nothing. SansClasse removes the class, so
  // it changes nothing under AP_Aucun, where both rows expect the same form.
  const struct {
    AP Affichage;
    bool SansClasse;
    TypeChainePartieDeClasse Forme;
    const char* Nom;
  } cas[] = {
      {AP::AP_Complet, true, TypeChainePartieDeClasse::Partie_PartitionNom, "<Langues> Anglais"},
      {AP::AP_Complet, false, TypeChainePartieDeClasse::Partie_ClassePartitionNom, "<5A> <Langues> Anglais"},
      {AP::AP_Partiel, true, TypeChainePartieDeClasse::Partie_Nom, "Anglais"},
      {AP::AP_Partiel, false, TypeChainePartieDeClasse::Partie_ClasseNom, "<5A> Anglais"},
      {AP::AP_Aucun, true, TypeChainePartieDeClasse::Partie_Nom, "Anglais"},
      {AP::AP_Aucun, false, TypeChainePartieDeClasse::Partie_Nom, "Anglais"},
  };
  // StrNomPartieCourante takes no number and reads the current part, so the table must be on
  // Anglais before the loop.
  ASSERT_TRUE(B->FPartieDeClasse->AccederParNumero(Anglais));
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(ChainePartieDeAffichage(c.Affichage, c.SansClasse), c.Forme);
    EXPECT_EQ(TPartieDeClasse::StrNom(Anglais, c.Affichage, false, c.SansClasse), c.Nom);
    EXPECT_EQ(TPartieDeClasse::StrNom(Anglais, c.Affichage, true, c.SansClasse), std::string("     ") + c.Nom);
    // The two indents are not the same: five spaces when the part is given by number, six for the
    // current part. Replacing one call by the other would shift the displayed text.
    EXPECT_EQ(StrNomPartieCourante(c.Affichage, true, c.SansClasse), std::string("      ") + c.Nom);
  }
  // A missing part gives a text that is really empty, without the indent that was asked for.
  EXPECT_EQ(TPartieDeClasse::StrNom(9999, AP::AP_Aucun, true, false), "");
  // The missing number stands in the middle on purpose: it gives an empty name but keeps its
  // place, so two separators follow one another, as in "G1, , G2".
  const uint32_t parties[] = {G1, 9999, G2};
  EXPECT_EQ(TPartieDeClasse::StrNoms(parties, TypeChainePartieDeClasse::Partie_Nom, ", "), "G1, , G2");
  EXPECT_EQ(TPartieDeClasse::StrNoms(parties, AP::AP_Partiel, false, "+"), "<5A> G1++<5A> G2");

  const uint32_t matiere = B.Article(*B->FMatiere, [](TypeMatiere& m) { m.Libelle = "Musique"; });
  // Under GAPMatiere the value is a subject number. The first part points to the subject just
  // made, and the second to a number no subject has, which stands for a deleted one.
  const uint32_t parMatiere = Partie(A, 0, "M", GAP::GAPMatiere, matiere);
  const uint32_t matiereDisparue = Partie(A, 0, "X", GAP::GAPMatiere, 9999);
  // The same value reads differently from one mode to another: 1 is the first half under
  // GAPDedoublement, the boys under GAPFillesGarcons, and gives no text under GAPUnTiersDeuxTiers.
  const struct {
    uint32_t Partie;
    const char* Texte;
  } textes[] = {{Anglais, "créée par l'utilisateur"},
                {parMatiere, "Musique"},
                {matiereDisparue, ""},
                {G1, "dédoublement - 1ère moitié"},
                {G2, "dédoublement - 2e moitié"},
                {Partie(A, 0, "T", GAP::GAPUnTiersDeuxTiers, 1), ""},
                {Partie(A, 0, "Gar", GAP::GAPFillesGarcons, 1), "dédoublement - garçons"},
                {Partie(A, 0, "Fil", GAP::GAPFillesGarcons, 2), "dédoublement - filles"},
                {Partie(A, 0, "Aut", GAP::GAPAutre, 0), "créée par ZYV"},
                {9999, ""}};
  for (const auto& t : textes) EXPECT_EQ(TPartieDeClasse::StrInfosGeneration(t.Partie), t.Texte) << t.Partie;
}

TEST_F(PartiesDeClasse, PartsAndPartitionsInUse) {
  const uint32_t cours = B.Cours();
  TypeDomaine semaines;
  semaines.InclureIntervalle(40, 41);
  B.Relation(cours, G::PartieDivision, Allemand, semaines);
  // The reasons are flags joined in one mask, and the mask passed in says which of them to look
  // for.
  const uint32_t tous = RaisonPartieArticleVide | RaisonPartieDansUnCours | RaisonPartieDePartitionGeneree;
  const struct {
    uint32_t Partie, Raisons;
  } cas[] = {{Anglais, 0}, {Allemand, RaisonPartieDansUnCours}, {G1, RaisonPartieDePartitionGeneree}};
  for (const auto& c : cas) {
    ASSERT_TRUE(B->FPartieDeClasse->AccederParNumero(c.Partie));
    EXPECT_EQ(RaisonsPartieCouranteUtilisee(tous), c.Raisons) << c.Partie;
    // Asking for one reason leaves the others out of the answer: Allemand, although held by a
    // course, still gives 0 here.
    EXPECT_EQ(RaisonsPartieCouranteUtilisee(RaisonPartieArticleVide), 0u);
    // Being in a course counts as use, but belonging to a generated partition does not: G1 has a
    // reason above and is still not in use.
    EXPECT_EQ(PartieCouranteUtilisee(), c.Raisons == RaisonPartieDansUnCours);
  }
  // The state is read from the current partition, hence the positioning. One used part is enough
  // to set the second flag: Allemand is in a course and Anglais is not.
  ASSERT_TRUE(B->FPartition->AccederParNumero(Langues));
  EXPECT_EQ(EtatPartiesPartitionCourante(EtatPartitionAvecPartie | EtatPartitionAvecPartieUtilisee),
            EtatPartitionAvecPartie | EtatPartitionAvecPartieUtilisee);
  EXPECT_TRUE(PartitionCouranteAPartieUtilisee());
  ASSERT_TRUE(B->FPartition->AccederParNumero(Moities));
  EXPECT_EQ(EtatPartiesPartitionCourante(EtatPartitionAvecPartie | EtatPartitionAvecPartieUtilisee),
            EtatPartitionAvecPartie)
      << "generated halves are not use";
  // The loop above left the part table on G1. The state calls have to look at the parts of two
  // partitions and must still leave that position unchanged.
  EXPECT_EQ(B->FPartieDeClasse->NumArticleCourant(), G1) << "the part table is put back";

  ASSERT_TRUE(B->FPartieDeClasse->AccederParNumero(G2));
  EXPECT_TRUE(ModifierFantomitudePartieCourante(TypeFantomitudePartie::fPartieFantomeSubstituableClasse));
  // The row is read again by its number, which shows that the change was written to the table and
  // not just to the current record.
  EXPECT_EQ(B->FPartieDeClasse->Get(G2).Fantomitude, TypeFantomitudePartie::fPartieFantomeSubstituableClasse);
  EXPECT_FALSE(PartieCouranteDuCalendrier(5));
  // The calendar is taken from the class row, since it is through its class that the part belongs
  // to a calendar.
  EXPECT_TRUE(PartieCouranteDuCalendrier(B->FClasse->Get(A).NumeroCalendrier));
}

TEST_F(PartiesDeClasse, NationalGroupAndPrecisedGroupOfACourse) {
  const uint32_t groupe = B.Article(*B->FGroupeGEP, [](TypeGroupeGEP& g) { g.Nom = "3EUR"; });
  // Both services carry the same group number and differ by their genre alone. Any difference in
  // the results therefore comes from the genre.
  const auto service = [&](TypeGenreGroupeServiceGEP AGenre) {
    return B.Article(*B->FServiceGEP, [&](TypeServiceGEP& s) {
      s.GenreGroupe = AGenre;
      s.NumeroGroupe = groupe;
    });
  };
  const auto lien = [&](uint32_t ACours, uint32_t AService) {
    B.Article(*B->FRelationCoursServiceGEP, [&](TypeRelationCoursServiceGEP& l) {
      l.NumeroCoursEdt = ACours;
      l.NumeroServiceGEP = AService;
    });
  };
  // A new teacher is made at each call, so calling this twice for one course gives it two
  // different teachers. The group name is written in a second step, on the relation row once it
  // exists.
  const auto prof = [&](uint32_t ACours, const std::string& ANomGroupe) {
    const uint32_t relation = B.Relation(ACours, G::Professeur, B.Article(*B->FProfesseur, [](TypeProfesseur&) {}));
    TypeRelationCoursRessource r = B->FRelationCoursRessource->Get(relation);
    r.NomGroupe = ANomGroupe;
    B->FRelationCoursRessource->ModifierArticle(relation, r);
  };
  const uint32_t parGroupe = service(TypeGenreGroupeServiceGEP::EstUnGroupeGEP);
  const uint32_t parDivision = service(TypeGenreGroupeServiceGEP::EstUneDivisionGEP);
  const uint32_t unProf = B.Cours(), deuxProfs = B.Cours(), autreNom = B.Cours(), division = B.Cours(),
                 sansService = B.Cours();
  lien(unProf, parGroupe);
  lien(deuxProfs, parGroupe);
  lien(autreNom, parGroupe);
  lien(division, parDivision);
  prof(unProf, "3EUR");
  prof(deuxProfs, "3EUR");
  prof(deuxProfs, "3EUR");
  prof(autreNom, "4EUR");
  prof(division, "3EUR");
  prof(sansService, "3EUR");
  // The precised name needs three things together: a service on a national group, a single
  // teacher, and the group's name on that teacher's row. deuxProfs fails on the second although
  // both rows say "3EUR", autreNom fails on the third with "4EUR", and the last two courses have
  // no national group at all.
  const struct {
    uint32_t Cours;
    const char *Groupe, *Precise;
  } cas[] = {{unProf, "3EUR", "3EUR"},
             {deuxProfs, "3EUR", ""},
             {autreNom, "3EUR", ""},
             {division, "", ""},
             {sansService, "", ""}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cours);
    EXPECT_EQ(StrNomGroupeGEPDuCours(c.Cours), c.Groupe);
    // The group name above is found by course number, but the precised name reads the current
    // course, so the table is positioned between the two.
    ASSERT_TRUE(B->FCours->AccederParNumero(c.Cours));
    EXPECT_EQ(StrNomGroupePreciseCoursCourant(TypeDomaine::DomainePlein()), c.Precise);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
