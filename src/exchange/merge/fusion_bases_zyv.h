// The run over two of the product's bases (`TCustomFusionBasesZYV`): the framework's run with what
// every rule of the product reads beside its tables, that is the two bases' grid and year blocks, the
// run's option record, and the conversions of places, durations, ranges, weeks and availability
// patterns from the source's grid to the destination's (`TConversionGrilles`, built again at the start
// of every pass from the record's sequences moved and whether the pass converts a base). The product
// derives it and registers its members in `DeclarerFusionTables`.
//
// Outside a run the option record is nil; the conversion is that of the last pass (before any run, one
// moving no sequence and not converting). Ownership: the run owns
// its conversion; the bases and the record are borrowed. Threads: the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "exchange/merge/fusion_bases.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv {

class TBaseXiZYV;
class TParametresGrille;
class TParametresAnnee;
class TConversionGrilles;
struct TypeParametreZYVFusion;
struct TypeSessionConseilConversion;

class TCustomFusionBasesZYV : public TFusionBases {
  NV_CLASSE(TCustomFusionBasesZYV, TFusionBases)
 public:
  // Both in-memory bases must be the product's (std::logic_error otherwise).
  TCustomFusionBasesZYV(TNetBase* ANetBaseSrc, TNetBase* ANetBaseDest);
  ~TCustomFusionBasesZYV() override;

  TBaseXiZYV& BaseZyvSrc() const { return *FBaseZyvSrc; }
  TBaseXiZYV& BaseZyvDest() const { return *FBaseZyvDest; }
  const TParametresGrille& GrilleSrc() const;
  const TParametresGrille& GrilleDest() const;
  const TParametresAnnee& AnneeSrc() const;
  const TParametresAnnee& AnneeDest() const;
  // The record the run's parameters carry; nil outside a run or when they carry none.
  TypeParametreZYVFusion* ParametreZYV() const;
  // The mode of the pass under way is the conversion of a base.
  bool EnConversion() const;
  // The conversion of the pass under way.
  const TConversionGrilles& Conversion() const;

  // --- the conversions the rules call (conversion_grilles.h, domaine_fusion.h) ---
  uint32_t DureeCorrespondante(uint32_t ADuree) const;
  // The destination week place; the destination's places per week when it has none.
  uint32_t PlaceCorrespondante(uint32_t APlace, int32_t ANbSequencesDebut) const;
  // False when the weeks cannot be moved into the destination's year.
  bool ConvertirDomaineSurFusion(TypeDomaine& ADomaine) const;
  bool ConvertirPlacesIndisponibilite(uint32_t& APlaceDebut, uint32_t& APlaceFin, bool& AChevalSur2Semaines) const;
  // A source availability pattern written on the destination resource, each of its ranges on its own.
  void TtFusionDisponibilite(uint32_t ANumeroArticleDest, TypeGenreArticleDispo AGenreArticleDest,
                             const TypeDisponibilite& AModeleSrc);
  uint32_t PlaceCorrespondanteDansSessionConseil(const TypeSessionConseilConversion& ASession,
                                                 TDateTime ADateDebutSession, uint32_t APlace) const;
  bool PlageCorrespondanteDansSessionConseil(const TypeSessionConseilConversion& ASession, TDateTime ADateDebutSession,
                                             uint32_t& APlaceDebut, uint32_t& APlaceFin) const;
  // What the user is told when a conformity test refuses the merge (the product shows a message box);
  // nothing until it is given.
  using TInformation = void (*)(const std::string& AMessage, const std::string& ATitre);
  void SetInformation(TInformation AInformation) { FInformation = AInformation; }
  void InformerUtilisateur(const std::string& AMessage, const std::string& ATitre) const {
    if (FInformation) FInformation(AMessage, ATitre);
  }

  // The source's parameter blocks brought into the destination (conversion_parametres.h), with the
  // record's sequences moved (none outside a run).
  bool ConvertirParametresBase();

 protected:
  // The conversion built for the pass, then the framework's hook.
  void FaireAvantFusionner(IPtr<IErreur>& AErreur) override;

 private:
  void ConstruireConversion();

  TBaseXiZYV* FBaseZyvSrc;
  TBaseXiZYV* FBaseZyvDest;
  std::unique_ptr<TConversionGrilles> FConversion;
  TInformation FInformation = nullptr;
};

}  // namespace nv
