/*
 * Keeps the constraints between pairs of subjects consistent when they are created, changed,
 * deleted or reset. Creer is the central path: it checks the values, removes contradictions on
 * request, writes the record, then calls itself for the mirror and for the school-level record.
 * The initialisations are loops over Creer, so they inherit its checks and its refusal to
 * duplicate a record. Class number 0 holds the school-level records, which serve as the source
 * when a class is initialised. Each operation that touches several records wraps them in one
 * transaction, including the nested calls.
 */
#include "services/timetable/service_contrainte_matiere_classe.h"

#include "model/shared/table_drv_matiere.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_violation.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceContrainteMatiereClasse)

namespace {

using O = TypeOptionOperationTableau;
using I = TypeIncompatibiliteMatiereClasse;
using GContrainteMatiereClasse = TypeGenreSuccessionImposee;

bool PorteMaxHeures(I AIncompatibilite) {
  return AIncompatibilite == I::MaxHDemiJournee || AIncompatibilite == I::MaxHJournee;
}

}  // namespace

// Refuses a value that the kind cannot carry, but does not demand one from a kind that can. A
// maximum of 4 with MemeJournee throws, while 0 with MaxHJournee passes.
void VerifierValeursContrainteMatiere(I AIncompatibilite, uint32_t AMaxHeures,
                                      GContrainteMatiereClasse AGenreSuccessionImposee) {
  if (AMaxHeures != 0 && !PorteMaxHeures(AIncompatibilite)) throw EArgumentInvalide(MsgValeurContrainteIncompatible);
  if (AGenreSuccessionImposee != GContrainteMatiereClasse::gsiAucune && AIncompatibilite != I::SuccessionImposee)
    throw EArgumentInvalide(MsgValeurContrainteIncompatible);
}

const TActionDeclaree TServiceContrainteMatiereClasse::Actions[3] = {
    {MethodeDe<IServiceContrainteMatiereClasse>("InitialiserContrainteMatiere"), TypeDroitDe::DE_Creer},
    {MethodeDe<IServiceContrainteMatiereClasse>("Reinitialiser"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceContrainteMatiereClasse>("InitialiserContraintesMatieresDeLaClasse"), TypeDroitDe::DE_Creer}};

// Writes only the given record: contradictions, the mirror and the school level are the business
// of Creer. The check comes first, so a refused model reaches no table.
void TServiceContrainteMatiereClasse::CreerSurModele(TypeContrainteMatiereClasse& AContrainteMatiereClasse,
                                                     uint32_t& ANumeroCree) {
  VerifierValeursContrainteMatiere(AContrainteMatiereClasse.Incompatibilite, AContrainteMatiereClasse.MaxHeures,
                                   AContrainteMatiereClasse.GenreSuccessionImposee);
  ANumeroCree = CreerSurModeleStandard(AContrainteMatiereClasse);
}

void TServiceContrainteMatiereClasse::Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
                                            I AIncompatibilite, uint32_t AMaxHeures,
                                            GContrainteMatiereClasse AGenreSuccessionImposee,
                                            bool ASupprimerIncoherence, bool AUniquementSiPossible,
                                            uint32_t& ANumeroCree) {
  // Zero is the answer for a skipped creation, a record already present and a failure alike. The
  // new number is kept in a local variable and handed out only once the transaction has ended.
  ANumeroCree = 0;
  TXiContrainteMatiereClasse& table = Contraintes();
  // A class where the two subjects may not follow each other keeps its constraints as they are.
  if (AUniquementSiPossible && table.Existe(ANumeroClasse, ANumeroMatiere1, ANumeroMatiere2, I::SuccessionInterdite))
    return;
  uint32_t cree = 0;
  EnTransaction(*this, [&] {
    VerifierValeursContrainteMatiere(AIncompatibilite, AMaxHeures, AGenreSuccessionImposee);
    if (AIncompatibilite == I::OrdreHebdo && ANumeroMatiere1 == ANumeroMatiere2)
      throw EArgumentInvalide(MsgOrdreHebdoMatieresDistinctes);
    if (AIncompatibilite == I::SuccessionImposee && ANumeroMatiere1 != ANumeroMatiere2)
      throw EArgumentInvalide(MsgSuccessionImposeeMatieresIdentiques);

    if (ASupprimerIncoherence) {
      TCardinalDynArray contradictoires;
      uint32_t numero = 0;
      // Tries each kind from 0 up to Rien included, so the loop depends on Rien having the highest
      // value: a kind numbered after it would not be examined. The numbers are gathered first and
      // deleted together afterwards.
      for (uint8_t k = 0; k <= static_cast<uint8_t>(I::Rien); ++k) {
        const I existante = static_cast<I>(k);
        if (IncompatibilitesExclusives(AIncompatibilite, existante) &&
            table.Existe(ANumeroClasse, ANumeroMatiere1, ANumeroMatiere2, existante, numero))
          contradictoires.push_back(numero);
      }
      // A weekly order stands in one direction only.
      if (AIncompatibilite == I::OrdreHebdo &&
          table.Existe(ANumeroClasse, ANumeroMatiere2, ANumeroMatiere1, I::OrdreHebdo, numero))
        contradictoires.push_back(numero);
      if (!contradictoires.empty()) SupprimerTableau(contradictoires, true, O::OOT_AnnulerSiErreur);
    }

    TypeContrainteMatiereClasse contrainte{};
    table.InitialiserArticle(contrainte);
    contrainte.NumeroClasse = ANumeroClasse;
    contrainte.NumeroMatiere1 = ANumeroMatiere1;
    contrainte.NumeroMatiere2 = ANumeroMatiere2;
    contrainte.Incompatibilite = AIncompatibilite;
    contrainte.MaxHeures = AMaxHeures;
    contrainte.GenreSuccessionImposee = AGenreSuccessionImposee;
    table.ExceptionSurReferencesInvalides_(&contrainte);
    // The search ignores the hours and the imposed succession. If a MaxHJournee record of 4 hours
    // is still there, asking for 6 leaves it at 4 and the answer is 0, but the mirror and
    // school-level steps below still run.
    if (!table.Existe(ANumeroClasse, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite)) {
      cree = table.CreerCS(contrainte);
      if (cree == 0) DeclencherCreationImpossible(&table);
    }

    // The numbers of the companion records go here so that they do not replace the one returned to
    // the caller. The recursion for the mirror ends by itself: creating (12, 15) calls for (15,
    // 12), which finds (12, 15) already present and goes no further.
    uint32_t complement = 0;
    if (ANumeroMatiere1 != ANumeroMatiere2 && !EstIncompatibiliteOrientee(AIncompatibilite) &&
        !table.Existe(ANumeroClasse, ANumeroMatiere2, ANumeroMatiere1, AIncompatibilite))
      Creer(ANumeroClasse, ANumeroMatiere2, ANumeroMatiere1, AIncompatibilite, AMaxHeures, AGenreSuccessionImposee,
            ASupprimerIncoherence, AUniquementSiPossible, complement);
    // Every pair constrained in a class is also kept together at the school level.
    if (ANumeroClasse != 0 && !table.Existe(0, ANumeroMatiere1, ANumeroMatiere2, I::MemeJournee))
      Creer(0, ANumeroMatiere1, ANumeroMatiere2, I::MemeJournee, 0, GContrainteMatiereClasse::gsiAucune, false, false,
            complement);
  });
  ANumeroCree = cree;
}

// The mirror is deleted through this same method, so its own violations go with it, and the false
// argument stops that call from coming back to the first record.
void TServiceContrainteMatiereClasse::Supprimer(uint32_t ANumeroContrainteMatiereClasse, bool ASupprimerSymetrique) {
  TXiContrainteMatiereClasse& table = Contraintes();
  const TypeContrainteMatiereClasse contrainte = table.Get(ANumeroContrainteMatiereClasse);
  EnTransaction(*this, [&] {
    uint32_t symetrique = 0;
    if (ASupprimerSymetrique && table.ContrainteSymetriqueExiste(contrainte, symetrique)) Supprimer(symetrique, false);
    // Violations refer to the constraint by number, so they are removed while it still exists.
    const TCardinalDynArray violations =
        FBaseXiZYV->FViolation->NumerosArticlesDeContrainteMatiereNumero(ANumeroContrainteMatiereClasse);
    if (!violations.empty()) {
      IPtr<IServiceViolation> service = ServiceDeListe<IServiceViolation>(ListeProxies());
      for (uint32_t violation : violations) service->SupprimerViolation(violation);
    }
    table.DetruireCS(ANumeroContrainteMatiereClasse);
  });
}

IPtr<IResultat> TServiceContrainteMatiereClasse::SupprimerToutes(O AOption) {
  const std::vector<uint32_t> toutes = Contraintes().NumerosArticles();
  return SupprimerTableau(TCardinalDynArray(toutes.begin(), toutes.end()), false, AOption);
}

// AModifier is applied twice, to the record and then to its mirror, so it must set the same value
// each time and leave the class, subjects and kind alone. The mirror is read from the table rather
// than copied from the first record, which preserves its swapped subjects.
template <class F>
void TServiceContrainteMatiereClasse::ModifierAvecSymetrique(uint32_t ANumero, F AModifier) {
  TXiContrainteMatiereClasse& table = Contraintes();
  TypeContrainteMatiereClasse contrainte = table.Get(ANumero);
  EnTransaction(*this, [&] {
    AModifier(contrainte);
    table.ModifierCS(ANumero, contrainte);
    uint32_t symetrique = 0;
    if (table.ContrainteSymetriqueExiste(contrainte, symetrique)) {
      TypeContrainteMatiereClasse miroir = table.Get(symetrique);
      AModifier(miroir);
      table.ModifierCS(symetrique, miroir);
    }
  });
}

void TServiceContrainteMatiereClasse::ModifierMaxHeures(uint32_t ANumeroContrainteMatiereClasse, uint32_t AMaxHeures) {
  ModifierAvecSymetrique(ANumeroContrainteMatiereClasse,
                         [&](TypeContrainteMatiereClasse& c) { c.MaxHeures = AMaxHeures; });
}

void TServiceContrainteMatiereClasse::ModifierGenreSuccessionImposee(uint32_t ANumeroContrainteMatiereClasse,
                                                                     GContrainteMatiereClasse AGenreSuccessionImposee) {
  ModifierAvecSymetrique(ANumeroContrainteMatiereClasse,
                         [&](TypeContrainteMatiereClasse& c) { c.GenreSuccessionImposee = AGenreSuccessionImposee; });
}

void TServiceContrainteMatiereClasse::InitialiserContrainteMatiere(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
                                                                   I AIncompatibilite) {
  const uint32_t matiereVide = FBaseXiZYV->FMatiere->NumeroArticleVide();
  // Only the pair made of the reserved empty subject twice is skipped; a pair with one ordinary
  // subject goes through.
  if (matiereVide != 0 && ANumeroMatiere1 == matiereVide && ANumeroMatiere2 == matiereVide) return;
  EnTransaction(*this, [&] {
    TypeContrainteMatiereClasse initial{};
    Contraintes().InitialiserArticle(initial);
    uint32_t numero = 0;
    // The school level comes first and deletes nothing. The class calls then remove contradictions
    // and skip classes that forbid the succession.
    Creer(0, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite, initial.MaxHeures, initial.GenreSuccessionImposee,
          false, false, numero);
    const uint32_t classeVide = FBaseXiZYV->FClasse->NumeroArticleVide();
    for (uint32_t classe : FBaseXiZYV->FClasse->NumerosArticles())
      if (classe != classeVide)
        Creer(classe, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite, initial.MaxHeures,
              initial.GenreSuccessionImposee, true, true, numero);
  });
}

// The deletion must come first, otherwise Creer would find the old records and keep them. With 40
// ordinary subjects and 20 ordinary classes, each subject gets one school-level record and 20
// class records, 840 in all.
void TServiceContrainteMatiereClasse::Reinitialiser() {
  EnTransaction(*this, [&] {
    SupprimerToutes(O::OOT_AnnulerSiErreur);
    for (uint32_t matiere : FBaseXiZYV->FMatiere->NumerosArticles())
      InitialiserContrainteMatiere(matiere, matiere, I::MemeJournee);
  });
}

void TServiceContrainteMatiereClasse::InitialiserContraintesMatieresDeLaClasse(uint32_t ANumeroClasse) {
  TXi::VerifierReference(FBaseXiZYV->FClasse, ANumeroClasse, true);
  if (ANumeroClasse != 0 && ANumeroClasse == FBaseXiZYV->FClasse->NumeroArticleVide())
    DeclencherExceptionArticleParDefaut(FBaseXiZYV->FClasse);
  EnTransaction(*this, [&] {
    TXiContrainteMatiereClasse& table = Contraintes();
    uint32_t numero = 0;
    for (uint32_t defaut : table.NumerosArticlesDeClasseNumero(0)) {
      const TypeContrainteMatiereClasse c = table.Get(defaut);
      // Contradictory constraints of the class give way to the defaults, but a record of the same
      // kind that is still present keeps its own values. Once a default SuccessionInterdite has
      // been copied, later defaults for the same ordered pair are skipped, so the order of the
      // list matters.
      Creer(ANumeroClasse, c.NumeroMatiere1, c.NumeroMatiere2, c.Incompatibilite, c.MaxHeures, c.GenreSuccessionImposee,
            true, true, numero);
    }
  });
}

}  // namespace nv
