// The text formatters: formatters that write every value as text instead of bytes.
//
// `TCustomFormateurTexte` writes each value as one piece of text in the formatter's encoding (see the
// forms below) and reads values back from the pieces a descendant's `LireTexte` supplies (the base
// supplies none). Numbers are written and read in one fixed form whatever the process's locale (C or
// C++): "." is the decimal separator, 15 significant digits, no thousands separator. A header text,
// when given, is put in front of the first text written to an empty stream.
// `TFormateurTexte` makes every value one line (CR LF) at the current block indentation.
//
// Forms: Boolean "true"/"false"; a character as a one-character text; integers in decimal; reals in
// the general form of 15 significant digits ("3.5", "1E20", "1.5E-7", "NAN", "INF", "-INF"); dates
// "yyyy-mm-ddThh:nn:ss"; strings as they are; GUIDs in their braced form; enumeration values given by
// type information by their names.
//
// Errors: a text that cannot be read as the asked type raises EConvertError (with the text in the
// message); an integer that does not fit the asked width raises EConvertError "Débordement d'entier"
// after storing the truncated value; an enumeration out of its range raises ERangeError. A short write
// raises EWriteError with exceptions, else answers -1. A read whose `LireTexte` supplied nothing
// (count 0 or less) leaves the target as it was and converts nothing.
//
// Ownership, lifetime and threads: as every formatter (core/formatter.h): self-destroying, held through
// an interface reference, used by one thread at a time.
#pragma once

#include <cstdint>
#include <string>

#include "core/formatter.h"

namespace nv {

inline constexpr const char* MsgDebordementEntier = "Débordement d'entier";
inline constexpr const char* MsgPasUneValeurBooleenne = "'%s' n'est pas une valeur booléenne";
inline constexpr const char* MsgNombreCaracteresInattendu =
    "L'expression \"%s\" n'a pas le nombre de caractères attendu.";
inline constexpr const char* MsgPasUnEntier = "'%s' n'est pas une valeur entière correcte";
inline constexpr const char* MsgPasUnReel = "'%s' n'est pas une valeur en virgule flottante correcte";
inline constexpr const char* MsgPasUnGuid = "'%s' n'est pas un GUID valide";

// The general form of a real with 15 significant digits and "." as decimal separator.
std::string ReelEnTexte(long double AValeur);
// Reads that form (blanks around and a leading "+" accepted); false when the text is not a number.
bool TexteEnReel(const std::string& ATexte, long double& AValeur);
// "yyyy-mm-ddThh:nn:ss".
std::string DateHeureEnTexteIso(TDateTime AValeur);

class TCustomFormateurTexte : public TCustomFormatter {
  NV_CLASSE(TCustomFormateurTexte, TCustomFormatter)
 public:
  // AEncodage: the encoding of every text (not owned; nil for UTF-8). AEntete: written in front of the
  // first text when the stream is at position 0.
  TCustomFormateurTexte(TEncodage* AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                        std::string AEntete, IInterface* AConteneur = nullptr);

  // Writes one piece of text: nothing for an empty text (0); otherwise the header first when the
  // stream is at position 0, then the bytes of the text without any byte-order mark. Answers the
  // bytes written, or the short-write failure.
  virtual int32_t EcrireTexte(const std::string& ATexte);
  // The next piece of text and its count; the base supplies nothing (0).
  virtual int32_t LireTexte(std::string& ATexte);

  const std::string& Entete() const { return FEntete; }

  int32_t WriteBool(bool AValeur) override;
  int32_t ReadBool(bool& AValeur) override;
  int32_t WriteChar(char16_t AValeur) override;
  int32_t ReadChar(char16_t& AValeur) override;
  int32_t WriteShortInt(int8_t AValeur) override { return WriteInt64(AValeur); }
  int32_t ReadShortInt(int8_t& AValeur) override;
  int32_t WriteSmallInt(int16_t AValeur) override { return WriteInt64(AValeur); }
  int32_t ReadSmallInt(int16_t& AValeur) override;
  int32_t WriteLongInt(int32_t AValeur) override { return WriteInt64(AValeur); }
  int32_t ReadLongInt(int32_t& AValeur) override;
  int32_t WriteInt64(int64_t AValeur) override;
  int32_t ReadInt64(int64_t& AValeur) override;
  int32_t WriteByte(uint8_t AValeur) override { return WriteInt64(AValeur); }
  int32_t ReadByte(uint8_t& AValeur) override;
  int32_t WriteWord(uint16_t AValeur) override { return WriteInt64(AValeur); }
  int32_t ReadWord(uint16_t& AValeur) override;
  int32_t WriteLongWord(uint32_t AValeur) override { return WriteInt64(AValeur); }
  int32_t ReadLongWord(uint32_t& AValeur) override;
  int32_t WriteSingle(float AValeur) override { return WriteExtended(AValeur); }
  int32_t ReadSingle(float& AValeur) override;
  int32_t WriteDouble(double AValeur) override { return WriteExtended(AValeur); }
  int32_t ReadDouble(double& AValeur) override;
  int32_t WriteExtended(long double AValeur) override;
  int32_t ReadExtended(long double& AValeur) override;
  int32_t WriteTDateTime(TDateTime AValeur) override;
  // Reads nothing: the target is left as it was and the answer is 0.
  int32_t ReadTDateTime(TDateTime& AValeur) override;
  int32_t WriteString(const std::string& AValeur) override { return EcrireTexte(AValeur); }
  int32_t ReadString(std::string& AValeur) override;
  int32_t WriteGUID(const TGUID& AValeur) override { return EcrireTexte(AValeur.ToString()); }
  int32_t ReadGUID(TGUID& AValeur) override;
  // Enumerations by value name; the other kinds as the base formatter writes them.
  int32_t PrmWrite(const void* AValeur, const TTypeInfo* APtrTypeInfo) override;
  int32_t PrmRead(void* AValeur, const TTypeInfo* APtrTypeInfo) override;
  // Blocks leave no trace in the base: 0.
  int32_t WriteStartingBlock(const std::string& ANom) override;
  int32_t ReadStartingBlock(const std::string& ANom) override;
  int32_t WriteEndingBlock() override { return 0; }
  int32_t ReadEndingBlock() override { return 0; }

 private:
  // Reads an integer and stores it truncated to the width of T, raising the overflow error when the
  // value does not fit.
  template <class T>
  int32_t LireEntier(T& AValeur);

  std::string FEntete;
};

// A line writer: each value is one line made of the current indentation, its text and CR LF. A block
// writes its name as a line and indents what follows by one step until its end.
class TFormateurTexte : public TCustomFormateurTexte {
  NV_CLASSE(TFormateurTexte, TCustomFormateurTexte)
 public:
  TFormateurTexte(TEncodage* AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream, std::string AEntete,
                  std::string AIndentation);

  int32_t EcrireTexte(const std::string& ATexte) override;
  int32_t WriteStartingBlock(const std::string& ANom) override;
  int32_t ReadStartingBlock(const std::string& ANom) override;
  int32_t WriteEndingBlock() override;
  int32_t ReadEndingBlock() override;

  const std::string& Indentation() const { return FIndentation; }
  const std::string& IndentationCourante() const { return FIndentationCourante; }

 private:
  void RetirerUnPas();

  std::string FIndentation;
  std::string FIndentationCourante;
};

}  // namespace nv
