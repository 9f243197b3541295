/*
 * Creates, changes and deletes council convocations and the ranges of places on which a council or
 * a participant is unavailable. The simple methods hand the base's standard routines a lambda that
 * fills the record's fields. Adding or removing a range takes a longer path: the service wraps one
 * owner's records in a `TPlagesIndisponibilite`, whose functions read the table and call the
 * service's own `Supprimer` and `Creer`, and `AjouterPlage` or `EnleverPlage` works through it
 * inside a transaction. Those two routines never see who the owner is, so one algorithm serves
 * councils and participants. `ModifierPlaces` writes a record directly and does no merging.
 */
#include "services/timetable/services_convocations_conseil.h"

#include <algorithm>

#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceConvocationConseil)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceIndisponibiliteConseil)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceIndisponibiliteParticipantConseil)

namespace {

using V = TypeVerificationModification;
using Q = TypeDroitQuoi;
using P = TypeGenreParticipantConseil;

// A participant's unavailabilities: a teacher's under the teachers' right, any other's under the
// participants'.
constexpr TypeDroitQuoi SujetsGenreParticipant[5] = {Q::DQ_Conseil_IndispoProfesseur, Q::DQ_Conseil_IndispoParticipant,
                                                     Q::DQ_Conseil_IndispoParticipant, Q::DQ_Conseil_IndispoParticipant,
                                                     Q::DQ_Conseil_IndispoParticipant};

// Ranges are compared as unsigned numbers, their ends widened so that a neighbour of the last place is
// never taken for the first.
bool SeChevauchent(uint64_t ADebut, uint64_t AFin, uint64_t D, uint64_t F) { return !(D > AFin) && !(F < ADebut); }

// Both ends belong to a range, so equal ends are accepted and mean a single place; only a start
// after its end is refused.
void VerifierPlaces(uint32_t APlaceDebut, uint32_t APlaceFin) {
  if (APlaceDebut > APlaceFin) throw EArgumentInvalide("");
}

}  // namespace

// --- the ranges -------------------------------------------------------------------------------------------

void EnleverPlage(const TPlagesIndisponibilite& APlages, uint32_t ADebut, uint32_t AFin) {
  // Handles the first overlapping range, then leaves the rest to recursion. `Numeros` is called
  // again on each entry, so a nested call sees the records just deleted and created, and the list
  // of this call is not used after a change. With [5,10] and [12,20] stored, removing [8,15]
  // deletes [5,10], creates [5,7], then removes [11,15], which deletes [12,20], creates [16,20]
  // and removes [11,11], where nothing overlaps any more.
  for (uint32_t u : APlages.Numeros()) {
    uint32_t d = 0, f = 0;
    APlages.Plage(u, d, f);
    if (!SeChevauchent(ADebut, AFin, d, f)) continue;
    // The record goes before its remaining parts are created, so the nested calls below cannot
    // meet the old range again and cut it twice.
    APlages.Supprimer(u);
    // The parts of the range outside the removed one stay; those of the removed one outside the range
    // are removed from the ranges that remain.
    if (d < ADebut) APlages.Creer(d, ADebut - 1);
    // Neither bound can wrap: `d - 1` is computed only when d is above ADebut, and `f + 1` below
    // only when f is under AFin. The part passed on is strictly shorter than the removed range, so
    // the recursion ends.
    if (d > ADebut) EnleverPlage(APlages, ADebut, d - 1);
    // A removal strictly inside a range reaches both creations and splits it: removing [4,6] from
    // [1,9] leaves [1,3] and [7,9].
    if (f > AFin) APlages.Creer(AFin + 1, f);
    if (f < AFin) EnleverPlage(APlages, f + 1, AFin);
    return;
  }
}

// Grows the new range by absorbing one stored range at a time. Each absorption deletes a record
// and starts again with the wider range, since the wider range may now reach records the earlier
// one did not. With [1,3] and [5,8] stored, adding [4,4] absorbs [1,3] to give [1,4], then [5,8]
// to give [1,8], and only then is a record created.
void AjouterPlage(const TPlagesIndisponibilite& APlages, uint32_t ADebut, uint32_t AFin) {
  for (uint32_t u : APlages.Numeros()) {
    uint32_t d = 0, f = 0;
    APlages.Plage(u, d, f);
    if (SeChevauchent(ADebut, AFin, d, f)) {
      const uint32_t debut = std::min(ADebut, d), fin = std::max(AFin, f);
      // The union equals the stored range, so that range already covers the whole addition and its
      // record keeps its number. Without this test it would be deleted and created again for
      // nothing.
      if (debut == d && fin == f) return;
      APlages.Supprimer(u);
      AjouterPlage(APlages, debut, fin);
      return;
    }
    // Touching ranges share no place, so the overlap test misses them: [1,3] and [4,6] become
    // [1,6]. The sums are made on 64 bits because a 32-bit `AFin + 1` on the highest value would
    // wrap to 0 and match a range starting at 0.
    if (uint64_t(AFin) + 1 == d || uint64_t(ADebut) == uint64_t(f) + 1) {
      APlages.Supprimer(u);
      if (uint64_t(ADebut) == uint64_t(f) + 1)
        AjouterPlage(APlages, d, AFin);
      else
        AjouterPlage(APlages, ADebut, f);
      return;
    }
  }
  // Reached only when no stored range overlaps or touches the new one. This is the single place
  // where an addition creates a record, so a chain of merges ends in one creation.
  APlages.Creer(ADebut, AFin);
}

// --- the convocations -------------------------------------------------------------------------------------

const TSujetDeclare TServiceConvocationConseil::Sujets[1] = {
    {MethodeDe<IServiceConvocationConseil>("ModifierEstObligatoire"), Q::DQ_Conseil_CaractereObligatoire}};

void TServiceConvocationConseil::CreerSurModele(TypeConvocationConseil& AConvocationConseil, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AConvocationConseil);
}

// Sets the council and the participant only. `EstObligatoire` is not touched here and is changed
// through `ModifierEstObligatoire`, which has its own right.
void TServiceConvocationConseil::Creer(uint32_t ANumeroConseil, TypeGenreParticipantConseil AGenreParticipant,
                                       uint32_t ANumeroParticipant, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeConvocationConseil& c) {
    c.NumeroConseil = ANumeroConseil;
    c.GenreConvoque = AGenreParticipant;
    c.NumeroConvoque = ANumeroParticipant;
  });
}

void TServiceConvocationConseil::Supprimer(uint32_t ANumeroConvocationConseil) {
  SupprimerStandard(ANumeroConvocationConseil);
}

void TServiceConvocationConseil::ModifierRessourceConvoquee(uint32_t ANumeroConvocationConseil,
                                                            TypeGenreParticipantConseil AGenreParticipant,
                                                            uint32_t ANumeroParticipant) {
  // The number has a meaning only within its genre's table, so the table is chosen from the new
  // genre, not from the one the record still holds. The check comes before the change, and both
  // fields are then written together so that the pair stays consistent.
  TXi::VerifierReference(FBaseXiZYV->TableDuGenreParticipantConseil(AGenreParticipant), ANumeroParticipant, false);
  ModifierStandard(
      ANumeroConvocationConseil,
      [&](TypeConvocationConseil& c) {
        c.GenreConvoque = AGenreParticipant;
        c.NumeroConvoque = ANumeroParticipant;
      },
      V::Aucune);
}

void TServiceConvocationConseil::ModifierEstObligatoire(uint32_t ANumeroConvocationConseil, bool AEstObligatoire) {
  ModifierStandard(
      ANumeroConvocationConseil, [&](TypeConvocationConseil& c) { c.EstObligatoire = AEstObligatoire; }, V::Aucune);
}

// --- a council's unavailabilities -------------------------------------------------------------------------

const TActionDeclaree TServiceIndisponibiliteConseil::Actions[2] = {
    {MethodeDe<IServiceIndisponibiliteConseil>("EnleverIndisponibiliteAuConseil"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceIndisponibiliteConseil>("AjouterIndisponibiliteAuConseil"), TypeDroitDe::DE_Modifier}};

void TServiceIndisponibiliteConseil::CreerSurModele(TypeIndisponibiliteConseil& AIndisponibiliteConseil,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AIndisponibiliteConseil);
}

void TServiceIndisponibiliteConseil::Creer(uint32_t ANumeroConseil, uint32_t APlaceDebut, uint32_t APlaceFin,
                                           uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeIndisponibiliteConseil& i) {
    i.NumeroConseil = ANumeroConseil;
    i.PlaceDebut = APlaceDebut;
    i.PlaceFin = APlaceFin;
  });
}

void TServiceIndisponibiliteConseil::Supprimer(uint32_t ANumeroIndisponibiliteConseil) {
  SupprimerStandard(ANumeroIndisponibiliteConseil);
}

void TServiceIndisponibiliteConseil::ModifierPlaces(uint32_t ANumeroIndisponibiliteConseil, uint32_t APlaceDebut,
                                                    uint32_t APlaceFin) {
  // Checked before `ModifierStandard` is entered, so a reversed range never reaches the record.
  VerifierPlaces(APlaceDebut, APlaceFin);
  ModifierStandard(
      ANumeroIndisponibiliteConseil,
      [&](TypeIndisponibiliteConseil& i) {
        i.PlaceDebut = APlaceDebut;
        i.PlaceFin = APlaceFin;
      },
      V::Aucune);
}

// Binds the range routines to one council. The lambdas hold copies of the table pointer and the
// council's number, plus `this`, so the result must not outlive the service; the callers here use
// it within a single call.
TPlagesIndisponibilite TServiceIndisponibiliteConseil::PlagesDuConseil(uint32_t ANumeroConseil) {
  TXiIndisponibiliteConseil* table = FBaseXiZYV->FIndisponibiliteConseil;
  return {[=] { return table->NumerosArticlesDeConseilNumero(ANumeroConseil); },
          [=](uint32_t n, uint32_t& d, uint32_t& f) {
            const TypeIndisponibiliteConseil i = table->Get(n);
            d = i.PlaceDebut;
            f = i.PlaceFin;
          },
          [this](uint32_t n) { Supprimer(n); },
          [=, this](uint32_t d, uint32_t f) {
            // The range routines have no use for the new record's number, but `Creer` needs
            // somewhere to put it.
            uint32_t cree = 0;
            Creer(ANumeroConseil, d, f, cree);
          }};
}

void TServiceIndisponibiliteConseil::EnleverIndisponibiliteAuConseil(uint32_t ANumeroConseilDeClasse,
                                                                     uint32_t AEffaceDebut, uint32_t AEffaceFin) {
  TXi::VerifierReference(FBaseXiZYV->FConseilDeClasse, ANumeroConseilDeClasse, false);
  // One removal can delete and create several records, so the whole sequence shares a transaction;
  // a failure after the first deletion would otherwise lose part of the council's ranges.
  EnTransaction(*this, [&] { EnleverPlage(PlagesDuConseil(ANumeroConseilDeClasse), AEffaceDebut, AEffaceFin); });
}

void TServiceIndisponibiliteConseil::AjouterIndisponibiliteAuConseil(uint32_t ANumeroConseilDeClasse,
                                                                     uint32_t AAjoutDebut, uint32_t AAjoutFin) {
  // Here the council is checked inside the transaction, before the first range is read.
  EnTransaction(*this, [&] {
    TXi::VerifierReference(FBaseXiZYV->FConseilDeClasse, ANumeroConseilDeClasse, false);
    AjouterPlage(PlagesDuConseil(ANumeroConseilDeClasse), AAjoutDebut, AAjoutFin);
  });
}

// --- a participant's unavailabilities ---------------------------------------------------------------------

const TActionDeclaree TServiceIndisponibiliteParticipantConseil::Actions[4] = {
    {MethodeDe<IServiceIndisponibiliteParticipantConseil>("EnleverIndisponibiliteAuParticipantConseil"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceIndisponibiliteParticipantConseil>("AjouterIndisponibiliteAuParticipantConseil"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceIndisponibiliteParticipantConseil>("DecalerIndispoParticipantSurModification"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceIndisponibiliteParticipantConseil>("DecalerTableauIndispoParticipantSurModification"),
     TypeDroitDe::DE_Modifier}};

// These three methods receive the genre as an argument, and the string repeats that parameter's
// name, so renaming the parameter means changing it here too. `Supprimer` and `ModifierPlaces`
// receive only a record number and so cannot appear in this table.
const TSujetParGenreDeclare TServiceIndisponibiliteParticipantConseil::SujetsParGenre[3] = {
    {MethodeDe<IServiceIndisponibiliteParticipantConseil>("Creer"), "AGenreParticipant", SujetsGenreParticipant},
    {MethodeDe<IServiceIndisponibiliteParticipantConseil>("EnleverIndisponibiliteAuParticipantConseil"),
     "AGenreParticipant", SujetsGenreParticipant},
    {MethodeDe<IServiceIndisponibiliteParticipantConseil>("AjouterIndisponibiliteAuParticipantConseil"),
     "AGenreParticipant", SujetsGenreParticipant}};

void TServiceIndisponibiliteParticipantConseil::CreerSurModele(
    TypeIndisponibiliteParticipantConseil& AIndisponibiliteParticipantConseil, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AIndisponibiliteParticipantConseil);
}

void TServiceIndisponibiliteParticipantConseil::Creer(uint32_t ANumeroSession, uint32_t APlaceDebut, uint32_t APlaceFin,
                                                      TypeGenreParticipantConseil AGenreParticipant,
                                                      uint32_t ANumeroParticipant, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeIndisponibiliteParticipantConseil& i) {
    i.NumeroSession = ANumeroSession;
    i.PlaceDebut = APlaceDebut;
    i.PlaceFin = APlaceFin;
    i.GenreParticipant = AGenreParticipant;
    i.NumeroParticipant = ANumeroParticipant;
  });
}

void TServiceIndisponibiliteParticipantConseil::Supprimer(uint32_t ANumeroIndisponibiliteParticipantConseil) {
  // Does its own check and deletion instead of calling `SupprimerStandard`. When a range routine
  // calls it, this transaction is nested in the one opened by the add or remove.
  EnTransaction(*this, [&] {
    TXi::VerifierReference(Table(), ANumeroIndisponibiliteParticipantConseil, false);
    Table()->DetruireCS(ANumeroIndisponibiliteParticipantConseil);
  });
}

void TServiceIndisponibiliteParticipantConseil::ModifierPlaces(uint32_t ANumeroIndisponibiliteParticipantConseil,
                                                               uint32_t APlaceDebut, uint32_t APlaceFin) {
  VerifierPlaces(APlaceDebut, APlaceFin);
  ModifierStandard(
      ANumeroIndisponibiliteParticipantConseil,
      [&](TypeIndisponibiliteParticipantConseil& i) {
        i.PlaceDebut = APlaceDebut;
        i.PlaceFin = APlaceFin;
      },
      V::Aucune);
}

// An owner here is a participant within one session: the same person's ranges in two sessions are
// separate sets and must never be merged, since their places are counted per session.
TPlagesIndisponibilite TServiceIndisponibiliteParticipantConseil::PlagesDuParticipant(
    uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre, uint32_t ANumeroParticipant) {
  TXiIndisponibiliteParticipantConseil* table = FBaseXiZYV->FIndisponibiliteParticipantConseil;
  return {[=] {
            TCardinalDynArray numeros;
            // The table's lookup goes by participant and genre, so the session is filtered
            // afterwards. Dropping the filter would let an add or a remove alter ranges of other
            // sessions.
            for (uint32_t n : table->NumerosArticlesDeParticipantNumeroEtGenre(ANumeroParticipant, AGenre))
              if (table->Get(n).NumeroSession == ANumeroSession) numeros.push_back(n);
            return numeros;
          },
          [=](uint32_t n, uint32_t& d, uint32_t& f) {
            const TypeIndisponibiliteParticipantConseil i = table->Get(n);
            d = i.PlaceDebut;
            f = i.PlaceFin;
          },
          [this](uint32_t n) { Supprimer(n); },
          [=, this](uint32_t d, uint32_t f) {
            uint32_t cree = 0;
            // A recreated part takes the session, genre and participant of the owner, so a cut
            // range stays with the same owner under a new record number.
            Creer(ANumeroSession, d, f, AGenre, ANumeroParticipant, cree);
          }};
}

void TServiceIndisponibiliteParticipantConseil::EnleverIndisponibiliteAuParticipantConseil(
    uint32_t ANumeroSession, TypeGenreParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
    uint32_t AEffaceDebut, uint32_t AEffaceFin) {
  // The session is checked before the transaction opens, so a refusal at this point has nothing to
  // undo.
  TXi::VerifierReference(FBaseXiZYV->FSessionConseil, ANumeroSession, true);
  EnTransaction(*this, [&] {
    EnleverPlage(PlagesDuParticipant(ANumeroSession, AGenreParticipant, ANumeroParticipant), AEffaceDebut, AEffaceFin);
  });
}

void TServiceIndisponibiliteParticipantConseil::AjouterIndisponibiliteAuParticipantConseil(
    uint32_t ANumeroSession, TypeGenreParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
    uint32_t AAjoutDebut, uint32_t AAjoutFin) {
  TXi::VerifierReference(FBaseXiZYV->FSessionConseil, ANumeroSession, true);
  EnTransaction(*this, [&] {
    AjouterPlage(PlagesDuParticipant(ANumeroSession, AGenreParticipant, ANumeroParticipant), AAjoutDebut, AAjoutFin);
  });
}

void TServiceIndisponibiliteParticipantConseil::DecalerIndispoParticipantSurModification(
    uint32_t ANumeroIndisponibiliteParticipantConseil, int32_t AOffSetDateDebut, int32_t ADureeParJourSession) {
  // Moves both ends by the same amount, so the range keeps its length, and its record keeps its
  // number. A zero offset returns without writing.
  const TypeIndisponibiliteParticipantConseil i = Table()->Get(ANumeroIndisponibiliteParticipantConseil);
  if (AOffSetDateDebut == 0) return;
  // A positive offset lowers the places and a negative one raises them. With 10 places a day and
  // an offset of 2, the shift is 20 and [25,27] becomes [5,7]; with an offset of -1 it becomes
  // [35,37]. The product and the subtractions are made in signed 64 bits, because two 32-bit
  // factors can exceed 32 bits and the places are unsigned.
  const int64_t decalage = int64_t(AOffSetDateDebut) * ADureeParJourSession;
  ModifierPlaces(ANumeroIndisponibiliteParticipantConseil, static_cast<uint32_t>(int64_t(i.PlaceDebut) - decalage),
                 static_cast<uint32_t>(int64_t(i.PlaceFin) - decalage));
}

}  // namespace nv
