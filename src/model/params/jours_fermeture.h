// The closing half-days of a school year (`TArrayDemiJourOfTDateTime`): two sorted lists of dates
// without duplicates, one for the mornings and one for the afternoons. A date in a list means that
// the establishment is closed on that half-day.
//
// Stored form (`Ecrire` / `Lire`), the mornings then the afternoons: a count (Integer) followed by
// that many dates (Double). `SerialiserTout` writes the inherited part first, then the same.
// Reading empties each list first; a negative count or a short stream raises EReadError, and a list
// never grows beyond the dates actually read.
//
// Ownership: the lists belong to the object. Threads: the owner's.
#pragma once

#include <cstdint>

#include "core/date_heure.h"
#include "core/objet_serialisable.h"
#include "core/tableaux_instances.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"

namespace nv {

class TArrayDemiJourOfTDateTime : public TObjetSerialisable {
  NV_OBJET_SERIALISABLE(TArrayDemiJourOfTDateTime, TObjetSerialisable)
 public:
  explicit TArrayDemiJourOfTDateTime(bool ADetacher = false);
  ~TArrayDemiJourOfTDateTime() override;

  TArrayOfDateTime& GetTableauDates(TypeDemiJournee ADemiJournee);
  const TArrayOfDateTime& GetTableauDates(TypeDemiJournee ADemiJournee) const;
  // Adds the date to, or removes it from, the half-day's list.
  void ModifierJourFermeture(TypeDemiJournee ADemiJournee, bool AAjouter, TDateTime ADate);
  // Copies both lists.
  void Assign(const TArrayDemiJourOfTDateTime& ASource);
  bool MemesDates(const TArrayDemiJourOfTDateTime& AAutre) const;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void Ecrire(IFormatter* AFormatter) const;
  void Lire(IFormatter* AFormatter);

 private:
  TArrayOfDateTime* FTableauxDate[2];  // owned
};

}  // namespace nv
