// The children of a subject couple, by the kinds of record it has.
#include "engine/placement/construction_contraintes_cours.h"

#include <cstdint>
#include <initializer_list>

#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/contraintes_matieres_maxima.h"
#include "engine/placement/contraintes_successions.h"

namespace nv {

namespace {

using D = TypeDiagnostic;
using I = TypeIncompatibiliteMatiereClasse;

constexpr uint16_t Bit(I AGenre) { return static_cast<uint16_t>(1u << static_cast<unsigned>(AGenre)); }

// The diagnostics from ADebut to AFin.
constexpr TypeDiagnostics Intervalle(D ADebut, D AFin) {
  TypeDiagnostics d;
  for (size_t i = static_cast<size_t>(ADebut); i <= static_cast<size_t>(AFin); ++i) d.Inclure(static_cast<D>(i));
  return d;
}

const TypeDiagnostics DiagnosticsIncompatibilite =
    Intervalle(D::DiagMatieresIncompatiblesJournee, D::DiagMatieresIncompatiblesDeuxJours);
const TypeDiagnostics DiagnosticsMaxHeuresQ =
    Intervalle(D::DiagMaximumHoraireMatiereJourneeQ, D::DiagMaximumHoraireMatiereMatinOuSoirQ);
const TypeDiagnostics DiagnosticsMaxHeuresAB =
    Intervalle(D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereMatinOuSoirAB);

// Every diagnostic of the list is switched off.
bool TousInactifs(const TypeDiagnostics& AInactifs, std::initializer_list<D> ADiagnostics) {
  for (D d : ADiagnostics)
    if (!AInactifs.Contient(d)) return false;
  return true;
}

}  // namespace

void ConstruireContraintesMatieres(TContrainteCoupleMatieres& ACouple) {
  ACouple.LibererFilles();
  uint16_t masque = 0;
  for (size_t i = 0; i < NombreIncompatibilitesMatiere; ++i)
    if (ACouple.NumeroContrainte(static_cast<I>(i)) != 0) masque |= static_cast<uint16_t>(1u << i);

  const TContexteContraintesCours* contexte = ACouple.ContexteCours();
  const TypeDiagnostics inactifs = contexte ? contexte->DiagnosticsInactifs() : TypeDiagnostics();
  const auto eteindre = [&](I AGenre, std::initializer_list<D> ADiagnostics) {
    if (TousInactifs(inactifs, ADiagnostics)) masque &= static_cast<uint16_t>(~Bit(AGenre));
  };
  eteindre(I::MemeJournee, {D::DiagMatieresIncompatiblesJournee});
  eteindre(I::DeuxJours, {D::DiagMatieresIncompatiblesDeuxJours});
  eteindre(I::MemeDemiJournee, {D::DiagMatieresIncompatiblesMatin, D::DiagMatieresIncompatiblesSoir,
                                D::DiagMatieresIncompatiblesMatinOuSoir});
  eteindre(I::SuccessionInterdite, {D::DiagSuccessionMatiere});
  eteindre(I::OrdreHebdo, {D::DiagOrdreHebdo});
  eteindre(I::SuccessionImposee, {D::DiagEnchainementImposeJournee, D::DiagEnchainementImposeDemiJournee});
  eteindre(I::MaxHJournee, {D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereJourneeQ});
  eteindre(I::MaxHDemiJournee, {D::DiagMaximumHoraireMatiereMatinAB, D::DiagMaximumHoraireMatiereSoirAB,
                                D::DiagMaximumHoraireMatiereMatinOuSoirAB, D::DiagMaximumHoraireMatiereMatinQ,
                                D::DiagMaximumHoraireMatiereSoirQ, D::DiagMaximumHoraireMatiereMatinOuSoirQ});
  // `Rien` makes no child.
  masque &= static_cast<uint16_t>(~Bit(I::Rien));
  if (masque == 0) return;

  const auto a = [masque](I AGenre) { return (masque & Bit(AGenre)) != 0; };
  TBaseXiZYV* base = static_cast<TBaseXiZYV*>(ACouple.BaseXiZYV());
  std::vector<TContrainteIndirecteCours*>& filles = ACouple.FContraintesFilles;
  // In the order of application; each child is owned by the couple as soon as it is made.
  filles.reserve(7);
  if (a(I::MaxHDemiJournee) || a(I::MaxHJournee)) {
    filles.push_back(Creer<TContrainteMaxHeuresMatiere>(base, DiagnosticsMaxHeuresAB,
                                                        D::DiagMaximumHoraireMatiereJourneeAB, true, &ACouple));
    filles.push_back(Creer<TContrainteMaxHeuresMatiere>(base, DiagnosticsMaxHeuresQ,
                                                        D::DiagMaximumHoraireMatiereJourneeAB, false, &ACouple));
  }
  if (a(I::DeuxJours))
    filles.push_back(Creer<TContrainteDeuxJoursMatiere>(base, TypeDiagnostics{D::DiagMatieresIncompatiblesDeuxJours},
                                                        D::DiagMatieresIncompatiblesJournee, &ACouple));
  if (a(I::SuccessionImposee))
    filles.push_back(Creer<TContrainteSuccessionImposee>(
        base, TypeDiagnostics{D::DiagEnchainementImposeJournee, D::DiagEnchainementImposeDemiJournee},
        D::DiagEnchainementImposeJournee, &ACouple));
  if (a(I::OrdreHebdo))
    filles.push_back(
        Creer<TContrainteOrdreHebdo>(base, TypeDiagnostics{D::DiagOrdreHebdo}, D::DiagOrdreHebdo, &ACouple));
  if (a(I::SuccessionInterdite))
    filles.push_back(Creer<TContrainteSuccessionMatieres>(base, TypeDiagnostics{D::DiagSuccessionMatiere},
                                                          D::DiagSuccessionMatiere, &ACouple));
  if (a(I::MemeDemiJournee) || a(I::MemeJournee))
    filles.push_back(Creer<TContrainteIncompatibiliteMatiere>(base, DiagnosticsIncompatibilite,
                                                              D::DiagMatieresIncompatiblesJournee, false, &ACouple));
}

}  // namespace nv
