// The conversion of the parameter blocks of an old base (S) into the new base built on another grid
// (D), before the tables of the conversion pass: the default version, the consultation passwords (in
// their stored enciphered form, never deciphered nor written anywhere else) and feature sets, the school
// year (its last date a week earlier when the year spans more than 363 days), the grid's own choices
// converted to D's day (free half-days matched by weekday, half-board, days concerned by it, breaks
// between lessons, full hours in the afternoon), the site's pauses, then the year's frequencies; then,
// copied as they are, the calculator's choices, the counting of gaps around the half-board, the national
// files' choices, the forecast's choices and totals, the configuration's display choices and comment, the
// teachers' default share, the week and extraction labels; then the hour labels placed on D's day and
// the sequence labels; and last the date of the last SMS update and the root file of the HTML
// publication.
//
// The hour labels: with the same number of places a day and no sequence moved, copied place by place.
// Otherwise each label of S goes to the D place that starts (or ends) at the same time of day when
// there is one; the sequences added at the start of the day take the labels of the first ones kept, a
// whole sequence's duration earlier for each sequence before them; and the places after the end of S's
// day take the labels of the places a sequence earlier, an hour later for each sequence. Every copy goes through the
// block's setter, so that each change is recorded as a change of the destination base; the frequencies alone are stored
// as the year block stores a whole set of them (its initialiser).
//
// Threads: the main thread.
#pragma once

#include <cstdint>

namespace nv {

class TParametresGrille;
class TParametresAnnee;
class TParametresProprietes;
class TParametresSite;
class TParametresStatistiques;
class TParametresGEP;
class TParametresConfiguration;
class TParametresPrevisionnel;
class TParametresRessources;
class TParametresLibelle;
class TParametresCalculateur;

struct TypeBlocsConversion {
  TParametresGrille* Grille = nullptr;
  TParametresAnnee* Annee = nullptr;
  TParametresProprietes* Proprietes = nullptr;
  TParametresSite* Site = nullptr;
  TParametresStatistiques* Statistiques = nullptr;
  TParametresGEP* GEP = nullptr;
  TParametresConfiguration* Configuration = nullptr;
  TParametresPrevisionnel* Previsionnel = nullptr;
  TParametresRessources* Ressources = nullptr;
  TParametresLibelle* Libelle = nullptr;
  TParametresCalculateur* Calculateur = nullptr;
};

// Always true (no step can fail). A block missing on either side is skipped; the hour labels need both
// grids and both label blocks.
bool ConvertirParametresBase(const TypeBlocsConversion& ASource, const TypeBlocsConversion& ADestination,
                             int32_t ANbSequencesDebut);

}  // namespace nv
