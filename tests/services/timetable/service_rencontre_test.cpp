// The parents' meetings' service on a small session with the product's local proxy list, the meeting
// solver real (it places and unplaces through this service): a class of two teachers, two pupils each with
// two responsibles, the first meeting them together, the second apart. The generation twice creating
// nothing new, a subject the user chose kept, a class no longer invited losing its meetings, the doubling
// of a teacher met in two subjects; a responsible busy elsewhere taking a joined meeting off its place; the
// last responsible's detachment deleting the meeting; a copy unplaced without responsibles; a session's
// refresh keeping a hand-made meeting; a start moved by -30 minutes, a meeting straddling a full hour or
// meeting an unavailable teacher then unplaced; a wish no longer wanting the meeting unplacing it; the
// durations out of bounds ignored; a deletion taking the meeting's links and own unavailabilities.
#include "services/timetable/service_rencontre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/base_xi.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"
#include "net/services/droits_services.h"
#include "net/services/proxies_services_locaux.h"
#include "services/timetable/support/declarations_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using E = TypeEtatCours;
using G = TypeGenreRessource;
using V = TypeVoeuRencontre;

class ServiceRencontre : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    // The solver reaches the meetings' service through the base's list.
    TSetupBaseXi::SetListeProxies(B.operator->(), Liste.get());
    Structure = EnregistrerStructureReservee(*B.operator->(), F);
    B->FMatiere->SetNumeroArticleVide(Matiere("VIDE"));
    const uint32_t periode = B.Article(*B->FPeriodeCalendrier, [](TypePeriodeCalendrier& p) {
      p.Libelle = "ANNEE";
      p.DomainePeriode = TypeDomaine::DomainePlein();
    });
    Session = B.Article(*B->FSessionRencontre, [&](TypeSessionRencontre& s) {
      s.Libelle = "REUNION";
      s.DebutSession = 7 * 60;
      s.Duree = 5 * 60;
      s.NumeroPeriodeCalendrier = periode;
      s.DureeRencontreParDefaut = 10;
      s.DureeInterRencontresProfesseurs = 0;
      s.DureeInterRencontresResponsables = 0;
    });
    Classe = B.Classe();
    Inviter(Classe);
    Maths = Matiere("MATHS");
    Francais = Matiere("FRANCAIS");
    P1 = Professeur("P1");
    P2 = Professeur("P2");
    Cours(G::Classe, Classe, P1, Maths);
    Cours(G::Classe, Classe, P2, Francais);
    Ensemble = Eleve("ENSEMBLE", Classe, false);
    Separe = Eleve("SEPARE", Classe, true);
  }
  void TearDown() override { TSetupBaseXi::SetListeProxies(B.operator->(), nullptr); }

  IPtr<IServiceRencontre> S() { return ServiceDeListe<IServiceRencontre>(Liste.get()); }
  uint32_t Matiere(const std::string& ANom) {
    return B.Article(*B->FMatiere, [&](TypeMatiere& m) { m.Libelle = ANom; });
  }
  uint32_t Professeur(const std::string& ANom) {
    return B.Article(*B->FProfesseur, [&](TypeProfesseur& p) { p.Nom = ANom; });
  }
  uint32_t Responsable(const std::string& ANom) {
    return B.Article(*B->FResponsable, [&](TypeResponsable& r) { r.Nom = ANom; });
  }
  void Inviter(uint32_t AClasse) {
    B.Article(*B->FRelationClasseSessionRencontre, [&](TypeRelationClasseSessionRencontre& r) {
      r.NumeroClasse = AClasse;
      r.NumeroSession = Session;
    });
  }
  // A normal course of the resource, the teacher and the subject.
  uint32_t Cours(G AGenre, uint32_t ARessource, uint32_t AProfesseur, uint32_t AMatiere) {
    const uint32_t cours = B.Cours();
    TypeCours c = B->FCours->Get(cours);
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    c.NumeroMatiere = AMatiere;
    B->FCours->ModifierArticle(cours, c);
    B.Relation(cours, AGenre, ARessource);
    B.Relation(cours, G::Professeur, AProfesseur);
    return cours;
  }
  // A pupil of the class with two responsibles of his own, meeting apart or together.
  uint32_t Eleve(const std::string& ANom, uint32_t AClasse, bool ASepares) {
    const uint32_t eleve = B.Article(*B->FEleve, [&](TypeEleve& e) { e.Nom = ANom; });
    B.Membre(G::Classe, AClasse, eleve);
    const uint32_t r1 = Responsable(ANom + "1"), r2 = Responsable(ANom + "2");
    B.Article(*B->FResponsablesEleve, [&](TypeResponsablesEleve& r) {
      r.NumeroEleve = eleve;
      r.NumeroResponsable1 = r1;
      r.NumeroResponsable2 = r2;
      r.RencontresSeparees = ASepares;
    });
    return eleve;
  }
  uint32_t Responsable1(uint32_t AEleve) { return B->FResponsablesEleve->NumeroResponsable1DEleveNumero(AEleve); }
  uint32_t Responsable2(uint32_t AEleve) { return B->FResponsablesEleve->NumeroResponsable2DEleveNumero(AEleve); }
  void Generer() { S()->ActualiserDeClassePourSession(Classe, Session); }
  TCardinalDynArray RencontresDe(uint32_t AEleve, uint32_t AProfesseur = 0) {
    return B->FRencontre->NumerosArticlesDeSessionNumeroDEleveNumeroEtDeProfesseurNumero(Session, AEleve, AProfesseur);
  }
  TCardinalDynArray ResponsablesDe(uint32_t ARencontre) {
    return B->FRelationRencontreResponsable->NumerosResponsablesDeRencontreNumero(ARencontre);
  }
  const TypeRencontre& R(uint32_t ANumero) { return *B->FRencontre->Contenu(ANumero); }
  // A meeting of the pupil with the teacher, placed as given, with its responsibles.
  uint32_t Rencontre(uint32_t AEleve, uint32_t AProfesseur, uint32_t APlace, uint32_t ADuree,
                     std::initializer_list<uint32_t> AResponsables, E AEtat = E::Pose) {
    const uint32_t rencontre = B.Article(*B->FRencontre, [&](TypeRencontre& r) {
      r.NumeroSessionRencontre = Session;
      r.NumeroEleve = AEleve;
      r.NumeroProfesseur = AProfesseur;
      r.NumeroClasse = Classe;
      r.NumeroMatiere = Maths;
      r.Place = APlace;
      r.Duree = ADuree;
      r.Etat = AEtat;
    });
    for (uint32_t responsable : AResponsables)
      B.Article(*B->FRelationRencontreResponsable, [&](TypeRelationRencontreResponsable& l) {
        l.NumeroRencontre = rencontre;
        l.NumeroResponsable = responsable;
      });
    return rencontre;
  }
  std::vector<uint32_t> Nombres() const {
    return {B->FRencontre->NombreArticles(), B->FRelationRencontreResponsable->NombreArticles()};
  }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  TFabriqueArticles F{*static_cast<TBaseXi*>(B.operator->()), JeuZYV()};
  TStructureReservee Structure;
  uint32_t Session = 0, Classe = 0, Maths = 0, Francais = 0, P1 = 0, P2 = 0, Ensemble = 0, Separe = 0;
};

// --- the generation -------------------------------------------------------------------------------------

// Meeting together: one meeting per teacher holding both responsibles; apart: one per teacher and
// responsible. A second generation finds them all and creates nothing.
TEST_F(ServiceRencontre, JointResponsiblesShareAMeetingSeparateOnesHaveTheirOwnAndASecondRunAddsNothing) {
  Generer();
  for (uint32_t professeur : {P1, P2}) {
    SCOPED_TRACE(professeur);
    const TCardinalDynArray ensemble = RencontresDe(Ensemble, professeur);
    ASSERT_EQ(ensemble.size(), 1u);
    EXPECT_EQ(ResponsablesDe(ensemble[0]), (TCardinalDynArray{Responsable1(Ensemble), Responsable2(Ensemble)}));
    EXPECT_EQ(R(ensemble[0]).Duree, 10u);
    EXPECT_EQ(R(ensemble[0]).NumeroClasse, Classe);
    EXPECT_EQ(R(ensemble[0]).NumeroMatiere, professeur == P1 ? Maths : Francais);
    const TCardinalDynArray separees = RencontresDe(Separe, professeur);
    ASSERT_EQ(separees.size(), 2u);
    TCardinalDynArray responsables;
    for (uint32_t r : separees) {
      ASSERT_EQ(ResponsablesDe(r).size(), 1u);
      responsables.push_back(ResponsablesDe(r)[0]);
    }
    std::sort(responsables.begin(), responsables.end());
    EXPECT_EQ(responsables, (TCardinalDynArray{Responsable1(Separe), Responsable2(Separe)}));
  }
  const std::vector<uint32_t> premiere = Nombres();
  EXPECT_EQ(premiere, (std::vector<uint32_t>{6, 8}));

  // A subject the user chose stays; one he did not follows the course.
  const uint32_t choisie = RencontresDe(Ensemble, P1)[0];
  S()->ModifierMatiere(choisie, Francais);
  S()->ModifierMatiereModifieeParUtilisateurDe(choisie, true);
  const uint32_t suivie = RencontresDe(Ensemble, P2)[0];
  S()->ModifierMatiere(suivie, Maths);
  Generer();
  EXPECT_EQ(Nombres(), premiere);
  EXPECT_EQ(R(choisie).NumeroMatiere, Francais);
  EXPECT_EQ(R(suivie).NumeroMatiere, Francais);
}

TEST_F(ServiceRencontre, APupilOfAClassNotInvitedGetsNothingAndAClassNoLongerInvitedLosesItsMeetings) {
  const uint32_t autreClasse = B.Classe();
  const uint32_t dehors = Eleve("DEHORS", autreClasse, false);
  Cours(G::Classe, autreClasse, P1, Maths);
  S()->MAJDElevePourSession(dehors, Session, 3);
  EXPECT_TRUE(RencontresDe(dehors).empty());

  S()->MAJDElevePourSession(Ensemble, Session, 1);
  ASSERT_EQ(RencontresDe(Ensemble).size(), 2u);
  for (uint32_t r : RencontresDe(Ensemble)) EXPECT_EQ(ResponsablesDe(r), TCardinalDynArray{Responsable1(Ensemble)});
  Generer();
  // A responsible's unavailability goes with his pupil's meetings.
  const uint32_t indisponible = B.Article(*B->FDisponibiliteRencontre, [&](TypeDisponibiliteRencontre& d) {
    d.NumeroSessionRencontre = Session;
    d.GenreElement = TypeGenreRencontre::GR_Responsable;
    d.NumeroElement = Responsable1(Ensemble);
  });
  for (uint32_t lien : B->FRelationClasseSessionRencontre->NumerosArticlesDeClasseNumero(Classe))
    B->FRelationClasseSessionRencontre->DetruireCS(lien);
  Generer();
  EXPECT_TRUE(RencontresDe(Ensemble).empty());
  EXPECT_TRUE(RencontresDe(Separe).empty());
  EXPECT_EQ(Nombres(), (std::vector<uint32_t>{0, 0}));
  EXPECT_FALSE(B->FDisponibiliteRencontre->Existe(indisponible));
}

// With the doubling, a teacher who teaches the class two subjects meets for twice the duration; one who
// teaches a pupil another subject in his part does so for that pupil only.
TEST_F(ServiceRencontre, TheDoublingDoublesTheTeachersOfMoreThanOneSubject) {
  TypeSessionRencontre s = B->FSessionRencontre->Get(Session);
  s.DoublerDureeRencontreParDefaut = true;
  B->FSessionRencontre->ModifierArticle(Session, s);
  Cours(G::Classe, Classe, P1, Matiere("PHYSIQUE"));
  const uint32_t partie = B.Partie(Classe);
  B.Membre(G::PartieDivision, partie, Ensemble);
  Cours(G::PartieDivision, partie, P2, Matiere("LATIN"));
  Generer();
  for (uint32_t eleve : {Ensemble, Separe})
    for (uint32_t r : RencontresDe(eleve, P1)) EXPECT_EQ(R(r).Duree, 20u) << "the class's two subjects";
  for (uint32_t r : RencontresDe(Ensemble, P2)) EXPECT_EQ(R(r).Duree, 20u) << "his part's other subject";
  for (uint32_t r : RencontresDe(Separe, P2)) EXPECT_EQ(R(r).Duree, 10u);
}

// A part's teacher whom the class does not give meets the part's pupils only.
TEST_F(ServiceRencontre, APartsOwnTeacherMeetsThePartsPupilsOnly) {
  const uint32_t partie = B.Partie(Classe);
  B.Membre(G::PartieDivision, partie, Separe);
  const uint32_t latin = Professeur("P3");
  Cours(G::PartieDivision, partie, latin, Matiere("LATIN"));
  Generer();
  EXPECT_EQ(RencontresDe(Separe, latin).size(), 2u);
  EXPECT_TRUE(RencontresDe(Ensemble, latin).empty());
}

// --- responsibles -------------------------------------------------------------------------------------

TEST_F(ServiceRencontre, SeparatingCopiesTheFirstsMeetingsForTheSecondAndJoiningGathersThem) {
  const uint32_t r1 = Responsable1(Ensemble), r2 = Responsable2(Ensemble);
  const uint32_t commune = Rencontre(Ensemble, P1, 500, 10, {r1, r2});
  S()->SeparerResponsablesDElevePourSession(Ensemble, Session);
  const TCardinalDynArray rencontres = RencontresDe(Ensemble, P1);
  ASSERT_EQ(rencontres.size(), 2u);
  EXPECT_EQ(ResponsablesDe(commune), TCardinalDynArray{r1});
  const uint32_t copie = rencontres[0] == commune ? rencontres[1] : rencontres[0];
  EXPECT_EQ(ResponsablesDe(copie), TCardinalDynArray{r2});
  EXPECT_EQ(R(copie).Place, PlaceRencontreAucune) << "the copy is unplaced";
  EXPECT_EQ(R(copie).Etat, E::APoser);

  S()->ReunirResponsablesDElevePourSession(Ensemble, Session);
  EXPECT_EQ(RencontresDe(Ensemble, P1), TCardinalDynArray{commune});
  EXPECT_EQ(ResponsablesDe(commune), (TCardinalDynArray{r1, r2}));
  EXPECT_EQ(R(commune).Place, 500u) << "the second responsible is free at its place";
}

// Joined to a placed meeting while he is in another at the same minutes, the responsible takes it off its
// place (the solver's diagnostics).
TEST_F(ServiceRencontre, AResponsibleBusyAtAJoinedMeetingsPlaceUnplacesIt) {
  const uint32_t r1 = Responsable1(Ensemble), r2 = Responsable2(Ensemble);
  const uint32_t autreEleve = B.Article(*B->FEleve, [](TypeEleve& e) { e.Nom = "FRERE"; });
  Rencontre(autreEleve, P2, 505, 10, {r2});
  const uint32_t premiere = Rencontre(Ensemble, P1, 500, 10, {r1});
  S()->ReunirResponsablesDElevePourSession(Ensemble, Session);
  EXPECT_EQ(ResponsablesDe(premiere), (TCardinalDynArray{r1, r2}));
  EXPECT_EQ(R(premiere).Etat, E::APoser);
  EXPECT_EQ(R(premiere).Place, PlaceRencontreAucune);
}

TEST_F(ServiceRencontre, TheLastResponsibleDetachedDeletesTheMeetingWhoeverHeIs) {
  const uint32_t r1 = Responsable1(Ensemble), r2 = Responsable2(Ensemble);
  const uint32_t deux = Rencontre(Ensemble, P1, 500, 10, {r1, r2});
  const uint32_t une = Rencontre(Ensemble, P2, 520, 10, {r1});
  S()->SupprimerOuDetacherResponsable(deux, r2);
  EXPECT_EQ(ResponsablesDe(deux), TCardinalDynArray{r1});
  S()->SupprimerOuDetacherResponsable(une, r2);
  EXPECT_FALSE(B->FRencontre->Existe(une)) << "its only responsible is not the one given";
  EXPECT_THROW(S()->SupprimerOuDetacherResponsable(deux, 9999), EExceptionArticleInexistant);
}

TEST_F(ServiceRencontre, ACopyIsUnplacedWithoutResponsibles) {
  const uint32_t source = Rencontre(Ensemble, P1, 500, 15, {Responsable1(Ensemble)});
  uint32_t copie = 0;
  S()->Dupliquer(source, copie);
  EXPECT_NE(R(copie).Ident, R(source).Ident);
  EXPECT_EQ(R(copie).Duree, 15u);
  EXPECT_EQ(R(copie).Place, PlaceRencontreAucune);
  EXPECT_EQ(R(copie).MeilleurePlace, PlaceRencontreAucune);
  EXPECT_EQ(R(copie).Etat, E::APoser);
  EXPECT_TRUE(ResponsablesDe(copie).empty());
}

TEST_F(ServiceRencontre, ASessionsRefreshKeepsAHandMadeMeetingOfATeacherWhoNoLongerTeachesThePupil) {
  const uint32_t ancien = Professeur("ANCIEN");
  const uint32_t main = Rencontre(Ensemble, ancien, 500, 10, {Responsable1(Ensemble)});
  S()->ModifierCreationManuelleDe(main, true);
  Rencontre(Separe, ancien, 520, 10, {Responsable1(Separe)});
  S()->ActualiserDeSession(Session);
  EXPECT_EQ(RencontresDe(Ensemble, ancien), TCardinalDynArray{main});
  // The generation that follows may reuse the deleted meeting's number: the meeting is looked for by its
  // pupil and teacher.
  EXPECT_TRUE(RencontresDe(Separe, ancien).empty());
  EXPECT_EQ(RencontresDe(Ensemble, P1).size(), 1u) << "the invited class generated";
}

// --- places -------------------------------------------------------------------------------------------

// The session starting 30 minutes earlier: a meeting at 500 moves to 470 and stays; one at 505 would then
// run across 8:00 and is unplaced; one brought onto its teacher's unavailable minutes too.
TEST_F(ServiceRencontre, AStartMovedBackThirtyMinutesMovesTheMeetingsAndUnplacesThoseThatNoLongerFit) {
  const uint32_t reste = Rencontre(Ensemble, P1, 500, 10, {Responsable1(Ensemble)});
  const uint32_t cheval = Rencontre(Separe, P2, 505, 10, {Responsable1(Separe)});
  const uint32_t indisponible = Rencontre(Separe, P1, 600, 10, {Responsable2(Separe)});
  const uint32_t nonPlacee = Rencontre(Ensemble, P2, PlaceRencontreAucune, 10, {Responsable2(Ensemble)}, E::APoser);
  B.Article(*B->FDisponibiliteRencontre, [&](TypeDisponibiliteRencontre& d) {
    d.NumeroSessionRencontre = Session;
    d.GenreElement = TypeGenreRencontre::GR_Professeur;
    d.NumeroElement = P1;
    for (uint32_t m = 570; m < 580; ++m) AffecterMinuteIndisponible(d.Indisponibilites, m, true);
  });
  S()->RecalerPlaceApresModifDebutSession(Session, 7 * 60 - 30);
  EXPECT_EQ(R(reste).Place, 470u);
  EXPECT_EQ(R(reste).Etat, E::Pose);
  for (uint32_t r : {cheval, indisponible}) {
    EXPECT_EQ(R(r).Place, PlaceRencontreAucune) << r;
    EXPECT_EQ(R(r).Etat, E::APoser) << r;
  }
  EXPECT_EQ(R(nonPlacee).Place, PlaceRencontreAucune);
  EXPECT_EQ(B->FSessionRencontre->Get(Session).DebutSession, 7u * 60) << "the session's start is the caller's";
}

TEST_F(ServiceRencontre, MeetingsOutsideTheSessionAreUnplacedAndAllOfThemOnRequest) {
  const uint32_t dedans = Rencontre(Ensemble, P1, 500, 10, {Responsable1(Ensemble)});
  const uint32_t apres = Rencontre(Ensemble, P2, 12 * 60 - 5, 10, {Responsable1(Ensemble)});
  S()->DepositionnerHorsSession(Session);
  EXPECT_EQ(R(dedans).Place, 500u);
  EXPECT_EQ(R(apres).Place, PlaceRencontreAucune);
  S()->DepositionnerSession(Session);
  EXPECT_EQ(R(dedans).Place, PlaceRencontreAucune);
}

// A wish that no longer wants the meeting unplaces it; the wanted flag follows the wishes.
TEST_F(ServiceRencontre, AWishNoLongerWantingTheMeetingUnplacesIt) {
  const uint32_t rencontre = Rencontre(Ensemble, P1, 500, 10, {Responsable1(Ensemble)});
  S()->ModifierVoeuProfesseur(rencontre, V::Facultatif);
  EXPECT_TRUE(R(rencontre).EstIndispensable);
  EXPECT_EQ(R(rencontre).Place, 500u);
  S()->ModifierVoeuEleve(rencontre, V::Facultatif);
  EXPECT_FALSE(R(rencontre).EstIndispensable);
  EXPECT_EQ(R(rencontre).Place, PlaceRencontreAucune);
  S()->ModifierVoeuEleve(rencontre, V::Indispensable);
  EXPECT_TRUE(R(rencontre).EstIndispensable);
  EXPECT_THROW(S()->ModifierVoeuEleve(9999, V::Souhaite), EExceptionArticleInexistant);
}

// --- fields and deletion ------------------------------------------------------------------------------

TEST_F(ServiceRencontre, ADurationOutOfThreeToThirtyIsIgnoredWithoutError) {
  const uint32_t rencontre = Rencontre(Ensemble, P1, 500, 10, {});
  for (uint32_t duree : {0u, 2u, 31u, 1000u}) {
    EXPECT_NO_THROW(S()->ModifierDuree(rencontre, duree)) << duree;
    EXPECT_EQ(R(rencontre).Duree, 10u) << duree;
  }
  for (uint32_t duree : {3u, 30u}) {
    S()->ModifierDuree(rencontre, duree);
    EXPECT_EQ(R(rencontre).Duree, duree);
  }
}

TEST_F(ServiceRencontre, ACreationTakesThePupilsClassAndTheSessionsDuration) {
  uint32_t rencontre = 0;
  S()->Creer(Session, Ensemble, P2, rencontre);
  EXPECT_EQ(R(rencontre).NumeroClasse, Classe);
  EXPECT_EQ(R(rencontre).Duree, 10u);
  const uint32_t sansClasse = B.Article(*B->FEleve, [](TypeEleve& e) { e.Nom = "SANS"; });
  S()->Creer(Session, sansClasse, P2, rencontre);
  EXPECT_EQ(R(rencontre).NumeroClasse, Structure.ClasseVide);
  EXPECT_THROW(S()->Creer(9999, Ensemble, P2, rencontre), EExceptionArticleInexistant);
}

// A meeting goes with its responsibles' links and the unavailabilities given for it, which would otherwise
// keep it.
TEST_F(ServiceRencontre, ADeletionTakesTheLinksAndTheMeetingsOwnUnavailabilities) {
  const uint32_t rencontre = Rencontre(Ensemble, P1, 500, 10, {Responsable1(Ensemble), Responsable2(Ensemble)});
  const uint32_t propre = B.Article(*B->FDisponibiliteRencontre, [&](TypeDisponibiliteRencontre& d) {
    d.NumeroSessionRencontre = Session;
    d.GenreElement = TypeGenreRencontre::GR_Rencontre;
    d.NumeroElement = rencontre;
  });
  S()->Supprimer(rencontre);
  EXPECT_FALSE(B->FRencontre->Existe(rencontre));
  EXPECT_FALSE(B->FDisponibiliteRencontre->Existe(propre));
  EXPECT_EQ(Nombres(), (std::vector<uint32_t>{0, 0}));
}

TEST_F(ServiceRencontre, ItsRowDeclaresTheMeetingsSubjectsByKindOfChange) {
  const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(IServiceRencontre::IID);
  ASSERT_NE(droits, nullptr);
  EXPECT_EQ(droits->Sujet, TypeDroitQuoi::DQ_Rencontre);
  struct Cas {
    const char* Methode;
    TypeDroitQuoi Sujet;
  };
  for (const Cas& c : {Cas{"ModifierPlace", TypeDroitQuoi::DQ_Rencontre_Place},
                       Cas{"RecalerPlaceApresModifDebutSession", TypeDroitQuoi::DQ_Rencontre_Place},
                       Cas{"ModifierDureeTableau", TypeDroitQuoi::DQ_Rencontre_Duree},
                       Cas{"ModifierVoeuEleve", TypeDroitQuoi::DQ_Rencontre_DesiderataParent},
                       Cas{"ModifierVoeuProfesseurTableau", TypeDroitQuoi::DQ_Rencontre_DesiderataProfesseur},
                       Cas{"MAJDElevePourSession", TypeDroitQuoi::DQ_Rencontre}})
    EXPECT_EQ(TDroitsServices::SujetDe(*droits, c.Methode), c.Sujet) << c.Methode;
  EXPECT_EQ(TDroitsServices::ActionDe(*droits, "Dupliquer"), TypeDroitDe::DE_Creer);
  EXPECT_EQ(TDroitsServices::ActionDe(*droits, "SupprimerOuDetacherResponsableTableau"), TypeDroitDe::DE_Supprimer);
  TProxyGeneriqueServiceInvocable* proxy = ProxyGenerique(*Liste, IServiceRencontre::IID);
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(DeclarationDe(*proxy, "CreerSurModele", "ARencontre").Table, B->FRencontre);
  EXPECT_TRUE(DeclarationDe(*proxy, "CreerSurModele", "ARencontre").Article);
  EXPECT_EQ(DeclarationDe(*proxy, "SupprimerOuDetacherResponsableTableau", "ANumeroResponsable").Table,
            B->FResponsable);
  EXPECT_EQ(DeclarationDe(*proxy, "RecalerPlaceApresModifDebutSession", "ANumeroSession").Table, B->FSessionRencontre);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
