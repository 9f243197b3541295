// The server-file information service (`TServiceInfosFichiersServeur`, `IServiceInfosFichiersServeur` of
// model/timetable/service_zyv_infos_fichiers.h), one per open product base, registered for the product's
// clients (mask 2), each method allowed in temporary consultation and in exclusive mode (12).
//
// What a client sees of the server machine is bounded by the base folders: the folder of the file of the
// server program's base (`IBaseServeurProgramme`, its data folder); none while no base side is registered
// or no base is open. A path is inside when it resolves there (symbolic links and ".." followed; a
// missing tail taken as written); nothing outside is read, listed, tested or created.
//
// CarteIdentiteBasesZYV: for each mask m, its folder part (up to the last "/"; "*.*" when the mask has no
// name part) must exist inside the base folders; each entry matching it that is a file inside them and
// not hidden (a name beginning with ".") is read by `LireCarteIdentiteBase` (file, ATabNomBase[m], empty
// beyond the array); a file that gives a card adds m, the card, the full name (the mask's folder part and
// the file's name) and the file's creation time (the file system's birth time, else its last-write time,
// as a date-time) to the out arrays. Masks and files that give nothing are skipped without error.
//
// ExisteRepertoireOuFichier: {eTEC_NomRepertoireVide} for an empty folder; a folder outside the base
// folders gives {eTEC_ErreurLorsDuTraitement} and nothing else is looked at. Otherwise the folder's
// existence (and the file's, with eTAV_ExisteFichier), its creation with its parents (eTAV_CreerRepertoire),
// the local check (eTAV_Local; eTAV_UNCOuLocalSiEnServiceWindows becomes it when the program runs as a
// service and the folder is no share, else both are dropped: a share or a drive that is no fixed disk adds
// eTEC_NotLocal) and the real write check (eTAV_DroitReelDEcrire) on an existing folder; any error adds
// eTEC_ErreurLorsDuTraitement and none is passed on.
//
// NomExecutable: the full file name of the running program. ChangerBaseServeurEnService: both names must be
// inside the base folders (a name alone is taken in the first); asks the base-change extension
// (`IChangementBaseServeur`, app/programme_serveur.h) with the resolved names; raises
// MsgActionRefuseeParLeServeur for a name outside, when no extension is registered or when it answers false.
//
// Rights (subject `DQ_UtilisateursServeur`, its row in the product base's manifest): the identity cards,
// the program's name and the checks are seeing; a check that creates the folder and the change of base
// are managing the server's users (`DE_Gerer`). The check states its own rule (the action depends on
// AVerifier): a refusal is journalled and raised before anything is looked at.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread (the
// reading of a card switches the process-wide current base rank for its time).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/timetable/service_zyv_infos_fichiers.h"
#include "net/services/droits_services.h"
#include "net/services/services_parametres_zyv.h"

namespace nv {

// The base folders the service shows (each canonical, with its trailing delimiter); empty when none.
std::vector<std::string> DossiersBasesServeur();
// The canonical form of APath when it resolves inside one of ADossiers (canonical folders); empty otherwise.
std::string CheminDansDossiers(const std::string& APath, const std::vector<std::string>& ADossiers);
// Whether a file's identity card (XML text) is kept for the base name asked: always for an empty name, an
// empty card or a card without original base name; otherwise when the card's original name equals ANomBase
// ignoring case.
bool CarteIdentiteConvient(const std::string& ACarte, const std::string& ANomBase);
// The identity card of the database file AFichier read on a rank of its own (utilitaire_parametres_base.h):
// false when the file does not exist, its parameters cannot be read, or its card is not kept for
// ANomBase; never raises.
bool LireCarteIdentiteBase(const std::string& AFichier, std::string& ACarte, const std::string& ANomBase);

class TServiceInfosFichiersServeur : public TServiceZYV, public virtual IServiceInfosFichiersServeur {
  NV_CLASSE(TServiceInfosFichiersServeur, TServiceZYV)
 public:
  using TServiceZYV::TServiceZYV;
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static const TActionDeclaree Actions[4];
  static const char* const ReglesPropres[1];

  void CarteIdentiteBasesZYV(const TStringDynArray& ATabMasqueFichierComplet, const TStringDynArray& ATabNomBase,
                             TStringDynArray& ATabCarteIdentite, TIntegerDynArray& ATabIndiceMasque,
                             TStringDynArray& ATabNomFichierComplet, TDoubleDynArray& ATabDateHeureFichier) override;
  void ExisteRepertoireOuFichier(const TypesExisteAVerifier& AVerifier,
                                 const std::string& ANomFichierCompletOuRepertoire, TypesExisteCptr& ACptr) override;
  void NomExecutable(std::string& AParamStr0) override;
  void ChangerBaseServeurEnService(std::string ANomFichierCompletACharger,
                                   std::string ANomFichierSeulOuCompletAEnregistrerSous) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;
};

}  // namespace nv
