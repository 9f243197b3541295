// Storage of the forecast alignments and courses and of the old forecast: the codecs made from the
// declarations, the compositions of the forecast courses and the old services' discipline.
#include "storage/timetable/net_table_zyv_previsionnel.h"

#include <cstring>

#include "core/conversion_dynamique.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv {

namespace {

// Twelve slots of 8 + 4 + 4 + 4 bytes fill exactly the 240 bytes that Emplacements receives, so
// this count and the offsets used there must change together.
constexpr int NombreEmplacements = 12;
constexpr uint32_t PeriodeQuinzaine = 3;
constexpr uint32_t GenreDureeDedoublee = 1;

// AOctets must have 14 readable bytes: count at 0, duration at 4, flags at 12 and 13. The duration
// is copied by memcpy because packed compositions do not keep it aligned: the second one starts at
// byte 14, its duration at 18. A flag byte other than 0 reads as true.
TypeCompositionCoursPrev CompositionDe(const uint8_t* AOctets) {
  TypeCompositionCoursPrev composition;
  composition.NombreCours = stockage::LireValeur<uint32_t>(AOctets);
  std::memcpy(&composition.DureeCours, AOctets + 4, sizeof(TypeDuree));
  composition.Quinzaine = AOctets[12] != 0;
  composition.Dedoublement = AOctets[13] != 0;
  return composition;
}

// Never returns, so the code after a refusal may rely on the tested condition, such as a non-null
// ABinaire.
[[noreturn]] void RefuserLecture(const std::string& ANomDonnee) {
  throw EExceptionLectureFichier(
      IPtr<IResultat>(NouvelleErreur(FormaterMessage(MsgErreurLectureNetArticle, {ANomDonnee})).get()));
}

}  // namespace

// The 14-byte composition (4 + 8 + 1 + 1) and the literal 8 passed to ReadBuffer and WriteBuffer
// hold only for this size.
static_assert(sizeof(TypeDuree) == 8);

std::string OctetsCompositions(const TypeListeCompositionCoursPrev& AListe) {
  std::string octets(static_cast<size_t>(AListe.Count()) * TailleCompositionCoursPrevNet, '\0');
  auto* p = reinterpret_cast<uint8_t*>(octets.data());
  for (int32_t i = 0; i < AListe.Count(); ++i, p += TailleCompositionCoursPrevNet) {
    const TypeCompositionCoursPrev& composition = AListe.GetItem(i);
    stockage::EcrireValeur<uint32_t>(p, composition.NombreCours);
    std::memcpy(p + 4, &composition.DureeCours, sizeof(TypeDuree));
    p[12] = composition.Quinzaine ? 1 : 0;
    p[13] = composition.Dedoublement ? 1 : 0;
  }
  return octets;
}

// The list is emptied first, so empty bytes give an empty list rather than leaving the former
// compositions.
void CompositionsDOctets(const std::string& AOctets, TypeListeCompositionCoursPrev& AListe) {
  AListe.Clear();
  const auto* p = reinterpret_cast<const uint8_t*>(AOctets.data());
  for (size_t reste = AOctets.size(); reste >= TailleCompositionCoursPrevNet;
       reste -= TailleCompositionCoursPrevNet, p += TailleCompositionCoursPrevNet)
    AListe.Add(CompositionDe(p));
}

// A zero or negative count returns empty bytes before the formatter is examined, so a course
// without compositions needs no binary formatter. The size is multiplied in 64 bits: 400,000,000
// compositions make 5,600,000,000 bytes, which 32 bits would wrap to a smaller, acceptable-looking
// number.
std::string LireCompositionsCoursPrev(IFormatter* AFormatter, IBinaryFormatter* ABinaire, int32_t ANombre,
                                      const std::string& ANomDonnee) {
  std::string octets;
  if (ANombre <= 0) return octets;
  // Each composition takes at least its 14 stored bytes: a count the datum cannot hold is refused
  // before anything is read or reserved for it.
  if (!ABinaire || AFormatter->GetStream() == nullptr ||
      static_cast<uint64_t>(ANombre) * TailleCompositionCoursPrevNet >
          static_cast<uint64_t>(std::max<int64_t>(OctetsRestants(AFormatter), 0)))
    RefuserLecture(ANomDonnee);
  // One buffer serves every pass; all 14 bytes are rewritten each time, so nothing carries over
  // from the previous composition.
  uint8_t composition[TailleCompositionCoursPrevNet];
  for (int32_t i = 0; i < ANombre; ++i) {
    uint32_t nombreCours = 0;
    bool quinzaine = false;
    bool dedoublement = false;
    // The || operators run left to right, which keeps the reads in stored order and stops at the
    // first one that fails.
    if (AFormatter->ReadCardinal(nombreCours) < 0 || ABinaire->ReadBuffer(composition + 4, 8) != 8 ||
        AFormatter->ReadBool(quinzaine) < 0 || AFormatter->ReadBool(dedoublement) < 0)
      RefuserLecture(ANomDonnee);
    stockage::EcrireValeur<uint32_t>(composition, nombreCours);
    composition[12] = quinzaine ? 1 : 0;
    composition[13] = dedoublement ? 1 : 0;
    octets.append(reinterpret_cast<const char*>(composition), TailleCompositionCoursPrevNet);
  }
  return octets;
}

// The number of compositions is not written here, as it belongs to the header already written. On
// false, the compositions before the failure have already gone to the formatter.
bool EcrireCompositionsCoursPrev(IFormatter* AFormatter, IBinaryFormatter* ABinaire, const std::string& AOctets) {
  if (!ABinaire && !AOctets.empty()) return false;
  const auto* p = reinterpret_cast<const uint8_t*>(AOctets.data());
  for (size_t reste = AOctets.size(); reste >= TailleCompositionCoursPrevNet;
       reste -= TailleCompositionCoursPrevNet, p += TailleCompositionCoursPrevNet) {
    if (AFormatter->WriteCardinal(stockage::LireValeur<uint32_t>(p)) < 0 || ABinaire->WriteBuffer(p + 4, 8) != 8 ||
        AFormatter->WriteBool(p[12] != 0) < 0 || AFormatter->WriteBool(p[13] != 0) < 0)
      return false;
  }
  return true;
}

void TReglesNetCoursPrevisionnel::NombreCompositions(stockage::TContexteCodec& /*AContexte*/,
                                                     const int32_t& /*ANombre*/, TypeCoursPrevisionnel& /*AArticle*/) {}

// This count must equal the compositions SerialiserArticle puts in the reserve from the same list,
// since a later read consumes exactly that many.
void TReglesNetCoursPrevisionnel::NombreCompositions(stockage::TContexteCodec& /*AContexte*/,
                                                     const TypeCoursPrevisionnel& AArticle, int32_t& ANombre) {
  ANombre = AArticle.ListeCompositions.Count();
}

// The fields are stored as four parallel arrays, not slot by slot: slot 2 has its duration at 16,
// its number of courses at 104, its week mode at 152 and its duration kind at 200.
void TReglesNetCoursPrevisionnel::Emplacements(stockage::TContexteCodec& /*AContexte*/,
                                               const std::array<uint8_t, 240>& AEmplacements,
                                               TypeCoursPrevisionnel& AArticle) {
  AArticle.ListeCompositions.Clear();
  const uint8_t* o = AEmplacements.data();
  for (int i = 0; i < NombreEmplacements; ++i) {
    const uint32_t nombre = stockage::LireValeur<uint32_t>(o + 96 + 4 * i);
    // Slot positions are not kept: if only slots 0 and 5 have courses, they become compositions 0
    // and 1.
    if (nombre == 0) continue;
    TypeCompositionCoursPrev composition;
    composition.NombreCours = nombre;
    std::memcpy(&composition.DureeCours, o + 8 * i, sizeof(TypeDuree));
    // Any other week mode reads as not fortnightly, and likewise any other duration kind below as
    // not split.
    composition.Quinzaine = stockage::LireValeur<uint32_t>(o + 144 + 4 * i) == PeriodeQuinzaine;
    composition.Dedoublement = stockage::LireValeur<uint32_t>(o + 192 + 4 * i) == GenreDureeDedoublee;
    AArticle.ListeCompositions.Add(composition);
  }
}

void TReglesNetServiceClassePrev::Discipline(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                             TypeServiceClassePrev& AArticle) {
  stockage::DisciplineSaufAncienneVide(AContexte, AIdent, true, AArticle.NumeroDiscipline);
}

// Each line pairs with an NV_STOCKAGE line of the header, so a table added there needs its
// definitions here.
NV_STOCKAGE_DEFINITIONS(AlignementPrevisionnel)
NV_STOCKAGE_DEFINITIONS(AlignementMatierePrevisionnel)
NV_STOCKAGE_DEFINITIONS(CoursPrevisionnel)
NV_STOCKAGE_DEFINITIONS(ServiceClassePrev)
NV_STOCKAGE_DEFINITIONS(RelationServiceClassePrevMatiereMef)
NV_STOCKAGE_DEFINITIONS(RelationServicesClassePrev)
NV_STOCKAGE_DEFINITIONS(RelationAlignementMatiere)

}  // namespace nv
