// The persistent product base (`TNetBaseZYV`): the shared school base (net_base_drv.h) followed by the
// product's own data, in the order of the file.
//
// Each time the base instantiates its data (a file opened, a base created, a switch to the writing
// version), it registers, in this order:
//   1. everything of the shared base: the "PARAMBASE" datum (made here, of the product's class), the five
//      shared blocks in it, the shared tables;
//   2. the conversion state: `ebEnConversion` on when the version read is strictly before the writing
//      version on all four numbers, off otherwise (every registered table is told);
//   3. the nine product blocks after the five shared ones in "PARAMBASE": "SIT", "PTA", "PROP", "STAT",
//      "PGEP", "PCF", "CALC", "PID", "LIBL" (the order of their rows in the product's manifest);
//   4. the 102 product tables, each by its instantiator in the order of their places in the product's
//      manifest (ordre_fichier_bases.h, the order of the in-memory base's class), which chooses the
//      stored layout by the version read (or registers nothing: the tables only older files hold). The
//      last four are the letter and SMS tables common to the maker's products; the shared base does not
//      register them.
// The file writer walks the data in that order, so the data blocks of a file follow it; reading looks
// the blocks up by name and does not depend on it.
//
// The base is abstract: the server's base says whether loading has ended and what follows the reading
// of the parameters. The rank helpers read the program-wide list of network bases.
//
// Failures: an in-memory base that is not a product base raises EInvalidCast when it is given; a product
// base missing at instantiation raises EExceptionNet (a programming fault, never a file's).
//
// Ownership: the base owns the "PARAMBASE" datum of its last instantiation (which owns the blocks) and
// the storage objects of the product tables (those of an earlier instantiation go once the new ones are
// in place). The in-memory base is borrowed. Threads: the base's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/globales_xi.h"
#include "kernel/liste_net_bases.h"
#include "model/timetable/base_xi_zyv.h"
#include "storage/timetable/net_base_drv.h"
#include "storage/timetable/net_parametres_zyv.h"

namespace nv {

struct TOrdreFichierBase;

class TNetBaseZYV : public TNetBaseDrv {
  NV_CLASSE(TNetBaseZYV, TNetBaseDrv)
 public:
  TNetBaseZYV(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
              IPersonnalisationNetBase* APersonnalisationNetBase = nullptr,
              TMulticastEventsManager* AGestionnaireEvenementsExterne = nullptr,
              TNetControleBaseClass ANetControleBaseClass = nullptr,
              TSessionDeTravailClass ASessionDeTravailClass = nullptr);
  ~TNetBaseZYV() override;

  // The in-memory base as the product base (the same object as BaseXi()).
  TBaseXiZYV* BaseXiZYV() const { return FBaseXiZYV; }
  // The product's "PARAMBASE" datum of the last instantiation (nil before the first).
  TNetDonneeParametresBaseZYV* NetDonneeParametresBaseZYV() const { return FNetDonneeParametresBaseZYV; }

  // The product blocks of the last instantiation (nil before the first, or where the in-memory base has
  // no such block).
  TNetParametresSite* NetParametresSite() const { return FNetParametresSite; }
  TNetParametresTachesAuto* NetParametresTachesAuto() const { return FNetParametresTachesAuto; }
  TNetParametresProprietes* NetParametresProprietes() const { return FNetParametresProprietes; }
  TNetParametresStatistiques* NetParametresStatistiques() const { return FNetParametresStatistiques; }
  TNetParametresGEP* NetParametresGEP() const { return FNetParametresGEP; }
  TNetParametresConfiguration* NetParametresConfiguration() const { return FNetParametresConfiguration; }
  TNetParametresCalculateur* NetParametresCalculateur() const { return FNetParametresCalculateur; }
  TNetParametresIdentite* NetParametresIdentite() const { return FNetParametresIdentite; }
  TNetParametresLibelle* NetParametresLibelle() const { return FNetParametresLibelle; }

  // The number of product tables of the last instantiation (0 before the first).
  size_t NombreNetTablesZYV() const { return FNetTablesZYV.size(); }
  // The storage object the product table of that registration rank (from 0) got; nil when its
  // instantiator registered nothing or beyond the last rank.
  TNetXi* NetTableZYVDeRang(size_t ARang) const {
    return ARang < FNetTablesZYV.size() ? FNetTablesZYV[ARang] : nullptr;
  }

  // Whether loading has ended and the base may be used.
  virtual bool GetBaseChargee() = 0;
  // What follows the reading of the parameter section.
  virtual void FaireApresLireParametres() = 0;

  // The choice of the file to save as: the name emptied, then the inherited choice.
  bool ChoixFichierEnregistrerSous(const std::string& AInitialDir, std::string& ANomFichier,
                                   bool& AAvecSuppressionFichiersResiduels) override;

 protected:
  // Keeps the in-memory base as the product base; EInvalidCast for a base of another class.
  void AffecterBaseXi(TBaseXi* ABaseXi) override;
  // Steps 1 to 4 above.
  void InstancierNetDonnees() override;
  // Makes the product's "PARAMBASE" datum and declares it as the base's parameter datum.
  void InstancierNetDonneeParametresBase() override;
  // Step 2 above again, from the current version: the version read of a file being loaded.
  void ActualiserEtatConversion() { InstancierEtatConversion(); }

 private:
  void InstancierEtatConversion();
  void InstancierParametresZYV(const TOrdreFichierBase& AOrdre);

  TBaseXiZYV* FBaseXiZYV = nullptr;                                    // not owned
  TNetDonneeParametresBaseZYV* FNetDonneeParametresBaseZYV = nullptr;  // owned
  // The blocks, owned by the datum.
  TNetParametresSite* FNetParametresSite = nullptr;
  TNetParametresTachesAuto* FNetParametresTachesAuto = nullptr;
  TNetParametresProprietes* FNetParametresProprietes = nullptr;
  TNetParametresStatistiques* FNetParametresStatistiques = nullptr;
  TNetParametresGEP* FNetParametresGEP = nullptr;
  TNetParametresConfiguration* FNetParametresConfiguration = nullptr;
  TNetParametresCalculateur* FNetParametresCalculateur = nullptr;
  TNetParametresIdentite* FNetParametresIdentite = nullptr;
  TNetParametresLibelle* FNetParametresLibelle = nullptr;
  // One per product table, by registration rank; owned (nil where nothing was registered).
  std::vector<TNetXi*> FNetTablesZYV;
};

// The network base of that rank as a product base: nil when the rank holds none or a base of another
// class. The list's instantiator makes the base of an empty rank, as NetBaseDeRang does.
TNetBaseZYV* NetBaseZYVDeRang(uint32_t ARang);
// The same for the current base rank.
TNetBaseZYV* NetBaseZYVCourante();
// False when the rank holds no base (nothing is made) or a base of another class; otherwise whether
// that product base has finished loading.
bool EstBaseChargeeDeRang(uint32_t ARang);

// The product's global base variables: the in-memory product base of each rank, and that of the main
// base (rank 0). Nil while the rank holds no product base.
extern TBaseXiZYV* GBasesXiZYV[NbMaxRangsNetBases];
extern TBaseXiZYV* GBaseXiZYVPrincipale;

// The updater of the product's global base variables; the product's application hands one to the list
// of network bases at initialisation.
class TMajGlobalesTablesXiZYV : public TMajGlobalesTablesXi {
  NV_CLASSE(TMajGlobalesTablesXiZYV, TMajGlobalesTablesXi)
 protected:
  void AjouterGlobalesAGerer() override;
};

}  // namespace nv
