// Serialisation routines of the simple types: each pairs the formatter's Write and Read of its type.
#include "core/serialiseurs.h"

#include <cstring>
#include <string>

#include "core/chaine_courte.h"
#include "core/encodage.h"
#include "core/formatter.h"

namespace nv {

namespace {

using F = IFormatterTypesSimples;

// Writes the value of type T found at AContenu, or reads one and stores it there when the read moved
// its bytes. Values are copied byte-wise, so a field need not be aligned.
template <class T, int32_t (F::*Ecrire)(T), int32_t (F::*LireValeur)(T&)>
int32_t SerialiserSimple(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  // Both branches go through a local variable of type T, so the formatter never sees the field's
  // address.
  switch (AMode) {
    case TypeModeSerialisation::mSerialise: {
      T valeur;
      std::memcpy(&valeur, AContenu, sizeof(T));
      return (AFormatter->*Ecrire)(valeur);
    }
    case TypeModeSerialisation::mDeserialise: {
      T valeur{};
      int32_t resultat = (AFormatter->*LireValeur)(valeur);
      // A negative result leaves the field exactly as it was. Zero counts as success: a read that
      // returns 0 without assigning its argument stores the zero value set above.
      if (resultat >= 0) std::memcpy(AContenu, &valeur, sizeof(T));
      return resultat;
    }
  }
  // Reached only with a mode outside the two cases; neither the field nor the formatter has been
  // touched.
  return 0;
}

}  // namespace

int32_t TBaseSerialiseur::SerialiserBool(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  switch (AMode) {
    case TypeModeSerialisation::mSerialise: {
      uint8_t octet;  // read as a byte: a damaged Boolean must not be loaded as a bool
      std::memcpy(&octet, AContenu, 1);
      // Any non-zero byte is written as true, so a field holding 2 goes out as an ordinary true.
      return AFormatter->WriteBool(octet != 0);
    }
    case TypeModeSerialisation::mDeserialise:
      // Reading can use the common routine, because the bool it copies comes from the formatter
      // and not from the field's bytes. Sending the writing mode there too would load the raw byte
      // as a bool.
      return SerialiserSimple<bool, &F::WriteBool, &F::ReadBool>(AMode, AContenu, AFormatter);
  }
  return 0;
}

int32_t TBaseSerialiseur::SerialiserChar(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  // One call carries one 16-bit unit, so a character stored as a surrogate pair takes two.
  return SerialiserSimple<char16_t, &F::WriteChar, &F::ReadChar>(AMode, AContenu, AFormatter);
}

// The field is one ANSI byte but it travels as a 16-bit character, so both directions convert and
// the common byte copy cannot serve.
int32_t TBaseSerialiseur::SerialiserAnsiChar(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  switch (AMode) {
    case TypeModeSerialisation::mSerialise: {
      uint8_t octet;
      std::memcpy(&octet, AContenu, 1);
      return AFormatter->WriteChar(static_cast<char16_t>(AnsiVersCodePoint(octet)));
    }
    case TypeModeSerialisation::mDeserialise: {
      char16_t unite = 0;
      int32_t resultat = AFormatter->ReadChar(unite);
      if (resultat >= 0) {
        int ansi = CodePointVersAnsi(unite);
        // A negative conversion result means the character has no ANSI byte, and '?' is stored in
        // its place. The substitution is not reported: the caller still gets the read's own
        // result.
        auto octet = static_cast<uint8_t>(ansi < 0 ? '?' : ansi);
        std::memcpy(AContenu, &octet, 1);
      }
      return resultat;
    }
  }
  return 0;
}

int32_t TBaseSerialiseur::SerialiserShortInt(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  return SerialiserSimple<int8_t, &F::WriteShortInt, &F::ReadShortInt>(AMode, AContenu, AFormatter);
}
int32_t TBaseSerialiseur::SerialiserSmallInt(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  return SerialiserSimple<int16_t, &F::WriteSmallInt, &F::ReadSmallInt>(AMode, AContenu, AFormatter);
}
// LongInt and Integer are both int32_t here but use separate formatter methods, as do LongWord
// with Cardinal and Double with Real. Keep each routine on its own pair, since equal C++ types do
// not imply an equal written form.
int32_t TBaseSerialiseur::SerialiserLongInt(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  return SerialiserSimple<int32_t, &F::WriteLongInt, &F::ReadLongInt>(AMode, AContenu, AFormatter);
}
int32_t TBaseSerialiseur::SerialiserInt64(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  return SerialiserSimple<int64_t, &F::WriteInt64, &F::ReadInt64>(AMode, AContenu, AFormatter);
}
int32_t TBaseSerialiseur::SerialiserInteger(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  return SerialiserSimple<int32_t, &F::WriteInteger, &F::ReadInteger>(AMode, AContenu, AFormatter);
}
int32_t TBaseSerialiseur::SerialiserByte(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  return SerialiserSimple<uint8_t, &F::WriteByte, &F::ReadByte>(AMode, AContenu, AFormatter);
}
int32_t TBaseSerialiseur::SerialiserWord(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  return SerialiserSimple<uint16_t, &F::WriteWord, &F::ReadWord>(AMode, AContenu, AFormatter);
}
int32_t TBaseSerialiseur::SerialiserLongWord(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  return SerialiserSimple<uint32_t, &F::WriteLongWord, &F::ReadLongWord>(AMode, AContenu, AFormatter);
}
int32_t TBaseSerialiseur::SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  return SerialiserSimple<uint32_t, &F::WriteCardinal, &F::ReadCardinal>(AMode, AContenu, AFormatter);
}
int32_t TBaseSerialiseur::SerialiserSingle(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  return SerialiserSimple<float, &F::WriteSingle, &F::ReadSingle>(AMode, AContenu, AFormatter);
}
int32_t TBaseSerialiseur::SerialiserDouble(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  return SerialiserSimple<double, &F::WriteDouble, &F::ReadDouble>(AMode, AContenu, AFormatter);
}
int32_t TBaseSerialiseur::SerialiserExtended(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  // The copy covers sizeof(long double), which depends on the platform: 16 bytes with GCC on
  // x86-64 Linux, 8 with MSVC. The field must be a long double of the same build.
  return SerialiserSimple<long double, &F::WriteExtended, &F::ReadExtended>(AMode, AContenu, AFormatter);
}
int32_t TBaseSerialiseur::SerialiserReal(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  return SerialiserSimple<double, &F::WriteReal, &F::ReadReal>(AMode, AContenu, AFormatter);
}
int32_t TBaseSerialiseur::SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  return SerialiserSimple<TDateTime, &F::WriteTDateTime, &F::ReadTDateTime>(AMode, AContenu, AFormatter);
}

int32_t TBaseSerialiseur::SerialiserString(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  // AContenu must point to a constructed std::string. It is used in place, because a string owns
  // memory and cannot be copied byte-wise like the simple types.
  auto* texte = static_cast<std::string*>(AContenu);
  switch (AMode) {
    case TypeModeSerialisation::mSerialise: return AFormatter->WriteString(*texte);
    // The old text is dropped before the read, so unlike the simple types a failed read does not
    // preserve the previous value.
    case TypeModeSerialisation::mDeserialise: texte->clear(); return AFormatter->ReadString(*texte);
  }
  return 0;
}

int32_t TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  // The capacity is the classic 255, which any length byte fits: the conversion cannot fail.
  return SerialiserChaineCourteAnsiTaille(255, AMode, AContenu, AFormatter);
}

int32_t TBaseSerialiseur::SerialiserTClass(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  // What is copied is the pointer to the class description, not the description itself; the field
  // must be a const TClasse* and gains no ownership.
  return SerialiserSimple<const TClasse*, &F::WriteTClass, &F::ReadTClass>(AMode, AContenu, AFormatter);
}

// Follows the steps of SerialiserSimple, written out for the 16-byte identifier: a local copy
// removes any alignment demand on the field.
int32_t TBaseSerialiseur::SerialiserGUID(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
  switch (AMode) {
    case TypeModeSerialisation::mSerialise: {
      TGUID valeur;
      std::memcpy(&valeur, AContenu, sizeof(TGUID));
      return AFormatter->WriteGUID(valeur);
    }
    case TypeModeSerialisation::mDeserialise: {
      TGUID valeur{};
      int32_t resultat = AFormatter->ReadGUID(valeur);
      // As with the simple types, a negative result leaves the previous identifier whole, never
      // half overwritten.
      if (resultat >= 0) std::memcpy(AContenu, &valeur, sizeof(TGUID));
      return resultat;
    }
  }
  return 0;
}

}  // namespace nv
