// The export diagnostics of courses on a small product base made current: one table of courses to their
// status and diagnostics, a parent combined with its children for display, the co-teaching kinds, the
// weightings, the modality that falls back to "CG", the messages, the exported child courses and the
// teachers, classes and subjects an STS-Web export uses.
#include "exchange/gep/diagnostics_export_cours.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/domain/etablissements.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv {
namespace NV_FICHIER {

using D = TypeDiagnostiqueExportCours;
using S = EnumStatutExportCours;
using G = TypeGenreRessource;

// Checks how courses are judged for an STS-Web export, with each test building its courses on one
// prepared base. The fixture sets up modalities, weightings, a class with a part, two teachers and
// three subjects so that a course made by its Cours helper with a class and a teacher is
// exportable; a test then changes one thing and expects the matching status or diagnostic. Most
// functions under test take no course number and read the current article of the course table, so
// a test must make the course current first, and several tests check that it is still current
// afterwards.
TypeDomaine Semaines(int ADebut, int AFin) {
  TypeDomaine d;
  // Both bounds are included: Semaines(10, 12) gives weeks 10, 11 and 12. A start above the end
  // gives an empty domain.
  for (int w = ADebut; w <= AFin; ++w) d.Inclure(w);
  return d;
}

// Gathers diagnostics into a set, so that an expected result can be written as a list and compared
// through Bits, whatever the order.
TypeDiagnostiquesExportCours Diags(std::initializer_list<D> ADiagnostiques) {
  TypeDiagnostiquesExportCours d;
  for (D x : ADiagnostiques) d.Inclure(x);
  return d;
}

// One resource of a course: its genre, number, weeks and subject.
struct RessourceEssai {
  G Genre;
  // Article number in the table that the genre points to: a class, a part of a class or a teacher.
  uint32_t Numero;
  TypeDomaine Domaine = TypeDomaine::DomainePlein();
  uint32_t Matiere = 0;  // 0: the course's subject
};
// A teacher's relation without a subject of its own.
constexpr uint32_t SansMatiere = 0xFFFFFFFF;

// Holds the base and the article numbers the tests refer to. The constructor makes the default
// course free of any diagnostic; changing a link or a default here therefore changes the outcome
// of many rows below.
class DiagnosticsExport : public ::testing::Test {
 protected:
  DiagnosticsExport() {
    TypeDomainesFrequences frequences{};
    frequences[0] = TypeDomaine::DomainePlein();
    // Frequency 0 covers every week; odd weeks go to 1 and even weeks to 2, so week 1 is in
    // frequency 1 and week 2 in frequency 2.
    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) frequences[w % 2 == 1 ? 1 : 2].Inclure(w);
    Base->FParametresAnnee->InitialiserFrequences(frequences, {}, true);
    const auto modaliteGEP = [&](const char* ACode, bool ACoEns) {
      Base.Article(*Base->FModaliteGEP, [&](TypeModaliteGEP& g) {
        g.Code = TypeChaineCourte2(ACode);
        g.CoEns = ACoEns;
      });
    };
    // Two GEP modalities, of which CE alone allows co-teaching. They are matched with the base's
    // own modalities by code.
    modaliteGEP("CG", false);
    modaliteGEP("CE", true);
    const auto modalite = [&](const char* ACode) {
      return Base.Article(*Base->FModalite, [&](TypeModalite& m) { m.Code = TypeChaineCourte2(ACode); });
    };
    CG = modalite("CG");
    CE = modalite("CE");
    // Has no GEP modality of the same code, which is what brings out decCoursModaliteDifferente
    // and the fall back to CG.
    XX = modalite("XX");
    Neutre = Ponderation(1, 1, false);
    // The table has to be told which weighting is the neutral one; the rate 1/1 alone is not
    // relied on here.
    Base->FPonderation->SetNumeroPonderationNeutre(Neutre);
    // Neither this weighting nor the next comes from STS-Web: 2/3 is then refused as invalid, and
    // 0/1 as zero.
    DeuxTiers = Ponderation(2, 3, false);
    Nulle = Ponderation(0, 1, false);
    Classe = Base.Article(*Base->FClasse, [](TypeClasse& c) {
      c.Nom = TypeChaineCourte16("3A");
      c.NumeroEtablissement = 1;
    });
    Partie = Base.Partie(Classe);
    const auto professeur = [&](const char* ANom) {
      return Base.Article(*Base->FProfesseur, [&](TypeProfesseur& p) { p.Nom = ANom; });
    };
    T1 = professeur("MARTIN");
    T2 = professeur("DURAND");
    // Every subject fits the class's MEF for the modality Obligatoire, through the GEP links.
    const uint32_t mefGEP = 5;
    // The number 5 joins two paths without an article of its own: the class leads to this MEF and
    // its NumeroMEFGEP, and each subject leads through its GEP subject to a relation on the same
    // number.
    const uint32_t mef = Base.Article(*Base->FMEF, [&](TypeMEF& m) {
      m.Code = TypeChaineCourte6("3EME");
      m.NumeroMEFGEP = mefGEP;
    });
    Base.Article(*Base->FRelationClasseMEF, [&](TypeRelationClasseMEF& r) {
      r.NumeroClasse = Classe;
      r.NumeroMEF = mef;
    });
    const auto matiere = [&](const char* ACode) {
      const uint32_t m = Base.Article(*Base->FMatiere, [&](TypeMatiere& x) { x.Code = ACode; });
      const uint32_t gep = Base.Article(*Base->FMatiereGEP, [&](TypeMatiereGEP& g) {
        g.Code = TypeChaineCourte6(ACode);
        g.Matricule = TypeChaineCourte6(ACode);
        // Same establishment as the class, so that this GEP subject is the one that applies to it.
        g.NumeroEtablissementBase = 1;
      });
      Base.Article(*Base->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
        r.NumeroMatiere = m;
        r.NumeroMatiereGEP = gep;
      });
      Base.Article(*Base->FRelationMatiereMEFGEP, [&](TypeRelationMatiereMEFGEP& r) {
        r.NumeroMatiere = gep;
        r.NumeroMEF = mefGEP;
        // The sole election mode given to the subjects; a course with Facultative is thus outside
        // the class's MEF.
        r.ModaliteDElection = TypeModaliteDElection::Obligatoire;
      });
      return m;
    };
    M = matiere("M");
    A = matiere("A");
    B = matiere("B");
  }

  // Adds a weighting and returns its number. The terms are stored as given, so 2/3 and 4/6 are two
  // articles with one rate.
  uint32_t Ponderation(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB) {
    return Base.Article(*Base->FPonderation, [&](TypePonderation& p) {
      p.Numerateur = ANumerateur;
      p.Denominateur = ADenominateur;
      p.DepuisSTSWEB = ADepuisSTSWEB;
    });
  }
  // A course of normal teaching placed on every week, of modality CG and the neutral weighting unless
  // AModifier says otherwise, with its resources.
  template <class F>
  uint32_t Cours(std::vector<RessourceEssai> ARessources, F AModifier) {
    const uint32_t numero = Base.Article(*Base->FCours, [&](TypeCours& c) {
      c.StatutCours = TypeStatutCours::EnseignementNormal;
      c.Etat = TypeEtatCours::Pose;
      c.Duree = 1;
      c.DomaineCours = TypeDomaine::DomainePlein();
      c.DomainePotentiel = TypeDomaine::DomainePlein();
      c.DansDomaine = true;
      c.NumeroModalite = CG;
      c.NumeroPonderation = Neutre;
      c.NumeroMatiere = M;
      c.ModaliteDElection = TypeModaliteDElection::Obligatoire;
      // Runs after the defaults, so a test can replace any of them.
      AModifier(c);
    });
    for (const RessourceEssai& r : ARessources)
      Base.Article(*Base->FRelationCoursRessource, [&](TypeRelationCoursRessource& x) {
        x.NumeroCours = numero;
        x.GenreRessource = r.Genre;
        x.NumeroRessource = r.Numero;
        x.DomaineRelation = r.Domaine;
        // Three cases: SansMatiere is stored as 0, 0 becomes M, and another number is kept. The
        // default is M even when AModifier gives the course a different subject, which is why
        // tests that change the subject pass SansMatiere for the teacher.
        x.NumeroMatiere = r.Matiere == SansMatiere ? 0 : r.Matiere != 0 ? r.Matiere : M;
      });
    return numero;
  }
  uint32_t Cours(std::vector<RessourceEssai> ARessources) {
    return Cours(std::move(ARessources), [](TypeCours&) {});
  }
  // Adds the relation between parent and child. It does not fill NumeroCoursPere or Parente in the
  // child course; the caller sets those.
  void Fils(uint32_t APere, uint32_t AFils) {
    Base.Article(*Base->FRelationCours, [&](TypeRelationCours& l) {
      l.NumeroCoursPere = APere;
      l.NumeroCoursFils = AFils;
    });
  }

  test::TBaseZyvCourante Base;
  uint32_t CG = 0, CE = 0, XX = 0, Neutre = 0, DeuxTiers = 0, Nulle = 0;
  uint32_t Classe = 0, Partie = 0, T1 = 0, T2 = 0, M = 0, A = 0, B = 0;
};

// Each row is a course already built when the loop starts, with the status and the exact set of
// diagnostics expected. A blocking fault goes before the mark made by hand: the marked course
// without pupils is SEC_NONEXPORTABLE with decSansEleves alone, while the same mark on a sound
// course gives SEC_AIGNORER.
TEST_F(DiagnosticsExport, StatutEtDiagnosticsDesCours) {
  const RessourceEssai classe{G::Classe, Classe}, t1{G::Professeur, T1};
  const auto marque = [](TypeCours& c) {
    c.StatutExportationSTSWEB = TypeStatutExportationSTSWEB::SESTS_ManuelNonExporter;
  };
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    S Statut;
    TypeDiagnostiquesExportCours Diagnostiques;
  };
  // Weeks decide several rows. Teachers on 1 to 10 and 11 to 52 do not meet, so the course stays
  // simple; a second teacher on 10 to 12 beside one on every week makes it complex. A class on 1
  // to 51 leaves week 52 without pupils, and the part of the class on week 52 fills that gap.
  const std::vector<Cas> cas{
      {"exportable", Cours({classe, t1}), S::SEC_EXPORTABLE, {}},
      {"un pere seul", Cours({classe, t1}, [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; }),
       S::SEC_EXPORTABLEAVECWARNING, Diags({D::decCoursPere})},
      {"bloque et marque a la main", Cours({t1}, marque), S::SEC_NONEXPORTABLE, Diags({D::decSansEleves})},
      {"marque a la main", Cours({classe, t1}, marque), S::SEC_AIGNORER, Diags({D::decNonExportManuel})},
      {"professeurs sur des semaines disjointes",
       Cours({classe, {G::Professeur, T1, Semaines(1, 10)}, {G::Professeur, T2, Semaines(11, 52)}}),
       S::SEC_EXPORTABLE,
       {}},
      {"professeurs sur une meme semaine", Cours({classe, t1, {G::Professeur, T2, Semaines(10, 12)}}),
       S::SEC_NONEXPORTABLE, Diags({D::decCoursComplexe})},
      {"co-enseignement",
       Cours({classe,
              {G::Professeur, T1, TypeDomaine::DomainePlein(), A},
              {G::Professeur, T2, TypeDomaine::DomainePlein(), B}},
             [&](TypeCours& c) { c.NumeroModalite = CE; }),
       S::SEC_EXPORTABLEAVECWARNING, Diags({D::decCoursCoEnseignement})},
      {"une semaine sans classe", Cours({{G::Classe, Classe, Semaines(1, 51)}, t1}), S::SEC_NONEXPORTABLE,
       Diags({D::decSansEleves})},
      {"la partie couvre la semaine",
       Cours({{G::Classe, Classe, Semaines(1, 51)}, {G::PartieDivision, Partie, Semaines(52, 52)}, t1}),
       S::SEC_EXPORTABLE,
       {}},
      {"modalite sans code GEP", Cours({classe, t1}, [&](TypeCours& c) { c.NumeroModalite = XX; }),
       S::SEC_EXPORTABLEAVECWARNING, Diags({D::decCoursModaliteDifferente})},
      {"sans professeur", Cours({classe}), S::SEC_EXPORTABLEAVECWARNING, Diags({D::decPasDeProf})},
      {"modalite d'election hors des MEF",
       Cours({classe, t1}, [](TypeCours& c) { c.ModaliteDElection = TypeModaliteDElection::Facultative; }),
       S::SEC_EXPORTABLEAVECWARNING, Diags({D::decMEFNonConforme})},
      {"aucune semaine travaillee", Cours({classe, t1}, [](TypeCours& c) { c.DomaineCours = TypeDomaine(); }),
       S::SEC_NONEXPORTABLE, Diags({D::decCoursServiceDureeNulle})},
      {"ponderation 2/3", Cours({classe, t1}, [&](TypeCours& c) { c.NumeroPonderation = DeuxTiers; }),
       S::SEC_NONEXPORTABLE, Diags({D::decPonderationInvalide})},
      {"ponderation 0/1", Cours({classe, t1}, [&](TypeCours& c) { c.NumeroPonderation = Nulle; }), S::SEC_AIGNORER,
       Diags({D::decPonderationNulle})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(Base->FCours->AccederParNumero(c.Cours));
    // Filled beforehand with two diagnostics, so the rows that expect none show that the function
    // clears the set first.
    TypeDiagnostiquesExportCours diagnostiques = Diags({D::decPasDeProf, D::decCoursPere});
    EXPECT_EQ(TImportExport_Base::StatutGeneralExportCoursCourant(diagnostiques), c.Statut);
    EXPECT_EQ(diagnostiques.Bits, c.Diagnostiques.Bits);
    // The evaluation must leave the course table where it was.
    EXPECT_EQ(Base->FCours->NumArticleCourant(), c.Cours);
  }
  // Only the diagnostics asked for are computed.
  ASSERT_TRUE(Base->FCours->AccederParNumero(cas[2].Cours));
  // The third row, marked by hand and without a class, would also give decSansEleves; since that
  // one is not asked for, it must not come back. The index depends on the order of the rows.
  EXPECT_EQ(TImportExport_Base::DiagnostiquesExportCoursCourant(false, Diags({D::decNonExportManuel}), true).Bits,
            Diags({D::decNonExportManuel}).Bits);
}

// A parent for display: its own `decCoursPere`, its children's diagnostics and the gravest status; the
// current course put back.
TEST_F(DiagnosticsExport, UnPereCombineASesFils) {
  const RessourceEssai classe{G::Classe, Classe}, t1{G::Professeur, T1};
  const uint32_t pere = Cours({classe, t1}, [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  // Makes a child tied to the parent in both ways, by its own fields and by an article of
  // relation. The change comes last, so each call can spoil one thing in an otherwise exportable
  // child.
  const auto fils = [&](auto AModifier) {
    const uint32_t f = Cours({classe, t1}, [&](TypeCours& c) {
      c.Parente = TypeParenteCours::CoursFils;
      c.NumeroCoursPere = pere;
      AModifier(c);
    });
    Fils(pere, f);
    return f;
  };
  fils([](TypeCours&) {});
  fils([&](TypeCours& c) { c.NumeroModalite = XX; });
  // The function works on the current course, and adding the children is no guarantee that the
  // parent still is.
  Base->FCours->AccederParNumero(pere);
  TypeDiagnostiquesExportCours diag;
  EXPECT_EQ(TImportExport_Base::StatutExportCoursCourantPourAffichage(diag), S::SEC_EXPORTABLEAVECWARNING);
  EXPECT_EQ(diag.Bits, Diags({D::decCoursPere, D::decCoursModaliteDifferente}).Bits);
  EXPECT_EQ(Base->FCours->NumArticleCourant(), pere);
  // A third child without any week raises the result from a warning to not exportable, and its
  // diagnostic joins the two found before instead of replacing them.
  fils([](TypeCours& c) { c.DomaineCours = TypeDomaine(); });
  Base->FCours->AccederParNumero(pere);
  EXPECT_EQ(TImportExport_Base::StatutExportCoursCourantPourAffichage(diag), S::SEC_NONEXPORTABLE);
  EXPECT_EQ(diag.Bits, Diags({D::decCoursPere, D::decCoursModaliteDifferente, D::decCoursServiceDureeNulle}).Bits);
  EXPECT_EQ(Base->FCours->NumArticleCourant(), pere);
}

// Two teachers share every week in the modality CE, so their subjects alone decide. Equal subjects
// are not co-teaching, different ones are, and two teachers without a subject count as several
// teachers for one subject.
TEST_F(DiagnosticsExport, SortesDeCoEnseignement) {
  using C = TypeCoursCoEnseignement;
  struct Cas {
    const char* Nom;
    uint32_t Matiere1, Matiere2;
    bool CoEnseignement;
    C Type;
  };
  // The kind is written even when the answer is no: A and A gives false together with
  // CCE_NProfsNMatieres.
  for (const Cas& c : std::vector<Cas>{{"A et A", A, A, false, C::CCE_NProfsNMatieres},
                                       {"A et B", A, B, true, C::CCE_NProfsNMatieres},
                                       {"sans matiere", SansMatiere, SansMatiere, true, C::CCE_NProfs1Matiere}}) {
    SCOPED_TRACE(c.Nom);
    Base->FCours->AccederParNumero(Cours({{G::Classe, Classe},
                                          {G::Professeur, T1, TypeDomaine::DomainePlein(), c.Matiere1},
                                          {G::Professeur, T2, TypeDomaine::DomainePlein(), c.Matiere2}},
                                         [&](TypeCours& x) { x.NumeroModalite = CE; }));
    // Starts on a value that the first two rows do not expect, so they show that the function
    // writes it.
    C type = C::CCE_NProfs1Matiere;
    EXPECT_EQ(TImportExport_Base::LeCoursCourantEstUnCoursDeCoEnseignement(true, type), c.CoEnseignement);
    EXPECT_EQ(type, c.Type);
  }
  // A modality whose GEP modality does not allow it.
  Base->FCours->AccederParNumero(Cours({{G::Classe, Classe},
                                        {G::Professeur, T1, TypeDomaine::DomainePlein(), A},
                                        {G::Professeur, T2, TypeDomaine::DomainePlein(), B}}));
  C type = C::CCE_NProfs1Matiere;
  // Same teachers and subjects as the "A et B" row, but in the default modality CG; the modality
  // alone turns the answer to false.
  EXPECT_FALSE(TImportExport_Base::LeCoursCourantEstUnCoursDeCoEnseignement(true, type));
}

// The neutral weighting is never flagged; 2/3 is, unless a weighting from STS-Web has that rate; 0/1 not
// from STS-Web is a zero one.
TEST_F(DiagnosticsExport, Ponderations) {
  using P = EnumTypeMauvaisePonderation;
  // A rate of 1/2 from STS-Web, which must be accepted as it is and must not make 2/3 acceptable.
  const uint32_t sts = Ponderation(1, 2, true);
  struct Cas {
    const char* Nom;
    uint32_t Ponderation;
    bool AvecProfesseur;
    bool Refusee;
    P Cause;
  };
  // Runs a list of rows against the present state of the base; it is called twice because the
  // second list needs one more weighting.
  const auto verifier = [&](const std::vector<Cas>& ACas) {
    for (const Cas& c : ACas) {
      SCOPED_TRACE(c.Nom);
      std::vector<RessourceEssai> ressources{{G::Classe, Classe}};
      if (c.AvecProfesseur) ressources.push_back({G::Professeur, T1});
      Base->FCours->AccederParNumero(Cours(ressources, [&](TypeCours& x) { x.NumeroPonderation = c.Ponderation; }));
      // Starts as invalid, so the rows that expect TMP_OK show that the function sets the cause.
      P cause = P::TMP_INVALIDE;
      EXPECT_EQ(TImportExport_Base::LeCoursCourantUtiliseAuMoinsUnTauxDePonderationNonIssuDeSTSWEB(cause), c.Refusee);
      EXPECT_EQ(cause, c.Cause);
    }
  };
  // The result does not depend on a teacher being there: 2/3 is refused with and without one.
  // Number 999 has no article in the base and is refused as invalid.
  verifier({{"neutre", Neutre, true, false, P::TMP_OK},
            {"issue de STS-Web", sts, true, false, P::TMP_OK},
            {"2/3", DeuxTiers, true, true, P::TMP_INVALIDE},
            {"2/3 sans professeur", DeuxTiers, false, true, P::TMP_INVALIDE},
            {"0/1", Nulle, true, true, P::TMP_NULLE},
            {"inexistante", 999, false, true, P::TMP_INVALIDE}});
  // 4/6 equals 2/3, so the comparison has to be on the rate and not on the two terms. This must
  // come after the first list, whose 2/3 rows expect a refusal.
  Ponderation(4, 6, true);
  verifier({{"2/3 au taux d'une de STS-Web", DeuxTiers, true, false, P::TMP_OK}});
}

TEST_F(DiagnosticsExport, ModaliteGEPCorrespondante) {
  struct Cas {
    uint32_t Modalite;
    bool Identique;
    const char* Code;
    bool CoEns;
  };
  // XX exists but has no GEP counterpart and falls back to CG, which is still reported as not
  // identical. 0 and XX + 50 name no modality of the base and get no fall back.
  for (const Cas& c : std::vector<Cas>{{CG, true, "CG", false},
                                       {CE, true, "CE", true},
                                       {XX, false, "CG", false},
                                       {0, false, "", false},
                                       {XX + 50, false, "", false}}) {
    SCOPED_TRACE(c.Modalite);
    // A value that no row expects, so a code left untouched would be noticed.
    std::string code = "??";
    EXPECT_EQ(TImportExport_Base::CodeModaliteGEPCorrespondanteIdentique(c.Modalite, code), c.Identique);
    EXPECT_EQ(code, c.Code);
    EXPECT_EQ(TImportExport_Base::ModaliteGEPCorrespondanteAutoriseLeCoEnseignement(c.Modalite), c.CoEns);
  }
}

TEST_F(DiagnosticsExport, Messages) {
  EXPECT_EQ(TImportExport_Base::MessageDiagnostiqueExportCours(D::decCoursServiceDureeNulle),
            "Ce cours n'a aucune semaine travaillée");
  EXPECT_EQ(TImportExport_Base::MessageDiagnostiqueExportCours(D::decNonExportManuel),
            "Ce cours a été marqué manuellement \"à ne pas exporter\"");
  // 12 is the first value past the diagnostics, which the loop below takes from 0 to 11; adding a
  // diagnostic with a message means moving both bounds.
  EXPECT_EQ(TImportExport_Base::MessageDiagnostiqueExportCours(static_cast<D>(12)), "");
  for (unsigned i = 0; i < 12; ++i)
    EXPECT_NE(TImportExport_Base::MessageDiagnostiqueExportCours(static_cast<D>(i)), "");
}

// The exported child courses: normal, in the domain, not of co-teaching, ordered by father.
TEST_F(DiagnosticsExport, CoursFilsExportes) {
  const RessourceEssai classe{G::Classe, Classe};
  // The second parent is created first, so that the order of creation and the names do not agree
  // by chance.
  const uint32_t pere2 = Cours({classe}, [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  const uint32_t pere1 = Cours({classe}, [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  // Fils is not called here: the list has to recognise a child by its own Parente and
  // NumeroCoursPere.
  const auto fils = [&](uint32_t APere, auto AModifier) {
    return Cours({classe}, [&](TypeCours& c) {
      c.Parente = TypeParenteCours::CoursFils;
      c.NumeroCoursPere = APere;
      AModifier(c);
    });
  };
  const uint32_t deDeux = fils(pere2, [](TypeCours&) {});
  const uint32_t deUn = fils(pere1, [](TypeCours&) {});
  // This child and the next two each break a single condition: outside the domain, co-teaching,
  // replacement. The course after them is sound but is not a child.
  fils(pere1, [](TypeCours& c) { c.DansDomaine = false; });
  fils(pere1, [](TypeCours& c) { c.CoEnseignement = true; });
  fils(pere1, [](TypeCours& c) { c.StatutCours = TypeStatutCours::EnseignementRemplacement; });
  Cours({classe});
  // The order wanted is that of the parents' numbers, which the table gives out, so the expected
  // list is chosen from them: if pere2 has the lower number, deDeux comes first.
  const TCardinalDynArray attendus = pere1 < pere2 ? TCardinalDynArray{deUn, deDeux} : TCardinalDynArray{deDeux, deUn};
  EXPECT_EQ(ListeCoursFilsExportes(false), attendus);
}

// With the establishment filter a child course without a class of the current establishment is left out.
TEST_F(DiagnosticsExport, CoursFilsExportesDeLEtablissementCourant) {
  const uint32_t etablissement = Base.Article(*Base->FEtablissementBase, [](TypeEtablissementBase&) {});
  ASSERT_TRUE(ChoisirEtablissementCourant(*Base.operator->(), etablissement));
  // The class is moved from establishment 1 to the new current one. The change is made on a copy
  // and reaches the table through ModifierArticle.
  TypeClasse fiche = Base->FClasse->Get(Classe);
  fiche.NumeroEtablissement = etablissement;
  Base->FClasse->ModifierArticle(Classe, fiche);
  const uint32_t ailleurs = Base.Article(*Base->FClasse, [&](TypeClasse& x) {
    x.Nom = TypeChaineCourte16("4B");
    // A number different from the current establishment's is enough; no article is added for it.
    x.NumeroEtablissement = etablissement + 1;
  });
  const uint32_t pere = Cours({{G::Classe, Classe}}, [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  const auto fils = [&](uint32_t AClasse) {
    return Cours({{G::Classe, AClasse}}, [&](TypeCours& c) {
      c.Parente = TypeParenteCours::CoursFils;
      c.NumeroCoursPere = pere;
    });
  };
  const uint32_t ici = fils(Classe);
  const uint32_t autre = fils(ailleurs);
  // Both children have the same parent, so the filter is the one thing that separates the two
  // calls.
  EXPECT_EQ(ListeCoursFilsExportes(false), (TCardinalDynArray{ici, autre}));
  EXPECT_EQ(ListeCoursFilsExportes(true), TCardinalDynArray{ici});
}

// A teacher or a class is used by an exported course only through a course that counts: normal teaching,
// not kept from the export by hand, of a weighting above 0; a class also through its parts; a teacher
// with the filter only through a course of the current establishment.
TEST_F(DiagnosticsExport, UtilisesDansUnCoursExportePourSTS) {
  struct Cas {
    const char* Nom;
    G Genre;  // the course's class resource: the class or its part
    void (*Modifier)(TypeCours&);
    bool AutreEtablissement;
    // Expected answers for the teacher without the filter, the teacher with it, and the class,
    // whose question has no filter.
    bool Professeur, ProfesseurFiltre, Classe;
  };
  const auto rien = [](TypeCours&) {};
  const uint32_t etablissement = Base.Article(*Base->FEtablissementBase, [](TypeEtablissementBase&) {});
  ASSERT_TRUE(ChoisirEtablissementCourant(*Base.operator->(), etablissement));
  TypeClasse fiche = Base->FClasse->Get(Classe);
  fiche.NumeroEtablissement = etablissement;
  Base->FClasse->ModifierArticle(Classe, fiche);
  // In the last row the course belongs to a class elsewhere: the teacher counts without the filter
  // and not with it, while that other class is itself in use.
  for (const Cas& c : std::vector<Cas>{
           {"normal", G::Classe, rien, false, true, true, true},
           {"par sa partie", G::PartieDivision, rien, false, true, true, true},
           {"remplacement", G::Classe, [](TypeCours& x) { x.StatutCours = TypeStatutCours::EnseignementRemplacement; },
            false, false, false, false},
           {"non exporte a la main", G::Classe,
            [](TypeCours& x) { x.StatutExportationSTSWEB = TypeStatutExportationSTSWEB::SESTS_ManuelNonExporter; },
            false, false, false, false},
           {"autre etablissement", G::Classe, rien, true, true, false, true}}) {
    SCOPED_TRACE(c.Nom);
    // Guards the start of each row: an answer of true here would mean that the course of the row
    // before was not removed.
    ASSERT_FALSE(TImportExport_Base::LeProfesseurNumeroEstUtiliseDansUnCoursExportePourSTS(T1, false));
    ASSERT_FALSE(TImportExport_Base::LaClasseNumeroEstUtiliseeDansUnCoursExportePourSTS(Classe));
    const uint32_t classe = c.AutreEtablissement ? Base.Article(*Base->FClasse,
                                                                [&](TypeClasse& x) {
                                                                  x.Nom = TypeChaineCourte16("4B");
                                                                  x.NumeroEtablissement = etablissement + 1;
                                                                })
                                                 : Classe;
    // For the part, the course holds Partie and not the class, yet the question below is still
    // asked about Classe, which must be found through its part.
    const uint32_t ressource = c.Genre == G::Classe ? classe : Partie;
    const uint32_t cours = Cours({{c.Genre, ressource}, {G::Professeur, T1}}, c.Modifier);
    EXPECT_EQ(TImportExport_Base::LeProfesseurNumeroEstUtiliseDansUnCoursExportePourSTS(T1, false), c.Professeur);
    EXPECT_EQ(TImportExport_Base::LeProfesseurNumeroEstUtiliseDansUnCoursExportePourSTS(T1, true), c.ProfesseurFiltre);
    EXPECT_EQ(TImportExport_Base::LaClasseNumeroEstUtiliseeDansUnCoursExportePourSTS(classe), c.Classe);
    // T2 is on none of the courses, so a true here would mean that the teacher's number is not
    // taken into account.
    EXPECT_FALSE(TImportExport_Base::LeProfesseurNumeroEstUtiliseDansUnCoursExportePourSTS(T2, false));
    // The resource relations of the course go as well as the course itself, so that the next row
    // begins without any use of T1 or the class.
    for (uint32_t r : Base->FRelationCoursRessource->NumerosArticles())
      if (Base->FRelationCoursRessource->Get(r).NumeroCours == cours) Base->FRelationCoursRessource->DetruireArticle(r);
    Base->FCours->DetruireArticle(cours);
  }
  // A weighting of 0 keeps the course from counting.
  Cours({{G::Classe, Classe}, {G::Professeur, T1}}, [&](TypeCours& x) { x.NumeroPonderation = Nulle; });
  EXPECT_FALSE(TImportExport_Base::LeProfesseurNumeroEstUtiliseDansUnCoursExportePourSTS(T1, false));
  EXPECT_FALSE(TImportExport_Base::LaClasseNumeroEstUtiliseeDansUnCoursExportePourSTS(Classe));
}

// A subject is used by an exported course through a course that counts, is not a parent and has the subject
// among its subjects: its own subject standing for a teacher without one, a teacher's subject, a child's
// whatever its teachers carry; with the filter only a course of the current establishment. The subject
// and course tables keep their current articles.
TEST_F(DiagnosticsExport, MatiereUtiliseeDansUnCoursExportePourSTS) {
  const uint32_t etablissement = Base.Article(*Base->FEtablissementBase, [](TypeEtablissementBase&) {});
  ASSERT_TRUE(ChoisirEtablissementCourant(*Base.operator->(), etablissement));
  TypeClasse fiche = Base->FClasse->Get(Classe);
  fiche.NumeroEtablissement = etablissement;
  Base->FClasse->ModifierArticle(Classe, fiche);
  const uint32_t ailleurs = Base.Article(*Base->FClasse, [&](TypeClasse& x) {
    x.Nom = TypeChaineCourte16("4B");
    x.NumeroEtablissement = etablissement + 1;
  });
  // The teacher carries no subject, so the course's own subject has to stand in for it.
  const RessourceEssai classe{G::Classe, Classe},
      sansMatiere{G::Professeur, T1, TypeDomaine::DomainePlein(), SansMatiere};
  using P = TypeParenteCours;
  // The course is built when its row is reached, not when the table is; the functions capture the
  // fixture and local values, hence std::function and not a plain pointer.
  struct Cas {
    const char* Nom;
    // The course made for the subject S.
    std::function<uint32_t(uint32_t)> Cours;
    bool SansFiltre, AvecFiltre;
  };
  const std::vector<Cas> cas{
      {"sa matiere propre",
       [&](uint32_t S) {
         return Cours({classe, sansMatiere}, [&](TypeCours& c) { c.NumeroMatiere = S; });
       },
       true, true},
      {"sans professeur", [&](uint32_t S) { return Cours({classe}, [&](TypeCours& c) { c.NumeroMatiere = S; }); }, true,
       true},
      {"par la relation du professeur",
       [&](uint32_t S) {
         // The course keeps M as its own subject, so S can be found only through the teacher's
         // relation.
         return Cours({classe, {G::Professeur, T1, TypeDomaine::DomainePlein(), S}});
       },
       true, true},
      {"le professeur en porte une autre",
       [&](uint32_t S) {
         // The teacher carries A, which takes the place of the course's own subject: S is on the
         // course but is not taught in it.
         return Cours({classe, {G::Professeur, T1, TypeDomaine::DomainePlein(), A}},
                      [&](TypeCours& c) { c.NumeroMatiere = S; });
       },
       false, false},
      {"un pere",
       [&](uint32_t S) {
         // Differs from the first row by its kind alone: a parent does not count, even with the
         // right subject.
         return Cours({classe, sansMatiere}, [&](TypeCours& c) {
           c.NumeroMatiere = S;
           c.Parente = P::CoursPere;
         });
       },
       false, false},
      {"un fils",
       [&](uint32_t S) {
         // Same teacher and subjects as the row where the teacher carries another subject, but for
         // a child the course's own subject counts all the same.
         return Cours({classe, {G::Professeur, T1, TypeDomaine::DomainePlein(), A}}, [&](TypeCours& c) {
           c.NumeroMatiere = S;
           c.Parente = P::CoursFils;
         });
       },
       true, true},
      {"autre etablissement",
       [&](uint32_t S) {
         return Cours({{G::Classe, ailleurs}, sansMatiere}, [&](TypeCours& c) { c.NumeroMatiere = S; });
       },
       true, false},
      {"non exporte a la main",
       [&](uint32_t S) {
         return Cours({classe, sansMatiere}, [&](TypeCours& c) {
           c.NumeroMatiere = S;
           c.StatutExportationSTSWEB = TypeStatutExportationSTSWEB::SESTS_ManuelNonExporter;
         });
       },
       false, false},
      {"ponderation nulle",
       [&](uint32_t S) {
         return Cours({classe, sansMatiere}, [&](TypeCours& c) {
           c.NumeroMatiere = S;
           c.NumeroPonderation = Nulle;
         });
       },
       false, false},
      {"remplacement",
       [&](uint32_t S) {
         return Cours({classe, sansMatiere}, [&](TypeCours& c) {
           c.NumeroMatiere = S;
           c.StatutCours = TypeStatutCours::EnseignementRemplacement;
         });
       },
       false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Every row gets a new subject, so the courses left in the base by earlier rows cannot answer
    // for it.
    const uint32_t matiere = Base.Article(*Base->FMatiere, [&](TypeMatiere& m) { m.Code = c.Nom; });
    const uint32_t cours = c.Cours(matiere);
    // No subject number is passed to the function: it reads the current article of the subject
    // table, which must therefore be set after the course is built and before the call.
    ASSERT_TRUE(Base->FMatiere->AccederParNumero(matiere));
    ASSERT_TRUE(Base->FCours->AccederParNumero(cours));
    EXPECT_EQ(TImportExport_Base::LaMatiereNumeroEstUtiliseeDansUnCoursExportePourSTS(false), c.SansFiltre);
    // Relies on the first call having left both tables in place, since nothing is made current
    // again in between.
    EXPECT_EQ(TImportExport_Base::LaMatiereNumeroEstUtiliseeDansUnCoursExportePourSTS(true), c.AvecFiltre);
    EXPECT_EQ(Base->FMatiere->NumArticleCourant(), matiere);
    EXPECT_EQ(Base->FCours->NumArticleCourant(), cours);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
