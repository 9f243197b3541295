// Storage of the civilities, the file actors, the guidance opinions and the half-board controls: the
// codecs made from the declarations and the origins the older layouts give back from a name.
#include "storage/shared/net_table_drv_civilite.h"

#include "core/chaines.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_orientation.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

// Gives older civilities and actors the creation origin their layouts lacked, and makes sure the
// predefined or example articles exist. The decoding hooks derive the origin from the stored name.
// The managers then describe each expected article as a set of callbacks (search, mark, create)
// and hand it to TrouverOuCreer, which decides which of them to run. Changes go through the
// table's service, except the renaming of the couple's civility, which writes to the table
// directly.
TypeOrigineCreationActeurDossier OrigineActeurDossierDeNom(const std::string& ANom) {
  using O = TypeOrigineCreationActeurDossier;
  static constexpr struct {
    const char* Nom;
    O Origine;
  } exemples[] = {{"L'élève", O::OCAD_Expl_LEleve},
                  {"Un professeur", O::OCAD_Expl_UnProfesseur},
                  {"Un autre élève", O::OCAD_Expl_UnAutreEleve}};
  // Blanks are dropped for the comparison only: " un professeur " is recognised as
  // OCAD_Expl_UnProfesseur, while NomAncien stores the name as it was read.
  const std::string_view nom = Rogner(ANom);
  for (const auto& e : exemples)
    if (ComparerChainesSelonLocale(nom, e.Nom, TypeComparaisonLocale::IgnorerCasse) == 0) return e.Origine;
  return O::OCAD_Utilisateur;
}

void TReglesNetCivilite::NomTBX(stockage::TContexteCodec&, const std::string& ANom, TypeCivilite& AArticle) {
  AArticle.Nom = ANom;
  // The product constant is the only difference from NomZYV: the same name is looked up according
  // to the product that wrote the base.
  AArticle.OrigineCreation = TXiCivilite::RechercherOrigineCreationCiviliteAvantDravon(ANom, PNV_TAMBRIX);
}

void TReglesNetCivilite::NomZYV(stockage::TContexteCodec&, const std::string& ANom, TypeCivilite& AArticle) {
  AArticle.Nom = ANom;
  AArticle.OrigineCreation = TXiCivilite::RechercherOrigineCreationCiviliteAvantDravon(ANom, PNV_ZYV);
}

void TReglesNetActeurDossier::NomAncien(stockage::TContexteCodec&, const std::string& ANom,
                                        TypeActeurDossier& AArticle) {
  AArticle.Nom = ANom;
  AArticle.OrigineCreation = OrigineActeurDossierDeNom(ANom);
}

void TGestionnaireArticlesInitiauxCivilite::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiCivilite* civilites = FBaseXiDrv->FCivilite;
  if (!civilites) return;
  using O = TypeOrigineCreationCivilite;
  // Fetched on each call, so the service is requested only when an article has to be marked or
  // created.
  const auto service = [&] {
    IPtr<IServiceCivilite> s;
    GetService(FBaseXiDrv->ListeProxies(), s);
    return s;
  };
  for (O origine : {O::OCC_Pre_Monsieur, O::OCC_Pre_Mademoiselle, O::OCC_Pre_Madame, O::OCC_Pre_MonsieurMadame}) {
    const std::string nom = NomInitialCivilite(origine);
    TLignePredefinie ligne;
    ligne.Nom = "CIVILITE (" + nom + ")";
    ligne.ParLibelle = [&] { return civilites->TrouverNumeroDeNom(nom, false); };
    ligne.MarquerOrigine = [&](uint32_t ANumero) { service()->ModifierOrigineCreation(ANumero, origine); };
    ligne.Creer = [&] {
      TypeCivilite modele;
      civilites->InitialiserArticle(modele);
      modele.OrigineCreation = origine;
      modele.Nom = nom;
      uint32_t numero = 0;
      service()->CreerSurModele(modele, numero);
      return numero;
    };
    // The origin is searched here rather than through ParOrigine, because an article already
    // carrying it needs the separate rename branch below, not just its number.
    uint32_t numero = civilites->NumeroArticleDOrigineCreationSaufUtilisateur(origine);
    if (numero == 0) {
      numero = TrouverOuCreer(ligne, AChercherSeulement);
    } else if (origine == O::OCC_Pre_MonsieurMadame && FZYVAvant16 && !AChercherSeulement) {
      // The rename runs in the guard of the find-or-create policy: a refusal is journalled, not raised.
      TLignePredefinie renommage;
      renommage.Nom = ligne.Nom;
      // Returns the number already known, so the policy treats the article as found by name and
      // calls MarquerOrigine, which here does the renaming. No Creer is needed since the number is
      // not 0.
      renommage.ParLibelle = [&] { return numero; };
      renommage.MarquerOrigine = [&](uint32_t ANumero) {
        // Works on the full stored article and changes its name alone, so its other fields are
        // written back as they were.
        TypeCivilite article = civilites->Get(ANumero);
        article.Nom = nom;
        civilites->ModifierCS(ANumero, article);
      };
      TrouverOuCreer(renommage, false);
    }
    // Runs for each origin in the loop's order, even when a search-only pass left the number at 0.
    civilites->AjouterPreExistants(numero);
  }
}

void TGestionnaireArticlesInitiauxActeurDossier::GererArticlesExemples(uint32_t ANombreArticlesInitiaux) {
  TXiActeurDossier* acteurs = FBaseXiDrv->FActeurDossier;
  // Examples are for an empty table only; one existing article is enough to leave the user's list
  // as it is.
  if (!acteurs || ANombreArticlesInitiaux != 0) return;
  using O = TypeOrigineCreationActeurDossier;
  static constexpr struct {
    O Origine;
    const char* Nom;
  } exemples[] = {{O::OCAD_Expl_LEleve, "L'élève"},
                  {O::OCAD_Expl_UnProfesseur, "Un professeur"},
                  {O::OCAD_Expl_UnAutreEleve, "Un autre élève"}};
  for (const auto& e : exemples) {
    // A fresh model per example, initialised by the table before the origin and name are set,
    // serves both creation and marking.
    TypeActeurDossier modele;
    acteurs->InitialiserArticle(modele);
    modele.OrigineCreation = e.Origine;
    modele.Nom = e.Nom;
    const auto service = [&] {
      IPtr<IServiceActeurDossier> s;
      GetService(FBaseXiDrv->ListeProxies(), s);
      return s;
    };
    TLignePredefinie ligne;
    ligne.Nom = std::string("ACTEURDOSSIER (") + e.Nom + ")";
    ligne.ParOrigine = [&] { return acteurs->NumeroArticleDOrigineCreationSaufUtilisateur(e.Origine); };
    ligne.ParLibelle = [&] { return acteurs->TrouverNumeroDeNom(e.Nom, false); };
    // Sends the whole model, not just the origin: an actor found by name also receives the model's
    // spelling and initial values.
    ligne.MarquerOrigine = [&](uint32_t ANumero) {
      TypeActeurDossier article = modele;
      service()->Modifier(ANumero, article);
    };
    ligne.Creer = [&] {
      TypeActeurDossier article = modele;
      uint32_t numero = 0;
      service()->Creer(article, numero);
      return numero;
    };
    TrouverOuCreer(ligne, false);
  }
}

// The count is ignored, so each label is checked even in a filled table. With no origin to go by,
// the label is the sole identity: an opinion the user renamed no longer matches, and the example
// is created again beside it.
void TGestionnaireArticlesInitiauxAvisOrientation::GererArticlesExemples(uint32_t) {
  TXiAvisOrientation* avis = FBaseXiDrv->FAvisOrientation;
  if (!avis) return;
  static constexpr const char* libelles[] = {"Très favorable", "Favorable",    "Doit faire ses preuves",
                                             "Réservé",        "Très réservé", "Défavorable"};
  for (const char* libelle : libelles) {
    TLignePredefinie ligne;
    ligne.Nom = std::string("AVISORIENTATION (") + libelle + ")";
    ligne.ParLibelle = [&] { return avis->NumeroArticleDeLibelle(libelle); };
    ligne.Creer = [&] {
      IPtr<IServiceAvisOrientation> service;
      GetService(FBaseXiDrv->ListeProxies(), service);
      uint32_t numero = 0;
      service->Creer(libelle, numero);
      return numero;
    };
    TrouverOuCreer(ligne, false);
  }
}

// Each name must have its NV_STOCKAGE_ list in the header. AvisOrientation and ControleDemiPension
// declare no rules there, hence no hooks above.
NV_STOCKAGE_DEFINITIONS(Civilite)
NV_STOCKAGE_DEFINITIONS(ActeurDossier)
NV_STOCKAGE_DEFINITIONS(AvisOrientation)
NV_STOCKAGE_DEFINITIONS(ControleDemiPension)

}  // namespace nv
