// The member definitions of TEMPLATE_ASSOC (declared in associations.h) for the walks and the stream
// form; see associations_modele.h for the searches and changes.
//
// A walk's cursor is a position in one index; the next-operation checks it against the live count, so
// a walk that was never started, or that a change left beyond the end, simply ends.
#pragma once

#include "core/associations.h"

namespace nv {

// Steps through the couples of an association in key order or value order, and writes or rebuilds
// the whole of it through a formatter. The walk by distinct keys and the walk by couples share
// FCouranteParCle, and the two walks by value share FCouranteParValeur, so starting one restarts
// the other. The callback walks use a local position and leave those cursors alone. Reading takes
// the items in the very order SerialiserTout writes them: base part, flags, default if its type
// sends one, count, couples.
#define NV_ASSOC_TEMPLATE template <class TCle_, class TValeur_, class TPolCle, class TPolValeur>
#define NV_ASSOC TEMPLATE_ASSOC<TCle_, TValeur_, TPolCle, TPolValeur>

// --- walks -----------------------------------------------------------------------------------------

NV_ASSOC_TEMPLATE
bool NV_ASSOC::PremiereCle(TCle& ACle) {
  FCouranteParCle = FNbAssocsIndexees > 0 ? 0 : -1;
  if (FCouranteParCle < 0) return false;
  ACle = CleParCle(0);
  return true;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::CleSuivante(TCle& ACle) {
  // The cursor is tested before CleParCle uses it, since a removal after the previous call may
  // have left it at or beyond the count.
  if (FCouranteParCle < 0 || FCouranteParCle >= FNbAssocsIndexees) return Terminer(FCouranteParCle);
  const TCle courante = CleParCle(FCouranteParCle);
  // Equal keys lie side by side, so this steps over the rest of the run: with keys 3, 3, 5 the
  // cursor goes from 0 to 2 and the answer is 5.
  do {
    ++FCouranteParCle;
  } while (FCouranteParCle < FNbAssocsIndexees && TPolCle::Comparer(CleParCle(FCouranteParCle), courante) == 0);
  if (FCouranteParCle >= FNbAssocsIndexees) return Terminer(FCouranteParCle);
  ACle = CleParCle(FCouranteParCle);
  return true;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::PremierCoupleParCle(TCle& ACle, TValeur& AValeur) {
  FCouranteParCle = FNbAssocsIndexees > 0 ? 0 : -1;
  if (FCouranteParCle < 0) return false;
  ACle = CoupleEnPosition(0).Cle;
  AValeur = CoupleEnPosition(0).Valeur;
  return true;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::CoupleSuivantParCle(TCle& ACle, TValeur& AValeur) {
  // The sign test comes before the increment; otherwise a walk at -1 would move to 0 and start
  // again. The cursor moves one couple at a time, so a key with several values comes back once for
  // each of them.
  if (FCouranteParCle < 0 || ++FCouranteParCle >= FNbAssocsIndexees) return Terminer(FCouranteParCle);
  ACle = CoupleEnPosition(FCouranteParCle).Cle;
  AValeur = CoupleEnPosition(FCouranteParCle).Valeur;
  return true;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::PremiereValeur(TValeur& AValeur) {
  // The condition groups as (FAvecLookupInverse && FNbAssocsIndexees > 0): without the inverse
  // index there is no value order to walk, and the cursor stays at -1.
  FCouranteParValeur = FAvecLookupInverse && FNbAssocsIndexees > 0 ? 0 : -1;
  if (FCouranteParValeur < 0) return false;
  AValeur = CoupleParValeur(0).Valeur;
  return true;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::ValeurSuivante(TValeur& AValeur) {
  // The flag is tested again at each step because DeserialiserTout can change it between two
  // calls.
  if (!FAvecLookupInverse || FCouranteParValeur < 0 || FCouranteParValeur >= FNbAssocsIndexees)
    return Terminer(FCouranteParValeur);
  const TValeur courante = CoupleParValeur(FCouranteParValeur).Valeur;
  do {
    ++FCouranteParValeur;
  } while (FCouranteParValeur < FNbAssocsIndexees &&
           TPolValeur::Egaux(CoupleParValeur(FCouranteParValeur).Valeur, courante));
  if (FCouranteParValeur >= FNbAssocsIndexees) return Terminer(FCouranteParValeur);
  AValeur = CoupleParValeur(FCouranteParValeur).Valeur;
  return true;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::PremierCoupleParValeur(TCle& ACle, TValeur& AValeur) {
  FCouranteParValeur = FAvecLookupInverse && FNbAssocsIndexees > 0 ? 0 : -1;
  if (FCouranteParValeur < 0) return false;
  ACle = CoupleParValeur(0).Cle;
  AValeur = CoupleParValeur(0).Valeur;
  return true;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::CoupleSuivantParValeur(TCle& ACle, TValeur& AValeur) {
  if (!FAvecLookupInverse || FCouranteParValeur < 0 || ++FCouranteParValeur >= FNbAssocsIndexees)
    return Terminer(FCouranteParValeur);
  ACle = CoupleParValeur(FCouranteParValeur).Cle;
  AValeur = CoupleParValeur(FCouranteParValeur).Valeur;
  return true;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::PremiereValeurPourCle(const TCle& ACle, TValeur& AValeur) {
  int32_t p = 0;
  // The next-operation only moves forward from p, so p has to be the first position of the key's
  // run; couples before it would be missed.
  FCouranteParCleEtValeur = RechercherCle(ACle, p) ? p : -1;
  if (FCouranteParCleEtValeur < 0) return false;
  AValeur = CoupleEnPosition(p).Valeur;
  return true;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::ValeurSuivantePourCle(const TCle& ACle, TValeur& AValeur) {
  // The caller passes the same key at each step, as the cursor does not remember it. With keys 3,
  // 3, 5 and a start at 0 for key 3, the first step answers position 1 and the second meets 5 and
  // ends.
  if (FCouranteParCleEtValeur < 0 || ++FCouranteParCleEtValeur >= FNbAssocsIndexees ||
      TPolCle::Comparer(CleParCle(FCouranteParCleEtValeur), ACle) != 0)
    return Terminer(FCouranteParCleEtValeur);
  AValeur = CoupleEnPosition(FCouranteParCleEtValeur).Valeur;
  return true;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::PremiereClePourValeur(const TValeur& AValeur, TCle& ACle) {
  int32_t q = 0;
  FCouranteParValeurEtCle = RechercherValeur(AValeur, q) ? q : -1;
  if (FCouranteParValeurEtCle < 0) return false;
  ACle = CoupleParValeur(q).Cle;
  return true;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::CleSuivantePourValeur(const TValeur& AValeur, TCle& ACle) {
  // The bound is checked after the increment and before the value is read, so CoupleParValeur gets
  // a position below the count.
  if (!FAvecLookupInverse || FCouranteParValeurEtCle < 0 || ++FCouranteParValeurEtCle >= FNbAssocsIndexees ||
      !TPolValeur::Egaux(CoupleParValeur(FCouranteParValeurEtCle).Valeur, AValeur))
    return Terminer(FCouranteParValeurEtCle);
  ACle = CoupleParValeur(FCouranteParValeurEtCle).Cle;
  return true;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::ParcourirParCles(const TEMPLATE_METHODE_PARCOURS& AFaireCeQuIlFaut, TObject* AParam) const {
  for (int32_t p = 0; p < FNbAssocsIndexees; ++p) {
    // A copy, so that the key and value of this call stay as they are even if the callback changes
    // the association.
    const TCouple couple = CoupleEnPosition(p);
    // True from the callback stops the walk and becomes the result; false at the end means that no
    // call asked to stop, which includes an empty association.
    if (AFaireCeQuIlFaut(couple.Cle, couple.Valeur, AParam)) return true;
  }
  return false;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::ParcourirParValeurs(const TEMPLATE_METHODE_PARCOURS& AFaireCeQuIlFaut, TObject* AParam) const {
  // Without the inverse index the callback is not called, and the answer is the same false as for
  // a walk that ran to its end.
  if (!FAvecLookupInverse) return false;
  for (int32_t q = 0; q < FNbAssocsIndexees; ++q) {
    const TCouple couple = CoupleParValeur(q);
    if (AFaireCeQuIlFaut(couple.Cle, couple.Valeur, AParam)) return true;
  }
  return false;
}

// --- stream form -----------------------------------------------------------------------------------

NV_ASSOC_TEMPLATE
IPtr<IMetaInfoClasse> NV_ASSOC::GetMetaInfoClasse() {
  // The test is made at compile time but the throw happens at the call, so an association with
  // object keys can still be built and used in memory.
  if constexpr (TPolCle::EstObjet) throw EFormatterError(FormaterMessage(MsgAssociationNonSerialisable, {ClassName()}));
  return TObjetSerialisable::GetMetaInfoClasse();
}

NV_ASSOC_TEMPLATE
void NV_ASSOC::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  if constexpr (TPolCle::EstObjet) throw EFormatterError(FormaterMessage(MsgAssociationNonSerialisable, {ClassName()}));
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteBool(FLibererValeurs);
  AFormatter->WriteBool(FAvecLookupInverse);
  // Writer and reader test the same constant, so both agree on whether a default is present:
  // uint32_t values send one, TObject* values do not.
  if constexpr (TPolValeur::DefautTransmis) TPolValeur::Ecrire(AFormatter, FDefautPourCleAbsente, AFormat);
  AFormatter->WriteInteger(FNbAssocsIndexees);
  for (int32_t p = 0; p < FNbAssocsIndexees; ++p) {
    const TCouple& couple = CoupleEnPosition(p);
    TPolCle::Ecrire(AFormatter, couple.Cle, AFormat);
    TPolValeur::Ecrire(AFormatter, couple.Valeur, AFormat);
  }
}

NV_ASSOC_TEMPLATE
void NV_ASSOC::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  if constexpr (TPolCle::EstObjet) throw EFormatterError(FormaterMessage(MsgAssociationNonSerialisable, {ClassName()}));
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  // Empties the association while the flags its old couples were stored under still stand; they
  // are replaced further down.
  Vider();
  bool liberer = false, inverse = false;
  // Both flags go to locals first, so a failed read leaves the two members unchanged.
  if (AFormatter->ReadBool(liberer) < 0 || AFormatter->ReadBool(inverse) < 0) return;
  // Nobody else holds the objects read: the association owns them.
  FLibererValeurs = TPolValeur::EstObjet || liberer;
  // Set before the first insertion, so that Inserer works with the flag the stream gave.
  FAvecLookupInverse = inverse;
  if constexpr (TPolValeur::DefautTransmis) {
    TValeur defaut = TPolValeur::DefautInitial();
    if (TPolValeur::Lire(AFormatter, defaut, AFormat) < 0) return;
    FDefautPourCleAbsente = defaut;
  }
  int32_t n = 0;
  if (AFormatter->ReadInteger(n) < 0) return;
  // A failed read returns quietly, but a count that was read and is negative throws.
  if (n < 0) throw EReadError(MsgAssociationInvalide);
  // Couples are added as they are read: storage grows with what the stream really holds.
  for (int32_t i = 0; i < n; ++i) {
    TCle cle = TPolCle::DefautInitial();
    TValeur valeur = TPolValeur::DefautInitial();
    // A read that fails here ends the loading, and the couples inserted before it stay.
    if (TPolCle::Lire(AFormatter, cle, AFormat) < 0) return;
    if (TPolValeur::Lire(AFormatter, valeur, AFormat) < 0) {
      if (!TPolValeur::Egaux(valeur, FDefautPourCleAbsente) && FLibererValeurs) LibererValeur(valeur);
      return;
    }
    if (!Inserer(cle, valeur)) {
      // The refused value is not in the association, so it must be released here or it would leak.
      // A value equal to the default is spared, because FDefautPourCleAbsente still refers to it.
      if (!TPolValeur::Egaux(valeur, FDefautPourCleAbsente) && FLibererValeurs) LibererValeur(valeur);
      throw EReadError(MsgAssociationInvalide);
    }
  }
}

#undef NV_ASSOC
#undef NV_ASSOC_TEMPLATE

}  // namespace nv
