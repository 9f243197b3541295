// Generated part and rules of the levels and forecast classes.
#include "model/shared/table_drv_niveau.h"

#include "core/chaines.h"

namespace nv {

// Orders the levels for display, recognises them by label and keeps the numbers of the predefined
// ones in an array. AjouterNiveauPredefini fills that array; the rank lookup and the proposal from
// a class name read it, so they answer 0 until it is filled. The lower and upper secondary tests
// go through the label index instead.
NV_TABLE_DEFINITIONS(Niveau)
NV_TABLE_DEFINITIONS(ClassePrev)

// --- Levels ----------------------------------------------------------------------------------------------

TXiNiveau::TXiNiveau() {
  // Numbered after the indexes that the base constructor has already created.
  const int32_t numero = NombreIndexesComparaison() + 1;
  FIndexAffichage =
      CreerIndex(false, numero, TMethodeComparaisonXi<TypeNiveau>::De(this, &TXiNiveau::ComparerAffichage));
}

int TXiNiveau::ComparerAffichage(const TypeNiveau& A, const TypeNiveau& B, int32_t /*ALevel*/) {
  const bool aUtilisateur = A.OrigineCreation == O::OCN_Utilisateur;
  const bool bUtilisateur = B.OrigineCreation == O::OCN_Utilisateur;
  // The user origin has the lowest value and would sort first by origin, so it is tested apart: a
  // user level "AIDE" comes after TERMINALE.
  if (aUtilisateur != bUtilisateur) return aUtilisateur ? 1 : -1;
  if (A.OrigineCreation != B.OrigineCreation) return A.OrigineCreation < B.OrigineCreation ? -1 : 1;
  return ComparerChainesSelonLocale(A.Libelle, B.Libelle, TypeComparaisonLocale::IgnorerCasse);
}

uint32_t TXiNiveau::GetNumeroNiveauDeLibelle(std::string_view ALibelle) {
  return ALibelle.empty() ? 0 : NumeroArticleDeLibelle(std::string(ALibelle));
}

bool TXiNiveau::PorteUnLibelle(uint32_t ANumero, TypeOrigineCreationNiveau ADe, TypeOrigineCreationNiveau AA) {
  if (ANumero == 0 || !Existe(ANumero)) return false;
  // Both bounds are included: upper secondary tries origins 5 to 7, that is "2NDE", "1ERE" and
  // "TERMINALE".
  for (auto o = static_cast<size_t>(ADe); o <= static_cast<size_t>(AA); ++o)
    if (GetNumeroNiveauDeLibelle(LibellesOrigineCreationNiveau[o]) == ANumero) return true;
  return false;
}

bool TXiNiveau::EstUnNiveauCollege(uint32_t ANumero) {
  return PorteUnLibelle(ANumero, O::OCN_Pre_6EME, O::OCN_Pre_3EME);
}

bool TXiNiveau::EstUnNiveauLycee(uint32_t ANumero) {
  return PorteUnLibelle(ANumero, O::OCN_Pre_2ND, O::OCN_Pre_TERMINALE);
}

void TXiNiveau::AjouterNiveauPredefini(TypeOrigineCreationNiveau AOrigine, uint32_t ANumero) {
  if (!EstOriginePredefinie(AOrigine)) return;
  // Must precede the write, so that a rollback finds the old numbers.
  AvantChangementEtatPropre();
  // Origins start at 1 and slots at 0: 6EME goes to slot 0, TERMINALE to slot 6. The user origin
  // would fall outside the array, hence the test above.
  FNiveauxParDefaut[static_cast<size_t>(AOrigine) - 1] = ANumero;
}

uint32_t TXiNiveau::GetNiveauPredefiniDeRang(TypeOrigineCreationNiveau AOrigine) const {
  return EstOriginePredefinie(AOrigine) ? FNiveauxParDefaut[static_cast<size_t>(AOrigine) - 1] : 0;
}

uint32_t TXiNiveau::RangNiveauPredefini(uint32_t ANumeroNiveau) const {
  // Unregistered slots hold 0, so searching for 0 would return the rank of the first empty one.
  if (ANumeroNiveau == 0) return 0;
  for (size_t rang = 0; rang < FNiveauxParDefaut.size(); ++rang)
    if (FNiveauxParDefaut[rang] == ANumeroNiveau) return static_cast<uint32_t>(rang + 1);
  return 0;
}

uint32_t TXiNiveau::GetNiveauPourNom(std::string_view ANom) const {
  if (ANom.empty()) return 0;
  // Only the first character counts here: "10A" proposes the same level as "1B".
  switch (ANom.front()) {
    case '6': return GetNiveauPredefiniDeRang(O::OCN_Pre_6EME);
    case '5': return GetNiveauPredefiniDeRang(O::OCN_Pre_5EME);
    case '4': return GetNiveauPredefiniDeRang(O::OCN_Pre_4EME);
    case '3': return GetNiveauPredefiniDeRang(O::OCN_Pre_3EME);
    case '2': return GetNiveauPredefiniDeRang(O::OCN_Pre_2ND);
    case '1': return GetNiveauPredefiniDeRang(O::OCN_Pre_1ERE);
    case 'T':
    case 't': return GetNiveauPredefiniDeRang(O::OCN_Pre_TERMINALE);
    default: return MajusculesAscii(ANom.substr(0, 3)) == "SEC" ? GetNiveauPredefiniDeRang(O::OCN_Pre_2ND) : 0;
  }
}

bool TXiNiveau::EstSupprimable(uint32_t ANumero) {
  const TArticleXi<TypeNiveau>* article = GetArticle(ANumero);
  return article && article->FContenu.OrigineCreation == O::OCN_Utilisateur;
}

void TXiNiveau::InitialiserArticle(TypeNiveau& AArticle) {
  ViderArticle(AArticle);
  AArticle.OrigineCreation = O::OCN_Utilisateur;
}

void TXiNiveau::Vider() {
  TAvecIndexOrigineCreation<TXiNiveau_Base>::Vider();
  FNiveauxParDefaut.fill(0);
}

void TXiNiveau::SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const {
  TAvecIndexOrigineCreation<TXiNiveau_Base>::SauverEtatPropre(ARestaurations);
  auto* table = const_cast<TXiNiveau*>(this);
  // The array is captured by value, so later registrations do not alter the saved copy; the table
  // must still exist when the function runs.
  ARestaurations.push_back([table, niveaux = FNiveauxParDefaut] { table->FNiveauxParDefaut = niveaux; });
}

}  // namespace nv
