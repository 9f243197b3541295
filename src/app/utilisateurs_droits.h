// What the application layers use of the users and functional rights: the enciphered credential
// records, the user-activity controller, the product-rights object and the release of the process's
// user bases. The users subsystem supplies the real behaviour; here are the types and the seams it
// fills (and that tests fill with doubles).
//
// - `TControleurActiviteUtilisateur`: the inactivity watch; its virtual `ActionInactivite` is what
//   a layer overrides to react when the user has been inactive too long.
// - `IDroitsProduit` / `TDroitDeZYV`: the product-rights object, registered as an extension by the
//   client-server layer (`GetExtensionDroitDeZYV` finds it); it holds the timetable product's
//   functional rights (72 bytes, none granted at creation) and answers whether the connected user may
//   see a rights subject (`TypeDroitQuoi`): here nothing may be seen, until the users subsystem
//   overrides `PeutVoir` with the rules of its rights catalogue.
// - `TBasesUtilisateurs::Liberer`: frees the process's user bases through the releaser the users
//   subsystem installs (nothing when none is installed).
//
// The credential records carry their type information and their comparer (deciphered text, case
// ignored), so that a table field of either type can be indexed.
//
// Threads: main thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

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
enum class TypeDroitQuoi : uint8_t {
  DQ_SansDroit,
  DQ_NonGere,
  DQ_Matiere,
  DQ_MatiereGEP,
  DQ_ContrainteMatiere,
  DQ_PreRentree,
  DQ_UtilisateursServeur,
  DQ_UtilisateursBase,
  DQ_Cours,
  DQ_Cours_Indispo,
  DQ_Cours_Place,
  DQ_Cours_Periode,
  DQ_Cours_Frequence,
  DQ_Cours_Duree,
  DQ_Cours_Precision,
  DQ_Cours_Caracteristique,
  DQ_Cours_Matiere,
  DQ_Cours_Classe,
  DQ_Cours_Prof,
  DQ_Cours_Salle,
  DQ_Conseil,
  DQ_Conseil_Session,
  DQ_Conseil_Place,
  DQ_Conseil_PrioriteCours,
  DQ_Conseil_CaractereObligatoire,
  DQ_Conseil_IndispoProfesseur,
  DQ_Conseil_IndispoParticipant,
  DQ_Rencontre,
  DQ_Rencontre_Session,
  DQ_Rencontre_IndispoProfesseur,
  DQ_Rencontre_IndispoParent,
  DQ_Rencontre_Place,
  DQ_Rencontre_Duree,
  DQ_Rencontre_Salle,
  DQ_Rencontre_Caracteristique,
  DQ_Rencontre_Desiderata,
  DQ_Rencontre_DesiderataParent,
  DQ_Rencontre_DesiderataProfesseur,
  DQ_Professeur,
  DQ_ProfesseurGEP,
  DQ_Professeurs_InfoProfessionnel,
  DQ_Professeurs_Identite,
  DQ_Professeurs_Contrainte,
  DQ_Professeurs_Indispo,
  DQ_Professeurs_Caracteristique,
  DQ_Professeurs_Statistique,
  DQ_Professeurs_Cours,
  DQ_Parametre,
  DQ_Parametre_Site,
  DQ_Parametre_Identite,
  DQ_Parametre_Horaire,
  DQ_Parametre_MiJournee,
  DQ_Parametre_AnneeScolaire,
  DQ_Parametre_Periode,
  DQ_Parametre_DemiPension,
  DQ_Parametre_Recreation,
  DQ_Parametre_SauvegardeArchivage,
  DQ_Parametre_CourrierArchivage,
  DQ_Parametre_TraitementsAuto,
  DQ_Pole,
  DQ_Salle,
  DQ_Salle_Indispo,
  DQ_Salle_Contrainte,
  DQ_Salle_Caracteristique,
  DQ_GroupeSalle,
  DQ_Eleve,
  DQ_Eleve_Scolarite,
  DQ_Eleve_ScolariteAnneeEnCours,
  DQ_Eleve_Identite,
  DQ_Eleve_Affectation,
  DQ_Responsable,
  DQ_Responsable_Identite,
  DQ_Personnel,
  DQ_Personnel_Identite,
  DQ_Classe,
  DQ_Classe_Indispo,
  DQ_Classe_Contrainte,
  DQ_Classe_Caracteristique,
  DQ_Login,
  DQ_MDP,
  DQ_AffectionProfilProfesseur,
  DQ_Absence,
  DQ_Absence_Motif,
  DQ_Absence_Classe,
  DQ_Absence_Professeur,
  DQ_Remplacement_Professeur,
  DQ_Semaine_Salle_Cours,
  DQ_Semaine_Classe_Cours,
  DQ_Semaine_Professeur_Cours,
  DQ_CourrierEnvoye,
  DQ_CourrierType,
  DQ_SMSEnvoye,
  DQ_SMSType
};
inline constexpr size_t NombreDroitsQuoi = 93;
static_assert(static_cast<size_t>(TypeDroitQuoi::DQ_SMSType) + 1 == NombreDroitsQuoi);

class TControleurActiviteUtilisateur : public TObject {
  NV_CLASSE(TControleurActiviteUtilisateur, TObject)
 public:
  // The user has been inactive for the allowed time.
  virtual void ActionInactivite() {}
};

struct IDroitsProduit : virtual IInterface {
  static constexpr TGUID IID = Guid("{251B20F4-9C5E-4A1D-BF81-585D2BFD95F0}");
  virtual TypeDroitsFonctionnelsZYV GetDroitsFonctionnels() = 0;
  // Whether the connected user may see the subject.
  virtual bool PeutVoir(TypeDroitQuoi AQuoi) = 0;
};

// The timetable product's rights object; destroyed at its last release.
class TDroitDeZYV : public TObjetInterfacable, public virtual IDroitsProduit {
  NV_CLASSE(TDroitDeZYV, TObjetInterfacable)
 public:
  TDroitDeZYV() : TObjetInterfacable(true) {}
  TypeDroitsFonctionnelsZYV GetDroitsFonctionnels() override { return FDroits; }
  void SetDroitsFonctionnels(const TypeDroitsFonctionnelsZYV& ADroits) { FDroits = ADroits; }
  // Nothing may be seen until the users subsystem gives the rules.
  bool PeutVoir(TypeDroitQuoi) override { return false; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IDroitsProduit>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TypeDroitsFonctionnelsZYV FDroits;
};

// The product-rights object registered among the process's extensions; nil when none.
IPtr<IDroitsProduit> GetExtensionDroitDeZYV();

class TBasesUtilisateurs : public TClasseNonInstanciable {
 public:
  // Installs the releaser of the process's user bases (empty: none).
  static void SetLiberateur(std::function<void()> ALiberateur);
  static void Liberer();
};

}  // namespace nv

NV_RECORD(nv::TypeLoginCrypte, FValeurCryptee)
NV_RECORD(nv::TypeMotDePasseCrypte, FValeurCryptee)
