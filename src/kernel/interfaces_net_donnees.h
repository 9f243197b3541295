// What the commands, the notifier and the work session need of the stored data of a network base
// (net data and net tables), of the network base and of its control file, declared as the least
// interface those pieces must offer. The full net data, net tables, network base and control file
// derive from or implement these declarations; nothing here stores anything.
//
// - `TCustomNetDonnee`: a named stored datum of a base; it replays the modification commands that name
//   it (`TraiterCommandeModification`, default: nothing, no error).
// - `TNetXi`: the stored side of a table; a fixed-size net record per article, which it makes from an
//   article (`SerialisationXiArticle`, `SerialiserArticle_`), writes and reads (`EcrireNetArticle_`,
//   `LireNetArticle_`) and finalises (`ClearNetArticle`).
// - `INetBaseDonnees`: the network base's lookup of a datum by name (nil when absent), so that an
//   article snapshot can tell whether its table still exists before it touches it.
// - `IControleBase`: the control file's switch saying whether modifications are saved.
//
// Ownership: a datum belongs to its network base and is not owned by the commands that name it. A
// datum's name never changes. Threads: the base's thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/erreur.h"
#include "core/formatter.h"
#include "core/objet_serialisable.h"
#include "kernel/net_base.h"

namespace nv {

// The kind of change of an article: creation, modification, deletion (one byte in memory; the
// commands carry it as an Integer).
enum class TypeNetCommande : uint8_t { C = 0, M = 1, S = 2 };

// Bytes of a net record.
using TByteDynArray = std::vector<uint8_t>;

inline constexpr const char* MsgErreurLectureNetArticle = "%s : Erreur lecture article";
inline constexpr const char* MsgErreurEcritureNetArticle = "%s : Erreur écriture article";

// The control file's switch: modifications of the base are journalled while it is on.
struct IControleBase : virtual IInterface {
  static constexpr TGUID IID = Guid("{0F3D5C2B-8A61-4E97-B2D4-6C1E9A7F3B58}");
  virtual bool FichierOuvert() = 0;
  virtual bool GetSauverModifications() = 0;
  virtual void SetSauverModifications(bool AValeur) = 0;
};

class TCustomNetDonnee;

// The network base's data by name.
struct INetBaseDonnees : virtual IInterface {
  static constexpr TGUID IID = Guid("{7B2E9D41-3C5A-4F86-9E1D-2A8B6C4F0E93}");
  // The datum of that name; nil when the base has none.
  virtual TCustomNetDonnee* NetDonneeParNom(const std::string& ANom) = 0;
};

class TCustomNetDonnee : public TObjetSerialisable {
  NV_CLASSE(TCustomNetDonnee, TObjetSerialisable)
 public:
  TCustomNetDonnee(TNetBase* ANetBase, const std::string& ANomDonnee)
      : TObjetSerialisable(false), FNetBase(ANetBase), FNomDonnee(ANomDonnee) {}

  const std::string& NomDonnee() const { return FNomDonnee; }
  TNetBase* NetBase() const { return FNetBase; }

  // Replays a modification command that names this datum; the error of the replay, nil when none.
  virtual IPtr<IErreur> TraiterCommandeModification(TObject* /*ACommande*/) { return nullptr; }

 private:
  TNetBase* FNetBase;  // not owned
  std::string FNomDonnee;
};

class TNetXi : public TCustomNetDonnee {
  NV_CLASSE(TNetXi, TCustomNetDonnee)
 public:
  TNetXi(TNetBase* ANetBase, const std::string& ANomTable, int32_t ATailleNetArticle)
      : TCustomNetDonnee(ANetBase, ANomTable), FTailleNetArticle(ATailleNetArticle < 0 ? 0 : ATailleNetArticle) {}

  // The size in bytes of the net record.
  int32_t TailleNetArticle() const { return FTailleNetArticle; }

  // The net record (kind M) and the ident of article ANumeroArticle; ident 0 and the record left
  // alone when the article does not exist.
  virtual void SerialisationXiArticle(uint32_t ANumeroArticle, uint32_t& AIdent, TByteDynArray& ANetArticle) = 0;
  // The ident stored in an in-memory record of the table.
  virtual uint32_t IdentArticle_(const void* AXiArticle) = 0;
  // In-memory record -> net record (sized to TailleNetArticle by the caller).
  virtual IPtr<IErreur> SerialiserArticle_(const void* AXiArticle, TByteDynArray& ANetArticle,
                                           TypeNetCommande ACommande, uint32_t ANumero) = 0;
  // The net record as stored: TailleNetArticle raw bytes (the formatter's binary interface);
  // EExceptionLectureFichier / EExceptionEcritureFichier when the transfer falls short.
  virtual void LireNetArticle_(IFormatter* AFormatter, TByteDynArray& ANetArticle);
  virtual void EcrireNetArticle_(IFormatter* AFormatter, const TByteDynArray& ANetArticle);
  // Finalises the managed values of a net record (nothing for a fixed record), then, when AFill,
  // fills TailleNetArticle bytes with AByte.
  virtual void FinaliserNetArticle(TByteDynArray& /*ANetArticle*/) {}
  void ClearNetArticle(TByteDynArray& ANetArticle, bool AFill, uint8_t AByte);

 private:
  int32_t FTailleNetArticle;
};

}  // namespace nv
