#include "services/shared/services_internet.h"

#include "model/shared/table_drv_internet.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceInternetAliment)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceInternetRepas)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceInternetRelationRepasAliment)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceInternetEvenement)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceInternetEnumere)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceInternetListeReponse)

namespace {

// The links of a food or a meal, deleted through the links' service; the first refused one raises.
void SupprimerLiens(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ALiens) {
  IPtr<IServiceInternetRelationRepasAliment> liens;
  GetService(AListe, liens);
  liens->SupprimerTableauRelationAlimentDuRepas(ALiens, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
}

}  // namespace

// --- foods --------------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceInternetAliment::Cascades[1] = {
    {"the links of the food deleted through IServiceInternetRelationRepasAliment",
     [](TBaseXiDrv& b, uint32_t n) {
       return b.FInternetRelationRepasAliment->NumerosArticlesDInternetAlimentNumero(n);
     },
     SupprimerLiens}};

IPtr<IResultat> TServiceInternetAliment::CreerSurModele(TypeInternetAliment& AInternetAliment, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AInternetAliment);
  return nullptr;
}
IPtr<IResultat> TServiceInternetAliment::Creer(const std::string& ANom, TypeGenrePlat APlat, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeInternetAliment& a) {
    a.Nom = ANom;
    a.Plat = APlat;
  });
  return nullptr;
}
IPtr<IResultat> TServiceInternetAliment::ModifierNom(uint32_t ANumeroInternetAliment, const std::string& ANom) {
  ModifierStandard(ANumeroInternetAliment, [&](TypeInternetAliment& a) { a.Nom = ANom; });
  return nullptr;
}
IPtr<IResultat> TServiceInternetAliment::Supprimer(uint32_t ANumeroInternetAliment) {
  SupprimerStandard(ANumeroInternetAliment);
  return nullptr;
}

// --- meals --------------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceInternetRepas::Cascades[1] = {
    {"the links of the meal deleted through IServiceInternetRelationRepasAliment",
     [](TBaseXiDrv& b, uint32_t n) { return b.FInternetRelationRepasAliment->NumerosArticlesDInternetRepasNumero(n); },
     SupprimerLiens}};

IPtr<IResultat> TServiceInternetRepas::CreerSurModele(TypeInternetRepas& AInternetRepas, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AInternetRepas);
  return nullptr;
}
IPtr<IResultat> TServiceInternetRepas::Creer(TDateTime ADate, const std::string& ANom, bool APublie,
                                             uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeInternetRepas& a) {
    a.Date = ADate;
    a.Nom = ANom;
    a.Publie = APublie;
  });
  return nullptr;
}
IPtr<IResultat> TServiceInternetRepas::ModifierDate(uint32_t ANumeroInternetRepas, TDateTime ADate) {
  ModifierStandard(ANumeroInternetRepas, [&](TypeInternetRepas& a) { a.Date = ADate; });
  return nullptr;
}
IPtr<IResultat> TServiceInternetRepas::ModifierNom(uint32_t ANumeroInternetRepas, const std::string& ANom) {
  ModifierStandard(ANumeroInternetRepas, [&](TypeInternetRepas& a) { a.Nom = ANom; });
  return nullptr;
}
IPtr<IResultat> TServiceInternetRepas::ModifierPublie(uint32_t ANumeroInternetRepas, bool APublie) {
  ModifierStandard(ANumeroInternetRepas, [&](TypeInternetRepas& a) { a.Publie = APublie; });
  return nullptr;
}
IPtr<IResultat> TServiceInternetRepas::Supprimer(uint32_t ANumeroInternetRepas) {
  SupprimerStandard(ANumeroInternetRepas);
  return nullptr;
}

// --- links of a meal to its foods ---------------------------------------------------------------------

const TActionDeclaree TServiceInternetRelationRepasAliment::Actions[2] = {
    {MethodeDe<IServiceInternetRelationRepasAliment>("AjouterRelationAlimentAuRepas"), TypeDroitDe::DE_Creer},
    {MethodeDe<IServiceInternetRelationRepasAliment>("AjouterTableauRelationAlimentAuRepas"), TypeDroitDe::DE_Creer}};
IPtr<IResultat> TServiceInternetRelationRepasAliment::CreerSurModele(
    TypeInternetRelationRepasAliment& AInternetRelationRepasAliment, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AInternetRelationRepasAliment);
  return nullptr;
}
IPtr<IResultat> TServiceInternetRelationRepasAliment::AjouterRelationAlimentAuRepas(uint32_t ANumeroInternetAliment,
                                                                                    uint32_t ANumeroInternetRepas,
                                                                                    uint32_t& ANumeroCree) {
  TXi::VerifierReference(FBaseXiDRV->FInternetAliment, ANumeroInternetAliment, false);
  TXi::VerifierReference(FBaseXiDRV->FInternetRepas, ANumeroInternetRepas, false);
  ANumeroCree = CreerStandard([&](TypeInternetRelationRepasAliment& a) {
    a.NumeroInternetAliment = ANumeroInternetAliment;
    a.NumeroInternetRepas = ANumeroInternetRepas;
  });
  return nullptr;
}
IPtr<IResultat> TServiceInternetRelationRepasAliment::AjouterTableauRelationAlimentAuRepas(
    const TCardinalDynArray& ATableauInternetAliments, uint32_t ANumeroInternetRepas,
    TypeOptionOperationTableau AOption) {
  return TableauStandard(TypeOperationTableau::Creation, ATableauInternetAliments, AOption, [&](uint32_t aliment) {
    uint32_t cree = 0;
    return AjouterRelationAlimentAuRepas(aliment, ANumeroInternetRepas, cree);
  });
}
IPtr<IResultat> TServiceInternetRelationRepasAliment::Supprimer(uint32_t ANumeroInternetRelationRepasAliment) {
  SupprimerStandard(ANumeroInternetRelationRepasAliment);
  return nullptr;
}
// --- events -------------------------------------------------------------------------------------------

IPtr<IResultat> TServiceInternetEvenement::CreerSurModele(TypeInternetEvenement& AInternetEvenement,
                                                          uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AInternetEvenement);
  return nullptr;
}
IPtr<IResultat> TServiceInternetEvenement::Creer(const std::string& ATitre, TDateTime ADateDeDebut,
                                                 TDateTime ADateDeFin, TDateTime AHeureDeDebut, TDateTime AHeureDeFin,
                                                 bool ASansHoraire, TColor ACouleur, const std::string& ACommentaire,
                                                 TypeListeInternetPublics AListePublics, bool APublie,
                                                 TypeGenreInternetEvenement AGenre, uint32_t AIdentZYVSession,
                                                 uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeInternetEvenement& a) {
    a.Titre = ATitre;
    a.DateDeDebut = ADateDeDebut;
    a.DateDeFin = ADateDeFin;
    a.HeureDeDebut = AHeureDeDebut;
    a.HeureDeFin = AHeureDeFin;
    a.SansHoraire = ASansHoraire;
    a.Couleur = ACouleur;
    a.Commentaire = ACommentaire;
    a.ListePublics = AListePublics;
    a.Publie = APublie;
    a.Genre = AGenre;
    a.IdentZYVSession = AIdentZYVSession;
  });
  return nullptr;
}

#define NV_MODIFIER_EVENEMENT(Methode, Champ, Type)                                                     \
  IPtr<IResultat> TServiceInternetEvenement::Methode(uint32_t ANumeroInternetEvenement, Type AValeur) { \
    ModifierStandard(ANumeroInternetEvenement, [&](TypeInternetEvenement& a) { a.Champ = AValeur; });   \
    return nullptr;                                                                                     \
  }
NV_MODIFIER_EVENEMENT(ModifierTitre, Titre, const std::string&)
NV_MODIFIER_EVENEMENT(ModifierDateDeDebut, DateDeDebut, TDateTime)
NV_MODIFIER_EVENEMENT(ModifierDateDeFin, DateDeFin, TDateTime)
NV_MODIFIER_EVENEMENT(ModifierHeureDeDebut, HeureDeDebut, TDateTime)
NV_MODIFIER_EVENEMENT(ModifierHeureDeFin, HeureDeFin, TDateTime)
NV_MODIFIER_EVENEMENT(ModifierSansHoraire, SansHoraire, bool)
NV_MODIFIER_EVENEMENT(ModifierCouleur, Couleur, TColor)
NV_MODIFIER_EVENEMENT(ModifierCommentaire, Commentaire, const std::string&)
NV_MODIFIER_EVENEMENT(ModifierListePublics, ListePublics, TypeListeInternetPublics)
NV_MODIFIER_EVENEMENT(ModifierPublie, Publie, bool)
#undef NV_MODIFIER_EVENEMENT

IPtr<IResultat> TServiceInternetEvenement::Supprimer(uint32_t ANumeroInternetEvenement) {
  SupprimerStandard(ANumeroInternetEvenement);
  return nullptr;
}
// --- answer lists -------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceInternetEnumere::Cascades[1] = {
    {"each answer of the list deleted through IServiceInternetListeReponse",
     [](TBaseXiDrv& b, uint32_t n) { return b.FInternetListeReponse->NumerosArticlesDEnumereNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& reponses) {
       IPtr<IServiceInternetListeReponse> service;
       GetService(l, service);
       for (uint32_t reponse : reponses) service->Supprimer(reponse);
     }}};

IPtr<IResultat> TServiceInternetEnumere::CreerSurModele(TypeInternetEnumere& AInternetEnumere, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AInternetEnumere);
  return nullptr;
}
IPtr<IResultat> TServiceInternetEnumere::Creer(const std::string& ANom, bool AChoixMultiple, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeInternetEnumere& a) {
    a.Nom = ANom;
    a.ChoixMultiple = AChoixMultiple;
  });
  return nullptr;
}
IPtr<IResultat> TServiceInternetEnumere::ModifierNom(uint32_t ANumeroInternetEnumere, const std::string& ANom) {
  ModifierStandard(ANumeroInternetEnumere, [&](TypeInternetEnumere& a) { a.Nom = ANom; });
  return nullptr;
}
IPtr<IResultat> TServiceInternetEnumere::ModifierChoixMultiple(uint32_t ANumeroInternetEnumere, bool AChoixMultiple) {
  ModifierStandard(ANumeroInternetEnumere, [&](TypeInternetEnumere& a) { a.ChoixMultiple = AChoixMultiple; });
  return nullptr;
}
IPtr<IResultat> TServiceInternetEnumere::Supprimer(uint32_t ANumeroInternetEnumere) {
  SupprimerStandard(ANumeroInternetEnumere);
  return nullptr;
}

// --- answers ------------------------------------------------------------------------------------------

IPtr<IResultat> TServiceInternetListeReponse::CreerSurModele(TypeInternetListeReponse& AInternetListeReponse,
                                                             uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AInternetListeReponse);
  return nullptr;
}
IPtr<IResultat> TServiceInternetListeReponse::Creer(uint32_t ANumeroEnumere, uint32_t ARangAffiche,
                                                    const std::string& ATexte, uint32_t& ANumeroCree) {
  TXi::VerifierReference(FBaseXiDRV->FInternetEnumere, ANumeroEnumere, false);
  ANumeroCree = CreerStandard([&](TypeInternetListeReponse& a) {
    a.NumeroEnumere = ANumeroEnumere;
    a.RangAffiche = ARangAffiche;
    a.Texte = ATexte;
  });
  return nullptr;
}
IPtr<IResultat> TServiceInternetListeReponse::ModifierInternetNumeroEnumere(uint32_t ANumeroInternetListeReponse,
                                                                            uint32_t ANumeroEnumere) {
  TXi::VerifierReference(FBaseXiDRV->FInternetEnumere, ANumeroEnumere, false);
  ModifierStandard(ANumeroInternetListeReponse, [&](TypeInternetListeReponse& a) { a.NumeroEnumere = ANumeroEnumere; });
  return nullptr;
}
IPtr<IResultat> TServiceInternetListeReponse::ModifierRangAffiche(uint32_t ANumeroInternetListeReponse,
                                                                  uint32_t ARangAffiche) {
  ModifierStandard(ANumeroInternetListeReponse, [&](TypeInternetListeReponse& a) { a.RangAffiche = ARangAffiche; });
  return nullptr;
}
IPtr<IResultat> TServiceInternetListeReponse::ModifierTexte(uint32_t ANumeroInternetListeReponse,
                                                            const std::string& ATexte) {
  ModifierStandard(ANumeroInternetListeReponse, [&](TypeInternetListeReponse& a) { a.Texte = ATexte; });
  return nullptr;
}
IPtr<IResultat> TServiceInternetListeReponse::Supprimer(uint32_t ANumeroInternetListeReponse) {
  SupprimerStandard(ANumeroInternetListeReponse);
  return nullptr;
}

}  // namespace nv
