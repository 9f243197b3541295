// The TLV property stream: writing and reading; see flux_tlv.h for the layout and the reading rules.
#include "app/flux_tlv.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "core/encodage.h"
#include "core/flux.h"
#include "core/octets.h"

namespace nv {

using TypeValeurProp = TProprietes::TypeValeurProp;

namespace {

constexpr int TailleEntete = 6;
// Given as a number because sizeof(long double) is larger than the ten significant bytes on the
// usual x86 ABIs; the padding must not reach the stream.
constexpr int TailleExtended = 10;

void EcrireInt32(TStream& AFlux, int32_t AValeur) {
  uint8_t octets[4];
  EcrirePetitBoutiste(octets, AValeur);
  AFlux.WriteBuffer(octets, 4);
}

int32_t LireInt32(TStream& AFlux) {
  uint8_t octets[4];
  AFlux.ReadBuffer(octets, 4);
  return LirePetitBoutiste<int32_t>(octets);
}

// Writes the size field, then the bytes. With a size of 0 only the four size bytes go out and
// AOctets is not touched, so it may be null, as for an empty blob.
void EcrireValeur(TStream& AFlux, const void* AOctets, int32_t ATaille) {
  EcrireInt32(AFlux, ATaille);
  if (ATaille > 0) AFlux.WriteBuffer(AOctets, ATaille);
}

// The type of the argument fixes the size field, so it must agree with TailleFixe: a value written
// with another width would be skipped when read back.
template <class T>
void EcrireLE(TStream& AFlux, T AValeur) {
  uint8_t octets[sizeof(T)];
  std::memcpy(octets, &AValeur, sizeof(T));  // the machine is little-endian, as the stream
  EcrireValeur(AFlux, octets, sizeof(T));
}

// Reads sizeof(T) bytes whatever the size field said. The caller must already have compared that
// field with TailleFixe, or the next record would be read from the wrong place.
template <class T>
T LireLE(TStream& AFlux) {
  T valeur{};
  AFlux.ReadBuffer(&valeur, sizeof(T));
  return valeur;
}

// Valid text passes through unchanged and only invalid bytes are repaired, so damaged text in a
// name or a string does not stop the reading.
std::string TexteUtf8(std::string AOctets) { return EstUtf8Valide(AOctets) ? AOctets : ReparerUtf8(AOctets); }

// The expected value size of a fixed-size tag, or -1.
int32_t TailleFixe(uint8_t ATag) {
  // Strings and blobs give -1 because their length is free. Unknown tags give -1 too, so the
  // caller has to test for them separately.
  switch (ATag) {
    case TProprietes::tvInteger:
    case TProprietes::tvCardinal: return 4;
    case TProprietes::tvInt64:
    case TProprietes::tvTDateTime: return 8;
    case TProprietes::tvExtended: return TailleExtended;
    case TProprietes::tvBoolean: return 1;
    case TProprietes::tvSet: return 32;
    default: return -1;
  }
}

}  // namespace

// --- writing ----------------------------------------------------------------------------------------

void TSauvegardeurTLV::Ecrire(const TProprietes* AProps) {
  if (!AProps) return;
  FSTream.WriteBuffer(EnteteTLV, TailleEntete);
  EcrireInt32(FSTream, AProps->NbProprietes());
  for (int i = 0; i < AProps->NbProprietes(); ++i) {
    std::string nom;
    TypeValeurProp v;
    AProps->GetPropNumero(i, nom, v);
    // The reader treats a name length below 1 as corruption, so such a name is refused here. Both
    // checks come before any byte of this property is written, but the header, the count and the
    // earlier properties are already in the stream when the exception leaves.
    if (nom.empty()) throw EExceptionSauvegardeurTLV("EcrireTLV : écriture d'une propriété de nom vide");
    if (v.TypeProp >= TProprietes::NbTypesProp) {
      char message[64];
      std::snprintf(message, sizeof(message), "Tag de type %d inconnu dans EcrireTLV", static_cast<int>(v.TypeProp));
      throw EExceptionSauvegardeurTLV(message);
    }
    EcrireInt32(FSTream, static_cast<int32_t>(nom.size()));
    FSTream.WriteBuffer(nom.data(), static_cast<int64_t>(nom.size()));
    const uint8_t tag = v.TypeProp;
    FSTream.WriteBuffer(&tag, 1);
    switch (v.TypeProp) {
      case TProprietes::tvInteger: EcrireLE(FSTream, v.VInteger); break;
      case TProprietes::tvCardinal: EcrireLE(FSTream, v.VCardinal); break;
      case TProprietes::tvInt64: EcrireLE(FSTream, v.VInt64); break;
      case TProprietes::tvExtended: {
        uint8_t octets[TailleExtended];
        std::memcpy(octets, &v.VExtended, TailleExtended);
        EcrireValeur(FSTream, octets, TailleExtended);
        break;
      }
      case TProprietes::tvString:
        EcrireValeur(FSTream, v.VString.data(), static_cast<int32_t>(v.VString.size()));
        break;
      case TProprietes::tvBoolean: EcrireLE(FSTream, static_cast<uint8_t>(v.VBoolean ? 1 : 0)); break;
      // The nested tree is written by the same method, with its own header and count. As no size
      // precedes it, a reader can only get past it by parsing it.
      case TProprietes::tvProprietes: Ecrire(v.VProprietes); break;
      case TProprietes::tvSet: EcrireValeur(FSTream, v.VSet.data(), static_cast<int32_t>(v.VSet.size())); break;
      // A null buffer or a size that is not positive is stored as an empty blob, so the size field
      // is never negative, which the reader would refuse.
      case TProprietes::tvBlob: EcrireValeur(FSTream, v.VBuffer, v.VBuffer && v.VTaille > 0 ? v.VTaille : 0); break;
      case TProprietes::tvTDateTime: EcrireLE(FSTream, v.VTDateTime); break;
    }
  }
}

// --- reading ----------------------------------------------------------------------------------------

int64_t TSauvegardeurTLV::Reste() {
  const int64_t reste = FSTream.Size() - FSTream.Position();
  return reste < 0 ? 0 : reste;
}

// A size equal to the bytes left passes: with 20 bytes left, 20 is accepted and 21 raises.
void TSauvegardeurTLV::VerifierReste(int64_t ATaille) {
  if (ATaille > Reste()) throw EReadError(MsgErreurLectureFlux);
}

int TSauvegardeurTLV::Lire(TProprietes& AProps) {
  AProps.Vider();
  // Only the root is emptied, since each nested tree is read into a new object. The root counts as
  // level 1, so 256 levels are accepted and the 257th raises.
  return LireNiveau(AProps, 1);
}

int TSauvegardeurTLV::LireNiveau(TProprietes& AProps, int AProfondeur) {
  if (AProfondeur > ProfondeurMaxTLV)
    throw EExceptionSauvegardeurTLV("Corruption : imbrication de plus de " + std::to_string(ProfondeurMaxTLV) +
                                    " niveaux");
  uint8_t entete[TailleEntete];
  FSTream.ReadBuffer(entete, TailleEntete);
  // Compares exactly six bytes; the terminating zero of the constant is not part of the stream.
  if (std::memcmp(entete, EnteteTLV, TailleEntete) != 0)
    throw EExceptionSauvegardeurTLV("Header \"" + std::string(EnteteTLV) + "\" non respecté, trouvé $" +
                                    OctetsEnHexadecimal(entete, TailleEntete));
  const int32_t nombre = LireInt32(FSTream);
  // Zero is valid and gives an empty tree. Nothing is allocated from this count, so a large value
  // reserves no memory by itself.
  if (nombre < 0)
    throw EExceptionSauvegardeurTLV("Corruption : header indique " + std::to_string(nombre) + " propriétés");
  int inconnues = 0;
  for (int32_t i = 0; i < nombre; ++i) {
    const int32_t longueurNom = LireInt32(FSTream);
    if (longueurNom < 1) throw EExceptionSauvegardeurTLV("Corruption : nom de propriété vide");
    // Must stay ahead of the string's construction: a damaged length of 1,000,000 with 20 bytes
    // left raises here instead of allocating a megabyte.
    VerifierReste(longueurNom);
    std::string nom(static_cast<size_t>(longueurNom), '\0');
    FSTream.ReadBuffer(nom.data(), longueurNom);
    nom = TexteUtf8(std::move(nom));
    uint8_t tag = 0;
    FSTream.ReadBuffer(&tag, 1);

    // Handled before the size is read, because a nested tree has none: reading one would swallow
    // the first four bytes of its header.
    if (tag == TProprietes::tvProprietes) {
      // The subtree is attached only once it has been read whole. An error inside it discards all
      // of it, while the siblings set before it stay in AProps.
      auto sousArbre = std::make_unique<TProprietes>();
      inconnues += LireNiveau(*sousArbre, AProfondeur + 1);
      AProps.SetValeur(nom, TProprietes::TValeurProp::Create(TypeValeurProp::DepuisProprietes(std::move(sousArbre))),
                       false);
      continue;
    }
    const int32_t taille = LireInt32(FSTream);
    if (taille < 0) throw EExceptionSauvegardeurTLV("Corruption : taille de propriété vide");
    VerifierReste(taille);
    const int32_t attendue = TailleFixe(tag);
    const bool connu = tag < TProprietes::NbTypesProp;
    // The skip uses the size stored, not the one expected, to land on the next record. An Integer
    // stored with size 8 has its 8 bytes passed over and the property is left out without being
    // counted; an unknown tag of size 8 is passed over the same way but adds one to the result.
    if (!connu || (attendue >= 0 && taille != attendue)) {
      // An unknown tag, or a known fixed-size value stored with another size: skipped.
      FSTream.Seek(taille, soCurrent);
      if (!connu) ++inconnues;
      continue;
    }
    std::unique_ptr<TProprietes::TValeurProp> valeur;
    // Nested trees, unknown tags and wrong fixed sizes have already gone back to the loop, so each
    // case can read its value without checking the size again.
    switch (tag) {
      case TProprietes::tvInteger:
        valeur = TProprietes::TValeurProp::Create(TypeValeurProp::DepuisInteger(LireLE<int32_t>(FSTream)));
        break;
      case TProprietes::tvCardinal:
        valeur = TProprietes::TValeurProp::Create(TypeValeurProp::DepuisCardinal(LireLE<uint32_t>(FSTream)));
        break;
      case TProprietes::tvInt64:
        valeur = TProprietes::TValeurProp::Create(TypeValeurProp::DepuisInt64(LireLE<int64_t>(FSTream)));
        break;
      case TProprietes::tvExtended: {
        long double reel = 0;
        // Fills only the ten significant bytes of the long double; what lies beyond them is
        // padding.
        FSTream.ReadBuffer(&reel, TailleExtended);
        valeur = TProprietes::TValeurProp::Create(TypeValeurProp::DepuisExtended(reel));
        break;
      }
      case TProprietes::tvString: {
        std::string texte(static_cast<size_t>(taille), '\0');
        // A size of 0 is legitimate: the property is still set, with an empty text.
        if (taille > 0) FSTream.ReadBuffer(texte.data(), taille);
        valeur = TProprietes::TValeurProp::Create(TypeValeurProp::DepuisString(TexteUtf8(std::move(texte))));
        break;
      }
      case TProprietes::tvBoolean:
        // Any non-zero byte reads as true, although the writer stores only 0 or 1.
        valeur = TProprietes::TValeurProp::Create(TypeValeurProp::DepuisBoolean(LireLE<uint8_t>(FSTream) != 0));
        break;
      case TProprietes::tvSet: {
        TypeSetOfByte set{};
        FSTream.ReadBuffer(set.data(), static_cast<int64_t>(set.size()));
        valeur = TProprietes::TValeurProp::CreateSet(set.data(), static_cast<int32_t>(set.size()));
        break;
      }
      case TProprietes::tvBlob: {
        std::string octets(static_cast<size_t>(taille), '\0');
        if (taille > 0) FSTream.ReadBuffer(octets.data(), taille);
        valeur = TProprietes::TValeurProp::CreateBlob(octets.data(), taille);
        break;
      }
      case TProprietes::tvTDateTime:
        valeur = TProprietes::TValeurProp::Create(TypeValeurProp::DepuisTDateTime(LireLE<double>(FSTream)));
        break;
    }
    AProps.SetValeur(nom, std::move(valeur), false);
  }
  // The nested totals were added along the way, so one unknown tag at the root and two in a
  // subtree give 3.
  return inconnues;
}

// Goes back to the very start of the stream, not to where the last reading began. Lire itself does
// not rewind, so trees stored one after the other can be read by successive calls.
void TSauvegardeurTLV::Rewind() { FSTream.SetPosition(0); }

// --- class operations -------------------------------------------------------------------------------

int TSauvegardeurTLV::LireTLV(TProprietes& AProps, TStream& AStream) {
  // The saver only refers to the stream, so after the call the stream still belongs to the caller
  // and stands just after the last byte read.
  TSauvegardeurTLV sauvegardeur(AStream);
  return sauvegardeur.Lire(AProps);
}

void TSauvegardeurTLV::EcrireTLV(const TProprietes* AProps, TStream& AStream) {
  TSauvegardeurTLV sauvegardeur(AStream);
  sauvegardeur.Ecrire(AProps);
}

int TSauvegardeurTLV::MettreAJourTLV(TProprietes& APropsRef, TStream& AStream, TProprietes* APropsInconnues) {
  TSauvegardeurTLV sauvegardeur(AStream);
  return sauvegardeur.MettreAJour(APropsRef, APropsInconnues);
}

}  // namespace nv
