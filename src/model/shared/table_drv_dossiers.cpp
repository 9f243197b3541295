// Generated part and rules of the case-file catalogue tables.
#include "model/shared/table_drv_dossiers.h"

#include "model/shared/recherche_sans_accents.h"

namespace nv {

NV_TABLE_DEFINITIONS(ActeurDossier)
NV_TABLE_DEFINITIONS(LieuDossier)
NV_TABLE_DEFINITIONS(ObjetDossier)

uint32_t TXiActeurDossier::TrouverNumeroDeNom(const std::string& ANom, bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeNom(ANom);
  return TRechercheSansAccents<TypeActeurDossier>(FIndexParNom).Texte(&TypeActeurDossier::Nom, ANom).Trouver();
}

void TXiObjetDossier::InitialiserArticle(TypeObjetDossier& AArticle) {
  ViderArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationObjetDossier::OCOD_Utilisateur;
  AArticle.Couleur = CouleurParDefaut;
}

uint32_t TXiObjetDossier::TrouverNumeroDeGenreEtLibelle(TypeGenreCategorieDossier AGenreCategorieDossier,
                                                        const std::string& ALibelle, bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeGenreCategorieDossierEtLibelle(AGenreCategorieDossier, ALibelle);
  return TRechercheSansAccents<TypeObjetDossier>(FIndexParGenreCategorieDossierEtLibelle)
      .Valeur(&TypeObjetDossier::GenreCategorieDossier, AGenreCategorieDossier)
      .Texte(&TypeObjetDossier::Libelle, ALibelle)
      .Trouver();
}

void TXiObjetDossier::SetNumeroEnvoiCourrierStage(uint32_t ANumero) {
  AvantChangementEtatPropre();
  FNumeroEnvoiCourrierStage = ANumero;
}

bool TXiObjetDossier::EstModifiable(uint32_t ANumero) {
  return !EstEnvoiCourrierStage(ANumero) && TXiObjetDossier_Base::EstModifiable(ANumero);
}

bool TXiObjetDossier::EstSupprimable(uint32_t ANumero) {
  return !EstEnvoiCourrierStage(ANumero) && TXiObjetDossier_Base::EstSupprimable(ANumero);
}

void TXiObjetDossier::Vider() {
  TAvecIndexOrigineCreation<TXiObjetDossier_Base>::Vider();
  FNumeroEnvoiCourrierStage = 0;
}

void TXiObjetDossier::SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const {
  TAvecIndexOrigineCreation<TXiObjetDossier_Base>::SauverEtatPropre(ARestaurations);
  auto* table = const_cast<TXiObjetDossier*>(this);
  ARestaurations.push_back([table, numero = FNumeroEnvoiCourrierStage] { table->FNumeroEnvoiCourrierStage = numero; });
}

}  // namespace nv
