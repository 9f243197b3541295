// The older stored forms of the teacher rights records, from byte images built by hand from the
// layouts of the forms (each field at its offset, padding included):
// - a sweep of every form: each stored byte set alone gives exactly the current field the layout names
//   (a Cardinal or Integer byte by byte, low byte first), a padding byte gives nothing, and the zone
//   lists cover the form to its size;
// - the cases the conversions single out: the week counts after the padding, the largest attachment at
//   offset 3 or 4, the entry of the day's absences, the B2i right over the fourth competence pillar both
//   ways, the teacher client of both generations;
// - the fields an older form lacks take the defaults of a new profile;
// - every shorter buffer is refused with an error and never read past its end; a longer one is read
//   over the form's size only.
#include "model/shared/autorisations_professeur_anciennes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "model/shared/autorisations_professeur.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_autorisation_professeur.h"

namespace nv::test {
namespace NV_FICHIER {

// Bytes in a buffer of their own size, so that a read past its end is seen by the sanitizers.
std::vector<uint8_t> Octets(std::string_view AHex) {
  const std::string octets = H(AHex);
  return {octets.begin(), octets.end()};
}

template <class F>
auto Convertir(const std::vector<uint8_t>& AOctets) {
  return F::Lire(AOctets).VersCourant();
}

// --- The layouts, by zones ---

constexpr uint8_t Marque = 0xA5;

// What one stored byte set to Marque gives in the current record C, k being the byte's place in its
// zone; no effect for padding.
template <class C>
struct TZone {
  int32_t Offset;
  int32_t Taille;
  std::function<void(C&, int32_t)> Effet;
};
template <class C>
using TZones = std::vector<TZone<C>>;

template <class C>
TZone<C> Booleen(int32_t AOffset, bool C::*AChamp) {
  return {AOffset, 1, [AChamp](C& c, int32_t) { c.*AChamp = true; }};
}
template <class C, class V>
TZone<C> Nombre(int32_t AOffset, V C::*AChamp) {
  return {AOffset, 4, [AChamp](C& c, int32_t k) { c.*AChamp = static_cast<V>(uint32_t{Marque} << (8 * k)); }};
}
template <class C>
TZone<C> Bourrage(int32_t AOffset, int32_t ATaille) {
  return {AOffset, ATaille, nullptr};
}
// Booleans from AOffset on, one byte each, in order.
template <class C>
TZones<C> Booleens(int32_t AOffset, std::initializer_list<bool C::*> AChamps) {
  TZones<C> zones;
  for (bool C::*champ : AChamps) zones.push_back(Booleen(AOffset++, champ));
  return zones;
}
// The zones of a sub-record at AOffset, their effects on the field AChamp.
template <class C, class S>
TZones<C> Sous(int32_t AOffset, S C::*AChamp, const TZones<S>& AZones) {
  TZones<C> zones;
  for (const TZone<S>& z : AZones) {
    std::function<void(C&, int32_t)> effet;
    if (z.Effet) effet = [AChamp, e = z.Effet](C& c, int32_t k) { e(c.*AChamp, k); };
    zones.push_back({AOffset + z.Offset, z.Taille, effet});
  }
  return zones;
}
template <class C>
TZones<C> Suite(std::initializer_list<TZones<C>> AParties) {
  TZones<C> zones;
  for (const TZones<C>& partie : AParties) zones.insert(zones.end(), partie.begin(), partie.end());
  return zones;
}

using A = TypeAutorisationAbsence;
using CDT = TypeAutorisationCahierDeTexte;
using PP = TypeAutorisationProfPrincipal;
using Comp = TypeAutorisationCompetence;
using ME = TypeAutorisationModeEnseignant;
using V = TypeAutorisationVestrel;

const TZones<A> ZonesAbsence12 = Suite<A>({
    Booleens<A>(0, {&A::AccederToutesAbsences, &A::AccederAbsencesSemaineEnCours}),
    {Nombre(2, &A::NbSemainesAvant), Nombre(6, &A::NbSemainesApres), Booleen(10, &A::AutoriserSaisie),
     Nombre(11, &A::SaisieNbJoursAvant)},
    Booleens<A>(15, {&A::AccederStatistiqueParClasse, &A::SaisirAbsenceHorsDeSesCours, &A::SaisieAbsenceOuverte,
                     &A::SaisieSimplifiee}),
});
const TZones<A> ZonesAbsence11 = Suite<A>({
    Booleens<A>(0, {&A::AccederToutesAbsences, &A::AccederAbsencesSemaineEnCours}),
    {Bourrage<A>(2, 2),
     Nombre(4, &A::NbSemainesAvant),
     Nombre(8, &A::NbSemainesApres),
     // SaisirAbsenceDuJour: the entry right and one day back.
     {12, 1,
      [](A& a, int32_t) {
        a.AutoriserSaisie = true;
        a.SaisieNbJoursAvant = 1;
      }}},
    Booleens<A>(13, {&A::AccederStatistiqueParClasse, &A::SaisirAbsenceHorsDeSesCours, &A::SaisieAbsenceOuverte}),
});
const TZones<TypeAutorisationPunition> ZonesPunition = Booleens<TypeAutorisationPunition>(
    0, {&TypeAutorisationPunition::AccesPunitions, &TypeAutorisationPunition::SaisiePunitions,
        &TypeAutorisationPunition::CreerMotif, &TypeAutorisationPunition::AccesStatsPunitions});
const TZones<TypeAutorisationSanction> ZonesSanction = Booleens<TypeAutorisationSanction>(
    0, {&TypeAutorisationSanction::AccesSanctions, &TypeAutorisationSanction::SaisieSanctions,
        &TypeAutorisationSanction::AccesStatsSanctions});
const TZones<CDT> ZonesCahierDeTexte12 = Suite<CDT>({
    Booleens<CDT>(0, {&CDT::SaisieCahierDeTexte, &CDT::ToutConsulter, &CDT::JoindreDocument}),
    {Nombre(3, &CDT::TailleMaxDocJoint)},
});
const TZones<CDT> ZonesCahierDeTexte11 = Suite<CDT>({
    Booleens<CDT>(0, {&CDT::SaisieCahierDeTexte, &CDT::ToutConsulter, &CDT::JoindreDocument}),
    {Bourrage<CDT>(3, 1), Nombre(4, &CDT::TailleMaxDocJoint)},
});
const TZones<PP> ZonesProfPrincipal =
    Booleens<PP>(0, {&PP::SaisieAppGenerale, &PP::ModifAppAutresProfs, &PP::ModifPhotoEleve, &PP::ImpressionBulletin,
                     &PP::SaisieOrientation, &PP::ModifierMaquetteReleve, &PP::AccesModeConseilDeClasse});
const TZones<TypeAutorisationNet> ZonesNet = Booleens<TypeAutorisationNet>(
    0, {&TypeAutorisationNet::AccesLoginEleve, &TypeAutorisationNet::AccesActualites,
        &TypeAutorisationNet::SaisirActualites, &TypeAutorisationNet::SaisirFournituresScolaires});
const TZones<Comp> ZonesCompetence12 =
    Booleens<Comp>(0, {&Comp::SaisirCompetences, &Comp::SaisirPilier1, &Comp::SaisirNiveauA2, &Comp::SaisirPilier3,
                       &Comp::SaisirPilier4, &Comp::SaisirPilier5, &Comp::SaisirPilier6, &Comp::SaisirPilier7});
const TZones<TypeAutorisationStage> ZonesStage = Booleens<TypeAutorisationStage>(
    0, {&TypeAutorisationStage::ConsulterStage, &TypeAutorisationStage::SaisieStage,
        &TypeAutorisationStage::AccesOffreDeStage, &TypeAutorisationStage::SaisieOffreDeStage,
        &TypeAutorisationStage::AccesEntreprise, &TypeAutorisationStage::SaisieEntreprise,
        &TypeAutorisationStage::AccesMaitreDeStage, &TypeAutorisationStage::SaisieMaitreDeStage});

const TZones<ME> ZonesSeizeBooleens =
    Booleens<ME>(0, {&ME::SaisieNotes, &ME::CreationSousService, &ME::AccesServiceAutreProfs, &ME::MasquerAppreciation,
                     &ME::AccesOrientation, &ME::AccesDossierEleve, &ME::AccesStage, &ME::AccesFicheInfirmerie,
                     &ME::AccesDossierVieScolaire, &ME::AccesPhotoEleve, &ME::AccesHistorique, &ME::AccesToutBulletin,
                     &ME::AccesAgenda, &ME::AccesMenu, &ME::AccesAssistantSaisie, &ME::AccesCorrecteurOrthographique});
// The stored B2i right gives the fourth competence pillar.
TZone<ME> B2i(int32_t AOffset) {
  return {AOffset, 1, [](ME& m, int32_t) { m.AutCompetence.SaisirPilier4 = true; }};
}

TZones<ME> ZonesModeEnseignant12() {
  // The stored fourth pillar is replaced by the B2i right (0 here): it gives nothing.
  TZones<Comp> competence = ZonesCompetence12;
  competence[4].Effet = nullptr;
  return Suite<ME>({
      ZonesSeizeBooleens,
      Sous(16, &ME::AutAbsence, ZonesAbsence12),
      Sous(35, &ME::AutPunition, ZonesPunition),
      Sous(39, &ME::AutSanction, ZonesSanction),
      Sous(42, &ME::AutCahierDeTexte, ZonesCahierDeTexte12),
      Sous(49, &ME::AutProfPrincipal, ZonesProfPrincipal),
      Booleens<ME>(56, {&ME::ImportVestrel, &ME::DeciderReceptionMailParents}),
      Sous(58, &ME::AutNet, ZonesNet),
      Booleens<ME>(
          62, {&ME::AccesNotesEtDevoirs, &ME::ModifierFicheService, &ME::ModifCoefGeneral, &ME::AccesTrombinoProf}),
      {B2i(66)},
      Booleens<ME>(67, {&ME::AccesEmploiDuTemps, &ME::AccesFicheResponsables}),
      Sous(69, &ME::AutCompetence, competence),
      Sous(77, &ME::AutStage, ZonesStage),
      {Booleen(85, &ME::AccesExportICAL)},
  });
}

TZones<ME> ZonesModeEnseignant11() {
  return Suite<ME>({
      ZonesSeizeBooleens,
      Sous(16, &ME::AutAbsence, ZonesAbsence11),
      Sous(32, &ME::AutPunition, ZonesPunition),
      Sous(36, &ME::AutSanction, ZonesSanction),
      {Bourrage<ME>(39, 1)},
      Sous(40, &ME::AutCahierDeTexte, ZonesCahierDeTexte11),
      Sous(48, &ME::AutProfPrincipal, ZonesProfPrincipal),
      Booleens<ME>(55, {&ME::ImportVestrel, &ME::DeciderReceptionMailParents}),
      Sous(57, &ME::AutNet, ZonesNet),
      Booleens<ME>(
          61, {&ME::AccesNotesEtDevoirs, &ME::ModifierFicheService, &ME::ModifCoefGeneral, &ME::AccesTrombinoProf}),
      {B2i(65), {66, 1, [](ME& m, int32_t) { m.AutCompetence.SaisirNiveauA2 = true; }}},
      Booleens<ME>(67, {&ME::AccesEmploiDuTemps, &ME::AccesFicheResponsables}),
      Sous(69, &ME::AutStage, ZonesStage),
      {Bourrage<ME>(77, 3)},
  });
}

const TZones<V> ZonesVestrel = Suite<V>({
    Booleens<V>(0, {&V::SaisieNotes, &V::CreationSousService, &V::AccesOrientation, &V::AccesHistorique,
                    &V::AccesAssistantSaisie, &V::AccesCorrecteurOrthographique, &V::SaisirNiveauA2, &V::SaisirB2i}),
    Sous(8, &V::AutProfPrincipal, ZonesProfPrincipal),
});

// Each byte of the form set alone to Marque gives exactly its zone's effect on an empty record.
template <class F, class C>
void VerifierBalayage(const TZones<C>& AZones) {
  SCOPED_TRACE(F::Nom);
  int32_t fin = 0;
  for (const TZone<C>& z : AZones) {
    EXPECT_EQ(z.Offset, fin);
    fin = z.Offset + z.Taille;
  }
  ASSERT_EQ(fin, F::Taille);
  EXPECT_EQ(Convertir<F>(std::vector<uint8_t>(F::Taille)), C{});
  for (const TZone<C>& z : AZones) {
    for (int32_t k = 0; k < z.Taille; ++k) {
      SCOPED_TRACE("offset " + std::to_string(z.Offset + k));
      std::vector<uint8_t> octets(F::Taille);
      octets[static_cast<size_t>(z.Offset + k)] = Marque;
      C attendu{};
      if (z.Effet) z.Effet(attendu, k);
      EXPECT_EQ(Convertir<F>(octets), attendu);
    }
  }
}

TEST(FormesAnciennes, EachStoredByteGivesTheFieldItsLayoutNames) {
  VerifierBalayage<TypeNetAutorisationAbsenceTBXAvant12>(ZonesAbsence12);
  VerifierBalayage<TypeNetAutorisationAbsenceTBXAvant11>(ZonesAbsence11);
  VerifierBalayage<TypeNetAutorisationPunitionTBXAvant12>(ZonesPunition);
  VerifierBalayage<TypeNetAutorisationPunitionTBXAvant11>(ZonesPunition);
  VerifierBalayage<TypeNetAutorisationSanctionTBXAvant12>(ZonesSanction);
  VerifierBalayage<TypeNetAutorisationSanctionTBXAvant11>(ZonesSanction);
  VerifierBalayage<TypeNetAutorisationCahierDeTexteTBXAvant12>(ZonesCahierDeTexte12);
  VerifierBalayage<TypeNetAutorisationCahierDeTexteTBXAvant11>(ZonesCahierDeTexte11);
  VerifierBalayage<TypeNetAutorisationProfPrincipalTBXAvant12>(ZonesProfPrincipal);
  VerifierBalayage<TypeNetAutorisationProfPrincipalTBXAvant11>(ZonesProfPrincipal);
  VerifierBalayage<TypeNetAutorisationNetTBXAvant12>(ZonesNet);
  VerifierBalayage<TypeNetAutorisationNetTBXAvant11>(ZonesNet);
  VerifierBalayage<TypeNetAutorisationCompetenceTBXAvant12>(ZonesCompetence12);
  VerifierBalayage<TypeNetAutorisationStageTBXAvant12>(ZonesStage);
  VerifierBalayage<TypeNetAutorisationStageTBXAvant11>(ZonesStage);
  VerifierBalayage<TypeNetAutorisationModeEnseignantTBXAvant12>(ZonesModeEnseignant12());
  VerifierBalayage<TypeNetAutorisationModeEnseignantTBXAvant11>(ZonesModeEnseignant11());
  VerifierBalayage<TypeNetAutorisationVestrelTBXAvant12>(ZonesVestrel);
  VerifierBalayage<TypeNetAutorisationVestrelTBXAvant11>(ZonesVestrel);
}

TEST(FormesAnciennes, WeekCountsAfterThePaddingAndTheDaysAbsencesBeforeVersion11) {
  // Week counts 5 and 3 after two padding bytes (never read); the day's absences allowed.
  const A avec =
      Convertir<TypeNetAutorisationAbsenceTBXAvant11>(Octets("01 00 EE EE 05 00 00 00 03 00 00 00 01 01 00 01"));
  EXPECT_TRUE(avec.AccederToutesAbsences);
  EXPECT_FALSE(avec.AccederAbsencesSemaineEnCours);
  EXPECT_EQ(avec.NbSemainesAvant, 5u);
  EXPECT_EQ(avec.NbSemainesApres, 3u);
  EXPECT_TRUE(avec.AutoriserSaisie);
  EXPECT_EQ(avec.SaisieNbJoursAvant, 1u);
  EXPECT_TRUE(avec.AccederStatistiqueParClasse);
  EXPECT_FALSE(avec.SaisirAbsenceHorsDeSesCours);
  EXPECT_TRUE(avec.SaisieAbsenceOuverte);
  EXPECT_FALSE(avec.SaisieSimplifiee);
  // Not allowed: neither the right nor a day back.
  const A sans =
      Convertir<TypeNetAutorisationAbsenceTBXAvant11>(Octets("00 01 00 00 00 01 00 00 FF FF FF FF 00 00 01 00"));
  EXPECT_EQ(sans.NbSemainesAvant, 256u);
  EXPECT_EQ(sans.NbSemainesApres, 0xFFFFFFFFu);
  EXPECT_FALSE(sans.AutoriserSaisie);
  EXPECT_EQ(sans.SaisieNbJoursAvant, 0u);
  EXPECT_TRUE(sans.SaisirAbsenceHorsDeSesCours);

  // Before 12.0.0, packed: the counts at 2, 6 and 11, the simplified entry kept.
  const A v12 = Convertir<TypeNetAutorisationAbsenceTBXAvant12>(
      Octets("00 01 05 00 00 00 03 00 00 00 01 02 00 00 00 00 00 00 01"));
  EXPECT_EQ(v12.NbSemainesAvant, 5u);
  EXPECT_EQ(v12.NbSemainesApres, 3u);
  EXPECT_TRUE(v12.AutoriserSaisie);
  EXPECT_EQ(v12.SaisieNbJoursAvant, 2u);
  EXPECT_TRUE(v12.SaisieSimplifiee);
}

TEST(FormesAnciennes, LargestAttachmentAtOffsetThreeOrFour) {
  // 5000 = 0x1388.
  const CDT v12 = Convertir<TypeNetAutorisationCahierDeTexteTBXAvant12>(Octets("01 00 01 88 13 00 00"));
  EXPECT_EQ(v12, (CDT{true, false, true, 5000}));
  const CDT v11 = Convertir<TypeNetAutorisationCahierDeTexteTBXAvant11>(Octets("01 00 01 EE 88 13 00 00"));
  EXPECT_EQ(v11, (CDT{true, false, true, 5000}));
  // A negative size keeps its value.
  EXPECT_EQ(Convertir<TypeNetAutorisationCahierDeTexteTBXAvant11>(Octets("00 00 00 00 FF FF FF FF")).TailleMaxDocJoint,
            -1);
}

TEST(FormesAnciennes, TheB2iRightGivesTheFourthPillarBothWays) {
  struct Cas {
    uint8_t b2i, pilier4;
    bool attendu;
  };
  for (const Cas& c : {Cas{1, 0, true}, Cas{0, 1, false}, Cas{1, 1, true}, Cas{0, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.b2i) + " " + std::to_string(c.pilier4));
    std::vector<uint8_t> v12(TypeNetAutorisationModeEnseignantTBXAvant12::Taille);
    v12[66] = c.b2i;
    v12[69 + 4] = c.pilier4;
    v12[69 + 3] = 1;  // the third pillar, kept
    const ME m12 = Convertir<TypeNetAutorisationModeEnseignantTBXAvant12>(v12);
    EXPECT_EQ(m12.AutCompetence.SaisirPilier4, c.attendu);
    EXPECT_TRUE(m12.AutCompetence.SaisirPilier3);

    std::vector<uint8_t> v11(TypeNetAutorisationModeEnseignantTBXAvant11::Taille);
    v11[65] = c.b2i;
    v11[66] = c.pilier4;  // the A2 level, which is not the fourth pillar
    const ME m11 = Convertir<TypeNetAutorisationModeEnseignantTBXAvant11>(v11);
    EXPECT_EQ(m11.AutCompetence.SaisirPilier4, c.b2i != 0);
    EXPECT_EQ(m11.AutCompetence.SaisirNiveauA2, c.pilier4 != 0);
  }
}

TEST(FormesAnciennes, TheTeacherClientOfEitherGenerationGivesTheSameFifteenBytes) {
  const std::vector<uint8_t> stocke = Octets("01 00 01 00 01 01 00 01 00 01 01 00 00 01 01");
  const V v12 = Convertir<TypeNetAutorisationVestrelTBXAvant12>(stocke);
  const V v11 = Convertir<TypeNetAutorisationVestrelTBXAvant11>(stocke);
  ASSERT_EQ(sizeof(V), stocke.size());
  EXPECT_EQ(std::memcmp(&v12, stocke.data(), stocke.size()), 0) << Hex(&v12, sizeof v12);
  EXPECT_EQ(std::memcmp(&v11, stocke.data(), stocke.size()), 0) << Hex(&v11, sizeof v11);
  // Any non-zero stored byte is True: both give the current record's bytes.
  const V marques =
      Convertir<TypeNetAutorisationVestrelTBXAvant11>(Octets("02 00 FF 00 80 01 00 01 00 7F 01 00 00 10 01"));
  EXPECT_EQ(std::memcmp(&marques, stocke.data(), stocke.size()), 0) << Hex(&marques, sizeof marques);
}

// A field of the current teacher-mode record that an older form lacks.
struct ChampAbsent {
  const char* nom;
  bool ME::*champ = nullptr;
  bool (*sous)(const ME&) = nullptr;
};
bool Lu(const ChampAbsent& AChamp, const ME& AMode) { return AChamp.champ ? AMode.*AChamp.champ : AChamp.sous(AMode); }

TEST(FormesAnciennes, FieldsAnOlderFormLacksTakeTheDefaultsOfANewProfile) {
  const std::vector<ChampAbsent> absents12 = {
      {"SaisieExclusion", nullptr, [](const ME& m) { return m.AutAbsence.SaisieExclusion; }},
      {"SaisieAutrePunition", nullptr, [](const ME& m) { return m.AutAbsence.SaisieAutrePunition; }},
      {"SaisieAbsenceDemiPension", nullptr, [](const ME& m) { return m.AutAbsence.SaisieAbsenceDemiPension; }},
      {"SaisirPilierPerso", nullptr, [](const ME& m) { return m.AutCompetence.SaisirPilierPerso; }},
      {"SaisirGrille", nullptr, [](const ME& m) { return m.AutCompetence.SaisirGrille; }},
      {"SaisirSousItems", nullptr, [](const ME& m) { return m.AutCompetence.SaisirSousItems; }},
      {"AccesSession", nullptr, [](const ME& m) { return m.AutStage.AccesSession; }},
      {"SaisieSession", nullptr, [](const ME& m) { return m.AutStage.SaisieSession; }},
      {"SaisieSuivi", nullptr, [](const ME& m) { return m.AutStage.SaisieSuivi; }},
      {"PublipostageConvention", nullptr, [](const ME& m) { return m.AutStage.PublipostageConvention; }},
      {"ModifierFicheProf", &ME::ModifierFicheProf},
  };
  std::vector<ChampAbsent> absents11 = absents12;
  absents11.insert(absents11.end(),
                   {{"SaisieSimplifiee", nullptr, [](const ME& m) { return m.AutAbsence.SaisieSimplifiee; }},
                    {"SaisirCompetences", nullptr, [](const ME& m) { return m.AutCompetence.SaisirCompetences; }},
                    {"SaisirPilier1", nullptr, [](const ME& m) { return m.AutCompetence.SaisirPilier1; }},
                    {"SaisirPilier3", nullptr, [](const ME& m) { return m.AutCompetence.SaisirPilier3; }},
                    {"SaisirPilier5", nullptr, [](const ME& m) { return m.AutCompetence.SaisirPilier5; }},
                    {"SaisirPilier6", nullptr, [](const ME& m) { return m.AutCompetence.SaisirPilier6; }},
                    {"SaisirPilier7", nullptr, [](const ME& m) { return m.AutCompetence.SaisirPilier7; }},
                    {"AccesExportICAL", &ME::AccesExportICAL}});

  TBaseDrvEssai base;
  TypeAutorisationProfesseur nouveau;
  base->FAutorisationProfesseur->InitialiserArticle(nouveau);
  // Every stored byte set: whatever the older record holds, the fields it lacks keep the defaults.
  const ME m12 = Convertir<TypeNetAutorisationModeEnseignantTBXAvant12>(
      std::vector<uint8_t>(TypeNetAutorisationModeEnseignantTBXAvant12::Taille, 0xFF));
  const ME m11 = Convertir<TypeNetAutorisationModeEnseignantTBXAvant11>(
      std::vector<uint8_t>(TypeNetAutorisationModeEnseignantTBXAvant11::Taille, 0xFF));
  for (const ChampAbsent& c : absents12) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Lu(c, m12), Lu(c, nouveau.AutModeEnseignant));
    EXPECT_EQ(Lu(c, m12), Lu(c, nouveau.AutInternet));
  }
  for (const ChampAbsent& c : absents11) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Lu(c, m11), Lu(c, nouveau.AutModeEnseignant));
    EXPECT_EQ(Lu(c, m11), Lu(c, nouveau.AutInternet));
  }
  // What the forms hold is read, so the comparison above is not trivial.
  EXPECT_TRUE(m12.AutAbsence.SaisieSimplifiee);
  EXPECT_TRUE(m12.AccesExportICAL);
  EXPECT_TRUE(m11.AutCompetence.SaisirNiveauA2);
}

template <class F>
void VerifierTronques() {
  SCOPED_TRACE(F::Nom);
  for (size_t n = 0; n < static_cast<size_t>(F::Taille); ++n) {
    // Each buffer of exactly n bytes, its size out of the compiler's sight: it would otherwise warn
    // about the read that the length check makes unreachable.
    const volatile size_t taille = n;
    EXPECT_THROW(F::Lire(std::vector<uint8_t>(taille, 1)), EReadError) << n << " bytes";
  }
  // Longer: only the form's bytes are read.
  std::vector<uint8_t> octets(static_cast<size_t>(F::Taille), 1);
  const auto exact = F::Lire(octets).VersCourant();
  octets.resize(octets.size() + 5, 0xEE);
  EXPECT_EQ(F::Lire(octets).VersCourant(), exact);
}

TEST(FormesAnciennes, EveryShorterBufferIsRefusedWithAnError) {
  VerifierTronques<TypeNetAutorisationAbsenceTBXAvant12>();
  VerifierTronques<TypeNetAutorisationAbsenceTBXAvant11>();
  VerifierTronques<TypeNetAutorisationPunitionTBXAvant12>();
  VerifierTronques<TypeNetAutorisationSanctionTBXAvant12>();
  VerifierTronques<TypeNetAutorisationCahierDeTexteTBXAvant12>();
  VerifierTronques<TypeNetAutorisationCahierDeTexteTBXAvant11>();
  VerifierTronques<TypeNetAutorisationProfPrincipalTBXAvant12>();
  VerifierTronques<TypeNetAutorisationNetTBXAvant12>();
  VerifierTronques<TypeNetAutorisationCompetenceTBXAvant12>();
  VerifierTronques<TypeNetAutorisationStageTBXAvant12>();
  VerifierTronques<TypeNetAutorisationModeEnseignantTBXAvant12>();
  VerifierTronques<TypeNetAutorisationModeEnseignantTBXAvant11>();
  VerifierTronques<TypeNetAutorisationVestrelTBXAvant12>();
  AttendreErreur<EReadError>(
      [] { TypeNetAutorisationModeEnseignantTBXAvant11::Lire(std::vector<uint8_t>(79)); },
      "Enregistrement TypeNetAutorisationModeEnseignantTBXAvant11 tronqué : 79 octets au lieu de 80");
}

TEST(FormesAnciennes, ALayoutMustFollowItsEntriesToItsSize) {
  using formes::DefautPlaces;
  using formes::TPlace;
  using D = formes::TypeDefautPlaces;
  static constexpr TPlace bonnes[] = {{0, 1}, {1, 3}, {4, 4}};
  static constexpr TPlace trou[] = {{0, 1}, {2, 2}};
  static constexpr TPlace chevauchement[] = {{0, 4}, {3, 1}};
  static constexpr TPlace desordre[] = {{4, 4}, {0, 4}};
  static_assert(DefautPlaces(bonnes, 8) == D::Aucun);
  static_assert(DefautPlaces(bonnes, 9) == D::Total);
  static_assert(DefautPlaces(bonnes, 7) == D::Total);
  static_assert(DefautPlaces(trou, 4) == D::Trou);
  static_assert(DefautPlaces(chevauchement, 4) == D::Chevauchement);
  static_assert(DefautPlaces(desordre, 8) == D::Trou);
  SUCCEED();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
