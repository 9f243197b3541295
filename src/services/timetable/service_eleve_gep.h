// The national-exchange (GEP) pupils (model/timetable/service_zyv_eleve_gep.h), on the table-service pattern
// over the product's base (services/shared/service_table.h), registered for the product's clients (mask 2).
// A national pupil keeps its address, telephone and e-mail in its own record; school pupils point to it.
// - `Supprimer`, in one transaction: the school pupils linked to it are unlinked (not deleted), its
//   subject and group links deleted through their services, then the record. `SupprimerTous` deletes
//   every record as an array in one transaction of its own: with `OOT_AnnulerSiErreur` the first failure
//   undoes the deletions made before it.
// - `ModifierSurModele` replaces the whole record after the check of its references, its ident kept.
// - The setters check the record they set (0 allowed) before reading the pupil, and write without a
//   transaction; a text is cut to its field's capacity; `ModifierAdresse` sets line 1 to 4 and changes
//   nothing for another line. `ReinitialiserMEFGEPTous` empties the national MEF of every record for the
//   current year, then the previous one, record by record, each failure reported (a record may be
//   reported twice).
// - `ModifierResponsablesEleveGEP`'s link number travels as it is, untranslated: the links of the national
//   pupils' responsibles live in the server's memory only (their table has no ident and no stored form),
//   so a peer can only name one by the server's own number, which a reload of the base renumbers.
//
// Rights: the pupils' subject (`DQ_Eleve`, the row in the product base's manifest); the reset counts as a
// modification.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceEleveGEP : public TServiceTable<TServiceEleveGEP, IServiceEleveGEP, TypeEleveGEP, TServiceZYV> {
  NV_CLASSE(TServiceEleveGEP, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceEleveGEP";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[1];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeEleveGEP>* TableDe(TBaseXiZYV& ABase) { return ABase.FEleveGEP; }

  void CreerSurModele(TypeEleveGEP& AEleveGEP, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroEleveGEP) override;
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;
  void ModifierSurModele(uint32_t ANumeroEleveGEP, TypeEleveGEP& AEleveGEP) override;
  void ModifierNom(uint32_t ANumeroEleveGEP, const std::string& ANom) override;
  void ModifierPrenom(uint32_t ANumeroEleveGEP, const std::string& APrenom) override;
  void ModifierPrenom2(uint32_t ANumeroEleveGEP, const std::string& APrenom2) override;
  void ModifierPrenom3(uint32_t ANumeroEleveGEP, const std::string& APrenom3) override;
  void ModifierNumeroDansEtablissement(uint32_t ANumeroEleveGEP, const std::string& ANumeroDansEtablissement) override;
  void ModifierResponsablesEleveGEP(uint32_t ANumeroEleveGEP, uint32_t ANumeroResponsablesEleveGEP) override;
  void ModifierNumeroNational(uint32_t ANumeroEleveGEP, const std::string& ANumeroNational) override;
  void ModifierIdPrv(uint32_t ANumeroEleveGEP, uint32_t AIdPrv) override;
  void ModifierDate(uint32_t ANumeroEleveGEP, TDateTime ADate) override;
  void ModifierVilleNaissance(uint32_t ANumeroEleveGEP, uint32_t ANumeroVilleNaissance) override;
  void ModifierPaysNationalite(uint32_t ANumeroEleveGEP, uint32_t ANumeroPaysNationalite) override;
  void ModifierPaysNaissance(uint32_t ANumeroEleveGEP, uint32_t ANumeroPaysNaissance) override;
  void ModifierSexe(uint32_t ANumeroEleveGEP, bool ASexe) override;
  void ModifierMEFGEP(uint32_t ANumeroEleveGEP, uint32_t ANumeroMEF, TypeGenreAnnee AGenreAnnee) override;
  void ModifierRedoublant(uint32_t ANumeroEleveGEP, bool ARedoublant, TypeGenreAnnee AGenreAnnee) override;
  void ModifierDivisionGEP(uint32_t ANumeroEleveGEP, uint32_t ANumeroDivision) override;
  void ModifierTelephone(uint32_t ANumeroEleveGEP, const std::string& ATelephone) override;
  void ModifierRegimeEleve(uint32_t ANumeroEleveGEP, uint32_t ANumeroRegimeEleve, TypeGenreAnnee AGenreAnnee) override;
  void ModifierRegimeSortie(uint32_t ANumeroEleveGEP, uint32_t ANumeroRegimeSortie,
                            TypeGenreAnnee AGenreAnnee) override;
  void ModifierStatutEleve(uint32_t ANumeroEleveGEP, uint32_t ANumeroStatutEleve, TypeGenreAnnee AGenreAnnee) override;
  void ModifierAvecSMS(uint32_t ANumeroEleveGEP, bool AAvecSMS) override;
  void ModifierAdhesionTransport(uint32_t ANumeroEleveGEP, bool AAdhesionTransport) override;
  void ModifierAdresse(uint32_t ANumeroEleveGEP, const std::string& AAdresse, int32_t AIndexLigne) override;
  void ModifierCodePostal(uint32_t ANumeroEleveGEP, const std::string& ACodePostal) override;
  void ModifierEMail(uint32_t ANumeroEleveGEP, const std::string& AEmail) override;
  void ModifierDateSortieEtablissement(uint32_t ANumeroEleveGEP, TDateTime ADateSortieEtablissement) override;
  void ModifierVille(uint32_t ANumeroEleveGEP, uint32_t ANumeroVille) override;
  void ModifierProvenance(uint32_t ANumeroEleveGEP, uint32_t ANumeroProvenance) override;
  void ModifierMotifDeSortie(uint32_t ANumeroEleveGEP, uint32_t ANumeroMotifDeSortie) override;
  void ModifierPays(uint32_t ANumeroEleveGEP, uint32_t ANumeroPays) override;
  void ModifierNomClasse(uint32_t ANumeroEleveGEP, const std::string& ANomClasse, TypeGenreAnnee AGenreAnnee) override;
  IPtr<IResultat> ReinitialiserMEFGEPTous(TypeOptionOperationTableau AOption) override;
};

}  // namespace nv
