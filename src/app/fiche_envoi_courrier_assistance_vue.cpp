/*
 * Applies the assistance form's rules directly to a mail held by reference, so each accepted field
 * change is at once in the mail. Plain text fields are copied as typed, while the phone and the
 * base file go through their exit methods, which normalise or check them. Valider then turns the
 * mail's own check into a message, a focus and a decision to close. For the command line, the
 * switches are first gathered into an answers structure, which TFicheAssistanceRepondue later
 * replays through the same view in the order a user would fill the form.
 */
#include "app/fiche_envoi_courrier_assistance_vue.h"

#include <filesystem>
#include <iostream>

#include "core/chaines.h"
#include "core/textes_traduits.h"

namespace nv {

// The view keeps a reference, not a copy: the mail must outlive it.
TVueEnvoiCourrierAssistance::TVueEnvoiCourrierAssistance(TCourrierAssistance& ACourrier, bool AChoixBaseInterdit)
    : FCourrier(ACourrier), FChoixBaseInterdit(AChoixBaseInterdit) {}

std::string TVueEnvoiCourrierAssistance::Texte(TypeChamp AChamp) const {
  switch (AChamp) {
    case TypeChamp::EditEmailDest: return FCourrier.FEMailContact;
    case TypeChamp::EditContact: return FCourrier.FNomContact;
    case TypeChamp::EditNomExpediteur: return FCourrier.FNomExpediteur;
    case TypeChamp::EditTelephone: return TCourrierAssistance::FormatageTelephonePourAffichage(FCourrier.Telephone());
    case TypeChamp::EditNomEtablissement: return FCourrier.FNomEtablissement;
    case TypeChamp::EditNomFichier:
      // When the base may not be chosen, only the file name is shown: "/data/x.db" gives "x.db".
      // The mail keeps the full path.
      return FChoixBaseInterdit ? std::filesystem::path(FCourrier.FNomBase).filename().string() : FCourrier.FNomBase;
    case TypeChamp::MemoDescription: {
      std::string texte;
      // Lines are joined without a final break: "a" and "b" give "a\nb".
      for (const std::string& l : FCourrier.FDescription) texte += (texte.empty() ? "" : "\n") + l;
      return texte;
    }
    case TypeChamp::Aucun: break;
  }
  return {};
}

// With the default texts and client number 123 this gives "Nom de l'expéditeur (Réf. client : 123)
// :".
std::string TVueEnvoiCourrierAssistance::LibelleExpediteur() const {
  return TexteTraduitOuDefaut("FicEnvoiCourrierNomExpediteur", "Nom de l'expéditeur") + " (" +
         TexteTraduitOuDefaut("FicEnvoiCourrierRefClient", "Réf. client :") + " " +
         FCourrier.FInformationClient.NumeroClient + ") :";
}

void TVueEnvoiCourrierAssistance::ChangerTexte(TypeChamp AChamp, const std::string& ATexte) {
  switch (AChamp) {
    case TypeChamp::EditEmailDest: FCourrier.FEMailContact = ATexte; break;
    case TypeChamp::EditContact: FCourrier.FNomContact = ATexte; break;
    case TypeChamp::EditNomExpediteur: FCourrier.FNomExpediteur = ATexte; break;
    case TypeChamp::EditNomEtablissement: FCourrier.FNomEtablissement = ATexte; break;
    // The phone, the description and the file name are ignored here; they change through
    // SortieTelephone, SortieDescription, SortieFichier and ChoisirFichier.
    default: break;
  }
}

std::string TVueEnvoiCourrierAssistance::SortieTelephone(const std::string& ATexte) {
  FCourrier.SetTelephone(ATexte);
  // Read back from the mail, so the field shows what was really stored rather than what was typed.
  return Texte(TypeChamp::EditTelephone);
}

// The name is trimmed before it is checked. A refused name leaves the mail's previous base
// untouched; an accepted one replaces it.
TVueEnvoiCourrierAssistance::TypeMessage TVueEnvoiCourrierAssistance::SortieFichier(const std::string& ATexte) {
  // With the choice forbidden the field shows a bare file name, which must not overwrite the full
  // path held by the mail.
  if (FChoixBaseInterdit) return {};
  const std::string nom(Rogner(ATexte));
  // An empty name is accepted and clears the base; there is then no version to refresh.
  if (nom.empty() || TCourrierAssistance::VerificationExistenceBase(nom)) {
    FCourrier.FNomBase = nom;
    if (!nom.empty()) FCourrier.ActualiserVersionBase();
    return {};
  }
  return {TexteTraduitOuDefaut("FicEnvoiCourrierBaseInexistante", MsgBaseInexistante),
          TexteTraduitOuDefaut("FicEnvoiCourrierVerifierChemin", MsgVerifierCheminBase)};
}

// Stores the path as given, without the trim and existence check of SortieFichier. The name is set
// first because the version refresh takes no argument and works on the mail.
void TVueEnvoiCourrierAssistance::ChoisirFichier(const std::string& AFichier) {
  FCourrier.FNomBase = AFichier;
  FCourrier.ActualiserVersionBase();
}

TVueEnvoiCourrierAssistance::TypeValidation TVueEnvoiCourrierAssistance::Valider() const {
  const std::string titre = TexteTraduitOuDefaut("FicEnvoiCourrierEnvoiImpossible", MsgEnvoiImpossible);
  // The mail reports one problem at a time, so a form with several gaps shows them over successive
  // presses of OK.
  switch (FCourrier.VerificationConformiteInfos()) {
    case TCourrierAssistance::TECIAucun: return {true, {}, TypeChamp::Aucun};
    case TCourrierAssistance::TECIBase:
      // When the user cannot change the base, a bad one must not trap them in the form: the
      // message is still given, but the form closes and no field takes the focus. Otherwise the
      // form stays open on the file field.
      return {FChoixBaseInterdit,
              {titre, TexteTraduitOuDefaut("FicEnvoiCourrierBaseIncorrecte", MsgBaseCheminIncorrect)},
              FChoixBaseInterdit ? TypeChamp::Aucun : TypeChamp::EditNomFichier};
    case TCourrierAssistance::TECIDescription:
      return {false, {titre, MsgChampObligatoireVide}, TypeChamp::MemoDescription};
    case TCourrierAssistance::TECINomExpediteur:
      return {false, {titre, MsgChampObligatoireVide}, TypeChamp::EditNomExpediteur};
    case TCourrierAssistance::TECITelephone: return {false, {titre, MsgChampObligatoireVide}, TypeChamp::EditTelephone};
    case TCourrierAssistance::TECIEmail: return {false, {titre, MsgChampObligatoireVide}, TypeChamp::EditEmailDest};
  }
  return {};
}

namespace {

// Ties a switch to the text member it fills and to its help text, so one table drives both the
// reading and the help. --description, --standard and --sans-base are handled apart because they
// do not fill a single text member.
struct TypeOptionFiche {
  const char* Option;
  std::string TypeReponsesFicheAssistance::*Champ;
  const char* Aide;
};

const TypeOptionFiche OptionsFiche[] = {
    {"--email", &TypeReponsesFicheAssistance::EMail, "l'adresse du destinataire (*)"},
    {"--contact", &TypeReponsesFicheAssistance::Contact, "le nom de votre contact"},
    {"--expediteur", &TypeReponsesFicheAssistance::Expediteur, "le nom de l'expéditeur (*)"},
    {"--telephone", &TypeReponsesFicheAssistance::Telephone, "le téléphone (*), une ligne directe sans --standard"},
    {"--etablissement", &TypeReponsesFicheAssistance::Etablissement, "le nom de l'établissement"},
    {"--base", &TypeReponsesFicheAssistance::Base, "la base jointe (celle du dossier sans elle)"},
};

}  // namespace

// AIndice must be a valid index on entry. True means the switch belongs to the form, even when its
// value is missing, so the caller must also look at ARefus, which is written only in that case.
bool LireReponseFicheAssistance(const std::vector<std::string>& AArgs, size_t& AIndice,
                                TypeReponsesFicheAssistance& AReponses, std::string& ARefus) {
  const std::string& option = AArgs[AIndice];
  if (option == "--standard" || option == "--sans-base") {
    (option == "--standard" ? AReponses.Standard : AReponses.SansBase) = true;
    return true;
  }
  const bool description = option == "--description";
  const TypeOptionFiche* trouvee = nullptr;
  for (const TypeOptionFiche& o : OptionsFiche)
    if (option == o.Option) trouvee = &o;
  if (!trouvee && !description) return false;
  if (AIndice + 1 >= AArgs.size()) {
    ARefus = "L'option " + option + " attend sa valeur";
    return true;
  }
  // The next argument is taken as the value whatever it looks like, even if it starts with "--".
  // AIndice ends on it, so a caller that then steps by one reaches the next switch.
  const std::string& valeur = AArgs[++AIndice];
  // Each --description adds a line, while a repeated text switch keeps its last value.
  if (description)
    AReponses.Description.push_back(valeur);
  else
    AReponses.*(trouvee->Champ) = valeur;
  // Records that --base was given, since an empty value is also a valid answer: it clears the
  // base, whereas no switch leaves the mail's own.
  if (trouvee && trouvee->Champ == &TypeReponsesFicheAssistance::Base) AReponses.BaseDonnee = true;
  return true;
}

bool LireOptionAssistance(const std::string& AOption, const std::function<bool(std::string&)>& AValeur,
                          std::shared_ptr<TypeReponsesFicheAssistance>& AReponses, std::string& AErreur) {
  if (AOption == "--envoyer-assistance") {
    // Starts from blank answers, so repeating this switch drops those read before it.
    AReponses = std::make_shared<TypeReponsesFicheAssistance>();
    return true;
  }
  bool connue = AOption == "--description" || AOption == "--standard" || AOption == "--sans-base";
  for (const TypeOptionFiche& o : OptionsFiche) connue = connue || AOption == o.Option;
  // Until --envoyer-assistance has created the answers, the form's switches are reported as not
  // recognised.
  if (!AReponses || !connue) return false;
  std::vector<std::string> arguments{AOption};
  size_t indice = 0;
  const bool avecValeur = AOption != "--standard" && AOption != "--sans-base";
  // AValeur is called only for switches that take a value. If it fails, the list keeps the switch
  // alone and the reader below sets the missing value error.
  if (std::string valeur; avecValeur && AValeur(valeur)) arguments.push_back(valeur);
  return LireReponseFicheAssistance(arguments, indice, *AReponses, AErreur);
}

std::string AideReponsesFicheAssistance() {
  std::string aide;
  for (const TypeOptionFiche& o : OptionsFiche) {
    std::string ligne = std::string("    ") + o.Option + " <texte>";
    // Pads to column 29 to line up with the fixed lines below, always leaving at least one blank:
    // "    --email <texte>" has 19 characters and receives 10 blanks.
    ligne.resize(std::max<size_t>(ligne.size() + 1, 29), ' ');
    aide += ligne + o.Aide + "\n";
  }
  return aide +
         "    --description <ligne>    une ligne de la description du problème (*), autant qu'il en faut\n"
         "    --standard               le téléphone est celui du standard\n"
         "    --sans-base              n'attache pas la base\n";
}

TFicheAssistanceRepondue::TFicheAssistanceRepondue(TypeReponsesFicheAssistance AReponses)
    : TObjetInterfacable(true), FReponses(std::move(AReponses)) {}

bool TFicheAssistanceRepondue::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  // This interface is tried first, then the base class answers for its own.
  return TrouverInterface<IFicheEnvoiCourrierAssistance>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

bool TFicheAssistanceRepondue::EditerCourrier(TCourrierAssistance& ACourrier, bool AChoixBaseInterdit) {
  using C = TVueEnvoiCourrierAssistance::TypeChamp;
  TVueEnvoiCourrierAssistance vue(ACourrier, AChoixBaseInterdit);
  // An empty e-mail or establishment keeps what the mail already holds; the contact, the sender,
  // the phone and the description are always replaced, even by nothing.
  if (!FReponses.EMail.empty()) vue.ChangerTexte(C::EditEmailDest, FReponses.EMail);
  vue.ChangerTexte(C::EditContact, FReponses.Contact);
  vue.ChangerTexte(C::EditNomExpediteur, FReponses.Expediteur);
  if (!FReponses.Etablissement.empty()) vue.ChangerTexte(C::EditNomEtablissement, FReponses.Etablissement);
  vue.SortieTelephone(FReponses.Telephone);
  vue.SetDirect(!FReponses.Standard);
  vue.SortieDescription(FReponses.Description);
  if (FReponses.BaseDonnee) {
    // When the choice of base is forbidden, SortieFichier ignores the name and returns no message,
    // so --base then has no effect.
    const TVueEnvoiCourrierAssistance::TypeMessage refus = vue.SortieFichier(FReponses.Base);
    if (!refus.Texte.empty()) {
      std::cerr << refus.Titre << " " << refus.Texte << std::endl;
      return false;
    }
  }
  // Comes after the base so that --sans-base has the last word when both switches are given.
  if (FReponses.SansBase) vue.SetAvecBase(false);
  const TVueEnvoiCourrierAssistance::TypeValidation validation = vue.Valider();
  // The message is tested apart from the decision: with the base choice forbidden, a bad base is
  // printed and the method still answers true.
  if (!validation.Message.Texte.empty())
    std::cerr << validation.Message.Titre << " " << validation.Message.Texte << std::endl;
  return validation.Fermer;
}

}  // namespace nv
