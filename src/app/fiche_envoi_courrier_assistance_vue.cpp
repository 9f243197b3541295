#include "app/fiche_envoi_courrier_assistance_vue.h"

#include <filesystem>

#include "core/chaines.h"
#include "core/textes_traduits.h"

namespace nv {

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
      return FChoixBaseInterdit ? std::filesystem::path(FCourrier.FNomBase).filename().string() : FCourrier.FNomBase;
    case TypeChamp::MemoDescription: {
      std::string texte;
      for (const std::string& l : FCourrier.FDescription) texte += (texte.empty() ? "" : "\n") + l;
      return texte;
    }
    case TypeChamp::Aucun: break;
  }
  return {};
}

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
    default: break;
  }
}

std::string TVueEnvoiCourrierAssistance::SortieTelephone(const std::string& ATexte) {
  FCourrier.SetTelephone(ATexte);
  return Texte(TypeChamp::EditTelephone);
}

TVueEnvoiCourrierAssistance::TypeMessage TVueEnvoiCourrierAssistance::SortieFichier(const std::string& ATexte) {
  if (FChoixBaseInterdit) return {};
  const std::string nom(Rogner(ATexte));
  if (nom.empty() || TCourrierAssistance::VerificationExistenceBase(nom)) {
    FCourrier.FNomBase = nom;
    if (!nom.empty()) FCourrier.ActualiserVersionBase();
    return {};
  }
  return {TexteTraduitOuDefaut("FicEnvoiCourrierBaseInexistante", MsgBaseInexistante),
          TexteTraduitOuDefaut("FicEnvoiCourrierVerifierChemin", MsgVerifierCheminBase)};
}

void TVueEnvoiCourrierAssistance::ChoisirFichier(const std::string& AFichier) {
  FCourrier.FNomBase = AFichier;
  FCourrier.ActualiserVersionBase();
}

TVueEnvoiCourrierAssistance::TypeValidation TVueEnvoiCourrierAssistance::Valider() const {
  const std::string titre = TexteTraduitOuDefaut("FicEnvoiCourrierEnvoiImpossible", MsgEnvoiImpossible);
  switch (FCourrier.VerificationConformiteInfos()) {
    case TCourrierAssistance::TECIAucun: return {true, {}, TypeChamp::Aucun};
    case TCourrierAssistance::TECIBase:
      return {FChoixBaseInterdit, {titre, TexteTraduitOuDefaut("FicEnvoiCourrierBaseIncorrecte", MsgBaseCheminIncorrect)},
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

}  // namespace nv
