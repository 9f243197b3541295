// The edit-and-select routines on the editor's model, over a product base made current with the local
// services of its tables: for the grades, the modalities, the functions and the post natures, deletion
// as a decision table (pre-existing, used by a teacher, confirmed, refused by the operator) with the boxes
// and what stays; typing on the creation line and on a row (a pre-existing record refused with its key, a
// label the service refuses showing the failure box, the function's cell keeping the text); a new status
// starting definitive and back to definitive after three steps of its second column, the pre-created
// statuses not typed on; an exit regime needing its code and its description, an abandoned description
// creating nothing; a selected row making the record current; the other members' deletions (a pre-existing
// or used function, an establishment type pre-existing or given, an establishment a teacher names, the
// empty exit regime, an unused board regime).
#include "ui/server/editer_et_selectionner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "net/services/proxies_services_locaux.h"
#include "ui/controls/dialogs/boite_dialogue.h"
#include "ui/controls/dialogs/messages.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreEdition;

class EditionEssai : public ::testing::Test {
 protected:
  EditionEssai()
      : Liste(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr)),
        Crochet([this](bool, const std::string& AMessage, const std::string& ATitre, TZyVMsgDlgType,
                       TZyVMsgDlgButtons ABoutons, QWidget*, int32_t, int32_t, int32_t, bool) {
          const bool question = ABoutons == TZyVMsgDlgButtons{TZyVMsgDlgBtn::MDBYes, TZyVMsgDlgBtn::MDBNo};
          Boites.push_back((question ? "?" : "") + ATitre + "|" + AMessage);
          return question ? (Oui ? mrYes : mrNo) : mrOk;
        }) {
    Precedente = B->ListeProxies();
    B->SetListeProxies(Liste.get());
  }
  ~EditionEssai() override { B->SetListeProxies(Precedente); }

  void Ouvrir(G AGenre, IDroitDeZYV* ADroits = nullptr) {
    M.GenreEdition = AGenre;
    M.Remplir(*B.operator->());
    DefinirColonnesEdition(M, *B.operator->(), ADroits);
  }
  uint32_t Ligne(uint32_t ANumero) const { return M.Table.RangDeNumeroPointeur(ANumero); }
  std::vector<std::string> Textes(uint32_t AColonne = 0) const {
    std::vector<std::string> r;
    for (uint32_t l = 1; l <= M.NombreLignes(); ++l) r.push_back(M.Colonnes[AColonne].Texte(l));
    return r;
  }
  void Supprimer(uint32_t ALigne) {
    M.Selectionner({ALigne});
    M.Supprimer();
  }
  template <class T>
  uint32_t Libelle(T& ATable, const char* ALibelle, bool APreExistant = false) {
    return B.Article(ATable, [&](typename T::TypeArticle& a) {
      a.Libelle = ALibelle;
      if (APreExistant) a.OrigineCreation = static_cast<decltype(a.OrigineCreation)>(1);
    });
  }
  uint32_t Professeur(void (*AModifier)(TypeProfesseur&, uint32_t), uint32_t ANumero) {
    return B.Article(*B->FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = "DURAND" + std::to_string(++FProfesseurs);
      AModifier(p, ANumero);
    });
  }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  TListeProxiesServicesInvocables* Precedente = nullptr;
  std::vector<std::string> Boites;
  bool Oui = true;
  TCrochetMessagesTemporaire Crochet;
  TModeleListeEdition M;
  int FProfesseurs = 0;
};

// The deletion of the four label tables that test pre-existence and their teachers: the boxes and what stays.
TEST_F(EditionEssai, LaSuppressionParTable) {
  struct Cas {
    G Genre;
    const char* Defaut;
    const char* Reference;
    const char* Confirmation;
  };
  const Cas cas[] = {
      {G::EditionGrade, "FicLstSelectionRefGradeParDefaut", "FicLstSelectionRefGradeParInfosProfesseur",
       "FicLstSelectionSupprimerGrade"},
      {G::EditionModaliteService, "FicLstSelectionRefModaliteServiceParDefaut",
       "FicLstSelectionRefModaliteServiceParInfosProfesseur", "FicLstSelectionSupprimerMservice"},
      {G::EditionModaliteAffectation, "FicLstSelectionRefModaliteAffectationParDefaut",
       "FicLstSelectionRefModaliteAffectationParInfosProfesseur", "FicLstSelectionSupprimerMAff"},
      // A pre-existing post nature no teacher uses is refused like a pre-existing grade.
      {G::EditionNatureSupport, "FicLstSelectionRefNatureSupportParDefaut",
       "FicLstSelectionRefNatureSupportParInfosProfesseur\nFicLstSelectionSupprimerNatureSupport",
       "FicLstSelectionSupprimerNatureSupport"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    uint32_t pre = 0, utilise = 0, libre = 0;
    switch (c.Genre) {
      case G::EditionGrade:
        pre = Libelle(*B->FGrade, "PEGC", true);
        utilise = Libelle(*B->FGrade, "Certifié");
        libre = Libelle(*B->FGrade, "Agrégé");
        Professeur([](TypeProfesseur& p, uint32_t n) { p.NumeroGrade = n; }, utilise);
        break;
      case G::EditionModaliteService:
        pre = Libelle(*B->FModaliteService, "Plein", true);
        utilise = Libelle(*B->FModaliteService, "Partiel");
        libre = Libelle(*B->FModaliteService, "Mi-temps");
        Professeur([](TypeProfesseur& p, uint32_t n) { p.NumeroModaliteService = n; }, utilise);
        break;
      case G::EditionModaliteAffectation:
        pre = Libelle(*B->FModaliteAffectation, "Définitive", true);
        utilise = Libelle(*B->FModaliteAffectation, "Provisoire");
        libre = Libelle(*B->FModaliteAffectation, "Stage");
        Professeur([](TypeProfesseur& p, uint32_t n) { p.NumeroModaliteAffectation = n; }, utilise);
        break;
      default:
        pre = Libelle(*B->FNatureSupport, "Poste", true);
        utilise = Libelle(*B->FNatureSupport, "Bloc");
        libre = Libelle(*B->FNatureSupport, "Complément");
        Professeur([](TypeProfesseur& p, uint32_t n) { p.NumeroNatureSupport = n; }, utilise);
        break;
    }
    Ouvrir(c.Genre);
    TXiCourant* table = LigneEditionTable(c.Genre)->Table(*B.operator->());
    const uint32_t lignes = M.NombreLignes();
    Supprimer(Ligne(pre));
    EXPECT_EQ(Boites, (std::vector<std::string>{std::string("FicLstSelectionSuppressionImpossible|") + c.Defaut}));
    Boites.clear();
    if (c.Genre == G::EditionNatureSupport) {
      // Used but not pre-existing: asked, with the teachers said; refused by the operator.
      Oui = false;
      Supprimer(Ligne(utilise));
      EXPECT_EQ(Boites, (std::vector<std::string>{std::string("?|") + c.Reference}));
      Oui = true;
    } else {
      Supprimer(Ligne(utilise));
      EXPECT_EQ(Boites, (std::vector<std::string>{std::string("FicLstSelectionSuppressionImpossible|") + c.Reference}));
    }
    EXPECT_TRUE(table->AccederParNumero(utilise));
    Boites.clear();
    Oui = false;
    Supprimer(Ligne(libre));
    EXPECT_EQ(Boites, (std::vector<std::string>{std::string("?|") + c.Confirmation}));
    EXPECT_TRUE(table->AccederParNumero(libre));
    EXPECT_EQ(M.NombreLignes(), lignes);
    Boites.clear();
    Oui = true;
    Supprimer(Ligne(libre));
    EXPECT_FALSE(table->AccederParNumero(libre));
    EXPECT_EQ(M.NombreLignes(), lignes - 1);
    EXPECT_EQ(Ligne(libre), 0u);
    EXPECT_TRUE(table->AccederParNumero(pre));
    Boites.clear();
  }
}

// The other members' deletions: each refusal or question, and what it leaves.
TEST_F(EditionEssai, LaSuppressionDesAutresMembres) {
  const std::string impossible = "FicLstSelectionSuppressionImpossible|";
  // Functions: a pre-existing one refused; one a teacher holds asked with the teachers said.
  const uint32_t direction = Libelle(*B->FFonctionProf, "Direction", true);
  B->FFonctionProf->AjouterPreExistants(direction);
  const uint32_t cpe = Libelle(*B->FFonctionProf, "CPE");
  Professeur([](TypeProfesseur& p, uint32_t n) { p.NumeroFonctionProf = n; }, cpe);
  Ouvrir(G::EditionFonctionProf);
  Oui = false;
  Supprimer(Ligne(direction));
  Supprimer(Ligne(cpe));
  EXPECT_EQ(Boites, (std::vector<std::string>{
                        impossible + "FicLstSelectionRefFonctionProfParDefaut",
                        "?|FicLstSelectionRefFonctionProfParInfosProfesseur\nFicLstSelectionSupprimerFonction"}));
  EXPECT_TRUE(B->FFonctionProf->AccederParNumero(cpe));
  Boites.clear();
  // Establishment types: pre-existing, or given to an establishment.
  const uint32_t lycee = Libelle(*B->FGenreEtablissement, "Lycée", true);
  const uint32_t college = Libelle(*B->FGenreEtablissement, "Collège");
  const uint32_t etab = B.Article(*B->FEtablissement, [&](TypeEtablissement& e) {
    e.Nom = "Collège Jean Moulin";
    e.NumeroGenreEtablissement = college;
  });
  Ouvrir(G::EditionGenreEtablissement);
  Supprimer(Ligne(lycee));
  Supprimer(Ligne(college));
  EXPECT_EQ(Boites, (std::vector<std::string>{impossible + "FicLstSelectionRefGenreEtablissementParDefaut",
                                              impossible + "FicLstSelectionSuppressionImpossibleTypeEtab"}));
  Boites.clear();
  // Establishments: one a teacher names refused; another asked.
  const uint32_t libre = B.Article(*B->FEtablissement, [](TypeEtablissement& e) { e.Nom = "Lycée Hugo"; });
  Professeur([](TypeProfesseur& p, uint32_t n) { p.NumeroEtablissementVS = n; }, etab);
  Ouvrir(G::EditionEtablissementVS);
  Supprimer(Ligne(etab));
  Supprimer(Ligne(libre));
  EXPECT_EQ(Boites, (std::vector<std::string>{impossible + "FicLstSelectionRefEtablissementVSParProfesseur",
                                              "?|FicLstSelectionSupprimerEtablissementVS"}));
  Boites.clear();
  // Exit regimes: the table's empty record refused by its box alone.
  const uint32_t vide = B.Article(*B->FRegimeSortie, [](TypeRegimeSortie& r) { r.Code = "-"; });
  B->FRegimeSortie->SetNumeroArticleVide(vide);
  Ouvrir(G::EditionRegimeSortie);
  Supprimer(Ligne(vide));
  EXPECT_EQ(Boites, (std::vector<std::string>{"|FicLstSelectionSuppressionImpossible"}));
  Boites.clear();
  // Board regimes no pupil uses: the confirmation alone, deleted on Yes.
  const uint32_t interne = B.Article(*B->FRegimeEleve, [](TypeRegimeEleve& r) { r.LibelleLong = "Interne"; });
  Ouvrir(G::EditionRegime);
  Oui = true;
  Supprimer(Ligne(interne));
  EXPECT_EQ(Boites, (std::vector<std::string>{"?|WinAffInfosEleveIdentRegimeConfirmerSuppressionRegime"}));
  EXPECT_FALSE(B->FRegimeEleve->AccederParNumero(interne));
}

TEST_F(EditionEssai, LaSaisieSurLaLigneDeCreationEtSurUneRangee) {
  const uint32_t pegc = Libelle(*B->FGrade, "PEGC", true);
  const uint32_t certifie = Libelle(*B->FGrade, "Certifié");
  Ouvrir(G::EditionGrade);
  EXPECT_EQ(Textes(), (std::vector<std::string>{"Certifié", "PEGC"}));
  // The creation line: the text trimmed, the table filled again.
  EXPECT_TRUE(M.ValiderSaisie(0, 0, "  Agrégé "));
  EXPECT_EQ(Textes(), (std::vector<std::string>{"Agrégé", "Certifié", "PEGC"}));
  EXPECT_TRUE(Boites.empty());
  // A pre-existing row: refused with its key, nothing changed.
  EXPECT_FALSE(M.ValiderSaisie(0, Ligne(pegc), "Autre"));
  EXPECT_EQ(Boites,
            (std::vector<std::string>{"|FicLstSelectionRefGradeParDefaut\nFicLstSelectionModificationImpossible"}));
  Boites.clear();
  // A row renamed.
  EXPECT_TRUE(M.ValiderSaisie(0, Ligne(certifie), "Bi-admissible"));
  EXPECT_EQ(Textes(), (std::vector<std::string>{"Agrégé", "Bi-admissible", "PEGC"}));
  // A label the service refuses (another grade's): the failure box, the label kept, the text not kept.
  EXPECT_FALSE(M.ValiderSaisie(0, Ligne(certifie), "Agrégé"));
  EXPECT_EQ(Boites, (std::vector<std::string>{"|FicLstEditionModificationImpossibleGrade"}));
  EXPECT_EQ(Textes(), (std::vector<std::string>{"Agrégé", "Bi-admissible", "PEGC"}));
  EXPECT_TRUE(M.TexteGarde.empty());
  EXPECT_FALSE(M.ValiderSaisie(0, 0, "Agrégé"));
  EXPECT_EQ(M.NombreLignes(), 3u);
}

TEST_F(EditionEssai, UneFonctionRefuseeGardeLeTexteSaisi) {
  Libelle(*B->FFonctionProf, "Direction");
  const uint32_t cpe = Libelle(*B->FFonctionProf, "CPE");
  Ouvrir(G::EditionFonctionProf);
  EXPECT_FALSE(M.ValiderSaisie(0, Ligne(cpe), "Direction"));
  EXPECT_EQ(Boites, (std::vector<std::string>{"|FicLstSelectionModificationImpossibleFonction"}));
  EXPECT_EQ(M.TexteGarde, "Direction");
  EXPECT_TRUE(M.ValiderSaisie(0, Ligne(cpe), "Documentaliste"));
  EXPECT_TRUE(M.TexteGarde.empty());
  EXPECT_EQ(B->FFonctionProf->GetArticle(cpe)->FContenu.Libelle.VersChaine(), "Documentaliste");
}

TEST_F(EditionEssai, UnNouveauStatutRevientADefinitifEnTroisPas) {
  const uint32_t pre = B.Article(*B->FStatut, [](TypeStatut& s) {
    s.Libelle = "Titulaire";
    s.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif;
  });
  Ouvrir(G::EditionStatutProfesseur);
  EXPECT_EQ(M.LignesFixes, 2);
  EXPECT_EQ(M.Colonnes.size(), 2u);
  EXPECT_TRUE(M.ValiderSaisie(0, 0, "Contractuel"));
  const uint32_t nouveau = B->FStatut->NumeroArticleDeLibelle(TypeChaineCourte50("Contractuel"));
  ASSERT_NE(nouveau, 0u);
  auto statut = [&] { return B->FStatut->GetArticle(nouveau)->FContenu.Statut; };
  EXPECT_EQ(statut(), TypeStatutProfesseur::STP_Definitif);
  EXPECT_EQ(M.Colonnes[1].Texte(Ligne(nouveau)), "WinAffProfesseurStatutTRMDDefinitif");
  const TypeStatutProfesseur pas[] = {TypeStatutProfesseur::STP_Provisoire, TypeStatutProfesseur::STP_Aucun,
                                      TypeStatutProfesseur::STP_Definitif};
  for (TypeStatutProfesseur attendu : pas) {
    EXPECT_TRUE(M.ValiderSaisie(1, Ligne(nouveau), ""));
    EXPECT_EQ(statut(), attendu);
  }
  // A pre-created status: no entry on either column, drawn as not editable.
  EXPECT_FALSE(M.ValiderSaisie(1, Ligne(pre), ""));
  EXPECT_FALSE(M.ValiderSaisie(0, Ligne(pre), "Autre"));
  EXPECT_TRUE(M.Colonnes[0].NonEditable(Ligne(pre)));
  EXPECT_FALSE(M.Colonnes[0].NonEditable(Ligne(nouveau)));
  EXPECT_EQ(B->FStatut->GetArticle(pre)->FContenu.Libelle.VersChaine(), "Titulaire");
  // Nothing on the creation line's second column.
  EXPECT_FALSE(M.ValiderSaisie(1, 0, ""));
}

TEST_F(EditionEssai, UnRegimeDeSortieDemandeSesDeuxCellules) {
  Ouvrir(G::EditionRegimeSortie);
  EXPECT_EQ(M.LignesFixes, 2);
  // The description alone: no entry.
  EXPECT_FALSE(M.ValiderSaisie(1, 0, "Sans code"));
  // The code, then the description abandoned (the selection of a row empties the buffer): nothing created.
  EXPECT_TRUE(M.ValiderSaisie(0, 0, "AB"));
  EXPECT_EQ(M.Colonnes[0].Texte(0), "AB");
  EXPECT_EQ(M.NombreLignes(), 0u);
  M.Selectionner({});
  EXPECT_TRUE(M.TamponSaisie.empty());
  EXPECT_EQ(B->FRegimeSortie->NombreArticles(), 0u);
  // Both cells: created.
  EXPECT_TRUE(M.ValiderSaisie(0, 0, "EX"));
  EXPECT_TRUE(M.ValiderSaisie(1, 0, "Externe libre"));
  ASSERT_EQ(M.NombreLignes(), 1u);
  EXPECT_EQ(Textes(0), (std::vector<std::string>{"EX"}));
  EXPECT_EQ(Textes(1), (std::vector<std::string>{"Externe libre"}));
  // A row's description modified in place.
  EXPECT_TRUE(M.ValiderSaisie(1, 1, "Externe"));
  EXPECT_EQ(Textes(1), (std::vector<std::string>{"Externe"}));
  // The same code again: refused with its box.
  EXPECT_TRUE(M.ValiderSaisie(0, 0, "EX"));
  EXPECT_FALSE(M.ValiderSaisie(1, 0, "Doublon"));
  EXPECT_EQ(Boites, (std::vector<std::string>{"|WinConstNomDejaDansListe"}));
  EXPECT_EQ(M.NombreLignes(), 1u);
}

TEST_F(EditionEssai, UneSelectionRendLEnregistrementCourant) {
  Libelle(*B->FGrade, "Agrégé");
  const uint32_t certifie = Libelle(*B->FGrade, "Certifié");
  Ouvrir(G::EditionGrade);
  B->FGrade->AccederParNumero(0);
  M.Selectionner({Ligne(certifie)});
  EXPECT_EQ(B->FGrade->NumArticleCourant(), certifie);
  EXPECT_EQ(M.Table.NumeroPointeurCourant(), certifie);
  EXPECT_EQ(M.SurAccederInfoFantome(0, Ligne(certifie)), "Certifié");
}

TEST(EditerEtSelectionner, ChaqueRoutineASaLigne) {
  const G genres[] = {G::EditionGrade,         G::EditionModaliteService,    G::EditionModaliteAffectation,
                      G::EditionFonctionProf,  G::EditionStatutProfesseur,   G::EditionEtablissementVS,
                      G::EditionNatureSupport, G::EditionGenreEtablissement, G::EditionRegime,
                      G::EditionRegimeSortie};
  for (G g : genres) ASSERT_NE(LigneEditionTable(g), nullptr) << static_cast<int>(g);
  EXPECT_EQ(LigneEditionTable(G::EditionVille), nullptr);
  EXPECT_FALSE(EditerEtSelectionner(G::EditionVille));
  EXPECT_EQ(LigneEditionTable(G::EditionEtablissementVS)->Largeur, 400);
  EXPECT_EQ(LigneEditionTable(G::EditionEtablissementVS)->Longueur, 100);
  EXPECT_EQ(LigneEditionTable(G::EditionGrade)->Largeur, 200);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
