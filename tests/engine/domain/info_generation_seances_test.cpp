// The lesson-generation request of complex courses: built from solved precisions it equals records
// written by hand (partitions in class-relation order, generated parts converted, existing parts and
// resources by position, a class without solution contributing nothing, a room of a teacher leading no
// group left out) and is what the recording service receives; the lessons' groups are marked and named;
// the validation table with its message keys; the final group of a lesson (no call for one class and
// no part); both errors round-trip through the binary formatter.
#include "engine/domain/info_generation_seances.h"

#include <gtest/gtest.h>

#include <string>

#include "core/conversion_dynamique.h"
#include "core/flux.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "core/textes_traduits.h"
#include "engine/domain/precisions_cours_complexe.h"
#include "engine/domain/support/cours_complexe_essai.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_ressources.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using GAP = TypeGenreGenerationAutomatiquePartie;
using M = TypeModeRepartitionCours;
using O = TypeOperationPrecisionExclusive;

// Sets up the base shared by the three fixture tests: naming options with known values and two
// subjects. GoogleTest builds a new fixture object for each test, so courses, classes and scripted
// service answers in E do not carry over from one test to the next.
class InfoGeneration : public ::testing::Test {
 protected:
  InfoGeneration() {
    TParametresRessources* ressources = BlocParametresDeClasse<TParametresRessources>(E.B.B);
    // The options are edited in a local copy and take effect through SetNommagePartiesGenerees
    // below. Their values come back literally in the expected records: "Moities" as a partition
    // name, "dbl" as a part name, and the subject codes "FR" and "LAT" because the subject prefix
    // is on while the class prefix is off.
    TypeNommagePartie nommage = ressources->NommagePartiesGenerees();
    nommage.FPrefixerAvecClasse = false;
    nommage.FPrefixerAvecMatiere = true;
    nommage.FPrefixeStd.clear();
    nommage.FPartitionDedoublement = "Moities";
    nommage.FPartitionGarconsFilles = "Filles/Garcons";
    nommage.FPartitionUnTiersDeuxTiers = "Tiers";
    nommage.FPrefixerPartiesDblAvecClasse = false;
    nommage.FSuffixePartiesDbl = "dbl";
    ressources->SetNommagePartiesGenerees(nommage);
    Francais = E.Matiere("FR", "Francais");
    Latin = E.Matiere("LAT", "Latin");
  }
  // Creates a course on the Francais subject, then rewrites its record with the wanted period and
  // duration. The record is read into a local, so without ModifierArticle the two values would not
  // reach the table. Validation reads the course back from the base, which is why they must be
  // stored there.
  uint32_t Cours(TypeGenrePeriode APeriode, uint32_t ADuree) {
    const uint32_t cours = E.Cours(Francais);
    TypeCours c = E.B->FCours->Get(cours);
    c.Periode = APeriode;
    c.Duree = ADuree;
    E.B->FCours->ModifierArticle(cours, c);
    return cours;
  }

  TCoursComplexeEssai E;
  uint32_t Francais = 0, Latin = 0;
};

TEST_F(InfoGeneration, RequestFromSolvedPrecisionsAndItsSending) {
  const uint32_t cours = Cours(TypeGenrePeriode::SemaineAB, 2);
  const uint32_t prof0 = E.Prof(), prof1 = E.Prof(), prof2 = E.Prof();
  const uint32_t alternance = E.B.Article(*E.B->FAlternance, [](TypeAlternance& a) { a.Code = "A1"; });
  // A numerator of 2 gives a weighting record distinct from the neutral one expected for prof1, so
  // mixing up the two teachers' weightings would show.
  const uint32_t ponderation = E.B.Article(*E.B->FPonderation, [](TypePonderation& p) { p.Numerateur = 2; });
  const uint32_t rp0 = E.Relation(cours, G::Professeur, prof0, Latin, "Latinistes");
  {
    // The first teacher relation carries its own subject, alternation and weighting, while rp1 is
    // left bare. The expected teacher rows thus cover both explicit values and the fallbacks: the
    // course's subject, alternation 0 and the neutral weighting.
    TypeRelationCoursRessource r = E.B->FRelationCoursRessource->Get(rp0);
    r.NumeroAlternance = alternance;
    r.NumeroPonderation = ponderation;
    E.B->FRelationCoursRessource->ModifierArticle(rp0, r);
  }
  const uint32_t rp1 = E.Relation(cours, G::Professeur, prof1);
  const uint32_t rsec = E.Relation(cours, G::Professeur, prof2);
  const uint32_t c0 = E.B.Classe(), c1 = E.B.Classe(), c2 = E.B.Classe();
  const uint32_t rc0 = E.Relation(cours, G::Classe, c0), rc1 = E.Relation(cours, G::Classe, c1),
                 rc2 = E.Relation(cours, G::Classe, c2);
  const uint32_t gr = E.B.Groupe();
  const uint32_t rgr = E.Relation(cours, G::Groupe, gr);
  const uint32_t salle0 = E.Salle(), salle1 = E.Salle();
  const uint32_t rs0 = E.Relation(cours, G::Salle, salle0), rs1 = E.Relation(cours, G::Salle, salle1);
  const uint32_t partieC2 = E.B.Partie(c2);
  const uint32_t reutilise = E.B.Groupe();

  // Marks the third teacher's relation as secondary. Ownership of the association moves into p two
  // lines below, so it must be filled before that and not used afterwards.
  UniqueObjet<TAssociationCardinalCardinal> secondaires(Creer<TAssociationCardinalCardinal>(0u, false));
  secondaires->SetValeur(rsec, 1);
  TPrecisionsCoursComplexe p(cours, TypeDomaine::DomainePlein(), std::move(secondaires));
  // The defaults are assigned first, and the explicit choices that follow are made on top of them.
  p.AffecterPrecisionsParDefaut();
  // Removes the existing group from the second lesson group. It therefore appears among the first
  // group's pupils and not among the second's in the expected request.
  p.PreciserRRessource(rgr, 1, O::pSupprimer);
  p.PreciserRClasseADedoubler(rc1, std::vector<int32_t>{0, 1});
  p.PreciserRProfDeRSalle(rs0, rp1);
  p.PreciserRProfDeRSalle(rs1, rsec);  // a teacher leading no group
  // The reused group's number is expected in the second group's record, next to an empty name,
  // whereas the first group has the name "Latinistes" and the number 0.
  p.GroupeDePrecision(1).FGroupeReutilise = reutilise;
  // c0 shared by both (two subjects: a partition named after the course's subject, a part per subject);
  // c1 split in halves; c2 shared, an existing part for the first group, no solution for the second.
  p.CreerPartitionPartage(rc0, M::rModeRepartitionStd);
  // Halving c1 yields one partition and two parts, numbered 1 and 2, one for each of the lesson
  // groups 0 and 1 given to PreciserRClasseADedoubler.
  p.CreerPartitionDedoublement(rc1);
  // This class is solved with a part that already exists, so it adds no row to the partitions or
  // parts to create. The part is listed with the existing pupil resources instead.
  p.GroupeDePrecision(0).DejaResolueEnPartitionPartage(rc2, static_cast<int32_t>(partieC2));

  TInfoGenerationFromPrecisions info(*E.B.B, p, M::rModeRepartitionStd);
  TypeRawInfoGenerationSeances attendu;
  attendu.FNoCoursRacine = cours;
  attendu.FDomaine = TypeDomaine::DomainePlein();
  attendu.FMode = M::rModeRepartitionStd;
  attendu.FTabPartitionsACreer = {{c0, GAP::GAPAutre, "FR"}, {c1, GAP::GAPDedoublement, "Moities"}};
  // Parts are ordered by lesson group first, then by class relation: group 0 gives rows 0 and 1,
  // group 1 gives rows 2 and 3. The last field is the subject for a subject part and the half's
  // number for a split class.
  attendu.FTabPartiesACreer = {{"LAT", c0, 0, GAP::GAPMatiere, Latin},
                               {"dbl", c1, 0, GAP::GAPDedoublement, 1},
                               {"FR", c0, 0, GAP::GAPMatiere, Francais},
                               {"dbl", c1, 0, GAP::GAPDedoublement, 2}};
  attendu.FTabRessEleves = {{G::Groupe, gr}, {G::PartieDivision, partieC2}};
  // The secondary teacher prof2 has no row, and salle1, attached to that teacher, is missing too.
  // Only salle0 remains, under prof1.
  attendu.FPrecisionsProf = {{prof0, Latin, alternance, ponderation, {}},
                             {prof1, Francais, 0, E.PonderationNeutre, {salle0}}};
  // Each pair is a flag and a position: true points into FTabRessEleves, false into
  // FTabPartiesACreer. For the first group, {true, 0} is gr, {false, 0} the "LAT" part of c0,
  // {true, 1} partieC2 and {false, 1} the first half of c1. Reordering either table changes what
  // these positions designate.
  attendu.FPrecisionsGroupe = {{"Latinistes", 0, {{true, 0}, {false, 0}, {true, 1}, {false, 1}}},
                               {"", reutilise, {{false, 2}, {false, 3}}}};
  EXPECT_EQ(info.FVal, attendu);
  EXPECT_EQ(info.GetNbPartitionACreer(), 2);
  EXPECT_EQ(info.GetNbPartiesACreer(), 4);
  EXPECT_EQ(info.GetNbRessEleves(), 2);
  EXPECT_EQ(info.GetNbPrecisionsProf(), 2);
  EXPECT_EQ(info.GetNbGroupesDePrecisions(), 2);
  EXPECT_TRUE(ValiderInfoGeneration(*E.B.B, info));

  // Sent: the service receives exactly that; the lessons' groups are marked and name the groups.
  const uint32_t g0 = E.B.Groupe(), g1 = E.B.Groupe();
  // The service double will answer with these groups. They match the precision groups by position:
  // g0 names group 0 and g1 names group 1.
  E.CoursComplexe.Groupes = {g0, g1};
  E.CoursComplexe.Fils = {501, 502};
  ASSERT_TRUE(CreerSeancesDepuisInfo(*E.B.B, info, p));
  EXPECT_EQ(E.CoursComplexe.Requete, attendu);
  EXPECT_TRUE(E.B->FGroupe->Get(g0).EstExtrait);
  EXPECT_TRUE(E.B->FGroupe->Get(g1).EstExtrait);
  EXPECT_EQ(p.GroupeDePrecision(0).FNomGroupeGenere, std::string(E.B->FGroupe->Get(g0).Nom));
  EXPECT_EQ(p.GroupeDePrecision(1).FNomGroupeGenere, std::string(E.B->FGroupe->Get(g1).Nom));

  // A refusal: false, nothing named; a group that no longer exists names nothing.
  p.GroupeDePrecision(0).FNomGroupeGenere.clear();
  // The name was cleared just above, so an empty name after the refusal proves that nothing was
  // written, not that an old value survived.
  E.CoursComplexe.Accepter = false;
  EXPECT_FALSE(CreerSeancesDepuisInfo(*E.B.B, info, p));
  EXPECT_EQ(p.GroupeDePrecision(0).FNomGroupeGenere, "");
  E.CoursComplexe.Accepter = true;
  // The missing group comes first on purpose: group 1 must still take the name of g0, which shows
  // that an unknown number is skipped without shifting the positions after it.
  E.CoursComplexe.Groupes = {9999, g0};
  p.GroupeDePrecision(1).FNomGroupeGenere.clear();
  EXPECT_TRUE(CreerSeancesDepuisInfo(*E.B.B, info, p));
  EXPECT_EQ(p.GroupeDePrecision(0).FNomGroupeGenere, "");
  EXPECT_EQ(p.GroupeDePrecision(1).FNomGroupeGenere, std::string(E.B->FGroupe->Get(g0).Nom));

  // Partition kinds by name, ignoring case.
  EXPECT_EQ(GenreDeNomPartition(*E.B.B, "moities"), GAP::GAPDedoublement);
  EXPECT_EQ(GenreDeNomPartition(*E.B.B, "TIERS"), GAP::GAPUnTiersDeuxTiers);
  EXPECT_EQ(GenreDeNomPartition(*E.B.B, "filles/garcons"), GAP::GAPFillesGarcons);
  // A name that matches none of the three partition names configured by the fixture falls back to
  // GAPAutre.
  EXPECT_EQ(GenreDeNomPartition(*E.B.B, "Latin"), GAP::GAPAutre);
}

// Stands in for the translation lookup and wraps the key in angle brackets, so a message that went
// through translation can be told from a raw key or constant.
std::string Cle(const std::string& ACle) { return "<" + ACle + ">"; }

TEST_F(InfoGeneration, ValidationTable) {
  // The previous hook is kept because it must be put back before the last part of the test, which
  // relies on the ordinary lookup.
  const THookTexteTraduit precedent = InstallerHookTexteTraduit(&Cle);
  using P = TypeGenrePeriode;
  struct Cas {
    M mode;
    P periode;
    uint32_t duree;
    int profs, groupes;
    std::string attendu;  // "true", "false" or the message
  };
  // These three messages pass through the translation hook, so they are expected in brackets. The
  // Msg constants in the table are compared as they stand.
  const std::string qPourQ = Cle(CleModeQPourCoursQ), q2 = Cle(CleModeQRequiert2Groupes),
                    duree = Cle(CleDureeInsuffisantePourAlternance);
  // The rows also fix the order of the checks. With three teachers and three groups, a period
  // other than SemaineAB reports the period, not the group count; in the combined mode, three
  // groups lasting 2 report the group count before the duration. In alternation mode one teacher
  // and two groups fail with duration 1 and pass with 2, so the number of teachers alone does not
  // set the minimum.
  const Cas cas[] = {
      {M::rModeRepartitionStd, P::SemaineAB, 1, 0, 2, MsgPrecisionsIncoherentes},
      {M::rModeRepartitionStd, P::SemaineAB, 1, 2, 0, MsgPrecisionsIncoherentes},
      {M::rModeRepartitionQuelconque, P::SemaineAB, 1, 2, 2, "false"},
      {M::rModeRepartitionStd, P::SemaineA, 1, 2, 2, "true"},
      {M::rModeRepartitionQuinzaines, P::SemaineA, 2, 2, 2, qPourQ},
      {M::rModeRepartitionQuinzaines, P::SemaineB, 2, 2, 2, qPourQ},
      {M::rModeRepartitionQuinzaines, P::SemaineQ, 2, 3, 3, qPourQ},
      {M::rModeRepartitionQuinzaines, P::SemaineAB, 2, 3, 3, q2},
      {M::rModeRepartitionQuinzaines, P::SemaineAB, 1, 2, 2, "true"},
      {M::rModeRepartitionAlternance, P::SemaineAB, 1, 1, 2, duree},
      {M::rModeRepartitionAlternance, P::SemaineAB, 2, 1, 2, "true"},
      {M::rModeRepartitionAlternance, P::SemaineAB, 2, 3, 3, duree},
      {M::rModeRepartitionAlternance, P::SemaineA, 3, 3, 3, "true"},
      {M::rModeRepartitionAlternanceQuinzaines, P::SemaineB, 2, 2, 2, qPourQ},
      {M::rModeRepartitionAlternanceQuinzaines, P::SemaineAB, 2, 3, 3, q2},
      {M::rModeRepartitionAlternanceQuinzaines, P::SemaineAB, 1, 2, 2, duree},
      {M::rModeRepartitionAlternanceQuinzaines, P::SemaineAB, 2, 2, 2, "true"},
      {static_cast<M>(9), P::SemaineAB, 2, 2, 2, MsgModeRepartitionIncoherent},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(static_cast<int>(c.periode)) + " " +
                 std::to_string(c.duree) + " " + std::to_string(c.profs) + "/" + std::to_string(c.groupes));
    // The precisions are default-built: the table varies just their counts, together with the mode
    // and the course's period and duration.
    TInfoGenerationSeances info(Cours(c.periode, c.duree), TypeDomaine::DomainePlein(), c.mode, {}, {}, {},
                                TTabPrecisionProf(static_cast<size_t>(c.profs)),
                                TTabPrecisionGroupe(static_cast<size_t>(c.groupes)));
    std::string obtenu;
    try {
      // Return value and exception text are folded into one string, so a row can expect any of the
      // three outcomes with a single comparison.
      obtenu = ValiderInfoGeneration(*E.B.B, info) ? "true" : "false";
    } catch (const ERepartitionCoursComplexe& e) {
      obtenu = e.what();
    }
    EXPECT_EQ(obtenu, c.attendu);
  }
  // The course no longer exists.
  TInfoGenerationSeances disparu(9999, TypeDomaine::DomainePlein(), M::rModeRepartitionStd, {}, {}, {},
                                 TTabPrecisionProf(2), TTabPrecisionGroupe(2));
  // The inner catch checks the message and rethrows; without the rethrow, EXPECT_THROW would see
  // no exception and fail.
  EXPECT_THROW(
      {
        try {
          ValiderInfoGeneration(*E.B.B, disparu);
        } catch (const ERepartitionCoursComplexe& e) {
          EXPECT_STREQ(e.what(), MsgCoursARepartirInexistant);
          throw;
        }
      },
      ERepartitionCoursComplexe);
  // Without a text for the key, the key itself.
  InstallerHookTexteTraduit(precedent);
  TInfoGenerationSeances q(Cours(TypeGenrePeriode::SemaineA, 2), TypeDomaine::DomainePlein(),
                           M::rModeRepartitionQuinzaines, {}, {}, {}, TTabPrecisionProf(2), TTabPrecisionGroupe(2));
  try {
    ValiderInfoGeneration(*E.B.B, q);
    ADD_FAILURE() << "no exception";
  } catch (const ERepartitionCoursComplexe& e) {
    EXPECT_FALSE(std::string(e.what()).empty());
  }

  TInfoGenerationSeances vide;
  EXPECT_EQ(vide.FVal.FMode, M::rModeRepartitionQuelconque);
  EXPECT_TRUE(vide.FVal.FDomaine.EstVide());
  vide.Valider();
  EXPECT_TRUE(vide.FVal.FValide);
  // Clear must also undo the flag set by Valider, since the whole record is compared with a
  // default one.
  vide.Clear();
  EXPECT_EQ(vide.FVal, TypeRawInfoGenerationSeances{});
}

TEST_F(InfoGeneration, FinalGroupOfALesson) {
  const uint32_t pere = E.Cours(Francais);
  TypeCours c = E.B->FCours->Get(pere);
  c.Parente = TypeParenteCours::CoursPere;
  E.B->FCours->ModifierArticle(pere, c);
  const uint32_t prof0 = E.Prof(), prof1 = E.Prof();
  const uint32_t rp0 = E.Relation(pere, G::Professeur, prof0), rp1 = E.Relation(pere, G::Professeur, prof1);
  // The precisions are stored in the reverse of their group order, so a name found by storage
  // order instead of by teacher relation would be wrong. Both tuples must have the same type for
  // the braced list to compile, which holds because the literals decay to const char*.
  for (auto [relation, groupe, nom] : {std::tuple{rp1, 1, "Grec"}, std::tuple{rp0, 0, "Latin"}})
    E.B.Article(*E.B->FSaisiePrecision,
                [&, &relation = relation, &groupe = groupe, &nom = nom](TypeSaisiePrecision& s) {
                  s.NumeroRelationCoursRessource = relation;
                  s.IndiceGroupePrecision = groupe;
                  s.FormePrecision = TypeFormePrecision::fpRessourcePrimaire;
                  s.NomGroupePrecise = nom;
                });
  // Builds a child lesson of pere with one subject, one teacher, a full-year domain and the given
  // pupils, and returns its number.
  const auto seance = [&](uint32_t AMatiere, uint32_t AProf, std::initializer_list<std::pair<G, uint32_t>> AEleves) {
    const uint32_t fils = E.B.Cours(TypeParenteCours::CoursFils, pere);
    TypeCours f = E.B->FCours->Get(fils);
    f.NumeroMatiere = AMatiere;
    f.DomainePotentiel = TypeDomaine::DomainePlein();
    E.B->FCours->ModifierArticle(fils, f);
    E.Relation(fils, G::Professeur, AProf);
    for (auto [genre, numero] : AEleves) E.Relation(fils, genre, numero);
    return fils;
  };
  const uint32_t c0 = E.B.Classe(), c1 = E.B.Classe();
  const uint32_t partie = E.B.Partie(c0);
  // Two lessons of the same subject: the subject is not characteristic.
  const uint32_t deuxClasses = seance(Latin, prof1, {{G::Classe, c0}, {G::Classe, c1}});
  // This lesson's number is not kept: it is there to make Latin shared by two lessons.
  seance(Latin, prof0, {{G::Classe, c1}});
  const uint32_t unePartie = seance(Francais, prof0, {{G::PartieDivision, partie}});
  const uint32_t uneClasse = seance(E.Matiere("GRE", "Grec"), prof0, {{G::Classe, c0}});
  const uint32_t vide = E.B.Groupe(), plein = E.B.Groupe();
  E.B.Composante(plein, G::Classe, c1);
  const uint32_t groupes = seance(Francais, prof1, {{G::Groupe, vide}, {G::Groupe, plein}});

  const uint32_t final = E.B.Groupe();
  E.CoursComplexe.GroupeFinal = final;
  const TypeDomaine annee = TypeDomaine::DomainePlein();
  // One class and no part: no group needed, no call.
  EXPECT_FALSE(SeanceDemandeGroupeFinal(uneClasse, annee));
  EXPECT_EQ(ChercherGroupeFinalSeance(uneClasse, annee), 0u);
  EXPECT_TRUE(E.CoursComplexe.Appels.empty());
  // A parent course never.
  EXPECT_FALSE(SeanceDemandeGroupeFinal(pere, annee));
  // Two groups, one of them empty, and the class of the other: 1 + 1 < 2 + 1.
  EXPECT_TRUE(SeanceDemandeGroupeFinal(groupes, annee));

  EXPECT_EQ(ChercherGroupeFinalSeance(deuxClasses, annee), final);
  EXPECT_EQ(ChercherGroupeFinalSeance(unePartie, annee), final);
  // The names come from the teacher, not the lesson's subject: deuxClasses is a Latin lesson led
  // by prof1, whose precision says "Grec", and unePartie is a Francais lesson led by prof0, whose
  // precision says "Latin". The exact list also shows that the SeanceDemandeGroupeFinal checks
  // made no service call.
  EXPECT_EQ(E.CoursComplexe.Appels,
            (std::vector<std::string>{"ChercherGroupeFinalCours " + std::to_string(deuxClasses) + " Grec 0",
                                      "ChercherGroupeFinalCours " + std::to_string(unePartie) + " Latin 0"}));
  EXPECT_TRUE(E.B->FGroupe->Get(final).EstExtrait);
}

TEST(ErreursCoursComplexe, RoundTripThroughTheBinaryFormatter) {
  // Declared before any reading, since the type name found in the bytes has to lead back to the
  // right class.
  DeclarerErreursCoursComplexe();
  const ENommageRessource nommage("Nom de groupe déjà utilisé");
  const ERepartitionCoursComplexe repartition("Le cours à répartir n'existe plus.");
  struct Cas {
    const EExceptionSerialisable* erreur;
    std::string octets;
  };
  // The expected bytes are written by hand: the class name in capitals, then the message, each
  // through Compte. Renaming either class would change this format.
  const Cas cas[] = {
      {&nommage, Compte("ENOMMAGERESSOURCE") + Compte("Nom de groupe déjà utilisé")},
      {&repartition, Compte("EREPARTITIONCOURSCOMPLEXE") + Compte("Le cours à répartir n'existe plus.")},
  };
  for (const Cas& c : cas) {
    TMemoryStream flux;
    EcrireException(FormatterSur(flux).get(), *c.erreur);
    EXPECT_EQ(Hex(Octets(flux)), Hex(c.octets));
    // Reads from the hand-written bytes, not from what was just written, so matching mistakes in
    // the writer and the reader cannot cancel out.
    TStringStream lecture(c.octets);
    UniqueObjet<EExceptionSerialisable> lu = LireException(FormatterSur(lecture).get());
    ASSERT_TRUE(lu);
    // Compares addresses, so the object read must report the very same class descriptor and not
    // merely a related class.
    EXPECT_EQ(&lu->ClassType(), &c.erreur->ClassType());
    EXPECT_STREQ(lu->what(), c.erreur->what());
  }
  UniqueObjet<EExceptionSerialisable> lu;
  {
    TStringStream lecture(cas[1].octets);
    lu = LireException(FormatterSur(lecture).get());
  }
  // The stream is already destroyed here, so the exception must stand on its own. It is held
  // through a base pointer, yet Relancer has to throw the concrete type for a specific catch to
  // work.
  EXPECT_THROW(lu->Relancer(), ERepartitionCoursComplexe);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
