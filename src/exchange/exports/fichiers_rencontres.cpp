// The file of the parents' meetings (declarations_export.h): each meeting with its session, pupil, class,
// teacher and subject, and its start and end in minutes, in ident order.
#include "exchange/exports/internal/fichier_table_export.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv {

namespace export_rencontres {

using X = TSansExtrasExport;
using B = TBaseXiZYV;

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
  static const TDeclarationsExport declarations{export_rencontres::FichierRencontres()};
  return declarations;
}

}  // namespace nv
