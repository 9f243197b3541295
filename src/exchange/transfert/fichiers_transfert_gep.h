// The transfer files handed to GEP, or to PROSEC which reads four of them under the same names:
// "Y_GRO.DBF" (groups), "Y_GPD.DBF" (the groups' classes), "Y_SAL.DBF" (rooms), and for GEP
// "Y_ALT.DBF" (alternations), "Y_MEN.DBF" (services), "Y_COU.DBF" (one record per half-sequence of a
// placed course), with GEP13 "Y_PPD.DBF" (main teachers) and "Y_VSD.DBF" (activity hours); for PROSEC
// "Y_COU.DBF" in its own form (one record per placed course). The columns change with the base's GEP
// version (`TypeVersionImportGEP`): a column whose version does not take it is not defined at all.
//
// `EcrireFichiersTransfertGEP` does the whole transfer into the folder it is given (never made current):
// the GEP correspondences, the checks (controles_gep.h), the names sent for groups and rooms
// (noms_gep.h), a refusal when two generated service numbers fall on one 5-character `MENNUM`, the files
// one after the other under the wait window, the report and, in GEP mode, the courses without
// alternation extracted when the operator asks. A file that cannot be written (EDBError) stops the
// files after it and the report; the files before it stay written. What the transfer shows goes through
// `IVueTransfertGEP` (the operator's boxes in the program, a recording view in tests).
//
// State: the flags of the names (noms_gep.h), the writing-failed flag and the MEF non-conformity flag of
// one transfer, kept in the call. Threads: the main thread, one transfer at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/gep/controles_gep.h"
#include "exchange/gep/modele_gep.h"
#include "model/params/parametres_configuration.h"

namespace nv {

// What the transfer shows and asks, beside the checks' alerts.
class IVueTransfertGEP : public IVueControlesGEP {
 public:
  // The GEP export assistant is open (its own report replaces the name warnings).
  virtual bool AssistantOuvert() const = 0;
  // The groups take the names sent as their own names as their records are written.
  virtual bool RenommerGroupes() const = 0;
  // An information box (OK).
  virtual void Information(const std::string& AMessage) = 0;
  // A question (Yes, No): true for Yes.
  virtual bool Question(const std::string& AMessage) = 0;
  // The processing run under the wait window showing the text.
  virtual void Patienter(const std::string& ATexte, const std::function<void()>& ATraitement) = 0;
};

// The operator's boxes and the application's wait window; outside the assistant, without renaming.
class TVueTransfertGEPOperateur : public IVueTransfertGEP {
 public:
  bool ModeAssistant() const override { return false; }
  void AjouterNonConforme(TypeControleGEP, uint32_t) override {}
  void AfficherNombreNonConformes(TypeControleGEP) override {}
  void DeplacerJauge(TypeControleGEP, uint32_t) override {}
  void Alerte(const std::string& AMessage, const std::string& ATitre) override;
  bool AssistantOuvert() const override { return false; }
  bool RenommerGroupes() const override { return false; }
  void Information(const std::string& AMessage) override;
  bool Question(const std::string& AMessage) override;
  void Patienter(const std::string& ATexte, const std::function<void()>& ATraitement) override;
};

// The refusal of two generated service numbers cut to the same `MENNUM`: "%s" the numbers, joined by ", ".
inline constexpr const char* MsgMENNUMEnCollision =
    "Les numéros de service %s ne se distinguent plus une fois réduits aux 5 caractères du fichier Y_MEN.DBF : "
    "le transfert est annulé.";

// One writing: the target (`ExportGEP` or `ExportPROSEC`), the GEP version and the folder.
struct TypeTransfertGEP {
  TypeModeImportExport Mode = TypeModeImportExport::ExportGEP;
  TypeVersionImportGEP Version = VersionImportGEPParDefaut;
  std::string Dossier;
};

// The names of the files written for the target and version, in their order of writing.
std::vector<std::string> FichiersTransfertGEP(const TypeTransfertGEP& ATransfert);

// The service number of a row of the teacher-service table: the GEP service's matricule, else "Y" and
// the generated number on at least 4 digits.
std::string NumeroServicePourGEP(uint32_t ALigneService);
// The service rows sent whose generated numbers collide once cut to 5 characters, "Y12345 (Y1234)" each;
// empty when none.
std::vector<std::string> NumerosServiceEnCollision();

// The files of the target, each under the wait window, on the current base with the name tables built
// (noms_gep.h) and the teacher-service table filled; false, the files after it not written, when one
// could not be (EDBError). AMEFNonConforme: a course sent has a subject its classes' MEF refuse.
bool EcrireFichiersGEP(const TypeTransfertGEP& ATransfert, IVueTransfertGEP& AVue, bool& AMEFNonConforme);

// The report after the files were written (name warnings outside the assistant, the room groups, the MEF
// warning, then the closing box: for GEP with courses without alternation the question of their
// extraction); true when the operator asks for the extraction.
bool RapportTransfertGEP(IVueTransfertGEP& AVue, bool AGEP, bool AMEFNonConforme, size_t ASansAlternance);

// The whole transfer of the calendar period APeriode into ADossier, target from the current exchange
// kind, version from the base's GEP parameters; true when every file was written.
bool EcrireFichiersTransfertGEP(uint32_t APeriode, const std::string& ADossier, IVueTransfertGEP& AVue);

}  // namespace nv
