// Network orders: serialisable objects with numbered parameters, parameter 0 being the result, that a
// caller executes through a delivery behaviour toward an interlocutor (comportements_reseau.h,
// interlocuteurs.h); the request and reply forms they travel in; the two network formats; and the
// reader that turns received bytes back into an order.
//
// Declaring an order class: derive from `TOrdreReseau` (or a descendant), open the body with
// NV_ORDRE_RESEAU(Classe, Mere, (1, Nom, Type)...) (the published properties of proprietes_publiees.h,
// numbered from 1: slot 0 is the inherited result), give it a constructor taking the interlocutor
// (`explicit TMonOrdre(TInterlocuteur* AInterlocuteur = nullptr)`), implement `TraiterOrdre`, create
// its objects with `Creer<TMonOrdre>(interlocuteur)` and declare it at start-up in its .cpp with
// NV_SERIALISABLE(TMonOrdre). The class registers one `TInstanciateurOrdreReseau`, which a reader uses
// to recreate the order with a nil interlocutor (so the order gets the default one); a class without
// a constructor taking the interlocutor has no instantiator and cannot be read. A constructor that
// sets other defaults (a command wishes no reply) runs for the orders read too.
//
// Wire forms (after the class name, which the formatter's object writer puts first):
//   request (TFSModeRequete): ReponseAttendue (Boolean), then every parameter for which
//     ParametreDansRequete is true (by default all but 0), each in full (its temporary flag, name,
//     LibererValeur, IndiceParcours, value), then what the class appends;
//   reply (TFSModeReponse): every parameter for which ParametreDansReponse is true (by default 0
//     alone), then what the class appends.
//
// Outside input: `LireOrdreReseau` only instantiates classes registered as orders; a peer cannot make
// it create any other registered class. Both readers raise the stream errors while they read, whatever
// the formatter was created with, so that a short read stops the reading. The parameters read are taken back at once by
// the order (from the collector, and as owner of the objects read into object parameters); an interface parameter can
// only hold a counted object, and parameter 0 only a result (EFormatterError otherwise, after the object read has been
// freed).
//
// Ownership and lifetime: an order is created temporary (the garbage collector frees it at the next
// idle turn unless its owner frees it first) and owned by whoever created it; the sender frees it
// after `Executer`. `Interlocuteur` is not owned. Threads: main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/proprietes_publiees.h"
#include "core/tableau_indices.h"
#include "core/tableaux_instances.h"

namespace nv {

class TInterlocuteur;
class TComportementCS;
// A behaviour is a class, passed as its single stateless representative (comportements_reseau.h).
using TypeClasseComportementCS = const TComportementCS*;

inline constexpr const char* MsgPasUnOrdreReseau = "Un objet de classe %s a été lu à la place d'un ordre réseau";
inline constexpr const char* MsgParametreOrdreInvalide =
    "Le paramètre %s de l'ordre réseau %s ne peut pas tenir un objet de classe %s";

struct ITraitementLocal : virtual IInterface {
  static constexpr TGUID IID = Guid("{0B5A8F0E-3C1D-4E7B-9A62-5D4C3B2A1F90}");
  virtual IPtr<IResultat> TraiterLocalement(TObject* AOrdreReseau) = 0;
};

struct ISerialisationModeRequete : virtual IInterface {
  static constexpr TGUID IID = Guid("{6E2C1A47-8B3D-4F15-A0C9-7D8E9F1A2B3C}");
  virtual void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

struct ISerialisationModeReponse : virtual IInterface {
  static constexpr TGUID IID = Guid("{A3F47C21-5E9B-4D08-B6C1-2E3F4A5B6C7D}");
  virtual void SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

// The request form through ISerialisationModeRequete, else as the complete format.
class TFSModeRequete : public TFSComplet {
  NV_FORMAT_SERIALISATION(TFSModeRequete, TFSComplet)
 public:
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  TLecturePreparee PreparerLecture(IInterface* AInterface) const override;

 protected:
  TFSModeRequete() = default;
};

// The reply form through ISerialisationModeReponse, else as the complete format.
class TFSModeReponse : public TFSComplet {
  NV_FORMAT_SERIALISATION(TFSModeReponse, TFSComplet)
 public:
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  TLecturePreparee PreparerLecture(IInterface* AInterface) const override;

 protected:
  TFSModeReponse() = default;
};

class TOrdreReseau;
// The virtual constructor of an order class.
using TFabriqueOrdreReseau = TOrdreReseau* (*)(TInterlocuteur* AInterlocuteur);

// Opens the body of an order class (see the top of this file).
#define NV_ORDRE_RESEAU(Classe, ClasseMere, ...)                                                                     \
  NV_SERIALIZABLE(Classe, ClasseMere __VA_OPT__(, ) __VA_ARGS__)                                                     \
                                                                                                                     \
 public:                                                                                                             \
  static void DeclarerInstanciateurs(::nv::IMetaInfoClasse* AMetaInfoClasse, ::nv::TFabriqueObjetSerialisable) {     \
    ::nv::TOrdreReseau::DeclarerInstanciateursOrdre(AMetaInfoClasse, ::nv::TOrdreReseau::FabriqueOrdreDe<Classe>()); \
  }                                                                                                                  \
                                                                                                                     \
 private:

class TOrdreReseau : public TSerializable,
                     public virtual ITraitementLocal,
                     public virtual ISerialisationModeRequete,
                     public virtual ISerialisationModeReponse {
  NV_ORDRE_RESEAU(TOrdreReseau, TSerializable, (0, ResultatTraiter, Interface<IResultat>))
 public:
  // Nil stands for the default interlocutor (TGestionnaireInterlocuteurs::InterlocuteurParDefaut).
  explicit TOrdreReseau(TInterlocuteur* AInterlocuteur = nullptr);
  // Creates the parameters, marks the order temporary (unless its constructor made it owned) and
  // empties parameter 0.
  void AfterConstruction() override;

  TInterlocuteur* Interlocuteur() const { return FInterlocuteur; }
  void SetInterlocuteur(TInterlocuteur* AValeur) { FInterlocuteur = AValeur; }
  uint32_t IdentConnexion() const { return FIdentConnexion; }
  void SetIdentConnexion(uint32_t AValeur) { FIdentConnexion = AValeur; }
  bool AvecReponse() const { return FAvecReponse; }
  void SetAvecReponse(bool AValeur) { FAvecReponse = AValeur; }
  bool ReponseAttendue() const { return FReponseAttendue; }

  // The order's body.
  virtual void TraiterOrdre(IPtr<IResultat>& AResultat) = 0;
  // Whether parameter ANumero travels in the request (all but 0) or the reply (0 alone); AFormat is
  // the format it is written with and may be replaced.
  virtual bool ParametreDansRequete(int32_t ANumero, TypeClasseFormatSerialisation& AFormat);
  virtual bool ParametreDansReponse(int32_t ANumero, TypeClasseFormatSerialisation& AFormat);
  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  virtual void AvantTraitementLocal() {}
  virtual void ApresTraitementLocal() {}

  // Runs the order with the behaviour given, else its interlocutor's (nil when there is neither);
  // ReponseAttendue is AvecReponse or a synchronous behaviour for the time of the call.
  virtual IPtr<IResultat> Executer(TypeClasseComportementCS AComportementCS = nullptr,
                                   int32_t AAutorisationsSpeciales = 0);
  // The reply of an order sent asynchronously with AvecReponse (called by the transport): nothing.
  virtual IPtr<IResultat> TraiterReponseAsynchrone() { return nullptr; }
  // AvantTraitementLocal, TraiterOrdre, the result stored in parameter 0, ApresTraitementLocal.
  IPtr<IResultat> TraiterLocalement(TObject* AOrdreReseau = nullptr) override;

  // Typed access to parameters; the object getters raise EInvalidCast for an object of another class,
  // the interface getters EIntfCastError for an object without the interface.
  IPtr<IErreur> GetValeurParametreErreur(int32_t ANumeroParametre) const;
  void SetValeurParametreErreur(int32_t ANumeroParametre, const IPtr<IErreur>& AValeur);
  IPtr<IResultat> GetValeurParametreResultat(int32_t ANumeroParametre) const;
  void SetValeurParametreResultat(int32_t ANumeroParametre, const IPtr<IResultat>& AValeur);
  EExceptionSerialisable* GetValeurParametreExceptionSerialisable(int32_t ANumeroParametre) const;
  void SetValeurParametreExceptionSerialisable(int32_t ANumeroParametre, EExceptionSerialisable* AValeur);
  TTableauIndices* GetValeurParametreTableauIndices(int32_t ANumeroParametre) const;
  void SetValeurParametreTableauIndices(int32_t ANumeroParametre, TTableauIndices* AValeur);
  TArrayOfNumero* GetValeurParametreArrayOfNumero(int32_t ANumeroParametre) const;
  void SetValeurParametreArrayOfNumero(int32_t ANumeroParametre, TArrayOfNumero* AValeur);

  // Registers one TInstanciateurOrdreReseau of the class under IInstanciateur (nothing for an
  // abstract class).
  static void DeclarerInstanciateursOrdre(IMetaInfoClasse* AMetaInfoClasse, TFabriqueOrdreReseau AFabrique);
  template <class C>
  static TFabriqueOrdreReseau FabriqueOrdreDe() {
    if constexpr (std::is_abstract_v<C> || !std::is_constructible_v<C, TInterlocuteur*>)
      return nullptr;
    else
      return [](TInterlocuteur* AInterlocuteur) -> TOrdreReseau* { return Creer<C>(AInterlocuteur); };
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // Called by a constructor: the order is owned by its creator from the start, never handed to the
  // collector (an order its creator holds until another owner takes it over).
  void NaitrePossede() { FTemporaireACreation = false; }

 private:
  // After parameter ANumero was read: the parameter taken back from the collector, an object read
  // into an object parameter owned by it, an interface parameter holding a counted object only and
  // parameter 0 a result or nil. A value that breaks this is freed and its parameter emptied, and the
  // message that says so answered (empty when all is well). Never raises.
  std::string PrendreParametreLu(int32_t ANumero);
  // Reads the parameters that travel in the request (AReponse false) or the reply.
  void LireParametres(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat, bool AReponse);

  TInterlocuteur* FInterlocuteur;  // not owned
  uint32_t FIdentConnexion = 0;
  bool FAvecReponse = true;
  bool FReponseAttendue = false;
  bool FTemporaireACreation = true;  // see NaitrePossede
  // Parameter 0, where TraiterLocalement stores the result: found at its first use (the parameters live
  // as long as the order).
  TParametreInterface* FParametreResultat = nullptr;
};

// Recreates orders of one class, with the interlocutor given (nil for the default one); created
// self-destroying.
class TInstanciateurOrdreReseau : public TCustomInstanciateur {
  NV_CLASSE(TInstanciateurOrdreReseau, TCustomInstanciateur)
 public:
  TInstanciateurOrdreReseau(const TClasse& AClasse, TFabriqueOrdreReseau AFabrique)
      : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}

  TObject* Instancier() override { return InstancierOrdre(nullptr); }
  TOrdreReseau* InstancierOrdre(TInterlocuteur* AInterlocuteur) { return FFabrique(AInterlocuteur); }

 private:
  TFabriqueOrdreReseau FFabrique;
};

// ---------------------------------------------------------------------------------------------------
// Reading orders from outside input.

// Reads a class name and, when it names a class registered as an order, creates the order (with
// AInterlocuteur, nil for the default one) and reads its content in AFormat. Any other name, "NIL" or
// a class registered otherwise raises EFormatterError before anything is created; an unknown name
// raises the formatter's unknown-name error; a failed read frees the order and lets the error go on.
UniqueObjet<TOrdreReseau> LireOrdreReseau(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat,
                                          TInterlocuteur* AInterlocuteur = nullptr);
// As LireOrdreReseau, for an order of the class AClasseAttendue or one of its descendants: any other
// name raises EFormatterError with AMessageRefus (its "%s" filled with the name) before anything is
// created.
UniqueObjet<TOrdreReseau> LireOrdreReseauDeClasse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat,
                                                  TInterlocuteur* AInterlocuteur, const TClasse& AClasseAttendue,
                                                  const char* AMessageRefus);

// Reads the reply to AOrdre: when the class name read is the order's own (whatever its case), the
// reply is read into AOrdre and its parameter 0 answered; otherwise the name must be that of another
// order class (an exception order), which is read in the reply format and run locally, so that it
// raises what it carries; its result is answered when it does not raise.
IPtr<IResultat> LireReponseOrdreReseau(IFormatter* AFormatter, TOrdreReseau& AOrdre);

// Declares the network formats and the parameter types of orders in the registry (done at start-up;
// callable again after the registry was finalised).
void DeclarerOrdresReseau();

}  // namespace nv
