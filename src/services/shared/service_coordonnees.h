// The contact-details service (`TServiceCoordonnees`, interface model/shared/service_drv_personnes.h)
// over the shared base's `FCoordonnees`: a record belongs to one person at a time (an establishment, a
// council chair or other participant, a pupil, a responsible, a teacher, a staff member, an inspector),
// who points to it by its `NumeroCoordonnees`; the person's service creates it and forwards its changes
// here.
//
// Every single modification checks the record (live and modifiable), reads it, sets the field and
// writes it back, without a transaction of its own; the array variants run the array algorithm over it.
// `ModifierEMail` may correct the e-mail authorisation (`CorrigerAutorisationEMail`).
// `MettreAJourIndicatifsTelephonique` gives every record whose mobile prefix equals the old one (letter
// case aside) the new one; a record that fails is reported in the partial result, the others go on
// unless the option cancels at the first failure. `Supprimer`, in one transaction, first detaches the
// record from the first article of each kind of owner (the establishment directly, the others through
// their services: council participants, chairs and pupils only when the base has the product's tables),
// then destroys it, which the table refuses while anything else still points to it.
// `FaireSurChangementCoordonnees` refuses a new record that another article already uses
// (`TResultatBaseModificationImpossible`, nothing deleted) and deletes the old one when asked; it runs
// in its caller's transaction.
//
// Rights: every method is the service's own rule. During a peer's request it asks the action of the
// method (creation, modification, deletion) on the identity subject of the record's owner, found as
// the deletion finds them (`ProprietaireCoordonnees`): a teacher's for that teacher, a responsible's,
// a pupil's, a staff member's; councils for council participants, the school's identity for an
// establishment, the teachers' for an inspector; `DQ_SansDroit` for a record nobody owns (a creation).
// A refusal is journalled and raised as for any refused call; nested calls of other services during
// the request ask the same question.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "services/shared/service_table.h"

namespace nv {

// The e-mail authorisation after an address changes from AAncienEMail to ANouvelEMail: when either is
// empty, it becomes whether the new address is not empty; between two addresses it stays as it was.
void CorrigerAutorisationEMail(std::string_view AAncienEMail, std::string_view ANouvelEMail, bool& AEMailAutorise);

// The kinds of owner of a contact-details record, in the order the deletion detaches them.
enum class TypeProprietaireCoordonnees : uint8_t {
  Aucun,
  Etablissement,
  AutreParticipantConseil,
  PresidentConseil,
  Eleve,
  Responsable,
  Professeur,
  Personnel,
  InspecteurPedagogique
};

struct TProprietaireCoordonnees {
  TypeProprietaireCoordonnees Genre = TypeProprietaireCoordonnees::Aucun;
  uint32_t Numero = 0;  // the owner's article in its table
};

// The first owner of a record (0 or a dead number: none); the product's tables are looked at only when
// the base has them.
TProprietaireCoordonnees ProprietaireCoordonnees(TBaseXiDrv& ABase, uint32_t ANumeroCoordonnees);
// The rights subject of an owner's identity.
TypeDroitQuoi SujetProprietaireCoordonnees(TypeProprietaireCoordonnees AGenre);

class TServiceCoordonnees : public TServiceTable<TServiceCoordonnees, IServiceCoordonnees, TypeCoordonnees> {
  NV_CLASSE(TServiceCoordonnees, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceCoordonnees";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static const TActionDeclaree Actions[2];
  static const char* const ReglesPropres[26];
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeCoordonnees>* TableDe(TBaseXiDrv& ABase) { return ABase.FCoordonnees; }

  IPtr<IResultat> CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierSurModele(uint32_t ANumeroCoordonnees, const TypeCoordonnees& ACoordonnees) override;
  IPtr<IResultat> ModifierAdresse1(uint32_t ANumeroCoordonnees, const std::string& AAdresse1) override;
  IPtr<IResultat> ModifierAdresse2(uint32_t ANumeroCoordonnees, const std::string& AAdresse2) override;
  IPtr<IResultat> ModifierAdresse3(uint32_t ANumeroCoordonnees, const std::string& AAdresse3) override;
  IPtr<IResultat> ModifierAdresse4(uint32_t ANumeroCoordonnees, const std::string& AAdresse4) override;
  IPtr<IResultat> ModifierCodePostal(uint32_t ANumeroCoordonnees, const std::string& ACodePostal) override;
  IPtr<IResultat> ModifierNumeroVille(uint32_t ANumeroCoordonnees, uint32_t ANumeroVille) override;
  IPtr<IResultat> ModifierNumeroVilleTableau(const TCardinalDynArray& ATableauCoordonnees, uint32_t ANumeroVille,
                                             TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierNumeroDepartement(uint32_t ANumeroCoordonnees, uint32_t ANumeroDepartement) override;
  IPtr<IResultat> ModifierNumeroDepartementTableau(const TCardinalDynArray& ATableauCoordonnees,
                                                   uint32_t ANumeroDepartement,
                                                   TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierNumeroPays(uint32_t ANumeroCoordonnees, uint32_t ANumeroPays) override;
  IPtr<IResultat> ModifierNumeroPaysTableau(const TCardinalDynArray& ATableauCoordonnees, uint32_t ANumeroPays,
                                            TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierAdressePrivee(uint32_t ANumeroCoordonnees, bool AAdressePrivee) override;
  IPtr<IResultat> ModifierTelephoneFixe(uint32_t ANumeroCoordonnees, const std::string& ATelephoneFixe) override;
  IPtr<IResultat> ModifierTelephonePortable(uint32_t ANumeroCoordonnees,
                                            const TypeTelephonePortable& ATelephonePortable) override;
  IPtr<IResultat> MettreAJourIndicatifsTelephonique(const std::string& AAncienIndicatif,
                                                    const std::string& ANouvelIndicatif,
                                                    TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierSMSAutorise(uint32_t ANumeroCoordonnees, bool ASMSAutorise) override;
  IPtr<IResultat> ModifierAutreTelephone(uint32_t ANumeroCoordonnees, const std::string& AAutreTelephone) override;
  IPtr<IResultat> ModifierEMail(uint32_t ANumeroCoordonnees, const std::string& AEMail,
                                bool ACorrDefautEmailAutorise) override;
  IPtr<IResultat> ModifierEMailAutorise(uint32_t ANumeroCoordonnees, bool AEMailAutorise) override;
  IPtr<IResultat> ModifierCourrierPapierAutorise(uint32_t ANumeroCoordonnees, bool ACourrierPapierAutorise) override;
  IPtr<IResultat> ModifierSiteInternet(uint32_t ANumeroCoordonnees, const std::string& ASiteInternet) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroCoordonnees) override;
  IPtr<IResultat> FaireSurChangementCoordonnees(uint32_t AOldNumeroCoordonnees, uint32_t ANewNumeroCoordonnees,
                                                bool AAvecSuppression) override;

 private:
  // During a peer's request: the user may do AAction on the identity of the record's owner, else the
  // refusal is journalled (under AMethode) and raised.
  void VerifierDroit(const char* AMethode, TypeDroitDe AAction, uint32_t ANumeroCoordonnees);
  // The right of AMethode, then the standard modification of one field.
  template <class F>
  void ModifierChamp(const char* AMethode, uint32_t ANumeroCoordonnees, F AModifier) {
    VerifierDroit(AMethode, TypeDroitDe::DE_Modifier, ANumeroCoordonnees);
    ModifierStandard(ANumeroCoordonnees, AModifier);
  }
  // The deletion once its right is checked: owners detached, record destroyed, in one transaction.
  void SupprimerCoordonnees(uint32_t ANumeroCoordonnees);
  // Points the first article of each kind of owner away from the record.
  void DetacherProprietaires(uint32_t ANumeroCoordonnees);
};

}  // namespace nv
