// The meeting sessions' and their links' services on a product base with the product's local proxy list:
// a session's deletion leaving no record that names it (its participants' unavailabilities and its own,
// its meetings with their responsibles, its classes and its teachers' rooms); a teacher's room given twice
// holding one link and its number; the label kept to 25 characters; a new start moving no meeting; the
// links' changes checked; the parameters declared over their tables and the rights' rows.
#include "services/timetable/services_sessions_rencontre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/base_xi.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"
#include "net/services/droits_services.h"
#include "net/services/proxies_services_locaux.h"
#include "services/timetable/support/declarations_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;

// Drives the services of the meeting sessions and of their links through one local proxy list,
// then checks the outcome in the tables of the base. SetUp writes what a session needs before
// creating it, then adds a teacher and two rooms for the tests to link to it. The list is known to
// the base as well as to the fixture, so TearDown withdraws it before the members are destroyed.
// The last test writes no record of its own: it checks the declared parameters and rights of these
// services.
class SessionsRencontre : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    // The base receives a bare pointer while Liste keeps the ownership, so the pointer has to be
    // withdrawn before the list is deleted.
    TSetupBaseXi::SetListeProxies(B.operator->(), Liste.get());
    Structure = EnregistrerStructureReservee(*B.operator->(), F);
    // A meeting made by hand starts with the reserved empty subject.
    B->FMatiere->SetNumeroArticleVide(B.Article(*B->FMatiere, [](TypeMatiere& m) { m.Libelle = "VIDE"; }));
    // Must exist before the session is created, since a creation naming a missing period is
    // refused.
    Periode = B.Article(*B->FPeriodeCalendrier, [](TypePeriodeCalendrier& p) {
      p.Libelle = "ANNEE";
      p.DomainePeriode = TypeDomaine::DomainePlein();
    });
    uint32_t session = 0;
    // The start is given in minutes: 17 * 60 = 1020. With a length of 180 the session ends at
    // 1200, and its meetings last 10 by default.
    Sessions()->Creer("REUNION DE RENTREE", 45900.0, 17 * 60, 180, 10, Periode, false, session);
    Session = session;
    Professeur = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "P1"; });
    Salle1 = B.Article(*B->FSalle, [](TypeSalle& s) { s.Nom = "S1"; });
    Salle2 = B.Article(*B->FSalle, [](TypeSalle& s) { s.Nom = "S2"; });
  }
  // GoogleTest runs this before the fixture's destructor. Liste is destroyed before B, so without
  // this line the base would still hold a pointer to a deleted list.
  void TearDown() override { TSetupBaseXi::SetListeProxies(B.operator->(), nullptr); }

  IPtr<IServiceSessionRencontre> Sessions() { return ServiceDeListe<IServiceSessionRencontre>(Liste.get()); }
  IPtr<IServiceRelationSessionRencontreProfSalle> Salles() {
    return ServiceDeListe<IServiceRelationSessionRencontreProfSalle>(Liste.get());
  }
  uint32_t Responsable(const std::string& ANom) {
    return B.Article(*B->FResponsable, [&](TypeResponsable& r) { r.Nom = ANom; });
  }
  // AElement is a number in the table that AGenre designates, so the same number can name a
  // teacher, a meeting or a session. The two must always be given together.
  uint32_t Indisponibilite(uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement) {
    uint32_t n = 0;
    ServiceDeListe<IServiceDisponibiliteRencontre>(Liste.get())
        ->Creer(ASession, AGenre, AElement, TypeDynArrayIndisponibiliteRencontre(MotsIndisponibiliteRencontre), n);
    return n;
  }

  // Must stay ahead of the other members: an initializer below dereferences it, and the list built
  // over it has to be destroyed first.
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  TFabriqueArticles F{*static_cast<TBaseXi*>(B.operator->()), JeuZYV()};
  TStructureReservee Structure;
  uint32_t Periode = 0, Session = 0, Professeur = 0, Salle1 = 0, Salle2 = 0;
};

TEST_F(SessionsRencontre, ACreationKeepsItsValuesAndTheLabelsTwentyFiveCharacters) {
  uint32_t session = 0;
  // The label has 40 characters, of which the first 25 are kept; the excess is cut without an
  // error.
  Sessions()->Creer(std::string(40, 'L'), 45901.0, 16 * 60, 120, 12, Periode, true, session);
  const TypeSessionRencontre s = B->FSessionRencontre->Get(session);
  EXPECT_EQ(s.Libelle.VersChaine(), std::string(25, 'L'));
  EXPECT_EQ(s.Jour, 45901.0);
  EXPECT_EQ(s.DebutSession, 16u * 60);
  EXPECT_EQ(s.Duree, 120u);
  EXPECT_EQ(s.DureeRencontreParDefaut, 12u);
  EXPECT_TRUE(s.DoublerDureeRencontreParDefaut);
  // Creer takes no argument for the time between a teacher's meetings, so the expected value is
  // read from the table's own initial record instead of being fixed here.
  TypeSessionRencontre initial;
  B->FSessionRencontre->InitialiserArticle(initial);
  EXPECT_EQ(s.DureeInterRencontresProfesseurs, initial.DureeInterRencontresProfesseurs);
  Sessions()->ModifierLibelle(session, std::string(40, 'M'));
  EXPECT_EQ(B->FSessionRencontre->Get(session).Libelle.VersChaine(), std::string(25, 'M'));
  // A missing period is refused with a different exception in each case:
  // EExceptionReferencementInvalide on creation, EExceptionArticleInexistant on a change. Code
  // that catches one does not necessarily catch the other.
  EXPECT_THROW(Sessions()->Creer("AUTRE", 45901.0, 0, 60, 10, 9999, false, session), EExceptionReferencementInvalide);
  EXPECT_THROW(Sessions()->ModifierPeriodeCalendrier(Session, 9999), EExceptionArticleInexistant);
  EXPECT_THROW(Sessions()->ModifierJour(9999, 1.0), EExceptionArticleInexistant);
}

TEST_F(SessionsRencontre, ANewStartMovesNoMeeting) {
  const uint32_t eleve = B.Article(*B->FEleve, [](TypeEleve& e) { e.Nom = "MARTIN"; });
  // Written straight into the table to choose its place: 17 * 60 + 20 = 1040, twenty minutes after
  // the session's start at 1020.
  const uint32_t rencontre = B.Article(*B->FRencontre, [&](TypeRencontre& r) {
    r.NumeroSessionRencontre = Session;
    r.NumeroEleve = eleve;
    r.Place = 17 * 60 + 20;
    r.Etat = TypeEtatCours::Pose;
  });
  // The start goes back by 60, from 1020 to 960. A meeting that followed it would land at 980; the
  // place must still read 1040.
  Sessions()->ModifierDebut(Session, 16 * 60);
  EXPECT_EQ(B->FSessionRencontre->Get(Session).DebutSession, 16u * 60);
  EXPECT_EQ(B->FRencontre->Get(rencontre).Place, 17u * 60 + 20);
}

// Everything that names the session goes with it, and nothing of another session.
TEST_F(SessionsRencontre, ADeletionLeavesNoRecordNamingTheSession) {
  // A second session serves as the control: what is attached to it must outlive the deletion of
  // the first.
  uint32_t autre = 0;
  Sessions()->Creer("AUTRE", 45902.0, 17 * 60, 60, 10, Periode, false, autre);
  const uint32_t eleve = B.Article(*B->FEleve, [](TypeEleve& e) { e.Nom = "MARTIN"; });
  const uint32_t responsable = Responsable("MARTIN");
  const uint32_t classe = B.Classe();
  uint32_t n = 0;
  ServiceDeListe<IServiceRelationClasseSessionRencontre>(Liste.get())->Creer(classe, Session, n);
  Salles()->Creer(Professeur, Salle1, Session, n);
  IPtr<IServiceRencontre> rencontres = ServiceDeListe<IServiceRencontre>(Liste.get());
  uint32_t rencontre = 0;
  // The meeting comes before its responsible's link and its unavailability, as both hold its
  // number.
  rencontres->Creer(Session, eleve, Professeur, rencontre);
  ServiceDeListe<IServiceRelationRencontreResponsable>(Liste.get())->Creer(rencontre, responsable, n);
  Indisponibilite(Session, TypeGenreRencontre::GR_Professeur, Professeur);
  Indisponibilite(Session, TypeGenreRencontre::GR_Rencontre, rencontre);
  Indisponibilite(autre, TypeGenreRencontre::GR_Session, Session);  // the session as another's element
  // Same teacher as in the deleted session, so a deletion that looked at the teacher without the
  // session would wrongly take this record too.
  const uint32_t gardee = Indisponibilite(autre, TypeGenreRencontre::GR_Professeur, Professeur);
  uint32_t rencontreGardee = 0;
  // Same pupil and teacher again, leaving the session as the one given value that tells the two
  // meetings apart.
  rencontres->Creer(autre, eleve, Professeur, rencontreGardee);

  Sessions()->Supprimer(Session);
  EXPECT_FALSE(B->FSessionRencontre->Existe(Session));
  for (uint32_t d : B->FDisponibiliteRencontre->NumerosArticles()) {
    const TypeDisponibiliteRencontre dispo = B->FDisponibiliteRencontre->Get(d);
    EXPECT_NE(dispo.NumeroSessionRencontre, Session);
    // The kind has to be tested with the number: an element equal to Session but of another kind
    // names some other record.
    EXPECT_FALSE(dispo.GenreElement == TypeGenreRencontre::GR_Session && dispo.NumeroElement == Session);
  }
  // Compares the exact list, which also catches the loss of the record to be kept; the loop above
  // would pass on an empty table.
  EXPECT_EQ(B->FDisponibiliteRencontre->NumerosArticles(), (std::vector<uint32_t>{gardee}));
  EXPECT_EQ(B->FRencontre->NumerosArticles(), (std::vector<uint32_t>{rencontreGardee}));
  // These three tables can be expected empty because no such link was made for the other session.
  EXPECT_EQ(B->FRelationRencontreResponsable->NombreArticles(), 0u);
  EXPECT_EQ(B->FRelationClasseSessionRencontre->NombreArticles(), 0u);
  EXPECT_EQ(B->FRelationSessionRencontreProfSalle->NombreArticles(), 0u);
  EXPECT_TRUE(B->FSessionRencontre->Existe(autre));
  EXPECT_THROW(Sessions()->Supprimer(Session), EExceptionArticleInexistant);
}

TEST_F(SessionsRencontre, ATeachersRoomGivenTwiceHoldsOneLinkAndItsNumber) {
  uint32_t premier = 0, second = 0;
  Salles()->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(Professeur, Session, Salle1, premier);
  Salles()->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(Professeur, Session, Salle2, second);
  // Both numbers start at 0, so the equality below would also hold if neither call had written a
  // number; this line rules that out.
  EXPECT_NE(premier, 0u);
  EXPECT_EQ(second, premier);
  EXPECT_EQ(B->FRelationSessionRencontreProfSalle->NombreArticles(), 1u);
  EXPECT_EQ(B->FRelationSessionRencontreProfSalle->Get(premier).NumeroSalle, Salle2);
  EXPECT_THROW(Salles()->ModifierSalle(premier, 9999), EExceptionArticleInexistant);
  // The room is still the second one: the refused change left the link as it was.
  EXPECT_EQ(B->FRelationSessionRencontreProfSalle->Get(premier).NumeroSalle, Salle2);
}

TEST_F(SessionsRencontre, AResponsibleLinkChangesItsResponsibleAfterItIsChecked) {
  const uint32_t eleve = B.Article(*B->FEleve, [](TypeEleve& e) { e.Nom = "MARTIN"; });
  uint32_t rencontre = 0, lien = 0;
  ServiceDeListe<IServiceRencontre>(Liste.get())->Creer(Session, eleve, Professeur, rencontre);
  IPtr<IServiceRelationRencontreResponsable> liens = ServiceDeListe<IServiceRelationRencontreResponsable>(Liste.get());
  liens->Creer(rencontre, Responsable("A"), lien);
  const uint32_t b = Responsable("B");
  liens->ModifierResponsable(lien, b);
  EXPECT_EQ(B->FRelationRencontreResponsable->Get(lien).NumeroResponsable, b);
  EXPECT_THROW(liens->ModifierResponsable(lien, 9999), EExceptionArticleInexistant);
  uint32_t n = 0;
  // The link was created for A and then moved to B, so this refusal shows that uniqueness follows
  // the changed value and not the one given at creation.
  EXPECT_ANY_THROW(liens->Creer(rencontre, b, n)) << "a responsible once per meeting";
}

TEST_F(SessionsRencontre, TheirParametersAreDeclaredOverTheirTablesUnderTheSessionsSubject) {
  TBaseXiZYV& b = *B.operator->();
  // Each row ties a parameter of a method to the table its number belongs to. The suffix
  // ".Elements" designates the numbers inside an array parameter, which is declared apart from the
  // single numbers beside it.
  VerifierDeclarations(
      *Liste, {{IServiceSessionRencontre::IID, "CreerSurModele", "ASessionRencontre", b.FSessionRencontre, true},
               {IServiceSessionRencontre::IID, "ModifierPeriodeCalendrierTableau", "ATableauSessionsRencontre.Elements",
                b.FSessionRencontre, false},
               {IServiceSessionRencontre::IID, "ModifierPeriodeCalendrierTableau", "ANumeroPeriodeCalendrier",
                b.FPeriodeCalendrier, false},
               {IServiceSessionRencontre::IID, "ModifierDoublerDureeRencontreParDefaut", "ANumeroSessionRencontre",
                b.FSessionRencontre, false},
               {IServiceRelationClasseSessionRencontre::IID, "Creer", "ANumeroClasse", b.FClasse, false},
               {IServiceRelationSessionRencontreProfSalle::IID, "SupprimerTableau", "ATableauMachs.Elements",
                b.FRelationSessionRencontreProfSalle, false},
               {IServiceRelationSessionRencontreProfSalle::IID,
                "AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero", "ANumeroSalle", b.FSalle, false},
               {IServiceRelationRencontreResponsable::IID, "ModifierResponsable", "ANumeroResponsable", b.FResponsable,
                false}});
  for (const TGUID& service :
       {IServiceSessionRencontre::IID, IServiceRelationClasseSessionRencontre::IID,
        IServiceRelationSessionRencontreProfSalle::IID, IServiceRelationRencontreResponsable::IID}) {
    const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(service);
    // A fatal check: the pointer is dereferenced next, and the last expectation of this test
    // dereferences the same lookup for the rooms' service without testing it again.
    ASSERT_NE(droits, nullptr);
    EXPECT_EQ(droits->Sujet, TypeDroitQuoi::DQ_Rencontre_Session);
  }
  // This method creates a link on the first call and changes it on the next, so its name and
  // effect do not settle which right applies; it is declared under the modification right.
  EXPECT_EQ(TDroitsServices::ActionDe(*TDroitsServices::Chercher(IServiceRelationSessionRencontreProfSalle::IID),
                                      "AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero"),
            TypeDroitDe::DE_Modifier);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
