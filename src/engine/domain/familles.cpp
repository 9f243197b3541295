// Families, sub-families, the families the colours follow, the default sub-family table and council-session
// look-ups.
#include "engine/domain/familles.h"

#include <array>
#include <cstdio>

#include "core/date_heure.h"
#include "engine/domain/acces_articles.h"
#include "engine/domain/parcours_articles.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_famille.h"

namespace nv {

namespace {

// The number of the article of rank ARang among those the walk from AIter keeps; 0 when there are fewer.
template <class T, class FGarder>
uint32_t NumeroDuRang(TypeIter<T> AIter, uint32_t ARang, FGarder AGarder) {
  uint32_t rang = ARang == 0 ? 1 : ARang;
  while (AIter.Suivant()) {
    if (!AGarder(AIter.FArticle->FContenu)) return 0;
    if (--rang == 0) return AIter.Numero();
  }
  return 0;
}

// The first family (name order) of the genre; 0 when none.
uint32_t PremiereFamilleDuGenre(TBaseXiZYV& ABase, TypeGenreFamille AGenre) {
  if (AGenre == TypeGenreFamille::FamAucun || !ABase.FFamille) return 0;
  TypeFamille masque{};
  masque.GenreFamille = AGenre;
  return NumeroDuRang(ABase.FFamille->FIndexParGenreEtNom->InitSearch(masque, 1), 1,
                      [&](const TypeFamille& f) { return f.GenreFamille == AGenre; });
}

// The first sub-family (name order) of the first family (name order) of the genre; 0 when none.
uint32_t PremiereSousFamilleDuGenre(TBaseXiZYV& ABase, TypeGenreFamille AGenre) {
  if (!ABase.FSousFamille) return 0;
  const uint32_t famille = PremiereFamilleDuGenre(ABase, AGenre);
  if (famille == 0) return 0;
  TypeSousFamille sous{};
  sous.NumeroFamille = famille;
  return NumeroDuRang(ABase.FSousFamille->FIndexParFamilleEtNom->InitSearch(sous, 1), 1,
                      [&](const TypeSousFamille& s) { return s.NumeroFamille == famille; });
}

}  // namespace

// --- Families and sub-families ---

bool AccederFamilleDuGenre(TBaseXiZYV& ABase, uint32_t ARang, TypeGenreFamille AGenre) {
  if (AGenre == TypeGenreFamille::FamAucun || !ABase.FFamille) return false;
  TypeFamille masque{};
  masque.GenreFamille = AGenre;
  const uint32_t numero = NumeroDuRang(ABase.FFamille->FIndexParGenreEtNom->InitSearch(masque, 1), ARang,
                                       [&](const TypeFamille& f) { return f.GenreFamille == AGenre; });
  return Positionner(*ABase.FFamille, numero);
}

bool AccederSousFamilleDeFamille(TBaseXiZYV& ABase, uint32_t ARang, uint32_t ANumeroFamille) {
  if (!ABase.FSousFamille) return false;
  TypeSousFamille masque{};
  masque.NumeroFamille = ANumeroFamille;
  const uint32_t numero = NumeroDuRang(ABase.FSousFamille->FIndexParFamilleEtNom->InitSearch(masque, 1), ARang,
                                       [&](const TypeSousFamille& s) { return s.NumeroFamille == ANumeroFamille; });
  return Positionner(*ABase.FSousFamille, numero);
}

std::string StrNomSousFamilleCourante(TBaseXiZYV& ABase) {
  const auto* article = Courant(ABase.FSousFamille);
  return article ? std::string(article->FContenu.Nom) : std::string();
}

std::string StrNomSousFamille(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* article = Article(ABase.FSousFamille, ANumero);
  return article ? std::string(article->FContenu.Nom) : std::string();
}

// --- The families the colours follow ---

namespace {
namespace familles_couleurs {
// The chosen family of each genre; 0: the genre's first.
std::array<uint32_t, 8> GFamilles{};
}  // namespace familles_couleurs
}  // namespace

uint32_t FamilleDesCouleurs(TBaseXiZYV& ABase, TypeGenreFamille AGenre) {
  const auto rang = static_cast<size_t>(AGenre);
  if (rang >= familles_couleurs::GFamilles.size() || !ABase.FFamille) return 0;
  const uint32_t choisie = familles_couleurs::GFamilles[rang];
  const auto* famille = choisie != 0 ? ABase.FFamille->Contenu(choisie) : nullptr;
  if (famille && famille->GenreFamille == AGenre) return choisie;
  return PremiereFamilleDuGenre(ABase, AGenre);
}

void DefinirFamilleDesCouleurs(TypeGenreFamille AGenre, uint32_t ANumeroFamille) {
  const auto rang = static_cast<size_t>(AGenre);
  if (rang < familles_couleurs::GFamilles.size()) familles_couleurs::GFamilles[rang] = ANumeroFamille;
}

uint32_t SousFamilleDElementDansFamille(TBaseXiZYV& ABase, uint32_t ANumeroFamille, uint32_t ANumeroElement) {
  if (!ABase.FRelationFamille || ANumeroFamille == 0) return 0;
  const auto* relation = ABase.FRelationFamille->Contenu(
      ABase.FRelationFamille->NumeroRelationFamilleParFamilleEtElement(ANumeroFamille, ANumeroElement));
  return relation ? relation->NumeroSousFamille : 0;
}

std::string StrSousFamilleDesCouleurs(TBaseXiZYV& ABase, TypeGenreFamille AGenre, uint32_t ANumeroElement) {
  const uint32_t sousFamille = SousFamilleDElementDansFamille(ABase, FamilleDesCouleurs(ABase, AGenre), ANumeroElement);
  return sousFamille != 0 ? StrNomSousFamille(ABase, sousFamille) : std::string();
}

// --- Default sub-families ---

TypeGenreFamille GenreFamilleDeColonne(uint32_t AColonne) {
  using F = TypeGenreFamille;
  switch (AColonne) {
    case 1: return F::FamMatiere;
    case 2: return F::FamProfesseur;
    case 3: return F::FamClasse;
    case 4: return F::FamEleve;
    case 5: return F::FamGroupe;
    case 6: return F::FamSalle;
    case 7: return F::FamCours;
    default: return F::FamAucun;
  }
}

TSousFamillesParDefaut& SousFamillesParDefaut(TBaseXiZYV& ABase) {
  return *ABase.ObjetsTransactionnels().Singleton<TSousFamillesParDefaut>();
}

void InitialiserSousFamillesParDefaut(TBaseXiZYV* ABase) {
  if (!ABase || !ABase->FFamille) return;
  TSousFamillesParDefaut::TypeTable table{};
  std::array<uint32_t, ColonnesSousFamillesParDefaut> ligne{};
  for (uint32_t colonne = 0; colonne < ColonnesSousFamillesParDefaut; ++colonne)
    ligne[colonne] = PremiereSousFamilleDuGenre(*ABase, GenreFamilleDeColonne(colonne));
  table.fill(ligne);
  SousFamillesParDefaut(*ABase).Remplir(table);
}

// --- Council sessions ---

std::string StrHoraireSessionCourante(TBaseXiZYV& ABase, const std::string& ASeparateur) {
  const auto* article = Courant(ABase.FHoraireSession);
  if (!article || article->FContenu.Horaire == 0) return {};
  int heure = 0, minute = 0, seconde = 0, milli = 0;
  DecoderHeure(article->FContenu.Horaire, heure, minute, seconde, milli);
  char texte[8];
  std::snprintf(texte, sizeof texte, "%02d", heure);
  std::string resultat = texte;
  std::snprintf(texte, sizeof texte, "%02d", minute);
  return resultat + ASeparateur + texte;
}

TypeDuree DureePlaceSession(TBaseXiZYV& ABase) {
  const auto* session = Courant(ABase.FSessionConseil);
  if (!session || session->FContenu.PlacesParSequence == 0 || !ABase.FParametresGrille) return TypeDuree::Nulle();
  return TypeDuree::Create(ABase.FParametresGrille->DureeSequence().EnJours() / session->FContenu.PlacesParSequence);
}

bool ParcoursSessionsDeLaPeriodeNotation(TBaseXiZYV& ABase, uint32_t ANumeroPeriodeNotation,
                                         const TRoutineSession& ARoutine, void* AParametre) {
  if (!ABase.FSessionConseil || !ARoutine) return false;
  TXiSessionConseil& sessions = *ABase.FSessionConseil;
  // The table's order: its current index, else the numbers (creation order).
  TCardinalDynArray numeros;
  if (TIndexXi* index = sessions.IndexCourant()) {
    ListeCardinal liste;
    index->ListeArticles(liste);
    for (int32_t i = 0; i < liste.Count(); ++i) numeros.push_back(liste.GetItem(i));
  } else {
    for (uint32_t numero : sessions) numeros.push_back(numero);
  }
  TSauvegardeCourants sauvegarde{&sessions};
  bool resultat = false;
  for (uint32_t numero : numeros) {
    const auto* session = sessions.GetArticle(numero);
    if (!session || session->FContenu.NumeroPeriodeNotation != ANumeroPeriodeNotation) continue;
    sessions.AccederParNumero(numero);
    resultat = ARoutine(AParametre);
    if (resultat) return true;
  }
  return resultat;
}

bool AjouterSessionCourante(TBaseXiZYV& ABase, void* AParametre) {
  if (AParametre && ABase.FSessionConseil)
    static_cast<TCardinalDynArray*>(AParametre)->push_back(ABase.FSessionConseil->NumArticleCourant());
  return false;
}

}  // namespace nv
