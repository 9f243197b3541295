// The list editor's model without widgets: the private table orders equal sort values by record number;
// the window is 8 rows high up to 7 records, the record count from 8 to 12, 12 with a scroll bar above;
// the rights take creation (and its fixed row), modification and deletion away; the grades fill in label
// order; the establishment's activities list the held ones first and, with the filter on, only those of
// the national files, the filter removing the creation line; the buttons by kind.
#include "ui/server/liste_edition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreEdition;
using Q = TypeDroitQuoi;

// Grants everything but the actions it is told to refuse on DQ_Parametre.
class TDroitsEdition : public TObjetInterfacable, public virtual IDroitDeZYV {
  NV_CLASSE(TDroitsEdition, TObjetInterfacable)
 public:
  // The three flags are the answers given about DQ_Parametre and nothing else, so a case of the
  // rights test is one combination of them.
  TDroitsEdition(bool ACreer, bool AModifier, bool ASupprimer)
      : TObjetInterfacable(true), FCreer(ACreer), FModifier(AModifier), FSupprimer(ASupprimer) {}
  void Initialiser(TypeStatutConnection, const TypeDroitsFonctionnelsZYV&, const TypeLoginCrypte&, uint32_t,
                   const std::vector<uint32_t>&, bool) override {}
  bool PeutVoir(Q) override { return true; }
  bool PeutVoirPourProfesseur(Q, uint32_t) override { return true; }
  // Subjects other than DQ_Parametre are granted whatever the flag says. A model that asked about
  // the wrong subject would therefore keep its options and fail the refused cases.
  bool PeutCreer(Q AQuoi) override { return AQuoi != Q::DQ_Parametre || FCreer; }
  bool PeutCreerPourProfesseur(Q, uint32_t) override { return true; }
  bool PeutModifier(Q AQuoi) override { return AQuoi != Q::DQ_Parametre || FModifier; }
  bool PeutModifierPourProfesseur(Q, uint32_t) override { return true; }
  bool PeutSupprimer(Q AQuoi) override { return AQuoi != Q::DQ_Parametre || FSupprimer; }
  bool PeutSupprimerPourProfesseur(Q, uint32_t) override { return true; }
  bool PeutGerer(Q) override { return true; }
  bool PeutGererPourProfesseur(Q, uint32_t) override { return true; }
  bool DroitFonctionnel(uint8_t) override { return true; }
  bool AutoriseActionPourProfesseur(TypeDroitDe, Q, uint32_t) override { return true; }
  bool AutoriseAction(TypeDroitDe, Q) override { return true; }
  bool SemainesLimitees(uint32_t&, uint32_t&) override { return false; }
  bool NePeutPasModifier(Q) override { return false; }
  bool NePeutPasModifierPourProfesseur(Q, uint32_t) override { return false; }
  bool EstEnConsultation() override { return false; }
  bool EstSuperviseur() override { return false; }
  uint32_t GetNumeroProfesseur() override { return 0; }
  void FiltrerProfesseursVisibles(const std::vector<uint32_t>& A, const TypeSujetsFiltre&,
                                  std::vector<uint32_t>& AVisibles) override {
    // The list goes back whole, so this double hides no teacher.
    AVisibles = A;
  }

 protected:
  // The rights interface is tried first and other identifiers go to the base class. Without this
  // line a request for IDroitDeZYV would only get the base class's answer.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IDroitDeZYV>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  bool FCreer, FModifier, FSupprimer;
};

// Reads the record numbers in the table's own order. Ranks count from 1, hence the loop from 1 up
// to and including the number of records; an empty table gives an empty list.
std::vector<uint32_t> Numeros(const TXiEdition& ATable) {
  std::vector<uint32_t> r;
  for (uint32_t k = 1; k <= ATable.NombreArticles(); ++k) r.push_back(ATable.ArticleDuRang(k)->NumeroPointeur);
  return r;
}

TEST(TXiEdition, DesValeursDeTriEgalesSontRangeesParNumero) {
  TXiEdition table;
  // Each entry is a record number, then its sort value. Records 9 and 4 share the value 2 and are
  // added in the wrong order, so 4 before 9 in the result can only come from the tie rule; 7
  // (value 1) goes first and 2 (value 3) last.
  table.Ajouter({9, 2});
  table.Ajouter({4, 2});
  table.Ajouter({7, 1});
  table.Ajouter({2, 3});
  EXPECT_EQ(Numeros(table), (std::vector<uint32_t>{7, 4, 9, 2}));
  EXPECT_EQ(table.RangDeNumeroPointeur(9), 3u);
  // The current record is set to rank 4, which is record 2. Removing rank 2 (record 4) brings it
  // down to rank 3, and the current position has to follow the record and not stay on the old
  // rank.
  table.AccederRang(4);
  table.SupprimerRang(2);
  EXPECT_EQ(Numeros(table), (std::vector<uint32_t>{7, 9, 2}));
  EXPECT_EQ(table.NumeroPointeurCourant(), 2u);
}

TEST(ModeleListeEdition, LaHauteurSuitLeNombreDeLignes) {
  struct Cas {
    uint32_t Lignes;
    int32_t Visibles;
    bool Ascenseur;
  };
  // The cases sit on both sides of each limit: 7 and 8 rows both show 8, 12 rows still fit without
  // a scroll bar, and 13 is the first count that needs one.
  for (const Cas& c : {Cas{0, 8, false}, Cas{3, 8, false}, Cas{7, 8, false}, Cas{8, 8, false}, Cas{10, 10, false},
                       Cas{12, 12, false}, Cas{13, 12, true}, Cas{20, 12, true}}) {
    TModeleListeEdition m;
    TColonneEdition colonne;
    colonne.Largeur = 200;
    m.Colonnes.push_back(colonne);
    for (uint32_t i = 1; i <= c.Lignes; ++i) m.Table.Ajouter({i, static_cast<int32_t>(i)});
    const TTailleFenetreEdition t = m.CalculTailleFenetreEdition(true);
    EXPECT_EQ(t.LignesVisibles, c.Visibles) << c.Lignes;
    EXPECT_EQ(t.AvecAscenseur, c.Ascenseur) << c.Lignes;
    // The height is 20 pixels a visible row plus fixed parts of 17, 20 and 33. Ten records give
    // 200 + 70 = 270, and an empty list still gives 8 * 20 + 70 = 230. The list itself gets the
    // height less the 33, so 237 for ten records.
    EXPECT_EQ(t.HauteurFiche, c.Visibles * 20 + 17 + 20 + 33) << c.Lignes;
    EXPECT_EQ(t.HauteurListe, t.HauteurFiche - 33);
    // One pixel more than the single column's width of 200.
    EXPECT_EQ(t.LargeurListe, 201);
    // With false, the height passed in is kept as it is, whatever the number of records.
    EXPECT_EQ(m.CalculTailleFenetreEdition(false, 300).HauteurFiche, 300);
  }
}

TEST(ModeleListeEdition, LesDroitsRetirentCreationModificationEtSuppression) {
  struct Cas {
    bool Creer, Modifier, Supprimer;
    TZyVOptions Options;
    int32_t Fixes;
  };
  const TZyVOptions tout = AvecCreation | AvecModification | AvecSuppression;
  // Two fixed rows are asked for each time. Only losing creation takes one away, from 2 to 1; a
  // refused modification or deletion removes its option and leaves the rows alone.
  for (const Cas& c : {Cas{true, true, true, tout, 2}, Cas{false, true, true, AvecModification | AvecSuppression, 1},
                       Cas{true, false, true, AvecCreation | AvecSuppression, 2},
                       Cas{true, true, false, AvecCreation | AvecModification, 2}, Cas{false, false, false, 0, 1}}) {
    IPtr<IDroitDeZYV> droits(Creer<TDroitsEdition>(c.Creer, c.Modifier, c.Supprimer));
    TModeleListeEdition m;
    m.AppliquerDroitsListeEdition(2, tout, Q::DQ_Parametre, droits.get());
    EXPECT_EQ(m.Options, c.Options);
    EXPECT_EQ(m.LignesFixes, c.Fixes);
  }
  // Without the right to create, a list asked without creation keeps its fixed rows.
  IPtr<IDroitDeZYV> sansCreation(Creer<TDroitsEdition>(false, true, true));
  TModeleListeEdition m;
  // Creation was not among the options asked for, so there is no creation row to take off and the
  // count stays at 1 instead of falling to 0.
  m.AppliquerDroitsListeEdition(1, AvecModification, Q::DQ_Parametre, sansCreation.get());
  EXPECT_EQ(m.LignesFixes, 1);
  // A null rights object restricts nothing. The same model held only modification just before, so
  // this also shows that the options are worked out from those passed in and not from the previous
  // result.
  m.AppliquerDroitsListeEdition(1, tout, Q::DQ_Parametre, nullptr);
  EXPECT_EQ(m.Options, tout);
}

TEST(ModeleListeEdition, LesGradesSeRemplissentDansLOrdreDesLibelles) {
  TBaseZyvCourante b;
  // The grades are created in an order that is not that of their labels, so the expected list
  // differs from the order of the record numbers.
  const uint32_t agrege = b.Article(*b->FGrade, [](TypeGrade& g) { g.Libelle = "Agrégé"; });
  const uint32_t certifie = b.Article(*b->FGrade, [](TypeGrade& g) { g.Libelle = "Certifié"; });
  const uint32_t adjoint = b.Article(*b->FGrade, [](TypeGrade& g) { g.Libelle = "Adjoint"; });
  TModeleListeEdition m;
  m.GenreEdition = G::EditionGrade;
  // A leftover row that matches no grade. It must be gone after Remplir, which has to replace the
  // table's content and not add to it.
  m.Table.Ajouter({999, 0});
  m.Remplir(*b.operator->());
  EXPECT_EQ(Numeros(m.Table), (std::vector<uint32_t>{adjoint, agrege, certifie}));
}

TEST(ModeleListeEdition, LesActivitesTenuesViennentDAbordEtLeFiltreGardeCellesDesFichiersNationaux) {
  TBaseZyvCourante b;
  auto activite = [&](const char* ACode, TypeGenreAHE AGenre, bool ADepuisGEP) {
    return b.Article(*b->FAHE, [&](TypeAHE& a) {
      a.Code = ACode;
      a.Libelle = ACode;
      a.Genre = AGenre;
      a.DepuisGEP = ADepuisGEP;
    });
  };
  const uint32_t a1 = activite("A1", TypeGenreAHE::Etablissement, false);
  const uint32_t a2 = activite("A2", TypeGenreAHE::Etablissement, true);
  const uint32_t a3 = activite("A3", TypeGenreAHE::Etablissement, true);
  // This one comes from the national files but is of the Academie kind, so it must appear neither
  // in the full list nor in the filtered one.
  activite("A4", TypeGenreAHE::Academie, true);
  const uint32_t prof = b.Article(*b->FProfesseur, [](TypeProfesseur& p) { p.Nom = "DURAND"; });
  // This relation is what makes A3 a held activity of the reference teacher, and so puts it ahead
  // of A1 and A2.
  b.Article(*b->FRelationProfAHE, [&](TypeRelationProfAHE& r) {
    r.NumeroProfesseur = prof;
    r.NumeroAHE = a3;
  });
  TModeleListeEdition m;
  m.GenreEdition = G::EditionAHE_E;
  m.ProfesseursReference = {prof};
  m.Options = AvecCreation | AvecModification;
  m.LignesFixes = 2;
  // The filter's state is read through a free function, outside the model, so it could outlast
  // this test. The test requires it off at the start and toggles it twice, which leaves it off for
  // the tests that follow.
  ASSERT_FALSE(FiltreAHEActif());
  m.Remplir(*b.operator->());
  EXPECT_EQ(Numeros(m.Table), (std::vector<uint32_t>{a3, a1, a2}));
  // Toggling refills the table at once, with no second call to Remplir. A1 drops out because its
  // DepuisGEP is false, and A3 keeps its place in front.
  m.BasculerFiltreAHE(*b.operator->(), nullptr);
  EXPECT_TRUE(FiltreAHEActif());
  EXPECT_EQ(Numeros(m.Table), (std::vector<uint32_t>{a3, a2}));
  EXPECT_FALSE(m.AvecCreationLigne());
  // The creation line takes its fixed row with it, from 2 to 1; the second toggle must give back
  // both.
  EXPECT_EQ(m.LignesFixes, 1);
  m.BasculerFiltreAHE(*b.operator->(), nullptr);
  EXPECT_FALSE(FiltreAHEActif());
  EXPECT_TRUE(m.AvecCreationLigne());
  EXPECT_EQ(m.LignesFixes, 2);
  EXPECT_EQ(m.Table.NombreArticles(), 3u);
  // The panel shows for a base built from the national files; the totals' list unless two items are
  // selected in the display list the editor was opened from.
  EXPECT_FALSE(m.AvecPanelHaut());
  m.OrigineConstructionEtablissementPrincipal = 2;
  EXPECT_TRUE(m.AvecPanelHaut());
  // Two selected items do not hide the list while DepuisListe is false; the same count hides it
  // once the flag is set.
  EXPECT_TRUE(m.AvecListeTotalite(2));
  m.DepuisListe = true;
  EXPECT_TRUE(m.AvecListeTotalite(1));
  EXPECT_FALSE(m.AvecListeTotalite(2));
}

TEST(ModeleListeEdition, LesBoutonsParGenre) {
  for (G g : {G::EditionGrade, G::EditionGenreEtablissement, G::EditionStatutProfesseur, G::EditionRegimeSortie,
              G::EditionStatutEleve}) {
    // The buttons depend on the kind alone, so no model has to be built or filled.
    const TBoutonsListeEdition b = TModeleListeEdition::BoutonsDuGenre(g);
    EXPECT_FALSE(b.QuitterVisible);
    // With the quit button hidden, the remaining button takes the text key ending in Quitter.
    EXPECT_EQ(b.CleValider, "FicLstEditionQuitter");
  }
  for (G g : {G::EditionVille, G::EditionProvenance, G::EditionLienParente}) {
    const TBoutonsListeEdition b = TModeleListeEdition::BoutonsDuGenre(g);
    EXPECT_TRUE(b.QuitterVisible);
    EXPECT_EQ(b.CleQuitter, "FicLstEditionFermer");
    EXPECT_EQ(b.CleValider, "FicLstEditionValider");
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
