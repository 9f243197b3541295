// Doubles of the remote service layer's tests: test interfaces declared in the form of invokable
// interfaces, one service implementing three of them, a loop-back invoker, and the number serialisers
// that the table services attach to their parameters.
//
// `IServiceAlternanceEssai` has the alternation service's first four methods (the alternation record
// of the shared tables, the array of numbers and the option of operations on arrays), under a GUID of
// the tests: the service itself belongs to the shared-table services, above this layer. `IServiceEssai` has one method
// per parameter kind and passing the tests need; `IServiceEssaiDerive` derives from it. `TServiceEssai` implements all
// three on one object and records what it received; `TServiceEchec` raises in `DefinirProxies` after registering one
// proxy. `TInvocateurBouclage` carries a call to the proxy of the same GUID in a serving list, through the same stream,
// and notes the request and reply bytes.
//
// `TSerialisateurCardinalEssai` writes a 32-bit number as it is; `TSerialisateurNumeroArticleEssai`
// writes the number plus 1000 and reads it back minus 1000 (a stand-in for article idents).
//
// Ownership: counted objects (hold them through IPtr). Threads: one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/erreur.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "net/services/serialisateurs_parametres.h"
#include "net/services/services_invocables.h"

namespace nv {

NV_ENUM(TypeBitEssai, uint8_t, Bit0, Bit1, Bit2)
using TypeEnsembleEssai = TEnsemble<TypeBitEssai, 32>;  // 4 bytes

struct TypeRecord16Essai {
  uint32_t A = 0;
  uint32_t B = 0;
  uint32_t C = 0;
  uint32_t D = 0;
};

struct TypeRecordTexteEssai {
  uint32_t Numero = 0;
  std::string Texte;
  bool Actif = false;
};

using TypeTroisMots = std::array<uint16_t, 3>;

// A serialisable object with one text.
class TObjetEssai : public TObjetSerialisable {
  NV_OBJET_SERIALISABLE(TObjetEssai, TObjetSerialisable)
 public:
  explicit TObjetEssai(bool ADetacher = false) : TObjetSerialisable(ADetacher) {}
  std::string Texte;
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
};

}  // namespace nv

NV_RECORD(nv::TypeRecord16Essai, A, B, C, D)
NV_RECORD(nv::TypeRecordTexteEssai, Numero, Texte, Actif)

namespace nv {

#define NV_INTERFACE_IServiceAlternanceEssai(E)                                                                   \
  E(Guid, "{3A9E5C71-2B84-4D06-9F13-C8E27A5B4D90}")                                                               \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))              \
  E(Methode, Creer, void, (Valeur, TypeOrigineCreationAlternance, AOrigineCreation), (Const, std::string, ACode), \
    (Valeur, uint32_t, ANumerateur), (Valeur, TypeChoixFrequencePlace, AChoixFrequence),                          \
    (Const, TypeDomaineHebdomadaire, ADomaineAlternance), (Out, uint32_t, ANumeroCree))                           \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroAlternance))                                              \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauAlternances),                  \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceAlternanceEssai, IInterface)

#define NV_INTERFACE_IServiceEssai(E)                                                                       \
  E(Guid, "{D05B8E3A-7C41-4F29-A6E0-1B93C4D75E28}")                                                         \
  E(Methode, Compter, uint32_t, (Valeur, uint32_t, ABase))                                                  \
  E(Methode, Sommer, uint32_t, (Const, TypeRecord16Essai, AValeurs), (Const, TypeEnsembleEssai, AEnsemble)) \
  E(Methode, Placer, void, (Valeur, TypePlaceEtDuree, APlace))                                              \
  E(MethodeSafecall, Diviser, int32_t, (Valeur, int32_t, ANumerateur), (Valeur, int32_t, ADenominateur))    \
  E(Methode, Decomposer, std::string, (Const, std::string, ATexte), (Out, std::string, APremier),           \
    (Out, uint32_t, ALongueur))                                                                             \
  E(Methode, Completer, void, (Valeur, TObjetEssai*, AObjet))                                               \
  E(Methode, Signaler, void)                                                                                \
  E(Methode, Echanger, bool, (Var, TypeRecordTexteEssai, ARecord), (Const, TypeTroisMots, ATrois),          \
    (Valeur, TDateTime, ADate), (Const, std::u16string, ALarge))                                            \
  E(Methode, Relayer, IPtr<IResultat>, (Const, IPtr<IResultat>, AResultat))
NV_INTERFACE(IServiceEssai, IInterface)

#define NV_INTERFACE_IServiceEssaiDerive(E)         \
  E(Guid, "{8C2F4A19-5E63-4B7D-9D0A-3F71E6B2C548}") \
  E(Methode, Doubler, uint32_t, (Valeur, uint32_t, AValeur))
NV_INTERFACE(IServiceEssaiDerive, IServiceEssai)

class TServiceEssai : public TServicesBaseTransactionnel,
                      public virtual IServiceEssaiDerive,
                      public virtual IServiceAlternanceEssai {
  NV_CLASSE(TServiceEssai, TServicesBaseTransactionnel)
 public:
  TServiceEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABaseXi = nullptr)
      : TServicesBaseTransactionnel(AListe, ABaseXi) {
    ++Constructions;
  }
  ~TServiceEssai() override { ++Destructions; }

  // IServiceAlternanceEssai
  void CreerSurModele(TypeAlternance& AAlternance, uint32_t& ANumeroCree) override;
  void Creer(TypeOrigineCreationAlternance AOrigineCreation, const std::string& ACode, uint32_t ANumerateur,
             TypeChoixFrequencePlace AChoixFrequence, const TypeDomaineHebdomadaire& ADomaineAlternance,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroAlternance) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauAlternances,
                                   TypeOptionOperationTableau AOption) override;
  // IServiceEssai
  uint32_t Compter(uint32_t ABase) override { return ABase + 1; }
  uint32_t Sommer(const TypeRecord16Essai& AValeurs, const TypeEnsembleEssai& AEnsemble) override;
  void Placer(TypePlaceEtDuree APlace) override { DernierePlace = APlace; }
  int32_t Diviser(int32_t ANumerateur, int32_t ADenominateur) override;
  std::string Decomposer(const std::string& ATexte, std::string& APremier, uint32_t& ALongueur) override;
  void Completer(TObjetEssai* AObjet) override;
  void Signaler() override { ++Signaux; }
  bool Echanger(TypeRecordTexteEssai& ARecord, const TypeTroisMots& ATrois, TDateTime ADate,
                const std::u16string& ALarge) override;
  IPtr<IResultat> Relayer(const IPtr<IResultat>& AResultat) override { return AResultat; }
  // IServiceEssaiDerive
  uint32_t Doubler(uint32_t AValeur) override { return AValeur * 2; }

  // What the calls received.
  TCardinalDynArray DernierTableau;
  TypeOptionOperationTableau DerniereOption = TypeOptionOperationTableau::OOT_AnnulerSiErreur;
  TypePlaceEtDuree DernierePlace;
  TypeAlternance DerniereAlternance;
  std::string DernierTexte;
  uint32_t DernierNumero = 0;
  int Signaux = 0;
  // SupprimerTableau answers this result.
  IPtr<IResultat> ResultatTableau;
  // Registers the alternation interface too (two interfaces, one object).
  bool AvecAlternance = true;
  // Run once at the start of Decomposer (a call made from within a call).
  std::function<void()> PendantDecomposer;
  // The out-parameters as Decomposer found them.
  std::string PremierAvantDecomposer;
  uint32_t LongueurAvantDecomposer = 0;
  static inline int Constructions = 0;
  static inline int Destructions = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;
};

// Registers one proxy, then raises.
class TServiceEchec : public TServiceInvocable {
  NV_CLASSE(TServiceEchec, TServiceInvocable)
 public:
  explicit TServiceEchec(TListeProxiesServicesInvocables* AListe) : TServiceInvocable(AListe) {}

 protected:
  void DefinirProxies() override;
};

class TInvocateurBouclage : public TObjetInterfacable, public virtual IInvocateurService {
  NV_CLASSE(TInvocateurBouclage, TObjetInterfacable)
 public:
  explicit TInvocateurBouclage(TListeProxiesServicesInvocables* AServeur)
      : TObjetInterfacable(true), FServeur(AServeur) {}
  void InvoquerService(const TGUID& AService, int32_t AIndiceMethode, int32_t AAutorisationsSpeciales,
                       TStream& AFlux) override;
  IPtr<IContexteSerialisation> ContexteSerialisation() override { return Contexte; }

  std::string Requete;
  std::string Reponse;
  int32_t Autorisations = -1;
  IPtr<IContexteSerialisation> Contexte;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TListeProxiesServicesInvocables* FServeur;
};

class TSerialisateurCardinalEssai : public TSerialisateurParametre {
  NV_OBJET_SERIALISABLE(TSerialisateurCardinalEssai, TSerialisateurParametre)
 public:
  explicit TSerialisateurCardinalEssai(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) override;

 protected:
  bool Accepte(const TTypeValeur* AType) override {
    return AType->Genre == TypeGenreValeur::gvBrut && AType->Taille == 4;
  }
  virtual uint32_t VersFlux(uint32_t ANumero) { return ANumero; }
  virtual uint32_t DepuisFlux(uint32_t AValeur) { return AValeur; }
};

class TSerialisateurNumeroArticleEssai : public TSerialisateurCardinalEssai {
  NV_OBJET_SERIALISABLE(TSerialisateurNumeroArticleEssai, TSerialisateurCardinalEssai)
 public:
  explicit TSerialisateurNumeroArticleEssai(bool ADetacher = true) : TSerialisateurCardinalEssai(ADetacher) {}

 protected:
  uint32_t VersFlux(uint32_t ANumero) override { return ANumero + 1000; }
  uint32_t DepuisFlux(uint32_t AValeur) override { return AValeur - 1000; }
};

// Declares every class the tests read by name (again after a test finalised the registry).
void DeclarerClassesServicesEssai();

}  // namespace nv
