// The association instances compiled once, the operations of the domain and byte-set associations,
// and the start-up declaration of every public association class.
#include "core/associations.h"

#include "core/associations_modele.h"
#include "core/associations_parcours.h"
#include "core/octets.h"

namespace nv {

// Writes the 32 bytes as four 64-bit words, each built in little-endian order from eight
// consecutive bytes, so Octets[8] is the low byte of the second word. Lire must keep the same word
// count and byte order, or streams already written would load as different sets.
int32_t TTypeAssoc<TypeByteSet>::Ecrire(IFormatter* F, const TypeByteSet& V, TypeClasseFormatSerialisation) {
  int32_t total = 0;
  for (int i = 0; i < 4; ++i) {
    CumulerResultat(total, F->WriteInt64(LirePetitBoutiste<int64_t>(&V.Octets[i * 8])));
  }
  return total;
}

// Fills a local set and copies it to V only after the fourth word, so a failed read returns the
// negative total and leaves V as it was.
int32_t TTypeAssoc<TypeByteSet>::Lire(IFormatter* F, TypeByteSet& V, TypeClasseFormatSerialisation) {
  int32_t total = 0;
  TypeByteSet lu;
  for (int i = 0; i < 4; ++i) {
    int64_t mot = 0;
    CumulerResultat(total, F->ReadInt64(mot));
    if (total < 0) return total;
    EcrirePetitBoutiste(&lu.Octets[i * 8], mot);
  }
  V = lu;
  return total;
}

// These lines must match the extern template declarations of associations.h, which stop other
// units from instantiating the members themselves. Thirteen instances serve fifteen classes,
// because each multi-association shares the instance of its dictionary counterpart.
template class TEMPLATE_ASSOC<std::string, TObject*>;
template class TEMPLATE_ASSOC<std::string, uint32_t>;
template class TEMPLATE_ASSOC<uint32_t, uint32_t>;
template class TEMPLATE_ASSOC<const TClasse*, const TClasse*>;
template class TEMPLATE_ASSOC<TObject*, const TClasse*>;
template class TEMPLATE_ASSOC<uint32_t, std::string>;
template class TEMPLATE_ASSOC<uint32_t, TObject*>;
template class TEMPLATE_ASSOC<uint32_t, TypeDomaine>;
template class TEMPLATE_ASSOC<const TClasse*, TObject*>;
template class TEMPLATE_ASSOC<int64_t, TObject*>;
template class TEMPLATE_ASSOC<uint32_t, int64_t>;
template class TEMPLATE_ASSOC<std::string, double>;
template class TEMPLATE_ASSOC<uint32_t, TypeByteSet>;

// ---------------------------------------------------------------------------------------------------
// TAssociationCardinalDomaine

TypeDomaine TAssociationCardinalDomaine::Inclure(uint32_t ACle, int ASemaine) {
  TypeDomaine d = GetValeur(ACle);
  d.Inclure(ASemaine);
  SetValeur(ACle, d);
  return d;
}

TypeDomaine TAssociationCardinalDomaine::Exclure(uint32_t ACle, int ASemaine) {
  TypeDomaine d = GetValeur(ACle);
  d.Exclure(ASemaine);
  // When the last week has gone, d equals the default and SetValeur removes the key instead of
  // storing an empty domain.
  SetValeur(ACle, d);
  return d;
}

TypeDomaine TAssociationCardinalDomaine::AjouterDomaine(uint32_t ACle, const TypeDomaine& ADomaine) {
  const TypeDomaine d = GetValeur(ACle) + ADomaine;
  SetValeur(ACle, d);
  return d;
}

TypeDomaine TAssociationCardinalDomaine::EnleverDomaine(uint32_t ACle, const TypeDomaine& ADomaine) {
  const TypeDomaine d = GetValeur(ACle) - ADomaine;
  SetValeur(ACle, d);
  return d;
}

void TAssociationCardinalDomaine::EnleverDomainePartout(const TypeDomaine& ADomaine) {
  // The values change in place: this association has no reverse index, so no index depends on them.
  for (int32_t p = 0; p < NombreCouples(); ++p) {
    TypeDomaine& d = ValeurEnPosition(p);
    d = d - ADomaine;
    // A mark carrying the default value means the whole key, whatever it holds. The couple's
    // former domain is already overwritten, so it could not serve to find it.
    if (d.EstVide()) MarquerAssoc(CoupleEnPosition(p).Cle, Defaut());
  }
  // Also applies marks the caller set earlier and has not cancelled.
  SupprimerAssocsMarquees();
}

TypeNumerosEtDomaines TAssociationCardinalDomaine::GetListe() const {
  TypeNumerosEtDomaines liste;
  liste.reserve(static_cast<size_t>(NombreCouples()));
  for (int32_t p = 0; p < NombreCouples(); ++p)
    liste.push_back({CoupleEnPosition(p).Cle, CoupleEnPosition(p).Valeur, 0});
  return liste;
}

TypeNumerosEtDomaines TAssociationCardinalDomaine::GetListe(const TypeDomaine& ADomaineFiltre) const {
  TypeNumerosEtDomaines liste;
  for (int32_t p = 0; p < NombreCouples(); ++p) {
    // The intersection is a copy, so the stored domain keeps its weeks outside the filter.
    const TypeDomaine d = CoupleEnPosition(p).Valeur * ADomaineFiltre;
    if (!d.EstVide()) liste.push_back({CoupleEnPosition(p).Cle, d, 0});
  }
  return liste;
}

// ---------------------------------------------------------------------------------------------------
// TAssociationCardinalSet

TypeByteSet TAssociationCardinalSet::Inclure(uint32_t ACle, int32_t AElement) {
  TypeByteSet s = GetValeur(ACle);
  // Tested before the cast, which would turn -1 into 255. The key's current set is returned and
  // nothing is stored.
  if (AElement < 0 || AElement > 255) return s;
  s.Inclure(static_cast<uint8_t>(AElement));
  SetValeur(ACle, s);
  return s;
}

TypeByteSet TAssociationCardinalSet::Exclure(uint32_t ACle, int32_t AElement) {
  TypeByteSet s = GetValeur(ACle);
  if (AElement < 0 || AElement > 255) return s;
  s.Exclure(static_cast<uint8_t>(AElement));
  // Taking out the last element gives the default, an empty set, and so removes the key.
  SetValeur(ACle, s);
  return s;
}

TypeByteSet TAssociationCardinalSet::AjouterSet(uint32_t ACle, const TypeByteSet& ASet) {
  const TypeByteSet s = GetValeur(ACle) + ASet;
  SetValeur(ACle, s);
  return s;
}

TypeByteSet TAssociationCardinalSet::EnleverSet(uint32_t ACle, const TypeByteSet& ASet) {
  const TypeByteSet s = GetValeur(ACle) - ASet;
  SetValeur(ACle, s);
  return s;
}

}  // namespace nv

// Both multi-associations need their own line although they share a template instance, since each
// class travels under its own name.
NV_SERIALISABLE(nv::TAssociationStringObject)
NV_SERIALISABLE(nv::TAssociationStringCardinal)
NV_SERIALISABLE(nv::TAssociationCardinalCardinal)
NV_SERIALISABLE(nv::TMultiAssociationCardinalCardinal)
NV_SERIALISABLE(nv::TAssociationClasseClasse)
NV_SERIALISABLE(nv::TAssociationObjetClasse)
NV_SERIALISABLE(nv::TAssociationCardinalString)
NV_SERIALISABLE(nv::TAssociationCardinalObjet)
NV_SERIALISABLE(nv::TMultiAssociationCardinalObjet)
NV_SERIALISABLE(nv::TAssociationCardinalDomaine)
NV_SERIALISABLE(nv::TAssociationClasseObjet)
NV_SERIALISABLE(nv::TAssociationInt64Objet)
NV_SERIALISABLE(nv::TAssociationCardinalInt64)
NV_SERIALISABLE(nv::TAssociationStringDouble)
NV_SERIALISABLE(nv::TAssociationCardinalSet)
