// The options that travel down a verification, their text, and the errors the framework builds.
//
// Options: `TypeOptionsVerification` is a set of `TypeOptionVerification` (one byte, bit n for option
// n). A verification level acts with the intersection of its own options and the caller's. The stop
// flag of an options object is a request to stop that travels back up the tree of verifiables.
//
// This header names no table type, and its implementation is the only part of the framework that
// includes the result classes: those and the table kernel define a few message constants alike.
//
// Ownership: an options object is owned by its creator, or by the garbage collector once made
// temporary; a base options object owns its array of faulty tables. Threads: the calling thread.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/objet_interfacable.h"
#include "core/ramasse_miettes.h"
#include "core/resultat.h"
#include "core/traceur.h"

namespace nv {

class TBaseXi;
class TArrayOfInteger;

// --- Options -------------------------------------------------------------------------------------------

enum TypeOptionVerification : uint8_t {
  OV_AvecCorrection,
  OV_ArretSurErreur,
  OV_AvecTrace,
  OV_AvecMessage,
  OV_InvocationManuelle
};

// A set of verification options (one byte, bit n for the option n); + union, - difference,
// * intersection.
class TypeOptionsVerification {
 public:
  constexpr TypeOptionsVerification() = default;
  constexpr TypeOptionsVerification(std::initializer_list<TypeOptionVerification> AOptions) {
    for (TypeOptionVerification o : AOptions) FBits = static_cast<uint8_t>(FBits | Bit(o));
  }
  static constexpr TypeOptionsVerification DeBits(uint8_t ABits) {
    TypeOptionsVerification r;
    r.FBits = static_cast<uint8_t>(ABits & 0x1F);
    return r;
  }
  constexpr bool Contient(TypeOptionVerification AOption) const { return (FBits & Bit(AOption)) != 0; }
  constexpr bool EstVide() const { return FBits == 0; }
  constexpr uint8_t Bits() const { return FBits; }

  constexpr TypeOptionsVerification operator+(TypeOptionsVerification b) const { return DeBits(FBits | b.FBits); }
  constexpr TypeOptionsVerification operator-(TypeOptionsVerification b) const {
    return DeBits(static_cast<uint8_t>(FBits & ~b.FBits));
  }
  constexpr TypeOptionsVerification operator*(TypeOptionsVerification b) const { return DeBits(FBits & b.FBits); }
  constexpr bool operator==(const TypeOptionsVerification&) const = default;

 private:
  static constexpr uint8_t Bit(TypeOptionVerification o) { return static_cast<uint8_t>(1u << o); }
  uint8_t FBits = 0;
};

// The options of every new verifiable: {OV_AvecCorrection, OV_AvecTrace, OV_AvecMessage}.
inline constexpr TypeOptionsVerification OptionsVerificationParDefaut{OV_AvecCorrection, OV_AvecTrace, OV_AvecMessage};

// The text of options.
class TChaineVerification : public TClasseNonInstanciable {
 public:
  // The name of OV_AvecCorrection .. OV_AvecMessage; "Inconnu" for any other value.
  static std::string StrOptionVerification(TypeOptionVerification AOption);
  // "[" items "]": runs of two or more consecutive values as first..last, items separated by ",".
  static std::string StrOptionsVerification(TypeOptionsVerification AOptions);
};

// The options handed down a verification, and the request to stop that travels back up.
class TOptionsVerification : public TObjetTemporaire {
  NV_CLASSE(TOptionsVerification, TObjetTemporaire)
 public:
  // AEstTemporaire hands the object to the garbage collector, which frees it at its next pass.
  TOptionsVerification(TypeOptionsVerification AOptionsVerification, bool AEstTemporaire);
  void AfterConstruction() override;

  TypeOptionsVerification OptionsVerification() const { return FOptionsVerification; }
  void SetOptionsVerification(TypeOptionsVerification AValeur) { FOptionsVerification = AValeur; }
  bool StopperVerifications() const { return FStopperVerifications; }
  void SetStopperVerifications(bool AValeur) { FStopperVerifications = AValeur; }

 private:
  TypeOptionsVerification FOptionsVerification;
  bool FStopperVerifications = false;
  bool FACreerTemporaire;
};

// The options of the walk of one table.
class TOptionsVerificationArticle : public TOptionsVerification {
  NV_CLASSE(TOptionsVerificationArticle, TOptionsVerification)
 public:
  using TOptionsVerification::TOptionsVerification;

  // Corrections made so far on the current article by the current check.
  int32_t NumeroCorrection() const { return FNumeroCorrection; }
  void SetNumeroCorrection(int32_t AValeur) { FNumeroCorrection = AValeur; }
  // Test the article again after a correction.
  bool VerifierCorrection() const { return FVerifierCorrection; }
  void SetVerifierCorrection(bool AValeur) { FVerifierCorrection = AValeur; }
  // Go on with the next article.
  bool VerifierArticleSuivant() const { return FVerifierArticleSuivant; }
  void SetVerifierArticleSuivant(bool AValeur) { FVerifierArticleSuivant = AValeur; }

 private:
  int32_t FNumeroCorrection = 0;
  bool FVerifierCorrection = true;
  bool FVerifierArticleSuivant = true;
};

// The options of the verification of a whole base, with the indexes of the tables found faulty.
class TOptionsVerificationBase : public TOptionsVerification {
  NV_CLASSE(TOptionsVerificationBase, TOptionsVerification)
 public:
  // The array of faulty tables starts empty with a growth step of 100.
  TOptionsVerificationBase(TypeOptionsVerification AOptionsVerification, bool AEstTemporaire, TBaseXi* ABaseXi);
  ~TOptionsVerificationBase() override;

  TBaseXi* BaseXi() const { return FBaseXi; }
  TArrayOfInteger& TablesEnErreur() { return *FTablesEnErreur; }
  // Appends the index of a table of the base.
  void SetTableEnErreur(int32_t ATable);
  int32_t NombreTablesEnErreur() const;
  // The table index at a position from 0.
  int32_t TableEnErreur(int32_t APosition) const;

 private:
  TBaseXi* FBaseXi;
  TArrayOfInteger* FTablesEnErreur;  // owned
};

// A new error (a TErreur) with that message.
IPtr<IErreur> NouvelleErreurVerification(const std::string& AMessage);
// Adds ASousErreur under AErreur, first creating AErreur with AMessage; nothing for a nil sub-error.
inline void AjouterSousErreurVerification(const IPtr<IErreur>& ASousErreur, IPtr<IErreur>& AErreur,
                                          const std::string& AMessage) {
  if (ASousErreur) ASousErreur->AjouterAErreur(AErreur, AMessage);
}

// The trace paragraph "classe" of a verifiable named ANomClasse, AContenu one level deeper.
std::string TracerParagrapheVerifiable(const std::string& ANomClasse, TCustomTraceur* ATraceur,
                                       const std::function<std::string(TCustomTraceur*)>& AContenu);

}  // namespace nv
