// The files of the parents' meetings (declarations_export.h): the sessions with their day and their start
// and end in minutes, and each meeting with its session, pupil, class, teacher and subject, and its start
// and end in minutes, both in ident order.
#include "exchange/exports/internal/fichier_table_export.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv {

namespace export_rencontres {

using X = TSansExtrasExport;
using B = TBaseXiZYV;

// JOUR is the export's only 10-wide date field: the day's 8 characters, then two blanks.
const TDeclarationFichierExport* FichierSessionsRencontre() {
  using A = TypeSessionRencontre;
  constexpr TypeChampDBase N = DBNUM, C = DBCHAINE, D = DBDATE;
  static TFichierTableExport<TXiSessionRencontre> f(
      "ZYV_SESSIONSRENCONTRE.DBF", [](B& b) { return b.FSessionRencontre; }, IndexIdentExport<TXiSessionRencontre>);
  f("IDENT", N, 10, "Identifiant de la session des rencontres parents/professeurs", [](const A& a, const X&, B&) {
    return ValeurNombre(a.Ident);
  })("LIBELLE", C, 25, "Libellé de la session des rencontres parents/professeurs", [](const A& a, const X&, B&) {
    return ValeurChaine(a.Libelle);
  })("JOUR", D, 10, "Jour de la session des rencontres parents/professeurs", [](const A& a, const X&, B&) {
    return ValeurDate(a.Jour);
  })("DEBUT", N, 10, "Début en minute de la session des rencontres parents/professeurs", [](const A& a, const X&, B&) {
    return ValeurNombre(a.DebutSession);
  })("FIN", N, 10, "Fin en minute de la session des rencontres parents/professeurs", [](const A& a, const X&, B&) {
    return ValeurNombre(static_cast<int64_t>(a.DebutSession) + a.Duree);
  });
  return &f;
}

const TDeclarationFichierExport* FichierRencontres() {
  using A = TypeRencontre;
  constexpr TypeChampDBase N = DBNUM;
  static TFichierTableExport<TXiRencontre> f(
      "ZYV_RENCONTRES.DBF", [](B& b) { return b.FRencontre; }, IndexIdentExport<TXiRencontre>);
  f("IDENT", N, 10, "Identifiant des rencontres", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
      "NOSESSION", N, 10, "Identifiant des sessions de rencontres parents/professeur",
      [](const A& a, const X&, B& b) { return ValeurNombre(IdentDe(b.FSessionRencontre, a.NumeroSessionRencontre)); })(
      "NOELEVE", N, 10, "Identifiant des élèves Liés aux rencontres parents/professeur",
      [](const A& a, const X&, B& b) { return ValeurNombre(IdentDe(b.FEleve, a.NumeroEleve)); })(
      "NOCLASSE", N, 10, "Identifiant des classes Liées aux rencontres parents/professeur",
      [](const A& a, const X&, B& b) { return ValeurNombre(IdentDeClasse(b, a.NumeroClasse)); })(
      "NOPROF", N, 10, "Identifiant des professeur Liés aux rencontres parents/professeur",
      [](const A& a, const X&, B& b) { return ValeurNombre(IdentDeProfesseur(b, a.NumeroProfesseur)); })(
      "NOMATIERE", N, 10, "Identifiant des matières Liées aux rencontres parents/professeur",
      [](const A& a, const X&, B& b) { return ValeurNombre(IdentDeMatiere(b, a.NumeroMatiere)); })(
      "DEBUT", N, 10, "Début en minute des rencontres parents/professeur", [](const A& a, const X&, B&) {
        return ValeurNombre(a.Place);
      })("FIN", N, 10, "Fin en minute des rencontres parents/professeur", [](const A& a, const X&, B&) {
    return ValeurNombre(static_cast<int64_t>(a.Place) + a.Duree);
  });
  return &f;
}

}  // namespace export_rencontres

const TDeclarationsExport& DeclarationsFichiersRencontres() {
  static const TDeclarationsExport declarations{export_rencontres::FichierSessionsRencontre(),
                                                export_rencontres::FichierRencontres()};
  return declarations;
}

}  // namespace nv
