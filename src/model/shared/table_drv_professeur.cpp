// Generated part and rules of the teachers table.
#include "model/shared/table_drv_professeur.h"

#include "core/textes_traduits.h"
#include "model/shared/recherche_sans_accents.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_modalites_professeur.h"

namespace nv {

// Sets the defaults of a new teacher and answers look-ups by number or by name. Defaults come from
// the resource parameters and from the status, subject and rights tables, so those tables must
// know their reserved numbers before a teacher is initialised. The boolean and subject queries go
// through GetArticle and tolerate an unknown number, whereas the address query goes through Get
// and does not.
NV_TABLE_DEFINITIONS(Professeur)

namespace {

const TChaineRessource& GNomProfesseurNonDesigne =
    DeclarerChaineRessource("TableDrv_Professeur", "NomProfesseurNonDesigne", "- Non encore désigné -");

}  // namespace

std::string TXiProfesseur::NomProfesseurNonDesigne() { return ChargerChaineRessource(GNomProfesseurNonDesigne); }

void TXiProfesseur::InitialiserArticle(TypeProfesseur& AArticle) {
  // Must come first, since emptying the record later would erase the defaults. References not set
  // below, such as NumeroContraintes and the logins declared NullInterdit, remain for the caller
  // to fill.
  ViderArticle(AArticle);
  AArticle.NombreDoccurences = 1;
  AArticle.QuotiteService =
      FParametresRessources ? FParametresRessources->GetQuotiteProfesseurParDefaut() : TypeDuree::Create(0);
  AArticle.MaxHeuresServices = TypeDuree::Create(1.0 / TypeDuree::UnitesHeures);
  AArticle.NumeroStatut = FTableStatut->NumeroArticleStatutDefinitif();
  AArticle.NumeroMatierePref = FTableMatiere->NumeroArticleVide();
  AArticle.NumeroAutorisation = FTableAutorisationProfesseur->NumeroProfil1();
  AArticle.Support = TypeSupport::Principal;
  AArticle.DestinataireInfosGenerales = true;
}

bool TXiProfesseur::EstUnGroupeDeProfs(uint32_t ANumero) const {
  const TArticleXi<TypeProfesseur>* article = GetArticle(ANumero);
  // A count of 0 or 1 is not a group; 2 is.
  return article && article->FContenu.NombreDoccurences > 1;
}

TypeCoordonnees TXiProfesseur::GetCoordonnees(uint32_t ANumero) {
  const TypeProfesseur professeur = Get(ANumero);
  TypeCoordonnees coordonnees;
  // A teacher without an address still yields a usable record, but nothing is added to the address
  // table.
  if (!FTableCoordonnees->TryGet(professeur.NumeroCoordonnees, coordonnees))
    FTableCoordonnees->InitialiserArticle(coordonnees);
  return coordonnees;
}

uint32_t TXiProfesseur::TrouverNumeroDeNomEtPrenom(const std::string& ANom, const std::string& APrenom,
                                                   bool AAuxAccentsPre) {
  // Cutting mirrors the stored fields: a 35-character surname is searched by its first 30.
  if (!AAuxAccentsPre) return NumeroArticleDeNomEtPrenom(TypeChaineCourte30(ANom), TypeChaineCourte16(APrenom));
  // Nothing is cut here, so that same 35-character surname cannot equal a stored one.
  return TRechercheSansAccents<TypeProfesseur>(FIndexParNomEtPrenom)
      .Texte(&TypeProfesseur::Nom, ANom)
      .Texte(&TypeProfesseur::Prenom, APrenom)
      .SansRogner()
      .Trouver();
}

bool TXiProfesseur::LeProfesseurNumeroEstUnRemplacantPotentiel(uint32_t ANumeroProfesseur) const {
  const TArticleXi<TypeProfesseur>* article = GetArticle(ANumeroProfesseur);
  return article && article->FContenu.RemplacantPotentiel;
}

uint32_t TXiProfesseur::NumeroMatierePrefDeProfesseurNumero(uint32_t ANumeroProfesseur) const {
  const TArticleXi<TypeProfesseur>* article = GetArticle(ANumeroProfesseur);
  return article ? article->FContenu.NumeroMatierePref : 0;
}

}  // namespace nv
