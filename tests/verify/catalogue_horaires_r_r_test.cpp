// The checks of the timetable tables from the course-resource relations to the subject-MEF relations:
// their lists in the tree's verifiers, every reference row broken in one article, the genre tables (the
// five resources, the families' elements, the groups' components, the national groups, values beyond
// their enumerations), the relations of a council course skipped by the filtered checks only, the weeks
// of the calendar periods, the duplicates by genre and occurrences, the subject-MEF relations' mothers,
// durations and forecast services, and the single checks.
#include "verify/catalogue_horaires_r_r.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/support/services_cours_essai.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "verify/support/base_horaires_essai.h"
#include "verify/support/chargement_version_essai.h"

namespace nv {
namespace NV_FICHIER {

using L = std::vector<std::string>;
using G = TypeGenreRessource;

// Builders of courses, resources and relations for the tests below. The defaults make a sound row,
// a normal simple course open over all weeks with no calendar, so a test names only the point it
// wants to be different.
struct CatalogueHorairesRR : test::BaseHorairesEssai {
  // The reserved articles come first among the members. The tests use their numbers as expected
  // values, such as the empty alternation that replaces a broken one, and as the neutral weighting
  // of the relations they build.
  test::TArticlesReserves R = test::EnregistrerArticlesReserves(B());
  uint32_t Annee = AnneeComplete();

  uint32_t Cours(TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0,
                 const TypeDomaine& APotentiel = TypeDomaine::DomainePlein(), uint32_t ACalendrier = 0) {
    // The course is created with its kinship and father, then read back and rewritten with the
    // status, the potential weeks and the calendar. The row is changed as a whole, so what the
    // creation set is kept.
    const uint32_t c = Base.Cours(AParente, APere);
    TypeCours cours = B().FCours->Get(c);
    cours.StatutCours = AStatut;
    cours.DomainePotentiel = APotentiel;
    cours.NumeroCalendrier = ACalendrier;
    B().FCours->ModifierArticle(c, cours);
    return c;
  }
  uint32_t Relation(uint32_t ACours, G AGenre, uint32_t ARessource,
                    const TypeDomaine& ASemaines = TypeDomaine::DomainePlein()) {
    return Base.Relation(ACours, AGenre, ARessource, ASemaines);
  }
  // A teacher or a room of that many occurrences.
  uint32_t Prof(uint32_t AOccurrences) {
    const uint32_t n = F.Creer("TXiProfesseur", true);
    TypeProfesseur p = B().FProfesseur->Get(n);
    p.NombreDoccurences = AOccurrences;
    B().FProfesseur->ModifierArticle(n, p);
    return n;
  }
  uint32_t Salle(uint32_t AOccurrences) {
    const uint32_t n = F.Creer("TXiSalle", true);
    TypeSalle s = B().FSalle->Get(n);
    s.NombreDOccurences = AOccurrences;
    B().FSalle->ModifierArticle(n, s);
    return n;
  }
  template <class C>
  L Un(TXiClientServeur_* ATable, uint32_t ANumero, TypeOptionsVerification AOptions) {
    // Only check C runs on the article, so the lines of the table's other checks never mix with
    // the expected ones. Verifier, used elsewhere in these tests, runs over a whole table instead.
    return Seul(Creer<C>(nullptr), ATable, ANumero, AOptions);
  }
  std::string StdRCR(const std::string& ATexte, uint32_t ANumero) {
    return Std(ATexte, "TXiRelationCoursRessource", ANumero);
  }
};

TEST_F(CatalogueHorairesRR, ListesDansLOrdreDesVerifications) {
  // The position in each list counts. One test below relies on it when it expects the broken
  // alternation of a relation to be reported before its overflowing weeks.
  const std::map<TXiClientServeur_*, L> attendus = {
      {B().FRelationCoursRessource,
       {"NumeroCours", "TVerificateurRessourceDeRelationCoursRessource", "NumeroAlternance", "NumeroPonderation",
        "NumeroMatiere", "NumeroProfesseurProprietaire",
        "TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation",
        "TVerificateurComposantesGroupeDeRelation", "TVerificateurClasseDePartieDeRelation",
        "TVerificateurCoursFilsDeRelation", "TVerificateurPeriodeDomaineDeRelation",
        "TVerificateurDebordementDomaineDeRelation", "TVerificateurDoublonDeRelation",
        "TVerificateurDomainePartielDeRelationCoursRessource"}},
      {B().FRelationCoursServiceGEP, {"TVerificateurCoursZyvDeRelationCoursServiceGEP", "NumeroServiceGEP"}},
      {B().FRelationCoursSubstitut,
       {"NumeroCoursNormal", "NumeroCoursSubstitut", "TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut",
        "TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut"}},
      {B().FRelationDisciplineStructurePRV, {"NumeroStructure", "NumeroDiscipline"}},
      {B().FRelationDivisionMEFGEP, {"NumeroDivision", "NumeroMEF"}},
      {B().FRelationFamille, {"TVerificateurElementDeRelationFamille", "NumeroFamille", "NumeroSousFamille"}},
      {B().FRelationGroupeComposante,
       {"NumeroGroupe", "TVerificateurComposanteDeRelationGroupeComposante",
        "TVerificateurGenreComposanteDeRelationGroupeComposante"}},
      {B().FRelationGroupeDivisionGEP, {"NumeroDivision", "TVerificateurGroupeGEPDeRelationGroupeDivisionGEP"}},
      {B().FRelationGroupeEleveGEP, {"NumeroEleveGEP", "NumeroGroupeGEP"}},
      {B().FRelationMatiereEleve, {"NumeroMatiere", "NumeroEleve"}},
      {B().FRelationMatiereEleveGEP, {"NumeroEleveGEP", "NumeroMatiereGEP"}},
      {B().FRelationMatiereMEF,
       {"NumeroRelationMere", "NumeroMatiere", "NumeroMEF", "NumeroPonderation", "NumeroDiscipline",
        "TVerificateurParenteRelationMatiereMEF", "TVerificateurDureesRelationMatiereMEF",
        "TVerificateurCoherenceRelationStructureMatiereMEF",
        "TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF"}},
  };
  for (const auto& [table, checks] : attendus) {
    // The table pointer is asserted before it is used for the trace and the lists, so a table
    // missing from the base ends the test with a failure instead of a crash.
    ASSERT_NE(table, nullptr);
    SCOPED_TRACE(table->ClassName());
    EXPECT_EQ(Checks(table), checks);
  }
  // The three checks without the filter, every other one with the table's.
  for (const TVerificationArticle* check :
       Arbre->GetVerificateurTable(B().FRelationCoursRessource)->VerificationsArticles()) {
    const std::string nom = check->ClassName();
    const bool sansFiltre = nom == "TVerificateurPeriodeDomaineDeRelation" ||
                            nom == "TVerificateurDebordementDomaineDeRelation" ||
                            nom == "TVerificateurDoublonDeRelation";
    // Two booleans are compared, so the test fails in both directions: a filter set on one of the
    // three named checks, or missing from any other check of this table.
    EXPECT_EQ(check->IgnorerVerificationArticle() == nullptr, sansFiltre) << nom;
  }
}

TEST_F(CatalogueHorairesRR, ReferencesCasseesUneLigneEtLaValeurOuLaSuppression) {
  // The count equals the plain reference fields in the lists above: 5 for course-resource, 1 for
  // the GEP service, 2 each for substitutes, disciplines, divisions and families (14 so far), 1
  // each for components and group-divisions (16), 2 each for the three pupil tables (22), and 5
  // for subject-MEF, 27 in all.
  EXPECT_EQ(EssayerReferencesCassees(
                {B().FRelationCoursRessource, B().FRelationCoursServiceGEP, B().FRelationCoursSubstitut,
                 B().FRelationDisciplineStructurePRV, B().FRelationDivisionMEFGEP, B().FRelationFamille,
                 B().FRelationGroupeComposante, B().FRelationGroupeDivisionGEP, B().FRelationGroupeEleveGEP,
                 B().FRelationMatiereEleve, B().FRelationMatiereEleveGEP, B().FRelationMatiereMEF}),
            27);
}

// The resource of a course-resource relation for each genre, a value beyond the enumeration naming no table.
TEST_F(CatalogueHorairesRR, RessourceDUneRelationParGenre) {
  const uint32_t cours = Cours();
  struct Cas {
    const char* Nom;
    // Kept as a raw byte, so that a value outside the enumeration can be written in the table of
    // cases and cast only when the relation is built.
    uint8_t Genre;
    uint32_t Numero;
    bool Passe;
  };
  // The last row names a teacher that does exist, so its failure can come only from the genre. The
  // row before it is the reverse: a valid genre with a number that leads to no room.
  const Cas cas[] = {
      {"teacher", 0, Prof(1), true},
      {"group", 1, Base.Groupe(), true},
      {"class", 2, Base.Classe(), true},
      {"room", 4, Salle(1), true},
      {"a class taken for a room", 4, ValeurCassee, false},
      {"beyond the enumeration", 5, Prof(1), false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = Relation(cours, static_cast<G>(c.Genre), c.Numero);
    // The table passed to Images is left out of the picture. The relation may therefore be deleted
    // while the resources, the course and all the rest must stay as they were.
    const L autres = Images({B().FRelationCoursRessource});
    const L attendu =
        c.Passe ? L{} : L{StdRCR("NumeroRessource incorrect", n), StdRCR(MsgSuppressionArticleEffectuee, n)};
    EXPECT_EQ(Un<TVerificateurRessourceDeRelationCoursRessource>(B().FRelationCoursRessource, n, Avec), attendu);
    EXPECT_EQ(B().FRelationCoursRessource->Existe(n), c.Passe);
    EXPECT_EQ(Images({B().FRelationCoursRessource}), autres);
    // Sound relations are removed by hand and faulty ones have been deleted by the check, so every
    // case starts without the relations of the one before.
    if (B().FRelationCoursRessource->Existe(n)) B().FRelationCoursRessource->DetruireArticle(n);
  }
}

// A group's component checked for classes and parts only; any other genre fails the genre's check.
TEST_F(CatalogueHorairesRR, ComposantesDeGroupeEtGroupesNationaux) {
  const uint32_t groupe = Base.Groupe(), classe = Base.Classe();
  const auto composante = [&](G AGenre, uint32_t ANumero) {
    return Article(*B().FRelationGroupeComposante, [&](TypeRelationGroupeComposante& r) {
      r.NumeroGroupe = groupe;
      r.GenreComposante = AGenre;
      r.NumeroComposante = ANumero;
    });
  };
  const uint32_t saine = composante(G::Classe, classe);
  // The sound component is verified alone first, so the two lines expected further down can come
  // only from the two rows added after it.
  EXPECT_EQ(Verifier(B().FRelationGroupeComposante, Sans), L{});
  const uint32_t partieCassee = composante(G::PartieDivision, ValeurCassee);
  // The teacher exists, so the number is not at fault: the line expected for this row is the
  // genre's, and none is expected about its number.
  const uint32_t prof = composante(G::Professeur, Prof(1));
  EXPECT_EQ(Verifier(B().FRelationGroupeComposante, Sans),
            (L{Std("NumeroComposante incorrect", "TXiRelationGroupeComposante", partieCassee),
               Num("GenreComposante incorrecte pour le RelationGroupeComposante ", prof)}));
  EXPECT_TRUE(B().FRelationGroupeComposante->Existe(saine));

  using GR = TypeGenreRelationRessourceGEP;
  const uint32_t division = F.Creer("TXiDivisionGEP"), groupeGEP = F.Creer("TXiGroupeGEP");
  const auto lien = [&](uint8_t AGenre, uint32_t AGroupe) {
    return Article(*B().FRelationGroupeDivisionGEP, [&](TypeRelationGroupeDivisionGEP& r) {
      r.GenreRelationRessourceGEP = static_cast<GR>(AGenre);
      r.NumeroGroupe = AGroupe;
      r.NumeroDivision = division;
    });
  };
  lien(1, groupeGEP);
  // With genre 0 the number given is a division's, and the group check lets it pass. Only genre 1
  // makes the number be looked up as a group, as the broken row just below shows.
  lien(0, division);
  lien(2, ValeurCassee);  // beyond the two genres: passes
  const uint32_t pasUnGroupe = lien(1, ValeurCassee);
  EXPECT_EQ(Verifier(B().FRelationGroupeDivisionGEP, Sans),
            L{Num("GroupeGEP incorrect pour la RelationGroupeDivisionGEP ", pasUnGroupe)});
}

// FamAucun names no table and passes; a value beyond the enumeration names none and fails.
TEST_F(CatalogueHorairesRR, ElementDeFamilleParGenre) {
  using GF = TypeGenreFamille;
  const uint32_t famille = F.Creer("TXiFamille"), sousFamille = F.Creer("TXiSousFamille");
  const uint32_t eleve = F.Creer("TXiEleve");
  const auto relation = [&](uint8_t AGenre, uint32_t AElement) {
    return Article(*B().FRelationFamille, [&](TypeRelationFamille& r) {
      r.GenreFamille = static_cast<GF>(AGenre);
      r.NumeroElement = AElement;
      r.NumeroFamille = famille;
      r.NumeroSousFamille = sousFamille;
    });
  };
  // The number is broken on purpose. As this genre names no table, there is nowhere to look it up,
  // and the row must not be reported.
  relation(static_cast<uint8_t>(GF::FamAucun), ValeurCassee);
  relation(static_cast<uint8_t>(GF::FamEleve), eleve);
  // Written below the kernel's checks, as an old file can carry it.
  test::TEnregistrementEssai e = F.Nouveau("TXiRelationFamille");
  auto* r = static_cast<TypeRelationFamille*>(e.Contenu());
  r->GenreFamille = static_cast<GF>(9);
  // A pupil that exists, so the single line expected can be due only to the genre, which is beyond
  // the enumeration.
  r->NumeroElement = eleve;
  // The number is taken by hand as the counter plus one and written into the record before the row
  // is added. The counter is then moved up to it; left behind, it could hand the same number to
  // the next article created.
  const uint32_t ident = e.Table().CompteurIdent() + 1;
  e.Table().SetIdent_(e.Contenu(), ident);
  const uint32_t au_dela = e.Table().CreerArticle_Untyped(e.Contenu());
  e.Table().SetCompteurIdent(ident);
  EXPECT_EQ(Verifier(B().FRelationFamille, Sans), L{Std("NumeroElement incorrect", "TXiRelationFamille", au_dela)});
}

// The relations of a council course escape the filtered checks (a missing alternation) but not the
// overflow of the course's weeks, which is trimmed; the same relation of a normal course is reported.
TEST_F(CatalogueHorairesRR, CoursDeConseilSauteParLesSeulesVerificationsFiltrees) {
  for (const TypeStatutCours statut : {TypeStatutCours::ConseilDeClasse, TypeStatutCours::EnseignementNormal}) {
    SCOPED_TRACE(static_cast<int>(statut));
    // The course may be held in weeks 1 to 10 while its relation will claim 1 to 20. Both statuses
    // must end with 1 to 10, the weeks the two have in common.
    const uint32_t cours = Cours(statut, TypeParenteCours::CoursSimple, 0, Semaines(1, 10));
    const uint32_t n = Casse("TXiRelationCoursRessource", {{"NumeroCours", cours}, {"NumeroAlternance", ValeurCassee}});
    TypeRelationCoursRessource r = B().FRelationCoursRessource->Get(n);
    r.DomaineRelation = Semaines(1, 20);
    B().FRelationCoursRessource->ModifierArticle(n, r);
    const L autres = Images({B().FRelationCoursRessource});
    const L lignes = Verifier(B().FRelationCoursRessource, Avec);
    if (statut == TypeStatutCours::ConseilDeClasse) {
      EXPECT_EQ(lignes, (L{StdRCR("DomaineRelation dépasse le domaine potentiel", n),
                           StdRCR(MsgModificationArticleEffectuee, n)}));
      // The broken number is still there after a verification with correction. That is the proof
      // that the filtered check did not run at all, rather than ran without reporting.
      EXPECT_EQ(B().FRelationCoursRessource->Get(n).NumeroAlternance, ValeurCassee);
    } else {
      // Only the first line is fixed for the normal course. The others depend on the further
      // checks that run on it, so the test asks for at least two lines and stops before indexing
      // if there are fewer.
      ASSERT_GE(lignes.size(), 2u);
      EXPECT_EQ(lignes[0], StdRCR("NumeroAlternance incorrect", n));
      EXPECT_EQ(B().FRelationCoursRessource->Get(n).NumeroAlternance, R.AlternanceVide);
    }
    EXPECT_EQ(B().FRelationCoursRessource->Get(n).DomaineRelation, Semaines(1, 10));
    EXPECT_EQ(Images({B().FRelationCoursRessource}), autres);
    // The whole table is verified on each turn, so the relation of the first status must not
    // remain to add its lines to the second.
    B().FRelationCoursRessource->DetruireArticle(n);
  }
}

// A relation of a normal course takes the weeks of the calendar periods its weeks touch.
TEST_F(CatalogueHorairesRR, SemainesDesPeriodesDuCalendrier) {
  // The three periods follow one another without a gap, 1 to 6, 7 to 12 and 13 to 52, so every
  // week used in the loop falls in exactly one of them.
  const uint32_t calendrier = Calendrier("Cal");
  Relier(R.AlternanceVide, Periode("P1", Semaines(1, 6)), calendrier);
  Relier(R.AlternanceVide, Periode("P2", Semaines(7, 12)), calendrier);
  Relier(R.AlternanceVide, Periode("P3", Semaines(13, 52)), calendrier);
  const uint32_t cours = Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, 0,
                               TypeDomaine::DomainePlein(), calendrier);
  struct Cas {
    int Debut, Fin, DebutAttendu, FinAttendue;
  };
  // Weeks 3 to 4 touch only the first period and become 1 to 6. Weeks 6 to 7 straddle two periods
  // and become 1 to 12. Weeks 8 to 12 lack only week 7 and become 7 to 12. Weeks 1 to 6 already
  // make a whole period and are not reported.
  for (const Cas& c : {Cas{3, 4, 1, 6}, Cas{6, 7, 1, 12}, Cas{1, 6, 1, 6}, Cas{8, 12, 7, 12}}) {
    SCOPED_TRACE(std::to_string(c.Debut) + "-" + std::to_string(c.Fin));
    const uint32_t n = Relation(cours, G::Professeur, Prof(1), Semaines(c.Debut, c.Fin));
    const bool complete = c.Debut == c.DebutAttendu && c.Fin == c.FinAttendue;
    EXPECT_EQ(Un<TVerificateurPeriodeDomaineDeRelation>(B().FRelationCoursRessource, n, Sans),
              complete ? L{} : L{StdRCR("DomaineRelation pas sur une période complète", n)});
    // Read between the two runs, to show that the one without correction reported the weeks but
    // left them as given.
    EXPECT_EQ(B().FRelationCoursRessource->Get(n).DomaineRelation, Semaines(c.Debut, c.Fin));
    EXPECT_EQ(Un<TVerificateurPeriodeDomaineDeRelation>(B().FRelationCoursRessource, n, Avec),
              (complete ? L{}
                        : L{StdRCR("DomaineRelation pas sur une période complète", n),
                            StdRCR(MsgModificationArticleEffectuee, n)}));
    EXPECT_EQ(B().FRelationCoursRessource->Get(n).DomaineRelation, Semaines(c.DebutAttendu, c.FinAttendue));
  }
  // Weeks that no period of the calendar touches are left as they are, not emptied.
  const uint32_t court = Calendrier("Court");
  Relier(R.AlternanceVide, Periode("P4", Semaines(1, 6)), court);
  Relier(R.AlternanceVide, Periode("P5", Semaines(7, 12)), court);
  const uint32_t n = Relation(
      Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, 0, TypeDomaine::DomainePlein(), court),
      G::Professeur, Prof(1), Semaines(20, 21));
  EXPECT_EQ(Un<TVerificateurPeriodeDomaineDeRelation>(B().FRelationCoursRessource, n, Avec), L{});
  EXPECT_EQ(B().FRelationCoursRessource->Get(n).DomaineRelation, Semaines(20, 21));
}

// Two relations of one course to one resource: the first verified is reported unless it is a teacher or a
// room of several occurrences; a child's room goes to the father that lacks it, else it is deleted.
TEST_F(CatalogueHorairesRR, DoublonsParGenreEtOccurrences) {
  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t Ressource;
    TypeParenteCours Parente;
    bool PereLaTient;
    // What must become of the first relation of the pair: kept in silence, deleted, or moved to
    // the father course.
    enum { Passe, Supprime, DeplaceAuPere } Issue;
  };
  // One room serves three of the cases. Every turn creates new courses, and duplicates are looked
  // for within one course, so the cases do not disturb one another.
  const uint32_t salle = Salle(1);
  const Cas cas[] = {
      {"teacher of one occurrence", G::Professeur, Prof(1), TypeParenteCours::CoursSimple, false, Cas::Supprime},
      {"teacher of two occurrences", G::Professeur, Prof(2), TypeParenteCours::CoursSimple, false, Cas::Passe},
      {"room of three occurrences", G::Salle, Salle(3), TypeParenteCours::CoursSimple, false, Cas::Passe},
      {"room of one occurrence", G::Salle, salle, TypeParenteCours::CoursSimple, false, Cas::Supprime},
      {"group", G::Groupe, Base.Groupe(), TypeParenteCours::CoursSimple, false, Cas::Supprime},
      {"class", G::Classe, Base.Classe(), TypeParenteCours::CoursSimple, false, Cas::Supprime},
      {"a child's room, the father without it", G::Salle, salle, TypeParenteCours::CoursFils, false,
       Cas::DeplaceAuPere},
      {"a child's room the father holds", G::Salle, salle, TypeParenteCours::CoursFils, true, Cas::Supprime},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t pere = Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
    const uint32_t cours = c.Parente == TypeParenteCours::CoursFils
                               ? Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere)
                               : Cours();
    // Only this relation separates the last two cases. When the father already has the room,
    // moving the child's relation would merely make the duplicate over again on the father, so it
    // is deleted instead.
    if (c.PereLaTient) Relation(pere, c.Genre, c.Ressource);
    const uint32_t premiere = Relation(cours, c.Genre, c.Ressource);
    // The second relation is verified while the first still exists and reports nothing. A pair
    // therefore gives one line, not two, and a correction can never remove both.
    const uint32_t seconde = Relation(cours, c.Genre, c.Ressource);
    // The last of the two has none after it.
    EXPECT_EQ(Un<TVerificateurDoublonDeRelation>(B().FRelationCoursRessource, seconde, Avec), L{});
    if (c.Issue == Cas::Passe) {
      EXPECT_EQ(Un<TVerificateurDoublonDeRelation>(B().FRelationCoursRessource, premiere, Avec), L{});
      continue;
    }
    EXPECT_EQ(Un<TVerificateurDoublonDeRelation>(B().FRelationCoursRessource, premiere, Sans),
              L{StdRCR("Doublon", premiere)});
    const L autres = Images({B().FRelationCoursRessource});
    const L lignes = Un<TVerificateurDoublonDeRelation>(B().FRelationCoursRessource, premiere, Avec);
    if (c.Issue == Cas::DeplaceAuPere) {
      EXPECT_EQ(lignes, (L{StdRCR("Doublon", premiere), StdRCR(MsgModificationArticleEffectuee, premiere)}));
      // The relation keeps its number and changes course. The child still has the room through the
      // second relation, and the father now has it through this one.
      EXPECT_EQ(B().FRelationCoursRessource->Get(premiere).NumeroCours, pere);
    } else {
      EXPECT_EQ(lignes, (L{StdRCR("Doublon", premiere), StdRCR(MsgSuppressionArticleEffectuee, premiere)}));
      EXPECT_FALSE(B().FRelationCoursRessource->Existe(premiere));
    }
    EXPECT_TRUE(B().FRelationCoursRessource->Existe(seconde));
    EXPECT_EQ(Images({B().FRelationCoursRessource}), autres);
  }
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(Sans, false));
  // The pairs of the cases that pass are still in the base: a teacher of two occurrences and a
  // room of three. The single check must accept them, and the group linked twice below is what
  // turns its answer to false.
  EXPECT_TRUE(VerifierDoublonsRelationsCoursRessource(B(), options.get()));
  const uint32_t cours = Cours(), groupe = Base.Groupe();
  Relation(cours, G::Groupe, groupe);
  Relation(cours, G::Groupe, groupe);
  EXPECT_FALSE(VerifierDoublonsRelationsCoursRessource(B(), options.get()));
}

// A sound base: every check of the twelve tables passes, and a verification with correction changes
// nothing.
TEST_F(CatalogueHorairesRR, BaseSaineLaisseeTelleQuelle) {
  const uint32_t cours = Cours(), classe = Base.Classe(), groupe = Base.Groupe();
  // The group's component is the class that is also put in the course below. Without that class
  // the group would be incomplete, and the base would not be sound.
  Base.Composante(groupe, G::Classe, classe);
  Relation(cours, G::Professeur, Prof(1));
  Relation(cours, G::Classe, classe);
  Relation(cours, G::Groupe, groupe);
  Relation(cours, G::Salle, Salle(1));
  const uint32_t pere = Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  const uint32_t fils = Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  Relation(pere, G::Classe, classe);
  Relation(fils, G::Professeur, Prof(1));
  const std::vector<TXiClientServeur_*> tables = {
      B().FRelationCoursRessource,         B().FRelationCoursServiceGEP,   B().FRelationCoursSubstitut,
      B().FRelationDisciplineStructurePRV, B().FRelationDivisionMEFGEP,    B().FRelationFamille,
      B().FRelationGroupeComposante,       B().FRelationGroupeDivisionGEP, B().FRelationGroupeEleveGEP,
      B().FRelationMatiereEleve,           B().FRelationMatiereEleveGEP,   B().FRelationMatiereMEF};
  // Taken before the twelve verifications and compared after the last. It catches a row changed in
  // silence, which the empty lists of lines alone would miss.
  const L avant = Images();
  for (TXiClientServeur_* table : tables) {
    SCOPED_TRACE(table->ClassName());
    EXPECT_EQ(Verifier(table, Avec), L{});
  }
  EXPECT_EQ(Images(), avant);
}

// A group's components must be in the course, a part's class standing for the part; a part beside its
// class is deleted; a child's relation loses its weighting and alternation; a father's or child's
// relation on part of the course's weeks is reported only.
TEST_F(CatalogueHorairesRR, RessourcesDuCours) {
  // The part belongs to the class, and the group is made of both. A course that holds only the
  // group and the class must thus count as complete, the class answering for itself and for its
  // part.
  const uint32_t classe = Base.Classe(), partie = Base.Partie(classe), groupe = Base.Groupe();
  Base.Composante(groupe, G::PartieDivision, partie);
  Base.Composante(groupe, G::Classe, classe);
  using V = TVerificateurComposantesGroupeDeRelation;
  const std::string incomplet = "Le cours contient un groupe mais pas toutes ses composantes";
  const uint32_t avecClasse = Cours();
  Relation(avecClasse, G::Classe, classe);
  const uint32_t g1 = Relation(avecClasse, G::Groupe, groupe);
  EXPECT_EQ(Un<V>(B().FRelationCoursRessource, g1, Avec), L{});
  // This course holds neither the class nor the part, so its group is incomplete and its relation
  // is deleted. The course serves again below as one where the part stands without its class.
  const uint32_t sansRien = Cours();
  const uint32_t g2 = Relation(sansRien, G::Groupe, groupe);
  EXPECT_EQ(Un<V>(B().FRelationCoursRessource, g2, Avec),
            (L{StdRCR(incomplet, g2), StdRCR(MsgSuppressionArticleEffectuee, g2)}));
  EXPECT_FALSE(B().FRelationCoursRessource->Existe(g2));

  // The part beside its class.
  const uint32_t p1 = Relation(avecClasse, G::PartieDivision, partie);
  EXPECT_EQ(Un<TVerificateurClasseDePartieDeRelation>(B().FRelationCoursRessource, p1, Sans),
            L{StdRCR("Le cours contient en même temps une partie de classe et sa classe", p1)});
  const uint32_t p2 = Relation(sansRien, G::PartieDivision, partie);
  EXPECT_EQ(Un<TVerificateurClasseDePartieDeRelation>(B().FRelationCoursRessource, p2, Sans), L{});

  // A child's precisions.
  const uint32_t pere = Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  const uint32_t fils = Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  const uint32_t ponderee = Relation(fils, G::Professeur, Prof(1));
  // This copy is read before the correction and keeps the weighting and the alternation after they
  // are removed from the row. It is used again below to give a simple course the very same
  // details.
  TypeRelationCoursRessource r = B().FRelationCoursRessource->Get(ponderee);
  r.NumeroPonderation = R.PonderationNeutre;
  r.NumeroAlternance = Alternance("Q1");
  B().FRelationCoursRessource->ModifierArticle(ponderee, r);
  EXPECT_EQ(Un<TVerificateurCoursFilsDeRelation>(B().FRelationCoursRessource, ponderee, Avec),
            (L{StdRCR("Une relation cours d'un cours fils ne peut pas porter des précisions d'alternance et de "
                      "pondérations",
                      ponderee),
               StdRCR(MsgModificationArticleEffectuee, ponderee)}));
  // The two details are not cleared in the same way: the weighting goes back to 0, while the
  // alternation takes the number of the reserved empty one.
  EXPECT_EQ(B().FRelationCoursRessource->Get(ponderee).NumeroPonderation, 0u);
  EXPECT_EQ(B().FRelationCoursRessource->Get(ponderee).NumeroAlternance, R.AlternanceVide);
  // The same precisions on a simple course's relation pass.
  r.NumeroCours = avecClasse;
  const uint32_t simple = B().FRelationCoursRessource->CreerArticle(r);
  EXPECT_EQ(Un<TVerificateurCoursFilsDeRelation>(B().FRelationCoursRessource, simple, Avec), L{});

  // Part of a father's weeks: reported, not changed.
  const uint32_t partielle = Relation(pere, G::Salle, Salle(1), Semaines(1, 5));
  const L autres = Images();
  using D = TVerificateurDomainePartielDeRelationCoursRessource;
  EXPECT_EQ(Un<D>(B().FRelationCoursRessource, partielle, Avec),
            L{StdRCR("Cours père ou fils avec ressources partielles", partielle)});
  EXPECT_EQ(Images(), autres);
  EXPECT_EQ(Un<D>(B().FRelationCoursRessource, Relation(avecClasse, G::Salle, Salle(1), Semaines(1, 5)), Sans), L{});
}

// A substitute link needs a placed normal course, not a father, whose weeks hold the link's, and a
// substitute of a substitute status.
TEST_F(CatalogueHorairesRR, LiensDeSubstituts) {
  // Adds to the fixture's Cours the state and the weeks really held, 1 to 20. The weeks of a
  // substitute link are measured against these.
  const auto cours = [&](TypeStatutCours AStatut, TypeEtatCours AEtat, TypeParenteCours AParente) {
    const uint32_t c = Cours(AStatut, AParente);
    TypeCours x = B().FCours->Get(c);
    x.Etat = AEtat;
    x.DomaineCours = Semaines(1, 20);
    B().FCours->ModifierArticle(c, x);
    return c;
  };
  using S = TypeStatutCours;
  using E = TypeEtatCours;
  using P = TypeParenteCours;
  const uint32_t normal = cours(S::EnseignementNormal, E::Pose, P::CoursSimple);
  const uint32_t remplacement = cours(S::EnseignementRemplacement, E::Pose, P::CoursSimple);
  struct Cas {
    const char* Nom;
    uint32_t Normal, Substitut;
    TypeDomaine Semaines;
    const char* Message;
  };
  // Weeks 2 to 3 lie within 1 to 20 and pass, while 19 to 21 fail on week 21 alone. The normal
  // course may be placed or imposed. The substitute may still be waiting to be placed, since the
  // second case passes in that state. Each failing case departs from the sound one in a single
  // point.
  const Cas cas[] = {
      {"sound", normal, remplacement, Semaines(2, 3), nullptr},
      {"cancelled, permanence", normal, cours(S::EnseignementPermanence, E::APoser, P::CoursSimple), Semaines(2, 3),
       nullptr},
      {"imposed", cours(S::EnseignementNormal, E::Impose, P::CoursSimple), remplacement, Semaines(2, 3), nullptr},
      {"weeks beyond the course's", normal, remplacement, Semaines(19, 21), "NumeroCoursNormal incorrect"},
      {"a course to place", cours(S::EnseignementNormal, E::APoser, P::CoursSimple), remplacement, Semaines(2, 3),
       "NumeroCoursNormal incorrect"},
      {"a father", cours(S::EnseignementNormal, E::Pose, P::CoursPere), remplacement, Semaines(2, 3),
       "NumeroCoursNormal incorrect"},
      {"a council course", cours(S::ConseilDeClasse, E::Pose, P::CoursSimple), remplacement, Semaines(2, 3),
       "NumeroCoursNormal incorrect"},
      {"a normal substitute", normal, cours(S::EnseignementNormal, E::Pose, P::CoursSimple), Semaines(2, 3),
       "NumeroCoursSubstitut incorrect"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = Article(*B().FRelationCoursSubstitut, [&](TypeRelationCoursSubstitut& l) {
      l.NumeroCoursNormal = c.Normal;
      l.NumeroCoursSubstitut = c.Substitut;
      l.Domaine = c.Semaines;
    });
    const std::string table = "TXiRelationCoursSubstitut";
    // The message doubles as the expected outcome. When it is null no line is expected and the
    // link stays; otherwise the fault and the deletion are reported and the link goes.
    EXPECT_EQ(Verifier(B().FRelationCoursSubstitut, Avec),
              (c.Message ? L{Std(c.Message, table, n), Std(MsgSuppressionArticleEffectuee, table, n)} : L{}));
    EXPECT_EQ(B().FRelationCoursSubstitut->Existe(n), !c.Message);
    // The whole table is verified on each turn, so a link that passed is removed before the next
    // case is written.
    if (B().FRelationCoursSubstitut->Existe(n)) B().FRelationCoursSubstitut->DetruireArticle(n);
  }
}

// A 14 or 15 base has its course-resource relations verified after the load: a duplicate deleted, a
// child's resource its father lacks given to the father through the course service; a 16 base not.
TEST_F(CatalogueHorairesRR, ApresChargementDUneBase14) {
  // Built before the loads, for the steps it registers have to be in place when they run. It stays
  // alive until the end of the test, so both loads find them.
  test::TEtapesVerificationsEnregistrees enregistrees;
  test::TServicesCoursEssai services;
  services.Enregistrer(X());
  // The substitutes' rows hand on without a substitute service.
  B().ListeProxies()->SetProxy(IServiceSubstitut::IID, nullptr);
  const uint32_t classe = Base.Classe(), groupe = Base.Groupe();
  const uint32_t cours = Cours();
  const uint32_t premier = Relation(cours, G::Groupe, groupe), second = Relation(cours, G::Groupe, groupe);
  const uint32_t pere = Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  const uint32_t fils = Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  Relation(fils, G::Classe, classe);
  // The 16 base is loaded first, as it must change nothing: the duplicate is still there and no
  // service has been called. The 14 load then starts from the same faulty rows.
  EXPECT_TRUE(test::ChargerAVersion(B(), Base.Rang(), test::VersionZYV(16, 0, 3, 6)));
  EXPECT_TRUE(B().FRelationCoursRessource->Existe(premier));
  EXPECT_EQ(services.Appels, L{});
  EXPECT_TRUE(test::ChargerAVersion(B(), Base.Rang(), test::VersionZYV(14, 0, 1, 20)));
  EXPECT_FALSE(B().FRelationCoursRessource->Existe(premier));
  EXPECT_TRUE(B().FRelationCoursRessource->Existe(second));
  // Exactly one call is expected. The duplicate is deleted without the course service, and only
  // the class that the father lacks goes through it.
  ASSERT_EQ(services.Appels.size(), 1u);
  // rfind with position 0 can match only at the start, so this tests a prefix: the method called,
  // then the number of the father and not of the child. The rest of the call is left free.
  EXPECT_EQ(services.Appels[0].rfind("Cours.ModifierRessource " + std::to_string(pere) + " 2 ", 0), 0u)
      << services.Appels[0];
}

// A forecast service refusing every deletion.
class TServicePrevisionnelRefusant : public TObjetInterfacable,
                                     public virtual test::TNonAttendu<IServiceServicePrevisionnel> {
 public:
  TServicePrevisionnelRefusant() : TObjetInterfacable(false) {}
  // Throwing stands for a deletion that fails while the service is present, which is not the same
  // as having no service at all. The other methods of the interface come from TNonAttendu.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    throw Exception("refus");
  }

 protected:
  // The forecast service interface is tried first, and any other request is left to the base
  // class. Without this override a caller asking for the interface by its identifier would not
  // reach the refusing object.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceServicePrevisionnel>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

struct CatalogueHorairesRRMatiereMEF : CatalogueHorairesRR {
  uint32_t Mef = F.Creer("TXiMEF");
  uint32_t Matiere = F.Creer("TXiMatiere");
  // A relation of the MEF, its own mother unless AMere is given.
  uint32_t RelationMEF(uint32_t AMere = 0, const std::function<void(TypeRelationMatiereMEF&)>& AReglage = {}) {
    const uint32_t n = Article(*B().FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMEF = Mef;
      r.NumeroMatiere = Matiere;
      r.NumeroPonderation = R.PonderationNeutre;
      r.NumeroDiscipline = 0;
      if (AReglage) AReglage(r);
    });
    TypeRelationMatiereMEF r = B().FRelationMatiereMEF->Get(n);
    r.NumeroRelationMere = AMere ? AMere : n;
    B().FRelationMatiereMEF->ModifierArticle(n, r);
    return n;
  }
  // Writes the mother-daughter link alone. RelationMEF sets only the field in the daughter, so a
  // relation that names a mother without this row counts as an orphan in the test below.
  uint32_t Lien(uint32_t AMere, uint32_t AFille) {
    return Article(*B().FRelationRelationsMatiereMEF, [&](TypeRelationRelationsMatiereMEF& l) {
      l.NumeroRelationMere = AMere;
      l.NumeroRelationFille = AFille;
    });
  }
};

// A relation with a daughter naming another mother is made its own mother, the link where it was a
// daughter deleted; one that is neither a mother nor a daughter is reported.
TEST_F(CatalogueHorairesRRMatiereMEF, RelationAvecFillesFaiteSaPropreMere) {
  // A chain of three: x is the mother of a, and a the mother of b. The fault is in the middle, as
  // a has a daughter while naming x as its mother. The relation orpheline names x as well, but no
  // link row says so.
  const uint32_t x = RelationMEF();
  const uint32_t a = RelationMEF(x);
  const uint32_t b = RelationMEF(a);
  const uint32_t lienXA = Lien(x, a), lienAB = Lien(a, b);
  const uint32_t orpheline = RelationMEF(x);
  using C = TVerificateurParenteRelationMatiereMEF;
  EXPECT_EQ(Un<C>(B().FRelationMatiereMEF, x, Sans), L{});
  EXPECT_EQ(Un<C>(B().FRelationMatiereMEF, b, Sans), L{});
  EXPECT_EQ(Un<C>(B().FRelationMatiereMEF, orpheline, Sans), L{Num("RelationMatiereMEF ni mère ni fille ", orpheline)});
  const std::string avecFilles = "RelationMatiereMEF avec filles et non mère pour la RelationMatiereMEF ";
  EXPECT_EQ(Un<C>(B().FRelationMatiereMEF, a, Sans), L{Num(avecFilles, a)});
  EXPECT_EQ(B().FRelationMatiereMEF->Get(a).NumeroRelationMere, x);
  EXPECT_EQ(Un<C>(B().FRelationMatiereMEF, a, Avec),
            (L{Num(avecFilles, a), Num("Correction RelationMere pour la RelationMatiereMEF ", a)}));
  EXPECT_EQ(B().FRelationMatiereMEF->Get(a).NumeroRelationMere, a);
  EXPECT_FALSE(B().FRelationRelationsMatiereMEF->Existe(lienXA));
  // The link from a to its own daughter must survive. Only the one that made a the daughter of x
  // is removed, so b still has a mother.
  EXPECT_TRUE(B().FRelationRelationsMatiereMEF->Existe(lienAB));
}

// Each duration at least 0 and under 3 days; the correction puts each implausible one to 0 through the
// service.
TEST_F(CatalogueHorairesRRMatiereMEF, DureesSuspectesMisesAZero) {
  using R = TypeRelationMatiereMEF;
  struct Cas {
    const char* Nom;
    // A pointer to the duration under test, so that one loop can set and read a different field of
    // the relation in each case.
    TypeDuree R::*Champ;
    double Jours;
    bool Passe;
  };
  // The bounds are tried from both sides: 3.0 fails while 2.9 passes, so the upper one is
  // excluded, and 0 passes while -0.5 fails, so the lower one is included.
  const Cas cas[] = {
      {"maximum of 3 days", &R::DureeMaximum, 3.0, false},
      {"minimum of -0.5", &R::DureeMinimum, -0.5, false},
      {"reduced of 4 days", &R::DureeReduiteEtablissement, 4.0, false},
      {"split of 2.9 days", &R::DureeDedoublee, 2.9, true},
      {"class of 0", &R::DureeClasseEtablissement, 0.0, true},
  };
  const std::string message = "Au moins une duree suspecte incorrect pour la relationMatiereMEF ";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = RelationMEF(0, [&](R& r) {
      r.DureeMinimum = TypeDuree::Create(0.1);
      r.DureeMaximum = TypeDuree::Create(0.2);
      // Written after the two plausible values, so it replaces one of them when the field under
      // test is the minimum or the maximum. All else stays plausible, and the tested field alone
      // can cause a report.
      r.*c.Champ = TypeDuree::Create(c.Jours);
    });
    using V = TVerificateurDureesRelationMatiereMEF;
    EXPECT_EQ(Un<V>(B().FRelationMatiereMEF, n, Sans), c.Passe ? L{} : L{Num(message, n)});
    EXPECT_EQ(Un<V>(B().FRelationMatiereMEF, n, Avec),
              (c.Passe ? L{} : L{Num(message, n), Num("Correction Duree pour le RelationMatiereMEF ", n)}));
    const R apres = B().FRelationMatiereMEF->Get(n);
    EXPECT_DOUBLE_EQ((apres.*c.Champ).EnJours(), c.Passe ? c.Jours : 0.0);
    // The maximum must keep its 0.2 days in every case but the one where it is itself at fault.
    // This shows that the correction resets the faulty field and not all the durations.
    EXPECT_DOUBLE_EQ(apres.DureeMaximum.EnJours(), c.Champ == &R::DureeMaximum && !c.Passe ? 0.0 : 0.2);
  }
}

// A deactivated relation loses its forecast services through the service; when they cannot be deleted,
// the second pass asks the relation's service to delete the relation, and says it could not.
TEST_F(CatalogueHorairesRRMatiereMEF, ServicesDUneRelationDesactivee) {
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(Sans, false));
  EXPECT_TRUE(VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013(B(), options.get()));
  // Makes a relation, active or not, with one forecast service linked to it, and returns both
  // numbers so that the fate of each can be followed.
  const auto relationAvecService = [&](bool ADesactivee) {
    const uint32_t n = RelationMEF(0, [&](TypeRelationMatiereMEF& r) { r.Desactivee = ADesactivee; });
    const uint32_t service = F.Creer("TXiServicePrevisionnel", true);
    Article(*B().FRelationServicePrevisionnelMatiereMEF, [&](TypeRelationServicePrevisionnelMatiereMEF& l) {
      l.NumeroServicePrev = service;
      l.NumeroRelationMatiereMEF = n;
    });
    return std::pair{n, service};
  };
  using V = TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF;
  const auto [active, serviceActif] = relationAvecService(false);
  EXPECT_EQ(Un<V>(B().FRelationMatiereMEF, active, Avec), L{});
  // A forecast service attached to an active relation is no fault. The same call answers false a
  // few lines below, once a deactivated relation has one too.
  EXPECT_TRUE(VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013(B(), options.get()));

  const std::string message =
      "Incohérence, RelationMatiereMEF avec RelationsServiceMatiereMEF (et servicePrev) pour la RelationMatiereMEF ";
  const auto [desactivee, service] = relationAvecService(true);
  EXPECT_FALSE(VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013(B(), options.get()));
  // The single check was run without correction, so the service is still there for the corrected
  // run that comes next.
  EXPECT_TRUE(B().FServicePrevisionnel->Existe(service));
  EXPECT_EQ(Un<V>(B().FRelationMatiereMEF, desactivee, Avec),
            (L{Num(message, desactivee),
               Num("Correction suppression ServicePrevisionnel et RelationsServiceMatiereMEF pour la "
                   "RelationMatiereMEF ",
                   desactivee)}));
  EXPECT_FALSE(B().FServicePrevisionnel->Existe(service));
  EXPECT_TRUE(B().FServicePrevisionnel->Existe(serviceActif));
  EXPECT_TRUE(B().FRelationMatiereMEF->Existe(desactivee));

  const auto [sansService, service2] = relationAvecService(true);
  // The first pass reports the fault and announces its correction. As nothing could be deleted,
  // the second finds the fault again and ends on the refused deletion. The same four lines serve
  // for both ways of failing tried below.
  const L echec = {Num(message, sansService),
                   Num("Correction suppression ServicePrevisionnel et RelationsServiceMatiereMEF pour la "
                       "RelationMatiereMEF ",
                       sansService),
                   Num(message, sansService),
                   "Suppression impossible pour la RelationMatiereMEF numero " + std::to_string(sansService)};
  SansServices(
      [&, &sansService = sansService] { EXPECT_EQ(Un<V>(B().FRelationMatiereMEF, sansService, Avec), echec); });
  EXPECT_TRUE(B().FServicePrevisionnel->Existe(service2));
  EXPECT_TRUE(B().FRelationMatiereMEF->Existe(sansService));

  // The forecast services refusing the deletion, the second pass asks the relation's own service.
  TServicePrevisionnelRefusant refusant;
  B().ListeProxies()->SetProxy(
      IServiceServicePrevisionnel::IID,
      test::NouveauProxy(IServiceServicePrevisionnel::IID, static_cast<IServiceServicePrevisionnel*>(&refusant)));
  // The exception thrown by the refusing service does not reach the test: the check turns it into
  // the same lines as when the services are absent.
  EXPECT_EQ(Un<V>(B().FRelationMatiereMEF, sansService, Avec), echec);
  // The relation's service refuses to delete it while its services stand.
  EXPECT_TRUE(B().FRelationMatiereMEF->Existe(sansService));
  // The refusing service is a local object, while the list of proxies belongs to the base and
  // outlives the test body. It is taken out here so that nothing can call it after it is gone.
  B().ListeProxies()->SetProxy(IServiceServicePrevisionnel::IID, nullptr);
}

// Structure links exactly when the relation must carry them: a deactivated relation's links detached, an
// active one of positive establishment durations on a MEF with a level given its structures.
TEST_F(CatalogueHorairesRRMatiereMEF, LiensDeStructure) {
  using V = TVerificateurCoherenceRelationStructureMatiereMEF;
  const uint32_t desactivee = RelationMEF(0, [](TypeRelationMatiereMEF& r) { r.Desactivee = true; });
  const uint32_t lien = Casse("TXiRelationStructureMatiereMEF", {{"NumeroRelationMatiereMEF", desactivee}});
  // The test is worth something only if the link was really created; with number 0 there would be
  // no structure link to report.
  ASSERT_NE(lien, 0u);
  const std::string avec =
      "Incohérence, RelationMatiereMEF avec RelationsStructureMatiereMEF pour la RelationMatiereMEF ";
  EXPECT_EQ(Un<V>(B().FRelationMatiereMEF, desactivee, Sans), L{Num(avec, desactivee)});
  const L lignes = Un<V>(B().FRelationMatiereMEF, desactivee, Avec);
  // Only the first two lines are fixed, the fault and its correction. More may follow, so the test
  // asks for at least two and stops before indexing a shorter list.
  ASSERT_GE(lignes.size(), 2u);
  EXPECT_EQ(lignes[0], Num(avec, desactivee));
  EXPECT_EQ(lignes[1],
            Num("Correction suppression RelationsStructureMatiereMEF pour la RelationMatiereMEF ", desactivee));
  // Without links, an active relation of no establishment duration needs none.
  EXPECT_EQ(Un<V>(B().FRelationMatiereMEF, RelationMEF(), Sans), L{});
}

}  // namespace NV_FICHIER
}  // namespace nv
