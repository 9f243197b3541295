// The shared vocabulary of external files (documents kept beside a base on disk and served to the
// clients): the settings of one kind of external file, the report codes of an operation on an external
// file with their messages and the result that carries them, and the configuration of a base with the
// factory that makes it.
//
// Ownership: a kind's settings are plain objects owned by the configuration that lists them; results
// are counted (see erreur.h); a factory is an interfaced object, self-destroying by default, that keeps
// its base without owning it (the base outlives every configuration made for it). The configuration
// itself is made by each product's factory. Threads: the thread of the base.
#pragma once

#include <cstdint>
#include <string>

#include "core/associations.h"
#include "core/erreur.h"
#include "core/objet_interfacable.h"
#include "core/type_info.h"

namespace nv {

class TBaseXi;

enum TypeOptionGenreFichierExterne : uint8_t {
  OGFEX_ASynchroniser,                 // the files of the kind are kept synchronised with the base
  OGFEX_SuppressionFichiersObsoletes,  // obsolete files are deleted
  OGFEX_APublier,                      // the files are published
};
using TypeOptionsGenreFichierExterne = TEnsemble<TypeOptionGenreFichierExterne, 3>;

// The settings of one kind of external file.
class TInfosGenreFichierExterne : public TObject {
  NV_CLASSE(TInfosGenreFichierExterne, TObject)
 public:
  TInfosGenreFichierExterne(uint32_t AGenre, std::string ARepertoireRacinePrincipal, std::string ASousRepertoireGenre,
                            TypeOptionsGenreFichierExterne AOptions = {})
      : FGenre(AGenre),
        FRepertoireRacinePrincipal(std::move(ARepertoireRacinePrincipal)),
        FSousRepertoireGenre(std::move(ASousRepertoireGenre)),
        FOptions(AOptions) {}

  uint32_t Genre() const { return FGenre; }
  const std::string& RepertoireRacinePrincipal() const { return FRepertoireRacinePrincipal; }
  const std::string& SousRepertoireGenre() const { return FSousRepertoireGenre; }
  TypeOptionsGenreFichierExterne Options() const { return FOptions; }

  // The main root folder joined with the kind's sub-folder, made absolute (TPath::Make); with an empty
  // sub-folder, the main root folder with a trailing delimiter.
  std::string GetRepertoireRacine() const;

 private:
  uint32_t FGenre;
  std::string FRepertoireRacinePrincipal;
  std::string FSousRepertoireGenre;
  TypeOptionsGenreFichierExterne FOptions;
};

// The report of an operation on an external file. Any byte is a report: values past the last name
// have the message of CRFEX_ErreurIndetermine.
enum TypeCompteRenduActionFichierExterne : uint8_t {
  CRFEX_OK = 0,
  CRFEX_ErreurIndetermine = 1,
  CRFEX_FichierInexistant = 2,
  CRFEX_FichierVerrouille = 3,
  CRFEX_FichierDesynchroniseBase = 4,
  CRFEX_ErreurCopieFlux = 5,
  CRFEX_ArticleInexistant = 6,
  CRFEX_ErreurCreationRepertoire = 7,
  CRFEX_ErreurRenommageFichierPhysique = 8,
  CRFEX_ErreurSuppressionFichierPhysique = 9,
};

// The message of a report.
std::string MessageCompteRenduFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu);

// The result of an operation on an external file: an error unless its report is CRFEX_OK. Written as
// the result's own content followed by the report as an unsigned 32-bit number; read back from the
// number's low byte.
class TResultatFichierExterne : public TResultat {
  NV_OBJET_SERIALISABLE(TResultatFichierExterne, TResultat)
 public:
  explicit TResultatFichierExterne(bool ADetacher = true) : TResultat(ADetacher) {}
  explicit TResultatFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu)
      : TResultat(true), FCompteRendu(ACompteRendu) {}

  TypeCompteRenduActionFichierExterne CompteRendu() const { return FCompteRendu; }
  void SetCompteRendu(TypeCompteRenduActionFichierExterne ACompteRendu) { FCompteRendu = ACompteRendu; }

  std::string GetMessage() override { return MessageCompteRenduFichierExterne(FCompteRendu); }
  bool GetEstUneErreur() override { return FCompteRendu != CRFEX_OK; }

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // Creates a result with that report and raises the exception that carries it (EResultat), so that
  // the client receives the report and its message.
  [[noreturn]] static void RaiseException(TypeCompteRenduActionFichierExterne ACompteRendu);

 private:
  TypeCompteRenduActionFichierExterne FCompteRendu = CRFEX_OK;
};

// The external-file configuration of a base.
struct IConfigurationFichierExterne : virtual IInterface {
  static constexpr TGUID IID = Guid("{7593656A-2E11-4115-8FCD-9F8E02B1C904}");
  // The settings of a kind; nullptr for a kind the configuration does not know.
  virtual TInfosGenreFichierExterne* InfosDuGenre(uint32_t AGenre) = 0;
  // The association kind -> settings (owned by the configuration), in increasing kind order.
  virtual TAssociationCardinalObjet* GetAssociationGenreInformations() = 0;
  // Prepares the configuration for the named base.
  virtual void Initialiser(const std::string& ANomBase) = 0;
  // The root folder of the area where files in transit are placed.
  virtual std::string GetRacineRepertoireTransaction() = 0;
};

// Makes the external-file configuration of a base.
struct IInstanciateurConfigurationFichierExterne : virtual IInterface {
  static constexpr TGUID IID = Guid("{BF224183-B29F-4592-982E-F0E8ED7E8698}");
  // A new configuration for the factory's base.
  virtual IPtr<IConfigurationFichierExterne> Instancier() = 0;
};

// The base of the products' factories: keeps the base; each product's subclass builds its
// configuration (the kinds, their folders and options) in Instancier.
class TInstanciateurConfigurationFichierExterne : public TObjetInterfacable,
                                                  public virtual IInstanciateurConfigurationFichierExterne {
  NV_CLASSE(TInstanciateurConfigurationFichierExterne, TObjetInterfacable)
 public:
  explicit TInstanciateurConfigurationFichierExterne(TBaseXi* ABaseXi, bool ADetacher = true)
      : TObjetInterfacable(ADetacher), FBaseXi(ABaseXi) {}

  TBaseXi* BaseXi() const { return FBaseXi; }
  IPtr<IConfigurationFichierExterne> Instancier() override = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TBaseXi* FBaseXi;
};

// Declares the serialisable classes of this module (done at start-up; callable again after the
// registry was finalised).
void DeclarerResultatsFichiersExternes();

}  // namespace nv
