// The rules of the assistance mail's form (`TFicheEnvoiCourrierAssistance`) without its widgets: what
// each field shows, what it copies into the mail, the phone's display form, the base file's field and
// its check box, and the check on OK with its message and the field that takes the focus. The Qt form
// (ui/server) and the command line's answers run the same rules. Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/courrier_assistance.h"
#include "core/objet_interfacable.h"

namespace nv {

class TVueEnvoiCourrierAssistance {
 public:
  enum class TypeChamp : uint8_t {
    Aucun,
    EditEmailDest,
    EditContact,
    EditNomExpediteur,
    EditTelephone,
    EditNomEtablissement,
    MemoDescription,
    EditNomFichier
  };
  // A box to show: its title and text (empty: none).
  struct TypeMessage {
    std::string Titre, Texte;
  };
  struct TypeValidation {
    bool Fermer = false;
    TypeMessage Message;
    TypeChamp Focus = TypeChamp::Aucun;
  };

  TVueEnvoiCourrierAssistance(TCourrierAssistance& ACourrier, bool AChoixBaseInterdit);

  // The fields as the form shows them once opened.
  std::string Texte(TypeChamp AChamp) const;
  std::vector<std::string> LignesDescription() const { return FCourrier.FDescription; }
  bool Direct() const { return FCourrier.FTelephoneDirect; }
  bool AvecBase() const { return FCourrier.FAvecBase; }
  bool AvecBaseActif() const { return TCourrierAssistance::VerificationExistenceBase(FCourrier.FNomBase); }
  bool FichierModifiable() const { return !FChoixBaseInterdit; }
  std::string LibelleExpediteur() const;

  // A text field changed (the e-mail, the contact, the sender, the establishment).
  void ChangerTexte(TypeChamp AChamp, const std::string& ATexte);
  void SortieDescription(const std::vector<std::string>& ALignes) { FCourrier.FDescription = ALignes; }
  void SetDirect(bool ADirect) { FCourrier.FTelephoneDirect = ADirect; }
  void SetAvecBase(bool AAvecBase) { FCourrier.FAvecBase = AAvecBase; }
  // The phone field left (or Enter): the number kept without blanks, shown in its display form.
  std::string SortieTelephone(const std::string& ATexte);
  // The file field left: the message to show when the name is refused (the focus then goes back to it).
  TypeMessage SortieFichier(const std::string& ATexte);
  // A file chosen by the browse dialog.
  void ChoisirFichier(const std::string& AFichier);
  // OK pressed.
  TypeValidation Valider() const;

  TCourrierAssistance& Courrier() const { return FCourrier; }

 private:
  TCourrierAssistance& FCourrier;
  bool FChoixBaseInterdit;
};

// The form answered from the server program's command line (--envoyer-assistance): each switch is the
// field it fills, typed as the form takes it (the phone through its exit, the base through the file
// field's exit), then OK is pressed; a refusal of OK is printed on the error output and answers
// Cancel.
struct TypeReponsesFicheAssistance {
  std::string EMail, Contact, Expediteur, Telephone, Etablissement, Base;
  std::vector<std::string> Description;
  bool Standard = false, SansBase = false, BaseDonnee = false;
};
// Reads the switch at AArgs[AIndice] and its value (AIndice moved onto it): false when it is none of
// the form's; ARefus set when its value is missing.
bool LireReponseFicheAssistance(const std::vector<std::string>& AArgs, size_t& AIndice,
                                TypeReponsesFicheAssistance& AReponses, std::string& ARefus);
// The server program's switches: --envoyer-assistance (AReponses made) and, after it, the form's, each
// value read by AValeur; false for another switch, AErreur set when a value is missing.
bool LireOptionAssistance(const std::string& AOption, const std::function<bool(std::string&)>& AValeur,
                          std::shared_ptr<TypeReponsesFicheAssistance>& AReponses, std::string& AErreur);
// The lines of --help that list them.
std::string AideReponsesFicheAssistance();

class TFicheAssistanceRepondue : public TObjetInterfacable, public virtual IFicheEnvoiCourrierAssistance {
  NV_CLASSE(TFicheAssistanceRepondue, TObjetInterfacable)
 public:
  explicit TFicheAssistanceRepondue(TypeReponsesFicheAssistance AReponses);
  bool EditerCourrier(TCourrierAssistance& ACourrier, bool AChoixBaseInterdit) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TypeReponsesFicheAssistance FReponses;
};

inline constexpr const char* MsgEnvoiImpossible = "Envoi impossible !";
inline constexpr const char* MsgBaseCheminIncorrect =
    "La base de données n'existe pas ou le chemin d'accès n'est pas correct.";
inline constexpr const char* MsgChampObligatoireVide = "Un des champs obligatoires n'est pas rempli.";
inline constexpr const char* MsgBaseInexistante = "Base de données inexistante !";
inline constexpr const char* MsgVerifierCheminBase = "Vérifier le nom et le chemin d'accès de la base.";

}  // namespace nv
