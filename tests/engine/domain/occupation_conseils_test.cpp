// The council occupation on a small base with one session of five council days of three places: the 8
// sentinels of a fresh occupation; councils added twice, sharing a teacher, removed down to the sentinels;
// the principal teacher ahead of the other teachers, these by name; the cell flags of one and of two
// councils' unavailabilities; the zone marks of another council placed or imposed, compulsory or not, of an
// unavailability and of an own course, the summary and the maximum of councils at a zone.
#include "engine/domain/occupation_conseils.h"

#include <gtest/gtest.h>

#include <string>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using O = TypeGenreOccupant;
using P = TypeGenreParticipantConseil;
using E = TypeEtatCours;

// Fixture shared by the tests below. Its constructor adds one council session to a new test base,
// and the helpers add councils, links and unavailabilities to that base. The occupations under
// test are then built from those records, so a test writes its records first and calls the build,
// update or recalculate functions afterwards.
class OccupationConseils : public ::testing::Test {
 protected:
  // Monday 9 to Friday 13 September 2024 (week 2), the council day from place 4, three places a day.
  OccupationConseils() {
    Session = B.Article(B->FSessionConseil, [&](TypeSessionConseil& s) {
      s.Libelle = "Trimestre 1";
      s.DateDebut = JourEssai(2024, 9, 9);
      s.DateFin = JourEssai(2024, 9, 13);
      // The council day's place 0 is place 4 of the timetable day, so council places and timetable
      // places are two different scales.
      s.PlaceRelativeAZyV = 4;
      s.PlacesParSequence = 1;
      s.DureeParJour = 3;
      s.JoursDansSession = 5;
      // Five days of three places make 15, numbered 0 to 14 across the session: place 3 is the
      // first place of Tuesday. It has to agree with the two fields above, and the tests expect
      // this many cells.
      s.PlacesDansSession = 15;
    });
  }
  // Creates the course that carries the council, then the council itself, and returns the
  // council's number, not the course's. APlace counts session places, from 0 to 14. The extracted
  // flag is set on both the course and the council.
  uint32_t Conseil(E AEtat, uint32_t APlace, uint32_t ADuree, bool AExtrait = false) {
    const uint32_t cours = B.CoursPlace(TypeStatutCours::ConseilDeClasse, AEtat, APlace, ADuree, SemainesEssai(1, 44));
    TypeCours c = B->FCours->Get(cours);
    c.EstExtrait = AExtrait;
    B->FCours->ModifierArticle(cours, c);
    return B.Conseil(Session, cours, AExtrait);
  }
  // Teachers, classes and rooms are linked to the council's course rather than to the council, so
  // the helpers go through this lookup.
  uint32_t CoursDe(uint32_t AConseil) { return B->FConseilDeClasse->Get(AConseil).NumeroCours; }
  // Links a resource to the council's course for weeks 1 to 44, the same weeks as the course.
  // AObligatoire belongs to this link, so one teacher can be compulsory in one council and not in
  // another.
  void Ressource(uint32_t AConseil, G AGenre, uint32_t ARessource, bool AObligatoire = false) {
    TypeRelationCoursRessource r = B.NouvelleRelation(CoursDe(AConseil), AGenre, ARessource);
    r.DomaineRelation = SemainesEssai(1, 44);
    r.RessourceObligatoire = AObligatoire;
    B.CreerRelation(r);
  }
  // Convened people are attached to the council itself by kind and number, without any relation on
  // its course.
  void Convoquer(uint32_t AConseil, P AGenre, uint32_t ANumero, bool AObligatoire) {
    B.Article(B->FConvocationConseil, [&](TypeConvocationConseil& c) {
      c.NumeroConseil = AConseil;
      c.GenreConvoque = AGenre;
      c.NumeroConvoque = ANumero;
      c.EstObligatoire = AObligatoire;
    });
  }
  // Both bounds are included: 0 to 3 makes four places unavailable.
  void IndisponibiliteConseil(uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
    B.Article(B->FIndisponibiliteConseil, [&](TypeIndisponibiliteConseil& i) {
      i.NumeroConseil = AConseil;
      i.PlaceDebut = ADebut;
      i.PlaceFin = AFin;
    });
  }
  // This unavailability is recorded for the session and the person, not for a council, so it
  // counts in whichever council of the session convenes that person.
  void IndisponibiliteParticipant(P AGenre, uint32_t ANumero, uint32_t ADebut, uint32_t AFin) {
    B.Article(B->FIndisponibiliteParticipantConseil, [&](TypeIndisponibiliteParticipantConseil& i) {
      i.NumeroSession = Session;
      i.GenreParticipant = AGenre;
      i.NumeroParticipant = ANumero;
      i.PlaceDebut = ADebut;
      i.PlaceFin = AFin;
    });
  }
  // Gives the teacher a chosen name, which the test of the order by name depends on.
  uint32_t Professeur(const std::string& ANom) {
    const uint32_t n = B.Professeur();
    TypeProfesseur p = B->FProfesseur->Get(n);
    p.Nom = ANom;
    B->FProfesseur->ModifierArticle(n, p);
    return n;
  }
  uint32_t Eleve() {
    return B.Article(B->FEleve, [&](TypeEleve& e) { e.Nom = "E" + std::to_string(B.FIdent); });
  }
  // The kinds' sentinels stand where DebutGenre says, and the list is ordered by kind.
  static void VerifierListe(const TypeOccupationConseil& AOccupation) {
    for (size_t k = 0; k < NombreGenresOccupant; ++k) {
      // DebutGenre[k] is the index just after the kind's sentinel, hence the minus one. If a start
      // were 0, the unsigned subtraction would wrap and at() would throw instead of reading
      // outside the list.
      const TypeOccupationParticipant& sentinelle = AOccupation.Participants.at(AOccupation.DebutGenre[k] - 1);
      EXPECT_EQ(sentinelle.Numero, 0u) << k;
      EXPECT_EQ(static_cast<size_t>(sentinelle.Genre), k);
    }
    // Neighbours may be equal, since a kind can hold several participants after its sentinel; only
    // a step back to a lower kind fails.
    for (size_t i = 1; i < AOccupation.Participants.size(); ++i)
      EXPECT_LE(AOccupation.Participants[i - 1].Genre, AOccupation.Participants[i].Genre) << i;
  }

  // Declared first, so the base is fully built before the constructor's body adds the session to
  // it.
  TBaseZyvEssai B;
  uint32_t Session = 0;
};

TEST_F(OccupationConseils, AFreshOccupationHoldsTheEightSentinels) {
  TypeOccupationConseil o;
  ReinitialiserOccupationPourSession(*B, o, Session);
  ASSERT_EQ(o.NbParticipants(), 8u);
  for (size_t k = 0; k < NombreGenresOccupant; ++k) {
    EXPECT_EQ(static_cast<size_t>(o.Participants[k].Genre), k);
    EXPECT_EQ(o.Participants[k].Numero, 0u);
    // With only sentinels in the list, kind k has its sentinel at index k and its first real
    // participant would go at k + 1. NbParGenre counts the sentinel too, so an empty kind has 1,
    // not 0.
    EXPECT_EQ(o.DebutGenre[k], k + 1);
    EXPECT_EQ(o.NbParGenre[k], 1u);
  }
  EXPECT_EQ(o.NbPlaces, 15u);
  EXPECT_EQ(o.Cellules, std::vector<uint32_t>(15, 0));

  // Session number 0 leaves no places, but the eight sentinels are still put in, so code that
  // relies on DebutGenre keeps working.
  ReinitialiserOccupationPourSession(*B, o, 0);
  EXPECT_EQ(o.NbPlaces, 0u);
  EXPECT_EQ(o.NbParticipants(), 8u);
  RecalculerOccupation(*B, o);  // without a session: nothing
  EXPECT_TRUE(o.Cellules.empty());
}

TEST_F(OccupationConseils, CouncilsAddedTwiceSharedAndRemoved) {
  const uint32_t prof = B.Professeur(), classe = B.Classe(), salle = B.Salle(), eleve = Eleve();
  const uint32_t c1 = Conseil(E::Pose, 0, 2, true);
  TypeCours cours = B->FCours->Get(CoursDe(c1));
  // The chair comes from this field of the course, with neither a relation nor a convocation. It
  // is the first of the five participants added to the 8 sentinels to make 13.
  cours.NumeroPresident = 5;
  B->FCours->ModifierArticle(CoursDe(c1), cours);
  Ressource(c1, G::Professeur, prof, true);
  Ressource(c1, G::Classe, classe);
  Ressource(c1, G::Salle, salle);
  Convoquer(c1, P::pcEleve, eleve, true);
  const uint32_t c2 = Conseil(E::Pose, 3, 1);
  Ressource(c2, G::Professeur, prof);

  TypeOccupationConseil o;
  ConstruireOccupationConseil(*B, c1, false, false, o);
  ASSERT_EQ(o.NbParticipants(), 13u) << "chair, teacher, class, room and pupil";
  AjouterConseilAOccupation(*B, c1, false, o);
  EXPECT_EQ(o.NbParticipants(), 13u) << "the same council twice changes nothing";
  EXPECT_EQ(o.DureeTotale, 2u);

  AjouterConseilAOccupation(*B, c2, false, o);
  EXPECT_EQ(o.NbParticipants(), 13u) << "the teacher of both councils is one participant";
  const TypeOccupationParticipant* p = ParticipantDeRessource(G::Professeur, prof, o);
  ASSERT_NE(p, nullptr);
  // The shared entry adds up both councils: two occurrences, but one compulsory, because only c1
  // links the teacher as compulsory. Durations add up the same way, 2 + 1 = 3 places, of which
  // only the 2 of c1 are extracted.
  EXPECT_EQ(p->NbOccurrences, 2u);
  EXPECT_EQ(p->NbObligatoires, 1u);
  EXPECT_EQ(o.DureeTotale, 3u);
  EXPECT_EQ(o.DureeExtraite, 2u);
  EXPECT_EQ(o.Conseils, (TCardinalDynArray{c1, c2}));
  // The sentinel plus the one chair.
  EXPECT_EQ(o.NbParGenre[static_cast<size_t>(O::goPresident)], 2u);
  EXPECT_NE(ParticipantConvoque(P::pcEleve, eleve, o), nullptr);
  VerifierListe(o);

  RetirerConseilDeOccupation(*B, c1, false, o);
  // The teacher is looked up again because entries have just left the list, and a pointer obtained
  // before a change must not be reused. Only c2's share remains: 8 sentinels and the teacher make
  // 9, and the duration falls from 3 to 1.
  p = ParticipantDeRessource(G::Professeur, prof, o);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->NbOccurrences, 1u);
  EXPECT_EQ(p->NbObligatoires, 0u);
  EXPECT_EQ(o.NbParticipants(), 9u);
  EXPECT_EQ(o.DureeTotale, 1u);
  EXPECT_EQ(o.DureeExtraite, 0u);
  VerifierListe(o);

  RetirerConseilDeOccupation(*B, c2, true, o);
  // Removing a council that is no longer in the occupation must change nothing. The durations are
  // unsigned, so subtracting twice would wrap to a huge value rather than go below 0.
  RetirerConseilDeOccupation(*B, c2, true, o);
  EXPECT_EQ(o.NbParticipants(), 8u) << "down to the sentinels";
  EXPECT_EQ(o.DureeTotale, 0u);
  EXPECT_EQ(o.DureeExtraite, 0u);
  EXPECT_TRUE(o.Conseils.empty());
  for (size_t k = 0; k < NombreGenresOccupant; ++k) EXPECT_EQ(o.DebutGenre[k], k + 1);
}

TEST_F(OccupationConseils, PrincipalTeacherFirstThenTeachersByName) {
  const uint32_t zola = Professeur("Zola"), abel = Professeur("Abel"), martin = Professeur("Martin");
  const uint32_t k1 = B.Classe(), k2 = B.Classe();
  TypeClasse classe = B->FClasse->Get(k1);
  // Only k1 names a principal teacher. Martin is therefore principal in c1 and a plain teacher in
  // c2, which gives him two entries of different kinds.
  classe.NumeroProfPrincipal = martin;
  B->FClasse->ModifierArticle(k1, classe);
  const uint32_t c1 = Conseil(E::Pose, 0, 1), c2 = Conseil(E::Pose, 1, 1);
  Ressource(c1, G::Classe, k1);
  // The teachers are linked as Zola, Martin, Abel, which is not the order by name, so a list left
  // in insertion order would fail.
  Ressource(c1, G::Professeur, zola);
  Ressource(c1, G::Professeur, martin);
  Ressource(c1, G::Professeur, abel);
  Ressource(c2, G::Classe, k2);
  Ressource(c2, G::Professeur, martin);

  TypeOccupationConseil o;
  ConstruireOccupationConseil(*B, c1, false, false, o);
  AjouterConseilAOccupation(*B, c2, false, o);
  VerifierListe(o);
  const TypeOccupationParticipant* trouve = ParticipantDeRessource(G::Professeur, martin, o);
  ASSERT_NE(trouve, nullptr);
  EXPECT_EQ(trouve->Genre, O::goProfPrincipal) << "the principal teacher of the first council comes first";
  const uint32_t debut = o.DebutGenre[static_cast<size_t>(O::goProfesseur)];
  // Abel, Martin and Zola plus the sentinel. Martin is there through c2 only, as his entry from c1
  // is under the principal teacher's kind.
  ASSERT_EQ(o.NbParGenre[static_cast<size_t>(O::goProfesseur)], 4u);
  EXPECT_EQ(o.Participants[debut].Numero, abel);
  EXPECT_EQ(o.Participants[debut + 1].Numero, martin) << "the principal teacher of c1 is a plain teacher of c2";
  EXPECT_EQ(o.Participants[debut + 2].Numero, zola);
  EXPECT_NE(ParticipantDeRessource(G::Classe, k2, o), nullptr);
  // The class's number searched as a room finds nothing: kind and number must both match.
  EXPECT_EQ(ParticipantDeRessource(G::Salle, k2, o), nullptr);
  EXPECT_EQ(ParticipantDeRessource(G::Professeur, 0, o), nullptr) << "never a sentinel";
}

TEST_F(OccupationConseils, CellFlagsOfOneAndTwoCouncils) {
  const uint32_t c1 = Conseil(E::Pose, 0, 1), c2 = Conseil(E::Pose, 6, 1);
  IndisponibiliteConseil(c1, 0, 3);
  IndisponibiliteConseil(c2, 2, 5);
  IndisponibiliteConseil(c2, 14, 40);  // past the session's last place
  constexpr uint32_t Un = CelluleUnConseilIndisponible, Tous = CelluleTousConseilsIndisponibles;

  TypeOccupationConseil o;
  ConstruireOccupationConseil(*B, c1, false, true, o);
  // With a single council, one unavailable and all unavailable mean the same thing, so places 0 to
  // 3 carry both flags.
  const std::vector<uint32_t> seul = {Un | Tous, Un | Tous, Un | Tous, Un | Tous, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(o.Cellules, seul);

  AjouterConseilAOccupation(*B, c2, true, o);
  // c1 covers 0 to 3 and c2 covers 2 to 5, so both flags meet at 2 and 3 only. Places 0 and 1 lose
  // the flag for all councils as soon as c2 joins. The range 14 to 40 is cut at place 14.
  const std::vector<uint32_t> deux = {Un, Un, Un | Tous, Un | Tous, Un, Un, 0, 0, 0, 0, 0, 0, 0, 0, Un};
  EXPECT_EQ(o.Cellules, deux) << "bit 30 where either council is unavailable, bit 26 where both are";
  EXPECT_EQ(o.NumeroClasse, 0u);
  EXPECT_TRUE(o.Synthese.empty()) << "no summary for two councils";

  RetirerConseilDeOccupation(*B, c2, true, o);
  // Places 0 and 1 must regain the flag for all councils, so a removal has to work the cells out
  // again and not merely clear what c2 had set.
  EXPECT_EQ(o.Cellules, seul);
}

TEST_F(OccupationConseils, ZoneMarksSummaryAndMaximumOfCouncils) {
  const uint32_t prof = B.Professeur(), salle = B.Salle(), eleve = Eleve(), classe = B.Classe();
  const uint32_t c = Conseil(E::Pose, 4, 2);
  Ressource(c, G::Professeur, prof, true);
  Ressource(c, G::Salle, salle);
  Ressource(c, G::Classe, classe);
  Convoquer(c, P::pcEleve, eleve, false);
  const uint32_t placeSurDeuxieme = Conseil(E::Pose, 5, 1);  // on the zone's second place
  Ressource(placeSurDeuxieme, G::Professeur, prof, true);
  Convoquer(placeSurDeuxieme, P::pcEleve, eleve, true);
  // Covers places 3 and 4, so it overlaps the zone only at its first place and begins before it.
  const uint32_t impose = Conseil(E::Impose, 3, 2);
  Ressource(impose, G::Salle, salle);
  // A council still to be placed covers the same zone with the same compulsory teacher and must
  // leave no trace. If it counted, the teacher would be blocked at 4 and a maximum of 3 would be
  // reached.
  const uint32_t aPoser = Conseil(E::APoser, 4, 2);
  Ressource(aPoser, G::Professeur, prof, true);
  IndisponibiliteParticipant(P::pcEleve, eleve, 4, 4);
  IndisponibiliteConseil(c, 10, 11);

  TypeOccupationConseil o;
  ConstruireOccupationConseil(*B, c, false, true, o);
  MettreAJourZoneOccupation(*B, {4, 2}, o);
  const auto marque = [&](const TypeOccupationParticipant* p, uint32_t APlace) {
    // A missing participant or a list of marks that is too short gives 0xFF, so an expectation of
    // 0 cannot pass by accident.
    return p && APlace < p->Marques.size() ? p->Marques[APlace] : 0xFF;
  };
  const TypeOccupationParticipant* p = ParticipantDeRessource(G::Professeur, prof, o);
  const TypeOccupationParticipant* s = ParticipantDeRessource(G::Salle, salle, o);
  const TypeOccupationParticipant* e = ParticipantConvoque(P::pcEleve, eleve, o);
  const TypeOccupationParticipant* k = ParticipantDeRessource(G::Classe, classe, o);
  EXPECT_EQ(marque(p, 4), MarqueAutreConseilPose | MarqueObligatoire);
  EXPECT_EQ(marque(s, 4), MarqueAutreConseilImpose) << "the room is not compulsory in the imposed council";
  // The compulsory mark comes from the other council: c itself convenes the pupil as not
  // compulsory.
  EXPECT_EQ(marque(e, 4), MarqueAutreConseilPose | MarqueObligatoire | MarqueIndisponible);
  EXPECT_EQ(marque(k, 4), 0);
  EXPECT_EQ(marque(p, 5), 0) << "the zone's marks go to its first place";
  EXPECT_EQ(o.NumeroClasse, classe);
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(k->Indisponible(10) && k->Indisponible(11) && !k->Indisponible(12)) << "the council's own";

  // Cells: teacher, room and pupil in c at 4 and 5, the room in the imposed council at 3, the pupil
  // unavailable at 4; the class is not counted.
  EXPECT_EQ(o.Cellules[3] & CelluleCompte, 1u);
  // The room is in both c and the imposed council at 4, yet the count is 3 and not 4: each
  // participant counts once per place.
  EXPECT_EQ(o.Cellules[4], 3u | CelluleParticipantIndisponible);
  EXPECT_EQ(o.Cellules[6], 0u);
  // Summary: at 5 the teacher (compulsory there: blocked) and the pupil in another council; at 4 the
  // pupil unavailable and the room in the imposed council.
  EXPECT_EQ(o.Synthese[5], SyntheseConseilProfesseur | SyntheseAutreConseil);
  EXPECT_EQ(o.Synthese[4], SyntheseIndisponibleConvoque | SyntheseAutreConseil);
  // A teacher who is compulsory in the other council counts as blocked and not also as occupied.
  // Unlike the marks, which gather the whole zone on its first place, these counts stay on the
  // place concerned, hence 0 at 4.
  EXPECT_EQ(o.NbProfsBloques[5], 1u);
  EXPECT_EQ(o.NbProfsOccupes[5], 0u);
  EXPECT_EQ(o.NbProfsBloques[4], 0u);
  EXPECT_FALSE(o.NbMaxConseilsAtteint);

  const struct {
    uint32_t NbMax;
    bool Atteint;
  } maxima[] = {{1, true}, {2, true}, {3, false}};
  // The councils at 5 and at 3 to 4 overlap the zone, which makes two; c itself is left out. The
  // limit is reached when that number equals the maximum, so 1 and 2 give true and 3 gives false.
  for (const auto& m : maxima) {
    TypeSessionConseil session = B->FSessionConseil->Get(Session);
    session.NbMaxConseils = m.NbMax;
    B->FSessionConseil->ModifierArticle(Session, session);
    // The flag is set by the zone update, so it has to run again after each change to the session.
    MettreAJourZoneOccupation(*B, {4, 2}, o);
    EXPECT_EQ(o.NbMaxConseilsAtteint, m.Atteint) << "two other councils placed over the zone; max " << m.NbMax;
  }
}

TEST_F(OccupationConseils, OwnCoursesOfAParticipant) {
  const uint32_t prof = B.Professeur();
  const uint32_t c = Conseil(E::Pose, 3, 1);
  Ressource(c, G::Professeur, prof);
  // A Tuesday course at the council day's first place; its hindering article compulsory, then not.
  const uint32_t mardi = B.CoursPlace(TypeStatutCours::EnseignementNormal, E::Pose, 10 + 4, 1, SemainesEssai(1, 44));
  B.Relation(mardi, G::Professeur, prof, SemainesEssai(1, 44));
  const uint32_t genant = B.Article(B->FCoursGenantSession, [&](TypeCoursGenantSession& g) {
    g.NumeroSession = Session;
    g.NumeroCours = mardi;
    g.Priorite = TypePrioriteCoursGenant::pcgObligatoire;
  });

  TypeOccupationConseil o;
  ConstruireOccupationConseil(*B, c, false, true, o);
  MettreAJourZoneOccupation(*B, {3, 1}, o);
  const TypeOccupationParticipant* p = ParticipantDeRessource(G::Professeur, prof, o);
  ASSERT_NE(p, nullptr);
  // Timetable place 14 is place 4 of the second day, at ten places a day. Taking off the session's
  // offset of 4 gives council place 0 of that day, so 1 x 3 + 0 = 3.
  EXPECT_EQ(p->PlacesCours, (TCardinalDynArray{3})) << "Tuesday, the second session day";
  EXPECT_EQ(p->Marques[3], MarqueCoursPropre);
  EXPECT_EQ(o.Synthese[3], SyntheseCoursPropre);
  // An ordinary course makes the teacher occupied, whereas a compulsory place in another council
  // makes the teacher blocked.
  EXPECT_EQ(o.NbProfsOccupes[3], 1u);

  TypeCoursGenantSession g = B->FCoursGenantSession->Get(genant);
  g.Priorite = TypePrioriteCoursGenant::pcgNonObligatoire;
  B->FCoursGenantSession->ModifierArticle(genant, g);
  // The course and its link to the teacher are unchanged; only the priority differs. Recalculating
  // the same occupation must read it again from the base, without a rebuild.
  RecalculerOccupation(*B, o);
  p = ParticipantDeRessource(G::Professeur, prof, o);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->PlacesCours.empty()) << "a hindering course that is not compulsory does not count";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
