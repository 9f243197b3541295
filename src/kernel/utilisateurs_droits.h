// What the layers below the users subsystem use of the users and functional rights: the enciphered
// credential records (the tables store them, the model's queries compare them) and the rights object
// (the model's queries and the services ask it). The users subsystem supplies the real behaviour; here
// are the types and the seams it fills (and that tests fill with doubles).
//
// - `IDroitDeZYV`: the rights object of a logged-in user (the functional rights, 72 bytes, the
//   connection status, the teacher and teaching team) answering whether it may do an action
//   (`TypeDroitDe`) on a subject (`TypeDroitQuoi`). The users subsystem makes them (the maker it
//   installs); the application (app/application_client_serveur.h) registers the operator's as an
//   extension, and `GetExtensionDroitDeZYV` answers the rights of the current remote call's connection
//   while one runs (its source installed by the server component).
//
// The credential records carry their type information and their comparer (deciphered text, case
// ignored), so that a table field of either type can be indexed. The subjects and actions carry their
// names, which the review of the services' rights and the tests print.
//
// Threads: main thread.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/aleatoire.h"
#include "core/comparateurs.h"
#include "core/objet_interfacable.h"
#include "core/type_info.h"

namespace nv {

#pragma pack(push, 1)
struct TypeLoginCrypte {
  std::array<uint8_t, 68> FValeurCryptee{};
};
struct TypeMotDePasseCrypte {
  std::array<uint8_t, 28> FValeurCryptee{};
};
struct TypeDroitsFonctionnelsZYV {
  std::array<uint8_t, 72> Octets{};
};
#pragma pack(pop)
static_assert(sizeof(TypeLoginCrypte) == 68);
static_assert(sizeof(TypeMotDePasseCrypte) == 28);
static_assert(sizeof(TypeDroitsFonctionnelsZYV) == 72);

// Two encipherings of one text differ (each draws its own prefix), so enciphered credentials are
// compared by deciphered text ignoring case (identical bytes are equal at once): an index over a login
// field orders users by deciphered login and a unique one refuses two logins that differ by case only.
class TComparerLoginCrypte : public TComparerDecl {
 public:
  static int Comparer(const void* AValeur1, const void* AValeur2) {
    return ComparerTamponsCryptes(AValeur1, AValeur2, sizeof(TypeLoginCrypte));
  }
  static constexpr TComparateur_ GetComparateur() { return &Comparer; }
};
class TComparerMotDePasseCrypte : public TComparerDecl {
 public:
  static int Comparer(const void* AValeur1, const void* AValeur2) {
    return ComparerTamponsCryptes(AValeur1, AValeur2, sizeof(TypeMotDePasseCrypte));
  }
  static constexpr TComparateur_ GetComparateur() { return &Comparer; }
};
template <>
struct AttributsType<TypeLoginCrypte> {
  static constexpr TComparateur_ Comparateur = DefaultComparer<TComparerLoginCrypte>();
  static constexpr TSerialiseur_ Serialiseur = nullptr;
  static constexpr const TStringReprDecl* StringRepr = nullptr;
};
template <>
struct AttributsType<TypeMotDePasseCrypte> {
  static constexpr TComparateur_ Comparateur = DefaultComparer<TComparerMotDePasseCrypte>();
  static constexpr TSerialiseur_ Serialiseur = nullptr;
  static constexpr const TStringReprDecl* StringRepr = nullptr;
};

// The subjects of the functional rights (93 values).
NV_ENUM(TypeDroitQuoi, uint8_t, DQ_SansDroit, DQ_NonGere, DQ_Matiere, DQ_MatiereGEP, DQ_ContrainteMatiere,
        DQ_PreRentree, DQ_UtilisateursServeur, DQ_UtilisateursBase, DQ_Cours, DQ_Cours_Indispo, DQ_Cours_Place,
        DQ_Cours_Periode, DQ_Cours_Frequence, DQ_Cours_Duree, DQ_Cours_Precision, DQ_Cours_Caracteristique,
        DQ_Cours_Matiere, DQ_Cours_Classe, DQ_Cours_Prof, DQ_Cours_Salle, DQ_Conseil, DQ_Conseil_Session,
        DQ_Conseil_Place, DQ_Conseil_PrioriteCours, DQ_Conseil_CaractereObligatoire, DQ_Conseil_IndispoProfesseur,
        DQ_Conseil_IndispoParticipant, DQ_Rencontre, DQ_Rencontre_Session, DQ_Rencontre_IndispoProfesseur,
        DQ_Rencontre_IndispoParent, DQ_Rencontre_Place, DQ_Rencontre_Duree, DQ_Rencontre_Salle,
        DQ_Rencontre_Caracteristique, DQ_Rencontre_Desiderata, DQ_Rencontre_DesiderataParent,
        DQ_Rencontre_DesiderataProfesseur, DQ_Professeur, DQ_ProfesseurGEP, DQ_Professeurs_InfoProfessionnel,
        DQ_Professeurs_Identite, DQ_Professeurs_Contrainte, DQ_Professeurs_Indispo, DQ_Professeurs_Caracteristique,
        DQ_Professeurs_Statistique, DQ_Professeurs_Cours, DQ_Parametre, DQ_Parametre_Site, DQ_Parametre_Identite,
        DQ_Parametre_Horaire, DQ_Parametre_MiJournee, DQ_Parametre_AnneeScolaire, DQ_Parametre_Periode,
        DQ_Parametre_DemiPension, DQ_Parametre_Recreation, DQ_Parametre_SauvegardeArchivage,
        DQ_Parametre_CourrierArchivage, DQ_Parametre_TraitementsAuto, DQ_Pole, DQ_Salle, DQ_Salle_Indispo,
        DQ_Salle_Contrainte, DQ_Salle_Caracteristique, DQ_GroupeSalle, DQ_Eleve, DQ_Eleve_Scolarite,
        DQ_Eleve_ScolariteAnneeEnCours, DQ_Eleve_Identite, DQ_Eleve_Affectation, DQ_Responsable,
        DQ_Responsable_Identite, DQ_Personnel, DQ_Personnel_Identite, DQ_Classe, DQ_Classe_Indispo,
        DQ_Classe_Contrainte, DQ_Classe_Caracteristique, DQ_Login, DQ_MDP, DQ_AffectionProfilProfesseur, DQ_Absence,
        DQ_Absence_Motif, DQ_Absence_Classe, DQ_Absence_Professeur, DQ_Remplacement_Professeur, DQ_Semaine_Salle_Cours,
        DQ_Semaine_Classe_Cours, DQ_Semaine_Professeur_Cours, DQ_CourrierEnvoye, DQ_CourrierType, DQ_SMSEnvoye,
        DQ_SMSType)
inline constexpr size_t NombreDroitsQuoi = 93;
static_assert(static_cast<size_t>(TypeDroitQuoi::DQ_SMSType) + 1 == NombreDroitsQuoi);

// The status a login obtained.
enum TypeStatutConnection : uint8_t {
  AutoriseModif,
  AutoriseModifRestreinte,
  AutoriseConsult,
  DemandeModif,
  DemandeModifRestreinte,
  DemandeConsult,
  NonAutorise,
  DemandeInvite,
  DemandeAdmin,
  DemandeAutomatique
};

// The action of a rights question.
NV_ENUM(TypeDroitDe, uint8_t, DE_Voir, DE_Modifier, DE_Creer, DE_Supprimer, DE_Gerer)

// Subject codes a teacher filter may name (0..95).
using TypeSujetsFiltre = std::bitset<96>;

// The rights of a logged-in user: may it do an action on a subject, in general or on the records of a
// given teacher; its functional capabilities (codes 0..96); its consultable weeks.
struct IDroitDeZYV : virtual IInterface {
  static constexpr TGUID IID = Guid("{251B20F4-9C5E-4A1D-BF81-585D2BFD95F0}");
  // Replaces the whole state. ASuperviseur: the user is of the supervisor's kind (never judged from the
  // login's text).
  virtual void Initialiser(TypeStatutConnection AStatut, const TypeDroitsFonctionnelsZYV& ADroits,
                           const TypeLoginCrypte& ALogin, uint32_t ANumeroProfesseur,
                           const std::vector<uint32_t>& AEquipePedagogique, bool ASuperviseur) = 0;
  virtual bool PeutVoir(TypeDroitQuoi AQuoi) = 0;
  virtual bool PeutVoirPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) = 0;
  virtual bool PeutCreer(TypeDroitQuoi AQuoi) = 0;
  virtual bool PeutCreerPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) = 0;
  virtual bool PeutModifier(TypeDroitQuoi AQuoi) = 0;
  virtual bool PeutModifierPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) = 0;
  virtual bool PeutSupprimer(TypeDroitQuoi AQuoi) = 0;
  virtual bool PeutSupprimerPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) = 0;
  virtual bool PeutGerer(TypeDroitQuoi AQuoi) = 0;
  virtual bool PeutGererPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) = 0;
  virtual bool DroitFonctionnel(uint8_t ACode) = 0;
  virtual bool AutoriseActionPourProfesseur(TypeDroitDe AAction, TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) = 0;
  virtual bool AutoriseAction(TypeDroitDe AAction, TypeDroitQuoi AQuoi) = 0;
  // True when the weeks are limited; the counts are given in every case.
  virtual bool SemainesLimitees(uint32_t& ANbSemainesAvant, uint32_t& ANbSemainesApres) = 0;
  virtual bool NePeutPasModifier(TypeDroitQuoi AQuoi) = 0;
  virtual bool NePeutPasModifierPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) = 0;
  virtual bool EstEnConsultation() = 0;
  virtual bool EstSuperviseur() = 0;
  virtual uint32_t GetNumeroProfesseur() = 0;
  // The teachers one of the subjects lets the user see, ascending, without duplicates.
  virtual void FiltrerProfesseursVisibles(const std::vector<uint32_t>& AProfesseurs, const TypeSujetsFiltre& ASujets,
                                          std::vector<uint32_t>& AVisibles) = 0;
};

// The rights objects are made by the users subsystem, which installs their maker (empty: none; the
// previous maker is answered). `CreerDroitDeZYV` answers nil when no maker is installed.
using TFabriqueDroitDeZYV = std::function<IPtr<IDroitDeZYV>()>;
TFabriqueDroitDeZYV InstallerFabriqueDroitDeZYV(TFabriqueDroitDeZYV AFabrique);
IPtr<IDroitDeZYV> CreerDroitDeZYV();

// The rights of the remote call being run (nil outside one), from the source the server installs
// (empty: none; the previous source is answered).
using TSourceDroitDeZYVRequete = std::function<IPtr<IDroitDeZYV>()>;
TSourceDroitDeZYVRequete InstallerSourceDroitDeZYVRequete(TSourceDroitDeZYVRequete ASource);

// The rights object of the user the current work runs for: during a remote call, its connection's;
// otherwise the one registered among the process's extensions (the operator's); nil when none.
IPtr<IDroitDeZYV> GetExtensionDroitDeZYV();

}  // namespace nv

NV_RECORD(nv::TypeLoginCrypte, FValeurCryptee)
NV_RECORD(nv::TypeMotDePasseCrypte, FValeurCryptee)
