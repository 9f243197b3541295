// The selection form's additions: the correspondence mode's rules (matching keeps Valider off until a row
// is chosen, also after the filter refreshes; creating and ignoring enable it, disable the list and the
// names), the classes it lists (creation order, the empty class left out, the filter keeping the classes
// without division nor match); on the form offscreen, "Créer…" validated without a row answers OK and
// "Mettre en correspondance" enables Valider only once a row is selected; Nouveau by kind (the parameters
// pages, the one mapping to the list editor's kinds) and inert while a parameters window is registered,
// except for the establishment types; the export label shown for its kind only.
#include "ui/server/selection_correspondance.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/table_selection.h"
#include "model/timetable/table_zyv_classe.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/support/application_qt.h"
#include "ui/display/moteurs_affichage_parametres.h"
#include "ui/server/fiche_selection.h"

namespace nv::test {
namespace NV_FICHIER {

using N = nouveau::TypeGenreEdition;
using A = TModeCorrespondance::Action;

// Exercises the rules on the plain mode object, without a form. The calls build on one another, so
// their order matters.
TEST(ModeCorrespondance, ValiderSuitLActionEtLaSelection) {
  TModeCorrespondance m;
  m.RadioButtonCorrespondanceClick();
  EXPECT_FALSE(m.ValiderActif);
  EXPECT_TRUE(m.ListeActive);
  EXPECT_TRUE(m.NomsActifs);
  EXPECT_TRUE(m.NomZYV);
  // The argument is the number of rows selected after the refresh, here none.
  m.ApresFiltre(0);
  EXPECT_FALSE(m.ValiderActif) << "the filter's refresh keeps Valider off without a row";
  m.SelectionChangee(1);
  EXPECT_TRUE(m.ValiderActif);
  // A row was selected just before; the refresh lost it, so Valider must go off again.
  m.ApresFiltre(0);
  EXPECT_FALSE(m.ValiderActif);
  m.RadioButtonCreerClick();
  EXPECT_EQ(m.Choix, A::Creer);
  EXPECT_TRUE(m.ValiderActif);
  EXPECT_FALSE(m.ListeActive);
  EXPECT_FALSE(m.NomsActifs);
  EXPECT_TRUE(m.NomGEP);
  // The same call that turned Valider off when matching changes nothing here, since creating needs
  // no row.
  m.ApresFiltre(0);
  EXPECT_TRUE(m.ValiderActif);
  m.RadioButtonIgnorerClick();
  EXPECT_TRUE(m.ValiderActif);
  // Each action has its own name flag: NomZYV when matching, NomGEP when creating, and neither
  // when ignoring.
  EXPECT_FALSE(m.NomGEP || m.NomZYV);
}

TEST(NouveauSelection, ChaqueGenreSonEditeur) {
  // Categorie and Onglet point to a parameters page, Liste to a kind of the list editor. A row
  // fills one side or the other, or neither when there is nothing to open.
  struct Cas {
    N Genre;
    const char* Categorie;
    const char* Onglet;
    std::optional<TypeGenreEdition> Liste;
    bool Cacher;
  };
  using G = TypeGenreEdition;
  // The two enumerations share a name but live in different namespaces, and their values do not
  // always match by name: EditionCodeGrade leads to EditionGrade, and EditionRegimeEleve to
  // EditionRegime.
  const Cas cas[] = {
      {N::SansEdition, "", "", std::nullopt, false},
      {N::EditionAlternance, "GEN", "ALT", std::nullopt, false},
      {N::EditionSite, "ETAB", "SITE", std::nullopt, false},
      {N::EditionLibelleCours, "GEN", "LIBCOURS", std::nullopt, false},
      {N::EditionTypologie, "", "", std::nullopt, false},
      {N::EditionPartition, "", "", std::nullopt, false},
      {N::EditionCodeGrade, "", "", G::EditionGrade, false},
      {N::EditionGenreEtablissement, "", "", G::EditionGenreEtablissement, true},
      {N::EditionStatutProfesseur, "", "", G::EditionStatutProfesseur, true},
      {N::EditionEtablissementVS, "", "", G::EditionEtablissementVS, true},
      {N::EditionRegimeEleve, "", "", G::EditionRegime, false},
      {N::EditionRegimeSortieEleve, "", "", G::EditionRegimeSortie, false},
  };
  for (const Cas& c : cas) {
    const TActionNouveau a = ActionNouveau(c.Genre);
    EXPECT_EQ(a.Categorie, c.Categorie) << static_cast<int>(c.Genre);
    EXPECT_EQ(a.Onglet, c.Onglet) << static_cast<int>(c.Genre);
    EXPECT_EQ(a.Liste, c.Liste) << static_cast<int>(c.Genre);
    EXPECT_EQ(a.CacherSelection, c.Cacher) << static_cast<int>(c.Genre);
  }
}

// The least that can be registered as a parameters window: its methods do nothing, and only its
// presence in the dictionary counts.
class TFenetreParametresEssai : public TObjetInterfacable, public virtual IFenetreParametres {
  NV_CLASSE(TFenetreParametresEssai, TObjetInterfacable)
 public:
  TFenetreParametresEssai() : TObjetInterfacable(false) {}
  void SetGroupesParametres(TGroupesParametres*, bool) override {}
  void AfficherModal() override {}

 protected:
  // Without this lookup, a request for IFenetreParametres would go straight to the base class.
  // Other identifiers still end there.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetreParametres>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST(NouveauSelection, InertePendantUneFenetreDeParametresSaufPourLesTypesDEtablissement) {
  // Checked before the registration, so that the change seen below can only come from it.
  EXPECT_FALSE(NouveauInerte(N::EditionCodeGrade));
  TFenetreParametresEssai fenetre;
  TSingletonDictionnaireExtensions::AjouterExtension(IFenetreParametres::IID,
                                                     static_cast<IFenetreParametres*>(&fenetre));
  EXPECT_TRUE(NouveauInerte(N::EditionCodeGrade));
  EXPECT_TRUE(NouveauInerte(N::EditionAlternance));
  EXPECT_FALSE(NouveauInerte(N::EditionGenreEtablissement));
  // The window is a local object and the dictionary outlives the test, so it must be taken out
  // before the end of the scope. A dangling entry would also make Nouveau inert in later tests.
  TSingletonDictionnaireExtensions::SupprimerExtension(IFenetreParametres::IID);
  EXPECT_FALSE(NouveauInerte(N::EditionCodeGrade));
}

class CorrespondanceSelectionEssai : public ::testing::Test {
 protected:
  CorrespondanceSelectionEssai() {
    // Qt needs its application object before any widget is created, so this comes before the form.
    // The panels come last because they attach to the form.
    AssurerApplicationQt();
    Fiche = std::make_unique<TFicheSelection>();
    Fiche->Base = B.operator->();
    Panneaux = std::make_unique<TPanneauxCorrespondance>(*Fiche);
  }
  // Adds a class to the base and returns its number. The default of 0 means no GEP division, which
  // is what the filter looks for.
  uint32_t Classe(const char* ANom, uint32_t ADivision = 0) {
    return B.Article(*B->FClasse, [&](TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroDivisionGEP = ADivision;
    });
  }
  // Reads the list as displayed, from row 1 and in order, so that a comparison checks both the
  // content and the sorting.
  std::vector<uint32_t> Lignes() {
    std::vector<uint32_t> r;
    TContexteSelection& c = ContexteSelection();
    for (uint32_t l = 1; l <= c.NombreLignesAffichees(); ++l)
      if (c.AllerALigne(l)) r.push_back(c.Table().ArticleCourant().NumeroPointeur);
    return r;
  }
  // The form runs its own event loop until it is closed, so the action is queued first and runs
  // once that loop has started. The action must close the form itself.
  TypeResultatModal Afficher(const std::function<void()>& AAction) {
    QTimer::singleShot(0, [AAction] { AAction(); });
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [this] {
      ADD_FAILURE() << "the form was left open";
      Fiche->BoutonAnnulerClick();
    });
    // If the form is still open after 5 seconds, the test fails and cancels it, where it would
    // otherwise hang. The timer is local, so it cannot fire after a normal return.
    garde.start(5000);
    return Fiche->Afficher({}, ContexteSelection().NombreLignesAffichees());
  }
  TBaseZyvCourante B;
  std::unique_ptr<TFicheSelection> Fiche;
  std::unique_ptr<TPanneauxCorrespondance> Panneaux;
};

TEST_F(CorrespondanceSelectionEssai, LesClassesListeesEtLeFiltre) {
  const uint32_t a = Classe("B2");
  const uint32_t liee = Classe("A1", 7);
  const uint32_t tenue = Classe("C3");
  Panneaux->Preparer(*B.operator->(), {}, false);
  RemplirClassesPourCorrespondance(ContexteSelection(), *B.operator->(), false, {tenue});
  // The names are out of alphabetical order on purpose: B2, A1, C3 is the order of creation.
  // Without the filter, the match held on C3 has no effect.
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{a, liee, tenue}));
  RemplirClassesPourCorrespondance(ContexteSelection(), *B.operator->(), true, {tenue});
  // A1 goes because of its division 7 and C3 because it is already matched, which leaves B2.
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{a}));
}

TEST_F(CorrespondanceSelectionEssai, CreerValideSansRangee) {
  Classe("B2");
  Panneaux->Preparer(*B.operator->(), {}, false);
  // Starts at the opposite of the expected value, so the check also fails if the action never ran.
  bool validerAvant = true;
  const TypeResultatModal r = Afficher([&] {
    validerAvant = Fiche->BoutonValider->isEnabled();
    // Checking the button has to switch the mode by itself, since the test calls no handler before
    // validating.
    Panneaux->RadioButtonCreer->SetChecked(true);
    Fiche->BoutonValiderClick();
  });
  EXPECT_FALSE(validerAvant) << "matching: Valider off without a row";
  EXPECT_EQ(r, TypeResultatModal::mrOk);
  EXPECT_EQ(Panneaux->Mode.Choix, A::Creer);
  EXPECT_TRUE(Panneaux->Mode.NomGEP);
  EXPECT_EQ(Fiche->ListeSelection->NombreLignesSelectionnees(), 0u);
}

TEST_F(CorrespondanceSelectionEssai, LaCorrespondanceAttendUneRangee) {
  Classe("B2");
  Classe("A1", 7);
  Panneaux->Preparer(*B.operator->(), {}, false);
  // Both start opposite to what is expected, for the same reason as in the previous test.
  bool apresFiltre = true, apresSelection = false;
  const TypeResultatModal r = Afficher([&] {
    // The filter refills the list while the form is open. A1 has a division and goes out, so row 1
    // selected below is B2.
    Panneaux->CBClassesZYVSansCorrespondance->SetChecked(true);
    apresFiltre = Fiche->BoutonValider->isEnabled();
    Fiche->SelectionnerRangee(1);
    apresSelection = Fiche->BoutonValider->isEnabled();
    Fiche->BoutonValiderClick();
  });
  EXPECT_FALSE(apresFiltre) << "the refreshed list keeps Valider off while nothing is selected";
  EXPECT_EQ(ContexteSelection().NombreLignesAffichees(), 1u);
  EXPECT_TRUE(apresSelection);
  EXPECT_EQ(r, TypeResultatModal::mrOk);
  EXPECT_EQ(Panneaux->Mode.Choix, A::Correspondance);
  EXPECT_TRUE(Panneaux->Mode.NomZYV);
}

TEST_F(CorrespondanceSelectionEssai, LeLabelDExportSeulementPourSonGenre) {
  AfficherLabelExportTambrix(*Fiche, true);
  ASSERT_NE(Fiche->LabelExportTambrix, nullptr);
  // The form is never shown here, so isVisible would be false in both states. isVisibleTo tells
  // whether the label would appear if the form were shown.
  EXPECT_TRUE(Fiche->LabelExportTambrix->isVisibleTo(Fiche.get()));
  Fiche->ReInitialiserSelection(TypeGenreSelection::SelectionClasses, 0, false, false, false, TypeDroitDe::DE_Voir,
                                TypeDroitQuoi{});
  EXPECT_FALSE(Fiche->LabelExportTambrix->isVisibleTo(Fiche.get()));
  // Resetting the form for an ordinary selection must also hide the correspondence panel that the
  // fixture attached to it.
  EXPECT_FALSE(Panneaux->PanelCorrespondance1->isVisibleTo(Fiche.get()));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
