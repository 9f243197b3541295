/*
 * Drives an STS-Web engine one record at a time, without any file: texts go in through the tag
 * associations of a record class and Convertir, and come out through GetValeurAttribut or as plain
 * field texts. Records are handled as transient articles, given the engine before a conversion and
 * released once stored or written. The statuses met on the way are reduced to their messages,
 * which pile up in Statuts; nothing here empties it between operations. The constructor builds the
 * tables, so the other methods can look them up at once.
 */
#include "exchange/national/support/moteur_sts_essai.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace nv::test {

TMoteurSTSEssai::TMoteurSTSEssai(TypeTraitementGEP AType) : E(AType) { E.ConstruireLesTables(); }

// A null status leaves no entry, so Statuts stays empty as long as nothing was reported.
void TMoteurSTSEssai::Garder(const IPtr<IErreurStatut>& AStatut) {
  if (AStatut) Statuts.push_back(AStatut->GetMessage());
}

uint32_t TMoteurSTSEssai::Lire(TypeArticle AType, const TBalises& ABalises, uint32_t AParent, TypeArticle ATypeParent) {
  TTableImportExport* table = T(AType);
  EXPECT_NE(table, nullptr) << GetNomTypeArticle(static_cast<int32_t>(AType));
  if (!table) return AucunArticle;
  TListeAssociationsIDChampNomBalise balises(E.SchemaImportExport(), E.TypeTraitement());
  TArticleImportExport::InitialiserLesAssociationsPourLaTable(table->ClasseArticle(), balises);
  // exact: the engine's tables hold records of the exchange.
  auto* article =
      static_cast<TArticleImportExport*>(TArticle::CreerTransitoire(table->ClasseArticle(), nullptr, AucunArticle));
  article->SetImportExport(&E);
  TArticleImportExport* parent = nullptr;
  if (AParent) {
    // exact: as above.
    parent = static_cast<TArticleImportExport*>(T(ATypeParent)->AccederParNumero(AParent, maTransitoire));
    article->SetArticleParent(parent);
  }
  for (const auto& [nom, texte] : ABalises) {
    const int32_t id = balises.GetIdChamp(nom);
    // The check does not stop the loop: Convertir is still called with the negative id.
    EXPECT_GE(id, 0) << nom;
    Garder(article->Convertir(id, texte));
  }
  // The link comes after the tags and before CreerArticle, so the stored record already holds what
  // the link sets.
  if (parent) Garder(article->LierArticleASonParent());
  const uint32_t numero = static_cast<uint32_t>(table->CreerArticle(article));
  // Cleared before the releases, so the article keeps no pointer to a parent released below.
  article->SetArticleParent(nullptr);
  article->LibererTransitoire();
  if (parent) parent->LibererTransitoire();
  return numero;
}

void TMoteurSTSEssai::Modifier(TypeArticle AType, uint32_t ANumero,
                               const std::vector<std::pair<int32_t, std::string>>& AValeurs) {
  // exact: as above.
  auto* article = static_cast<TArticleImportExport*>(T(AType)->AccederParNumero(ANumero, maTransitoire));
  article->SetImportExport(&E);
  for (const auto& [champ, texte] : AValeurs) Garder(article->Convertir(champ, texte));
  EXPECT_EQ(article->Modifier(nullptr), nullptr);
  article->LibererTransitoire();
}

TBalises TMoteurSTSEssai::Ecrire(TypeArticle AType, uint32_t ANumero) {
  TTableImportExport* table = T(AType);
  TListeAssociationsIDChampNomBalise balises(E.SchemaImportExport(), E.TypeTraitement());
  TArticleImportExport::InitialiserLesAssociationsPourLaTable(table->ClasseArticle(), balises);
  // exact: as above.
  auto* article = static_cast<TArticleImportExport*>(table->AccederParNumero(ANumero, maTransitoire));
  article->SetImportExport(&E);
  TBalises resultat;
  for (int32_t i = 0; i < balises.NombreDAssociations(); ++i) {
    const TAssociationIDChampNomBalise* b = balises.GetAssociation(i);
    std::string texte;
    const IPtr<IErreurStatut> statut = article->GetValeurAttribut(b->Id, texte);
    Garder(statut);
    // Warnings are kept and the writing goes on; after an error the tags gathered so far are still
    // returned.
    if (statut && statut->GetEstErreur()) break;
    IPtr<IErreurStatut> defaut;
    // An optional tag at its default value is left out; a mandatory one is written without that
    // test, and defaut then stays null.
    if (!b->BaliseObligatoire && article->EstValeurParDefautParNumeroChamp(b->Id, defaut)) continue;
    Garder(defaut);
    resultat.emplace_back(b->Nom, texte);
  }
  article->LibererTransitoire();
  return resultat;
}

std::string TMoteurSTSEssai::Champ(TypeArticle AType, uint32_t ANumero, int32_t AChamp) const {
  TArticle* a = T(AType)->AccederParNumero(ANumero, maTable);
  const std::string classe = a->GetChamps(AChamp)->ClassType().Nom;
  char texte[64];
  if (classe == "TChampCardinal") return std::to_string(a->GetChampCardinal(AChamp));
  if (classe == "TChampInteger") return std::to_string(a->GetChampInteger(AChamp));
  if (classe == "TChampBooleen") return a->GetChampBooleen(AChamp) ? "true" : "false";
  if (classe == "TChampString") return a->GetChampString(AChamp);
  if (classe == "TChampTDateTime") return TConversionImportExport::ConvertirDeDate(a->GetChampTDateTime(AChamp));
  if (classe == "TChampReal") {
    std::snprintf(texte, sizeof texte, "%g", a->GetChampReal(AChamp));
    return texte;
  }
  if (classe == "TChampDuree") {
    // %g drops useless decimals: 7 hours show as "7h".
    std::snprintf(texte, sizeof texte, "%gh", a->GetChampDuree(AChamp).EnReel(TypeDuree::UnitesHeures));
    return texte;
  }
  // An unhandled field class shows its name, so a comparison fails readably.
  return "?" + classe;
}

}  // namespace nv::test
