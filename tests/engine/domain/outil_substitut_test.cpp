// The week arrangements between two dates: the weeks between the dates (before and after the year), the
// substitute courses (the three statuses, not a normal course nor a council) and the manual cancellations
// of existing courses gathered with their weeks, united into what the associations hold, a key without
// a week left out, either association not wanted; their removal through the substitute interface (a
// recording double): inside the making-room lock, released also when a removal raises, a cancellation
// no longer there passed over, the failure of one lifting leaving the others done.
#include "engine/domain/outil_substitut.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/objet.h"
#include "core/tableau_indices.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/support/services_cours_essai.h"
#include "model/timetable/support/services_non_attendus_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using V = std::vector<std::string>;
using St = TypeStatutCours;
using C = TypeGenreCauseAnnulation;

// Both ends are included: S(3, 5) holds weeks 3, 4 and 5, and S(7, 7) the single week 7. In the
// recorded calls a range prints as "[5..8]" and a single week as "[8]".
TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// The recording double with the making-room lock, the courses' compaction lock, the cancellations taken
// off a domain and the removal of a substitute's weeks; a call whose line starts with `LeverSur` raises
// once noted.
class TSubstitutsEssai : public TServicesCoursEssai, public virtual TNonAttendu<IServiceAnnulationCours> {
 public:
  // The proxy set by EnregistrerAvecAnnulations points at this object, and the base belongs to the
  // fixture, which outlives a double local to a test. Clearing the proxy here keeps the base from
  // calling a destroyed object. After a plain Enregistrer the pointer is null and nothing is
  // undone.
  ~TSubstitutsEssai() override {
    if (FBaseAnnulations && FBaseAnnulations->ListeProxies())
      FBaseAnnulations->ListeProxies()->SetProxy(IServiceAnnulationCours::IID, nullptr);
  }
  // The base's course services and its cancellations.
  void EnregistrerAvecAnnulations(TBaseXi* ABase) {
    Enregistrer(ABase);
    FBaseAnnulations = ABase;
    // The cast picks the IServiceAnnulationCours part of this object, which inherits from several
    // interfaces; the proxy must receive the pointer that matches its IID.
    ABase->ListeProxies()->SetProxy(
        IServiceAnnulationCours::IID,
        NouveauProxy(IServiceAnnulationCours::IID, static_cast<IServiceAnnulationCours*>(this)));
  }
  // Hands back the canned Remplacants through the first index table and leaves the association and
  // the last table untouched. The call is noted before anything is added, so a refusal set by
  // LeverSur adds no index.
  void AjouterRemplacantsPourCours(uint32_t ACours, TypeDomaine ADomaine, TypeDeterminationRemplacement ADetermination,
                                   TMultiAssociationCardinalCardinal*, TTableauIndices* ARemplacants,
                                   TTableauIndices*) override {
    Noter("Substitut.AjouterRemplacantsPourCours " + std::to_string(ACours) + " " + ADomaine.ToString() + " " +
          std::to_string(static_cast<int>(ADetermination)));
    for (uint32_t r : Remplacants) ARemplacants->AjouterUnIndice(r);
  }
  std::vector<uint32_t> Remplacants;
  // The prefixes "Cours.", "Annulation." and "Substitut." tell which service was called. As they
  // all go into the one list Appels, a test can check the order of calls across services.
  void VerrouillerTousCompactages() override { Noter("Cours.VerrouillerTousCompactages"); }
  void DeverrouillerTousCompactages() override { Noter("Cours.DeverrouillerTousCompactages"); }
  void DesannulerSurDomaine(const TypeDomaine& ADomaine) override {
    Noter("Annulation.DesannulerSurDomaine " + ADomaine.ToString());
  }
  void VerrouillerMajAnnulationsPourFairePlace() override {
    Noter("Substitut.VerrouillerMajAnnulationsPourFairePlace");
  }
  void DeverrouillerMajAnnulationsPourFairePlace() override {
    Noter("Substitut.DeverrouillerMajAnnulationsPourFairePlace");
  }
  void EnleverDomaineDeSubstitutNumero(uint32_t ASubstitut, TypeDomaine ADomaine, uint32_t ACours) override {
    Noter("Substitut.EnleverDomaineDeSubstitutNumero " + std::to_string(ASubstitut) + " " + ADomaine.ToString() + " " +
          std::to_string(ACours));
  }
  // Records the arguments in the order course, weeks, cause kind as a number, cause number, then 1
  // or 0 for the removal of the substitutes. It answers true unless the noting raises.
  bool DesannulerCours(uint32_t ACours, TypeDomaine ADomaine, TypeGenreCauseAnnulation AGenre, uint32_t ACause,
                       bool ASupprimerSubstituts) override {
    Noter("Substitut.DesannulerCours " + std::to_string(ACours) + " " + ADomaine.ToString() + " " +
          std::to_string(static_cast<uint32_t>(AGenre)) + " " + std::to_string(ACause) + " " +
          (ASupprimerSubstituts ? "1" : "0"));
    return true;
  }
  // Empty, it refuses nothing. The match is on the start of the line, so "DesannulerCours 1" would
  // also stop course 12. The refusal is not spent by the first match: it holds until the string is
  // changed, and clearing Appels does not reset it.
  std::string LeverSur;

 protected:
  // The cancellation service is answered here and every other request goes on to the base double.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceAnnulationCours>(this, iid, obj) || TServicesCoursEssai::ObtenirInterface(iid, obj);
  }

 private:
  // Not owned; null until EnregistrerAvecAnnulations, which is what the destructor tests.
  TBaseXi* FBaseAnnulations = nullptr;
  void Noter(std::string AAppel) {
    // Decided before the push, because the next line moves the text away and leaves AAppel
    // unspecified. The rfind from position 0 only matches at the very start of the line.
    const bool lever = !LeverSur.empty() && AAppel.rfind(LeverSur, 0) == 0;
    Appels.push_back(std::move(AAppel));
    // Raised after the push, so a refused call still appears in Appels; the removal tests count on
    // seeing it there.
    if (lever) throw Exception("appel refusé par le double");
  }
};

class OutilSubstitut : public ::testing::Test {
 protected:
  // B is a shortcut to the base held by FCourante. FCourante must stay declared before B, as
  // members are initialised in declaration order.
  OutilSubstitut() : B(FCourante.B) { DefinirSemaineEtAnneeEssai(FCourante); }

  // The Monday of week w of the school year (week 1 starts on the first day).
  static TDateTime Lundi(int ASemaine) { return TEcoleEssai::PremierJour + 7.0 * (ASemaine - 1); }
  // Creates a course with only its status and weeks set, and gives back its number, which the
  // tests use as key in the associations.
  uint32_t Cours(St AStatut, const TypeDomaine& ASemaines) {
    return FCourante.Article(*B->FCours, [&](TypeCours& c) {
      c.StatutCours = AStatut;
      c.DomaineCours = ASemaines;
    });
  }
  // The course number is not checked, which lets a test record a cancellation of a course that
  // does not exist. For gcaAbsence the cause number is that of an absence; for a manual one the
  // tests pass 0 or an arbitrary number.
  uint32_t Annulation(uint32_t ACours, C ACause, uint32_t ANumeroCause, const TypeDomaine& ASemaines) {
    return FCourante.Article(*B->FAnnulationCours, [&](TypeAnnulationCours& a) {
      a.NumeroCours = ACours;
      a.GenreCauseAnnulation = ACause;
      a.NumeroCauseAnnulation = ANumeroCause;
      a.DomaineAnnulation = ASemaines;
    });
  }
  // Writes the couples in the association's own order, each as key and weeks followed by a space,
  // such as "31[3..4] 32[7] ". The trailing space is part of the expected texts.
  static std::string Texte(TAssociationCardinalDomaine& AAssociation) {
    std::string texte;
    for (int32_t i = 0; i < AAssociation.NombreCouples(); ++i) {
      const uint32_t cle = AAssociation.NiemeCle(i);
      texte += std::to_string(cle) + AAssociation.GetValeur(cle).ToString() + " ";
    }
    return texte;
  }

  TBaseZyvCourante FCourante;
  TBaseXiZYV* B = nullptr;
};

TEST_F(OutilSubstitut, TheWeeksBetweenTwoDates) {
  // Lundi(3) is the first day plus 14 and Lundi(5) + 4 the first day plus 32, the Friday of week
  // 5: a week touched by the dates counts whole.
  EXPECT_EQ(TOutilSubstitut::DomaineEntreLesDates(*B, Lundi(3), Lundi(5) + 4), S(3, 5));
  // Wednesday to Thursday of the same week still gives that whole week.
  EXPECT_EQ(TOutilSubstitut::DomaineEntreLesDates(*B, Lundi(3) + 2, Lundi(3) + 3), S(3, 3));
  // A start 30 days before the first day is brought back to week 1 instead of giving an empty
  // domain.
  EXPECT_EQ(TOutilSubstitut::DomaineEntreLesDates(*B, Lundi(1) - 30, Lundi(2)), S(1, 2)) << "before the year";
  // Reversed dates are not swapped; the result is empty.
  EXPECT_TRUE(TOutilSubstitut::DomaineEntreLesDates(*B, Lundi(5), Lundi(3)).EstVide()) << "dates the wrong way";
}

TEST_F(OutilSubstitut, SubstitutesAndManualCancellationsBetweenTheDatesGathered) {
  const uint32_t normal = Cours(St::EnseignementNormal, S(1, 40));
  const uint32_t conseil = Cours(St::ConseilDeClasse, S(1, 40));
  const uint32_t remplacement = Cours(St::EnseignementRemplacement, S(4, 6));
  const uint32_t annule = Cours(St::EnseignementAnnule, S(10, 12));
  const uint32_t permanence = Cours(St::EnseignementPermanence, S(20, 30));
  const uint32_t horsDates = Cours(St::EnseignementRemplacement, S(30, 31));
  const uint32_t manuelle = Annulation(normal, C::gcaManuelle, 0, S(5, 25));
  // Same course and same weeks as the manual cancellation, so only the cause kind can keep this
  // one out.
  Annulation(normal, C::gcaAbsence, 3, S(5, 25));
  Annulation(conseil, C::gcaPourFairePlace, 0, S(5, 25));
  const uint32_t horsDatesAnnulation = Annulation(conseil, C::gcaManuelle, 0, S(40, 41));
  Annulation(999, C::gcaManuelle, 7, S(5, 6));  // of no course
  // Makes a known course and a known cancellation current, so that the checks at the end can show
  // that gathering puts both tables back where they were.
  B->FCours->AccederParNumero(conseil);
  B->FAnnulationCours->AccederParNumero(manuelle);

  TAssociationCardinalDomaine cours, annulations;
  // One key that the gathering will meet again and one it will not. Weeks 1 to 2 must survive
  // beside the new ones, and key 77 must stay as it is: the call adds to the associations and does
  // not clear them.
  cours.SetValeur(remplacement, S(1, 2));
  cours.SetValeur(77, S(50, 50));
  // The dates cover weeks 5 to 22 and each course keeps only its share: 4 to 6 becomes 5 to 6, 10
  // to 12 stays whole, 20 to 30 becomes 20 to 22, and 30 to 31 leaves nothing.
  TOutilSubstitut::AjouterCoursDeSubstitutionEtAnnulationsEntreLesDates(*B, &cours, &annulations, Lundi(5),
                                                                        Lundi(22) + 4);
  EXPECT_EQ(Texte(cours), std::to_string(remplacement) + "[1..2,5..6] " + std::to_string(annule) + "[10..12] " +
                              std::to_string(permanence) + "[20..22] 77[50] ")
      << "united into what was there, the substitute out of the dates left out";
  EXPECT_EQ(Texte(annulations), std::to_string(manuelle) + "[5..22] ")
      << "the manual cancellation of an existing course only";
  EXPECT_FALSE(cours.CleEstPresente(horsDates));
  EXPECT_FALSE(annulations.CleEstPresente(horsDatesAnnulation));
  EXPECT_EQ(B->FCours->NumArticleCourant(), conseil);
  EXPECT_EQ(B->FAnnulationCours->NumArticleCourant(), manuelle);

  TAssociationCardinalDomaine seules;
  // A null association skips the courses without disturbing the cancellations. With weeks 1 to 44
  // the cancellation on 40 to 41 now comes in, while the one of course 999 still does not.
  TOutilSubstitut::AjouterCoursDeSubstitutionEtAnnulationsEntreLesDates(*B, nullptr, &seules, Lundi(1), Lundi(44));
  EXPECT_EQ(Texte(seules), std::to_string(manuelle) + "[5..25] " + std::to_string(horsDatesAnnulation) + "[40..41] ");
}

TEST_F(OutilSubstitut, RemovalInsideTheMakingRoomLock) {
  const uint32_t normal = Cours(St::EnseignementNormal, S(1, 40));
  const uint32_t autre = Cours(St::EnseignementNormal, S(1, 40));
  const uint32_t a1 = Annulation(normal, C::gcaManuelle, 2, S(5, 8));
  const uint32_t a2 = Annulation(autre, C::gcaManuelle, 0, S(5, 8));
  TAssociationCardinalDomaine cours, annulations;
  cours.SetValeur(31, S(3, 4));
  cours.SetValeur(32, S(7, 7));
  // Narrower than the recorded cancellation, which runs from 5 to 8: the weeks lifted are those of
  // the association, as the expected "[5..6]" shows. Course, kind and cause number come from the
  // cancellation itself.
  annulations.SetValeur(a1, S(5, 6));
  annulations.SetValeur(a2, S(8, 8));
  // No cancellation has this number, so no call may appear for it.
  annulations.SetValeur(999, S(8, 8));

  TSubstitutsEssai services;
  services.Enregistrer(B);
  services.LeverSur = "Substitut.DesannulerCours " + std::to_string(normal);
  TOutilSubstitut::SupprimerCoursDeSubstitutionEtAnnulations(*B, &cours, &annulations);
  // The 0 closing each substitute line is the course argument. In "[5..6] 2 2 1" the first 2 is
  // the kind gcaManuelle, the second the cause number given to a1, and the 1 asks for the
  // substitutes to be removed too; a2 has cause 0, hence "2 0 1".
  EXPECT_EQ(services.Appels, (V{"Substitut.VerrouillerMajAnnulationsPourFairePlace",
                                "Substitut.EnleverDomaineDeSubstitutNumero 31 [3..4] 0",
                                "Substitut.EnleverDomaineDeSubstitutNumero 32 [7] 0",
                                "Substitut.DesannulerCours " + std::to_string(normal) + " [5..6] 2 2 1",
                                "Substitut.DesannulerCours " + std::to_string(autre) + " [8] 2 0 1",
                                "Substitut.DeverrouillerMajAnnulationsPourFairePlace"}))
      << "the first lifting raised, the second was made; the missing cancellation passed over";

  services.Appels.clear();
  // Now the refusal falls on the removal of a substitute's weeks. Unlike a failed lifting, which
  // is absorbed, this one reaches the caller, and the lock must still be released on the way out.
  // The null association also shows that cancellations may be left out.
  services.LeverSur = "Substitut.EnleverDomaineDeSubstitutNumero 32";
  EXPECT_THROW(TOutilSubstitut::SupprimerCoursDeSubstitutionEtAnnulations(*B, &cours, nullptr), Exception);
  EXPECT_EQ(services.Appels.back(), "Substitut.DeverrouillerMajAnnulationsPourFairePlace") << "unlocked all the same";
}

TEST_F(OutilSubstitut, NoWeekBetweenTheDatesRemovesNothing) {
  const uint32_t normal = Cours(St::EnseignementNormal, S(1, 40));
  Cours(St::EnseignementRemplacement, S(4, 6));
  Annulation(normal, C::gcaManuelle, 0, S(5, 8));
  TSubstitutsEssai services;
  services.Enregistrer(B);
  // The substitute on weeks 4 to 6 and the cancellation on 5 to 8 both miss weeks 20 to 22. The
  // lock is taken and released even so, with nothing between.
  TOutilSubstitut::SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(*B, Lundi(20), Lundi(22) + 4);
  EXPECT_EQ(services.Appels, (V{"Substitut.VerrouillerMajAnnulationsPourFairePlace",
                                "Substitut.DeverrouillerMajAnnulationsPourFairePlace"}));
}

TEST_F(OutilSubstitut, TemporaryArrangementsOfADomainWithdrawnInsideBothLocks) {
  const uint32_t remplacement = Cours(St::EnseignementRemplacement, S(4, 6));
  Cours(St::EnseignementRemplacement, S(30, 31));
  const uint32_t permanence = Cours(St::EnseignementPermanence, S(6, 9));
  TSubstitutsEssai services;
  // Lifting over a whole domain goes through the cancellation service, so this test needs that
  // proxy as well as the course services.
  services.EnregistrerAvecAnnulations(B);
  TOutilSubstitut::SupprimerTousLesAmenagementsTemporairesSurDomaine(*B, S(5, 8));
  // Serves twice: as an expected line, and further down as the call to refuse. The weeks sent are
  // the whole requested domain 5 to 8, not the part shared with the course's 4 to 6.
  const std::string premier = "Substitut.EnleverDomaineDeSubstitutNumero " + std::to_string(remplacement) + " [5..8] 0";
  // The making-room lock is the outer one and the compaction lock the inner one, released in
  // reverse order. Cancellations are lifted before the substitutes go, and the substitute of weeks
  // 30 to 31 is never named.
  EXPECT_EQ(services.Appels,
            (V{"Substitut.VerrouillerMajAnnulationsPourFairePlace", "Cours.VerrouillerTousCompactages",
               "Annulation.DesannulerSurDomaine [5..8]", premier,
               "Substitut.EnleverDomaineDeSubstitutNumero " + std::to_string(permanence) + " [5..8] 0",
               "Cours.DeverrouillerTousCompactages", "Substitut.DeverrouillerMajAnnulationsPourFairePlace"}));

  // One refusal strikes in the middle of the substitutes, the other at the earlier lifting; either
  // way both locks must be released, the inner one first.
  for (const std::string& refus : {premier, std::string("Annulation.DesannulerSurDomaine")}) {
    services.Appels.clear();
    services.LeverSur = refus;
    EXPECT_THROW(TOutilSubstitut::SupprimerTousLesAmenagementsTemporairesSurDomaine(*B, S(5, 8)), Exception) << refus;
    // Stops the test here if fewer than two calls were noted, since size() - 2 would otherwise
    // wrap round and index out of bounds.
    ASSERT_GE(services.Appels.size(), 2u);
    EXPECT_EQ(services.Appels[services.Appels.size() - 2], "Cours.DeverrouillerTousCompactages") << refus;
    EXPECT_EQ(services.Appels.back(), "Substitut.DeverrouillerMajAnnulationsPourFairePlace") << refus;
  }
}

// A teacher T whose absence accompanies that of a class K (same reason, of the accompanying status, T
// associated with K's absence), another teacher U absent for the same reason; a course cancelled by
// those absences on weeks 1 to 4 and by hand on week 5.
class OutilSubstitutCauses : public OutilSubstitut {
 protected:
  // The order matters: Absence copies Motif and the resource number into the record, and the
  // relation needs AbsK, so each must exist before it is used.
  OutilSubstitutCauses() {
    Motif = FCourante.Article(*B->FMotifAbsenceRessource, [](TypeMotifAbsenceRessource& m) {
      // The accompanying status is set for teachers only; it is what lets an absence of T be
      // linked to that of the class.
      m.StatutMotif[TypeGenreRessource::Professeur] = TypeStatutMotif::Accompagnateur;
    });
    T = FCourante.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "T"; });
    U = FCourante.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "U"; });
    K = FCourante.Article(*B->FClasse, [](TypeClasse& c) { c.Nom = "K"; });
    // Places 0 to 100 enclose the class's 10 to 20. T and U get identical absences, so the
    // relation below is all that sets them apart.
    AbsT = Absence(TypeGenreRessource::Professeur, T, 0, 100);
    AbsU = Absence(TypeGenreRessource::Professeur, U, 0, 100);
    AbsK = Absence(TypeGenreRessource::Classe, K, 10, 20);
    FCourante.Article(*B->FRelationAbsenceProf, [&](TypeRelationAbsenceProf& r) {
      r.NumeroAbsence = AbsK;
      r.NumeroProf = T;
    });
    Normal = Cours(St::EnseignementNormal, S(1, 40));
  }
  // Reads the member Motif, which must already be set; otherwise the absence would carry reason 0.
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin) {
    return FCourante.Article(*B->FAbsenceRessource, [&](TypeAbsenceRessource& a) {
      a.GenreRessource = AGenre;
      a.NumeroRessource = ARessource;
      a.NumeroMotif = Motif;
      a.PlaceDebut = ADebut;
      a.PlaceFin = AFin;
    });
  }
  uint32_t Motif = 0, T = 0, U = 0, K = 0, AbsT = 0, AbsU = 0, AbsK = 0, Normal = 0;
};

TEST_F(OutilSubstitutCauses, TheCausesACourseDoesNotTakePlaceForAResource) {
  using CR = TypeCauseAnnulationSelonRessource;
  // Builds the expected set; an empty list gives the empty set, meaning no cause at all.
  const auto ensemble = [](std::initializer_list<CR> ACauses) {
    TypeCausesAnnulationSelonRessource e;
    for (CR c : ACauses) e.Inclure(c);
    return e;
  };
  // Both absences cancel the same weeks. Seen from T, AbsT is its own and AbsK the linked one;
  // seen from K the roles are exchanged; seen from U both belong to others.
  Annulation(Normal, C::gcaAbsence, AbsT, S(1, 4));
  Annulation(Normal, C::gcaAbsence, AbsK, S(1, 4));
  struct TCas {
    const char* Quoi;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    TypeDomaine Domaine;
    TypeCausesAnnulationSelonRessource Attendu;
  };
  const TCas cas[] = {
      {"the teacher: own absence, accompanying the class's", TypeGenreRessource::Professeur, T, S(1, 4),
       ensemble({CR::casrAbsencePropre, CR::casrAbsenceLiee})},
      {"the class: own absence, accompanied by the teacher's", TypeGenreRessource::Classe, K, S(1, 4),
       ensemble({CR::casrAbsencePropre, CR::casrAbsenceLiee})},
      {"another teacher: other resources' absences", TypeGenreRessource::Professeur, U, S(1, 4),
       ensemble({CR::casrAbsenceAutre})},
      {"a domain outside the cancellations", TypeGenreRessource::Professeur, T, S(20, 30), ensemble({})},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(TOutilSubstitut::CauseAnnulationCoursNumeroPourRessourceNumeroDuGenre(*B, Normal, c.Genre, c.Ressource,
                                                                                    c.Domaine),
              c.Attendu)
        << c.Quoi;

  // Asked on weeks 5 to 10, the absences of weeks 1 to 4 no longer count, so the manual cause
  // stands alone.
  Annulation(Normal, C::gcaManuelle, 0, S(5, 5));
  EXPECT_EQ(TOutilSubstitut::CauseAnnulationCoursNumeroPourRessourceNumeroDuGenre(
                *B, Normal, TypeGenreRessource::Professeur, T, S(5, 10)),
            ensemble({CR::casrAutres}))
      << "a cancellation by hand";
  // Adds a third absence on weeks 1 to 2. For the class this gives own (AbsK), linked (AbsT) and
  // other (AbsU); the manual cancellation of week 5 lies outside 1 to 4 and adds nothing.
  Annulation(Normal, C::gcaAbsence, AbsU, S(1, 2));
  EXPECT_EQ(TOutilSubstitut::CauseAnnulationCoursNumeroPourRessourceNumeroDuGenre(
                *B, Normal, TypeGenreRessource::Classe, K, S(1, 4)),
            ensemble({CR::casrAbsencePropre, CR::casrAbsenceLiee, CR::casrAbsenceAutre}))
      << "a teacher's absence not associated with the class's";
}

TEST_F(OutilSubstitutCauses, TheCancellationsOfACourseWalked) {
  const uint32_t a1 = Annulation(Normal, C::gcaAbsence, AbsT, S(1, 4));
  // Belongs to another course and is made current below: it must not be visited, yet must be
  // current again after the walk.
  const uint32_t autre = Annulation(Cours(St::EnseignementNormal, S(1, 4)), C::gcaManuelle, 0, S(2, 2));
  const uint32_t a2 = Annulation(Normal, C::gcaManuelle, 0, S(5, 6));
  B->FAnnulationCours->AccederParNumero(autre);
  std::vector<uint32_t> vues;
  // Answering false asks the walk to go on; the walk itself answers false when no call returned
  // true.
  const auto noter = [&] {
    vues.push_back(B->FAnnulationCours->NumArticleCourant());
    return false;
  };
  EXPECT_FALSE(TOutilSubstitut::ParcourirAnnulationsDuCours(*B, Normal, noter));
  // The manual one comes first although it was created last, so the order is not that of creation.
  EXPECT_EQ(vues, (std::vector<uint32_t>{a2, a1})) << "the course's own by cause kind, each made current";
  EXPECT_EQ(B->FAnnulationCours->NumArticleCourant(), autre) << "the current one put back";
  vues.clear();
  EXPECT_TRUE(TOutilSubstitut::ParcourirAnnulationsDuCours(*B, Normal, [&] {
    vues.push_back(B->FAnnulationCours->NumArticleCourant());
    return true;
  }));
  EXPECT_EQ(vues, (std::vector<uint32_t>{a2})) << "stopped at the first that answers true";
}

TEST_F(OutilSubstitutCauses, CancelledByAbsencesWeekByWeek) {
  Annulation(Normal, C::gcaAbsence, AbsT, S(1, 4));
  Annulation(Normal, C::gcaManuelle, 0, S(5, 6));
  EXPECT_TRUE(TOutilSubstitut::LeCoursNumeroEstAnnuleParDesAbsencesSurLeDomaine(*B, Normal, TypeDomaine()))
      << "an empty domain counts as cancelled";
  EXPECT_TRUE(TOutilSubstitut::LeCoursNumeroEstAnnuleParDesAbsencesSurLeDomaine(*B, Normal, S(2, 4)));
  // Each week of the domain must be cancelled by an absence: week 4 is, week 5 is not, and one gap
  // is enough to answer false.
  EXPECT_FALSE(TOutilSubstitut::LeCoursNumeroEstAnnuleParDesAbsencesSurLeDomaine(*B, Normal, S(4, 5)))
      << "week 5 is cancelled by hand only";
  TypeStatutsMotif accompagnateurs, administratifs;
  accompagnateurs.Inclure(TypeStatutMotif::Accompagnateur);
  administratifs.Inclure(TypeStatutMotif::Administratif);
  // Here one week is enough: week 4 falls under the absence of T, whose reason has the
  // accompanying status for teachers.
  EXPECT_TRUE(TOutilSubstitut::LeCoursNumeroEstAnnuleParDesAbsencesDeStatutsSurAuMoinsUnSemaineDuDomaine(
      *B, Normal, accompagnateurs, S(4, 9)));
  // The weeks do meet the absence, but its reason's status is not among those asked for.
  EXPECT_FALSE(TOutilSubstitut::LeCoursNumeroEstAnnuleParDesAbsencesDeStatutsSurAuMoinsUnSemaineDuDomaine(
      *B, Normal, administratifs, S(1, 9)));
  // Only the manual cancellation is left from week 5 on, and it carries no reason status to match.
  EXPECT_FALSE(TOutilSubstitut::LeCoursNumeroEstAnnuleParDesAbsencesDeStatutsSurAuMoinsUnSemaineDuDomaine(
      *B, Normal, accompagnateurs, S(5, 9)));
}

TEST_F(OutilSubstitut, TheReplacingTeachers) {
  const uint32_t p1 = FCourante.Article(*B->FProfesseur, [](TypeProfesseur& p) {
    p.Nom = "Durand";
    p.Prenom = "Anne";
  });
  const uint32_t p2 = FCourante.Article(*B->FProfesseur, [](TypeProfesseur& p) {
    p.Nom = "Martin";
    p.Prenom = "Paul";
  });
  TSubstitutsEssai services;
  services.Enregistrer(B);
  // Given in the reverse of creation order, while the text expected below starts with p1.
  services.Remplacants = {p2, p1};
  TTableauIndices remplacants;
  // A leftover index, to show that the table is emptied even when the course number is 0.
  remplacants.AjouterUnIndice(99);
  EXPECT_FALSE(TOutilSubstitut::RemplirTableauRemplacantsPourCoursNumeroSurDomaine(*B, &remplacants, 0, S(1, 5), true));
  EXPECT_EQ(remplacants.NombreElements(), 0) << "course 0: the set emptied";
  // Without a table to fill the answer is false and the service is not asked, as the empty list of
  // calls confirms for both refusals.
  EXPECT_FALSE(TOutilSubstitut::RemplirTableauRemplacantsPourCoursNumeroSurDomaine(*B, nullptr, 7, S(1, 5), true));
  EXPECT_TRUE(services.Appels.empty());
  // With a real course the stale content is gone, the service is asked once, and true means that
  // at least one replacing teacher was found. The last argument, true, leads to
  // drProfsNouveauxSontRemplacants.
  EXPECT_TRUE(TOutilSubstitut::RemplirTableauRemplacantsPourCoursNumeroSurDomaine(*B, &remplacants, 7, S(1, 5), true));
  EXPECT_EQ(services.Appels,
            (V{"Substitut.AjouterRemplacantsPourCours 7 [1..5] " +
               std::to_string(static_cast<int>(TypeDeterminationRemplacement::drProfsNouveauxSontRemplacants))}));
  // Each teacher is written as name, first letter of the first name and a point, joined by a comma
  // and a space; a null table gives an empty text.
  EXPECT_EQ(TOutilSubstitut::TableauRemplacantsEnChaine(*B, &remplacants), "Durand A., Martin P.");
  EXPECT_EQ(TOutilSubstitut::TableauRemplacantsEnChaine(*B, nullptr), "");
  services.Remplacants.clear();
  // A course counts as replaced only if the service names someone; with the canned list emptied
  // the answer is false.
  EXPECT_FALSE(TOutilSubstitut::LeCoursNumeroEstRemplaceSurLeDomaine(*B, 7, S(1, 5), false));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
