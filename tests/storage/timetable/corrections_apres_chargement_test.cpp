// Tests of the choice and order of the after-load corrections by version, on a spy of the steps: the
// rows a version runs, the renumbering by counter whatever the version, the rows whose exception is
// ignored, the exception that ends FaireSurApresChargerBase, the result of TraiterApresLectureBase and
// the steps of the main base only.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/objet.h"
#include "storage/timetable/corrections_apres_chargement.h"

using namespace nv;
using E = TypeEtapeApresChargement;

namespace NV_FICHIER {

// The four numbers go from most to least significant, so V(13, 0, 5, 1) is version 13.0.5.1.
TypeVersion V(uint32_t A, uint32_t B, uint32_t C, uint32_t D) {
  TypeVersion v;
  v.NoVersion = A;
  v.NoSousVersion = B;
  v.NoRelease = C;
  v.NoSousRelease = D;
  return v;
}

// Stands in for the real steps, so the tests see which steps are chosen and in what order without
// needing a base. Its public fields are both the script and the record: a test sets the counters,
// flags and failing steps before the run, then reads Trace. One spy serves one run, since nothing
// clears Trace or Modifiee between runs.
class TEtapesEspion : public IEtapesApresChargement {
 public:
  // The step is traced before it can throw, so a failing step is still the last entry of Trace.
  // The throw comes before the modification flag, so a step listed in both Leve and Modifie would
  // leave Modifiee unchanged.
  void Executer(TypeEtapeApresChargement AEtape) override {
    Trace.push_back(NomEtape(AEtape));
    if (Leve.count(AEtape)) throw Exception("refus de " + NomEtape(AEtape));
    if (Modifie.count(AEtape)) Modifiee = true;
  }
  uint32_t CompteurIdentsCours() override { return CompteurCours; }
  uint32_t CompteurIdentsRelationsCoursRessource() override { return CompteurRelations; }
  bool EstModifiee() override { return Modifiee; }
  bool EnCreationOuConversion() override { return EnConversion; }
  std::string PaysParDefautLettres() override { return Pays; }

  std::vector<std::string> Trace;
  std::set<TypeEtapeApresChargement> Leve, Modifie;
  // Both defaults are far below the renumbering threshold, which keeps row 12 out of the expected
  // lists unless a test raises a counter.
  uint32_t CompteurCours = 10, CompteurRelations = 10;
  bool Modifiee = false, EnConversion = false;
  std::string Pays = "FRANCE";
};

// The version rows (and row parts) of a trace, by their number and name.
std::vector<std::string> Lignes(const std::vector<std::string>& ATrace) {
  // A row's name starts with its number, while steps such as RafraichirCours start with a letter.
  // The first character is therefore enough to drop the steps that surround the rows, and the
  // order of the remaining ones is kept.
  std::vector<std::string> lignes;
  for (const std::string& t : ATrace)
    if (!t.empty() && t[0] >= '0' && t[0] <= '9') lignes.push_back(t);
  return lignes;
}

// Expected names come from the same NomEtape as the spy's trace, so the comparison is about which
// steps ran and in what order, not about their wording.
std::vector<std::string> Noms(std::initializer_list<E> AEtapes) {
  std::vector<std::string> noms;
  for (E e : AEtapes) noms.push_back(NomEtape(e));
  return noms;
}

TEST(CorrectionsApresChargement, LignesSelonVersion) {
  struct Cas {
    TypeVersion Version;
    std::vector<std::string> Attendu;
  };
  const Cas cas[] = {
      {V(16, 0, 3, 11), Noms({E::L03_ParenteCours, E::L14_ModesRepartition})},
      {V(16, 0, 4, 0), Noms({E::L03_ParenteCours, E::L14_ModesRepartition})},
      {V(15, 0, 1, 0),
       Noms({E::L01_CoursPrevisionnelsAlignes, E::L02_VerifierRelationsCoursRessource, E::L03_ParenteCours,
             E::L14_ModesRepartition, E::L17_VerifierNbStructuresDedStructureClassePrev,
             E::L17_VerifierServicePrevisionnelDe15000A15011,
             E::L17_VerifierCoherenceRelationServicePrevisionnelMatiereMEF, E::L18_AlignementInexistantPourFils,
             E::L19_AnnulationsInvalides, E::L20_ContraintesAvecClasseNulle, E::L21_IdentifiantCoursFils,
             E::L22_StatutMotifClasse, E::L23_AnnulationsPourFairePlace, E::L24_MaxHeuresEtCalendrier,
             E::L27_FairePlaceSubstituts, E::L28_DureeStructuresPRV, E::L29_AnnulationsInvalides})},
      // Rows 17 one by one at their thresholds; 25 and 26 for the 16 format only.
      {V(15, 0, 1, 2),
       Noms({E::L01_CoursPrevisionnelsAlignes, E::L02_VerifierRelationsCoursRessource, E::L03_ParenteCours,
             E::L14_ModesRepartition, E::L17_VerifierCoherenceRelationServicePrevisionnelMatiereMEF,
             E::L18_AlignementInexistantPourFils, E::L22_StatutMotifClasse, E::L23_AnnulationsPourFairePlace,
             E::L24_MaxHeuresEtCalendrier, E::L27_FairePlaceSubstituts, E::L28_DureeStructuresPRV,
             E::L29_AnnulationsInvalides})},
      {V(16, 0, 1, 2), Noms({E::L01_CoursPrevisionnelsAlignes, E::L03_ParenteCours, E::L14_ModesRepartition,
                             E::L25_MotsDePasseResponsables, E::L26_JoursFeries, E::L27_FairePlaceSubstituts,
                             E::L28_DureeStructuresPRV, E::L29_AnnulationsInvalides})},
      {V(16, 0, 3, 6), Noms({E::L01_CoursPrevisionnelsAlignes, E::L03_ParenteCours, E::L14_ModesRepartition,
                             E::L27_FairePlaceSubstituts})},
      // 14.0.1.5: the trimming verifiers and the forecast conversion; row 15 only for application kind 1.
      {V(14, 0, 1, 5),
       Noms({E::L01_CoursPrevisionnelsAlignes, E::L02_VerifierRelationsCoursRessource, E::L03_ParenteCours,
             E::L13_VerifierCours, E::L14_ModesRepartition, E::L15_EtalerCoursSurSemaine, E::L16_VerifierNomsAvecTrim,
             E::L17_ConversionPrevisionnelAvant15, E::L18_AlignementInexistantPourFils, E::L19_AnnulationsInvalides,
             E::L20_ContraintesAvecClasseNulle, E::L21_IdentifiantCoursFils, E::L22_StatutMotifClasse,
             E::L23_AnnulationsPourFairePlace, E::L24_MaxHeuresEtCalendrier, E::L27_FairePlaceSubstituts,
             E::L28_DureeStructuresPRV, E::L29_AnnulationsInvalides})},
      // 13.0.5.1: row 10 compares three numbers (13.0.5 is not before 13.0.5), row 11 four.
      {V(13, 0, 5, 1),
       Noms({E::L01_CoursPrevisionnelsAlignes, E::L03_ParenteCours, E::L11_DomainesAnnulationSubstituts,
             E::L13_VerifierCours, E::L14_ModesRepartition, E::L16_VerifierNomsAvecTrim,
             E::L17_ConversionPrevisionnelAvant15, E::L18_AlignementInexistantPourFils, E::L19_AnnulationsInvalides,
             E::L20_ContraintesAvecClasseNulle, E::L21_IdentifiantCoursFils, E::L22_StatutMotifClasse,
             E::L23_AnnulationsPourFairePlace, E::L24_MaxHeuresEtCalendrier, E::L27_FairePlaceSubstituts,
             E::L28_DureeStructuresPRV, E::L29_AnnulationsInvalides})},
      {V(13, 0, 2, 3), Noms({E::L01_CoursPrevisionnelsAlignes,
                             E::L03_ParenteCours,
                             E::L08_PrecisionsSallesExclusives,
                             E::L09_FilsVolatils,
                             E::L10_DomainesSallesEtNumerotationFils,
                             E::L11_DomainesAnnulationSubstituts,
                             E::L13_VerifierCours,
                             E::L14_ModesRepartition,
                             E::L16_VerifierNomsAvecTrim,
                             E::L17_ConversionPrevisionnelAvant15,
                             E::L18_AlignementInexistantPourFils,
                             E::L19_AnnulationsInvalides,
                             E::L20_ContraintesAvecClasseNulle,
                             E::L21_IdentifiantCoursFils,
                             E::L22_StatutMotifClasse,
                             E::L23_AnnulationsPourFairePlace,
                             E::L24_MaxHeuresEtCalendrier,
                             E::L27_FairePlaceSubstituts,
                             E::L28_DureeStructuresPRV,
                             E::L29_AnnulationsInvalides})},
  };
  // The whole list is compared, so an extra, absent or misplaced row fails the case. A new spy for
  // each version keeps the traces apart.
  for (const Cas& c : cas) {
    SCOPED_TRACE(VersionEnChaine(c.Version, false, 4));
    TEtapesEspion espion;
    TCorrectionsApresChargement corrections(espion, TContexteApresChargement{});
    ASSERT_TRUE(corrections.FaireSurApresChargerBase(c.Version));
    EXPECT_EQ(Lignes(espion.Trace), c.Attendu);
  }
}

TEST(CorrectionsApresChargement, VersionAncienneDesLignes4A7) {
  TEtapesEspion espion;
  TCorrectionsApresChargement corrections(espion, TContexteApresChargement{});
  corrections.CorrigerSelonVersion(V(13, 0, 1, 0));
  const std::vector<std::string> lignes = Lignes(espion.Trace);
  for (E e : {E::L04_PonderationsAlternances, E::L05_RelationsSubstituts, E::L06_CodesAHE, E::L07_NiveauxGroupes})
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), NomEtape(e)), lignes.end()) << NomEtape(e);
}

TEST(CorrectionsApresChargement, RenumerotationParCompteurQuelleQueSoitLaVersion) {
  struct Cas {
    uint32_t Cours, Relations;
    bool Renumerote;
  };
  // The threshold is inclusive and either counter is enough: 4294967194 in both does nothing,
  // while 4294967195 in one renumbers even with the other at 1. That leaves 100 values before the
  // largest 32-bit number, 4294967295, which is the last case.
  for (const Cas& c : {Cas{4294967194u, 4294967194u, false}, Cas{4294967195u, 1, true}, Cas{1, 4294967195u, true},
                       Cas{4294967295u, 4294967295u, true}}) {
    // The newest and oldest versions of this test must agree, which shows that the version plays
    // no part in the choice.
    for (const TypeVersion& v : {V(16, 0, 3, 11), V(13, 0, 0, 0)}) {
      TEtapesEspion espion;
      espion.CompteurCours = c.Cours;
      espion.CompteurRelations = c.Relations;
      TCorrectionsApresChargement corrections(espion, TContexteApresChargement{});
      corrections.CorrigerSelonVersion(v);
      const bool vu =
          std::find(espion.Trace.begin(), espion.Trace.end(), NomEtape(E::L12_RenumeroterIdents)) != espion.Trace.end();
      EXPECT_EQ(vu, c.Renumerote) << c.Cours << " " << c.Relations << " " << VersionEnChaine(v, false, 4);
    }
  }
}

TEST(CorrectionsApresChargement, EtapesAvant16EtUneExceptionTermineParFaux) {
  TEtapesEspion espion;
  TCorrectionsApresChargement corrections(espion, TContexteApresChargement{});
  EXPECT_TRUE(corrections.FaireSurApresChargerBase(V(13, 0, 0, 0)));
  EXPECT_EQ(std::vector<std::string>(espion.Trace.begin(), espion.Trace.begin() + 5),
            Noms({E::NomsSourcesEchanges, E::GererArticlesInitiaux, E::LieuxEtElevesConseilAvant14,
                  E::RelationsAbsenceProfAvant15, E::AnciensArticlesVidesAvant16}));
  EXPECT_EQ(espion.Trace.back(), NomEtape(E::RafraichirCours));

  // The exceptions of rows 25 and 27 are ignored; any other ends the treatment with false.
  TEtapesEspion ignore;
  // The final refresh can be reached only if each exception is caught around its own row. One
  // caught further out would skip the remaining steps.
  ignore.Leve = {E::L25_MotsDePasseResponsables, E::L27_FairePlaceSubstituts};
  TCorrectionsApresChargement c2(ignore, TContexteApresChargement{});
  EXPECT_TRUE(c2.FaireSurApresChargerBase(V(16, 0, 1, 0)));
  EXPECT_EQ(ignore.Trace.back(), NomEtape(E::RafraichirCours));

  TEtapesEspion echec;
  // Row 3 is expected at every version listed above, so the throw is certain to happen at
  // 16.0.3.11. Row 14 and the refresh would normally follow; with row 3 last in the trace, neither
  // ran. The caller gets false rather than the exception.
  echec.Leve = {E::L03_ParenteCours};
  TCorrectionsApresChargement c3(echec, TContexteApresChargement{});
  EXPECT_FALSE(c3.FaireSurApresChargerBase(V(16, 0, 3, 11)));
  EXPECT_EQ(echec.Trace.back(), NomEtape(E::L03_ParenteCours)) << "nothing after the failed row";
}

TEST(CorrectionsApresChargement, NomsSourcesSelonRangEtFusion) {
  struct Cas {
    uint32_t Rang;
    bool Fusion, Noms;
  };
  // The step runs when exactly one of the two conditions holds: rank 0 without a merge, or another
  // rank with one. It is looked for at the front of the trace because it comes before every other
  // step when it runs.
  for (const Cas& c : {Cas{0, false, true}, Cas{0, true, false}, Cas{1, false, false}, Cas{1, true, true}}) {
    TEtapesEspion espion;
    TCorrectionsApresChargement corrections(espion, TContexteApresChargement{c.Rang, c.Fusion});
    corrections.FaireSurApresChargerBase(V(16, 0, 3, 11));
    EXPECT_EQ(espion.Trace.front() == NomEtape(E::NomsSourcesEchanges), c.Noms) << c.Rang << c.Fusion;
  }
}

TEST(CorrectionsApresChargement, TraiterApresLectureBase) {
  // The main base of a 13.0.2.2 file of application kind 2: every step, in order.
  {
    // The context holds, in order, the rank, the merge flag, the application kind and the debug
    // flag. No numbered row is in the expected trace: the version rows belong to
    // FaireSurApresChargerBase, and this call does not run them. Loading silently does not shorten
    // the list either; the flag is handed on and read back through Silencieux().
    TEtapesEspion espion;
    TCorrectionsApresChargement corrections(espion, TContexteApresChargement{0, false, 2, false});
    EXPECT_TRUE(corrections.TraiterApresLectureBase(V(13, 0, 2, 2), true));
    EXPECT_EQ(espion.Trace, Noms({E::ReinitialiserOutilSubstitution, E::ReinitialiserApplication,
                                  E::ConvertirAnciennesPrecisions, E::PaysLettresTypes, E::CorrigerCoursAvant13_0_3,
                                  E::GroupesRelationsCours, E::AffichageElevesParClasse, E::RafraichirAffichage,
                                  E::PartiesDeClassePartageantEleves, E::LiensPartiesGroupes, E::SallesSuspectes}));
    EXPECT_TRUE(corrections.Silencieux());
  }
  // Rank 1 of a current base: the steps of the main base are left out.
  {
    // With neither an old version nor rank 0, a single step is left, the one that opens all three
    // expected traces.
    TEtapesEspion espion;
    TCorrectionsApresChargement corrections(espion, TContexteApresChargement{1, false, 1, false});
    EXPECT_TRUE(corrections.TraiterApresLectureBase(V(16, 0, 3, 11), false));
    EXPECT_EQ(espion.Trace, Noms({E::ReinitialiserOutilSubstitution}));
  }
  // 16.0.3.4: the blocked placements; 16.0.2.0: the suspicious rooms too.
  {
    // Rank 1 again, so these two repairs depend on the version and are not reserved for the main
    // base. The rooms are repaired before the blocked placements.
    TEtapesEspion espion;
    TCorrectionsApresChargement corrections(espion, TContexteApresChargement{1, false, 1, false});
    corrections.TraiterApresLectureBase(V(16, 0, 2, 0), false);
    EXPECT_EQ(espion.Trace,
              Noms({E::ReinitialiserOutilSubstitution, E::SallesSuspectes, E::PlacementsPeriodesBloquees}));
  }
}

TEST(CorrectionsApresChargement, ResultatFauxQuandUneBasePropreEstModifiee) {
  struct Cas {
    bool ModifieeAvant, Modifie, Debug, EnConversion;
    bool Resultat, Message;
  };
  // The result is false when a base that was unmodified before the steps is modified after them. A
  // base already modified gives true, as in the last case, because the steps' own changes can no
  // longer be told apart. The message needs more: a false result, the debug flag set and no
  // creation or conversion under way. The third case alone meets all of that; the second lacks
  // debug and the fourth is converting.
  const Cas cas[] = {
      {false, false, true, false, true, false}, {false, true, false, false, false, false},
      {false, true, true, false, false, true},  {false, true, true, true, false, false},
      {true, true, true, false, true, false},
  };
  for (const Cas& c : cas) {
    TEtapesEspion espion;
    espion.Modifiee = c.ModifieeAvant;
    espion.EnConversion = c.EnConversion;
    if (c.Modifie) espion.Modifie = {E::SallesSuspectes};
    TCorrectionsApresChargement corrections(espion, TContexteApresChargement{0, false, 1, c.Debug});
    EXPECT_EQ(corrections.TraiterApresLectureBase(V(16, 0, 2, 0), false), c.Resultat);
    // The message is itself a step, run after the others, so looking at the end of the trace is
    // enough to tell whether it was shown.
    EXPECT_EQ(espion.Trace.back() == NomEtape(E::MessageSessionModifiee), c.Message);
  }
}

}  // namespace NV_FICHIER
