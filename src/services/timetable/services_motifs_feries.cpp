/*
 * Implements three table services of the timetable: absence reasons, teachers linked to an
 * absence, and bank holidays. Most methods hand a record or a small lambda to the shared
 * CreerStandard, ModifierStandard and SupprimerStandard helpers, which do the table work. Bank
 * holidays add a step: a creation or a change of dates is followed by RegrouperLesJoursFeries,
 * which works on the whole table and may replace the record number. Callers must go on with the
 * number they get back, not the one they had before.
 */
#include "services/timetable/services_motifs_feries.h"

#include <algorithm>

#include "model/timetable/table_zyv_absences.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceMotifAbsenceRessource)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationAbsenceProf)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceJourFerie)

namespace {

using O = TypeOptionOperationTableau;
using GR = TypeGenreRessource;
using V = TypeVerificationModification;

}  // namespace

// --- absence reasons ---------------------------------------------------------------------------------------

const TCascadeZYV TServiceMotifAbsenceRessource::Cascades[1] = {
    {"the absences of the reason deleted through IServiceAbsenceRessource",
     [](TBaseXiZYV& b, uint32_t n) { return b.FAbsenceRessource->NumerosArticlesDeMotifNumero(n); },
     SupprimerParService<IServiceAbsenceRessource>}};

void TServiceMotifAbsenceRessource::CreerSurModele(TypeMotifAbsenceRessource& AMotifAbsenceRessource,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AMotifAbsenceRessource);
}

void TServiceMotifAbsenceRessource::Creer(TColor ACouleurMotif, const TypeTableauStatutsMotifs& AStatutMotif,
                                          const std::string& ALibelle, TypeMotifAbsenceParDefaut AGenreDefaut,
                                          uint32_t& ANumeroCree) {
  // The statistics status is not a parameter here; a new reason keeps the one its record starts
  // with until ModifierStatutDEP sets it.
  ANumeroCree = CreerStandard([&](TypeMotifAbsenceRessource& m) {
    m.CouleurMotif = ACouleurMotif;
    m.StatutMotif = AStatutMotif;
    m.Libelle = ALibelle;
    m.GenreDefaut = AGenreDefaut;
  });
}

void TServiceMotifAbsenceRessource::Supprimer(uint32_t ANumeroMotifAbsenceRessource) {
  SupprimerStandard(ANumeroMotifAbsenceRessource);
}

void TServiceMotifAbsenceRessource::ModifierCouleurMotif(uint32_t ANumeroMotifAbsenceRessource, TColor ACouleurMotif) {
  ModifierStandard(
      ANumeroMotifAbsenceRessource, [&](TypeMotifAbsenceRessource& m) { m.CouleurMotif = ACouleurMotif; }, V::Aucune);
}

void TServiceMotifAbsenceRessource::ModifierStatutMotifDeGenre(uint32_t ANumeroMotifAbsenceRessource,
                                                               TypeGenreRessource AGenre,
                                                               TypeStatutMotif AStatutMotif) {
  ModifierStandard(
      ANumeroMotifAbsenceRessource,
      [&](TypeMotifAbsenceRessource& m) {
        // Setting GR::Classe writes three entries in one record update. Setting GR::Groupe writes
        // its own entry alone, so a group's status can differ from the class's until the class is
        // set again.
        m.StatutMotif[AGenre] = AStatutMotif;
        // A class's status is its groups' and class parts' too.
        if (AGenre == GR::Classe) {
          m.StatutMotif[GR::Groupe] = AStatutMotif;
          m.StatutMotif[GR::PartieDivision] = AStatutMotif;
        }
      },
      V::Aucune);
}

void TServiceMotifAbsenceRessource::ModifierStatutDEP(uint32_t ANumeroMotifAbsenceRessource, TypeStatutDEP AStatutDEP) {
  ModifierStandard(
      ANumeroMotifAbsenceRessource, [&](TypeMotifAbsenceRessource& m) { m.StatutDEP = AStatutDEP; }, V::Aucune);
}

void TServiceMotifAbsenceRessource::ModifierLibelle(uint32_t ANumeroMotifAbsenceRessource,
                                                    const std::string& ALibelle) {
  // V::Modifiable asks for the check that the colour and status changes skip with V::Aucune; it is
  // what keeps a standard reason from being renamed.
  ModifierStandard(
      ANumeroMotifAbsenceRessource, [&](TypeMotifAbsenceRessource& m) { m.Libelle = ALibelle; }, V::Modifiable);
}

// --- teachers linked to an absence -------------------------------------------------------------------------

void TServiceRelationAbsenceProf::CreerSurModele(TypeRelationAbsenceProf& ARelationAbsenceProf, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationAbsenceProf);
}

void TServiceRelationAbsenceProf::Creer(uint32_t ANumeroAbsence, uint32_t ANumeroProf, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationAbsenceProf& r) {
    r.NumeroAbsence = ANumeroAbsence;
    r.NumeroProf = ANumeroProf;
  });
}

void TServiceRelationAbsenceProf::Supprimer(uint32_t ANumeroRelationAbsenceProf) {
  SupprimerStandard(ANumeroRelationAbsenceProf);
}

// --- bank holidays -----------------------------------------------------------------------------------------

const TActionDeclaree TServiceJourFerie::Actions[2] = {
    {MethodeDe<IServiceJourFerie>("RegrouperLesJoursFeries"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceJourFerie>("MettreAJourLesFeriesSurModificationAnneeScolaireEnCours"),
     TypeDroitDe::DE_Modifier}};

void TServiceJourFerie::CreerSurModele(TypeJourFerie& AJourFerie, uint32_t& ANumeroCree) {
  // The merge takes its number by reference and may replace it, so it works on a local. The
  // caller's variable is written once the merge has returned, and may then name an older record
  // that absorbed the new range.
  uint32_t numero = CreerSurModeleStandard(AJourFerie);
  RegrouperLesJoursFeries(numero);
  ANumeroCree = numero;
}

void TServiceJourFerie::Creer(TDateTime ADateDebut, TDateTime ADateFin, uint32_t& ANumeroCree) {
  uint32_t numero = CreerStandard([&](TypeJourFerie& f) {
    f.DateDebut = ADateDebut;
    f.DateFin = ADateFin;
  });
  // The new range must already be in the table at this point, because the merge reads the ranges
  // from there.
  RegrouperLesJoursFeries(numero);
  ANumeroCree = numero;
}

void TServiceJourFerie::Supprimer(uint32_t ANumeroJourFerie) { SupprimerStandard(ANumeroJourFerie); }

IPtr<IResultat> TServiceJourFerie::SupprimerTous(O AOption) {
  return SupprimerTableau(Table()->NumerosArticles(), AOption);
}

void TServiceJourFerie::ModifierDates(uint32_t& ANumeroJourFerie, TDateTime ADateDebut, TDateTime ADateFin) {
  ModifierStandard(
      ANumeroJourFerie,
      [&](TypeJourFerie& f) {
        f.DateDebut = ADateDebut;
        f.DateFin = ADateFin;
      },
      V::Aucune);
  // The caller's number goes in and out: if the new dates touch an earlier range, this record is
  // deleted and the number becomes that range's.
  RegrouperLesJoursFeries(ANumeroJourFerie);
}

// Sweeps the whole table in order of start, keeping one open range. With 10-12, 13-15 and 20-21,
// the second joins the first since 12 + 1 >= 13, giving 10-15; the third stays apart since 15 + 1
// < 20.
void TServiceJourFerie::RegrouperLesJoursFeries(uint32_t& ANumeroJourFerie) {
  TXiClientServeur<TypeJourFerie>* table = Table();
  std::vector<uint32_t> feries = table->NumerosArticles();
  // The sort lets the sweep adjust ends alone: the kept range has the earliest start of its run.
  // Being stable, it leaves ranges with equal starts in table order, and the first of them
  // survives.
  std::stable_sort(feries.begin(), feries.end(),
                   [&](uint32_t a, uint32_t b) { return table->Get(a).DateDebut < table->Get(b).DateDebut; });
  uint32_t garde = 0;
  TDateTime fin = 0;
  for (uint32_t h : feries) {
    const TypeJourFerie ferie = table->Get(h);
    if (garde != 0 && fin + 1 >= ferie.DateDebut) {
      // H starts on or before the day after the kept range: the kept range takes it.
      if (ferie.DateFin > fin) {
        fin = ferie.DateFin;
        TypeJourFerie gardee = table->Get(garde);
        gardee.DateFin = fin;
        table->ModifierCS(garde, gardee);
      }
      // Done before the deletion so that the caller never holds a deleted number. One replacement
      // is enough, since the kept record stays the same until its run ends.
      if (h == ANumeroJourFerie) ANumeroJourFerie = garde;
      table->DetruireCS(h);
    } else {
      garde = h;
      fin = ferie.DateFin;
    }
  }
}

void TServiceJourFerie::MettreAJourLesFeriesSurModificationAnneeScolaireEnCours(TDateTime ADateDebutAnnee,
                                                                                TDateTime ADateFinAnnee) {
  TXiClientServeur<TypeJourFerie>* table = Table();
  for (uint32_t h : table->NumerosArticles()) {
    TypeJourFerie ferie = table->Get(h);
    // Both bounds are inclusive: for a year 100-200, a range 80-99 is deleted while 80-100 is kept
    // and cut to the single day 100.
    if (ferie.DateFin < ADateDebutAnnee || ferie.DateDebut > ADateFinAnnee) {
      table->DetruireCS(h);
      continue;
    }
    // Each side is cut and written on its own, so a range that sticks out at both ends is written
    // twice. Cutting only shrinks ranges, so ranges that were apart stay apart and no new merge is
    // needed.
    if (ferie.DateDebut < ADateDebutAnnee) {
      ferie.DateDebut = ADateDebutAnnee;
      table->ModifierCS(h, ferie);
    }
    if (ferie.DateFin > ADateFinAnnee) {
      ferie.DateFin = ADateFinAnnee;
      table->ModifierCS(h, ferie);
    }
  }
}

}  // namespace nv
