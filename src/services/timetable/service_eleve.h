// The pupils (model/timetable/service_zyv_eleve.h), on the table-service pattern over the product's base
// (services/shared/service_table.h), registered for the product's clients (mask 2). A pupil is the hub of
// many tables, reached through their own services on the proxy list for every cascade; a step that finds
// nothing to change calls no service (so a pupil without council duties, meetings or family links needs
// none of those services). Creation, deletion, delegates, the change of school year and the departure
// are in service_eleve.cpp; the field setters in service_eleve_champs.cpp.
// - `CreerSurModeleAvecCoordonnees` creates the contact details, then the pupil pointing to them, in one
//   transaction; `CreerDelegueSurModele` creates a delegate member of the class given, in one transaction.
// - `Supprimer` removes, in one transaction and in this order: the subject options, the council duties,
//   the memberships, the meetings, both responsibles (a responsible of this pupil alone is deleted, a
//   shared one loses this pupil), the responsibles record, the family links, the SMS, the resource
//   modification marks, the publications, the letters, the national pupil it is linked to (whose other
//   pupils are unlinked), the pupil, then its contact details; the first refusal rolls all of it back.
// - `ModifierSurModele` replaces the whole record (its ident kept), changing its contact details through
//   their service (a record another person already uses is refused, the old one deleted), and processes a
//   departure that the new record dates before the end of the current schooling.
// - The delegate status: the same value writes nothing; a pupil that stops being one loses its council
//   duties, and is deleted when the pupils are not managed one by one and every pupil is a delegate.
// - `TtSurChangementAnneeScolaire` (pupils managed one by one only, "Modification impossible" otherwise):
//   deletes a pupil not kept, or one that has left when asked; for a kept one, optionally moves the
//   current year to the previous one (options included, memberships and delegate status ended), then
//   removes its meetings, marks, publications and letters. `TtSurSortieEtablissement` ends the council
//   duties, delegate status, memberships and meetings of a pupil who leaves, keeping the pupil.
// - The field setters (`NV_CHAMPS_ELEVE`, one row each) check the reference given (0 allowed) before
//   reading the pupil and write without a transaction; a contact field goes to the contact-details
//   service on the pupil's live record, or creates that record (the table's defaults, then the field) and
//   links it to the pupil in one transaction. A text is cut to its field's capacity.
//
// Rights: the pupils' subject (`DQ_Eleve`, the row in the product base's manifest); identity and contact
// fields `DQ_Eleve_Identite`; the fields of one school year `DQ_Eleve_ScolariteAnneeEnCours` for the
// current year and `DQ_Eleve_Scolarite` for the previous one, chosen by `AGenreAnnee`.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_mef.h"
#include "services/shared/service_table.h"

namespace nv {

// The setters of one field of a pupil, one row each (methods 8 to 65 but the four written by hand):
//   P(Methode, Type, Parametre, Champ, Verification, Tableau, Sujet)   a field of the pupil's record
//   A(Methode, Type, Parametre, Champ, Verification, Tableau)          a field of one school year's record,
//                                                                       the year given by `AGenreAnnee`
//   C(Methode, Type, Parametre, Champ, MethodeCoordonnees, Verification, Tableau)
//                                                                       a field of its contact details
// Verification: `Verifie(FTable)`, the value must be 0 or a live record of that table of the base;
// `Libre`, no check. Tableau: `Tableau(Nom)`, the array twin of that name; `Seul`, none. The capacity of
// a text is its field's (`Nom` 25 characters, `NomClasse` 16 ...).
#define NV_CHAMPS_ELEVE(P, A, C)                                                                                    \
  P(ModifierNom, std::string, ANom, Nom, Libre, Seul, DQ_Eleve_Identite)                                            \
  P(ModifierPrenom, std::string, APrenom, Prenom, Libre, Seul, DQ_Eleve_Identite)                                   \
  P(ModifierPrenom2, std::string, APrenom2, Prenom2, Libre, Seul, DQ_Eleve_Identite)                                \
  P(ModifierPrenom3, std::string, APrenom3, Prenom3, Libre, Seul, DQ_Eleve_Identite)                                \
  P(ModifierNumeroNational, std::string, ANumeroNational, NumeroNational, Libre, Seul, DQ_Eleve_Identite)           \
  P(ModifierIdPrv, uint32_t, AIdPrv, IdPrv, Libre, Seul, DQ_Eleve_Identite)                                         \
  P(ModifierNumeroDansEtablissement, std::string, ANumeroDansEtablissement, NumeroDansEtablissement, Libre, Seul,   \
    DQ_Eleve_Identite)                                                                                              \
  P(ModifierDate, TDateTime, ADate, InfoNaissance.Date, Libre, Seul, DQ_Eleve_Identite)                             \
  P(ModifierVilleNaissance, uint32_t, ANumeroVilleNaissance, InfoNaissance.NumeroVilleNaissance, Verifie(FVille),   \
    Tableau(ModifierVilleNaissanceTableau), DQ_Eleve_Identite)                                                      \
  P(ModifierPaysNationalite, uint32_t, ANumeroPaysNat, InfoNaissance.NumeroPaysNat, Verifie(FPays),                 \
    Tableau(ModifierPaysNationaliteTableau), DQ_Eleve_Identite)                                                     \
  P(ModifierPaysNaissance, uint32_t, ANumeroPaysNaissance, InfoNaissance.NumeroPaysNaissance, Verifie(FPays),       \
    Tableau(ModifierPaysNaissanceTableau), DQ_Eleve_Identite)                                                       \
  P(ModifierSexe, bool, ASexe, InfoNaissance.Sexe, Libre, Tableau(ModifierSexeTableau), DQ_Eleve_Identite)          \
  A(ModifierMEF, uint32_t, ANumeroMEF, NumeroMEF, Verifie(FMEF), Tableau(ModifierMEFTableau))                       \
  A(ModifierRegimeEleve, uint32_t, ANumeroRegimeEleve, NumeroRegimeEleve, Verifie(FRegimeEleve),                    \
    Tableau(ModifierRegimeEleveTableau))                                                                            \
  A(ModifierRegimeSortie, uint32_t, ANumeroRegimeSortie, NumeroRegimeSortie, Verifie(FRegimeSortie),                \
    Tableau(ModifierRegimeSortieTableau))                                                                           \
  A(ModifierStatutEleve, uint32_t, ANumeroStatutEleve, NumeroStatutEleve, Verifie(FStatutEleve),                    \
    Tableau(ModifierStatutTableau))                                                                                 \
  A(ModifierRedoublant, bool, ARedoublant, Redoublant, Libre, Tableau(ModifierRedoublantTableau))                   \
  A(ModifierDateDebutScolarite, TDateTime, ADateDebutScolarite, DateDebutScolarite, Libre,                          \
    Tableau(ModifierDateDebutScolariteTableau))                                                                     \
  A(ModifierDateFinScolarite, TDateTime, ADateFinScolarite, DateFinScolarite, Libre,                                \
    Tableau(ModifierDateFinScolariteTableau))                                                                       \
  A(ModifierNomClasse, std::string, ANomClasse, NomClasse, Libre, Tableau(ModifierNomClasseTableau))                \
  P(ModifierGEPEleve, uint32_t, ANumeroEleveGEP, NumeroEleveGEP, Verifie(FEleveGEP), Tableau(ModifierGEPTableau),   \
    DQ_Eleve)                                                                                                       \
  P(ModifierDateSortieEtablissement, TDateTime, ADateSortieEtablissement, DateSortieEtablissement, Libre,           \
    Tableau(ModifierDateSortieEtablissementTableau), DQ_Eleve)                                                      \
  C(ModifierAvecSMS, bool, AAvecSMS, SMSAutorise, ModifierSMSAutorise, Libre, Tableau(ModifierAvecSMSTableau))      \
  C(ModifierAccepteEMail, bool, AAccepteEMail, EMailAutorise, ModifierEMailAutorise, Libre,                         \
    Tableau(ModifierAccepteEMailTableau))                                                                           \
  C(ModifierAccepteCourrier, bool, AAccepteCourrier, CourrierPapierAutorise, ModifierCourrierPapierAutorise, Libre, \
    Tableau(ModifierAccepteCourrierTableau))                                                                        \
  P(ModifierAdhesionTransport, bool, AAdhesionTransport, AdhesionTransport, Libre,                                  \
    Tableau(ModifierAdhesionTransportTableau), DQ_Eleve)                                                            \
  C(ModifierCodePostal, std::string, ACodePostal, CodePostal, ModifierCodePostal, Libre, Seul)                      \
  C(ModifierVille, uint32_t, ANumeroVille, NumeroVille, ModifierNumeroVille, Verifie(FVille),                       \
    Tableau(ModifierVilleTableau))                                                                                  \
  P(ModifierProvenance, uint32_t, ANumeroProvenance, NumeroProvenance, Verifie(FProvenance),                        \
    Tableau(ModifierProvenanceTableau), DQ_Eleve)                                                                   \
  P(ModifierMotifDeSortie, uint32_t, ANumeroMotifDeSortie, NumeroMotifDeSortie, Verifie(FMotifDeSortie),            \
    Tableau(ModifierMotifDeSortieTableau), DQ_Eleve)                                                                \
  C(ModifierPays, uint32_t, ANumeroPays, NumeroPays, ModifierNumeroPays, Verifie(FPays), Tableau(ModifierPaysTableau))

inline constexpr const char* MsgGenreAnneeInvalide = "Genre d'année invalide : %s";

// The record of one school year of a pupil's (or a national pupil's) years; EArgumentInvalide for a year
// kind past the two they keep, which would designate no record.
TypeInfoAnnee& InfoAnnee(TypeInfosAnnees& AInfosAnnees, TypeGenreAnnee AGenreAnnee);

// How a value of a field's type is passed to its setter: a text by reference, the others by value.
template <class T>
using TValeurChampEleve = std::conditional_t<std::is_same_v<T, std::string>, const std::string&, T>;

// --- what a row gives, by its columns ----------------------------------------------------------------------

// A part of a row written only when a flag (0 or 1, after expansion) is set.
#define NV_CE_JOINDRE(A, B) NV_CE_JOINDRE_AIDE(A, B)
#define NV_CE_JOINDRE_AIDE(A, B) A##B
#define NV_CE_SI(F) NV_CE_JOINDRE(NV_CE_SI_, F)
#define NV_CE_SI_0(...)
#define NV_CE_SI_1(...) __VA_ARGS__
// The verification column: whether it checks, and the table it checks against.
#define NV_CE_V_Verifie(M) 1
#define NV_CE_V_Libre 0
#define NV_CE_TABLE_Verifie(M) M
// The array column: whether there is a twin, and its name.
#define NV_CE_T_Tableau(N) 1
#define NV_CE_T_Seul 0
#define NV_CE_NOM_Tableau(N) N
// The subject column of a field of the pupil's record: whether it is the identity's.
#define NV_CE_I_DQ_Eleve_Identite 1
#define NV_CE_I_DQ_Eleve 0

// The methods whose subject a row gives (the identity rows), and those whose subject the year chooses.
#define NV_CE_SUJETS_P(M, Ty, Par, Ch, V, T, S) +NV_CE_I_##S*(1 + NV_CE_T_##T)
#define NV_CE_SUJETS_A(M, Ty, Par, Ch, V, T)
#define NV_CE_SUJETS_C(M, Ty, Par, Ch, MC, V, T) +(1 + NV_CE_T_##T)
#define NV_CE_ANNEES_P(M, Ty, Par, Ch, V, T, S)
#define NV_CE_ANNEES_A(M, Ty, Par, Ch, V, T) +(1 + NV_CE_T_##T)
#define NV_CE_ANNEES_C(M, Ty, Par, Ch, MC, V, T)

// The declarations of a row's methods.
#define NV_CE_DECL_TWIN(T, ...)                                                        \
  NV_CE_SI(NV_CE_T_##T)                                                                \
  (IPtr<IResultat> NV_CE_NOM_##T(const TCardinalDynArray& ATableauEleves, __VA_ARGS__, \
                                 TypeOptionOperationTableau AOption) override;)
#define NV_CE_DECL_P(M, Ty, Par, Ch, V, T, S)                        \
  void M(uint32_t ANumeroEleve, TValeurChampEleve<Ty> Par) override; \
  NV_CE_DECL_TWIN(T, TValeurChampEleve<Ty> Par)
#define NV_CE_DECL_A(M, Ty, Par, Ch, V, T)                                                       \
  void M(uint32_t ANumeroEleve, TValeurChampEleve<Ty> Par, TypeGenreAnnee AGenreAnnee) override; \
  NV_CE_DECL_TWIN(T, TValeurChampEleve<Ty> Par, TypeGenreAnnee AGenreAnnee)
#define NV_CE_DECL_C(M, Ty, Par, Ch, MC, V, T) NV_CE_DECL_P(M, Ty, Par, Ch, V, T, DQ_Eleve_Identite)

class TServiceEleve : public TServiceTable<TServiceEleve, IServiceEleve, TypeEleve, TServiceZYV> {
  NV_CLASSE(TServiceEleve, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceEleve";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[8];
  static constexpr size_t NombreSujetsPropres = 4;
  static constexpr size_t NombreSujets =
      NombreSujetsPropres NV_CHAMPS_ELEVE(NV_CE_SUJETS_P, NV_CE_SUJETS_A, NV_CE_SUJETS_C);
  static const TSujetDeclare Sujets[NombreSujets];
  static constexpr size_t NombreSujetsParGenre = 0 NV_CHAMPS_ELEVE(NV_CE_ANNEES_P, NV_CE_ANNEES_A, NV_CE_ANNEES_C);
  static const TSujetParGenreDeclare SujetsParGenre[NombreSujetsParGenre];
  // The deletion's cascade is its own (`Supprimer`): some steps take the pupils' management flag.
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeEleve>* TableDe(TBaseXiZYV& ABase) { return ABase.FEleve; }

  // --- creation, deletion, delegates, school year (service_eleve.cpp) ---
  void CreerSurModele(TypeEleve& AEleve, uint32_t& ANumeroCree) override;
  void CreerSurModeleAvecCoordonnees(TypeEleve& AEleve, TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroEleve, bool AGestionParEleve) override;
  IPtr<IResultat> SupprimerTous(bool AGestionParEleve, bool ALaisserDelegues,
                                TypeOptionOperationTableau AOption) override;
  void ModifierSurModele(uint32_t ANumeroEleve, TypeEleve& AEleve) override;
  void ModifierSurModeleAvecCoordonnees(uint32_t ANumeroEleve, TypeEleve& AEleve,
                                        TypeCoordonnees& ACoordonnees) override;
  void DetacherDeSonResponsable(uint32_t ANumeroEleve, uint32_t AIndiceResponsable) override;
  void ModifierEstDelegue(uint32_t ANumeroEleve, bool AEstDelegue) override;
  void CreerDelegueSurModele(TypeEleve& AEleve, uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
  void EnleverContraintesDelegue(uint32_t ANumeroEleve, bool ALaisserDelegueDansAnciensConseils) override;
  void ChangerStatutDelegue(uint32_t ANumeroEleve, bool AEstDelegue, bool AGestionParEleve,
                            bool ALaisserDelegueDansAnciensConseils) override;
  void ModifierNumeroDefautEtablissement(uint32_t ANumeroEleve, uint32_t ANumeroEtablissement) override;
  void TtSurChangementAnneeScolaire(uint32_t ANumeroEleve, bool AConserverLesEleves,
                                    bool ATransfererInfosScolariteEleves,
                                    bool AIgnorerElevesSortisDEtablissement) override;
  void TtSurSortieEtablissement(uint32_t ANumeroEleve) override;
  void ModifierCoordonnees(uint32_t ANumeroEleve, uint32_t ANumeroCoordonnees, bool AAvecSuppression) override;

  // --- the field setters (service_eleve_champs.cpp) ---
  NV_CHAMPS_ELEVE(NV_CE_DECL_P, NV_CE_DECL_A, NV_CE_DECL_C)
  void ModifierNomDivisionGEP(uint32_t ANumeroEleve, const std::string& ANomDivisionGEP) override;
  void ModifierEmail(uint32_t ANumeroEleve, const std::string& AEmail, bool ACorrDefautEmailAutorise) override;
  void ModifierTelephone(uint32_t ANumeroEleve, const std::string& ATelephone) override;
  void ModifierAdresse(uint32_t ANumeroEleve, const std::string& AAdresse, int32_t AIndexLigne) override;

 private:
  // The array algorithm of a modification over AUnique(number).
  template <class F>
  IPtr<IResultat> ModificationTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption,
                                      F AUnique) {
    return TableauStandard(TypeOperationTableau::Modification, ANumeros, AOption, [&](uint32_t n) {
      AUnique(n);
      return IPtr<IResultat>();
    });
  }
  // A contact field: AModifier(service, record) on the pupil's live contact details; otherwise a new
  // record of the table's defaults changed by AInitialiser, created and linked to the pupil, then
  // AApresCreation(service, record) (both in one transaction).
  template <class FModifier, class FInitialiser, class FApres>
  void ChampCoordonnees(uint32_t ANumeroEleve, FModifier AModifier, FInitialiser AInitialiser, FApres AApresCreation);
  template <class FModifier, class FInitialiser>
  void ChampCoordonnees(uint32_t ANumeroEleve, FModifier AModifier, FInitialiser AInitialiser);
  // The whole record replaced within the caller's transaction: the contact details changed through
  // their service, the stored ident kept, a departure processed.
  void RemplacerEleve(uint32_t ANumeroEleve, TypeEleve& AEleve);
  // The pupil's memberships deleted through their service (nothing when it has none).
  void SupprimerAppartenances(uint32_t ANumeroEleve, bool AGestionParEleve);
  // The pupil's meetings, marks, publications and letters deleted through their services.
  void SupprimerRencontres(uint32_t ANumeroEleve);
  void SupprimerTracesAnnee(uint32_t ANumeroEleve);
};

}  // namespace nv
