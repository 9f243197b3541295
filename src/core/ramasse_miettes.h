// Temporary objects and the garbage collector.
//
// An object marked temporary (`TObjetTemporaire::SetEstTemporaire(true)`) is handed to the collector,
// an application service of genre `S_Defaut` that owns, per thread, the temporary objects registered by
// that thread and destroys them, last handed over first, each time the main loop invokes its services.
// `EstTemporaire` is true exactly while the collector holds the object; an owner may take the object
// back (`SetEstTemporaire(false)`) and must then free it; an object freed by its owner leaves the
// collector first.
//
// Threads: each thread has its own list (stockage_donnees.h); objects handed over by a thread are
// destroyed only by a collection run on that thread, or moved to another thread's list once their
// thread has ended. An object must be taken back or freed on the thread that handed it over. The
// collector is reached from every thread through raw pointers (no reference counting on the shared
// service, whose counts are not atomic); it is created under a lock on its first use and freed by
// the finalisation sweep once no other thread holds a list.
//
// Also declares the collectable interface and its options; the collector switches off the collection
// of a collectable it is given (it now belongs to the collector).
#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/resultat.h"
#include "core/services_application.h"

namespace nv {

enum TypeOptionCollecte : uint8_t { OC_Globale, OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage };

// A set of collection options; + union, - difference, * intersection.
class TypeOptionsCollecte {
 public:
  constexpr TypeOptionsCollecte() = default;
  constexpr TypeOptionsCollecte(std::initializer_list<TypeOptionCollecte> AOptions) {
    for (TypeOptionCollecte o : AOptions) FBits = static_cast<uint8_t>(FBits | Bit(o));
  }
  constexpr bool Contient(TypeOptionCollecte AOption) const { return (FBits & Bit(AOption)) != 0; }
  constexpr bool EstVide() const { return FBits == 0; }
  constexpr uint8_t Bits() const { return FBits; }

  constexpr TypeOptionsCollecte operator+(TypeOptionsCollecte b) const { return De(FBits | b.FBits); }
  constexpr TypeOptionsCollecte operator-(TypeOptionsCollecte b) const { return De(FBits & ~b.FBits); }
  constexpr TypeOptionsCollecte operator*(TypeOptionsCollecte b) const { return De(FBits & b.FBits); }
  constexpr bool operator==(const TypeOptionsCollecte&) const = default;

 private:
  static constexpr uint8_t Bit(TypeOptionCollecte o) { return static_cast<uint8_t>(1u << o); }
  static constexpr TypeOptionsCollecte De(unsigned bits) {
    TypeOptionsCollecte r;
    r.FBits = static_cast<uint8_t>(bits & 0x0F);
    return r;
  }
  uint8_t FBits = 0;
};

struct IMarquageTemporaire : virtual IInterface {
  static constexpr TGUID IID = Guid("{8638122B-7032-4D53-891D-9CAB88D654E1}");
  // Stores the flag only (the collector's side of the hand-over).
  virtual void MarquerTemporaire(bool AEstTemporaire) = 0;
};

struct IObjetTemporaire : virtual IInterface {
  static constexpr TGUID IID = Guid("{397ECA05-205C-468F-B884-4B81E979DA40}");
  virtual bool GetEstTemporaire() = 0;
  virtual void SetEstTemporaire(bool Value) = 0;
};

struct ICollectable : virtual IInterface {
  static constexpr TGUID IID = Guid("{1EE055C0-D5B4-48C8-897A-B737F2B99A5B}");
  virtual TypeOptionsCollecte GetOptionsCollecte() = 0;
  virtual void SetOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) = 0;
  virtual bool GetCollecteActive() = 0;
  virtual void SetCollecteActive(bool Value) = 0;
  virtual void ActiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) = 0;
  virtual void DesactiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) = 0;
  // Runs a collection pass with the options asked; the errors gathered go to AErreur.
  virtual void Collecter(TypeOptionsCollecte AModeCollectable, IPtr<IErreur>& AErreur) = 0;
};

class TObjetTemporaire : public TObjetInterfacable,
                         public virtual IMarquageTemporaire,
                         public virtual IObjetTemporaire {
  NV_CLASSE(TObjetTemporaire, TObjetInterfacable)
 public:
  explicit TObjetTemporaire(bool ADetacher) : TObjetInterfacable(ADetacher) {}
  // Leaves the collector when it still holds the object.
  ~TObjetTemporaire() override;

  bool EstTemporaire() const { return FEstTemporaire; }
  bool GetEstTemporaire() override { return FEstTemporaire; }
  // True hands the object to the collector (created when needed), false takes it back; nothing when
  // the flag already has that value.
  void SetEstTemporaire(bool Value) override;
  void MarquerTemporaire(bool AEstTemporaire) override { FEstTemporaire = AEstTemporaire; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  bool FEstTemporaire = false;
};

// The collector: per thread, an owning list of the temporary objects registered by that thread.
class TServiceRamasseMiettes : public TServiceObjets {
  NV_CLASSE(TServiceRamasseMiettes, TServiceObjets)
 public:
  using TServiceObjets::TServiceObjets;

  // Switches off the collection of a collectable, appends the object unless present and, when
  // appended, marks it temporary. A nil object is refused.
  bool Ajouter(TObject* AObjet) override;
  // Takes the object back without destroying it and clears its temporary flag.
  bool Enlever(TObject* AObjet) override;

 protected:
  // Destroys the calling thread's objects, last first; answers no error.
  IPtr<IErreur> Executer() override;
};

// The collector's storage: one owning list per thread.
class TStockageObjetsADetruireParThread : public TStockageObjetsParThread {
  NV_CLASSE(TStockageObjetsADetruireParThread, TStockageObjetsParThread)
 public:
  TStockageObjetsADetruireParThread() : TStockageObjetsParThread(nullptr, true) {}
};

class TSingletonRamasseMiettes : public TSingletonServiceObjets<TSingletonRamasseMiettes> {
 public:
  // The collector, created when asked: its storage, the service named "TSingletonRamasseMiettes",
  // registered for S_Defaut at PS_2 and active. Nil when absent and not created.
  static IPtr<IServiceNorvane> GetService(bool ACreer);
  // Collects once; frees the collector when no other thread holds a list, otherwise asks the sweep
  // to come back later.
  static void Finaliser();

  // The forms used from every thread, without reference counting on the service.
  static bool Ajouter(TObject* AObjet);
  static bool Enlever(TObject* AObjet);
  static int32_t Chercher(TObject* AObjet);

  static TServiceRamasseMiettes* Service(bool ACreer);
  static TStockageObjetsADetruireParThread* Stockage();
};

}  // namespace nv
