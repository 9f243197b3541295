// What the two pupil tables share (the timetable's pupils, `TXiEleve`, and the pupils read from the
// national files, `TXiEleveGEP`): the birth record, the schooling record of one school year and the
// two-entry array of the current and the previous year, the look-ups of a pupil by a field of its
// years or by name and birth date, and the test of a pupil having left its establishment by a date.
//
// A year's `NumeroMEF` names a MEF of the timetable in a timetable pupil and a national MEF in a national
// pupil; every other reference of the records names the same table in both. No state. Threads: any.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "core/listes.h"
#include "core/type_info.h"
#include "model/shared/horloge_tables.h"
#include "model/shared/table_famille.h"

namespace nv {

// The school year of a pupil's schooling record: the current one, then the previous one.
NV_ENUM(TypeGenreAnnee, uint8_t, IA_EnCours, IA_Precedente)

using TypeGenresAnnees = TEnsemble<TypeGenreAnnee, 2>;

// A pupil's birth data.
struct TypeInfoNaissance {
  TDateTime Date{};
  uint32_t NumeroVilleNaissance{};  // town of birth, 0 = none
  uint32_t NumeroPaysNat{};         // country of nationality, 0 = none
  uint32_t NumeroPaysNaissance{};   // country of birth, 0 = none
  bool Sexe{};                      // true for a girl
};

// A pupil's schooling of one school year.
struct TypeInfoAnnee {
  uint32_t NumeroMEF{};           // 0 = none
  bool Redoublant{};              // repeats that year
  uint32_t NumeroRegimeEleve{};   // 0 = none
  uint32_t NumeroRegimeSortie{};  // required: the empty exit regime stands for none
  uint32_t NumeroStatutEleve{};   // 0 = none
  TDateTime DateDebutScolarite{};
  TDateTime DateFinScolarite{};
  TypeChaineCourte16 NomClasse;
};

using TypeInfosAnnees = TTableauEnum<TypeGenreAnnee, TypeInfoAnnee, 2>;

}  // namespace nv

NV_RECORD(nv::TypeInfoNaissance, Date, NumeroVilleNaissance, NumeroPaysNat, NumeroPaysNaissance, Sexe)
NV_RECORD(nv::TypeInfoAnnee, NumeroMEF, Redoublant, NumeroRegimeEleve, NumeroRegimeSortie, NumeroStatutEleve,
          DateDebutScolarite, DateFinScolarite, NomClasse)

namespace nv {

// The pupils (in ascending number) whose field AChamp of one of the years of AGenres is ANumero, each
// once: the years are tried in the order current, previous, and the first that matches lists the pupil.
template <class T>
TCardinalDynArray NumerosElevesParAnnee(TIndexCreation<T>& AIndexCreation, uint32_t ANumero, TypeGenresAnnees AGenres,
                                        uint32_t TypeInfoAnnee::*AChamp) {
  TCardinalDynArray numeros;
  if (AGenres.EstVide()) return numeros;
  TypeIter<T> iter = AIndexCreation.FromStart();
  while (iter.Suivant()) {
    const TypeInfosAnnees& annees = iter.FArticle->FContenu.InfosAnnees;
    for (TypeGenreAnnee genre : {TypeGenreAnnee::IA_EnCours, TypeGenreAnnee::IA_Precedente})
      if (AGenres.Contient(genre) && annees[genre].*AChamp == ANumero) {
        numeros.push_back(iter.Numero());
        break;
      }
  }
  return numeros;
}

// The pupil of that surname, first name and birth date on the index of those three fields; 0 when none.
template <class T>
uint32_t NumeroEleveDeNomPrenomEtDate(TIndexComparaison<T>& AIndex, const TypeChaineCourte25& ANom,
                                      const TypeChaineCourte25& APrenom, TDateTime ADateNaissance) {
  T masque{};
  masque.Nom = ANom;
  masque.Prenom = APrenom;
  masque.InfoNaissance.Date = ADateNaissance;
  return AIndex.TrouverNumero(masque, 0);
}

// A pupil whose leaving date is ADateSortie has left by ADate (0: the date part of AMaintenant): the
// leaving date is set and strictly earlier. A pupil leaving on the date itself has not left yet.
inline bool EstSortiALaDate(TDateTime ADateSortie, TDateTime ADate, TDateTime AMaintenant) {
  const TDateTime date = ADate == 0 ? std::floor(AMaintenant) : ADate;
  return ADateSortie != 0 && ADateSortie < date;
}

// What both pupil tables add to their generated class: the clock of today's date, the look-up by
// surname, first name and birth date (their index 2), and the look-ups by a field of the years.
template <class TBase>
class TAvecAnneesEleve : public TAvecHorloge<TBase> {
 public:
  using TAvecHorloge<TBase>::TAvecHorloge;

  uint32_t NumeroArticleDeNomPrenomEtDate(const TypeChaineCourte25& ANom, const TypeChaineCourte25& APrenom,
                                          TDateTime ADateNaissance) {
    return NumeroEleveDeNomPrenomEtDate(*this->FIndexParNomPrenomEtDate, ANom, APrenom, ADateNaissance);
  }
  // The pupils whose field of one of the years of AGenres is ANumero, each once, ascending.
  TCardinalDynArray NumerosArticlesDeMEFNumero(uint32_t ANumero, TypeGenresAnnees AGenres) {
    return NumerosElevesParAnnee(*this->FIndexCreation, ANumero, AGenres, &TypeInfoAnnee::NumeroMEF);
  }
  TCardinalDynArray NumerosArticlesDeRegimeEleveNumero(uint32_t ANumero, TypeGenresAnnees AGenres) {
    return NumerosElevesParAnnee(*this->FIndexCreation, ANumero, AGenres, &TypeInfoAnnee::NumeroRegimeEleve);
  }
  TCardinalDynArray NumerosArticlesDeRegimeSortieNumero(uint32_t ANumero, TypeGenresAnnees AGenres) {
    return NumerosElevesParAnnee(*this->FIndexCreation, ANumero, AGenres, &TypeInfoAnnee::NumeroRegimeSortie);
  }
  TCardinalDynArray NumerosArticlesDeStatutEleveNumero(uint32_t ANumero, TypeGenresAnnees AGenres) {
    return NumerosElevesParAnnee(*this->FIndexCreation, ANumero, AGenres, &TypeInfoAnnee::NumeroStatutEleve);
  }

 protected:
  // The pupil exists and has left by ADate (0: today).
  bool EstSorti(uint32_t ANumero, TDateTime ADate) {
    const auto* eleve = this->GetArticle(ANumero);
    return eleve && EstSortiALaDate(eleve->FContenu.DateSortieEtablissement, ADate, this->Maintenant());
  }
};

}  // namespace nv
