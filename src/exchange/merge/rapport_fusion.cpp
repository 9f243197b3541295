/*
 * Counts a base's records by heading and presents them as a table that compares the bases around a
 * merge or a conversion. The constructor counts the destination and the source, so it must run
 * before the data change; `ActualiserApresConversion` counts the destination again afterwards and
 * prepares the texts on settings and on what was not imported. The cell methods then read the
 * stored counts, row 0 being the header and row n the heading n - 1 of `FRubriques`. Bases are
 * kept by rank and looked up at each use, so either may be absent.
 */
#include "exchange/merge/rapport_fusion.h"

#include <algorithm>
#include <cstdlib>

#include "core/date_heure.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "engine/domain/jours_ouvres.h"
#include "engine/domain/multi_bases.h"
#include "engine/domain/outil_duree.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv {

namespace {

// Indexed by `TypeRubriqueFusion`, so the order must follow the enumeration. The key for failures
// appears three times, after the courses, the councils and the meetings.
constexpr const char* ClesRubriques[NombreRubriquesFusion] = {
    "FicRapportFusionMatieres",     "FicRapportFusionProfesseurs", "FicRapportFusionClasses",
    "FicRapportFusionParties",      "FicRapportFusionGroupes",     "FicRapportFusionEleves",
    "FicRapportFusionSalles",       "FicRapportFusionSites",       "FicRapportFusionMefs",
    "FicRapportFusionServicesPrev", "FicRapportFusionCours",       "FicRapportFusionDontEnEchec",
    "FicRapportFusionAbsences",     "FicRapportFusionConseils",    "FicRapportFusionDontEnEchec",
    "FicRapportFusionRencontres",   "FicRapportFusionDontEnEchec"};

// These headings are subtotals: their labels are indented and aligned to the right.
bool EstRubriqueEchec(TypeRubriqueFusion R) {
  return R == rfCoursEchec || R == rfConseilEchec || R == rfRencontreEchec;
}

// A table's records less the built-in ones; 0 without the table.
template <class TXi>
int32_t Nombre(const TXi* ATable, int32_t AIntegres = 0) {
  // The count is made signed before the subtraction and held at 0 or more: an empty table with 1
  // built-in record gives 0 - 1 = -1, returned as 0.
  return ATable ? std::max<int32_t>(0, static_cast<int32_t>(ATable->NombreArticles()) - AIntegres) : 0;
}

bool VoeuFort(TypeVoeuRencontre AVoeu) {
  return AVoeu == TypeVoeuRencontre::Souhaite || AVoeu == TypeVoeuRencontre::Indispensable;
}

// Null when the rank has no base or when its tables are of another class; callers test for it.
TBaseXiZYV* BaseDeRang(uint32_t ARang) {
  // varies: a rank holds a base of tables of whatever class its file opened
  return dynamic_cast<TBaseXiZYV*>(ListeNetBasesGlobale()->GetBaseXi(ARang));
}

}  // namespace

TypeComptesRapportFusion CompterDonneesRapportFusion(TBaseXiZYV& B) {
  // All counts start at 0, so a heading whose table is absent reads as 0.
  TypeComptesRapportFusion n{};
  n[rfMatiere] = Nombre(B.FMatiere, 1);
  n[rfProfesseur] = Nombre(B.FProfesseur, 2);
  n[rfClasse] = Nombre(B.FClasse, 1);
  n[rfPartie] = Nombre(B.FPartieDeClasse, 1);
  n[rfGroupe] = Nombre(B.FGroupe, 1);
  n[rfEleve] = Nombre(B.FEleve);
  n[rfSalle] = Nombre(B.FSalle, 1);
  n[rfSite] = Nombre(B.FSite);
  n[rfMEF] = Nombre(B.FMEF);
  n[rfService] = Nombre(B.FServicePrevisionnel);
  n[rfAbsence] = Nombre(B.FAbsenceRessource);
  if (B.FCours)
    for (uint32_t numero : B.FCours->NumerosArticles()) {
      const TypeCours* c = B.FCours->Contenu(numero);
      if (!c) continue;
      const bool echec = c->Etat == TypeEtatCours::EnEchec;
      // A council is counted under its own heading, whatever its parentage. Among the others, only
      // normal teaching that is not a child course counts: a normal parent course with three
      // children adds 1, not 4. A failed course adds to both its total and its failure subtotal.
      if (c->StatutCours == TypeStatutCours::ConseilDeClasse) {
        ++n[rfConseil];
        if (echec) ++n[rfConseilEchec];
      } else if (c->StatutCours == TypeStatutCours::EnseignementNormal && c->Parente != TypeParenteCours::CoursFils) {
        ++n[rfCours];
        if (echec) ++n[rfCoursEchec];
      }
    }
  if (B.FRencontre)
    for (uint32_t numero : B.FRencontre->NumerosArticles()) {
      const TypeRencontre* r = B.FRencontre->Contenu(numero);
      if (!r) continue;
      if (r->EstIndispensable) ++n[rfRencontre];
      if (r->Etat == TypeEtatCours::EnEchec && VoeuFort(r->VoeuEleve) && VoeuFort(r->VoeuProfesseur))
        ++n[rfRencontreEchec];
    }
  return n;
}

std::string LibelleRubriqueFusion(TypeRubriqueFusion R) {
  const std::string texte = TexteTraduit(ClesRubriques[R]);
  return EstRubriqueEchec(R) ? "     " + texte : texte;
}

std::string NombreSigneRapport(int32_t ANombre) {
  if (ANombre > 0) return "+ " + std::to_string(ANombre);
  // Widened to 64 bits before the sign is changed, because the lowest 32-bit value has no positive
  // counterpart. The sign is written apart from the digits: -3 gives "- 3".
  if (ANombre < 0) return "- " + std::to_string(-static_cast<int64_t>(ANombre));
  return "0";
}

TRapportFusion::TRapportFusion(TNetBase& ADest, TNetBase& ASource, const TypeParametreZYVFusion& AOptions,
                               bool AEnConversion)
    : FEnConversion(AEnConversion),
      FRangDest(ADest.GetRangBase()),
      FRangSource(ASource.GetRangBase()),
      FNomDest(ADest.GetNomBase()),
      FNomSource(ASource.GetNomBase()) {
  TBaseXiZYV* dest = BaseDeRang(FRangDest);
  TBaseXiZYV* source = BaseDeRang(FRangSource);
  {
    // The block limits how long the destination is current; the source is made current in its own
    // block for its count.
    TBaseCouranteTemporaire courante(FRangDest);
    // A period is looked up only when the merge domain leaves out at least one week of the full
    // domain.
    if (dest && !(AOptions.DomaineFusion * TypeDomaine::DomainePlein() == TypeDomaine::DomainePlein()) &&
        dest->FRelationAlternancePeriodeCalendrierCalendrier && dest->FPeriodeCalendrier) {
      // The period is recognised by the first week of the merge domain. For a domain of weeks 10
      // to 20, the first period listed that contains week 10 is taken, and the search stops there.
      const int premiere = AOptions.DomaineFusion.PremiereSemaine();
      for (uint32_t periode :
           dest->FRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(
               AOptions.NumeroCalendrierFusion, false)) {
        TypePeriodeCalendrier p;
        if (dest->FPeriodeCalendrier->TryGet(periode, p) && p.DomainePeriode.Contient(premiere)) {
          FNumeroPeriodeCalendrierFusion = periode;
          FLibellePeriode = p.Libelle.VersChaine();
          break;
        }
      }
    }
    FNbSequencesAvant = AOptions.NbSequencesDebut;
    const TParametresGrille* gd = dest ? BlocParametresDeClasse<TParametresGrille>(dest) : nullptr;
    const TParametresGrille* gs = source ? BlocParametresDeClasse<TParametresGrille>(source) : nullptr;
    // What the day gained at its end is the total difference less what was put at its start. With
    // 12 sequences in the destination, 10 in the source and 1 added at the start, it is 12 - 1 -
    // 10 = 1. The casts to signed let the result be negative when the day was shortened.
    if (gd && gs)
      FNbSequencesApres = static_cast<int32_t>(gd->SequencesParJour()) - AOptions.NbSequencesDebut -
                          static_cast<int32_t>(gs->SequencesParJour());
    const TParametresConfiguration* configuration =
        dest ? BlocParametresDeClasse<TParametresConfiguration>(dest) : nullptr;
    // Without a configuration block the pupils' row is kept.
    const bool eleves = !configuration || configuration->GestionParEleves();
    // A conversion reports only the headings from `rfCours` onwards; a merge starts from
    // `rfMatiere`.
    for (size_t r = FEnConversion ? rfCours : rfMatiere; r < NombreRubriquesFusion; ++r)
      if (r != rfEleve || eleves) FRubriques.push_back(static_cast<TypeRubriqueFusion>(r));
    // This is the only place where the earlier count of the destination is taken; it cannot be
    // recovered once records have been merged.
    if (dest) FNbDestAvant = CompterDonneesRapportFusion(*dest);
  }
  if (source) {
    TBaseCouranteTemporaire courante(FRangSource);
    FNbSource = CompterDonneesRapportFusion(*source);
  }
}

// `Cellule` and `CelluleRouge` recognise columns by these names, not by position, because a
// conversion has one column fewer. Renaming a column here means changing them too.
std::vector<TypeColonneRapportFusion> TRapportFusion::Colonnes() const {
  if (FEnConversion)
    return {{"colLibelle", 140, "FicRapportFusionNombreDonnees"},
            {"colSource", 150, "FicRapportFusionAvantConversion"},
            {"colDestApres", 130, "FicRapportFusionApresConversion"}};
  return {{"colLibelle", 140, "FicRapportFusionNombreDonnees"},
          {"colDestAvant", 100, "FicRapportFusionInitiales"},
          {"colSource", 100, "FicRapportFusionAFusionner"},
          {"colDestApres", 100, "FicRapportFusionApresFusion"}};
}

std::string TRapportFusion::Cellule(size_t ALigne, size_t AColonne) const {
  const std::vector<TypeColonneRapportFusion> colonnes = Colonnes();
  // A row equal to the number of headings is valid because the header takes row 0: with 17
  // headings, rows run from 0 to 17. Anything beyond gives an empty text.
  if (AColonne >= colonnes.size() || ALigne > FRubriques.size()) return {};
  if (ALigne == 0) return TexteTraduit(colonnes[AColonne].CleEntete);
  const TypeRubriqueFusion r = FRubriques[ALigne - 1];
  const std::string nom = colonnes[AColonne].Nom;
  if (nom == "colLibelle") return LibelleRubriqueFusion(r);
  if (nom == "colDestAvant") return std::to_string(FNbDestAvant[r]);
  if (nom == "colSource") return std::to_string(FNbSource[r]);
  // The column left is `colDestApres`; its counts come from `ActualiserApresConversion`.
  return std::to_string(FNbDestApres[r]);
}

TypeAlignementRapport TRapportFusion::Alignement(size_t ALigne, size_t AColonne) const {
  if (ALigne == 0) return TypeAlignementRapport::Centre;
  if (AColonne != 0) return TypeAlignementRapport::Droite;
  // The bound is tested before the heading is read, so a row past the end falls back to left
  // alignment. Row 0 has already returned, so the subtraction cannot wrap.
  return ALigne <= FRubriques.size() && EstRubriqueEchec(FRubriques[ALigne - 1]) ? TypeAlignementRapport::Droite
                                                                                 : TypeAlignementRapport::Gauche;
}

bool TRapportFusion::CelluleRouge(size_t ALigne, size_t AColonne) const {
  const std::vector<TypeColonneRapportFusion> colonnes = Colonnes();
  if (ALigne == 0 || ALigne > FRubriques.size() || AColonne >= colonnes.size()) return false;
  if (std::string(colonnes[AColonne].Nom) != "colDestApres") return false;
  const TypeRubriqueFusion r = FRubriques[ALigne - 1];
  // A conversion is compared with its source, a merge with the destination's earlier count. In a
  // merge, 40 before and 45 after turns the cell red; in a conversion, 40 in the source and 40
  // after leaves it plain.
  return FNbDestApres[r] != (FEnConversion ? FNbSource[r] : FNbDestAvant[r]);
}

void TRapportFusion::ActualiserApresConversion(const TypeParametreZYVFusion& AOptions) {
  TBaseXiZYV* dest = BaseDeRang(FRangDest);
  TBaseXiZYV* source = BaseDeRang(FRangSource);
  // Without a destination nothing is updated, and `FActualise` keeps its value.
  if (!dest) return;
  TBaseCouranteTemporaire courante(FRangDest);
  FNbDestApres = CompterDonneesRapportFusion(*dest);
  FActualise = true;
  const TParametresGrille* gd = BlocParametresDeClasse<TParametresGrille>(dest);
  const TParametresAnnee* ad = dest->FParametresAnnee;
  const TParametresGrille* gs = source ? BlocParametresDeClasse<TParametresGrille>(source) : nullptr;
  const TParametresAnnee* as = source ? source->FParametresAnnee : nullptr;
  // Walks the seven days in the grid's own weekly order and converts each index to a system day
  // before naming it. The comma is put before each name but the first, and a grid with no open day
  // gives an empty text.
  const auto joursOuvres = [](const TParametresGrille& G) {
    std::string texte;
    for (int32_t h = 0; h < 7; ++h)
      if (G.JoursOuvres()[static_cast<size_t>(h)])
        texte += (texte.empty() ? "" : ", ") + NomJourSysteme(G.JourHebdoEnJourSemaineSysteme(h), true);
    return texte;
  };
  TypeModificationsConversion& m = FModifications;
  if (gd) {
    m.PasHoraire = TOutilDuree::DureeEnChaineHeuresEtMinutes(gd->DureePlace());
    m.DureeSequence = TOutilDuree::DureeEnChaineHeuresEtMinutes(gd->DureeSequence());
    // The message receives the sequences per day, then the signed changes at the start and at the
    // end of the day. For 12 sequences with 1 added at the start and none at the end, the values
    // are "12", "+ 1" and "0".
    m.NbSequences = FormaterMessage(TexteTraduit("FicRapportFusionNbreSequences"),
                                    {std::to_string(gd->SequencesParJour()), NombreSigneRapport(FNbSequencesAvant),
                                     NombreSigneRapport(FNbSequencesApres)});
    m.PremierJour = NomJourSysteme(static_cast<int32_t>(gd->PremierJourSemaine()), true);
    m.JoursOuvres = joursOuvres(*gd);
  }
  if (ad) {
    m.DateDebut = DateEnChaineCourte(ad->DateDebutPremiereSemaine());
    m.DateFin = DateEnChaineCourte(ad->DateFinDerniereSemaine());
  }
  // A change can be told only with both grids at hand; otherwise these flags keep the values they
  // had.
  if (gd && gs) {
    m.PasHoraireChange = gd->PlacesParSequence() != gs->PlacesParSequence();
    m.DureeSequenceChange = !(gd->DureeSequence() == gs->DureeSequence());
    m.NbSequencesChange = gd->SequencesParJour() != gs->SequencesParJour();
    m.PremierJourChange = gd->PremierJourSemaine() != gs->PremierJourSemaine();
    // The open days are compared through their texts, built by the same function for both grids.
    m.JoursOuvresChange = joursOuvres(*gd) != joursOuvres(*gs);
  }
  if (ad && as) m.DateDebutChange = ad->DateDebutPremiereSemaine() != as->DateDebutPremiereSemaine();
  const uint32_t nonImportes = AOptions.ResultatsFusion.NbCoursCalendrierIncompatible;
  // An empty text means there is no course to report; the number appears only from 1 upwards.
  FCoursNonImportes = nonImportes == 0 ? std::string()
                                       : FormaterMessage(TexteTraduit("FicRapportFusionCoursNonImportes"),
                                                         {std::to_string(nonImportes)});
  FRelationSalles = AOptions.ResultatsFusion.FusionRelationSallesEnErreur
                        ? TexteTraduit("FicRapportFusionRelationSallesNonImportees")
                        : std::string();
}

std::string TRapportFusion::Titre() const {
  return TexteTraduit(FEnConversion ? "FicRapportFusionTitreConversion" : "FicRapportFusionTitreFusion");
}

std::string TRapportFusion::Info1() const {
  return TexteTraduit(FEnConversion ? "FicRapportFusionBaseConvertie" : "FicRapportFusionLesDonneesBase");
}

std::string TRapportFusion::Info2() const {
  // A conversion has no second line, so it leaves before the period is considered.
  if (FEnConversion) return {};
  // Numbers 0 and 1 give the sentence about the base as a whole; from 2 upwards the sentence names
  // the period found by the constructor.
  if (FNumeroPeriodeCalendrierFusion < 2) return TexteTraduit("FicRapportFusionImporteesDansBase");
  return FormaterMessage(TexteTraduit("FicRapportFusionImporteesDansPeriode"), {FLibellePeriode});
}

}  // namespace nv
