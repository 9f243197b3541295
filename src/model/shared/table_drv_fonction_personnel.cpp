// Generated part and rules of the staff functions table.
#include "model/shared/table_drv_fonction_personnel.h"

#include <iterator>

#include "core/textes_traduits.h"

namespace nv {

// Gives the staff functions their display names, their defaults and the protection of the
// predefined ones, and remembers the number of the teacher function. That number is a cache: it is
// filled on registration or on first request, checked against the live article at each request,
// and cleared by Vider. Changes made through Retenir announce themselves first, so that a rollback
// can put the old number back.
NV_TABLE_DEFINITIONS(FonctionPersonnel)

namespace {

// The display names, by ordinal.
const TChaineRessource* const GNomsOriginesFonctionPersonnel[] = {
    &DeclarerChaineRessource("Type_OrigineCreationFonctionPersonnel", "OCFP_Utilisateur", "Utilisateur"),
    &DeclarerChaineRessource("Type_OrigineCreationFonctionPersonnel", "OCFP_Professeur", "Professeur"),
    &DeclarerChaineRessource("Type_OrigineCreationFonctionPersonnel", "OCFP_AssistanteSociale", "Assistante sociale"),
    &DeclarerChaineRessource("Type_OrigineCreationFonctionPersonnel", "OCFP_Proviseur", "Proviseur"),
    &DeclarerChaineRessource("Type_OrigineCreationFonctionPersonnel", "OCFP_Surveillant", "Surveillant"),
    &DeclarerChaineRessource("Type_OrigineCreationFonctionPersonnel", "OCFP_CPE", "CPE"),
};
// The position is the ordinal of the kind, so entries must keep the order of the enumeration:
// FP_Autre, ordinal 4, reads the fifth name.
const TChaineRessource* const GNomsGenresFonctionPersonnel[] = {
    &DeclarerChaineRessource("Type_GenreFonctionPersonnel", "FP_Aucune", "Aucun"),
    &DeclarerChaineRessource("Type_GenreFonctionPersonnel", "FP_Direction", "Direction"),
    &DeclarerChaineRessource("Type_GenreFonctionPersonnel", "FP_VieScolaire", "Vie scolaire"),
    &DeclarerChaineRessource("Type_GenreFonctionPersonnel", "FP_Encadrement", "Encadrement"),
    &DeclarerChaineRessource("Type_GenreFonctionPersonnel", "FP_Autre", "Autre genre"),
};

// N is deduced from the array, so the bound follows its length: with six origin names, ordinal 5
// gives "CPE" and ordinal 6 an empty text.
template <size_t N>
std::string NomDeLOrdinal(const TChaineRessource* const (&ANoms)[N], size_t AOrdinal) {
  return AOrdinal < N ? ChargerChaineRessource(*ANoms[AOrdinal]) : std::string();
}

}  // namespace

std::string NomOrigineCreationFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine) {
  return NomDeLOrdinal(GNomsOriginesFonctionPersonnel, static_cast<size_t>(AOrigine));
}

std::string NomGenreFonctionPersonnel(TypeGenreFonctionPersonnel AGenre) {
  return NomDeLOrdinal(GNomsGenresFonctionPersonnel, static_cast<size_t>(AGenre));
}

void TXiFonctionPersonnel::InitialiserArticle(TypeFonctionPersonnel& AArticle) {
  ViderArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur;
  AArticle.GenreFonction = TypeGenreFonctionPersonnel::FP_Autre;
}

void TXiFonctionPersonnel::Vider() {
  TPolitiques::Vider();
  // Otherwise the number would outlive the article it designated.
  FNumeroFonctionProfesseur = 0;
}

void TXiFonctionPersonnel::AjouterPreExistants(uint32_t ANumero) {
  const TypeFonctionPersonnel fonction = Get(ANumero);  // raises before anything changes
  TPolitiques::AjouterPreExistants(ANumero);
  // Only the teacher origin is cached; the other predefined functions are just protected.
  if (fonction.OrigineCreation == TypeOrigineCreationFonctionPersonnel::OCFP_Professeur) Retenir(ANumero);
}

uint32_t TXiFonctionPersonnel::NumeroFonctionProfesseur() {
  if (!EstFonctionProfesseur(FNumeroFonctionProfesseur)) {
    const uint32_t numero =
        NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationFonctionPersonnel::OCFP_Professeur);
    // Writes only on a real change: with 0 remembered and none found, the state is left alone;
    // with 7 remembered but deleted and none found, 0 replaces it.
    if (numero != FNumeroFonctionProfesseur) Retenir(numero);
  }
  return FNumeroFonctionProfesseur;
}

std::string TXiFonctionPersonnel::StrNom(uint32_t ANumero) const {
  const TArticleXi<TypeFonctionPersonnel>* article = GetArticle(ANumero);
  return article ? article->FContenu.Nom.VersChaine() : std::string();
}

TypeGenreFonctionPersonnel TXiFonctionPersonnel::GetGenreFonction(uint32_t ANumero) const {
  const TArticleXi<TypeFonctionPersonnel>* article = GetArticle(ANumero);
  return article ? article->FContenu.GenreFonction : TypeGenreFonctionPersonnel::FP_Aucune;
}

// Reads the article afresh, so 0, a deleted number or a function of another origin all give false.
bool TXiFonctionPersonnel::EstFonctionProfesseur(uint32_t ANumero) const {
  const TArticleXi<TypeFonctionPersonnel>* article = GetArticle(ANumero);
  return article && article->FContenu.OrigineCreation == TypeOrigineCreationFonctionPersonnel::OCFP_Professeur;
}

// The announcement must come before the assignment, while the field still holds the value to
// restore.
void TXiFonctionPersonnel::Retenir(uint32_t ANumero) {
  AvantChangementEtatPropre();
  FNumeroFonctionProfesseur = ANumero;
}

// The number is captured by value, as it stands now, and written back when the closure runs. The
// const_cast is needed because this method is const while the restoration modifies the table,
// which must still exist by then.
void TXiFonctionPersonnel::SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const {
  TPolitiques::SauverEtatPropre(ARestaurations);
  auto* table = const_cast<TXiFonctionPersonnel*>(this);
  ARestaurations.push_back([table, numero = FNumeroFonctionProfesseur] { table->FNumeroFonctionProfesseur = numero; });
}

}  // namespace nv
