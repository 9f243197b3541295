// The checks written by hand of the timetable tables from the pupils to the councils' unavailabilities
// (the rows that put them in their verifiers are in catalogue_horaires_e_i.h), and their single checks:
//
// - Year information of a pupil and of a national pupil (`TVerificationInfoAnnee`): the number of one
//   field of each year's information (the current year, then the previous one) is tested against its
//   table; the years whose number fails are kept (`FGenresIncorrects`, emptied at every test) and the
//   correction writes the mended value into those years only. "InfosAnnees[LGenre].<field> incorrect"
//   in the standard form.
// - The national division name of a pupil, the names of pupils, national pupils and groups held with
//   blanks at their ends, the contract of a group: own corrections through the services (the frame of
//   verifications_declarees.h, with each table's deletion texts).
// - Families: the genre is one of those whose elements a family lists (subjects, teachers, groups,
//   classes, rooms, courses, pupils); `FamAucun` and the values beyond fail and the family is deleted.
// - Linked parts of a group (`TVerificateurLiensPartiesDeGroupe`): of two linked class parts of the
//   group, the first in ascending order is marked; the correction takes each marked part out of the
//   group and out of the group's courses (a normal course through the course service, with the groups
//   of that part it holds, in its children too; a substitute course through the substitute interface over
//   its own weeks, kept as it is when it cannot be posed without the part; a council course left), then
//   reports the group, notes it in the caller's array when one is given and asks for a retest; a later
//   correction stops the checks of the group without deleting it.
// - Council unavailabilities: the places within the council's session (the end cut to the session's
//   last place), and the merging of the unavailabilities of one council that overlap (bounds taken in,
//   so two that share a place overlap): the tested one widened to the merged interval, the others
//   deleted; a later correction stops without deleting.
//
// Current base: the checks read the other tables, and the services they call, in the product base of the
// current base rank; those that move a table's current article put it back. Ownership and threads: those
// of the checks (verifications_declarees.h).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/listes.h"
#include "kernel/verificateurs.h"
#include "model/timetable/infos_eleve.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "verify/noms_uniques.h"
#include "verify/verifications_declarees.h"
#include "verify/verifications_horaires.h"

namespace nv {

class TBaseXiZYV;

// --- year information of pupils and national pupils ---

class TVerificationInfoAnnee : public TVerificationModificationDeclaree {
  NV_CLASSE(TVerificationInfoAnnee, TVerificationModificationDeclaree)
 public:
  using TVerificationModificationDeclaree::TVerificationModificationDeclaree;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  void CorrigerArticle(void* AArticle) override;
  // The year information of the record.
  virtual TypeInfosAnnees& InfosAnnees(void* AArticle) const = 0;
  // The field tested, and its name in the message.
  virtual uint32_t& Numero(TypeInfoAnnee& AInfo) const = 0;
  virtual const char* NomChamp() const = 0;
  // The table the number names, in the verifier's base.
  virtual TXiClientServeur_* Cible() const = 0;
  // 0 passes.
  virtual bool ZeroAdmis() const { return true; }
  // What the correction writes.
  virtual uint32_t ValeurCorrigee() const { return 0; }

  std::set<TypeGenreAnnee> FGenresIncorrects;
};

#define NV_VEI_INFO_ANNEE(C, ENREGISTREMENT, CHAMP, ZERO)                         \
  class C : public TVerificationInfoAnnee {                                       \
    NV_CLASSE(C, TVerificationInfoAnnee)                                          \
   public:                                                                        \
    using TVerificationInfoAnnee::TVerificationInfoAnnee;                         \
                                                                                  \
   protected:                                                                     \
    TypeInfosAnnees& InfosAnnees(void* AArticle) const override {                 \
      return static_cast<ENREGISTREMENT*>(AArticle)->InfosAnnees;                 \
    }                                                                             \
    uint32_t& Numero(TypeInfoAnnee& AInfo) const override { return AInfo.CHAMP; } \
    const char* NomChamp() const override { return #CHAMP; }                      \
    TXiClientServeur_* Cible() const override;                                    \
    bool ZeroAdmis() const override { return ZERO; }                              \
    uint32_t ValeurCorrigee() const override;                                     \
  };
NV_VEI_INFO_ANNEE(TVerificateurMEFDEleve, TypeEleve, NumeroMEF, true)
NV_VEI_INFO_ANNEE(TVerificateurRegimeEleveDEleve, TypeEleve, NumeroRegimeEleve, true)
NV_VEI_INFO_ANNEE(TVerificateurRegimeSortieDEleve, TypeEleve, NumeroRegimeSortie, false)
NV_VEI_INFO_ANNEE(TVerificateurStatutEleveDEleve, TypeEleve, NumeroStatutEleve, true)
NV_VEI_INFO_ANNEE(TVerificateurMEFDEleveGEP, TypeEleveGEP, NumeroMEF, true)
NV_VEI_INFO_ANNEE(TVerificateurRegimeEleveDEleveGEP, TypeEleveGEP, NumeroRegimeEleve, true)
NV_VEI_INFO_ANNEE(TVerificateurRegimeSortieDEleveGEP, TypeEleveGEP, NumeroRegimeSortie, false)
NV_VEI_INFO_ANNEE(TVerificateurStatutEleveDEleveGEP, TypeEleveGEP, NumeroStatutEleve, true)
#undef NV_VEI_INFO_ANNEE

// --- pupils ---

// The national division named by a pupil exists (a division, not a part); the correction empties the
// name.
NV_VD_CORRECTION_PROPRE(TVerificateurDivisionGEPDEleve, "Suppression du Eleve", "Suppression impossible pour le Eleve")

// Name and first name (25 characters each) of a pupil, looked up with its birth date; both take the
// same suffix.
NV_VERIFICATION_NOM_SANS_TRIM(TVerificateurNomPrenomEleveSansTrim, "L'eleve courant existe déjà sans espaces",
                              "Le nom ou prenom de l'eleve courant existe contient des espaces",
                              "Correction nom et prenom ", "Suppression du Eleve",
                              "Suppression impossible pour le Eleve")
NV_VERIFICATION_NOM_SANS_TRIM(TVerificateurNomPrenomEleveGEPSansTrim, "L'eleve GEP courant existe déjà sans espaces",
                              "Le nom ou prenom de l'eleve courant existe contient des espaces",
                              "Correction nom et prenom ", "Suppression du EleveGEP",
                              "Suppression impossible pour le EleveGEP")
// The name of a group (16 characters).
NV_VERIFICATION_NOM_SANS_TRIM(TVerificateurClesUniquesSansTrimDeGroupe, "Le groupe courant existe déjà sans espaces ",
                              "Le nom du groupe contient des espaces ", "Correction Nom pour groupe ",
                              "Suppression du Groupe", "Suppression impossible pour le Groupe")

// --- families ---

NV_VD_SUPPRESSION(TVerificateurGenreFamille)

// --- groups ---

// The group's contract is the one its components call for (or they call for none); the correction sets
// it through the service.
class TVerificateurValiditeContratDeGroupe : public TVerificationCorrectionPropre {
  NV_CLASSE(TVerificateurValiditeContratDeGroupe, TVerificationCorrectionPropre)
 public:
  using TVerificationCorrectionPropre::TVerificationCorrectionPropre;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  std::string TexteSuppression() const override { return "Suppression du Groupe"; }
  std::string TexteSuppressionImpossible() const override { return "Suppression impossible pour le Groupe"; }
  bool SupprimerViaService() override;
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;

  uint32_t FNumeroContrat = 0;
};

class TVerificateurLiensPartiesDeGroupe : public TVerificationArticle {
  NV_CLASSE(TVerificateurLiensPartiesDeGroupe, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

  // When given (not owned), the correction appends the number of each group it corrected.
  TCardinalDynArray* TableauGroupeConcernes = nullptr;

 protected:
  std::set<uint32_t> FPartiesAVirer;

 private:
  // Part P out of the group and of the group's courses.
  void EnleverPartie(TBaseXiZYV& ABase, uint32_t AGroupe, uint32_t APartie);
  void EnleverPartieDuSubstitut(TBaseXiZYV& ABase, uint32_t ACours, uint32_t APartie);
};

// --- council unavailabilities ---

class TVerificateurPlacesDeIndisponibiliteConseil : public TVerificationCorrectionPropre {
  NV_CLASSE(TVerificateurPlacesDeIndisponibiliteConseil, TVerificationCorrectionPropre)
 public:
  using TVerificationCorrectionPropre::TVerificationCorrectionPropre;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  std::string TexteSuppression() const override { return "Suppression du IndisponibiliteConseil"; }
  std::string TexteSuppressionImpossible() const override {
    return "Suppression impossible pour le IndisponibiliteConseil";
  }
  bool SupprimerViaService() override;
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;

  uint32_t FNbPlacesSession = 0;
};

class TVerificateurDoublonIndisponibiliteConseil : public TVerificationArticle {
  NV_CLASSE(TVerificateurDoublonIndisponibiliteConseil, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

 protected:
  std::set<uint32_t> FTableauDisponibilites;
  uint32_t FNumeroDisponibilite = 0;
  uint32_t FPlaceDebutMin = 0;
  uint32_t FPlaceFinMax = 0;
};

// --- single checks: one check alone on the base's table, with the options given; whether it found nothing
// (a run that corrected what it found answers false) ---

bool VerifierSiNomPrenomEleveAvecTrim(TBaseXiZYV& ABase, TOptionsVerification* AOptions);
bool VerifierSiNomPrenomEleveGEPAvecTrim(TBaseXiZYV& ABase, TOptionsVerification* AOptions);
bool VerifierSiNomGroupeAvecTrim(TBaseXiZYV& ABase, TOptionsVerification* AOptions);
// The linked parts of the groups; the groups corrected appended to AGroupesConcernes when given.
bool VerifierLiensPartiesDeGroupe(TBaseXiZYV& ABase, TOptionsVerification* AOptions,
                                  TCardinalDynArray* AGroupesConcernes = nullptr);

// The group links of a load: the linked parts of the groups corrected; when some groups were, the
// operator is asked whether to extract them, which a server without a window answers no, and the event
// journal ("Base", a warning) says that groups changed, its detail one correction line per group.
inline constexpr const char* QuestionExtraireGroupesModifies =
    "Des groupes ont été modifiés.\r\nSouhaitez-vous les extraire ?";
inline constexpr const char* MsgGroupesModifies = "Des groupes ont été modifiés.";
// The report of a group whose linked parts were taken out.
inline std::string TexteCorrectionLiensParties(uint32_t AGroupe, const std::string& ANom) {
  return "Correction parties liées pour le groupe " + std::to_string(AGroupe) + " (nom=" + ANom + ")";
}
bool CorrigerLiensPartiesDeGroupes(TBaseXiZYV& ABase, TOptionsVerification* AOptions);

}  // namespace nv
