// The course verifiers on broken courses: the base's nine reference checks (one shape), the course
// checks reporting their lines in order and mending so that a second run is clean, the grid overrun and
// its bounded retests under a father of no length, the co-teaching flag of a course that can no longer
// be co-taught (an unplaced one asked on its potential weeks), the single-check class functions and the
// putting back of a father's children.
#include "engine/domain/verificateur_cours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chaines.h"
#include "engine/domain/internal/verificateur_cours_outils.h"
#include "engine/domain/support/services_maintenance_essai.h"
#include "engine/domain/support/services_moteur_essai.h"
#include "model/params/requetes_domaines.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using S = TypeStatutCours;
using P = TypeParenteCours;
using E = TypeEtatCours;
using G = TypeGenreRessource;

// Places in a day of the test grid, used to build absolute places: 2 * PPJ + 3 is place 3 of day
// 2, both counted from 0. It has to agree with the grid of TBaseZyvEssai, or the overrun cases
// below would no longer fall where they are meant to.
constexpr uint32_t PPJ = 10;

// Cuts the message of an error at its CR LF pairs, so that tests can compare whole reports line by
// line. No error gives an empty vector, which is how a clean run is recognised; an error with an
// empty message would give one empty line instead.
std::vector<std::string> Lignes(const IPtr<IErreur>& AErreur) {
  std::vector<std::string> lignes;
  if (!AErreur) return lignes;
  const std::string texte = AErreur->GetMessage();
  size_t debut = 0;
  while (true) {
    const size_t fin = texte.find("\r\n", debut);
    // The last line has no separator after it: a length of npos makes substr take all that
    // remains, and the loop then ends.
    lignes.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 2;
  }
  return lignes;
}

// Holds a base whose reserved articles exist, and builders whose courses pass the checks unless
// the test's own change breaks them. A test creates its courses, reads Rapport(), which asks for
// no correction, then runs Correction() and reads the report again to see whether the base was
// mended.
struct TVerificateurCoursEssai : ::testing::Test {
  TBaseZyvEssai B;
  uint32_t Matiere = 0, Ponderation = 0, Alternance = 0, Modalite = 0, Prof = 0;

  template <class TXi>
  uint32_t Nouveau(TXi* ATable) {
    // The identifier is set after InitialiserArticle and comes from the counter shared with the
    // other builders, so two articles made by this fixture do not carry the same one.
    typename TXi::TypeArticle a;
    ATable->InitialiserArticle(a);
    a.Ident = ++FIdent;
    return ATable->CreerArticle(a);
  }

  void SetUp() override {
    // The reserved articles come first because the courses built by Cours refer to their numbers.
    // A course left with a weighting of 0, for instance, is reported by the reference checks.
    const TArticlesReserves reserves = EnregistrerArticlesReserves(*B);
    Matiere = reserves.MatiereVide;
    Ponderation = reserves.PonderationNeutre;
    Alternance = reserves.AlternanceVide;
    Modalite = reserves.ModaliteCG;
    Prof = B.Professeur();
    B.Annee->SetDomainesFrequences(TypeFrequencePlace::H, TypeDomaine::DomainePlein());
  }

  // A sound normal course: simple, its own father, existing references, a teacher, unplaced.
  template <class F>
  uint32_t Cours(F AModifier, S AStatut = S::EnseignementNormal) {
    // Creation takes two writes. A simple course is its own father, and its number is known only
    // once CreerCours has returned it, so the father is filled in on the article read back.
    TypeCours c = B.NouveauCours();
    c.Ident = ++FIdent;
    c.StatutCours = AStatut;
    c.NumeroMatiere = Matiere;
    c.NumeroPonderation = Ponderation;
    c.NumeroAlternance = Alternance;
    c.NumeroModalite = Modalite;
    c.Duree = 2;
    c.Etat = E::APoser;
    // An unplaced course carries the number of places in the week, one past the last place of a
    // grid counted from 0. The tests on courses put back look for this same value.
    c.Place = B->FParametresGrille->PlacesParSemaine();
    c.Periode = TypeGenrePeriode::SemaineQ;
    c.DomainePotentiel = Conforme(TypeDomaine::DomainePlein());
    const uint32_t numero = B.CreerCours(c);
    c = B->FCours->Get(numero);
    c.NumeroCoursPere = numero;
    // The change runs after the defaults and before the second write, so it can replace any of
    // them, the father included. It receives the course's number for changes that need it.
    AModifier(c, numero);
    B->FCours->ModifierArticle(numero, c);
    // Substitutes and councils get no teacher here. Normal courses all share the same one, so a
    // child built this way has no resource that its father lacks.
    if (AStatut == S::EnseignementNormal) B.Relation(numero, G::Professeur, Prof, TypeDomaine::DomainePlein());
    return numero;
  }
  uint32_t Cours() {
    return Cours([](TypeCours&, uint32_t) {});
  }
  // Passes the weeks through the base's own request, with calendar 0, so that the courses hold the
  // weeks the checks expect rather than a raw full domain.
  TypeDomaine Conforme(const TypeDomaine& ADomaine) {
    return B->FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(ADomaine, 0);
  }
  // A placed course at a place, with the weeks it should have.
  void Placer(TypeCours& c, uint32_t APlace) {
    // Changes the structure in memory only; the caller writes it. The placed weeks are derived
    // from DomainePotentiel, so a test that alters the potential weeks must do so before calling
    // this.
    c.Etat = E::Pose;
    c.Place = APlace;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.DomaineCours = Conforme(c.DomainePotentiel) * TypeDomaine::DomainePlein();
  }
  // A father with one child at a relative place.
  std::pair<uint32_t, uint32_t> PereEtFils(uint32_t ADureePere, uint32_t APlaceFils, uint32_t ADureeFils) {
    // The child's place is relative to the start of its father, so it fits when APlaceFils +
    // ADureeFils does not exceed ADureePere: 1 + 2 in a father of 3 fits exactly, 1 + 3 in a
    // father of 2 runs over. The father is created first because the child needs its number.
    const uint32_t pere = Cours([&](TypeCours& c, uint32_t) {
      c.Parente = P::CoursPere;
      c.ModeRepartitionReel = TypeModeRepartition::Personnalise;
      c.Duree = ADureePere;
    });
    const uint32_t fils = Cours([&](TypeCours& c, uint32_t) {
      c.Parente = P::CoursFils;
      c.NumeroCoursPere = pere;
      c.Place = APlaceFils;
      c.Duree = ADureeFils;
    });
    // The link is held twice, in the child's NumeroCoursPere and in an article of the relation
    // table. Both are filled in, so that father and children can be found from either side.
    TypeRelationCours lien;
    B->FRelationCours->InitialiserArticle(lien);
    lien.Ident = ++FIdent;
    lien.NumeroCoursPere = pere;
    lien.NumeroCoursFils = fils;
    B->FRelationCours->CreerArticle(lien);
    return {pere, fils};
  }

  template <class V>
  IPtr<IErreur> Verifier(TypeOptionsVerification AOptions) {
    // A new verifier and new options serve each run, so nothing is carried over from a report to
    // the correction that follows it. The type parameter chooses between the reference checks and
    // the course checks.
    UniqueObjet<V> verificateur(Creer<V>(&*B, B->FCours, true));
    UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(AOptions, false));
    return verificateur->Verifier(options.get());
  }
  IPtr<IErreur> Rapport() { return Verifier<TVerificateurCours>({OV_AvecMessage}); }
  IPtr<IErreur> Correction() { return Verifier<TVerificateurCours>({OV_AvecCorrection, OV_AvecMessage}); }

  // Builds the line form that names its article, shared by the reference checks and by the
  // deletion message. Most course checks use texts of their own, without this suffix.
  static std::string Std(const std::string& ATexte, uint32_t ANumero) {
    return ATexte + " (Table TXiCours ArticleNumero " + std::to_string(ANumero) + ")";
  }

  uint32_t FIdent = 5000;
};

// Covers the three ordinary shapes: unplaced, placed, and a father with a child that ends exactly
// where he does (1 + 2 = 3). Both verifiers must stay silent on them, otherwise the expected lines
// of the other tests would be mixed with noise.
TEST_F(TVerificateurCoursEssai, SoundCoursesPassEveryCheck) {
  Cours();
  Cours([&](TypeCours& c, uint32_t) { Placer(c, 2 * PPJ + 3); });
  PereEtFils(3, 1, 2);
  EXPECT_EQ(Lignes(Rapport()), std::vector<std::string>{});
  EXPECT_EQ(Lignes(Verifier<TVerificateurCours_Base>({OV_AvecMessage})), std::vector<std::string>{});
}

TEST_F(TVerificateurCoursEssai, TheNineReferenceChecksReportInOrderAndMend) {
  const uint32_t libelle = Nouveau(B->FLibelleCours);
  const uint32_t casse = Cours([&](TypeCours& c, uint32_t) {
    c.NumeroLibelle = libelle;
    c.NumeroSite = 4242;
    c.NumeroPonderation = 0;
    c.NumeroCalendrier = 77;
  });
  const uint32_t orphelin = Cours([&](TypeCours& c, uint32_t) { c.NumeroCoursPere = 999; });
  // The label is deleted once the course refers to it, which leaves a number that was valid and no
  // longer is. The site 4242 and the calendar 77 stand for numbers that have had no article at
  // all.
  B->FLibelleCours->DetruireArticle(libelle);

  EXPECT_EQ(
      Lignes(Verifier<TVerificateurCours_Base>({OV_AvecMessage})),
      (std::vector<std::string>{Std("NumeroLibelle incorrect", casse), Std("NumeroSite incorrect", casse),
                                Std("NumeroPonderation incorrect", casse), Std("NumeroCalendrier incorrect", casse),
                                Std("NumeroCoursPere incorrect", orphelin)}));

  // Five faults give ten lines, two for each, although OV_AvecMessage is not passed. The last one
  // belongs to the orphan, which is deleted, whereas the other course is kept and has its fields
  // reset.
  const std::vector<std::string> corrections = Lignes(Verifier<TVerificateurCours_Base>({OV_AvecCorrection}));
  EXPECT_EQ(corrections.size(), 10u);
  EXPECT_EQ(corrections.back(), Std("Suppression article effectuée", orphelin));
  EXPECT_FALSE(B->FCours->Existe(orphelin));
  const TypeCours mende = B->FCours->Get(casse);
  EXPECT_EQ(mende.NumeroLibelle, 0u);
  EXPECT_EQ(mende.NumeroSite, 0u);
  EXPECT_EQ(mende.NumeroCalendrier, 0u);
  // The weighting goes back to the one a new course has, not to 0, since 0 is itself one of the
  // faults reported above.
  EXPECT_EQ(mende.NumeroPonderation, B.NouveauCours().NumeroPonderation);
  EXPECT_EQ(Lignes(Verifier<TVerificateurCours_Base>({OV_AvecMessage})), std::vector<std::string>{});
}

TEST_F(TVerificateurCoursEssai, BrokenCoursesGiveTheirLinesInOrderAndASecondRunIsClean) {
  const uint32_t references = Cours([&](TypeCours& c, uint32_t) {
    c.NumeroSite = 4242;
    c.NumeroModalite = 4343;
  });
  const auto [pere, fils] = PereEtFils(2, 1, 3);  // the child runs one place past its father
  // Place 7 with a length of 5 would end at 12 in a day of 10. The correction keeps the place and
  // shortens the course to 10 - 7 = 3.
  const uint32_t debordant = Cours([&](TypeCours& c, uint32_t) {
    Placer(c, 2 * PPJ + 7);
    c.Duree = 5;
  });
  // These three cannot be mended by changing a field and are deleted by the correction: a council
  // course without its council, a substitute that is not placed, and a course of no length.
  const uint32_t conseil = Cours([](TypeCours&, uint32_t) {}, S::ConseilDeClasse);
  const uint32_t substitut = Cours([](TypeCours&, uint32_t) {}, S::EnseignementRemplacement);
  const uint32_t nul = Cours([](TypeCours& c, uint32_t) { c.Duree = 0; });

  EXPECT_EQ(Lignes(Rapport()),
            (std::vector<std::string>{"NumeroSite NumeroModalite  : référencement incorrrect pour le cours numero = " +
                                          std::to_string(references),
                                      "Cours fils débordant de son père", "Cours débordant de la grille",
                                      "ConseilDeClasse inexistant", "Cours substitut non placé", "Duree 0"}));

  Correction();
  EXPECT_EQ(Lignes(Rapport()), std::vector<std::string>{});
  // 2 - 1 = 1, down from 3: the child keeps its place and loses what ran over.
  EXPECT_EQ(B->FCours->Get(fils).Duree, 1u);  // father's length less the child's place
  EXPECT_EQ(B->FCours->Get(debordant).Duree, 3u);
  EXPECT_FALSE(B->FCours->Existe(conseil));
  EXPECT_FALSE(B->FCours->Existe(substitut));
  EXPECT_FALSE(B->FCours->Existe(nul));
  EXPECT_TRUE(B->FCours->Existe(pere));
  EXPECT_EQ(B->FCours->Get(references).NumeroSite, 0u);
}

TEST_F(TVerificateurCoursEssai, ACalendarIsNeededOnceTheBaseHasOneAndTheCorrectionPicksACompatibleOne) {
  const uint32_t sansCalendrier = Cours();
  EXPECT_EQ(Lignes(Rapport()), std::vector<std::string>{}) << "no calendar at all: 0 passes";

  // As soon as calendars exist, the number 0 that passed a moment ago becomes a fault for the
  // course created before them.
  const uint32_t premier = B.Calendrier(1), deuxieme = B.Calendrier(2), dernier = B.Calendrier(3);
  const uint32_t classe = B.Classe();
  TypeClasse k = B->FClasse->Get(classe);
  k.NumeroCalendrier = deuxieme;
  B->FClasse->ModifierArticle(classe, k);
  const uint32_t compatible = Cours([&](TypeCours& c, uint32_t) { c.NumeroCalendrier = 4242; });
  // The class and a part of that same class both lead to the second calendar, so it is the
  // compatible one. Being neither the first nor the last, it cannot be picked by chance or by the
  // fallback.
  B.Relation(compatible, G::Classe, classe, TypeDomaine::DomainePlein());
  B.Relation(compatible, G::PartieDivision, B.Partie(classe), TypeDomaine::DomainePlein());
  const uint32_t valide = Cours([&](TypeCours& c, uint32_t) { c.NumeroCalendrier = premier; });
  Cours([](TypeCours& c, uint32_t) { c.NumeroCalendrier = 0; }, S::EnseignementRemplacement);

  // Keeps the calendar lines alone: the substitute is unplaced and gives a line of its own, which
  // would blur the count.
  const auto lignesCalendrier = [&] {
    std::vector<std::string> lignes;
    for (const std::string& l : Lignes(Rapport()))
      if (l == "NumeroCalendrier") lignes.push_back(l);
    return lignes;
  };
  EXPECT_EQ(lignesCalendrier(), (std::vector<std::string>{"NumeroCalendrier", "NumeroCalendrier"}))
      << "the course of calendar 0 and the one of a missing calendar; not the substitute";
  Correction();
  EXPECT_EQ(lignesCalendrier(), std::vector<std::string>{});
  EXPECT_EQ(B->FCours->Get(sansCalendrier).NumeroCalendrier, dernier) << "none compatible: the last";
  EXPECT_EQ(B->FCours->Get(compatible).NumeroCalendrier, deuxieme);
  EXPECT_EQ(B->FCours->Get(valide).NumeroCalendrier, premier);
}

TEST_F(TVerificateurCoursEssai, AChildPastAFatherShorterThanADayPutsTheChildrenBackWithOnePlace) {
  // Here the child starts at 5, beyond a father of 3, so shortening it would leave a length of 3 -
  // 5, below zero. As the father is shorter than a day, the child is kept, unplaced and with a
  // length of 1.
  const auto [pere, fils] = PereEtFils(3, 5, 1);
  Correction();
  const TypeCours c = B->FCours->Get(fils);
  EXPECT_EQ(c.Duree, 1u);
  EXPECT_EQ(c.Etat, E::APoser);
  EXPECT_EQ(c.Place, B->FParametresGrille->PlacesParSemaine());
}

TEST_F(TVerificateurCoursEssai, AChildOfAFatherOfNoLengthEndsItsRetests) {
  // The child first, so that it is verified before its father of no length is deleted.
  const uint32_t fils = Cours([&](TypeCours& c, uint32_t) {
    c.Parente = P::CoursFils;
    c.Place = 0;
    c.Duree = 1;
  });
  const uint32_t pere = Cours([&](TypeCours& c, uint32_t) {
    c.Parente = P::CoursPere;
    c.ModeRepartitionReel = TypeModeRepartition::Personnalise;
    c.Duree = 0;
  });
  // The father did not exist when the child was created, so the child was its own father until
  // this write.
  TypeCours f = B->FCours->Get(fils);
  f.NumeroCoursPere = pere;
  B->FCours->ModifierArticle(fils, f);
  TypeRelationCours lien;
  B->FRelationCours->InitialiserArticle(lien);
  lien.Ident = ++FIdent;
  lien.NumeroCoursPere = pere;
  lien.NumeroCoursFils = fils;
  B->FRelationCours->CreerArticle(lien);
  const std::vector<std::string> lignes = Lignes(Correction());
  size_t debordements = 0;
  // The comparison counts as 0 or 1, so this adds up the lines with that text.
  for (const std::string& l : lignes) debordements += l == "Cours fils débordant de son père";
  // A father of length 0 can hold no child, so the fault is found again after each correction. The
  // first check plus NbMaxCorrectionsParArticle retests give the count; without that bound the run
  // would not end.
  EXPECT_EQ(debordements, static_cast<size_t>(NbMaxCorrectionsParArticle) + 1);
  EXPECT_FALSE(B->FCours->Existe(pere));  // a course of no length is deleted
}

TEST_F(TVerificateurCoursEssai, AFatherOfAFullDayDeletesAChildPastIt) {
  // The child starts at 19 while the father covers places 0 to 9. This father fills a whole day,
  // and the outcome differs from that of a shorter one: the child is deleted, not put back.
  const auto [pere, fils] = PereEtFils(PPJ, 2 * PPJ - 1, 2);
  Correction();
  EXPECT_FALSE(B->FCours->Existe(fils));
  EXPECT_TRUE(B->FCours->Existe(pere));
}

TEST_F(TVerificateurCoursEssai, DuplicatedChildIdentifierIsReportedAndAFailedRepairSaysSo) {
  const auto [pere, fils] = PereEtFils(4, 0, 1);
  // PereEtFils would make a second father, so the brother is built by hand. The name pere comes
  // from a structured binding, which lambdas could not capture directly before C++20, hence the
  // explicit capture.
  const uint32_t frere = Cours([&, &pere = pere](TypeCours& c, uint32_t) {
    c.Parente = P::CoursFils;
    c.NumeroCoursPere = pere;
    c.Place = 1;
    c.Duree = 1;
  });
  TypeRelationCours lien;
  B->FRelationCours->InitialiserArticle(lien);
  lien.Ident = ++FIdent;
  lien.NumeroCoursPere = pere;
  lien.NumeroCoursFils = frere;
  B->FRelationCours->CreerArticle(lien);
  for (uint32_t n : {fils, frere}) {
    TypeCours c = B->FCours->Get(n);
    c.IdentifiantCours = 7;
    B->FCours->ModifierArticle(n, c);
  }
  // Both children are at fault and each line names the other one: the first comes from fils and
  // gives the number of frere, the second the reverse.
  EXPECT_EQ(Lignes(Rapport()), (std::vector<std::string>{"Frère de même identifiant (" + std::to_string(frere) + ")",
                                                         "Frère de même identifiant (" + std::to_string(fils) + ")"}));
  UniqueObjet<TOptionsVerification> options(
      Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecCorrection}, false));
  // No direct course service in this base: the repair fails, is reported, and nothing is raised.
  EXPECT_FALSE(TVerificateurCours::VerifierIdentifiantCoursFils(fils, &*B, options.get()));
  EXPECT_EQ(B->FCours->Get(fils).IdentifiantCours, 7u);
}

// The engine's doubles, with a change of resource that adds to or removes from the course's relations.
class TServicesRessourcesEssai : public TServicesMoteurEssai {
 public:
  // Not owned, and to be set before the service is called: an applied change writes its relations
  // through this base.
  TBaseZyvEssai* Essai = nullptr;
  TypeRefus ModifierRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARemplacee, uint32_t ANouvelle,
                              TypeDomaine ADomaine, TypeOptionsModifRessource) override {
    TypeRefus ARefus;
    // Records the call, and returns whether the double should go on. The text gives the course,
    // the new resource, then the replaced one, which is not the order of the parameters; the
    // expected strings below depend on it.
    const bool appliquer = Entrer("Cours.ModifierRessource " + std::to_string(ACours) + " " +
                                  std::to_string(ANouvelle) + " " + std::to_string(ARemplacee));
    // A refusal is handed back without touching the base, so the caller has to cope with a fault
    // that is still there.
    if (Reponse == TypeReponseDouble::Refuser) ARefus = Refus;
    if (!appliquer || Reponse != TypeReponseDouble::Appliquer) return ARefus;
    // A number of 0 means no resource on that side: a new one of 0 adds nothing, a replaced one of
    // 0 removes nothing. With both given, the new relation is added before the old one goes.
    if (ANouvelle != 0) Essai->Relation(ACours, AGenre, ANouvelle, ADomaine);
    auto& relations = *(*Essai)->FRelationCoursRessource;
    for (uint32_t r : relations.NumerosArticlesDeCoursNumero(ACours)) {
      const TypeRelationCoursRessource rel = relations.Get(r);
      if (ARemplacee != 0 && rel.GenreRessource == AGenre && rel.NumeroRessource == ARemplacee)
        relations.DetruireArticle(r);
    }
    return ARefus;
  }
};

TEST_F(TVerificateurCoursEssai, AChildResourceMissingFromItsFatherIsAddedToTheFather) {
  const auto [pere, fils] = PereEtFils(4, 0, 2);
  const uint32_t salle = B.Salle();
  B.Relation(fils, G::Salle, salle, TypeDomaine::DomainePlein());
  EXPECT_EQ(Lignes(Rapport()), std::vector<std::string>{"Cours fils avec ressources pas dans le père"});

  TServicesRessourcesEssai services;
  services.Essai = &B;
  services.Enregistrer(&*B);
  UniqueObjet<TOptionsVerification> correction(
      Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecCorrection}, false));
  // False says that a fault was found, even though it has just been repaired. The same call
  // returns true the second time because the room now belongs to the father as well.
  EXPECT_FALSE(TVerificateurCours::VerifierRessourcesDeCoursFils(fils, &*B, correction.get()));
  // The change is asked of the father, not of the child, and the final 0 shows that it replaces
  // nothing.
  EXPECT_EQ(services.Appels, std::vector<std::string>{"Cours.ModifierRessource " + std::to_string(pere) + " " +
                                                      std::to_string(salle) + " 0"});
  EXPECT_TRUE(TVerificateurCours::VerifierRessourcesDeCoursFils(fils, &*B, correction.get()));
}

TEST_F(TVerificateurCoursEssai, ARefusedChildResourceRepairIsReportedThenTheChildDeleted) {
  const auto [pere, fils] = PereEtFils(4, 0, 2);
  B.Relation(fils, G::Salle, B.Salle(), TypeDomaine::DomainePlein());
  TServicesRessourcesEssai services;
  services.Essai = &B;
  services.Reponse = TypeReponseDouble::Refuser;
  services.Enregistrer(&*B);
  const std::vector<std::string> lignes = Lignes(Correction());
  // The order tells the course of events: the fault, the failed repair, the same fault on the
  // retest, then the deletion of the child as the last resort. The father stays.
  EXPECT_EQ(lignes, (std::vector<std::string>{"Cours fils avec ressources pas dans le père",
                                              "Erreur à la correction TVerificateurRessourcesDeCoursFils",
                                              "Cours fils avec ressources pas dans le père",
                                              Std("Suppression article effectuée", fils)}));
  EXPECT_FALSE(B->FCours->Existe(fils));
  EXPECT_TRUE(B->FCours->Existe(pere));
  // Deleted through the direct course service, with what names it: no relation is left on a course that
  // is gone (the base could not be written again).
  EXPECT_EQ(services.Appels.back(), "CoursDirect.DoSupprimerCours " + std::to_string(fils));
  EXPECT_TRUE(B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(fils).empty());
  EXPECT_TRUE(B->FRelationCours->NumerosArticlesDeCoursFilsNumero(fils).empty());
}

TEST_F(TVerificateurCoursEssai, ADuplicatedChildIdentifierIsClearedThroughTheDirectCourseService) {
  const auto [pere, fils] = PereEtFils(4, 0, 1);
  const uint32_t frere = Cours([&, &pere = pere](TypeCours& c, uint32_t) {
    c.Parente = P::CoursFils;
    c.NumeroCoursPere = pere;
    c.Place = 1;
    c.Duree = 1;
    c.IdentifiantCours = 9;
  });
  TypeRelationCours lien;
  B->FRelationCours->InitialiserArticle(lien);
  lien.Ident = ++FIdent;
  lien.NumeroCoursPere = pere;
  lien.NumeroCoursFils = frere;
  B->FRelationCours->CreerArticle(lien);
  // PereEtFils has already written the child, so its identifier is set afterwards to match the 9
  // of its brother.
  TypeCours c = B->FCours->Get(fils);
  c.IdentifiantCours = 9;
  B->FCours->ModifierArticle(fils, c);
  TServicesMoteurEssai services;
  services.Enregistrer(&*B);
  // One line here, against two in a plain report of such a pair: once fils is cleared to 0, frere
  // has no double left when its turn comes. That is also why the service is called once.
  EXPECT_EQ(Lignes(Correction()),
            std::vector<std::string>{"Frère de même identifiant (" + std::to_string(frere) + ")"});
  EXPECT_EQ(services.Appels, std::vector<std::string>{"CoursDirect.DoModifierCours " + std::to_string(fils)});
  EXPECT_EQ(B->FCours->Get(fils).IdentifiantCours, 0u);
  EXPECT_EQ(Lignes(Rapport()), std::vector<std::string>{});
}

TEST_F(TVerificateurCoursEssai, AGroupPrecisionOfASingleTeacherNotFromGEPIsEmptied) {
  // Gives the same name to all the relations the course has at that moment, so the second teacher
  // of the other course must be added before the call for the name to be duplicated.
  const auto precision = [&](uint32_t ACours, const char* ANom) {
    for (uint32_t r : B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(ACours)) {
      TypeRelationCoursRessource relation = B->FRelationCoursRessource->Get(r);
      relation.NomGroupe = ANom;
      B->FRelationCoursRessource->ModifierArticle(r, relation);
    }
  };
  const uint32_t seul = Cours();
  precision(seul, "G1");
  const uint32_t deux = Cours();
  B.Relation(deux, G::Professeur, B.Professeur(), TypeDomaine::DomainePlein());
  precision(deux, "G2");
  EXPECT_EQ(
      Lignes(Rapport()),
      (std::vector<std::string>{"Cours à un seul prof non fils avec une précision de Groupe non issue des services GEP",
                                "Duplication de nom(s) de groupe précisé : \"G2\""}))
      << "two teachers sharing a group name are another check's";

  UniqueObjet<TOptionsVerification> correction(
      Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecCorrection}, false));
  // The second call returns true although the course with two teachers still has its names: this
  // check looks at courses with a single teacher.
  EXPECT_FALSE(TVerificateurCours::VerifierPrecisionsDeGroupeDeTousLesCours(&*B, correction.get()));
  EXPECT_TRUE(TVerificateurCours::VerifierPrecisionsDeGroupeDeTousLesCours(&*B, correction.get()));
  const TypeRelationCoursRessource relation =
      B->FRelationCoursRessource->Get(B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(seul)[0]);
  EXPECT_EQ(relation.NomGroupe.VersChaine(), "");
  EXPECT_TRUE(B->FCours->Existe(seul));
}

TEST_F(TVerificateurCoursEssai, DuplicatedGroupNamesAreListedOnceInOrderAndCleared) {
  TServicesMaintenanceEssai services;
  services.Enregistrer(&*B);
  const uint32_t cours = Cours();
  const uint32_t prof2 = B.Professeur(), prof3 = B.Professeur(), prof4 = B.Professeur();
  B.Relation(cours, G::Professeur, prof2, TypeDomaine::DomainePlein());
  B.Relation(cours, G::Professeur, prof3, TypeDomaine::DomainePlein());
  B.Relation(cours, G::Professeur, prof4, TypeDomaine::DomainePlein());
  // Handed out in turn to the four teachers, so each name is held twice and Zeta comes first. The
  // expected line lists Alpha before Zeta, each once, so the names are sorted and not given in
  // relation order.
  const char* noms[] = {"Zeta", "Alpha", "Zeta", "Alpha"};
  size_t i = 0;
  for (uint32_t r : B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(cours)) {
    TypeRelationCoursRessource relation = B->FRelationCoursRessource->Get(r);
    relation.NomGroupe = noms[i++ % 4];
    B->FRelationCoursRessource->ModifierArticle(r, relation);
  }
  // It also bears the name Zeta, but names are compared within one course. It gives the line about
  // a single teacher instead, which is why the report is filtered on its first word.
  const uint32_t unique = Cours();  // one named relation: nothing duplicated
  TypeRelationCoursRessource seule =
      B->FRelationCoursRessource->Get(B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(unique)[0]);
  seule.NomGroupe = "Zeta";
  B->FRelationCoursRessource->ModifierArticle(B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(unique)[0],
                                              seule);

  std::vector<std::string> doublons;
  for (const std::string& l : Lignes(Rapport()))
    if (l.starts_with("Duplication")) doublons.push_back(l);
  EXPECT_EQ(doublons, std::vector<std::string>{"Duplication de nom(s) de groupe précisé : \"Alpha\" \"Zeta\""});
  Correction();
  for (uint32_t r : B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(cours))
    EXPECT_EQ(B->FRelationCoursRessource->Get(r).NomGroupe.VersChaine(), "");
  for (const std::string& l : Lignes(Rapport())) EXPECT_FALSE(l.starts_with("Duplication")) << l;
  EXPECT_TRUE(B->FCours->Existe(cours));
}

TEST_F(TVerificateurCoursEssai, SingleChecksRunOnOneCourseAndPutTheCurrentArticleBack) {
  const uint32_t sain = Cours();
  const uint32_t substitut = Cours([](TypeCours&, uint32_t) {}, S::EnseignementAnnule);
  const uint32_t autreSubstitut = Cours([](TypeCours&, uint32_t) {}, S::EnseignementPermanence);
  // Makes the sound course the current article, so that the check further down can tell whether
  // verifying other courses has moved it.
  ASSERT_TRUE(B->FCours->AccederParNumero(sain));
  UniqueObjet<TOptionsVerification> rapport(
      Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecMessage}, false));
  // A course that does not exist gives false, like a fault, so the result alone does not tell the
  // two apart.
  EXPECT_FALSE(TVerificateurCours::VerifierEtatDeCoursSubstitut(4242, &*B, rapport.get()));
  EXPECT_TRUE(TVerificateurCours::VerifierEtatDeCoursSubstitut(sain, &*B, rapport.get()));
  EXPECT_FALSE(TVerificateurCours::VerifierEtatDeCoursSubstitut(substitut, &*B, rapport.get()));
  EXPECT_TRUE(B->FCours->Existe(substitut));
  EXPECT_TRUE(B->FCours->Existe(autreSubstitut));  // one course only
  EXPECT_EQ(B->FCours->NumArticleCourant(), sain);

  UniqueObjet<TOptionsVerification> correction(
      Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecCorrection}, false));
  // The form without a number goes through all the courses: with correction asked for, both
  // unplaced substitutes are deleted and the sound normal course is left alone.
  TVerificateurCours::VerifierEtatsDesCoursSubstituts(&*B, correction.get());
  EXPECT_FALSE(B->FCours->Existe(substitut));
  EXPECT_FALSE(B->FCours->Existe(autreSubstitut));
  EXPECT_TRUE(B->FCours->Existe(sain));
}

TEST_F(TVerificateurCoursEssai, ACoTeachingFlagThatCannotHoldIsReportedInItsPlaceAndCleared) {
  B.AnneeComplete();  // the courses' potential weeks: the whole year
  const uint32_t deuxiemeProf = B.Professeur();
  // Sets the flag and varies what decides whether it may stay. Two of the courses below keep it,
  // both with two teachers and no distribution mode. The others lose it, for want of a second
  // teacher or because a mode is set.
  const auto coEnseignement = [&](bool APlace, bool ADeuxProfs, TypeModeRepartition AMode) {
    const uint32_t numero = Cours([&](TypeCours& c, uint32_t) {
      if (APlace) Placer(c, 2 * PPJ + 3);
      c.CoEnseignement = true;
      c.ModeRepartition = AMode;
    });
    if (ADeuxProfs) B.Relation(numero, G::Professeur, deuxiemeProf, TypeDomaine::DomainePlein());
    return numero;
  };
  const uint32_t placeDeuxProfs = coEnseignement(true, true, TypeModeRepartition::Aucun);
  // Unplaced, no placed weeks: asked on its potential weeks, it keeps its flag.
  const uint32_t nonPlaceDeuxProfs = coEnseignement(false, true, TypeModeRepartition::Aucun);
  const uint32_t unProf = coEnseignement(true, false, TypeModeRepartition::Aucun);
  const uint32_t reparti = coEnseignement(false, true, TypeModeRepartition::Simple);
  // Its lines between those of the information bits and of the real distribution mode.
  const uint32_t trois = Cours([&](TypeCours& c, uint32_t) {
    c.CoEnseignement = true;
    c.InfosCours.Inclure(0);
    c.ModeRepartitionReel = TypeModeRepartition::Simple;
  });

  // The first two lines come from unProf and reparti, the last three from trois. The flag's line
  // falling between the other two shows that the checks of one course follow a fixed order, which
  // must be kept.
  EXPECT_EQ(Lignes(Rapport()),
            (std::vector<std::string>{"CoEnseignement", "CoEnseignement", "InfosCours (pour cours fils ou simple)",
                                      "CoEnseignement", "ModeRepartitionReel"}));
  Correction();
  EXPECT_EQ(Lignes(Rapport()), std::vector<std::string>{});
  EXPECT_TRUE(B->FCours->Get(placeDeuxProfs).CoEnseignement);
  EXPECT_TRUE(B->FCours->Get(nonPlaceDeuxProfs).CoEnseignement);
  EXPECT_FALSE(B->FCours->Get(unProf).CoEnseignement);
  EXPECT_FALSE(B->FCours->Get(reparti).CoEnseignement);
  EXPECT_FALSE(B->FCours->Get(trois).CoEnseignement);
}

TEST_F(TVerificateurCoursEssai, PuttingAFatherBackUnplacesAndWritesItsChildrenOnly) {
  const auto [pere, fils] = PereEtFils(4, 1, 2);
  // The child is marked placed by a separate write, so that its return to the unplaced state can
  // be seen in the table.
  TypeCours f = B->FCours->Get(fils);
  f.Etat = E::Pose;
  B->FCours->ModifierArticle(fils, f);
  TypeCours p = B->FCours->Get(pere);
  Placer(p, 3);
  B->FCours->ModifierArticle(pere, p);

  // Works on the caller's copy of the father and writes the children itself. Until the caller
  // writes p, the table shows a placed father with unplaced children.
  RemettreCoursAPoser(*B, p);
  EXPECT_EQ(p.Etat, E::APoser);
  EXPECT_EQ(p.Periode, TypeGenrePeriode::SemaineAB);  // AB weeks are kept
  EXPECT_EQ(B->FCours->Get(pere).Etat, E::Pose);      // the caller writes the father
  EXPECT_EQ(B->FCours->Get(fils).Etat, E::APoser);
  EXPECT_EQ(B->FCours->Get(fils).Place, B->FParametresGrille->PlacesParSemaine());
}

// The reading the checks of one course share is what a walk of the course's relations gives, read again
// as soon as the relation table changes (a relation created or deleted by a correction is seen).
TEST_F(TVerificateurCoursEssai, TheSharedReadingOfACoursesRelationsFollowsTheTable) {
  const uint32_t cours = Cours(), autre = Cours();
  TXiRelationCoursRessource& table = *B->FRelationCoursRessource;
  // The reference to compare with: a direct walk of the relation table, where returning false
  // means go on to the next one. It starts from Professeur but also meets the room added below, as
  // the count of 2 shows.
  const auto parcours = [&](uint32_t ACours) {
    std::vector<uint32_t> numeros;
    table.ParcourirRelationsDuCours(ACours, G::Professeur, 0, 1, [&](uint32_t ANumero, const auto&) {
      numeros.push_back(ANumero);
      return false;
    });
    return numeros;
  };
  verification_cours::TRelationsDuCoursLues lues;
  EXPECT_EQ(lues.De(table, cours), parcours(cours));
  ASSERT_EQ(lues.De(table, cours).size(), 1U);
  // The first course has been read twice by now, so a reading kept without regard to the table
  // would still give one relation and miss the new room.
  const uint32_t ajoutee = B.Relation(cours, G::Salle, B.Salle(), TypeDomaine::DomainePlein());
  EXPECT_EQ(lues.De(table, cours), parcours(cours));
  EXPECT_EQ(lues.De(table, cours).size(), 2U);
  // Asking for another course between two readings of the first checks that what was kept for one
  // is not returned for the other.
  EXPECT_EQ(lues.De(table, autre), parcours(autre));
  ASSERT_TRUE(table.DetruireArticle(ajoutee));
  EXPECT_EQ(lues.De(table, cours), parcours(cours));
  EXPECT_EQ(lues.De(table, cours).size(), 1U);
  uint32_t vues = 0;
  // The callback would stop the walk on a second relation. With one left it returns false, and so
  // does Parcourir, since nothing asked it to stop.
  EXPECT_FALSE(lues.Parcourir(table, cours, [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
    EXPECT_EQ(ARelation.NumeroCours, cours);
    return ++vues > 1;
  }));
  EXPECT_EQ(vues, 1U);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
