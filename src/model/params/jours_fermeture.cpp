// The closing half-days of a school year.
#include "model/params/jours_fermeture.h"

#include "core/flux.h"

namespace nv {

namespace {

// Keeps two date lists, one per half-day, and compares, copies and streams them in the same fixed
// order. Each list is created here sorted and without duplicates, and the other methods lean on
// that: equality goes index by index, and reading adds dates one at a time so that the list keeps
// its own rules. The lists live as long as the object, so references handed out by GetTableauDates
// end with it.
TArrayOfDateTime* NouvelleListe() {
  auto* liste = Creer<TArrayOfDateTime>(0, 100);
  liste->SetToujoursTrie(true);
  liste->SetDoublonsAutorises(false);
  return liste;
}

// This rank is also the order in the stream, so swapping 0 and 1 would exchange mornings and
// afternoons in stored data.
size_t Rang(TypeDemiJournee ADemiJournee) { return ADemiJournee == TypeDemiJournee::Matin ? 0 : 1; }

}  // namespace

NV_SERIALISABLE(TArrayDemiJourOfTDateTime)

TArrayDemiJourOfTDateTime::TArrayDemiJourOfTDateTime(bool ADetacher)
    : TObjetSerialisable(ADetacher), FTableauxDate{NouvelleListe(), NouvelleListe()} {}

TArrayDemiJourOfTDateTime::~TArrayDemiJourOfTDateTime() {
  for (TArrayOfDateTime* liste : FTableauxDate) liste->Free();
}

TArrayOfDateTime& TArrayDemiJourOfTDateTime::GetTableauDates(TypeDemiJournee ADemiJournee) {
  return *FTableauxDate[Rang(ADemiJournee)];
}

const TArrayOfDateTime& TArrayDemiJourOfTDateTime::GetTableauDates(TypeDemiJournee ADemiJournee) const {
  return *FTableauxDate[Rang(ADemiJournee)];
}

void TArrayDemiJourOfTDateTime::ModifierJourFermeture(TypeDemiJournee ADemiJournee, bool AAjouter, TDateTime ADate) {
  TArrayOfDateTime& liste = GetTableauDates(ADemiJournee);
  if (AAjouter)
    liste.AjouterElement(ADate);
  else
    liste.SupprimerElement(ADate);
}

void TArrayDemiJourOfTDateTime::Assign(const TArrayDemiJourOfTDateTime& ASource) {
  // Without this test, copying an object onto itself would empty each list before reading it.
  if (&ASource == this) return;
  for (size_t i = 0; i < 2; ++i) {
    FTableauxDate[i]->Vider();
    for (int32_t j = 0; j < ASource.FTableauxDate[i]->GetNombreElements(); ++j)
      FTableauxDate[i]->AjouterElement(ASource.FTableauxDate[i]->Elements(j));
  }
}

bool TArrayDemiJourOfTDateTime::MemesDates(const TArrayDemiJourOfTDateTime& AAutre) const {
  for (size_t i = 0; i < 2; ++i) {
    const TArrayOfDateTime& a = *FTableauxDate[i];
    const TArrayOfDateTime& b = *AAutre.FTableauxDate[i];
    // Equal counts keep index j valid in both lists and stop a list from matching a longer one
    // that begins with the same dates.
    if (a.GetNombreElements() != b.GetNombreElements()) return false;
    for (int32_t j = 0; j < a.GetNombreElements(); ++j)
      if (a.Elements(j) != b.Elements(j)) return false;
  }
  return true;
}

void TArrayDemiJourOfTDateTime::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  Ecrire(AFormatter);
}

void TArrayDemiJourOfTDateTime::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  Lire(AFormatter);
}

void TArrayDemiJourOfTDateTime::Ecrire(IFormatter* AFormatter) const {
  for (const TArrayOfDateTime* liste : FTableauxDate) {
    if (AFormatter->WriteInteger(liste->GetNombreElements()) < 0) throw EWriteError(MsgErreurEcritureFlux);
    for (int32_t j = 0; j < liste->GetNombreElements(); ++j)
      if (AFormatter->WriteDouble(liste->Elements(j)) < 0) throw EWriteError(MsgErreurEcritureFlux);
  }
}

// Fills the object in place, so an exception midway leaves it partly read; a caller that must keep
// its old dates reads into a temporary object.
void TArrayDemiJourOfTDateTime::Lire(IFormatter* AFormatter) {
  for (TArrayOfDateTime* liste : FTableauxDate) {
    liste->Vider();
    int32_t nombre = 0;
    if (AFormatter->ReadInteger(nombre) < 0 || nombre < 0) throw EReadError(MsgErreurLectureFlux);
    // Date by date: a count larger than the stream fails at its end, having allocated nothing for it.
    for (int32_t j = 0; j < nombre; ++j) {
      double date = 0;
      if (AFormatter->ReadDouble(date) < 0) throw EReadError(MsgErreurLectureFlux);
      liste->AjouterElement(date);
    }
  }
}

}  // namespace nv
