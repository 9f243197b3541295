// The display tree: workgroups, the tabs of a workgroup, the displays of a tab, and the composition
// that shows one display in the main window.
//
// A display object (`TObjetAffichage`) has an identifier (`FID`), a name (`FNom`), two flags (`FVisible`,
// `FActif`) and, for a workgroup or a tab, the collection of its children (`FCollectionAffichageFils`).
// Its full identifier is the dotted address of its path from the root ("workgroup.tab.display"). Each
// collection knows which of its children is the current one; an object is current when it is its
// collection's current child and its parent is current: the current objects are the path from a
// workgroup down to the display shown. An object is accessible when it and every parent are visible
// and active.
//
// `TCollectionAffichage` holds the children of one object in order and owns them; its owner is the
// object whose children they are (none for the root). `TGroupesDeTravail` is the root collection: its
// children are the workgroups. `TNvGroupesDeTravail` is the collection a display engine owns: `Init`
// builds the tree (the subclasses' own), `Update` tells whether the visible or active flags changed
// since the last call.
//
// `TNvCompositionAffichage` is what the main window shows: the current display (`FObjetAffichage`) and
// that display's interface (`FAffichage`); `ChangeAffichage` shows another one and makes it current in
// the tree with its parents. Its integer query (`GenreComposition`) tells the kinds of composition apart.
//
// Ownership: a collection owns its children, an object its child collection; the root collection and the
// composition belong to their display engine. The tree holds no reference to the composition. Threads:
// the main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/interface.h"
#include "core/jeux_couleurs.h"
#include "core/objet.h"

namespace nv {

class TCollectionAffichage;
class TObjetAffichage;
class TZoneClientAffichage;

// The interface of a display, which the display framework's displays implement; its operations are
// theirs.
struct IAffichage : virtual IInterface {
  static constexpr TGUID IID = Guid("{B232C434-27FC-47BC-902A-4F7C9C0B9031}");
};

// A display told of a change of the school year: the change of school year calls it on the display
// shown.
struct IAffichageChangementAnneeScolaire : virtual IInterface {
  static constexpr TGUID IID = Guid("{9C83A0A6-59EC-4C41-BA88-D6091850DCF2}");
  virtual void NotifierChangementAnneeScolaire() = 0;
};

// The activation query of an object: AActiver, true on entry, may be set false to refuse.
using TEvenementQueryActivation =
    std::function<void(TObjetAffichage* AObjetAffichage, bool AFromUserInterface, bool& AActiver)>;

class TObjetAffichage : public TObject {
  NV_CLASSE(TObjetAffichage, TObject)
 public:
  // The object belongs to ACollection, which adds it (see TCollectionAffichage::Ajouter).
  TObjetAffichage(TCollectionAffichage* ACollection, std::string AID);
  ~TObjetAffichage() override;

  // The dotted address of the object's path: the parent's full identifier, a dot, FID; FID alone for a
  // workgroup.
  std::string GetIDComplet() const;
  // The object is its collection's current child, and its parent is current.
  bool GetEstCourant() const;
  // The object and every parent are visible and active.
  bool GetEstAccessible() const;
  // The object whose child collection holds this one; nil for a workgroup.
  TObjetAffichage* GetObjetAffichageParent() const;
  TCollectionAffichage* Collection() const { return FCollection; }

  // The accessible object nearest AObjet: AObjet itself when AAvecLuiMeme holds and it is accessible;
  // else its siblings in their order; else the same search from its parent, the parent itself first.
  // Nil when nothing of its path is accessible.
  static TObjetAffichage* TrouveAffichageAccessible(TObjetAffichage* AObjet, bool AAvecLuiMeme);
  // Makes AObjet its collection's current child, and with AParents each of its parents current in its
  // own collection. Each object's activation query may refuse: the activation stops there and the
  // answer is false; the objects activated before stay current.
  static bool Activer(TObjetAffichage* AObjet, bool AParents, bool AFromUserInterface);

  std::string FID;
  std::string FNom;
  bool FVisible = true;
  bool FActif = true;
  // The children (tabs of a workgroup, displays of a tab); nil for a display. Owned.
  TCollectionAffichage* FCollectionAffichageFils = nullptr;
  // Asked before the object is made current; none accepts.
  TEvenementQueryActivation FOnQueryActivation;

 private:
  TCollectionAffichage* FCollection;
};

class TCollectionAffichage : public TObject {
  NV_CLASSE(TCollectionAffichage, TObject)
 public:
  // AProprietaire: the object whose children these are; nil for the root.
  explicit TCollectionAffichage(TObjetAffichage* AProprietaire);
  ~TCollectionAffichage() override;

  // A new child of class T at the end: T's constructor takes (collection, identifier).
  template <class T, class... Args>
  T* Ajouter(std::string AID, Args&&... AArgs) {
    T* objet = Creer<T>(this, std::move(AID), std::forward<Args>(AArgs)...);
    FObjets.emplace_back(objet);
    return objet;
  }

  size_t Count() const { return FObjets.size(); }
  TObjetAffichage* Items(size_t AIndex) const { return FObjets.at(AIndex).get(); }
  // The child of that identifier (compared exactly); nil when none.
  TObjetAffichage* Trouver(const std::string& AID) const;
  // The position of the child; -1 when it is not one.
  int32_t IndexOf(const TObjetAffichage* AObjet) const;
  TObjetAffichage* Proprietaire() const { return FProprietaire; }

  TObjetAffichage* Courant() const { return FCourant; }
  void SetCourant(TObjetAffichage* AObjet) { FCourant = AObjet; }

  // A, a dot, B: always with the dot, also when A or B is empty.
  static std::string FabriqueAdresse(const std::string& A, const std::string& B);
  // The dot-separated identifiers of the address ("G..D": "G", "", "D"); none for an empty address.
  static std::vector<std::string> SplitAdresse(const std::string& AAdresse);

 private:
  TObjetAffichage* FProprietaire;
  TObjetAffichage* FCourant = nullptr;
  std::vector<UniqueObjet<TObjetAffichage>> FObjets;
};

// A workgroup: its children are its tabs. Its colour set is none (all colours 0) until one is given.
class TGroupeDeTravail : public TObjetAffichage {
  NV_CLASSE(TGroupeDeTravail, TObjetAffichage)
 public:
  TGroupeDeTravail(TCollectionAffichage* ACollection, std::string AID);

  const TJeuxCouleurs& JeuxCouleurs() const { return FJeuxCouleurs; }
  virtual void SetJeuxCouleurs(const TJeuxCouleurs& AJeuxCouleurs) { FJeuxCouleurs = AJeuxCouleurs; }

 private:
  TJeuxCouleurs FJeuxCouleurs;
};

// A tab of a workgroup: its children are its displays.
class TOnglet : public TObjetAffichage {
  NV_CLASSE(TOnglet, TObjetAffichage)
 public:
  TOnglet(TCollectionAffichage* ACollection, std::string AID);
};

// A display of a tab. Its interface (IAffichage) is the one the display framework's display gives it.
class TAffichage : public TObjetAffichage {
  NV_CLASSE(TAffichage, TObjetAffichage)
 public:
  TAffichage(TCollectionAffichage* ACollection, std::string AID);

  // The address of the display's workgroup ("G"), of its tab ("G.T"), as TGroupesDeTravail::Adresse
  // builds them.
  std::string GetAdresseGroupeDeTravail() const;
  std::string GetAdresseOnglet() const;
  // The display's full identifier is TGroupesDeTravail::Adresse of the three identifiers.
  bool AdresseEst(const std::string& AIDGroupe, const std::string& AIDOnglet, const std::string& AIDAffichage) const;

  const IPtr<IAffichage>& GetAffichage() const { return FAffichage; }
  void SetAffichage(IPtr<IAffichage> AAffichage) { FAffichage = std::move(AAffichage); }

 private:
  IPtr<IAffichage> FAffichage;
};

// The root collection: the workgroups.
class TGroupesDeTravail : public TCollectionAffichage {
  NV_CLASSE(TGroupesDeTravail, TCollectionAffichage)
 public:
  TGroupesDeTravail() : TCollectionAffichage(nullptr) {}

  // The workgroup, then ".tab" when a tab is given, then ".display" when a display is given too.
  static std::string Adresse(const std::string& AIDGroupe, const std::string& AIDOnglet = {},
                             const std::string& AIDAffichage = {});
};

// The workgroups of a display engine. AOwner is the component they belong to (none for an engine's
// own); it is kept, never freed.
class TNvGroupesDeTravail : public TGroupesDeTravail {
  NV_CLASSE(TNvGroupesDeTravail, TGroupesDeTravail)
 public:
  explicit TNvGroupesDeTravail(TObject* AOwner = nullptr);

  TObject* Owner() const { return FOwner; }
  // Builds the tree; the engine calls it once, at its creation. Nothing here.
  virtual void Init();
  // Brings the tree up to date (MettreAJour) and sets AChange when a visible or active flag, or the
  // tree's shape, differs from what the previous call left; false at the first call (the engine makes
  // it right after Init, so that the first change counts from the tree Init built).
  virtual void Update(bool& AChange);

 protected:
  // Sets the flags of the tree as they now stand; nothing here.
  virtual void MettreAJour();

 private:
  // The flags and identifiers of the whole tree, in order.
  std::string Empreinte() const;

  TObject* FOwner;
  std::string FEmpreinte;
  bool FEmpreinteConnue = false;
};

// The control in which a composition shows its display; the windows give theirs.
class TZoneClientAffichage {
 public:
  virtual ~TZoneClientAffichage() = default;
};

inline constexpr int32_t GenreCompositionPrincipale = 0;

class TNvCompositionAffichage : public TObject {
  NV_CLASSE(TNvCompositionAffichage, TObject)
 public:
  TNvCompositionAffichage() = default;

  // The workgroups of the tree the composition shows (not owned).
  void SetGroupesDeTravail(TNvGroupesDeTravail* AGroupesDeTravail) { FGroupesDeTravail = AGroupesDeTravail; }
  TNvGroupesDeTravail* GetGroupesDeTravail() const { return FGroupesDeTravail; }
  // Shows ANewAffichage (nil: none) in AZoneClient (nil: none): it becomes the current display and,
  // with its parents, current in the tree.
  virtual void ChangeAffichage(TAffichage* ANewAffichage, TZoneClientAffichage* AZoneClient);
  // The kind of composition: GenreCompositionPrincipale for the main window's.
  virtual int32_t GenreComposition() const { return GenreCompositionPrincipale; }

  TZoneClientAffichage* ZoneClient() const { return FZoneClient; }

  // The current display; nil when none is shown.
  TAffichage* FObjetAffichage = nullptr;
  // The interface of the current display; nil when none.
  IPtr<IAffichage> FAffichage;

 private:
  TNvGroupesDeTravail* FGroupesDeTravail = nullptr;
  TZoneClientAffichage* FZoneClient = nullptr;
};

}  // namespace nv
