// Classes seen from the model: look-ups, sizes, positioning and the texts of the current class.
#include "engine/domain/classes.h"

#include <cmath>

#include "engine/domain/acces_articles.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/outil_duree.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parties_de_classe.h"
#include "engine/domain/ponderations_calendriers.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_libelle.h"
#include "model/params/requetes_contraintes.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

namespace {

// The current class and its base; nil when either is missing.
const TypeClasse* ClasseCourante(TBaseXiZYV*& ABase) {
  // ABase is set before the class is looked up, so it can be non-null while the answer is nil;
  // callers test the returned pointer. That pointer leads into the article itself (`FContenu`),
  // not to a copy.
  ABase = BaseZyvCourante();
  const auto* article = ABase ? Courant(ABase->FClasse) : nullptr;
  return article ? &article->FContenu : nullptr;
}

// A constraint of the current class through the constraint queries; 0 without them or without class.
template <class F>
uint32_t ContrainteClasseCourante(F ALire) {
  TBaseXiZYV* base = nullptr;
  // `ClasseCourante` fills `base`, so the test of `FRequetesContraintes` has to stay to its right.
  // `ALire` is called only when both the class and the constraint queries are there, so the
  // lambdas below need no test of their own.
  if (!ClasseCourante(base) || !base->FRequetesContraintes) return 0;
  return ALire(*base->FRequetesContraintes, base->FClasse->NumArticleCourant());
}

std::string Joindre(const std::string& A, const std::string& B, const std::string& C) { return A + "-" + B + "-" + C; }

}  // namespace

// --- TClasse ---

bool modele::TClasse::ClasseDeNomExiste(const TypeChaineCourte16& ANom, uint32_t& ANumClasse) {
  TBaseXiZYV* base = BaseZyvCourante();
  // ANumClasse is written on every path, also when there is no base or no class table, so a caller
  // never keeps a number from an earlier search.
  ANumClasse = base && base->FClasse ? base->FClasse->NumeroArticleDeNom(ANom) : 0;
  return ANumClasse != 0;
}

TCardinalDynArray modele::TClasse::ListePartitions(uint32_t ANumeroClasse) {
  TBaseXiZYV* base = BaseZyvCourante();
  TCardinalDynArray partitions;
  if (!base || !base->FPartition) return partitions;
  // Only the class number is filled in the mask, since the name is not a criterion here. The loop
  // leaves at the first entry of another class, which relies on the index keeping the partitions
  // of one class next to each other.
  TypePartition masque{};
  masque.NumeroClasse = ANumeroClasse;
  TypeIter<TypePartition> iter = base->FPartition->FIndexParClasseEtNom->InitSearch(masque, 1);
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroClasse == ANumeroClasse) partitions.push_back(iter.Numero());
  return partitions;
}

EnsembleCardinal modele::TClasse::EnsembleClassesDuNiveau(uint32_t ANumeroNiveau) {
  EnsembleCardinal classes;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FClasse) return classes;
  for (uint32_t numero : *base->FClasse) {
    const auto* article = base->FClasse->GetArticle(numero);
    // Level 0 switches the filter off. Classes whose own `NumeroNiveau` is 0 therefore cannot be
    // asked for alone: they come with all the others.
    if (article && (ANumeroNiveau == 0 || article->FContenu.NumeroNiveau == ANumeroNiveau)) classes.Add(numero);
  }
  return classes;
}

uint32_t modele::TClasse::NombreParties(uint32_t ANumeroClasse) {
  // The part count is signed. Cast without the test, a negative answer such as -1 would become
  // 4294967295 parts.
  const int32_t nombre = TPartieDeClasse::NombrePartiesDeClasse(ANumeroClasse);
  return nombre > 0 ? static_cast<uint32_t>(nombre) : 0;
}

uint32_t modele::TClasse::NombreEleves(uint32_t ANumeroClasse) {
  return TEffectif::EffectifCalculeDeRessourceNumero(TypeGenreRessource::Classe, ANumeroClasse);
}

uint32_t modele::TClasse::EffectifSaisi(uint32_t ANumeroClasse) {
  TBaseXiZYV* base = BaseZyvCourante();
  // A missing base or table raises the same exception type as a missing class, so callers have one
  // error to handle and never mistake "no table" for a size of 0.
  if (!base || !base->FClasse) throw EExceptionArticleInexistant(nullptr, ANumeroClasse);
  return base->FClasse->Get(ANumeroClasse).Effectif;
}

uint32_t modele::TClasse::EffectifRetenu(uint32_t ANumeroClasse) {
  // The entered size is read first, so a missing class raises before any computing. 0 counts as
  // "not entered": entered 30 and computed 27 give 30, entered 0 and computed 27 give 27.
  const uint32_t saisi = EffectifSaisi(ANumeroClasse);
  return saisi != 0 ? saisi : NombreEleves(ANumeroClasse);
}

uint32_t modele::TClasse::DeDivisionGEP(uint32_t ANoDivisionGEP) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FClasse) return 0;
  const TCardinalDynArray classes = base->FClasse->NumerosArticlesDeDivisionGEPNumero(ANoDivisionGEP);
  return classes.empty() ? 0 : classes.front();
}

std::string modele::TClasse::StrNomDivisionGEP(const TypeClasse& AClasse) {
  // The link wins over the class's own text. When the link number is set but its division cannot
  // be found, the answer is empty; `NomDivisionGEP` is used only when there is no link at all.
  if (AClasse.NumeroDivisionGEP != 0) {
    TBaseXiZYV* base = BaseZyvCourante();
    const auto* division = base ? Article(base->FDivisionGEP, AClasse.NumeroDivisionGEP) : nullptr;
    return division ? std::string(division->FContenu.Nom) : std::string();
  }
  return std::string(AClasse.NomDivisionGEP);
}

// --- Positioning ---

bool AccederClasseDeNom(const TypeChaineCourte16& ANom) {
  TBaseXiZYV* base = BaseZyvCourante();
  // A name that is not found gives number 0, which goes to `Positionner` like any other number;
  // its answer is the result.
  return base && base->FClasse && Positionner(*base->FClasse, base->FClasse->NumeroArticleDeNom(ANom));
}

bool AccederClasseParDivisionGEP(uint32_t ANumeroDivisionGEP) {
  // Without a base a null table is passed on, and `DeDivisionGEP` answers 0 in the same case.
  return Positionner(BaseZyvCourante() ? BaseZyvCourante()->FClasse : nullptr,
                     modele::TClasse::DeDivisionGEP(ANumeroDivisionGEP));
}

bool ExisteClasseDeNomDivisionGEP(const TypeChaineCourte16& ANomDivisionGEP) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FClasse) return false;
  // Creation order is the order of the numbers; no article is made current, so nothing moves.
  for (uint32_t numero : *base->FClasse) {
    const auto* article = base->FClasse->GetArticle(numero);
    // Only the class's own text is compared. The name behind a `NumeroDivisionGEP` link is not
    // looked up, unlike in `StrNomDivisionGEP`.
    if (article && article->FContenu.NomDivisionGEP == ANomDivisionGEP) return true;
  }
  return false;
}

// --- The current class ---

uint32_t NombreClasses() {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && base->FClasse ? base->FClasse->NombreArticles() : 0;
}

std::string StrNomClasseCourante() {
  TBaseXiZYV* base = nullptr;
  const TypeClasse* classe = ClasseCourante(base);
  return classe ? std::string(classe->Nom) : std::string();
}

std::string StrInfosClasseCourante() {
  TBaseXiZYV* base = nullptr;
  const TypeClasse* classe = ClasseCourante(base);
  return classe ? std::string(classe->Infos) : std::string();
}

std::string StrNomCalendrierClasseCourante() {
  TBaseXiZYV* base = nullptr;
  const TypeClasse* classe = ClasseCourante(base);
  // The class holds only the calendar's number; the name is looked up from it, and no look-up
  // takes place without a current class.
  return classe ? StrNomCalendrierNumero(classe->NumeroCalendrier) : std::string();
}

std::string StrMaxHeuresParJourClasseCourante() {
  // The constraint is a number of grid places, which `StrDureePlaces` turns into hours. A missing
  // class gives 0 and so shows "*", the same text as "no limit".
  return StrDureePlaces(ContrainteClasseCourante(
      [](const TRequetesContraintes& R, uint32_t N) { return R.MaxHeuresParJour(TypeGenreRessource::Classe, N); }));
}

std::string StrMaxHeuresMatinClasseCourante() {
  return StrDureePlaces(ContrainteClasseCourante(
      [](const TRequetesContraintes& R, uint32_t N) { return R.MaxHeuresMatin(TypeGenreRessource::Classe, N); }));
}

std::string StrMaxHeuresApresMidiClasseCourante() {
  return StrDureePlaces(ContrainteClasseCourante(
      [](const TRequetesContraintes& R, uint32_t N) { return R.MaxHeuresApresMidi(TypeGenreRessource::Classe, N); }));
}

std::string StrMaxHeuresClasseCourante() {
  // Each part is formatted on its own, so limits and "*" can mix: with places of one hour, 6, 4
  // and 0 give "6-4-*".
  return Joindre(StrMaxHeuresParJourClasseCourante(), StrMaxHeuresMatinClasseCourante(),
                 StrMaxHeuresApresMidiClasseCourante());
}

std::string StrMaxMatinsClasseCourante() {
  // This is a count of half-days, not of places, hence the other formatter. Here 8 gives "*", and
  // 0 stays the number "0".
  return StrNombreDemiJournees(ContrainteClasseCourante(
      [](const TRequetesContraintes& R, uint32_t N) { return R.MaxMatinsTravailles(TypeGenreRessource::Classe, N); }));
}

std::string StrMaxApresMidisClasseCourante() {
  return StrNombreDemiJournees(ContrainteClasseCourante([](const TRequetesContraintes& R, uint32_t N) {
    return R.MaxApresMidisTravailles(TypeGenreRessource::Classe, N);
  }));
}

std::string StrMaxDemiJourneesClasseCourante() {
  return StrMaxMatinsClasseCourante() + "-" + StrMaxApresMidisClasseCourante();
}

std::string StrJoursEcourtesAuPlusTotClasseCourante() {
  // The number of days and the number of places are two separate queries. `StrJoursEcourtes` needs
  // both: if either is 0, which includes the case without a current class, the text is "*".
  const uint32_t jours = ContrainteClasseCourante([](const TRequetesContraintes& R, uint32_t N) {
    return R.JoursEcourtesAuPlusTotGarantis(TypeGenreRessource::Classe, N);
  });
  const uint32_t places = ContrainteClasseCourante([](const TRequetesContraintes& R, uint32_t N) {
    return R.NombreHeuresEcourteesAuPlusTot(TypeGenreRessource::Classe, N);
  });
  return StrJoursEcourtes(jours, places, true);
}

std::string StrJoursEcourtesAuPlusTardClasseCourante() {
  const uint32_t jours = ContrainteClasseCourante([](const TRequetesContraintes& R, uint32_t N) {
    return R.JoursEcourtesAuPlusTardGarantis(TypeGenreRessource::Classe, N);
  });
  // The places are counted back from the end of the day here; the `false` passed below makes
  // `StrJoursEcourtes` do that conversion.
  const uint32_t places = ContrainteClasseCourante([](const TRequetesContraintes& R, uint32_t N) {
    return R.NombreHeuresEcourteesAuPlusTard(TypeGenreRessource::Classe, N);
  });
  return StrJoursEcourtes(jours, places, false);
}

std::string StrJoursEcourtesClasseCourante() {
  return StrJoursEcourtesAuPlusTotClasseCourante() + "-" + StrJoursEcourtesAuPlusTardClasseCourante();
}

// --- Texts ---

std::string StrDureePlaces(uint32_t ANombrePlaces) {
  // Tested before the base is fetched, so "no limit" can be shown even without a base.
  if (ANombrePlaces == 0) return "*";
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FParametresGrille) return {};
  const TypeDuree duree = base->FParametresGrille->NombrePlacesEnDuree(ANombrePlaces);
  // The duration is a real number, so it is rounded to the minute before the test for whole hours;
  // otherwise 119.9999 would not count as two hours. With places of 30 minutes, 4 places make 120
  // and give "2", while 3 places make 90, leave a remainder of 30 and go to `DureeEnChaine`.
  const double minutes = std::round(duree.EnReel(TypeDuree::UnitesMinutes));
  if (std::fmod(minutes, 60.0) == 0.0) return std::to_string(static_cast<int64_t>(minutes / 60.0));
  return TOutilDuree::DureeEnChaine(duree);
}

std::string StrNombreDemiJournees(uint32_t ANombre) { return ANombre == 8 ? "*" : std::to_string(ANombre); }

std::string StrJoursEcourtes(TBaseXiZYV& ABase, uint32_t ANombreJours, uint32_t ANombrePlaces, bool AAuPlusTot) {
  if (ANombreJours == 0 || ANombrePlaces == 0) return "*";
  std::string heure;
  if (ABase.FParametresLibelle && ABase.FParametresGrille) {
    // With 10 places per day and 2 places shortened, the earliest case reads the label of place 2
    // and the latest that of place 10 - 2 = 8. A count above the day's length is held at place 0,
    // because the unsigned subtraction 10 - 12 would wrap to 4294967294.
    const uint32_t parJour = ABase.FParametresGrille->PlacesParJour();
    // At the latest, the shortening starts that many places before the end of the day.
    const uint32_t place = AAuPlusTot ? ANombrePlaces : (ANombrePlaces <= parJour ? parJour - ANombrePlaces : 0);
    heure = ABase.FParametresLibelle->StrHeureLibelle(TypePositionPlage::H_Debut, place);
  }
  // Without the label or grid parameters `heure` is empty and the text stops after the sign, as in
  // "2>=".
  return std::to_string(ANombreJours) + (AAuPlusTot ? ">=" : "<=") + heure;
}

std::string StrJoursEcourtes(uint32_t ANombreJours, uint32_t ANombrePlaces, bool AAuPlusTot) {
  if (ANombreJours == 0 || ANombrePlaces == 0) return "*";
  TBaseXiZYV* base = BaseZyvCourante();
  // Without a base the text keeps the days and the sign but no hour, the same form the other
  // overload gives when it lacks its parameters.
  return base ? StrJoursEcourtes(*base, ANombreJours, ANombrePlaces, AAuPlusTot)
              : std::to_string(ANombreJours) + (AAuPlusTot ? ">=" : "<=");
}

// --- Walk routines ---

bool ClasseCouranteDuCalendrier(uint32_t ANumeroCalendrier) {
  TBaseXiZYV* base = nullptr;
  const TypeClasse* classe = ClasseCourante(base);
  // False without a current class, whatever the number asked for. Asking for 0 matches the classes
  // whose calendar number is 0.
  return classe && classe->NumeroCalendrier == ANumeroCalendrier;
}

bool ClasseCouranteDeNomDivisionGEP(const TypeChaineCourte16& ANomDivisionGEP) {
  TBaseXiZYV* base = nullptr;
  const TypeClasse* classe = ClasseCourante(base);
  // Tests the class's own division text, as `ExisteClasseDeNomDivisionGEP` does, and not the name
  // of a linked division.
  return classe && classe->NomDivisionGEP == ANomDivisionGEP;
}

}  // namespace nv
