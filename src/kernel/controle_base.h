// The parameter and control files of a base.
//
// `TNetFichierParametres` is a database file that can carry the base parameters (the "PARAM" block);
// this class reads and writes nothing there, the kinds of base that keep parameters override
// `LireParametres` and `EcrireParametres`. `TNetControleBase` is the control file of a base (always
// file 0): it carries the parameters and holds the switch that says whether modifications of the base
// are journalled (`IControleBase`, read by the net tables before each command and by the
// transactional base when it commits).
//
// Each kind of base gives its control file through a factory (`TNetControleBaseClass`, net_base.h);
// `TNetControleBase::CreateControleBase` is the factory of the plain control file, whose suffix is
// `SuffixeControleBaseParDefaut`.
// Ownership: the base's array of files owns the control file. Threads: the base's thread only.
#pragma once

#include <string>

#include "core/interface.h"
#include "kernel/net_fichier.h"

namespace nv {

// The control file's switch: modifications of the base are journalled while it is on.
struct IControleBase : virtual IInterface {
  static constexpr TGUID IID = Guid("{0F3D5C2B-8A61-4E97-B2D4-6C1E9A7F3B58}");
  // The control file is open (its file object exists).
  virtual bool FichierOuvert() = 0;
  virtual bool GetSauverModifications() = 0;
  virtual void SetSauverModifications(bool AValeur) = 0;
};

// A database file that carries the base parameters.
struct INetFichierParametres : virtual INetFichier {
  static constexpr TGUID IID = Guid("{6B1F0E27-3D84-4C5A-9E61-B7A2C4D8F935}");
  virtual void SetFichierDedieParametres(bool AValeur) = 0;
  virtual bool GetFichierDedieParametres() = 0;
  // The content of the "PARAM" block.
  virtual void LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
  virtual void EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
};

class TNetFichierParametres : public TNetFichier, public virtual INetFichierParametres {
  NV_CLASSE(TNetFichierParametres, TNetFichier)
 public:
  TNetFichierParametres(TNetBase* ANetBase, const std::string& ASuffixe, TBinaryFormatterClass AFormatterClass);

  void SetFichierDedieParametres(bool AValeur) override { FFichierDedieParametres = AValeur; }
  bool GetFichierDedieParametres() override { return FFichierDedieParametres; }
  // Nothing read or written here, no error.
  void LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  bool FFichierDedieParametres = true;
};

// The suffix of the plain control file (a base created without a control-file factory of its own).
inline constexpr const char* SuffixeControleBaseParDefaut = ".nvb";

class TNetControleBase : public TNetFichierParametres, public virtual IControleBase {
  NV_CLASSE(TNetControleBase, TNetFichierParametres)
 public:
  // The parameters file of that suffix, saving on.
  TNetControleBase(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass, const std::string& ASuffixe);

  // The factory of the plain control file (a TNetControleBaseClass): suffix SuffixeControleBaseParDefaut.
  static TNetControleBase* CreateControleBase(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass);

  // The disk file is open.
  bool FichierOuvert() override { return FFichier != nullptr; }
  bool GetSauverModifications() override { return FSauverModifications; }
  void SetSauverModifications(bool AValeur) override { FSauverModifications = AValeur; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  bool FSauverModifications = true;
};

}  // namespace nv
