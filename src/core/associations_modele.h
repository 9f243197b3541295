// The member definitions of TEMPLATE_ASSOC (declared in associations.h) that search and change it; the
// walks and the stream form are in associations_parcours.h. Both are included by the files that
// compile an instance of the template: associations.cpp for the instances of associations.h, and any
// unit that instantiates the template with a key and value type of its own.
//
// Searches are binary searches over the first FNbAssocsIndexees entries of one index (lo = 0,
// hi = count - 1, mid = (lo + hi) div 2), answering a found flag and a position: the final lo. Adding
// or removing a couple shifts one or two integer indexes and never moves the couples, whose slots are
// recycled through the holes stack. Storage grows by 20 entries at a time and never shrinks.
#pragma once

#include <utility>

#include "core/associations.h"
#include "core/bisection.h"

namespace nv {

#define NV_ASSOC_TEMPLATE template <class TCle_, class TValeur_, class TPolCle, class TPolValeur>
#define NV_ASSOC TEMPLATE_ASSOC<TCle_, TValeur_, TPolCle, TPolValeur>

NV_ASSOC_TEMPLATE
NV_ASSOC::TEMPLATE_ASSOC(const TValeur& ADefaut, bool AValeurUniqueParCle, bool ALibererValeurs,
                         bool AAvecLookupInverse)
    : TObjetSerialisable(false),
      FValeurUniqueParCle(AValeurUniqueParCle),
      FLibererValeurs(ALibererValeurs),
      FAvecLookupInverse(AAvecLookupInverse),
      FDefautPourCleAbsente(ADefaut) {}

NV_ASSOC_TEMPLATE
NV_ASSOC::TEMPLATE_ASSOC(TCreationLecture ALecture, bool AValeurUniqueParCle)
    : TObjetSerialisable(ALecture.Detacher),
      FValeurUniqueParCle(AValeurUniqueParCle),
      FLibererValeurs(false),
      FAvecLookupInverse(false),
      FDefautPourCleAbsente(TPolValeur::DefautInitial()) {}

NV_ASSOC_TEMPLATE
NV_ASSOC::~TEMPLATE_ASSOC() {
  // Reached without BeforeDestruction only by a plain delete: the policy's release then applies.
  try {
    Vider();
  } catch (...) {
    // a value whose release fails is lost; the association goes away regardless
  }
}

NV_ASSOC_TEMPLATE
void NV_ASSOC::BeforeDestruction() {
  Vider();
  TObjetSerialisable::BeforeDestruction();
}

// --- searches -------------------------------------------------------------------------------------

NV_ASSOC_TEMPLATE
bool NV_ASSOC::RechercherCle(const TCle& ACle, int32_t& APosition) const {
  // With one value per key the first equal key is the only one.
  return BisectionPremier(
      FNbAssocsIndexees, [&](int32_t p) { return TPolCle::Comparer(ACle, CleParCle(p)); }, APosition);
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::RechercherValeur(const TValeur& AValeur, int32_t& APosition) const {
  return BisectionPremier(
      FAvecLookupInverse ? FNbAssocsIndexees : 0,
      [&](int32_t p) { return TPolValeur::Comparer(AValeur, CoupleParValeur(p).Valeur); }, APosition);
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::RechercherCoupleParCle(const TCle& ACle, const TValeur& AValeur, int32_t& APosition) const {
  return BisectionExacte(
      FNbAssocsIndexees,
      [&](int32_t p) {
        const TCouple& couple = CoupleEnPosition(p);
        const int c = TPolCle::Comparer(ACle, couple.Cle);
        return c != 0 ? c : TPolValeur::Comparer(AValeur, couple.Valeur);
      },
      APosition);
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::RechercherCoupleParValeur(const TCle& ACle, const TValeur& AValeur, int32_t& APosition) const {
  return BisectionExacte(
      FNbAssocsIndexees,
      [&](int32_t p) {
        const TCouple& couple = CoupleParValeur(p);
        const int c = TPolValeur::Comparer(AValeur, couple.Valeur);
        return c != 0 ? c : TPolCle::Comparer(ACle, couple.Cle);
      },
      APosition);
}

// --- adding, removing, replacing -------------------------------------------------------------------

NV_ASSOC_TEMPLATE
void NV_ASSOC::InsererDans(std::vector<int32_t>& AIndex, int32_t ACompte, int32_t APosition, int32_t ASlot) {
  if (static_cast<size_t>(ACompte) >= AIndex.size()) AIndex.resize(static_cast<size_t>(ACompte) + 20);
  std::move_backward(AIndex.begin() + APosition, AIndex.begin() + ACompte, AIndex.begin() + ACompte + 1);
  AIndex[static_cast<size_t>(APosition)] = ASlot;
}

NV_ASSOC_TEMPLATE
void NV_ASSOC::RetirerDe(std::vector<int32_t>& AIndex, int32_t ACompte, int32_t APosition) {
  std::move(AIndex.begin() + APosition + 1, AIndex.begin() + ACompte, AIndex.begin() + APosition);
}

NV_ASSOC_TEMPLATE
void NV_ASSOC::Ajouter(int32_t APosition, const TCle& ACle, const TValeur& AValeur) {
  int32_t slot;
  if (FNbAssocs == FNbAssocsIndexees) {
    if (static_cast<size_t>(FNbAssocs) >= FAssocs.size()) FAssocs.resize(static_cast<size_t>(FNbAssocs) + 20);
    slot = FNbAssocs++;
  } else {
    slot = FTrous[static_cast<size_t>(FNbAssocs - FNbAssocsIndexees - 1)];
  }
  FAssocs[static_cast<size_t>(slot)] = TCouple{ACle, AValeur};
  int32_t q = 0;
  if (FAvecLookupInverse) RechercherCoupleParValeur(ACle, AValeur, q);
  InsererDans(FIndexParCle, FNbAssocsIndexees, APosition, slot);
  if (FAvecLookupInverse) InsererDans(FIndexParValeur, FNbAssocsIndexees, q, slot);
  ++FNbAssocsIndexees;
}

NV_ASSOC_TEMPLATE
void NV_ASSOC::Retirer(int32_t APosition, bool ALiberer) {
  const int32_t slot = FIndexParCle[static_cast<size_t>(APosition)];
  TCouple& couple = FAssocs[static_cast<size_t>(slot)];
  if (FAvecLookupInverse) {
    int32_t q = 0;
    RechercherCoupleParValeur(couple.Cle, couple.Valeur, q);
    RetirerDe(FIndexParValeur, FNbAssocsIndexees, q);
  }
  RetirerDe(FIndexParCle, FNbAssocsIndexees, APosition);
  --FNbAssocsIndexees;

  TValeur aLiberer = FDefautPourCleAbsente;
  if (ALiberer && FLibererValeurs) aLiberer = couple.Valeur;
  couple.Valeur = FDefautPourCleAbsente;

  const int32_t trous = FNbAssocs - FNbAssocsIndexees;
  if (static_cast<size_t>(trous) > FTrous.size()) FTrous.resize(static_cast<size_t>(trous) + 20);
  FTrous[static_cast<size_t>(trous - 1)] = slot;

  if (TPolValeur::Egaux(aLiberer, FDefautPourCleAbsente)) return;
  int32_t q = 0;
  if (FAvecLookupInverse && RechercherValeur(aLiberer, q)) return;  // another key still holds it
  LibererValeur(aLiberer);
}

NV_ASSOC_TEMPLATE
void NV_ASSOC::Remplacer(int32_t APosition, const TValeur& AValeur) {
  const int32_t slot = FIndexParCle[static_cast<size_t>(APosition)];
  TCouple& couple = FAssocs[static_cast<size_t>(slot)];
  if (FValeurUniqueParCle && !FAvecLookupInverse) {
    couple.Valeur = AValeur;
    return;
  }
  int32_t p = 0, q = 0;
  if (!FValeurUniqueParCle && RechercherCoupleParCle(couple.Cle, AValeur, p)) {
    // The key already holds the new value: the couple replaced would repeat it, so it goes instead
    // (without release, as a replaced value).
    Retirer(APosition, false);
    return;
  }
  if (FAvecLookupInverse) {
    RechercherCoupleParValeur(couple.Cle, couple.Valeur, q);
    RetirerDe(FIndexParValeur, FNbAssocsIndexees, q);
  }
  RetirerDe(FIndexParCle, FNbAssocsIndexees, APosition);
  --FNbAssocsIndexees;
  RechercherCoupleParCle(couple.Cle, AValeur, p);
  if (FAvecLookupInverse) RechercherCoupleParValeur(couple.Cle, AValeur, q);
  InsererDans(FIndexParCle, FNbAssocsIndexees, p, slot);
  if (FAvecLookupInverse) InsererDans(FIndexParValeur, FNbAssocsIndexees, q, slot);
  ++FNbAssocsIndexees;
  couple.Valeur = AValeur;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::Inserer(const TCle& ACle, const TValeur& AValeur) {
  if (TPolValeur::Egaux(AValeur, FDefautPourCleAbsente)) return false;
  int32_t p = 0;
  if (FValeurUniqueParCle ? RechercherCle(ACle, p) : RechercherCoupleParCle(ACle, AValeur, p)) return false;
  Ajouter(p, ACle, AValeur);
  return true;
}

// --- lookup and update -----------------------------------------------------------------------------

NV_ASSOC_TEMPLATE
typename NV_ASSOC::TValeur NV_ASSOC::GetValeur(const TCle& ACle) const {
  int32_t p = 0;
  return RechercherCle(ACle, p) ? CoupleEnPosition(p).Valeur : FDefautPourCleAbsente;
}

NV_ASSOC_TEMPLATE
void NV_ASSOC::SetValeur(const TCle& ACle, const TValeur& AValeur) {
  int32_t p = 0;
  const bool present = RechercherCle(ACle, p);
  if (TPolValeur::Egaux(AValeur, FDefautPourCleAbsente)) {
    if (present) Retirer(p, true);
  } else if (!present) {
    Ajouter(p, ACle, AValeur);
  } else if (!TPolValeur::Egaux(CoupleEnPosition(p).Valeur, AValeur)) {
    Remplacer(p, AValeur);
  }
}

NV_ASSOC_TEMPLATE
void NV_ASSOC::SetCouple(const TCle& ACle, const TValeur& AValeur, bool APresent) {
  if (TPolValeur::Egaux(AValeur, FDefautPourCleAbsente)) {
    SupprimerCle(ACle);
    return;
  }
  int32_t p = 0;
  const bool present = RechercherCoupleParCle(ACle, AValeur, p);
  if (APresent && !present) {
    // In a dictionary the key may hold another value: the couple then takes its place.
    if (FValeurUniqueParCle)
      SetValeur(ACle, AValeur);
    else
      Ajouter(p, ACle, AValeur);
  } else if (!APresent && present) {
    Retirer(p, true);
  }
}

NV_ASSOC_TEMPLATE
int32_t NV_ASSOC::SupprimerCle(const TCle& ACle) {
  int32_t n = 0, p = 0;
  while (RechercherCle(ACle, p)) {
    Retirer(p, true);
    ++n;
  }
  return n;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::DetacherAssociation(const TCle& ACle, const TValeur& AValeur) {
  int32_t p = 0;
  if (!RechercherCoupleParCle(ACle, AValeur, p)) return false;
  Retirer(p, false);
  return true;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::CleEstPresente(const TCle& ACle) const {
  int32_t p = 0;
  return RechercherCle(ACle, p);
}

NV_ASSOC_TEMPLATE
int32_t NV_ASSOC::IndexOf(const TCle& ACle) const {
  int32_t p = 0;
  return RechercherCle(ACle, p) ? p : -1;
}

NV_ASSOC_TEMPLATE
typename NV_ASSOC::TCle NV_ASSOC::NiemeCle(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= FNbAssocsIndexees) throw EListError(MsgArgumentHorsLimites);
  return CleParCle(AIndice);
}

NV_ASSOC_TEMPLATE
int32_t NV_ASSOC::NombreCles() {
  if (FValeurUniqueParCle) return FNbAssocsIndexees;
  int32_t n = 0;
  TCle cle{};
  for (bool encore = PremiereCle(cle); encore; encore = CleSuivante(cle)) ++n;
  return n;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::ValeurEstPresente(const TValeur& AValeur, TCle& ACle) const {
  int32_t q = 0;
  if (FAvecLookupInverse) {
    if (!RechercherValeur(AValeur, q)) return false;
    ACle = CoupleParValeur(q).Cle;
    return true;
  }
  for (int32_t p = 0; p < FNbAssocsIndexees; ++p) {
    if (TPolValeur::Egaux(CoupleEnPosition(p).Valeur, AValeur)) {
      ACle = CleParCle(p);  // key order: the first match has the smallest key
      return true;
    }
  }
  return false;
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::ChercherCle(const TCle& ACleCherchee, TCle& ACleInferieureOuEgale) const {
  int32_t p = 0;
  if (RechercherCle(ACleCherchee, p)) {
    ACleInferieureOuEgale = CleParCle(p);
    return true;
  }
  if (p == 0) return false;
  ACleInferieureOuEgale = CleParCle(p - 1);
  return true;
}

NV_ASSOC_TEMPLATE
void NV_ASSOC::Vider() {
  if (FLibererValeurs && FNbAssocs > 0) {
    // The counts go first: a release that reaches back into the association finds it empty.
    std::vector<TValeur> aLiberer;
    if (FAvecLookupInverse) {
      for (int32_t q = 0; q < FNbAssocsIndexees; ++q) {
        const TValeur& v = CoupleParValeur(q).Valeur;
        if (q == 0 || !TPolValeur::Egaux(v, CoupleParValeur(q - 1).Valeur)) aLiberer.push_back(v);
      }
    } else {
      for (int32_t s = 0; s < FNbAssocs; ++s)
        if (!TPolValeur::Egaux(FAssocs[static_cast<size_t>(s)].Valeur, FDefautPourCleAbsente))
          aLiberer.push_back(FAssocs[static_cast<size_t>(s)].Valeur);
    }
    for (int32_t s = 0; s < FNbAssocs; ++s) FAssocs[static_cast<size_t>(s)].Valeur = FDefautPourCleAbsente;
    FNbAssocs = FNbAssocsIndexees = 0;
    for (TValeur& v : aLiberer)
      if (!TPolValeur::Egaux(v, FDefautPourCleAbsente)) LibererValeur(v);
  } else {
    for (int32_t s = 0; s < FNbAssocs; ++s) FAssocs[static_cast<size_t>(s)].Valeur = FDefautPourCleAbsente;
  }
  FNbAssocs = FNbAssocsIndexees = 0;
  FNbMarques = 0;
  FCouranteParCle = FCouranteParValeur = FCouranteParCleEtValeur = FCouranteParValeurEtCle = -1;
}

NV_ASSOC_TEMPLATE
void NV_ASSOC::VerifierPartageObjets(const TEMPLATE_ASSOC& ASource) const {
  if constexpr (TPolValeur::EstObjet) {
    if (&ASource != this && FLibererValeurs && ASource.FLibererValeurs && ASource.FNbAssocsIndexees > 0)
      throw EListError(MsgAssociationsProprietaires);
  }
}

NV_ASSOC_TEMPLATE
void NV_ASSOC::Assign(const TEMPLATE_ASSOC& ASource) {
  if (&ASource == this) return;
  VerifierPartageObjets(ASource);
  Vider();
  const bool memeForme = FValeurUniqueParCle == ASource.FValeurUniqueParCle &&
                         (!FAvecLookupInverse || ASource.FAvecLookupInverse) &&
                         TPolValeur::Egaux(FDefautPourCleAbsente, ASource.FDefautPourCleAbsente);
  if (memeForme) {
    FAssocs = ASource.FAssocs;
    FTrous = ASource.FTrous;
    FIndexParCle = ASource.FIndexParCle;
    if (FAvecLookupInverse) FIndexParValeur = ASource.FIndexParValeur;
    FNbAssocs = ASource.FNbAssocs;
    FNbAssocsIndexees = ASource.FNbAssocsIndexees;
    return;
  }
  // Another form (uniqueness, reverse index or default): the couples the target can hold, one by one.
  for (int32_t p = 0; p < ASource.FNbAssocsIndexees; ++p) {
    const TCouple& couple = ASource.CoupleEnPosition(p);
    Inserer(couple.Cle, couple.Valeur);
  }
}

NV_ASSOC_TEMPLATE
bool NV_ASSOC::Fusionner(const TEMPLATE_ASSOC& ASource) {
  if (!TPolValeur::Egaux(FDefautPourCleAbsente, ASource.FDefautPourCleAbsente)) return false;
  if (&ASource == this) return true;
  VerifierPartageObjets(ASource);
  for (int32_t i = 0; i < ASource.FNbAssocsIndexees; ++i) {
    const TCouple couple = ASource.CoupleEnPosition(i);
    int32_t p = 0;
    if (FValeurUniqueParCle) {
      if (!RechercherCle(couple.Cle, p))
        Ajouter(p, couple.Cle, couple.Valeur);
      else if (!TPolValeur::Egaux(CoupleEnPosition(p).Valeur, couple.Valeur))
        return false;
    } else if (!RechercherCoupleParCle(couple.Cle, couple.Valeur, p)) {
      Ajouter(p, couple.Cle, couple.Valeur);
    }
  }
  return true;
}

NV_ASSOC_TEMPLATE
void NV_ASSOC::MarquerAssoc(const TCle& ACle, const TValeur& AValeur) {
  if (static_cast<size_t>(FNbMarques) >= FMarques.size()) FMarques.resize(static_cast<size_t>(FNbMarques) + 20);
  FMarques[static_cast<size_t>(FNbMarques++)] = TCouple{ACle, AValeur};
}

NV_ASSOC_TEMPLATE
int32_t NV_ASSOC::SupprimerAssocsMarquees() {
  int32_t n = 0;
  // A release may mark again: the marks taken now are the ones applied.
  std::vector<TCouple> marques(FMarques.begin(), FMarques.begin() + FNbMarques);
  FNbMarques = 0;
  for (const TCouple& marque : marques) {
    if (TPolValeur::Egaux(marque.Valeur, FDefautPourCleAbsente)) {
      n += SupprimerCle(marque.Cle);
    } else {
      int32_t p = 0;
      if (RechercherCoupleParCle(marque.Cle, marque.Valeur, p)) {
        Retirer(p, true);
        ++n;
      }
    }
  }
  return n;
}

#undef NV_ASSOC
#undef NV_ASSOC_TEMPLATE

}  // namespace nv
