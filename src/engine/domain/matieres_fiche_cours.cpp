// Subjects and the course editing sheet.
#include "engine/domain/matieres_fiche_cours.h"

#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"

namespace nv {

namespace {

const TypeMatiere* Matiere(TBaseXiZYV& ABase, uint32_t ANumero) {
  return ABase.FMatiere ? ABase.FMatiere->Contenu(ANumero) : nullptr;
}

// The subject found on the label-then-code key, whatever its exact case; 0 when none.
uint32_t NumeroDeLibelleEtCode(TBaseXiZYV& ABase, const std::string& ALibelle, const std::string& ACode) {
  return ABase.FMatiere ? ABase.FMatiere->NumeroArticleDeLibelleEtCode(ALibelle, ACode) : 0;
}

}  // namespace

bool TMatiere::Existe(TBaseXiZYV& ABase, const std::string& ALibelle, const std::string& ACode, uint32_t& ANumMatiere) {
  ANumMatiere = 0;
  const uint32_t numero = NumeroDeLibelleEtCode(ABase, ALibelle, ACode);
  const TypeMatiere* matiere = Matiere(ABase, numero);
  if (matiere && matiere->Libelle == ALibelle && matiere->Code == ACode) ANumMatiere = numero;
  return ANumMatiere != 0;
}

std::string TMatiere::StrLibelle(TBaseXiZYV& ABase, uint32_t ANumero) {
  const TypeMatiere* matiere = Matiere(ABase, ANumero);
  return matiere ? matiere->Libelle : std::string();
}

std::string TMatiere::StrCode(TBaseXiZYV& ABase, uint32_t ANumero) {
  const TypeMatiere* matiere = Matiere(ABase, ANumero);
  return matiere ? matiere->Code : std::string();
}

void TMatiere::RemplirListeMatieres(TBaseXiZYV& ABase, TListeLignes& AListe) {
  if (!ABase.FMatiere) return;
  const uint32_t vide = ABase.FMatiere->NumeroArticleVide();
  for (uint32_t numero : ABase.FMatiere->FIndexParLibelleEtCode->NumerosArticles())
    if (numero != vide) AListe.push_back({ABase.FMatiere->GetArticle(numero)->FContenu.Libelle, numero});
}

bool AccederMatiereParCodeEtLibelle(TBaseXiZYV& ABase, const std::string& ACode, const std::string& ALibelle) {
  const uint32_t numero = NumeroDeLibelleEtCode(ABase, ALibelle, ACode);
  return numero != 0 && ABase.FMatiere->AccederParNumero(numero);
}

std::string StrCodeMatiereCourante(TBaseXiZYV& ABase) {
  return ABase.FMatiere ? TMatiere::StrCode(ABase, ABase.FMatiere->NumArticleCourant()) : std::string();
}

std::string StrCodeMatiereNumero(TBaseXiZYV& ABase, uint32_t ANumero) { return TMatiere::StrCode(ABase, ANumero); }

std::string StrLibelleMatiereNumero(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TMatiere::StrLibelle(ABase, ANumero);
}

uint32_t NumeroMatiereVide(TBaseXiZYV& ABase) { return ABase.FMatiere ? ABase.FMatiere->NumeroArticleVide() : 0; }

uint32_t NumeroClasseVide(TBaseXiZYV& ABase) { return ABase.FClasse ? ABase.FClasse->NumeroArticleVide() : 0; }

TypeGenreRessource GenreRessourceDeGenreRubrique(TypeGenreRubrique AGenre) {
  switch (AGenre) {
    case TypeGenreRubrique::RubMatiere:
    case TypeGenreRubrique::RubProfesseur: return TypeGenreRessource::Professeur;
    case TypeGenreRubrique::RubGroupe: return TypeGenreRessource::Groupe;
    case TypeGenreRubrique::RubClasse: return TypeGenreRessource::Classe;
    case TypeGenreRubrique::RubPartie: return TypeGenreRessource::PartieDivision;
    default: return TypeGenreRessource::Salle;
  }
}

TypeGenreRubrique GenreRubriqueDeGenreRessource(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur: return TypeGenreRubrique::RubProfesseur;
    case TypeGenreRessource::Groupe: return TypeGenreRubrique::RubGroupe;
    case TypeGenreRessource::Classe: return TypeGenreRubrique::RubClasse;
    case TypeGenreRessource::PartieDivision: return TypeGenreRubrique::RubPartie;
    default: return TypeGenreRubrique::RubSalle;
  }
}

}  // namespace nv
