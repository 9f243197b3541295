// The application information: identity of the running program (product and application names,
// vintage, version numbers, component and update identifiers, kind of application) and the ways its
// version is written as text and read back.
//
// `TInformationApplication` implements the core's `IInformationApplication`; the product's
// `TInformationApplicationZYV` adds the kind of application and the product's version texts
// (`IInformationApplicationZYV`). The application registers one object under both GUIDs at start-up
// and removes it at its stop; `GetInformationApplication` / `GetInformationApplicationZYV` find it.
//
// Both are self-destroying interfaced objects (destroyed at their last release). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "core/type_version.h"

namespace nv {

enum TypeApplicationNorvane : uint8_t { TA_Monoposte, TA_Client, TA_Serveur, TA_Relais, TA_ServeurHTTP, TA_Undefined };

// The product's vintage, written in the version texts.
inline constexpr const char* MillesimeZYV = "2010";
// The numbers of the running product's version, and the defaults of DecoderVersion.
inline constexpr uint32_t NoVersionZYV = 16, NoSousVersionZYV = 0, NoReleaseZYV = 3, NoSousReleaseZYV = 11;
// The running product's version ("ZYV" and the numbers above): the version this product writes.
TypeVersion VersionProduitZYV();

struct IInformationApplicationZYV : virtual IInformationApplication {
  static constexpr TGUID IID = Guid("{C1A3E9B5-ABDF-45B2-AC73-C761B1C3C876}");
  virtual TypeApplicationNorvane GetTypeApplicationNorvane() = 0;
  // The registered application's version, its name followed by " Serveur".
  virtual TypeVersion RecupererVersionZyVAvecNomApplicationClientServeur() = 0;
  // "%d.%d.%d.%d" of the registered application's version, or of AVersion.
  virtual std::string CoderVersionEnChaine() = 0;
  virtual std::string CoderVersionEnChaine(const TypeVersion& AVersion) = 0;
  // Reads back a text of CoderVersionEnChaine; never raises.
  virtual void DecoderVersion(const std::string& AChaine, TypeVersion& AVersion) = 0;
  virtual std::string VersionEnChainePourInitialisation(const TypeVersion& AVersion, bool APreciserExe,
                                                        bool APreciserAutorisations, uint32_t ANiveauVersion) = 0;
  virtual std::string Str_Nom_Logiciel_Avec_Version(bool APreciserExe, bool APreciserAutorisations,
                                                    uint32_t ANiveauVersion) = 0;
};

class TInformationApplication : public TObjetInterfacable, public virtual IInformationApplication {
  NV_CLASSE(TInformationApplication, TObjetInterfacable)
 public:
  TInformationApplication(const std::string& AIDNomProduit, const TypeVersion& AVersion);

  void GetVersion(TypeVersion& AVersion) override { AVersion = FVersion; }
  std::string GetNomProduit() override { return FNomProduit; }
  std::string GetNomApplication() override { return FNomApplication; }
  std::string GetNomZyvMessage() override { return FNomZyvMessage; }
  // The application name (or the forced label), a blank, then the first ANiveau numbers.
  std::string NumeroVersionEnChaine(const TypeVersion& AVersion, uint32_t ANiveau,
                                    const std::string& ALibelleForce) override;
  std::string GetIDNomProduit() override { return FIDNomProduit; }
  std::string GetIDNomComposant() override { return FIDNomComposant; }
  std::string GetNomLogicielMajFtp() override { return FNomLogicielMajFtp; }
  std::string GetMillesime() override { return FMillesime; }
  std::string GetLangueMaj() override { return FLangueMaj; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

  TypeVersion FVersion;
  std::string FNomProduit;
  std::string FNomApplication;
  std::string FNomZyvMessage;
  std::string FMillesime;
  std::string FIDNomProduit;
  std::string FIDNomComposant;
  std::string FNomLogicielMajFtp;
  std::string FLangueMaj;
};

class TInformationApplicationZYV : public TInformationApplication, public virtual IInformationApplicationZYV {
  NV_CLASSE(TInformationApplicationZYV, TInformationApplication)
 public:
  // The version is "ZYV" 16.0.3.11, the product identifier "ZYV", the vintage "2010".
  TInformationApplicationZYV(const std::string& ANomProduit, const std::string& AIDNomComposant,
                             const std::string& ANomLogicielMajFtp, const std::string& ANomApplication,
                             TypeApplicationNorvane ATypeApplicationNorvane);

  // "<label or ZYV> <vintage>[ - <numbers>]": the vintage is "XXXX" up to version 12, else the version
  // + 1994; level 1 writes no number, 2 one, 3 two, any other value three (after the version).
  std::string NumeroVersionEnChaine(const TypeVersion& AVersion, uint32_t ANiveau,
                                    const std::string& ALibelleForce) override;
  TypeApplicationNorvane GetTypeApplicationNorvane() override { return FTypeApplicationNorvane; }
  TypeVersion RecupererVersionZyVAvecNomApplicationClientServeur() override;
  std::string CoderVersionEnChaine() override;
  std::string CoderVersionEnChaine(const TypeVersion& AVersion) override;
  void DecoderVersion(const std::string& AChaine, TypeVersion& AVersion) override;
  std::string VersionEnChainePourInitialisation(const TypeVersion& AVersion, bool APreciserExe,
                                                bool APreciserAutorisations, uint32_t ANiveauVersion) override;
  std::string Str_Nom_Logiciel_Avec_Version(bool APreciserExe, bool APreciserAutorisations,
                                            uint32_t ANiveauVersion) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TypeApplicationNorvane FTypeApplicationNorvane;
};

// The registered product view; nil when none is registered.
IPtr<IInformationApplicationZYV> GetInformationApplicationZYV();

// The version of the registered application information; an empty record when none is registered.
TypeVersion VersionApplicationCourante();

}  // namespace nv
