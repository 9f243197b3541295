/*
 * Turns kernel ordinals and sets of field numbers into trace text, holds the class record at the
 * root of the article classes, and gives the basic visitors their answers to a walk.
 */
#include "exchange/objectdb/types_noyau.h"

#include <array>

namespace nv {

namespace {

// The bound comes from the array's own size. With three names, 2 gives the last one, while 3 and
// -1 give "Inconnu".
template <size_t N>
std::string Identifiant(const std::array<const char*, N>& ANoms, int32_t AValeur) {
  return AValeur >= 0 && static_cast<size_t>(AValeur) < N ? ANoms[static_cast<size_t>(AValeur)] : "Inconnu";
}

}  // namespace

const TClasseArticle& ClasseArticleRacine() {
  // Built on the first call and kept for the whole run; ParentArticle recognises the root by this
  // single address.
  static const TClasseArticle classe("TArticle", &TObjetInterfacable::ClasseStatique(), nullptr, nullptr, nullptr,
                                     nullptr, nullptr);
  return classe;
}

const TClasseArticle* TClasseArticle::ParentArticle() const {
  // The root's Parent is the plain TClasse record of TObjetInterfacable, so casting it to
  // TClasseArticle would be invalid; the test stops the climb before that.
  return this == &ClasseArticleRacine() ? nullptr : static_cast<const TClasseArticle*>(Parent);
}

std::string TChaineType::StrEtatInstance(int32_t AValeur) {
  // The ordinal is the position in the list, here and in the functions below, so names must stay
  // in the order of their enum.
  return Identifiant(std::array{"EI_Valide", "EI_EnChargement", "EI_Detruite"}, AValeur);
}
std::string TChaineType::StrRegleUniciteIndex(int32_t AValeur) {
  return Identifiant(std::array{"ruiSansRegle", "ruiCleUnique", "ruiCleUniqueSiNonNulle"}, AValeur);
}
std::string TChaineType::StrDirectionTri(int32_t AValeur) {
  return Identifiant(std::array{"dtTriCroissant", "dtTriDecroissant"}, AValeur);
}
std::string TChaineType::StrDirection(int32_t AValeur) {
  return Identifiant(std::array{"dtAscendant", "dtDescendant"}, AValeur);
}
std::string TChaineType::StrResultatRecherche(int32_t AValeur) {
  return Identifiant(std::array{"rrExact", "rrSuivant", "rrPasTrouve"}, AValeur);
}
std::string TChaineType::StrRegleSuppression(int32_t AValeur) {
  return Identifiant(std::array{"RSR_Suppression", "RSR_SuppressionInterdite", "RSR_ValeurParDefaut"}, AValeur);
}

std::string TChaineType::StrNumerosChamp(const TypeEnsembleChamps& ANumeros) {
  std::string texte;
  int32_t longueur = 0;
  // Closes the run ending at ADernier, if one is open. For {3, 4, 9}, the gap at 5 closes a run of
  // length 2 ending at 4, whose start is 4 - 2 + 1 = 3, giving "3..4"; the gap at 10 adds ",9".
  auto fermer = [&](int32_t ADernier) {
    if (longueur == 0) return;
    if (!texte.empty()) texte += ",";
    if (longueur > 1) texte += std::to_string(ADernier - longueur + 1) + "..";
    texte += std::to_string(ADernier);
    longueur = 0;
  };
  for (int32_t j = 0; j < 256; ++j) {
    if (ANumeros.test(static_cast<size_t>(j)))
      ++longueur;
    else
      fermer(j - 1);
  }
  // A run reaching 255 meets no gap within the loop and is closed here.
  fermer(255);
  return "[" + texte + "]";
}

TCustomTraiterInstance::TCustomTraiterInstance() : TObjetTemporaire(false) { SetEstTemporaire(true); }

bool TCustomTraiterInstance::TraiterInstance(TObject*) { return false; }

// Answering false keeps the walk going, so the count covers every instance it meets.
bool TCompterInstances::TraiterInstance(TObject*) {
  ++FCompteur;
  return false;
}

// Pointers to the visited instances are dead after the walk; whatever still lists them must not
// use them.
bool TSupprimerInstances::TraiterInstance(TObject* AInstance) {
  if (AInstance) AInstance->Free();
  return false;
}

}  // namespace nv
