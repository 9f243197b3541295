// Serialisable exceptions: exceptions that travel through a formatter and are raised again, with the
// same class, message and result, on the other side (a service's error raised on the client).
//
// An exception travels as its class name (upper case), its message and, for the `EResultat` family,
// its result (class name and content, or "NIL"). The reader recreates it from the class name through
// the instantiator registered in the class meta-information, reads its content, then raises it again
// with `Relancer`, which throws a copy of the object by its dynamic type:
//   try { ... } catch (const EExceptionSerialisable& e) { EcrireException(formatter, e); }
//   ...
//   if (UniqueObjet<EExceptionSerialisable> e = LireException(formatter)) e->Relancer();
//
// Declaring a class: derive from `EExceptionSerialisable` or a descendant and open the body with
// NV_EXCEPTION_SERIALISABLE(Classe, Mere); it inherits the parent's constructors and gets its class
// reference, its meta-information and its own `Relancer`. A class whose body omits the macro cannot be
// written (it would travel, and be raised again, under its parent's name).
//
// Ownership: exceptions are not counted through their interfaces (add reference and release answer 1
// and never free them). An exception thrown is owned by the run time; one recreated by a reader belongs
// to the caller of `LireException`. An exception holds one reference on its result while it lives; the
// copies made when it is thrown share the result.
//
// Threads: an exception and its result are used by one thread at a time (the counts are not atomic).
#pragma once

#include <cstdint>
#include <string>

#include "core/objet_serialisable.h"
#include "core/resultat.h"

namespace nv {

inline constexpr const char* MsgPasUneExceptionSerialisable =
    "Un objet de classe %s a été lu à la place d'une exception sérialisable";

class EExceptionSerialisable;
// The virtual constructors the instantiators call when an exception is read back.
using TFabriqueExceptionSerialisable = EExceptionSerialisable* (*)(const std::string& AMessage);

class EExceptionSerialisable : public Exception,
                               public TObject,
                               public virtual IObjetSerialisable,
                               public virtual IAvecMetaInfoClasse {
  NV_CLASSE(EExceptionSerialisable, TObject)
 public:
  explicit EExceptionSerialisable(std::string AMessage) : Exception(std::move(AMessage)) {}
  // Exceptions are thrown by copy; the object-model part of the copy starts afresh.
  EExceptionSerialisable(const EExceptionSerialisable& AAutre) : Exception(AAutre), TObject() {}

  const char* NomClasse() const noexcept override { return ClassType().Nom; }

  HRESULT QueryInterface(const TGUID& iid, IInterface** obj) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }

  // The message alone.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // The meta-information of the exception's own class; EFormatterError when the class did not declare
  // itself with NV_EXCEPTION_SERIALISABLE.
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

  // Throws a copy of this exception, of its own class.
  [[noreturn]] virtual void Relancer() const { throw *this; }

  // Registers one TInstanciateurExceptionSerialisable of the class under IInstanciateur.
  static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse, TFabriqueExceptionSerialisable AFabrique);
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() { return DeclarerMetaInfoClasseDe<EExceptionSerialisable>(); }

  // The class meta-information of C from the registry, its instantiator registered on first use.
  template <class C>
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseDe() {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(C::ClasseStatique());
    if (!Supports<IInstanciateur>(metaInfo)) C::DeclarerInstanciateurs(metaInfo.get(), C::Fabrique());
    return metaInfo;
  }
  static TFabriqueExceptionSerialisable Fabrique() { return FabriqueDe<EExceptionSerialisable>(); }
  template <class C>
  static TFabriqueExceptionSerialisable FabriqueDe() {
    return [](const std::string& AMessage) -> EExceptionSerialisable* { return new C(AMessage); };
  }

 protected:
  virtual IPtr<IMetaInfoClasse> MetaInfoClasseDeclaree() { return DeclarerMetaInfoClasse(); }
};

// Opens the body of a serialisable exception class: class reference, inherited constructors,
// meta-information, virtual constructor for the instantiator and `Relancer` by the class's own type.
// Declare the class at start-up with NV_SERIALISABLE(Classe) in its .cpp, as the serialisable objects.
#define NV_EXCEPTION_SERIALISABLE(Classe, ClasseMere)                                                      \
  NV_CLASSE(Classe, ClasseMere)                                                                            \
                                                                                                           \
 public:                                                                                                   \
  using ClasseMere::ClasseMere;                                                                            \
  static ::nv::IPtr<::nv::IMetaInfoClasse> DeclarerMetaInfoClasse() {                                      \
    return ::nv::EExceptionSerialisable::DeclarerMetaInfoClasseDe<Classe>();                               \
  }                                                                                                        \
  static auto Fabrique() { return ClasseMere::FabriqueDe<Classe>(); }                                      \
  [[noreturn]] void Relancer() const override { throw *this; }                                             \
                                                                                                           \
 protected:                                                                                                \
  ::nv::IPtr<::nv::IMetaInfoClasse> MetaInfoClasseDeclaree() override { return DeclarerMetaInfoClasse(); } \
                                                                                                           \
 private:

// Recreates an exception with an empty message; created self-destroying.
class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
  NV_CLASSE(TInstanciateurExceptionSerialisable, TCustomInstanciateur)
 public:
  TInstanciateurExceptionSerialisable(const TClasse& AClasse, TFabriqueExceptionSerialisable AFabrique)
      : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}
  TObject* Instancier() override;

 private:
  TFabriqueExceptionSerialisable FFabrique;
};

class EResultat;
using TFabriqueEResultat = EResultat* (*)(const IPtr<IResultat>& AResultat);

// An exception that carries a result; its message is the result's.
class EResultat : public EExceptionSerialisable {
  NV_CLASSE(EResultat, EExceptionSerialisable)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
  // The message is the result's message (empty for nil).
  explicit EResultat(IPtr<IResultat> AResultat);

  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() { return DeclarerMetaInfoClasseDe<EResultat>(); }
  [[noreturn]] void Relancer() const override { throw *this; }

  IPtr<IResultat> GetResultat() const { return FResultat; }
  // What a caller that catches the exception adds under its own heading: the result it carries, or
  // a new error with its message when it carries none.
  IPtr<IResultat> ResultatOuErreur() const;
  // The same as an error: the result it carries when that is an error, else a new error with its
  // message.
  IPtr<IErreur> Erreur() const;
  // Adds the current result as a child of AResultat, which becomes the exception's result and gives
  // it its message. Nothing for nil.
  void AjouterResultatParent(const IPtr<IResultat>& AResultat);

  // The message, then the result ("NIL" when there is none).
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // A result read back replaces the result and gives its message; "NIL" clears the result and keeps
  // the message read; any other object read is dropped.
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // Registers one TInstanciateurEResultat of the class under IInstanciateur.
  static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse, TFabriqueEResultat AFabrique);
  static TFabriqueEResultat Fabrique() { return FabriqueDe<EResultat>(); }
  template <class C>
  static TFabriqueEResultat FabriqueDe() {
    return [](const IPtr<IResultat>& AResultat) -> EResultat* { return new C(AResultat); };
  }

 protected:
  IPtr<IMetaInfoClasse> MetaInfoClasseDeclaree() override { return DeclarerMetaInfoClasse(); }

 private:
  IPtr<IResultat> FResultat;
};

// Recreates an EResultat (or descendant) with no result; created self-destroying.
class TInstanciateurEResultat : public TCustomInstanciateur {
  NV_CLASSE(TInstanciateurEResultat, TCustomInstanciateur)
 public:
  TInstanciateurEResultat(const TClasse& AClasse, TFabriqueEResultat AFabrique)
      : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}
  TObject* Instancier() override;

 private:
  TFabriqueEResultat FFabrique;
};

// Raised for a result that marks a cancellation.
class EResultatAnnulation : public EResultat {
  NV_EXCEPTION_SERIALISABLE(EResultatAnnulation, EResultat)
};

// ---------------------------------------------------------------------------------------------------
// The exceptions of the data layer.

class EExceptionNet : public EResultat {
  NV_EXCEPTION_SERIALISABLE(EExceptionNet, EResultat)
};

#define NV_EXCEPTION_NET(Classe, ClasseMere)      \
  class Classe : public ClasseMere {              \
    NV_EXCEPTION_SERIALISABLE(Classe, ClasseMere) \
  };

NV_EXCEPTION_NET(EExceptionAbandonUtilisateur, EExceptionNet)
NV_EXCEPTION_NET(EExceptionDeserializationNetDonnee, EExceptionNet)
NV_EXCEPTION_NET(EExceptionLectureStream, EExceptionNet)
NV_EXCEPTION_NET(EExceptionLectureFichier, EExceptionNet)
NV_EXCEPTION_NET(EExceptionFormatFichierInconnu, EExceptionNet)
NV_EXCEPTION_NET(EExceptionFichierManquant, EExceptionNet)
NV_EXCEPTION_NET(EExceptionLectureCommandesSurConversion, EExceptionNet)
NV_EXCEPTION_NET(EExceptionSerializationNetDonnee, EExceptionNet)
NV_EXCEPTION_NET(EExceptionEcritureFichier, EExceptionNet)
NV_EXCEPTION_NET(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier)
NV_EXCEPTION_NET(EExceptionEcritureDisqueNonPret, EExceptionEcritureFichier)
NV_EXCEPTION_NET(EExceptionEcritureCommande, EExceptionNet)
NV_EXCEPTION_NET(EExceptionSerialisationArticle, EExceptionNet)
NV_EXCEPTION_NET(EExceptionDeserialisationArticle, EExceptionNet)
NV_EXCEPTION_NET(EExceptionVerrouillageFichier, EExceptionNet)
NV_EXCEPTION_NET(EExceptionControlePostLecture, EExceptionNet)
NV_EXCEPTION_NET(EExceptionArretServeurNecessaire, EExceptionNet)

// Why the loading of a base was abandoned (used by the loading of the base).
enum TypeCauseAbandonLecture : uint8_t {
  PasDErreur,
  VersionUlterieure,
  VersionTropAncienne,
  BaseNonConsultable,
  ResterSilencieux,
  ErreurInconnue,
  CommandeSurConversion
};

// The cause and the title do not travel: an exception read back has PasDErreur and an empty title.
class EExceptionAbandonLecture : public EExceptionNet {
  NV_EXCEPTION_SERIALISABLE(EExceptionAbandonLecture, EExceptionNet)
 public:
  EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, const IPtr<IErreur>& AErreur);

  TypeCauseAbandonLecture Cause() const { return FCause; }
  const std::string& Titre() const { return FTitre; }
  void SetTitre(std::string ATitre) { FTitre = std::move(ATitre); }

 private:
  TypeCauseAbandonLecture FCause = PasDErreur;
  std::string FTitre;
};

// The backup file name does not travel.
class EExceptionAbandonPourRecuperationBackup : public EExceptionNet {
  NV_EXCEPTION_SERIALISABLE(EExceptionAbandonPourRecuperationBackup, EExceptionNet)
 public:
  EExceptionAbandonPourRecuperationBackup(std::string ANomFichierBackup, const IPtr<IErreur>& AErreur);

  const std::string& NomFichierBackup() const { return FNomFichierBackup; }

 private:
  std::string FNomFichierBackup;
};

// ---------------------------------------------------------------------------------------------------
// Writing and reading exceptions.

// The exception's class name, then its content in AFormat (nil: the complete format).
void EcrireException(IFormatter* AFormatter, const EExceptionSerialisable& AException,
                     TypeClasseFormatSerialisation AFormat = nullptr);
// The exception read back; nil for "NIL". EFormatterError for an unknown class name, or when the
// object read is not a serialisable exception (the object is freed).
UniqueObjet<EExceptionSerialisable> LireException(IFormatter* AFormatter,
                                                  TypeClasseFormatSerialisation AFormat = nullptr);

// Declares every serialisable exception class of this module (done at start-up; callable again after
// the registry was finalised).
void DeclarerExceptionsSerialisables();

}  // namespace nv
