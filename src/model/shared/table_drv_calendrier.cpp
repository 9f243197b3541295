// Generated part and rules of the calendars and calendar periods.
#include "model/shared/table_drv_calendrier.h"

namespace nv {

// Answers questions about calendars through their rank and model indexes, and about periods
// through set operations on their week domains. A period number is first resolved to its record,
// and the yes-or-no tests give false when there is none, whereas the union of several periods lets
// the failed read raise. The period table also keeps the number of the whole-year period, reset on
// clearing and restored on rollback.
NV_TABLE_DEFINITIONS(Calendrier)
NV_TABLE_DEFINITIONS(PeriodeCalendrier)

// --- Calendars -----------------------------------------------------------------------------------------

uint32_t TXiCalendrier::NumeroCalendrierAffectableParDefaut() {
  // Rank 1 is the first place in the index, not a Rang of 1: with Rang values 3 and 7, the
  // calendar holding 3 is returned.
  return NombreArticles() == 0 ? 0 : FIndexParRang->NumeroDuRang(1);
}

uint32_t TXiCalendrier::NumeroCalendrierAffectableParDefautSauf(uint32_t ANumeroCalendrier) {
  TypeIter<TypeCalendrier> iter = FIndexParRang->FromStart();
  // Stops at the second calendar at the latest, since only one can bear the excluded number.
  while (iter.Suivant())
    if (iter.Numero() != ANumeroCalendrier) return iter.Numero();
  return 0;
}

uint32_t TXiCalendrier::RangDuCalendrierOuZero(uint32_t ANumero) const {
  const TArticleXi<TypeCalendrier>* article = GetArticle(ANumero);
  return article ? article->FContenu.Rang : 0;
}

uint32_t TXiCalendrier::NumeroDuCalendrierDeRang(uint32_t ARangAffichage) {
  // With two calendars of Rang 3 and 7, display rank 2 gives the one holding 7, and display rank 3
  // gives 0.
  if (ARangAffichage == 0 || ARangAffichage > NombreArticles()) return 0;
  return FIndexParRang->NumeroDuRang(ARangAffichage);
}

uint32_t TXiCalendrier::NumeroCalendrierDeModele(TypeModeleCalendrier AModele) {
  TypeCalendrier masque{};
  masque.ModeleCalendrier = AModele;
  // Only the first key field, the model, is compared, so the mask's empty Libelle plays no part.
  // Two calendars of the model give a count of 2 and hence 0.
  const ListeCardinal numeros = FIndexParModeleEtLibelle->TrouverNumeros(masque, 1);
  return numeros.Count() == 1 ? numeros.GetItem(0) : 0;
}

bool TXiCalendrier::ExisteDeModele(TypeModeleCalendrier AModele) {
  TypeCalendrier masque{};
  masque.ModeleCalendrier = AModele;
  // One match is enough, so this is true even where several calendars make
  // NumeroCalendrierDeModele return 0.
  return FIndexParModeleEtLibelle->TrouverNumero(masque, 1) != 0;
}

// --- Periods -------------------------------------------------------------------------------------------

bool TXiPeriodeCalendrier::EstConcerneeParLeDomaine(uint32_t ANumeroPeriodeCalendrier,
                                                    const TypeDomaine& ADomaine) const {
  const TArticleXi<TypePeriodeCalendrier>* article = GetArticle(ANumeroPeriodeCalendrier);
  return article && !(article->FContenu.DomainePeriode * ADomaine).EstVide();
}

bool TXiPeriodeCalendrier::EstconcerneeParLaSemaine(uint32_t ANumeroPeriodeCalendrier, uint32_t ASemaine) const {
  const TArticleXi<TypePeriodeCalendrier>* article = GetArticle(ANumeroPeriodeCalendrier);
  // The bound is checked before the conversion to int, so the bit test only receives 0 to 55.
  if (!article || ASemaine > 55) return false;
  return article->FContenu.DomainePeriode.FSemaines.Contient(static_cast<int>(ASemaine));
}

bool TXiPeriodeCalendrier::APourPremiereSemaine(uint32_t ANumeroPeriodeCalendrier, uint32_t ASemaine) const {
  const TArticleXi<TypePeriodeCalendrier>* article = GetArticle(ANumeroPeriodeCalendrier);
  if (!article) return false;
  // Comparing in 64 bits keeps a large unsigned week positive: 4294967295 cannot pass for -1.
  return static_cast<int64_t>(ASemaine) ==
         TMethodesDomaine::ChercherLaPremiereSemaine(article->FContenu.DomainePeriode);
}

bool TXiPeriodeCalendrier::EstInclueDansLedomaine(uint32_t ANumeroPeriodeCalendrier,
                                                  const TypeDomaine& ADomaine) const {
  const TArticleXi<TypePeriodeCalendrier>* article = GetArticle(ANumeroPeriodeCalendrier);
  if (!article) return false;
  const TypeDomaine& periode = article->FContenu.DomainePeriode;
  // The first test rules out an empty period, whose difference would be empty too. A period of
  // weeks 10 to 12 against weeks 11 to 20 leaves week 10 over and gives false; against weeks 9 to
  // 12 nothing is left and it gives true.
  return !(periode * ADomaine).EstVide() && (periode - ADomaine).EstVide();
}

void TXiPeriodeCalendrier::CumulDomaines(std::span<const uint32_t> ANumeros, TypeDomaine& ADomaine) const {
  // The caller's previous content is discarded, so an empty list of numbers yields the empty
  // domain.
  ADomaine = TypeDomaine::DomaineVide();
  for (uint32_t numero : ANumeros) ADomaine = ADomaine + Get(numero).DomainePeriode;
}

void TXiPeriodeCalendrier::InitialiserArticle(TypePeriodeCalendrier& AArticle) {
  ViderArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationPeriodeCalendrier::OCPC_Utilisateur;
  AArticle.Couleur = CouleurParDefaut;
  AArticle.EstCloturee = false;
}

TypeModeIndexation TXiPeriodeCalendrier::ModeIndexationNonUniforme(const TypePeriodeCalendrier& AArticle) {
  using O = TypeOrigineCreationPeriodeCalendrier;
  switch (AArticle.OrigineCreation) {
    case O::OCPC_Pre_AnneeComplete: return TypeModeIndexation::modeUnique;
    case O::OCPC_Expl_Trimestriel:
    case O::OCPC_Expl_Semestriel:
    case O::OCPC_Expl_Hebdo: return TypeModeIndexation::modeNonUnique;
    // User periods end here, so many can share the same origin without a uniqueness conflict, and
    // a lookup by origin does not find them.
    default: return TypeModeIndexation::modeNonIndexe;
  }
}

void TXiPeriodeCalendrier::Vider() {
  TXiPeriodeCalendrier_Base::Vider();
  // Once the records are cleared the old number designates nothing, and keeping it would make
  // EstModifiable refuse whichever period later received it.
  FNumeroAnneeComplete = 0;
}

void TXiPeriodeCalendrier::SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const {
  TXiPeriodeCalendrier_Base::SauverEtatPropre(ARestaurations);
  auto* table = const_cast<TXiPeriodeCalendrier*>(this);
  // Restores the field directly, with the number held at the time of saving, without going through
  // the setter and its change notice.
  ARestaurations.push_back([table, numero = FNumeroAnneeComplete] { table->FNumeroAnneeComplete = numero; });
}

}  // namespace nv
