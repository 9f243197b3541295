/*
 * Ties the generic merge run to two timetable bases and gives the merge rules their grids, years,
 * options and conversions. The constructor checks both bases and builds a first conversion;
 * FaireAvantFusionner then rebuilds it for each pass from the current options and mode. Most
 * conversion methods only forward to that object, while those for week domains, availability and
 * parameter blocks gather their input here and call free functions. The option record is read
 * through ParametreZYV at each use, and each use has its own answer for nil.
 */
#include "exchange/merge/fusion_bases_zyv.h"

#include <stdexcept>

#include "exchange/merge/application_disponibilite.h"
#include "exchange/merge/conversion_grilles.h"
#include "exchange/merge/conversion_parametres.h"
#include "exchange/merge/domaine_fusion.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "model/params/parametres_annee.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {

TBaseXiZYV* BaseZyvDe(TBaseXi* ABase) {
  // varies: the framework's run takes the in-memory base of any product
  auto* base = dynamic_cast<TBaseXiZYV*>(ABase);
  // A nil base fails here too, since dynamic_cast of nil gives nil. Grid and year are required
  // because the accessors below dereference them without a test.
  if (!base || !base->FParametresGrille || !base->FParametresAnnee)
    throw std::logic_error("TCustomFusionBasesZYV: both bases must be timetable bases with their grid and year");
  return base;
}

// Only the grid and year blocks have been checked by BaseZyvDe; the others are handed on as they
// stand.
TypeBlocsConversion BlocsDe(TBaseXiZYV& ABase) {
  TypeBlocsConversion b;
  b.Grille = ABase.FParametresGrille;
  b.Annee = ABase.FParametresAnnee;
  b.Proprietes = ABase.FParametresProprietes;
  b.Site = ABase.FParametresSite;
  b.Statistiques = ABase.FParametresStatistiques;
  b.GEP = ABase.FParametresGEP;
  b.Configuration = ABase.FParametresConfiguration;
  b.Previsionnel = ABase.FParametresPrevisionnel;
  b.Ressources = ABase.FParametresRessources;
  b.Libelle = ABase.FParametresLibelle;
  b.Calculateur = ABase.FParametresCalculateur;
  return b;
}

}  // namespace

TCustomFusionBasesZYV::TCustomFusionBasesZYV(TNetBase* ANetBaseSrc, TNetBase* ANetBaseDest)
    : TFusionBases(ANetBaseSrc, ANetBaseDest),
      FBaseZyvSrc(BaseZyvDe(BaseXiSrc())),
      FBaseZyvDest(BaseZyvDe(BaseXiDest())) {
  // No parameters are in place yet, so this builds with 0 sequences and no conversion mode. It
  // also means FConversion is set for callers that come before the first run.
  ConstruireConversion();
}

// Defined here because the header only forward-declares TConversionGrilles, and unique_ptr needs
// the complete type to delete it.
TCustomFusionBasesZYV::~TCustomFusionBasesZYV() = default;

const TParametresGrille& TCustomFusionBasesZYV::GrilleSrc() const { return *FBaseZyvSrc->FParametresGrille; }
const TParametresGrille& TCustomFusionBasesZYV::GrilleDest() const { return *FBaseZyvDest->FParametresGrille; }
const TParametresAnnee& TCustomFusionBasesZYV::AnneeSrc() const { return *FBaseZyvSrc->FParametresAnnee; }
const TParametresAnnee& TCustomFusionBasesZYV::AnneeDest() const { return *FBaseZyvDest->FParametresAnnee; }

TypeParametreZYVFusion* TCustomFusionBasesZYV::ParametreZYV() const {
  // The cast is not checked at run time: whoever fills the run's parameters must put a
  // TypeParametreZYVFusion there.
  return ParametresFusion() ? static_cast<TypeParametreZYVFusion*>(ParametresFusion()->Parametres()) : nullptr;
}

bool TCustomFusionBasesZYV::EnConversion() const {
  // Tests the pass, not the request: in a run asked for MF_Conversion this is false during the
  // conformity pass and true in the second one.
  return ParametresFusion() && ParametresFusion()->ModeEnCours() == MF_Conversion;
}

const TConversionGrilles& TCustomFusionBasesZYV::Conversion() const { return *FConversion; }

void TCustomFusionBasesZYV::ConstruireConversion() {
  const TypeParametreZYVFusion* options = ParametreZYV();
  // Replaces and destroys the previous object, so a reference obtained from Conversion() must not
  // be kept from one pass to the next.
  FConversion = std::make_unique<TConversionGrilles>(
      GrilleSrc(), GrilleDest(), TypeAnneeDestination{AnneeDest().PremiereDate(), AnneeDest().DerniereDate()},
      options ? options->NbSequencesDebut : 0, EnConversion());
}

void TCustomFusionBasesZYV::FaireAvantFusionner(IPtr<IErreur>& AErreur) {
  // Passe has already set the mode, which EnConversion reads here. The conversion is rebuilt even
  // if the inherited hook then reports an error and ends the pass.
  ConstruireConversion();
  TFusionBases::FaireAvantFusionner(AErreur);
}

uint32_t TCustomFusionBasesZYV::DureeCorrespondante(uint32_t ADuree) const {
  return FConversion->DureeCorrespondante(ADuree);
}

uint32_t TCustomFusionBasesZYV::PlaceCorrespondante(uint32_t APlace, int32_t ANbSequencesDebut) const {
  return FConversion->PlaceCorrespondante(APlace, ANbSequencesDebut);
}

bool TCustomFusionBasesZYV::ConvertirDomaineSurFusion(TypeDomaine& ADomaine) const {
  const TypeParametreZYVFusion* options = ParametreZYV();
  // Without options the domain is left unchanged and counts as converted.
  if (!options) return true;
  // The source year is taken from the start of its first week, the destination's from its first
  // date; the order of the four values must follow the struct's fields.
  const TypeAnneesFusion annees{AnneeSrc().DateDebutPremiereSemaine(), AnneeSrc().DerniereDate(),
                                AnneeDest().PremiereDate(), AnneeDest().DerniereDate()};
  // The nv:: prefix is required: inside the class the plain name finds this member, which hides
  // the free function.
  return nv::ConvertirDomaineSurFusion(ADomaine, options->ContextesFusion, annees);
}

bool TCustomFusionBasesZYV::ConvertirPlacesIndisponibilite(uint32_t& APlaceDebut, uint32_t& APlaceFin,
                                                           bool& AChevalSur2Semaines) const {
  return FConversion->ConvertirPlacesIndisponibilite(APlaceDebut, APlaceFin, AChevalSur2Semaines);
}

void TCustomFusionBasesZYV::TtFusionDisponibilite(uint32_t ANumeroArticleDest, TypeGenreArticleDispo AGenreArticleDest,
                                                  const TypeDisponibilite& AModeleSrc) {
  TypeParametreZYVFusion defaut;
  InitialiserParametreZYVFusion(defaut);
  const TypeParametreZYVFusion* options = ParametreZYV();
  // Built over the destination base, as the pattern comes from the source but is written on a
  // destination article.
  TStockDisponibilitesBase stock(*FBaseZyvDest);
  nv::TtFusionDisponibilite(stock, *FConversion, options ? *options : defaut, AnneeSrc().DomainesFrequences(),
                            AnneeDest().DomainesFrequences(), GrilleDest().PlacesParSemaine(), ANumeroArticleDest,
                            AGenreArticleDest, AModeleSrc);
}

uint32_t TCustomFusionBasesZYV::PlaceCorrespondanteDansSessionConseil(const TypeSessionConseilConversion& ASession,
                                                                      TDateTime ADateDebutSession,
                                                                      uint32_t APlace) const {
  return FConversion->PlaceCorrespondanteDansSessionConseil(ASession, ADateDebutSession, APlace);
}

bool TCustomFusionBasesZYV::PlageCorrespondanteDansSessionConseil(const TypeSessionConseilConversion& ASession,
                                                                  TDateTime ADateDebutSession, uint32_t& APlaceDebut,
                                                                  uint32_t& APlaceFin) const {
  return FConversion->PlageCorrespondanteDansSessionConseil(ASession, ADateDebutSession, APlaceDebut, APlaceFin);
}

// Neither Fusionner nor its passes call this, so the derived class or the caller chooses the
// moment. It does not rebuild FConversion, which keeps its present state until the next pass
// starts.
bool TCustomFusionBasesZYV::ConvertirParametresBase() {
  const TypeParametreZYVFusion* options = ParametreZYV();
  return nv::ConvertirParametresBase(BlocsDe(*FBaseZyvSrc), BlocsDe(*FBaseZyvDest),
                                     options ? options->NbSequencesDebut : 0);
}

}  // namespace nv
