// The settings of a new base: their raw block, their checks, and the initialisation of the new base.
#include "engine/domain/parametrage_creation_base.h"

#include <cmath>
#include <cstring>

#include "core/conversion_dynamique.h"
#include "core/flux.h"
#include "core/octets.h"
#include "kernel/net_base.h"
#include "model/params/initialisation_blocs.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {

// Shifts take the lowest byte first, so the stored layout does not depend on the machine's byte
// order: 0x0102 is written as 02 01 00 00. APosition + 3 must stay inside the block, as nothing
// checks it here.
void EcrireMot(TypeBlocGrilleNouvelleBase& ABloc, size_t APosition, uint32_t AValeur) {
  for (size_t i = 0; i < 4; ++i) ABloc[APosition + i] = static_cast<uint8_t>(AValeur >> (8 * i));
}
uint32_t LireMot(const TypeBlocGrilleNouvelleBase& ABloc, size_t APosition) {
  uint32_t valeur = 0;
  // The byte is widened to an unsigned 32-bit value before the shift; left as a promoted int, a
  // byte of 128 or more shifted by 24 would reach the sign bit.
  for (size_t i = 0; i < 4; ++i) valeur |= uint32_t{ABloc[APosition + i]} << (8 * i);
  return valeur;
}

}  // namespace

TypeBlocGrilleNouvelleBase BlocDeGrilleNouvelleBase(const TypeParametresGrilleNouvelleBase& AParametres) {
  // The braces zero the whole block, which is what leaves the reserved bytes 7 and 20 to 23 at 0,
  // since no later step writes them.
  TypeBlocGrilleNouvelleBase bloc{};
  for (size_t jour = 0; jour < NombreJoursHebdo; ++jour) bloc[jour] = AParametres.JoursOuvres[jour] ? 1 : 0;
  EcrireMot(bloc, 8, AParametres.PremierJourSemaine);
  EcrireMot(bloc, 12, AParametres.PlacesParSequence);
  EcrireMot(bloc, 16, AParametres.SequencesParJour);
  uint64_t bits = 0;
  // The double's bits are copied into an integer so that the same shifts can order them. A
  // duration of 1.0 has the bits 3FF0000000000000, so bytes 24 to 29 are 0, byte 30 is F0 and byte
  // 31 is 3F.
  std::memcpy(&bits, &AParametres.DureeSequence.FValeur, sizeof bits);
  for (size_t i = 0; i < 8; ++i) bloc[24 + i] = static_cast<uint8_t>(bits >> (8 * i));
  return bloc;
}

TypeParametresGrilleNouvelleBase GrilleNouvelleBaseDeBloc(const TypeBlocGrilleNouvelleBase& ABloc) {
  TypeParametresGrilleNouvelleBase parametres;
  // A byte other than 0 counts as a working day, so a flag read as 2 becomes true and is written
  // back as 1.
  for (size_t jour = 0; jour < NombreJoursHebdo; ++jour) parametres.JoursOuvres[jour] = ABloc[jour] != 0;
  parametres.PremierJourSemaine = LireMot(ABloc, 8);
  parametres.PlacesParSequence = LireMot(ABloc, 12);
  parametres.SequencesParJour = LireMot(ABloc, 16);
  uint64_t bits = 0;
  for (size_t i = 0; i < 8; ++i) bits |= uint64_t{ABloc[24 + i]} << (8 * i);
  std::memcpy(&parametres.DureeSequence.FValeur, &bits, sizeof bits);
  return parametres;
}

// The tests run in a fixed order and the first defect found is the one returned, so settings with
// several defects report just one. Verifier appends this text to its exception message.
std::string DefautGrilleNouvelleBase(const TypeParametresGrilleNouvelleBase& AParametres) {
  bool ouvre = false;
  for (bool jour : AParametres.JoursOuvres) ouvre = ouvre || jour;
  if (!ouvre) return "aucun jour ouvré";
  if (AParametres.PlacesParSequence == 0) return "aucune place par séquence";
  if (AParametres.SequencesParJour == 0) return "aucune séquence par jour";
  const double duree = AParametres.DureeSequence.FValeur;
  // The finiteness test is needed beside the comparison: a NaN compares false with 0 and would
  // pass the second test alone.
  if (!std::isfinite(duree) || duree <= 0) return "durée de séquence invalide";
  return {};
}

namespace {

void Verifier(const TypeParametresGrilleNouvelleBase& AParametres) {
  const std::string defaut = DefautGrilleNouvelleBase(AParametres);
  if (!defaut.empty()) throw EParametrageCreationBase("Paramètres de création de base refusés : " + defaut);
}

}  // namespace

TParametrageCreationBaseZYV::TParametrageCreationBaseZYV(bool ADetacher) : TObjetSerialisable(ADetacher) {
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(FParametresGrilleNouvelleBase);
}

void TParametrageCreationBaseZYV::Parametrer(TNetBase* ANetBase) {
  // The settings are checked first, so bad ones are reported even when the net base is null or of
  // another kind.
  Verifier(FParametresGrilleNouvelleBase);
  // varies: the order creating a base names a base of any product
  auto* base = ANetBase ? dynamic_cast<TBaseXiZYV*>(ANetBase->BaseXi()) : nullptr;
  // A null pointer here covers both a missing net base and a base of another kind.
  if (!base)
    throw EParametrageCreationBase("Paramètres de création de base refusés : la base n'est pas un emploi du temps");
  InitialiserParametresNouvelleBase(*base, FParametresGrilleNouvelleBase);
}

void TParametrageCreationBaseZYV::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  auto* binaire = ConversionDynamique<IBinaryFormatter>(AFormatter);
  if (!binaire) throw EFormatterError("Les paramètres de création de base s'écrivent en binaire");
  // Writing does not check the settings; DeserialiserTout does so on the receiving side.
  const TypeBlocGrilleNouvelleBase bloc = BlocDeGrilleNouvelleBase(FParametresGrilleNouvelleBase);
  binaire->WriteBuffer(bloc.data(), static_cast<int32_t>(bloc.size()));
}

void TParametrageCreationBaseZYV::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  auto* binaire = ConversionDynamique<IBinaryFormatter>(AFormatter);
  if (!binaire) throw EFormatterError("Les paramètres de création de base se lisent en binaire");
  TypeBlocGrilleNouvelleBase bloc{};
  if (binaire->ReadBuffer(bloc.data(), static_cast<int32_t>(bloc.size())) != static_cast<int32_t>(bloc.size()))
    throw EReadError(MsgErreurLectureFlux);
  const TypeParametresGrilleNouvelleBase lus = GrilleNouvelleBaseDeBloc(bloc);
  // The block is decoded into a local and checked before the assignment, so a refused or truncated
  // block leaves the object's previous grid settings in place.
  Verifier(lus);
  FParametresGrilleNouvelleBase = lus;
}

bool TParametrageCreationBaseZYV::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IParametrageCreationBase>(this, iid, obj) || TObjetSerialisable::ObtenirInterface(iid, obj);
}

NV_SERIALISABLE(TParametrageCreationBaseZYV)

}  // namespace nv
