// The display strings of establishments and of the base's own schools.
#include "model/params/requetes_visu_etablissement.h"

#include <span>

namespace nv {

// Builds the texts that name a school, from its own row and from the address parts that
// InfosAdresse returns. The row lookup comes first and settles whether the number exists; the
// address is asked for only afterwards, and only by the forms that show a place or department. The
// methods for the base's own schools take a number from a different table, and reach the school's
// name through TryGetEtablissement.
std::string TRequetesVisuEtablissement::StrNomSimple(uint32_t ANumero) const {
  const auto* etablissement = FXiEtablissement->GetArticle(ANumero);
  return etablissement ? etablissement->FContenu.Nom : std::string();
}

std::string TRequetesVisuEtablissement::StrNomEtCodeDepartement(uint32_t ANumero) const {
  const auto* etablissement = FXiEtablissement->GetArticle(ANumero);
  if (!etablissement) return {};
  const TypeInfosAdresse adresse = FRequetesEtablissement->InfosAdresse(ANumero);
  // The name is copied, so the code is appended to the copy and the stored row keeps its name.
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
  // The row serves only as an existence test: without it, a number designating nothing would still
  // give the parentheses.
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
  // The acronym has no switch, unlike the code and the town. With code "X1", acronym "LP", name
  // "Voltaire" and town "Lyon", both switches on give "X1 - LP Voltaire - Lyon", both off "LP
  // Voltaire".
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
  // The local record is read only when the call returns true, so a failed lookup cannot show its
  // default content.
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

}  // namespace nv
