// The pupils' service on a product base, the services it reaches replaced by recording doubles: the
// seventeen steps of a deletion in order with their arguments, a refusal at any of them leaving
// everything, the array deletion of every pupil but the delegates; a responsible of this pupil alone
// deleted, a shared one leaving only this pupil's meetings; the delegate status (the same value writes
// nothing, the pupil deleted when every pupil is a delegate and they are not managed one by one); the
// change of school year as one table of its flags, refused for pupils not managed one by one; a
// departure; a whole-record change keeping the ident and processing a departure; the creations with
// contact details and as a delegate.
#include "services/timetable/service_eleve.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "services/shared/resultats_services.h"
#include "services/timetable/support/eleves_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using A = TypeGenreAnnee;

class ServiceEleve : public ::testing::Test, public TElevesEssai {};

// --- deletion -------------------------------------------------------------------------------------------

TEST_F(ServiceEleve, ADeletionRunsItsSeventeenStepsInOrder) {
  const uint32_t eleve = Eleve("DURAND");
  const TDependantsEleve d = Peupler(eleve, Eleve("MARTIN"));
  S()->Supprimer(eleve, true);
  EXPECT_FALSE(B->FEleve->Existe(eleve));
  EXPECT_EQ(J.Appels,
            (std::vector<std::string>{
                "Options.SupprimerTableau [" + N(d.Option) + "] 0",
                "Convocations.SupprimerTableau [" + N(d.Convocation) + "] 0",
                "Indisponibilites.SupprimerTableau [" + N(d.Indisponibilite) + "] 0",
                "Appartenances.SupprimerTableau [" + N(d.Appartenance) + "] 1 0 0 0",
                "Rencontres.SupprimerTableau [" + N(d.Rencontre) + "] 0",
                "Responsables.Supprimer " + N(d.ResponsablePropre),
                "LiensResponsables.AffecterResponsableParDefautA " + N(d.Lien) + " " + N(d.ResponsablePartage),
                "LiensResponsables.SupprimerTableau [" + N(d.Lien) + "] 0",
                "Familles.SupprimerTableau [" + N(d.Famille) + "] 0",
                "SMS.SupprimerTableau [" + N(d.SMS) + "] 0",
                "Modifications.SupprimerTableau [" + N(d.Marque) + "] 0",
                "Publications.SupprimerTableau [" + N(d.Publication) + "] 0",
                "Lettres.SupprimerTableau [" + N(d.Lettre) + "] 0",
                "ElevesGEP.Supprimer " + N(d.EleveGEP),
                "Coordonnees.Supprimer " + N(d.Coordonnees),
            }));
}

// The responsibles are detached after the meetings: with the meetings gone first, the shared
// responsible's own meetings of this pupil are those left by then.
TEST_F(ServiceEleve, DetachingASharedResponsibleLeavesOnlyThisPupilsMeetings) {
  const uint32_t eleve = Eleve("DURAND");
  const TDependantsEleve d = Peupler(eleve, Eleve("MARTIN"));
  const uint32_t seul = Rencontre(eleve, {d.ResponsablePartage});
  const uint32_t deux = Rencontre(eleve, {d.ResponsablePropre, d.ResponsablePartage});
  const uint32_t invitation =
      B->FRelationRencontreResponsable->NumeroArticleDeRencontreEtResponsable(deux, d.ResponsablePartage);
  const uint32_t autre = Rencontre(d.Autre, {d.ResponsablePartage});
  S()->DetacherDeSonResponsable(eleve, 2);
  EXPECT_EQ(J.Appels,
            (std::vector<std::string>{
                "Rencontres.Supprimer " + N(seul), "Invitations.Supprimer " + N(invitation),
                "LiensResponsables.AffecterResponsableParDefautA " + N(d.Lien) + " " + N(d.ResponsablePartage)}));
  EXPECT_TRUE(B->FRencontre->Existe(deux)) << "the other responsible is still invited";
  EXPECT_TRUE(B->FRencontre->Existe(autre)) << "the other pupil's meeting is untouched";
  EXPECT_TRUE(B->FResponsable->Existe(d.ResponsablePartage));

  // A responsible of this pupil alone is deleted, with its own cascade.
  J.Appels.clear();
  S()->DetacherDeSonResponsable(eleve, 1);
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"Responsables.Supprimer " + N(d.ResponsablePropre)}));

  // A slot that is neither the first nor the second, or a pupil without link, does nothing.
  J.Appels.clear();
  S()->DetacherDeSonResponsable(eleve, 3);
  S()->DetacherDeSonResponsable(Eleve("SANSLIEN"), 1);
  EXPECT_TRUE(J.Appels.empty());
  EXPECT_THROW(S()->DetacherDeSonResponsable(9999, 1), EExceptionArticleInexistant);
}

TEST_F(ServiceEleve, ARefusalAtAnyStepOfTheDeletionLeavesEverything) {
  const uint32_t eleve = Eleve("DURAND");
  Peupler(eleve, Eleve("MARTIN"));
  const std::map<std::string, uint32_t> avant = Compter();
  for (const char* refus : {"Options", "Convocations", "Indisponibilites", "Appartenances", "Rencontres",
                            "Responsables", "LiensResponsables", "Familles", "SMS", "Modifications", "Publications",
                            "Lettres", "ElevesGEP", "Coordonnees"}) {
    SCOPED_TRACE(refus);
    J.Appels.clear();
    J.Refuse = refus;
    EXPECT_THROW(S()->Supprimer(eleve, true), EResultat);
    EXPECT_EQ(J.Appels.back().rfind(refus, 0), 0u) << "the refusing step ran last";
    EXPECT_EQ(Compter(), avant);
  }
}

TEST_F(ServiceEleve, AllButTheDelegatesGoAndAnArrayReportsAMissingPupil) {
  const uint32_t delegue = Eleve("DELEGUE", true);
  const uint32_t simple = Eleve("SIMPLE");
  EXPECT_EQ(S()->SupprimerTous(true, true, O::OOT_ContinuerSiErreur), nullptr);
  EXPECT_TRUE(B->FEleve->Existe(delegue));
  EXPECT_FALSE(B->FEleve->Existe(simple));
  // Every pupil a delegate: nothing to delete, no result.
  EXPECT_EQ(S()->SupprimerTous(true, true, O::OOT_ContinuerSiErreur), nullptr);
  EXPECT_TRUE(B->FEleve->Existe(delegue));

  IPtr<IResultat> resultat = S()->SupprimerTableau({delegue, 9999}, true, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), "Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(NumerosEchecsDeResultat(resultat), TCardinalDynArray{9999});
  EXPECT_FALSE(B->FEleve->Existe(delegue));
}

// --- delegates ------------------------------------------------------------------------------------------

TEST_F(ServiceEleve, TheDelegateStatusWritesNothingForTheSameValue) {
  const uint32_t delegue = Eleve("DELEGUE", true);
  Eleve("SIMPLE");
  B.Article(*B->FConvocationConseil, [&](TypeConvocationConseil& c) {
    c.GenreConvoque = TypeGenreParticipantConseil::pcEleve;
    c.NumeroConvoque = delegue;
  });
  EcrituresEleves = 0;
  S()->ChangerStatutDelegue(delegue, true, false, false);
  EXPECT_EQ(EcrituresEleves, 0u);
  EXPECT_TRUE(J.Appels.empty());

  // One pupil at least is no delegate: the status is cleared and the council duties removed.
  S()->ChangerStatutDelegue(delegue, false, false, false);
  EXPECT_FALSE(B->FEleve->Get(delegue).EstDelegue);
  EXPECT_EQ(EcrituresEleves, 1u);
  ASSERT_EQ(J.Appels.size(), 1u);
  EXPECT_EQ(J.Appels[0].rfind("Convocations.SupprimerTableau", 0), 0u);
  S()->ChangerStatutDelegue(delegue, true, false, false);
  EXPECT_TRUE(B->FEleve->Get(delegue).EstDelegue);
}

// Not managed one by one, every pupil a delegate: the pupil that stops being one goes; managed one by
// one, it stays.
TEST_F(ServiceEleve, EveryPupilADelegateTheOneThatStopsBeingOneGoesUnlessManagedOneByOne) {
  const uint32_t premier = Eleve("PREMIER", true);
  const uint32_t second = Eleve("SECOND", true);
  S()->ChangerStatutDelegue(premier, false, true, false);
  EXPECT_TRUE(B->FEleve->Existe(premier));
  EXPECT_FALSE(B->FEleve->Get(premier).EstDelegue);
  S()->ModifierEstDelegue(premier, true);
  S()->ChangerStatutDelegue(second, false, false, false);
  EXPECT_FALSE(B->FEleve->Existe(second));
  EXPECT_TRUE(B->FEleve->Existe(premier));
}

TEST_F(ServiceEleve, ADelegateCreatedOnAModelIsAlwaysADelegateMemberOfTheClass) {
  const uint32_t classe = B.Classe();
  TypeEleve modele{};
  B->FEleve->InitialiserArticle(modele);
  modele.Nom = "NOUVEAU";
  modele.EstDelegue = false;
  uint32_t cree = 0;
  S()->CreerDelegueSurModele(modele, classe, cree);
  EXPECT_TRUE(B->FEleve->Get(cree).EstDelegue);
  EXPECT_TRUE(modele.EstDelegue) << "the stored record given back";
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"Appartenances.Creer " + N(classe) + " 2 " + N(cree)}));
  // No class, nothing created.
  const uint32_t eleves = B->FEleve->NombreArticles();
  modele.Nom = "AUTRE";
  EXPECT_THROW(S()->CreerDelegueSurModele(modele, 0, cree), EExceptionArticleInexistant);
  EXPECT_EQ(B->FEleve->NombreArticles(), eleves);
}

// --- the change of school year --------------------------------------------------------------------------

TEST_F(ServiceEleve, TheChangeOfSchoolYearFollowsItsFlags) {
  GestionParEleves(true);
  const TDateTime debut = B->FParametresAnnee->PremiereDate();
  const TDateTime fin = B->FParametresAnnee->DerniereDate();
  struct Cas {
    const char* nom;
    bool conserver, transferer, ignorerSortis, sorti;
    bool garde, transfere;
  };
  const Cas cas[] = {
      {"not kept", false, true, false, false, false, false},
      {"not kept, even not left", false, false, true, false, false, false},
      {"left before the end, ignored", true, true, true, true, false, false},
      {"left before the end, kept", true, true, false, true, true, true},
      {"kept without transfer", true, false, false, false, true, false},
      {"kept without transfer, left, ignored", true, false, true, true, false, false},
      {"kept and transferred", true, true, true, false, true, true},
  };
  int rang = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t mef = B.Article(*B->FMEF, [](TypeMEF&) {});
    const uint32_t classe = B.Article(*B->FClasse, [&](TypeClasse& k) { k.Nom = "3E" + std::to_string(rang); });
    const uint32_t eleve = Eleve("ANNEE" + std::to_string(rang++), true);
    const TDependantsEleve d = Peupler(eleve, Eleve("AUTRE" + std::to_string(rang)));
    TypeEleve e = B->FEleve->Get(eleve);
    e.InfosAnnees[A::IA_EnCours].NumeroMEF = mef;
    e.InfosAnnees[A::IA_EnCours].DateFinScolarite = fin;
    e.DateSortieEtablissement = c.sorti ? fin - 10 : 0;
    B->FEleve->ModifierArticle(eleve, e);
    TypeRelationRessourceEleve appartenance = B->FRelationRessourceEleve->Get(d.Appartenance);
    appartenance.NumeroRessource = classe;
    B->FRelationRessourceEleve->ModifierArticle(d.Appartenance, appartenance);
    const uint32_t ancienne = B.Article(*B->FRelationMatiereEleve, [&](TypeRelationMatiereEleve& r) {
      r.NumeroEleve = eleve;
      r.NumeroMatiere = B->FRelationMatiereEleve->Get(d.Option).NumeroMatiere;
      r.GenreAnnee = A::IA_Precedente;
    });

    S()->TtSurChangementAnneeScolaire(eleve, c.conserver, c.transferer, c.ignorerSortis);
    ASSERT_EQ(B->FEleve->Existe(eleve), c.garde);
    if (!c.garde) continue;
    const TypeEleve apres = B->FEleve->Get(eleve);
    // Meetings, marks, publications and letters go; SMS, responsibles and family links stay.
    EXPECT_FALSE(B->FRencontre->Existe(d.Rencontre));
    EXPECT_FALSE(B->FModificationRessource->Existe(d.Marque));
    EXPECT_FALSE(B->FPublication->Existe(d.Publication));
    EXPECT_FALSE(B->FLettreEnvoyee->Existe(d.Lettre));
    EXPECT_TRUE(B->FSMSEnvoye->Existe(d.SMS));
    EXPECT_TRUE(B->FResponsablesEleve->Existe(d.Lien));
    EXPECT_TRUE(B->FRelationFamille->Existe(d.Famille));
    EXPECT_EQ(B->FRelationRessourceEleve->Existe(d.Appartenance), !c.transfere);
    EXPECT_EQ(B->FRelationMatiereEleve->Existe(ancienne), !c.transfere);
    EXPECT_EQ(apres.EstDelegue, !c.transfere);
    if (c.transfere) {
      EXPECT_EQ(apres.InfosAnnees[A::IA_Precedente].NumeroMEF, mef);
      EXPECT_EQ(apres.InfosAnnees[A::IA_Precedente].NomClasse.VersChaine(), B->FClasse->Get(classe).Nom.VersChaine());
      EXPECT_EQ(apres.InfosAnnees[A::IA_EnCours].NumeroMEF, 0u);
      EXPECT_EQ(apres.InfosAnnees[A::IA_EnCours].DateDebutScolarite, debut);
      EXPECT_EQ(apres.InfosAnnees[A::IA_EnCours].DateFinScolarite, fin);
      EXPECT_EQ(B->FRelationMatiereEleve->Get(d.Option).GenreAnnee, A::IA_Precedente);
    } else {
      EXPECT_EQ(apres.InfosAnnees[A::IA_EnCours].NumeroMEF, mef);
      EXPECT_EQ(B->FRelationMatiereEleve->Get(d.Option).GenreAnnee, A::IA_EnCours);
    }
  }
}

TEST_F(ServiceEleve, TheChangeOfSchoolYearIsRefusedWhenPupilsAreNotManagedOneByOne) {
  GestionParEleves(false);
  const uint32_t eleve = Eleve("DURAND");
  Peupler(eleve, Eleve("MARTIN"));
  const std::map<std::string, uint32_t> avant = Compter();
  try {
    S()->TtSurChangementAnneeScolaire(eleve, false, true, true);
    ADD_FAILURE() << "not refused";
  } catch (const EResultat& e) {
    EXPECT_STREQ(e.what(), "Modification impossible");
  }
  EXPECT_EQ(Compter(), avant);
  EXPECT_TRUE(J.Appels.empty());
  // The array variant reports the pupil.
  IPtr<IResultat> resultat =
      S()->TtTableauSurChangementAnneeScolaire({eleve}, true, true, true, O::OOT_ContinuerSiErreur);
  EXPECT_EQ(NumerosEchecsDeResultat(resultat), TCardinalDynArray{eleve});
}

TEST_F(ServiceEleve, APupilLeavingLosesItsCouncilDutiesMembershipsAndMeetingsOnly) {
  const uint32_t eleve = Eleve("DURAND", true);
  const TDependantsEleve d = Peupler(eleve, Eleve("MARTIN"));
  S()->TtSurSortieEtablissement(eleve);
  EXPECT_TRUE(B->FEleve->Existe(eleve));
  EXPECT_FALSE(B->FEleve->Get(eleve).EstDelegue);
  EXPECT_FALSE(B->FConvocationConseil->Existe(d.Convocation));
  EXPECT_FALSE(B->FIndisponibiliteParticipantConseil->Existe(d.Indisponibilite));
  EXPECT_FALSE(B->FRelationRessourceEleve->Existe(d.Appartenance));
  EXPECT_FALSE(B->FRencontre->Existe(d.Rencontre));
  EXPECT_TRUE(B->FRelationMatiereEleve->Existe(d.Option));
  EXPECT_TRUE(B->FResponsablesEleve->Existe(d.Lien));
}

// --- whole-record changes and creations -----------------------------------------------------------------

TEST_F(ServiceEleve, AWholeRecordKeepsTheStoredIdentAndAnEarlierDepartureIsProcessed) {
  const uint32_t eleve = Eleve("DURAND", true);
  const TDependantsEleve d = Peupler(eleve, Eleve("MARTIN"));
  TypeEleve modele = B->FEleve->Get(eleve);
  const uint32_t ident = modele.Ident;
  modele.Ident = ident + 1000;
  modele.Prenom = "Marie";
  S()->ModifierSurModele(eleve, modele);
  EXPECT_EQ(B->FEleve->Get(eleve).Ident, ident);
  EXPECT_EQ(B->FEleve->Get(eleve).Prenom.VersChaine(), "Marie");
  EXPECT_TRUE(B->FRelationRessourceEleve->Existe(d.Appartenance)) << "no departure";

  // A leaving date before the end of the current schooling: the departure is processed.
  modele.InfosAnnees[A::IA_EnCours].DateFinScolarite = 46000;
  modele.DateSortieEtablissement = 45900;
  S()->ModifierSurModele(eleve, modele);
  EXPECT_FALSE(B->FRelationRessourceEleve->Existe(d.Appartenance));
  EXPECT_FALSE(B->FEleve->Get(eleve).EstDelegue);

  // A model naming a dead record is refused before any write.
  EcrituresEleves = 0;
  modele.NumeroProvenance = 9999;
  EXPECT_THROW(S()->ModifierSurModele(eleve, modele), EExceptionReferencementInvalide);
  EXPECT_EQ(EcrituresEleves, 0u);
}

TEST_F(ServiceEleve, ContactDetailsAreCreatedOrChangedWithThePupil) {
  TypeEleve modele{};
  B->FEleve->InitialiserArticle(modele);
  modele.Nom = "NOUVEAU";
  TypeCoordonnees coordonnees{};
  B->FCoordonnees->InitialiserArticle(coordonnees);
  coordonnees.Adresse1 = "2 place du Marche";
  uint32_t cree = 0;
  S()->CreerSurModeleAvecCoordonnees(modele, coordonnees, cree);
  const uint32_t numero = B->FEleve->Get(cree).NumeroCoordonnees;
  ASSERT_TRUE(B->FCoordonnees->Existe(numero));
  EXPECT_EQ(B->FCoordonnees->Get(numero).Adresse1, "2 place du Marche");

  // The pupil's record changed on its live contact details.
  coordonnees.Adresse1 = "3 place du Marche";
  modele = B->FEleve->Get(cree);
  modele.NumeroCoordonnees = 0;
  J.Appels.clear();
  S()->ModifierSurModeleAvecCoordonnees(cree, modele, coordonnees);
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"Coordonnees.ModifierSurModele " + N(numero) + " 3 place du Marche"}));
  EXPECT_EQ(B->FEleve->Get(cree).NumeroCoordonnees, numero);

  // A contact-details refusal takes the pupil back.
  const uint32_t eleves = B->FEleve->NombreArticles();
  J.Refuse = "Coordonnees";
  modele.Nom = "REFUSE";
  EXPECT_THROW(S()->CreerSurModeleAvecCoordonnees(modele, coordonnees, cree), EResultat);
  EXPECT_EQ(B->FEleve->NombreArticles(), eleves);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
