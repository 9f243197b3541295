// The display strings of establishments and of the base's own schools.
#include "model/params/requetes_visu_etablissement.h"

#include <span>

#include "model/shared/constructeurs_requetes.h"

namespace nv {

std::string TRequetesVisuEtablissement::StrNomSimple(uint32_t ANumero) const {
  const auto* etablissement = FXiEtablissement->GetArticle(ANumero);
  return etablissement ? etablissement->FContenu.Nom : std::string();
}

std::string TRequetesVisuEtablissement::StrNomEtCodeDepartement(uint32_t ANumero) const {
  const auto* etablissement = FXiEtablissement->GetArticle(ANumero);
  if (!etablissement) return {};
  const TypeInfosAdresse adresse = FRequetesEtablissement->InfosAdresse(ANumero);
  std::string resultat = etablissement->FContenu.Nom;
  if (!adresse.CodeDepartement.empty()) resultat += " (" + adresse.CodeDepartement + ")";
  return resultat;
}

std::string TRequetesVisuEtablissement::StrDepartementNomEtVille(uint32_t ANumero) const {
  const auto* etablissement = FXiEtablissement->GetArticle(ANumero);
  if (!etablissement) return {};
  const TypeInfosAdresse adresse = FRequetesEtablissement->InfosAdresse(ANumero);
  std::string resultat = adresse.CodeDepartement + "-" + etablissement->FContenu.Nom;
  if (!adresse.Ville.empty()) resultat += " (" + adresse.Ville + ")";
  return resultat;
}

std::string TRequetesVisuEtablissement::StrVilleEtDepartement(uint32_t ANumero) const {
  if (!FXiEtablissement->GetArticle(ANumero)) return {};
  const TypeInfosAdresse adresse = FRequetesEtablissement->InfosAdresse(ANumero);
  return adresse.Ville + "(" + adresse.CodeDepartement + ")";
}

std::string TRequetesVisuEtablissement::StrNomFormate(uint32_t ANumero, bool AAvecCode, bool AAvecLieu) const {
  const auto* etablissement = FXiEtablissement->GetArticle(ANumero);
  if (!etablissement) return {};
  const TypeEtablissement& e = etablissement->FContenu;
  std::string resultat;
  if (AAvecCode && !e.NumeroRNE.empty()) resultat += e.NumeroRNE + " - ";
  if (!e.Sigle.empty()) resultat += e.Sigle + " ";
  resultat += e.Nom;
  if (AAvecLieu) {
    const std::string ville = FRequetesEtablissement->InfosAdresse(ANumero).Ville;
    if (!ville.empty()) resultat += " - " + ville;
  }
  return resultat;
}

std::string TRequetesVisuEtablissementBase::StrNom(uint32_t ANumero) const {
  TypeEtablissement etablissement;
  return FRequetesEtablissementBase->TryGetEtablissement(ANumero, etablissement) ? etablissement.Nom : std::string();
}
std::string TRequetesVisuEtablissementBase::StrNumeroHebergement(uint32_t ANumero) const {
  const auto* etablissement = FXiEtablissementBase->GetArticle(ANumero);
  return etablissement ? etablissement->FContenu.NumeroHebergement : std::string();
}
std::string TRequetesVisuEtablissementBase::StrCheminExportSocleEnt(uint32_t ANumero) const {
  const auto* etablissement = FXiEtablissementBase->GetArticle(ANumero);
  return etablissement ? etablissement->FContenu.CheminExportationSocleEnt : std::string();
}

namespace {
// The shared base creates these display strings by class name: the establishments and their queries;
// then the base establishments, the establishments, both establishment queries and the establishments'
// display strings.
[[maybe_unused]] const bool GConstructeursRequetesVisuEtablissementEnregistres =
    (TConstructeursRequetes::Enregistrer("TRequetesVisuEtablissement",
                                         [](std::span<const TArgumentConstruction> A) -> TRequetesXi* {
                                           if (A.size() != 2) return nullptr;
                                           auto* etablissements = A[0].Vers<TXiEtablissement>();
                                           auto* requetes = A[1].Vers<TRequetesEtablissement>();
                                           if (!etablissements || !requetes) return nullptr;
                                           return Creer<TRequetesVisuEtablissement>(etablissements, requetes);
                                         }),
     TConstructeursRequetes::Enregistrer("TRequetesVisuEtablissementBase",
                                         [](std::span<const TArgumentConstruction> A) -> TRequetesXi* {
                                           if (A.size() != 5) return nullptr;
                                           auto* bases = A[0].Vers<TXiEtablissementBase>();
                                           auto* etablissements = A[1].Vers<TXiEtablissement>();
                                           auto* requetes = A[2].Vers<TRequetesEtablissement>();
                                           auto* requetesBase = A[3].Vers<TRequetesEtablissementBase>();
                                           auto* visu = A[4].Vers<TRequetesVisuEtablissement>();
                                           if (!bases || !etablissements || !requetes || !requetesBase || !visu)
                                             return nullptr;
                                           return Creer<TRequetesVisuEtablissementBase>(bases, etablissements, requetes,
                                                                                        requetesBase, visu);
                                         }),
     true);
}  // namespace

}  // namespace nv
