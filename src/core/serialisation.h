// Serialisation formats, the interfaces objects offer to be written in them, and the serialisation
// context.
//
// A format chooses which part of an object is written. It is a class that is never instantiated by
// its users: its operations are class-level. In C++ a format class is represented by one stateless
// instance, created on first use and never freed, reached through `ClasseFormat()` (declare format
// classes with NV_FORMAT_SERIALISATION(Classe, Mere)); a `TypeClasseFormatSerialisation` is a pointer
// to that instance, and `EstFormat(TFSModeRequete::ClasseStatique())` tells whether a format is a
// given class or one of its descendants. The format in use is passed down to the nested objects, so
// an object is written whole in one format.
//
// The formats write and read the content only, never the class name (the formatter does that).
// `TContexteSerialisation` keeps, for one serialisation, named objects (not owned) and named
// interfaces (referenced). All of it is used by the thread that owns the formatter.
#pragma once

#include <map>
#include <string>

#include "core/formatter.h"
#include "core/objet_interfacable.h"

namespace nv {

// The complete content of an object: every class level's part, from the root down.
struct IObjetSerialisable : virtual IInterface {
  static constexpr TGUID IID = Guid("{F6766612-2D48-4121-A057-46E58AF0585A}");
  virtual void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

// The elements alone (a parameter's value).
struct ISerialisationElements : virtual IInterface {
  static constexpr TGUID IID = Guid("{AAFF827C-3801-422D-9B48-C8EE525F3E50}");
  virtual void SerialiserValeur(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserValeur(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

// The declaration of an object (a network object's identity).
struct ISerialisationDeclarationObjet : virtual IInterface {
  static constexpr TGUID IID = Guid("{70BE343D-8445-4E96-8D70-F5A4BD382C9D}");
  virtual void SerialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

// A readable description of a call (write-only format).
struct ISerialisationTraceInfoInvocation : virtual IInterface {
  static constexpr TGUID IID = Guid("{D4A6F564-CD4E-408B-98B6-96CCB6025934}");
  virtual void TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void LireTraceInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

// The reading of one object's content in one format, its choice made once: the interface of the
// object that the format reads through (held with one reference while the preparation lives) and the
// operation. Reading the same object again and again (the journal's replay reuses its commands) then
// asks for no interface and counts no reference per reading. An empty preparation reads nothing.
class TLecturePreparee {
 public:
  TLecturePreparee() = default;
  // Methode of interface I on ACible's part (an empty preparation for nil).
  template <class I, void (I::*Methode)(IFormatter*, TypeClasseFormatSerialisation)>
  static TLecturePreparee Par(const IPtr<I>& ACible, TypeClasseFormatSerialisation AFormat) {
    TLecturePreparee lecture;
    if (!ACible) return lecture;
    lecture.FReference = IPtr<IInterface>(ACible.get());
    lecture.FCible = ACible.get();
    lecture.FOperation = [](void* AObjet, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormatLu) {
      (static_cast<I*>(AObjet)->*Methode)(AFormatter, AFormatLu);
    };
    lecture.FFormat = AFormat;
    return lecture;
  }
  // AFormat's DeserialiserInterface at each reading (the form of the formats that prepare nothing).
  static TLecturePreparee ParLeFormat(IInterface* ACible, TypeClasseFormatSerialisation AFormat);

  void Lire(IFormatter* AFormatter) const {
    if (FOperation) FOperation(FCible, AFormatter, FFormat);
  }

 private:
  using TOperation = void (*)(void* AObjet, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
  IPtr<IInterface> FReference;  // keeps the object alive while it is held by references
  void* FCible = nullptr;       // the interface read through, as the operation takes it
  TOperation FOperation = nullptr;
  TypeClasseFormatSerialisation FFormat = nullptr;
};

class TCustomFormatSerialisation : public TObjetInterfacable {
  NV_CLASSE(TCustomFormatSerialisation, TObjetInterfacable)
 public:
  // Write and read the content of the object behind AInterface.
  virtual void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const = 0;
  virtual void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const = 0;
  // The reading of AInterface's content in this format with its choice made once (see
  // TLecturePreparee); what it reads is what DeserialiserInterface reads. By default it asks
  // DeserialiserInterface at each reading. A format class that chooses an interface to read through
  // overrides both, its DeserialiserInterface reading through its own PreparerLecture: the choice has
  // one home.
  virtual TLecturePreparee PreparerLecture(IInterface* AInterface) const;
  // The same for an object: nothing when it has no interfaces.
  void SerialiserObjet(TObject* AObjet, IFormatter* AFormatter) const;
  void DeserialiserObjet(TObject* AObjet, IFormatter* AFormatter) const;
  TLecturePreparee PreparerLectureObjet(TObject* AObjet) const;

  // This format is AClasse or one of its descendants.
  bool EstFormat(const TClasse& AClasse) const { return ClassType().HeriteDe(AClasse); }

 protected:
  TCustomFormatSerialisation() : TObjetInterfacable(false) {}
};

// Declares a format class: its class reference and `ClasseFormat()`, its single representative.
#define NV_FORMAT_SERIALISATION(Classe, ClasseMere)           \
  NV_CLASSE(Classe, ClasseMere)                               \
                                                              \
 public:                                                      \
  static ::nv::TypeClasseFormatSerialisation ClasseFormat() { \
    static const Classe* const representant = new Classe();   \
    return representant;                                      \
  }                                                           \
                                                              \
 private:

// Every part of the object through IObjetSerialisable; nothing for an object without it.
class TFSComplet : public TCustomFormatSerialisation {
  NV_FORMAT_SERIALISATION(TFSComplet, TCustomFormatSerialisation)
 public:
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  // Reads through PreparerLecture.
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  TLecturePreparee PreparerLecture(IInterface* AInterface) const override;

 protected:
  TFSComplet() = default;
};

// The elements alone through ISerialisationElements, else as the complete format.
class TFSElements : public TFSComplet {
  NV_FORMAT_SERIALISATION(TFSElements, TFSComplet)
 public:
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  TLecturePreparee PreparerLecture(IInterface* AInterface) const override;

 protected:
  TFSElements() = default;
};

// The declaration through ISerialisationDeclarationObjet, else as the complete format.
class TFSDeclarationObjet : public TFSComplet {
  NV_FORMAT_SERIALISATION(TFSDeclarationObjet, TFSComplet)
 public:
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  TLecturePreparee PreparerLecture(IInterface* AInterface) const override;

 protected:
  TFSDeclarationObjet() = default;
};

// Writes a description of a call through ISerialisationTraceInfoInvocation (else as the complete
// format); reads nothing at all.
class TFSTraceInfoInvocation : public TFSComplet {
  NV_FORMAT_SERIALISATION(TFSTraceInfoInvocation, TFSComplet)
 public:
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  // Nothing to read.
  TLecturePreparee PreparerLecture(IInterface* AInterface) const override;

 protected:
  TFSTraceInfoInvocation() = default;
};

inline constexpr const char* MsgElementIntrouvable = "Elément introuvable";

// Created self-destroying: hold it through IPtr<IContexteSerialisation>.
class TContexteSerialisation : public TObjetInterfacable, public virtual IContexteSerialisation {
  NV_CLASSE(TContexteSerialisation, TObjetInterfacable)
 public:
  TContexteSerialisation() : TObjetInterfacable(true) {}
  ~TContexteSerialisation() override;

  TObject* GetObjetConnu(const std::string& ANom) override;
  void SetObjetConnu(const std::string& ANom, TObject* AObjet) override;
  IPtr<IInterface> GetInterfaceConnue(const std::string& ANom) override;
  void SetInterfaceConnue(const std::string& ANom, IInterface* AInterface) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  std::map<std::string, TObject*> FObjetsConnus;               // not owned
  std::map<std::string, IPtr<IInterface>> FInterfacesConnues;  // one reference each
};

}  // namespace nv
