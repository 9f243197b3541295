// The journal formats of the modification commands and the alias link between a command class and
// the short name under which the command journal names it.
//
// Journal formats (class operations only, like every serialisation format):
//   TFSFichierCommandes: the current journal form, through ISerialisationFichierCommandes, else as
//     the complete format;
//   TFSFichierCommandesPlusFormat and TFSFichierCommandesAvantArticleNetXiSerialise: the two older
//     forms, read only (writing raises "L'écriture dans un ancien format n'est pas supportée"), each
//     through its own interface, else as TFSFichierCommandes.
//
// Alias link: a modification command class declares, next to its class meta-information, an alias
// meta-information (a GUID and a short name such as "MA"). The two are joined through a mutual
// reference of interfaces: the class meta-information carries, under IAvecAliasCommande, a delegate
// that answers the alias; the alias carries, under IAliasCommande, a delegate that answers the class.
// A formatter of database files writes `MetaInfoPourJournal` of a class's meta-information instead of
// the meta-information itself and replaces what it reads by `MetaInfoDepuisJournal`; the network
// formatter does neither, so the network carries the full class names.
//
// Lifetime: the delegates live in the registry's entries and hold the two links of the mutual
// reference; each link's source is the entry of the other side, held without a reference, so the
// link never keeps an entry alive; an entry answers nothing once the other side's entry was freed by
// a finalisation of the registry (both go together). Threads: callers hold the registry's critical
// section around a declaration (TVerrouMetaInfo), as for every declaration.
#pragma once

#include "core/meta_info.h"
#include "core/references_mutuelles.h"
#include "core/serialisation.h"

namespace nv {

inline constexpr const char* MsgEcritureAncienFormat = "L'écriture dans un ancien format n'est pas supportée";

// The current journal form (write and read).
struct ISerialisationFichierCommandes : virtual IInterface {
  static constexpr TGUID IID = Guid("{3E8B1D27-5A94-4C60-8F2E-B71C4D9A0E65}");
  virtual void SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

// The oldest journal form (read only).
struct ISerialisationFichierCommandesPlusFormat : virtual IInterface {
  static constexpr TGUID IID = Guid("{9C4A7E12-0B3D-4F58-A6E9-2D81F5C3B704}");
  virtual void DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter,
                                                      TypeClasseFormatSerialisation AFormat) = 0;
};

// The older journal form of the article commands, before their length-prefixed block (read only).
struct ISerialisationFichierCommandesAvantArticleNetXiSerialise : virtual IInterface {
  static constexpr TGUID IID = Guid("{E5D20F83-7C1B-4A96-B3E4-58A9C0D16F2B}");
  virtual void DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                                      TypeClasseFormatSerialisation AFormat) = 0;
};

class TFSFichierCommandes : public TFSComplet {
  NV_FORMAT_SERIALISATION(TFSFichierCommandes, TFSComplet)
 public:
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  TLecturePreparee PreparerLecture(IInterface* AInterface) const override;

 protected:
  TFSFichierCommandes() = default;
};

class TFSFichierCommandesPlusFormat : public TFSFichierCommandes {
  NV_FORMAT_SERIALISATION(TFSFichierCommandesPlusFormat, TFSFichierCommandes)
 public:
  // Raises EFormatterError "L'écriture dans un ancien format n'est pas supportée".
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  TLecturePreparee PreparerLecture(IInterface* AInterface) const override;

 protected:
  TFSFichierCommandesPlusFormat() = default;
};

class TFSFichierCommandesAvantArticleNetXiSerialise : public TFSFichierCommandes {
  NV_FORMAT_SERIALISATION(TFSFichierCommandesAvantArticleNetXiSerialise, TFSFichierCommandes)
 public:
  // Raises EFormatterError "L'écriture dans un ancien format n'est pas supportée".
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  TLecturePreparee PreparerLecture(IInterface* AInterface) const override;

 protected:
  TFSFichierCommandesAvantArticleNetXiSerialise() = default;
};

// The journal format is one of the two older ones (which read the article snapshot in place).
bool EstAncienFormatCommandes(TypeClasseFormatSerialisation AFormat);

// ---------------------------------------------------------------------------------------------------
// Alias link

// Carried by the meta-information of a command class: its alias.
struct IAvecAliasCommande : virtual IInterface {
  static constexpr TGUID IID = Guid("{6A1F3C85-D249-4B07-9E53-C8B2A4E170D9}");
  virtual IPtr<IMetaInfo> GetMetaInfoAlias() = 0;
};

// Carried by an alias meta-information: the command class it stands for.
struct IAliasCommande : virtual IInterface {
  static constexpr TGUID IID = Guid("{B80E5D36-1F7A-4C92-85D4-3E9A6C0B2F17}");
  virtual IPtr<IMetaInfo> GetMetaInfoClasse() = 0;
};

class TDelegueAvecAliasCommande : public TObjetInterfacable, public virtual IAvecAliasCommande {
  NV_CLASSE(TDelegueAvecAliasCommande, TObjetInterfacable)
 public:
  // AInterfaces: the link whose source is the alias.
  explicit TDelegueAvecAliasCommande(IPtr<ILienInterfaces> AInterfaces)
      : TObjetInterfacable(true), FInterfaces(std::move(AInterfaces)) {}
  IPtr<IMetaInfo> GetMetaInfoAlias() override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  IPtr<ILienInterfaces> FInterfaces;
};

class TDelegueAliasCommande : public TObjetInterfacable, public virtual IAliasCommande {
  NV_CLASSE(TDelegueAliasCommande, TObjetInterfacable)
 public:
  // AInterfaces: the link whose source is the class meta-information.
  explicit TDelegueAliasCommande(IPtr<ILienInterfaces> AInterfaces)
      : TObjetInterfacable(true), FInterfaces(std::move(AInterfaces)) {}
  IPtr<IMetaInfo> GetMetaInfoClasse() override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  IPtr<ILienInterfaces> FInterfaces;
};

// Joins a class meta-information and its alias (nothing when the class has an alias already).
void DeclarerAliasCommande(IMetaInfo* AMetaInfoClasse, IMetaInfo* AMetaInfoAlias);

// What a formatter of database files writes for a meta-information: its alias when it has one, else
// itself.
IPtr<IMetaInfo> MetaInfoPourJournal(IMetaInfo* AMetaInfo);
// What it makes of a meta-information read: the class an alias stands for, else itself.
IPtr<IMetaInfo> MetaInfoDepuisJournal(IMetaInfo* AMetaInfo);

// Declares the journal formats in the registry.
void DeclarerFormatsCommandes();

}  // namespace nv
