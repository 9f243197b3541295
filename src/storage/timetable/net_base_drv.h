// The persistent shared school base (`TNetBaseDrv`): a single-file base whose one decision is the order
// of its stored data, which is the order of the data in the file: the "PARAMBASE" datum with the five
// shared parameter blocks (grid, year, forecast, contact, resources), then the shared tables in the
// fixed order of the file (net_base_drv.cpp). Each table's instantiator chooses its storage class from the
// product and version of the file being read, or registers nothing (the marks product's old texts and
// enumerations outside its old files); the order never depends on the file. The product's base derives
// from it, creates the "PARAMBASE" datum in `InstancierNetDonneeParametresBase` and registers its own
// blocks and tables after these. `TNetBaseCommune` is the shared base stored alone: it creates the
// shared "PARAMBASE" datum itself, and its control file (`TNetControleBaseDrv`) writes the five shared
// blocks in the "PARAM" section.
//
// Failures: a derived base that created no "PARAMBASE" datum, or an in-memory base that is not a shared
// base, raises EExceptionNet when the data are instantiated (a programming fault, never a file's).
//
// Ownership: the base owns its storage objects (`TNetBaseTables`); `TNetBaseCommune` owns its parameter
// datum (the one of an earlier instantiation goes when the new one is made). The in-memory base is
// borrowed. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/controle_base.h"
#include "kernel/net_base_trans.h"
#include "model/params/net_parametres_drv.h"
#include "model/shared/base_xi_drv.h"
#include "storage/shared/net_base_tables.h"

namespace nv {

class TNetBaseDrv : public TNetBaseTables {
  NV_CLASSE(TNetBaseDrv, TNetBaseTables)
 public:
  TNetBaseDrv(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
              IPersonnalisationNetBase* APersonnalisationNetBase = nullptr,
              TMulticastEventsManager* AGestionnaireEvenementsExterne = nullptr,
              TNetControleBaseClass ANetControleBaseClass = nullptr,
              TSessionDeTravailClass ASessionDeTravailClass = nullptr);

  // The base keeps the in-memory base as the shared one; it must be a shared base.
  TBaseXiDrv* BaseXiDrv() const;
  // The suffix of the base's single file, whatever is asked: every table lands in that file.
  std::string GetSuffixe(const std::string& ASuffixeDemande) const;
  TNetXi* AjouterNetXi(TNetXiClass AClasseNetXi, const TClasse* AClasseTableXi, const std::string& ANomNetXi,
                       const std::string& ASuffixe);

  // The "PARAMBASE" datum of the last instantiation (nil before the first).
  TNetDonneeParametresBaseDravon* NetDonneeParametresBaseDrv() const { return FNetDonneeParametresBaseDrv; }
  // The storage object of the table of that name, nil when its instantiator registered nothing.
  TNetXi* NetTable(const std::string& ANomStocke) { return NetXiParNomDonnee(ANomStocke); }
  // The product's class-forecast structure table: none here; the product's base sets it.
  TNetXi* NetStructureClassePrev() const { return FNetStructureClassePrev; }

 protected:
  // Finds the "PARAMBASE" datum the derived base made and adds the five shared blocks to it.
  void InstancierParametresTables() override;
  void SetNetStructureClassePrev(TNetXi* ANetXi) { FNetStructureClassePrev = ANetXi; }

 private:
  TNetDonneeParametresBaseDravon* FNetDonneeParametresBaseDrv = nullptr;  // not owned
  TNetXi* FNetStructureClassePrev = nullptr;                              // not owned
};

// The control file of a shared base stored alone: its "PARAM" section holds the five shared blocks
// (storage/timetable/parametres_base_zyv.h).
class TNetControleBaseDrv : public TNetControleBase {
  NV_CLASSE(TNetControleBaseDrv, TNetControleBase)
 public:
  using TNetControleBase::TNetControleBase;
  // The factory (a TNetControleBaseClass): the plain control file's suffix.
  static TNetControleBase* CreateControleBase(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass);
  void LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
};

class TNetBaseCommune : public TNetBaseDrv {
  NV_CLASSE(TNetBaseCommune, TNetBaseDrv)
 public:
  using TNetBaseDrv::TNetBaseDrv;
  ~TNetBaseCommune() override;

 protected:
  void InstancierNetDonneeParametresBase() override;

 private:
  TNetDonneeParametresBaseDravon* FDonnee = nullptr;  // owned
};

}  // namespace nv
